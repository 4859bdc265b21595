// Measures the program on a terminal as a user would see it, beside dialog and whiptail:
// time to the first screen, bytes and time for each screen change, Escape to the end,
// CPU and wake-ups while waiting, peak memory, and many copies at once.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/terminal/Journeys.h"
#include "bench/terminal/Report.h"

namespace {

using namespace thymewise::bench;

struct Options {
    std::string program = "build-bench/thymewise";
    int runs = 20;
    int writeRuns = 3;
    int copies = 200;
    double idleSeconds = 10;
    double crowdIdleSeconds = 10;
    int crowdRounds = 5;
    int quietMs = 30;
    int leaveRuns = 3;
    bool baselines = true;
    std::string dump;
};

// A program's path: a name with a slash as it is, any other looked up in PATH; empty
// when there is no such program.
std::string findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
    const char* path = std::getenv("PATH");
    // Views the environment's own string; only the candidate paths are copied.
    std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        std::string_view dir = dirs.substr(0, dirs.find(':'));
        // Drops the directory and its colon, and min() covers the last one, which has no colon.
        // For "/usr/bin:/bin" the first turn removes 9 characters and leaves "/bin"; the second
        // removes min(4, 5) = 4 and ends the loop.
        dirs.remove_prefix(std::min(dirs.size(), dir.size() + 1));
        std::string candidate = std::string(dir) + "/" + name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

void usage() {
    std::cerr << "usage: terminal_bench [--program PATH] [--runs N] [--write-runs N] [--copies N]\n"
                 "    [--idle-seconds S] [--crowd-idle-seconds S] [--crowd-rounds N]\n"
                 "    [--quiet-ms N] [--leave-runs N] [--no-baselines] [--dump DIR]\n"
                 "--copies 0, --idle-seconds 0 and --leave-runs 0 leave those out.\n";
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--program") {
            o.program = value();
        } else if (arg == "--runs") {
            o.runs = std::stoi(value());
        } else if (arg == "--write-runs") {
            o.writeRuns = std::stoi(value());
        } else if (arg == "--copies") {
            o.copies = std::stoi(value());
        } else if (arg == "--idle-seconds") {
            o.idleSeconds = std::stod(value());
        } else if (arg == "--crowd-idle-seconds") {
            o.crowdIdleSeconds = std::stod(value());
        } else if (arg == "--crowd-rounds") {
            o.crowdRounds = std::stoi(value());
        } else if (arg == "--quiet-ms") {
            o.quietMs = std::stoi(value());
        } else if (arg == "--leave-runs") {
            o.leaveRuns = std::stoi(value());
        } else if (arg == "--no-baselines") {
            o.baselines = false;
        } else if (arg == "--dump") {
            o.dump = value();
        } else {
            return false;
        }
    }
    // Bounded whatever is asked.
    return o.runs >= 1 && o.runs <= 1000 && o.writeRuns >= 0 && o.writeRuns <= 1000 &&
           o.copies >= 0 && o.copies <= 1000 && o.idleSeconds >= 0 && o.idleSeconds <= 120 &&
           o.crowdIdleSeconds >= 0 && o.crowdIdleSeconds <= 120 && o.crowdRounds >= 1 &&
           o.crowdRounds <= 100 && o.quietMs >= 5 && o.quietMs <= 1000 && o.leaveRuns >= 0 &&
           o.leaveRuns <= 100;
}

// Bytes as text: printable ASCII as it is, ESC as \e, other bytes as \xNN, a line a sequence start.
std::string escaped(const std::string& raw) {
    std::string text;
    // Unsigned, so that bytes from 0x80 up compare as large numbers and print as two hex digits; a
    // negative char would be widened to eight.
    for (unsigned char c : raw) {
        // The bytes ESC [ H and a line feed become a new line holding \e[H\x0a. The backslash is
        // left out of the plain characters and becomes \x5c, so one in the output cannot be
        // mistaken for the start of an escape.
        if (c == 0x1b) {
            text += "\n\\e";
        } else if (c >= 0x20 && c < 0x7f && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            text += hex;
        }
    }
    return text + "\n";
}

// Writes two files for each change that has figures: the raw bytes as .bin, and as .txt the same
// bytes made readable under a heading with the byte count and the lower bound. Only the first run
// of each change is written, whatever the number of runs.
void dumpFigures(const std::string& dir, const std::string& who, const Figures& figures) {
    std::filesystem::create_directories(dir);
    int n = 0;
    for (const ChangeName& name : changeIds()) {
        auto found = figures.changes.find(name.id);
        if (found == figures.changes.end() || found->second.empty()) continue;
        char prefix[16];
        // Counted up only for changes that have figures, so a program's files are numbered without
        // gaps and sort in the order of changeIds().
        std::snprintf(prefix, sizeof prefix, "%02d-", ++n);
        std::string base = dir + "/" + who + "-" + prefix + name.id;
        const Change& first = found->second.front();
        std::ofstream(base + ".bin", std::ios::binary) << first.raw;
        std::ofstream(base + ".txt")
            << "# " << name.label << ": " << first.bytes << " bytes, lower bound "
            << first.bound.total() << " (" << first.bound.cells << " cells, " << first.bound.text
            << " text, " << first.bound.moves << " moves, " << first.bound.cursor << " cursor)\n"
            << escaped(first.raw);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        if (!parse(argc, argv, o)) {
            usage();
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "terminal_bench: " << e.what() << "\n";
        usage();
        return 2;
    }
    o.program = std::filesystem::absolute(o.program).string();
    if (findProgram(o.program).empty()) {
        std::cerr << "terminal_bench: no program at " << o.program << "\n";
        return 1;
    }
    try {
        Results results;
        results.machine = machineInfo();
        results.runs = o.runs;
        results.timing.quiet = Millis(o.quietMs);
        for (int i = 0; i < argc; ++i) results.command += (i > 0 ? " " : "") + std::string(argv[i]);

        std::vector<Baseline> baselines;
        if (o.baselines) {
            std::string text = noticeText(o.program, results.timing);
            if (text.empty()) throw std::runtime_error("the program's notice did not show");
            for (auto [name, ok] : {std::pair{"dialog", "OK"}, std::pair{"whiptail", "<Ok>"}}) {
                std::string path = findProgram(name);
                if (path.empty()) {
                    std::cerr << "terminal_bench: no " << name << " here; measuring without it\n";
                    continue;
                }
                baselines.push_back({name, {path, "--msgbox", text, "22", "80"}, ok});
                results.baselines.push_back({baselines.back(), {}});
            }
            // What no program can beat: one static write of a screen.
            baselines.push_back({"floor", {THYMEWISE_FLOOR, "--msgbox", text, "22", "80"}, "OK"});
            results.baselines.push_back({baselines.back(), {}});
        }

        // The programs take turns, the first of each turn changing, so that no one of them
        // always runs on a machine just warmed by another.
        std::cerr << "timing " << o.runs << " runs";
        const int programs = 1 + static_cast<int>(baselines.size());
        for (int run = 0; run < o.runs; ++run) {
            for (int k = 0; k < programs; ++k) {
                int which = (run + k) % programs;
                if (which == 0) {
                    runProgram(o.program, results.timing, results.program);
                } else {
                    runBaseline(baselines[which - 1], results.timing,
                                results.baselines[which - 1].figures);
                }
            }
            std::cerr << "." << std::flush;
        }
        std::cerr << "\n";
        // Untimed: the counter preloaded into the program would make it slower to start.
        if (o.writeRuns > 0) {
            std::cerr << "counting writes under";
            for (const char* term : {"xterm-256color", "tmux-256color", "screen"}) {
                std::cerr << " " << term << std::flush;
                results.descriptions.push_back({term, {}});
                for (int run = 0; run < o.writeRuns; ++run)
                    runProgram(o.program, results.timing, results.descriptions.back().figures,
                               {term, true});
            }
            std::cerr << "\n";
        }
        if (!o.dump.empty()) {
            dumpFigures(o.dump, "thymewise", results.program);
            for (const DescriptionFigures& d : results.descriptions)
                dumpFigures(o.dump, "thymewise-" + d.term, d.figures);
            for (const BaselineFigures& b : results.baselines)
                dumpFigures(o.dump, b.baseline.name, b.figures);
        }
        if (o.idleSeconds > 0) {
            std::cerr << "waiting " << o.idleSeconds << " s at each screen\n";
            results.idle = measureIdle(o.program, baselines, o.idleSeconds, results.timing);
        }
        if (o.copies > 0) {
            std::cerr << o.copies << " copies at once\n";
            TimedSession::Timing crowdTiming = results.timing;
            crowdTiming.timeout = Millis(30000);
            results.crowd =
                measureCrowd(o.program, o.copies, o.crowdIdleSeconds, o.crowdRounds, crowdTiming);
        }
        if (o.leaveRuns > 0) {
            std::cerr << "leaving over slow links, " << o.leaveRuns << " runs\n";
            results.leaving = measureLeaving(o.program, o.leaveRuns);
        }
        std::cout << report(results);
    } catch (const std::exception& e) {
        std::cerr << "terminal_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

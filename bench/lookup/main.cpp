// Times a look-up from the shell as a whole process, `thymewise herb 35`, beside `cat` of a
// file holding the same text: starting, answering and ending, taking turns run by run. Then a
// look-up of 500 characters beside one of one word that finds the same page, as typed and
// misspelt.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string program = "build-bench/thymewise";
    int runs = 300;
};

constexpr double goal = 1.5;      // the look-up within this many times cat's time
constexpr double longGoal = 1.2;  // a 500-character query within this many times one word's

// Runs argv with standard output to outPath and no input; its wall time in milliseconds.
double timedRun(const std::vector<std::string>& argv, const std::string& outPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    const auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " did not succeed");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

struct Timings {
    std::vector<double> first, second;  // milliseconds, the warming runs left out
};

// Runs the two commands in turn, each first every other time, after 10 runs to warm the caches.
Timings taking(const std::vector<std::string>& first, const std::vector<std::string>& second,
               int runs) {
    constexpr int warming = 10;
    Timings timings;
    for (int i = 0; i < runs + warming; ++i) {
        const bool secondFirst = i % 2 == 1;
        if (secondFirst) timings.second.push_back(timedRun(second, "/dev/null"));
        timings.first.push_back(timedRun(first, "/dev/null"));
        if (!secondFirst) timings.second.push_back(timedRun(second, "/dev/null"));
    }
    timings.first.erase(timings.first.begin(), timings.first.begin() + warming);
    timings.second.erase(timings.second.begin(), timings.second.begin() + warming);
    return timings;
}

void printRow(const std::string& command, const std::vector<double>& ms) {
    std::printf("| %s | %.3f ms | %.3f ms |\n", command.c_str(), percentile(ms, 0.5),
                percentile(ms, 0.9));
}

double medianRatio(const Timings& timings) {
    return percentile(timings.first, 0.5) / percentile(timings.second, 0.5);
}

// "licorice root" over and over, then plant words, to 500 characters: every word is compared.
// Misspelt ("licorise"), the query passes every rule that finds a name as typed before the
// guess finds it.
std::string longQuery(const std::string& name = "licorice") {
    const std::string words = name + " root";
    std::string query = words;
    while (query.size() + words.size() + 1 <= 500) query += " " + words;
    for (const char* word : {" leaves", " tea", " oil", " bark", " seed"})
        if (query.size() + std::strlen(word) <= 500) query += word;
    return query;
}

// A look-up of 500 characters made of one name's words against that name alone, as a table:
// the ratio of their medians.
double longAgainstShort(const Options& options, const std::string& name, const char* kind) {
    const std::string query = longQuery(name);
    const Timings timings =
        taking({options.program, "herb", query}, {options.program, "herb", name}, options.runs);
    std::printf("\n| command | median | 90th percentile |\n|---|---|---|\n");
    printRow("`thymewise herb \"" + name + " root ... seed\"` (" + std::to_string(query.size()) +
                 " characters" + kind + ")",
             timings.first);
    printRow("`thymewise herb " + name + "`", timings.second);
    return medianRatio(timings);
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--program" && i + 1 < argc) {
            options.program = argv[++i];
        } else if (arg == "--runs" && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::cerr << "usage: lookup_bench [--program PATH] [--runs N]\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    namespace fs = std::filesystem;
    const fs::path answer =
        fs::temp_directory_path() / ("lookup_bench_" + std::to_string(getpid()));
    const std::vector<std::string> lookUp = {options.program, "herb", "35"};
    const std::vector<std::string> cat = {"cat", answer.string()};
    try {
        timedRun(lookUp, answer.string());  // the file cat copies holds the look-up's answer
        const Timings beside = taking(lookUp, cat, options.runs);
        fs::remove(answer);
        const double ratio = medianRatio(beside);
        std::printf("## Look-up from the shell\n\n");
        std::printf(
            "%d runs each, taking turns; wall time from spawn to exit, output to /dev/null.\n\n",
            options.runs);
        std::printf("| command | median | 90th percentile |\n|---|---|---|\n");
        printRow("`thymewise herb 35`", beside.first);
        printRow("`cat` of the same text", beside.second);
        std::printf("\nLook-up / cat: %.2f (goal: at most %.1f) %s\n\n", ratio, goal,
                    ratio <= goal ? "PASS" : "MISS");

        const double longRatio = longAgainstShort(options, "licorice", "");
        std::printf("\n500 characters / one word: %.2f (goal: at most %.1f) %s\n", longRatio,
                    longGoal, longRatio <= longGoal ? "PASS" : "MISS");
        const double guessRatio = longAgainstShort(options, "licorise", ", a guess");
        std::printf("\n500 misspelt characters / one word: %.2f (goal: at most %.1f) %s\n",
                    guessRatio, longGoal, guessRatio <= longGoal ? "PASS" : "MISS");
    } catch (const std::exception& error) {
        fs::remove(answer);
        std::cerr << "lookup_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

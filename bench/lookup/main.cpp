// Times a look-up from the shell as a whole process, `thymewise herb 35`, beside `cat` of a
// file holding the same text: starting, answering and ending, taking turns run by run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    std::string program = "build/thymewise";
    int runs = 300;
};

constexpr double goal = 1.5;  // the look-up within this many times cat's time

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
        std::vector<double> lookUpMs, catMs;
        for (int i = 0; i < options.runs + 10; ++i) {
            const bool catFirst = i % 2 == 1;
            if (catFirst) catMs.push_back(timedRun(cat, "/dev/null"));
            lookUpMs.push_back(timedRun(lookUp, "/dev/null"));
            if (!catFirst) catMs.push_back(timedRun(cat, "/dev/null"));
        }
        fs::remove(answer);
        // The first runs warm the caches and are left out.
        lookUpMs.erase(lookUpMs.begin(), lookUpMs.begin() + 10);
        catMs.erase(catMs.begin(), catMs.begin() + 10);
        const double ratio = percentile(lookUpMs, 0.5) / percentile(catMs, 0.5);
        std::printf("## Look-up from the shell\n\n");
        std::printf(
            "%d runs each, taking turns; wall time from spawn to exit, output to /dev/null.\n\n",
            options.runs);
        std::printf("| command | median | 90th percentile |\n|---|---|---|\n");
        std::printf("| `thymewise herb 35` | %.3f ms | %.3f ms |\n", percentile(lookUpMs, 0.5),
                    percentile(lookUpMs, 0.9));
        std::printf("| `cat` of the same text | %.3f ms | %.3f ms |\n\n", percentile(catMs, 0.5),
                    percentile(catMs, 0.9));
        std::printf("Look-up / cat: %.2f (goal: at most %.1f) %s\n", ratio, goal,
                    ratio <= goal ? "PASS" : "MISS");
    } catch (const std::exception& error) {
        fs::remove(answer);
        std::cerr << "lookup_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

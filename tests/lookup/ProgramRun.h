#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace thymewise::testing {

struct ProgramRun {
    std::string output;   // standard output
    std::string errors;   // standard error
    bool exited = false;  // false: killed by a signal, or never started
    int status = -1;
    bool inTime = true;  // false: still running at the deadline, and killed then
};

struct RunOptions {
    // Changes to the environment a terminal window would give (pty::terminalEnvironment):
    // NAME=VALUE sets a variable, a bare NAME removes it.
    std::vector<std::string> env;
    bool outputClosed = false;  // standard output a pipe whose reader has already gone
    // How long the program may take to close its output from its start.
    std::optional<std::chrono::milliseconds> deadline = std::nullopt;
};

// Runs argv (argv[0] a path) with standard input /dev/null and standard output and error pipes,
// reading both until the program has closed them, and then its end; a program still running at
// the deadline is killed.
ProgramRun runProgram(const std::vector<std::string>& argv, const RunOptions& options = {});

}  // namespace thymewise::testing

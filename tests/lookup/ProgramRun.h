#pragma once

#include <chrono>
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
    // How long the program may take, from its start, to close its output and end: past it the
    // program and its process group are killed and the test fails with what they wrote.
    std::chrono::milliseconds deadline{60000};
};

// Runs argv (argv[0] a path) with standard input /dev/null and standard output and error pipes,
// reading both until the program has closed them and ended, within options.deadline.
ProgramRun runProgram(const std::vector<std::string>& argv, const RunOptions& options = {});

}  // namespace thymewise::testing

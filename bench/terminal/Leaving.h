#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace thymewise::bench {

// Leaving the program over links of 0, 300 and 800 ms and on a terminal that never answers
// the first screen's questions: each way out, timed from the key or the signal to the
// program's end, with the bytes it left for the shell to read.
struct LeavingFigures {
    std::string link;
    std::string way;
    std::vector<double> ms;
    std::size_t leftForTheShell = 0;  // all runs together
    int failedRuns = 0;
};

std::vector<LeavingFigures> measureLeaving(const std::string& program, int runs);

}  // namespace thymewise::bench

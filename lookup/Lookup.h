#pragma once

#include <optional>

namespace thymewise {

// The program run with arguments: one look-up printed to standard output, no terminal touched.
// Lines are set to the width of the terminal that standard output is (terminalColumns), or to
// that of a plain text file when it is none. Returns the exit status.
int runLookup(int argc, char** argv, std::optional<int> terminalColumns);

}  // namespace thymewise

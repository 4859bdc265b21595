#pragma once

namespace thymewise {

// The program run with arguments: one look-up printed to standard output, no terminal touched.
// Returns the exit status.
int runLookup(int argc, char** argv);

}  // namespace thymewise

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace thymewise {

// What a look-up prints and the status it ends with.
struct LookupResult {
    std::string output;  // for standard output
    std::string errors;  // for standard error
    int status = 0;      // 0 answered, 1 nothing matched, 2 the command line was wrong
};

// Answers the command line after the program's name; notes are set to width columns.
LookupResult runCommandLine(std::span<const std::string_view> args, int width);

}  // namespace thymewise

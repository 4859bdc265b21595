#pragma once

#include <span>
#include <string>
#include <string_view>

namespace thymewise {

// What a look-up prints and the status it ends with.
struct LookupResult {
    std::string output;  // for standard output
    std::string errors;  // for standard error, before the output
    int status = 0;      // 0 answered, 1 not all of it was found, 2 the command line was wrong
};

// Where the answers go: how many columns wide, and whether it shows UTF-8.
struct LookupOutput {
    int width;
    bool utf8 = false;
};

// Answers the command line after the program's name.
LookupResult runCommandLine(std::span<const std::string_view> args, const LookupOutput& out);

}  // namespace thymewise

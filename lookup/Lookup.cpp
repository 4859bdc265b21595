#include "lookup/Lookup.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/CommandLine.h"

namespace thymewise {

namespace {

constexpr int plainWidth = 80;  // a plain text file's

// False with errno set when not everything could be written.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

int runLookup(int argc, char** argv, std::optional<int> terminalColumns) {
#ifdef SIGPIPE
    // A reader that stops early (`| head -1`) ends the look-up quietly, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const LookupResult result = runCommandLine(args, terminalColumns.value_or(plainWidth));
    if (!writeAll(STDOUT_FILENO, result.output) && errno != EPIPE) {
        const std::string message =
            "thymewise: cannot write the output: " + std::string(std::strerror(errno)) + "\n";
        writeAll(STDERR_FILENO, message);
        return 1;
    }
    writeAll(STDERR_FILENO, result.errors);
    return result.status;
}

}  // namespace thymewise

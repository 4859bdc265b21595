#include "lookup/Lookup.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/CommandLine.h"
#include "text/LocaleEncoding.h"

namespace thymewise {

namespace {

constexpr int plainWidth = 80;  // a plain text file's

// True when the locale the environment names takes UTF-8 ("en_GB.UTF-8", "C.utf8"): the
// variables the C library would read, in the order it reads them.
bool localeTakesUtf8() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        return encodingNamed(value) == Encoding::Utf8;
    }
    return false;
}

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
    const LookupResult result =
        runCommandLine(args, {terminalColumns.value_or(plainWidth), localeTakesUtf8()});
    // The notes first: a guess is said before the page it shows.
    writeAll(STDERR_FILENO, result.errors);
    if (!writeAll(STDOUT_FILENO, result.output) && errno != EPIPE) {
        const std::string message =
            "thymewise: cannot write the output: " + std::string(std::strerror(errno)) + "\n";
        writeAll(STDERR_FILENO, message);
        return 1;
    }
    return result.status;
}

}  // namespace thymewise

/*
 * Keeps a set of counters in a temporary file mapped shared, so that a program started with the
 * returned environment can add to them while this process reads them. The constructor creates,
 * sizes and maps the file, and environment() passes its path on. The destructor unmaps and removes
 * it, so the object must live until the program has opened that path.
 */
#include "harness/output/WriteCounts.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace thymewise::testing {

WriteCounts::WriteCounts() {
    const char* tmp = std::getenv("TMPDIR");
    std::string name =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/thymewise-writes-XXXXXX";
    int fd = mkstemp(name.data());
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "mkstemp");
    path_ = name;
    void* shared = MAP_FAILED;
    // ftruncate extends the empty file with zero bytes, so every count starts at 0.
    if (ftruncate(fd, sizeof(SharedWriteCounts)) == 0)
        shared =
            mmap(nullptr, sizeof(SharedWriteCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // close() may overwrite errno, so the error to report is saved first.
    int error = errno;
    close(fd);
    if (shared == MAP_FAILED) {
        unlink(path_.c_str());
        throw std::system_error(error, std::generic_category(), "map the write counts");
    }
    counts_ = static_cast<SharedWriteCounts*>(shared);
}

WriteCounts::~WriteCounts() {
    munmap(counts_, sizeof(SharedWriteCounts));
    unlink(path_.c_str());
}

std::vector<std::string> WriteCounts::environment() const {
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string options = asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "";
    return {"LD_PRELOAD=" THYMEWISE_WRITE_COUNTER, "THYMEWISE_WRITE_COUNTS=" + path_,
            "ASAN_OPTIONS=" + options + "verify_asan_link_order=0"};
}

}  // namespace thymewise::testing

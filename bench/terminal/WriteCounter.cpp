// Preloaded into the program by terminal_bench to count its write() calls that reach a
// terminal, and those that go anywhere else. The counts live in the file that
// THYMEWISE_BENCH_WRITES names, shared with the bench; nothing else changes.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "bench/terminal/WriteCounts.h"

namespace {

thymewise::bench::SharedWriteCounts* counts = nullptr;

__attribute__((constructor)) void openCounts() {
    const char* path = std::getenv("THYMEWISE_BENCH_WRITES");
    if (path == nullptr) return;
    int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    void* shared = mmap(nullptr, sizeof *counts, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (shared != MAP_FAILED) counts = static_cast<thymewise::bench::SharedWriteCounts*>(shared);
}

void count(int fd) {
    if (counts == nullptr) return;
    int saved = errno;
    std::uint64_t* which = isatty(fd) ? &counts->terminal : &counts->other;
    __atomic_add_fetch(which, 1, __ATOMIC_RELAXED);
    errno = saved;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t length) {
    count(fd);
    return syscall(SYS_write, fd, bytes, length);
}

extern "C" ssize_t writev(int fd, const iovec* pieces, int count_) {
    count(fd);
    return syscall(SYS_writev, fd, pieces, count_);
}

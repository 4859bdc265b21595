// Preloaded into a program to count its write() calls that reach a terminal and the bytes
// they take, its calls that go anywhere else, and the times it begins to wait for input
// with no time limit and nothing to take (a poll() for reading without a timeout): a
// program back there with every byte sent is done with what it was given. The counts
// live in the file that THYMEWISE_WRITE_COUNTS names, shared with whoever watches;
// nothing else changes.

// This file defines poll() itself, so glibc's fortified inline one must stay unseen.
#undef _FORTIFY_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "harness/output/WriteCounts.h"

namespace {

thymewise::testing::SharedWriteCounts* counts = nullptr;

__attribute__((constructor)) void openCounts() {
    const char* path = std::getenv("THYMEWISE_WRITE_COUNTS");
    if (path == nullptr) return;
    int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    void* shared = mmap(nullptr, sizeof *counts, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (shared != MAP_FAILED) counts = static_cast<thymewise::testing::SharedWriteCounts*>(shared);
}

void add(std::uint64_t& count, std::uint64_t n) { __atomic_add_fetch(&count, n, __ATOMIC_RELAXED); }

// The call is counted before it is made, its bytes once they are written: a watcher that
// has seen them all has seen every call.
template <typename Call>
ssize_t counted(int fd, Call call) {
    if (counts == nullptr) return call();
    int saved = errno;
    bool terminal = isatty(fd) != 0;
    errno = saved;
    add(terminal ? counts->terminal : counts->other, 1);
    ssize_t written = call();
    if (terminal && written > 0) {
        saved = errno;
        add(counts->terminalBytes, static_cast<std::uint64_t>(written));
        errno = saved;
    }
    return written;
}

// Not const: glibc declares poll()'s array write-only, and gcc warns when it is read.
bool forInput(pollfd* fds, nfds_t n) {
    for (nfds_t i = 0; i < n; ++i) {
        if (fds[i].fd >= 0 && (fds[i].events & POLLIN) != 0) return true;
    }
    return false;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t length) {
    return counted(fd, [&] { return syscall(SYS_write, fd, bytes, length); });
}

extern "C" ssize_t writev(int fd, const iovec* pieces, int pieceCount) {
    return counted(fd, [&] { return syscall(SYS_writev, fd, pieces, pieceCount); });
}

// poll itself is not called back: ppoll does the same wait on every architecture. A wait
// with no time limit counts only when nothing is there to take at its start: one begun
// again after a signal, its byte already in the program's pipe, is no sign of being done.
extern "C" int poll(pollfd* fds, nfds_t n, int timeout) {
    if (timeout < 0) {
        if (counts != nullptr && forInput(fds, n)) {
            timespec now{0, 0};
            int ready = ppoll(fds, n, &now, nullptr);
            if (ready != 0) return ready;
            add(counts->waits, 1);
        }
        return ppoll(fds, n, nullptr, nullptr);
    }
    timespec limit{timeout / 1000, static_cast<long>(timeout % 1000) * 1000000L};
    return ppoll(fds, n, &limit, nullptr);
}

#include "console/unix/GatheredOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "console/StartupError.h"

namespace thymewise {

namespace {

// Everything, in as few writes as the terminal takes; a terminal that has gone is left to
// the input side to notice.
void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            pollfd ready{fd, POLLOUT, 0};
            poll(&ready, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            return;
        }
    }
}

}  // namespace

GatheredOutput::GatheredOutput(int terminalFd) : terminalFd_(terminalFd) {
    ncursesFd_ = fcntl(terminalFd_, F_DUPFD_CLOEXEC, 3);
    if (ncursesFd_ >= 0) file_ = fdopen(ncursesFd_, "w");
    if (file_ == nullptr) {
        if (ncursesFd_ >= 0) close(ncursesFd_);
        throw StartupError("cannot open the terminal for output");
    }
    // Without a memory file ncurses writes to the terminal itself, in pieces.
    memoryFd_ = memfd_create("thymewise-update", MFD_CLOEXEC);
    bytes_.reserve(16384);
}

GatheredOutput::~GatheredOutput() {
    std::fclose(file_);
    if (memoryFd_ >= 0) close(memoryFd_);
}

void GatheredOutput::point(int fd) {
    while (dup3(fd, ncursesFd_, O_CLOEXEC) < 0 && errno == EINTR) {
    }
}

void GatheredOutput::toMemory() {
    if (memoryFd_ < 0 || gathering_) return;
    point(memoryFd_);
    gathering_ = true;
}

void GatheredOutput::toTerminal() {
    if (!gathering_) return;
    point(terminalFd_);
    gathering_ = false;
}

void GatheredOutput::discard() {
    if (gathering_) lseek(memoryFd_, 0, SEEK_SET);
}

void GatheredOutput::add(std::string_view bytes) {
    if (gathering_) writeAll(memoryFd_, bytes);
}

void GatheredOutput::send(std::string_view before, std::string_view after) {
    off_t gathered = gathering_ ? lseek(memoryFd_, 0, SEEK_CUR) : 0;
    if (gathered < 0) gathered = 0;
    bytes_.assign(before);
    std::size_t from = bytes_.size();
    bytes_.resize(from + static_cast<std::size_t>(gathered));
    std::size_t got = 0;
    while (got < static_cast<std::size_t>(gathered)) {
        ssize_t n = pread(memoryFd_, bytes_.data() + from + got,
                          static_cast<std::size_t>(gathered) - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes_.resize(from + got);
    if (gathering_) lseek(memoryFd_, 0, SEEK_SET);
    // The marks around nothing would only cost bytes.
    if (got == 0) return;
    bytes_.append(after);
    writeAll(terminalFd_, bytes_);
}

}  // namespace thymewise

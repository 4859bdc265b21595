#include "console/unix/GatheredOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/StartupError.h"

namespace thymewise {

namespace {

// How long a terminal being given back may take nothing before what is left is given up.
constexpr auto givingBackPatience = std::chrono::milliseconds(200);

// The terminal opened anew, never blocking; the descriptor itself where that cannot be done.
int openNonBlocking(int fd) {
    char name[256];
    struct stat opened {};
    struct stat found {};
    if (ttyname_r(fd, name, sizeof name) != 0) return fd;
    int again = open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (again < 0) return fd;
    if (fstat(again, &opened) != 0 || fstat(fd, &found) != 0 || opened.st_rdev != found.st_rdev) {
        close(again);
        return fd;
    }
    return again;
}

}  // namespace

GatheredOutput::GatheredOutput(int terminalFd)
    : terminalFd_(terminalFd), writeFd_(openNonBlocking(terminalFd)) {
    ncursesFd_ = fcntl(terminalFd_, F_DUPFD_CLOEXEC, 3);
    if (ncursesFd_ >= 0) file_ = fdopen(ncursesFd_, "w");
    if (file_ == nullptr) {
        if (ncursesFd_ >= 0) close(ncursesFd_);
        if (writeFd_ != terminalFd_) close(writeFd_);
        throw StartupError("cannot open the terminal for output");
    }
    // Without a memory file ncurses writes to the terminal itself, in pieces.
    memoryFd_ = memfd_create("thymewise-update", MFD_CLOEXEC);
    bytes_.reserve(16384);
}

GatheredOutput::~GatheredOutput() {
    std::fclose(file_);
    if (memoryFd_ >= 0) close(memoryFd_);
    if (writeFd_ != terminalFd_) close(writeFd_);
}

void GatheredOutput::watch(int fd, std::function<bool()> ending) {
    watchFd_ = fd;
    ending_ = std::move(ending);
}

// Everything, in as few writes as the terminal takes; false when it was not all written. A
// terminal that has gone is left to the input side to notice.
bool GatheredOutput::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        // Where the terminal could not be opened anew (another user's, after su), a write
        // may block: it is at least not begun while the terminal takes nothing.
        if (writeFd_ == terminalFd_ && !awaitRoom()) return false;
        ssize_t written = write(writeFd_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            if (!awaitRoom()) return false;
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Until the terminal takes more: false when it is given up on instead.
bool GatheredOutput::awaitRoom() {
    using Clock = std::chrono::steady_clock;
    if (gaveUp_) return false;
    const auto until = Clock::now() + givingBackPatience;
    for (;;) {
        int timeout = -1;
        if (givingBack_) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            timeout = static_cast<int>(std::max<long long>(left.count(), 0));
        }
        pollfd fds[] = {{writeFd_, POLLOUT, 0}, {watchFd_, POLLIN, 0}};
        int ready = poll(fds, watchFd_ >= 0 ? 2 : 1, timeout);
        if (ready < 0 && errno != EINTR) return false;
        if (ready > 0 && (fds[0].revents & POLLOUT) != 0) return true;
        if (ready > 0 && (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
        if (ready == 0 || (givingBack_ && Clock::now() >= until)) {
            gaveUp_ = givingBack_;
            return false;
        }
        if (ending_ && ending_()) return false;
    }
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
    while (gathering_ && !bytes.empty()) {
        ssize_t written = write(memoryFd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool GatheredOutput::send(std::string_view before, std::string_view after) {
    off_t gathered = gathering_ ? lseek(memoryFd_, 0, SEEK_CUR) : 0;
    if (gathered < 0) gathered = 0;
    bytes_.assign(closeCut_);
    closeCut_.clear();
    bytes_.append(before);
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
    if (got == 0) bytes_.resize(from - before.size());
    if (got != 0) bytes_.append(after);
    if (bytes_.empty() || writeAll(bytes_)) return true;
    stalled_ = true;
    // tcflush makes room at once, even where the terminal reads nothing: what went before is
    // thrown away with it, so the whole of this goes again.
    if (gaveUp_ && tcflush(terminalFd_, TCOFLUSH) == 0) {
        gaveUp_ = false;
        if (writeAll(bytes_)) return true;
    }
    closeCut_ = after;  // a terminal holding back what it shows until the update ends
    return false;
}

}  // namespace thymewise

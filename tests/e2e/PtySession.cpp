/*
 * Runs a child on a pseudo-terminal and feeds what it prints to a libvterm screen that tests can
 * question. Nothing reads in the background: the screen, bells and cursor state advance only while
 * a call such as waitFor or waitForExit is reading, and all reading goes through readChunk. While
 * libvterm takes in a chunk, its replies to the child's queries gather in answers_, and
 * flushAnswers writes them back afterwards. The child's result is kept once it has been reaped,
 * and from then on its process id is no longer signalled.
 */
#include "tests/e2e/PtySession.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "console/Utf8.h"

namespace thymewise::e2e {

namespace {

// libvterm's mark for the right half of a wide glyph.
constexpr std::uint32_t continuationCell = 0xFFFFFFFF;

// Takes errno as it stands, so it must be called straight after the failed call, before anything
// else can change it.
std::system_error systemError(const char* what) {
    return std::system_error(errno, std::generic_category(), what);
}

// Rounds up, so that 0.4 ms left becomes a wait of 1 ms and not a busy loop of zero waits. A
// deadline in the past gives 0, and a very distant one is cut to what poll accepts.
int millisUntil(std::chrono::steady_clock::time_point deadline) {
    auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}

// A blank cell becomes a space to keep the columns in place, and a wide glyph is written once, for
// its left half. The other characters of a cell are combining marks, ended by a zero unless the
// cell is full.
void appendCell(std::string& out, const VTermScreenCell& cell) {
    if (cell.chars[0] == continuationCell) return;
    if (cell.chars[0] == 0) {
        out.push_back(' ');
        return;
    }
    for (std::uint32_t cp : cell.chars) {
        if (cp == 0) break;
        appendUtf8(out, cp);
    }
}

// NAME=VALUE replaces NAME; a bare NAME only removes it.
void applyChange(std::vector<std::string>& env, const std::string& change) {
    // The equals sign belongs to the prefix, so removing LINES leaves a variable such as LINES_MAX
    // alone. For a bare name find returns npos and substr takes it whole.
    const std::string prefix = change.substr(0, change.find('=')) + "=";
    std::erase_if(env, [&](const std::string& entry) { return entry.starts_with(prefix); });
    if (change.find('=') != std::string::npos) env.push_back(change);
}

std::vector<std::string> childEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
    // LINES and COLUMNS would override the window size in curses.
    for (const char* change :
         {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL", "LC_CTYPE", "LINES", "COLUMNS"}) {
        applyChange(env, change);
    }
    // Applied last, so a caller's change wins over the defaults: TERM=vt100 replaces the
    // xterm-256color set above.
    for (const std::string& change : extra) applyChange(env, change);
    return env;
}

// The pointers lead into the strings themselves, so the vector must outlive the result and stay
// unchanged. The closing null is what exec needs to find the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

void writeStderr(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

// Runs between fork and exec, so only async-signal-safe calls.
[[noreturn]] void runChild(char* const* argv, char* const* envp) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    // Ignored signals stay ignored across exec, so without this the child would inherit whatever
    // the test runner ignores. The calls for SIGKILL and SIGSTOP fail, which does no harm.
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    // The signal mask also survives exec; a blocked SIGTERM would never reach the child.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Returns only on failure. errno is saved at once because the writes below may change it.
    execvpe(argv[0], argv, envp);
    const int error = errno;
    writeStderr("cannot run ");
    writeStderr(argv[0]);
    writeStderr(": ");
    writeStderr(strerrordesc_np(error));
    writeStderr("\n");
    // Unlike exit, this runs no exit handlers and flushes no stdio buffers copied from the test
    // process. Shells use 127 for a command that cannot be found.
    _exit(127);
}

}  // namespace

PtySession::PtySession(std::vector<std::string> argv) : PtySession(std::move(argv), Options{}) {}

PtySession::PtySession(std::vector<std::string> argv, Options options) {
    if (argv.empty()) throw std::invalid_argument("PtySession: no program");
    startTerminal(options.rows, options.cols);
    startChild(argv, options.env, options.rows, options.cols);
}

PtySession::~PtySession() {
    // Once the child is reaped its id may belong to another process, so it is killed only while no
    // result is held.
    if (pid_ > 0 && !exit_) {
        kill(-pid_, SIGKILL);  // the child leads its own process group; take its helpers too
        kill(pid_, SIGKILL);
        int status = 0;
        // Collects the killed child so that no zombie stays behind, trying again when a signal
        // interrupts the wait.
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (master_ >= 0) close(master_);
}

// libvterm keeps the addresses of this object and of callbacks_, so a session must stay where it
// was built. The callbacks are set before the reset so that what the reset reports reaches them
// too.
void PtySession::startTerminal(int rows, int cols) {
    vt_.reset(vterm_new(rows, cols));
    if (!vt_) throw std::runtime_error("PtySession: vterm_new failed");
    vterm_set_utf8(vt_.get(), 1);
    vterm_output_set_callback(vt_.get(), &PtySession::onOutput, this);
    screen_ = vterm_obtain_screen(vt_.get());
    callbacks_.settermprop = &PtySession::onTermProp;
    callbacks_.bell = &PtySession::onBell;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    // Unless this is enabled, libvterm ignores a program's switch to the alternate screen.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

void PtySession::startChild(const std::vector<std::string>& argv,
                            const std::vector<std::string>& env, int rows, int cols) {
    // Everything the child needs is built before fork: after it, no allocation.
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = childEnvironment(env);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(environment);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    // The child gets a session of its own with the terminal as its controlling terminal and
    // standard streams, already at the right size when it starts.
    const pid_t pid = forkpty(&master_, nullptr, nullptr, &size);
    if (pid < 0) throw systemError("forkpty");
    if (pid == 0) runChild(argp.data(), envp.data());
    pid_ = pid;
    fcntl(master_, F_SETFD, FD_CLOEXEC);  // later sessions' children must not hold this terminal
    // With blocking writes, a full input queue would hang writeAll while the child itself waits
    // for its output to be read.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

void PtySession::send(std::string_view bytes) {
    writeAll(bytes);
    // writeAll may have read output while waiting for room, and that output can hold queries that
    // need a reply.
    flushAnswers();
}

bool PtySession::sendAndWaitUntilRead(std::string_view bytes, Millis timeout) {
    // Counted before sending, or a quick child could read the bytes unnoticed. With 5000 read so
    // far, one byte sent means waiting for 5001. The count covers reads from files as well, so it
    // speaks for the keys only while the child reads nothing else.
    const unsigned long long wanted = bytesReadByChild() + bytes.size();
    send(bytes);
    const auto deadline = Clock::now() + timeout;
    while (bytesReadByChild() < wanted) {
        if (Clock::now() >= deadline) return false;
        // Whatever it shows meanwhile is taken in; the count is looked at again soon.
        const auto slice = std::min(Clock::now() + Millis(10), deadline);
        if (outputEnded()) {
            // With no more output a read would return at once and the loop would spin, so it
            // sleeps for the slice.
            std::this_thread::sleep_until(slice);
        } else {
            readAndAnswer(slice);
        }
    }
    return true;
}

// The kernel's count of bytes the child has taken with read(2) and the like.
unsigned long long PtySession::bytesReadByChild() const {
    // The file holds a name and a number on each line, read here in pairs. It is gone once the
    // child has been reaped, and then this throws.
    std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
    std::string field;
    unsigned long long count = 0;
    while (io >> field >> count) {
        if (field == "rchar:") return count;
    }
    throw std::runtime_error("PtySession: cannot read /proc/" + std::to_string(pid_) + "/io");
}

// Sends everything or throws; a partial write drops what was taken and goes on with the rest. One
// deadline covers the whole text.
void PtySession::writeAll(std::string_view bytes) {
    const auto deadline = Clock::now() + defaultTimeout;
    while (!bytes.empty()) {
        if (master_ < 0) throw std::logic_error("PtySession: the terminal is closed");
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) throw systemError("write to the terminal");
        if (Clock::now() >= deadline) throw std::runtime_error("PtySession: input not read");
        // The child may be blocked writing to us: read while waiting for room.
        pollfd fd{master_, POLLIN | POLLOUT, 0};
        poll(&fd, 1, 10);
        // A deadline of now takes only what is ready. Replies are not flushed here, since they
        // would land in the middle of the text being sent.
        if (fd.revents & POLLIN) readChunk(Clock::now());
    }
}

void PtySession::flushAnswers() {
    while (!answers_.empty()) {
        if (outputEnded()) {
            answers_.clear();
            return;
        }
        std::string pending;
        // Emptied before writing, because writeAll may read more output and so add new replies;
        // the loop then sends those as well.
        pending.swap(answers_);
        writeAll(pending);
    }
}

// Reads at most one chunk and returns its size, or 0 when the deadline passes or the output ends.
// Even with the deadline past, poll looks once, so waiting input is still taken.
std::size_t PtySession::readChunk(Clock::time_point deadline) {
    while (!outputEnded()) {
        pollfd fd{master_, POLLIN, 0};
        const int ready = poll(&fd, 1, millisUntil(deadline));
        if (ready < 0 && errno != EINTR) throw systemError("poll the terminal");
        if (ready > 0) {
            char buffer[4096];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) {
                bytesReceived_ += static_cast<std::size_t>(n);
                output_.append(buffer, static_cast<std::size_t>(n));
                // Calls the callbacks before it returns, so the screen, bells and replies are up
                // to date once a chunk has been read.
                vterm_input_write(vt_.get(), buffer, static_cast<std::size_t>(n));
                return static_cast<std::size_t>(n);
            }
            // Linux reports EIO once every holder of the slave side has closed it.
            if (n == 0 || errno == EIO) {
                hungUp_ = true;
            } else if (errno != EAGAIN && errno != EINTR) {
                throw systemError("read the terminal");
            }
        }
        if (Clock::now() >= deadline) break;
    }
    return 0;
}

std::size_t PtySession::readAndAnswer(Clock::time_point deadline) {
    const std::size_t n = readChunk(deadline);
    // Done after each chunk, since a child that asked the terminal something may print nothing
    // more until it is answered.
    flushAnswers();
    return n;
}

void PtySession::pump(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    // Output doesn't cut this short: it reads until the timeout and stops early only when the
    // output ends.
    while (Clock::now() < deadline && readAndAnswer(deadline) > 0) {
    }
}

// The condition is checked before the first read and after each chunk, so a screen that is already
// right succeeds even after the child has gone. A state that comes and goes within one chunk is
// not seen.
bool PtySession::waitFor(const std::function<bool()>& done, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (outputEnded() || Clock::now() >= deadline) return false;
        readAndAnswer(deadline);
    }
    return true;
}

bool PtySession::waitForText(std::string_view text, Millis timeout) {
    return waitFor([&] { return contains(text); }, timeout);
}

bool PtySession::waitForStable(Millis quiet, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!outputEnded()) {
        // The quiet period starts afresh after each chunk. With 50 ms of quiet wanted, output
        // after 40 ms moves the end to 90 ms. Ended output counts as stable.
        const auto quietEnd = Clock::now() + quiet;
        if (quietEnd > deadline) return false;
        if (readAndAnswer(quietEnd) == 0) return true;
    }
    return true;
}

std::string PtySession::rowText(int row0) const {
    int rowCount = 0;
    int colCount = 0;
    vterm_get_size(vt_.get(), &rowCount, &colCount);
    std::string text;
    for (int col = 0; col < colCount; ++col) {
        VTermScreenCell cell{};
        if (!vterm_screen_get_cell(screen_, VTermPos{row0, col}, &cell)) break;
        appendCell(text, cell);
    }
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Counts the cells that lack either palette colour. The terminal's default colours never match,
// even if they would look the same.
int PtySession::cellsNotIn(int foreground, int background) const {
    auto is = [](const VTermColor& colour, int index) {
        return VTERM_COLOR_IS_INDEXED(&colour) && !VTERM_COLOR_IS_DEFAULT_FG(&colour) &&
               !VTERM_COLOR_IS_DEFAULT_BG(&colour) && colour.indexed.idx == index;
    };
    int rowCount = 0;
    int colCount = 0;
    vterm_get_size(vt_.get(), &rowCount, &colCount);
    int off = 0;
    for (int row0 = 0; row0 < rowCount; ++row0) {
        for (int col = 0; col < colCount; ++col) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{row0, col}, &cell);
            off += !(is(cell.fg, foreground) && is(cell.bg, background));
        }
    }
    return off;
}

std::vector<std::string> PtySession::rows() const {
    int rowCount = 0;
    int colCount = 0;
    vterm_get_size(vt_.get(), &rowCount, &colCount);
    std::vector<std::string> result;
    for (int row0 = 0; row0 < rowCount; ++row0) result.push_back(rowText(row0));
    return result;
}

std::string PtySession::row(int row) const {
    int rowCount = 0;
    int colCount = 0;
    vterm_get_size(vt_.get(), &rowCount, &colCount);
    // Rows count from 1 here but from 0 in rowText: of 25 rows, 1 to 25 are valid, and 0 or 26
    // throws.
    if (row < 1 || row > rowCount) throw std::out_of_range("PtySession::row");
    return rowText(row - 1);
}

std::string PtySession::screen() const {
    std::string text;
    for (const std::string& line : rows()) text += line + "\n";
    return text;
}

// Looks at each row by itself, so text that wraps onto the next row isn't found, nor are spaces at
// the end of a row, which are trimmed.
bool PtySession::contains(std::string_view text) const {
    const std::vector<std::string> all = rows();
    return std::any_of(all.begin(), all.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

std::pair<int, int> PtySession::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
    return {pos.row + 1, pos.col + 1};
}

// A child can be waited for only once, so its result is stored for later calls. While it still
// runs, waitpid returns 0 and this gives false.
bool PtySession::reap() {
    if (exit_) return true;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r < 0 && errno != EINTR) throw systemError("waitpid");
    if (r != pid_) return false;
    if (WIFEXITED(status)) {
        exit_ = ExitResult{true, WEXITSTATUS(status), 0};
    } else {
        exit_ = ExitResult{false, 0, WTERMSIG(status)};
    }
    return true;
}

std::optional<ExitResult> PtySession::waitForExit(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!reap()) {
        if (Clock::now() >= deadline) return std::nullopt;
        const auto slice = std::min(Clock::now() + Millis(10), deadline);
        if (outputEnded()) {
            std::this_thread::sleep_until(slice);
        } else {
            // Reading goes on during the wait, because a child stuck writing to a full terminal
            // would never exit.
            readAndAnswer(slice);
        }
    }
    // What the child wrote last may still be in the terminal.
    const auto drainEnd = Clock::now() + defaultTimeout;
    // Stops at the first quiet spell, at the hangup or at the overall limit, so a process still
    // holding the terminal open can't keep this waiting for good.
    while (!outputEnded() && Clock::now() < drainEnd &&
           readAndAnswer(std::min(Clock::now() + defaultQuiet, drainEnd)) > 0) {
    }
    return exit_;
}

void PtySession::resize(int rows, int cols) {
    // libvterm is resized first: the ioctl signals the child with SIGWINCH, and its redraw must
    // meet a screen of the new size.
    vterm_set_size(vt_.get(), rows, cols);
    if (master_ < 0) return;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    if (ioctl(master_, TIOCSWINSZ, &size) != 0) throw systemError("TIOCSWINSZ");
}

void PtySession::closeMaster() {
    if (master_ < 0) return;
    close(master_);
    // Marks the terminal as closed, so that the destructor doesn't close a descriptor number that
    // may have been reused.
    master_ = -1;
}

void PtySession::signal(int sig) {
    if (exit_) return;
    if (kill(pid_, sig) != 0) throw systemError("kill");
}

// Gives the modes as text, so that two terminals compare with == and a failed check shows both in
// readable form.
std::string PtySession::termiosSnapshot() const {
    termios modes{};
    if (master_ < 0 || tcgetattr(master_, &modes) != 0) throw systemError("tcgetattr");
    char buffer[96];
    std::snprintf(buffer, sizeof buffer,
                  "iflag=%#o oflag=%#o cflag=%#o lflag=%#o cc=", modes.c_iflag, modes.c_oflag,
                  modes.c_cflag, modes.c_lflag);
    std::string text = buffer;
    for (cc_t c : modes.c_cc) {
        std::snprintf(buffer, sizeof buffer, "%02x ", static_cast<unsigned>(c));
        text += buffer;
    }
    text.pop_back();
    return text;
}

// Only stores the reply. Writing it here could read more output and enter libvterm again while it
// is still handling a chunk.
void PtySession::onOutput(const char* bytes, std::size_t len, void* user) {
    static_cast<PtySession*>(user)->answers_.append(bytes, len);
}

int PtySession::onTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<PtySession*>(user);
    switch (prop) {
        case VTERM_PROP_CURSORVISIBLE: self->cursorVisible_ = value->boolean != 0; break;
        case VTERM_PROP_ALTSCREEN: self->altScreen_ = value->boolean != 0; break;
        default: break;
    }
    return 1;  // 0 would make libvterm refuse the change
}

int PtySession::onBell(void* user) {
    ++static_cast<PtySession*>(user)->bells_;
    return 1;
}

}  // namespace thymewise::e2e

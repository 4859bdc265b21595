#include "console/CursesTerminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/Cp437.h"
#include "console/ProgramEnd.h"
#include "console/Terminfo.h"

namespace thymewise {

namespace {

// Long enough for the bytes of one key sent in pieces, short enough to feel instant.
constexpr int escapeDelayMs = 25;
constexpr int colorPair = 1;
constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Signal handlers only write the signal's number here; the wait reads it.
int signalPipe[2] = {-1, -1};

void noteSignal(int signal) {
    int saved = errno;
    auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] auto written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler == SIG_IGN) return;  // ignored by whoever started us: keep it so
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void openSignalPipe() {
    if (pipe(signalPipe) != 0) throw StartupError("cannot create a pipe for signals");
    for (int fd : signalPipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    for (int signal : endingSignals) setHandler(signal, noteSignal);
    setHandler(SIGWINCH, noteSignal);
}

void closeSignalPipe() {
    for (int signal : endingSignals) setHandler(signal, SIG_DFL);
    setHandler(SIGWINCH, SIG_DFL);
    for (int& fd : signalPipe) {
        close(fd);
        fd = -1;
    }
}

chtype lineDrawing(std::uint8_t code) {
    switch (code) {
        case 179: case 186: return ACS_VLINE;
        case 196: case 205: return ACS_HLINE;
        case 201: case 218: return ACS_ULCORNER;
        case 187: case 191: return ACS_URCORNER;
        case 200: case 192: return ACS_LLCORNER;
        case 188: case 217: return ACS_LRCORNER;
        default: return static_cast<unsigned char>(cp437AsciiStandIn(code));
    }
}

bool lost(ssize_t readResult) {
    return readResult == 0 || (readResult < 0 && errno != EINTR && errno != EAGAIN);
}

}  // namespace

CursesTerminal::CursesTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw StartupError("standard input and output must be a terminal");
    std::setlocale(LC_CTYPE, "");
    checkTerminalType();
    openSignalPipe();
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        closeSignalPipe();
        throw StartupError("cannot drive this terminal");
    }
    raw();
    noecho();
    nonl();
    typeahead(-1);  // ncurses must never read the keys itself
    intrflush(stdscr, FALSE);
    if (has_colors() && start_color() == OK) init_pair(colorPair, COLOR_WHITE, COLOR_BLACK);
    unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    decoder_ = KeyDecoder(unicode_ ? KeyDecoder::Encoding::Utf8 : KeyDecoder::Encoding::Latin1);
    addTerminfoKeys();
}

CursesTerminal::~CursesTerminal() {
    curs_set(1);
    endwin();
    delscreen(screen_);
    closeSignalPipe();
}

void CursesTerminal::addTerminfoKeys() {
    struct Named {
        const char* capability;
        std::uint8_t scanCode;
    };
    static constexpr Named keys[] = {
        {"kcuu1", scan::up},    {"kcud1", scan::down},   {"kcub1", scan::left},
        {"kcuf1", scan::right}, {"khome", scan::home},   {"kend", scan::end},
        {"kpp", scan::pageUp},  {"knp", scan::pageDown}, {"kich1", scan::insert},
        {"kdch1", scan::del},   {"kf11", scan::f11},     {"kf12", scan::f12}};
    auto add = [this](const char* capability, std::uint8_t scanCode) {
        if (auto sequence = terminfoString(capability)) decoder_.addSequence(*sequence, Key::scanCode(scanCode));
    };
    for (const Named& key : keys) add(key.capability, key.scanCode);
    for (int n = 1; n <= 10; ++n) {
        add(("kf" + std::to_string(n)).c_str(), static_cast<std::uint8_t>(scan::f1 + n - 1));
    }
}

std::optional<Key> CursesTerminal::readKey() {
    handleSignals();
    if (auto key = decoder_.next()) return key;
    if (readAvailable()) return decoder_.next();
    return std::nullopt;
}

void CursesTerminal::waitForInput(const Display& display) {
    present(display);
    for (;;) {
        pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
        int ready = poll(fds, 2, decoder_.holding() ? escapeDelayMs : -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw ProgramEnd{ProgramEnd::Reason::TerminalLost};
        if (ready == 0) {
            decoder_.flush();
            return;
        }
        if (fds[1].revents != 0) {
            handleSignals();
            if (resized_) present(display);
        }
        if (fds[0].revents != 0 && readAvailable()) return;
    }
}

void CursesTerminal::bell() { beep(); }

bool CursesTerminal::readAvailable() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || input.revents == 0) return false;
    char bytes[512];
    ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (lost(count)) throw ProgramEnd{ProgramEnd::Reason::TerminalLost};
    if (count < 0) return false;
    decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)));
    return true;
}

void CursesTerminal::handleSignals() {
    unsigned char signals[16];
    ssize_t count;
    while ((count = read(signalPipe[0], signals, sizeof signals)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            if (signals[i] == SIGWINCH) {
                resized_ = true;
            } else {
                throw ProgramEnd{ProgramEnd::Reason::Signal, signals[i]};
            }
        }
    }
}

void CursesTerminal::present(const Display& display) {
    if (resized_) {
        resized_ = false;
        winsize size{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) resize_term(size.ws_row, size.ws_col);
        clearok(curscr, TRUE);
    }
    int rows = std::min(LINES, Display::rows);
    int columns = std::min(COLS, Display::columns);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) drawCell(row, column, display.cell(row, column));
    }
    int cursorState = display.cursorShown() ? (display.cursorLarge() ? 2 : 1) : 0;
    if (cursorState == 0 && cursorState_ != 0) curs_set(0);  // hide before the update, not after
    move(std::min(display.cursorRow(), rows) - 1, std::min(display.cursorColumn(), columns) - 1);
    refresh();
    if (cursorState != 0 && cursorState != cursorState_ && curs_set(cursorState) == ERR) curs_set(1);
    cursorState_ = cursorState;
}

void CursesTerminal::drawCell(int row, int column, std::uint8_t code) {
    short pair = has_colors() ? colorPair : 0;
    if (unicode_) {
        wchar_t text[] = {static_cast<wchar_t>(cp437ToUnicode(code)), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, A_NORMAL, pair, nullptr);
        mvadd_wch(row - 1, column - 1, &cell);
    } else {
        mvaddch(row - 1, column - 1, lineDrawing(code) | COLOR_PAIR(pair));
    }
}

}  // namespace thymewise

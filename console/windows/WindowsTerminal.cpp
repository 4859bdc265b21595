#include "console/windows/WindowsTerminal.h"

#include <algorithm>
#include <atomic>
#include <csignal>

#include "console/ProgramEnd.h"

namespace thymewise {

namespace {

// What the control handler, which runs on a thread of its own, tells the program.
HANDLE controlEvent = nullptr;  // set when something below changed
HANDLE givenBack = nullptr;     // set once the console is as it was found
std::atomic<int> breaksPending{0};
std::atomic<bool> interrupted{false};
std::atomic<bool> closing{false};

// The window closing, the user logging off, the machine shutting down: the process ends
// once the handler returns, so the handler waits (a while) for the console to be given back.
constexpr DWORD closeWaitMs = 4000;

BOOL WINAPI onControl(DWORD type) {
    switch (type) {
        case CTRL_BREAK_EVENT: ++breaksPending; break;
        // Typed, Ctrl-C is a key, the console's own handling being off: this one was sent
        // from outside (or by wine for a Unix interrupt) and ends the program, as SIGINT does.
        case CTRL_C_EVENT: interrupted = true; break;
        default:
            closing = true;
            SetEvent(controlEvent);
            WaitForSingleObject(givenBack, closeWaitMs);
            return TRUE;
    }
    SetEvent(controlEvent);
    return TRUE;
}

// What a fault must set back, written before a fault can need it.
HANDLE faultInput = INVALID_HANDLE_VALUE;
DWORD faultInputMode = 0;
HANDLE faultUserBuffer = INVALID_HANDLE_VALUE;

void giveBackOnFault() {
    SetConsoleActiveScreenBuffer(faultUserBuffer);
    SetConsoleMode(faultInput, faultInputMode);
}

HANDLE openConsole(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

// Window events only: no line editing, no echo, Ctrl-C a key, no mouse; the user's quick
// edit and insert settings as found.
DWORD programMode(DWORD found) {
    return ENABLE_WINDOW_INPUT |
           (found & (ENABLE_EXTENDED_FLAGS | ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE));
}

ConsoleKeyEvent portable(const KEY_EVENT_RECORD& key) {
    return {key.bKeyDown != FALSE,
            key.wRepeatCount,
            key.wVirtualKeyCode,
            key.wVirtualScanCode,
            static_cast<char16_t>(key.uChar.UnicodeChar),
            key.dwControlKeyState};
}

[[noreturn]] void consoleLost() { throw ProgramEnd{ProgramEnd::Reason::TerminalLost}; }

}  // namespace

WindowsTerminal::WindowsTerminal() {
    input_ = openConsole(L"CONIN$");
    HANDLE user = openConsole(L"CONOUT$");  // the buffer the console shows now
    DWORD foundMode = 0;
    if (input_ == INVALID_HANDLE_VALUE || user == INVALID_HANDLE_VALUE ||
        !GetConsoleMode(input_, &foundMode)) {
        if (input_ != INVALID_HANDLE_VALUE) CloseHandle(input_);
        if (user != INVALID_HANDLE_VALUE) CloseHandle(user);
        throw StartupError("this program needs a console window");
    }
    owner_.record([this, user] {
        CloseHandle(user);
        CloseHandle(input_);
    });

    controlEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    givenBack = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onControl, TRUE);
    // Undone last: a handler waiting for the window to close may let it close now.
    owner_.record([] {
        SetConsoleCtrlHandler(onControl, FALSE);
        SetEvent(givenBack);
    });

    HANDLE own =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (own == INVALID_HANDLE_VALUE) throw StartupError("cannot make a screen buffer");
    owner_.record([own] { CloseHandle(own); });

    faultInput = input_;
    faultInputMode = foundMode;
    faultUserBuffer = user;
    guardAgainstCrashes(owner_, giveBackOnFault);

    SetConsoleMode(input_, programMode(foundMode));
    owner_.record([this, foundMode] { SetConsoleMode(input_, foundMode); });
    SetConsoleActiveScreenBuffer(own);
    owner_.record([user] { SetConsoleActiveScreenBuffer(user); });
    screen_ = std::make_unique<WindowsScreen>(own);
}

WindowsTerminal::~WindowsTerminal() { owner_.giveBack(); }

std::optional<int> WindowsTerminal::outputColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return std::nullopt;
    return info.srWindow.Right - info.srWindow.Left + 1;
}

std::optional<Key> WindowsTerminal::readKey() {
    takeInput();
    takeControlEvents();
    while (!events_.empty()) {
        std::optional<Key> event = events_.front();
        events_.pop_front();
        if (event) return event;
        screen_->resize();
    }
    return std::nullopt;
}

void WindowsTerminal::present(const ScreenUpdate& update) {
    screen_->present(update);
    presented_ = screen_->size();
}

void WindowsTerminal::waitForInput() {
    for (;;) {
        takeInput();
        takeControlEvents();
        // Keys are the console's to take or drop; a change of size alone is to be drawn.
        if (std::any_of(events_.begin(), events_.end(), [](auto& event) { return event; })) return;
        for (; !events_.empty(); events_.pop_front()) screen_->resize();
        if (screen_->size() != presented_) return;
        HANDLE waitables[] = {input_, controlEvent};
        DWORD woke = WaitForMultipleObjects(2, waitables, FALSE, INFINITE);
        if (woke == WAIT_FAILED) consoleLost();
    }
}

// Every input record already there.
void WindowsTerminal::takeInput() {
    for (;;) {
        DWORD count = 0;
        if (!GetNumberOfConsoleInputEvents(input_, &count)) consoleLost();
        if (count == 0) break;
        INPUT_RECORD records[64];
        DWORD read = 0;
        if (!ReadConsoleInputW(input_, records, std::min<DWORD>(count, 64), &read)) consoleLost();
        for (DWORD i = 0; i < read; ++i) take(records[i]);
    }
    // A window made smaller may keep its buffer and say nothing: its size is read each time.
    if (screen_->sizeChanged()) events_.push_back(std::nullopt);
}

void WindowsTerminal::take(const INPUT_RECORD& record) {
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) events_.push_back(std::nullopt);
    if (record.EventType != KEY_EVENT) return;
    for (const Key& key : translator_.translate(portable(record.Event.KeyEvent)))
        events_.push_back(key);
}

void WindowsTerminal::takeControlEvents() {
    if (closing) consoleLost();
    if (interrupted) throw ProgramEnd{ProgramEnd::Reason::Signal, SIGINT};
    for (; breaksPending > 0; --breaksPending) events_.push_back(keys::ctrlBreak);
}

}  // namespace thymewise

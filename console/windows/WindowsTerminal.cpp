#include "console/windows/WindowsTerminal.h"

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
    owner_.guardAgainstCrashes(giveBackOnFault);

    SetConsoleMode(input_, programMode(foundMode));
    owner_.record([this, foundMode] { SetConsoleMode(input_, foundMode); });
    SetConsoleActiveScreenBuffer(own);
    owner_.record([user] { SetConsoleActiveScreenBuffer(user); });
    screen_ = std::make_unique<WindowsScreen>(own);
}

WindowsTerminal::~WindowsTerminal() { owner_.giveBack(); }

std::optional<Key> WindowsTerminal::readKey() {
    takeInput();
    takeControlEvents();
    if (keys_.empty()) return std::nullopt;
    Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void WindowsTerminal::show(const Display& display) { screen_->present(display); }

void WindowsTerminal::waitForInput(const Display& display) {
    show(display);
    for (;;) {
        if (takeInput()) show(display);
        takeControlEvents();
        if (!keys_.empty()) return;
        HANDLE waitables[] = {input_, controlEvent};
        DWORD woke = WaitForMultipleObjects(2, waitables, FALSE, INFINITE);
        if (woke == WAIT_FAILED) consoleLost();
    }
}

// Every input record already there; true when the window's size changed.
bool WindowsTerminal::takeInput() {
    bool resized = false;
    for (;;) {
        DWORD count = 0;
        if (!GetNumberOfConsoleInputEvents(input_, &count)) consoleLost();
        if (count == 0) break;
        INPUT_RECORD records[64];
        DWORD read = 0;
        if (!ReadConsoleInputW(input_, records, std::min<DWORD>(count, 64), &read)) consoleLost();
        for (DWORD i = 0; i < read; ++i) resized = take(records[i]) || resized;
    }
    // A window made smaller may keep its buffer and say nothing: its size is read each time.
    return screen_->resize() || resized;
}

bool WindowsTerminal::take(const INPUT_RECORD& record) {
    // Keys after a change of size are taken, or not, by the window's new size.
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) return screen_->resize();
    if (record.EventType != KEY_EVENT) return false;
    if (record.EventType != KEY_EVENT) return false;
    for (const Key& key : translator_.translate(portable(record.Event.KeyEvent))) takeKey(key);
    return false;
}

// The notice hides the screen, so keys typed now cannot be meant for it: only Ctrl-C,
// which the notice offers, is taken.
void WindowsTerminal::takeKey(const Key& key) {
    if (screen_->fits()) {
        keys_.push_back(key);
        return;
    }
    if (key == keys::ctrlC) throw ProgramEnd{ProgramEnd::Reason::Break};
}

void WindowsTerminal::takeControlEvents() {
    if (closing) consoleLost();
    if (interrupted) throw ProgramEnd{ProgramEnd::Reason::Signal, SIGINT};
    for (; breaksPending > 0; --breaksPending) takeKey(keys::ctrlBreak);
}

}  // namespace thymewise

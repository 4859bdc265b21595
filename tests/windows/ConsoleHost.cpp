// Starts a program in this console as a user's shell would, after writing a line of its own,
// and checks once it has ended that the console is as it was: the shown buffer's text and
// cursor, the input mode, the code pages. Ends with the program's status, or 70 when the
// console was not given back (what differs is written to the console).
//
// An interrupt from outside (SIGINT, which wine turns into Ctrl-C for this process only)
// types Ctrl-Break into the console: wine's console in a Unix terminal has no key for it.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int notGivenBack = 70;
constexpr WORD ctrlBreakScanCode = 70;

struct ConsoleState {
    std::wstring text;
    COORD size{};
    COORD cursor{};
    CONSOLE_CURSOR_INFO cursorShape{};
    DWORD inputMode = 0;
    DWORD outputMode = 0;
    UINT inputCodePage = 0;
    UINT outputCodePage = 0;
};

HANDLE openConsole(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

// The buffer the console shows now, whichever it is.
ConsoleState snapshot() {
    ConsoleState state;
    HANDLE shown = openConsole(L"CONOUT$");
    HANDLE input = openConsole(L"CONIN$");
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(shown, &info);
    state.size = info.dwSize;
    state.cursor = info.dwCursorPosition;
    std::vector<wchar_t> cells(static_cast<std::size_t>(info.dwSize.X) * info.dwSize.Y);
    DWORD read = 0;
    ReadConsoleOutputCharacterW(shown, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, 0},
                                &read);
    state.text.assign(cells.data(), read);
    GetConsoleCursorInfo(shown, &state.cursorShape);
    GetConsoleMode(input, &state.inputMode);
    GetConsoleMode(shown, &state.outputMode);
    state.inputCodePage = GetConsoleCP();
    state.outputCodePage = GetConsoleOutputCP();
    CloseHandle(shown);
    CloseHandle(input);
    return state;
}

std::vector<std::string> differences(const ConsoleState& before, const ConsoleState& after) {
    std::vector<std::string> found;
    if (before.text != after.text) found.push_back("the buffer's text");
    if (before.size.X != after.size.X || before.size.Y != after.size.Y)
        found.push_back("the buffer's size");
    if (before.cursor.X != after.cursor.X || before.cursor.Y != after.cursor.Y)
        found.push_back("the cursor's place");
    if (before.cursorShape.dwSize != after.cursorShape.dwSize ||
        before.cursorShape.bVisible != after.cursorShape.bVisible)
        found.push_back("the cursor's shape");
    if (before.inputMode != after.inputMode) found.push_back("the input mode");
    if (before.outputMode != after.outputMode) found.push_back("the output mode");
    if (before.inputCodePage != after.inputCodePage) found.push_back("the input code page");
    if (before.outputCodePage != after.outputCodePage) found.push_back("the output code page");
    return found;
}

BOOL WINAPI onControl(DWORD type) {
    if (type != CTRL_C_EVENT) return FALSE;
    INPUT_RECORD records[2]{};
    for (int i = 0; i < 2; ++i) {
        records[i].EventType = KEY_EVENT;
        KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
        key.bKeyDown = i == 0 ? TRUE : FALSE;
        key.wRepeatCount = 1;
        key.wVirtualKeyCode = VK_CANCEL;
        key.wVirtualScanCode = ctrlBreakScanCode;
        key.dwControlKeyState = LEFT_CTRL_PRESSED;
    }
    HANDLE input = openConsole(L"CONIN$");
    DWORD written = 0;
    WriteConsoleInputW(input, records, 2, &written);
    CloseHandle(input);
    return TRUE;
}

// This program's command line without its own name.
std::wstring programCommandLine() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring line;
    for (int i = 1; i < count; ++i)
        line += (i > 1 ? L" \"" : L"\"") + std::wstring(args[i]) + L"\"";
    LocalFree(args);
    return line;
}

}  // namespace

int main() {
    std::wstring command = programCommandLine();
    if (command.empty()) {
        std::fprintf(stderr, "usage: console_host program [argument...]\n");
        return 2;
    }
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), L"the shell was here\r\n", 20, &written,
                  nullptr);
    SetConsoleCtrlHandler(onControl, TRUE);
    ConsoleState before = snapshot();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "console_host: cannot start the program (error %lu)\n",
                     GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    std::vector<std::string> changed = differences(before, snapshot());
    if (changed.empty()) return static_cast<int>(status);
    std::string message = "not given back:";
    for (const std::string& what : changed) message += " " + what + ";";
    std::fprintf(stderr, "%s\n", message.c_str());
    return notGivenBack;
}

// The Windows console backend in a real console: wine's, inside a pseudo-terminal of 80 x 25,
// where the end-to-end tests run it. What the buffer shows is read back cell by cell.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/ProgramEnd.h"
#include "console/StartupError.h"
#include "console/display/Cp437.h"
#include "console/display/Placement.h"
#include "console/windows/WindowsTerminal.h"
#include "kit/Frame.h"

namespace thymewise {
namespace {

// Opening CONOUT$ by name gives the screen buffer active at that moment, so the helpers open it
// anew on each call instead of holding a handle across a switch of buffers. The caller closes the
// handle.
HANDLE openConsole(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

// The buffer the console shows now, whichever it is: its window's rows and the input mode.
struct Shown {
    std::vector<std::wstring> rows;
    DWORD inputMode = 0;
};

Shown shown() {
    Shown state;
    HANDLE out = openConsole(L"CONOUT$");
    HANDLE in = openConsole(L"CONIN$");
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(out, &info);
    // The window's edges are inclusive, hence the + 1: Left 0 and Right 79 make 80 columns.
    int width = info.srWindow.Right - info.srWindow.Left + 1;
    for (SHORT row = info.srWindow.Top; row <= info.srWindow.Bottom; ++row) {
        // Filled with blanks beforehand, so a row keeps the window's full width even if fewer
        // cells are read.
        std::wstring text(static_cast<std::size_t>(width), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(out, text.data(), static_cast<DWORD>(width),
                                    COORD{info.srWindow.Left, row}, &read);
        state.rows.push_back(text);
    }
    GetConsoleMode(in, &state.inputMode);
    CloseHandle(out);
    CloseHandle(in);
    return state;
}

// The window's rows as the display placed in it should make them.
std::vector<std::wstring> placedRows(const Display& display, int rows, int columns) {
    std::vector<std::wstring> expected(static_cast<std::size_t>(rows),
                                       std::wstring(static_cast<std::size_t>(columns), L' '));
    Placement placement = placeDisplay(rows, columns);
    if (!placement.fits) {
        // The notice's row and column index the grid directly, from 0. Replacing as many
        // characters as the text holds keeps the row's length, as long as the text ends inside the
        // row.
        for (const NoticeLine& line : tooSmallNotice(rows, columns))
            expected[line.row].replace(line.column, line.text.size(),
                                       std::wstring(line.text.begin(), line.text.end()));
        return expected;
    }
    // Display cells count from 1 and the grid from 0, hence the - 1: with top 0 and left 10, cell
    // (1, 1) lands in expected[0][10]. The rows may be cut to rowsShown, but the columns are
    // always placed in full.
    for (int row = 1; row <= placement.rowsShown; ++row) {
        for (int column = 1; column <= Display::columns; ++column)
            expected[placement.top + row - 1][placement.left + column - 1] =
                static_cast<wchar_t>(cp437ToUnicode(display.cell(row, column)));
    }
    return expected;
}

// For failure messages only: each character outside ASCII becomes one '#', which keeps columns
// aligned. Rows that differ only in such characters therefore print alike, though the comparison
// itself tells them apart.
std::string narrow(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) bytes += c < 128 ? static_cast<char>(c) : '#';
    return bytes;
}

// The display placed in the window the console shows, whatever its size, cell for cell.
::testing::AssertionResult showsPlaced(const Display& display) {
    std::vector<std::wstring> rows = shown().rows;
    // The expected picture takes its size from what the console shows, so this check alone cannot
    // tell whether a resize took effect.
    int height = static_cast<int>(rows.size());
    int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    std::vector<std::wstring> expected = placedRows(display, height, width);
    if (rows == expected) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "the console shows\n";
    for (const std::wstring& row : rows) failure << "[" << narrow(row) << "]\n";
    failure << "not\n";
    for (const std::wstring& row : expected) failure << "[" << narrow(row) << "]\n";
    return failure;
}

// Sets the size of the shown buffer and its window, as a user dragging the window would.
void resizeWindow(int rows, int columns) {
    HANDLE out = openConsole(L"CONOUT$");
    COORD size{static_cast<SHORT>(columns), static_cast<SHORT>(rows)};
    // Inclusive edges again: 20 rows of 60 columns give {0, 0, 59, 19}.
    SMALL_RECT window{0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
    // A buffer can't be smaller than its window, nor a window larger than its buffer. Growing the
    // buffer first makes room for the new window, and only then can the buffer shrink to match it.
    SetConsoleScreenBufferSize(out, COORD{200, 100});
    SetConsoleWindowInfo(out, TRUE, &window);
    SetConsoleScreenBufferSize(out, size);
    CloseHandle(out);
}

void typeEvents(const std::vector<KEY_EVENT_RECORD>& keys) {
    std::vector<INPUT_RECORD> records;
    for (const KEY_EVENT_RECORD& key : keys) {
        INPUT_RECORD record{};
        record.EventType = KEY_EVENT;
        record.Event.KeyEvent = key;
        records.push_back(record);
    }
    HANDLE in = openConsole(L"CONIN$");
    DWORD written = 0;
    // One call queues all the events together, in the order given.
    WriteConsoleInputW(in, records.data(), static_cast<DWORD>(records.size()), &written);
    CloseHandle(in);
}

KEY_EVENT_RECORD keyEvent(bool down, WORD repeat, WORD vk, WORD scanCode, wchar_t ch, DWORD state) {
    KEY_EVENT_RECORD key{};
    key.bKeyDown = down ? TRUE : FALSE;
    key.wRepeatCount = repeat;
    key.wVirtualKeyCode = vk;
    key.wVirtualScanCode = scanCode;
    key.uChar.UnicodeChar = ch;
    key.dwControlKeyState = state;
    return key;
}

void drawSomething(Console& console) {
    drawFrame(console);
    console.locate(10, 30);
    console.printText("Thymewise on Windows");
}

TEST(WindowsTerminal, ShowsTheDisplayInABufferOfItsOwnAndGivesTheUsersBack) {
    // Taken before the terminal exists; the inner block then ends the terminal's life, so the
    // second reading sees what its destructor left behind.
    Shown before = shown();
    {
        WindowsTerminal terminal;
        Console console(terminal);
        drawSomething(console);
        console.present();
        EXPECT_TRUE(showsPlaced(console.display()));
        // Shows that the terminal did change the mode; without this, finding the old mode
        // afterwards would prove nothing.
        EXPECT_NE(shown().inputMode, before.inputMode);
    }
    Shown after = shown();
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(after.inputMode, before.inputMode);
}

TEST(WindowsTerminal, ASecondIsRefusedAndTheFirstGoesOn) {
    WindowsTerminal terminal;
    // The first terminal is still alive here, and drawing through it afterwards shows that the
    // refused one did not disturb it.
    EXPECT_THROW(WindowsTerminal second, StartupError);
    Console console(terminal);
    drawSomething(console);
    console.present();
    EXPECT_TRUE(showsPlaced(console.display()));
}

TEST(WindowsTerminal, KeysFromTheConsolesEvents) {
    WindowsTerminal terminal;
    // The repeat count of 2 yields two keys and the release yields none, so six events make 2 + 0
    // + 1 + 1 + 1 + 1 = 6 keys. Ctrl-C arrives as character 3, while Up, Ctrl-Break and F12 carry
    // no character and must be known by their other fields.
    typeEvents({keyEvent(true, 2, 'A', 30, L'a', 0), keyEvent(false, 1, 'A', 30, L'a', 0),
                keyEvent(true, 1, VK_UP, 72, 0, ENHANCED_KEY),
                keyEvent(true, 1, 'C', 46, 3, LEFT_CTRL_PRESSED),
                keyEvent(true, 1, VK_CANCEL, 70, 0, LEFT_CTRL_PRESSED),
                keyEvent(true, 1, VK_F12, 88, 0, 0)});
    std::vector<Key> keys;
    while (std::optional<Key> key = terminal.readKey()) keys.push_back(*key);
    EXPECT_EQ(keys, (std::vector<Key>{Key::character('a'), Key::character('a'), keys::up,
                                      keys::ctrlC, keys::ctrlBreak, keys::f12}));
}

TEST(WindowsTerminal, WaitingEndsWhenAKeyComes) {
    WindowsTerminal terminal;
    Console console(terminal);
    // Queued before the wait begins, so the wait has a key to find and the test cannot hang for
    // want of one.
    typeEvents({keyEvent(true, 1, VK_ESCAPE, 1, 27, 0)});
    EXPECT_EQ(console.waitForKey(), keys::escape);
}

struct WindowShape {
    int rows;
    int columns;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Columns
// come first, unlike in the struct: {24, 80} prints as 80 x 24.
void PrintTo(const WindowShape& shape, std::ostream* os) {
    *os << shape.columns << " x " << shape.rows;
}

class WindowsTerminalResize : public ::testing::TestWithParam<WindowShape> {};

TEST_P(WindowsTerminalResize, DrawsInItsPlaceInTheNewWindow) {
    WindowsTerminal terminal;
    Console console(terminal);
    drawSomething(console);
    console.present();
    resizeWindow(GetParam().rows, GetParam().columns);
    // Typed after the resize, so the poll meets the key with the window already at its new size;
    // the second present then draws for that size.
    typeEvents({keyEvent(true, 1, 'X', 45, L'x', 0)});
    std::optional<Key> key = console.pollKey();
    console.present();
    // Stops the test on a wrong height, since the next line needs a first row and showsPlaced
    // would accept whatever size it found.
    ASSERT_EQ(shown().rows.size(), static_cast<std::size_t>(GetParam().rows));
    EXPECT_EQ(shown().rows[0].size(), static_cast<std::size_t>(GetParam().columns));
    EXPECT_TRUE(showsPlaced(console.display()));
    // A window too small hides the screen: keys typed meanwhile are dropped.
    bool fits = placeDisplay(GetParam().rows, GetParam().columns).fits;
    EXPECT_EQ(key.has_value(), fits);
    // The tests share one console, so the next one needs the usual 80 x 25 back.
    resizeWindow(25, 80);
}

// Smaller only: wine's console here will not grow a window past 80 x 25 (the journeys start
// in larger windows instead).
INSTANTIATE_TEST_SUITE_P(Windows, WindowsTerminalResize,
                         ::testing::Values(WindowShape{24, 80}, WindowShape{20, 60},
                                           WindowShape{23, 80}, WindowShape{25, 79}));

TEST(WindowsTerminal, CtrlCEndsTheProgramWhileTheWindowIsTooSmall) {
    WindowsTerminal terminal;
    Console console(terminal);
    console.present();
    resizeWindow(20, 60);
    typeEvents({keyEvent(true, 1, 'C', 46, 3, LEFT_CTRL_PRESSED)});
    // Caught by hand rather than with EXPECT_THROW so that the reason can be checked too. Unlike
    // the ordinary key in the resize tests, which is dropped in a window too small, Ctrl-C must
    // still get through.
    try {
        console.pollKey();
        ADD_FAILURE() << "Ctrl-C did not end the program";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.reason, ProgramEnd::Reason::Break);
    }
    resizeWindow(25, 80);
}

}  // namespace
}  // namespace thymewise

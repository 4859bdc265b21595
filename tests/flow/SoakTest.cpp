#include <gtest/gtest.h>

#include <random>
#include <string>

#include "console/ProgramEnd.h"
#include "finders/Finders.h"
#include "flow/ScreenLoop.h"
#include "tests/support/ScriptedTerminal.h"

namespace thymewise {
namespace {

// Any key a keyboard can give, weighted towards what makes the program move on.
Key randomKey(std::mt19937& random) {
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    switch (pick(12)) {
        case 0:
        case 1:
        case 2: return Key::character(static_cast<char32_t>('0' + pick(10)));
        case 3: return Key::character(keycode::enter);
        case 4: return Key::character(static_cast<char32_t>(".-+ eEdD"[pick(8)]));
        case 5: return Key::character(static_cast<char32_t>(32 + pick(95)));
        case 6: return Key::character(static_cast<char32_t>(1 + pick(31)));  // Ctrl keys, Escape
        case 7: return Key::character(static_cast<char32_t>(128 + pick(128)));
        case 8:
        case 9: {
            constexpr std::uint8_t scans[] = {scan::up,
                                              scan::down,
                                              scan::left,
                                              scan::right,
                                              scan::home,
                                              scan::end,
                                              scan::pageUp,
                                              scan::pageDown,
                                              scan::insert,
                                              scan::del,
                                              scan::f1,
                                              68,
                                              scan::f11,
                                              scan::f12,
                                              3,
                                              15,
                                              35};
            return Key::scanCode(scans[pick(static_cast<int>(std::size(scans)))]);
        }
        case 10: return Key::foreign(static_cast<char32_t>(0x4E00 + pick(100)));
        default:
            return pick(20) == 0 ? keys::ctrlBreak
                                 : Key::character(static_cast<char32_t>("aAhH"[pick(4)]));
    }
}

// Keys that bring any screen back to the main menu and then leave it: Escape at the menu,
// at a finder's list its exit number (after Esc, which erases an answer begun), and any key
// at a page.
void typeTowardsTheEnd(ScriptedTerminal& terminal, const Display& shown) {
    for (int row = 1; row <= Display::rows; ++row) {
        if (shown.rowText(row).find("Press <ESC> to Exit") != std::string::npos) {
            terminal.type("\x1b");
            return;
        }
    }
    for (const Finder* finder : finders()) {
        const std::string question = std::string(finder->layout.prompt) + "?";
        if (shown.rowText(finder->layout.promptRow).find(question) != std::string::npos) {
            terminal.type("\x1b" + std::to_string(finder->exitNumber) + "\n");
            return;
        }
    }
    terminal.type("k");
}

TEST(Soak, HundredThousandRandomKeysNeverBreakTheProgram) {
    std::mt19937 random(20261220);
    ScriptedTerminal terminal;
    for (int i = 0; i < 100000; ++i) {
        if (random() % 40 == 0) terminal.pause();
        if (random() % 2000 == 0)
            terminal.type(std::string(300, static_cast<char>('1' + random() % 9)));
        terminal.type(randomKey(random));
    }
    // Once the random keys are used up, keys that steer to the menu and out.
    bool steering = false;
    terminal.whenUsedUp([&](const Display& shown) {
        steering = true;
        typeTowardsTheEnd(terminal, shown);
    });
    int runs = 0;
    int quits = 0;
    for (bool ended = false; !ended;) {
        Console console(terminal);
        ++runs;
        try {
            runScreenLoop(console);
            ++quits;
            ended = steering;
        } catch (const ProgramEnd& end) {
            ASSERT_EQ(end.reason, ProgramEnd::Reason::Break);
        } catch (const ScriptedTerminal::ScriptEnd&) {
            std::string screen;
            for (int row = 1; row <= Display::rows; ++row)
                screen += terminal.shown().back().rowText(row) + "\n";
            FAIL() << "the program did not get back to the main menu and out; it shows\n" << screen;
        }
        ASSERT_LT(runs, 100000);
    }
    for (const Display& display : terminal.shown()) {
        ASSERT_GE(display.cursorRow(), 1);
        ASSERT_LE(display.cursorRow(), Display::rows);
        ASSERT_GE(display.cursorColumn(), 1);
        ASSERT_LE(display.cursorColumn(), Display::columns + 1);
    }
    EXPECT_GT(runs, 1);
    EXPECT_GT(quits, 0);
}

}  // namespace
}  // namespace thymewise

/*
 * Runs chooseTerminal against small invented machines, each a map from terminal type to the
 * Description it would report. A case supplies a TERM value and a machine, and states either the
 * type and note to expect or the message of the StartupError to expect. One parameterised body
 * checks both outcomes, and the case's expected type decides which of them applies.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "console/StartupError.h"
#include "console/unix/TerminalChoice.h"

namespace thymewise {
namespace {

constexpr auto usable = Description::Usable;
constexpr auto cannotPlace = Description::CannotPlace;

struct Case {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* term;  // null: unset
    // A type left out of the map is reported as Missing, so only described types need an entry.
    std::map<std::string, Description> machine;
    std::string type;  // empty: refused
    std::string noteOrError;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ChooseTerminal : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseTerminal, TakesTermsOwnOrTheFirstUsableFallback) {
    const Case& c = GetParam();
    auto describe = [&](const std::string& type) {
        auto found = c.machine.find(type);
        return found == c.machine.end() ? Description::Missing : found->second;
    };
    // A refusal must arrive as StartupError: returning normally reaches ADD_FAILURE, and an
    // exception of another type escapes and fails the test.
    if (c.type.empty()) {
        try {
            chooseTerminal(c.term, describe);
            ADD_FAILURE() << "not refused";
        } catch (const StartupError& error) {
            EXPECT_EQ(error.what(), c.noteOrError);
        }
        return;
    }
    TerminalChoice choice = chooseTerminal(c.term, describe);
    EXPECT_EQ(choice.type, c.type);
    EXPECT_EQ(choice.note, c.noteOrError);
}

const std::map<std::string, Description> debianBase = {
    {"ansi", usable},  {"dumb", cannotPlace},       {"screen", usable},
    {"xterm", usable}, {"screen-256color", usable}, {"tmux-256color", usable},
    {"vt100", usable}, {"xterm-256color", usable},
};

// A Case keeps only the pointer that c_str() gives, so the string has to live at namespace scope
// to outlast the cases.
const std::string longTerm(10000, 'x');

// A type's own family comes before the general fallbacks: screen.xterm-kitty gets screen although
// xterm-256color is usable too. For wezterm, xterm-256color cannot place and xterm is missing,
// which leaves ansi. A TERM that is described but cannot place is refused, not replaced, as dumb
// shows on a machine with good fallbacks.
INSTANTIATE_TEST_SUITE_P(
    Console, ChooseTerminal,
    ::testing::Values(
        Case{"known", "vt100", debianBase, "vt100", ""},
        Case{"kitty", "xterm-kitty", debianBase, "xterm-256color",
             "TERM xterm-kitty is unknown here; drew with xterm-256color"},
        Case{"foot", "foot", debianBase, "xterm-256color",
             "TERM foot is unknown here; drew with xterm-256color"},
        Case{"unset", nullptr, debianBase, "xterm-256color",
             "TERM is not set; drew with xterm-256color"},
        Case{"empty", "", {{"xterm", usable}}, "xterm", "TERM is not set; drew with xterm"},
        Case{"screen_family",
             "screen.xterm-kitty",
             {{"screen", usable}, {"xterm-256color", usable}},
             "screen",
             "TERM screen.xterm-kitty is unknown here; drew with screen"},
        Case{"tmux_family", "tmux-direct", debianBase, "tmux-256color",
             "TERM tmux-direct is unknown here; drew with tmux-256color"},
        Case{"fallback_that_cannot_place_skipped",
             "wezterm",
             {{"xterm-256color", cannotPlace}, {"ansi", usable}},
             "ansi",
             "TERM wezterm is unknown here; drew with ansi"},
        Case{"dumb", "dumb", debianBase, "", "terminal type 'dumb' cannot move the cursor"},
        // TERM as a message shows it: no control reaches the terminal, and no more than a
        // line of it.
        Case{"controls_replaced", "x\x1b]0;PWNED\x07", debianBase, "xterm-256color",
             "TERM x?]0;PWNED? is unknown here; drew with xterm-256color"},
        Case{"long_cut", longTerm.c_str(), debianBase, "xterm-256color",
             "TERM " + std::string(40, 'x') + "... is unknown here; drew with xterm-256color"},
        Case{"controls_replaced_when_refused",
             "\x1b[2J",
             {{"\x1b[2J", cannotPlace}},
             "",
             "terminal type '?[2J' cannot move the cursor"},
        Case{"nothing_usable",
             "alacritty",
             {{"dumb", cannotPlace}},
             "",
             "TERM alacritty is unknown here, and none of xterm-256color, xterm, ansi can be "
             "used"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thymewise

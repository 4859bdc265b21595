/*
 * Gives translateWebKey one browser key event per case and compares the answer with the console
 * Key expected, or with nullopt where the event must yield no key. Small builders make the events
 * from key text, physical code and modifiers, while ch and sc make the expected keys.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "console/web/WebKeyEvents.h"

namespace thymewise {
namespace {

struct Translation {
    // Used unchanged as the end of the test's name, so it may hold only letters, digits and
    // underscores and must be unique.
    std::string name;
    WebKeyEvent event;
    std::optional<Key> key;
};

void PrintTo(const Translation& translation, std::ostream* os) { *os << translation.name; }

// In these builders the designated initialisers must follow the order of WebKeyEvent's members,
// and a member not named takes its default.
WebKeyEvent plain(std::string_view key) { return {.key = key}; }
// Ctrl with a letter is expected to ignore case, so c and C both give keys::ctrlC, and z gives 26,
// its place in the alphabet. Ctrl with 1 gives no key.
WebKeyEvent ctrl(std::string_view key) { return {.key = key, .ctrl = true}; }
// The code names the key's place, which matters because Alt can change the text: Option with H on
// a Mac types ˙, yet KeyH still gives scan code 35. With no code, the letter h alone has to lead
// to 35 as well.
WebKeyEvent alt(std::string_view key, std::string_view code = "") {
    return {.key = key, .code = code, .alt = true};
}
WebKeyEvent shift(std::string_view key) { return {.key = key, .shift = true}; }
// AltGr is presented as Ctrl and Alt held together plus its own flag, and the typed character must
// win over both the Ctrl and the Alt reading.
WebKeyEvent altGraph(std::string_view key) {
    return {.key = key, .ctrl = true, .alt = true, .altGraph = true};
}

// Takes a code page 437 code, not a Unicode one: é is expected as 130. Characters that page lacks,
// such as €, are expected as Key::foreign with their Unicode value.
Key ch(char32_t code) { return Key::character(code); }
Key sc(std::uint8_t code) { return Key::scanCode(code); }

class WebKeyEventsTest : public ::testing::TestWithParam<Translation> {};

TEST_P(WebKeyEventsTest, GivesTheConsolesKey) {
    const Translation& t = GetParam();
    // Comparing optionals covers both outcomes, since an empty one equals only another empty one.
    EXPECT_EQ(translateWebKey(t.event), t.key);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, WebKeyEventsTest, ::testing::Values(
    Translation{"Letter", plain("a"), ch('a')},
    Translation{"ShiftedLetter", shift("H"), ch('H')},
    Translation{"Digit", plain("7"), ch('7')},
    Translation{"Space", plain(" "), ch(' ')},
    Translation{"LatinLetterInCodePage437", plain("é"), ch(130)},
    Translation{"CharacterOutsideCodePage437", plain("€"), Key::foreign(U'€')},
    Translation{"CharacterBeyondSixteenBits", plain("🌿"), Key::foreign(U'🌿')},
    Translation{"Enter", plain("Enter"), keys::enter},
    Translation{"Escape", plain("Escape"), keys::escape},
    Translation{"Backspace", plain("Backspace"), keys::backspace},
    Translation{"Tab", plain("Tab"), ch(9)},
    Translation{"ShiftTab", shift("Tab"), sc(scan::backTab)},
    Translation{"Arrows", plain("ArrowUp"), keys::up},
    Translation{"ArrowLeft", plain("ArrowLeft"), keys::left},
    Translation{"Home", plain("Home"), keys::home},
    Translation{"End", plain("End"), keys::end},
    Translation{"PageDown", plain("PageDown"), keys::pageDown},
    Translation{"Insert", plain("Insert"), keys::insert},
    Translation{"Delete", plain("Delete"), keys::del},
    Translation{"F1", plain("F1"), keys::f1},
    Translation{"F10", plain("F10"), sc(68)},
    Translation{"F11", plain("F11"), sc(scan::f11)},
    Translation{"F12", plain("F12"), keys::f12},
    Translation{"NoF13", plain("F13"), std::nullopt},
    Translation{"CtrlC", ctrl("c"), keys::ctrlC},
    Translation{"CtrlWithCapsLock", ctrl("C"), keys::ctrlC},
    Translation{"CtrlZ", ctrl("z"), ch(26)},
    Translation{"CtrlWithADigitGivesNothing", ctrl("1"), std::nullopt},
    Translation{"CtrlBreak", ctrl("Cancel"), keys::ctrlBreak},
    Translation{"AltLetter", alt("h", "KeyH"), sc(35)},
    Translation{"AltShiftedLetter", alt("H", "KeyH"), sc(35)},
    Translation{"OptionLetterOnAMac", alt("˙", "KeyH"), sc(35)},
    Translation{"AltDigit", alt("1", "Digit1"), sc(120)},
    Translation{"AltPunctuation", alt(";", "Semicolon"), sc(39)},
    Translation{"AltWithoutAPlace", alt("h"), sc(35)},
    Translation{"AltArrow", alt("ArrowUp"), sc(152)},
    Translation{"AltF1", alt("F1"), sc(104)},
    Translation{"AltGrTypesItsCharacter", altGraph("@"), ch('@')},
    Translation{"ModifierAlone", shift("Shift"), std::nullopt},
    Translation{"CtrlAlone", ctrl("Control"), std::nullopt},
    Translation{"DeadKey", plain("Dead"), std::nullopt},
    Translation{"Unidentified", plain("Unidentified"), std::nullopt},
    Translation{"Empty", plain(""), std::nullopt}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace thymewise

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/input/LineEditor.h"

namespace thymewise {
namespace {

const Key left = Key::scanCode(scan::left);
const Key right = Key::scanCode(scan::right);
const Key home = Key::scanCode(scan::home);
const Key end = Key::scanCode(scan::end);
const Key ins = Key::scanCode(scan::insert);
const Key del = Key::scanCode(scan::del);
const Key backspace = Key::character(keycode::backspace);
const Key escape = Key::character(keycode::escape);

std::vector<Key> typed(const std::string& text) {
    std::vector<Key> keys;
    for (unsigned char c : text) keys.push_back(Key::character(c));
    return keys;
}

std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Editing {
    const char* name;
    std::vector<Key> keys;
    std::string text;
    std::size_t cursor;
};

void PrintTo(const Editing& e, std::ostream* os) { *os << e.name; }

class LineEditing : public ::testing::TestWithParam<Editing> {};

TEST_P(LineEditing, LeavesTextAndCursor) {
    LineEditor editor;
    for (const Key& key : GetParam().keys) EXPECT_NE(editor.apply(key), EditResult::Done);
    EXPECT_EQ(editor.text(), GetParam().text);
    EXPECT_EQ(editor.cursor(), GetParam().cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(
        Editing{"typing appends", typed("123"), "123", 3},
        Editing{"overwrites by default", typed("123") + std::vector{home} + typed("9"), "923", 1},
        Editing{"insert after Ins", typed("123") + std::vector{home, ins} + typed("9"), "9123", 1},
        Editing{"Ins toggles back", typed("12") + std::vector{home, ins, ins} + typed("9"), "92",
                1},
        Editing{"backspace deletes left", typed("123") + std::vector{left, backspace}, "13", 1},
        Editing{"backspace at start", typed("1") + std::vector{home, backspace}, "1", 0},
        Editing{"del deletes at cursor", typed("123") + std::vector{home, del}, "23", 0},
        Editing{"del at end", typed("12") + std::vector{del}, "12", 2},
        Editing{"left stops at start", typed("1") + std::vector{left, left}, "1", 0},
        Editing{"right stops at end", typed("12") + std::vector{home, right, right, right}, "12",
                2},
        Editing{"end", typed("123") + std::vector{home, end}, "123", 3},
        Editing{"escape erases", typed("123") + std::vector{escape}, "", 0},
        Editing{"escape then type", typed("12") + std::vector{escape} + typed("7"), "7", 1},
        Editing{"code page 437 character", std::vector{Key::character(130)}, "\x82", 1},
        Editing{"control keys do nothing", std::vector{Key::character(1), Key::character(9)}, "",
                0},
        Editing{"function keys do nothing", std::vector{Key::scanCode(scan::f1)}, "", 0},
        Editing{"foreign character not taken", std::vector{Key::foreign(0x4E2D)}, "", 0}));

TEST(LineEditor, EnterOrLineFeedEndsAndCtrlCOrCtrlBreakBreaks) {
    LineEditor editor;
    EXPECT_EQ(editor.apply(Key::character(keycode::enter)), EditResult::Done);
    EXPECT_EQ(editor.apply(Key::character(keycode::lineFeed)), EditResult::Done);
    EXPECT_EQ(editor.apply(Key::character(keycode::ctrlC)), EditResult::Break);
    EXPECT_EQ(editor.apply(keys::ctrlBreak), EditResult::Break);
}

TEST(LineEditor, BellOnVerticalKeysAndForeignCharacters) {
    for (std::uint8_t code : {scan::up, scan::down, scan::pageUp, scan::pageDown}) {
        LineEditor editor;
        EXPECT_EQ(editor.apply(Key::scanCode(code)), EditResult::Bell) << int(code);
    }
    LineEditor editor;
    EXPECT_EQ(editor.apply(Key::foreign(0x20AC)), EditResult::Bell);
}

TEST(LineEditor, BellBeyond255CharactersButOverwritingStillWorks) {
    LineEditor editor;
    for (int i = 0; i < 255; ++i)
        ASSERT_EQ(editor.apply(Key::character('1')), EditResult::Continue);
    EXPECT_EQ(editor.apply(Key::character('2')), EditResult::Bell);
    editor.apply(Key::scanCode(scan::insert));
    editor.apply(Key::scanCode(scan::home));
    EXPECT_EQ(editor.apply(Key::character('2')), EditResult::Bell);  // inserting would make 256
    editor.apply(Key::scanCode(scan::insert));
    EXPECT_EQ(editor.apply(Key::character('2')), EditResult::Continue);
    EXPECT_EQ(editor.text().size(), 255u);
    EXPECT_EQ(editor.text().front(), '2');
}

}  // namespace
}  // namespace thymewise

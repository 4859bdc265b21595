#include <gtest/gtest.h>

#include <string>

#include "text/SafeText.h"

namespace thymewise {
namespace {

TEST(SafeText, ShowsPrintableAsciiAndAQuestionMarkForAnythingElse) {
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& c : {
             Case{"", ""},
             Case{"xterm-256color", "xterm-256color"},
             Case{" ~!\"'$`\\", " ~!\"'$`\\"},
             // A title set, the screen cleared: each control one "?".
             Case{"x\x1b]0;PWNED\x07", "x?]0;PWNED?"},
             Case{"\x1b[2J", "?[2J"},
             Case{"a\tb\nc\rd\x7f\x01", "a?b?c?d??"},
             // One "?" a character, the C1 controls too, raw or as UTF-8.
             Case{"caf\xc3\xa9", "caf?"},
             Case{"\xe2\x80\x94\xf0\x9f\x8c\xbf", "??"},
             Case{"\x9b"
                  "2J",
                  "?2J"},
             Case{"\xc2\x9b"
                  "2J",
                  "?2J"},
             // Bytes that are not UTF-8, and a sequence cut short, one "?" a byte.
             Case{"\xff\xfe", "??"},
             Case{"\xc0\xaf", "??"},
             Case{"ab\xe2\x82", "ab??"},
         }) {
        EXPECT_EQ(safeText(c.text), c.shown) << c.text;
    }
}

// For a terminal that takes UTF-8: its printable characters as themselves, the rest as before.
TEST(SafeText, KeepsPrintableUtf8WhenAsked) {
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& c : {
             Case{"caf\xc3\xa9", "caf\xc3\xa9"},
             Case{"\xe2\x80\x94\xf0\x9f\x8c\xbf", "\xe2\x80\x94\xf0\x9f\x8c\xbf"},
             Case{"x\x1b[2J\x07", "x?[2J?"},
             // C1 controls, the soft hyphen, marks that turn or hide the text, private use.
             Case{"\xc2\x9b"
                  "2J",
                  "?2J"},
             Case{"a\xc2\xad"
                  "b",
                  "a?b"},
             Case{"\xe2\x80\xae"
                  "abc\xe2\x80\x8b\xef\xbb\xbf",
                  "?abc??"},
             Case{"\xee\x80\x80", "?"},
             Case{"\xff\xc0\xaf", "???"},
             Case{"ab\xe2\x82", "ab??"},
         }) {
        EXPECT_EQ(safeText(c.text, safeTextLength, true), c.shown) << c.text;
    }
    EXPECT_EQ(safeText("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 3, true), "\xc3\xa9\xc3\xa9\xc3\xa9...");
}

TEST(SafeText, CountsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t count;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 3}, Case{"caf\xc3\xa9", 4}, Case{"\xf0\x9f\x8c\xbf!", 2},
          Case{"\xff\xfe", 2}, Case{"a\xe2\x82", 3}}) {
        EXPECT_EQ(characterCount(c.text), c.count) << c.text;
    }
}

TEST(SafeText, CutsAfterTheMostCharactersItShows) {
    struct Case {
        std::string text;
        std::size_t maxLength;
        std::string shown;
    };
    const std::string forty(40, 'x');
    for (const Case& c : {
             Case{forty, safeTextLength, forty},
             Case{forty + "y", safeTextLength, forty + "..."},
             Case{std::string(10000, 'x'), safeTextLength, forty + "..."},
             Case{"abcd", 3, "abc..."},
             Case{"abc", 3, "abc"},
             // Characters are counted, not bytes.
             Case{"\xc3\xa9\xc3\xa9\xc3\xa9", 3, "???"},
             Case{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 3, "???..."},
         }) {
        EXPECT_EQ(safeText(c.text, c.maxLength), c.shown) << c.text.substr(0, 50);
    }
}

}  // namespace
}  // namespace thymewise

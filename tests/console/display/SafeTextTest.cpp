#include <gtest/gtest.h>

#include <string>

#include "console/display/SafeText.h"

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

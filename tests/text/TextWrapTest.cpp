#include <gtest/gtest.h>

#include <string>

#include "text/TextWrap.h"

namespace thymewise {
namespace {

TEST(Paragraph, FillsEachLineUpToTheWidth) {
    struct Case {
        std::string_view text;
        int width;
        std::string wrapped;
    };
    for (const Case& c : {
             Case{"a bb ccc", 4, "a bb\nccc\n"},
             Case{"aaaa bbbb", 9, "aaaa bbbb\n"},
             Case{"aaaa bbbb", 8, "aaaa\nbbbb\n"},
             Case{"abcdefghij kl mn", 5, "abcdefghij\nkl mn\n"},
             Case{"  a   b  ", 80, "a b\n"},
             Case{"", 80, ""},
         }) {
        EXPECT_EQ(wrapText(c.text, c.width), c.wrapped) << c.text << " at " << c.width;
    }
}

}  // namespace
}  // namespace thymewise

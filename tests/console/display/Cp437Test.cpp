#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "console/display/Cp437.h"

namespace thymewise {
namespace {

// Each box character the screens draw, shown without Unicode.
struct BoxForms {
    std::uint8_t code;
    char lineDrawing;
    char ascii;
};

TEST(Cp437, BoxCharactersHaveTheirLineDrawingAndAsciiForms) {
    constexpr BoxForms cases[] = {
        {box::doubleVertical, 'x', '|'},
        {box::doubleHorizontal, 'q', '='},
        {box::singleHorizontal, 'q', '-'},
        {box::doubleTopLeft, 'l', '+'},
        {box::doubleTopRight, 'k', '+'},
        {box::doubleBottomLeft, 'm', '+'},
        {box::doubleBottomRight, 'j', '+'},
        {179, 'x', '|'},
        {197, 'n', '+'},
        {204, 't', '+'},
    };
    for (const BoxForms& expected : cases) {
        Cp437Forms forms = cp437Forms(expected.code);
        EXPECT_EQ(forms.lineDrawing, expected.lineDrawing) << int(expected.code);
        EXPECT_EQ(forms.ascii, expected.ascii) << int(expected.code);
    }
}

TEST(Cp437, EveryCodeHasAPrintableAsciiFormAndTheHighOnesComeBackFromTheirCharacter) {
    for (int code = 0; code < 256; ++code) {
        auto c = static_cast<std::uint8_t>(code);
        Cp437Forms forms = cp437Forms(c);
        EXPECT_TRUE(std::isprint(static_cast<unsigned char>(forms.ascii))) << code;
        // Only lines have a line-drawing form.
        EXPECT_TRUE(forms.lineDrawing == 0 || (code >= 179 && code <= 218)) << code;
        if (code >= 32 && code != 127) {
            EXPECT_EQ(unicodeToCp437(forms.unicode), c) << code;
        }
    }
    EXPECT_EQ(cp437ToUnicode('A'), U'A');
    EXPECT_EQ(cp437ToUnicode(1), U'\u263A');
    EXPECT_EQ(cp437ToUnicode(205), U'\u2550');
    EXPECT_EQ(unicodeToCp437(U'\u263A'), std::nullopt);  // typed as Ctrl-A, never as the glyph
}

}  // namespace
}  // namespace thymewise

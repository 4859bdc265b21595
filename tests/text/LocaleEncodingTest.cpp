#include <gtest/gtest.h>

#include "text/LocaleEncoding.h"

namespace thymewise {
namespace {

// Locales' and character sets' names as the environment and the C library give them.
TEST(LocaleEncoding, IsUtf8OnlyWhereTheNameSaysSo) {
    const struct {
        const char* name;
        Encoding encoding;
    } cases[] = {
        {"en_GB.UTF-8", Encoding::Utf8},
        {"C.utf8", Encoding::Utf8},
        {"UTF-8", Encoding::Utf8},
        {"de_DE.UTF-8@euro", Encoding::Utf8},
        {"C", Encoding::Latin1},
        {"POSIX", Encoding::Latin1},
        {"ANSI_X3.4-1968", Encoding::Latin1},
        {"ISO-8859-1", Encoding::Latin1},
        {"en_US.UTF-16", Encoding::Latin1},
        {"", Encoding::Latin1},
    };
    for (const auto& c : cases) EXPECT_EQ(encodingNamed(c.name), c.encoding) << c.name;
}

}  // namespace
}  // namespace thymewise

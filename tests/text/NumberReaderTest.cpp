#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "text/NumberReader.h"

namespace thymewise {
namespace {

struct Reading {
    std::string typed;
    NumberStatus status;
    float value;
};

void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.typed << '"'; }

class ReadNumber : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadNumber, GivesTheStatusAndValue) {
    const Reading& want = GetParam();
    NumberReading got = readNumber(want.typed);
    EXPECT_EQ(got.status, want.status);
    EXPECT_EQ(got.value, want.value);
}

constexpr auto Ok = NumberStatus::Ok;
constexpr auto Redo = NumberStatus::RedoFromStart;
constexpr auto Overflow = NumberStatus::Overflow;

INSTANTIATE_TEST_SUITE_P(Plain, ReadNumber,
                         ::testing::Values(Reading{"7", Ok, 7}, Reading{"70", Ok, 70},
                                           Reading{"007", Ok, 7}, Reading{"2.5", Ok, 2.5f},
                                           Reading{".5", Ok, 0.5f}, Reading{"10.", Ok, 10},
                                           Reading{"10.0", Ok, 10}, Reading{"0.99", Ok, 0.99f},
                                           Reading{"70.01", Ok, 70.01f}));

INSTANTIATE_TEST_SUITE_P(Signs, ReadNumber,
                         ::testing::Values(Reading{"-3", Ok, -3}, Reading{"+3", Ok, 3},
                                           Reading{"-", Ok, 0}, Reading{"+-3", Redo, 0},
                                           Reading{"--3", Redo, 0}, Reading{"3-", Redo, 0}));

INSTANTIATE_TEST_SUITE_P(Exponents, ReadNumber,
                         ::testing::Values(Reading{"1E2", Ok, 100}, Reading{"1e2", Ok, 100},
                                           Reading{"1D2", Ok, 100}, Reading{"1d2", Ok, 100},
                                           Reading{"25E-1", Ok, 2.5f}, Reading{"1E+1", Ok, 10},
                                           Reading{"1E", Ok, 1}, Reading{".5D1", Ok, 5},
                                           Reading{"E5", Redo, 0}, Reading{"1E2E3", Redo, 0},
                                           Reading{"1E2.5", Redo, 0}));

INSTANTIATE_TEST_SUITE_P(Blanks, ReadNumber,
                         ::testing::Values(Reading{"", Ok, 0}, Reading{"   ", Ok, 0},
                                           Reading{" 7 ", Ok, 7}, Reading{"1 2", Ok, 12},
                                           Reading{"- 1 . 5 E 1", Ok, -15},
                                           Reading{"6 9", Ok, 69}));

INSTANTIATE_TEST_SUITE_P(NotANumber, ReadNumber,
                         ::testing::Values(Reading{"7abc", Redo, 0}, Reading{"1,2", Redo, 0},
                                           Reading{"abc", Redo, 0}, Reading{"1.2.3", Redo, 0},
                                           Reading{".", Ok, 0}, Reading{"$5", Redo, 0},
                                           Reading{"1E39abc", Redo, 0}));

INSTANTIATE_TEST_SUITE_P(
    Overflowing, ReadNumber,
    ::testing::Values(Reading{"1E39", Overflow, 0}, Reading{"-1E39", Overflow, 0},
                      Reading{"1D99999999999", Overflow, 0},
                      Reading{"340282366920938463463374607431768211456000", Overflow, 0},
                      Reading{"3.4E38", Ok, 3.4e38f}, Reading{"0.00001E44", Overflow, 0},
                      Reading{"1E-50", Ok, 0}, Reading{"100000E-60", Ok, 0}));

// Rounded to single precision once, from the text: through a double first, these
// would round twice and land on the neighbouring float.
TEST(ReadNumberRounding, RoundsOnceToTheNearestFloat) {
    // Halfway between 1 and the next float, plus a hair: must round up.
    EXPECT_EQ(readNumber("1.00000005960464477539062500001").value, 1.00000012f);
    // A hair below the halfway point above 1.00000012: must stay, not go to even.
    EXPECT_EQ(readNumber("1.0000001788139343261718749999999").value, 1.00000012f);
    EXPECT_EQ(readNumber("0.1").value, 0.1f);
    EXPECT_EQ(readNumber("3.4028235E38").value, FLT_MAX);
}

}  // namespace
}  // namespace thymewise

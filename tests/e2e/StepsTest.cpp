#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/ProgramSteps.h"

namespace thymewise::e2e {
namespace {

// A stand-in for the program that never reaches the main menu: it shows a first line, then
// echoes every key it reads, so that the screen tells which keys were typed.
struct Elsewhere {
    const char* name;
    const char* firstLine;
    const char* failure;  // what the step's failure says
    const char* typed;    // the keys it gets before the test ends
};

void PrintTo(const Elsewhere& elsewhere, std::ostream* os) { *os << elsewhere.name; }

class FailedStep : public ::testing::TestWithParam<Elsewhere> {};

// A step that fails ends the test there: neither the step's own keys after the failure nor
// the keys the test types after the step reach the program.
TEST_P(FailedStep, EndsItsTestBeforeAnotherKeyIsTyped) {
    const Elsewhere& elsewhere = GetParam();
    PtySession session(
        {"/bin/sh", "-c",
         std::string("stty raw -echo; printf '") + elsewhere.firstLine + "\\r\\n'; exec cat"});
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercepted(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // A test's body: the step, then what the test would type at the prompt.
        [&] {
            ASSERT_TRUE(toAilmentPrompt(session));
            session.send("12\r");
        }();
    }
    ASSERT_EQ(failures.size(), 1);
    const ::testing::TestPartResult& failure = failures.GetTestPartResult(0);
    EXPECT_TRUE(failure.fatally_failed());
    EXPECT_NE(std::string(failure.message()).find(elsewhere.failure), std::string::npos)
        << failure.message();
    session.send("|");  // the last key, after whatever came before it
    ASSERT_TRUE(session.waitForText("|")) << session.screen();
    EXPECT_EQ(session.row(2), std::string(elsewhere.typed) + "|");
}

INSTANTIATE_TEST_SUITE_P(ProgramSteps, FailedStep,
                         ::testing::Values(Elsewhere{"no_opening_screen", "Somewhere else",
                                                     "no opening screen", ""},
                                           Elsewhere{"no_main_menu", "Press Any Key To Continue",
                                                     "not at the main menu", "xx"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thymewise::e2e

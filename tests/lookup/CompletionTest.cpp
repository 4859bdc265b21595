#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "harness/pty/PtySession.h"
#include "tests/lookup/ProgramRun.h"

namespace thymewise::testing {
namespace {

// Completes a command line as bash would at its end: COMP_WORDS is the line, split as given.
ProgramRun complete(const std::string& words) {
    const std::string script = "source '" THYMEWISE_COMPLETION
                               "'\n"
                               "COMP_WORDS=(" +
                               words +
                               ")\n"
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                               "_thymewise '" THYMEWISE_PROGRAM
                               "' \"${COMP_WORDS[COMP_CWORD]}\" thymewise\n"
                               "printf '[%s]' \"${COMPREPLY[@]}\"\n";
    return runProgram({"/bin/bash", "--norc", "--noprofile", "-c", script}, {.env = {"TERM=dumb"}});
}

TEST(Completion, CompletesTheWordsThenTheNames) {
    struct Case {
        std::string words;  // bash's words of the line, the last the one being completed
        std::string replies;
    };
    for (const Case& c : {
             Case{"thymewise ''", "[ailment][herb][-h][--help][-V][--version]"},
             Case{"thymewise h", "[herb]"},
             Case{"thymewise --", "[--help][--version]"},
             Case{"thymewise herb chamo", "[Chamomile]"},
             Case{"thymewise herb CHICKWEED", "[Chickweed]"},
             // The names people use too, the Latin ones, the remedies' spellings, and the
             // herbs the remedies name that have no page.
             Case{"thymewise herb cha", "[Chamomile][Chamaemelum\\ nobile][Chaparral]"},
             Case{"thymewise herb CHICK", "[Chickweed][Chickweek]"},
             Case{"thymewise ailment stre", "[stress]"},
             Case{"thymewise herb zingiber\\ o", "[zingiber\\ officinale]"},
             // What is typed takes the case of the first name, which every reply then shares.
             Case{"thymewise ailment hig",
                  "[High\\ Blood\\ Pressure][High\\ blood\\ sugar][High\\ bp][High\\ temperature]"},
             Case{"thymewise ailment ins", "[Insomnia][Insomniac]"},
             // After a joining word a name begins again.
             Case{"thymewise ailment cold and fl", "[Flu][Flatulence][Fluid\\ retention][Flatus]"},
             Case{"thymewise ailment cold, fl", "[Flu][Flatulence][Fluid\\ retention][Flatus]"},
             Case{"thymewise ailment colds OR fl", "[Flu][Flatulence][Fluid\\ retention][Flatus]"},
             Case{"thymewise herb mint \\& sag", "[Sage]"},
             Case{"thymewise herb red c", "[Clover]"},
             Case{"thymewise herb 'red\\ c'", "[Red\\ Clover]"},
             Case{"thymewise ailment cramps", "[Cramps\\ \\(Leg\\)][Cramps\\ \\(Stomach\\)]"},
             Case{"thymewise ailment 'Cramps\\ \\(S'", "[Cramps\\ \\(Stomach\\)]"},
             Case{"thymewise ailment h/b", "[H/Blood\\ Press]"},
             // Inside an open quote readline completes what follows the quote and closes
             // it: the name as it is, no backslashes.
             Case{"thymewise herb '\"red c'", "[Red Clover]"},
             Case{"thymewise herb \"'red c\"", "[Red Clover]"},
             Case{"thymewise ailment '\"cramps'", "[Cramps (Leg)][Cramps (Stomach)]"},
             Case{"thymewise herb red '\"c'", "[Clover]"},
             Case{"thymewise herb 'red\\ \"c'", "[Clover]"},
             Case{"thymewise herb '\"red c\"'", "[Red\\ Clover]"},  // closed: the whole word
             Case{"thymewise ailment xyz", "[]"},
             Case{"thymewise fish ''", "[]"},
         }) {
        const ProgramRun run = complete(c.words);
        EXPECT_EQ(run.status, 0) << c.words << "\n" << run.errors;
        EXPECT_EQ(run.output, c.replies) << c.words;
    }
}

// Bash itself at its prompt in a terminal, the completion loaded and the program on PATH:
// what Tab leaves on the line.
TEST(Completion, TabInsideQuotesGivesTheNameAsItIsAndBashClosesTheQuote) {
    const std::string programDir = std::filesystem::path(THYMEWISE_PROGRAM).parent_path();
    const char* path = std::getenv("PATH");
    // The completion's path comes in the environment: typed, a long one would wrap the line.
    const std::vector<std::string> env = {"PS1=$ ", "INPUTRC=/dev/null", "HISTFILE=/dev/null",
                                          "PATH=" + programDir + ":" + (path ? path : "/usr/bin"),
                                          "COMPLETION=" THYMEWISE_COMPLETION};
    struct Case {
        std::string typed;
        std::string line;
    };
    for (const Case& c : {
             Case{"thymewise herb \"red c", "$ thymewise herb \"Red Clover\""},
             Case{"thymewise herb 'red c", "$ thymewise herb 'Red Clover'"},
             Case{"thymewise ailment \"cramps", "$ thymewise ailment \"Cramps ("},  // two names
             Case{"thymewise ailment ins", "$ thymewise ailment Insomnia"},
             Case{"thymewise ailment stre", "$ thymewise ailment stress"},
             Case{"thymewise ailment cold and inf", "$ thymewise ailment cold and Inf"},
         }) {
        pty::PtySession bash({"/bin/bash", "--norc", "--noprofile", "-i"}, {.env = env});
        // Each line sent at a prompt, so that the terminal does not echo it ahead of bash.
        ASSERT_TRUE(bash.waitFor([&] { return bash.row(1) == "$"; })) << bash.screen();
        bash.send("source \"$COMPLETION\"\n");
        ASSERT_TRUE(bash.waitFor([&] { return bash.row(2) == "$"; })) << bash.screen();
        bash.send(c.typed + "\t");
        EXPECT_TRUE(bash.waitFor([&] { return bash.row(2) == c.line; })) << bash.screen();
    }
}

TEST(Completion, OffersEveryNameOfAList) {
    for (const std::string kind : {"ailment", "herb"}) {
        const std::string replies = complete("thymewise " + kind + " ''").output;
        const auto count = std::count(replies.begin(), replies.end(), '[');
        EXPECT_EQ(count, kind == "ailment" ? 69 : 67) << replies;
    }
}

}  // namespace
}  // namespace thymewise::testing

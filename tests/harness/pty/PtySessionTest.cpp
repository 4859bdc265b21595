#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/pty/PtySession.h"

namespace thymewise::pty {
namespace {

// A shell reads lines, its keys echoed by the terminal.
PtySession shell(const std::string& script, PtySession::Options options = {}) {
    options.firstKeyWaitsForRawModes = false;
    return PtySession({"/bin/sh", "-c", script}, std::move(options));
}

TEST(PtySessionTest, OutputLandsWhereTheTerminalPutsIt) {
    struct Case {
        const char* script;
        int row;
        std::string text;
        std::pair<int, int> cursor;
    };
    const Case cases[] = {
        {R"(printf '\033[3;5Hhello')", 3, "    hello", {3, 10}},
        {R"(printf '\033[5;2H\033[1;31mred\033[0m')", 5, " red", {5, 5}},
        {R"(printf '\033[2;1H\344\270\255x')", 2, "中x", {2, 4}},    // wide
        {R"(printf '\033[4;1He\314\201x')", 4, "e\u0301x", {4, 3}},  // combining
        {R"(printf '\033[24;1H%081d' 0)", 25, "0", {25, 2}},         // wraps at 80
        {R"(printf '\033[25;1H%080d\n\033[25;1Hlast' 0)", 24, std::string(80, '0'), {25, 5}},
        {"seq 1 3000", 24, "3000", {25, 1}},  // more than the kernel buffers before we read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PtySession session = shell(c.script);
        ASSERT_TRUE(session.waitForExit());
        EXPECT_EQ(session.rows().size(), 25u);
        EXPECT_EQ(session.row(c.row), c.text) << session.screen();
        EXPECT_EQ(session.cursor(), c.cursor);
        EXPECT_GT(session.bytesReceived(), 0u);
    }
}

TEST(PtySessionTest, CountsBells) {
    PtySession session = shell(R"(printf 'a\ab\a\a')");
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(session.bells(), 3);
    EXPECT_EQ(session.row(1), "ab");
}

TEST(PtySessionTest, FollowsCursorVisibilityAndInput) {
    PtySession session = shell(R"(printf '\033[?25l'; read line; printf '\033[?25h<%s>' "$line")");
    ASSERT_TRUE(session.waitFor([&] { return !session.cursorVisible(); })) << session.screen();
    session.send("sage\r");
    ASSERT_TRUE(session.waitForExit());
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.row(1), "sage");  // the terminal's echo
    EXPECT_EQ(session.row(2), "<sage>");
}

TEST(PtySessionTest, AltScreenKeepsTheMainScreen) {
    PtySession session =
        shell(R"(printf 'main\033[?1049h\033[Halt'; read x; printf '\033[?1049l'; read x)");
    // The terminal takes bytes in order: once "alt" shows, the switch before it was made.
    ASSERT_TRUE(session.waitForText("alt")) << session.screen();
    EXPECT_TRUE(session.altScreen());
    EXPECT_FALSE(session.contains("main"));
    session.send("\r");
    ASSERT_TRUE(session.waitFor([&] { return !session.altScreen(); }));
    EXPECT_EQ(session.row(1), "main");
}

TEST(PtySessionTest, AnswersTerminalQueries) {
    // The answer to "where is the cursor" comes back as input, which the tty echoes.
    PtySession session = shell(R"(printf '\033[5;7H\033[6n'; read x)");
    EXPECT_TRUE(session.waitForText("^[[5;7R")) << session.screen();
}

// The answer to "where is the cursor" over a slow link, in pieces: the first at once, the
// rest held until the test lets them go; keys sent behind the answers come after all of them.
TEST(PtySessionTest, AnswersOverASlowLinkComeInPiecesAndBeforeTheKeysBehindThem) {
    struct Case {
        std::size_t pieceSize;
        const char* firstPiece;  // as the script shows it, a byte a read
    };
    const Case cases[] = {{3, "/^[/[/5"}, {1, "/^["}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieceSize);
        PtySession::Options options;
        options.link.pieceSize = c.pieceSize;
        options.link.pieceGap = std::chrono::hours(1);
        PtySession session = shell(
            R"(stty raw -echo; printf '\033[5;7H\033[6n'; for i in 1 2 3 4 5 6 7 8 9; do)"
            R"( byte=$(dd bs=1 count=1 2>/dev/null); printf '/%s' "$byte" | cat -v; done; read x)",
            options);
        ASSERT_TRUE(session.waitForText(c.firstPiece)) << session.screen();
        EXPECT_FALSE(session.contains(std::string(c.firstPiece) + "/")) << session.screen();
        EXPECT_TRUE(session.answersOnTheirWay());
        session.sendBehindAnswers("key");
        session.deliverAnswersNow();
        EXPECT_TRUE(session.waitForText("/^[/[/5/;/7/R/k/e/y")) << session.screen();
        EXPECT_FALSE(session.answersOnTheirWay());
    }
}

TEST(PtySessionTest, AKeptTerminalTellsWhatTheChildLeftUnread) {
    PtySession::Options options;
    options.keepTerminal = true;
    PtySession session = shell(R"(read line; echo "<$line>")", options);
    session.send("one\rtwo");
    const auto result = session.waitForExit();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(session.contains("<one>")) << session.screen();
    EXPECT_EQ(session.unreadInput(), "two");
}

// Whether the program is inside write(2), where a terminal that takes nothing keeps it.
bool writing(pid_t pid) {
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    return syscall >> number && number == SYS_write;
}

TEST(PtySessionTest, HeldOutputWaitsUntilTheTerminalTakesItAgain) {
    PtySession session = shell(R"(read line; echo "<$line>"; read x)");
    session.holdOutput(true);
    session.send("sage\r");
    ASSERT_TRUE(session.waitFor([&] { return writing(session.pid()); }));
    EXPECT_FALSE(session.contains("<sage>"));
    session.holdOutput(false);
    EXPECT_TRUE(session.waitForText("<sage>")) << session.screen();
}

// A program that throws away what the terminal has not taken finds room at once, and what it
// writes then is all the terminal shows once it reads again: none of the filler shows.
TEST(PtySessionTest, HeldOutputThrownAwayByTheProgramMakesRoomAtOnce) {
    PtySession session({"/bin/sh", "-c",
                        "stty raw -echo; read line; exec perl -MPOSIX -e"
                        " 'tcflush(1, TCOFLUSH); syswrite(STDOUT, \"made room\")'"});
    session.holdOutput(true);
    session.send("\n");  // once the modes are raw
    // It ends only once its write has gone, which held output would keep waiting.
    ASSERT_TRUE(session.waitForExit());
    std::vector<std::string> shown(25);
    shown[0] = "made room";
    EXPECT_EQ(session.rows(), shown) << session.screen();
}

TEST(PtySessionTest, ReportsHowTheChildEnded) {
    struct Case {
        std::vector<std::string> argv;
        ExitResult expected;
        const char* shows;
    };
    const Case cases[] = {
        {{"/bin/sh", "-c", "exit 3"}, {true, 3, 0}, ""},
        {{"true"}, {true, 0, 0}, ""},
        {{"/bin/sh", "-c", "kill -TERM $$"}, {false, 0, SIGTERM}, ""},
        {{"/nonexistent/thymewise"}, {true, 127, 0}, "cannot run /nonexistent/thymewise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.back());
        PtySession session(c.argv);
        const auto result = session.waitForExit();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->exited, c.expected.exited);
        EXPECT_EQ(result->status, c.expected.status);
        EXPECT_EQ(result->signal, c.expected.signal);
        EXPECT_TRUE(session.contains(c.shows)) << session.screen();
    }
}

TEST(PtySessionTest, SignalsTheChild) {
    PtySession session = shell("echo ready; exec sleep 30");
    ASSERT_TRUE(session.waitForText("ready"));
    EXPECT_FALSE(session.waitForExit(std::chrono::milliseconds(0)).has_value());
    session.signal(SIGTERM);
    const auto result = session.waitForExit();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->exited);
    EXPECT_EQ(result->signal, SIGTERM);
}

TEST(PtySessionTest, ChildSeesTheWindowSize) {
    PtySession session = shell("trap 'stty size' WINCH; stty size; while :; do sleep 0.05; done",
                               {.rows = 12, .cols = 40, .env = {}});
    ASSERT_TRUE(session.waitForText("12 40")) << session.screen();
    EXPECT_EQ(session.rows().size(), 12u);
    session.resize(30, 100);
    EXPECT_TRUE(session.waitForText("30 100")) << session.screen();
    EXPECT_EQ(session.rows().size(), 30u);
}

// As setsid and su -c start a program: its terminal is not its controlling one, so that
// /dev/tty cannot be opened, and a change of the window's size is signalled to nobody.
TEST(PtySessionTest, StartsTheChildWithOrWithoutAControllingTerminal) {
    const char* script =
        "trap 'echo winch' WINCH; if (: </dev/tty) 2>/dev/null; then echo has; else echo none;"
        " fi; read line; echo done";
    for (bool controlling : {true, false}) {
        SCOPED_TRACE(controlling);
        PtySession session = shell(script, {.env = {}, .controllingTerminal = controlling});
        ASSERT_TRUE(session.waitForText(controlling ? "has" : "none")) << session.screen();
        session.resize(30, 100);
        session.send("\r");
        ASSERT_TRUE(session.waitForText("done")) << session.screen();
        EXPECT_EQ(session.contains("winch"), controlling) << session.screen();
    }
}

TEST(PtySessionTest, SetsTheChildEnvironment) {
    const char* script = R"(echo "${TERM-unset} ${LANG-unset} ${LC_ALL-unset} ${THYME-unset}")";
    struct Case {
        std::vector<std::string> env;
        const char* shows;
    };
    const Case cases[] = {
        {{}, "xterm-256color C.UTF-8 unset unset"},
        {{"THYME=lemon", "LANG=C", "TERM"}, "unset C unset lemon"},
    };
    for (const Case& c : cases) {
        PtySession session = shell(script, {.rows = 25, .cols = 80, .env = c.env});
        ASSERT_TRUE(session.waitForExit());
        EXPECT_EQ(session.row(1), c.shows);
    }
}

TEST(PtySessionTest, SnapshotsTerminalModes) {
    PtySession session = shell(
        "saved=$(stty -g); echo cooked; read x; stty raw -echo; echo raw; read x;"
        " stty \"$saved\"; echo restored; read x");
    ASSERT_TRUE(session.waitForText("cooked"));
    const std::string cooked = session.termiosSnapshot();
    session.send("\r");
    ASSERT_TRUE(session.waitForText("raw")) << session.screen();
    const std::string raw = session.termiosSnapshot();
    session.send("\n");  // raw mode no longer turns Return into a newline
    ASSERT_TRUE(session.waitForText("restored")) << session.screen();
    EXPECT_NE(cooked, raw);
    EXPECT_EQ(cooked, session.termiosSnapshot());
}

TEST(PtySessionTest, ClosingTheTerminalEndsTheChild) {
    PtySession session({"cat"}, {.env = {}, .firstKeyWaitsForRawModes = false});
    session.send("hi\r");
    ASSERT_TRUE(session.waitFor([&] { return session.row(2) == "hi"; })) << session.screen();
    session.closeMaster();
    EXPECT_TRUE(session.waitForExit().has_value());
    EXPECT_THROW(session.send("x"), std::logic_error);
}

// The program draws before it turns echo off, as wine's console may: a key sent on the
// first screen alone would be echoed beside it.
TEST(PtySessionTest, TheFirstKeyWaitsUntilThePtyTakesKeysRaw) {
    PtySession session({"/bin/sh", "-c",
                        "printf drawn; sleep 0.2; stty -echo -icanon;"
                        " key=$(dd bs=1 count=1 2>/dev/null); printf ' <%s>' \"$key\"; read x"});
    ASSERT_TRUE(session.waitForText("drawn"));
    session.send("k");
    EXPECT_TRUE(session.waitForText("drawn <k>")) << session.screen();
}

TEST(PtySessionTest, AKeyToAProgramThatNeverTakesKeysRawFailsTheTest) {
    PtySession session({"/bin/sh", "-c", "printf drawn; read x"},
                       {.env = {}, .readyLimit = std::chrono::milliseconds(50)});
    ASSERT_TRUE(session.waitForText("drawn"));
    EXPECT_THROW(session.send("k"), std::runtime_error);
}

}  // namespace
}  // namespace thymewise::pty

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "ailments/AilmentTable.h"
#include "harness/screens/AilmentScreens.h"
#include "harness/screens/FlowScreens.h"
#include "harness/screens/HerbScreens.h"
#include "tests/e2e/ProgramSteps.h"
#include "tests/support/ScratchDir.h"

namespace thymewise::e2e {
namespace {

TEST(Resize, LargerCentresTheScreenSmallerAsksForRoomAndBackRedrawsWhole) {
    PtySession session = start();
    ASSERT_TRUE(toMainMenu(session));
    session.resize(40, 120);
    ASSERT_TRUE(showsScreen(session, placed(testing::mainMenuScreen, {40, 120, 7, 20})));

    session.resize(20, 60);
    ASSERT_TRUE(showsScreen(session, tooSmallNotice60x20));
    // Unseen, none of these is acted on: no finder, no end, no stop.
    ASSERT_TRUE(session.sendAndWaitUntilRead("a\x1b\x1a"));

    const std::size_t before = session.bytesReceived();
    session.resize(1, 1);
    // Nothing readable fits in one cell: that output came shows the size was taken.
    ASSERT_TRUE(session.waitFor([&] { return session.bytesReceived() > before; }));
    session.resize(25, 80);
    ASSERT_TRUE(showsScreen(session, testing::mainMenuScreen));
    session.send("a");
    EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
}

TEST(JobControl, CtrlZStopsWithTheTerminalGivenBackAndFgRedraws) {
    // A shell with job control, as a user's would be: it waits for a line, then fg.
    PtySession session({"/bin/bash", "--norc", "--noprofile", "-c",
                        "set -m; echo '" + shellLine + "'; " + program + "; read line; fg"});
    ASSERT_TRUE(toMainMenu(session));
    session.send("a");
    ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
    const std::string modesWhileRunning = session.termiosSnapshot();
    session.send("\x1a");
    ASSERT_TRUE(session.waitFor([&] {
        return !session.altScreen() && session.contains("Stopped");
    })) << session.screen();
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.row(1), shellLine);
    EXPECT_NE(session.termiosSnapshot(), modesWhileRunning);  // no longer raw
    session.send("\r");                                       // the shell's read, then fg
    EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
    session.send("3\r");
    EXPECT_TRUE(session.waitForText("AGE SPOTS:"));
}

// The two states differ in what has to be undone: at a prompt the cursor is showing and a number
// is half typed.
enum class Waiting { AtTheMenu, AtAPrompt };

void PrintTo(Waiting waiting, std::ostream* os) {
    *os << (waiting == Waiting::AtAPrompt ? "at_a_prompt" : "at_the_menu");
}

class EndsBySignal : public ::testing::TestWithParam<std::tuple<Ending, Waiting>> {
protected:
    static void SetUpTestSuite() { leaveNoCoreFiles(); }
};

TEST_P(EndsBySignal, AfterGivingTheTerminalBack) {
    const auto& [ending, waiting] = GetParam();
    const std::string modes = untouchedModes();
    PtySession session = start();
    if (waiting == Waiting::AtAPrompt) {
        ASSERT_TRUE(toAilmentPrompt(session));
        session.send("4");  // the cursor is showing
        ASSERT_TRUE(session.waitForText("Ailment ? 4"));
    } else {
        ASSERT_TRUE(toMainMenu(session));
    }
    session.signal(ending.signal);
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->exited);
    EXPECT_EQ(result->signal, ending.signal);
    expectTerminalRestored(session, modes);
}

// Every signal whose default action ends a process.
INSTANTIATE_TEST_SUITE_P(
    Program, EndsBySignal,
    ::testing::Combine(::testing::Values(Ending{"hup", SIGHUP}, Ending{"int", SIGINT},
                                         Ending{"quit", SIGQUIT}, Ending{"ill", SIGILL},
                                         Ending{"trap", SIGTRAP}, Ending{"abrt", SIGABRT},
                                         Ending{"bus", SIGBUS}, Ending{"fpe", SIGFPE},
                                         Ending{"usr1", SIGUSR1}, Ending{"segv", SIGSEGV},
                                         Ending{"usr2", SIGUSR2}, Ending{"pipe", SIGPIPE},
                                         Ending{"alrm", SIGALRM}, Ending{"term", SIGTERM},
                                         Ending{"stkflt", SIGSTKFLT}, Ending{"xcpu", SIGXCPU},
                                         Ending{"xfsz", SIGXFSZ}, Ending{"vtalrm", SIGVTALRM},
                                         Ending{"prof", SIGPROF}, Ending{"io", SIGIO},
                                         Ending{"pwr", SIGPWR}, Ending{"sys", SIGSYS},
                                         Ending{"rtmin", SIGRTMIN}, Ending{"rtmax", SIGRTMAX}),
                       ::testing::Values(Waiting::AtTheMenu, Waiting::AtAPrompt)),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and they must be
        // unique, so both halves go in: "hup_at_a_prompt".
        bool atAPrompt = std::get<1>(info.param) == Waiting::AtAPrompt;
        return std::string(std::get<0>(info.param).name) +
               (atAPrompt ? "_at_a_prompt" : "_at_the_menu");
    });

TEST(Signals, IgnoredByWhoeverStartedTheProgramStayIgnored) {
    PtySession session({"/bin/sh", "-c", "trap '' USR1 TERM TRAP; exec " + program});
    ASSERT_TRUE(toMainMenu(session));
    for (int signal : {SIGUSR1, SIGTERM, SIGTRAP}) session.signal(signal);
    session.send("h");
    EXPECT_TRUE(showsScreen(session, testing::herbListScreen));
    EXPECT_FALSE(session.waitForExit(std::chrono::milliseconds(0)));
}

// The terminal closed with no hang-up signalled to the program: whoever started it ignores
// hang-ups, or the terminal is not its controlling one. It ends as a hang-up would have ended
// it, or with the status a shell gives one, saying why where it can be read.
struct Gone {
    const char* name;
    const char* before;  // the shell's, before it runs the program
    bool controlling;
    ExitResult ended;
};

void PrintTo(const Gone& gone, std::ostream* os) { *os << gone.name; }

class TerminalGone : public ::testing::TestWithParam<Gone> {};

TEST_P(TerminalGone, EndsTheProgramAsAHangUpDoes) {
    const Gone& gone = GetParam();
    const testing::ScratchDir scratch;
    const std::string said = (scratch.path() / "stderr").string();
    PtySession session(
        {"/bin/sh", "-c", std::string(gone.before) + "exec " + program + " 2>" + said},
        {.env = {}, .controllingTerminal = gone.controlling});
    ASSERT_TRUE(toMainMenu(session));
    session.closeMaster();
    auto result = session.waitForExit();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exited, gone.ended.exited);
    EXPECT_EQ(result->status, gone.ended.status);
    EXPECT_EQ(result->signal, gone.ended.signal);
    std::ifstream text(said);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}),
              "thymewise: the terminal went away\n");
}

INSTANTIATE_TEST_SUITE_P(
    Program, TerminalGone,
    ::testing::Values(Gone{"hangups_ignored", "trap '' HUP; ", true, {true, 128 + SIGHUP, 0}},
                      Gone{"not_the_controlling_terminal", "", false, {false, 0, SIGHUP}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a controlling terminal (setsid, su -c) no change of the window is signalled: the
// program looks at its size while it waits.
TEST(Resize, WithoutAControllingTerminalIsFollowedAllTheSame) {
    const std::string modes = untouchedModes();
    PtySession session = start({.env = {}, .controllingTerminal = false});
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    session.resize(30, 100);
    ASSERT_TRUE(showsScreen(session, placed(testing::titleScreen, {30, 100, 2, 10})));
    session.resize(25, 80);
    ASSERT_TRUE(toMainMenu(session));
    expectEscapeEndsIt(session, modes);
}

TEST(Locale, WithoutUtf8FramesAreLineDrawingAndTextsLegible) {
    // libvterm 0.1.4 misplaces the cursor after a repeat (REP) that reaches the last
    // column, which ncurses uses for line drawing in this locale; xterm-color has no REP.
    PtySession session = start({.env = {"LANG=C", "LC_ALL=C", "TERM=xterm-color"}});
    ASSERT_TRUE(session.waitForText("Press Any Key To Continue"));
    session.send("x");
    // The notice, its frame in single lines as the terminal's line-drawing set shows it.
    EXPECT_TRUE(showsScreen(session, singleLined(testing::noticeScreen)));
}

TEST(Input, TerminalReportsAndForeignCharactersNeverReachTheScreen) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    session.send("\x1b[200~1\x1b[201~\x1b[<0;5;5M\x1b[M !!\x1b[I\xe4\xb8\xad\x1b[99;99z2");
    std::vector<std::string> typed = testing::ailmentListScreen;
    testing::overlay(typed, 22, 53, "12");
    ASSERT_TRUE(showsScreen(session, typed));
    EXPECT_EQ(session.row(22), std::string(29, ' ') + "What Is Your Ailment ? 12");
    session.send("\r");
    EXPECT_TRUE(session.waitForText("CANKER SORES:"));
}

TEST(Input, AVeryLongPasteStopsAt255CharactersWithABell) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    // Every digit taken before the Escape comes, which would otherwise lead one of them.
    ASSERT_TRUE(session.sendAndWaitUntilRead(std::string(5000, '9')));
    ASSERT_TRUE(session.waitFor([&] { return session.bells() > 0; }));
    session.send("\x1b");  // alone, Escape erases the line
    ASSERT_TRUE(session.waitFor([&] { return !session.contains("99"); })) << session.screen();
    session.send("5\r");
    EXPECT_TRUE(session.waitForText("ANEMIA:")) << session.screen();
}

// Where the bytes arrive, which also decides the keys sent around them and the screen expected.
enum class Place { Title, Menu, Prompt, LineEnd };

struct Arrival {
    const char* name;
    Place place;
    std::string bytes;  // in one write
};

void PrintTo(const Arrival& arrival, std::ostream* os) { *os << arrival.name; }

class Arriving : public ::testing::TestWithParam<Arrival> {};

// The bytes come between keys that each lead to a screen of their own; taken as anything but
// one ignored key (or one key for a pause), they would lead elsewhere.
TEST_P(Arriving, IsOneKeyOrNone) {
    const Arrival& arrival = GetParam();
    PtySession session = start();
    switch (arrival.place) {
        case Place::Title:
            ASSERT_TRUE(showsScreen(session, testing::titleScreen));
            session.send(arrival.bytes + "a");  // the title takes them, the notice the "a"
            EXPECT_TRUE(showsScreen(session, testing::mainMenuScreen));
            break;
        case Place::Menu:
            ASSERT_TRUE(toMainMenu(session));
            session.send(arrival.bytes + "a");
            EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
            break;
        case Place::Prompt:
            ASSERT_TRUE(toAilmentPrompt(session));
            session.send("1" + arrival.bytes + "2\r");
            EXPECT_TRUE(showsScreen(session, testing::remedyPageScreen(*findAilmentEntry(12))));
            break;
        case Place::LineEnd:
            ASSERT_TRUE(toAilmentPrompt(session));
            session.send("12" + arrival.bytes);
            EXPECT_TRUE(showsScreen(session, testing::remedyPageScreen(*findAilmentEntry(12))));
            break;
    }
}

const std::string altH = "\x1bh";
const std::string altX = "\x1bx";
// Written as two literals because a hex escape takes in all hex digits after it, and "\x1b5" would
// be a single, different character.
const std::string alt5 =
    "\x1b"
    "5";
// This and the next two have the form of terminal replies: a string opened by ESC and one
// character and closed by ESC and a backslash. The letters and digits between must not count as
// keys.
const std::string colourAnswer = "\x1b]11;rgb:0000/0000/0000\x1b\\";
const std::string dcsAnswer = "\x1bP1$r0m\x1b\\";
const std::string apcAnswer = "\x1b_Gi=31;OK\x1b\\";

INSTANTIATE_TEST_SUITE_P(
    Program, Arriving,
    ::testing::Values(Arrival{"alt_h_on_the_title", Place::Title, altH},
                      Arrival{"alt_x_on_the_title", Place::Title, altX},
                      Arrival{"alt_5_on_the_title", Place::Title, alt5},
                      Arrival{"alt_h_at_the_menu", Place::Menu, altH},
                      Arrival{"alt_x_at_the_menu", Place::Menu, altX},
                      Arrival{"alt_5_at_the_menu", Place::Menu, alt5},
                      Arrival{"colour_answer_at_the_menu", Place::Menu, colourAnswer},
                      Arrival{"dcs_string_at_the_menu", Place::Menu, dcsAnswer},
                      Arrival{"apc_string_at_the_menu", Place::Menu, apcAnswer},
                      Arrival{"alt_h_at_a_prompt", Place::Prompt, altH},
                      Arrival{"alt_x_at_a_prompt", Place::Prompt, altX},
                      Arrival{"alt_5_at_a_prompt", Place::Prompt, alt5},
                      Arrival{"colour_answer_at_a_prompt", Place::Prompt, colourAnswer},
                      Arrival{"dcs_string_at_a_prompt", Place::Prompt, dcsAnswer},
                      Arrival{"apc_string_at_a_prompt", Place::Prompt, apcAnswer},
                      Arrival{"shift_f1_with_its_modifier_at_a_prompt", Place::Prompt, "\x1bO2P"},
                      Arrival{"line_feed_ends_the_line", Place::LineEnd, "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, KeysAndEnterTypedBeforeTheStartAreKept) {
    // The shell takes one byte of the typed line; the rest waits in the terminal, where its
    // normal modes made the Enter a line feed.
    PtySession session(
        {"/bin/sh", "-c", "echo ready; dd bs=1 count=1 >/dev/null 2>&1; exec " + program},
        {.env = {}, .firstKeyWaitsForRawModes = false});
    ASSERT_TRUE(session.waitForText("ready"));
    // The read in dd returns only once Enter completes the line, and takes the "g". Then x passes
    // the title, x the notice, "a" opens the list and 5 is the number, ended by a line feed.
    // Discarding waiting input when setting its modes would lose all of these.
    session.send("gxxa5\r");
    EXPECT_TRUE(showsScreen(session, testing::remedyPageScreen(*findAilmentEntry(5))));
}

// A stale LINES or COLUMNS exported in the shell, larger or smaller than the window.
class StaleSize : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(StaleSize, IsIgnoredForTheWindowsOwn) {
    PtySession session = start({.env = GetParam()});
    EXPECT_TRUE(showsScreen(session, testing::titleScreen));
    session.send("xxa");
    EXPECT_TRUE(showsScreen(session, testing::ailmentListScreen));
}

// Believing 20 by 60 would bring up the notice asking for room; believing 40 by 120 would shift
// the screen 7 rows down and 20 columns right.
INSTANTIATE_TEST_SUITE_P(Program, StaleSize,
                         ::testing::Values(std::vector<std::string>{"LINES=20", "COLUMNS=60"},
                                           std::vector<std::string>{"LINES=40", "COLUMNS=120"}));

// The vt100 description has no way to hide the cursor, so its resting place is visible and has to
// be chosen.
TEST(Cursor, WhereItCannotBeHiddenItRestsOnTheLastCell) {
    PtySession session = start({.env = {"TERM=vt100"}});
    const auto restsInTheCorner = [&] { return session.cursor() == std::make_pair(25, 80); };
    ASSERT_TRUE(showsScreen(session, testing::titleScreen));
    // Waited for separately, since the move to the corner may arrive after the last cell of the
    // screen has been drawn.
    EXPECT_TRUE(session.waitFor(restsInTheCorner))
        << session.cursor().first << "," << session.cursor().second;
    session.send("xx");
    ASSERT_TRUE(showsScreen(session, testing::mainMenuScreen));
    EXPECT_TRUE(session.waitFor(restsInTheCorner));
    session.send("a");
    ASSERT_TRUE(showsScreen(session, testing::ailmentListScreen));
    // At a prompt the cursor belongs where the first digit will go, not in the corner.
    EXPECT_TRUE(session.waitFor([&] { return session.cursor() == std::make_pair(22, 53); }));
    session.send("5\r");
    ASSERT_TRUE(session.waitForText("ANEMIA:"));
    EXPECT_TRUE(session.waitFor(restsInTheCorner));
}

// Keys typed at an empty prompt, without the Enter, and the heading of the entry that the edited
// number must open.
struct Editing {
    const char* name;
    std::string keys;
    const char* heading;
};

void PrintTo(const Editing& editing, std::ostream* os) { *os << editing.name; }

class EditingKeys : public ::testing::TestWithParam<Editing> {};

// The keys as xterm sends them, in both cursor-key modes.
TEST_P(EditingKeys, EditTheNumberBeforeEnter) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    session.send(GetParam().keys + "\r");
    EXPECT_TRUE(session.waitForText(GetParam().heading)) << session.screen();
}

// Typing overwrites unless Insert was pressed. "left" turns 12 into 19; "home_overwrite" replaces
// 9 by 1 and appends 0 for 10; "insert" puts 1 before 3 for 13; "delete" takes the 4 from 45;
// "backspace" leaves 1 of 123; "right_end" makes 16; the vertical keys leave 1 alone, so 4 makes
// 14.
INSTANTIATE_TEST_SUITE_P(Program, EditingKeys,
                         ::testing::Values(Editing{"left",
                                                   "12\x1b[D"
                                                   "9",
                                                   "CRAMPS (Leg):"},
                                           Editing{"application_left",
                                                   "12\x1bOD"
                                                   "9",
                                                   "CRAMPS (Leg):"},
                                           Editing{"home_overwrite",
                                                   "9\x1bOH"
                                                   "1\x1bOF"
                                                   "0",
                                                   "BOILS:"},
                                           Editing{"insert",
                                                   "3\x1b[H\x1b[2~"
                                                   "1",
                                                   "CIRCULATION:"},
                                           Editing{"delete", "45\x1b[1~\x1b[3~", "ANEMIA:"},
                                           Editing{"backspace", "123\x7f\x7f", "ACNE:"},
                                           Editing{"right_end",
                                                   "1\x1b[H\x1b[C"
                                                   "6\x1b[4~",
                                                   "COLIC:"},
                                           Editing{"vertical_keys_only_ring",
                                                   "1\x1b[A\x1b[B\x1b[5~\x1b[6~"
                                                   "4",
                                                   "CLEANSING:"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Messages, OverflowThenRedoScrollTheTextArea) {
    PtySession session = start();
    ASSERT_TRUE(toAilmentPrompt(session));
    session.send("1E39\r");
    ASSERT_TRUE(
        showsScreen(session, testing::askedAgainScreen("1E39", {"Overflow", "Redo from start"})));
    EXPECT_EQ(session.row(20), std::string(29, ' ') + "What Is Your Ailment ? 1E39");
    session.send("9\r");
    EXPECT_TRUE(session.waitForText("BLOOD PURIFIER:"));
}

}  // namespace
}  // namespace thymewise::e2e

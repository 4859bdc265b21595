#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "harness/pty/VtScreen.h"

namespace thymewise::pty {
namespace {

TEST(VtScreen, ShotHoldsEachCellsTextAndLook) {
    VtScreen screen(3, 6);
    screen.feed("\x1b[2;2H\x1b[1;38;5;7;48;5;0mab\x1b[0m\xe4\xb8\xad");
    const ScreenShot shot = screen.shot();
    EXPECT_EQ(shot.rows, 3);
    EXPECT_EQ(shot.columns, 6);
    EXPECT_EQ(shot.cell(2, 2), "a");
    EXPECT_EQ(shot.cell(2, 3), "b");
    EXPECT_EQ(shot.cell(2, 4), "中");
    EXPECT_EQ(shot.cell(2, 5), "");  // its right half
    EXPECT_EQ(shot.cell(1, 1), " ");
    EXPECT_EQ(shot.look(2, 2), shot.look(2, 3));
    EXPECT_NE(shot.look(2, 2), shot.look(2, 4));
    EXPECT_EQ(shot.look(1, 1), shot.look(2, 4));
    EXPECT_EQ(std::make_pair(shot.cursorRow, shot.cursorColumn), std::make_pair(2, 6));
    EXPECT_EQ(screen.cellsNotIn(7, 0), 3 * 6 - 2);
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"", " ab中", ""}));
    EXPECT_TRUE(screen.reversedCells().empty());
    screen.feed("\x1b[3;5H\x1b[7m \x1b[27mc\x1b[1;1H\x1b[7mx\x1b[m");
    EXPECT_EQ(screen.reversedCells(), (std::vector<std::pair<int, int>>{{1, 1}, {3, 5}}));
}

TEST(VtScreen, FollowsModesBellsAndQueries) {
    VtScreen screen(4, 10);
    screen.feed("main\x1b[?25l\x1b[?1049h\a\a\x1b[3;4H\x1b[6n");
    EXPECT_FALSE(screen.cursorVisible());
    EXPECT_TRUE(screen.altScreen());
    EXPECT_EQ(screen.bells(), 2);
    EXPECT_FALSE(screen.contains("main"));
    EXPECT_EQ(screen.takeAnswers(), "\x1b[3;4R");
    EXPECT_EQ(screen.takeAnswers(), "");
    screen.feed("\x1b[?1049l\x1b[?25h");
    EXPECT_TRUE(screen.cursorVisible());
    EXPECT_FALSE(screen.altScreen());
    EXPECT_EQ(screen.row(1), "main");
    screen.resize(6, 20);
    EXPECT_EQ(screen.rowCount(), 6);
    EXPECT_EQ(screen.shot().columns, 20);
}

TEST(VtScreen, AnswersThePositionQueryAsAskedEachLineCharacterTwoCellsWhenWide) {
    const std::pair<PositionAnswers, std::string> cases[] = {
        {PositionAnswers::Narrow, "\x1b[2;4R\x1b[1;2R"},
        {PositionAnswers::WideAmbiguous, "\x1b[2;6R\x1b[1;2R"},
        {PositionAnswers::None, ""},
    };
    for (const auto& [how, answers] : cases) {
        VtScreen screen(4, 10);
        screen.answerPositions(how);
        // Two box characters and an ASCII one before the cursor; then a row without.
        screen.feed("\x1b[2;1H\u2550\u2502x\x1b[6n\x1b[2J\x1b[Hy\x1b[6n");
        EXPECT_EQ(screen.takeAnswers(), answers) << static_cast<int>(how);
    }
}

}  // namespace
}  // namespace thymewise::pty

// The win check: which line it strikes, which mark it names, and the order of what it shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_text.h"
#include "check_win.h"
#include "fake_board.h"

namespace glimwick {
namespace {

using testing::CharOf;
using testing::ExpectedWinMessage;
using testing::FakeBoard;
using testing::FakeServices;
using testing::LineName;
using testing::NameOf;

struct WinCase {
  const char* board;
  std::optional<WinLine> struck;  // nothing: no complete line
  Mark winner;                    // the mark the message names
};

const WinCase kWinCases[] = {
    {".........", std::nullopt, Mark::Empty},
    {"XOXXOOOXX", std::nullopt, Mark::Empty},  // full, no line: a draw is not announced
    {"XX.......", std::nullopt, Mark::Empty},  // two and a gap
    {"XXO......", std::nullopt, Mark::Empty},  // mixed marks
    {"O.O.X.O.O", std::nullopt, Mark::Empty},  // centre taken by the other mark
    {"XXX......", WinLine::TopRow, Mark::X},
    {"XX.OOO...", WinLine::MiddleRow, Mark::O},
    {"OO....XXX", WinLine::BottomRow, Mark::X},
    {"OX.OX.O..", WinLine::LeftColumn, Mark::O},
    {"OX.OX..X.", WinLine::MiddleColumn, Mark::X},
    {"X.OX.O..O", WinLine::RightColumn, Mark::O},
    {"XO..XO..X", WinLine::DiagonalFromTopLeft, Mark::X},
    {"X.O.O.OX.", WinLine::DiagonalFromTopRight, Mark::O},
    {"XXXX..X..", WinLine::TopRow, Mark::X},  // top row before left column
    {"OOOO..O..", WinLine::TopRow, Mark::O},
    {"O.O.O.O.O", WinLine::DiagonalFromTopLeft, Mark::O},  // 0-4-8 before 2-4-6
    {"XXX...OOO", WinLine::BottomRow, Mark::O},  // O before X, though X's line comes first
    {"XO.XO.XO.", WinLine::MiddleColumn, Mark::O},
    {"OXXOXXOOX", WinLine::LeftColumn, Mark::O},  // full board with a line each
};

class CheckWinTable : public ::testing::TestWithParam<WinCase> {};

TEST_P(CheckWinTable, StrikesTheFirstLineThenNamesItsMark) {
  const WinCase& c = GetParam();
  FakeBoard board(c.board);
  FakeServices services(board);

  const bool won = CheckWin(board, services);

  EXPECT_EQ(board.Position(), c.board) << "the check writes no mark";
  EXPECT_EQ(board.CountCalls("hide"), 0);
  EXPECT_EQ(services.Repaints(), 0) << "the check asks for no repaint";
  if (!c.struck) {
    EXPECT_FALSE(won);
    EXPECT_TRUE(board.VisibleLines().empty());
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_TRUE(board.ChangesAndRequests().empty()) << "a board without a line only gets read";
    return;
  }
  const std::string text = ExpectedWinMessage(CharOf(c.winner));
  EXPECT_TRUE(won);
  EXPECT_EQ(board.VisibleLines(), std::vector<WinLine>{*c.struck});
  EXPECT_EQ(board.ChangesAndRequests(),
            (std::vector<std::string>{"show " + LineName(*c.struck), "message " + text}))
      << "the strike line comes before the message box";
  ASSERT_EQ(services.Messages().size(), 1u);
  EXPECT_EQ(services.Messages()[0].text, text);
  EXPECT_EQ(services.Messages()[0].title, "Trirow");
}

INSTANTIATE_TEST_SUITE_P(Boards, CheckWinTable, ::testing::ValuesIn(kWinCases),
                         [](const auto& info) { return NameOf(info.param.board); });

TEST(WinMessage, ExactTextForEachMark) {
  EXPECT_EQ(WinMessage(Mark::X), "The player using the \"X\" won.");
  EXPECT_EQ(WinMessage(Mark::O), "The player using the \"O\" won.");
  EXPECT_EQ(WinMessage(Mark::X).size(), 29u);
  EXPECT_EQ(kMessageTitle, "Trirow");
}

TEST(CheckWin, EveryRunOnAWonBoardAnnouncesAgain) {
  FakeBoard board("XXXX..XOO");
  FakeServices services(board);

  EXPECT_TRUE(CheckWin(board, services));
  EXPECT_TRUE(CheckWin(board, services));

  ASSERT_EQ(services.Messages().size(), 2u);
  EXPECT_EQ(services.Messages()[0].text, services.Messages()[1].text);
  EXPECT_EQ(board.VisibleLines(), std::vector<WinLine>{WinLine::TopRow})
      << "the left column stays hidden on every run";
}

}  // namespace
}  // namespace glimwick

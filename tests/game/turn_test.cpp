// The turn a click starts, followed through each of its ways, and two whole games.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board_text.h"
#include "fake_board.h"
#include "turn.h"

namespace glimwick {
namespace {

using testing::DrawOf;
using testing::ExpectedWinMessage;
using testing::FakeBoard;
using testing::FakeServices;

// Each row describes one click by the board before it, the scripted draws, and the board, line and
// message expected after it. PlayTurn first looks for a finished line, announces it and stops; a
// click on a marked square also ends the turn. Otherwise it writes the X, repaints and checks for
// a win before the computer completes a line, blocks or picks a reply. The table test checks the
// order of these steps from the board's call log, and the later tests chain clicks on one board so
// that each turn starts from what the last one left.
struct TurnCase {
  const char* way;
  const char* board;
  std::optional<WinLine> shown_before;
  Square clicked;
  std::vector<float> draws;
  const char* board_after;
  std::optional<WinLine> shown_after;
  char message_mark;  // '-' for no message
};

// clang-format off
const TurnCase kTurnCases[] = {
    {"WonByXClickOnEmpty", "XXXOO....", WinLine::TopRow, 5, {}, "XXXOO....", WinLine::TopRow, 'X'},
    {"WonByXClickOnMarked", "XXXOO....", WinLine::TopRow, 3, {}, "XXXOO....", WinLine::TopRow, 'X'},
    {"WonByOClickOnEmpty", "OOOXX.X..", WinLine::TopRow, 8, {}, "OOOXX.X..", WinLine::TopRow, 'O'},
    {"MarkedByO", "X...O....", std::nullopt, 4, {}, "X...O....", std::nullopt, '-'},
    {"MarkedByX", "X...O....", std::nullopt, 0, {}, "X...O....", std::nullopt, '-'},
    {"FullBoard", "XXOOOXXXO", std::nullopt, 4, {}, "XXOOOXXXO", std::nullopt, '-'},
    // O could have completed the middle row, but the X's line ends the turn first.
    {"XWins", "XX.OO....", std::nullopt, 2, {}, "XXXOO....", WinLine::TopRow, 'X'},
    {"XWinsWithTheNinthMark", "XOXOOXOX.", std::nullopt, 8, {},
     "XOXOOXOXX", WinLine::RightColumn, 'X'},
    // Completing its own line goes before blocking the X's threat at 2.
    {"ComputerCompletes", "X..OO...X", std::nullopt, 1, {}, "XX.OOO..X", WinLine::MiddleRow, 'O'},
    {"ComputerBlocks", "X...O....", std::nullopt, 1, {}, "XXO.O....", std::nullopt, '-'},
    {"XFillsTheLastSquare", "XXOOOXX.O", std::nullopt, 7, {}, "XXOOOXXXO", std::nullopt, '-'},
    {"FirstClickGetsAReply", ".........", std::nullopt, 0, {}, "X...O....", std::nullopt, '-'},
    {"ReplyRule", "O...X....", std::nullopt, 8, {}, "O...X.O.X", std::nullopt, '-'},
    {"RandomSquare", "....OX...", std::nullopt, 0, {DrawOf(5), DrawOf(7)},
     "X...OX.O.", std::nullopt, '-'},
    {"RandomSquareTopDraw", "....OX...", std::nullopt, 0, {0.999999f},
     "X...OX.O.", std::nullopt, '-'},
};
// clang-format on

class TurnTable : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnTable, EndsWhereItsWayEnds) {
  const TurnCase& c = GetParam();
  FakeBoard board(c.board);
  if (c.shown_before) board.SetLineVisible(*c.shown_before, true);
  FakeServices services(board);
  for (float value : c.draws) services.QueueRandom({value});

  PlayTurn(board, services, c.clicked);

  EXPECT_EQ(board.Position(), c.board_after);
  EXPECT_EQ(board.VisibleLines(),
            c.shown_after ? std::vector<WinLine>{*c.shown_after} : std::vector<WinLine>{});
  // A turn may show a line but does not hide one, so a won board keeps its line through further
  // clicks.
  EXPECT_EQ(board.CountCalls("hide"), 0);
  if (c.message_mark == '-') {
    EXPECT_TRUE(services.Messages().empty());
  } else {
    // The count is asserted, not just expected, because the next lines index the first message.
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, ExpectedWinMessage(c.message_mark));
    EXPECT_EQ(services.Messages()[0].title, "Trirow");
  }
  EXPECT_EQ(services.RandomLeft(), 0u) << "every scripted draw is used";
  EXPECT_EQ(services.Reseeds(), services.Draws());

  const std::string before = c.board;
  // Two things keep the X off the board: a marked square, or a game already won.
  // WonByXClickOnEmpty needs the second test, since its square 5 is empty. A new row that starts
  // on a won board must therefore set shown_before.
  const bool x_placed = before[c.clicked] == '.' && !c.shown_before;
  // These turns end before any repaint, so the checks further down, which read the first repaint's
  // position, must not run for them.
  if (!x_placed) {
    EXPECT_EQ(services.Repaints(), 0);
    EXPECT_EQ(board.CountCalls("set"), 0);
    return;
  }
  std::string with_x = before;
  with_x[c.clicked] = 'X';
  ASSERT_EQ(services.Repaints(), 1);
  // The position recorded at the repaint must hold the X and no reply yet. For ComputerCompletes
  // that is "XX.OO...X", with square 5 still empty.
  EXPECT_EQ(services.PositionsAtRepaint()[0], with_x) << "the X is drawn before the computer moves";
  const int set_x = board.FirstCall("set " + std::to_string(c.clicked) + " X");
  const int repaint = board.FirstCall("repaint");
  // The search for a write to any square and the search for this exact write must find the same
  // entry, so nothing was written earlier.
  EXPECT_EQ(board.FirstCall("set"), set_x) << "the X is the turn's first write";
  EXPECT_LT(set_x, repaint);
  // If the final board is just the old one plus the X, as when X wins or fills the last square,
  // there was one write. Otherwise the computer's O makes two.
  EXPECT_EQ(board.CountCalls("set"), c.board_after == with_x ? 1 : 2);
  if (c.message_mark != '-') {
    EXPECT_LT(repaint, board.FirstCall("message"));
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, TurnTable, ::testing::ValuesIn(kTurnCases),
                         [](const auto& info) { return std::string(info.param.way); });

TEST(PlayTurn, ComputerCompletesItsOwnLineRatherThanBlock) {
  FakeBoard board;
  FakeServices services(board);
  // The corner click on 6 is answered at the centre, and 8 then threatens the bottom row, so the
  // computer blocks at 7. That leaves O on 4 and 7, one short of the middle column.
  for (Square click : {6, 8}) PlayTurn(board, services, click);
  EXPECT_EQ(board.Position(), "....O.XOX");
  EXPECT_TRUE(services.Messages().empty());

  PlayTurn(board, services, 0);

  EXPECT_EQ(board.Position(), "XO..O.XOX") << "the left column's threat at 3 stays open";
  EXPECT_EQ(board.VisibleLines(), std::vector<WinLine>{WinLine::MiddleColumn});
  ASSERT_EQ(services.Messages().size(), 1u);
  EXPECT_EQ(services.Messages()[0].text, ExpectedWinMessage('O'));
  EXPECT_EQ(services.Draws(), 0);
}

TEST(PlayTurn, FifthXFillsTheBoardWithoutAWord) {
  FakeBoard board;
  FakeServices services(board);
  // From the third click on, X keeps stopping O: 6 closes the diagonal 2, 4, 6 and 5 closes the
  // middle row. At the end every line holds both marks.
  const std::vector<std::pair<Square, const char*>> kGame = {
      {0, "X...O...."}, {1, "XXO.O...."}, {6, "XXOOO.X.."}, {5, "XXOOOXX.O"}, {7, "XXOOOXXXO"}};
  for (const auto& [click, after] : kGame) {
    PlayTurn(board, services, click);
    EXPECT_EQ(board.Position(), after) << "after the click on " << click;
  }
  EXPECT_TRUE(services.Messages().empty());
  EXPECT_TRUE(board.VisibleLines().empty());
  EXPECT_EQ(services.Draws(), 0);

  // The five game clicks have already repainted, so the nine extra clicks are measured against
  // this count rather than zero.
  const int repaints = services.Repaints();
  for (Square click = 0; click < 9; ++click) PlayTurn(board, services, click);
  EXPECT_EQ(board.Position(), "XXOOOXXXO") << "a full board takes no more marks";
  EXPECT_EQ(services.Repaints(), repaints);
  EXPECT_TRUE(services.Messages().empty());
}

TEST(PlayTurn, EveryClickAfterAWinAnnouncesItAgain) {
  FakeBoard board;
  FakeServices services(board);
  for (Square click : {6, 8, 0}) PlayTurn(board, services, click);
  ASSERT_EQ(services.Messages().size(), 1u);
  // Only the call log is cleared, so the write and repaint counts at the end cover the later
  // clicks alone. The first message stays, which makes the final total 1 + 4 = 5.
  board.ClearCalls();

  // Empty squares (3 and 2) and marked ones (0 and 4) are both clicked. An X on 3 would fill the
  // left column, yet it must not be placed.
  for (Square click : {3, 0, 4, 2}) PlayTurn(board, services, click);

  EXPECT_EQ(services.Messages().size(), 5u);
  for (const auto& message : services.Messages()) EXPECT_EQ(message.text, ExpectedWinMessage('O'));
  EXPECT_EQ(board.Position(), "XO..O.XOX");
  EXPECT_EQ(board.VisibleLines(), std::vector<WinLine>{WinLine::MiddleColumn});
  EXPECT_EQ(board.CountCalls("set"), 0);
  EXPECT_EQ(board.CountCalls("repaint"), 0);
}

}  // namespace
}  // namespace glimwick

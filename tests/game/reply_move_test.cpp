// The computer's reply rules: fixed pairs of marks first, then the square just clicked.
#include <gtest/gtest.h>

#include <string>

#include "board_text.h"
#include "fake_board.h"
#include "reply_move.h"

namespace glimwick {
namespace {

using testing::FakeBoard;
using testing::FakeServices;
using testing::NameOf;

struct ReplyCase {
  const char* board;
  Square clicked;
  Square reply;
};

// Boards that play can reach, then boards set up only to pin the candidate orders.
// clang-format off
const ReplyCase kReplyCases[] = {
    {"X........", 0, 4}, {"..X......", 2, 4}, {"......X..", 6, 4}, {"........X", 8, 4},
    {"....X....", 4, 0},
    {".X.......", 1, 4}, {"...X.....", 3, 4}, {".....X...", 5, 4}, {".......X.", 7, 4},
    {"O...X...X", 8, 6},  // rule 1
    {"X...X...O", 4, 2},  // centre branch: rule 1 wants O on 0
    {"X...O..X.", 0, 6},  // rule 2
    {"X...O..X.", 7, 6},
    {"XOX.O..X.", 7, 6},  // rule 2 before rule 4
    {"X..OOX.X.", 7, 6},  // rule 2 before rule 5
    {"....OXX..", 5, 8},  // rule 3
    {"....OXX..", 6, 8},
    {"..X.O..X.", 2, 8},  // rule 4
    {"..X.O..X.", 7, 8},
    {"....OX.X.", 5, 8},  // rule 5, not the edge branch's 0
    {"....OX.X.", 7, 8},
    {"X...O...X", 0, 3},  // rule 6
    {"X...O...X", 8, 3},
    {"..X.O.X..", 2, 3},  // rule 7
    {"..X.O.X..", 6, 3},
    {"...XO...X", 3, 0},  // edge branch
    {"OX.XO...X", 1, 2},
    {"OXXXOO..X", 1, 6},
    {"X...OX...", 5, 2},  // the same board clicked on 0 is left to chance
    {"X..OO...X", 8, 7},  // rule 6 down its list
    {"X..OO..OX", 8, 1},
    {"XO.OO..OX", 8, 5},
    {"XO.O.O.OX", 8, 4},  // rules 6 and 7 find nothing: corner branch
    {"..XOO.X..", 6, 7},  // rule 7 shares rule 6's list
    {"X.O.X....", 4, 6},  // centre branch down its corners
    {"X.O.X.O..", 4, 8},
    {"O.OXO.O..", 3, 8},  // edge branch down to the last corner
};
// clang-format on

class ReplyTable : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyTable, RuleGivesItsSquareWithoutChance) {
  const ReplyCase& c = GetParam();
  FakeBoard board(c.board);
  FakeServices services(board);

  EXPECT_EQ(ComputerReplyMove(board, services, c.clicked), c.reply);

  EXPECT_EQ(services.Draws(), 0);
  EXPECT_EQ(board.Position(), c.board);
  EXPECT_TRUE(board.ChangesAndRequests().empty()) << "the reply writes no mark";
}

// Two of the rules 1 to 7 apply at once and would answer differently: the earlier rule answers.
// One board for each pair of rules that can; no other pair ever finds two different squares
// without an earlier rule answering first, so these pin the order wherever it shows.
// clang-format off
const ReplyCase kTwoRuleCases[] = {
    {"O.X.X..X.", 7, 6},  // rule 1 before rule 4 (8)
    {"O...XX.X.", 7, 6},  // rule 1 before rule 5 (8)
    {"X.X....X.", 7, 6},  // rule 2 before rule 4 (8)
    {"X....X.X.", 7, 6},  // rule 2 before rule 5 (8)
    {"X......XX", 8, 6},  // rule 2 before rule 6 (3)
    {"..X..XX..", 6, 8},  // rule 3 before rule 7 (3)
    {"..X...XX.", 6, 8},  // rule 4 before rule 7 (3)
};
// clang-format on

std::string CaseName(const ::testing::TestParamInfo<ReplyCase>& info) {
  return NameOf(info.param.board) + "_clicked" + std::to_string(info.param.clicked);
}

INSTANTIATE_TEST_SUITE_P(Boards, ReplyTable, ::testing::ValuesIn(kReplyCases), CaseName);
INSTANTIATE_TEST_SUITE_P(TwoRules, ReplyTable, ::testing::ValuesIn(kTwoRuleCases), CaseName);

}  // namespace
}  // namespace glimwick

// Every game that can be played from an empty board, every click and every random square.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board_text.h"
#include "fake_board.h"
#include "turn.h"

namespace glimwick {
namespace {

using testing::DrawableSquares;
using testing::DrawOf;
using testing::ExpectedWinMessage;
using testing::FakeBoard;
using testing::FakeServices;
using testing::OutOfRandomValues;

// Walks the whole game tree from the empty board and compares each turn with a small model of the
// rules built on kWinLines. Explore recurses from board to board, PlayEveryDraw runs PlayTurn once
// for each random outcome and returns the boards that follow, and CheckTurn and
// CheckClickChangesNothing do the comparing. A board is a nine-character string, and X is to move
// in each one explored, because PlayTurn makes the computer's reply in the same call. The totals
// at the end pin the shape of the tree.
struct Win {
  WinLine line;
  char mark;
};

// The line the win check must strike: O's lines first, then X's, each in table order.
std::optional<Win> FirstWin(const std::string& position) {
  // The mark is the outer loop because both marks can have a line: "XXX...OOO" gives the bottom
  // row for O, although the top row stands earlier in the table.
  for (char mark : {'O', 'X'}) {
    for (const auto& [line, squares] : kWinLines) {
      if (position[squares[0]] == mark && position[squares[1]] == mark &&
          position[squares[2]] == mark) {
        return Win{line, mark};
      }
    }
  }
  return std::nullopt;
}

// The empty squares that would complete a line of the mark.
std::set<Square> Gaps(const std::string& position, char mark) {
  std::set<Square> gaps;
  for (const auto& [line, squares] : kWinLines) {
    int own = 0;
    std::optional<Square> empty;
    for (Square square : squares) {
      if (position[square] == mark) ++own;
      if (position[square] == '.') empty = square;
    }
    // Two own marks and an empty square account for the whole line. The set merges a gap shared by
    // several lines: for X, ".XXX..X.." gives {0, 4}, with 0 completing both the top row and the
    // left column.
    if (own == 2 && empty) gaps.insert(*empty);
  }
  return gaps;
}

int MarkCount(const std::string& position) {
  int count = 0;
  for (char square : position) count += square != '.' ? 1 : 0;
  return count;
}

struct GameCount {
  long long x_wins = 0;
  long long o_wins = 0;
  long long full = 0;
  GameCount& operator+=(const GameCount& other) {
    x_wins += other.x_wins;
    o_wins += other.o_wins;
    full += other.full;
    return *this;
  }
};

class EveryGame {
 public:
  // The games from this position on; every position's games are counted once and reused.
  GameCount Explore(const std::string& position) {
    // Stops the search soon after the first failure instead of repeating it over hundreds of
    // boards. The counts are incomplete from then on.
    if (::testing::Test::HasFailure()) return {};
    // Different move orders meet in the same board. Its stored count is added again for each
    // arrival, so games are counted by path while the checks run once.
    if (auto known = counted_.find(position); known != counted_.end()) return known->second;
    GameCount count;
    const auto win = FirstWin(position);
    if (win || MarkCount(position) == kSquareCount) {
      for (Square click = 0; click < kSquareCount; ++click)
        CheckClickChangesNothing(position, win, click);
      // The win is tested before the full board, so a ninth mark that completes a line counts as a
      // win.
      if (!win)
        count.full = 1;
      else if (win->mark == 'X')
        count.x_wins = 1;
      else
        count.o_wins = 1;
    } else {
      for (Square click = 0; click < kSquareCount; ++click) {
        if (position[click] != '.') {
          CheckClickChangesNothing(position, std::nullopt, click);
          continue;
        }
        // Each turn adds at least the clicked X, so the recursion cannot come back to this board
        // and ends after nine marks at the latest.
        for (const std::string& next : PlayEveryDraw(position, click)) count += Explore(next);
      }
    }
    counted_[position] = count;
    return count;
  }

  std::size_t PositionsMet() const { return counted_.size(); }

 private:
  // A won board re-announces its win; a full board, or a marked square in play, does nothing.
  static void CheckClickChangesNothing(const std::string& position, std::optional<Win> win,
                                       Square click) {
    SCOPED_TRACE("board " + position + ", click " + std::to_string(click));
    FakeBoard board(position);
    // A new FakeBoard shows no strike line, so the one left by the winning turn is put back first.
    if (win) board.SetLineVisible(win->line, true);
    FakeServices services(board);

    PlayTurn(board, services, click);

    EXPECT_EQ(board.Position(), position);
    EXPECT_EQ(board.CountCalls("set"), 0);
    EXPECT_EQ(board.CountCalls("hide"), 0);
    EXPECT_EQ(services.Repaints(), 0);
    EXPECT_EQ(services.Draws(), 0);
    if (win) {
      EXPECT_EQ(board.VisibleLines(), std::vector<WinLine>{win->line});
      ASSERT_EQ(services.Messages().size(), 1u);
      EXPECT_EQ(services.Messages()[0].text, ExpectedWinMessage(win->mark));
    } else {
      EXPECT_TRUE(board.VisibleLines().empty());
      EXPECT_TRUE(services.Messages().empty());
    }
  }

  // Plays the click once if the turn draws nothing; else once for each square the draw can give,
  // and once more with a first draw that hits a marked square.
  static std::vector<std::string> PlayEveryDraw(const std::string& position, Square click) {
    std::string drawn_on;
    {
      FakeBoard board(position);
      FakeServices services(board);
      // The first run only probes whether this click leads to a draw, so an empty queue must throw
      // without failing the test.
      services.FailOnEmptyQueue(false);
      try {
        PlayTurn(board, services, click);
        CheckTurn(position, click, board, services, std::nullopt);
        return {board.Position()};
      } catch (const OutOfRandomValues&) {
        // The fake records the board before it throws, so there is an entry to read. This board,
        // not `position`, decides what can be drawn, as it includes marks the turn wrote before
        // drawing.
        drawn_on = services.PositionsAtDraw().front();
      }
    }
    SCOPED_TRACE("board " + position + ", click " + std::to_string(click));
    const std::set<Square> drawable = DrawableSquares(drawn_on);
    EXPECT_FALSE(drawable.empty()) << "a draw on " << drawn_on << " can never end";
    std::vector<std::string> results;
    for (Square drawn : drawable) {
      // PlayTurn changes the board and the records, so each draw starts from new fakes.
      FakeBoard board(position);
      FakeServices services(board);
      services.QueueRandom({DrawOf(drawn)});
      if (!Play(board, services, click)) return {};
      CheckTurn(position, click, board, services, drawn);
      results.push_back(board.Position());
    }
    const std::size_t marked = drawn_on.find_first_not_of('.');
    // Draws reach squares 0 to 7 only, so a lone mark on 8 cannot be hit; the test also rejects
    // npos, found when nothing is marked. For "....X...." `marked` is 4, and DrawOf queues 4.5 / 8
    // = 0.5625. This extra run is not added to `results`, so it does not count as another game.
    if (!drawable.empty() && marked < 8) {
      FakeBoard board(position);
      FakeServices services(board);
      services.QueueRandom({DrawOf(static_cast<Square>(marked)), DrawOf(*drawable.begin())});
      if (!Play(board, services, click)) return {};
      CheckTurn(position, click, board, services, *drawable.begin());
      EXPECT_EQ(services.Draws(), 2);
      EXPECT_EQ(board.Position(), results.front()) << "a draw on a marked square is discarded";
    }
    return results;
  }

  static bool Play(FakeBoard& board, FakeServices& services, Square click) {
    try {
      PlayTurn(board, services, click);
      return true;
    } catch (const OutOfRandomValues&) {
      return false;  // the fake has already failed the test
    }
  }

  // What every turn that places an X must keep to, whatever the rules chose.
  static void CheckTurn(const std::string& before, Square click, const FakeBoard& board,
                        const FakeServices& services, std::optional<Square> drawn) {
    SCOPED_TRACE("board " + before + ", click " + std::to_string(click));
    const std::string& after = board.Position();
    std::string with_x = before;
    with_x[click] = 'X';

    std::vector<Square> new_o;
    // Comparing with the board after the click leaves only the computer's reply. Click 4 on an
    // empty board gives "....X....", so "O...X...." yields `new_o` = {0}.
    for (Square square = 0; square < kSquareCount; ++square) {
      if (after[square] == with_x[square]) continue;
      EXPECT_TRUE(with_x[square] == '.' && after[square] == 'O')
          << "square " << square << " went from " << with_x[square] << " to " << after[square];
      new_o.push_back(square);
    }
    ASSERT_LE(new_o.size(), 1u) << after;

    // ASSERT leaves this function at once, which protects the index on the next line; it also
    // requires the function to return void.
    ASSERT_EQ(services.Repaints(), 1);
    EXPECT_EQ(services.PositionsAtRepaint()[0], with_x);
    const int set_x = board.FirstCall("set " + std::to_string(click) + " X");
    const int repaint = board.FirstCall("repaint");
    // FirstCall gives -1 for a missing entry, which would pass the "less than" test below, so
    // presence is checked first.
    EXPECT_GE(set_x, 0);
    EXPECT_LT(set_x, repaint);
    if (!new_o.empty()) {
      // The O may only follow the repaint, so the player sees the X before the reply. A missing
      // entry gives -1 and fails here.
      EXPECT_LT(repaint, board.FirstCall("set " + std::to_string(new_o[0]) + " O"));
    }

    EXPECT_LE(board.VisibleLines().size(), 1u);
    ASSERT_LE(services.Messages().size(), 1u);
    const auto win = FirstWin(after);
    if (services.Messages().empty()) {
      EXPECT_FALSE(win) << "a complete line goes unannounced on " << after;
      EXPECT_TRUE(board.VisibleLines().empty());
      // An unfinished game must get exactly one O, except when the X took the last square.
      EXPECT_EQ(new_o.size(), MarkCount(with_x) == kSquareCount ? 0u : 1u) << after;
    } else {
      ASSERT_TRUE(win) << "a message without a line on " << after;
      EXPECT_EQ(board.VisibleLines(), std::vector<WinLine>{win->line});
      EXPECT_EQ(services.Messages()[0].text, ExpectedWinMessage(win->mark));
      EXPECT_LT(board.FirstCall("show"), board.FirstCall("message"));
      if (win->mark == 'X') {
        EXPECT_TRUE(new_o.empty()) << "no O after the X's win";
      } else {
        // Only a completing O wins: a blocking or replying O never opens the message.
        EXPECT_FALSE(Gaps(with_x, 'O').empty()) << after;
      }
    }
    // After a win by X there is no reply to judge. Otherwise completing a line outranks blocking,
    // and blocking may use whichever threat, since the order among gaps is not checked here.
    if (!FirstWin(with_x)) {
      const auto own = Gaps(with_x, 'O');
      const auto threats = Gaps(with_x, 'X');
      if (!own.empty()) {
        EXPECT_EQ(services.Messages().size(), 1u) << "the computer completes its line first";
      } else if (!threats.empty() && !new_o.empty()) {
        EXPECT_TRUE(threats.contains(new_o[0])) << "the computer blocks a threat";
      }
    }

    // The generator is reseeded once per draw, repeated draws included.
    EXPECT_EQ(services.Reseeds(), services.Draws());
    for (const std::string& at_draw : services.PositionsAtDraw()) {
      EXPECT_FALSE(DrawableSquares(at_draw).empty()) << "a draw on " << at_draw;
    }
    // A leftover value means the turn drew less often than the test scripted.
    EXPECT_EQ(services.RandomLeft(), 0u);
    if (drawn) {
      ASSERT_EQ(new_o.size(), 1u);
      EXPECT_EQ(new_o[0], *drawn) << "the O goes on the square drawn";
      EXPECT_GE(services.Draws(), 1);
    } else {
      EXPECT_EQ(services.Draws(), 0);
    }
  }

  std::map<std::string, GameCount> counted_;
};

TEST(EveryGame, EveryTurnOfEveryGameKeepsTheRules) {
  EveryGame games;
  const GameCount count = games.Explore(".........");

  // Printed before the expectations, so the actual totals are there to read when one fails.
  std::cout << "[ games    ] X wins " << count.x_wins << ", O wins " << count.o_wins
            << ", full board " << count.full << "; " << games.PositionsMet()
            << " distinct positions\n";
  // Counted apart from this code: a change in any of them is a change in the rules.
  EXPECT_EQ(count.x_wins + count.o_wins + count.full, 771);
  // These are games, that is, sequences of clicks and drawn replies: 11 + 494 + 266 = 771. The
  // positions below are fewer because a board reached in several ways is stored once.
  EXPECT_EQ(count.x_wins, 11);
  EXPECT_EQ(count.o_wins, 494);
  EXPECT_EQ(count.full, 266);
  EXPECT_EQ(games.PositionsMet(), 369u);
}

}  // namespace
}  // namespace glimwick

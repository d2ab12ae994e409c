// The computer's reply when it has nothing to complete or block: fixed rules, then chance.
#include "reply_move.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>

namespace glimwick {

namespace {

struct Needs {
  Square square;
  Mark mark;
};

// The squares a rule tries, in order; the first empty one is the reply.
class Candidates {
 public:
  constexpr Candidates(std::initializer_list<Square> squares) : count_(squares.size()) {
    std::ranges::copy(squares, squares_.begin());
  }
  constexpr std::span<const Square> InOrder() const { return std::span(squares_).first(count_); }

 private:
  std::array<Square, 4> squares_{};
  std::size_t count_;
};

struct ReplyRule {
  std::array<Needs, 2> needs;
  Candidates candidates;
};

// Answers to a few openings of the player's, tried in order before the clicked square counts.
constexpr std::array<ReplyRule, 7> kReplyRules{{
    {{{{0, Mark::O}, {4, Mark::X}}}, {6}},
    {{{{0, Mark::X}, {7, Mark::X}}}, {6}},
    {{{{6, Mark::X}, {5, Mark::X}}}, {8}},
    {{{{2, Mark::X}, {7, Mark::X}}}, {8}},
    {{{{7, Mark::X}, {5, Mark::X}}}, {8}},
    // X on opposite corners: take an edge, not a corner the player could fork from.
    {{{{0, Mark::X}, {8, Mark::X}}}, {3, 7, 1, 5}},
    {{{{2, Mark::X}, {6, Mark::X}}}, {3, 7, 1, 5}},
}};

// Last, the reply to where the player has just moved.
std::span<const Square> ClickReplyCandidates(Square clickedSquare) {
  static constexpr std::array<Square, 1> kAfterCorner{4};
  static constexpr std::array<Square, 4> kAfterCentre{0, 2, 6, 8};
  static constexpr std::array<Square, 5> kAfterEdge{4, 0, 2, 6, 8};
  switch (ClassOf(clickedSquare)) {
    case SquareClass::Corner: return kAfterCorner;
    case SquareClass::Centre: return kAfterCentre;
    case SquareClass::Edge: break;
  }
  return kAfterEdge;
}

bool IsEmpty(const Board& board, Square square) { return board.GetMark(square) == Mark::Empty; }

std::optional<Square> FirstEmpty(const Board& board, std::span<const Square> candidates) {
  for (const Square square : candidates) {
    if (IsEmpty(board, square)) return square;
  }
  return std::nullopt;
}

// The draw is floor(8v): squares 0 to 7 only, so square 8 is never drawn.
constexpr int kDrawnSquares = 8;

}  // namespace

Square ComputerReplyMove(const Board& board, Services& services, Square clickedSquare) {
  for (const ReplyRule& rule : kReplyRules) {
    const bool applies = board.GetMark(rule.needs[0].square) == rule.needs[0].mark &&
                         board.GetMark(rule.needs[1].square) == rule.needs[1].mark;
    if (!applies) continue;
    if (const std::optional<Square> reply = FirstEmpty(board, rule.candidates.InOrder()))
      return *reply;
  }
  if (const std::optional<Square> reply = FirstEmpty(board, ClickReplyCandidates(clickedSquare)))
    return *reply;
  return RandomEmptySquare(board, services);
}

Square RandomEmptySquare(const Board& board, Services& services) {
  // The draw can never reach square 8; rather than draw for ever, give it up front.
  bool anyDrawable = false;
  for (Square square = 0; square < kDrawnSquares; ++square) anyDrawable |= IsEmpty(board, square);
  if (!anyDrawable) return kDrawnSquares;

  for (;;) {
    services.ReseedRandom();
    const float draw = std::floor(services.NextRandom() * static_cast<float>(kDrawnSquares));
    const Square square = static_cast<Square>(draw);
    if (IsEmpty(board, square)) return square;
  }
}

}  // namespace glimwick

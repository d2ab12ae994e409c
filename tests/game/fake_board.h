// Recording stand-ins for the board and the window services, to watch the rules call by call.
#pragma once

#include <array>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board.h"
#include "board_text.h"
#include "services.h"

namespace glimwick::testing {

// "TopRow", "LeftColumn", "DiagonalFromTopLeft", ...: the names the call log uses.
std::string LineName(WinLine line);

// A board held as nine characters, "XO.X....O" ('.' empty), that logs every call in order:
// "get 3", "set 4 O", "set 0 ." (emptied), "show TopRow", "hide LeftColumn". The services fake
// writes its own entries ("repaint", "message <text>", "reseed", "draw") into the same log.
class FakeBoard : public Board {
 public:
  explicit FakeBoard(std::string_view position = ".........");

  Mark GetMark(Square square) const override;
  void SetMark(Square square, Mark mark) override;
  void ShowStrikeLine(WinLine line) override;
  void HideStrikeLine(WinLine line) override;

  const std::string& Position() const { return position_; }
  // The shown strike lines, in the order of the line table.
  std::vector<WinLine> VisibleLines() const;
  void SetLineVisible(WinLine line, bool visible);

  const std::vector<std::string>& Calls() const { return calls_; }
  // The log without its "get" entries: what the rules changed or asked for.
  std::vector<std::string> ChangesAndRequests() const;
  int CountCalls(std::string_view prefix) const;
  // Where in the log the first entry with this start stands, or -1 when there is none.
  int FirstCall(std::string_view prefix) const;
  void ClearCalls() { calls_.clear(); }
  void Log(std::string entry) const { calls_.push_back(std::move(entry)); }

 private:
  std::string position_;
  std::array<bool, kWinLineCount> visible_{};
  mutable std::vector<std::string> calls_;
};

// Thrown when the rules ask for a random value and none is scripted: it ends the endless draw.
struct OutOfRandomValues : std::runtime_error {
  OutOfRandomValues() : std::runtime_error("no scripted random value left") {}
};

struct ShownMessage {
  std::string text;
  std::string title;
};

// Records message boxes and repaints (with the board as it stood at each repaint) and serves
// scripted random values from a queue.
class FakeServices : public Services {
 public:
  explicit FakeServices(FakeBoard& board) : board_(board) {}

  void ShowMessageBox(std::string_view text, std::string_view title) override;
  void RepaintNow() override;
  void ReseedRandom() override;
  float NextRandom() override;

  void QueueRandom(std::initializer_list<float> values);
  // By default a draw from an empty queue fails the test; a search can switch that off to
  // learn whether a turn draws at all.
  void FailOnEmptyQueue(bool fail) { fail_on_empty_queue_ = fail; }

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  const std::vector<std::string>& PositionsAtRepaint() const { return positions_at_repaint_; }
  int Repaints() const { return static_cast<int>(positions_at_repaint_.size()); }
  int Reseeds() const { return reseeds_; }
  int Draws() const { return draws_; }
  // The board at each draw, to see whether a square among 0 to 7 was empty then.
  const std::vector<std::string>& PositionsAtDraw() const { return positions_at_draw_; }
  std::size_t RandomLeft() const { return random_values_.size(); }

 private:
  FakeBoard& board_;
  std::vector<ShownMessage> messages_;
  std::vector<std::string> positions_at_repaint_;
  std::vector<std::string> positions_at_draw_;
  std::deque<float> random_values_;
  int reseeds_ = 0;
  int draws_ = 0;
  bool fail_on_empty_queue_ = true;
};

// A random value whose draw, floor(8v), is the given square.
constexpr float DrawOf(Square square) { return (static_cast<float>(square) + 0.5f) / 8.0f; }

}  // namespace glimwick::testing

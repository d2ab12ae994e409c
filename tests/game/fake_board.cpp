// The recording board and services used by the rules' tests.
#include "fake_board.h"

#include <gtest/gtest.h>

namespace glimwick::testing {
namespace {

// Stands in for the board and the services while the rules run, keeping real board state and one
// shared call log. FakeServices writes into the log of the FakeBoard it refers to, so the order of
// marks, repaints, draws and messages can be compared, and that board must outlive it. A square or
// line out of range fails the running test and is then ignored, so the test can go on.
bool IsSquare(Square square) { return square >= 0 && square < kSquareCount; }

int LineIndex(WinLine line) { return static_cast<int>(line); }

}  // namespace

std::string LineName(WinLine line) {
  switch (line) {
    case WinLine::TopRow: return "TopRow";
    case WinLine::MiddleRow: return "MiddleRow";
    case WinLine::BottomRow: return "BottomRow";
    case WinLine::LeftColumn: return "LeftColumn";
    case WinLine::MiddleColumn: return "MiddleColumn";
    case WinLine::RightColumn: return "RightColumn";
    case WinLine::DiagonalFromTopLeft: return "DiagonalFromTopLeft";
    case WinLine::DiagonalFromTopRight: return "DiagonalFromTopRight";
  }
  // Reached only by a value cast from outside the enumerators, which ShowStrikeLine logs before
  // SetLineVisible reports it.
  return "NoSuchLine";
}

FakeBoard::FakeBoard(std::string_view position) : position_(position) {
  if (position_.size() != kSquareCount || position_.find_first_not_of("XO.") != std::string::npos) {
    ADD_FAILURE() << "a board is nine of 'X', 'O' and '.', not \"" << position << "\"";
    // Falls back to an empty board, because the later indexing relies on exactly nine characters.
    position_ = ".........";
  }
}

Mark FakeBoard::GetMark(Square square) const {
  // Logged before the range check, so a bad call shows up in the log too.
  Log("get " + std::to_string(square));
  if (!IsSquare(square)) {
    ADD_FAILURE() << "GetMark of square " << square;
    return Mark::Empty;
  }
  return MarkOf(position_[square]);
}

void FakeBoard::SetMark(Square square, Mark mark) {
  Log("set " + std::to_string(square) + " " + CharOf(mark));
  if (!IsSquare(square)) {
    ADD_FAILURE() << "SetMark of square " << square;
    return;
  }
  position_[square] = CharOf(mark);
}

void FakeBoard::ShowStrikeLine(WinLine line) {
  Log("show " + LineName(line));
  SetLineVisible(line, true);
}

void FakeBoard::HideStrikeLine(WinLine line) {
  Log("hide " + LineName(line));
  SetLineVisible(line, false);
}

// Writes no log entry itself, so a test can set up a shown line without it looking like a call by
// the rules.
void FakeBoard::SetLineVisible(WinLine line, bool visible) {
  const int index = LineIndex(line);
  if (index < 0 || index >= kWinLineCount) {
    ADD_FAILURE() << "strike line " << index << " does not exist";
    return;
  }
  visible_[index] = visible;
}

std::vector<WinLine> FakeBoard::VisibleLines() const {
  std::vector<WinLine> lines;
  for (const auto& [line, squares] : kWinLines) {
    if (visible_[LineIndex(line)]) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> FakeBoard::ChangesAndRequests() const {
  std::vector<std::string> entries;
  for (const auto& call : calls_) {
    if (!call.starts_with("get ")) entries.push_back(call);
  }
  return entries;
}

int FakeBoard::CountCalls(std::string_view prefix) const {
  int count = 0;
  // Matching by prefix lets "set" count all marks written, while "set 4 X" picks out one.
  for (const auto& call : calls_) count += call.starts_with(prefix) ? 1 : 0;
  return count;
}

int FakeBoard::FirstCall(std::string_view prefix) const {
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].starts_with(prefix)) return static_cast<int>(i);
  }
  return -1;
}

void FakeServices::ShowMessageBox(std::string_view text, std::string_view title) {
  board_.Log("message " + std::string(text));
  messages_.push_back({std::string(text), std::string(title)});
}

void FakeServices::RepaintNow() {
  board_.Log("repaint");
  // Stores a copy of the position, so marks set later do not alter the record.
  positions_at_repaint_.push_back(board_.Position());
}

void FakeServices::ReseedRandom() {
  board_.Log("reseed");
  ++reseeds_;
}

float FakeServices::NextRandom() {
  board_.Log("draw");
  ++draws_;
  // Recorded before the queue is checked, so a draw that ends in the exception still counts and
  // leaves its board behind.
  positions_at_draw_.push_back(board_.Position());
  if (random_values_.empty()) {
    if (fail_on_empty_queue_)
      ADD_FAILURE() << "a random value was drawn that the test did not script";
    // Thrown whether or not the failure is reported: rules that redraw until they hit an empty
    // square would have no other way out.
    throw OutOfRandomValues();
  }
  const float value = random_values_.front();
  random_values_.pop_front();
  return value;
}

void FakeServices::QueueRandom(std::initializer_list<float> values) {
  // Appends behind the values still waiting, so they are served in the order queued.
  random_values_.insert(random_values_.end(), values);
}

}  // namespace glimwick::testing

// A board on a plain array and services that show nothing, so a figure times the rules alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board.h"
#include "board_text.h"
#include "services.h"

namespace glimwick::bench {

class ArrayBoard final : public Board {
 public:
  // Nine characters, squares 0 to 8, '.' for an empty square.
  explicit ArrayBoard(std::string_view squares) : marks_(testing::MarksOf(squares)) {}

  Mark GetMark(Square square) const override { return marks_[static_cast<std::size_t>(square)]; }
  void SetMark(Square square, Mark mark) override {
    marks_[static_cast<std::size_t>(square)] = mark;
  }
  void ShowStrikeLine(WinLine line) override { shown_[static_cast<std::size_t>(line)] = true; }
  void HideStrikeLine(WinLine line) override { shown_[static_cast<std::size_t>(line)] = false; }

 private:
  std::array<Mark, kSquareCount> marks_{};
  std::array<bool, kWinLineCount> shown_{};
};

// No box, no repaint; the draws follow a fixed sequence, so every run times the same work.
class SilentServices final : public Services {
 public:
  void ShowMessageBox(std::string_view, std::string_view) override {}
  void RepaintNow() override {}
  // The sequence runs on: resetting it here would draw one occupied square for ever.
  void ReseedRandom() override {}
  float NextRandom() override {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) * 0x1p-24f;
  }

 private:
  std::uint32_t state_ = 20240601u;
};

}  // namespace glimwick::bench

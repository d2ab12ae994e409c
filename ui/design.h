// Design measures: the windows are laid out in twips, 15 to a pixel at 96 dots per inch.
#pragma once

#include <QRect>

namespace glimwick {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

struct TwipsRect {
  int left;
  int top;
  int width;
  int height;

  constexpr QRect ToPixels() const { return QRect(Px(left), Px(top), Px(width), Px(height)); }
};

// Every window's design size is its client area; frame, caption and menu bar come on top.
inline constexpr QSize kMainClientSize{Px(4935), Px(2625)};     // 329 x 175
inline constexpr QPoint kMainPosition{Px(3240), Px(2265)};      // 216, 151
inline constexpr QSize kCreditsClientSize{Px(4935), Px(2865)};  // 329 x 191
inline constexpr QPoint kCreditsPosition{Px(8295), Px(2010)};   // 553, 134

// The board on the main window: squares of 495 twips laid 480 apart, so neighbours share their
// one-pixel border, and the board as a whole 1455 twips square.
inline constexpr TwipsRect kBoardPlace{1680, 720, 1455, 1455};
inline constexpr int kSquareTwips = 495;
inline constexpr int kSquareStepTwips = 480;

}  // namespace glimwick

// A palette for the ui tests in which every colour role has a colour of its own.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <iterator>

namespace glimwick::testing {

struct RoleColour {
  QPalette::ColorRole role;
  QColor colour;
};

// The offscreen platform's own palette paints WindowText and Text both black and several edge
// roles alike, so a control drawn with the wrong role looks right there. Here no two roles share a
// colour, and none is black, white or the squares' red, so the wrong role shows in the pixels.
// clang-format off
inline const RoleColour kDistinctColours[] = {
    {QPalette::WindowText,      QColor(20, 40, 160)},    // labels' text: dark blue
    {QPalette::Text,            QColor(0, 110, 40)},     // marks, strike lines, score: dark green
    {QPalette::Base,            QColor(250, 240, 170)},  // score boxes, window colour: pale yellow
    {QPalette::Window,          QColor(170, 200, 230)},  // light blue-grey
    {QPalette::Button,          QColor(210, 180, 130)},  // tan
    {QPalette::ButtonText,      QColor(120, 30, 110)},   // plum
    {QPalette::Light,           QColor(250, 170, 200)},  // pink
    {QPalette::Midlight,        QColor(170, 230, 160)},  // light green
    {QPalette::Mid,             QColor(220, 130, 40)},   // orange
    {QPalette::Dark,            QColor(30, 120, 130)},   // teal
    {QPalette::Shadow,          QColor(90, 50, 20)},     // brown
    {QPalette::Highlight,       QColor(60, 160, 220)},   // sky blue
    {QPalette::HighlightedText, QColor(240, 240, 80)},   // yellow
    {QPalette::BrightText,      QColor(200, 60, 200)},   // magenta
    {QPalette::Link,            QColor(40, 80, 240)},    // bright blue
    {QPalette::LinkVisited,     QColor(130, 60, 200)},   // violet
    {QPalette::AlternateBase,   QColor(235, 210, 235)},  // lilac
    {QPalette::ToolTipBase,     QColor(200, 240, 240)},  // pale cyan
    {QPalette::ToolTipText,     QColor(70, 70, 20)},     // olive
    {QPalette::PlaceholderText, QColor(150, 150, 150)},  // grey
};
// clang-format on
static_assert(std::size(kDistinctColours) == QPalette::NColorRoles - 1, "a colour for every role");

// The same colours in every colour group, so an active and an inactive window look alike.
inline QPalette DistinctPalette() {
  QPalette palette;
  for (const RoleColour& entry : kDistinctColours) palette.setColor(entry.role, entry.colour);
  return palette;
}

// Call before any window is built: the windows copy the application's palette as they are made.
inline void UseDistinctPalette() { QApplication::setPalette(DistinctPalette()); }

}  // namespace glimwick::testing

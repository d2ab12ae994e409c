// What the rules need of the window and the run-time beside the board.
#pragma once

#include <string_view>

namespace glimwick {

class Services {
 public:
  virtual ~Services() = default;

  // A modal box with the information icon and one OK button; returns once the player closed it.
  virtual void ShowMessageBox(std::string_view text, std::string_view title) = 0;
  // Draws the main window now, so a mark just set is on screen when this returns.
  virtual void RepaintNow() = 0;
  // A new seed from the clock; seeding twice within one clock reading must still vary the draws.
  virtual void ReseedRandom() = 0;
  // Evenly spread over [0, 1): never 1, so eight times it is below 8.
  virtual float NextRandom() = 0;
};

}  // namespace glimwick

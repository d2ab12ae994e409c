// The main window, where the game is played: pictures, score boxes, the board and the menu "Game".
#pragma once

#include <QMainWindow>
#include <memory>

#include "qt_board.h"
#include "qt_services.h"
#include "square.h"

class QAction;

namespace glimwick {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Built from its design data each time: empty board, hidden strike lines, "0" in both boxes.
  MainWindow();
  ~MainWindow() override;

  Board& board() { return *board_; }

 signals:
  // The Credits command; whoever switches the windows answers it.
  void creditsChosen();

 private:
  void BuildControls(QWidget* surface);
  void BuildMenu();
  void Load();
  // Not while a modal box is open, nor once the window is closed.
  bool TakesInput() const;

  void SquareClicked(Square square);
  void NewGameChosen();
  void CreditsChosen();
  void ExitChosen();

  QAction* mnuFileExit_ = nullptr;  // the one caption Load changes
  std::unique_ptr<QtBoard> board_;
  std::unique_ptr<QtServices> services_;
};

}  // namespace glimwick

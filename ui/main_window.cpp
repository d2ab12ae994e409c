// The main window, where the game is played: pictures, score boxes, the board and the menu "Game".
#include "main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <array>
#include <map>

#include "background.h"
#include "design.h"
#include "fonts.h"
#include "input_gate.h"
#include "labels.h"
#include "new_game.h"
#include "score_box.h"
#include "square_label.h"
#include "strike_line.h"
#include "turn.h"

namespace glimwick {

namespace {

// The window's client area: the background picture with the controls at fixed places on it.
class Surface : public QWidget {
 public:
  explicit Surface(QWidget* parent) : QWidget(parent), picture_(BackgroundPicture()) {}

 protected:
  void paintEvent(QPaintEvent*) override { PaintBackground(*this, picture_); }

 private:
  QPixmap picture_;  // shared with the credits window's, not copied
};

struct StrikeLineDesign {
  WinLine line;
  const char* name;
  QLine twips;
};

// Rows 240 twips below their top, columns 240 twips right of their left, ends on the border pixels.
const StrikeLineDesign kStrikeLines[kWinLineCount] = {
    {WinLine::TopRow, "Line3(0)", QLine(1680, 960, 3120, 960)},
    {WinLine::MiddleRow, "Line3(3)", QLine(1680, 1440, 3120, 1440)},
    {WinLine::BottomRow, "Line3(6)", QLine(1680, 1920, 3120, 1920)},
    {WinLine::LeftColumn, "Line4(0)", QLine(1920, 720, 1920, 2160)},
    {WinLine::MiddleColumn, "Line4(1)", QLine(2400, 720, 2400, 2160)},
    {WinLine::RightColumn, "Line4(2)", QLine(2880, 720, 2880, 2160)},
    {WinLine::DiagonalFromTopLeft, "Line8", QLine(1680, 720, 3120, 2160)},
    {WinLine::DiagonalFromTopRight, "Line7", QLine(3120, 720, 1680, 2160)},
};

// clang-format off
const LabelDesign kLabel1{"Label1", {1440, 120, 2055, 375}, "Glimwick", 15.75, Qt::AlignLeft, false};
const LabelDesign kLabel2{"Label2", {2280, 240, 255, 255}, "o", 14.25, Qt::AlignHCenter, false};
const LabelDesign kLabel3{"Label3", {120, 1680, 1215, 375}, "Your Wins:", 14.25, Qt::AlignLeft, true};
const LabelDesign kLabel4{
    "Label4", {3480, 1680, 1455, 615}, "Tibbun's Wins:", 14.25, Qt::AlignHCenter, true};
// clang-format on

// Lowest first: a control made later lies above those made before it.
const LabelDesign* const kLabels[] = {&kLabel4, &kLabel3, &kLabel2, &kLabel1};

struct PortraitDesign {
  const char* name;
  TwipsRect place;  // the picture plus its two-pixel edge on every side
  const char* picture;
  const char* accessibleName;
};

const PortraitDesign kPortraits[] = {
    {"Image2", {120, 360, 1185, 1185}, ":/assets/player.gif", "Your portrait"},
    {"Image1", {3600, 360, 1245, 1275}, ":/assets/tibbun.gif", "Tibbun's portrait"},
};

struct ScoreBoxDesign {
  const char* name;
  TwipsRect place;
  qreal points;
  const LabelDesign& namedBy;  // the label above it
};

// Text2 comes first: it has the lower tab index and the focus when the window opens.
const ScoreBoxDesign kScoreBoxes[] = {
    {"Text2", {4080, 2280, 375, 390}, 12, kLabel4},
    {"Text1", {480, 2280, 375, 375}, 11.25, kLabel3},
};

QLine ToPixels(QLine twips) {
  return QLine(Px(twips.x1()), Px(twips.y1()), Px(twips.x2()), Px(twips.y2()));
}

}  // namespace

MainWindow::MainWindow() {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Glimwick"));
  setWindowIcon(QIcon(QStringLiteral(":/assets/glimwick.ico")));

  auto* surface = new Surface(this);
  surface->setObjectName(QStringLiteral("Form1Surface"));
  // The window's own font; it shows nowhere, as every control sets its own.
  surface->setFont(DesignFont(kMsSansSerif, 8.25));
  setCentralWidget(surface);
  services_ = std::make_unique<QtServices>(*this, *surface);
  BuildControls(surface);
  BuildMenu();
  Load();

  resize(kMainClientSize.width(), kMainClientSize.height() + menuBar()->sizeHint().height());
  move(kMainPosition);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls(QWidget* surface) {
  // From the bottom up: squares (higher index above lower), strike lines, labels, portraits,
  // then the score boxes above everything.
  std::array<QLabel*, kSquareCount> lblSquare{};
  for (Square square = 0; square < kSquareCount; ++square) {
    auto* label = new SquareLabel(square, surface);
    connect(label, &SquareLabel::clicked, this, &MainWindow::SquareClicked);
    lblSquare[square] = label;
  }

  std::array<QWidget*, kWinLineCount> strikeLines{};
  for (const StrikeLineDesign& design : kStrikeLines) {
    strikeLines[static_cast<int>(design.line)] = new StrikeLine(
        QString::fromLatin1(design.name), ToPixels(design.twips), kBoardPlace.ToPixels(), surface);
  }
  board_ = std::make_unique<QtBoard>(lblSquare, strikeLines);

  std::map<const LabelDesign*, QLabel*> labels;
  for (const LabelDesign* design : kLabels) labels[design] = MakeLabel(*design, surface);

  for (const PortraitDesign& design : kPortraits) {
    auto* portrait = new QLabel(surface);
    portrait->setObjectName(QString::fromLatin1(design.name));
    portrait->setGeometry(design.place.ToPixels());
    portrait->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    portrait->setAlignment(Qt::AlignCenter);
    portrait->setPixmap(QPixmap(QString::fromLatin1(design.picture)));
    portrait->setAccessibleName(QString::fromUtf8(design.accessibleName));
  }

  QWidget* previous = nullptr;
  for (const ScoreBoxDesign& design : kScoreBoxes) {
    auto* box = new ScoreBox(QString::fromLatin1(design.name), design.place.ToPixels(),
                             DesignFont(kAndy, design.points), surface);
    if (previous) {
      setTabOrder(previous, box);
    } else {
      box->setFocus();
    }
    previous = box;
    // The label above a score box names it for a screen reader.
    labels.at(&design.namedBy)->setBuddy(box);
  }
}

void MainWindow::BuildMenu() {
  QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&Game"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  struct Item {
    const char* name;
    const char* caption;
    Qt::Key key;
    void (MainWindow::*command)();
  };
  const Item items[] = {
      {"mnuFileNew", "&New Game", Qt::Key_F1, &MainWindow::NewGameChosen},
      {"cred", "&Credits", Qt::Key_F2, &MainWindow::CreditsChosen},
      {"mnuFileExit", "E&xit", Qt::Key_F3, &MainWindow::ExitChosen},
  };
  for (const Item& item : items) {
    QAction* action = mnuFile->addAction(QString::fromLatin1(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(QKeySequence(item.key));
    connect(action, &QAction::triggered, this, [this, command = item.command] {
      if (TakesInput()) (this->*command)();
    });
    if (item.command == &MainWindow::ExitChosen) mnuFileExit_ = action;
  }
}

void MainWindow::Load() {
  // The text after the tab stands in the shortcut column; F3 stays the key that chooses Exit.
  mnuFileExit_->setText(QStringLiteral("&Exit") + QChar(9) + QStringLiteral("Alt+F4"));
}

bool MainWindow::TakesInput() const {
  // A screen reader's command can also reach a window already closed and not yet deleted: the
  // second of two commands sent together with Credits, or a press queued before it.
  return WindowsTakeInput() && isVisible();
}

void MainWindow::SquareClicked(Square square) {
  if (TakesInput()) PlayTurn(*board_, *services_, square);
}

void MainWindow::NewGameChosen() { NewGame(*board_); }

void MainWindow::CreditsChosen() { emit creditsChosen(); }

void MainWindow::ExitChosen() { QApplication::quit(); }

}  // namespace glimwick

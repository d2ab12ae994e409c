// Timings of the rules on an array board: the win check, the gap search and a whole turn.
#include <benchmark/benchmark.h>

#include <string>

#include "array_board.h"
#include "check_win.h"
#include "line_gap.h"
#include "turn.h"

namespace {

using glimwick::Mark;
using glimwick::Square;
using glimwick::bench::ArrayBoard;
using glimwick::bench::SilentServices;

struct BoardCase {
  const char* name;
  const char* squares;
};

// From a look at every line to a win found at once.
constexpr BoardCase kCheckWinBoards[] = {
    {"empty", "........."},
    {"mid_game_no_line", "XO..X...O"},
    {"o_wins_first_line", "OOOXX.X.."},
    {"x_wins_last_line", "..XOXOX.."},
};

// The gap search for "X": no gap in all 24 tests, the first test's gap, the last diagonal's.
constexpr BoardCase kLineGapBoards[] = {
    {"empty", "........."},
    {"gap_in_first_test", "XX..O...."},
    {"gap_in_centre_last", "X.O.....X"},
};

struct TurnCase {
  const char* name;
  const char* squares;
  Square clicked;
};

// One turn of each kind: the computer's fixed answer, a block, a random reply, and both wins.
constexpr TurnCase kTurns[] = {
    {"opening_centre", ".........", 4},     {"block", "O...X....", 2},
    {"random_reply", "....X...O", 0},       {"computer_wins", "XO.XO....", 8},
    {"click_on_won_board", "XXXOO....", 5},
};

void CheckWinOn(benchmark::State& state, const char* squares) {
  ArrayBoard board(squares);
  SilentServices services;
  for (auto _ : state) benchmark::DoNotOptimize(glimwick::CheckWin(board, services));
}

void FindLineGapOn(benchmark::State& state, const char* squares) {
  const ArrayBoard board(squares);
  for (auto _ : state) benchmark::DoNotOptimize(glimwick::FindLineGap(board, Mark::X));
}

void PlayTurnOn(benchmark::State& state, const TurnCase& turn) {
  const ArrayBoard start(turn.squares);
  SilentServices services;
  for (auto _ : state) {
    // A fresh copy each time, so every turn starts from the same board; the copy is a few bytes.
    ArrayBoard board = start;
    glimwick::PlayTurn(board, services, turn.clicked);
    benchmark::DoNotOptimize(board);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const BoardCase& board : kCheckWinBoards) {
    benchmark::RegisterBenchmark((std::string("CheckWin/") + board.name).c_str(), CheckWinOn,
                                 board.squares);
  }
  for (const BoardCase& board : kLineGapBoards) {
    benchmark::RegisterBenchmark((std::string("FindLineGap/") + board.name).c_str(), FindLineGapOn,
                                 board.squares);
  }
  for (const TurnCase& turn : kTurns) {
    benchmark::RegisterBenchmark((std::string("PlayTurn/") + turn.name).c_str(), PlayTurnOn, turn);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

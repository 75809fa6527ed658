// The content of the demo's simulated board: a few remapped keys, turbo keys and named
// profiles. The demo window and the command line's --demo show the same board.
#pragma once

#include <string>

#include "sim_board.h"

// Names are written in the code page of the interface language, as a board set up on that
// system holds them.
void FillDemoBoard(SimulatedBoard& board, int ui_language);

// The one hint at the demo, where a program finds no board: it works for an installed tool and
// for a source checkout alike.
inline constexpr char kTryTheDemo[] =
    "To try the tool without a board, run korvo-tavrel-demo, or ./scripts/run --demo in a source checkout.";

// The demo's held keys at one step of its loop (one step about every 150 ms), so the live view moves.
uint32_t DemoHeldKeys(size_t step);

// The command line's demo board lives on between commands in this file of the user's session:
// $XDG_RUNTIME_DIR/korvo-arcade-demo.board (see RuntimeFilePath).
std::string DefaultDemoBoardPath();
// What the board stores (key records and names) to the file, and back. Loading leaves
// the board as it was and returns false when the file is missing or is not such a file.
std::string BoardContent(const SimulatedBoard& board);  // the file's bytes
bool SaveBoardContent(const SimulatedBoard& board, const std::string& path);
bool LoadBoardContent(SimulatedBoard& board, const std::string& path);

// The file that stands for the demo board's device node: <board file>.lock. The demo window holds
// its lock as it holds a real board's node, so korvo-tavrel-cli --demo is refused with the real
// board's sentence while the window is open. It is a file of its own because the board file is
// replaced whole on every save. MakeDemoBoardNode creates it (0600) when missing; false when it
// cannot.
std::string DemoBoardNode(const std::string& board_path);
bool MakeDemoBoardNode(const std::string& node);

// The demo window's hold on the board file: every change the board stores is written to the file
// at once, and a file that another program changed while the window did not hold the board
// (before the window took the lock, or while the board was unplugged) is loaded again before the
// board answers its next configuration request.
class DemoBoardFile {
 public:
  DemoBoardFile(SimulatedBoard& board, std::string path) : board_(board), path_(std::move(path)) {}
  // Loads the file; false (the board unchanged) when it is missing or not such a file.
  bool Load();
  // Writes the board to the file; false with errno set when it cannot.
  bool Save();
  void LoadIfChanged();
  // Connects the board's hooks to LoadIfChanged and Save. A failed save is told on stderr.
  void Follow();

 private:
  std::string Stamp() const;  // the file's inode, size and time of change; empty when missing

  SimulatedBoard& board_;
  std::string path_;
  std::string stamp_;  // the file as this program last loaded or wrote it
};

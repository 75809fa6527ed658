// The content of the demo's simulated board: a few remapped keys, turbo keys and named
// profiles. The demo window and the command line's --demo show the same board.
#pragma once

#include <string>

#include "sim_board.h"

// Names are written in the code page of the interface language, as a board set up on that
// system holds them.
void FillDemoBoard(SimulatedBoard& board, int ui_language);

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

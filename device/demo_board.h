// The content of the demo's simulated board: a few remapped keys, turbo keys and named
// profiles. The demo window and the command line's --demo show the same board.
#pragma once

#include "sim_board.h"

// Names are written in the code page of the interface language, as a board set up on that
// system holds them.
void FillDemoBoard(SimulatedBoard& board, int ui_language);

// The demo's held keys at one step of its loop (one step about every 150 ms), so the live view moves.
uint32_t DemoHeldKeys(size_t step);

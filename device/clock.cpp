/*
 * Blocks the calling thread for the given number of milliseconds.
 */
#include <chrono>
#include <thread>

#include "transport.h"

void RealClock::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

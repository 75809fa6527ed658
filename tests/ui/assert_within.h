// A wait that fails the test: the event loop runs until the condition holds, and the test stops
// with a failure when it does not hold within the time. (Qt's QTRY_ macros only return from
// the test function, which GoogleTest counts as a pass.)
#pragma once

#include <QCoreApplication>
#include <chrono>

// The condition is evaluated once per turn and its last value decides: it is never evaluated
// again after the wait (a condition that reads from a socket would take another byte).
#define ASSERT_WITHIN(ms, condition)                                                        \
  do {                                                                                      \
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); \
    bool held_within = false;                                                               \
    while (!(held_within = static_cast<bool>(condition)) &&                                 \
           std::chrono::steady_clock::now() < deadline) {                                   \
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);                           \
    }                                                                                       \
    ASSERT_TRUE(held_within) << "not within " << (ms) << " ms";                             \
  } while (false)

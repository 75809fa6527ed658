// A wait that fails the test: the event loop runs until the condition holds, and the test stops
// with a failure when it does not hold within the time. (Qt's QTRY_ macros only return from
// the test function, which GoogleTest counts as a pass.)
#pragma once

#include <QCoreApplication>
#include <chrono>

#define ASSERT_WITHIN(ms, condition)                                                        \
  do {                                                                                      \
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); \
    while (!(condition) && std::chrono::steady_clock::now() < deadline) {                   \
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);                           \
    }                                                                                       \
    ASSERT_TRUE(condition) << "not within " << (ms) << " ms";                               \
  } while (false)

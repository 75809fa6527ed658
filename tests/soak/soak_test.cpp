// The chaos soak with a fixed seed and length: every invariant after every step.
#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>
#include <sstream>

#include "soak_run.h"

TEST(ChaosSoak, EveryInvariantHoldsAfterEveryStep) {
  soak::SoakOptions options;
  // With the default episode length of 200 this makes 50 episodes.
  options.steps = 10000;
  options.seed = 20261214;
  const soak::SoakResult result = soak::RunSoak(options);
  soak::PrintFigures(std::cout, result.figures);
  std::ostringstream failure;
  if (result.failure) soak::PrintFailure(failure, *result.failure);
  EXPECT_FALSE(result.failure) << failure.str();
  // A run stopped early by a violation falls short of this count.
  EXPECT_EQ(result.figures.steps, options.steps);
  // More than 1000 faults are required, so a board that hardly misbehaves cannot pass the soak.
  EXPECT_GT(result.figures.faults, options.steps / 10);
}

int main(int argc, char** argv) {
  // The platform must be chosen before QApplication is constructed, which reads it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The tests of the real stack run offscreen inside one QApplication, under umockdev's preload.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "board_testbed.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!UnderUmockdevPreload()) {
    std::fprintf(stderr, "umockdev_tests: run under umockdev-wrapper (libumockdev-preload is not loaded)\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

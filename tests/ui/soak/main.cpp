// This folder's own main(): the program's application object, so an exception that escapes a
// handler inside a modal window's event loop is reported and the walk goes on, as in the program.

#include <gtest/gtest.h>

#include "shell/Application.h"

int main(int argc, char** argv) {
  // Tests always run headless, also when ctest lists them without the test environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  eg::TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

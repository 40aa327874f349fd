#include <gtest/gtest.h>

#include <QGuiApplication>

#include "settings/Language.h"

int main(int argc, char** argv) {
  // Tests always run headless, also when ctest lists them without the test environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The tests read the Russian texts, whatever the machine speaks; the programs they start
  // find Russian as the system's language too. Tests of English choose it themselves.
  qputenv("LANGUAGE", "ru");
  QGuiApplication app(argc, argv);
  eg::ApplyLanguage(eg::ELanguage::Russian);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

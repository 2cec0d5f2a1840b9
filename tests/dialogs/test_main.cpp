#include <gtest/gtest.h>

#include <QApplication>

#include "own_resources.h"

int main(int argc, char** argv) {
  // Test discovery runs this program too, outside ctest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitOwnResources();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

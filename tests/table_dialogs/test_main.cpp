#include <gtest/gtest.h>

#include <QApplication>
#include <QResource>

#include "own_resources.h"

int main(int argc, char** argv) {
  // Test discovery runs this program too, outside ctest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitOwnResources();
  // The card backs and avatars come from the resource files beside the game.
  QResource::registerResource(QStringLiteral(QUILLAN_BIN_DIR "/CardImg.rcc"));
  QResource::registerResource(QStringLiteral(QUILLAN_BIN_DIR "/avatar.rcc"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

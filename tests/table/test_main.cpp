// Window tests run on the offscreen platform with the game's real pictures
// when the build made them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QResource>

#if QUILLAN_HAVE_OWN_RESOURCES
#include "own_resources.h"
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#if QUILLAN_HAVE_OWN_RESOURCES
  InitOwnResources();
#endif
  QResource::registerResource(QStringLiteral(QUILLAN_BIN_DIR "/CardImg.rcc"));
  QResource::registerResource(QStringLiteral(QUILLAN_BIN_DIR "/avatar.rcc"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Runs the tests against a private Xvfb with Qt on its xcb platform. Without
// Xvfb or xdotool the tests skip and say why.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "x11_session.h"
#include "xvfb_server.h"

std::string g_x11Unavailable = "not started";

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  XvfbServer server;
  std::unique_ptr<QApplication> app;
  if (::testing::GTEST_FLAG(list_tests)) {
    g_x11Unavailable = "listing only";
  } else if (FindOnPath("xdotool").empty()) {
    g_x11Unavailable = "xdotool is not installed";
  } else if (!server.Start()) {
    g_x11Unavailable = server.Error();
  } else {
    qputenv("DISPLAY", QByteArray::fromStdString(server.Display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    app = std::make_unique<QApplication>(argc, argv);
    g_x11Unavailable.clear();
  }
  const int result = RUN_ALL_TESTS();
  app.reset();  // the X connection closes before the server goes
  return result;
}

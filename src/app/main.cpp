#include <QApplication>

#include "app/morvel_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillan"));
  // Wayland desktops find the window's icon and name through its desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLAN_APP_ID));
  CMorvelApp app;
  return app.InitInstance();
}

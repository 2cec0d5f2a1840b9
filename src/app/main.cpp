#include <QApplication>

#include "app/morvel_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillan"));
  CMorvelApp app;
  return app.InitInstance();
}

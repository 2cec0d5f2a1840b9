#include <QApplication>
#include <QLocale>

#include "app/morvel_app.h"
#include "table/preferences.h"
#include "widgets/ui_language.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillan"));
  // Wayland desktops find the window's icon and name through its desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLAN_APP_ID));
  // Before any window or message: the language the player chose, else the system's.
  const Preferences preferences(Preferences::DefaultPath());
  ShowLanguage(LanguageFor(ParseLanguageChoice(preferences.Language()), QLocale::system().uiLanguages()));
  CMorvelApp app;
  return app.InitInstance();
}

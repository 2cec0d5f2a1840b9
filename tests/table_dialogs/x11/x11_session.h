// What the X11 tests share: why the server is missing, sending keys, waiting.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <functional>
#include <string>

// Empty while the private X server and Qt's xcb platform are up.
extern std::string g_x11Unavailable;

#define SKIP_WITHOUT_X11()                                                           \
  if (!g_x11Unavailable.empty()) GTEST_SKIP() << "no X server for the boss key: " << g_x11Unavailable

// Types the keys on the X server as a person would ("ctrl+F10").
inline bool SendKeys(const QString& keys) {
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// Lets events run until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int ms = 3000) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

// Lets the window work until a condition holds, for at most `ms` milliseconds.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

inline bool WaitUntil(const std::function<bool()>& done, int ms = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

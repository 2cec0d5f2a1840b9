// Acting on modal dialogs from inside their event loops.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Runs `action` once a modal dialog that `match` accepts is running its event loop.
inline void WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  auto elapsed = std::make_shared<QElapsedTimer>();
  elapsed->start();
  QObject::connect(timer, &QTimer::timeout, [timer, elapsed, match, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !match(modal)) modal = nullptr;
    if (!modal && elapsed->elapsed() < 5000) return;
    timer->stop();
    timer->deleteLater();
    if (modal) action(modal);
  });
  timer->start();
}

// The next modal dialog, whatever it is.
inline void WhenModal(std::function<void(QWidget*)> action) {
  WhenModal([](QWidget*) { return true; }, std::move(action));
}

// Lets queued events run for a moment.
inline void Settle(int ms = 20) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

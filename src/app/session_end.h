// The program ended from outside: SIGTERM, SIGHUP or SIGINT (kill, a closed
// terminal, a logout), the desktop session asking its programs to save, or a
// lost display connection, on which the toolkit exits by itself. Each time
// `keep` puts on disk what the game holds; after a signal the program then
// ends as that signal would have ended it.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class SessionEnd : public QObject {
  Q_OBJECT
 public:
  // `keep` runs on the GUI thread, from the event loop or from exit().
  explicit SessionEnd(std::function<void()> keep, QObject* parent = nullptr);
  // The signals' default actions back, and nothing more kept at exit.
  ~SessionEnd() override;

 private:
  void OnSignal();

  std::function<void()> m_keep;
  QSocketNotifier* m_notifier = nullptr;
};

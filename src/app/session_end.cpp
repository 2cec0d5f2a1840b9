#include "app/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes the signal's number down; the event loop reads it.
int g_pipe[2] = {-1, -1};
// What exit() keeps while a SessionEnd lives.
std::function<void()>* g_atExit = nullptr;

void NoteSignal(int signo) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signo);
  [[maybe_unused]] const ssize_t n = write(g_pipe[1], &byte, 1);
  errno = saved;
}

void KeepAtExit() {
  if (g_atExit) (*g_atExit)();
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> keep, QObject* parent) : QObject(parent), m_keep(std::move(keep)) {
  if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
  if (g_pipe[0] >= 0) {
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::OnSignal);
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signo : kSignals) sigaction(signo, &action, nullptr);
  }
#if QT_CONFIG(sessionmanager)
  // The desktop session is ending and asks its programs to save.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, [this] { m_keep(); });
#endif
  // A lost display connection ends the program through exit().
  static bool registered = false;
  if (!registered) registered = std::atexit(KeepAtExit) == 0;
  g_atExit = &m_keep;
}

SessionEnd::~SessionEnd() {
  g_atExit = nullptr;
  for (int signo : kSignals) signal(signo, SIG_DFL);
}

void SessionEnd::OnSignal() {
  unsigned char byte = 0;
  if (read(g_pipe[0], &byte, 1) != 1) return;
  g_atExit = nullptr;
  m_keep();
  // Ended as the signal ends a program, so that whoever sent it sees that.
  signal(byte, SIG_DFL);
  raise(byte);
}

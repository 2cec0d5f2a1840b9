// quillan-server: the table server. Listens on loopback unless told where,
// speaks TLS when given a certificate and its key, and runs until SIGINT or
// SIGTERM.
#include <QCoreApplication>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

#include "net/server_limits.h"
#include "net/table_server.h"
#include "net/tls_files.h"

namespace {

// Only the signal handler writes it, and a timer on the event loop reads it, so quitting happens
// outside the handler; it is atomic so that write and read do not race.
std::atomic<bool> g_stop{false};

void OnStopSignal(int) { g_stop = true; }

struct Options {
  // -1 means no --port was given; ParseOptions rejects that after its loop.
  int port = -1;
  QHostAddress listen = QHostAddress::LocalHost;
  QString certFile;
  QString keyFile;
  ServerLimits limits;
};

int Usage(const QString& problem) {
  std::fprintf(stderr,
               "quillan-server: %s\n"
               "usage: quillan-server --port P [--listen ADDRESS] [--tls-cert FILE --tls-key FILE] [--SETTING N ...]\n"
               "settings: --%s\n",
               qPrintable(problem), qPrintable(LimitOptionNames().join(QStringLiteral(" N, --"))));
  return 2;
}

// Returns the first problem as text, or nullopt when the options can be used. Every argument after
// the program name must be a --name value pair, so a trailing name without a value fails. Names
// other than port, listen, tls-cert and tls-key go to ApplyLimitOption, whose error ends parsing.
std::optional<QString> ParseOptions(const QStringList& args, Options& o) {
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    if (!a.startsWith(QLatin1String("--")) || i + 1 >= args.size())
      return QStringLiteral("expected --name value pairs, got \"%1\"").arg(a);
    const QString name = a.mid(2);
    const QString value = args[++i];
    if (name == QLatin1String("port")) {
      bool ok = false;
      o.port = value.toInt(&ok);
      // toInt fails on non-numbers. 0 is accepted and lets the system pick a port, which the
      // startup line then reports through server.Port().
      if (!ok || o.port < 0 || o.port > 65535) return QStringLiteral("--port: expected 0..65535");
    } else if (name == QLatin1String("listen")) {
      if (!o.listen.setAddress(value)) return QStringLiteral("--listen: not an address: %1").arg(value);
    } else if (name == QLatin1String("tls-cert")) {
      o.certFile = value;
    } else if (name == QLatin1String("tls-key")) {
      o.keyFile = value;
    } else if (auto error = ApplyLimitOption(o.limits, name, value)) {
      return error;
    }
  }
  if (o.port < 0) return QStringLiteral("missing --port (0 picks a free one)");
  // Exactly one of the two files given is an error; both empty means plain connections.
  if (o.certFile.isEmpty() != o.keyFile.isEmpty()) return QStringLiteral("--tls-cert and --tls-key go together");
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's own event loop, not GLib's: a server has no desktop to share one
  // with, and GLib walks every connection three times per turn of the loop
  // (measured in docs/net-bench.txt).
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  QCoreApplication app(argc, argv);
  Options options;
  const QStringList args = QCoreApplication::arguments();
  // This is checked before parsing so that help works without --port. It prints the usage to
  // stderr and exits with 0 rather than Usage's 2.
  if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
    Usage(QStringLiteral("help"));
    return 0;
  }
  if (auto problem = ParseOptions(args, options)) return Usage(*problem);

  std::optional<QSslConfiguration> tls;
  if (!options.certFile.isEmpty()) {
    QString error;
    tls = LoadTlsFiles(options.certFile, options.keyFile, error);
    if (!tls) {
      std::fprintf(stderr, "quillan-server: %s\n", qPrintable(error));
      return 1;
    }
  }

  TableServer server(options.limits, tls);
  // The cast cannot truncate, because ParseOptions limited the port to 0..65535.
  if (!server.Listen(options.listen, static_cast<quint16>(options.port))) {
    std::fprintf(stderr, "quillan-server: cannot listen on %s port %d: %s\n",
                 qPrintable(options.listen.toString()), options.port, qPrintable(server.ErrorText()));
    return 1;
  }
  // The one line a script waits for: where to connect.
  std::printf("{\"listening\":\"%s\",\"port\":%d}\n", qPrintable(server.Url()), server.Port());
  // The flush lets a script reading stdout through a pipe see the line at once instead of when the
  // buffer fills.
  std::fflush(stdout);

  // The handlers are installed only once the server listens; a signal that comes earlier still
  // takes the default action.
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  QTimer stopCheck;
  QObject::connect(&stopCheck, &QTimer::timeout, &app, [] {
    if (g_stop) QCoreApplication::quit();
  });
  // Polling every 100 ms means shutdown follows a signal within about a tenth of a second, and
  // exec returns once quit runs.
  stopCheck.start(100);
  return app.exec();
}

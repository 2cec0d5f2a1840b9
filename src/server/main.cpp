// quillan-server: the table server. Listens on loopback unless told where,
// speaks TLS when given a certificate and its key, and runs until SIGINT or
// SIGTERM.
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

#include "net/server_limits.h"
#include "net/table_server.h"

namespace {

std::atomic<bool> g_stop{false};

void OnStopSignal(int) { g_stop = true; }

struct Options {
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
  if (o.certFile.isEmpty() != o.keyFile.isEmpty()) return QStringLiteral("--tls-cert and --tls-key go together");
  return std::nullopt;
}

// The certificate chain and its private key (RSA or EC, PEM).
std::optional<QSslConfiguration> LoadTls(const Options& o, QString& error) {
  const QList<QSslCertificate> chain = QSslCertificate::fromPath(o.certFile, QSsl::Pem);
  if (chain.isEmpty()) {
    error = QStringLiteral("no certificate in %1").arg(o.certFile);
    return std::nullopt;
  }
  QFile keyFile(o.keyFile);
  if (!keyFile.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(o.keyFile);
    return std::nullopt;
  }
  const QByteArray pem = keyFile.readAll();
  QSslKey key(pem, QSsl::Rsa, QSsl::Pem);
  if (key.isNull()) key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
  if (key.isNull()) {
    error = QStringLiteral("no RSA or EC private key in %1").arg(o.keyFile);
    return std::nullopt;
  }
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificateChain(chain);
  tls.setPrivateKey(key);
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  return tls;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Options options;
  const QStringList args = QCoreApplication::arguments();
  if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
    Usage(QStringLiteral("help"));
    return 0;
  }
  if (auto problem = ParseOptions(args, options)) return Usage(*problem);

  std::optional<QSslConfiguration> tls;
  if (!options.certFile.isEmpty()) {
    QString error;
    tls = LoadTls(options, error);
    if (!tls) {
      std::fprintf(stderr, "quillan-server: %s\n", qPrintable(error));
      return 1;
    }
  }

  TableServer server(options.limits, tls);
  if (!server.Listen(options.listen, static_cast<quint16>(options.port))) {
    std::fprintf(stderr, "quillan-server: cannot listen on %s port %d: %s\n",
                 qPrintable(options.listen.toString()), options.port, qPrintable(server.ErrorText()));
    return 1;
  }
  // The one line a script waits for: where to connect.
  std::printf("{\"listening\":\"%s\",\"port\":%d}\n", qPrintable(server.Url()), server.Port());
  std::fflush(stdout);

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  QTimer stopCheck;
  QObject::connect(&stopCheck, &QTimer::timeout, &app, [] {
    if (g_stop) QCoreApplication::quit();
  });
  stopCheck.start(100);
  return app.exec();
}

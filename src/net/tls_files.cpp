/*
 * Builds a server TLS configuration from a PEM certificate file and a PEM key file, writing the
 * first failure into `error` and returning nullopt.
 */
#include "net/tls_files.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

std::optional<QSslConfiguration> LoadTlsFiles(const QString& certFile, const QString& keyFile, QString& error) {
  // Every PEM certificate in the file is taken, in file order, as the chain sent to clients.
  const QList<QSslCertificate> chain = QSslCertificate::fromPath(certFile, QSsl::Pem);
  if (chain.isEmpty()) {
    error = QStringLiteral("no certificate in %1").arg(certFile);
    return std::nullopt;
  }
  QFile file(keyFile);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(keyFile);
    return std::nullopt;
  }
  const QByteArray pem = file.readAll();
  QSslKey key(pem, QSsl::Rsa, QSsl::Pem);
  // The key type must be named when loading, so RSA is tried first, then EC.
  if (key.isNull()) key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
  if (key.isNull()) {
    error = QStringLiteral("no RSA or EC private key in %1").arg(keyFile);
    return std::nullopt;
  }
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificateChain(chain);
  tls.setPrivateKey(key);
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  return tls;
}

// The server's TLS configuration from PEM files: a certificate chain and
// its private key (RSA or EC).
#pragma once

#include <QSslConfiguration>
#include <QString>
#include <optional>

std::optional<QSslConfiguration> LoadTlsFiles(const QString& certFile, const QString& keyFile, QString& error);

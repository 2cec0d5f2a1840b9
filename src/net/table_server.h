// The table server: accepts WebSocket connections (plain or TLS), holds
// every client to its limits, and hands what they ask to the lobby or to
// their table. One event loop; the computer players think on a thread pool.
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocketServer>
#include <memory>
#include <optional>

#include "net/computer_moves.h"
#include "net/server_limits.h"
#include "net/table_directory.h"

class ClientLink;

class TableServer : public QObject {
 public:
  // With a TLS configuration the server speaks wss:// only.
  TableServer(const ServerLimits& limits, const std::optional<QSslConfiguration>& tls, QObject* parent = nullptr);
  ~TableServer() override;

  // False when the port cannot be opened (why in ErrorText()).
  bool Listen(const QHostAddress& address, quint16 port);
  quint16 Port() const { return m_tcp->serverPort(); }
  QString Url() const;
  QString ErrorText() const { return m_tcp->errorString(); }
  int TableCount() const { return m_directory.Count(); }
  int ConnectionCount() const { return static_cast<int>(m_links.size()); }

 private:
  void Upgrade();
  void Accept();
  void Receive(ClientLink* link, const QByteArray& text);
  void Lobby(ClientLink* link, const Request& r);
  void Drop(ClientLink* link);
  void Housekeep();
  // Refuses one message; a client that keeps sending such is disconnected.
  void Refuse(ClientLink* link, const char* code, const QString& detail);

  ServerLimits m_limits;
  bool m_tls;
  // Accepts TCP (and TLS) itself, so that every socket sends without delay,
  // and hands the connections to the WebSocket server for the handshake.
  std::unique_ptr<QTcpServer> m_tcp;
  QWebSocketServer m_server;
  ComputerMoves m_computers;
  TableDirectory m_directory;
  QHash<ClientLink*, bool> m_links;
  QHash<QString, int> m_linksByAddress;
  QTimer m_housekeeping;
};

// One client's connection at the server: its socket, what it has said so
// far (hello, the seat it holds) and how fast it may talk.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebSocket>
#include <cstdint>

#include "net/net_table.h"
#include "net/rate_limiter.h"
#include "net/server_limits.h"

class ClientLink : public QObject {
  Q_OBJECT

 public:
  ClientLink(QWebSocket* socket, const ServerLimits& limits, QObject* parent = nullptr);
  ~ClientLink() override;

  void Send(const QByteArray& message);
  // Closes with a reason the client can read; the link goes once the socket has.
  void Close(const QString& reason);

  const QString& Address() const { return m_address; }
  bool Greeted() const { return m_greeted; }
  void SetGreeted() { m_greeted = true; }
  NetTable* Table() const { return m_table.data(); }
  int SeatNumber() const { return m_seat; }
  void SeatAt(NetTable* table, int seat);
  void Unseat();

  std::int64_t ConnectedMs() const { return m_connectedMs; }
  std::int64_t LastHeardMs() const { return m_lastHeardMs; }
  // Counts a message against the rate; false when it is one too many.
  bool TakeMessage(std::int64_t nowMs);
  // Counts a refused message; true when the client has earned a disconnect.
  bool NoteRefused();

 signals:
  void received(ClientLink* link, const QByteArray& text);
  void gone(ClientLink* link);

 private:
  QWebSocket* m_socket;
  QString m_address;
  RateLimiter m_rate;
  int m_refused = 0;
  int m_refusalLimit;
  bool m_greeted = false;
  bool m_closing = false;
  QPointer<NetTable> m_table;
  int m_seat = 0;
  std::int64_t m_connectedMs;
  std::int64_t m_lastHeardMs;
};

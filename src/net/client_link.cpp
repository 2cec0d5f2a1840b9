#include "net/client_link.h"

#include <QTimer>

#include "net/steady_ms.h"

ClientLink::ClientLink(QWebSocket* socket, const ServerLimits& limits, QObject* parent)
    : QObject(parent),
      m_socket(socket),
      m_address(socket->peerAddress().toString()),
      m_rate(limits.messagesPerSecond, limits.messageBurst),
      m_refusalLimit(limits.messageBurst),
      m_connectedMs(SteadyMs()),
      m_lastHeardMs(m_connectedMs) {
  socket->setParent(this);
  // A longer frame or message closes the connection before it is buffered.
  socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(limits.maxMessageBytes));
  socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(limits.maxMessageBytes));
  connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
    m_lastHeardMs = SteadyMs();
    emit received(this, text.toUtf8());
  });
  connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray&) {
    Close(QStringLiteral("text frames only"));
  });
  connect(socket, &QWebSocket::pong, this, [this](quint64, const QByteArray&) { m_lastHeardMs = SteadyMs(); });
  connect(socket, &QWebSocket::disconnected, this, [this] { emit gone(this); });
}

// The socket, a child, closes as it goes: nobody is to hear of that any more.
ClientLink::~ClientLink() { disconnect(m_socket, nullptr, this, nullptr); }

void ClientLink::Send(const QByteArray& message) {
  if (m_closing) return;
  m_socket->sendTextMessage(QString::fromUtf8(message));
  // Written now, not on the next turn of the event loop: that turn would poll
  // every connection of the server once more for each message.
  m_socket->flush();
}

void ClientLink::Close(const QString& reason) {
  if (m_closing) return;
  m_closing = true;
  m_socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
  // A client that does not answer the close loses the connection anyway.
  QTimer::singleShot(2000, m_socket, &QWebSocket::abort);
}

void ClientLink::SeatAt(NetTable* table, int seat) {
  m_table = table;
  m_seat = seat;
}

void ClientLink::Unseat() {
  m_table = nullptr;
  m_seat = 0;
}

bool ClientLink::TakeMessage(std::int64_t nowMs) { return m_rate.Allow(nowMs); }

bool ClientLink::NoteRefused() { return ++m_refused > m_refusalLimit; }

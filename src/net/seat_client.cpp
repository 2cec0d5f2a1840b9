/*
 * Drives one seat's connection to a table. When the socket opens it sends hello. When the server's
 * welcome arrives it starts pinging and sends the create, join or resume request that Open stored.
 * After that, each server message goes to the matching callback, and the seat's moves are sent
 * with the step seq they answer. m_over is set by table_over and cleared by Open, and it decides
 * whether a closing socket is reported through lost.
 */
#include "net/seat_client.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "net/low_delay.h"
#include "net/protocol.h"

namespace {

// Well inside the server's idle limit.
constexpr int kPingMs = 20000;

}  // namespace

SeatClient::SeatClient(Callbacks callbacks, QObject* parent) : QObject(parent), m_callbacks(std::move(callbacks)) {
  connect(&m_socket, &QWebSocket::connected, this, [this] {
    SetLowDelay(m_socket);
    // Hello goes out as soon as the socket opens; the seat request follows only on the server's
    // welcome, in Receive.
    Send({{"type", "hello"}, {"protocol", PROTOCOL_VERSION}, {"client", "quillan-cli"}});
  });
  connect(&m_socket, &QWebSocket::textMessageReceived, this, &SeatClient::Receive);
  connect(&m_socket, &QWebSocket::disconnected, this, [this] {
    m_ping.stop();
    // A close after table_over is not reported; any earlier close reaches lost with the socket's
    // close reason.
    if (!m_over && m_callbacks.lost) m_callbacks.lost(m_socket.closeReason());
  });
  connect(&m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
    // A connection that never opened sends no disconnected().
    if (m_socket.state() == QAbstractSocket::UnconnectedState && !m_over && m_callbacks.lost)
      m_callbacks.lost(m_socket.errorString());
  });
  connect(&m_ping, &QTimer::timeout, this, [this] { Send({{"type", "ping"}}); });
}

// The socket closes as it goes; nobody is to hear of that any more.
SeatClient::~SeatClient() { disconnect(&m_socket, nullptr, this, nullptr); }

void SeatClient::Open(const QUrl& url, const SeatRequest& request) {
  m_request = request;
  // Cleared so that a reused client reports a lost connection again.
  m_over = false;
  m_socket.open(url);
}

void SeatClient::Send(const QJsonObject& message) {
  m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
  // Flushed at once so that a move is not left waiting in the socket's buffer.
  m_socket.flush();
}

void SeatClient::SendRaw(const QByteArray& text) { m_socket.sendTextMessage(QString::fromUtf8(text)); }

void SeatClient::Bid(int bid, std::int64_t seq) {
  Send({{"type", "bid"}, {"bid", bid}, {"seq", static_cast<qint64>(seq)}});
}

void SeatClient::Play(const std::vector<int>& cards, std::int64_t seq) {
  QJsonArray a;
  for (int c : cards) a.append(c);
  Send({{"type", "play"}, {"cards", a}, {"seq", static_cast<qint64>(seq)}});
}

void SeatClient::Pass(std::int64_t seq, int phrase) {
  Send({{"type", "pass"}, {"phrase", phrase}, {"seq", static_cast<qint64>(seq)}});
}

void SeatClient::Start() { Send({{"type", "start"}}); }
void SeatClient::Leave() { Send({{"type", "leave"}}); }
void SeatClient::Chat(int phrase) { Send({{"type", "chat"}, {"phrase", phrase}}); }

void SeatClient::Receive(const QString& text) {
  // Text that is not a JSON object reads as an empty object, whose empty type matches no branch,
  // so it is ignored.
  const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
  const QString type = o.value("type").toString();
  if (type == QLatin1String("welcome")) {
    // Pinging begins only once the server has welcomed the client; the disconnected handler stops
    // the timer again.
    m_ping.start(kPingMs);
    const SeatRequest& r = m_request;
    if (r.kind == SeatRequest::CREATE)
      Send({{"type", "create"}, {"game", r.game}, {"level", r.level}, {"deals", r.deals}, {"name", r.name}});
    else if (r.kind == SeatRequest::JOIN)
      Send({{"type", "join"}, {"code", r.code}, {"name", r.name}});
    else
      Send({{"type", "resume"}, {"code", r.code}, {"token", r.token}});
  } else if (type == QLatin1String("seated")) {
    m_code = o.value("code").toString();
    m_seat = o.value("seat").toInt();
    m_token = o.value("token").toString();
    if (m_callbacks.seated) m_callbacks.seated(m_code, m_seat, m_token);
  } else if (type == QLatin1String("state")) {
    // A state that SeatStateFromJson rejects is dropped without a callback.
    if (auto st = SeatStateFromJson(o); st && m_callbacks.state) m_callbacks.state(*st);
  } else if (type == QLatin1String("error")) {
    if (m_callbacks.error) m_callbacks.error(o.value("code").toString(), o.value("detail").toString());
  } else if (type == QLatin1String("table_over")) {
    // Set before the callback so that a close which follows is not reported through lost.
    m_over = true;
    if (m_callbacks.tableOver) m_callbacks.tableOver(o.value("reason").toString());
  } else if (type == QLatin1String("chat")) {
    if (m_callbacks.chat) m_callbacks.chat(o.value("seat").toInt(), o.value("phrase").toInt());
  }
}

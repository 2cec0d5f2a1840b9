/*
 * Accepts sockets on a QTcpServer or QSslServer, hands them to a QWebSocketServer for the
 * handshake, and wraps each finished one in a ClientLink counted against its address. Every
 * message passes Receive, which applies the rate limit, parsing and the hello gate before routing
 * to Lobby or the link's table. A one-second timer closes silent links and runs each table's
 * deadlines; Drop undoes the bookkeeping when a link goes.
 */
#include "net/table_server.h"

#include <QSslServer>
#include <QWebSocket>

#include "net/client_link.h"
#include "net/protocol.h"
#include "net/steady_ms.h"

// Members start in declaration order, so m_directory gets the already copied m_limits and built
// m_computers; m_tcp is chosen in the body.
TableServer::TableServer(const ServerLimits& limits, const std::optional<QSslConfiguration>& tls, QObject* parent)
    : QObject(parent),
      m_limits(limits),
      m_tls(tls.has_value()),
      m_server(QStringLiteral("quillan-server"), QWebSocketServer::NonSecureMode),
      m_computers(limits.computerStrength),
      m_directory(m_limits, m_computers) {
  if (tls) {
    auto ssl = std::make_unique<QSslServer>();
    ssl->setSslConfiguration(*tls);
    // The TLS handshake here and the WebSocket handshake below each get the hello allowance in
    // milliseconds.
    ssl->setHandshakeTimeout(limits.helloSeconds * 1000);
    m_tcp = std::move(ssl);
  } else {
    m_tcp = std::make_unique<QTcpServer>();
  }
  connect(m_tcp.get(), &QTcpServer::pendingConnectionAvailable, this, &TableServer::Upgrade);
  m_server.setHandshakeTimeout(std::chrono::milliseconds(std::int64_t{limits.helloSeconds} * 1000));
  connect(&m_server, &QWebSocketServer::newConnection, this, &TableServer::Accept);
  connect(&m_housekeeping, &QTimer::timeout, this, &TableServer::Housekeep);
  // Housekeep runs once a second, so hello and idle deadlines close a link up to about a second
  // late.
  m_housekeeping.start(1000);
}

TableServer::~TableServer() {
  m_tcp->close();
  m_server.close();
  m_housekeeping.stop();
  // Tables end before their links are deleted, each told that the server is stopping.
  m_directory.ForEach([](NetTable& t) { t.Finish("server_stopped"); });
  // The connections go while the server can still hear of it, and quietly.
  for (ClientLink* link : m_links.keys()) {
    // Cutting every connection from the link to this server keeps its gone signal from reaching
    // Drop during deletion.
    disconnect(link, nullptr, this, nullptr);
    delete link;
  }
  m_links.clear();
}

bool TableServer::Listen(const QHostAddress& address, quint16 port) { return m_tcp->listen(address, port); }

QString TableServer::Url() const {
  QString host = m_tcp->serverAddress().toString();
  if (m_tcp->serverAddress().protocol() == QAbstractSocket::IPv6Protocol) host = QLatin1Char('[') + host + QLatin1Char(']');
  return QStringLiteral("%1://%2:%3").arg(QLatin1String(m_tls ? "wss" : "ws"), host).arg(m_tcp->serverPort());
}

void TableServer::Upgrade() {
  while (QTcpSocket* socket = m_tcp->nextPendingConnection()) {
    // Turns off Nagle's delay so small game messages leave at once.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_server.handleConnection(socket);
  }
}

void TableServer::Accept() {
  while (QWebSocket* socket = m_server.nextPendingConnection()) {
    const QString address = socket->peerAddress().toString();
    // The lookup inserts a zero count for a new address; the refusal path removes that entry
    // again, so the map holds no zero counts.
    int& count = m_linksByAddress[address];
    if (count >= m_limits.connectionsPerAddress) {
      socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("too many connections"));
      socket->deleteLater();
      if (count == 0) m_linksByAddress.remove(address);
      continue;
    }
    ++count;
    auto* link = new ClientLink(socket, m_limits, this);
    m_links.insert(link, true);
    connect(link, &ClientLink::received, this, &TableServer::Receive);
    connect(link, &ClientLink::gone, this, &TableServer::Drop);
  }
}

void TableServer::Drop(ClientLink* link) {
  // A second gone for the same link finds it absent and does nothing, so the address count drops
  // only once.
  if (!m_links.remove(link)) return;
  if (NetTable* table = link->Table()) table->Disconnected(link);
  link->Unseat();
  if (--m_linksByAddress[link->Address()] <= 0) m_linksByAddress.remove(link->Address());
  link->deleteLater();
}

void TableServer::Refuse(ClientLink* link, const char* code, const QString& detail) {
  link->Send(EncodeError(code, detail));
  if (link->NoteRefused()) link->Close(QStringLiteral("too many refused messages"));
}

void TableServer::Receive(ClientLink* link, const QByteArray& text) {
  // The rate limit comes before parsing, so a flood costs no parse work, and each rejection counts
  // as a refusal.
  if (!link->TakeMessage(SteadyMs())) {
    Refuse(link, "rate_limited", QStringLiteral("at most %1 messages a second").arg(m_limits.messagesPerSecond));
    return;
  }
  const ParsedRequest parsed = ParseRequest(text);
  if (!parsed.ok) {
    Refuse(link, parsed.error, parsed.detail);
    return;
  }
  const Request& r = parsed.request;
  // Until greeted, only a HELLO with the matching protocol is accepted; any other first message
  // closes the link.
  if (!link->Greeted()) {
    if (r.type != RequestType::HELLO) {
      link->Send(EncodeError("hello_first", {}));
      link->Close(QStringLiteral("hello first"));
    } else if (r.protocol != PROTOCOL_VERSION) {
      link->Send(EncodeError("protocol_version", QStringLiteral("this server speaks %1").arg(PROTOCOL_VERSION)));
      link->Close(QStringLiteral("protocol version"));
    } else {
      link->SetGreeted();
      link->Send(EncodeWelcome(m_limits.turnSeconds, m_limits.reconnectSeconds, m_limits.maxMessageBytes,
                               m_limits.messagesPerSecond));
    }
    return;
  }
  switch (r.type) {
    case RequestType::HELLO: Refuse(link, "already_greeted", {}); return;
    case RequestType::PING: link->Send(EncodePong()); return;
    case RequestType::CREATE:
    case RequestType::JOIN:
    case RequestType::RESUME: Lobby(link, r); return;
    default: break;
  }
  if (NetTable* table = link->Table())
    table->Handle(link, r);
  else
    Refuse(link, "not_seated", QStringLiteral("create, join or resume a table first"));
}

void TableServer::Lobby(ClientLink* link, const Request& r) {
  if (link->Table() != nullptr) {
    Refuse(link, "already_seated", {});
    return;
  }
  if (r.type == RequestType::CREATE) {
    const char* refusal = "";
    NetTable* table = m_directory.Create(link->Address(), r.game, r.level, r.deals, refusal);
    if (table == nullptr)
      Refuse(link, refusal, {});
    else
      table->SeatPerson(link, r.name, true);
    return;
  }
  // JOIN and RESUME both need an open table found by its normalized code.
  NetTable* table = m_directory.Find(r.code);
  // One answer for a wrong code and a wrong token: neither tells which was right.
  if (table == nullptr) {
    Refuse(link, r.type == RequestType::JOIN ? "no_such_table" : "cannot_resume", {});
    return;
  }
  const bool seated = r.type == RequestType::JOIN ? table->SeatPerson(link, r.name, false) : table->Resume(link, r.token);
  if (!seated) Refuse(link, r.type == RequestType::JOIN ? "table_full" : "cannot_resume", {});
}

void TableServer::Housekeep() {
  const std::int64_t now = SteadyMs();
  // Iterates a copy, so the loop does not depend on m_links staying unchanged while links are
  // closed.
  const QList<ClientLink*> links = m_links.keys();
  for (ClientLink* link : links) {
    const std::int64_t quiet = now - link->LastHeardMs();
    // With helloSeconds 10, a link connected 10001 ms ago and still ungreeted is closed; greeted
    // links are judged by their last message against idleSeconds.
    if (!link->Greeted() && now - link->ConnectedMs() > std::int64_t{m_limits.helloSeconds} * 1000)
      link->Close(QStringLiteral("no hello"));
    else if (quiet > std::int64_t{m_limits.idleSeconds} * 1000)
      link->Close(QStringLiteral("idle"));
  }
  m_directory.ForEach([now](NetTable& t) { t.Housekeep(now); });
}

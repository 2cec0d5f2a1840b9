// The client side of the table protocol: one connection, one seat. It says
// hello, creates, joins or resumes a table, reads what the server sends and
// sends the seat's moves; what to play is its owner's business.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <functional>
#include <vector>

#include "net/seat_state.h"

struct SeatRequest {
  enum Kind { CREATE, JOIN, RESUME };
  Kind kind = JOIN;
  QString code;   // JOIN, RESUME
  QString token;  // RESUME
  QString name;
  int game = 1;   // CREATE
  int level = 1;  // CREATE
  int deals = 0;  // CREATE
};

class SeatClient : public QObject {
 public:
  struct Callbacks {
    std::function<void(const QString& code, int seat, const QString& token)> seated;
    std::function<void(const SeatState&)> state;
    std::function<void(const QString& code, const QString& detail)> error;
    std::function<void(const QString& reason)> tableOver;
    std::function<void(int seat, int phrase)> chat;
    // The connection closed (or could not be made) before the table was over.
    std::function<void(const QString& why)> lost;
  };

  SeatClient(Callbacks callbacks, QObject* parent = nullptr);
  ~SeatClient() override;

  void Open(const QUrl& url, const SeatRequest& request);
  void Bid(int bid, std::int64_t seq);
  void Play(const std::vector<int>& cards, std::int64_t seq);
  void Pass(std::int64_t seq, int phrase = 0);
  void Start();
  void Leave();
  void Chat(int phrase);
  // Anything, as is: for tests of what the server refuses.
  void SendRaw(const QByteArray& text);
  void Abort() { m_socket.abort(); }
  void Close() { m_socket.close(); }

  int Seat() const { return m_seat; }
  const QString& Code() const { return m_code; }
  const QString& Token() const { return m_token; }
  bool Over() const { return m_over; }
  QWebSocket& Socket() { return m_socket; }

 private:
  void Send(const QJsonObject& message);
  void Receive(const QString& text);

  Callbacks m_callbacks;
  SeatRequest m_request;
  QWebSocket m_socket;
  QTimer m_ping;
  int m_seat = 0;
  QString m_code;
  QString m_token;
  bool m_over = false;
};

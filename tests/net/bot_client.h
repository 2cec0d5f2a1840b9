// A client for the server tests: a seat played by the simplest rule (no
// bids; the leader plays its lowest card, everybody else passes), that
// keeps every message it was sent. A hook may send lies before a move.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "net/seat_client.h"

// Runs the event loop until `done` or until maxMs have passed; false then.
inline bool RunUntil(const std::function<bool()>& done, int maxMs = 30000) {
  if (done()) return true;
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(5);
  QTimer::singleShot(maxMs, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

struct BotClient {
  std::vector<QJsonObject> messages;  // every message, as sent
  std::vector<SeatState> states;
  std::vector<QString> errors;
  std::vector<int> dealsOver;
  QString tableOver;
  bool lost = false;
  bool resumed = false;
  bool autoplay = true;
  // Called before the bot's own move; returning false skips the move.
  std::function<bool(BotClient&, const SeatState&)> beforeMove;
  std::int64_t actedSeq = -1;
  std::unique_ptr<SeatClient> client;

  BotClient() {
    SeatClient::Callbacks c;
    c.state = [this](const SeatState& st) { OnState(st); };
    c.error = [this](const QString& code, const QString&) { errors.push_back(code); };
    c.tableOver = [this](const QString& reason) { tableOver = reason; };
    c.lost = [this](const QString&) { lost = true; };
    client = std::make_unique<SeatClient>(std::move(c));
    QObject::connect(&client->Socket(), &QWebSocket::textMessageReceived, [this](const QString& text) {
      const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
      messages.push_back(o);
      if (o.value("type").toString() == "seated") resumed = o.value("resumed").toBool();
    });
  }

  void Open(const QUrl& url, const SeatRequest& r) { client->Open(url, r); }
  int Seat() const { return client->Seat(); }
  const SeatState* Last() const { return states.empty() ? nullptr : &states.back(); }

  void OnState(const SeatState& st) {
    states.push_back(st);
    if (st.phase == "over" && (dealsOver.empty() || dealsOver.back() != st.deal)) dealsOver.push_back(st.deal);
    if (!autoplay || st.turn != st.seat || st.seq == actedSeq) return;
    if (st.phase != "bidding" && st.phase != "playing") return;
    actedSeq = st.seq;
    if (beforeMove && !beforeMove(*this, st)) return;
    Move(st);
  }

  void Move(const SeatState& st) {
    if (st.phase == "bidding")
      client->Bid(0, st.seq);
    else if (st.lead)
      client->Play({st.hand.back()}, st.seq);
    else
      client->Pass(st.seq);
  }
};

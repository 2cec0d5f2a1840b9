// The table server on loopback, with test clients: whole deals, what each
// seat is sent, lying and flooding clients, and a seat taken back.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <utility>

#include "bot_client.h"
#include "net/table_server.h"
#include "net/tls_files.h"

namespace {

ServerLimits FastLimits() {
  ServerLimits l;
  // With no pauses, computer moves and the next deal come at once, so whole tables finish within
  // RunUntil's 30 seconds.
  l.computerPauseMs = 0;
  l.nextDealMs = 0;
  l.computerStrength = 0;
  // The test clients answer at once: far faster than people, never a flood.
  l.messagesPerSecond = 200;
  l.messageBurst = 100;
  return l;
}

class ServerTest : public ::testing::Test {
 protected:
  void Start(const ServerLimits& limits = FastLimits()) {
    // std::nullopt gives no TLS, so the server speaks plain ws.
    m_server = std::make_unique<TableServer>(limits, std::nullopt);
    // Port 0 lets the system pick a free port; Url() then reports the one chosen.
    ASSERT_TRUE(m_server->Listen(QHostAddress::LocalHost, 0));
    m_url = QUrl(m_server->Url());
  }

  // A table of `deals` deals created by the first bot and joined by the other two.
  void SeatThree(BotClient bots[3], int deals) {
    SeatRequest create;
    create.kind = SeatRequest::CREATE;
    create.deals = deals;
    bots[0].Open(m_url, create);
    // The joiners need the table's code, and the code is known only once the creator is seated.
    // Each join also waits for the seat before the next one, so the seats are given out in order.
    ASSERT_TRUE(RunUntil([&] { return bots[0].Seat() != 0; }));
    SeatRequest join;
    join.code = bots[0].client->Code();
    bots[1].Open(m_url, join);
    ASSERT_TRUE(RunUntil([&] { return bots[1].Seat() != 0; }));
    bots[2].Open(m_url, join);
    ASSERT_TRUE(RunUntil([&] { return bots[2].Seat() != 0; }));
  }

  static bool AllOver(BotClient bots[3]) {
    // A table is over for the test only when all three clients have been told so.
    return !bots[0].tableOver.isEmpty() && !bots[1].tableOver.isEmpty() && !bots[2].tableOver.isEmpty();
  }

  std::unique_ptr<TableServer> m_server;
  QUrl m_url;
};

// The keys a state message may have, and nothing that could carry another
// seat's cards while the deal runs: the hands left are shown only once it is over.
void ExpectOnlyKnownKeys(const QJsonObject& o) {
  // These are the only keys a state message may carry, at the top level, in each seat entry and in
  // the event. Any other key fails the test, so a new field must be added here on purpose.
  static const QSet<QString> top = {"type", "seq", "code", "seat", "deal", "deals", "phase", "game", "level",
                                    "base", "hand", "seats", "keyCard", "firstSeat", "bid", "digger", "turn",
                                    "lead", "tablePattern", "lastPlaySeat", "bottom", "timeLeftMs", "event",
                                    "winner", "change"};
  static const QSet<QString> seat = {"seat", "kind", "connected", "name", "count", "played",
                                     "bid", "call", "total", "shown", "phrase", "left"};
  static const QSet<QString> event = {"kind", "seat", "bid", "phrase", "cards"};
  for (const QString& k : o.keys()) EXPECT_TRUE(top.contains(k)) << k.toStdString();
  const bool over = o.value("phase").toString() == "over";
  for (const QJsonValue& s : o.value("seats").toArray()) {
    for (const QString& k : s.toObject().keys()) EXPECT_TRUE(seat.contains(k)) << k.toStdString();
    // `left` must appear exactly when the phase is over, and must then hold as many cards as the
    // seat's count.
    EXPECT_EQ(s.toObject().contains("left"), over);
    if (over) {
      EXPECT_EQ(s.toObject().value("left").toArray().size(), s.toObject().value("count").toInt());
    }
  }
  for (const QString& k : o.value("event").toObject().keys()) EXPECT_TRUE(event.contains(k)) << k.toStdString();
}

TEST_F(ServerTest, ThreePeoplePlayWholeDealsAndNobodyIsSentAnotherHand) {
  Start();
  BotClient bots[3];
  SeatThree(bots, 2);
  // Waits for both deals to end at all three seats, up to RunUntil's default of 30 seconds.
  ASSERT_TRUE(RunUntil([&] { return AllOver(bots); }));

  // (deal, card) -> the seat whose hand it was sent in: within a deal a card
  // is only ever sent in one seat's hand.
  std::map<std::pair<int, int>, int> holder;
  int states = 0;
  for (BotClient& b : bots) {
    EXPECT_EQ(b.tableOver, "deals_done");
    EXPECT_EQ(b.dealsOver, (std::vector<int>{1, 2}));
    // The streamed message is evaluated only when the expectation fails, so front() is read only
    // when there are errors.
    EXPECT_TRUE(b.errors.empty()) << b.errors.front().toStdString();
    for (const QJsonObject& m : b.messages) {
      if (m.value("type").toString() != "state") continue;
      ++states;
      ExpectOnlyKnownKeys(m);
      const int seat = m.value("seat").toInt();
      const int deal = m.value("deal").toInt();
      const QJsonArray hand = m.value("hand").toArray();
      // The seats array starts at seat 1, so index seat - 1 is the receiver's own entry; the hand
      // it is sent must match its own card count.
      EXPECT_EQ(hand.size(), m.value("seats").toArray().at(seat - 1).toObject().value("count").toInt());
      for (const QJsonValue& c : hand) {
        // emplace keeps the first seat that got a card in a deal. When the pair is not fresh, the
        // card was seen before and must have gone to that same seat.
        const auto [it, fresh] = holder.emplace(std::make_pair(deal, c.toInt()), seat);
        EXPECT_TRUE(fresh || it->second == seat) << "card " << c.toInt() << " sent to two seats in deal " << deal;
      }
    }
  }
  // More than 100 states over two deals shows that every step was sent, not only the ends of the
  // deals.
  EXPECT_GT(states, 100);
  const SeatState& last = *bots[0].Last();
  EXPECT_EQ(last.change[1] + last.change[2] + last.change[3], 0);
  // Both the last deal's changes and the running totals must add up to zero.
  EXPECT_EQ(last.seats[1].total + last.seats[2].total + last.seats[3].total, 0);
}

TEST_F(ServerTest, LiesAreRefusedAndTheDealGoesOn) {
  Start();
  BotClient bots[3];
  QByteArray firstMove;
  std::set<QString> lies;
  // The liar: before its first play it tries another seat's cards, another
  // seat's name, an old step and a move out of turn; then plays honestly.
  bots[1].beforeMove = [&](BotClient& self, const SeatState& st) {
    if (st.phase == "bidding") {
      // During bidding the liar sends its own bid as raw text and keeps that text, to send again
      // later as an old message. Returning false stops Move from bidding a second time.
      firstMove = QStringLiteral(R"({"type":"bid","bid":0,"seq":%1})").arg(st.seq).toUtf8();
      self.client->SendRaw(firstMove);
      return false;
    }
    // The lies are told only at the liar's first play; after that the hook lets Move play
    // honestly.
    if (!lies.empty()) return true;
    int notMine = -1;
    // The search skips the liar's own hand and every card already played, so the chosen card
    // belongs to another hand or to the bottom.
    for (int c = 0; c < CARD_COUNT && notMine < 0; ++c) {
      bool mine = std::find(st.hand.begin(), st.hand.end(), c) != st.hand.end();
      for (int k = 1; k <= 3; ++k)
        mine = mine || std::find(st.seats[k].played.begin(), st.seats[k].played.end(), c) != st.seats[k].played.end();
      if (!mine) notMine = c;
    }
    self.client->Play({notMine}, st.seq);
    // After the refused play, the liar sends a pass in the name of the next seat and then the kept
    // bid, whose seq is now past. The honest move that follows still uses st.seq, because the
    // refused moves did not advance the step.
    self.client->SendRaw(QStringLiteral(R"({"type":"pass","seq":%1,"seat":%2})").arg(st.seq).arg(NextSeat(st.seat)).toUtf8());
    self.client->SendRaw(firstMove);
    lies.insert("sent");
    return true;
  };
  SeatThree(bots, 1);

  // Strangers: a wrong token, a table that is full, malformed text, a flood, an oversized frame.
  BotClient wrongToken, lateJoiner, garbage, flood, huge;
  SeatRequest resume;
  resume.kind = SeatRequest::RESUME;
  resume.code = bots[0].client->Code();
  // A token of the right length that is not the seat's.
  resume.token = QString(32, QLatin1Char('0'));
  wrongToken.Open(m_url, resume);
  SeatRequest join;
  join.code = bots[0].client->Code();
  lateJoiner.Open(m_url, join);
  SeatRequest nowhere;
  // A code no table has: these clients only get an error, and their open connections are then used
  // to send raw text.
  nowhere.code = "XXXXXXXXXX";
  for (BotClient* b : {&garbage, &flood, &huge}) b->Open(m_url, nowhere);
  // Each stranger's first error shows its connection is answered before raw text is sent on it.
  ASSERT_TRUE(RunUntil([&] {
    return !wrongToken.errors.empty() && !lateJoiner.errors.empty() && !garbage.errors.empty() &&
           !flood.errors.empty() && !huge.errors.empty();
  }));
  garbage.client->SendRaw("{\"type\":");
  garbage.client->SendRaw("[]");
  // 300 pings at once exceed the burst of 100 set in FastLimits, so the server answers
  // rate_limited and then drops the connection, as the wait for flood.lost shows.
  for (int i = 0; i < 300; ++i) flood.client->SendRaw(R"({"type":"ping"})");
  // One 64 KiB frame of spaces is enough for the server to drop this connection.
  huge.client->SendRaw(QByteArray(64 * 1024, ' '));

  ASSERT_TRUE(RunUntil([&] { return AllOver(bots) && flood.lost && huge.lost; }));
  EXPECT_EQ(wrongToken.errors.front(), "cannot_resume");
  EXPECT_EQ(lateJoiner.errors.front(), "table_full");
  EXPECT_EQ(garbage.errors.back(), "malformed");
  EXPECT_FALSE(garbage.lost) << "a few bad messages do not cost the connection";
  EXPECT_NE(std::find(flood.errors.begin(), flood.errors.end(), "rate_limited"), flood.errors.end());

  const std::set<QString> refused(bots[1].errors.begin(), bots[1].errors.end());
  EXPECT_TRUE(refused.count("not_your_cards")) << "cards it does not hold";
  EXPECT_TRUE(refused.count("not_your_seat")) << "a move for another seat";
  EXPECT_TRUE(refused.count("stale")) << "an old message again";
  for (BotClient& b : bots) {
    EXPECT_EQ(b.tableOver, "deals_done");
    EXPECT_EQ(b.dealsOver, std::vector<int>{1});
  }
  EXPECT_TRUE(bots[0].errors.empty());
}

TEST_F(ServerTest, AMoveOutOfTurnIsRefused) {
  Start();
  BotClient bots[3];
  // With autoplay off no bot moves by itself, so the only move sent is the one the test makes.
  for (BotClient& b : bots) b.autoplay = false;
  SeatThree(bots, 1);
  ASSERT_TRUE(RunUntil([&] { return bots[0].Last() != nullptr && bots[0].Last()->phase == "bidding"; }));
  const SeatState st = *bots[0].Last();
  BotClient& idle = bots[st.turn == 1 ? 1 : 0];
  // The idle bot waits until it has seen the same step, so its bid carries the current seq and is
  // refused for the turn rather than as stale.
  ASSERT_TRUE(RunUntil([&] { return idle.Last() != nullptr && idle.Last()->seq == st.seq; }));
  idle.client->Bid(1, st.seq);
  ASSERT_TRUE(RunUntil([&] { return !idle.errors.empty(); }));
  EXPECT_EQ(idle.errors.front(), "not_your_turn");
}

TEST_F(ServerTest, APersonWhoDropsTakesTheSeatBackWithItsToken) {
  ServerLimits limits = FastLimits();
  limits.computerPauseMs = 150;  // slow enough that the deal is still on when the person is back
  Start(limits);
  BotClient bots[3];
  std::vector<int> handWhenDropped;
  // At its first playing turn the bot notes its hand and aborts the socket without closing it
  // cleanly. Returning false keeps it from moving.
  bots[1].beforeMove = [&](BotClient& self, const SeatState& st) {
    if (st.phase != "playing" || !handWhenDropped.empty()) return true;
    handWhenDropped = st.hand;
    self.client->Abort();  // as if the program were killed
    return false;
  };
  SeatThree(bots, 1);
  const int seat = bots[1].Seat();
  // The token is read before the drop, since the resume below needs it.
  const QString token = bots[1].client->Token();
  ASSERT_TRUE(RunUntil([&] { return bots[1].lost; }));
  // Resuming only after the other seats see the seat disconnected makes this a return to a dropped
  // seat.
  ASSERT_TRUE(RunUntil([&] { return bots[0].Last() != nullptr && !bots[0].Last()->seats[seat].connected; }));

  BotClient back;
  SeatRequest resume;
  resume.kind = SeatRequest::RESUME;
  resume.code = bots[0].client->Code();
  resume.token = token;
  back.Open(m_url, resume);
  ASSERT_TRUE(RunUntil([&] { return back.Last() != nullptr; }));
  EXPECT_TRUE(back.resumed);
  EXPECT_EQ(back.Seat(), seat);
  EXPECT_EQ(back.Last()->seat, seat);
  EXPECT_NE(back.Last()->phase, "over") << "taken back mid-deal";
  // Every card sent back must have been in the hand at the drop, so no card was added while the
  // seat was away.
  for (int c : back.Last()->hand)
    EXPECT_NE(std::find(handWhenDropped.begin(), handWhenDropped.end(), c), handWhenDropped.end());
  ASSERT_TRUE(RunUntil([&] { return !back.tableOver.isEmpty() && !bots[0].tableOver.isEmpty(); }));
  EXPECT_EQ(back.dealsOver, std::vector<int>{1});
  EXPECT_TRUE(bots[0].Last()->seats[seat].connected);
  // The steps that told of the seat taken, dropped and taken back moved no card: they tell no event.
  int seatSteps = 0;
  // The seat's connected flag changes three times in the creator's states: when the seat is taken,
  // when it drops and when it is taken back. None of those steps may carry an event.
  for (std::size_t i = 1; i < bots[0].states.size(); ++i) {
    const SeatState& st = bots[0].states[i];
    if (st.seats[seat].connected == bots[0].states[i - 1].seats[seat].connected) continue;
    ++seatSteps;
    EXPECT_TRUE(st.event.kind.isEmpty()) << st.event.kind.toStdString();
  }
  EXPECT_EQ(seatSteps, 3);
}

TEST_F(ServerTest, HelloComesFirstAndInTheRightVersion) {
  Start();
  QWebSocket early, old;
  std::vector<QString> earlyGot, oldGot;
  QObject::connect(&early, &QWebSocket::textMessageReceived, [&](const QString& t) { earlyGot.push_back(t); });
  QObject::connect(&old, &QWebSocket::textMessageReceived, [&](const QString& t) { oldGot.push_back(t); });
  // Sending join before hello is answered with hello_first, and protocol 2 with protocol_version.
  // The test waits for the server to close both sockets.
  QObject::connect(&early, &QWebSocket::connected, [&] { early.sendTextMessage(R"({"type":"join","code":"X"})"); });
  QObject::connect(&old, &QWebSocket::connected, [&] { old.sendTextMessage(R"({"type":"hello","protocol":2})"); });
  early.open(m_url);
  old.open(m_url);
  ASSERT_TRUE(RunUntil([&] {
    return early.state() == QAbstractSocket::UnconnectedState && old.state() == QAbstractSocket::UnconnectedState &&
           !earlyGot.empty() && !oldGot.empty();
  }));
  EXPECT_TRUE(earlyGot.front().contains("hello_first"));
  EXPECT_TRUE(oldGot.front().contains("protocol_version"));
}

TEST_F(ServerTest, AnAddressOpensOnlySoManyTables) {
  ServerLimits limits = FastLimits();
  // Three creators share the loopback address and only two tables are allowed, so exactly one is
  // refused and the server holds two tables.
  limits.tablesPerAddress = 2;
  Start(limits);
  BotClient creators[3];
  SeatRequest create;
  create.kind = SeatRequest::CREATE;
  for (BotClient& c : creators) c.Open(m_url, create);
  ASSERT_TRUE(RunUntil([&] {
    int answered = 0;
    // A creator has been answered once it is either seated or refused.
    for (BotClient& c : creators) answered += (c.Seat() != 0 || !c.errors.empty()) ? 1 : 0;
    return answered == 3;
  }));
  int refused = 0;
  for (BotClient& c : creators) refused += !c.errors.empty() && c.errors.front() == "too_many_tables" ? 1 : 0;
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(m_server->TableCount(), 2);
}

TEST_F(ServerTest, EmptySeatsArePlayedByTheComputerOnceStarted) {
  Start();
  BotClient alone;
  SeatRequest create;
  create.kind = SeatRequest::CREATE;
  create.deals = 1;
  alone.Open(m_url, create);
  ASSERT_TRUE(RunUntil([&] { return alone.Seat() != 0; }));
  // After Start the two empty seats are played by the computer, so one person can play a whole
  // deal.
  alone.client->Start();
  ASSERT_TRUE(RunUntil([&] { return !alone.tableOver.isEmpty(); }));
  EXPECT_EQ(alone.tableOver, "deals_done");
  EXPECT_EQ(alone.dealsOver, std::vector<int>{1});
  const SeatState& last = *alone.Last();
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(last.seats[k].kind, k == alone.Seat() ? SeatKind::PERSON : SeatKind::COMPUTER);
}

TEST_F(ServerTest, SpeaksTlsWhenGivenACertificate) {
  QTemporaryDir dir;
  const QString cert = dir.filePath("cert.pem");
  const QString key = dir.filePath("key.pem");
  QProcess openssl;
  // A certificate valid for one day is made with openssl; if openssl cannot be run, the test is
  // skipped rather than failed.
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=localhost"});
  if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) GTEST_SKIP() << "no openssl to make a certificate";
  QString error;
  const auto tls = LoadTlsFiles(cert, key, error);
  ASSERT_TRUE(tls) << error.toStdString();

  TableServer server(FastLimits(), tls);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  EXPECT_TRUE(server.Url().startsWith("wss://"));
  QWebSocket plain, secure;
  std::vector<QString> got;
  // The certificate is its own issuer: this client takes it as it is.
  QObject::connect(&secure, &QWebSocket::sslErrors, [&](const QList<QSslError>&) { secure.ignoreSslErrors(); });
  QObject::connect(&secure, &QWebSocket::connected, [&] { secure.sendTextMessage(R"({"type":"hello","protocol":1})"); });
  QObject::connect(&secure, &QWebSocket::textMessageReceived, [&](const QString& t) { got.push_back(t); });
  secure.open(QUrl(server.Url()));
  // A plain ws client aimed at the TLS port must end up unconnected.
  plain.open(QUrl(server.Url().replace("wss://", "ws://")));
  ASSERT_TRUE(RunUntil([&] { return !got.empty() && plain.state() == QAbstractSocket::UnconnectedState; }));
  // Over TLS the server answers a hello with welcome.
  EXPECT_TRUE(got.front().contains("welcome"));
}

}  // namespace

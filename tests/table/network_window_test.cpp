// The window at a networked table: a real quillan-server on loopback and two
// quillan-cli players, each a program of its own; the window's seat is played
// by 托管 through the window's own buttons and flow.
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstring>
#include <QPointer>
#include <map>

#include "players/gbk.h"
#include "table/auto_play.h"
#include "table/network/network_dlg.h"
#include "table/network/network_table.h"
#include "table/table_menu.h"
#include "whole_deal_fixture.h"

namespace {

constexpr int kLimitMs = 120000;

struct ServerProcess {
  QProcess process;
  QString url;

  // computerPauseMs: how long the computer playing for a dropped seat waits before each move.
  bool Start(int computerPauseMs = 0) {
    process.start(QStringLiteral(QUILLAN_SERVER), {"--port", "0", "--next-deal-ms", "200", "--computer-pause-ms",
                                                   QString::number(computerPauseMs), "--computer-strength", "0"});
    if (!process.waitForReadyRead(10000)) return false;
    url = QJsonDocument::fromJson(process.readLine()).object().value("listening").toString();
    return !url.isEmpty();
  }
  ~ServerProcess() {
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
  }
};

// A deal's result as a quillan-cli player reported it.
struct Reported {
  int winner = 0;
  QJsonValue change;
};

std::map<int, Reported> DealsReported(const QByteArray& output) {
  std::map<int, Reported> deals;
  for (const QByteArray& line : output.split('\n')) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.contains("deal") && !o.contains("event")) deals[o.value("deal").toInt()] = {o.value("winner").toInt(), o.value("change")};
  }
  return deals;
}

// Passes loopback connections on to the server, and can cut them all, as a
// network that drops would.
class CuttingProxy : public QObject {
 public:
  bool Listen(quint16 target) {
    m_target = target;
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* near = m_listener.nextPendingConnection()) {
        auto* far = new QTcpSocket(near);
        far->connectToHost(QHostAddress::LocalHost, m_target);
        connect(near, &QTcpSocket::readyRead, far, [near, far] { far->write(near->readAll()); });
        connect(far, &QTcpSocket::readyRead, near, [near, far] { near->write(far->readAll()); });
        connect(far, &QTcpSocket::disconnected, near, &QTcpSocket::disconnectFromHost);
        connect(near, &QTcpSocket::disconnected, near, &QObject::deleteLater);
        m_open.push_back(near);
      }
    });
    return m_listener.listen(QHostAddress::LocalHost, 0);
  }
  QString Url() const { return QStringLiteral("ws://127.0.0.1:%1").arg(m_listener.serverPort()); }
  void CutAll() {
    for (const QPointer<QTcpSocket>& near : m_open)
      if (near) near->abort();
    m_open.clear();
  }

 private:
  QTcpServer m_listener;
  quint16 m_target = 0;
  std::vector<QPointer<QTcpSocket>> m_open;
};

}  // namespace

class NetworkWindowTest : public WholeDealTest {};

TEST_F(NetworkWindowTest, TheWindowPlaysWholeDealsWithTwoOtherProgramsAndKeepsNoRecordOfThem) {
  ServerProcess server;
  ASSERT_TRUE(server.Start());
  ModalAnswerer answers;

  NetworkChoice choice;
  choice.url = QUrl(server.url);
  choice.request.kind = SeatRequest::CREATE;
  choice.request.deals = 2;
  choice.request.name = QStringLiteral("Tester");
  m_window->SitAtNetworkTable(choice);
  // The player's own table was kept as it stood; nothing after this may change his record.
  const CARDPLAYER before = m_settings.rosters.m_humanPlayers.At(0);
  ASSERT_TRUE(WaitUntil([&] { return m_window->Network() && m_window->Network()->Seated(); }));
  const QString code = m_window->Network()->Code();
  EXPECT_TRUE(WaitUntil([&] { return m_window->NetworkLine().contains(code); }));
  m_window->AutoPlayer().SetOn(true);
  // A quick phrase goes round the table and comes back beside the player's own avatar.
  m_window->Action(CMD_CHAT_FIRST + 2)->trigger();
  EXPECT_TRUE(WaitUntil([&] {
    for (const QLabel* label : m_window->findChildren<QLabel*>())
      if (label->isVisible() && label->text() == ChatPhrase(2)) return true;
    return false;
  }));

  QProcess players[2];
  for (int k = 0; k < 2; ++k)
    players[k].start(QStringLiteral(QUILLAN_CLI), {"join", "--server", server.url, "--code", code, "--player",
                                                  QString::number(k + 1), "--strength", "0"});

  // What the window showed as each deal ended, seat numbers as the server's.
  std::map<int, int> shownWinners;
  bool outOfStep = false;
  const bool done = WaitUntil(
      [&] {
        if (NetworkTable* table = m_window->Network()) {
          outOfStep = outOfStep || m_window->NetworkLine().contains(QStringLiteral("下一局开始时"));
          EXPECT_EQ(CheckDealInvariants(Deal()), "");
          const std::optional<SeatState>& st = table->Latest();
          if (Deal().m_dealOver != 0 && st && st->phase == QLatin1String("over"))
            shownWinners[st->deal] = table->NetSeat(Deal().m_dealOver);
        }
        return !m_window->Network() && players[0].state() == QProcess::NotRunning &&
               players[1].state() == QProcess::NotRunning;
      },
      kLimitMs);
  for (QProcess& p : players)
    if (p.state() != QProcess::NotRunning) p.kill();
  ASSERT_TRUE(done) << "the networked table did not finish its two deals";
  EXPECT_FALSE(outOfStep);

  // Both programs tell the deals alike, and the window showed the same winners.
  const std::map<int, Reported> first = DealsReported(players[0].readAllStandardOutput());
  const std::map<int, Reported> second = DealsReported(players[1].readAllStandardOutput());
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  for (const auto& [deal, result] : first) {
    EXPECT_EQ(second.at(deal).winner, result.winner);
    EXPECT_EQ(second.at(deal).change, result.change);
    EXPECT_EQ(shownWinners[deal], result.winner) << "deal " << deal;
  }

  // Back at the player's own table, his record untouched by the networked deals.
  const CARDPLAYER after = m_settings.rosters.m_humanPlayers.At(0);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  SeatRecords own;
  LoadSeats(m_settings.rosters, own);
  for (int seat : {SEAT_ONE, SEAT_THREE}) EXPECT_EQ(NicknameUtf8(Deal().m_player[seat]), NicknameUtf8(own[seat]));
  EXPECT_NE(Deal().m_dealOver, 0);
}

TEST_F(NetworkWindowTest, AConnectionLostMidDealIsSaidAndTakenBackAndTheTablePlaysOn) {
  // The computer standing in for the dropped seat is slowed down, so that the
  // table is still on when the window comes back.
  ServerProcess server;
  ASSERT_TRUE(server.Start(150));
  CuttingProxy proxy;
  ASSERT_TRUE(proxy.Listen(static_cast<quint16>(QUrl(server.url).port())));
  ModalAnswerer answers;
  NetworkChoice choice;
  choice.url = QUrl(proxy.Url());
  choice.request.kind = SeatRequest::CREATE;
  choice.request.deals = 2;
  m_window->SitAtNetworkTable(choice);
  ASSERT_TRUE(WaitUntil([&] { return m_window->Network() && m_window->Network()->Seated(); }));
  const QString code = m_window->Network()->Code();
  m_window->AutoPlayer().SetOn(true);
  QProcess players[2];
  for (int k = 0; k < 2; ++k)
    players[k].start(QStringLiteral(QUILLAN_CLI), {"join", "--server", server.url, "--code", code, "--player",
                                                  QString::number(k + 1), "--strength", "0"});

  // Cut in the middle of the first deal's play.
  ASSERT_TRUE(WaitUntil([&] { return Deal().m_dealOver == 0 && Deal().m_bidTurns >= 3; }, kLimitMs));
  proxy.CutAll();
  EXPECT_TRUE(WaitUntil([&] { return m_window->NetworkLine().contains(QStringLiteral("断了")); }));
  EXPECT_TRUE(WaitUntil([&] { return m_window->NetworkLine().contains(QStringLiteral("重新连上")) ||
                                     m_window->NetworkLine().contains(QStringLiteral("下一局开始时")); }));
  const bool done = WaitUntil(
      [&] {
        if (m_window->Network()) {
          EXPECT_EQ(CheckDealInvariants(Deal()), "");
        }
        return !m_window->Network() && players[0].state() == QProcess::NotRunning &&
               players[1].state() == QProcess::NotRunning;
      },
      kLimitMs);
  for (QProcess& p : players)
    if (p.state() != QProcess::NotRunning) p.kill();
  ASSERT_TRUE(done) << "the table did not play on to its end after the connection came back: "
                    << m_window->NetworkLine().toStdString() << " | dealOver " << Deal().m_dealOver << " busy "
                    << Deal().m_busy << " turn " << Deal().m_turnSeat << " bidTurns " << Deal().m_bidTurns
                    << " computers " << m_window->ComputersPlaying() << " | "
                    << players[0].readAllStandardOutput().toStdString();
  EXPECT_EQ(DealsReported(players[0].readAllStandardOutput()).size(), 2u);
}

#include "table/network/network_table.h"

#include <QDateTime>
#include <QEventLoop>
#include <algorithm>
#include <utility>

#include "flow/bidding_flow.h"
#include "flow/deal_start.h"
#include "flow/hand_flow.h"
#include "flow/human_turn.h"
#include "net/seat_move.h"
#include "net/steady_ms.h"
#include "players/gbk.h"
#include "rules/trick.h"
#include "table/network/table_mirror.h"
#include "table/table_menu.h"

namespace {

// How long a dropped connection is tried again, as long as the server keeps the seat.
constexpr std::int64_t kReconnectMs = 60000;
constexpr int kRetryMs = 1500;
// A wait looks again this often even when nothing arrives.
constexpr int kWaitTickMs = 250;
// A step the window could not take yet is tried again after this.
constexpr int kPumpRetryMs = 60;

bool IsMove(const QString& kind) {
  return kind == QLatin1String("bid") || kind == QLatin1String("play") || kind == QLatin1String("pass");
}

bool SameCards(std::vector<int> a, std::vector<int> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

bool Running(const SeatState& st) {
  return st.phase == QLatin1String("bidding") || st.phase == QLatin1String("playing");
}

}  // namespace

QString NetworkTable::ClosingWords(const QString& reason) {
  if (reason == QLatin1String("deals_done")) return tr("牌桌的局数打完了。");
  if (reason == QLatin1String("empty")) return tr("牌桌上已经没有别的玩家了。");
  if (reason == QLatin1String("time_up")) return tr("牌桌的时间到了。");
  if (reason == QLatin1String("left")) return tr("你离开了牌桌。");
  if (reason == QLatin1String("server_stopped")) return tr("服务器关闭了。");
  return tr("牌桌关闭了。");
}

NetworkTable::NetworkTable(NetworkTableHost& host, QObject* parent)
    : QObject(parent),
      m_host(host),
      m_client(SeatClient::Callbacks{
                   [this](const QString& code, int seat, const QString& token) { OnSeated(code, seat, token); },
                   [this](const SeatState& st) { OnState(st); },
                   [this](const QString& code, const QString& detail) { OnError(code, detail); },
                   [this](const QString& reason) { OnTableOver(reason); },
                   [this](int seat, int phrase) {
                     if (IsSeat(seat) && !ChatPhrase(phrase).isEmpty()) m_host.ShowChat(TableSeat(seat), ChatPhrase(phrase));
                   },
                   [this](const QString& why) { OnLost(why); }},
               this) {
  m_retry.setSingleShot(true);
  connect(&m_retry, &QTimer::timeout, this, &NetworkTable::Reconnect);
  m_pump.setSingleShot(true);
  connect(&m_pump, &QTimer::timeout, this, &NetworkTable::Pump);
}

NetworkTable::~NetworkTable() {
  m_closed = true;
  if (m_waitLoop != nullptr) m_waitLoop->quit();
}

void NetworkTable::Open(const QUrl& url, const SeatRequest& request) {
  m_url = url;
  m_request = request;
  m_client.Open(url, request);
}

void NetworkTable::Leave() {
  if (m_closed) return;
  if (Seated()) m_client.Leave();
  m_client.Close();
  Close(QString());
}

int NetworkTable::TableSeat(int netSeat) const { return IsSeat(netSeat) ? TableSeatOf(netSeat, OwnSeat()) : 0; }

CARDPLAYER NetworkTable::SeatRecord(int tableSeat, const CARDPLAYER& human) const {
  if (tableSeat == SEAT_HUMAN) return human;
  CARDPLAYER p;
  p.level = human.level;
  // Before the first deal nobody sits in a seat no person has taken.
  if (!m_latest || !Seated()) {
    SetNickname(p, tr("空座").toStdString());
    return p;
  }
  const int netSeat = NetSeatOf(tableSeat, OwnSeat());
  const SeatInfo& info = m_latest->seats[netSeat];
  const bool computer = info.kind == SeatKind::COMPUTER;
  p.avatar = computer ? 8 + netSeat : 2 + netSeat;
  QString name = computer ? (m_latest->phase == QLatin1String("waiting") ? tr("空座") : tr("电脑")) : info.name;
  if (name.isEmpty()) name = tr("玩家%1").arg(netSeat);
  if (info.kind == SeatKind::PERSON && !info.connected) name += tr("(断线)");
  if (SetNickname(p, name.toStdString()) != NicknameResult::Ok)
    SetNickname(p, tr("玩家%1").arg(netSeat).toStdString());
  return p;
}

// ---- What the server says ----------------------------------------------------

void NetworkTable::AskToStart() {
  if (Seated() && m_latest && m_latest->phase == QLatin1String("waiting")) m_client.Start();
}

int NetworkTable::NetSeat(int tableSeat) const { return IsSeat(tableSeat) ? NetSeatOf(tableSeat, OwnSeat()) : 0; }

void NetworkTable::OnSeated(const QString&, int, const QString&) {
  if (std::exchange(m_startWhenSeated, false)) m_client.Start();
  if (m_lostAtMs < 0) {
    m_host.ShowConnection(QString());
    return;
  }
  // Back: said for a few seconds, unless the connection is lost again meanwhile.
  m_lostAtMs = -1;
  m_host.ShowConnection(tr("已重新连上服务器。"));
  QTimer::singleShot(3000, this, [this] {
    if (m_lostAtMs < 0 && !m_closed) m_host.ShowConnection(QString());
  });
}

void NetworkTable::OnState(const SeatState& st) {
  if (m_closed) return;
  const std::optional<SeatState> before = std::exchange(m_latest, st);
  // Moves made while this seat was away were never told: the deal shown here
  // cannot follow it any more, the next one is shown again.
  if (before && m_resuming) {
    bool same = st.deal == before->deal && st.phase == before->phase && st.turn == before->turn && st.bid == before->bid;
    for (int k = 1; k < SEATS; ++k) same = same && st.seats[k].count == before->seats[k].count;
    if (!same && Running(st)) Abandon(tr("牌局在你断线时打下去了：下一局开始时回到牌桌。"));
  }
  m_resuming = false;
  if (!before && Running(st)) Abandon(tr("这一局已经开始了：下一局开始时入座。"));
  if (st.phase == QLatin1String("over")) m_overState = st;
  if (st.bottom.size() == 4) m_bottomSeen = {st.deal, st.bottom};
  const QString& kind = st.event.kind;
  if (kind == QLatin1String("dealt")) {
    m_events.push_back(st);
  } else if (IsMove(kind) && m_abandonedDeal != st.deal) {
    if (st.event.seat == OwnSeat() && !m_sent.empty()) {
      // Our own move, shown already; another one is the server's (the
      // player's time ran out as he moved): this table went its own way.
      const OwnMove sent = m_sent.front();
      m_sent.pop_front();
      if (!IsEcho(st.event, sent)) Abandon(tr("牌桌和服务器对不上了：下一局开始时回到牌桌。"));
    } else {
      m_events.push_back(st);
    }
  }
  ActInDealNotShown(st);
  m_host.NetworkSeatsChanged();
  if (m_waitLoop != nullptr) m_waitLoop->quit();
  ServeTurnWaiter();
  m_pump.start(0);
}

void NetworkTable::OnError(const QString& code, const QString& detail) {
  if (m_closed) return;
  if (!Seated()) {
    Close(tr("服务器拒绝了入座(%1)。").arg(code));
    return;
  }
  // Back too late: the table has ended, or the seat went to somebody else.
  if (code == QLatin1String("cannot_resume")) {
    Close(tr("回不到牌桌了：牌桌已经结束，或者座位已经给了别人。"));
    return;
  }
  if (m_sent.empty()) return;
  // A move that crossed a change of the table (somebody's connection) is sent
  // again for the newer step, while it is still the seat's turn.
  if (code == QLatin1String("stale") && m_resends < 3 && m_latest && m_latest->turn == OwnSeat()) {
    ++m_resends;
    SendOwn(m_sent.back());
    return;
  }
  m_sent.clear();
  Abandon(tr("服务器没有接受这一手(%1 %2)：下一局开始时回到牌桌。").arg(code, detail));
}

void NetworkTable::OnTableOver(const QString& reason) {
  // What the server told before its end is still shown; then the table closes.
  m_overReason = ClosingWords(reason);
  m_pump.start(0);
}

void NetworkTable::OnLost(const QString& why) {
  if (m_closed) return;
  if (!Seated() || m_client.Token().isEmpty()) {
    Close(tr("连不上服务器：%1").arg(why));
    return;
  }
  const std::int64_t now = SteadyMs();
  if (m_lostAtMs < 0) m_lostAtMs = now;
  if (now - m_lostAtMs > kReconnectMs) {
    Close(tr("与服务器的连接断了。"));
    return;
  }
  m_host.ShowConnection(tr("与服务器的连接断了，正在重新连接……"));
  m_retry.start(kRetryMs);
}

void NetworkTable::Reconnect() {
  if (m_closed) return;
  SeatRequest resume = m_request;
  resume.kind = SeatRequest::RESUME;
  resume.code = m_client.Code();
  resume.token = m_client.Token();
  m_resuming = true;
  m_client.Open(m_url, resume);
}

// ---- The deal at the table -----------------------------------------------------

void NetworkTable::Pump() {
  if (m_closed || m_turnWaiter || m_waitLoop != nullptr) return;
  if (m_events.empty()) {
    if (m_overReason.isEmpty()) return;
    // Closed once the deal shown here has ended too, between the window's steps.
    const TableDeal& s = m_host.Deal();
    const bool shownOut = m_shownDeal == 0 || m_shownAbandoned || s.m_dealOver != 0;
    if (!shownOut || !m_host.RunNetworkStep([this] { Close(m_overReason); })) m_pump.start(kPumpRetryMs);
    return;
  }
  const SeatState& next = m_events.front();
  const bool dealt = next.event.kind == QLatin1String("dealt");
  // Another seat's move with nobody waiting for it: the table is still busy
  // with what came before, whose end asks for it.
  if (!dealt && next.event.seat != OwnSeat()) {
    m_pump.start(kPumpRetryMs);
    return;
  }
  const bool ran = m_host.RunNetworkStep([this, dealt] {
    if (m_events.empty()) return;
    const SeatState e = m_events.front();
    m_events.pop_front();
    if (dealt)
      StartDeal(e);
    else
      ApplyOwnMove(e);
  });
  if (!ran || !m_events.empty()) m_pump.start(kPumpRetryMs);
}

bool NetworkTable::StartDeal(const SeatState& dealt) {
  TableDeal& s = m_host.Deal();
  TableView& view = m_host.View();
  m_shownDeal = dealt.deal;
  m_shownAbandoned = false;
  m_sent.clear();
  m_overState.reset();
  s.m_gameType = dealt.game;
  s.m_gameLevel = dealt.level;
  s.m_revealAll = 0;
  if (!PrepareTableDeal(s)) return false;
  ShowTableCleared(view);
  if (!ArrangePackFor(s, dealt.hand, dealt.keyCard, TableSeat(dealt.firstSeat))) {
    Abandon(tr("服务器发来的牌不对：下一局开始时回到牌桌。"));
    return false;
  }
  s.m_shuffleClock = QDateTime::currentSecsSinceEpoch();
  DealShuffledPack(s, view);
  RunBidding(s, view);
  return true;
}

void NetworkTable::ApplyOwnMove(const SeatState& e) {
  TableDeal& s = m_host.Deal();
  TableView& view = m_host.View();
  if (e.deal != m_shownDeal || s.m_turnSeat != SEAT_HUMAN) return;
  m_applyingOwn = true;
  if (e.event.kind == QLatin1String("bid")) {
    OnBidButton(s, view, BTN_NO_BID + e.event.bid);
  } else if (e.event.kind == QLatin1String("pass")) {
    LowerRaisedCards(s, view, false);
    PassTurn(s, view);
  } else {
    // The computer chose these for the player: they are raised and played.
    for (int i = 0; i < MAX_HAND; ++i) {
      const int card = i < s.m_handLen[SEAT_HUMAN] ? s.m_hand[SEAT_HUMAN][i] : -1;
      s.m_selected[i] = std::find(e.event.cards.begin(), e.event.cards.end(), card) != e.event.cards.end();
    }
    ClassifySelection(s);
    PlaySelection(s, view);
  }
  m_applyingOwn = false;
}

int NetworkTable::ChooseBid(int tableSeat) {
  const int seat = NetSeatOf(tableSeat, OwnSeat());
  for (;;) {
    if (m_closed || m_shownAbandoned) return 0;
    if (!m_events.empty()) {
      const SeatState& e = m_events.front();
      if (e.event.kind == QLatin1String("bid") && e.event.seat == seat) {
        const int bid = e.event.bid;
        m_events.pop_front();
        return bid;
      }
      Abandon(tr("牌桌和服务器对不上了：下一局开始时回到牌桌。"));
      return 0;
    }
    if (ServerMovedOn()) {
      Abandon(tr("牌桌和服务器对不上了：下一局开始时回到牌桌。"));
      return 0;
    }
    WaitForNews();
  }
}

void NetworkTable::AwaitTurn(const SearchPosition&, ComputerTurnRunner::DecisionReady ready) {
  m_turnWaiter = TurnWaiter{m_host.Deal().m_turnSeat, std::move(ready)};
  ServeTurnWaiter();
}

void NetworkTable::ServeTurnWaiter() {
  if (!m_turnWaiter) return;
  TurnDecision d;
  d.seat = m_turnWaiter->tableSeat;
  d.clock = CalendarClock::Fixed(QDateTime::currentSecsSinceEpoch());
  const auto answer = [this](const TurnDecision& decision) {
    const ComputerTurnRunner::DecisionReady ready = std::move(m_turnWaiter->ready);
    m_turnWaiter.reset();
    ready(decision);
  };
  if (m_closed || m_shownAbandoned) {
    d.aborted = true;
    return answer(d);
  }
  if (m_events.empty()) return;
  const SeatState& e = m_events.front();
  const bool pass = e.event.kind == QLatin1String("pass");
  if (pass) d.passPhrase = std::clamp(e.event.phrase, 0, PASS_PHRASES - 1);
  // Abandoning answers the waiter itself (that the turn is off).
  if ((!pass && e.event.kind != QLatin1String("play")) || TableSeat(e.event.seat) != d.seat)
    return Abandon(tr("牌桌和服务器对不上了：下一局开始时回到牌桌。"));
  if (!pass) {
    std::vector<int> cards = e.event.cards;
    std::sort(cards.begin(), cards.end());  // highest first, as the search lists them
    d.choice = RowOfPlay(cards);
    d.cardCount = std::min<int>(static_cast<int>(cards.size()), MAX_PLAY_CARDS);
    std::copy_n(cards.begin(), d.cardCount, d.cards);
    if (d.choice == NO_PATTERN || !BringUnseenCards(m_host.Deal(), d.seat, cards))
      return Abandon(tr("服务器发来的牌不对：下一局开始时回到牌桌。"));
  }
  m_events.pop_front();
  answer(d);
}

void NetworkTable::CardsAboutToShow(TableDeal& s, ShownCards what) {
  for (;;) {
    if (m_closed || m_shownAbandoned) return;
    if (what == ShownCards::BOTTOM && m_bottomSeen.first == m_shownDeal) {
      BringUnseenCards(s, 0, m_bottomSeen.second);
      return;
    }
    if (ServerMovedOn()) return Abandon(tr("牌桌和服务器对不上了：下一局开始时回到牌桌。"));
    if (what == ShownCards::HANDS && m_overState && m_overState->deal == m_shownDeal) {
      for (int netSeat = 1; netSeat < SEATS; ++netSeat) {
        const int tableSeat = TableSeat(netSeat);
        if (tableSeat == SEAT_HUMAN) continue;
        BringUnseenCards(s, tableSeat, m_overState->seats[netSeat].left);
      }
      return;
    }
    WaitForNews();
  }
}

void NetworkTable::NoteDealStep(const DealState& s, const DealStep& step) {
  if (m_applyingOwn || m_closed || m_shownAbandoned || step.seat != SEAT_HUMAN || !m_latest) return;
  OwnMove move;
  switch (step.kind) {
    case DealStep::BID:
      move.kind = OwnMove::BID;
      move.bid = step.bid;
      break;
    case DealStep::PLAY:
      move.kind = OwnMove::PLAY;
      move.cards.assign(step.cards, step.cards + step.cardCount);
      break;
    case DealStep::PASS:
      move.kind = OwnMove::PASS;
      move.phrase = std::clamp(CALL_FIRST_PASS - s.m_lastPlay[SEAT_HUMAN].count, 0, 9);
      break;
    default:
      return;
  }
  m_resends = 0;
  m_sent.push_back(move);
  SendOwn(move);
}

bool NetworkTable::IsEcho(const SeatEvent& e, const OwnMove& sent) {
  switch (sent.kind) {
    case OwnMove::BID: return e.kind == QLatin1String("bid") && e.bid == sent.bid;
    case OwnMove::PASS: return e.kind == QLatin1String("pass");
    case OwnMove::PLAY: return e.kind == QLatin1String("play") && SameCards(e.cards, sent.cards);
  }
  return false;
}

void NetworkTable::SendOwn(const OwnMove& move) {
  const std::int64_t seq = m_latest ? m_latest->seq : 0;
  switch (move.kind) {
    case OwnMove::BID: return m_client.Bid(move.bid, seq);
    case OwnMove::PLAY: return m_client.Play(move.cards, seq);
    case OwnMove::PASS: return m_client.Pass(seq, move.phrase);
  }
}

void NetworkTable::ActInDealNotShown(const SeatState& st) {
  // The server would wait out the seat's clock at every turn of a deal the
  // table cannot show; the computer plays it for the player, as it does for
  // a seat whose time ran out.
  if (!Running(st) || st.turn != OwnSeat() || st.deal != m_abandonedDeal || st.seq == m_actedSeq) return;
  m_actedSeq = st.seq;
  const SeatMove move = ChooseSeatMove(st, m_host.Deal().Human(), FairSettings{},
                                       CalendarClock::Fixed(QDateTime::currentSecsSinceEpoch()));
  SendSeatMove(m_client, move, st.seq);
}

bool NetworkTable::ServerMovedOn() const {
  // Everything of the deal shown comes before the next deal's cards: with
  // nothing left to show and the server past it, nothing more will come.
  return m_events.empty() && m_latest && m_latest->deal > m_shownDeal &&
         !(m_overState && m_overState->deal == m_shownDeal);
}

void NetworkTable::Abandon(const QString& why) {
  const int serverDeal = m_latest ? m_latest->deal : 0;
  if (m_shownAbandoned && m_abandonedDeal == serverDeal) return;
  // The deal shown stops here, and what comes of the server's deal now on is
  // not shown either: the next deal dealt is.
  m_shownAbandoned = true;
  m_abandonedDeal = serverDeal;
  std::erase_if(m_events, [serverDeal](const SeatState& e) {
    return e.event.kind != QLatin1String("dealt") || e.deal <= serverDeal;
  });
  m_host.ShowConnection(why);
  if (m_waitLoop != nullptr) m_waitLoop->quit();
  ServeTurnWaiter();
}

void NetworkTable::WaitForNews() {
  QEventLoop loop;
  QTimer tick;
  tick.setSingleShot(true);
  connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
  tick.start(kWaitTickMs);
  m_waitLoop = &loop;
  loop.exec();
  m_waitLoop = nullptr;
}

void NetworkTable::Close(const QString& why) {
  if (m_closed) return;
  m_closed = true;
  m_retry.stop();
  m_pump.stop();
  m_events.clear();
  if (m_waitLoop != nullptr) m_waitLoop->quit();
  ServeTurnWaiter();
  m_host.NetworkTableClosed(why);
}

/*
 * Runs one server table around a NetDeal, with persons seated through their links and the rest of
 * the table driven by one single-shot timer. Every change goes through AfterChange, which counts a
 * new step in m_seq, plans the next timed action (start a deal, a computer move or finish) and
 * sends each connected person its SeatState. A person's move must name the current step; a
 * computer move is asked of ComputerMoves and dropped if the step changed while it was decided. A
 * dropped person keeps the seat for reconnectSeconds, and a computer player acts on its turns
 * meanwhile; Housekeep then hands the seat to the computer, and the table finishes when no person
 * is kept, the deals are done or its time is up.
 */
#include "net/net_table.h"

#include <algorithm>
#include <utility>

#include "net/client_link.h"
#include "net/seat_state_of.h"
#include "net/steady_ms.h"
#include "net/table_code.h"
#include "players/card_player.h"
#include "rules/trick.h"

NetTable::NetTable(const TableSetup& setup, const ServerLimits& limits, ComputerMoves& computers, QObject* parent)
    : QObject(parent), m_setup(setup), m_limits(limits), m_computers(computers), m_createdMs(SteadyMs()) {
  m_deal.Configure(setup.game, setup.level);
  // Three different built-in personalities, for the computer players and for
  // whoever stands in for a person.
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  // picked holds each seat's draw; a draw is repeated until it differs from seats 1 and 2, so seat
  // 1 takes any, seat 2 differs from seat 1 and seat 3 from both. The list needs at least three
  // players or seat 3's loop never ends.
  int picked[SEATS] = {-1, -1, -1, -1};
  for (int seat = 1; seat < SEATS; ++seat) {
    int p;
    do {
      p = static_cast<int>(m_random.Below(static_cast<std::uint32_t>(builtIn.size())));
    } while (p == picked[1] || p == picked[2]);
    picked[seat] = p;
    m_deal.SetPlayer(seat, builtIn[static_cast<std::size_t>(p)]);
  }
  // Single shot: each Schedule restarts it, and PlanNext stops it before anything new is planned.
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &NetTable::OnTimer);
}

int NetTable::SeatOf(const ClientLink* link) const {
  for (int seat = 1; seat < SEATS; ++seat)
    if (link != nullptr && m_seats[seat].link == link) return seat;
  return 0;
}

bool NetTable::PersonPresent(int seat) const {
  // The QPointer goes null when the link is destroyed, so a seat whose connection dropped does not
  // count as present.
  return m_seats[seat].kind == SeatKind::PERSON && !m_seats[seat].link.isNull();
}

// Counts seats still held for a person, those waiting for a dropped connection included.
bool NetTable::AnyPersonKept() const {
  for (int seat = 1; seat < SEATS; ++seat)
    if (m_seats[seat].kind == SeatKind::PERSON) return true;
  return false;
}

bool NetTable::SeatPerson(ClientLink* link, const QString& name, bool created) {
  if (m_finished) return false;
  int seat = 1;
  while (seat < SEATS && m_seats[seat].kind == SeatKind::PERSON) ++seat;
  if (seat == SEATS) return false;
  Seat& s = m_seats[seat];
  s.kind = SeatKind::PERSON;
  s.link = link;
  s.token = NewSeatToken();
  s.name = name;
  s.goneSinceMs = -1;
  link->SeatAt(this, seat);
  link->Send(EncodeSeated(m_setup.code, seat, s.token, created, false));
  bool full = true;
  // A deal starts by itself only when all three seats have connected persons and none has begun;
  // otherwise the others are just told.
  for (int k = 1; k < SEATS; ++k) full = full && PersonPresent(k);
  if (m_deal.Phase() == DealPhase::WAITING && full)
    StartDeal();
  else
    AfterChange();
  return true;
}

bool NetTable::Resume(ClientLink* link, const QString& token) {
  if (m_finished || token.isEmpty()) return false;
  for (int seat = 1; seat < SEATS; ++seat) {
    Seat& s = m_seats[seat];
    if (s.kind != SeatKind::PERSON || s.token != token) continue;
    // The same person on a new connection: the old one goes.
    if (ClientLink* old = s.link.data(); old != nullptr && old != link) {
      old->Unseat();
      old->Close(QStringLiteral("the seat was taken back on another connection"));
    }
    s.link = link;
    s.goneSinceMs = -1;
    link->SeatAt(this, seat);
    link->Send(EncodeSeated(m_setup.code, seat, s.token, false, true));
    AfterChange();
    return true;
  }
  return false;
}

void NetTable::Disconnected(ClientLink* link) {
  const int seat = SeatOf(link);
  if (seat == 0 || m_finished) return;
  // The seat keeps kind PERSON, so it is held for a reconnect while PlanNext gives its turns to
  // the computer player.
  m_seats[seat].link = nullptr;
  m_seats[seat].goneSinceMs = SteadyMs();
  AfterChange();
}

void NetTable::FreeSeat(int seat) {
  Seat& s = m_seats[seat];
  s.kind = SeatKind::COMPUTER;
  s.link = nullptr;
  s.token.clear();
  s.name.clear();
  s.goneSinceMs = -1;
}

void NetTable::Housekeep(std::int64_t nowMs) {
  if (m_finished) return;
  // The table's life in minutes from creation: with tableMinutes of 30, it finishes once 1,800,000
  // ms have passed.
  if (nowMs - m_createdMs > std::int64_t{m_limits.tableMinutes} * 60000) {
    Finish("time_up");
    return;
  }
  bool changed = false;
  for (int seat = 1; seat < SEATS; ++seat) {
    const Seat& s = m_seats[seat];
    // With reconnectSeconds of 60, a seat dropped more than 60,000 ms ago is freed; its token is
    // cleared, so Resume can no longer find it.
    if (s.kind == SeatKind::PERSON && s.link.isNull() && s.goneSinceMs >= 0 &&
        nowMs - s.goneSinceMs > std::int64_t{m_limits.reconnectSeconds} * 1000) {
      FreeSeat(seat);
      changed = true;
    }
  }
  if (!changed) return;
  if (!AnyPersonKept())
    Finish("empty");
  else
    AfterChange();
}

void NetTable::Finish(const char* reason) {
  // A second call does nothing, and stopping the timer keeps any planned action from firing
  // afterwards.
  if (m_finished) return;
  m_finished = true;
  m_timer.stop();
  for (int seat = 1; seat < SEATS; ++seat) {
    if (ClientLink* link = m_seats[seat].link.data()) {
      link->Send(EncodeTableOver(reason, m_dealNumber));
      link->Unseat();
    }
    m_seats[seat].link = nullptr;
  }
  // Emitted only once, guarded by m_finished.
  emit finished(this);
}

void NetTable::Handle(ClientLink* link, const Request& r) {
  const int seat = SeatOf(link);
  if (seat == 0 || m_finished) {
    link->Send(EncodeError("not_seated", QStringLiteral("take a seat first")));
    return;
  }
  // seat is optional in a request (0); when given it must be the sender's own.
  if (r.seat != 0 && r.seat != seat) {
    link->Send(EncodeError("not_your_seat", QStringLiteral("you sit in seat %1").arg(seat)));
    return;
  }
  switch (r.type) {
    case RequestType::START:
      if (m_deal.Phase() == DealPhase::WAITING)
        StartDeal();
      else
        link->Send(EncodeError("already_started", {}));
      return;
    case RequestType::BID:
    case RequestType::PLAY:
    case RequestType::PASS:
      Move(link, seat, r);
      return;
    case RequestType::CHAT:
      for (int k = 1; k < SEATS; ++k)
        if (ClientLink* other = m_seats[k].link.data()) other->Send(EncodeChat(seat, r.phrase));
      return;
    case RequestType::LEAVE:
      // Only the leaving person is told the table is over for it; the seat goes to the computer
      // player.
      FreeSeat(seat);
      link->Send(EncodeTableOver("left", m_dealNumber));
      link->Unseat();
      if (!AnyPersonKept())
        Finish("empty");
      else
        AfterChange();
      return;
    // Every other request type reaching a seated link is answered with already_seated.
    default:
      link->Send(EncodeError("already_seated", {}));
      return;
  }
}

void NetTable::Move(ClientLink* link, int seat, const Request& r) {
  // A move must name the step it was made on: a client that saw step 41 while the table is at 42
  // gets stale and nothing happens.
  if (r.seq != m_seq) {
    link->Send(EncodeError("stale", QStringLiteral("the table is at step %1").arg(m_seq)));
    return;
  }
  MoveError e = MoveError::NONE;
  if (r.type == RequestType::BID)
    e = m_deal.Bid(seat, r.bid, Bidder::Person);
  else if (r.type == RequestType::PLAY)
    e = m_deal.Play(seat, r.cards.data(), static_cast<int>(r.cards.size()));
  else
    e = m_deal.Pass(seat, r.phrase);
  if (e != MoveError::NONE) {
    link->Send(EncodeError(MoveErrorName(e), {}));
    return;
  }
  // true: this step carries the deal's event to the seats.
  AfterChange(true);
}

void NetTable::StartDeal() {
  m_deal.Start(m_random);
  // Counted after the deal starts, so the first deal is number 1.
  ++m_dealNumber;
  AfterChange(true);
}

void NetTable::AfterChange(bool dealMoved) {
  if (m_finished) return;
  // Every change is a new step, joins and drops included, so moves and computer decisions keyed to
  // an earlier step are refused.
  ++m_seq;
  if (dealMoved) m_eventSeq = m_seq;
  PlanNext();
  for (int seat = 1; seat < SEATS; ++seat)
    if (PersonPresent(seat)) SendState(seat);
}

void NetTable::PlanNext() {
  m_timer.stop();
  m_next = Next::NOTHING;
  m_turnDeadlineMs = -1;
  switch (m_deal.Phase()) {
    case DealPhase::WAITING:
      // Scheduled with 0 ms rather than finishing here, so the finish happens from the timer after
      // this change has been sent.
      if (!AnyPersonKept()) {
        m_finishReason = "empty";
        Schedule(Next::FINISH, 0);
      }
      return;
    case DealPhase::OVER:
      // deals of 0 never finishes this way; with deals of 5, the finish comes once the fifth deal
      // is over.
      if (m_setup.deals > 0 && m_dealNumber >= m_setup.deals) {
        m_finishReason = "deals_done";
        Schedule(Next::FINISH, 0);
      } else if (!AnyPersonKept()) {
        m_finishReason = "empty";
        Schedule(Next::FINISH, 0);
      } else {
        Schedule(Next::START_DEAL, m_limits.nextDealMs);
      }
      return;
    case DealPhase::BIDDING:
    case DealPhase::PLAYING:
      break;
  }
  const int seat = m_deal.TurnSeat();
  // A computer seat, or a person whose connection dropped, moves after the computer pause.
  if (!PersonPresent(seat)) {
    Schedule(Next::COMPUTER, m_limits.computerPauseMs);
    return;
  }
  // When the person's time is up the computer player moves for it.
  m_turnDeadlineMs = SteadyMs() + std::int64_t{m_limits.turnSeconds} * 1000;
  // A present person gets turnSeconds; if the timer fires first, the computer player moves for the
  // seat.
  Schedule(Next::COMPUTER, m_limits.turnSeconds * 1000);
}

void NetTable::Schedule(Next next, int ms) {
  m_next = next;
  m_timer.start(ms);
}

void NetTable::OnTimer() {
  // m_next is cleared before the action runs, so the action may schedule the next one itself.
  const Next next = std::exchange(m_next, Next::NOTHING);
  switch (next) {
    case Next::START_DEAL: StartDeal(); break;
    case Next::COMPUTER: ComputerAct(); break;
    case Next::FINISH: Finish(m_finishReason); break;
    case Next::NOTHING: break;
  }
}

void NetTable::SendState(int seat) {
  ClientLink* link = m_seats[seat].link.data();
  if (link == nullptr) return;
  SeatState st;
  st.seq = m_seq;
  st.code = m_setup.code;
  st.deal = m_dealNumber;
  st.deals = m_setup.deals;
  for (int k = 1; k < SEATS; ++k) {
    const Seat& s = m_seats[k];
    st.seats[k].kind = s.kind;
    st.seats[k].connected = PersonPresent(k);
    st.seats[k].name = s.name;
    // Totals are read from the deal's player records for each seat.
    st.seats[k].total = m_deal.State().m_player[k].totalScore;
  }
  FillDealView(m_deal, seat, st);
  // The event is told once, with the step it made.
  if (m_eventSeq != m_seq) st.event = SeatEvent{};
  // Time left is clamped at 0.
  if (m_turnDeadlineMs >= 0) st.timeLeftMs = static_cast<int>(std::max<std::int64_t>(0, m_turnDeadlineMs - SteadyMs()));
  link->Send(SeatStateText(st));
}

void NetTable::ComputerAct() {
  if (m_finished) return;
  const DealPhase phase = m_deal.Phase();
  if (phase != DealPhase::BIDDING && phase != DealPhase::PLAYING) return;
  // A pass with no choice is made at once with a random phrase, without asking the computer
  // players.
  if (m_deal.MustPass()) {
    m_deal.Pass(m_deal.TurnSeat(), static_cast<int>(m_random.Below(PASS_PHRASES)));
    AfterChange(true);
    return;
  }
  // The step is captured so the answer can be matched to the state it was asked about.
  const std::int64_t seq = m_seq;
  m_computers.Decide(m_deal.PositionToAct(), this, [this, seq](const ComputerMove& move) {
    ApplyComputerMove(seq, move);
  });
}

void NetTable::ApplyComputerMove(std::int64_t seq, const ComputerMove& move) {
  // Someone moved, joined or left while the computer thought: it thinks again.
  if (seq != m_seq || m_finished) return;
  const int seat = m_deal.TurnSeat();
  MoveError e = MoveError::NONE;
  if (move.bidding) {
    // A bid above the current one is capped at 3, anything else becomes 0: with a current bid of
    // 2, a move of 2 gives 0 and a move of 5 gives 3.
    const int bid = move.bid > m_deal.State().m_bid ? std::min(move.bid, 3) : 0;
    e = m_deal.Bid(seat, bid, Bidder::Computer);
  } else if (move.decision.choice < 0) {
    e = m_deal.Pass(seat, static_cast<int>(m_random.Below(PASS_PHRASES)));
  } else {
    int cards[MAX_PLAY_CARDS];
    std::copy_n(move.decision.cards, move.decision.cardCount, cards);
    e = m_deal.Play(seat, cards, move.decision.cardCount);
  }
  // The fallback bids 0, lays one card when leading, or passes with phrase 0, so the turn always
  // moves on.
  if (e != MoveError::NONE) {
    // Never expected; the deal must go on all the same.
    const DealState& s = m_deal.State();
    if (m_deal.Phase() == DealPhase::BIDDING) {
      m_deal.Bid(seat, 0, Bidder::Computer);
    } else if (m_deal.Leads(seat)) {
      // SortHand keeps hands in ascending id order, so this is the hand's highest id.
      const int lowest = s.m_hand[seat][s.m_handLen[seat] - 1];
      m_deal.Play(seat, &lowest, 1);
    } else {
      m_deal.Pass(seat, 0);
    }
  }
  // Called whatever the outcome, since a move was made either way.
  AfterChange(true);
}

#include "table/auto_play.h"

#include <QTimer>
#include <algorithm>
#include <memory>

#include "ai/bid_choice.h"
#include "flow/bidding_flow.h"
#include "flow/hand_flow.h"
#include "flow/human_turn.h"
#include "rules/bidding.h"

namespace {

int CardsAtTable(const SearchPosition& pos) {
  int n = 0;
  for (int seat = 1; seat < SEATS; ++seat) n += std::max(pos.aiCardsLeft[seat], 0);
  return n;
}

// The driver's depth rule for the neutral speed. Run on the worker thread:
// the personality draw reseeds the generator of the thread it runs on.
void SetPlayDepth(SearchPosition& pos) {
  const Personality& p = pos.personality[SEAT_HUMAN];
  const float x = DrawPersonality(p.randomness, static_cast<float>(p.speed), pos.clock);
  pos.searchDepth = std::clamp(SearchDepthFor(x, CardsAtTable(pos)), 0, MAX_SEARCH_DEPTH);
}

// Raises exactly the decision's cards, as the player would before 出牌.
void RaiseCards(TableDeal& s, TableView& view, const TurnDecision& d) {
  LowerRaisedCards(s, view, false);
  const int n = std::clamp(s.m_handLen[SEAT_HUMAN], 0, MAX_HAND);
  const int frames = std::clamp(s.Human().animFrames, 0, 2);
  for (int i = 0; i < n; ++i) {
    const int card = s.m_hand[SEAT_HUMAN][i];
    if (card < 0 || std::find(d.cards, d.cards + d.cardCount, card) == d.cards + d.cardCount) continue;
    s.m_selected[i] = 1;
    view.PlaceCard(card, SEAT_HUMAN, i, n, frames);
  }
  ClassifySelection(s);
  view.RenderTable(1);
}

}  // namespace

AutoPlayTurn HumanTurnOf(const TableDeal& s, const TableView& view) {
  if (s.m_dealOver != 0 || s.m_turnSeat != SEAT_HUMAN || s.m_abort) return AutoPlayTurn::NONE;
  if (s.m_bidTurns < 3)
    return view.IsButtonVisible(BTN_NO_BID) && view.IsButtonEnabled(BTN_NO_BID) ? AutoPlayTurn::BID
                                                                               : AutoPlayTurn::NONE;
  return s.m_busy == 0 && view.IsButtonVisible(BTN_PLAY) ? AutoPlayTurn::PLAY : AutoPlayTurn::NONE;
}

SearchPosition AutoPlayPosition(const TableDeal& s, AutoPlayTurn turn) {
  SearchPosition pos = MakeSearchPosition(s);
  pos.turnSeat = SEAT_HUMAN;
  pos.personality[SEAT_HUMAN] = AUTO_PLAY_PERSONALITY;
  if (turn == AutoPlayTurn::PLAY) {
    // As the driver prepares a computer seat's turn.
    for (int seat = 1; seat < SEATS; ++seat) pos.aiCardsLeft[seat] = s.m_handLen[seat];
  }
  return pos;
}

AutoPlay::AutoPlay(TableDeal& deal, TableView& view, QObject* parent)
    : QObject(parent), m_deal(deal), m_view(view) {}

AutoPlay::~AutoPlay() {
  m_abort = 1;
  m_worker.Join();
}

void AutoPlay::SetDeciders(BidChooser bid, TurnDecider turn) {
  m_chooseBid = std::move(bid);
  m_decideTurn = std::move(turn);
}

void AutoPlay::SetOn(bool on) {
  if (on == m_on) return;
  m_on = on;
  ++m_generation;
  m_pending = false;
  if (!on) m_abort = 1;  // a search still out gives up; its answer is not wanted
  emit Switched(on);
  if (on) HumanMayAct();
}

void AutoPlay::HumanMayAct() {
  if (!m_on || m_pending) return;
  const AutoPlayTurn turn = HumanTurnOf(m_deal, m_view);
  if (turn == AutoPlayTurn::NONE) return;
  // An older search has not come back yet: its return looks again.
  if (m_worker.Running()) return;
  Launch(turn);
}

AutoPlay::Moment AutoPlay::MomentOf(const TableDeal& s, AutoPlayTurn turn) {
  Moment m;
  m.turn = turn;
  std::copy(std::begin(s.m_owner), std::end(s.m_owner), m.owners);
  m.bidTurns = s.m_bidTurns;
  m.bid = s.m_bid;
  m.lastPlaySeat = s.m_lastPlaySeat;
  m.tablePattern = s.m_tablePattern;
  return m;
}

void AutoPlay::Launch(AutoPlayTurn turn) {
  m_pending = true;
  m_moment = MomentOf(m_deal, turn);
  m_abort = 0;
  SearchPosition pos = AutoPlayPosition(m_deal, turn);
  pos.abort = &m_abort;
  // The computer players' own decision, as they make it now.
  const FairMode mode = m_fairMode ? m_fairMode() : FairMode{};
  BidChooser chooseBid = m_chooseBid;
  if (!chooseBid)
    chooseBid = [mode](const SearchPosition& p) { return mode.on ? ChooseFairBid(p, mode.settings) : ChooseBid(p); };
  TurnDecider decideTurn = m_decideTurn;
  if (!decideTurn) decideTurn = [mode](const SearchPosition& p) { return DecideTurn(p, mode); };
  // Written by the worker while it runs, read on the GUI thread once it is joined.
  auto result = std::make_shared<Decision>();
  m_worker.Run(
      m_generation,
      [result, pos, turn, chooseBid, decideTurn]() mutable {
        if (turn == AutoPlayTurn::BID) {
          result->bid = chooseBid(pos);
        } else {
          SetPlayDepth(pos);
          result->turn = decideTurn(pos);
        }
      },
      [this, result](std::uint64_t generation) { OnDecisionReady(generation, *result); });
}

void AutoPlay::OnDecisionReady(std::uint64_t generation, const Decision& decision) {
  if (!IsCurrent(generation)) {
    // Turned off since: dropped. If it is on again, it decides afresh.
    HumanMayAct();
    return;
  }
  if (decision.turn.aborted || m_deal.m_abort) return;
  const int pause = m_moment.turn == AutoPlayTurn::PLAY ? decision.turn.thinkMs / m_thinkingDivisor : 0;
  QTimer::singleShot(std::max(pause, 0), this, [this, generation, decision] { Offer(generation, decision); });
}

void AutoPlay::Offer(std::uint64_t generation, const Decision& decision) {
  if (!IsCurrent(generation)) return;
  const auto step = [this, generation, decision] {
    if (!IsCurrent(generation)) return;
    m_pending = false;
    if (HumanTurnOf(m_deal, m_view) != m_moment.turn || !(MomentOf(m_deal, m_moment.turn) == m_moment)) {
      // The table has moved on: nothing of the old decision applies.
      HumanMayAct();
      return;
    }
    CarryOut(decision);
  };
  if (!m_gate) return step();
  if (!m_gate(step))
    QTimer::singleShot(STEP_RETRY_MS, this, [this, generation, decision] { Offer(generation, decision); });
}

void AutoPlay::CarryOut(const Decision& decision) {
  TableDeal& s = m_deal;
  if (m_moment.turn == AutoPlayTurn::BID) {
    // Like a computer seat's bid: one that is not above the highest is no bid.
    const int bid = decision.bid > s.m_bid ? std::min(decision.bid, 3) : 0;
    emit ActingForHuman();
    OnBidButton(s, m_view, BTN_NO_BID + bid);
    return;
  }
  const TurnDecision& d = decision.turn;
  const bool leading = s.m_lastPlaySeat == SEAT_HUMAN;
  if (d.choice < 0 && !leading) {
    LowerRaisedCards(s, m_view, false);  // no question about raised cards
    emit ActingForHuman();
    PassTurn(s, m_view);
    return;
  }
  if (d.choice >= 0) RaiseCards(s, m_view, d);
  if (d.choice < 0 || s.m_selPattern != d.choice || !IsLegalPlay(s.m_selPattern, leading, s.m_tablePattern)) {
    // Not a play the table takes: the player has the turn again.
    SetOn(false);
    return;
  }
  emit ActingForHuman();
  PlaySelection(s, m_view);
}

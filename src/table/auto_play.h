// 托管: the computer players decide for the human's seat while the player
// lets them. The bid comes from the computer players' bid choice and every
// play or pass from their play search, made for seat 2 with a neutral
// personality, on a worker thread over a copy of the deal; the table then
// carries it out through the human's own bid, play and pass, so the pauses,
// sounds and card motion are the usual ones.
//
// Turning it off drops whatever was decided for it and not yet carried out:
// a search still running is told to give up and its answer is thrown away.
// It is never on when the program starts and is not kept anywhere.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "ai/fair_decision.h"
#include "ai/search_position.h"
#include "ai/turn_decision.h"
#include "flow/table_deal.h"
#include "flow/table_view.h"
#include "table/worker/decision_worker.h"

// 出牌速度 50, 保守度 50, 合作度 50, 随机度 0.
inline constexpr Personality AUTO_PLAY_PERSONALITY{50, 50, 50, 0};

// What the seat is asked for at this moment of the deal.
enum class AutoPlayTurn { NONE, BID, PLAY };

// The human must bid (the bid buttons are offered) or play (the runner has
// handed over and shows 出牌); NONE otherwise.
AutoPlayTurn HumanTurnOf(const TableDeal& s, const TableView& view);

// The position the computer players' decision for seat 2 works on: the deal
// as the computer seats would see it, seat 2 to act with the neutral
// personality, and for a play the search depth of the driver's rule.
SearchPosition AutoPlayPosition(const TableDeal& s, AutoPlayTurn turn);

class AutoPlay : public QObject {
  Q_OBJECT
 public:
  using BidChooser = std::function<int(const SearchPosition&)>;
  using TurnDecider = std::function<TurnDecision(const SearchPosition&)>;
  using FairModeSource = std::function<FairMode()>;

  // The deal and the view must outlive it.
  AutoPlay(TableDeal& deal, TableView& view, QObject* parent = nullptr);
  // A search still running gives up and is waited for.
  ~AutoPlay() override;

  AutoPlay(const AutoPlay&) = delete;
  AutoPlay& operator=(const AutoPlay&) = delete;

  // Its steps go through the gate; a refused one is offered again shortly.
  void SetStepGate(StepGate gate) { m_gate = std::move(gate); }
  // Divides the thinking pause (tests play many deals).
  void SetThinkingDivisor(int divisor) { m_thinkingDivisor = divisor > 0 ? divisor : 1; }
  // How the computer seats decide (seeing every hand, or fairly), asked
  // afresh for every decision; without it they see every hand.
  void FollowFairMode(FairModeSource mode) { m_fairMode = std::move(mode); }
  // Other decisions than the computer players' own (tests); null restores
  // those. Both run on the worker thread.
  void SetDeciders(BidChooser bid, TurnDecider turn);

  bool IsOn() const { return m_on; }
  // On: decides for the human from now on. Off: at once, dropping anything
  // decided and not yet carried out.
  void SetOn(bool on);

  // Whenever something may have made it the human's turn (the window calls
  // it after each of its operations): while on and nothing is under way,
  // starts deciding for the human.
  void HumanMayAct();

  // A decision is being searched, waits out its thinking pause or waits for
  // the window to carry it out.
  bool Deciding() const { return m_pending; }

 signals:
  // It was turned on or off.
  void Switched(bool on);
  // It is about to bid, play or pass for the human (the deal history marks
  // the deal as played under 托管 before the step can end it).
  void ActingForHuman();

 private:
  // The deal as the decision found it; the decision is carried out only
  // while nothing of it has changed.
  struct Moment {
    AutoPlayTurn turn = AutoPlayTurn::NONE;
    std::int32_t owners[CARD_COUNT] = {};
    std::int32_t bidTurns = 0, bid = 0, lastPlaySeat = 0, tablePattern = 0;
    bool operator==(const Moment&) const = default;
  };
  struct Decision {
    int bid = 0;
    TurnDecision turn;
  };

  static Moment MomentOf(const TableDeal& s, AutoPlayTurn turn);
  bool IsCurrent(std::uint64_t generation) const { return m_on && generation == m_generation; }
  void Launch(AutoPlayTurn turn);
  void OnDecisionReady(std::uint64_t generation, const Decision& decision);
  void Offer(std::uint64_t generation, const Decision& decision);
  void CarryOut(const Decision& decision);

  TableDeal& m_deal;
  TableView& m_view;
  StepGate m_gate;
  FairModeSource m_fairMode;
  BidChooser m_chooseBid;    // null: the computer players' bid choice
  TurnDecider m_decideTurn;  // null: the computer players' play search
  int m_thinkingDivisor = 1;

  bool m_on = false;
  std::uint64_t m_generation = 0;  // changes whenever it is turned on or off
  bool m_pending = false;
  Moment m_moment;

  AbortFlag m_abort;  // tells the worker's search to give up
  // Its searches, ticketed with the generation they were made for.
  DecisionWorker m_worker;
};

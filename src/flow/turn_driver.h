// The computer-turn driver: plays the computer seats' turns on the deal
// state until the human must act or a seat goes out. Split into steps so the
// window can run the search (DecideComputerTurn) on a worker thread and do
// the rest on its own thread; RunComputerTurns composes them synchronously.
#pragma once

#include "ai/search_position.h"
#include "ai/turn_decision.h"
#include "flow/table_deal.h"
#include "flow/table_view.h"

// Seat 2's turn. Returns true when the play on the table cannot be beaten and
// the human passed automatically (the turn is then seat 3's); false when the
// human has something to decide (hand over with HandOverToHuman).
bool HumanTurnStep(TableDeal& s, TableView& view);

// A computer seat's turn, before the search: the search depth
// (m_searchDepth), the working card counts, the avatar's thinking animation.
// Returns the copy the search works on.
SearchPosition PrepareComputerTurn(TableDeal& s, TableView& view);

struct TurnOutcome {
  enum Kind {
    NEXT_TURN,      // m_turnSeat acts next (seat 2: HumanTurnStep, then maybe HandOverToHuman)
    SEAT_WENT_OUT,  // seat played its last card: the caller ends the deal (EndDeal)
    DROPPED,        // aborted or no longer the turn it was made for: nothing changed
  };
  Kind kind = NEXT_TURN;
  int seat = 0;
};

// Carries out the decision (after its thinking pause has been waited):
// the pass or the play with its texts, sounds, card moves and pauses.
TurnOutcome ApplyComputerTurn(TableDeal& s, TableView& view, const TurnDecision& decision);

// Shows the human's Play, Pass and Hint buttons; nothing when m_abort is set.
void HandOverToHuman(TableDeal& s, TableView& view);

struct DriverResult {
  // STOPPED: m_abort is set, or no computer seat is to act in a running deal.
  enum Kind { HUMAN_TO_ACT, SEAT_WENT_OUT, STOPPED };
  Kind kind = HUMAN_TO_ACT;
  int seat = 0;  // the seat that went out
};

// All of the above in one go, waiting each thinking pause with view.Pause.
// A seat that goes out is returned; ending the deal is the caller's.
DriverResult RunComputerTurns(TableDeal& s, TableView& view);

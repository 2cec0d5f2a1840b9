// Everything the flow of a deal asks of the table: moving cards, redrawing, sounds,
// pauses, buttons, questions. The window implements it; tests record it.
#pragma once

#include <string>

#include "rules/deal_step.h"

struct DealState;
struct TableDeal;

// Control ids of the table window's buttons.
enum ButtonId : int {
  BTN_NO_BID = 1001,
  BTN_BID_1 = 1002,
  BTN_BID_2 = 1003,
  BTN_BID_3 = 1004,
  BTN_PLAY = 1005,
  BTN_PASS = 1008,
  BTN_HINT = 1010,
};

// The questions the flow asks the player; the window words them.
enum class Question {
  PASS_WITH_CARDS_RAISED,  // passing although cards are raised
  LEAVE_UNFINISHED_DEAL,   // leaving a deal in progress, which counts as a forfeit
};

// Cards that lay face down and are about to be shown.
enum class ShownCards {
  BOTTOM,  // the bottom cards, as the digger takes them
  HANDS,   // the hands left, as the deal ends
};

// PumpAndCheckSkip results.
inline constexpr int PUMP_QUIT = 0;
inline constexpr int PUMP_IDLE = 1;
inline constexpr int PUMP_SKIP = 2;

class TableView {
 public:
  virtual ~TableView() = default;

  // Moves the card to its slot (target from ComputeCardTarget) in `frames` steps.
  virtual void PlaceCard(int card, int zone, int slot, int slotCount, int frames) = 0;
  // Mode 1: everything but the avatar buttons; mode 0: the whole window.
  virtual void RenderTable(int mode) = 0;
  // A wave file by name ("outcard.wav"); callers check the sound option.
  virtual void PlaySound(const std::string& wavName) = 0;
  // Waits while the window keeps painting and taking card clicks.
  virtual void Pause(int milliseconds) = 0;
  // Lets waiting events run; PUMP_SKIP when a key or left click is waiting.
  virtual int PumpAndCheckSkip() = 0;

  virtual void ShowButton(int id, bool visible) = 0;
  virtual void EnableButton(int id, bool enabled) = 0;
  virtual bool IsButtonVisible(int id) const = 0;
  virtual bool IsButtonEnabled(int id) const = 0;

  // Yes/No question with the question icon; true for Yes.
  virtual bool AskYesNo(Question question) = 0;

  virtual void RefreshAvatarButtons() = 0;
  virtual void UpdateAvatarTip(int position) = 0;
  // The seat's avatar shrinks and grows again with its new picture.
  virtual void AnimateAvatarChange(int seat) = 0;
  // Starts the 300 ms bobbing timer of a seat's avatar.
  virtual void StartAvatarTimer(int seat) = 0;

  // The computer players' bid for a computer seat, 0..3.
  virtual int ChooseBid(const DealState& s, int seat) = 0;
  // Hands the turn to the computer players (the worker).
  virtual void StartComputerTurns() = 0;
  // Shows the deal result (which applies the score as it opens); true when
  // the player asked for another deal.
  virtual bool ShowDealResult() = 0;
  // Copies the seat records back into the rosters and keeps them on disk.
  virtual void WriteBackSeats() = 0;

  // What just happened in the deal, for whoever keeps a record of it: once
  // per deal dealt, bid, play, pass and end. It must not change the deal.
  virtual void NoteDealStep(const DealState&, const DealStep&) {}
  // The deal stands between two steps: everything the last one changed is in
  // the state, and the deal can go on from here (the pack shuffled, a bid, the
  // bottom cards taken, a play or a pass). Whoever keeps the deal in progress
  // on disk keeps it now. It must not change the deal.
  virtual void DealSettled(const TableDeal&) {}
  // Face-down cards are about to be turned up. A table that does not know
  // them yet (a networked one) learns them now and puts them in place.
  virtual void CardsAboutToShow(TableDeal&, ShownCards) {}
  // A new deal is asked for (the deal command, a click on the pack). False
  // when the cards are dealt elsewhere (a networked table's server): the
  // table has passed the wish on and the flow deals nothing.
  virtual bool DealsHere() { return true; }
};

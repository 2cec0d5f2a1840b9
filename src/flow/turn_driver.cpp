/*
 * Drives the turns of a deal. RunComputerTurns loops while the deal goes on: at the human's turn
 * it passes for him when another seat laid a top-of-kind pattern, and otherwise shows his buttons
 * and returns. At a computer seat it prepares a search position, asks DecideComputerTurn for a
 * decision, waits its thinking time, then applies it as a pass or a play. A decision that no
 * longer fits the deal is dropped and stops the loop. After a pass, or a play that leaves the seat
 * cards, the status names the seat to play, the table is redrawn and DealSettled is called.
 */
#include "flow/turn_driver.h"

#include <algorithm>
#include <string>

#include "ai/search_context.h"
#include "flow/hand_flow.h"
#include "flow/human_turn.h"
#include "flow/table_calls.h"
#include "rules/trick.h"

namespace {

StatusNote TurnNote(int seat) { return seat == SEAT_HUMAN ? Note(StatusKind::YOUR_TURN) : WaitingFor(seat); }

// A pass phrase in front of the seat; when the seat before it passed too,
// both phrases stay a second and go, and the turn moves on.
// phrase: the pass phrase when it is known already (-1: drawn now).
void ShowPass(TableDeal& s, TableView& view, int seat, int phrase = -1) {
  // A negative phrase draws one from the generator here, as for the human's pass; a computer
  // decision brings its own.
  const DealStep step = ApplyPass(s, seat, phrase >= 0 ? phrase : static_cast<int>(NextRandom() % PASS_PHRASES));
  view.NoteDealStep(s, step);
  // The status stays blank while the pass phrase shows, and is set for whoever m_turnSeat names
  // once the passes are cleared.
  s.m_status = StatusNote();
  view.RenderTable(1);
  if (BothPassed(s, seat)) view.Pause(1000);
  ClearPasses(s, seat);
  s.m_status = TurnNote(s.m_turnSeat);
  view.RenderTable(1);
  view.DealSettled(s);
}

// The first card the seat's hand will show once packed, or -1.
int FirstCardOf(const TableDeal& s, int seat) {
  // Walks the cards in display order, so the result is the card the packed hand shows first, not
  // the first entry of m_hand.
  for (int k = 0; k < CARD_COUNT; ++k) {
    const int card = CardInDisplayOrder(s, k);
    if (s.m_owner[card] == seat) return card;
  }
  return -1;
}

// Whether the computer hands lie face down (the reveal key turns them up).
bool ComputerHandsHidden(const TableDeal& s, int seat) {
  const int other = seat == SEAT_ONE ? SEAT_THREE : SEAT_ONE;
  const int first = s.m_handLen[other] > 0 ? s.m_hand[other][0] : -1;
  // With no card to look at, the reveal key decides.
  if (first < 0 || first >= CARD_COUNT) return s.m_revealAll == 0;
  return s.m_cardPos[first].faceUp == 0;
}

bool DecisionStillFits(const TableDeal& s, const TurnDecision& d) {
  if (d.aborted || d.seat < 1 || d.seat >= SEATS || d.seat != s.m_turnSeat || s.m_dealOver != 0)
    return false;
  if (d.choice < 0) return true;
  // A play needs a pattern row in range, exactly that row's card count, and every card still owned
  // by the deciding seat; otherwise the deal changed since the search.
  if (d.choice > TOP_PATTERN_ROW || d.cardCount != PatternCardCount(d.choice)) return false;
  for (int i = 0; i < d.cardCount; ++i)
    if (d.cards[i] < 0 || d.cards[i] >= CARD_COUNT || s.m_owner[d.cards[i]] != d.seat) return false;
  return true;
}

TurnOutcome ShowComputerPass(TableDeal& s, TableView& view, int seat, int phrase) {
  // No pass sound and no pause when the table pattern is top of its kind.
  const bool beatable = !IsTopOfKind(s.m_tablePattern);
  if (beatable) PlaySoundIfOn(s, view, "pass.wav");
  ShowPass(s, view, seat, phrase);
  if (beatable && s.m_turnSeat == SEAT_ONE) view.Pause(300);
  return {TurnOutcome::NEXT_TURN, 0};
}

TurnOutcome ApplyPlay(TableDeal& s, TableView& view, int seat, const TurnDecision& d) {
  const CARDPLAYER& options = s.Human();
  const int row = d.choice;
  const int n = d.cardCount;

  // The search lists the cards from the highest face down.
  std::int32_t cards[MAX_PLAY_CARDS];
  std::copy_n(d.cards, n, cards);
  // A search row of A, K, Q is laid as Q, K, A when sortBigFirst is off.
  if (!options.sortBigFirst) std::reverse(cards, cards + n);

  // Taken from the other computer seat's first card, before this play turns any card face up.
  const bool hidden = ComputerHandsHidden(s, seat);
  const int len = s.m_handLen[seat];
  const DealStep step = LayPlay(s, seat, row, cards, n, [&](int c, int k) {
    s.m_cardPos[c].faceUp = 1;
    // With len 10, the card at k 0 swaps into slot 9 and the one at k 1 into slot 8, so a hidden
    // hand shrinks from its end.
    const int last = len - k - 1;
    if (hidden && last >= 0 && last < MAX_HAND) {
      // A face-down row loses its last card rather than one from the middle.
      const int i = HandIndexOf(s, seat, c);
      const int moved = s.m_hand[seat][last];
      if (i >= 0 && moved >= 0 && moved < CARD_COUNT && i != last) {
        // The card that stays takes the played card's x, so the face-down row shows no gap before
        // it is packed.
        std::swap(s.m_cardPos[c].x, s.m_cardPos[moved].x);
        std::swap(s.m_hand[seat][i], s.m_hand[seat][last]);
      }
    }
    view.PlaceCard(c, -seat, k, n, options.animFrames);
    // With animation the sound plays per card; without it, once after the play.
    if (options.animFrames > 0) PlaySoundIfOn(s, view, "outcard.wav");
  });
  view.NoteDealStep(s, step);

  if (IsTopOfKind(row))
    PlaySoundIfOn(s, view, "pass2.wav");  // nobody can beat it
  else if (options.animFrames == 0)
    PlaySoundIfOn(s, view, "outcard.wav");

  // CompletePlay runs first so FirstCardOf sees the hand without the played cards; packing
  // animates only when that card is face up.
  CompletePlay(s, seat);
  const int first = FirstCardOf(s, seat);
  const bool animate = options.animFrames > 0 && first >= 0 && s.m_cardPos[first].faceUp;
  PackHand(s, view, seat, s.m_handLen[seat], animate ? 1 : 0);

  // A seat that went out returns without status or DealSettled, naming the seat in the outcome.
  if (s.m_cardsLeft[seat] <= 0) return {TurnOutcome::SEAT_WENT_OUT, seat};
  s.m_status = TurnNote(s.m_turnSeat);
  view.RenderTable(1);
  view.DealSettled(s);
  if (seat == SEAT_THREE && !IsTopOfKind(row)) view.Pause(500);
  return {TurnOutcome::NEXT_TURN, 0};
}

}  // namespace

bool HumanTurnStep(TableDeal& s, TableView& view) {
  // The human passes without being asked when another seat laid a top-of-kind pattern.
  if (s.m_lastPlaySeat == SEAT_HUMAN || !IsTopOfKind(s.m_tablePattern)) return false;
  ShowPass(s, view, SEAT_HUMAN);
  return true;
}

SearchPosition PrepareComputerTurn(TableDeal& s, TableView& view) {
  const int seat = s.m_turnSeat;
  // The time is fixed once, so the personality draw, the search and the later reseeding all use
  // the same value.
  const CalendarClock now = CalendarClock::Fixed(s.m_clock.Now());
  int atTable = 0;
  // Counts the cards left in all hands, which sets the search depth.
  for (int k = 1; k < SEATS; ++k) atTable += std::max(s.m_handLen[k], 0);
  if (seat >= 1 && seat < SEATS) {
    const CARDPLAYER& player = s.m_player[seat];
    const float x = DrawPersonality(player.randomness, static_cast<float>(player.speed), now);
    s.m_searchDepth = SearchDepthFor(x, atTable);
    s.m_avatarMotion[seat] = 0;
    view.StartAvatarTimer(seat);
  }
  // Copied before MakeSearchPosition builds the position from the state.
  for (int k = 1; k < SEATS; ++k) s.m_aiCardsLeft[k] = s.m_handLen[k];
  SearchPosition pos = MakeSearchPosition(s);
  pos.clock = now;
  return pos;
}

TurnOutcome ApplyComputerTurn(TableDeal& s, TableView& view, const TurnDecision& decision) {
  if (!DecisionStillFits(s, decision)) return {TurnOutcome::DROPPED, 0};
  // The generator stands where the turn's last personality draw left it, so
  // the pass phrase is the same on whichever thread the search ran.
  SeedRandom(static_cast<std::uint32_t>(decision.clock.Now()));
  NextRandom();
  NextRandom();
  const int seat = decision.seat;
  s.m_avatarMotion[seat] += 10;
  if (decision.choice < 0) return ShowComputerPass(s, view, seat, decision.passPhrase);
  return ApplyPlay(s, view, seat, decision);
}

void HandOverToHuman(TableDeal& s, TableView& view) {
  if (s.m_abort) return;
  view.RenderTable(1);
  view.ShowButton(BTN_PLAY, true);
  view.ShowButton(BTN_PASS, true);
  view.ShowButton(BTN_HINT, true);
  const bool leading = s.m_lastPlaySeat == SEAT_HUMAN;
  // Play is enabled only when the raised selection is legal against the table, or as a lead.
  view.EnableButton(BTN_PLAY, IsLegalPlay(s.m_selPattern, leading, s.m_tablePattern));
  view.EnableButton(BTN_PASS, !leading);  // a leader may not pass
  view.EnableButton(BTN_HINT, true);
  s.m_avatarMotion[SEAT_HUMAN] = 0;
  view.StartAvatarTimer(SEAT_HUMAN);
}

DriverResult RunComputerTurns(TableDeal& s, TableView& view) {
  while (s.m_dealOver == 0 && !s.m_abort) {
    if (s.m_turnSeat == SEAT_HUMAN) {
      if (HumanTurnStep(s, view)) continue;
      HandOverToHuman(s, view);
      return {DriverResult::HUMAN_TO_ACT, 0};
    }
    // Any other turn seat ends the loop as STOPPED.
    if (s.m_turnSeat != SEAT_ONE && s.m_turnSeat != SEAT_THREE) break;
    const SearchPosition pos = PrepareComputerTurn(s, view);
    const TurnDecision decision = DecideComputerTurn(pos);
    // An aborted search, like a dropped decision below, stops the loop without changing the deal.
    if (decision.aborted) break;
    if (decision.thinkMs > 0) view.Pause(decision.thinkMs);
    const TurnOutcome outcome = ApplyComputerTurn(s, view, decision);
    if (outcome.kind == TurnOutcome::SEAT_WENT_OUT) return {DriverResult::SEAT_WENT_OUT, outcome.seat};
    if (outcome.kind == TurnOutcome::DROPPED) break;
  }
  return {DriverResult::STOPPED, 0};
}

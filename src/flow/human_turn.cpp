/*
 * Handles the human's turn with the mouse. Clicks hit-test the hand row from the top card down,
 * toggle a card's raised flag, classify the raised cards into m_selPattern and enable the play
 * button when that pattern is legal. A right click on a card runs PlaySelection when the play
 * button is shown and enabled; it lays the cards, repacks the hand and either starts the computer
 * turns or ends the deal. PassTurn hands the turn on without cards. A click on the full pack
 * starts a new deal. Each change of selection resets m_hintCursor, so the hint cycle starts again
 * from the top.
 */
#include "flow/human_turn.h"

#include <algorithm>

#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "flow/hand_flow.h"
#include "flow/table_calls.h"
#include "players/gbk.h"
#include "rules/trick.h"

namespace {


int HumanHandLen(const TableDeal& s) { return std::clamp(s.m_handLen[SEAT_HUMAN], 0, MAX_HAND); }

bool AnyRaised(const TableDeal& s) {
  const int n = HumanHandLen(s);
  return std::any_of(s.m_selected, s.m_selected + n, [](int f) { return f != 0; });
}

bool Inside(int x, int y, int left, int top, int w, int h) {
  // The edges are inclusive: a point at left + w still counts as inside.
  return x >= left && x <= left + w && y >= top && y <= top + h;
}

void HideTurnButtons(TableView& view) {
  for (int id : kTurnButtons) view.ShowButton(id, false);
}

}  // namespace

int HitTestHand(TableDeal& s, int x, int y) {
  TableLayout& l = s.m_layout;
  const int n = HumanHandLen(s);
  const int x0 = HumanRowX(l, n, l.step);
  l.humanHandX = x0;
  // Entries are walked from the last one down, so where cards overlap the top card is hit first.
  for (int i = n - 1; i >= 0; --i) {
    if (s.m_hand[SEAT_HUMAN][i] < 0) continue;  // played, not yet packed away
    // A raised card is tested raise pixels higher, so its hit box moves with it.
    const int top = s.m_selected[i] ? l.humanHandY - l.raise : l.humanHandY;
    if (Inside(x, y, x0 + l.step * i, top, l.cardW, l.cardH)) return i;
  }
  return -1;
}

bool IsOnFullPack(const TableDeal& s, int x, int y) {
  // Only a complete pack counts; a pack that is partly dealt is ignored.
  if (s.m_packSize <= 0 || s.m_pack.count != s.m_packSize) return false;
  // The last id is the top card, and its stored position serves as the hit box.
  const int top = s.m_pack.ids[s.m_pack.count - 1];
  if (top < 0 || top >= CARD_COUNT) return false;
  const CardPos& p = s.m_cardPos[top];
  return Inside(x, y, p.x, p.y, s.m_layout.cardW, s.m_layout.cardH);
}

void ClassifySelection(TableDeal& s) {
  int raised[MAX_HAND];
  const int n = RaisedCards(s, raised);
  s.m_selPattern = ClassifyCards(raised, n);
}

void UpdatePlayButton(TableDeal& s, TableView& view) {
  if (!view.IsButtonVisible(BTN_PLAY)) return;
  // Legality depends on the pattern, on whether the human leads (owns the last play) and on the
  // pattern on the table.
  view.EnableButton(BTN_PLAY, IsLegalPlay(s.m_selPattern, s.m_lastPlaySeat == SEAT_HUMAN, s.m_tablePattern));
}

void OnLeftButtonUp(TableDeal& s, TableView& view, int x, int y) {
  if (IsOnFullPack(s, x, y)) {
    StartDeal(s, view);
    return;
  }
  const int i = HitTestHand(s, x, y);
  if (i < 0) return;
  ToggleHandCard(s, view, i);
}

void ToggleHandCard(TableDeal& s, TableView& view, int i) {
  if (i < 0 || i >= HumanHandLen(s) || s.m_hand[SEAT_HUMAN][i] < 0) return;
  // The sound is chosen before the flag flips, so lowering a raised card plays down.wav.
  if (s.Human().soundOn) view.PlaySound(s.m_selected[i] ? "down.wav" : "up.wav");
  s.m_selected[i] = s.m_selected[i] ? 0 : 1;
  view.PlaceCard(s.m_hand[SEAT_HUMAN][i], SEAT_HUMAN, i, HumanHandLen(s), std::clamp(s.Human().animFrames, 0, 2));
  view.RenderTable(1);
  ClassifySelection(s);
  // A changed selection restarts the hint cycle from the top row.
  s.m_hintCursor = TOP_PATTERN_ROW;
  UpdatePlayButton(s, view);
}

void OnLeftButtonDoubleClick(TableDeal& s, TableView& view, int x, int y) {
  // On a card the two clicks have already toggled it twice.
  if (HitTestHand(s, x, y) >= 0 || !AnyRaised(s)) return;
  const bool animated = s.Human().animFrames > 0;
  LowerRaisedCards(s, view, animated);
  // Without animation, one down sound plays for all the cards instead of one per card.
  if (!animated && s.Human().soundOn) view.PlaySound("down.wav");
  view.RenderTable(1);
  s.m_selPattern = NO_PATTERN;
  s.m_hintCursor = TOP_PATTERN_ROW;
  if (view.IsButtonVisible(BTN_PLAY)) view.EnableButton(BTN_PLAY, false);
}

void OnRightButtonUp(TableDeal& s, TableView& view, int x, int y) {
  // The right button plays only when it is released over a hand card and the play button is both
  // visible and enabled.
  if (HitTestHand(s, x, y) < 0) return;
  if (view.IsButtonVisible(BTN_PLAY) && view.IsButtonEnabled(BTN_PLAY)) PlaySelection(s, view);
}

void OnLeftButtonDown(TableDeal& s, int x, int y) {
  // A press off the hand arms dragging; the flag is not cleared here.
  if (HitTestHand(s, x, y) < 0) s.m_dragArmed = 1;
}

bool WantsHandCursor(TableDeal& s, int x, int y) {
  return HitTestHand(s, x, y) >= 0 || IsOnFullPack(s, x, y);
}

void PlaySelection(TableDeal& s, TableView& view) {
  const int row = s.m_selPattern;
  // Only a legal play gets here through the button; anything else is ignored.
  if (s.m_turnSeat != SEAT_HUMAN || s.m_dealOver != 0 ||
      !IsLegalPlay(row, s.m_lastPlaySeat == SEAT_HUMAN, s.m_tablePattern))
    return;
  const CARDPLAYER& human = s.Human();
  HideTurnButtons(view);
  s.m_avatarMotion[SEAT_HUMAN] += 10;

  // The raised cards in the order they sit in the hand.
  std::int32_t cards[MAX_HAND];
  int count = 0;
  for (int i = 0; i < HumanHandLen(s); ++i)
    if (s.m_selected[i] && s.m_hand[SEAT_HUMAN][i] >= 0) cards[count++] = s.m_hand[SEAT_HUMAN][i];
  // c, the pattern's card count, is the slot count for the laid cards, which are placed with the
  // seat negated.
  const int c = PatternCardCount(row);
  const DealStep step = LayPlay(s, SEAT_HUMAN, row, cards, count, [&](int card, int k) {
    view.PlaceCard(card, -SEAT_HUMAN, k, c, human.animFrames);
    if (human.soundOn && human.animFrames > 0) view.PlaySound("outcard.wav");
  });
  view.RenderTable(1);
  if (human.soundOn) {
    if (IsTopOfKind(row))
      view.PlaySound("pass2.wav");  // nobody can beat it
    else if (human.animFrames == 0)
      view.PlaySound("outcard.wav");
  }
  CompletePlay(s, SEAT_HUMAN);
  // The hand is repacked over its new length, closing the gaps the played cards left.
  PackHand(s, view, SEAT_HUMAN, s.m_handLen[SEAT_HUMAN], human.animFrames > 0 ? 1 : 0);
  s.m_status = WaitingFor(SEAT_THREE);
  view.RenderTable(1);

  s.m_selPattern = NO_PATTERN;
  s.m_hintCursor = TOP_PATTERN_ROW;
  view.NoteDealStep(s, step);
  // An empty hand means the human has played out and wins the deal.
  if (s.m_handLen[SEAT_HUMAN] > 0) {
    view.DealSettled(s);
    view.StartComputerTurns();
  } else {
    EndDeal(s, view, SEAT_HUMAN);
  }
}

void PassTurn(TableDeal& s, TableView& view) {
  // A leader cannot pass: the table would be empty.
  if (s.m_turnSeat != SEAT_HUMAN || s.m_dealOver != 0 || s.m_lastPlaySeat == SEAT_HUMAN) return;
  // With cards raised the human is asked first; a no keeps the turn.
  if (AnyRaised(s) && !view.AskYesNo(Question::PASS_WITH_CARDS_RAISED)) return;
  s.m_avatarMotion[SEAT_HUMAN] += 10;
  // No pass sound plays when the table's pattern is top of its kind.
  if (s.Human().soundOn && !IsTopOfKind(s.m_tablePattern)) view.PlaySound("pass.wav");
  s.m_status = WaitingFor(SEAT_THREE);
  LowerRaisedCards(s, view, false);
  s.m_selPattern = NO_PATTERN;
  HideTurnButtons(view);
  // The pass is applied with a random number below PASS_PHRASES.
  const DealStep step = ApplyPass(s, SEAT_HUMAN, NextRandom() % PASS_PHRASES);
  view.NoteDealStep(s, step);
  view.RenderTable(1);
  // Seat 1 passed too: seat 3 owns the trick and leads again.
  if (BothPassed(s, SEAT_HUMAN)) view.Pause(1000);
  ClearPasses(s, SEAT_HUMAN);
  s.m_hintCursor = TOP_PATTERN_ROW;
  view.RenderTable(1);
  view.DealSettled(s);
  view.StartComputerTurns();
}

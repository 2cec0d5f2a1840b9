#include "flow/hint_press.h"

#include <algorithm>

#include "ai/hint.h"
#include "flow/hand_flow.h"
#include "flow/human_turn.h"
#include "flow/table_calls.h"

namespace {

// The end of the cycle: everything lowered, the next press starts at the top.
void LowerForNextCycle(TableDeal& s, TableView& view) {
  const CARDPLAYER& human = s.Human();
  LowerRaisedCards(s, view, human.animFrames > 0);
  s.m_selPattern = NO_PATTERN;
  view.EnableButton(BTN_PLAY, false);
  if (human.animFrames == 0) PlaySoundIfOn(s, view, "down.wav");
  view.RenderTable(1);
  s.m_hintCursor = TOP_PATTERN_ROW;
}

// Raises exactly the given cards of the human's hand.
void ShowCards(TableDeal& s, TableView& view, const std::int32_t* cards, int count) {
  const CARDPLAYER& human = s.Human();
  const int n = std::clamp(s.m_handLen[SEAT_HUMAN], 0, MAX_HAND);
  const int frames = std::clamp(human.animFrames, 0, 2);
  const bool soundPerCard = human.soundOn && human.animFrames > 0;
  for (int i = 0; i < n; ++i) {
    const int card = s.m_hand[SEAT_HUMAN][i];
    if (card < 0) continue;
    const bool wanted = std::find(cards, cards + count, card) != cards + count;
    if (wanted == (s.m_selected[i] != 0)) continue;
    s.m_selected[i] = wanted ? 1 : 0;
    view.PlaceCard(card, SEAT_HUMAN, i, n, frames);
    if (soundPerCard) view.PlaySound(wanted ? "up.wav" : "down.wav");
  }
  if (human.animFrames == 0) PlaySoundIfOn(s, view, "up.wav");
  view.RenderTable(1);
}

}  // namespace

void OnHint(TableDeal& s, TableView& view) {
  const HintChoice choice = NextHint(s);
  switch (choice.kind) {
    case HintChoice::CYCLE_ENDED:
      LowerForNextCycle(s, view);
      return;
    case HintChoice::RAISE:
      ShowCards(s, view, choice.cards, PatternCardCount(choice.row));
      s.m_selPattern = choice.row;
      view.EnableButton(BTN_PLAY, true);
      return;
    case HintChoice::NOTHING_TO_PLAY:
      // A full sweep found nothing to play: the hint passes for the human.
      s.m_selPattern = NO_PATTERN;
      LowerRaisedCards(s, view, false);
      PassTurn(s, view);
      return;
  }
}

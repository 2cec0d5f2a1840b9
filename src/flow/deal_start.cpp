#include "flow/deal_start.h"

#include <algorithm>

#include "flow/bidding_flow.h"
#include "flow/deal_end_flow.h"
#include "flow/placement.h"
#include "flow/table_calls.h"
#include "rules/dealing.h"

namespace {


// Deals one card from the top of the pack into the next entry of a seat's hand.
void DealCardTo(TableDeal& s, TableView& view, int seat, int card, int handSize, int frames) {
  if (seat == SEAT_HUMAN) s.m_cardPos[card].faceUp = 1;
  s.m_hand[seat][s.m_handLen[seat]] = card;
  ++s.m_handLen[seat];
  --s.m_pack.count;
  view.PlaceCard(card, seat, s.m_handLen[seat] - 1, handSize, frames);
  if (frames > 0) PlaySoundIfOn(s, view, "outcard.wav");
  ++s.m_cardsLeft[seat];
}

// Lays every hand and the bottom cards out again in display order, in one
// walk over the card ids.
void SortDealtCards(TableDeal& s, TableView& view, int handSize) {
  const int humanFrames = s.Human().animFrames > 0 ? 1 : 0;
  // Cards raised while the deal ran would now name other entries.
  std::fill(std::begin(s.m_selected), std::end(s.m_selected), 0);
  s.m_selPattern = NO_PATTERN;
  int entry[SEATS] = {};
  int bottom = 0;
  for (int k = 0; k < CARD_COUNT; ++k) {
    const int card = CardInDisplayOrder(s, k);
    const int owner = s.m_owner[card];
    if (owner >= 1 && owner <= 3) {
      const int e = entry[owner]++;
      s.m_hand[owner][e] = card;
      view.PlaceCard(card, owner, e, handSize, owner == SEAT_HUMAN ? humanFrames : 0);
    } else if (owner == 0 && bottom < 4) {
      s.m_bottom[bottom] = card;
      view.PlaceCard(card, ZONE_BOTTOM, bottom, 4, humanFrames);
      ++bottom;
    }
  }
}

}  // namespace



void ShuffleAndDeal(TableDeal& s, TableView& view) {
  const int n = s.m_packSize;
  if (!IsPackSize(n)) return;
  for (int seat = 1; seat <= 3; ++seat) s.m_handLen[seat] = s.m_cardsLeft[seat] = 0;
  s.m_busy = 1;
  s.m_shuffleClock = ShufflePack(s, n);
  // The cards are decided: a deal stopped while they fly is dealt again.
  view.DealSettled(s);
  DealShuffledPack(s, view);
}

void DealShuffledPack(TableDeal& s, TableView& view) {
  const int n = s.m_packSize;
  if (!IsPackSize(n)) return;
  const int handSize = s.HandSize();
  for (int seat = 1; seat <= 3; ++seat) s.m_handLen[seat] = s.m_cardsLeft[seat] = 0;
  s.m_busy = 1;

  for (int i = 0; i < n; ++i) view.PlaceCard(s.m_pack.ids[i], ZONE_PACK, i, n, 0);
  s.m_pack.count = n;
  view.RenderTable(1);

  int frames = s.Human().animFrames;
  for (int i = 0; i < handSize; ++i) {
    const int a = s.m_pack.ids[n - 3 * i - 1];
    const int b = s.m_pack.ids[n - 3 * i - 2];
    const int c = s.m_pack.ids[n - 3 * i - 3];
    s.m_owner[a] = 1;
    s.m_owner[b] = 2;
    s.m_owner[c] = 3;
    DealCardTo(s, view, 1, a, handSize, frames);
    DealCardTo(s, view, 2, b, handSize, frames);
    DealCardTo(s, view, 3, c, handSize, frames);
    // A key or click lets the rest of the cards jump to their places.
    if (frames > 1 && view.PumpAndCheckSkip() == PUMP_SKIP) frames = 1;
  }
  for (int seat = 1; seat <= 3; ++seat) s.m_aiCardsLeft[seat] = handSize;

  for (int k = 0; k < 4; ++k) {
    const int card = s.m_pack.ids[3 - k];
    s.m_bottom[k] = card;
    --s.m_pack.count;
    ++s.m_bottomCount;
    s.m_owner[card] = 0;
    view.PlaceCard(card, ZONE_BOTTOM, k, 4, frames);
    if (s.Human().animFrames > 0) PlaySoundIfOn(s, view, "outcard.wav");
  }
  view.RenderTable(1);

  for (int card = 0; card < CARD_COUNT; ++card)
    if (!IsCardInPack(n, card)) s.m_owner[card] = -1;
  SortDealtCards(s, view, handSize);

  s.m_keyCard = ChooseKeyCard(s);
  s.m_firstSeat = s.m_lastPlaySeat = s.m_turnSeat = s.m_owner[s.m_keyCard];
  s.m_status = Note(StatusKind::BIDDING);
  view.NoteDealStep(s, DealStep::Dealt(s.m_shuffleClock));
  s.m_busy = 0;
  view.RenderTable(1);
}

void ChangeVirtualPlayers(TableDeal& s, TableView& view) {
  CARDPLAYER& human = s.Human();
  if (!human.autoChangeVP || s.m_rosters == nullptr) return;
  const Roster& roster = s.m_rosters->m_virtualPlayers;
  const int n = roster.Size();
  if (n <= 0) return;

  SeedRandom(static_cast<std::uint32_t>(s.m_clock.Now()));
  NextRandom();
  for (int seat : {SEAT_ONE, SEAT_THREE}) {
    if (NextRandom() % 10 != 3) continue;
    const int c = NextRandom() % n;
    std::int32_t& index = seat == SEAT_ONE ? human.seat1VP : human.seat3VP;
    const int before = index;
    // Never seat the same virtual player twice.
    if (c != human.seat1VP && c != human.seat3VP) index = c;
    s.m_player[seat] = roster.At(index);
    if (index == before) continue;
    if (human.soundOn) view.PlaySound("changeVP.wav");
    view.AnimateAvatarChange(seat);
    view.RefreshAvatarButtons();
    view.RenderTable(0);
    view.UpdateAvatarTip(SeatAt(s, seat));
  }
}

void StartDeal(TableDeal& s, TableView& view) {
  // Without a chosen game there is nothing to deal.
  if (!IsGameType(s.m_gameType)) return;
  if (!view.DealsHere()) return;
  if (!ConfirmForfeit(s, view)) return;
  // The table is cleared first: the finished deal's cards and texts must not
  // appear beside a new opponent.
  PrepareTableDeal(s);
  ChangeVirtualPlayers(s, view);
  ShowTableCleared(view);
  ShuffleAndDeal(s, view);
  RunBidding(s, view);
}

void ShowTableCleared(TableView& view) {
  for (int id : kBidButtons) {
    view.EnableButton(id, false);
    view.ShowButton(id, false);
  }
  for (int id : kTurnButtons) view.ShowButton(id, false);
  view.RenderTable(1);
  view.RefreshAvatarButtons();
}

void LayOutNewGame(TableDeal& s, TableView& view) {
  ClearTable(s);
  TurnPackToRevealKey(s);
  for (int k = 0; k < s.m_packSize; ++k) view.PlaceCard(s.m_pack.ids[k], ZONE_PACK, k, s.m_packSize, 0);
  s.m_pack.count = s.m_packSize;
  s.m_status = Note(StatusKind::CLICK_TO_DEAL);
}

bool PrepareTableDeal(TableDeal& s) {
  if (!PrepareDeal(s)) return false;
  s.m_status = Note(StatusKind::DEALING);
  TurnPackToRevealKey(s);
  return true;
}

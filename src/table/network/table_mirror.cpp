#include "table/network/table_mirror.h"

#include <algorithm>
#include <utility>

#include "rules/cards.h"
#include "rules/dealing.h"

namespace {

// The seats 1..3 in a cycle of three: seat 2 here is `ownSeat` there.
int Rotate(int seat, int by) { return ((seat - 1 + by) % 3 + 3) % 3 + 1; }

bool Contains(const std::vector<int>& cards, int card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// Other seats' hands and the bottom before it is taken: face down to this seat.
bool IsUnseen(const TableDeal& s, int card) {
  const int owner = s.m_owner[card];
  if (owner == SEAT_ONE || owner == SEAT_THREE) return true;
  if (owner != 0) return false;
  const int n = std::clamp(s.m_bottomCount, 0, 4);
  return std::find(s.m_bottom, s.m_bottom + n, card) != s.m_bottom + n;
}

// Where a card lies: its entry in a hand or in the bottom.
std::int32_t* SlotOf(TableDeal& s, int card) {
  const int owner = s.m_owner[card];
  if (owner == 0) {
    const int n = std::clamp(s.m_bottomCount, 0, 4);
    std::int32_t* at = std::find(s.m_bottom, s.m_bottom + n, card);
    return at == s.m_bottom + n ? nullptr : at;
  }
  if (!IsSeat(owner)) return nullptr;
  const int len = std::clamp(s.m_handLen[owner], 0, MAX_HAND);
  std::int32_t* at = std::find(s.m_hand[owner], s.m_hand[owner] + len, card);
  return at == s.m_hand[owner] + len ? nullptr : at;
}

// The two cards change places, and with them where the table draws them.
void Trade(TableDeal& s, int a, int b) {
  std::int32_t* slotA = SlotOf(s, a);
  std::int32_t* slotB = SlotOf(s, b);
  if (slotA == nullptr || slotB == nullptr) return;
  *slotA = b;
  *slotB = a;
  std::swap(s.m_owner[a], s.m_owner[b]);
  std::swap(s.m_cardPos[a], s.m_cardPos[b]);
}

bool HeldThere(const TableDeal& s, int tableSeat, int card) {
  if (tableSeat != 0) return s.m_owner[card] == tableSeat;
  const int n = std::clamp(s.m_bottomCount, 0, 4);
  return s.m_owner[card] == 0 && std::find(s.m_bottom, s.m_bottom + n, card) != s.m_bottom + n;
}

}  // namespace

int TableSeatOf(int netSeat, int ownSeat) { return Rotate(netSeat, SEAT_HUMAN - ownSeat); }
int NetSeatOf(int tableSeat, int ownSeat) { return Rotate(tableSeat, ownSeat - SEAT_HUMAN); }

bool ArrangePackFor(TableDeal& s, const std::vector<int>& ownHand, int keyCard, int firstTableSeat) {
  const int n = s.m_packSize;
  if (!IsPackSize(n)) return false;
  const int handSize = HandSizeOfPack(n);
  if (static_cast<int>(ownHand.size()) != handSize) return false;
  for (int card : ownHand)
    if (card < 0 || card >= CARD_COUNT || !IsCardInPack(n, card)) return false;
  // The key card is the first of these not in the bottom: those before it lie there.
  std::vector<int> bottom;
  for (int card : {49, 45, 41, 37}) {
    if (card == keyCard) break;
    if (Contains(ownHand, card)) return false;
    bottom.push_back(card);
  }
  const bool keyOwn = Contains(ownHand, keyCard);
  if (keyOwn != (firstTableSeat == SEAT_HUMAN) || !IsSeat(firstTableSeat)) return false;
  std::vector<int> rest;
  for (int card = 0; card < CARD_COUNT; ++card)
    if (IsCardInPack(n, card) && !Contains(ownHand, card) && !Contains(bottom, card) && card != keyCard)
      rest.push_back(card);
  if (static_cast<int>(rest.size() + bottom.size()) + (keyOwn ? 0 : 1) != n - handSize) return false;

  // The table deals from the top three at a time (entry n-1 to seat 1, n-2 to
  // seat 2, n-3 to seat 3, ...); entries 0..3 stay for the bottom.
  const int keyEntry = keyOwn ? -1 : (firstTableSeat == SEAT_ONE ? n - 1 : n - 3);
  std::size_t next = 0;
  std::size_t own = 0;
  for (int k = 0; k < 4; ++k) s.m_pack.ids[k] = k < static_cast<int>(bottom.size()) ? bottom[k] : rest[next++];
  for (int i = 0; i < handSize; ++i) {
    for (int seat = 1; seat <= 3; ++seat) {
      const int entry = n - 3 * i - seat;
      if (entry == keyEntry)
        s.m_pack.ids[entry] = keyCard;
      else
        s.m_pack.ids[entry] = seat == SEAT_HUMAN ? ownHand[own++] : rest[next++];
    }
  }
  s.m_pack.count = n;
  return true;
}

bool BringUnseenCards(TableDeal& s, int tableSeat, const std::vector<int>& cards) {
  for (int card : cards)
    if (card < 0 || card >= CARD_COUNT || (!IsUnseen(s, card) && !HeldThere(s, tableSeat, card))) return false;
  for (int card : cards) {
    if (HeldThere(s, tableSeat, card)) continue;
    // A card of that place nobody asked for goes where the wanted one lay.
    int spare = -1;
    for (int c = 0; c < CARD_COUNT && spare < 0; ++c)
      if (HeldThere(s, tableSeat, c) && !Contains(cards, c)) spare = c;
    if (spare < 0) return false;
    Trade(s, card, spare);
  }
  // The other hands stay in the table's order, as the rules keep every hand.
  for (int seat : {SEAT_ONE, SEAT_THREE}) SortHandForShow(s, seat);
  return true;
}

int RowOfPlay(const std::vector<int>& cards) {
  return ClassifyCards(cards.data(), static_cast<int>(cards.size()));
}

void SortHandForShow(TableDeal& s, int tableSeat) {
  if (!IsSeat(tableSeat)) return;
  const int len = std::clamp(s.m_handLen[tableSeat], 0, MAX_HAND);
  std::int32_t* hand = s.m_hand[tableSeat];
  // The entries keep their places on the table (and their gaps); only which
  // card lies in which changes.
  std::vector<int> entries;
  std::vector<int> cards;
  std::vector<CardPos> places;
  for (int i = 0; i < len; ++i) {
    if (hand[i] < 0 || hand[i] >= CARD_COUNT) continue;
    entries.push_back(i);
    cards.push_back(hand[i]);
    places.push_back(s.m_cardPos[hand[i]]);
  }
  const bool bigFirst = s.Human().sortBigFirst != 0;
  std::sort(cards.begin(), cards.end(), [bigFirst](int a, int b) { return bigFirst ? a < b : a > b; });
  for (std::size_t k = 0; k < entries.size(); ++k) {
    hand[entries[k]] = cards[k];
    s.m_cardPos[cards[k]] = places[k];
  }
}

#include "rules/deal_end.h"

#include <algorithm>

#include "players/gbk.h"
#include "rules/dealing.h"

namespace {

bool IsSeat(int seat) { return seat >= 1 && seat <= 3; }

// A seat's side wins when the digger went out and it is the digger, or when
// an opponent went out and it is not.
bool SideWon(const DealState& s, int seat) { return (seat == s.m_digger) == (s.m_dealOver == s.m_digger); }

// Everybody sees the computer players' cards once the deal is over.
void RevealComputerHands(DealState& s, TableView& view) {
  for (int seat : {SEAT_ONE, SEAT_THREE}) {
    const int n = std::clamp(s.m_handLen[seat], 0, MAX_HAND);
    for (int i = 0; i < n; ++i) {
      const int card = s.m_hand[seat][i];
      if (card < 0) continue;
      s.m_cardPos[card].faceUp = 1;
      view.PlaceCard(card, seat, i, n, 0);
    }
  }
}

void UpdateAllAvatarTips(TableView& view) {
  for (int position = 1; position <= 3; ++position) view.UpdateAvatarTip(position);
}

}  // namespace

void EndDeal(DealState& s, TableView& view, int winner) {
  if (!IsSeat(winner)) return;
  const int d = s.m_digger;
  view.Pause(100);
  s.m_infoText = "获胜者:\n" + NicknameUtf8(s.m_player[winner]) + "\n";
  if (winner != d && IsSeat(d)) s.m_infoText += NicknameUtf8(s.m_player[6 - winner - d]);
  s.m_dealOver = winner;
  RevealComputerHands(s, view);
  view.RenderTable(1);
  for (int seat = 1; seat <= 3; ++seat)
    if (s.m_lastPlay[seat].count <= CALL_NO_BID) s.m_lastPlay[seat].count = 0;

  // Nothing is drawn from here until the result dialog shows the score.
  ScoreFinishedDeal(s);
  if (s.Human().soundOn) view.PlaySound(SideWon(s, SEAT_HUMAN) ? "win.wav" : "lose.wav");
  view.NoteDealStep(s, DealStep::Ended(winner));
  const bool again = view.ShowDealResult();
  view.WriteBackSeats();
  UpdateAllAvatarTips(view);
  if (again)
    StartDeal(s, view);
  else
    view.RenderTable(1);
}

DealScore ComputeDealScore(const DealState& s) {
  DealScore score;
  const int d = s.m_digger;
  if (!IsSeat(d)) return score;
  const int p = std::max(s.m_bid, 1) * std::max(s.m_baseScore, 1);
  const int sign = s.m_dealOver == d ? 1 : -1;
  for (int seat = 1; seat <= 3; ++seat) score.change[seat] = sign * (seat == d ? 2 * p : -p);
  return score;
}

DealScore ScoreFinishedDeal(DealState& s) {
  for (int seat = 1; seat <= 3; ++seat) {
    CARDPLAYER& p = s.m_player[seat];
    AddToCounter(p.deals, 1);
    AddToCounter(SideWon(s, seat) ? p.wins : p.losses, 1);
  }
  const DealScore score = ComputeDealScore(s);
  for (int seat = 1; seat <= 3; ++seat) AddToCounter(s.m_player[seat].totalScore, score.change[seat]);
  return score;
}

bool DealEndPending(const DealState& s) {
  // Without a digger the cards are still being dealt or bid on, and an empty hand means nothing.
  if (s.m_dealOver != 0 || !IsSeat(s.m_digger)) return false;
  for (int seat = 1; seat <= 3; ++seat)
    if (s.m_cardsLeft[seat] == 0) return true;
  return false;
}

bool ConfirmForfeit(DealState& s, TableView& view) {
  if (s.m_dealOver != 0) return true;
  if (!view.AskYesNo("本局未结束，强行退出算认输，将被扣除6倍基础分，\n真的要退出吗？", "警告")) return false;
  const DealStep step = ForfeitDeal(s);
  RevealComputerHands(s, view);
  for (int k = 0; k < std::clamp(s.m_bottomCount, 0, 4); ++k) s.m_cardPos[s.m_bottom[k]].faceUp = 1;
  for (int seat = 1; seat <= 3; ++seat) s.m_avatarMotion[seat] += 10;
  view.NoteDealStep(s, step);

  view.RenderTable(1);
  UpdateAllAvatarTips(view);
  view.WriteBackSeats();
  return true;
}

DealScore ForfeitScore(std::int32_t baseScore, int loserSeat) {
  // The base comes from the levels' table; a wrong one must not overflow.
  const int base = std::clamp<std::int32_t>(baseScore, 0, 1 << 24);
  DealScore score;
  for (int seat = 1; seat <= 3; ++seat) score.change[seat] = seat == loserSeat ? -6 * base : 3 * base;
  return score;
}

void ApplyForfeitScore(SeatRecords& seats, std::int32_t baseScore) {
  AddToCounter(seats[SEAT_HUMAN].losses, 1);
  for (int seat : {SEAT_ONE, SEAT_THREE}) AddToCounter(seats[seat].wins, 1);
  for (int seat = 1; seat <= 3; ++seat) AddToCounter(seats[seat].deals, 1);
  const DealScore score = ForfeitScore(baseScore);
  for (int seat = 1; seat <= 3; ++seat) AddToCounter(seats[seat].totalScore, score.change[seat]);
}

DealStep ForfeitDeal(DealState& s) {
  for (int seat = 1; seat <= 3; ++seat) s.m_lastPlay[seat].count = 0;
  s.m_dealOver = 1;
  ApplyForfeitScore(s.m_player, s.m_baseScore);
  return DealStep::Forfeited();
}

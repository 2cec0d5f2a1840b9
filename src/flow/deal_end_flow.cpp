/*
 * Ends a deal: EndDeal names the winners, turns the computer seats' hands face up, scores the deal
 * and shows the result dialog, which either starts the next deal or just redraws the table.
 * ConfirmForfeit asks before leaving a running deal, then forfeits it and turns every hidden card
 * face up. Both write the seats back through the view and refresh the avatar tips.
 */
#include "flow/deal_end_flow.h"

#include <algorithm>

#include "flow/deal_start.h"
#include "players/gbk.h"
#include "rules/deal_end.h"

namespace {

// Everybody sees the computer players' cards once the deal is over.
void RevealComputerHands(TableDeal& s, TableView& view) {
  for (int seat : {SEAT_ONE, SEAT_THREE}) {
    // The length is clamped to 0..MAX_HAND, and empty entries (negative ids) are skipped.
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

void EndDeal(TableDeal& s, TableView& view, int winner) {
  if (!IsSeat(winner)) return;
  const int d = s.m_digger;
  view.Pause(100);
  s.m_status = Winners(NicknameUtf8(s.m_player[winner]),
                       winner != d && IsSeat(d) ? NicknameUtf8(s.m_player[6 - winner - d]) : std::string());
  s.m_dealOver = winner;
  view.CardsAboutToShow(s, ShownCards::HANDS);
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

bool ConfirmForfeit(TableDeal& s, TableView& view) {
  // A nonzero m_dealOver means the deal has ended, so there is nothing to forfeit.
  if (s.m_dealOver != 0) return true;
  if (!view.AskYesNo(Question::LEAVE_UNFINISHED_DEAL)) return false;
  const DealStep step = ForfeitDeal(s);
  RevealComputerHands(s, view);
  // The bottom cards still set aside turn face up too, at most four of them.
  for (int k = 0; k < std::clamp(s.m_bottomCount, 0, 4); ++k) s.m_cardPos[s.m_bottom[k]].faceUp = 1;
  for (int seat = 1; seat <= 3; ++seat) s.m_avatarMotion[seat] += 10;
  view.NoteDealStep(s, step);

  view.RenderTable(1);
  UpdateAllAvatarTips(view);
  view.WriteBackSeats();
  return true;
}

/*
 * Replays a recorded deal on a fresh table under the rules, checking the record at every step, and
 * keeps a snapshot of the whole table as a frame after each step. Replayer runs five stages in
 * order: Setup, Deal, Bidding, Plays and Ending, each on the state the one before it left. The
 * first check that fails stores its reason and stops the run, and the frames up to that point stay
 * in the result. PlaceReplayCards then sets the card positions of one such table for drawing.
 */
#include "history/deal_replay.h"

#include <algorithm>
#include <set>

#include "flow/bidding_flow.h"
#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "flow/placement.h"
#include "players/gbk.h"
#include "rules/bidding.h"
#include "rules/deal_end.h"
#include "rules/dealing.h"
#include "rules/trick.h"
#include "rules/variants.h"

namespace {

std::string SeatName(int seat) { return "seat " + std::to_string(seat); }

class Replayer {
 public:
  // Only seat SEAT_HUMAN takes the viewer's whole player, settings such as the sort order
  // included. Every seat then gets the recorded avatar and nickname, or "?" when the nickname is
  // refused.
  Replayer(const DealRecord& deal, const CARDPLAYER& viewer, ReplayResult& out)
      : m_deal(deal), m_out(out), m_s() {
    for (int seat = 1; seat < SEATS; ++seat) {
      CARDPLAYER& p = m_s.m_player[seat];
      if (seat == SEAT_HUMAN) p = viewer;
      p.avatar = deal.seats[seat].avatar;
      if (SetNickname(p, deal.seats[seat].nickname) != NicknameResult::Ok) SetNickname(p, "?");
    }
  }

  bool Run() {
    return Setup() && Deal() && Bidding() && Plays() && Ending();
  }

 private:
  bool Fault(const std::string& why) {
    m_out.reason = why;
    return false;
  }

  // Each frame holds a full copy of the table as it is now, so any frame can be shown on its own.
  void Frame(ReplayFrame::Kind kind, int seat) {
    ReplayFrame& f = m_out.frames.emplace_back();
    f.kind = kind;
    f.seat = seat;
    f.table = m_s;
  }

  // The seat's hand in display order, as the table packs it.
  void PackHand(int seat) {
    // Takes the seat's cards in display order and sets the hand length and both card counts to
    // their number, at most MAX_HAND.
    int entry = 0;
    for (int k = 0; k < CARD_COUNT && entry < MAX_HAND; ++k) {
      const int card = CardInDisplayOrder(m_s, k);
      if (m_s.m_owner[card] == seat) m_s.m_hand[seat][entry++] = card;
    }
    m_s.m_handLen[seat] = m_s.m_cardsLeft[seat] = m_s.m_aiCardsLeft[seat] = entry;
  }

  bool Setup() {
    const DealRecord& r = m_deal;
    if (!IsGameType(r.gameType)) return Fault("game type " + std::to_string(r.gameType) + " is unknown");
    if (!LevelOf(r.level)) return Fault("level " + std::to_string(r.level) + " is unknown");
    // The base score must be the one the level gives; a record with any other base score is
    // refused.
    if (r.baseScore != BaseScoreOfLevel(r.level))
      return Fault("base score " + std::to_string(r.baseScore) + " does not belong to level " + std::to_string(r.level));
    m_s.m_gameType = r.gameType;
    m_s.m_gameLevel = r.level;
    m_s.m_baseScore = r.baseScore;
    m_s.m_packSize = PackSizeOf(r.gameType);
    return true;
  }

  bool Deal() {
    const DealRecord& r = m_deal;
    const int handSize = m_s.HandSize();
    // -1 marks a card nobody holds; the bottom cards get owner 0.
    std::fill(std::begin(m_s.m_owner), std::end(m_s.m_owner), -1);
    std::set<int> seen;
    const auto take = [&](int card, int owner, const std::string& where) {
      if (card < 0 || card >= CARD_COUNT) return Fault(where + " holds card " + std::to_string(card) + ", not a card");
      if (!IsCardInPack(m_s.m_packSize, card))
        return Fault(where + " holds card " + std::to_string(card) + ", which the " +
                     std::to_string(m_s.m_packSize) + "-card pack leaves out");
      // Each card may be taken only once across the three hands and the bottom.
      if (!seen.insert(card).second) return Fault("card " + std::to_string(card) + " is dealt twice");
      m_s.m_owner[card] = owner;
      return true;
    };
    for (int seat = 1; seat < SEATS; ++seat) {
      // Every hand must hold exactly HandSize cards, checked before any of its cards is taken.
      if (static_cast<int>(r.hands[seat].size()) != handSize)
        return Fault(SeatName(seat) + " was dealt " + std::to_string(r.hands[seat].size()) + " cards, not " +
                     std::to_string(handSize));
      for (int card : r.hands[seat])
        if (!take(card, seat, SeatName(seat))) return false;
    }
    if (r.bottom.size() != 4) return Fault("there are " + std::to_string(r.bottom.size()) + " bottom cards, not 4");
    for (int card : r.bottom)
      if (!take(card, 0, "the bottom")) return false;
    // Every card is face up, so the replay shows all three hands.
    for (int card = 0; card < CARD_COUNT; ++card) m_s.m_cardPos[card].faceUp = 1;
    for (int seat = 1; seat < SEATS; ++seat) PackHand(seat);
    std::copy(r.bottom.begin(), r.bottom.end(), m_s.m_bottom);
    // Shown in the order the table sorts them.
    std::sort(m_s.m_bottom, m_s.m_bottom + 4, [&](int a, int b) {
      return m_s.Human().sortBigFirst ? a < b : a > b;
    });
    m_s.m_bottomCount = 4;
    m_s.m_keyCard = ChooseKeyCard(m_s);
    // The holder of the key card bids first. Because it is also set as the last seat to play, it
    // leads the first trick.
    m_s.m_firstSeat = m_s.m_turnSeat = m_s.m_lastPlaySeat = m_s.m_owner[m_s.m_keyCard];
    m_s.m_dealOver = 0;
    Frame(ReplayFrame::DEALT, m_s.m_firstSeat);
    return true;
  }

  bool Bidding() {
    const DealRecord& r = m_deal;
    for (std::size_t i = 0; i < r.bids.size(); ++i) {
      const BidEntry& b = r.bids[i];
      const std::string what = "bid " + std::to_string(i + 1);
      // Each bid is checked against the state the bids before it left: it must come on its seat's
      // turn, lie in 0..3 and, unless it is a pass, rise above the bid so far.
      if (m_s.m_bidTurns >= 3) return Fault(what + " comes after the bidding was over");
      if (b.seat != m_s.m_turnSeat)
        return Fault(what + " is by " + SeatName(b.seat) + ", but it was " + SeatName(m_s.m_turnSeat) + "'s turn");
      if (b.bid < 0 || b.bid > 3) return Fault(what + " is " + std::to_string(b.bid) + ", not 0..3");
      if (b.bid != 0 && b.bid <= m_s.m_bid)
        return Fault(what + " (" + std::to_string(b.bid) + ") is not above the bid so far (" +
                     std::to_string(m_s.m_bid) + ")");
      ApplyBid(m_s, b.seat, b.bid, Bidder::Person);
      Frame(ReplayFrame::BID, b.seat);
      m_out.frames.back().bid = b.bid;
    }
    const bool biddingOver = m_s.m_bidTurns >= 3;
    // Only a deal given up during the bidding stops before its end.
    if (!biddingOver && !r.forfeited) return Fault("the bidding did not end");
    SettleDigger(m_s);  // nobody bid (so far): the first bidder digs at 1 point
    // The record's digger and bid must match what the bids give. For a forfeit during the bidding,
    // that is what SettleDigger makes of the bids so far.
    if (r.digger != m_s.m_digger || r.diggerBid != m_s.m_bid)
      return Fault("the bids make " + SeatName(m_s.m_digger) + " digger at " + std::to_string(m_s.m_bid) +
                   ", but the record says " + SeatName(r.digger) + " at " + std::to_string(r.diggerBid));
    // When the bidding is not over, the deal was forfeited: no plays may follow, and the bottom is
    // never taken or shown.
    if (!biddingOver) {
      if (!r.plays.empty()) return Fault("cards were played before the bidding ended");
      return true;
    }
    const int d = m_s.m_digger;
    TakeBottom(m_s);
    // Repacked so the bottom cards sit in the digger's hand in display order.
    PackHand(d);
    Frame(ReplayFrame::BOTTOM, d);
    return true;
  }

  bool Plays() {
    const DealRecord& r = m_deal;
    for (std::size_t i = 0; i < r.plays.size(); ++i) {
      const PlayEntry& p = r.plays[i];
      const std::string what = "play " + std::to_string(i + 1);
      if (m_wentOut != 0) return Fault(what + " comes after " + SeatName(m_wentOut) + " went out");
      if (p.seat != m_s.m_turnSeat)
        return Fault(what + " is by " + SeatName(p.seat) + ", but it was " + SeatName(m_s.m_turnSeat) + "'s turn");
      // A seat leads when the last play on the table is its own, either at the start or after both
      // others passed; it may not pass then.
      const bool leading = m_s.m_lastPlaySeat == p.seat;
      const int before = p.seat == 1 ? 3 : p.seat - 1;
      const int next = NextSeat(p.seat);
      if (p.IsPass()) {
        if (leading) return Fault(what + ": " + SeatName(p.seat) + " passed where it had to lead");
        ApplyPass(m_s, p.seat, 0);
        // The picture keeps the last pass in view; the one before it goes.
        if (m_s.m_lastPlay[before].count <= CALL_FIRST_PASS) m_s.m_lastPlay[before].count = 0;
        // The next seat's old play or pass is cleared, as that seat acts next.
        m_s.m_lastPlay[next].count = 0;
        Frame(ReplayFrame::PASS, p.seat);
        continue;
      }
      if (!CheckPlay(p, what, leading)) return false;
      ApplyPlay(m_s, p.seat, p.row, p.cards.data(), static_cast<int>(p.cards.size()));
      PackHand(p.seat);
      // A seat with no cards left went out, and any later play is refused.
      if (m_s.m_cardsLeft[p.seat] == 0) m_wentOut = p.seat;
      Frame(ReplayFrame::PLAY, p.seat);
      m_out.frames.back().row = p.row;
      m_out.frames.back().cards = p.cards;
    }
    return true;
  }

  bool CheckPlay(const PlayEntry& p, const std::string& what, bool leading) {
    const int n = static_cast<int>(p.cards.size());
    if (n < 1 || n > MAX_PLAY_CARDS) return Fault(what + " has " + std::to_string(n) + " cards");
    // After sorting, duplicate ids show up as neighbours.
    std::vector<int> sorted = p.cards;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < n; ++k) {
      const int card = sorted[k];
      if (card < 0 || card >= CARD_COUNT || (k > 0 && sorted[k - 1] == card))
        return Fault(what + " lists card " + std::to_string(card) + " wrongly");
      if (m_s.m_owner[card] != p.seat)
        return Fault(what + ": " + SeatName(p.seat) + " does not hold card " + std::to_string(card));
    }
    // Ascending ids are the highest rank first, as the classification wants.
    const int row = ClassifyCards(sorted.data(), n);
    if (row == NO_PATTERN) return Fault(what + " is no pattern");
    // The recorded row must be the one the cards classify to, and that row must be legal against
    // m_tablePattern, whether the seat leads or follows.
    if (row != p.row)
      return Fault(what + " classifies to row " + std::to_string(row) + ", not " + std::to_string(p.row));
    if (!IsLegalPlay(row, leading, m_s.m_tablePattern))
      return Fault(what + " (row " + std::to_string(row) + ") does not beat row " +
                   std::to_string(m_s.m_tablePattern));
    return true;
  }

  bool Ending() {
    const DealRecord& r = m_deal;
    int expected[SEATS] = {};
    if (r.forfeited) {
      if (m_wentOut != 0) return Fault(SeatName(m_wentOut) + " went out, but the deal is recorded as forfeited");
      if (r.winner != 0) return Fault("a forfeited deal has winner " + std::to_string(r.winner));
      // A forfeit expects ForfeitScore for the human's seat, or for SEAT_HUMAN when every seat was
      // a computer's.
      const DealScore score = ForfeitScore(r.baseScore, r.HumanSeat() != 0 ? r.HumanSeat() : SEAT_HUMAN);
      for (int seat = 1; seat < SEATS; ++seat) expected[seat] = score.change[seat];
    } else {
      if (m_wentOut == 0) return Fault("nobody went out, but the deal is not recorded as forfeited");
      if (r.winner != m_wentOut)
        return Fault(SeatName(m_wentOut) + " went out, but the record names winner " + std::to_string(r.winner));
      // The deal is marked over with the seat that went out before ComputeDealScore scores it.
      m_s.m_dealOver = m_wentOut;
      const DealScore score = ComputeDealScore(m_s);
      for (int seat = 1; seat < SEATS; ++seat) expected[seat] = score.change[seat];
    }
    // All three score changes must match the rules exactly.
    for (int seat = 1; seat < SEATS; ++seat)
      if (r.scores[seat] != expected[seat])
        return Fault(SeatName(seat) + "'s score change is " + std::to_string(r.scores[seat]) + ", the rules give " +
                     std::to_string(expected[seat]));
    // A forfeit leaves m_dealOver at 0, so setting it to 1 marks the last frame's table as over.
    // Negative last-play counts are reset to 0 before that frame is taken.
    if (m_s.m_dealOver == 0) m_s.m_dealOver = 1;
    for (int seat = 1; seat < SEATS; ++seat)
      if (m_s.m_lastPlay[seat].count < 0) m_s.m_lastPlay[seat].count = 0;
    Frame(ReplayFrame::END, r.winner);
    return true;
  }

  const DealRecord& m_deal;
  ReplayResult& m_out;
  TableDeal m_s;
  int m_wentOut = 0;
};

}  // namespace

ReplayResult ReplayRecordedDeal(const DealRecord& deal, const CARDPLAYER& viewer) {
  ReplayResult result;
  Replayer replayer(deal, viewer, result);
  // When consistent is false, reason names the failed check, and the frames up to it stay.
  result.consistent = replayer.Run();
  return result;
}

void PlaceReplayCards(TableDeal& s) {
  const auto land = [&s](int card, int zone, int slot, int n) {
    // Card ids out of range are skipped and counts are clamped, so whatever is valid is still laid
    // down; only x and y are set.
    if (card < 0 || card >= CARD_COUNT) return;
    const Point p = ComputeCardTarget(s, card, zone, slot, n);
    s.m_cardPos[card].x = p.x;
    s.m_cardPos[card].y = p.y;
  };
  // Hand cards go to the seat's zone and last-play cards to the negative of the seat; the bottom
  // goes to ZONE_BOTTOM in four slots.
  for (int seat = 1; seat < SEATS; ++seat) {
    const int n = std::clamp(s.m_handLen[seat], 0, MAX_HAND);
    for (int i = 0; i < n; ++i) land(s.m_hand[seat][i], seat, i, n);
    const int played = std::clamp(s.m_lastPlay[seat].count, 0, MAX_HAND);
    for (int i = 0; i < played; ++i) land(s.m_lastPlay[seat].cards[i], -seat, i, played);
  }
  for (int i = 0; i < std::clamp(s.m_bottomCount, 0, 4); ++i) land(s.m_bottom[i], ZONE_BOTTOM, i, 4);
}

/*
 * Takes a deal in progress out of a DealState between steps, checks a kept deal for consistency,
 * and puts it back into a DealState. KeepDeal picks the phase from the state (nothing dealt,
 * bottom still out, bottom taken), copies that phase's members, and refuses the result if
 * CheckKeptDeal finds any fault. CheckKeptDeal checks the game, the seat records and the phase's
 * card rules in turn. For a dealt phase it also restores the deal into a fresh DealState and runs
 * CheckDealInvariants on it, so RestoreKeptDeal's output is part of the check. The kMembers and
 * kFourCards tables list the members copied in both directions.
 */
#include "rules/kept_deal.h"

#include <algorithm>
#include <cstring>

#include "rules/dealing.h"
#include "rules/variants.h"

namespace {

bool IsCard(int card) { return card >= 0 && card < CARD_COUNT; }
// Both bounds are inclusive: Within(3, 0, 3) is true and Within(4, 0, 3) is false.
bool Within(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

std::string SeatText(int seat) { return "seat " + std::to_string(seat); }

// The members a dealt deal keeps as they are, beside the deal state's own.
struct Member {
  // KeepDeal reads s.*state into k.*kept, and RestoreKeptDeal copies it back the other way.
  std::int32_t KeptDeal::*kept;
  std::int32_t DealState::*state;
};
// Each entry is copied both ways by the loops in KeepDeal and RestoreKeptDeal, so a member added
// here is kept and restored with no further code; its rules still have to be added to the phase
// checks.
constexpr Member kMembers[] = {
    {&KeptDeal::bottomCount, &DealState::m_bottomCount},
    {&KeptDeal::keyCard, &DealState::m_keyCard},
    {&KeptDeal::bidTurns, &DealState::m_bidTurns},
    {&KeptDeal::bid, &DealState::m_bid},
    {&KeptDeal::digger, &DealState::m_digger},
    {&KeptDeal::firstSeat, &DealState::m_firstSeat},
    {&KeptDeal::turnSeat, &DealState::m_turnSeat},
    {&KeptDeal::lastPlaySeat, &DealState::m_lastPlaySeat},
    {&KeptDeal::tablePattern, &DealState::m_tablePattern},
};
// The same pairing for the two four-card arrays. These are copied element by element with copy_n,
// because an array cannot be assigned through a member pointer.
struct FourCards {
  std::int32_t (KeptDeal::*kept)[4];
  std::int32_t (DealState::*state)[4];
};
constexpr FourCards kFourCards[] = {{&KeptDeal::bottom, &DealState::m_bottom},
                                    {&KeptDeal::shownBottom, &DealState::m_shownBottom}};

// ---- the seat records ---------------------------------------------------------

struct Range {
  const char* name;
  // The member is read through p.*member and must lie in lo..hi, both bounds inclusive.
  std::int32_t CARDPLAYER::*member;
  std::int32_t lo, hi;
};

// Values that index pictures and tables: outside these the record is not ours.
constexpr Range kEveryRecord[] = {
    {"avatar", &CARDPLAYER::avatar, 0, AVATAR_COUNT - 1},
    {"speed", &CARDPLAYER::speed, 0, 100},
    {"conservativeness", &CARDPLAYER::conservativeness, 0, 100},
    {"cooperation", &CARDPLAYER::cooperation, 0, 100},
    {"randomness", &CARDPLAYER::randomness, 0, 100},
};
// Checked only on the human seat, and only after kEveryRecord has passed for that seat.
constexpr Range kHumanRecord[] = {
    {"soundOn", &CARDPLAYER::soundOn, 0, 1},
    {"animFrames", &CARDPLAYER::animFrames, 0, 10},
    {"sortBigFirst", &CARDPLAYER::sortBigFirst, 0, 1},
    {"clockwise", &CARDPLAYER::clockwise, 0, 1},
    {"bgColor", &CARDPLAYER::bgColor, 0, 2},
    {"cardBack", &CARDPLAYER::cardBack, 0, 9},
    {"level", &CARDPLAYER::level, 1, 3},
    {"autoChangeVP", &CARDPLAYER::autoChangeVP, 0, 1},
};

// Returns the first out-of-range member, in table order, or an empty string when all n pass. For
// example, seat 2 with level 4 gives "seat 2 level 4 is out of range".
std::string CheckRanges(const CARDPLAYER& p, const Range* ranges, std::size_t n, int seat) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t v = p.*ranges[i].member;
    if (!Within(v, ranges[i].lo, ranges[i].hi))
      return SeatText(seat) + " " + ranges[i].name + " " + std::to_string(v) + " is out of range";
  }
  return {};
}

// Checks seats 1 to 3 in order and stops at the first fault. A nickname must be non-empty and must
// end inside its array (memchr finds its terminator). A PLAYER_HUMAN record must sit exactly at
// SEAT_HUMAN and nowhere else.
std::string CheckSeats(const KeptDeal& k) {
  if (!Within(k.humanIndex, 0, MAX_HUMAN_PLAYERS - 1)) return "human index " + std::to_string(k.humanIndex);
  for (int seat = 1; seat <= 3; ++seat) {
    const CARDPLAYER& p = k.seats[seat];
    if (p.nickname[0] == '\0' || std::memchr(p.nickname, '\0', sizeof p.nickname) == nullptr)
      return SeatText(seat) + " has no nickname";
    const bool human = seat == SEAT_HUMAN;
    if (human != (p.playerKind == PLAYER_HUMAN)) return SeatText(seat) + " holds the wrong kind of player";
    std::string fault = CheckRanges(p, kEveryRecord, std::size(kEveryRecord), seat);
    if (fault.empty() && human) fault = CheckRanges(p, kHumanRecord, std::size(kHumanRecord), seat);
    if (!fault.empty()) return fault;
  }
  const CARDPLAYER& human = k.seats[SEAT_HUMAN];
  // Only the sign of the opponents' indexes and that they differ are checked here; whether they
  // exist in a roster is settled by FindKeptPlayers.
  if (human.seat1VP < 0 || human.seat3VP < 0 || human.seat1VP == human.seat3VP) return "the opponents' indexes";
  return {};
}

// ---- the cards -------------------------------------------------------------------

// While the cards fly a kept deal holds the pack and nothing of a dealt deal.
std::string CheckShuffledPack(const KeptDeal& k) {
  // Builds a default KeptDeal holding only k's Dealing members. If k still differs from it, some
  // dealt-phase member (owner, hands, bidding) is not at its default, or a pack entry past
  // packSize is not 0.
  KeptDeal bare;
  bare.phase = k.phase;
  bare.humanIndex = k.humanIndex;
  std::copy(std::begin(k.seats), std::end(k.seats), bare.seats);
  bare.gameType = k.gameType;
  bare.gameLevel = k.gameLevel;
  bare.baseScore = k.baseScore;
  bare.packSize = k.packSize;
  bare.shuffleClock = k.shuffleClock;
  std::copy_n(k.pack, k.packSize, bare.pack);
  if (!(bare == k)) return "a deal still being dealt holds more than its pack";
  // Each of the first packSize entries must be a card of this pack size, and no card may appear
  // twice.
  bool seen[CARD_COUNT] = {};
  for (int i = 0; i < k.packSize; ++i) {
    const int c = k.pack[i];
    if (!IsCard(c) || !IsCardInPack(k.packSize, c) || seen[c]) return "the pack is not a shuffled pack";
    seen[c] = true;
  }
  return {};
}

// Every card has one place; the hands list exactly their cards, in the order
// the human's sorting option gives.
std::string CheckCardPlaces(const KeptDeal& k, bool bottomTaken) {
  // When sortBigFirst is set, ids must strictly increase along each hand; otherwise they must
  // strictly decrease. Equal neighbours fail either way.
  const bool ascending = k.seats[SEAT_HUMAN].sortBigFirst != 0;
  int held[SEATS] = {};
  int inBottom = 0;
  for (int c = 0; c < CARD_COUNT; ++c) {
    // An owner above 0 is the seat holding the card, 0 is the bottom, and -seat means the card was
    // played by that seat. For cards outside the pack, -1 means no place, which IsCardInPack tells
    // apart from a card played by seat 1.
    const int o = k.owner[c];
    if (!IsCardInPack(k.packSize, c)) {
      if (o != -1) return "left-out card " + std::to_string(c) + " has a place";
      continue;
    }
    if (!Within(o, -3, 3)) return "card " + std::to_string(c) + " has owner " + std::to_string(o);
    if (o > 0) ++held[o];
    if (o == 0) ++inBottom;
    // No card has been played in the bidding, so negative owners pass only once the bottom has
    // been taken.
    if (o < 0 && !bottomTaken) return "a card was played during the bidding";
  }
  // The bottom holds 4 cards before it is taken and none after. For example, a taken bottom with
  // one card still owned by 0 gives "the bottom holds 1 cards".
  if (inBottom != (bottomTaken ? 0 : 4)) return "the bottom holds " + std::to_string(inBottom) + " cards";
  for (int seat = 1; seat <= 3; ++seat) {
    const int n = k.handLen[seat];
    if (!Within(n, 0, MAX_HAND) || n != held[seat]) return SeatText(seat) + " hand length does not match its cards";
    int previous = -1;
    for (int i = 0; i < n; ++i) {
      const int c = k.hand[seat][i];
      if (!IsCard(c) || k.owner[c] != seat) return SeatText(seat) + " hand entry " + std::to_string(i);
      if (previous >= 0 && (ascending ? c <= previous : c >= previous)) return SeatText(seat) + " hand is not sorted";
      previous = c;
    }
    // Slots past the hand's length must hold -1, the value KeepDeal fills them with.
    for (int i = n; i < MAX_HAND; ++i)
      if (k.hand[seat][i] != -1) return SeatText(seat) + " hand has a card past its end";
    if (!Within(k.aiCardsLeft[seat], 0, MAX_HAND)) return SeatText(seat) + " working card count";
  }
  // bottom[] keeps its four ids after the take as well; only before the take must their owner
  // still be 0.
  for (int i = 0; i < 4; ++i) {
    const int c = k.bottom[i];
    if (!IsCard(c) || !IsCardInPack(k.packSize, c)) return "bottom card " + std::to_string(i);
    for (int j = 0; j < i; ++j)
      if (k.bottom[j] == c) return "a bottom card twice";
    if (!bottomTaken && k.owner[c] != 0) return "bottom card " + std::to_string(i) + " is not in the bottom";
  }
  return {};
}

// As ChooseKeyCard: the lowest of the hearts 4..8 that is not a bottom card.
int KeyCardOf(const KeptDeal& k) {
  // Returns the first listed card whose owner is not 0, that is, not in the bottom. 33 is returned
  // when all four listed cards lie in the bottom, which four bottom cards make possible.
  for (int card : {49, 45, 41, 37})
    if (k.owner[card] != 0) return card;
  return 33;
}

// Nothing beyond what a seat shows.
std::string CheckShownCardsEnd(const KeptDeal& k) {
  // Entries of cards[] past the shown count must stay 0. A negative count (a call) clamps to 0, so
  // then every entry must be 0.
  for (int seat = 1; seat <= 3; ++seat) {
    const PlayedCards& p = k.lastPlay[seat];
    for (int i = std::clamp(p.count, 0, MAX_HAND); i < MAX_HAND; ++i)
      if (p.cards[i] != 0) return SeatText(seat) + " shows a card past its play";
  }
  return {};
}

std::string CheckBidding(const KeptDeal& k) {
  const int handSize = HandSizeOfPack(k.packSize);
  if (k.bottomCount != 4) return "bottom count " + std::to_string(k.bottomCount);
  for (int seat = 1; seat <= 3; ++seat)
    if (k.handLen[seat] != handSize) return SeatText(seat) + " does not hold a dealt hand";
  if (std::string f = CheckCardPlaces(k, false); !f.empty()) return f;
  // The key card must be the one KeyCardOf picks, and its holder must be the first bidder.
  if (k.keyCard != KeyCardOf(k) || k.firstSeat != k.owner[k.keyCard]) return "the first bidder";
  if (!Within(k.bidTurns, 0, 4) || !Within(k.bid, 0, 3)) return "the bidding counts";
  // bid and digger are zero together, and a nonzero digger must be a seat.
  if ((k.bid == 0) != (k.digger == 0) || (k.digger != 0 && !IsSeat(k.digger))) return "the highest bidder";
  // Before any play, lastPlaySeat stays at firstSeat and no pattern is on the table.
  if (!IsSeat(k.turnSeat) || k.lastPlaySeat != k.firstSeat || k.tablePattern != -1) return "the turn";
  // With fewer than 3 turns taken, the seat to bid is firstSeat advanced bidTurns times by
  // NextSeat; with 0 turns it is firstSeat itself. At 3 or 4 turns the seat is not checked.
  if (k.bidTurns < 3) {
    int seat = k.firstSeat;
    for (int t = 0; t < k.bidTurns; ++t) seat = NextSeat(seat);
    if (seat != k.turnSeat) return "the seat to bid";
  }
  for (int i = 0; i < 4; ++i)
    if (k.shownBottom[i] != -1) return "bottom cards shown during the bidding";
  for (int seat = 1; seat <= 3; ++seat)
    if (!Within(k.lastPlay[seat].count, CALL_NO_BID, 0)) return SeatText(seat) + " shows no bid";
  return CheckShownCardsEnd(k);
}

std::string CheckLastPlays(const KeptDeal& k) {
  bool shown[CARD_COUNT] = {};
  for (int seat = 1; seat <= 3; ++seat) {
    const PlayedCards& p = k.lastPlay[seat];
    if (p.count < 0) {
      // In play, a negative count must lie in CALL_FIRST_PASS - 9 .. CALL_FIRST_PASS. Otherwise
      // each shown card must be in the pack, owned by -seat, and shown by only one seat.
      if (!Within(p.count, CALL_FIRST_PASS - 9, CALL_FIRST_PASS)) return SeatText(seat) + " shows a bid in play";
      continue;
    }
    if (p.count > MAX_HAND) return SeatText(seat) + " play is too long";
    for (int i = 0; i < p.count; ++i) {
      const int c = p.cards[i];
      if (!IsCard(c) || !IsCardInPack(k.packSize, c) || k.owner[c] != -seat || shown[c])
        return SeatText(seat) + " shows a card it did not play";
      shown[c] = true;
    }
  }
  return CheckShownCardsEnd(k);
}

std::string CheckPlay(const KeptDeal& k) {
  if (k.bottomCount != 0) return "bottom count " + std::to_string(k.bottomCount);
  if (std::string f = CheckCardPlaces(k, true); !f.empty()) return f;
  for (int i = 0; i < 4; ++i)
    if (k.shownBottom[i] != k.bottom[i]) return "the shown bottom cards";
  // Play starts only after at least 3 bidding turns, with a bid of 1..3 and a digger.
  if (!Within(k.bidTurns, 3, 4) || !Within(k.bid, 1, 3) || !IsSeat(k.digger)) return "the bidding's outcome";
  if (k.keyCard != 49 && k.keyCard != 45 && k.keyCard != 41 && k.keyCard != 37 && k.keyCard != 33)
    return "the key card";
  if (!IsSeat(k.firstSeat) || !IsSeat(k.turnSeat) || !IsSeat(k.lastPlaySeat)) return "the turn";
  if (!Within(k.tablePattern, -1, TOP_PATTERN_ROW)) return "the pattern on the table";
  // With no pattern on the table yet, both the leader and the seat to play are firstSeat.
  if (k.tablePattern == -1 && (k.lastPlaySeat != k.firstSeat || k.turnSeat != k.firstSeat))
    return "a turn before the first play";
  // An empty hand is refused here.
  for (int seat = 1; seat <= 3; ++seat)
    if (k.handLen[seat] < 1) return SeatText(seat) + " has gone out";
  return CheckLastPlays(k);
}

}  // namespace

// Returns nullopt once the deal is over, when the state fits no phase, when a hand is not packed,
// or when the result fails CheckKeptDeal.
std::optional<KeptDeal> KeepDeal(const DealState& s, int humanIndex) {
  if (s.m_dealOver != 0) return std::nullopt;
  KeptDeal k;
  k.humanIndex = humanIndex;
  for (int seat = 1; seat <= 3; ++seat) k.seats[seat] = s.m_player[seat];
  k.gameType = s.m_gameType;
  k.gameLevel = s.m_gameLevel;
  k.baseScore = s.m_baseScore;
  k.packSize = s.m_packSize;
  k.shuffleClock = s.m_shuffleClock;

  // Nothing is dealt when there is no bottom, no bidding, no digger and every hand is empty. Then
  // only the pack is kept, under Dealing.
  bool nothingDealt = s.m_bottomCount == 0 && s.m_bidTurns == 0 && s.m_digger == 0;
  for (int seat = 1; seat <= 3; ++seat) nothingDealt = nothingDealt && s.m_handLen[seat] == 0;
  if (nothingDealt) {
    k.phase = KeptPhase::Dealing;
    std::copy_n(s.m_pack.ids, std::clamp(s.m_packSize, 0, CARD_COUNT), k.pack);
  } else {
    // Bidding needs the four bottom cards out and the pack empty. Play needs the bottom taken and
    // at least 3 bidding turns. Any other combination is refused.
    if (s.m_bottomCount == 4 && s.m_pack.count == 0)
      k.phase = KeptPhase::Bidding;
    else if (s.m_bottomCount == 0 && s.m_bidTurns >= 3)
      k.phase = KeptPhase::Play;
    else
      return std::nullopt;
    std::copy(std::begin(s.m_owner), std::end(s.m_owner), k.owner);
    for (int seat = 1; seat <= 3; ++seat) {
      // Between steps every hand is packed: no gaps, and its count is its length.
      const int n = s.m_handLen[seat];
      // An n outside 0..MAX_HAND would overrun the copy_n below, so it is refused first.
      if (!Within(n, 0, MAX_HAND) || s.m_cardsLeft[seat] != n) return std::nullopt;
      // The fill comes first so that slots past n hold -1, as CheckCardPlaces requires.
      std::fill(std::begin(k.hand[seat]), std::end(k.hand[seat]), -1);
      std::copy_n(s.m_hand[seat], n, k.hand[seat]);
      k.handLen[seat] = n;
      k.aiCardsLeft[seat] = s.m_aiCardsLeft[seat];
      // Only a non-negative count carries cards. A call keeps its negative count, and its cards
      // stay 0 from the default.
      const int shown = std::clamp(s.m_lastPlay[seat].count, 0, MAX_HAND);
      k.lastPlay[seat].count = s.m_lastPlay[seat].count;
      std::copy_n(s.m_lastPlay[seat].cards, shown, k.lastPlay[seat].cards);
    }
    for (const Member& m : kMembers) k.*m.kept = s.*m.state;
    for (const FourCards& m : kFourCards) std::copy_n(s.*m.state, 4, k.*m.kept);
  }
  // The full check includes a restore, so a state whose kept form fails it is never returned.
  if (!CheckKeptDeal(k).empty()) return std::nullopt;
  return k;
}

std::string CheckKeptDeal(const KeptDeal& k) {
  if (!IsGameType(k.gameType)) return "game type " + std::to_string(k.gameType);
  if (k.packSize != PackSizeOf(k.gameType)) return "pack size " + std::to_string(k.packSize);
  // A zero base score for the level is a fault on its own, even when baseScore is also 0.
  if (BaseScoreOfLevel(k.gameLevel) == 0 || k.baseScore != BaseScoreOfLevel(k.gameLevel))
    return "level " + std::to_string(k.gameLevel) + " with base score " + std::to_string(k.baseScore);
  if (std::string f = CheckSeats(k); !f.empty()) return f;
  std::string fault;
  switch (k.phase) {
    case KeptPhase::Dealing:
      // Dealing returns here, because its pack is non-zero. The pack and invariant checks below
      // apply only to dealt phases.
      return CheckShuffledPack(k);
    case KeptPhase::Bidding:
      fault = CheckBidding(k);
      break;
    case KeptPhase::Play:
      fault = CheckPlay(k);
      break;
    default:
      return "phase " + std::to_string(static_cast<int>(k.phase));
  }
  if (!fault.empty()) return fault;
  // A dealt deal has no pack left.
  if (std::any_of(std::begin(k.pack), std::end(k.pack), [](std::int32_t c) { return c != 0; }))
    return "a dealt deal still has a pack";
  // And whatever else a deal in progress must satisfy.
  DealState s;
  // The kept deal must also give a DealState that passes CheckDealInvariants once restored.
  RestoreKeptDeal(k, s);
  return CheckDealInvariants(s);
}

// Expects a deal that passed CheckKeptDeal. The seat records and the game are set before
// PrepareDeal, which lays down the deal-start values; the kept members then overwrite those
// values.
void RestoreKeptDeal(const KeptDeal& k, DealState& s) {
  for (int seat = 1; seat <= 3; ++seat) s.m_player[seat] = k.seats[seat];
  s.m_gameType = k.gameType;
  s.m_gameLevel = k.gameLevel;
  s.m_baseScore = k.baseScore;
  PrepareDeal(s);  // the deal-start values; from here a deal is in progress
  // Written after PrepareDeal so that the kept value wins.
  s.m_shuffleClock = k.shuffleClock;
  if (k.phase == KeptPhase::Dealing) {
    // The full pack face down, as it lies before the first card flies.
    std::copy_n(k.pack, std::clamp(s.m_packSize, 0, CARD_COUNT), s.m_pack.ids);
    // The whole pack is still face down: its count is the pack size.
    s.m_pack.count = s.m_packSize;
    return;
  }
  s.m_pack.count = 0;
  std::copy(std::begin(k.owner), std::end(k.owner), s.m_owner);
  for (int seat = 1; seat <= 3; ++seat) {
    std::copy(std::begin(k.hand[seat]), std::end(k.hand[seat]), s.m_hand[seat]);
    // m_cardsLeft is set to m_handLen, because kept hands are packed.
    s.m_handLen[seat] = s.m_cardsLeft[seat] = k.handLen[seat];
    s.m_aiCardsLeft[seat] = k.aiCardsLeft[seat];
    s.m_lastPlay[seat] = k.lastPlay[seat];
  }
  for (const Member& m : kMembers) s.*m.state = k.*m.kept;
  for (const FourCards& m : kFourCards) std::copy_n(k.*m.kept, 4, s.*m.state);
}

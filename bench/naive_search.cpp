/*
 * Runs a plain reference version of the computer player's search on its own copy of the position.
 * The constructor copies the owner array and the cards left. Decide resets the per-depth bests and
 * runs SearchPlay from the turn seat. SearchPlay tries each held row from high to low: it marks
 * that row's cards as played, recurses to the next seat, restores the cards and scores the leaves
 * with EvaluateHand. NaiveChooseBid also uses EvaluateHand, turning its score and the seat's share
 * of card ids 0-11 into a bid from 0 to 3.
 */
#include "naive_search.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsAceTwoThreeSet(int j) {
  return (j >= 10 && j <= 12) || (j >= 23 && j <= 25) || (j >= 44 && j <= 46) ||
         (j >= 64 && j <= 66);
}

// Seats run 1, 2, 3 and wrap, so Next(3) is 1 and Prev(1) is 3.
int Next(int x) { return x == 3 ? 1 : x + 1; }
int Prev(int x) { return x == 1 ? 3 : x - 1; }
int CardsOf(int row) { return static_cast<int>(std::strlen(g_patterns[row].face)); }
float F(double v) { return static_cast<float>(v); }

}  // namespace

NaiveSearch::NaiveSearch(const SearchPosition& pos) : m_pos(pos) {
  std::copy(std::begin(pos.owners), std::end(pos.owners), m_aiOwner);
  // Seat 0 holds no hand, so its count is zeroed rather than copied.
  for (int s = 0; s < SEATS; ++s) m_in.cardsLeft[s] = s == 0 ? 0 : pos.aiCardsLeft[s];
  m_in.turnSeat = pos.turnSeat;
  m_in.publicCards = PublicCardMask(pos.keyCard, pos.shownBottom);
}

bool NaiveSearch::Find(int row, std::int32_t* out, const std::int32_t* owners, int seat) const {
  return FindPatternCards(row, out, owners, seat, m_in);
}

// True when x is on the turn seat's side: either x is the turn seat, or neither x nor the turn
// seat is the digger. With digger 2 and turn seat 1, seat 3 is on side and seat 2 is not.
bool NaiveSearch::OnSide(int x) const {
  const int t = m_pos.turnSeat;
  const int D = m_pos.digger;
  return x == t || (x != D && t != D);
}

// Seats 1 to 3 sum to 6, so 6 - D - t is the remaining seat; with D 1 and t 2 that gives 3. A
// digger on turn counts as its own ally.
int NaiveSearch::Ally() const {
  const int t = m_pos.turnSeat;
  const int D = m_pos.digger;
  return t == D ? t : 6 - D - t;
}

// Walks upward only while the kind matches row j's, so it relies on each kind's rows being
// contiguous and rising.
bool NaiveSearch::AnyHigherRow(int j, const std::int32_t* owners, int seat) const {
  for (int k = j + 1; k <= TOP_PATTERN_ROW && g_patterns[k].kind == g_patterns[j].kind; ++k)
    if (Find(k, nullptr, owners, seat)) return true;
  return false;
}

float NaiveSearch::Personality(int value) const {
  const int t = m_pos.turnSeat;
  return DrawPersonality(m_pos.personality[t].randomness, static_cast<float>(value), m_pos.clock);
}

float NaiveSearch::EvaluateHand(int a, int w, int d) const {
  const int t = m_pos.turnSeat;
  const int D = m_pos.digger;
  float S = OnSide(a) ? 20.0f : 0.0f;
  float M = 0, W = 0, X = 0;
  std::int32_t H[CARD_COUNT];
  std::copy(std::begin(m_aiOwner), std::end(m_aiOwner), H);
  int R = m_in.cardsLeft[t];
  int opponents[2];
  // A defender faces only the digger, so the second slot is 0 and is skipped; the digger faces
  // both other seats.
  if (t != D) {
    opponents[0] = D;
    opponents[1] = 0;
  } else if (t == 1) {
    opponents[0] = 3;
    opponents[1] = 2;
  } else if (t == 3) {
    opponents[0] = 1;
    opponents[1] = 2;
  } else {
    opponents[0] = 1;
    opponents[1] = 3;
  }
  std::int32_t cards[MAX_PLAY_CARDS];
  // Peels patterns off the turn seat's hand greedily from the top row down. Taken cards have their
  // owner negated in H, so later finds skip them and the opponents' beat checks see the reduced
  // hand. The loop stops once R reaches zero.
  for (int j = TOP_PATTERN_ROW; j >= 0; --j) {
    for (;;) {
      if (R <= 0) goto decomposed;
      if (!Find(j, cards, H, t)) break;
      const int n = CardsOf(j);
      for (int i = 0; i < n; ++i) H[cards[i]] = -H[cards[i]];
      R -= n;
      // Before three bidding turns, such rows are removed unscored and the same row is searched
      // again.
      if (m_pos.bidTurns < 3 && IsAceTwoThreeSet(j)) continue;
      const PATTERN& p = g_patterns[j];
      if (j >= 10) S = F(S + (p.kind + 1) * p.rankInKind);
      M = F(M + 1);
      bool beaten = false;
      for (int o : opponents)
        if (o != 0 && AnyHigherRow(j, H, o)) {
          beaten = true;
          break;
        }
      if (!beaten) {
        W = F(W + 1);
        X = F(X + (p.kind + 1) * p.rankInKind);
      }
      // After one scored pattern the row is left, so each row adds at most one to M.
      break;
    }
  }
decomposed:
  // With no digger the score is only M, the number of scored patterns.
  if (D == 0) return M;
  // B counts the patterns some opponent can beat. Example: with S 40, B 1 and a the turn seat, S
  // becomes 260, and then X / W, the mean strength of the unbeaten patterns, is added.
  const float B = M - W;
  if (B > 1)
    S = F(static_cast<double>(S) / B);
  else if (B == 1)
    S = a == t ? F(300 - static_cast<double>(S)) : F(S * 1.2);
  else
    S = a == t ? F(200 - static_cast<double>(S)) : F(S * 1.4);
  if (W != 0) S = F(static_cast<double>(S) + static_cast<double>(X) / W);
  // A win by the turn seat scores 1000 plus 10 per unused level. With searchDepth 4, a win at d 1
  // gives 1030 and outranks one at d 3 (1010).
  if (w == t) return F(1000 + 10 * (m_pos.searchDepth - d));
  // A win by a defender's partner scores about 700; any other win scores about S - 1000.
  if (w != 0 && t != D && w == 6 - D - t)
    return F(static_cast<double>(Personality(m_pos.personality[t].cooperation)) / 10 + 700 + 10.0 * M);
  if (w != 0) return F(static_cast<double>(S) - (1000 - static_cast<double>(M)));
  return S;
}

float NaiveSearch::SearchPlay(int a, int b, int c, int d) {
  ++m_nodes;
  if (m_pos.abort && m_pos.abort->Get()) return 0;
  const int t = m_pos.turnSeat;
  const int D = m_pos.digger;
  int* left = m_in.cardsLeft;
  float best = OnSide(a) ? -10000.0f : 10000.0f;

  // A free lead (a == b) allows every row up to the first one, from row 13 upward, that needs more
  // cards than a holds. A follow allows the rows above c within its kind; this range is empty when
  // c tops its kind. In any other case lo > hi and nothing is tried.
  int lo = 0, hi = -1;
  if (a == b) {
    lo = 0;
    hi = TOP_PATTERN_ROW;
    for (int r = 13; r <= TOP_PATTERN_ROW; ++r)
      if (CardsOf(r) > left[a]) {
        hi = r - 1;
        break;
      }
  } else if (c >= 0 && left[a] >= CardsOf(c)) {
    lo = c + 1;
    hi = IsTopOfKind(c) ? c : LastRowOfKind(g_patterns[c].kind);
  }

  bool held = false;
  std::int32_t cards[MAX_PLAY_CARDS];
  for (int j = hi; j >= lo; --j) {
    // At the root, once a win above 1000 is found, the lower rows are skipped.
    if (d == 0 && best > 1000) continue;
    if (!Find(j, cards, m_aiOwner, a)) continue;
    held = true;
    const int n = CardsOf(j);
    std::int32_t saved[MAX_PLAY_CARDS];
    // Cards are marked with -a and restored after the child returns, so m_aiOwner and left are
    // unchanged when the loop ends.
    for (int i = 0; i < n; ++i) {
      saved[i] = m_aiOwner[cards[i]];
      m_aiOwner[cards[i]] = -a;
    }
    left[a] -= n;
    m_aiPath[d] = j;
    // The child's running best is reset before it is searched, because the cutoffs below read
    // m_aiBest[d - 1].
    m_aiBest[d + 1] = OnSide(a) ? -10000.0f : 10000.0f;

    float v;
    if (d < m_pos.searchDepth && left[a] > 0)
      v = SearchPlay(Next(a), a, j, d + 1);
    else if (left[a] == 0)
      v = EvaluateHand(a, a, d);
    else
      v = EvaluateHand(a, 0, d);

    // For the turn seat's non-winning lines, playing a row that tops its kind (category 1), or one
    // no opponent can beat (category 2), lowers the value. On a lead the cut is 200 or 100,
    // depending on category and length. When following the digger, or as digger, it is 100. When
    // following the partner it is the cooperation draw.
    if (v < 500 && a == t) {
      int category = 0;
      if (IsTopOfKind(j)) {
        category = 1;
      } else {
        bool beatable = false;
        for (int o = 1; o <= 3; ++o) {
          const bool opponent = a != D ? o == D : o != a;
          if (opponent && AnyHigherRow(j, m_aiOwner, o)) beatable = true;
        }
        if (!beatable) category = 2;
      }
      if (category != 0) {
        const int length = g_patterns[j].length;
        if (a == b) {
          if (category == 1 && (length == 1 || length == 3)) v = F(v - 200.0);
          if (category == 2 && length == 1) v = F(v - 100.0);
        } else if (b == D || t == D) {
          v = F(v - 100.0);
        } else {
          v = F(static_cast<double>(v) - Personality(m_pos.personality[t].cooperation));
        }
      }
    }
    // Among winning lines, higher rows score slightly more.
    if (v >= 700) v = F(static_cast<double>(v) + j);

    for (int i = 0; i < n; ++i) m_aiOwner[cards[i]] = saved[i];
    left[a] += n;

    if (OnSide(a) ? v > best : v < best) {
      best = v;
      m_aiBest[d] = v;
    }
    // Ties also take the choice, and rows are tried downward, so the lowest tied row ends up
    // chosen.
    if (d == 0 && best == v) {
      m_aiChoice = j;
      std::copy_n(cards, n, m_aiChoiceCards);
    }
    // Stops as soon as v shows that this node cannot beat the running best of the seat before,
    // when one of the two is the maximizing turn seat and the other its opponent.
    if (d > 0) {
      const int p = Prev(a);
      const int A = Ally();
      if (p == t && a != A && m_aiBest[d - 1] > v) return v;
      if (a == t && p != A && m_aiBest[d - 1] < v) return v;
    }
  }

  // A follower who held a row may still pass. The pass is searched with b and c unchanged and kept
  // if it is better; at the root it becomes the choice only when its value is positive.
  if (held) {
    if (a == b) return best;
    m_aiPath[d] = -1;
    const float v =
        d < m_pos.searchDepth ? SearchPlay(Next(a), b, c, d + 1) : EvaluateHand(b, 0, d);
    if (OnSide(a) ? v > best : v < best) best = v;
    if (d == 0 && v == best && best > 0) m_aiChoice = -1;
    return best;
  }
  m_aiPath[d] = -1;
  if (d > 0) return d < m_pos.searchDepth ? SearchPlay(Next(a), b, c, d + 1) : EvaluateHand(b, 0, d);
  m_aiChoice = -1;
  // With no row held at the root the seat passes. A think time is drawn only when c is a beatable
  // row and the turn seat holds at least multiplicity × length cards.
  if (c < 0 || IsTopOfKind(c) || left[t] < g_patterns[c].multiplicity * g_patterns[c].length) return 0;
  SeedRandom(static_cast<std::uint32_t>(m_pos.clock.Now()));
  NextRandom();
  const double f = NextRandom() / 32767.0;
  const float x = DrawPersonality(m_pos.personality[t].randomness,
                                  static_cast<float>(m_pos.personality[t].speed), m_pos.clock);
  // Example: x 60 and f 0.5 give (100 - 60) × 50 × 0.5 = 1000 ms; an x above 100 clamps the time
  // to 0.
  m_thinkMs = std::max(0, static_cast<int>((100 - static_cast<double>(x)) * 50 * f));
  return 0;
}

TurnDecision NaiveSearch::Decide() {
  // m_aiBest[0] starts at -10000 because the root seat is the turn seat, whose side maximizes.
  std::fill(std::begin(m_aiBest), std::end(m_aiBest), 0.0f);
  m_aiBest[0] = -10000.0f;
  m_aiChoice = -1;
  m_nodes = 0;
  m_thinkMs = 0;
  SearchPlay(m_pos.turnSeat, m_pos.lastPlaySeat, m_pos.tablePattern, 0);
  TurnDecision decision;
  decision.seat = m_pos.turnSeat;
  decision.depth = m_pos.searchDepth;
  decision.clock = m_pos.clock;
  decision.nodes = m_nodes;
  decision.aborted = m_pos.abort && m_pos.abort->Get();
  decision.choice = m_aiChoice;
  if (m_aiChoice >= 0) {
    decision.cardCount = CardsOf(m_aiChoice);
    std::copy_n(m_aiChoiceCards, decision.cardCount, decision.cards);
  }
  // A think time is reported only with a pass.
  decision.thinkMs = m_aiChoice < 0 ? m_thinkMs : 0;
  return decision;
}

int NaiveChooseBid(const SearchPosition& pos) {
  const int s = pos.turnSeat;
  const NaiveSearch search(pos);
  const float x = DrawPersonality(pos.personality[s].randomness,
                                  static_cast<float>(pos.personality[s].conservativeness), pos.clock);
  float P = F(10 * static_cast<double>(search.EvaluateHand(s, 0, 0)));
  // The first seat loses 0.1 × x twice; the other seats lose it once.
  if (s == pos.firstSeat) P = F(P - 0.1 * x);
  P = F(P - 0.1 * x);
  int threes = 0, twos = 0, aces = 0;
  // Card ids 0-3 owned by s count as threes, 4-7 as twos and 8-11 as aces.
  for (int c = 0; c < 12; ++c) {
    if (pos.owners[c] != s) continue;
    if (c < 4) ++threes;
    else if (c < 8) ++twos;
    else ++aces;
  }
  float T = F(60 * threes + 10 * twos + 5 * aces - 0.1 * x);
  if (threes == 0) T = F(T - 100.0);
  if (pos.gameType == 2) T = F(T + 45.0);
  static const int kLimits[6][3] = {{180, 190, 200}, {140, 150, 160}, {150, 160, 170},
                                     {160, 170, 180}, {170, 180, 190}, {200, 210, 220}};
  // Example: 2 threes, 3 twos, 1 ace and x 0 give T 155. With P 60 the limits are 140, 150 and
  // 160, so the bid is 2.
  const int* limits = P >= 70   ? kLimits[0]
                      : P >= 50 ? kLimits[1]
                      : P >= 40 ? kLimits[2]
                      : P >= 30 ? kLimits[3]
                      : P >= 20 ? kLimits[4]
                                : kLimits[5];
  if (T < limits[0]) return 0;
  if (T < limits[1]) return 1;
  if (T < limits[2]) return 2;
  return 3;
}

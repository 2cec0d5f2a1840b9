#include "ai/search_context.h"

#include <algorithm>
#include <bit>

namespace {

constexpr float kNoBoundForSide = -10000.0f;   // the maximising side's start
constexpr float kNoBoundAgainst = 10000.0f;    // the minimising side's start

int LowestBit(RankCounts mask) { return std::countr_zero(mask); }

}  // namespace

SearchContext::SearchContext(const SearchPosition& pos)
    : m_masks(GetPatternMasks()),
      m_abort(pos.abort),
      m_t(pos.turnSeat),
      m_digger(pos.digger),
      m_depth(std::clamp<int>(pos.searchDepth, 0, MAX_SEARCH_DEPTH)),
      m_rootLastPlaySeat(pos.lastPlaySeat),
      m_rootTablePattern(pos.tablePattern),
      m_bidding(pos.bidTurns < 3),
      m_clock(pos.clock) {
  std::copy(std::begin(pos.owners), std::end(pos.owners), m_aiOwner);
  for (int seat = 0; seat < SEATS; ++seat) {
    m_counts[seat] = CountsOfOwner(m_aiOwner, seat);
    m_aiCardsLeft[seat] = seat == 0 ? 0 : pos.aiCardsLeft[seat];
    // A seat is on t's side when it is t, or when neither it nor t digs.
    m_onSide[seat] = seat == m_t || (seat != m_digger && m_t != m_digger);
  }
  m_ally = m_t == m_digger ? m_t : 6 - m_digger - m_t;
  // t's opponents: the digger, or both other seats when t digs (none while nobody has bid).
  for (int o = 1; o < SEATS && m_digger != 0; ++o)
    if (m_t != m_digger ? o == m_digger : o != m_t) m_tOpponents[m_tOpponentCount++] = o;
  std::copy(std::begin(m_aiCardsLeft), std::end(m_aiCardsLeft), m_finder.cardsLeft);
  m_finder.turnSeat = m_t;
  m_finder.publicCards = PublicCardMask(pos.keyCard, pos.shownBottom);
  const int t = m_t >= 1 && m_t < SEATS ? m_t : 1;
  m_cooperationDraw = DrawSeatPersonality(pos, t, pos.personality[t].cooperation);
  m_speedDraw = DrawSeatPersonality(pos, t, pos.personality[t].speed);
}

bool SearchContext::FindPatternCards(int row, std::int32_t* out, const std::int32_t* owners,
                                     int seat) const {
  return ::FindPatternCards(row, out, owners, seat, m_finder);
}

RankCounts SearchContext::Available(int seat) const {
  // Bottom cards count as the seat's own for everybody but the seat to move.
  return seat == m_t ? m_counts[seat] : m_counts[seat] + m_counts[0];
}

void SearchContext::RemoveRow(int seat, int row) {
  const RowMasks& r = m_masks.rows[row];
  const RankCounts need = static_cast<RankCounts>(r.multiplicity) * r.groupOnes;
  if (seat == m_t || m_counts[0] == 0) {
    m_counts[seat] -= need;
    return;
  }
  // The seat's own cards first, then bottom cards for the rest.
  RankCounts fromOwn = 0;
  for (RankCounts g = r.groupOnes; g; g &= g - 1) {
    const int group = LowestBit(g) >> 2;
    const int own = std::min(CountInGroup(m_counts[seat], group), r.multiplicity);
    fromOwn += static_cast<RankCounts>(own) << (4 * group);
  }
  m_counts[seat] -= fromOwn;
  m_counts[0] -= need - fromOwn;
}

bool SearchContext::OpponentCanBeat(int seat, int row) const {
  const RowMasks& r = m_masks.rows[row];
  const KindMasks& kind = m_masks.kinds[r.kind];
  auto holdsHigher = [&](int opponent) {
    if (m_aiCardsLeft[opponent] < r.cards) return false;
    return (RunStarts(GroupsWithAtLeast(Available(opponent), r.multiplicity), r.length) &
            kind.tops & r.higherTops) != 0;
  };
  if (seat != m_digger) return holdsHigher(m_digger);
  for (int o = 1; o < SEATS; ++o)
    if (o != seat && holdsHigher(o)) return true;
  return false;
}

const SearchContext::Decomposition& SearchContext::Decompose() const {
  const RankCounts holding = m_counts[m_t];
  const int finderCount = m_aiCardsLeft[m_t];  // nothing marked while decomposing lowers it
  Decomposition& slot =
      m_decompositions[((holding ^ static_cast<RankCounts>(finderCount)) * 0x9E3779B97F4A7C15ull) >> 56];
  if (slot.holding == holding && slot.cardsLeft == finderCount) return slot;

  slot.holding = holding;
  slot.cardsLeft = finderCount;
  slot.strength = 0;
  slot.pieceCount = 0;
  RankCounts h = holding;
  int remaining = finderCount;
  int cardsInH = TotalCards(h);
  for (int k = PATTERN_KINDS - 1; k >= 0 && remaining > 0; --k) {
    const KindMasks& kind = m_masks.kinds[k];
    if (finderCount < kind.cards || cardsInH < kind.cards) continue;
    RankCounts allowed = kind.tops;
    for (;;) {
      const RankCounts found =
          RunStarts(GroupsWithAtLeast(h, kind.multiplicity), kind.length) & allowed;
      if (!found) break;
      const int bit = LowestBit(found);
      const int group = GroupOfBit(bit);
      const int j = kind.rowOfTop[group];
      h -= static_cast<RankCounts>(kind.multiplicity) * m_masks.rows[j].groupOnes;
      remaining -= kind.cards;
      cardsInH -= kind.cards;
      if (m_bidding && kind.length == 1 && group <= 2) {
        // A, 2 and 3 sets are not counted while bidding; the same row is tried again.
        allowed = kind.tops & (~RankCounts{0} << bit);
      } else {
        if (j >= 10) slot.strength += m_masks.rows[j].value;
        slot.rows[slot.pieceCount++] = static_cast<std::uint8_t>(j);
        allowed = kind.tops & (~RankCounts{0} << bit << 1);
      }
      if (remaining <= 0 || cardsInH < kind.cards) break;
    }
  }
  return slot;
}

float SearchContext::EvaluateHand(int a, int w, int d) const {
  const int t = m_t;
  const int digger = m_digger;
  // Who went out decides whether the holding matters at all.
  if (digger != 0 && w != 0 && w == t) return static_cast<float>(1000 + 10 * (m_depth - d));
  const Decomposition& pieces = Decompose();
  const int M = pieces.pieceCount;
  if (digger == 0) return static_cast<float>(M);
  if (w != 0 && w == m_ally)
    return static_cast<float>(static_cast<double>(m_cooperationDraw) / 10 + 700 + 10 * M);

  // Pieces no opponent of t can beat with a higher row of the same kind.
  RankCounts opponentCards[2];
  int opponentCount[2];
  for (int i = 0; i < m_tOpponentCount; ++i) {
    opponentCards[i] = Available(m_tOpponents[i]);
    opponentCount[i] = m_aiCardsLeft[m_tOpponents[i]];
  }
  int W = 0;
  int X = 0;
  int lastKind = -1;
  RankCounts beaters = 0;  // top groups of the rows the opponents hold in lastKind
  for (int i = 0; i < M; ++i) {
    const RowMasks& row = m_masks.rows[pieces.rows[i]];
    if (row.kind != lastKind) {
      lastKind = row.kind;
      beaters = 0;
      for (int o = 0; o < m_tOpponentCount; ++o)
        if (opponentCount[o] >= row.cards)
          beaters |= RunStarts(GroupsWithAtLeast(opponentCards[o], row.multiplicity), row.length);
    }
    if (!(beaters & row.higherTops)) {
      ++W;
      X += row.value;
    }
  }

  // Every step rounds to single precision once, as the values are stored.
  float s = static_cast<float>((OnSide(a) ? 20 : 0) + pieces.strength);
  const int beatable = M - W;
  if (beatable > 1)
    s = static_cast<float>(static_cast<double>(s) / beatable);
  else if (beatable == 1)
    s = a == t ? static_cast<float>(300.0 - s) : static_cast<float>(s * 1.2);
  else
    s = a == t ? static_cast<float>(200.0 - s) : static_cast<float>(s * 1.4);
  if (W != 0) s = static_cast<float>(static_cast<double>(s) + static_cast<double>(X) / W);

  if (w == 0) return s;
  return static_cast<float>(static_cast<double>(s) - (1000 - M));
}

float SearchContext::AdjustSafePlay(float v, int a, int b, int j) const {
  // Only t's own plays that nobody can answer are adjusted.
  int category;
  if (IsTopOfKind(j))
    category = 1;
  else if (!OpponentCanBeat(a, j))
    category = 2;
  else
    return v;
  const int length = m_masks.rows[j].length;
  if (a == b) {
    if (category == 1 && (length == 1 || length == 3)) return static_cast<float>(v - 200.0);
    if (category == 2 && length == 1) return static_cast<float>(v - 100.0);
    return v;
  }
  if (b == m_digger || m_t == m_digger) return static_cast<float>(v - 100.0);
  // t would beat its ally's play.
  return static_cast<float>(static_cast<double>(v) - m_cooperationDraw);
}

float SearchContext::PassValue(int a, int b, int c, int d) {
  return d < m_depth ? SearchPlay(NextSeat(a), b, c, d + 1) : EvaluateHand(b, 0, d);
}

int SearchContext::ThinkingPause() const {
  SeedRandom(static_cast<std::uint32_t>(m_clock.Now()));
  NextRandom();
  const double f = NextRandom() / static_cast<double>(RANDOM_MAX);
  const int ms = static_cast<int>((100.0 - m_speedDraw) * 50.0 * f);
  return std::max(ms, 0);
}

float SearchContext::SearchFromRoot() {
  std::fill(std::begin(m_aiBest), std::end(m_aiBest), 0.0f);
  m_aiBest[0] = kNoBoundForSide;
  std::fill(std::begin(m_aiPath), std::end(m_aiPath), 0);
  m_aiChoice = -1;
  m_nodes = 0;
  m_thinkMs = 0;
  return SearchPlay(m_t, m_rootLastPlaySeat, m_rootTablePattern, 0);
}

void SearchContext::SearchRootValues(RootValues& out) {
  out = RootValues{};
  m_rootValues = &out;
  SearchFromRoot();
  m_rootValues = nullptr;
}

float SearchContext::SearchPlay(int a, int b, int c, int d) {
  if (++m_nodes > m_nodeLimit || Aborted()) return 0;
  const bool side = OnSide(a);
  float best = side ? kNoBoundForSide : kNoBoundAgainst;
  bool held = false;

  // Candidate rows: any row when leading, else the higher rows of c's kind.
  const int left = m_aiCardsLeft[a];
  int kindFrom = PATTERN_KINDS - 1;
  int kindTo = 0;
  RankCounts limit = ~RankCounts{0};
  if (a != b) {
    if (c >= 0 && c <= TOP_PATTERN_ROW && left >= m_masks.rows[c].cards) {
      kindFrom = kindTo = m_masks.rows[c].kind;
      limit = m_masks.rows[c].higherTops;
    } else {
      kindFrom = -1;
    }
  }

  const RankCounts avail = Available(a);
  const int prev = PrevSeat(a);
  const bool pruneAsOpponentOfT = prev == m_t && a != m_ally;
  const bool pruneAsT = a == m_t && prev != m_ally;
  for (int k = kindFrom; k >= kindTo && k >= 0; --k) {
    const KindMasks& kind = m_masks.kinds[k];
    if (left < kind.cards) continue;
    RankCounts candidates =
        RunStarts(GroupsWithAtLeast(avail, kind.multiplicity), kind.length) & kind.tops & limit;
    for (; candidates; candidates &= candidates - 1) {
      // At the root a found win stops the search for better plays.
      if (d == 0 && best > 1000 && !m_rootValues) break;
      const int j = kind.rowOfTop[GroupOfBit(LowestBit(candidates))];
      held = true;

      const RankCounts savedOwn = m_counts[a];
      const RankCounts savedBottom = m_counts[0];
      RemoveRow(a, j);
      m_aiCardsLeft[a] -= kind.cards;
      m_aiPath[d] = j;
      m_aiBest[d + 1] = side ? kNoBoundForSide : kNoBoundAgainst;
      // Whole values: the children are not cut against the moves tried before.
      if (d == 0 && m_rootValues) m_aiBest[0] = kNoBoundForSide;

      float v;
      if (d < m_depth && m_aiCardsLeft[a] > 0)
        v = SearchPlay(NextSeat(a), a, j, d + 1);
      else if (m_aiCardsLeft[a] == 0)
        v = EvaluateHand(a, a, d);
      else
        v = EvaluateHand(a, 0, d);
      if (v < 500 && a == m_t) v = AdjustSafePlay(v, a, b, j);
      // Among winning lines the higher row is preferred.
      if (v >= 700) v = static_cast<float>(static_cast<double>(v) + j);

      m_counts[a] = savedOwn;
      m_counts[0] = savedBottom;
      m_aiCardsLeft[a] += kind.cards;
      if (d == 0 && m_rootValues) {
        RootValues& root = *m_rootValues;
        root.held = true;
        root.rows[root.count] = static_cast<std::int16_t>(j);
        root.values[root.count++] = v;
      }

      if (side ? v > best : v < best) {
        best = v;
        m_aiBest[d] = v;
      }
      if (d == 0) {
        if (best == v) {
          // Ties go to the row examined later, the lower one.
          m_aiChoice = j;
          FindPatternCards(j, m_aiChoiceCards, m_aiOwner, a);
        }
      } else {
        if (pruneAsOpponentOfT && m_aiBest[d - 1] > v) return v;
        if (pruneAsT && m_aiBest[d - 1] < v) return v;
      }
    }
    if (d == 0 && best > 1000 && !m_rootValues) break;
  }

  if (held) {
    if (a == b) return best;  // a leader may not pass
    m_aiPath[d] = -1;
    if (d == 0 && m_rootValues) m_aiBest[0] = kNoBoundForSide;
    const float v = PassValue(a, b, c, d);
    if (d == 0 && m_rootValues) {
      m_rootValues->canPass = true;
      m_rootValues->passValue = v;
    }
    if (side ? v > best : v < best) best = v;
    if (d == 0 && v == best && best > 0) m_aiChoice = -1;
    return best;
  }

  m_aiPath[d] = -1;
  if (d > 0) return PassValue(a, b, c, d);
  m_aiChoice = -1;
  // An obvious pass is made at once; otherwise the seat pretends to think.
  if (c < 0 || c > TOP_PATTERN_ROW || IsTopOfKind(c) || m_aiCardsLeft[m_t] < m_masks.rows[c].cards)
    return 0;
  m_thinkMs = ThinkingPause();
  return 0;
}

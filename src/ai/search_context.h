// The computer players' working data for one decision, and the hand
// analysis and play search that run on it. Everything is read from a
// SearchPosition copy; nothing here touches the deal state.
#pragma once

#include <cstdint>
#include <limits>

#include "ai/pattern_finder.h"
#include "ai/rank_counts.h"
#include "ai/search_position.h"

class SearchContext {
 public:
  // Plies: depth 0 .. MAX_SEARCH_DEPTH, plus the entry a leaf's parent writes.
  static constexpr int kPlyEntries = MAX_SEARCH_DEPTH + 2;

  explicit SearchContext(const SearchPosition& pos);

  // The owner-array finder over m_aiOwner's conventions (see pattern_finder.h).
  bool FindPatternCards(int row, std::int32_t* out, const std::int32_t* owners, int seat) const;
  // The holding of t = turnSeat judged from seat a's side; w = the seat that
  // has just gone out or 0; d = the depth of the evaluation.
  float EvaluateHand(int a, int w, int d) const;
  // a = seat to move, b = seat whose play is on the table, c = its row, d = depth.
  float SearchPlay(int a, int b, int c, int d);
  // The driver's call: a fresh m_aiBest, then SearchPlay(t, lastPlaySeat,
  // tablePattern, 0). The driver uses only the decision; the value is for tests.
  float SearchFromRoot();

  // Every move t may make at the root with the value the search gives it.
  // Unlike SearchFromRoot no move is cut short by the moves before it, so
  // the values of several deals of the unseen cards may be added up.
  struct RootValues {
    bool held = false;  // t holds a play; otherwise passing is all it can do
    int count = 0;
    std::int16_t rows[PATTERN_COUNT] = {};  // in the order examined: higher rows first
    float values[PATTERN_COUNT] = {};
    bool canPass = false;
    float passValue = 0;
  };
  void SearchRootValues(RootValues& out);
  // A search that has made this many SearchPlay calls gives up as if aborted.
  void SetNodeLimit(std::int64_t limit) { m_nodeLimit = limit; }
  bool OutOfNodes() const { return m_nodes > m_nodeLimit; }

  // The decision of the last search from the root.
  int Choice() const { return m_aiChoice; }
  const std::int32_t* ChoiceCards() const { return m_aiChoiceCards; }
  std::int64_t Nodes() const { return m_nodes; }
  int ThinkMs() const { return m_thinkMs; }
  bool Aborted() const { return m_abort != nullptr && m_abort->Get() != 0; }

 private:
  bool OnSide(int seat) const { return m_onSide[seat]; }
  RankCounts Available(int seat) const;
  void RemoveRow(int seat, int row);
  bool OpponentCanBeat(int seat, int row) const;

  // t's holding broken into pieces, greedily from row 170 down. It depends on
  // t's cards alone, so the many leaves below one play of t share it.
  struct Decomposition {
    RankCounts holding = ~RankCounts{0};  // the key: t's counts ...
    int cardsLeft = -1;                   // ... and m_aiCardsLeft[t]
    int strength = 0;                     // sum of the counted pieces' values from row 10 up
    int pieceCount = 0;
    std::uint8_t rows[CARD_COUNT] = {};  // one piece holds at least one card
  };
  const Decomposition& Decompose() const;
  static constexpr int kDecompositionSlots = 256;
  float AdjustSafePlay(float v, int a, int b, int j) const;
  float PassValue(int a, int b, int c, int d);
  int ThinkingPause() const;

  const PatternMasks& m_masks;
  const AbortFlag* m_abort;
  FinderInputs m_finder;  // its cardsLeft mirrors m_aiCardsLeft at the root
  int m_t;
  int m_digger;
  int m_ally;
  int m_tOpponents[2] = {};
  int m_tOpponentCount = 0;
  int m_depth;
  int m_rootLastPlaySeat;
  int m_rootTablePattern;
  bool m_bidding;
  bool m_onSide[SEATS] = {};
  float m_cooperationDraw;
  float m_speedDraw;
  CalendarClock m_clock;

  // The owners at the root; the search simulates plays on m_counts.
  std::int32_t m_aiOwner[CARD_COUNT];
  // m_counts[0]: the cards still among the bottom; 1..3 the seats' holdings.
  RankCounts m_counts[SEATS] = {};
  mutable Decomposition m_decompositions[kDecompositionSlots];
  std::int32_t m_aiCardsLeft[SEATS] = {};
  float m_aiBest[kPlyEntries] = {};
  std::int32_t m_aiPath[kPlyEntries] = {};
  std::int32_t m_aiChoice = -1;
  std::int32_t m_aiChoiceCards[MAX_PLAY_CARDS] = {};
  std::int64_t m_nodes = 0;
  int m_thinkMs = 0;
  RootValues* m_rootValues = nullptr;  // set only by SearchRootValues
  std::int64_t m_nodeLimit = std::numeric_limits<std::int64_t>::max();
};


// Follows a deal step by step (the table's NoteDealStep) and hands the
// finished record on at its end, a forfeit included. It only reads the deal.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "flow/table_view.h"
#include "history/deal_record.h"
#include "rules/deal_state.h"

// A deal's record so far and the seats' score totals when it was dealt: what
// a deal in progress needs to be recorded whole after it has been kept on
// disk and taken back by the next start of the program.
struct DealProgress {
  DealRecord record;
  int totalsAtStart[SEATS] = {};
  bool operator==(const DealProgress&) const = default;
};

class DealRecorder {
 public:
  using Sink = std::function<void(DealRecord&)>;
  using Clock = std::function<std::string()>;  // UTC time as "2026-12-13T12:00:00Z"

  // humanSeat: the seat the human plays (0 when every seat is a computer's).
  explicit DealRecorder(Sink sink, int humanSeat = SEAT_HUMAN);

  void Note(const DealState& s, const DealStep& step);
  // The deal under way is (partly) played under 托管: the auto-play
  // controller calls this whenever it plays for the human.
  void MarkAutoplay();
  // The deal under way is played at a networked table: the other hands are
  // known only at its end, and are recorded from what the seats played and kept.
  void MarkNetworked();
  bool Recording() const { return m_deal.has_value(); }
  // The deal under way as recorded so far; null between deals.
  const DealRecord* InProgress() const { return m_deal ? &*m_deal : nullptr; }
  // The deal under way so far; nullopt before its cards are dealt.
  std::optional<DealProgress> Progress() const;
  // Goes on recording a deal taken back (its later steps are noted as usual).
  void Resume(const DealProgress& progress);
  void SetClock(Clock clock) { m_clock = std::move(clock); }

 private:
  void Start(const DealState& s, const DealStep& step);
  void Finish(const DealState& s, const DealStep& step);

  Sink m_sink;
  int m_humanSeat;
  Clock m_clock;
  std::optional<DealRecord> m_deal;
  int m_totalsAtStart[SEATS] = {};
};

// UTC now, to the second, as the history writes it.
std::string UtcNowText();

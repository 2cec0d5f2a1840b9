// A table without a window that hands every step of the deal to a recorder,
// as the game's window does: deals played by the computer players are
// recorded as the table records them.
#pragma once

#include <string>

#include "flow/null_table.h"
#include "history/deal_recorder.h"

class RecordedTable : public NullTable {
 public:
  explicit RecordedTable(DealRecorder& recorder) : m_recorder(recorder) {}
  void NoteDealStep(const DealState& s, const DealStep& step) override { m_recorder.Note(s, step); }

 private:
  DealRecorder& m_recorder;
};

// The same, answering Yes to every question.
class AnsweringTable : public RecordedTable {
 public:
  using RecordedTable::RecordedTable;
  bool AskYesNo(Question) override { return true; }
};

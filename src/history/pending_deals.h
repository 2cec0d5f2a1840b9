// Deals the history could not take when they ended (its file locked for a
// moment, a full disk), kept beside it in <history file>.pending until a
// later deal can be written: one JSON object per line, owner-only, written
// whole. The deals stay in memory too, should the file not take them either.
#pragma once

#include <string>
#include <vector>

#include "history/deal_record.h"

class PendingDeals {
 public:
  explicit PendingDeals(std::string historyFile);

  // The deals waiting, oldest first: those of earlier runs, then this run's.
  const std::vector<DealRecord>& Deals();
  // One more waits; false when only memory holds it (Error says why).
  bool Add(const DealRecord& deal);
  // They are in the history now: the file goes.
  void Clear();

  const std::string& Path() const { return m_path; }
  const std::string& Error() const { return m_error; }

 private:
  void Load();

  std::string m_path;
  bool m_loaded = false;
  std::vector<DealRecord> m_deals;
  std::string m_error;
};

std::string PendingDealsPath(const std::string& historyFile);

// One deal as a line of the file (no newline) and back; false when the line is
// not a whole deal.
std::string PendingDealLine(const DealRecord& r);
bool ParsePendingDealLine(const std::string& line, DealRecord& r);

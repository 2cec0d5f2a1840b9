// Appends one row per finished deal to the deal history.
#pragma once

#include <memory>
#include <string>

#include "history/deal_record.h"
#include "history/history_fault.h"
#include "history/pending_deals.h"

class QSqlDatabase;

class HistoryWriter {
 public:
  explicit HistoryWriter(std::string filePath);
  ~HistoryWriter();
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  // Opens the file, creating it owner-only or bringing its schema up to
  // date; a damaged file is kept aside and a new one started. False when no
  // deal can be written now (Fault says why).
  bool Open();
  bool IsOpen() const;
  // Writes the deal in one transaction and sets its id. Opens the file first
  // when it is not open (a lock may have gone). Deals that could not be
  // written before go in the same transaction, first. False: the row was
  // skipped and the deal is kept for the next time (KeptDeals), unless the
  // file is one left alone (Newer, Foreign).
  bool Append(DealRecord& deal);
  // Deals waiting for the file to take them.
  PendingDeals& KeptDeals() { return m_kept; }

  HistoryFault Fault() const { return m_fault; }
  // Where the damaged file went (set once it was kept aside).
  const std::string& KeptCopy() const { return m_keptCopy; }
  // What went wrong, in the database's words.
  const std::string& Detail() const { return m_detail; }

 private:
  bool AppendWithKept(DealRecord& deal);
  bool OpenOnce(bool& damaged);
  bool SetAsideAndStartAgain();
  void Close();
  bool Fail(HistoryFault fault, const std::string& detail);

  std::string m_path;
  PendingDeals m_kept;
  std::string m_connection;
  std::unique_ptr<QSqlDatabase> m_db;
  HistoryFault m_fault = HistoryFault::None;
  std::string m_keptCopy;
  std::string m_detail;
};

// The deal history on disk: <data folder>/history.sqlite, SQLite through Qt
// SQL. The game appends one row per finished deal through HistoryWriter; the
// record list, the statistics and quillan-cli read through HistoryReader,
// which never creates, changes or moves a file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "history/deal_record.h"
#include "history/pending_deals.h"

class PrivateCopy;
class QSqlDatabase;

// <data folder>/history.sqlite
std::string HistoryFilePath(const std::string& dataDir);

// Why deals are not being written.
enum class HistoryFault {
  None,
  Damaged,     // not a database, or failed its check: kept aside and started anew
  Newer,       // written by a newer program: left alone
  Foreign,     // someone else's database, or not a plain file: left alone
  Locked,      // another program holds it
  Full,        // no room left on the disk
  Unwritable,  // read-only file or folder, no permission
  WriteError,  // the disk failed otherwise
};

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

// One deal as the record list and the statistics see it: the figures about
// the human who sat in it.
struct DealSummary {
  std::int64_t id = 0;
  std::string started;
  int gameType = 1;
  int level = 1;
  int baseScore = 1;
  int humanSeat = 2;
  int digger = 0;
  int diggerBid = 0;
  bool biddingEnded = true;  // false: given up during the bidding
  int winner = 0;
  bool forfeited = false;
  bool autoplay = false;
  int humanScore = 0;  // the human's score change
  bool humanWon = false;
  std::string nicknames[HISTORY_SEATS];  // seats 1..3
};

class HistoryReader {
 public:
  enum class Status { Ok, Missing, Damaged, Newer };

  explicit HistoryReader(std::string filePath);
  ~HistoryReader();
  HistoryReader(const HistoryReader&) = delete;
  HistoryReader& operator=(const HistoryReader&) = delete;

  Status Open();
  const std::string& Error() const { return m_error; }

  // Every deal, oldest first; with a nickname only the deals where some seat
  // bore it. False (Error says why) when the file cannot be read. A deal
  // whose row cannot be read is left out and named by BadDeals.
  bool ReadDeals(std::vector<DealRecord>& out, const std::string& nickname = {});
  // False when there is no such deal or it cannot be read.
  bool ReadDeal(std::int64_t id, DealRecord& out);
  // The deals the human with this nickname played, oldest first; as ReadDeals
  // for a deal that cannot be read.
  bool ReadSummaries(const std::string& humanNickname, std::vector<DealSummary>& out);
  // The ids of the deals the last read left out because their rows cannot be read.
  const std::vector<std::int64_t>& BadDeals() const { return m_badDeals; }

 private:
  bool Query(const std::string& where, const std::vector<std::string>& binds, std::vector<DealRecord>& out);
  bool Fail(const std::string& error);

  std::string m_path;
  std::unique_ptr<PrivateCopy> m_copy;  // what is read instead of the file, when it must be
  std::string m_connection;
  std::unique_ptr<QSqlDatabase> m_db;
  std::string m_error;
  std::vector<std::int64_t> m_badDeals;
};

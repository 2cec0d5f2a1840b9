// Reads the deal history; never creates, changes or moves a file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "history/deal_record.h"

class PrivateCopy;
class QSqlDatabase;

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
  bool networked = false;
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

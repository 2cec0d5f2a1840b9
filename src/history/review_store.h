// Deal reviews kept in the history file (table "review", schema version 3),
// so that a deal is reviewed once: the review's text is kept by deal, the
// samples per decision and the method's name, and read back as it was.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QSqlDatabase;

class ReviewStore {
 public:
  explicit ReviewStore(std::string filePath);
  ~ReviewStore();
  ReviewStore(const ReviewStore&) = delete;
  ReviewStore& operator=(const ReviewStore&) = delete;

  // Opens an existing history file, bringing an older schema up to date
  // (nothing already in it is lost). False (Error says why) when reviews
  // cannot be kept in it: missing, locked, newer, not ours, damaged. The file
  // is never set aside or started again here.
  bool Open();
  // The kept text of the deal's review; false when there is none.
  bool Find(std::int64_t dealId, int samples, const std::string& method, std::string& text);
  // The kept texts of every deal's review made this way, by deal.
  bool FindAll(int samples, const std::string& method, std::map<std::int64_t, std::string>& texts);
  // Keeps (or replaces) the deal's review.
  bool Keep(std::int64_t dealId, int samples, const std::string& method, const std::string& text);
  const std::string& Error() const { return m_error; }

 private:
  bool Fail(const std::string& error);

  std::string m_path;
  std::string m_connection;
  std::unique_ptr<QSqlDatabase> m_db;
  std::string m_error;
};

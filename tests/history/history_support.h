// Helpers for the history tests: a private folder per test, deals played by
// the computer players and recorded by the recorder the table uses, and
// plain SQL against a history file.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ai/self_play.h"
#include "history/deal_recorder.h"
#include "history/history_store.h"
#include "players/gbk.h"
#include "recording_table.h"

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/quillan-history-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File() const { return HistoryFilePath(path); }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path)) names.insert(e.path().filename().string());
    return names;
  }

  std::string path;
};

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Quick computer players: a shallow search keeps hundreds of deals short.
inline SelfPlaySetup QuickSetup(int k) {
  SelfPlaySetup setup;
  setup.gameType = 1 + k % 2;
  setup.gameLevel = 1 + k % 3;
  setup.sortBigFirst = (k / 2) % 2;
  setup.clock = 1700000000 + 7919LL * k;
  const char* names[] = {"", "甲", "乙", "丙"};
  for (int seat = 1; seat < SEATS; ++seat) {
    CARDPLAYER& p = setup.players[seat];
    SetNickname(p, names[seat]);
    p.avatar = seat;
    p.speed = 100;
    p.conservativeness = 20 * seat;
    p.cooperation = 50;
    p.randomness = 0;
  }
  return setup;
}

// Plays deal k with the computer players in every seat; the recorder hands
// the record to `sink` (seat 2 counts as a computer seat).
inline SelfPlayDeal PlayRecordedDeal(int k, const DealRecorder::Sink& sink) {
  DealRecorder recorder(sink, 0);
  recorder.SetClock([] { return std::string("2026-12-13T12:00:00Z"); });
  RecordedTable table(recorder);
  return PlaySelfPlayDeal(QuickSetup(k), table);
}

inline DealRecord RecordedDeal(int k) {
  DealRecord out;
  PlayRecordedDeal(k, [&](DealRecord& r) { out = r; });
  return out;
}

// A plain read-write connection for looking at or tampering with a file.
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& file) {
    static int counter = 0;
    m_name = QStringLiteral("raw-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(QString::fromStdString(file));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
  }
  ~RawDatabase() {
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
  }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  QSqlDatabase Db() const { return QSqlDatabase::database(m_name, false); }

  bool Exec(const std::string& sql) {
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    const bool ok = q.exec(QString::fromStdString(sql));
    EXPECT_TRUE(ok) << sql << ": " << q.lastError().text().toStdString();
    return ok;
  }
  QVariant Value(const std::string& sql) {
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (!q.exec(QString::fromStdString(sql)) || !q.next()) {
      ADD_FAILURE() << sql << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }

 private:
  QString m_name;
};

#ifdef HISTORY_FIXTURES
// The schema-2 fixture's statements, one a line, in a new file as they stand:
// one deal, the human (阿明, seat 2) passing where every straight he holds wins.
// Runs a fixture's SQL statements, one a line (lines of "--" are comments).
inline void RunSqlLines(RawDatabase& raw, const std::string& sqlFile) {
  const std::string text = ReadText(sqlFile);
  ASSERT_FALSE(text.empty()) << sqlFile;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && line.rfind("--", 0) != 0) raw.Exec(line);
    start = end + 1;
  }
}

inline void LoadVersion2Fixture(const std::string& file) {
  RawDatabase raw(file);
  RunSqlLines(raw, std::string(HISTORY_FIXTURES) + "/version2.sql");
}
#endif

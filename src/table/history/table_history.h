// The table's deal history: it records every deal the table plays (the
// window hands it each step of the deal), tells the player once when the
// history file cannot be used, and opens the record list and the statistics.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

#include "history/deal_recorder.h"
#include "players/card_player.h"

class CReplayDlg;
class HistoryWriter;
enum class HistoryFault;
class QWidget;

class TableHistory : public QObject {
  Q_OBJECT
 public:
  // Keeps <dataDir>/history.sqlite, opened (or started) when first needed;
  // an empty dataDir keeps no history. The window is the parent of the
  // messages and dialogs.
  TableHistory(const std::string& dataDir, QWidget* window);
  ~TableHistory() override;

  // Every step of the deal at the table; the deal's row is written at its end.
  void Note(const DealState& s, const DealStep& step);
  // 托管 is about to bid, play or pass for the human: the deal under way is
  // recorded as played under 托管.
  void MarkAutoplay() { m_recorder.MarkAutoplay(); }
  void MarkNetworked() { m_recorder.MarkNetworked(); }

  // The deal under way so far, kept on disk with the deal.
  std::optional<DealProgress> Progress() const { return m_recorder.Progress(); }
  // A deal taken back at start-up is recorded on from where it stood.
  void Resume(const DealProgress& progress);
  // A deal taken back that could not go on is recorded as given up.
  void RecordForfeit(const DealState& ended, const DealProgress& progress);

  // Shows the message about an unusable history file, once per run.
  void TellOnce();

  // 游戏 → 牌局记录 and 游戏 → 统计, for the human at the table.
  void ShowRecords(const CARDPLAYER& human);
  void ShowStatistics(const CARDPLAYER& human);
  // 游戏 → 复盘上一局: the human's last recorded deal in the replay, its
  // review made (or read back) at once. The window is not modal: the table
  // plays on while the review is made.
  void ReviewLastDeal(const CARDPLAYER& human);
  // The window ReviewLastDeal opened, while it is open (tests).
  CReplayDlg* ReviewWindow() const;

  const std::string& FilePath() const { return m_path; }
  // Deals written in this run (tests).
  int Written() const { return m_written; }

  // The text the player is told for a file that cannot be used, in his
  // language, without the database's own words; empty when all is well.
  static QString ProblemText(const HistoryWriter& writer);
  static QString ProblemText(HistoryFault fault, const std::string& keptCopy);

 private:
  void Write(DealRecord& deal);
  // The writer, its file opened at the first call; null without a history.
  HistoryWriter* OpenedWriter();

  QWidget* m_window;
  std::string m_path;
  std::unique_ptr<HistoryWriter> m_writer;
  DealRecorder m_recorder;
  bool m_openTried = false;
  bool m_told = false;
  int m_written = 0;
  QPointer<CReplayDlg> m_reviewWindow;
};

/*
 * Records each deal the table plays and tells the player about history-file trouble. Steps go to a
 * DealRecorder, whose callback hands each finished deal to Write. Write appends it through a
 * HistoryWriter that is opened only on first use. Failures are printed to stderr. A translated
 * message is queued on the event loop and shown once per run, and only while the window is
 * visible. The same lazily opened writer is also opened before the records dialog, the statistics
 * dialog and the review of the last deal open.
 */
#include "table/history/table_history.h"

#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "history/history_store.h"
#include "players/gbk.h"
#include "table/history/history_dlg.h"
#include "table/history/replay_dlg.h"
#include "table/history/replay_review.h"
#include "table/history/stats_dlg.h"
#include "widgets/message_box.h"

namespace {
// Retry interval for TellOnce while the window is hidden: it reschedules itself at this period
// until the window is visible again.
constexpr int kHiddenRetryMs = 500;
}  // namespace

// Empty text means nothing to tell; Write and TellOnce both use that as the test for a usable
// file.
QString TableHistory::ProblemText(const HistoryWriter& writer) {
  return ProblemText(writer.Fault(), writer.KeptCopy());
}

namespace {

// Puts the fault and what happens to the deal on two lines.
QString Then(const QString& what, const QString& next) { return what + QLatin1Char('\n') + next; }

}  // namespace

// HistoryFault::None gives empty text. Newer and Foreign say nothing is recorded this run, while
// the other faults add `later`. Damaged names the kept copy's path when there is one. WriteError,
// and any value no case matches, fall through to the generic write-error text after the switch.
QString TableHistory::ProblemText(HistoryFault fault, const std::string& keptCopy) {
  const QString file = QString::fromStdString(keptCopy);
  // A deal that could not be written waits for the next one.
  const QString later = tr("这一局先留着，等下一局能写入时一并记入。");
  switch (fault) {
    case HistoryFault::None: return {};
    case HistoryFault::Damaged:
      if (!keptCopy.empty())
        return tr("牌局记录文件已损坏，原文件已另存为:\n%1\n以后的牌局记入新建的记录文件。").arg(file);
      return Then(tr("牌局记录文件已损坏，无法写入。"), later);
    case HistoryFault::Newer:
      return tr("牌局记录文件由更新版本的程序写成，本程序不改动它，\n本次的牌局不作记录。");
    case HistoryFault::Foreign:
      return tr("牌局记录文件的位置上是别的文件，本程序不改动它，\n本次的牌局不作记录。");
    case HistoryFault::Locked: return Then(tr("牌局记录文件正被别的程序占用，暂时无法写入。"), later);
    case HistoryFault::Full: return Then(tr("磁盘已满，牌局记录无法写入。"), later);
    case HistoryFault::Unwritable:
      return Then(tr("牌局记录文件或它所在的文件夹是只读的（或没有写入权限），牌局记录无法写入。"), later);
    case HistoryFault::WriteError: break;
  }
  return Then(tr("写入牌局记录文件时出错。"), later);
}

// With an empty dataDir the path is empty and no writer exists, so Note, Resume and OpenedWriter
// do nothing. The writer is only constructed here; it is opened in OpenedWriter.
TableHistory::TableHistory(const std::string& dataDir, QWidget* window)
    : QObject(window),
      m_window(window),
      m_path(dataDir.empty() ? std::string() : HistoryFilePath(dataDir)),
      m_recorder([this](DealRecord& deal) { Write(deal); }) {
  if (!m_path.empty()) m_writer = std::make_unique<HistoryWriter>(m_path);
}

TableHistory::~TableHistory() = default;

HistoryWriter* TableHistory::OpenedWriter() {
  // Opened when first needed rather than with the window, which then shows
  // without waiting for the database.
  if (m_writer && !m_openTried) {
    // Set before the attempt, so a failed Open is tried only once per run; the writer stays
    // non-null, and Write still goes on to Append and to the fault check.
    m_openTried = true;
    if (!m_writer->Open()) std::fprintf(stderr, "quillan: %s: %s\n", m_path.c_str(), m_writer->Detail().c_str());
  }
  return m_writer.get();
}

void TableHistory::Note(const DealState& s, const DealStep& step) {
  if (m_writer) m_recorder.Note(s, step);
}

void TableHistory::Resume(const DealProgress& progress) {
  if (m_writer) m_recorder.Resume(progress);
}

void TableHistory::RecordForfeit(const DealState& ended, const DealProgress& progress) {
  // Resume comes first so that the forfeit step is noted against the restored deal rather than an
  // empty one.
  Resume(progress);
  Note(ended, DealStep::Forfeited());
}

// Counts successful appends in m_written; the fault check runs after success too, so whatever
// fault the writer reports after this deal is told.
void TableHistory::Write(DealRecord& deal) {
  if (!OpenedWriter()) return;
  if (m_writer->Append(deal))
    ++m_written;
  else  // the player hears the reason in his words; the details are for whoever looks
    std::fprintf(stderr, "quillan: %s: %s\n", m_path.c_str(), m_writer->Detail().c_str());
  // The deal goes on; the message waits for the event loop.
  if (!m_told && !ProblemText(*m_writer).isEmpty()) QTimer::singleShot(0, this, &TableHistory::TellOnce);
}

void TableHistory::TellOnce() {
  // The text is worked out again when the timer fires, since the writer's state may have changed
  // since it was queued.
  if (m_told || !OpenedWriter()) return;
  const QString text = ProblemText(*m_writer);
  if (text.isEmpty()) return;
  // Not over a game that the boss key hides: told once it is back.
  if (!m_window->isVisible()) {
    QTimer::singleShot(kHiddenRetryMs, this, &TableHistory::TellOnce);
    return;
  }
  // Set before the box opens, so any TellOnce that runs while it is up returns at once.
  m_told = true;
  InfoBox(m_window, InfoCaption(), text);
}

void TableHistory::ShowRecords(const CARDPLAYER& human) {
  OpenedWriter();  // a damaged file is set aside first, as for a deal
  CHistoryDlg dialog(m_path, human, m_window);
  dialog.exec();
}

void TableHistory::ShowStatistics(const CARDPLAYER& human) {
  OpenedWriter();
  CStatsDlg dialog(m_path, human, m_window);
  dialog.exec();
}

CReplayDlg* TableHistory::ReviewWindow() const { return m_reviewWindow.data(); }

// A review window already open is closed first; with WA_DeleteOnClose it deletes itself and the
// QPointer clears, which is why ReviewWindow returns null after a close.
void TableHistory::ReviewLastDeal(const CARDPLAYER& human) {
  OpenedWriter();
  if (m_reviewWindow) m_reviewWindow->close();
  std::vector<DealSummary> deals;
  DealRecord deal;
  HistoryReader reader(m_path);
  // An empty path short-circuits before the reader is opened. Summaries are only those filed under
  // the human's nickname.
  const bool read = !m_path.empty() && reader.Open() == HistoryReader::Status::Ok &&
                    reader.ReadSummaries(NicknameUtf8(human), deals);
  if (!read || deals.empty()) {
    InfoBox(m_window, InfoCaption(), tr("还没有可以复盘的牌局: 打完一局, 它就记入牌局记录。"));
    return;
  }
  // deals.back() is the last summary in the order ReadSummaries gives them.
  if (!reader.ReadDeal(deals.back().id, deal)) {
    InfoBox(m_window, InfoCaption(), tr("上一局的记录无法读取。"));
    return;
  }
  // Opened with show(), not exec(), so the table keeps running while Start makes the review.
  m_reviewWindow = new CReplayDlg(deal, human, m_window, m_path);
  m_reviewWindow->setAttribute(Qt::WA_DeleteOnClose);
  m_reviewWindow->show();
  m_reviewWindow->Review().Start();
}

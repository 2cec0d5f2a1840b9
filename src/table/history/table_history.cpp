#include "table/history/table_history.h"

#include <QTimer>
#include <QWidget>

#include "history/history_store.h"
#include "table/history/history_dlg.h"
#include "table/history/stats_dlg.h"
#include "table/widgets/message_box.h"

QString TableHistory::ProblemText(const HistoryWriter& writer) {
  const QString file = QString::fromStdString(writer.KeptCopy());
  switch (writer.Fault()) {
    case HistoryFault::None: return {};
    case HistoryFault::Damaged:
      if (!writer.KeptCopy().empty())
        return tr("牌局记录文件已损坏，原文件已另存为:\n%1\n以后的牌局记入新建的记录文件。").arg(file);
      break;
    case HistoryFault::Newer:
      return tr("牌局记录文件由更新版本的程序写成，本程序不改动它，\n本次的牌局不作记录。");
    case HistoryFault::Foreign:
      return tr("牌局记录文件的位置上是别的文件，本程序不改动它，\n本次的牌局不作记录。");
    case HistoryFault::Locked:
    case HistoryFault::Unwritable: break;
  }
  return tr("牌局记录文件无法写入，牌局未能记录:\n%1").arg(QString::fromStdString(writer.Detail()));
}

TableHistory::TableHistory(const std::string& dataDir, QWidget* window)
    : QObject(window),
      m_window(window),
      m_path(dataDir.empty() ? std::string() : HistoryFilePath(dataDir)),
      m_recorder([this](DealRecord& deal) { Write(deal); }) {
  if (m_path.empty()) return;
  m_writer = std::make_unique<HistoryWriter>(m_path);
  m_writer->Open();
}

TableHistory::~TableHistory() = default;

void TableHistory::Note(const DealState& s, const DealStep& step) {
  if (m_writer) m_recorder.Note(s, step);
}

void TableHistory::Resume(const DealProgress& progress) {
  if (m_writer) m_recorder.Resume(progress);
}

void TableHistory::RecordForfeit(const DealState& ended, const DealProgress& progress) {
  Resume(progress);
  Note(ended, DealStep::Forfeited());
}

void TableHistory::Write(DealRecord& deal) {
  if (!m_writer) return;
  if (m_writer->Append(deal)) ++m_written;
  // The deal goes on; the message waits for the event loop.
  if (!m_told && !ProblemText(*m_writer).isEmpty()) QTimer::singleShot(0, this, &TableHistory::TellOnce);
}

void TableHistory::TellOnce() {
  if (m_told || !m_writer) return;
  const QString text = ProblemText(*m_writer);
  if (text.isEmpty()) return;
  m_told = true;
  InfoBox(m_window, InfoCaption(), text);
}

void TableHistory::ShowRecords(const CARDPLAYER& human) {
  CHistoryDlg dialog(m_path, human, m_window);
  dialog.exec();
}

void TableHistory::ShowStatistics(const CARDPLAYER& human) {
  CStatsDlg dialog(m_path, human, m_window);
  dialog.exec();
}

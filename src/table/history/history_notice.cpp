/*
 * Opens the history file and turns its state into the human's readable deal summaries and a
 * translated notice for the player, while Log sends the technical error to stderr. An empty path
 * or a missing file gives no deals and no notice. A newer or damaged file gives no deals and a
 * notice.
 */
#include "table/history/history_notice.h"

#include <QCoreApplication>
#include <cstdio>

#include "players/gbk.h"

namespace {

QString Damaged() { return QCoreApplication::translate("HistoryNotice", "牌局记录文件已损坏，无法读取其中的牌局。"); }

void Log(const std::string& file, const std::string& error) {
  std::fprintf(stderr, "quillan: %s: %s\n", file.c_str(), error.c_str());
}

}  // namespace

HumanDeals ReadHumanDeals(const std::string& historyFile, const CARDPLAYER& human) {
  HumanDeals out;
  if (historyFile.empty()) return out;
  HistoryReader reader(historyFile);
  switch (reader.Open()) {
    case HistoryReader::Status::Missing: return out;
    case HistoryReader::Status::Newer:
      Log(historyFile, reader.Error());
      out.notice = QCoreApplication::translate("HistoryNotice", "牌局记录文件由更新版本的程序写成，这里无法显示其中的牌局。");
      return out;
    case HistoryReader::Status::Damaged:
      Log(historyFile, reader.Error());
      out.notice = Damaged();
      return out;
    case HistoryReader::Status::Ok: break;
  }
  if (!reader.ReadSummaries(NicknameUtf8(human), out.deals)) {
    Log(historyFile, reader.Error());
    // Summaries read before the failure are dropped, so a damaged file never shows a partial list.
    out.deals.clear();
    out.notice = Damaged();
    return out;
  }
  const int bad = static_cast<int>(reader.BadDeals().size());
  if (bad > 0) {
    Log(historyFile, std::to_string(bad) + " deal(s) cannot be read, the first is deal " +
                         std::to_string(reader.BadDeals().front()));
    out.notice = QCoreApplication::translate("HistoryNotice", "有 %n 局的记录已损坏，无法显示。", nullptr, bad);
  }
  return out;
}

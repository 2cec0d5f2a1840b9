/*
 * Writes the deal in progress to a file in the data folder and, at start-up, reads it back either
 * to resume it or to score it as the human's forfeit. Keep encodes the deal and writes it only
 * when the bytes differ from m_written, the last bytes this run wrote. Forget clears that copy and
 * removes the file, so the next Keep writes again. TakeBack sorts a read file into three outcomes:
 * already counted (the file is removed), every player still in the rosters (resume), or a forfeit
 * counted only after the file is removed or set aside. ForfeitText composes the player's message.
 */
#include "table/deal_keeper.h"

#include <QCoreApplication>

#include "players/dialogs/message_boxes.h"
#include "players/gbk.h"
#include "widgets/ui_language.h"

namespace {

// Only OtherVersion gets its own reason; every other failed read status is reported as a damaged
// file.
QString ReasonText(KeptDealStatus status) {
  if (status == KeptDealStatus::OtherVersion)
    return QCoreApplication::translate("DealKeeper", "保存它的文件来自另一个版本的 Quillan");
  return QCoreApplication::translate("DealKeeper", "保存它的文件已损坏");
}

// What the player is told about a kept deal that could not go on.
QString ForfeitText(const QString& reason, const CARDPLAYER* loser, std::int32_t baseScore, const QString& keptCopy) {
  // Up to three lines: the reason, then either the charge against the loser or a note that nothing
  // was counted, then the path of the copy set aside when there is one.
  QString text = QCoreApplication::translate("DealKeeper", "上次有一局牌没有打完，它无法继续：%1。").arg(reason) +
                 QLatin1Char('\n');
  // The charge is six times the base score, computed as long long so a large int32 base score
  // cannot overflow; a base score of 2 shows 12.
  if (loser)
    text += QCoreApplication::translate("DealKeeper", "这一局按认输计分，和中途退出一样：%1 扣 %2 分。")
                .arg(QString::fromStdString(NicknameUtf8(*loser)))
                .arg(6 * static_cast<long long>(baseScore));
  else
    text += QCoreApplication::translate("DealKeeper", "找不到这一局的玩家，没有计分。");
  if (!keptCopy.isEmpty())
    text += QLatin1Char('\n') + QCoreApplication::translate("DealKeeper", "该文件已保留为：\n%1").arg(keptCopy);
  return text;
}

}  // namespace

// With an empty dataDir, m_path stays empty, and Keep and TakeBack return at once.
DealKeeper::DealKeeper(std::string dataDir)
    : m_dataDir(std::move(dataDir)), m_path(m_dataDir.empty() ? std::string() : KeptDealFilePath(m_dataDir)) {}

void DealKeeper::Keep(const TableDeal& s, int humanIndex, const std::optional<DealProgress>& progress,
                      const std::function<void()>& saveRosters, QWidget* parent) {
  if (m_dataDir.empty()) return;
  std::optional<KeptTableDeal> deal = KeepTableDeal(s, humanIndex);
  if (!deal) return;
  KeptDealContents contents{std::move(*deal), std::nullopt};
  // The record is the deal's own only once its cards are dealt.
  if (contents.deal.phase != KeptPhase::Dealing) contents.progress = progress;
  std::vector<std::uint8_t> bytes = EncodeKeptDeal(contents);
  // Identical bytes are skipped, so repeated calls between the same two steps do not rewrite the
  // file.
  if (bytes == m_written) return;
  // m_written is empty before the first successful write of a run and after Forget, so the rosters
  // are saved before each first write of a deal.
  if (m_written.empty() && saveRosters) saveRosters();
  const int error = WriteKeptDealFile(m_dataDir, bytes);
  // Only a successful write updates m_written, so after a failure the next Keep with the same
  // bytes tries again.
  if (error == 0) {
    m_written = std::move(bytes);
    return;
  }
  // m_toldWriteFailure is never reset, so the warning appears at most once per DealKeeper.
  if (m_toldWriteFailure) return;
  m_toldWriteFailure = true;
  ShowWarning(parent,
              QCoreApplication::translate(
                  "DealKeeper", "无法保存进行中的牌局：\n%1\n原因：%2\n游戏继续；如果游戏意外中止，这一局将无法继续。")
                  .arg(QString::fromStdString(m_path), SystemErrorText(error)));
}

void DealKeeper::Forget() {
  m_written.clear();
  RemoveKeptDealFile(m_dataDir);
}

DealKeeper::TakenBack DealKeeper::TakeBack(PlayerRosters& rosters, int storedHuman, const ForfeitRecorder& record) {
  TakenBack back;
  if (m_dataDir.empty()) return back;
  RemoveStaleKeptDealTemporaries(m_dataDir);
  KeptDealRead read = ReadKeptDealFile(m_dataDir);
  // No file at all: kind stays Nothing.
  if (read.status == KeptDealStatus::Missing) return back;

  if (read.status == KeptDealStatus::Ok) {
    const KeptTableDeal& deal = read.contents.deal;
    const KeptPlayers players = FindKeptPlayers(rosters, deal);
    // A deal the rosters already count is only removed, so a deal scored before its file was
    // removed is not counted twice.
    if (KeptDealAlreadyCounted(rosters, deal, players)) {
      RemoveKeptDealFile(m_dataDir);
      return back;
    }
    // Resume leaves the file on disk; it goes with Forget or is replaced by the next Keep.
    if (players.AllThere()) {
      back.kind = TakenBack::Resume;
      back.kept = std::move(read.contents);
      back.players = players;
      return back;
    }
    // Counted only once the file is gone, so that it is never counted twice.
    if (RemoveKeptDealFile(m_dataDir) != 0) return back;
    SeatRecords seats;
    // Seats 1 to 3 are copied so the forfeit is applied to these copies, which then become the
    // ended deal's seats.
    for (int seat = 1; seat <= 3; ++seat) seats[seat] = deal.seats[seat];
    CountKeptForfeit(rosters, seats, players, deal.baseScore);
    // The human's roster index decides everything that follows: when the human is gone, nobody is
    // charged and the recorder is not called.
    const bool counted = players.index[SEAT_HUMAN] >= 0;
    if (counted && read.contents.progress && record) {
      TableDeal ended;
      RestoreTableDeal(deal, ended);
      for (int seat = 1; seat <= 3; ++seat) ended.m_player[seat] = seats[seat];
      // Marked over so the recorder receives a finished deal.
      ended.m_dealOver = 1;
      record(ended, *read.contents.progress);
    }
    back.kind = TakenBack::Forfeited;
    back.loser = players.index[SEAT_HUMAN];
    // With the human present, a missing player must be an opponent, so the reason names one.
    const QString reason = counted ? QCoreApplication::translate("DealKeeper", "它的一位对手已不在虚拟玩家名单中")
                                   : QCoreApplication::translate("DealKeeper", "它的玩家已不在玩家名单中");
    // No copy path here, because a readable file is removed rather than set aside.
    back.message = ForfeitText(reason, counted ? &seats[SEAT_HUMAN] : nullptr, deal.baseScore, {});
    return back;
  }

  // A file that cannot be read is kept aside first; the table the rosters
  // name as the last one then loses the deal.
  const KeptCopy aside = KeepKeptDealAside(m_dataDir);
  // If the file cannot be set aside, nothing is counted and Nothing is returned.
  if (aside.error != 0) return back;
  SeatRecords seats;
  KeptPlayers players;
  // The base score stays 1 unless LastTableFromRosters finds the last table.
  std::int32_t baseScore = 1;
  const bool known = LastTableFromRosters(rosters, storedHuman, seats, players, baseScore);
  if (known) CountKeptForfeit(rosters, seats, players, baseScore);
  back.kind = TakenBack::Forfeited;
  back.loser = known ? players.index[SEAT_HUMAN] : -1;
  back.message = ForfeitText(ReasonText(read.status), known ? &seats[SEAT_HUMAN] : nullptr, baseScore,
                             QString::fromStdString(aside.path));
  return back;
}

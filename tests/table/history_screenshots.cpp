// Pictures of 牌局记录, 牌局回放 (also with 本局出牌 open beside it) and 统计 for
// the documentation, over a history
// of a few evenings of deals played by the computer players with the human's
// seat among them. The deals are fixed, so every run draws the same pictures.
//   history_screenshots <out-dir> [zh|en]
// Run it under Xvfb (scripts/screenshots.sh --history).
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "ai/self_play.h"
#include "history/deal_recorder.h"
#include "history/history_store.h"
#include "players/gbk.h"
#include "players/save_cfg_file.h"
#include "picture_tool.h"
#include "recording_table.h"
#include "table/deal_plays_panel.h"
#include "table/history/history_dlg.h"
#include "table/history/replay_dlg.h"
#include "table/history/stats_dlg.h"


namespace {

constexpr int kDeals = 60;
constexpr int kDealsPerEvening = 12;

// Deal k: the human in seat 2 against two of the built-in players in turn,
// both game types and every level, an evening's deals a few minutes apart.
SelfPlaySetup Setup(const Roster& virtualPlayers, const CARDPLAYER& human, int k) {
  SelfPlaySetup setup;
  setup.gameType = 1 + (k / 3) % 2;
  setup.gameLevel = 1 + k % 3;
  setup.clock = 1765400000 + 7919LL * k;
  const int pair = (k / 5) % 4;
  setup.players[1] = virtualPlayers.At(pair);
  setup.players[2] = human;
  setup.players[3] = virtualPlayers.At(pair + 4);
  for (int seat = 1; seat < SEATS; ++seat) setup.players[seat].speed = 100;  // short searches
  return setup;
}

std::string DealTime(int k) {
  char text[32];
  std::snprintf(text, sizeof text, "2026-12-%02dT%02d:%02d:00Z", 7 + k / kDealsPerEvening,
                11 + (k % kDealsPerEvening) / 6, (k % 6) * 9);
  return text;
}

bool Save(QWidget& window, const QString& outDir, const char* name) {
  window.show();
  QTest::qWait(400);
  const QString path = QStringLiteral("%1/%2.png").arg(outDir, QString::fromUtf8(name));
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// The replay with 本局出牌 open beside it, as the screen shows them.
bool SaveWithPlays(CReplayDlg& replay, const QString& outDir) {
  replay.move(replay.screen()->availableGeometry().topLeft());
  replay.findChild<QPushButton*>(QStringLiteral("dealPlays"))->click();
  QTest::qWait(400);
  const QWidget* panel = replay.findChild<DealPlaysPanel*>();
  const QRect both = replay.frameGeometry().united(panel->frameGeometry()) & replay.screen()->geometry();
  const QString path = QStringLiteral("%1/history-replay-plays.png").arg(outDir);
  if (replay.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()).save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString language = args.value(2, QStringLiteral("zh"));
  if (args.size() < 2 || !IsPictureLanguage(language)) {
    std::fprintf(stderr, "usage: history_screenshots <out-dir> [zh|en]\n");
    return 2;
  }
  const QString outDir = args[1];
  QDir().mkpath(outDir);
  PrepareForPictures(language);

  const SettingsData settings;
  CARDPLAYER human;
  SetNickname(human, language == QLatin1String("en") ? "Alex" : "小明");
  human.avatar = 0;

  char pattern[] = "/tmp/quillan-history-shots-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const std::string file = HistoryFilePath(folder);
  DealRecord last;
  {
    HistoryWriter writer(file);
    for (int k = 0; k < kDeals; ++k) {
      DealRecorder recorder([&](DealRecord& r) {
        if (writer.Append(r)) last = r;
      });
      recorder.SetClock([k] { return DealTime(k); });
      RecordedTable table(recorder);
      PlaySelfPlayDeal(Setup(settings.rosters.m_virtualPlayers, human, k), table);
    }
  }

  bool saved = true;
  {
    CHistoryDlg records(file, human);
    records.List()->selectRow(0);
    saved = Save(records, outDir, "history-records") && saved;
  }
  {
    CReplayDlg replay(last, human);
    replay.ShowStep(replay.StepCount() / 2);
    saved = Save(replay, outDir, "history-replay") && saved;
    saved = SaveWithPlays(replay, outDir) && saved;
  }
  {
    CStatsDlg stats(file, human);
    saved = Save(stats, outDir, "history-statistics") && saved;
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return saved ? 0 : 1;
}

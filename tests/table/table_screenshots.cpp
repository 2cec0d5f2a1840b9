// Pictures of the real table window for the documentation: a dealt table,
// the human's bid, a trick on the table and a deal end with a computer
// player's hand laid face up, at one client size.
// The deal is fixed by the clock value, so every run draws the same pictures.
// With "tracker" the 记牌器 is on, and the pictures' names say so. With
// "plays" 本局出牌 is open and one picture of the trick is taken, of the
// screen where the table and the panel stand: deal-plays-<size>.png, or
// deal-plays-<size>-on-table.png where the screen had no room beside the table.
//   table_screenshots <out-dir> <width>x<height> [clock seconds] [zh|en] [tracker|plays]
// Run it under Xvfb (scripts/screenshots.sh); QT_SCALE_FACTOR=2 gives the
// pictures of a high-density screen.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>

#include "flow/deal_start.h"
#include "modal_answerer.h"
#include "picture_tool.h"
#include "players/gbk.h"
#include "players/save_cfg_file.h"
#include "rules/dealing.h"
#include "table/avatar_button.h"
#include "table/deal_plays_panel.h"
#include "table/morvel_dlg.h"
#include "table/table_deal_plays.h"
#include "wait_until.h"


namespace {

// Cards the computer players hold face up in the deal-end picture, at least.
constexpr int kFaceUpAtTheEnd = 10;

// The table window that takes a picture of itself the first time the deal is
// fully dealt.
class PhotographedTable : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  std::function<void()> afterRender;
  void RenderTable(int mode) override {
    CMorvelDlg::RenderTable(mode);
    if (afterRender) afterRender();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QStringList size = args.value(2).split(QLatin1Char('x'));
  const QString language = args.value(4, QStringLiteral("zh"));
  const bool tracker = args.value(5) == QLatin1String("tracker");
  const bool plays = args.value(5) == QLatin1String("plays");
  if (args.size() < 3 || size.size() != 2 || !IsPictureLanguage(language)) {
    std::fprintf(stderr, "usage: table_screenshots <out-dir> <width>x<height> [clock seconds] [zh|en] [tracker|plays]\n");
    return 2;
  }
  const QString outDir = args[1];
  const QSize client(size[0].toInt(), size[1].toInt());
  const qint64 seconds = args.size() > 3 ? args[3].toLongLong() : 1700000010;
  QDir().mkpath(outDir);

  PrepareForPictures(language);

  SettingsData settings;
  CARDPLAYER human;
  SetNickname(human, "小明");
  human.avatar = 0;
  human.animFrames = 0;
  human.soundOn = 0;
  human.autoChangeVP = 0;
  human.totalScore = 128;
  human.deals = 20;
  human.wins = 12;
  human.losses = 8;
  settings.rosters.m_humanPlayers.Append(human);
  settings.rosters.m_currentHuman = 0;

  PhotographedTable window(settings, std::string(), nullptr);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  TableDeal& s = window.Deal();
  s.m_clock = CalendarClock::Fixed(seconds);
  LoadSeats(settings.rosters, s.m_player);
  s.m_gameType = 1;
  s.m_gameLevel = 1;
  s.m_baseScore = 1;
  window.setWindowTitle(QStringLiteral("Quillan - 小明"));
  window.show();
  if (tracker) window.Action(CMD_CARD_TRACKER)->trigger();
  window.ResizeClient(client);
  QTest::qWait(200);
  for (int position = 1; position <= 3; ++position) window.AvatarAt(position)->show();
  window.SetTimeDivisor(20);
  LayOutNewGame(s, window);
  window.RenderTable(0);
  if (plays) {
    // At the screen's top left: on a screen the table fills, the panel has no room beside it.
    window.move(window.screen()->availableGeometry().topLeft());
    QTest::qWait(100);
    window.Action(CMD_DEAL_PLAYS)->trigger();
    QTest::qWait(300);
  }

  const QString tag = QStringLiteral("%1x%2%3")
                          .arg(client.width())
                          .arg(client.height())
                          .arg(window.devicePixelRatioF() > 1 ? QStringLiteral("@%1x").arg(window.devicePixelRatioF())
                                                               : QString()) +
                    (tracker ? QStringLiteral("-tracker") : QString());
  std::set<QString> taken;
  const auto shoot = [&](const char* name) {
    if (taken.count(QString::fromUtf8(name))) return;
    taken.insert(QString::fromUtf8(name));
    if (plays) {
      if (std::strcmp(name, "trick") != 0) return;
      // The table and the panel beside it or on it, as the screen shows them.
      const QWidget& panel = window.Plays().Panel();
      const QRect both = window.frameGeometry().united(panel.frameGeometry()) & window.screen()->geometry();
      const bool onTable = panel.frameGeometry().intersects(window.frameGeometry());
      const QString path =
          QStringLiteral("%1/deal-plays-%2%3.png").arg(outDir, tag, onTable ? QStringLiteral("-on-table") : QString());
      QTest::qWait(100);
      if (!window.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()).save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return;
    }
    const QString path = QStringLiteral("%1/table-%2-%3.png").arg(outDir, QString::fromUtf8(name), tag);
    if (!window.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  };
  window.afterRender = [&] {
    const bool quiet = s.m_lastPlay[1].count == 0 && s.m_lastPlay[2].count == 0 && s.m_lastPlay[3].count == 0;
    if (s.m_status.kind == StatusKind::BIDDING && s.m_bidTurns == 0 && quiet) shoot("dealt");
  };

  ModalAnswerer answers;  // 不玩了 to the deal result
  const auto visible = [&](int id) { return window.IsButtonVisible(id); };
  const auto click = [&](int id) {
    QAbstractButton* b = window.Button(id);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  };
  {
    const CardPos& top = s.m_cardPos[s.m_pack.ids[s.m_pack.count - 1]];
    const QPoint at(top.x + s.m_layout.cardW / 2, top.y + s.m_layout.cardH / 2);
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, at);
  }
  bool sidePlayed = false;
  for (int turn = 0; turn < 200 && answers.results == 0; ++turn) {
    const bool ready = WaitUntil([&] {
      return (visible(BTN_NO_BID) && window.IsButtonEnabled(BTN_NO_BID)) ||
             (visible(BTN_PLAY) && !window.ComputersPlaying()) || answers.results > 0;
    });
    if (!ready) {
      std::fprintf(stderr, "the human never got a turn\n");
      return 1;
    }
    if (answers.results > 0) break;
    if (visible(BTN_NO_BID)) {
      // The bid is worth a picture once a computer player has called.
      if (s.m_lastPlay[1].count < 0 || s.m_lastPlay[3].count < 0) shoot("bidding");
      click(window.IsButtonEnabled(BTN_BID_3) ? BTN_BID_3 : BTN_NO_BID);
      continue;
    }
    // The human follows: once both sides have put something down, the trick
    // is worth a picture, with the hint's cards raised.
    click(BTN_HINT);
    const bool bothActed = s.m_lastPlay[1].count != 0 && s.m_lastPlay[3].count != 0;
    sidePlayed = sidePlayed || (bothActed && (s.m_lastPlay[1].count > 0 || s.m_lastPlay[3].count > 0));
    if (sidePlayed && visible(BTN_PLAY) && window.IsButtonEnabled(BTN_PLAY)) shoot("trick");
    if (!visible(BTN_PLAY)) continue;  // the hint found nothing and passed
    click(window.IsButtonEnabled(BTN_PLAY) ? BTN_PLAY : BTN_PASS);
  }
  if (!WaitUntil([&] { return s.m_dealOver != 0 && !window.ComputersPlaying() && !QApplication::activeModalWidget(); })) {
    std::fprintf(stderr, "the deal did not end\n");
    return 1;
  }
  QTest::qWait(100);
  window.RenderTable(0);
  shoot("deal-end");
  // The deal end is there to show the computer players' hands laid face up.
  int faceUp = 0;
  for (int seat : {SEAT_ONE, SEAT_THREE})
    for (int i = 0; i < s.m_handLen[seat] && i < MAX_HAND; ++i)
      if (s.m_hand[seat][i] >= 0 && s.m_cardPos[s.m_hand[seat][i]].faceUp) ++faceUp;
  if (faceUp < kFaceUpAtTheEnd) {
    std::fprintf(stderr, "the deal end shows %d face-up cards with clock %lld, fewer than %d: try another\n", faceUp,
                 static_cast<long long>(seconds), kFaceUpAtTheEnd);
    return 1;
  }
  for (const char* name : {"dealt", "bidding", "trick", "deal-end"})
    if (!taken.count(QString::fromUtf8(name))) {
      std::fprintf(stderr, "no \"%s\" picture with clock %lld: try another\n", name, static_cast<long long>(seconds));
      return 1;
    }
  return 0;
}

// The deal-result dialog: the score of a scored deal shown (never added a
// second time), the numbers and names in their columns (swapped with clockwise play), and its two ways out.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "dialog_driver.h"
#include "flow/deal_end_flow.h"
#include "players/gbk.h"
#include "rules/deal_end.h"
#include "table/dialogs/game_over_dlg.h"
#include "widgets/skin_button.h"

namespace {

// Seat 0 is unused. Each seat gets a name, an avatar and a starting total of 1000 times its
// number.
class GameOverTest : public ::testing::Test {
 protected:
  GameOverTest() {
    const char* names[] = {"", "左边的", "小明", "右边的"};
    for (int seat = 1; seat <= 3; ++seat) {
      SetNickname(s.m_player[seat], names[seat]);
      s.m_player[seat].avatar = seat * 5;
      s.m_player[seat].totalScore = 1000 * seat;
    }
  }
  // The winner is written to m_dealOver; the direction is taken from the human's clockwise flag.
  void Finish(int digger, int winner, int bid, int base, bool clockwise) {
    s.m_digger = digger;
    s.m_dealOver = winner;
    s.m_bid = bid;
    s.m_baseScore = base;
    s.Human().clockwise = clockwise ? 1 : 0;
  }
  TableDeal s;
};

// Index 0 of every array is unused, matching seats and positions 1..3.
struct ResultCase {
  int digger, winner, bid, base;
  bool clockwise;
  const char* shown[4];  // scores at positions 1..3
  const char* names[4];
  int totals[4];         // seats 1..3 afterwards
};

// First case: 3 x 10 = 30 is paid by each opponent, so the digger gains 60 and the totals become
// 970, 1970 and 3060. Third case: the losing human digger pays 2 x 1 to each opponent, so -4
// against +2 and +2.
TEST_F(GameOverTest, ShowsTheAppliedScoreInTheSeatsColumns) {
  const ResultCase cases[] = {
      // The digger on the right wins: each opponent pays bid x base.
      {3, 3, 3, 10, false, {"", "-30", "-30", "60"}, {"", "左边的", "小明", "右边的"}, {0, 970, 1970, 3060}},
      // Clockwise: seat 3 sits on the left, seat 1 on the right.
      {3, 3, 3, 10, true, {"", "60", "-30", "-30"}, {"", "右边的", "小明", "左边的"}, {0, 970, 1970, 3060}},
      // The human digs and an opponent goes out first.
      {2, 1, 2, 1, false, {"", "2", "-4", "2"}, {"", "左边的", "小明", "右边的"}, {0, 1002, 1996, 3002}},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.shown[1]);
    // Totals are reset so that each case starts from 1000, 2000 and 3000.
    for (int seat = 1; seat <= 3; ++seat) s.m_player[seat].totalScore = 1000 * seat;
    Finish(c.digger, c.winner, c.bid, c.base, c.clockwise);
    // The scores are applied here, once. The totals checked after exec prove that the dialog only
    // shows them and does not add them again.
    ScoreFinishedDeal(s);
    CGameOverDlg dlg(s, nullptr);
    for (int position = 1; position <= 3; ++position) {
      EXPECT_EQ(dlg.ShownScore(position), QString::fromUtf8(c.shown[position])) << position;
      EXPECT_EQ(dlg.ShownName(position), QString::fromUtf8(c.names[position])) << position;
    }
    // Escape closes the dialog as rejected.
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.m_player[seat].totalScore, c.totals[seat]) << seat;
  }
}

// Each dialog lives in its own scope, so it is destroyed before the next one opens.
TEST_F(GameOverTest, PlayAgainAcceptsAndEnterPressesIt) {
  Finish(3, 1, 1, 1, false);
  {
    CGameOverDlg dlg(s, nullptr);
    WhenModal([](QWidget* w) { w->findChild<SkinButton*>(QStringLiteral("playAgain"))->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  }
  {
    CGameOverDlg dlg(s, nullptr);
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  }
  {
    CGameOverDlg dlg(s, nullptr);
    WhenModal([](QWidget* w) { w->findChild<SkinButton*>(QStringLiteral("stop"))->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
  }
}

TEST_F(GameOverTest, OpensCentredOverTheTableAndIsDraggedByItsBody) {
  Finish(3, 3, 1, 1, false);
  QWidget table;
  table.setGeometry(100, 80, 808, 518);
  table.show();
  CGameOverDlg dlg(s, &table);
  const QPoint origin = table.mapToGlobal(QPoint(0, 0));
  const QSize outer = table.frameGeometry().size();
  // The dialog is centred within the table's outer frame and then raised by 20 pixels.
  EXPECT_EQ(dlg.pos(), origin + QPoint((outer.width() - dlg.width()) / 2,
                                       (outer.height() - dlg.height()) / 2 - 20));

  dlg.show();
  const QPoint start = dlg.pos();
  const QPoint grip(30, 200);  // on the picture, away from the controls
  // Press and release carry the left button as the changing button; a move carries none, with the
  // held buttons given separately.
  const auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    QMouseEvent e(type, local, dlg.mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &e);
  };
  send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
  send(QEvent::MouseMove, grip + QPoint(40, 25), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, grip + QPoint(40, 25), Qt::NoButton);
  // The dialog moves by exactly the drag offset of (40, 25).
  EXPECT_EQ(dlg.pos(), start + QPoint(40, 25));
  dlg.reject();
}

}  // namespace

// Keyboard play at the table: the focus mark and the raised cards, the keys
// of the game buttons (only while a button is shown and enabled), F2 on the
// full pack, nothing while a dialog is open, Enter and Space only once a key
// of keyboard play's own has started it and until the mouse is used, and a
// whole deal by keys alone.
#include <QAction>
#include <QMenuBar>
#include <QTest>

#include "table/dialogs/about_dlg.h"
#include "table/keyboard_play.h"
#include "whole_deal_fixture.h"

namespace {

class KeyboardPlayTest : public WholeDealTest {
 protected:
  void Key(int key) { QTest::keyClick(m_window.get(), static_cast<Qt::Key>(key)); }
  int Focus() { return m_window->Keys().FocusEntry(); }
  int Raised() {
    int n = 0;
    for (int i = 0; i < Deal().m_handLen[SEAT_HUMAN]; ++i) n += Deal().m_selected[i];
    return n;
  }
  void DealUntilTheHumanBids() { WholeDealTest::DealUntilTheHumanBids([&] { Key(Qt::Key_F2); }); }
};

TEST_F(KeyboardPlayTest, ArrowsMoveTheMarkAndRaiseOrLowerTheMarkedCard) {
  ASSERT_NO_FATAL_FAILURE(DealUntilTheHumanBids());
  const int n = Deal().m_handLen[SEAT_HUMAN];
  EXPECT_EQ(Focus(), -1) << "no mark before a key";
  Key(Qt::Key_Up);
  EXPECT_EQ(Focus(), 0) << "the first key shows the mark";
  EXPECT_EQ(Raised(), 0) << "and raises nothing yet";
  for (int i = 0; i < 2; ++i) Key(Qt::Key_Right);
  Key(Qt::Key_Left);
  EXPECT_EQ(Focus(), 1);
  for (int i = 0; i < n + 3; ++i) Key(Qt::Key_Right);
  EXPECT_EQ(Focus(), n - 1) << "the mark stops at the last card";

  // The mark is drawn round the visible part of the card.
  const CardPos& at = Deal().m_cardPos[Deal().m_hand[SEAT_HUMAN][n - 1]];
  EXPECT_EQ(m_window->BackBuffer().pixelColor(at.x + 1, at.y + Deal().m_layout.cardH / 2), QColor(255, 214, 0));

  Key(Qt::Key_Up);
  Key(Qt::Key_Up);  // Up only raises
  EXPECT_EQ(Deal().m_selected[n - 1], 1);
  Key(Qt::Key_Down);
  EXPECT_EQ(Deal().m_selected[n - 1], 0);
  Key(Qt::Key_Space);
  EXPECT_EQ(Deal().m_selected[n - 1], 1);
  EXPECT_TRUE(m_window->isVisible()) << "Space raised a card and closed nothing";
}

// A stray Enter must not play what the mouse raised.
TEST_F(KeyboardPlayTest, EnterAndSpaceActOnlyWhileKeyboardPlayIsOnWhichTheMouseEnds) {
  ASSERT_NO_FATAL_FAILURE(DealUntilTheHumanBids());
  Click(BTN_BID_3);
  // The mouse raises a play: the hint's, on a turn where there is one.
  for (int turn = 0; turn < 40 && Raised() == 0; ++turn) {
    ASSERT_TRUE(WaitUntil([&] { return (HumanToPlay() && Enabled(BTN_HINT)) || Deal().m_dealOver != 0; }));
    ASSERT_EQ(Deal().m_dealOver, 0) << "the deal ended before the human could play";
    Click(BTN_HINT);
  }
  ASSERT_GT(Raised(), 0);
  ASSERT_TRUE(HumanToPlay() && Enabled(BTN_PLAY));
  const int held = Deal().m_handLen[SEAT_HUMAN];
  const int raised = Raised();

  const auto expectNothingDone = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) Key(key);
    EXPECT_EQ(Deal().m_handLen[SEAT_HUMAN], held) << "a key played the raised cards";
    EXPECT_EQ(Raised(), raised);
    EXPECT_EQ(Focus(), -1) << "a mark without keyboard play";
    EXPECT_TRUE(HumanToPlay());
    EXPECT_TRUE(m_window->isVisible());
  };
  expectNothingDone("before any key of keyboard play");

  Key(Qt::Key_Right);  // keyboard play starts; its mark shows
  EXPECT_GE(Focus(), 0);
  ClickCanvas(Canvas()->width() / 2, 5);  // the mouse on the empty table ends it
  expectNothingDone("after the mouse was used");

  Key(Qt::Key_Left);
  ASSERT_GE(Focus(), 0);
  Key(Qt::Key_Return);
  EXPECT_EQ(Deal().m_handLen[SEAT_HUMAN], held - raised) << "Enter did not play once keyboard play was on";
}

TEST_F(KeyboardPlayTest, BidKeysPressOnlyAShownAndEnabledButton) {
  ASSERT_NO_FATAL_FAILURE(DealUntilTheHumanBids());
  const int bidTurns = Deal().m_bidTurns;
  m_window->EnableButton(BTN_BID_2, false);
  Key(Qt::Key_2);
  EXPECT_EQ(Deal().m_bidTurns, bidTurns) << "a disabled button";
  for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3}) m_window->ShowButton(id, false);
  Key(Qt::Key_0);
  EXPECT_EQ(Deal().m_bidTurns, bidTurns) << "a hidden button";
  for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3}) m_window->ShowButton(id, true);
  Key(Qt::Key_3);
  EXPECT_EQ(Deal().m_bid, 3);
  EXPECT_EQ(Deal().m_digger, SEAT_HUMAN);
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhileADialogIsOpen) {
  ASSERT_NO_FATAL_FAILURE(DealUntilTheHumanBids());
  const int bidTurns = Deal().m_bidTurns;
  bool aboutWasOpen = false;
  QTimer::singleShot(20, [&] {
    QWidget* about = QApplication::activeModalWidget();
    aboutWasOpen = qobject_cast<CAboutDlg*>(about) != nullptr;
    for (int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_0, Qt::Key_Return, Qt::Key_H}) Key(key);
    if (about) static_cast<QDialog*>(about)->reject();
  });
  m_window->Action(CMD_ABOUT)->trigger();
  EXPECT_TRUE(aboutWasOpen);
  EXPECT_EQ(Focus(), -1);
  EXPECT_EQ(Raised(), 0);
  EXPECT_EQ(Deal().m_bidTurns, bidTurns);
}

// A menu opened and closed with Escape gives the keys back to the table; if
// the menu bar kept the focus, H would open 帮助 and Enter run its first item.
TEST_F(KeyboardPlayTest, KeysReachTheTableAgainAfterAMenuIsClosedWithEscape) {
  m_window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
  ASSERT_NO_FATAL_FAILURE(DealUntilTheHumanBids());
  Key(Qt::Key_3);  // the digger leads
  ASSERT_TRUE(WaitUntil([&] { return HumanToPlay() && Enabled(BTN_HINT); }));
  const auto typed = [](Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
  };

  QMenuBar* bar = m_window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* settingsMenu = bar->actions().value(1);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(settingsMenu).center());
  ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
  // Escape once more leaves the menu bar, then the table's own keys work.
  typed(Qt::Key_Escape);
  typed(Qt::Key_H);
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "H opened a menu";
  EXPECT_GT(Raised(), 0) << "H gave no hint";
}

TEST_F(KeyboardPlayTest, F2DealsOnlyWhenAClickOnThePackWould) {
  bool dealtWhileAboutOpen = false;
  QTimer::singleShot(20, [&] {
    Key(Qt::Key_F2);
    dealtWhileAboutOpen = Deal().m_dealOver == 0;
    if (QWidget* about = QApplication::activeModalWidget()) static_cast<QDialog*>(about)->reject();
  });
  m_window->Action(CMD_ABOUT)->trigger();
  EXPECT_FALSE(dealtWhileAboutOpen);

  m_answers.playAgain = {false};
  ASSERT_NO_FATAL_FAILURE(DealUntilTheHumanBids());
  EXPECT_EQ(Deal().m_dealOver, 0);
  // After a deal the pack is not on the table: only 开局 deals.
  Deal().m_dealOver = 1;
  const int packCount = Deal().m_pack.count;
  Key(Qt::Key_F2);
  EXPECT_EQ(Deal().m_dealOver, 1);
  EXPECT_EQ(Deal().m_pack.count, packCount);
}

TEST_F(KeyboardPlayTest, AWholeDealByKeysAlone) {
  m_answers.playAgain = {false};
  Key(Qt::Key_F2);
  int plays = 0;
  for (int turn = 0; turn < 200 && m_answers.results == 0; ++turn) {
    ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay() || m_answers.results > 0; }));
    if (m_answers.results > 0) break;
    if (HumanToBid()) {
      Key(Enabled(BTN_BID_1) ? Qt::Key_1 : Qt::Key_0);
      continue;
    }
    // The mark along the hand, then the hint raises a play, or passes when there is none.
    Key(Qt::Key_Right);
    Key(Qt::Key_H);
    if (!Shown(BTN_PLAY)) continue;
    if (Enabled(BTN_PLAY)) {
      Key(Qt::Key_Return);
      ++plays;
    } else {
      Key(Qt::Key_P);
    }
  }
  EXPECT_EQ(m_answers.results, 1);
  EXPECT_GT(plays, 0);
  EXPECT_EQ(Focus(), -1) << "the mark is gone with the deal";
  ExpectConsistent("after the deal");
}

TEST_F(TableWindowTest, TheGameButtonsTellTheirKeys) {
  const std::pair<int, const char*> keys[] = {{BTN_NO_BID, "(0)"}, {BTN_BID_1, "(1)"}, {BTN_BID_2, "(2)"},
                                              {BTN_BID_3, "(3)"},  {BTN_PLAY, "(Enter)"}, {BTN_PASS, "Backspace"},
                                              {BTN_PASS, "P)"},    {BTN_HINT, "(H)"}};
  for (const auto& [id, key] : keys)
    EXPECT_TRUE(m_window->Button(id)->toolTip().contains(QString::fromUtf8(key))) << id;
  EXPECT_TRUE(m_window->Button(BTN_PLAY)->toolTip().startsWith(QStringLiteral("出牌")));
}

}  // namespace

// Whole deals in the window: a scripted human clicks the pack, the bid
// buttons, its cards (at coordinates from the layout), play, pass and hint,
// against the real computer players; the deal stays consistent throughout.
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include "whole_deal_fixture.h"

namespace {

// playAgain answers the deal results in turn: the first asks for another deal, the second ends
// play, so PlayDeals(2) returns after two full deals.
TEST_F(WholeDealTest, TwoDealsInARowKeepTheBooksStraight) {
  m_answers.playAgain = {true, false};
  PlayDeals(2);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(Deal().m_dealOver, 0);

  // At least one card play by the human shows it led or followed in some trick, not only bid or
  // passed.
  EXPECT_GT(m_plays, 0);
  const CARDPLAYER& human = m_settings.rosters.m_humanPlayers.At(0);
  EXPECT_EQ(human.deals, 2);
  EXPECT_EQ(human.wins + human.losses, 2);
  // Zero-sum, and written back into the rosters.
  const Roster& vps = m_settings.rosters.m_virtualPlayers;
  // The two computer players read back are the ones the human sat beside, found through seat1VP
  // and seat3VP; the three totals cancel out after both deals.
  EXPECT_EQ(human.totalScore + vps.At(human.seat1VP).totalScore + vps.At(human.seat3VP).totalScore, 0);
  EXPECT_EQ(vps.At(human.seat1VP).deals, 2);
  EXPECT_EQ(Deal().m_busy, 0);
  // The menu's enabled state is read only after UpdateMenuState refreshes it; m_busy being 0 is
  // what leaves Deal enabled once play has stopped.
  m_window->UpdateMenuState();
  EXPECT_TRUE(m_window->Action(CMD_DEAL)->isEnabled());
}

// Turns on 电脑不看牌 from the 设置 menu, then plays two whole deals with it; the item must still be
// checked afterwards.
TEST_F(WholeDealTest, FairComputersPlayWholeDeals) {
  QAction* item = m_window->Action(CMD_FAIR_COMPUTERS);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("电脑不看牌(&F)"));
  // associatedObjects lists the menus the action sits in; one of them must be the QMenu titled
  // 设置(&S).
  const QList<QObject*> menus = item->associatedObjects();
  EXPECT_TRUE(std::any_of(menus.begin(), menus.end(), [](QObject* o) {
    auto* menu = qobject_cast<QMenu*>(o);
    return menu && menu->title() == QStringLiteral("设置(&S)");
  }));
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked()) << "off by default";
  m_window->UpdateMenuState();
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_TRUE(item->isChecked());

  m_answers.playAgain = {true, false};
  PlayDeals(2);
  ASSERT_FALSE(HasFatalFailure());
  const CARDPLAYER& human = m_settings.rosters.m_humanPlayers.At(0);
  EXPECT_EQ(human.deals, 2);
  EXPECT_EQ(Deal().m_busy, 0);
  EXPECT_TRUE(item->isChecked());
}

// The human keeps acting until a computer holds the turn; each one-millisecond wait lets queued
// events run, and a deal ending first fails the test instead of spinning forever.
TEST_F(WholeDealTest, MenuIsGreyedWhileTheComputersPlay) {
  ClickPack();
  ASSERT_TRUE(WaitUntil([&] { return m_window->ComputersPlaying() || HumanToBid(); }));
  // Bid so that the computers get to play.
  while (!m_window->ComputersPlaying()) {
    ASSERT_EQ(Deal().m_dealOver, 0);
    if (HumanToBid() || HumanToPlay()) HumanActs();
    QTest::qWait(1);
  }
  m_window->UpdateMenuState();
  EXPECT_FALSE(m_window->Action(CMD_DEAL)->isEnabled());
  EXPECT_FALSE(m_window->Action(CMD_NEW_GAME)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_EXIT)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_VP_MANAGER)->isEnabled());
}

// The human leads when it must and breaks out at its first turn to follow someone else; a deal
// that ends before that skips the test.
TEST_F(WholeDealTest, PassingWithRaisedCardsAsksFirst) {
  m_answers.playAgain = {false};
  ClickPack();
  // Play until the human follows someone else's play.
  for (int guard = 0; guard < 200; ++guard) {
    ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay() || Deal().m_dealOver != 0; }));
    if (Deal().m_dealOver != 0) GTEST_SKIP() << "the deal ended before the human had to follow";
    if (HumanToBid()) {
      Click(BTN_NO_BID);
      continue;
    }
    // Leading: the last hand entry is raised and played, so the loop reaches a trick where another
    // seat led.
    if (Deal().m_lastPlaySeat != SEAT_HUMAN) break;
    const QPoint at = HandCard(Deal().m_handLen[SEAT_HUMAN] - 1);
    ClickCanvas(at.x(), at.y());
    Click(BTN_PLAY);
  }
  // One card raised before passing is what makes the pass ask a question.
  const QPoint at = HandCard(0);
  ClickCanvas(at.x(), at.y());
  ASSERT_EQ(Deal().m_selected[0], 1);

  // No first: the raised card and the pass button stay; then Yes lowers the card and the human's
  // turn ends.
  m_answers.yesNo = {false};
  Click(BTN_PASS);
  ASSERT_EQ(m_answers.questions.size(), 1u);
  EXPECT_EQ(m_answers.questions[0], "确定不出牌吗?");
  EXPECT_EQ(Deal().m_selected[0], 1) << "No keeps the raised card";
  EXPECT_TRUE(Shown(BTN_PASS));

  m_answers.yesNo = {true};
  Click(BTN_PASS);
  EXPECT_EQ(Deal().m_selected[0], 0);
  EXPECT_FALSE(Shown(BTN_PASS));
  ExpectConsistent("after the pass");
}

// Re-dealing mid-deal costs a forfeit of six base scores; with the base score of 1 set by
// SeatHuman the human ends at -6 and one loss.
TEST_F(WholeDealTest, DealingAgainDuringADealAsksForTheForfeit) {
  ClickPack();
  ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay(); }));
  m_window->UpdateMenuState();
  ASSERT_TRUE(m_window->Action(CMD_DEAL)->isEnabled());
  const int handBefore = Deal().m_hand[SEAT_HUMAN][0];

  m_answers.yesNo = {false};
  m_window->Action(CMD_DEAL)->trigger();
  ASSERT_EQ(m_answers.questions.size(), 1u);
  EXPECT_EQ(m_answers.questions[0], "本局未结束，强行退出算认输，将被扣除6倍基础分，\n真的要退出吗？");
  EXPECT_EQ(Deal().m_dealOver, 0);
  EXPECT_EQ(Deal().m_hand[SEAT_HUMAN][0], handBefore) << "No leaves the deal as it was";
  EXPECT_EQ(m_settings.rosters.m_humanPlayers.At(0).losses, 0);

  m_answers.yesNo = {true};
  m_window->Action(CMD_DEAL)->trigger();
  const CARDPLAYER& human = m_settings.rosters.m_humanPlayers.At(0);
  EXPECT_EQ(human.losses, 1);
  EXPECT_EQ(human.totalScore, -6 * Deal().m_baseScore);
  EXPECT_EQ(Deal().m_dealOver, 0) << "a new deal runs";
  ExpectConsistent("after the new deal");
}

TEST_F(WholeDealTest, SoundsGoThroughThePlayer) {
  // Two animation frames make the deal animate so each dealt card is heard; with 52 cards that is
  // at least 52 plays of outcard.wav.
  Deal().Human().soundOn = 1;
  Deal().Human().animFrames = 2;
  ClickPack();
  ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay(); }));
  const auto count = [&](const std::string& wav) {
    return std::count(m_sound.played.begin(), m_sound.played.end(), wav);
  };
  EXPECT_GE(count("outcard.wav"), 52) << "every card dealt is heard";
  const QPoint at = HandCard(0);
  ClickCanvas(at.x(), at.y());
  // The second click lands where the raised card now is, raise pixels higher, so it lowers the
  // card: up.wav then down.wav are the last two sounds.
  ClickCanvas(at.x(), at.y() - Deal().m_layout.raise);
  EXPECT_EQ(m_sound.played.end()[-2], "up.wav");
  EXPECT_EQ(m_sound.played.back(), "down.wav");
}

TEST_F(WholeDealTest, RevealKeyShowsTheComputersCardsAndHidesThemAgain) {
  // The window is made active so that the key clicks reach it.
  m_window->activateWindow();
  QApplication::setActiveWindow(m_window.get());
  ClickPack();
  ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay(); }));
  const auto faceUp = [&](int seat) {
    int up = 0;
    for (int i = 0; i < Deal().m_handLen[seat]; ++i) up += Deal().m_cardPos[Deal().m_hand[seat][i]].faceUp;
    return up;
  };
  ASSERT_EQ(faceUp(SEAT_ONE) + faceUp(SEAT_THREE), 0);
  // Ctrl+Alt+F8 turns every card of both computer hands face up; with Shift added the same key
  // turns them down again.
  QTest::keyClick(m_window.get(), Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(faceUp(SEAT_ONE), Deal().m_handLen[SEAT_ONE]);
  EXPECT_EQ(faceUp(SEAT_THREE), Deal().m_handLen[SEAT_THREE]);
  // The same key with Shift, which desktops that keep Ctrl+Alt+F8 let through.
  QTest::keyClick(m_window.get(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(faceUp(SEAT_ONE) + faceUp(SEAT_THREE), 0);
  ExpectConsistent("after revealing");
}

// Records whether anything reaches the window after it closed.
class ClosingWindow : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  // Set by the test just after close(), so any RenderTable call from then on is counted.
  bool closed = false;
  int rendersAfterClose = 0;
  void RenderTable(int mode) override {
    if (closed) ++rendersAfterClose;
    CMorvelDlg::RenderTable(mode);
  }
};

class ClosingTest : public WholeDealTest {
 protected:
  // The raw pointer lets the test reach the subclass; m_window keeps ownership.
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    auto window = std::make_unique<ClosingWindow>(m_settings, std::string(), nullptr);
    m_closing = window.get();
    return window;
  }
  ClosingWindow* m_closing = nullptr;
};

TEST_F(ClosingTest, ClosingWhileAComputerThinksForfeitsAndWaits) {
  // Real thinking times, so that the close finds a computer at work.
  m_window->SetTimeDivisor(1);
  ClickPack();
  while (!m_window->ComputersPlaying() || Deal().m_bidTurns < 3) {
    ASSERT_EQ(Deal().m_dealOver, 0);
    if (HumanToBid() || HumanToPlay()) HumanActs();
    QTest::qWait(1);
  }
  // Closing mid-deal asks once, records the forfeit as a loss and stops the computers before
  // returning.
  m_window->close();
  m_closing->closed = true;
  EXPECT_FALSE(m_window->isVisible());
  EXPECT_FALSE(m_window->ComputersPlaying());
  EXPECT_EQ(Deal().m_dealOver, 1);
  ASSERT_EQ(m_answers.questions.size(), 1u);
  EXPECT_EQ(m_settings.rosters.m_humanPlayers.At(0).losses, 1) << "the forfeit was written back";
  // The wait lets any pending timer fire; none of them may render the closed table.
  QTest::qWait(300);
  EXPECT_EQ(m_closing->rendersAfterClose, 0);
}

}  // namespace

// What the player asks for while an operation waits (cards flying, a bid's
// pause): nothing enabled is lost. Commands that cannot run then are greyed,
// the others run when the operation ends, in order; the reveal key pressed
// while the cards are dealt takes effect once they lie in the hands; a close
// then is ignored, a close in a pause of the human's operations runs when it
// ends, a close in a computer's turn is asked at once; a close between a
// computer's last card and its deal's end waits for that end.
#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <string>
#include <vector>

#include "players/dialogs/vp_dlg.h"
#include "table/auto_play.h"
#include "table/avatar_button.h"
#include "table/dialogs/about_dlg.h"
#include "whole_deal_fixture.h"

namespace {

// Runs a test's hook once, as if its event had come in the middle of an
// operation: with the tenth card on its way to a hand, or at the first pause.
class HookedWindow : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  std::function<void()> whileDealing;
  std::function<void()> atPause;
  std::function<void()> atComputersPause;  // in a computer's turn of the play
  std::function<void()> computerWentOut;
  std::function<void()> keysWhileDealing;  // sent as the dealing looks for keys
  int pumps = 0;                           // looks for keys while dealing

  void PlaceCard(int card, int zone, int slot, int slotCount, int frames) override {
    const TableDeal& s = Deal();
    if (zone >= 1 && zone <= 3 && s.m_pack.count == s.m_packSize - 10) RunOnce(whileDealing);
    CMorvelDlg::PlaceCard(card, zone, slot, slotCount, frames);
  }
  void RenderTable(int mode) override {
    const TableDeal& s = Deal();
    if (s.m_dealOver == 0 && s.m_digger != 0 && (s.m_cardsLeft[SEAT_ONE] == 0 || s.m_cardsLeft[SEAT_THREE] == 0))
      RunOnce(computerWentOut);
    CMorvelDlg::RenderTable(mode);
  }
  // Runs `action` from the event loop once the operation in progress has ended.
  void AfterTheOperation(const std::function<void()>& action) {
    QTimer::singleShot(0, this, [this, action] { InOperation() ? AfterTheOperation(action) : action(); });
  }
  int PumpAndCheckSkip() override {
    ++pumps;
    // Delivered while the dealing looks, as the keys of a real keyboard are.
    if (keysWhileDealing && Deal().m_pack.count <= Deal().m_packSize - 10) {
      QTimer::singleShot(0, this, keysWhileDealing);
      keysWhileDealing = nullptr;
    }
    return CMorvelDlg::PumpAndCheckSkip();
  }
  void Pause(int milliseconds) override {
    RunOnce(atPause);
    const TableDeal& s = Deal();
    if (ComputersPlaying() && s.m_bidTurns >= 3 && s.m_dealOver == 0) RunOnce(atComputersPause);
    CMorvelDlg::Pause(milliseconds);
  }

 private:
  static void RunOnce(std::function<void()>& hook) {
    if (!hook) return;
    const std::function<void()> run = std::move(hook);
    hook = nullptr;
    run();
  }
};

class OperationPauseTest : public WholeDealTest {
 protected:
  void SetUp() override {
    WholeDealTest::SetUp();
    // Cards that really fly, so that the deal has moments to act in.
    Deal().Human().animFrames = 2;
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    // Notes the manager and About boxes as they open, and closes them.
    m_dialogWatch.callOnTimeout([this] {
      QWidget* w = QApplication::activeModalWidget();
      if (qobject_cast<CVPDlg*>(w)) {
        m_opened.push_back("manager");
        static_cast<QDialog*>(w)->reject();
      } else if (qobject_cast<CAboutDlg*>(w)) {
        m_opened.push_back("about");
        static_cast<QDialog*>(w)->reject();
      }
    });
    m_dialogWatch.start(5);
  }

  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    auto window = std::make_unique<HookedWindow>(m_settings, std::string(), nullptr);
    m_hooked = window.get();
    return window;
  }

  // Deals and waits until the human has a button to press again (or the
  // window has closed).
  void DealUntilTheHumanActs() {
    ClickPack();
    ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay() || !m_window->isVisible(); }));
    QTest::qWait(30);  // whatever waited for the end runs now
  }
  // The window is closed at the hook's moment of a deal; the forfeit question is answered Yes.
  void DealAndCloseAt(std::function<void()>& hook) {
    hook = [this] { m_window->close(); };
    DealUntilTheHumanActs();
  }

  void PressRevealKey() { QTest::keyClick(m_window.get(), Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier); }
  int ComputerCardsFaceUp() {
    int up = 0;
    for (int seat : {SEAT_ONE, SEAT_THREE})
      for (int i = 0; i < Deal().m_handLen[seat]; ++i) up += Deal().m_cardPos[Deal().m_hand[seat][i]].faceUp;
    return up;
  }

  HookedWindow* m_hooked = nullptr;
  QTimer m_dialogWatch;
  std::vector<std::string> m_opened;
};

TEST_F(OperationPauseTest, ACloseWhileTheCardsAreDealtIsIgnored) {
  DealAndCloseAt(m_hooked->whileDealing);
  EXPECT_TRUE(m_answers.questions.empty()) << "the forfeit question came unasked";
  EXPECT_TRUE(m_window->isVisible());
  EXPECT_EQ(Deal().m_dealOver, 0);
}

TEST_F(OperationPauseTest, ACloseInABidsPauseRunsWhenTheOperationEnds) {
  DealAndCloseAt(m_hooked->atPause);
  ASSERT_EQ(m_answers.questions.size(), 1u);
  EXPECT_EQ(m_answers.questions[0].rfind("本局未结束", 0), 0u);
  EXPECT_FALSE(m_window->isVisible()) << "the close was lost";
}

// The question comes while the computer's turn stands in its pause; after
// No the deal goes on, after Yes nothing the computers decided is carried out.
TEST_F(OperationPauseTest, ACloseInAComputersTurnIsAskedAtOnce) {
  std::size_t askedAtNo = 0, askedAtYes = 0;
  bool goesOnAfterNo = false;
  int lossesBefore = 0;
  std::vector<int> ownersAtYes;
  m_hooked->atComputersPause = [&] {
    m_answers.yesNo = {false};
    m_window->close();
    askedAtNo = m_answers.questions.size();
    goesOnAfterNo = m_window->isVisible() && Deal().m_dealOver == 0;
    // The next computer's pause: Yes.
    m_hooked->atComputersPause = [&] {
      lossesBefore = Deal().Human().losses;
      m_answers.yesNo = {true};
      m_window->close();
      askedAtYes = m_answers.questions.size();
      ownersAtYes.assign(std::begin(Deal().m_owner), std::end(Deal().m_owner));
    };
  };
  m_answers.playAgain = {true, true, true, true};  // until the computers have paused twice
  PlayDeals(5);
  if (HasFatalFailure()) return;
  ASSERT_EQ(askedAtNo, 1u) << "the question waited for the computer's turn";
  EXPECT_TRUE(goesOnAfterNo);
  ASSERT_EQ(askedAtYes, 2u) << "the question waited for the computer's turn";
  EXPECT_EQ(m_answers.questions[1].rfind("本局未结束", 0), 0u);
  EXPECT_FALSE(m_window->isVisible());
  EXPECT_EQ(Deal().Human().losses, lossesBefore + 1);
  QTest::qWait(100);
  EXPECT_TRUE(std::equal(ownersAtYes.begin(), ownersAtYes.end(), std::begin(Deal().m_owner)))
      << "a computer played after the forfeit";
}

TEST_F(OperationPauseTest, ACloseJustAfterAComputerWentOutEndsTheDealAsPlayedNotForfeited) {
  bool wentOut = false;
  int lossesBefore = 0;
  m_hooked->computerWentOut = [&] {
    wentOut = true;
    lossesBefore = Deal().Human().losses;
    // Lands before the runner's report of the seat that went out.
    m_hooked->AfterTheOperation([this] { m_window->close(); });
  };
  // The scripted human sometimes goes out first: deal again until a computer does.
  for (int deal = 1; deal <= 20 && !wentOut; ++deal) {
    PlayDeals(deal);
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(wentOut) << "no computer went out in 20 deals";
  ASSERT_TRUE(WaitUntil([&] { return !m_window->isVisible(); }, 3000)) << "the close was lost";
  for (const std::string& question : m_answers.questions)
    EXPECT_NE(question.rfind("本局未结束", 0), 0u) << "a decided deal was offered for forfeit";
  const int digger = Deal().m_digger;
  const bool humanWon = (digger == SEAT_HUMAN) == (Deal().m_dealOver == digger);
  EXPECT_EQ(Deal().Human().losses, lossesBefore + (humanWon ? 0 : 1));
}

TEST_F(OperationPauseTest, InAPauseTheDealCommandsAreGreyedAndTheOthersStayAvailable) {
  std::map<int, bool> enabled;
  m_hooked->atPause = [&] {
    m_window->UpdateMenuState();  // as opening a menu does
    for (int command : {CMD_DEAL, CMD_NEW_GAME, CMD_OPTIONS, CMD_EXIT, CMD_VP_MANAGER, CMD_MANUAL,
                        CMD_NEW_VERSION, CMD_ABOUT})
      enabled[command] = m_window->Action(command)->isEnabled();
  };
  DealUntilTheHumanActs();
  const std::map<int, bool> expected = {{CMD_DEAL, false},      {CMD_NEW_GAME, false}, {CMD_OPTIONS, false},
                                        {CMD_EXIT, true},       {CMD_VP_MANAGER, true}, {CMD_MANUAL, true},
                                        {CMD_NEW_VERSION, true}, {CMD_ABOUT, true}};
  EXPECT_EQ(enabled, expected);
  m_window->UpdateMenuState();
  EXPECT_TRUE(m_window->Action(CMD_DEAL)->isEnabled()) << "available again once the operation ended";
}

TEST_F(OperationPauseTest, CommandsAskedForInAPauseRunWhenItEndsInOrder) {
  std::vector<std::string> openedInThePause;
  m_hooked->atPause = [&] {
    m_window->Action(CMD_VP_MANAGER)->trigger();
    QAbstractButton* right = m_window->AvatarAt(3);
    QTest::mouseClick(right, Qt::LeftButton, {}, right->rect().center());
    m_window->Action(CMD_ABOUT)->trigger();
    openedInThePause = m_opened;
  };
  DealUntilTheHumanActs();
  ASSERT_TRUE(WaitUntil([&] { return m_opened.size() >= 3; }, 3000));
  EXPECT_TRUE(openedInThePause.empty()) << "a dialog opened in the middle of the operation";
  EXPECT_EQ(m_opened, (std::vector<std::string>{"manager", "manager", "about"}));
  ExpectConsistent("after the waiting commands");
}

// Ctrl+T while the cards fly turns 托管 on, which bids at the human's first
// decision; as any key then, it also lets the rest of the cards jump. Also
// when the table is not the active window, as just after the result's 再玩一局
// has closed, before the table has been given back its activation.
TEST_F(OperationPauseTest, CtrlTPressedWhileDealingTurnsAutoPlayOnAndSkipsTheDealing) {
  QWidget elsewhere;  // the active window when the table is not
  elsewhere.show();
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "active table" : "table not active");
    int pumpsAtKey = 0;
    m_hooked->keysWhileDealing = [&] {
      pumpsAtKey = m_hooked->pumps;
      QApplication::setActiveWindow(active ? static_cast<QWidget*>(m_window.get()) : &elsewhere);
      QTest::keyClick(m_window.get(), Qt::Key_T, Qt::ControlModifier);
    };
    Deal().m_clock = CalendarClock::Fixed(1700000000);
    LayOutNewGame(Deal(), *m_window);
    ClickPack();
    // Nobody presses a bid button: the bidding ends only if 托管 bids.
    const bool bidOver = WaitUntil([&] { return Deal().m_bidTurns >= 3; }, 10000);
    ASSERT_GT(pumpsAtKey, 0) << "the key came after the dealing";
    EXPECT_EQ(m_hooked->pumps, pumpsAtKey) << "the rest of the cards still flew";
    EXPECT_TRUE(m_window->AutoPlayer().IsOn());
    EXPECT_TRUE(m_window->Action(CMD_AUTO_PLAY)->isChecked());
    EXPECT_TRUE(bidOver) << "托管 left the human's bid to the player";
    // The next case deals afresh with 托管 off.
    m_window->AutoPlayer().SetOn(false);
    ASSERT_TRUE(WaitUntil([&] { return !m_window->ComputersPlaying() && !m_window->AutoPlayer().Deciding(); }));
    Deal().m_dealOver = 1;
    QApplication::setActiveWindow(m_window.get());
  }
}

TEST_F(OperationPauseTest, TheRevealKeyPressedWhileDealingShowsTheCardsOnceDealt) {
  int whileDealing = -1, atTheFirstPause = -1, afterPressingThere = -1;
  m_hooked->whileDealing = [&] {
    PressRevealKey();
    whileDealing = ComputerCardsFaceUp();
  };
  // In a later pause the key takes effect at once.
  m_hooked->atPause = [&] {
    atTheFirstPause = ComputerCardsFaceUp();
    PressRevealKey();
    afterPressingThere = ComputerCardsFaceUp();
  };
  DealUntilTheHumanActs();
  EXPECT_EQ(whileDealing, 0) << "cards on their way are left alone";
  EXPECT_EQ(atTheFirstPause, 2 * Deal().HandSize());
  EXPECT_EQ(afterPressingThere, 0);
  EXPECT_EQ(Deal().m_revealAll, 0);
  ExpectConsistent("after revealing");
}

}  // namespace

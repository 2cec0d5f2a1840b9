// 托管 at the table: F2 and Ctrl+T play a deal to its result, which waits
// for the player; 托管中 and 取消托管 show while it is on; a click on a hand
// card or a game button, 取消托管, Ctrl+T or the menu item hands the seat
// back at once, and the decision being made then is never carried out.
#include <QAction>
#include <QTest>
#include <cstring>

#include "support/worker_hold.h"
#include "table/auto_play.h"
#include "table/auto_play_controls.h"
#include "table/texts/rules_texts.h"
#include "whole_deal_fixture.h"

namespace {

class AutoPlayWindowTest : public WholeDealTest {
 protected:
  void SetUp() override {
    WholeDealTest::SetUp();
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
  }
  void TearDown() override {
    m_held.Release();  // a worker still waiting must be able to end
    WholeDealTest::TearDown();
  }

  AutoPlay& Auto() { return m_window->AutoPlayer(); }
  QAbstractButton* Cancel() { return m_window->AutoPlayUi().CancelButton(); }
  QString Status() { return ShownStatusText(m_window->Scene()); }
  QAction* Item() { return m_window->Action(CMD_AUTO_PLAY); }
  void PressCtrlT() { QTest::keyClick(m_window.get(), Qt::Key_T, Qt::ControlModifier); }

  void ExpectShownOn(bool on) {
    EXPECT_EQ(Auto().IsOn(), on);
    EXPECT_EQ(Item()->isChecked(), on);
    EXPECT_EQ(Cancel()->isVisible(), on);
    EXPECT_EQ(Status().startsWith(QStringLiteral("托管中")), on) << Status().toStdString();
  }

  WorkerHold m_held;
};

TEST_F(AutoPlayWindowTest, F2ThenCtrlTPlayTheDealToItsResultWhichWaitsForThePlayer) {
  ExpectShownOn(false);  // never on at start-up
  // The result stays open a while; nothing on the table may move meanwhile.
  m_answers.resultWaitMs = 300;
  bool movedWhileOpen = false;
  int looks = 0;
  TableDeal atResult;
  QTimer watch;
  watch.callOnTimeout([&] {
    if (!qobject_cast<CGameOverDlg*>(QApplication::activeModalWidget())) return;
    if (looks++ == 0) atResult = Deal();
    movedWhileOpen |= !std::equal(std::begin(atResult.m_owner), std::end(atResult.m_owner), Deal().m_owner) ||
                      atResult.m_dealOver != Deal().m_dealOver || atResult.m_pack.count != Deal().m_pack.count;
  });
  watch.start(5);

  QTest::keyClick(m_window.get(), Qt::Key_F2);
  ASSERT_TRUE(HumanToBid() || m_window->ComputersPlaying() || Deal().m_bidTurns >= 3) << "F2 did not deal";
  PressCtrlT();
  ExpectShownOn(true);
  ASSERT_TRUE(WaitUntil([&] { return m_answers.results >= 1; }, 60000)) << "托管 did not finish the deal";

  EXPECT_GT(looks, 10) << "the result did not wait";
  EXPECT_FALSE(movedWhileOpen);
  EXPECT_EQ(m_settings.rosters.m_humanPlayers.At(0).deals, 1) << "the deal counts as usual";
  ExpectShownOn(true);  // until the player turns it off
  QApplication::setActiveWindow(m_window.get());  // back from the dialog
  PressCtrlT();
  ExpectShownOn(false);
}

TEST_F(AutoPlayWindowTest, ClicksAndKeysHandTheSeatBackAtOnceAndTheDecisionIsDropped) {
  // A 3-point bid, decided only when the test lets it.
  Auto().SetDeciders(
      [this](const SearchPosition&) {
        m_held.Wait();
        return 3;
      },
      nullptr);
  ASSERT_NO_FATAL_FAILURE(DealUntilTheHumanBids([&] { ClickPack(); }));
  const int bidTurns = Deal().m_bidTurns;

  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<void()> then;  // what the click itself did
  };
  const auto nothingElse = [&] { EXPECT_EQ(Deal().m_bidTurns, bidTurns); };
  const Case cases[] = {
      {"a hand card", [&] { ClickCanvas(HandCard(0).x(), HandCard(0).y()); },
       [&] { EXPECT_EQ(Deal().m_selected[0], 1) << "the click raised the card all the same"; }},
      {"取消托管", [&] { QTest::mouseClick(Cancel(), Qt::LeftButton, {}, Cancel()->rect().center()); }, nothingElse},
      {"Ctrl+T", [&] { PressCtrlT(); }, nothingElse},
      {"the menu item", [&] { Item()->trigger(); }, nothingElse},
      // Last: the player's own bid goes through.
      {"不叫", [&] { Click(BTN_NO_BID); },
       [&] { EXPECT_GT(Deal().m_bidTurns, bidTurns) << "the player's 不叫 counted"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_held.Hold();
    Item()->trigger();
    ExpectShownOn(true);
    ASSERT_TRUE(WaitUntil([&] { return m_held.reached.load(); }, 5000)) << "no decision was asked for";
    c.act();
    ExpectShownOn(false);
    m_held.Release();
    QTest::qWait(50);
    EXPECT_FALSE(Auto().Deciding());
    EXPECT_FALSE(Deal().m_bid == 3 && Deal().m_digger == SEAT_HUMAN) << "the bid decided for 托管 was carried out";
    c.then();
  }
}

// 托管中 goes above the status text, which keeps to the room of four lines.
TEST(AutoPlayStatus, MarkedAboveTheRulesTextInFourLinesAtMost) {
  DealState s;
  std::strcpy(s.m_player[2].nickname, "Ann");
  const struct {
    StatusNote note;
    const char* shown;
  } cases[] = {
      {Note(StatusKind::CLICK_TO_DEAL), "托管中\n点击发牌"},
      {WaitingFor(2), "托管中\n等待\nAnn\n出牌 ..."},
      {Note(StatusKind::KEY_HOLDER_LEADS), "托管中\n拿红桃4者首先出牌.\n请出牌\n单击选择要出的牌"},
  };
  for (const auto& c : cases) EXPECT_EQ(RulesTexts::Status(c.note, s, true), QString::fromUtf8(c.shown)) << c.shown;
}

}  // namespace

// A table whose human is scripted through whole deals: it clicks the pack,
// the bid buttons, its cards (at coordinates from the layout), play, pass
// and hint, against quick real computer players.
#pragma once

#include <QTest>
#include <functional>

#include "flow/deal_start.h"
#include "flow/placement.h"
#include "modal_answerer.h"
#include "rules/dealing.h"
#include "table_fixture.h"
#include "wait_until.h"

inline constexpr int TIME_DIVISOR = 50;

class WholeDealTest : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    SeatForQuickDeals(TIME_DIVISOR);
  }

  TableDeal& Deal() { return m_window->Deal(); }
  QWidget* Canvas() { return m_window->Canvas(); }
  bool Shown(int id) { return ButtonShown(id); }
  bool Enabled(int id) { return m_window->Button(id)->isEnabled(); }
  void Click(int id) { ClickButton(id); }
  void ClickCanvas(int x, int y) { QTest::mouseClick(Canvas(), Qt::LeftButton, {}, QPoint(x, y)); }

  // The middle of the visible strip of hand entry i.
  QPoint HandCard(int i) {
    const TableLayout& l = Deal().m_layout;
    const int n = Deal().m_handLen[SEAT_HUMAN];
    const int left = (l.width - (n - 1) * l.step - l.cardW) / 2;
    const int width = i == n - 1 ? l.cardW : l.step;
    return {left + i * l.step + width / 2, l.humanHandY + l.cardH / 2};
  }

  void ClickPack() {
    const CardPos& top = Deal().m_cardPos[Deal().m_pack.ids[Deal().m_pack.count - 1]];
    ClickCanvas(top.x + 20, top.y + 20);
  }

  void ExpectConsistent(const char* when) {
    const std::string fault = CheckDealInvariants(Deal());
    EXPECT_EQ(fault, "") << when;
  }

  bool HumanToBid() { return Shown(BTN_NO_BID) && Enabled(BTN_NO_BID); }

  // Deals with fixed clocks until the human is asked to bid (a bid of 3
  // before his turn ends the bidding without him); `deal` starts a deal.
  void DealUntilTheHumanBids(const std::function<void()>& deal) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      Deal().m_clock = CalendarClock::Fixed(1700000000 + 31 * attempt);
      LayOutNewGame(Deal(), *m_window);
      deal();
      ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay() || Deal().m_dealOver != 0; }));
      if (HumanToBid()) return;
      Deal().m_dealOver = 1;
    }
    FAIL() << "the human never got to bid";
  }
  bool HumanToPlay() { return Shown(BTN_PLAY) && !m_window->ComputersPlaying(); }

  // One decision of the human when it is its turn: bids 1 when it may,
  // leads its lowest card, follows with the hint's play or passes.
  void HumanActs() {
    ExpectConsistent("before the human's action");
    if (HumanToBid()) {
      Click(Enabled(BTN_BID_1) ? BTN_BID_1 : BTN_NO_BID);
      return;
    }
    const bool leading = Deal().m_lastPlaySeat == SEAT_HUMAN;
    EXPECT_EQ(Enabled(BTN_PASS), !leading);
    if (leading) {
      const int last = Deal().m_handLen[SEAT_HUMAN] - 1;
      const QPoint at = HandCard(last);
      ClickCanvas(at.x(), at.y());
      ASSERT_EQ(Deal().m_selected[last], 1) << "the click did not raise the card";
      ASSERT_TRUE(Enabled(BTN_PLAY)) << "a single card is always a legal lead";
      Click(BTN_PLAY);
      ++m_plays;
      return;
    }
    Click(BTN_HINT);
    if (!Shown(BTN_PLAY)) return;  // nothing beats the table: the hint passed
    if (Enabled(BTN_PLAY)) {
      Click(BTN_PLAY);
      ++m_plays;
    } else {
      Click(BTN_PASS);
    }
  }

  // Deals by clicking the pack and plays until `results` deal results have
  // been shown (再玩一局 in between deals the next one).
  void PlayDeals(int results) {
    ClickPack();
    for (int turn = 0; turn < 400; ++turn) {
      ASSERT_TRUE(WaitUntil([&] {
        return HumanToBid() || HumanToPlay() || (m_answers.results >= results && !m_window->ComputersPlaying()) ||
               !m_window->isVisible();
      })) << "the human never got a turn";
      if (m_answers.results >= results || !m_window->isVisible()) return;
      HumanActs();
      if (HasFatalFailure()) return;
    }
    FAIL() << "the deals did not end";
  }

  ModalAnswerer m_answers;
  int m_plays = 0;
  int m_hintPasses = 0;
};

// Whole deals of both packs at every level, with every call the rules make
// toward the table written down in order, compared with the record kept in
// deal_calls.txt. Any change to what a player sees or hears in a deal (a
// card's path, a sound, a pause, a button, a text, a score) shows here.
// QUILLAN_WRITE_DEAL_CALLS=1 writes the record anew instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ai/bid_choice.h"
#include "flow/bidding_flow.h"
#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "flow/hint_press.h"
#include "flow/human_turn.h"
#include "flow/turn_driver.h"
#include "rules/bidding.h"
#include "rules/deal_end.h"
#include "rules/dealing.h"
#include "support/recording_table.h"
#include "support/seated_table.h"

namespace {

// The recording table, with the computer players' own bids, the deal steps
// and the panel text at every redraw.
class DealCallsTable : public RecordingTable {
 public:
  explicit DealCallsTable(TableDeal& s) : RecordingTable(s), m_deal(s) {}

  int ChooseBid(const DealState& s, int seat) override {
    bids.push_back(ChooseBidFor(s, seat));
    return RecordingTable::ChooseBid(s, seat);
  }
  void RenderTable(int mode) override {
    RecordingTable::RenderTable(mode);
    events.push_back("  text " + ShownStatus(m_deal));
  }
  void NoteDealStep(const DealState&, const DealStep& step) override {
    std::ostringstream line;
    line << "step " << step.kind << " seat " << step.seat << " bid " << step.bid << " row " << step.row
         << " cards";
    for (int k = 0; k < step.cardCount; ++k) line << ' ' << step.cards[k];
    events.push_back(line.str());
  }
  void DealSettled(const TableDeal&) override { events.push_back("settled"); }

 private:
  TableDeal& m_deal;
};

struct Scenario {
  int gameType;
  int level;
  std::int64_t clock;
  int animFrames;
  int sortBigFirst;
  int autoChangeVP;
  int forfeitAtHumanTurn;  // -1: play to the end; else forfeit there and play the next deal
};

class DealCalls {
 public:
  explicit DealCalls(const Scenario& sc) {
    SeatTestPlayers(s, rosters, sc.clock);
    s.m_gameType = sc.gameType;
    s.m_gameLevel = sc.level;
    CARDPLAYER& human = s.Human();
    human.animFrames = sc.animFrames;
    human.sortBigFirst = sc.sortBigFirst;
    human.autoChangeVP = sc.autoChangeVP;
    view.onStartComputerTurns = [this] { m_computerTurns = true; };
    view.yesNoAnswers = {true, true, true};
  }

  // Plays until the deal is over; a forfeit starts the next deal and plays it too.
  void Play(int forfeitAtHumanTurn) {
    StartDeal(s, view);
    int humanTurns = 0;
    for (int guard = 0; guard < 400 && s.m_dealOver == 0; ++guard) {
      if (view.IsButtonVisible(BTN_NO_BID)) {
        HumanBids();
      } else if (m_computerTurns) {
        m_computerTurns = false;
        const DriverResult r = RunComputerTurns(s, view);
        if (r.kind == DriverResult::SEAT_WENT_OUT) {
          EndDeal(s, view, r.seat);
        } else if (r.kind == DriverResult::HUMAN_TO_ACT) {
          if (humanTurns == forfeitAtHumanTurn) {
            StartDeal(s, view);  // asks, forfeits, deals again
            forfeitAtHumanTurn = -1;
            continue;
          }
          HumanActs(humanTurns++);
        }
      } else {
        ADD_FAILURE() << "the deal stands still";
        return;
      }
    }
    ASSERT_NE(s.m_dealOver, 0);
    std::ostringstream line;
    line << "totals";
    for (int seat = 1; seat <= 3; ++seat) {
      const CARDPLAYER& p = s.m_player[seat];
      line << " | " << p.totalScore << ' ' << p.deals << ' ' << p.wins << ' ' << p.losses << ' ' << p.digs;
    }
    view.events.push_back(line.str());
  }

  PlayerRosters rosters;
  TableDeal s;
  DealCallsTable view{s};

 private:
  void HumanBids() {
    const int want = ChooseBidFor(s, SEAT_HUMAN);
    const int button = want > s.m_bid ? BTN_NO_BID + want : BTN_NO_BID;
    OnBidButton(s, view, button);
  }
  // Every third answer to a play is a pass; otherwise the hint's first or
  // second suggestion is played (the hint passes when nothing can be played).
  void HumanActs(int turn) {
    if (s.m_lastPlaySeat != SEAT_HUMAN && turn % 3 == 2) {
      PassTurn(s, view);
      return;
    }
    for (int press = 0; press <= turn % 2 && s.m_turnSeat == SEAT_HUMAN; ++press) OnHint(s, view);
    // A second press after the only play lowers everything; the next raises it again.
    if (s.m_turnSeat == SEAT_HUMAN && !IsLegalPlay(s.m_selPattern, s.m_lastPlaySeat == SEAT_HUMAN, s.m_tablePattern))
      OnHint(s, view);
    if (s.m_turnSeat == SEAT_HUMAN && s.m_dealOver == 0) PlaySelection(s, view);
  }

  bool m_computerTurns = false;
};

constexpr Scenario kScenarios[] = {
    {1, 1, 1700000010, 3, 1, 0, -1}, {1, 2, 1700000011, 0, 0, 1, -1},
    {1, 3, 1700000012, 3, 0, 0, -1}, {1, 1, 1700000013, 0, 1, 1, 1},
    {2, 1, 1700000020, 3, 1, 0, -1}, {2, 2, 1700000021, 0, 1, 0, -1},
    {2, 3, 1700000022, 3, 0, 1, -1}, {2, 3, 1700000023, 0, 0, 0, 2},
};

std::vector<std::string> RecordedCalls() {
  std::vector<std::string> lines;
  const auto oneLine = [](const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
  };
  for (const Scenario& sc : kScenarios) {
    std::ostringstream head;
    head << "deal type " << sc.gameType << " level " << sc.level << " clock " << sc.clock;
    lines.push_back(head.str());
    DealCalls deal(sc);
    deal.Play(sc.forfeitAtHumanTurn);
    for (const std::string& e : deal.view.events) lines.push_back(oneLine(e));
  }
  return lines;
}

TEST(DealCalls, WholeDealsCallTheTableAsRecorded) {
  const std::vector<std::string> lines = RecordedCalls();
  if (const char* write = std::getenv("QUILLAN_WRITE_DEAL_CALLS"); write && std::string(write) == "1") {
    std::ofstream out(QUILLAN_DEAL_CALLS_FILE, std::ios::trunc);
    for (const std::string& l : lines) out << l << '\n';
    ASSERT_TRUE(out.good());
    GTEST_SKIP() << "wrote " << QUILLAN_DEAL_CALLS_FILE;
  }
  std::ifstream in(QUILLAN_DEAL_CALLS_FILE);
  ASSERT_TRUE(in) << "no record at " << QUILLAN_DEAL_CALLS_FILE;
  std::vector<std::string> kept;
  for (std::string l; std::getline(in, l);) kept.push_back(l);
  const size_t n = std::min(kept.size(), lines.size());
  for (size_t i = 0; i < n; ++i)
    ASSERT_EQ(lines[i], kept[i]) << "first difference at line " << i + 1 << " of " << QUILLAN_DEAL_CALLS_FILE;
  EXPECT_EQ(lines.size(), kept.size());
}

}  // namespace

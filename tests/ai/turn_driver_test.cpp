// The computer-turn driver on the deal state: what a pass or a play does to
// the table, the automatic pass of the human, the hand-over and the abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <vector>

#include "flow/turn_driver.h"
#include "position_builder.h"
#include "support/recording_table.h"

namespace {

// These are rows of the pattern table. In these tests nothing beats the single 3.
constexpr int kRowSingle9 = 5;
constexpr int kRowSingle3 = 12;
constexpr int kRowPair4 = 13;
constexpr int kRowPair5 = 14;
constexpr int kRowPair8 = 17;
// This is the exact status ShownStatus gives when the human is to act.
constexpr const char* kYourTurn = "请出牌\n单击选择要出的牌\n双击桌面空白处取消选择";

TurnDecision Play(int seat, int row, std::vector<int> cards) {
  TurnDecision d;
  d.seat = seat;
  d.choice = row;
  d.cardCount = static_cast<int>(cards.size());
  std::copy(cards.begin(), cards.end(), d.cards);
  d.clock = CalendarClock::Fixed(1700000000);
  return d;
}

// A pass is row -1 with no cards.
TurnDecision Pass(int seat) { return Play(seat, -1, {}); }

struct Table {
  TableDeal s;
  // Members are built in declaration order, so the view binds to s before the constructor body
  // fills s.
  RecordingTable view{s};
  explicit Table(const PositionBuilder& b) {
    b.Fill(s);
    // Sound is on so sound events get recorded, and zero frames skip animation.
    s.Human().soundOn = 1;
    s.Human().animFrames = 0;
  }
};

TEST(TurnDriver, SeatThreePlaysABeatableRow) {
  PositionBuilder b;
  b.Give(3, "55K").Give(1, "9").Give(2, "7").Turn(3).Digger(3).Following(2, 0);
  Table t(b);
  // This marks the human's pass phrase as shown; the play must reset it to 0.
  t.s.m_lastPlay[SEAT_HUMAN].count = CALL_FIRST_PASS;  // the seat before: its pass phrase goes
  const std::vector<int> pair = {b.Given(3)[0], b.Given(3)[1]};
  const TurnOutcome out = ApplyComputerTurn(t.s, t.view, Play(3, kRowPair5, pair));
  EXPECT_EQ(out.kind, TurnOutcome::NEXT_TURN);
  EXPECT_EQ(t.s.m_turnSeat, SEAT_ONE);
  EXPECT_EQ(t.s.m_lastPlaySeat, SEAT_THREE);
  EXPECT_EQ(t.s.m_tablePattern, kRowPair5);
  EXPECT_EQ(t.s.m_lastPlay[SEAT_THREE].count, 2);
  EXPECT_EQ(t.s.m_lastPlay[SEAT_HUMAN].count, 0);
  // Cards played by seat 3 get owner -3.
  for (int c : pair) EXPECT_EQ(t.s.m_owner[c], -3);
  EXPECT_EQ(t.s.m_handLen[3], 1);
  EXPECT_EQ(t.s.m_cardsLeft[3], 1);
  EXPECT_EQ(t.s.m_aiCardsLeft[3], 1);
  // The K, given third, moves up to the hand's first entry.
  EXPECT_EQ(t.s.m_hand[3][0], b.Given(3)[2]);
  EXPECT_EQ(t.view.Matching("sound"), (std::vector<std::string>{"sound outcard.wav"}));
  EXPECT_EQ(t.view.Matching("pause"), (std::vector<std::string>{"pause 500"}));
  EXPECT_EQ(t.view.Matching("place").size(), 3u);  // two to the table, one packed
  EXPECT_EQ(ShownStatus(t.s).rfind("等待\n", 0), 0u);
  EXPECT_EQ(CheckDealInvariants(t.s), "");
}

TEST(TurnDriver, ATopRowIsPassedForTheHuman) {
  PositionBuilder b;
  b.Give(1, "3K").Give(2, "7A").Give(3, "5").Turn(1).Digger(3).Following(3, kRowSingle9);
  Table t(b);
  // Over seat 3's 9, seat 1's single 3 records pass2.wav and no pause, unlike the outcard sound
  // and 500 pause of a beatable row.
  ApplyComputerTurn(t.s, t.view, Play(1, kRowSingle3, {b.Given(1)[0]}));
  EXPECT_EQ(t.view.Matching("sound"), (std::vector<std::string>{"sound pass2.wav"}));
  EXPECT_TRUE(t.view.Matching("pause").empty());
  EXPECT_EQ(t.s.m_turnSeat, SEAT_HUMAN);
  EXPECT_EQ(ShownStatus(t.s), kYourTurn);

  t.view.Clear();
  // True means a pass was made for the human: the mark is one of the ten values ending at
  // CALL_FIRST_PASS.
  EXPECT_TRUE(HumanTurnStep(t.s, t.view));
  EXPECT_LE(t.s.m_lastPlay[SEAT_HUMAN].count, CALL_FIRST_PASS);
  EXPECT_GE(t.s.m_lastPlay[SEAT_HUMAN].count, CALL_FIRST_PASS - 9);
  EXPECT_EQ(t.s.m_turnSeat, SEAT_THREE);
  EXPECT_TRUE(t.view.Matching("show").empty());  // no button for the human
}

TEST(TurnDriver, TwoPassesStayASecondThenTheTrickGoesBack) {
  PositionBuilder b;
  b.Give(1, "45").Give(2, "7A").Give(3, "6").Turn(1).Digger(3).Following(2, kRowSingle9);
  Table t(b);
  // Seat 3 has already passed on seat 2's 9, so seat 1's pass is the second.
  t.s.m_lastPlay[SEAT_THREE].count = CALL_FIRST_PASS - 3;
  ApplyComputerTurn(t.s, t.view, Pass(1));
  EXPECT_EQ(t.view.Matching("sound"), (std::vector<std::string>{"sound pass.wav"}));
  EXPECT_EQ(t.view.Matching("pause"), (std::vector<std::string>{"pause 1000"}));
  EXPECT_EQ(t.s.m_lastPlay[SEAT_ONE].count, 0);
  EXPECT_EQ(t.s.m_lastPlay[SEAT_THREE].count, 0);
  EXPECT_EQ(t.s.m_turnSeat, SEAT_HUMAN);

  // The human made the last play and leads: the buttons, Pass disabled.
  t.view.Clear();
  // False because the human now leads and must choose, so nothing is played for it.
  EXPECT_FALSE(HumanTurnStep(t.s, t.view));
  const DriverResult r = RunComputerTurns(t.s, t.view);
  EXPECT_EQ(r.kind, DriverResult::HUMAN_TO_ACT);
  for (int id : {BTN_PLAY, BTN_PASS, BTN_HINT}) EXPECT_TRUE(t.view.IsButtonVisible(id));
  EXPECT_FALSE(t.view.IsButtonEnabled(BTN_PASS));
  EXPECT_FALSE(t.view.IsButtonEnabled(BTN_PLAY));  // nothing raised
  EXPECT_EQ(t.view.Matching("avatar timer"), (std::vector<std::string>{"avatar timer 2"}));
}

TEST(TurnDriver, SeatThreePassingOnABeatablePlayWaits300) {
  PositionBuilder b;
  b.Give(3, "45").Give(1, "7A").Give(2, "6").Turn(3).Digger(3).Following(2, kRowSingle9);
  Table t(b);
  // One pass with the play still standing waits 300, against 1000 when a second pass hands the
  // trick back.
  ApplyComputerTurn(t.s, t.view, Pass(3));
  EXPECT_EQ(t.view.Matching("pause"), (std::vector<std::string>{"pause 300"}));
  EXPECT_EQ(t.s.m_turnSeat, SEAT_ONE);
  EXPECT_EQ(t.s.m_lastPlay[SEAT_ONE].count, 0);
}

TEST(TurnDriver, ThePassPhraseDoesNotDependOnTheThreadsGenerator) {
  PositionBuilder b;
  b.Give(3, "45").Give(1, "7A").Give(2, "6").Turn(3).Digger(3).Following(2, kRowSingle9);
  Table first(b);
  Table second(b);
  ApplyComputerTurn(first.s, first.view, Pass(3));
  // Seven draws from the shared generator come between two identical passes, and the same mark
  // shows the phrase does not come from it.
  for (int i = 0; i < 7; ++i) NextRandom();
  ApplyComputerTurn(second.s, second.view, Pass(3));
  EXPECT_EQ(first.s.m_lastPlay[SEAT_THREE].count, second.s.m_lastPlay[SEAT_THREE].count);
}

// Where in the seat's hand each card sat when it went to the table.
class HandSlotRecorder : public RecordingTable {
 public:
  HandSlotRecorder(TableDeal& s, int seat) : RecordingTable(s), m_s(s), m_seat(seat) {}
  std::vector<int> slots;
  void PlaceCard(int card, int zone, int slot, int slotCount, int frames) override {
    // Only placements to zone -seat are recorded, at the card's index in the seat's hand at that
    // moment; a card not found gives MAX_HAND.
    if (zone == -m_seat) {
      const int* hand = m_s.m_hand[m_seat];
      slots.push_back(static_cast<int>(std::find(hand, hand + MAX_HAND, card) - hand));
    }
    // Forwarding keeps the usual event record as well.
    RecordingTable::PlaceCard(card, zone, slot, slotCount, frames);
  }

 private:
  TableDeal& m_s;
  int m_seat;
};

TEST(TurnDriver, AHiddenHandLosesItsLastCards) {
  for (const bool revealed : {false, true}) {
    PositionBuilder b;
    b.Give(3, "88K45").Give(1, "9Q").Give(2, "7").Turn(3).Digger(3).Following(2, kRowPair4);
    TableDeal s;
    b.Fill(s);
    if (revealed)
      for (int c = 0; c < CARD_COUNT; ++c) s.m_cardPos[c].faceUp = 1;
    HandSlotRecorder view(s, 3);
    // K 8 8 5 4: the pair of 8s sits in entries 1 and 2.
    ApplyComputerTurn(s, view, Play(3, kRowPair8, {b.Given(3)[0], b.Given(3)[1]}));
    // When shown, the 8s leave from entries 1 and 2. When hidden, the hand gives up its last
    // entries, 4 then 3.
    const std::vector<int> expected = revealed ? std::vector<int>{1, 2} : std::vector<int>{4, 3};
    EXPECT_EQ(view.slots, expected) << (revealed ? "shown" : "hidden");
    EXPECT_EQ(CheckDealInvariants(s), "");
  }
}

TEST(TurnDriver, TheLastCardEndsTheDeal) {
  PositionBuilder b;
  // Seat 1's only card, the K, beats the 9, so the first computer turn empties the hand.
  b.Give(1, "K").Give(2, "7A").Give(3, "5").Turn(1).Digger(3).Following(3, kRowSingle9).Depth(3);
  Table t(b);
  const DriverResult r = RunComputerTurns(t.s, t.view);
  EXPECT_EQ(r.kind, DriverResult::SEAT_WENT_OUT);
  EXPECT_EQ(r.seat, SEAT_ONE);
  EXPECT_EQ(t.s.m_cardsLeft[SEAT_ONE], 0);
  EXPECT_TRUE(t.view.Matching("show").empty());
}

TEST(TurnDriver, PreparingATurnSetsTheDepthAndTheCounts) {
  PositionBuilder b;
  b.Give(3, "45").Give(1, "7A").Give(2, "6").Turn(3).Digger(3).Player(3, Calm(100));
  Table t(b);
  // Preparing must replace this count with the human's real count, 1.
  t.s.m_aiCardsLeft[SEAT_HUMAN] = 9;
  const SearchPosition pos = PrepareComputerTurn(t.s, t.view);
  EXPECT_EQ(t.s.m_searchDepth, 4);  // speed 100, 5 cards at the table
  EXPECT_EQ(pos.searchDepth, 4);
  EXPECT_EQ(t.s.m_aiCardsLeft[SEAT_HUMAN], 1);
  EXPECT_EQ(t.s.m_avatarMotion[SEAT_THREE], 0);
  EXPECT_EQ(t.view.Matching("avatar timer"), (std::vector<std::string>{"avatar timer 3"}));
}

TEST(TurnDriver, AbortStopsWithoutTouchingTheButtons) {
  PositionBuilder b;
  b.Give(3, "45").Give(1, "7A").Give(2, "6").Turn(2).Digger(3);
  Table t(b);
  // With the abort flag set, neither RunComputerTurns nor HandOverToHuman records any event.
  t.s.m_abort = 1;
  EXPECT_EQ(RunComputerTurns(t.s, t.view).kind, DriverResult::STOPPED);
  HandOverToHuman(t.s, t.view);
  EXPECT_TRUE(t.view.events.empty());
  // A decision made before the abort is dropped.
  t.s.m_turnSeat = SEAT_THREE;
  TurnDecision late = Pass(3);
  late.aborted = true;
  // The dropped decision leaves the turn on seat 3.
  EXPECT_EQ(ApplyComputerTurn(t.s, t.view, late).kind, TurnOutcome::DROPPED);
  EXPECT_EQ(t.s.m_turnSeat, SEAT_THREE);
}

TEST(TurnDriver, TheSearchRunsOnItsOwnCopy) {
  // As the window does it: the decision on a worker thread while the window
  // thread keeps changing the live state (here: the human's selection).
  PositionBuilder b;
  b.Give(3, "4579JQK").Give(1, "68TT").Give(2, "3A22").Turn(3).Digger(3).Depth(9);
  Table t(b);
  const SearchPosition pos = PrepareComputerTurn(t.s, t.view);
  // Capturing pos by value gives the worker its own copy; the loop below changes only the live
  // TableDeal.
  std::future<TurnDecision> worker = std::async(std::launch::async, [pos] { return DecideComputerTurn(pos); });
  for (int i = 0; i < 2000; ++i) {
    t.s.m_selected[i % 4] ^= 1;
    t.s.m_hintCursor = TOP_PATTERN_ROW;
  }
  // The decision is applied with nothing selected.
  std::fill(std::begin(t.s.m_selected), std::end(t.s.m_selected), 0);
  const TurnDecision d = worker.get();
  EXPECT_EQ(d.seat, SEAT_THREE);
  // More than one node shows that a real search ran at depth 9.
  EXPECT_GT(d.nodes, 1);
  EXPECT_EQ(ApplyComputerTurn(t.s, t.view, d).kind, TurnOutcome::NEXT_TURN);
  EXPECT_EQ(CheckDealInvariants(t.s), "");
}

}  // namespace

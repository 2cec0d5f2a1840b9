// The hint cycle on the human's turn, and the hint that passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "flow/hint_press.h"
#include "position_builder.h"
#include "support/recording_table.h"

namespace {

std::vector<int> RaisedCards(const DealState& s) {
  std::vector<int> raised;
  for (int i = 0; i < s.m_handLen[SEAT_HUMAN]; ++i)
    if (s.m_selected[i]) raised.push_back(s.m_hand[SEAT_HUMAN][i]);
  return raised;
}

// Faces of the raised cards, highest first.
std::string RaisedFaces(const DealState& s) {
  std::string faces;
  for (int c : RaisedCards(s)) faces += g_cardInfo[c].face;
  return faces;
}

TEST(OnHint, CyclesDownThroughThePlaysThenLowersAndStartsAgain) {
  TableDeal s;
  PositionBuilder().Give(2, "344567").Give(1, "K").Give(3, "Q").Turn(2).Digger(1).Fill(s);
  s.Human().soundOn = 1;
  s.Human().animFrames = 0;
  RecordingTable table(s);
  struct Press {
    int row;
    const char* raised;
  };
  const Press presses[] = {
      {47, "7654"}, {27, "765"}, {26, "654"}, {13, "44"}, {12, "3"}, {3, "7"},
      {2, "6"},     {1, "5"},    {0, "4"},    {NO_PATTERN, ""},  {47, "7654"},
  };
  for (const Press& p : presses) {
    table.Clear();
    OnHint(s, table);
    EXPECT_EQ(s.m_selPattern, p.row);
    EXPECT_EQ(RaisedFaces(s), p.raised) << "row " << p.row;
    // Of the two 4s the key card, which everybody has seen, comes first.
    if (p.row == 0) {
      EXPECT_EQ(RaisedCards(s), std::vector<int>{49});
    }
    EXPECT_EQ(table.IsButtonEnabled(BTN_PLAY), p.row != NO_PATTERN);
    // Without animation one sound per press: up for a play, down for the lowering.
    EXPECT_EQ(table.Matching("sound ").size(), 1u);
    EXPECT_EQ(table.Matching("sound ")[0], p.row != NO_PATTERN ? "sound up.wav" : "sound down.wav");
    EXPECT_EQ(s.m_turnSeat, SEAT_HUMAN);
  }
}

TEST(OnHint, LowersAfterTheLowestPlayEvenWhenItIsNotRowZero) {
  // Following a single 9 with a J and a K: K, J, then everything lowered.
  TableDeal s;
  PositionBuilder().Give(2, "JK5").Give(1, "9").Give(3, "Q").Turn(2).Digger(1).Following(1, 5).Fill(s);
  RecordingTable table(s);
  std::vector<int> rows;
  for (int i = 0; i < 4; ++i) {
    OnHint(s, table);
    rows.push_back(s.m_selPattern);
  }
  EXPECT_EQ(rows, (std::vector<int>{9, 7, NO_PATTERN, 9}));
}

TEST(OnHint, PassesForTheHumanWhoHoldsNoPlay) {
  TableDeal s;
  PositionBuilder().Give(2, "4568").Give(1, "9").Give(3, "Q").Turn(2).Digger(1).Following(1, 5).Fill(s);
  s.m_selected[0] = 1;  // a raised card does not make the hint ask
  RecordingTable table(s);
  OnHint(s, table);
  EXPECT_TRUE(table.Matching("ask").empty());
  EXPECT_EQ(s.m_turnSeat, SEAT_THREE);
  EXPECT_LE(s.m_lastPlay[SEAT_HUMAN].count, CALL_FIRST_PASS);
  EXPECT_EQ(s.m_selPattern, NO_PATTERN);
  EXPECT_TRUE(RaisedCards(s).empty());
  EXPECT_EQ(table.computerTurnStarts, 1);
}

TEST(OnHint, AManualChangeRestartsFromTheTop) {
  TableDeal s;
  PositionBuilder().Give(2, "344567").Give(1, "K").Give(3, "Q").Turn(2).Digger(1).Fill(s);
  RecordingTable table(s);
  OnHint(s, table);
  OnHint(s, table);
  EXPECT_EQ(s.m_selPattern, 27);
  s.m_hintCursor = TOP_PATTERN_ROW;  // what a click in the hand does
  OnHint(s, table);
  EXPECT_EQ(s.m_selPattern, 47);
}

}  // namespace

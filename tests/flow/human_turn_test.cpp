/*
 * Checks the human's turn: finding the card under the pointer, raising and lowering cards, when
 * Play is enabled, the calls and state of a play, passing with or without a question, lowering
 * everything with a double-click, and the pointer. FollowPairOfNines and Lead build the two
 * starting positions; Raise clicks the listed cards one by one, so a second click on a card lowers
 * it. The view records every call so that whole call sequences can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/human_turn.h"
#include "table_fixture.h"

namespace {

// Classifies the cards in ascending id order; the vector is a copy, so the caller's list stays as
// given.
int RowOf(std::vector<int> cards) {
  std::sort(cards.begin(), cards.end());
  return ClassifyCards(cards.data(), static_cast<int>(cards.size()));
}

const int k3 = Card('3', 0), k2 = Card('2', 0), kA = Card('A', 0);
const int kT0 = Card('T', 0), kT1 = Card('T', 1), kT2 = Card('T', 2);
const int k80 = Card('8', 0), k81 = Card('8', 1), k5 = Card('5', 0);
const int k90 = Card('9', 0), k91 = Card('9', 1);

class HumanTurnTest : public TableTest {
 protected:
  // The human holds 3 2 A T T T 8 8 5; seat 1 has played a pair of 9s.
  void FollowPairOfNines() {
    SetUpPlay({Card('K', 0), Card('K', 1)}, {k3, k2, kA, kT0, kT1, kT2, k80, k81, k5},
              {Card('Q', 0), Card('J', 0)}, 1, RowOf({k90, k91}));
  }
  void Lead() {
    // Seat 2, the human, played last, so the human leads and any pattern may be played.
    SetUpPlay({Card('K', 0)}, {k3, k2, kA, kT0, kT1, kT2, k80, k81, k5}, {Card('Q', 0)}, 2, 40);
  }
  bool PlayEnabled() const { return view.IsButtonEnabled(BTN_PLAY); }
  // Counts the hand entries whose selected flag is 1.
  int RaisedCount() const { return static_cast<int>(std::count(s.m_selected, s.m_selected + MAX_HAND, 1)); }
};

TEST_F(HumanTurnTest, HitTestFindsTheTopCardWithInclusiveBounds) {
  Lead();  // 9 cards: the hand starts at (808 - 8 * 16 - 88) / 2 = 296
  const int y = s.m_layout.humanHandY;  // 389
  struct Case {
    int x, y, entry;
  };
  // Cards are 16 pixels apart, 88 wide and 119 high, with inclusive edges, and the later card lies
  // on top. Example: x = 316 lies on entry 0 (296 to 384) and entry 1 (from 312), so entry 1 is
  // found.
  const Case cases[] = {
      {296, y, 0},          {296 + 8 * 16 + 88, y + 119, 8}, {297 + 8 * 16 + 88, y, -1},
      {300, y - 1, -1},     {316, y + 50, 1},                {295, y + 50, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(HitTestHand(s, c.x, c.y), c.entry) << c.x << "," << c.y;
  EXPECT_EQ(s.m_layout.humanHandX, 296);
  // A raised card is hit 21 pixels higher, at y - 21 but not at y - 22.
  ClickEntry(0);  // raised by 21 pixels
  EXPECT_EQ(HitTestHand(s, 300, y - 21), 0);
  EXPECT_EQ(HitTestHand(s, 300, y - 22), -1);
}

TEST_F(HumanTurnTest, LeadingWithANonPatternKeepsPlayDisabled) {
  Lead();
  // Any raise resets the hint cursor to TOP_PATTERN_ROW.
  s.m_hintCursor = 40;
  Raise({k3, k2, kA});
  EXPECT_EQ(s.m_selPattern, NO_PATTERN);
  EXPECT_FALSE(PlayEnabled());
  EXPECT_EQ(s.m_hintCursor, TOP_PATTERN_ROW);
  EXPECT_EQ(view.Matching("sound up.wav").size(), 3u);
  Raise({kA});  // a click on a raised card lowers it
  EXPECT_EQ(view.Matching("sound down.wav").size(), 1u);
  EXPECT_FALSE(PlayEnabled());
  // With 3 and 2 still raised, this click lowers the 2 and leaves a single 3.
  Raise({k2});
  EXPECT_EQ(s.m_selPattern, 12);  // the single 3
  EXPECT_TRUE(PlayEnabled());
  ExpectInvariants();
}

TEST_F(HumanTurnTest, FollowingAPairOfNinesNeedsAHigherPair) {
  struct Case {
    std::initializer_list<int> raise;
    bool playable;
  };
  // Only a pair higher than the 9s can follow: the 8s are lower, three tens are the wrong shape, a
  // single is the wrong count.
  const Case cases[] = {{{kT0, kT1}, true}, {{k80, k81}, false}, {{kT0, kT1, kT2}, false}, {{k3}, false}};
  for (const Case& c : cases) {
    FollowPairOfNines();
    Raise(c.raise);
    EXPECT_EQ(PlayEnabled(), c.playable);
    ExpectInvariants();
  }
}

TEST_F(HumanTurnTest, PlaySequenceAndState) {
  FollowPairOfNines();
  s.m_lastPlay[3].count = -9;  // seat 3 had passed
  s.m_lastPlay[1].count = 2;   // seat 1's pair stays on the table
  Raise({kT0, kT1});
  view.Clear();
  PlaySelection(s, view);
  // The three buttons are hidden, the two tens go to the table (seat -2, entries 0 and 1 of 2), a
  // redraw and a sound follow, then the 7 cards left are laid again and the computer turns start.
  std::vector<std::string> expected = {"show 1005 0", "show 1008 0", "show 1010 0",
                                       "place 24 -2 0 2 0", "place 25 -2 1 2 0", "render 1",
                                       "sound outcard.wav"};
  for (int e = 0; e < 7; ++e)
    expected.push_back("place " + std::to_string(s.m_hand[2][e]) + " 2 " + std::to_string(e) + " 7 0");
  expected.insert(expected.end(), {"render 1", "start computer turns"});
  EXPECT_EQ(view.events, expected);

  EXPECT_EQ(Hand(2), (std::vector<int>{k3, k2, kA, kT2, k80, k81, k5}));
  EXPECT_EQ(s.m_lastPlay[2].count, 2);
  EXPECT_EQ(s.m_lastPlay[2].cards[0], kT0);
  // Played cards get owner -2.
  EXPECT_EQ(s.m_owner[kT1], -2);
  // The pass mark of seat 3 is cleared, while seat 1's play stays on the table.
  EXPECT_EQ(s.m_lastPlay[3].count, 0);
  EXPECT_EQ(s.m_lastPlay[1].count, 2);
  EXPECT_EQ(s.m_aiCardsLeft[2], 7);
  EXPECT_EQ(s.m_tablePattern, RowOf({kT0, kT1}));
  EXPECT_EQ(s.m_lastPlaySeat, 2);
  EXPECT_EQ(s.m_turnSeat, 3);
  EXPECT_EQ(s.m_selPattern, NO_PATTERN);
  EXPECT_EQ(s.m_hintCursor, TOP_PATTERN_ROW);
  EXPECT_EQ(s.m_avatarMotion[2], -1 + 10);
  EXPECT_EQ(ShownStatus(s), ("等待\n" + NicknameUtf8(s.m_player[3]) + "\n出牌 ..."));
  ExpectInvariants();
}

TEST_F(HumanTurnTest, PlaySoundsFollowAnimationAndTopOfKind) {
  s.Human().animFrames = 3;
  FollowPairOfNines();
  s.m_lastPlay[1].count = -6;  // a pass mark of seat 1 is cleared by the play
  Raise({kT0, kT1});
  view.Clear();
  PlaySelection(s, view);
  // With animation each card that moves makes a sound; the hand laid again afterwards has 1 frame
  // and no sound.
  EXPECT_EQ(view.Matching("sound").size(), 2u);  // one per card, none after
  EXPECT_EQ(Placements(view)[0].frames, 3);
  EXPECT_EQ(Placements(view)[2].frames, 1);
  EXPECT_EQ(s.m_lastPlay[1].count, 0);

  s.Human().animFrames = 0;
  Lead();
  Raise({k3});
  view.Clear();
  PlaySelection(s, view);
  // Without animation a lead makes one sound only.
  EXPECT_EQ(view.Matching("sound"), std::vector<std::string>{"sound pass2.wav"});
}

TEST_F(HumanTurnTest, AnIllegalSelectionIsNeverPlayed) {
  Lead();
  Raise({k3, k2, kA});
  view.Clear();
  // Neither Play nor a right click plays a selection that is no pattern.
  PlaySelection(s, view);
  const Point p = PointOnEntry(0);
  OnRightButtonUp(s, view, p.x, p.y);
  EXPECT_TRUE(view.events.empty());
  EXPECT_EQ(s.m_handLen[2], 9);
  EXPECT_EQ(s.m_turnSeat, 2);
}

TEST_F(HumanTurnTest, RightClickOnACardPlaysTheRaisedCards) {
  FollowPairOfNines();
  Raise({kT0, kT1});
  // A right click off the hand does nothing.
  OnRightButtonUp(s, view, 5, 5);  // off the hand
  EXPECT_EQ(s.m_turnSeat, 2);
  // A right click on any hand card, raised or not, plays the raised cards.
  const Point p = PointOnEntry(8);  // the 5, not raised
  OnRightButtonUp(s, view, p.x, p.y);
  EXPECT_EQ(s.m_turnSeat, 3);
  EXPECT_EQ(s.m_lastPlay[2].count, 2);
  EXPECT_EQ(s.m_owner[k5], 2);
}

TEST_F(HumanTurnTest, PlayingTheLastCardsEndsTheDeal) {
  // The human follows with the last two cards against digger 3, so the deal ends at once: no
  // computer turns and one result dialog.
  SetUpPlay({Card('K', 0)}, {kT0, kT1}, {Card('Q', 0)}, 1, RowOf({k90, k91}), 3);
  Raise({kT0, kT1});
  PlaySelection(s, view);
  EXPECT_EQ(view.computerTurnStarts, 0);
  EXPECT_EQ(view.dealResults, 1);
  EXPECT_EQ(s.m_dealOver, 2);
  EXPECT_EQ(s.Human().wins, 1);
}

TEST_F(HumanTurnTest, PassAsksOnlyWithRaisedCards) {
  FollowPairOfNines();
  s.m_lastPlay[3].count = 4;
  PassTurn(s, view);
  EXPECT_TRUE(view.Matching("ask").empty());
  // With nothing raised a pass asks nothing, hides the three buttons and starts the computer
  // turns.
  EXPECT_EQ(view.events, (std::vector<std::string>{"sound pass.wav", "show 1005 0", "show 1008 0",
                                                  "show 1010 0", "render 1", "render 1",
                                                  "start computer turns"}));
  // The pass mark is stored as a negative count between -14 and CALL_FIRST_PASS.
  EXPECT_GE(s.m_lastPlay[2].count, -14);
  EXPECT_LE(s.m_lastPlay[2].count, CALL_FIRST_PASS);
  EXPECT_EQ(s.m_lastPlay[3].count, 0);
  EXPECT_EQ(s.m_turnSeat, 3);
  EXPECT_EQ(ShownStatus(s), ("等待\n" + NicknameUtf8(s.m_player[3]) + "\n出牌 ..."));
  ExpectInvariants();

  // Declined: nothing changes, the raised cards included.
  FollowPairOfNines();
  Raise({k80, k81});
  view.Clear();
  view.yesNoAnswers = {false};
  PassTurn(s, view);
  EXPECT_EQ(view.events, std::vector<std::string>{"ask 警告 确定不出牌吗?"});
  EXPECT_EQ(RaisedCount(), 2);
  EXPECT_EQ(s.m_turnSeat, 2);

  // Confirmed: the cards come down and the human passes.
  view.yesNoAnswers = {true};
  PassTurn(s, view);
  EXPECT_EQ(RaisedCount(), 0);
  EXPECT_EQ(s.m_selPattern, NO_PATTERN);
  EXPECT_EQ(s.m_turnSeat, 3);
  ExpectInvariants();
}

TEST_F(HumanTurnTest, PassAfterSeatOnePassedAndOnAnUnbeatablePlay) {
  SetUpPlay({Card('K', 0)}, {kT0, kT1}, {Card('Q', 0)}, 3, 12);  // seat 3 played a single 3
  // Seat 1 has passed, so the human's pass brings the turn back to seat 3: a pause, no sound, and
  // both pass marks cleared.
  s.m_lastPlay[1].count = -8;
  PassTurn(s, view);
  EXPECT_TRUE(view.Matching("sound").empty());
  EXPECT_EQ(view.Matching("pause"), std::vector<std::string>{"pause 1000"});
  EXPECT_EQ(s.m_lastPlay[1].count, 0);
  EXPECT_EQ(s.m_lastPlay[2].count, 0);
}

TEST_F(HumanTurnTest, TheLeaderCannotPass) {
  Lead();
  // The leader's pass is ignored and records nothing.
  PassTurn(s, view);
  EXPECT_TRUE(view.events.empty());
  EXPECT_EQ(s.m_turnSeat, 2);
}

TEST_F(HumanTurnTest, DoubleClickOnTheTableLowersEverything) {
  FollowPairOfNines();
  Raise({kT0, kT1});
  ASSERT_TRUE(PlayEnabled());
  const Point onCard = PointOnEntry(3);
  view.Clear();
  // A double-click on a card records nothing.
  OnLeftButtonDoubleClick(s, view, onCard.x, onCard.y);
  EXPECT_TRUE(view.events.empty());

  s.m_hintCursor = 30;
  // A double-click off the hand lowers all cards and resets the pattern and the hint cursor.
  OnLeftButtonDoubleClick(s, view, 5, 5);
  EXPECT_EQ(RaisedCount(), 0);
  EXPECT_EQ(s.m_selPattern, NO_PATTERN);
  EXPECT_EQ(s.m_hintCursor, TOP_PATTERN_ROW);
  EXPECT_FALSE(PlayEnabled());
  EXPECT_EQ(view.Matching("sound down.wav").size(), 1u);  // once, without animation
  ExpectInvariants();

  // With animation each card lowered makes its own sound and moves in 2 frames.
  s.Human().animFrames = 2;
  Raise({kT0, kT1});
  view.Clear();
  OnLeftButtonDoubleClick(s, view, 5, 5);
  EXPECT_EQ(view.Matching("sound down.wav").size(), 2u);  // one per card
  EXPECT_EQ(Placements(view)[0].frames, 2);
}

TEST_F(HumanTurnTest, PressAndPointer) {
  Lead();
  const Point p = PointOnEntry(4);
  // A press on a card does not arm dragging; a press on the table does.
  OnLeftButtonDown(s, p.x, p.y);
  EXPECT_EQ(s.m_dragArmed, 0);
  EXPECT_TRUE(WantsHandCursor(s, p.x, p.y));
  OnLeftButtonDown(s, 5, 5);
  EXPECT_EQ(s.m_dragArmed, 1);
  EXPECT_FALSE(WantsHandCursor(s, 5, 5));
}

}  // namespace

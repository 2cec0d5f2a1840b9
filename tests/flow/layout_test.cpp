#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "flow/placement.h"
#include "flow/table_layout.h"

namespace {

TEST(TableLayout, DesignSize) {
  const TableLayout l = ComputeTableLayout(808, 518);
  EXPECT_EQ(l.cardW, 88);
  EXPECT_EQ(l.cardH, 119);
  EXPECT_EQ(l.corner, 11);
  EXPECT_EQ(l.step, 16);
  EXPECT_EQ(l.raise, 21);
  EXPECT_EQ(l.bottomRowX, 224);
  EXPECT_EQ(l.packX, 360);
  EXPECT_EQ(l.packY, 199);
  EXPECT_EQ(l.seat1X, 10);
  EXPECT_EQ(l.seat3X, 710);
  EXPECT_EQ(l.humanHandY, 389);
  EXPECT_EQ(l.sidePlayY, 134);
  // Three pixels above the human's hand, which 273 would overlap.
  EXPECT_EQ(l.humanPlayY, 267);
}

TEST(TableLayout, WideWindowScalesByHeightTallByWidth) {
  const TableLayout wide = ComputeTableLayout(1200, 518);
  EXPECT_EQ(wide.cardW, 88);
  EXPECT_EQ(wide.cardH, 119);
  EXPECT_EQ(wide.packX, 556);
  EXPECT_EQ(wide.seat3X, 1102);
  EXPECT_EQ(wide.bottomRowX, 420);
  const TableLayout tall = ComputeTableLayout(680, 600);
  EXPECT_EQ(tall.cardW, 74);
  EXPECT_EQ(tall.cardH, 100);
  EXPECT_EQ(tall.corner, 10);
  EXPECT_EQ(tall.step, 14);
  EXPECT_EQ(tall.raise, 17);
  EXPECT_EQ(tall.humanHandY, 490);
}

TEST(CardPlacement, TargetsByZone) {
  TableDeal s;
  s.m_player[2].clockwise = 0;
  // Pack stacks one pixel per four cards.
  EXPECT_EQ(ComputeCardTarget(s, 0, 0, 51, 52), (Point{360 + 12, 199 + 12}));
  // Human hand of 20 is centred.
  EXPECT_EQ(ComputeCardTarget(s, 5, 2, 0, 20).x, 208);
  s.m_selected[3] = 1;
  EXPECT_EQ(ComputeCardTarget(s, 5, 2, 3, 20), (Point{208 + 48, 389 - 21}));
  // Face-down side hands are packed tighter.
  s.m_hand[1][15] = 7;
  EXPECT_EQ(ComputeCardTarget(s, 7, 1, 15, 16), (Point{10, 126 + 160}));
  // Face up every card shows its index (16 x 36), 39 pixels below the one
  // before: six fit above the status text (at 441 for four lines), five in
  // each inner column above 取消托管, each column 19 pixels further right.
  s.m_cardPos[7].faceUp = 1;
  EXPECT_EQ(ComputeCardTarget(s, 7, 1, 15, 16), (Point{10 + 2 * 19, 126 + 4 * 39}));
  s.m_hand[1][5] = 8;
  s.m_cardPos[8].faceUp = 1;
  EXPECT_EQ(ComputeCardTarget(s, 8, 1, 5, 16), (Point{10, 126 + 5 * 39}));
  EXPECT_EQ(ComputeCardTarget(s, 9, 4, 2, 4), (Point{224 + 32, 10}));
}

// A face-up side hand of any length, at any size and on either side: no card
// covers the index of a card drawn before it, every card stays on its half
// of the table below the avatar, and the played cards keep clear of it.
TEST(CardPlacement, FaceUpSideHandsShowEveryIndex) {
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{
           {680, 352}, {680, 375}, {744, 440}, {808, 518}, {960, 640}, {1200, 800}, {1680, 1027}, {1680, 352}, {680, 1027}}) {
    for (int clockwise : {0, 1}) {
      for (int n = 1; n <= MAX_HAND; ++n) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " clockwise " + std::to_string(clockwise) + " n " +
                     std::to_string(n));
        TableDeal s;
        s.m_layout = ComputeTableLayout(w, h);
        s.m_player[2].clockwise = clockwise;
        const TableLayout& l = s.m_layout;
        for (int seat : {1, 3}) {
          std::vector<Point> at;
          for (int i = 0; i < n; ++i) {
            const int card = seat == 1 ? i : 20 + i;
            s.m_hand[seat][i] = card;
            s.m_cardPos[card].faceUp = 1;
          }
          s.m_cardsLeft[seat] = s.m_handLen[seat] = n;
          for (int i = 0; i < n; ++i) at.push_back(ComputeCardTarget(s, s.m_hand[seat][i], seat, i, n));
          const bool left = SeatAt(s, 1) == seat;
          int handLeft = w, handRight = 0;
          for (int i = 0; i < n; ++i) {
            EXPECT_GE(at[i].y, l.sideHandY);
            EXPECT_TRUE(left ? at[i].x + l.cardW <= w / 2 : at[i].x >= w / 2) << i;
            handLeft = std::min(handLeft, at[i].x);
            handRight = std::max(handRight, at[i].x + l.cardW);
            for (int j = i + 1; j < n; ++j) {
              const bool covers = at[j].x < at[i].x + l.indexW && at[i].x < at[j].x + l.cardW &&
                                  at[j].y < at[i].y + l.indexH && at[i].y < at[j].y + l.cardH;
              EXPECT_FALSE(covers) << "card " << j << " covers the index of card " << i;
            }
          }
          EXPECT_EQ(handRight - handLeft, SideHandWidth(s, seat));
          // A one-card play of the seat starts beyond its hand.
          const Point played = ComputeCardTarget(s, 40, -seat, 0, 1);
          EXPECT_TRUE(left ? played.x >= handRight : played.x + l.cardW <= handLeft) << played.x;
        }
      }
    }
  }
}

TEST(CardPlacement, SidePlayAreasFollowClockwise) {
  TableDeal s;
  // Left play area never closer than 10 px to the right of its column.
  s.m_layout = ComputeTableLayout(680, 600);
  const Point left = ComputeCardTarget(s, 0, -1, 0, 20);
  EXPECT_EQ(left.x, s.m_layout.seat1X + s.m_layout.cardW + 10);
  s.m_layout = ComputeTableLayout(808, 518);
  const Point normal = ComputeCardTarget(s, 0, -1, 0, 1);
  EXPECT_EQ(normal.x, 808 / 4 + 20);
  s.m_player[2].clockwise = 1;
  const Point swapped = ComputeCardTarget(s, 0, -1, 0, 1);
  EXPECT_EQ(swapped.x, 3 * 808 / 4 - 88 - 20);
  EXPECT_EQ(s.m_layout.seat1X, 808 - 88 - 10);
  EXPECT_EQ(SeatAt(s, 1), 3);
  EXPECT_EQ(SeatAt(s, 2), 2);
}

}  // namespace

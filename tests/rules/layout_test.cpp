#include <gtest/gtest.h>

#include "rules/placement.h"
#include "rules/table_layout.h"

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
  DealState s;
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
  // Face up they would reach 126 + 240 + 119 = 485, over the status text at
  // 448: the column packs tighter and ends there.
  s.m_cardPos[7].faceUp = 1;
  EXPECT_EQ(ComputeCardTarget(s, 7, 1, 15, 16), (Point{10, 448 - 119}));
  EXPECT_EQ(ComputeCardTarget(s, 9, 4, 2, 4), (Point{224 + 32, 10}));
}

TEST(CardPlacement, SidePlayAreasFollowClockwise) {
  DealState s;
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

/*
 * Checks the player record and the roster that holds it. It covers the values a fresh record
 * starts with, the fixed set of built-in virtual players, how win and dig percentages are rounded,
 * bounds checks on roster indexes, and how the three table seats are filled from the rosters and
 * written back to them after play.
 */
#include <gtest/gtest.h>

#include "players/card_player.h"
#include "players/gbk.h"
#include "players/roster.h"

namespace {

TEST(CardPlayer, DefaultRecord) {
  const CARDPLAYER p;
  EXPECT_EQ(p.avatar, 1);
  EXPECT_EQ(p.seat3VP, 1);
  EXPECT_EQ(p.animFrames, 3);
  EXPECT_EQ(p.cardBack, 2);
  EXPECT_EQ(p.hotKeyVk, 0x79);
  EXPECT_EQ(p.hotKeyMods, 2);
  EXPECT_EQ(p.bgColor, 1);
  EXPECT_EQ(p.nickname[0], '\0');
}

TEST(CardPlayer, BuiltInPlayers) {
  const auto players = BuiltInVirtualPlayers();
  ASSERT_EQ(players.size(), 15u);
  EXPECT_EQ(NicknameUtf8(players[0]), "葡萄小丸子");
  EXPECT_EQ(NicknameUtf8(players[12]), "早起的虫子被鸟吃");
  EXPECT_EQ(players[2].avatar, 11);
  EXPECT_EQ(players[2].randomness, 60);
  EXPECT_EQ(players[14].cooperation, 21);
  for (const auto& p : players) {
    EXPECT_EQ(p.playerKind, PLAYER_BUILT_IN);
    EXPECT_EQ(p.deals, 0);
  }
}

// Each case sets wins and digs to the same count, so both rates must agree. For example, 1 in 8
// deals is 12.5 and rounds up to 13, and 2 in 3 is 66.7 and gives 67. A count over zero deals
// gives 0 rather than a division.
TEST(CardPlayer, RatesRoundHalfUp) {
  struct Case { int count, deals, percent; };
  for (const Case c : {Case{0, 0, 0}, {5, 0, 0}, {1, 8, 13}, {1, 3, 33}, {2, 3, 67}, {3, 7, 43},
                       {4, 4, 100}}) {
    CARDPLAYER p;
    p.wins = p.digs = c.count;
    p.deals = c.deals;
    EXPECT_EQ(WinRate(p), c.percent) << c.count << "/" << c.deals;
    EXPECT_EQ(DigRate(p), c.percent);
  }
  EXPECT_EQ(RateText(67), "67%");
}

TEST(Roster, IndexOutsideThrows) {
  Roster r(BuiltInVirtualPlayers());
  EXPECT_NO_THROW(r.At(14));
  EXPECT_THROW(r.At(15), std::out_of_range);
  EXPECT_THROW(r.At(-1), std::out_of_range);
  EXPECT_THROW(r.RemoveAt(15), std::out_of_range);
}

// Seats 1 and 3 take the virtual players picked by the current human's seat1VP and seat3VP, and
// seat 2 is that human. So seat 1's wins land in virtual player 3, and seat 2's deals land in
// human 0.
TEST(Roster, SeatsLoadAndWriteBack) {
  PlayerRosters rosters;
  CARDPLAYER human;
  SetNickname(human, "小明");
  human.seat1VP = 3;
  human.seat3VP = 7;
  rosters.m_humanPlayers.Append(human);
  rosters.m_currentHuman = 0;
  SeatRecords seats;
  LoadSeats(rosters, seats);
  EXPECT_EQ(NicknameUtf8(seats[1]), "绝世坑神");
  EXPECT_EQ(NicknameUtf8(seats[3]), "怕瓦落地");
  seats[1].wins = 4;
  seats[2].deals = 9;
  WriteBackSeats(rosters, seats);
  EXPECT_EQ(rosters.m_virtualPlayers.At(3).wins, 4);
  EXPECT_EQ(rosters.m_humanPlayers.At(0).deals, 9);

  // A seat index outside the roster fails before anything is copied.
  rosters.m_humanPlayers.At(0).seat3VP = 99;
  // A seat3VP of 99 lies past the 15 built-ins, so loading throws, and the zeroed seats keep seat
  // 2's deals at 0.
  SeatRecords before = {};
  EXPECT_THROW(LoadSeats(rosters, before), std::out_of_range);
  EXPECT_EQ(before[2].deals, 0);
}

}  // namespace

// The avatar tool-tips, word for word: statistics for everybody, the
// personality for a virtual player, rates rounded half up.
#include <gtest/gtest.h>

#include "table/avatar_tips.h"

namespace {

TEST(AvatarTips, HumanShowsStatisticsAndRoundedRates) {
  CARDPLAYER p;
  p.totalScore = -30;
  p.deals = 7;
  p.wins = 3;
  p.losses = 4;
  p.digs = 1;
  EXPECT_EQ(AvatarTipText(p, true).toStdString(),
            "点击详细查看\n\n总分数:　-30\n总局数:　7\n胜局数:　3\n败局数:　4\n胜　率:　43%\n挖坑率:　14%");
}

TEST(AvatarTips, VirtualPlayerAddsPersonalityAndNoDealsMeansZeroRates) {
  CARDPLAYER p;
  p.speed = 80;
  p.conservativeness = 20;
  p.cooperation = 55;
  p.randomness = 5;
  EXPECT_EQ(AvatarTipText(p, false).toStdString(),
            "点击修改属性\n\n总分数:　0\n总局数:　0\n胜局数:　0\n败局数:　0\n胜　率:　0%\n挖坑率:　0%"
            "\n出牌速度:80\n保守度:　20\n合作度:　55\n随机度:　5");
}

}  // namespace

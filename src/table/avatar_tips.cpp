/*
 * Builds an avatar's tooltip: a click hint that differs for the human, the player's totals and
 * rates, and for computer seats the four personality settings. All of it goes through translate
 * under the AvatarTips context.
 */
#include "table/avatar_tips.h"

#include <QCoreApplication>

QString AvatarTipText(const CARDPLAYER& p, bool isHuman) {
  QString text = isHuman ? QCoreApplication::translate("AvatarTips", "点击详细查看")
                         : QCoreApplication::translate("AvatarTips", "点击修改属性");
  // In "%5%" and "%6%", arg fills the numbered marker and the trailing % stays literal.
  text += QCoreApplication::translate("AvatarTips",
                                      "\n\n总分数:　%1\n总局数:　%2\n胜局数:　%3\n败局数:　%4\n胜　率:　%5%\n挖坑率:　%6%")
              .arg(p.totalScore)
              .arg(p.deals)
              .arg(p.wins)
              .arg(p.losses)
              .arg(WinRate(p))
              .arg(DigRate(p));
  if (!isHuman)
    text += QCoreApplication::translate("AvatarTips", "\n出牌速度:%1\n保守度:　%2\n合作度:　%3\n随机度:　%4")
                .arg(p.speed)
                .arg(p.conservativeness)
                .arg(p.cooperation)
                .arg(p.randomness);
  return text;
}

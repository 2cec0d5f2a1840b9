// The words and colours of a deal's review, the same in the replay, the
// record list and the statistics.
#pragma once

#include <QColor>
#include <QString>

#include "ai/review.h"

// 好 / 欠佳 / 失误 / 大错
QString MarkWord(ReviewMark mark);
QColor MarkColour(ReviewMark mark);
// 叫 2 分, 不叫, 不出, or the faces of a play.
QString ReviewMoveText(const ReviewMove& move);
// The deal's marks other than good, the worst first ("1 大错 2 失误"), or
// "全好" when every decision was good.
QString MarkCounts(const DealReview& review);
// A chance 0..1 as a whole percent: "45%".
QString Percent(double chance);

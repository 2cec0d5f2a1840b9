/*
 * Turns review values into what the player sees: each of the four marks into a translated word and
 * a fixed colour, a move into a bid, a pass or its pattern's faces, a deal's marks into counts
 * worst first, and a chance into a whole percent. Texts go through QCoreApplication::translate in
 * the "ReviewWords" context.
 */
#include "table/history/review_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "rules/cards.h"
#include "table/texts/rules_texts.h"

QString MarkWord(ReviewMark mark) {
  switch (mark) {
    case ReviewMark::GOOD: return QCoreApplication::translate("ReviewWords", "好");
    case ReviewMark::INACCURACY: return QCoreApplication::translate("ReviewWords", "欠佳");
    case ReviewMark::MISTAKE: return QCoreApplication::translate("ReviewWords", "失误");
    case ReviewMark::BLUNDER: return QCoreApplication::translate("ReviewWords", "大错");
  }
  // A value outside the four marks gets an empty word.
  return {};
}

QColor MarkColour(ReviewMark mark) {
  switch (mark) {
    case ReviewMark::GOOD: return {40, 140, 60};
    case ReviewMark::INACCURACY: return {170, 125, 0};
    case ReviewMark::MISTAKE: return {220, 110, 20};
    case ReviewMark::BLUNDER: return {200, 30, 30};
  }
  // A value outside the four marks is drawn in black.
  return Qt::black;
}

QString ReviewMoveText(const ReviewMove& move) {
  switch (move.kind) {
    case ReviewMove::BID:
      // A bid of 0 is the refusal to bid.
      return move.bid == 0 ? QCoreApplication::translate("ReviewWords", "不叫")
                           : QCoreApplication::translate("ReviewWords", "叫 %1 分").arg(move.bid);
    case ReviewMove::PASS: return QCoreApplication::translate("ReviewWords", "不出");
    case ReviewMove::PLAY: break;
  }
  // A play shows its pattern's faces from g_patterns; a row outside 0..NO_PATTERN-1 gives an empty
  // text.
  return move.row >= 0 && move.row < NO_PATTERN ? RulesTexts::Faces(g_patterns[move.row].face) : QString();
}

QString MarkCounts(const DealReview& review) {
  QStringList parts;
  const int blunders = review.marks[static_cast<int>(ReviewMark::BLUNDER)];
  const int mistakes = review.marks[static_cast<int>(ReviewMark::MISTAKE)];
  const int inaccuracies = review.marks[static_cast<int>(ReviewMark::INACCURACY)];
  if (blunders > 0) parts << QCoreApplication::translate("ReviewWords", "%n 大错", nullptr, blunders);
  if (mistakes > 0) parts << QCoreApplication::translate("ReviewWords", "%n 失误", nullptr, mistakes);
  if (inaccuracies > 0) parts << QCoreApplication::translate("ReviewWords", "%n 欠佳", nullptr, inaccuracies);
  // With no blunder, mistake or inaccuracy the text is the single word 全好.
  if (parts.isEmpty()) return QCoreApplication::translate("ReviewWords", "全好");
  return parts.join(QLatin1Char(' '));
}

// Rounded, not clamped: 0.456 gives "46%", 1.2 gives "120%".
QString Percent(double chance) { return QStringLiteral("%1%").arg(std::lround(chance * 100)); }

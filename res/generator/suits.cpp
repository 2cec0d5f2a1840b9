/*
 * Builds the four suit symbols as outlines in a 100-unit design square and maps each, unstretched,
 * into a box. The spade and the club are joined to a shared stem by path union, so each fills and
 * outlines as one shape. Picture indices map to a suit slot and a face value by plain arithmetic.
 */
#include "suits.h"

#include <QTransform>

#include <algorithm>

namespace gen {
namespace {

// Every shape is drawn in a 100 x 100 design square, then mapped to the box.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(50, 24);
  p.cubicTo(44, 4, 2, 0, 2, 32);
  p.cubicTo(2, 58, 34, 74, 50, 98);
  p.cubicTo(66, 74, 98, 58, 98, 32);
  p.cubicTo(98, 0, 56, 4, 50, 24);
  p.closeSubpath();
  return p;
}

QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.quadTo(68, 30, 88, 50);
  p.quadTo(68, 70, 50, 100);
  p.quadTo(32, 70, 12, 50);
  p.quadTo(32, 30, 50, 0);
  p.closeSubpath();
  return p;
}

QPainterPath Stem() {
  QPainterPath p;
  p.moveTo(47, 60);
  p.quadTo(46, 88, 28, 100);
  p.lineTo(72, 100);
  p.quadTo(54, 88, 53, 60);
  p.closeSubpath();
  return p;
}

QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.cubicTo(34, 24, 2, 38, 2, 62);
  p.cubicTo(2, 88, 40, 90, 50, 70);
  p.cubicTo(60, 90, 98, 88, 98, 62);
  p.cubicTo(98, 38, 66, 24, 50, 0);
  p.closeSubpath();
  // The union merges the overlapping stem into one outline, with no seam inside.
  return p.united(Stem());
}

QPainterPath Club() {
  QPainterPath p;
  p.addEllipse(QPointF(50, 24), 23, 23);
  p.addEllipse(QPointF(24, 58), 23, 23);
  p.addEllipse(QPointF(76, 58), 23, 23);
  QPainterPath centre;
  centre.addRect(38, 30, 24, 34);
  p = p.united(centre);
  return p.united(Stem());
}

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box) {
  QPainterPath shape;
  switch (suit) {
    case Suit::Spades: shape = Spade(); break;
    case Suit::Hearts: shape = Heart(); break;
    case Suit::Clubs: shape = Club(); break;
    case Suit::Diamonds: shape = Diamond(); break;
  }
  // Diamonds are narrower than the square; keep them so.
  const double s = std::min(box.width(), box.height()) / 100.0;
  QTransform t;
  // The design square's centre lands on the box's centre; a 40 x 60 box gives s = 0.4, a 40 x 40
  // symbol in the middle.
  t.translate(box.center().x() - 50 * s, box.center().y() - 50 * s);
  t.scale(s, s);
  return t.map(shape);
}

bool IsRed(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }

QColor SuitColor(Suit suit) { return IsRed(suit) ? QColor(200, 16, 30) : QColor(22, 22, 28); }

Suit SuitOfPicture(int pictureIndex) {
  // Example: index 5 gives 5 % 4 = 1, slot 2, clubs; index 0 gives slot 3, diamonds.
  switch (3 - pictureIndex % 4) {
    case 0: return Suit::Spades;
    case 1: return Suit::Hearts;
    case 2: return Suit::Clubs;
    default: return Suit::Diamonds;
  }
}

// Example: index 5 gives 2, index 51 gives 13.
int ValueOfPicture(int pictureIndex) { return pictureIndex / 4 + 1; }

}  // namespace gen

// Court cards: a framed, double-ended figure (king, queen, jack) of our own drawing.
#include <QPainterPath>

#include "cards.h"
#include "paint_util.h"
#include "suits.h"

namespace gen {
namespace {

// Draws a court card's panel: DrawCourtPanel fills it, then paints the same half twice, the second
// time turned 180 degrees, so the figure reads from either end. Each half gets suit-coloured
// hatching, one figure chosen by value (13 king, 12 queen, anything else jack) and a suit pip. The
// figure routines share the colour constants and the Outlined helper, and they draw at fixed
// coordinates centred on x = 37. Only the robe's hem follows the half's width and height. A double
// frame and a middle line are drawn last, over both halves.
const QColor kInk(40, 30, 25);
const QColor kGold(242, 194, 48);
const QColor kGoldDark(150, 105, 10);
const QColor kSkin(248, 219, 184);
const QColor kPanel(252, 245, 226);

// The two robe colours of a suit: main fills the body, trim fills the front band and the jack's
// cap.
struct Robe {
  QColor main;
  QColor trim;
};

// The queen's petal colour is chosen by comparing main with the hearts red, so changing that
// colour here also changes her flower.
Robe RobeOf(Suit suit) {
  switch (suit) {
    case Suit::Spades: return {QColor(43, 79, 168), QColor(30, 30, 34)};
    case Suit::Hearts: return {QColor(200, 32, 44), QColor(43, 79, 168)};
    case Suit::Clubs: return {QColor(47, 125, 58), QColor(200, 32, 44)};
    case Suit::Diamonds: return {QColor(222, 130, 36), QColor(43, 79, 168)};
  }
  // Reached only for a value outside the four enumerators; it returns default-constructed colours.
  return {};
}

// Fills first and strokes second, so the ink outline always sits on top of the fill; round caps
// and joins keep the thin outlines smooth at corners.
void Outlined(QPainter& p, const QPainterPath& path, const QColor& fill, double pen = 1.0) {
  p.fillPath(path, fill);
  p.strokePath(path, QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The shoulders and robe, filling the lower part of the half panel.
void DrawRobe(QPainter& p, const Robe& robe, double w, double h) {
  // The outline runs from the bottom-left (2, h) up to the shoulders at y 52 and the neckline at y
  // 42, then down to (w - 2, h). The hem therefore always reaches the half's bottom edge, which
  // becomes the card's middle line.
  QPainterPath body;
  body.moveTo(2, h);
  body.lineTo(4, 52);
  body.quadTo(8, 44, 26, 42);
  body.lineTo(48, 42);
  body.quadTo(66, 44, 70, 52);
  body.lineTo(w - 2, h);
  body.closeSubpath();
  Outlined(p, body, robe.main);
  // Trim bands and a collar.
  QPainterPath band;
  band.addRect(QRectF(30, 43, 14, h - 43));
  Outlined(p, band, robe.trim, 0.8);
  // Gold buttons every 6 px from y 48, stopping while y < h - 2, so that none is cut by the middle
  // line.
  for (double y = 48; y < h - 2; y += 6) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(37, y), 1.6, 1.6);
  }
  QPainterPath collar;
  collar.moveTo(24, 42);
  collar.lineTo(37, 54);
  collar.lineTo(50, 42);
  collar.quadTo(37, 47, 24, 42);
  Outlined(p, collar, kGold, 0.8);
  // Shoulder pattern.
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(kGold, 1.4));
    p.drawLine(QPointF(8 + i * 5, 56 + i * 3), QPointF(14 + i * 5, 52 + i * 3));
    p.drawLine(QPointF(66 - i * 5, 56 + i * 3), QPointF(60 - i * 5, 52 + i * 3));
  }
}

// c is the centre of the head, and every feature is an offset from it. The beard's inner edge lies
// at c.y + 10, below the mouth at c.y + 7, so the mouth stays visible; the moustache sits between
// them.
void DrawFace(QPainter& p, const QPointF& c, bool beard, const QColor& hair) {
  QPainterPath head;
  head.addEllipse(c, 10.5, 12.5);
  Outlined(p, head, kSkin);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(c.x() - 4, c.y() - 1), 1.3, 1.6);
  p.drawEllipse(QPointF(c.x() + 4, c.y() - 1), 1.3, 1.6);
  p.setPen(QPen(kInk, 0.9));
  p.drawLine(QPointF(c.x() - 6, c.y() - 4.5), QPointF(c.x() - 2, c.y() - 4));
  p.drawLine(QPointF(c.x() + 6, c.y() - 4.5), QPointF(c.x() + 2, c.y() - 4));
  p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x() - 1, c.y() + 4));
  p.setPen(QPen(QColor(190, 40, 50), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - 2.5, c.y() + 7), QPointF(c.x() + 2.5, c.y() + 7));
  if (beard) {
    QPainterPath b;
    b.moveTo(c.x() - 10, c.y() + 1);
    b.quadTo(c.x() - 9, c.y() + 18, c.x(), c.y() + 20);
    b.quadTo(c.x() + 9, c.y() + 18, c.x() + 10, c.y() + 1);
    b.quadTo(c.x() + 6, c.y() + 10, c.x(), c.y() + 10);
    b.quadTo(c.x() - 6, c.y() + 10, c.x() - 10, c.y() + 1);
    Outlined(p, b, hair, 0.8);
    QPainterPath m;  // moustache
    m.moveTo(c.x() - 6, c.y() + 6);
    m.quadTo(c.x(), c.y() + 3, c.x() + 6, c.y() + 6);
    m.quadTo(c.x(), c.y() + 5.5, c.x() - 6, c.y() + 6);
    Outlined(p, m, hair, 0.7);
  }
}

// c is the centre of the crown's base. A tall crown has three spikes tipped with gold balls, and a
// short one has two arches; both get a darker band 3 px above the base and three jewels.
void DrawCrown(QPainter& p, const QPointF& c, double width, double height, bool tall) {
  const double l = c.x() - width / 2, r = c.x() + width / 2, base = c.y();
  const double top = base - height;
  QPainterPath crown;
  crown.moveTo(l, base);
  crown.lineTo(l - 1, top + (tall ? 2 : 5));
  if (tall) {
    crown.lineTo(l + width * 0.25, top + height * 0.45);
    crown.lineTo(c.x(), top);
    crown.lineTo(r - width * 0.25, top + height * 0.45);
  } else {
    crown.quadTo(l + width * 0.25, top - 2, c.x(), top + 4);
    crown.quadTo(r - width * 0.25, top - 2, r + 1, top + 5);
  }
  crown.lineTo(r + 1, top + (tall ? 2 : 5));
  crown.lineTo(r, base);
  crown.closeSubpath();
  Outlined(p, crown, kGold);
  p.setPen(QPen(kGoldDark, 1.0));
  p.drawLine(QPointF(l, base - 3), QPointF(r, base - 3));
  p.setPen(QPen(kInk, 0.6));
  p.setBrush(QColor(200, 30, 40));
  p.drawEllipse(QPointF(c.x(), base - 6.5), 2, 2);
  p.setBrush(QColor(40, 90, 190));
  p.drawEllipse(QPointF(l + 4, base - 6), 1.5, 1.5);
  p.drawEllipse(QPointF(r - 4, base - 6), 1.5, 1.5);
  if (tall) {
    p.setBrush(kGold);
    p.drawEllipse(QPointF(c.x(), top), 2, 2);
    p.drawEllipse(QPointF(l - 1, top + 2), 1.7, 1.7);
    p.drawEllipse(QPointF(r + 1, top + 2), 1.7, 1.7);
  }
}

void DrawKing(QPainter& p, const Robe& robe, double w, double h) {
  // Sword held upright at the left.
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(215, 220, 228));
  p.drawRect(QRectF(9, 8, 4, 44));
  p.setBrush(kGold);
  p.drawRect(QRectF(5, 50, 12, 3));
  p.drawRect(QRectF(9.5, 53, 3, 8));
  DrawRobe(p, robe, w, h);
  const QPointF face(37, 27);
  QPainterPath hair;
  // The white hair is an ellipse slightly larger than the head and drawn before the face, so it
  // shows only as a rim around it; the crown is drawn last, on top.
  hair.addEllipse(face + QPointF(0, -1), 12.5, 13);
  Outlined(p, hair, QColor(235, 235, 235));
  DrawFace(p, face, true, QColor(238, 238, 238));
  DrawCrown(p, QPointF(37, 16), 24, 15, true);
}

void DrawQueen(QPainter& p, const Robe& robe, double w, double h) {
  const QColor hair(232, 176, 52);
  // The locks are drawn before the robe, which covers their lower ends below the neckline at y 42.
  QPainterPath locks;
  locks.moveTo(23, 22);
  locks.quadTo(20, 40, 22, 50);
  locks.lineTo(52, 50);
  locks.quadTo(54, 40, 51, 22);
  locks.quadTo(37, 8, 23, 22);
  Outlined(p, locks, hair);
  DrawRobe(p, robe, w, h);
  // A flower held at the right.
  p.setPen(QPen(QColor(40, 120, 50), 1.6));
  p.drawLine(QPointF(60, 58), QPointF(62, 30));
  QPainterPath leaf;
  leaf.moveTo(61, 44);
  leaf.quadTo(68, 38, 70, 42);
  leaf.quadTo(66, 46, 61, 44);
  Outlined(p, leaf, QColor(70, 160, 70), 0.6);
  for (int i = 0; i < 5; ++i) {
    QTransform t;
    t.translate(62, 28);
    t.rotate(i * 72);
    QPainterPath petal;
    petal.addEllipse(QPointF(0, -4), 2.6, 4);
    // The petals are pink on the hearts robe and red on the others, so they never match the robe
    // behind them.
    Outlined(p, t.map(petal), robe.main == QColor(200, 32, 44) ? QColor(250, 120, 160) : QColor(220, 40, 60), 0.5);
  }
  p.setBrush(kGold);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(62, 28), 2, 2);
  const QPointF face(37, 29);
  DrawFace(p, face, false, hair);
  // The fringe is drawn after the face so that it covers the forehead.
  QPainterPath fringe;
  fringe.moveTo(26, 26);
  fringe.quadTo(30, 14, 37, 16);
  fringe.quadTo(44, 14, 48, 26);
  fringe.quadTo(42, 19, 37, 21);
  fringe.quadTo(32, 19, 26, 26);
  Outlined(p, fringe, hair, 0.7);
  DrawCrown(p, QPointF(37, 17), 18, 10, false);
}

void DrawJack(QPainter& p, const Robe& robe, double w, double h) {
  // A halberd at the right.
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(150, 100, 50));
  // The halberd is painted before the robe, so the robe covers the lower shaft.
  p.drawRect(QRectF(61, 6, 3, 56));
  QPainterPath blade;
  blade.moveTo(64, 10);
  blade.quadTo(74, 12, 72, 22);
  blade.lineTo(64, 18);
  blade.closeSubpath();
  blade.moveTo(61, 10);
  blade.lineTo(62.5, 2);
  blade.lineTo(64, 10);
  blade.closeSubpath();
  Outlined(p, blade, QColor(215, 220, 228), 0.7);
  DrawRobe(p, robe, w, h);
  const QColor hair(120, 70, 30);
  QPainterPath curls;
  curls.addEllipse(QPointF(26, 32), 4, 7);
  curls.addEllipse(QPointF(48, 32), 4, 7);
  Outlined(p, curls, hair, 0.7);
  DrawFace(p, QPointF(37, 29), false, hair);
  // Cap with a feather.
  QPainterPath feather;
  // The feather is drawn before the cap, so the cap hides its base; its tip at y -2 falls outside
  // the half's clip rectangle and is cut off.
  feather.moveTo(44, 16);
  feather.quadTo(58, 2, 54, -2);
  feather.quadTo(48, 6, 40, 14);
  Outlined(p, feather, QColor(250, 250, 245), 0.7);
  QPainterPath cap;
  cap.moveTo(24, 22);
  cap.quadTo(24, 8, 37, 8);
  cap.quadTo(50, 8, 50, 22);
  cap.closeSubpath();
  Outlined(p, cap, robe.trim);
  p.setPen(QPen(kGold, 2.0));
  p.drawLine(QPointF(24.5, 20.5), QPointF(49.5, 20.5));
}

}  // namespace

void DrawCourtPanel(QPainter& p, const QRectF& panel, int value, int pictureIndex) {
  const Suit suit = SuitOfPicture(pictureIndex);
  const Robe robe = RobeOf(suit);
  // h is half the panel's height: each figure fills one half.
  const double w = panel.width(), h = panel.height() / 2;
  p.save();
  // From here on, the panel's top-left corner is the origin for the figure and frame coordinates.
  p.translate(panel.topLeft());
  p.fillRect(QRectF(0, 0, w, 2 * h), kPanel);
  for (int half = 0; half < 2; ++half) {
    p.save();
    // Rotating 180 degrees about (w, 2h) lets the second half reuse the same coordinates, turned
    // upside down: local (0, 0) lands on the panel's bottom-right corner.
    if (half == 1) {
      p.translate(w, 2 * h);
      p.rotate(180);
    }
    // The clip stops the hatching and the figure from spilling into the other half.
    p.setClipRect(QRectF(0, 0, w, h));
    // Fine hatching in the suit's colour behind the figure.
    p.setPen(QPen(Mix(SuitColor(suit), kPanel, 0.82), 0.8));
    // Diagonals run from bottom-left to top-right, 5 px apart. Starting at x = -h makes the first
    // line run from (-h, h) to (0, 0), so the clipped half is covered right to its left edge.
    for (double x = -h; x < w; x += 5) p.drawLine(QPointF(x, h), QPointF(x + h, 0));
    if (value == 13)
      DrawKing(p, robe, w, h);
    else if (value == 12)
      DrawQueen(p, robe, w, h);
    else
      DrawJack(p, robe, w, h);
    // The suit beside the figure, as on real court cards.
    const QRectF pipBox = value == 13 ? QRectF(w - 17, 4, 13, 13) : QRectF(4, 4, 13, 13);
    p.fillPath(SuitPath(suit, pipBox), SuitColor(suit));
    // Restoring here drops the clip and the rotation, so the frame below is drawn across the whole
    // panel.
    p.restore();
  }
  // Frame: the middle line and a double border.
  p.setPen(QPen(kGoldDark, 1.2));
  p.drawLine(QPointF(0, h), QPointF(w, h));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(SuitColor(suit), 1.6));
  p.drawRect(QRectF(0, 0, w, 2 * h));
  p.setPen(QPen(kGold, 1.0));
  p.drawRect(QRectF(2, 2, w - 4, 2 * h - 4));
  p.restore();
}

}  // namespace gen

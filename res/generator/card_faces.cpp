// Card faces: the corner indexes, the pip layouts of A to 10 and the jokers.
#include <QPainterPath>

#include <array>
#include <vector>

#include "cards.h"
#include "paint_util.h"
#include "suits.h"

namespace gen {
namespace {

// Draws playing-card faces. PaintFace chooses by picture index: 52 and above are jokers, with 53
// the red and gold one. Every other index is split into suit and value. It gets the corner index
// at both ends, then an ace emblem, a pip layout, or a court panel for values above 10. BlankCard
// and CardFace each make a new image, while PaintCardFace paints onto a caller's painter. It wraps
// each stage in save and restore so pens and brushes set by the helpers do not leak out.
constexpr double kRadius = 9.0;
const QColor kCardWhite(253, 253, 250);
const QColor kCardEdge(140, 140, 140);

// Rank box of the top-left index; the table overlaps cards so that only about
// the left 22 pixels of a card show, and the index must fit there.
const QRectF kRankBox(3, 5, 21, 25);
// Starts 3 px below the rank box, which ends at y 30, and stays inside the narrow strip that shows
// when cards overlap.
const QRectF kIndexSuitBox(5, 33, 17, 17);

QString RankText(int value) {
  switch (value) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return QString::number(value);
  }
}

// Draws `draw` once as is and once turned half way round the card's centre.
template <typename F>
void BothEnds(QPainter& p, F draw) {
  // Translating by the card size and then turning 180 degrees maps (x, y) to (kCardW - x, kCardH -
  // y). So the top-left index reappears, upside down, in the bottom-right corner.
  draw();
  p.save();
  p.translate(kCardW, kCardH);
  p.rotate(180);
  draw();
  p.restore();
}

// The rank and suit paths are built once and shared by both ends.
void DrawIndex(QPainter& p, int value, Suit suit) {
  const QColor c = SuitColor(suit);
  const QPainterPath rank = FittedText(RankText(value), RankFont(40), kRankBox, 0.62);
  const QPainterPath pip = SuitPath(suit, kIndexSuitBox);
  BothEnds(p, [&] {
    p.fillPath(rank, c);
    p.fillPath(pip, c);
  });
}

// x is truncated to an int and used as an index into the three column positions.
struct Pip {
  double x;  // column: 0 left, 1 centre, 2 right
  double y;  // 0 top .. 1 bottom of the pip field
};

// The classic layouts; pips in the lower half are drawn upside down.
std::vector<Pip> PipLayout(int value) {
  const double t3 = 1.0 / 3, t23 = 2.0 / 3;
  switch (value) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
      return {{0, 0}, {2, 0}, {0, t3}, {2, t3}, {1, 0.5}, {0, t23}, {2, t23}, {0, 1}, {2, 1}};
    case 10:
      return {{0, 0}, {2, 0}, {1, 1.0 / 6}, {0, t3}, {2, t3},
              {0, t23}, {2, t23}, {1, 5.0 / 6}, {0, 1}, {2, 1}};
    default: return {};
  }
}

// Maps y from 0..1 onto 30..139 and the columns onto x 42, 64 and 86. For example, {1, 0.5} is
// centred at (64, 84.5). Only pips strictly below the middle are turned round their own centre, so
// a centre pip stays upright.
void DrawPips(QPainter& p, int value, Suit suit) {
  constexpr double colX[3] = {42, 64, 86};
  constexpr double top = 30, bottom = 139, size = 25;
  const QColor c = SuitColor(suit);
  for (const Pip& pip : PipLayout(value)) {
    const QPointF centre(colX[static_cast<int>(pip.x)], top + (bottom - top) * pip.y);
    const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
    QPainterPath path = SuitPath(suit, box);
    if (pip.y > 0.5) {
      QTransform flip;
      flip.translate(centre.x(), centre.y());
      flip.rotate(180);
      flip.translate(-centre.x(), -centre.y());
      path = flip.map(path);
    }
    p.fillPath(path, c);
  }
}

// The spade is drawn larger, 58 against 52, and gets a white inner outline 0.62 of its size,
// raised by 2 px.
void DrawAce(QPainter& p, Suit suit) {
  const QPointF centre(kCardW / 2.0, kCardH / 2.0);
  const QColor c = SuitColor(suit);
  // A thin ornamental ring gives the ace its own look.
  p.save();
  p.setPen(QPen(Mix(c, Qt::white, 0.55), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 40, 40);
  p.setPen(QPen(Mix(c, Qt::white, 0.75), 1.0));
  p.drawEllipse(centre, 44, 44);
  p.restore();
  const double size = suit == Suit::Spades ? 58 : 52;
  p.fillPath(SuitPath(suit, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size)), c);
  if (suit == Suit::Spades) {
    // The traditional decorated spade ace: a fine inner outline.
    const double inner = size * 0.62;
    p.strokePath(SuitPath(Suit::Spades, QRectF(centre.x() - inner / 2, centre.y() - inner / 2 - 2,
                                               inner, inner)),
                 QPen(QColor(255, 255, 255, 200), 1.4));
  }
}

// The big joker is red with gold, and the small one is near-black with blue. The word runs down
// the corner one letter per 14 px step and is repeated at the other end by BothEnds.
void DrawJoker(QPainter& p, bool big) {
  const QColor c = big ? QColor(200, 16, 30) : QColor(22, 22, 28);
  const QColor alt = big ? QColor(240, 180, 30) : QColor(60, 90, 170);
  const QFont f = SansFont(14);
  // "JOKER" down the corners.
  BothEnds(p, [&] {
    const QString word = "JOKER";
    for (int i = 0; i < word.size(); ++i)
      p.fillPath(FittedText(word.mid(i, 1), f, QRectF(5, 6 + i * 14, 13, 12)), c);
  });
  // A jester's cap with three bells.
  const QPointF o(64, 88);
  QPainterPath band;
  band.addRoundedRect(QRectF(o.x() - 30, o.y() + 8, 60, 12), 4, 4);
  const std::array<QPointF, 3> tips = {QPointF(o.x() - 34, o.y() - 30), QPointF(o.x(), o.y() - 46),
                                       QPointF(o.x() + 34, o.y() - 30)};
  const std::array<QColor, 3> flaps = {c, alt, c};
  // Flap i starts at x o - 28 + 18i, is 20 px wide at its base, and rises to its own tip, where a
  // bell is drawn. The band is filled after the loop so that it covers the flap bases.
  for (int i = 0; i < 3; ++i) {
    QPainterPath flap;
    flap.moveTo(o.x() - 28 + i * 18, o.y() + 10);
    flap.quadTo(tips[i].x() - 6, o.y() - 4, tips[i].x(), tips[i].y());
    flap.quadTo(tips[i].x() + 14, o.y() - 6, o.x() - 8 + i * 18, o.y() + 10);
    flap.closeSubpath();
    p.fillPath(flap, flaps[i]);
    p.strokePath(flap, QPen(QColor(40, 30, 20), 1.2));
    p.setBrush(QColor(250, 210, 60));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.drawEllipse(tips[i], 5, 5);
  }
  p.fillPath(band, alt);
  p.strokePath(band, QPen(QColor(40, 30, 20), 1.2));
  p.fillPath(FittedText("JOKER", SansFont(20), QRectF(24, 120, 80, 16)), c);
}

// Half-pixel inset so the 1 px edge line falls on whole pixels inside the image.
void PaintBlank(QPainter& p) {
  p.setPen(QPen(kCardEdge, 1.0));
  p.setBrush(kCardWhite);
  p.drawRoundedRect(QRectF(0.5, 0.5, kCardW - 1, kCardH - 1), kRadius, kRadius);
}

void PaintFace(QPainter& p, int pictureIndex) {
  if (pictureIndex >= 52) {
    DrawJoker(p, pictureIndex == 53);
    return;
  }
  const Suit suit = SuitOfPicture(pictureIndex);
  const int value = ValueOfPicture(pictureIndex);
  DrawIndex(p, value, suit);
  // Value 1 is an ace, values 2 to 10 get pips, and values 11 to 13 get the court panel.
  if (value == 1)
    DrawAce(p, suit);
  else if (value <= 10)
    DrawPips(p, value, suit);
  else
    DrawCourtPanel(p, QRectF(27, 14, 74, 141), value, pictureIndex);
}

}  // namespace

QImage BlankCard() {
  QImage img = NewImage(kCardW, kCardH);
  QPainter p(&img);
  Smooth(p);
  PaintBlank(p);
  return img;
}

QImage CardFace(int pictureIndex) {
  QImage img = BlankCard();
  QPainter p(&img);
  Smooth(p);
  PaintFace(p, pictureIndex);
  return img;
}

// Smooth is not called here, so the caller's render hints apply.
void PaintCardFace(QPainter& p, int pictureIndex) {
  p.save();
  PaintBlank(p);
  p.restore();
  p.save();
  PaintFace(p, pictureIndex);
  p.restore();
}

}  // namespace gen

// Ten card backs that differ in both colour and pattern.
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "cards.h"
#include "paint_util.h"
#include "shovel.h"

namespace gen {
namespace {

// Width of the plain white margin around the patterned field for every design except design 2,
// which uses 11.
constexpr double kBorder = 7.0;

// Colours of one back. base fills the field and the medallion, ink draws the pattern, and edge
// draws the inner frame line and the accents.
struct BackStyle {
  QColor base;
  QColor ink;   // pattern colour
  QColor edge;  // inner frame
};

// Entry i goes with kPatterns[i], so the two arrays must keep the same order and the same
// kBackDesigns entries.
const BackStyle kStyles[kBackDesigns] = {
    {QColor(28, 78, 168), QColor(120, 170, 240), QColor(230, 236, 250)},  // blue lattice
    {QColor(176, 26, 36), QColor(238, 120, 120), QColor(250, 230, 230)},  // red stripes
    {QColor(12, 66, 38), QColor(226, 184, 80), QColor(248, 240, 214)},   // green frames, gold on deep green
    {QColor(104, 50, 150), QColor(200, 160, 240), QColor(240, 232, 250)}, // purple dots
    {QColor(214, 110, 20), QColor(255, 200, 120), QColor(255, 244, 228)}, // orange chevrons
    {QColor(30, 176, 180), QColor(190, 250, 246), QColor(235, 255, 255)}, // turquoise rings
    {QColor(28, 28, 32), QColor(226, 182, 60), QColor(226, 182, 60)},     // black and gold stars
    {QColor(20, 40, 96), QColor(90, 160, 220), QColor(220, 232, 250)},    // navy waves
    {QColor(118, 126, 138), QColor(200, 206, 214), QColor(250, 250, 252)}, // silver chequers
    {QColor(200, 60, 140), QColor(255, 190, 230), QColor(255, 236, 246)}, // pink rosette
};

using Pattern = void (*)(QPainter&, const QRectF&, const BackStyle&);

// Each line's horizontal run equals the field height, so the lines cross at 45 degrees, 11 px
// apart. Starting d at -height lets lines that begin left of the field still cross its lower-left
// part. Overshoot is cut off by the clip that CardBack sets.
void Lattice(QPainter& p, const QRectF& r, const BackStyle& s) {
  p.setPen(QPen(s.ink, 1.6));
  for (double d = -r.height(); d < r.width() + r.height(); d += 11) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
  }
}

void Stripes(QPainter& p, const QRectF& r, const BackStyle& s) {
  for (double d = -r.height(); d < r.width(); d += 12) {
    QPainterPath band;
    band.moveTo(r.left() + d, r.bottom());
    band.lineTo(r.left() + d + r.height() * 0.6, r.top());
    band.lineTo(r.left() + d + r.height() * 0.6 + 5, r.top());
    band.lineTo(r.left() + d + 5, r.bottom());
    band.closeSubpath();
    p.fillPath(band, s.ink);
  }
  p.setPen(QPen(s.ink.lighter(120), 0.7));
  for (double y = r.top() + 4; y < r.bottom(); y += 4) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

// The inset grows by 5 px per frame horizontally and by 1.3 times that vertically, so the frames
// follow the card's tall shape. For example, i = 0 gives 3 and 3.9. The loop stops early once a
// frame would be narrower or shorter than 4 px. Thick ink frames alternate with thin edge frames.
void Frames(QPainter& p, const QRectF& r, const BackStyle& s) {
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 14; ++i) {
    const double inset = 3 + i * 5;
    const QRectF f = r.adjusted(inset, inset * 1.3, -inset, -inset * 1.3);
    if (f.width() < 4 || f.height() < 4) break;
    p.setPen(QPen(i % 2 ? s.edge : s.ink, i % 2 ? 1.0 : 2.2));
    p.drawRoundedRect(f, 4, 4);
  }
}

// Rows are 9 px apart, and odd rows are shifted by half a step (9 instead of 4.5) to stagger the
// dots. Every third row uses the edge colour.
void Dots(QPainter& p, const QRectF& r, const BackStyle& s) {
  p.setPen(Qt::NoPen);
  int row = 0;
  for (double y = r.top() + 4; y < r.bottom(); y += 9, ++row) {
    for (double x = r.left() + (row % 2 ? 9 : 4.5); x < r.right(); x += 9) {
      p.setBrush(row % 3 == 0 ? s.edge : s.ink);
      p.drawEllipse(QPointF(x, y), 2.8, 2.8);
    }
  }
}

// Each row is a zigzag with 7 px teeth every 14 px, followed by a thin edge copy 5 px lower. Rows
// start 10 px above the field and run 10 px past it, so no band is left empty at the top or
// bottom.
void Chevrons(QPainter& p, const QRectF& r, const BackStyle& s) {
  for (double y = r.top() - 10; y < r.bottom() + 10; y += 14) {
    QPainterPath z;
    z.moveTo(r.left(), y);
    for (double x = r.left(); x <= r.right() + 14; x += 14) {
      z.lineTo(x + 7, y + 7);
      z.lineTo(x + 14, y);
    }
    p.strokePath(z, QPen(s.ink, 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.strokePath(z.translated(0, 5), QPen(s.edge, 1.0));
  }
}

// Rings of radius 8.5 on a 12 px grid overlap their neighbours, since 17 > 12. The small dot at (x
// + 6, y + 6) sits in the middle of each square of four ring centres.
void Rings(QPainter& p, const QRectF& r, const BackStyle& s) {
  p.setBrush(Qt::NoBrush);
  for (double y = r.top(); y < r.bottom() + 12; y += 12)
    for (double x = r.left(); x < r.right() + 12; x += 12) {
      p.setPen(QPen(s.ink, 1.5));
      p.drawEllipse(QPointF(x, y), 8.5, 8.5);
      p.setPen(QPen(s.edge, 0.8));
      p.drawEllipse(QPointF(x + 6, y + 6), 2.2, 2.2);
    }
}

// Ten points 36 degrees apart, alternating between the outer and inner radius. The first point is
// straight up at -pi/2, so the star stands upright.
QPainterPath Star(const QPointF& c, double outer, double inner) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double rad = i % 2 ? inner : outer;
    const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

// Rows are 16 px apart, and odd rows are shifted by half a step so the stars stagger.
void Stars(QPainter& p, const QRectF& r, const BackStyle& s) {
  int row = 0;
  for (double y = r.top() + 8; y < r.bottom(); y += 16, ++row)
    for (double x = r.left() + (row % 2 ? 16 : 8); x < r.right(); x += 16)
      p.fillPath(Star(QPointF(x, y), 5.5, 2.3), s.ink);
}

// Each 16 px period is two quadratic curves, one bulging 5 px up and one 5 px down. The path
// starts 8 px left of the field and runs 16 px past it so the ends stay hidden. Odd rows are thick
// ink and even rows are thin edge.
void Waves(QPainter& p, const QRectF& r, const BackStyle& s) {
  int row = 0;
  for (double y = r.top(); y < r.bottom() + 8; y += 8, ++row) {
    QPainterPath w;
    w.moveTo(r.left() - 8, y);
    for (double x = r.left() - 8; x < r.right() + 16; x += 16) {
      w.quadTo(x + 4, y - 5, x + 8, y);
      w.quadTo(x + 12, y + 5, x + 16, y);
    }
    p.strokePath(w, QPen(row % 2 ? s.ink : s.edge, row % 2 ? 2.2 : 1.0));
  }
}

// 9 px cells. Ink fills the cells where i + j is odd, and an edge-coloured dot marks the centre of
// each other cell. The last row and column may overhang the field and are clipped.
void Chequers(QPainter& p, const QRectF& r, const BackStyle& s) {
  const double c = 9;
  for (int j = 0; r.top() + j * c < r.bottom(); ++j)
    for (int i = 0; r.left() + i * c < r.right(); ++i)
      if ((i + j) % 2) p.fillRect(QRectF(r.left() + i * c, r.top() + j * c, c, c), s.ink);
  p.setPen(QPen(s.edge, 0.6));
  for (int j = 0; r.top() + j * c < r.bottom(); ++j)
    for (int i = 0; r.left() + i * c < r.right(); ++i)
      if ((i + j) % 2 == 0) p.drawPoint(QPointF(r.left() + (i + 0.5) * c, r.top() + (j + 0.5) * c));
}

// Rings are drawn from the outside in, so inner petals lie over outer ones. Ring k has radius 11k
// and 8 + 4k petals, and each ring is turned by a further 7k degrees. Ring 7, for example, has 36
// petals at radius 77. Colours alternate from ring to ring.
void Rosette(QPainter& p, const QRectF& r, const BackStyle& s) {
  const QPointF c = r.center();
  for (int ring = 7; ring >= 1; --ring) {
    const double rad = ring * 11.0;
    const int petals = 8 + ring * 4;
    for (int i = 0; i < petals; ++i) {
      QTransform t;
      t.translate(c.x(), c.y());
      t.rotate(360.0 * i / petals + ring * 7);
      QPainterPath petal;
      petal.addEllipse(QPointF(0, -rad), 3.2, 7);
      p.fillPath(t.map(petal), ring % 2 ? s.ink : s.edge);
    }
  }
}

const Pattern kPatterns[kBackDesigns] = {Lattice, Stripes, Frames,   Dots,     Chevrons,
                                         Rings,   Stars,   Waves,    Chequers, Rosette};

// A medallion in the middle for the designs whose pattern has no centre of its own.
void Medallion(QPainter& p, const QRectF& card, const BackStyle& s) {
  // The filled oval in the base colour blanks out the pattern behind it before the shovel is
  // drawn.
  const QPointF c = card.center();
  p.setPen(QPen(s.edge, 2.0));
  p.setBrush(s.base);
  p.drawEllipse(c, 22, 28);
  p.setPen(QPen(s.ink, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 18.5, 24.5);
  DrawShovel(p, QRectF(c.x() - 17, c.y() - 21, 34, 42), 20, s.edge, s.ink, s.base.darker(160));
}

}  // namespace

// The design number is reduced modulo kBackDesigns, so larger numbers wrap round to the ten
// styles. The field is drawn on a BlankCard, so the card's own white rim and edge remain.
QImage CardBack(int design) {
  const BackStyle& s = kStyles[design % kBackDesigns];
  QImage img = BlankCard();
  QPainter p(&img);
  Smooth(p);
  // The default back lies on the green felt of the default table: a wide white
  // rim and a dark field keep a face-down hand plain to see there.
  const double border = design % kBackDesigns == 2 ? 11.0 : kBorder;
  const QRectF inner(border, border, kCardW - 2 * border, kCardH - 2 * border);
  QPainterPath clip;
  clip.addRoundedRect(inner, 5, 5);
  // The clip is saved and restored so that the frame lines and the medallion drawn afterwards are
  // not cut off at the field's edge.
  p.save();
  p.setClipPath(clip);
  p.fillRect(inner, s.base);
  kPatterns[design % kBackDesigns](p, inner, s);
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s.base.darker(130), 1.5));
  // Drawn after the clip is removed, this darker line covers the ragged ends of the pattern along
  // the field's rounded edge.
  p.drawRoundedRect(inner, 5, 5);
  p.setPen(QPen(s.edge, 1.0));
  p.drawRoundedRect(inner.adjusted(3, 3, -3, -3), 3, 3);
  // Design 9 already has a rosette in the centre, and design 2 gets a bare shovel below instead of
  // the framed medallion.
  if (design % kBackDesigns != 9 && design % kBackDesigns != 2) Medallion(p, inner, s);
  if (design % kBackDesigns == 2)
    DrawShovel(p, QRectF(inner.center().x() - 16, inner.center().y() - 20, 32, 40), 0, s.edge,
               s.ink, s.base.darker(160));
  return img;
}

}  // namespace gen

// The 29 avatars. Each has its own background colour and a figure whose outline
// (hair, hat, ears) tells it apart even at 16 pixels.
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

#include "avatar_canvas.h"

namespace gen {
namespace {

using C = AvatarCanvas;

// Joins the points in order into one closed polygon: the first point starts the path, each later
// one adds a line.
QPainterPath Poly(std::initializer_list<QPointF> pts) {
  QPainterPath p;
  bool first = true;
  for (const QPointF& pt : pts) {
    if (first)
      p.moveTo(pt);
    else
      p.lineTo(pt);
    first = false;
  }
  p.closeSubpath();
  return p;
}

// A bare ellipse path, for Fill or Flat. Unlike Ellipse, which always outlines, this can be drawn
// without an outline.
QPainterPath Oval(double cx, double cy, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

// With the default radius 0 the corners are square.
QPainterPath Rect(double x, double y, double w, double h, double r = 0) {
  QPainterPath p;
  p.addRoundedRect(QRectF(x, y, w, h), r, r);
  return p;
}

// A plain smiling face on a round head.
void Face(C& c, const QColor& skin, double eyeY = 52) {
  // Each shape paints over the earlier ones, so the head goes first. Cheeks sit 9 units and the
  // mouth 11 units below the eyes; with the default eyeY 52 that is 61 and 63.
  c.Head(skin);
  c.Eyes(50, eyeY, 17);
  c.Cheeks(50, eyeY + 9, 28);
  c.Smile(50, eyeY + 11, 12);
}

void Boy(C& c) {
  c.Background(QColor(61, 143, 224));
  // The body comes before the face so the head overlaps the top of the shirt. The hair comes last
  // so it covers the top of the head.
  c.Body(QColor(220, 50, 50));
  Face(c, C::Skin());
  // Spiky black hair.
  c.Fill(Poly({{24, 46}, {22, 30}, {30, 32}, {32, 18}, {42, 26}, {50, 12}, {58, 25}, {68, 17},
               {69, 31}, {78, 29}, {76, 46}, {66, 36}, {50, 38}, {34, 36}}),
         QColor(35, 35, 40));
}

void Girl(C& c) {
  c.Background(QColor(242, 140, 177));
  const QColor hair(120, 70, 35);
  // The hair block is drawn before body and face, so it only shows around and below the head as
  // long hair. The fringe is added after the face.
  c.Fill(Rect(20, 30, 60, 62, 20), hair);
  c.Body(QColor(250, 250, 250));
  Face(c, C::Skin(), 54);
  QPainterPath fringe;
  fringe.moveTo(25, 50);
  fringe.cubicTo(25, 22, 75, 22, 75, 50);
  fringe.cubicTo(66, 38, 40, 44, 25, 50);
  c.Fill(fringe, hair);
  // A red bow.
  c.Fill(Poly({{62, 27}, {74, 20}, {74, 34}}), QColor(230, 40, 60));
  c.Fill(Poly({{62, 27}, {52, 20}, {52, 34}}), QColor(230, 40, 60));
}

void Grandpa(C& c) {
  c.Background(QColor(140, 154, 60));
  c.Body(QColor(110, 80, 60));
  c.Head(C::Skin());
  const QColor white(245, 245, 240);
  // The side tufts go down before the beard. The beard's outer curve runs down to about y 83, and
  // its inner curve returns above it, leaving a crescent under the mouth.
  c.Ellipse(25, 48, 6, 9, white);
  c.Ellipse(75, 48, 6, 9, white);
  QPainterPath beard;
  beard.moveTo(28, 56);
  beard.cubicTo(28, 92, 72, 92, 72, 56);
  beard.cubicTo(64, 68, 36, 68, 28, 56);
  c.Fill(beard, white);
  c.Eyes(50, 50, 18, 2.6);
  // Round glasses.
  if (c.level() != C::Tiny) {
    QPainterPath g;
    g.addEllipse(QPointF(41, 50), 7, 7);
    g.addEllipse(QPointF(59, 50), 7, 7);
    g.moveTo(48, 50);
    g.lineTo(52, 50);
    c.Line(g, QColor(60, 50, 40), 2);
  }
  // The moustache comes last so it lies over the beard.
  c.Ellipse(50, 64, 8, 3.5, white);  // moustache
}

void Ears(C& c, const QColor& fur, const QColor& inner, double spread, double tipY) {
  // Each ear runs from a base corner through the tip to an inner corner. For Cat (spread 20, tipY
  // 14) the left ear is (30,42), (26,14), (46,34) and the right one mirrors it. The smaller flat
  // inner ear appears only above Tiny.
  c.Fill(Poly({{50 - spread, 42}, {50 - spread - 4, tipY}, {50 - spread + 16, 34}}), fur);
  c.Fill(Poly({{50 + spread, 42}, {50 + spread + 4, tipY}, {50 + spread - 16, 34}}), fur);
  if (c.level() != C::Tiny) {
    c.Flat(Poly({{50 - spread + 1, 38}, {50 - spread - 1, tipY + 7}, {50 - spread + 10, 34}}), inner);
    c.Flat(Poly({{50 + spread - 1, 38}, {50 + spread + 1, tipY + 7}, {50 + spread - 10, 34}}), inner);
  }
}

void Whiskers(C& c, double y) {
  if (c.level() == C::Tiny) return;
  // Three strokes per side start 12 units from centre and end 28 out. The ends fan apart: start y
  // + i*2, end y + i*5 for i in -1..1. All six go in one path and are stroked once.
  QPainterPath w;
  for (int side : {-1, 1})
    for (int i = -1; i <= 1; ++i) {
      w.moveTo(50 + side * 12, y + i * 2);
      w.lineTo(50 + side * 28, y + i * 5);
    }
  c.Line(w, QColor(60, 60, 60), 1.2);
}

void Cat(C& c) {
  c.Background(QColor(243, 156, 50));
  const QColor fur(150, 150, 160);
  // The ears come before the head, so the head covers their bases.
  Ears(c, fur, QColor(250, 170, 190), 20, 14);
  c.Head(fur, 50, 55, 27, 24);
  c.Ellipse(50, 66, 12, 8, QColor(240, 240, 240));
  c.Eye(40, 53, 3.4, QColor(40, 120, 40));
  c.Eye(60, 53, 3.4, QColor(40, 120, 40));
  c.Flat(Poly({{46, 61}, {54, 61}, {50, 65}}), QColor(240, 110, 140));
  Whiskers(c, 65);
}

void Robot(C& c) {
  c.Background(QColor(31, 163, 154));
  c.Body(QColor(120, 130, 140));
  // The antenna stops at y 26, where the head box begins. The box is drawn afterwards and hides
  // the join.
  QPainterPath antenna;
  antenna.moveTo(50, 26);
  antenna.lineTo(50, 14);
  c.Line(antenna, QColor(60, 60, 70), 3);
  c.Ellipse(50, 12, 5, 5, QColor(230, 40, 40));
  c.Fill(Rect(24, 26, 52, 48, 8), QColor(200, 208, 216));
  // A dark visor with two flat cyan eyes. The grille dots and side bolts are added only above
  // Tiny.
  c.Fill(Rect(30, 40, 40, 14, 5), QColor(30, 40, 50));
  c.Flat(Rect(35, 44, 9, 6, 2), QColor(80, 240, 255));
  c.Flat(Rect(56, 44, 9, 6, 2), QColor(80, 240, 255));
  if (c.level() != C::Tiny) {
    for (int i = 0; i < 4; ++i) c.Flat(Rect(36 + i * 8, 62, 5, 5), QColor(90, 100, 110));
    c.Ellipse(22, 50, 3, 8, QColor(150, 160, 170));
    c.Ellipse(78, 50, 3, 8, QColor(150, 160, 170));
  }
}

void Panda(C& c) {
  c.Background(QColor(108, 192, 74));
  const QColor black(30, 30, 34);
  // The black ears come before the white head, so only their tops show.
  c.Ellipse(29, 32, 9, 9, black);
  c.Ellipse(71, 32, 9, 9, black);
  c.Head(QColor(250, 250, 250), 50, 55, 27, 24);
  c.Flat(Oval(40, 53, 7, 8), black);
  c.Flat(Oval(60, 53, 7, 8), black);
  // At Tiny the white eyes become 1 x 2 pixel blocks inside the black patches. Larger sizes shift
  // them slightly up and inward.
  if (c.level() == C::Tiny) {
    c.Eye(40, 53, 2, QColor(255, 255, 255));
    c.Eye(60, 53, 2, QColor(255, 255, 255));
  } else {
    c.Eye(41, 52, 2.4, QColor(250, 250, 250));
    c.Eye(59, 52, 2.4, QColor(250, 250, 250));
  }
  c.Ellipse(50, 64, 4, 3, black);
}

void Pirate(C& c) {
  c.Background(QColor(212, 64, 58));
  c.Body(QColor(240, 240, 240));
  if (c.level() != C::Tiny)
    for (int i = 0; i < 3; ++i) c.Flat(Rect(12, 86 + i * 6, 76, 3), QColor(40, 60, 140));
  c.Head(QColor(236, 196, 156));
  // Bandana with a knot.
  QPainterPath band;
  // The bandana is the top arc of the head, closed by a straight line back along y 46. The knot
  // triangle hangs off the right side.
  band.moveTo(25, 46);
  band.cubicTo(25, 18, 75, 18, 75, 46);
  band.lineTo(25, 46);
  c.Fill(band, QColor(30, 30, 34));
  c.Fill(Poly({{72, 38}, {86, 30}, {84, 46}}), QColor(30, 30, 34));
  if (c.level() != C::Tiny) {
    c.Flat(Oval(40, 34, 2.2, 2.2), QColor(250, 250, 250));
    c.Flat(Oval(55, 30, 2.2, 2.2), QColor(250, 250, 250));
  }
  // Eye patch and its string.
  QPainterPath string;
  // The string crosses the face; the patch drawn next covers its right end and the right eye. Only
  // the left eye is drawn.
  string.moveTo(28, 44);
  string.lineTo(72, 58);
  c.Line(string, QColor(20, 20, 20), 1.6);
  c.Ellipse(59, 54, 7, 6, QColor(20, 20, 20));
  c.Eye(40, 54, 3);
  c.Smile(50, 64, 12);
  c.Ellipse(25, 62, 3, 3, QColor(250, 200, 40));  // earring
}

void Wizard(C& c) {
  c.Background(QColor(93, 61, 158));
  c.Body(QColor(40, 60, 170));
  // The smaller head leaves room for the hat. The beard narrows to a point at (50, 98).
  c.Head(C::Skin(), 50, 52, 22, 22);
  QPainterPath beard;
  beard.moveTo(30, 56);
  beard.cubicTo(32, 90, 50, 98, 50, 98);
  beard.cubicTo(50, 98, 68, 90, 70, 56);
  beard.cubicTo(60, 66, 40, 66, 30, 56);
  c.Fill(beard, QColor(235, 235, 240));
  c.Eyes(50, 52, 15, 2.8);
  // Pointed hat with a brim and a star.
  c.Fill(Poly({{50, 2}, {72, 38}, {28, 38}}), QColor(40, 60, 170));
  c.Fill(Rect(18, 35, 64, 8, 4), QColor(40, 60, 170));
  if (c.level() != C::Tiny) {
    QPainterPath star;
    // Ten points, 36 degrees apart, alternate radius 6 and 2.5 around (50, 24). The first outer
    // point is straight up at (50, 18). At Tiny a 6 x 6 square replaces the star.
    for (int i = 0; i < 10; ++i) {
      const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
      const double r = i % 2 ? 2.5 : 6;
      const QPointF pt(50 + r * std::cos(a), 24 + r * std::sin(a));
      if (i == 0)
        star.moveTo(pt);
      else
        star.lineTo(pt);
    }
    star.closeSubpath();
    c.Flat(star, QColor(255, 220, 60));
  } else {
    c.Flat(Rect(47, 21, 6, 6), QColor(255, 220, 60));
  }
}

void Lady(C& c) {
  c.Background(QColor(185, 166, 230));
  const QColor hair(60, 35, 25);
  // The bun comes before body and head so the head covers its lower part.
  c.Ellipse(50, 20, 13, 11, hair);  // bun
  c.Body(QColor(30, 130, 120));
  c.Head(C::Skin(), 50, 53, 23, 24);
  QPainterPath top;
  top.moveTo(27, 50);
  top.cubicTo(27, 22, 73, 22, 73, 50);
  top.cubicTo(62, 36, 38, 36, 27, 50);
  c.Fill(top, hair);
  c.Eyes(50, 55, 18, 2.6);
  // Square glasses.
  QPainterPath g;
  g.addRoundedRect(QRectF(33, 49, 14, 11), 2, 2);
  g.addRoundedRect(QRectF(53, 49, 14, 11), 2, 2);
  g.moveTo(47, 53);
  g.lineTo(53, 53);
  // Asking for width 1 at Tiny still gets at least one pixel from Line.
  c.Line(g, QColor(20, 20, 20), c.level() == C::Tiny ? 1 : 2.2);
  c.Smile(50, 66, 10, QColor(200, 40, 70));
  c.Ellipse(27, 62, 2.5, 2.5, QColor(255, 215, 60));
  c.Ellipse(73, 62, 2.5, 2.5, QColor(255, 215, 60));
}

void Cowboy(C& c) {
  c.Background(QColor(217, 164, 100));
  c.Body(QColor(60, 110, 170));
  c.Head(QColor(240, 200, 160), 50, 56, 23, 23);
  c.Eyes(50, 56, 16, 2.8);
  c.Ellipse(50, 67, 10, 3.5, QColor(110, 60, 30));  // moustache
  // A wide brown hat.
  const QColor hat(120, 70, 35);
  // The brim is drawn first, then the crown over it, then the dark band flat across the crown's
  // base.
  c.Fill(Rect(8, 36, 84, 10, 5), hat);
  QPainterPath crown;
  crown.moveTo(28, 40);
  crown.lineTo(31, 18);
  crown.quadTo(50, 10, 69, 18);
  crown.lineTo(72, 40);
  crown.closeSubpath();
  c.Fill(crown, hat);
  c.Flat(Rect(29, 33, 42, 4), QColor(60, 30, 15));
}

void Dog(C& c) {
  c.Background(QColor(135, 206, 245));
  const QColor fur(236, 210, 160), ear(140, 85, 45);
  c.Head(fur, 50, 52, 24, 25);
  // Floppy ears hang down the sides.
  QPainterPath l;
  l.moveTo(30, 32);
  l.cubicTo(14, 34, 12, 62, 20, 70);
  l.cubicTo(28, 72, 34, 50, 36, 38);
  l.closeSubpath();
  c.Fill(l, ear);
  // Translate then scale maps x to 100 - x, mirroring the left ear into the right: (30, 32)
  // becomes (70, 32).
  QTransform mirror;
  mirror.translate(100, 0);
  mirror.scale(-1, 1);
  c.Fill(mirror.map(l), ear);
  c.Ellipse(50, 66, 12, 9, QColor(250, 240, 220));
  c.Eyes(50, 50, 18, 3.2);
  c.Ellipse(50, 60, 5, 4, QColor(30, 30, 30));
  // The tongue is drawn only above Tiny.
  if (c.level() != C::Tiny) c.Fill(Rect(46, 68, 8, 9, 4), QColor(240, 90, 110));
}

void Chef(C& c) {
  c.Background(QColor(80, 88, 96));
  c.Body(QColor(250, 250, 250));
  Face(c, C::Skin(), 56);
  // Two quadratic curves bound a thin crescent, which is stroked 3 units wide rather than filled.
  QPainterPath m;  // curled moustache
  m.moveTo(36, 64);
  m.quadTo(50, 58, 64, 64);
  m.quadTo(50, 63, 36, 64);
  c.Line(m, QColor(70, 40, 20), 3);
  // Puffy white hat.
  const QColor white(252, 252, 252);
  // Three puffs and a band form the hat. They are drawn last so they cover the top of the head.
  c.Ellipse(36, 20, 12, 11, white);
  c.Ellipse(64, 20, 12, 11, white);
  c.Ellipse(50, 14, 14, 12, white);
  c.Fill(Rect(30, 22, 40, 18, 2), white);
}

void Ninja(C& c) {
  c.Background(QColor(201, 211, 220));
  const QColor black(30, 30, 36);
  c.Body(black);
  c.Head(black, 50, 50, 25, 26);
  // A skin band is laid flat over the black head as the eye slit; the eyes and the red headband
  // with its knot go on top.
  c.Flat(Rect(30, 44, 40, 14, 6), QColor(246, 206, 170));
  c.Eye(41, 51, 2.8);
  c.Eye(59, 51, 2.8);
  c.Flat(Rect(25, 34, 50, 6), QColor(210, 30, 40));
  c.Fill(Poly({{74, 36}, {90, 28}, {86, 42}}), QColor(210, 30, 40));
}

void Clown(C& c) {
  c.Background(QColor(255, 217, 59));
  c.Body(QColor(60, 170, 60));
  const QColor hair(235, 60, 40);
  // The hair tufts come before the white head, so they show only at its sides.
  for (int side : {-1, 1}) {
    c.Ellipse(50 + side * 26, 38, 10, 10, hair);
    c.Ellipse(50 + side * 28, 54, 9, 9, hair);
  }
  c.Head(QColor(252, 252, 252));
  c.Eyes(50, 48, 18, 2.8);
  c.Ellipse(50, 58, 6, 6, QColor(230, 30, 40));
  // always=true keeps the wide red smile even at Tiny.
  c.Smile(50, 64, 20, QColor(220, 30, 40), true);
}

void Alien(C& c) {
  c.Background(QColor(43, 29, 92));
  const QColor green(120, 220, 90);
  // One path holds both antennae as separate segments, joined by moveTo.
  QPainterPath a;
  a.moveTo(38, 30);
  a.lineTo(30, 12);
  a.moveTo(62, 30);
  a.lineTo(70, 12);
  c.Line(a, green.darker(130), 3);
  c.Ellipse(30, 12, 4, 4, QColor(255, 230, 80));
  c.Ellipse(70, 12, 4, 4, QColor(255, 230, 80));
  c.Body(QColor(160, 160, 180));
  QPainterPath head;
  // A teardrop head with its point at the chin (50, 82). The outlined dark eyes get highlights
  // only above Tiny.
  head.moveTo(50, 26);
  head.cubicTo(82, 26, 80, 60, 50, 82);
  head.cubicTo(20, 60, 18, 26, 50, 26);
  c.Fill(head, green);
  c.Fill(Oval(39, 52, 8, 5.5), QColor(20, 20, 30));
  c.Fill(Oval(61, 52, 8, 5.5), QColor(20, 20, 30));
  if (c.level() != C::Tiny) {
    c.Flat(Oval(41, 50, 2, 1.6), QColor(255, 255, 255));
    c.Flat(Oval(63, 50, 2, 1.6), QColor(255, 255, 255));
  }
}

// Draws an ear on each side at 50 ± spread, with an inner disc of 0.55 r above Tiny. For Bear
// (spread 21, r 10) the ears sit at 29 and 71.
void RoundEars(C& c, const QColor& fur, const QColor& inner, double spread, double y, double r) {
  for (int side : {-1, 1}) {
    c.Ellipse(50 + side * spread, y, r, r, fur);
    if (c.level() != C::Tiny) c.Flat(Oval(50 + side * spread, y, r * 0.55, r * 0.55), inner);
  }
}

void Bear(C& c) {
  c.Background(QColor(232, 224, 200));
  const QColor fur(140, 90, 50);
  RoundEars(c, fur, QColor(220, 170, 120), 21, 32, 10);
  c.Head(fur, 50, 55, 27, 25);
  c.Ellipse(50, 65, 11, 9, QColor(225, 185, 140));
  c.Eyes(50, 52, 20, 3.2);
  c.Ellipse(50, 61, 4.5, 3.5, QColor(30, 20, 20));
}

void King(C& c) {
  c.Background(QColor(142, 44, 110));
  c.Body(QColor(200, 30, 40));
  if (c.level() != C::Tiny) c.Flat(Rect(12, 84, 76, 5), QColor(250, 250, 250));
  c.Head(C::Skin(), 50, 54, 23, 23);
  QPainterPath beard;
  beard.moveTo(28, 58);
  beard.cubicTo(30, 86, 70, 86, 72, 58);
  beard.cubicTo(62, 70, 38, 70, 28, 58);
  c.Fill(beard, QColor(130, 70, 30));
  c.Eyes(50, 54, 16, 2.8);
  // A seven-point crown with three peaks. Its jewels are added only above Tiny.
  c.Fill(Poly({{28, 38}, {26, 14}, {38, 26}, {50, 8}, {62, 26}, {74, 14}, {72, 38}}),
         QColor(255, 200, 40));
  if (c.level() != C::Tiny) {
    c.Flat(Oval(50, 30, 3, 3), QColor(40, 120, 220));
    c.Flat(Oval(37, 33, 2.2, 2.2), QColor(220, 40, 50));
    c.Flat(Oval(63, 33, 2.2, 2.2), QColor(220, 40, 50));
  }
}

void Princess(C& c) {
  c.Background(QColor(255, 159, 138));
  const QColor hair(250, 205, 70);
  c.Fill(Rect(22, 30, 56, 64, 22), hair);
  c.Body(QColor(170, 110, 220));
  Face(c, C::Skin(), 54);
  QPainterPath fringe;
  fringe.moveTo(26, 50);
  fringe.cubicTo(26, 24, 74, 24, 74, 50);
  // The fringe dips to (50, 36) in the middle, parting the hair.
  fringe.cubicTo(70, 40, 56, 34, 50, 36);
  fringe.cubicTo(44, 34, 30, 40, 26, 50);
  c.Fill(fringe, hair);
  c.Fill(Poly({{36, 30}, {40, 18}, {45, 26}, {50, 14}, {55, 26}, {60, 18}, {64, 30}}),
         QColor(230, 230, 250));
  if (c.level() != C::Tiny) c.Flat(Oval(50, 24, 2.5, 2.5), QColor(240, 60, 140));
}

void Frog(C& c) {
  c.Background(QColor(122, 74, 42));
  const QColor green(90, 190, 70);
  // The eye bumps come before the wide head. White discs then dark eyes are drawn over them.
  c.Ellipse(34, 34, 11, 11, green);
  c.Ellipse(66, 34, 11, 11, green);
  c.Head(green, 50, 58, 32, 24);
  c.Ellipse(34, 33, 7, 7, QColor(255, 255, 255));
  c.Ellipse(66, 33, 7, 7, QColor(255, 255, 255));
  c.Eye(34, 34, 3.6);
  c.Eye(66, 34, 3.6);
  QPainterPath mouth;
  mouth.moveTo(30, 62);
  mouth.quadTo(50, 78, 70, 62);
  // The mouth is stroked 2.5 units at Large and 3.5 otherwise.
  c.Line(mouth, QColor(30, 80, 30), c.level() == C::Large ? 2.5 : 3.5);
  c.Cheeks(50, 64, 44);
}

void Rabbit(C& c) {
  c.Background(QColor(159, 183, 255));
  const QColor fur(250, 250, 250), pink(250, 170, 190);
  for (int side : {-1, 1}) {
    // Tall ovals above the head form the ears, with pink insides only above Tiny.
    c.Fill(Oval(50 + side * 12, 22, 7, 20), fur);
    if (c.level() != C::Tiny) c.Flat(Oval(50 + side * 12, 22, 3.5, 14), pink);
  }
  c.Head(fur, 50, 60, 25, 22);
  c.Eyes(50, 57, 18, 3.2);
  c.Flat(Poly({{46, 65}, {54, 65}, {50, 69}}), pink.darker(120));
  c.Cheeks(50, 66, 30);
}

void Astronaut(C& c) {
  c.Background(QColor(19, 32, 74));
  // The background stars appear only above Tiny.
  if (c.level() != C::Tiny)
    for (const QPointF& s : {QPointF(14, 14), QPointF(86, 22), QPointF(80, 8), QPointF(10, 40)})
      c.Flat(Oval(s.x(), s.y(), 1.5, 1.5), QColor(255, 255, 255));
  c.Body(QColor(235, 235, 240));
  c.Head(QColor(240, 240, 245), 50, 50, 30, 30);
  // The visor's highlight is rounded above Tiny and square at Tiny.
  c.Fill(Rect(30, 36, 40, 30, 14), QColor(250, 170, 60));
  if (c.level() != C::Tiny)
    c.Flat(Rect(36, 40, 12, 6, 3), QColor(255, 240, 200));
  else
    c.Flat(Rect(36, 40, 12, 6), QColor(255, 240, 200));
  c.Ellipse(82, 52, 4, 8, QColor(200, 40, 40));
}

void Pigtails(C& c) {
  c.Background(QColor(143, 227, 192));
  const QColor hair(215, 80, 30);
  c.Ellipse(18, 56, 10, 14, hair);
  c.Ellipse(82, 56, 10, 14, hair);
  c.Body(QColor(250, 200, 40));
  Face(c, C::Skin(), 54);
  // Freckles only at Large, where a 0.9-unit dot is big enough to show.
  if (c.level() == C::Large) {
    for (double x : {38.0, 41.0, 59.0, 62.0}) c.Flat(Oval(x, 62, 0.9, 0.9), QColor(190, 110, 60));
  }
  QPainterPath top;
  top.moveTo(26, 48);
  top.cubicTo(26, 20, 74, 20, 74, 48);
  // The fringe dips to (50, 40) in the middle. The blue hair ties are added after it.
  top.cubicTo(66, 38, 58, 36, 50, 40);
  top.cubicTo(42, 36, 34, 38, 26, 48);
  c.Fill(top, hair);
  c.Ellipse(24, 46, 3, 3, QColor(60, 140, 240));
  c.Ellipse(76, 46, 3, 3, QColor(60, 140, 240));
}

void Gentleman(C& c) {
  c.Background(QColor(158, 158, 158));
  c.Body(QColor(40, 40, 46));
  if (c.level() != C::Tiny) {
    // The collar and bow tie are only drawn above Tiny.
    c.Fill(Poly({{42, 80}, {50, 92}, {58, 80}}), QColor(250, 250, 250));
    c.Fill(Poly({{45, 84}, {50, 88}, {55, 84}, {55, 90}, {50, 87}, {45, 90}}), QColor(200, 30, 40));
  }
  c.Head(C::Skin(), 50, 56, 22, 22);
  c.Eyes(50, 55, 16, 2.6);
  // Four cubic curves form one closed handlebar shape, filled and outlined.
  QPainterPath m;
  m.moveTo(36, 66);
  m.cubicTo(42, 60, 48, 62, 50, 64);
  m.cubicTo(52, 62, 58, 60, 64, 66);
  m.cubicTo(56, 64, 52, 68, 50, 66);
  m.cubicTo(48, 68, 44, 64, 36, 66);
  c.Fill(m, QColor(50, 40, 35));
  if (c.level() != C::Tiny) {
    // Eyes(50, 55, 16) puts the right eye at 58, so the monocle rings it. The chain curves down to
    // the chest.
    QPainterPath mono;
    mono.addEllipse(QPointF(58, 55), 6, 6);
    mono.moveTo(64, 57);
    mono.quadTo(70, 68, 66, 80);
    c.Line(mono, QColor(200, 160, 40), 1.6);
  }
  // Tall top hat.
  const QColor black(25, 25, 30);
  // The top hat is drawn last: crown, red band, then brim.
  c.Fill(Rect(32, 8, 36, 30, 2), black);
  c.Flat(Rect(32, 30, 36, 5), QColor(170, 30, 40));
  c.Fill(Rect(20, 36, 60, 7, 3.5), black);
}

void Monkey(C& c) {
  c.Background(QColor(196, 225, 127));
  const QColor fur(120, 75, 40), face(235, 195, 150);
  // The ears sit at 22 and 78, their insides in the face colour.
  RoundEars(c, fur, face, 28, 50, 10);
  c.Head(fur, 50, 50, 26, 26);
  QPainterPath f;
  f.addEllipse(QPointF(41, 48), 10, 11);
  f.addEllipse(QPointF(59, 48), 10, 11);
  f.addEllipse(QPointF(50, 63), 17, 12);
  // The three overlapping ellipses would leave holes under QPainterPath's default odd-even fill.
  // simplified merges them into one outline.
  c.Flat(f.simplified(), face);
  c.Eyes(50, 48, 17, 3);
  c.Smile(50, 64, 14, QColor(90, 50, 30));
  // The smile is skipped at Tiny, so a 1 x 2 pixel block from Eye stands for the mouth.
  if (c.level() == C::Tiny) c.Eye(50, 64, 1, QColor(90, 50, 30));
}

void Penguin(C& c) {
  c.Background(QColor(34, 184, 207));
  const QColor black(30, 34, 44);
  // A body top of 76 raises the shoulders, so the round head merges into the body.
  c.Body(black, 76);
  c.Head(black, 50, 50, 28, 28);
  QPainterPath face;
  face.addEllipse(QPointF(41, 54), 12, 15);
  face.addEllipse(QPointF(59, 54), 12, 15);
  // Merged like the monkey's face, so the two overlapping ovals fill solid.
  c.Flat(face.simplified(), QColor(250, 250, 250));
  c.Eyes(50, 50, 18, 3);
  c.Fill(Poly({{42, 60}, {58, 60}, {50, 70}}), QColor(250, 160, 40));
  // The white belly is drawn only above Tiny.
  if (c.level() != C::Tiny) c.Flat(Oval(50, 90, 14, 10), QColor(250, 250, 250));
}

void Fox(C& c) {
  c.Background(QColor(31, 95, 74));
  const QColor fur(240, 120, 30), white(250, 250, 245);
  // The ears go under a custom head path that narrows to a chin at (50, 82). The white cheeks and
  // the nose near the chin follow.
  Ears(c, fur, QColor(60, 40, 30), 19, 12);
  QPainterPath head;
  head.moveTo(22, 40);
  head.cubicTo(30, 30, 70, 30, 78, 40);
  head.cubicTo(80, 60, 60, 72, 50, 82);
  head.cubicTo(40, 72, 20, 60, 22, 40);
  c.Fill(head, fur);
  QPainterPath cheeks;
  cheeks.moveTo(26, 52);
  cheeks.cubicTo(36, 58, 44, 64, 50, 82);
  cheeks.cubicTo(56, 64, 64, 58, 74, 52);
  cheeks.cubicTo(68, 68, 58, 76, 50, 82);
  cheeks.cubicTo(42, 76, 32, 68, 26, 52);
  c.Flat(cheeks, white);
  c.Eyes(50, 50, 20, 3);
  c.Ellipse(50, 78, 3.5, 3, QColor(30, 20, 20));
}

void Owl(C& c) {
  c.Background(QColor(208, 64, 154));
  const QColor fur(150, 100, 60);
  // Ear tufts first, then a body with its top at 72 and the head over both.
  c.Fill(Poly({{24, 36}, {22, 14}, {40, 28}}), fur);
  c.Fill(Poly({{76, 36}, {78, 14}, {60, 28}}), fur);
  c.Body(fur.darker(115), 72);
  c.Head(fur, 50, 52, 28, 27);
  // Yellow discs first, then the dark eyes centred on them.
  c.Ellipse(38, 50, 11, 11, QColor(250, 220, 80));
  c.Ellipse(62, 50, 11, 11, QColor(250, 220, 80));
  c.Eye(38, 50, 4.5);
  c.Eye(62, 50, 4.5);
  c.Fill(Poly({{46, 58}, {54, 58}, {50, 68}}), QColor(240, 150, 40));
}

void Ghost(C& c) {
  c.Background(QColor(27, 27, 47));
  QPainterPath g;
  // The hem alternates six quadratic curves between control points at y 82 and y 98, making a wavy
  // edge from x 78 back to 22.
  g.moveTo(22, 90);
  g.lineTo(22, 46);
  g.cubicTo(22, 12, 78, 12, 78, 46);
  g.lineTo(78, 90);
  g.quadTo(73, 82, 68, 90);
  g.quadTo(63, 98, 58, 90);
  g.quadTo(54, 82, 50, 90);
  g.quadTo(46, 98, 42, 90);
  g.quadTo(37, 82, 32, 90);
  g.quadTo(27, 98, 22, 90);
  g.closeSubpath();
  c.Fill(g, QColor(245, 245, 255));
  c.Ellipse(40, 46, 4.5, 6, QColor(30, 30, 50));
  c.Ellipse(60, 46, 4.5, 6, QColor(30, 30, 50));
  // The cheeks are skipped at Tiny, but the eye ovals and mouth still show.
  c.Cheeks(50, 58, 30);
  c.Ellipse(50, 62, 4, 5, QColor(30, 30, 50));
}

void Student(C& c) {
  c.Background(QColor(123, 31, 46));
  c.Body(QColor(30, 30, 36));
  if (c.level() != C::Tiny) c.Fill(Poly({{42, 80}, {50, 90}, {58, 80}}), QColor(250, 250, 250));
  c.Head(C::Skin(), 50, 55, 23, 23);
  // The hair is a flat strip across the forehead, under the cap drawn later.
  c.Flat(Rect(27, 38, 46, 8, 3), QColor(40, 30, 25));
  c.Eyes(50, 56, 16, 2.8);
  c.Smile(50, 66, 10);
  // Mortarboard with a tassel.
  c.Fill(Poly({{50, 18}, {88, 28}, {50, 38}, {12, 28}}), QColor(25, 25, 30));
  c.Fill(Rect(34, 32, 32, 10, 2), QColor(25, 25, 30));
  // The tassel runs from the board's centre to the right edge, then down, ending in a knob.
  QPainterPath tassel;
  tassel.moveTo(50, 28);
  tassel.lineTo(78, 32);
  tassel.lineTo(78, 48);
  c.Line(tassel, QColor(250, 200, 40), 2.4);
  c.Ellipse(78, 48, 2.5, 4, QColor(250, 200, 40));
}

// In the order of the `avatar` values 0..28 (resources 2015..2043).
constexpr std::array<AvatarDrawing, kAvatarCount> kGallery = {
    Boy,   Girl,   Grandpa, Cat,       Robot,    Panda,     Pirate, Wizard,  Lady,    Cowboy,
    Dog,   Chef,   Ninja,   Clown,     Alien,    Bear,      King,   Princess, Frog,   Rabbit,
    Astronaut, Pigtails, Gentleman, Monkey, Penguin, Fox, Owl,    Ghost,   Student};

}  // namespace

// at() throws std::out_of_range for an index outside 0 to 28, instead of reading past the table.
AvatarDrawing AvatarAt(int index) {
  return kGallery.at(static_cast<std::size_t>(index));
}

}  // namespace gen

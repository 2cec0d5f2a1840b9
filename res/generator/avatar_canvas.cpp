/*
 * Draws avatar shapes onto a QImage of the target size, with every coordinate given in a 100 x 100
 * design square. The constructor picks a detail level from the size and scales the painter by
 * size/100. Later calls therefore work in design units, and pixel widths are turned into design
 * units by multiplying by 100/size. At Tiny, outlines, cheeks and smiles are left out and eyes
 * snap to the pixel grid; Small and Large add outlines, a gradient background and eye highlights.
 * The painter stays open on the image for the canvas's whole life.
 */
#include "avatar_canvas.h"

#include <algorithm>
#include <cmath>

#include "paint_util.h"

namespace gen {

// A size up to 20 is Tiny, 21 to 40 is Small, and anything larger is Large: 16 is Tiny, 32 Small,
// 64 Large.
AvatarCanvas::AvatarCanvas(QImage& image, int size)
    : m_image(image),
      m_size(size),
      m_level(size <= 20 ? Tiny : size <= 40 ? Small : Large),
      m_p(&image) {
  Smooth(m_p);
  m_p.scale(size / 100.0, size / 100.0);
}

QPen AvatarCanvas::OutlinePen() const {
  // Small uses a 1-pixel outline; otherwise it is max(1.3, size/55) pixels. At 64 that is 1.3
  // pixels, or about 2.03 design units after times 100/64. At 128 it is about 2.33 pixels, or 1.82
  // units.
  const double pixels = m_level == Small ? 1.0 : std::max(1.3, m_size / 55.0);
  return QPen(Ink(), pixels * 100.0 / m_size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void AvatarCanvas::Background(const QColor& color) {
  QPainterPath r;
  const double radius = m_level == Tiny ? 22 : 16;
  r.addRoundedRect(QRectF(0, 0, 100, 100), radius, radius);
  // Tiny gets a flat fill with a rounder corner (radius 22, not 16) and no gradient or ring.
  if (m_level == Tiny) {
    m_p.fillPath(r, color);
    return;
  }
  QLinearGradient g(0, 0, 0, 100);
  g.setColorAt(0, color.lighter(118));
  g.setColorAt(1, color.darker(108));
  m_p.fillPath(r, g);
  // A soft light ring keeps the picture from looking flat.
  m_p.setPen(QPen(QColor(255, 255, 255, 60), 3));
  // Only the ring is stroked. The pen and empty brush stay set on the painter afterwards.
  m_p.setBrush(Qt::NoBrush);
  m_p.drawEllipse(QPointF(50, 48), 40, 40);
}

void AvatarCanvas::Fill(const QPainterPath& path, const QColor& color) {
  m_p.fillPath(path, color);
  // The outline is stroked after the fill, so half its width lies over the shape's edge.
  if (m_level != Tiny) m_p.strokePath(path, OutlinePen());
}

void AvatarCanvas::Flat(const QPainterPath& path, const QColor& color) { m_p.fillPath(path, color); }

void AvatarCanvas::Ellipse(double cx, double cy, double rx, double ry, const QColor& color) {
  QPainterPath e;
  e.addEllipse(QPointF(cx, cy), rx, ry);
  Fill(e, color);
}

void AvatarCanvas::Line(const QPainterPath& path, const QColor& color, double width) {
  // 100/size design units is one pixel after scaling. At size 16 this is 6.25 units, so a
  // requested width of 2 is drawn 6.25 wide.
  const double minimum = 100.0 / m_size;
  m_p.strokePath(path, QPen(color, std::max(width, minimum), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
}

void AvatarCanvas::Eye(double cx, double cy, double r, const QColor& color) {
  if (m_level == Tiny) {
    // One pixel wide, two high, on the pixel grid.
    const double k = m_size / 100.0;
    const int x = static_cast<int>(std::floor(cx * k));
    const int y = static_cast<int>(std::floor(cy * k - 0.5));
    m_p.save();
    m_p.resetTransform();
    m_p.fillRect(QRect(x, y, 1, 2), color);
    m_p.restore();
    return;
  }
  // The dot is a little narrower than tall (0.85 r), with a highlight up and to the right. The
  // painter keeps the highlight brush and no pen afterwards.
  m_p.setPen(Qt::NoPen);
  m_p.setBrush(color);
  m_p.drawEllipse(QPointF(cx, cy), r * 0.85, r);
  m_p.setBrush(QColor(255, 255, 255, 220));
  m_p.drawEllipse(QPointF(cx + r * 0.3, cy - r * 0.35), r * 0.32, r * 0.32);
}

void AvatarCanvas::Eyes(double cx, double cy, double spread, double r) {
  Eye(cx - spread / 2, cy, r);
  Eye(cx + spread / 2, cy, r);
}

void AvatarCanvas::Smile(double cx, double cy, double w, const QColor& color, bool always) {
  // always forces the mouth at Tiny too.
  if (m_level == Tiny && !always) return;
  QPainterPath s;
  s.moveTo(cx - w / 2, cy);
  s.quadTo(cx, cy + w * 0.55, cx + w / 2, cy);
  // The stroke is 2.2 units at Large and 2.8 otherwise, and Line still raises it to one pixel.
  Line(s, color, m_level == Large ? 2.2 : 2.8);
}

void AvatarCanvas::Cheeks(double cx, double cy, double spread) {
  if (m_level == Tiny) return;
  m_p.setPen(Qt::NoPen);
  m_p.setBrush(QColor(255, 120, 130, 90));
  m_p.drawEllipse(QPointF(cx - spread / 2, cy), 4.5, 3);
  m_p.drawEllipse(QPointF(cx + spread / 2, cy), 4.5, 3);
}

void AvatarCanvas::Body(const QColor& shirt, double top) {
  QPainterPath b;
  // The shirt starts below the bottom edge (104), so it runs off the picture. Its top curves up to
  // top at the centre, 80 by default.
  b.moveTo(12, 104);
  b.cubicTo(12, top + 4, 30, top, 50, top);
  b.cubicTo(70, top, 88, top + 4, 88, 104);
  b.closeSubpath();
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, 100, 100), 16, 16);
  // The clip matches the background's rounded square at radius 16, so the shoulders cannot poke
  // past its corners. save and restore limit the clip to this shape.
  m_p.save();
  m_p.setClipPath(clip);
  Fill(b, shirt);
  m_p.restore();
}

void AvatarCanvas::Head(const QColor& skin, double cx, double cy, double rx, double ry) {
  Ellipse(cx, cy, rx, ry, skin);
}

}  // namespace gen

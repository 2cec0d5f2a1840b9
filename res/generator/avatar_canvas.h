// Drawing surface for avatars: shapes are given in a 100 x 100 design square and
// drawn at the target size with detail chosen for that size, so the 16-pixel
// pictures stay crisp (no outlines, pixel-aligned eyes) while the large ones get
// outlines and shading.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace gen {

class AvatarCanvas {
 public:
  enum Level { Tiny, Small, Large };

  AvatarCanvas(QImage& image, int size);

  Level level() const { return m_level; }
  int size() const { return m_size; }
  QPainter& painter() { return m_p; }

  // The rounded square behind the figure.
  void Background(const QColor& color);
  // Fills a design-space path, outlined at Small and Large.
  void Fill(const QPainterPath& path, const QColor& color);
  // Fills without an outline.
  void Flat(const QPainterPath& path, const QColor& color);
  void Ellipse(double cx, double cy, double rx, double ry, const QColor& color);
  // A stroke in design units, at least one pixel wide.
  void Line(const QPainterPath& path, const QColor& color, double width);
  // An eye: a dark dot with a highlight; at Tiny a pixel-aligned 1 x 2 block.
  void Eye(double cx, double cy, double r, const QColor& color = QColor(30, 24, 24));
  // A pair of eyes `spread` apart around cx.
  void Eyes(double cx, double cy, double spread, double r = 3.2);
  // A smiling mouth; skipped at Tiny unless `always`.
  void Smile(double cx, double cy, double w, const QColor& color = QColor(120, 40, 40),
             bool always = false);
  // Pink cheeks, only at Small and Large.
  void Cheeks(double cx, double cy, double spread);
  // Shoulders of a figure in the given shirt colour.
  void Body(const QColor& shirt, double top = 80);
  // A round head.
  void Head(const QColor& skin, double cx = 50, double cy = 50, double rx = 24, double ry = 25);

  static QColor Skin() { return QColor(250, 214, 178); }
  static QColor Ink() { return QColor(40, 30, 30); }

 private:
  QPen OutlinePen() const;
  QImage& m_image;
  int m_size;
  Level m_level;
  QPainter m_p;
};

using AvatarDrawing = void (*)(AvatarCanvas&);

// The 29 avatars, index = the player's `avatar` value.
inline constexpr int kAvatarCount = 29;
AvatarDrawing AvatarAt(int index);

}  // namespace gen

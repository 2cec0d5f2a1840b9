/*
 * Draws the shovel from four paths laid out in a 100-unit design square, then maps that square
 * into the box by a uniform scale and a turn about the box's centre. Each part is filled and then
 * outlined with one round-jointed pen, and a translucent white stroke lights the blade.
 */
#include "shovel.h"

#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace gen {

void DrawShovel(QPainter& p, const QRectF& box, double angle, const QColor& metal,
                const QColor& wood, const QColor& outline) {
  // Designed in a 100 x 100 square: grip at the top, blade at the bottom.
  QPainterPath grip;
  grip.addRoundedRect(QRectF(36, 2, 28, 14), 6, 6);
  QPainterPath gripHole;
  gripHole.addRoundedRect(QRectF(42, 6, 16, 6), 3, 3);
  // Cutting the hole leaves the grip a ring.
  grip = grip.subtracted(gripHole);
  QPainterPath shaft;
  shaft.addRect(QRectF(46, 14, 8, 46));
  QPainterPath blade;
  blade.moveTo(32, 56);
  blade.lineTo(68, 56);
  blade.quadTo(72, 80, 50, 98);
  blade.quadTo(28, 80, 32, 56);
  blade.closeSubpath();
  QPainterPath collar;
  collar.addRoundedRect(QRectF(43, 52, 14, 10), 2, 2);

  // The shorter side sets the scale, so a 50 x 60 box gives s = 0.5.
  const double s = std::min(box.width(), box.height()) / 100.0;
  p.save();
  p.translate(box.center());
  p.rotate(angle);
  p.scale(s, s);
  p.translate(-50, -50);
  // The width is in design units: at s = 0.2 it becomes 5 units, still one device pixel.
  const QPen pen(outline, std::max(2.2, 1.0 / s), Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
  // The collar comes last so that it covers the joint where the shaft meets the blade.
  for (const auto& [path, fill] : {std::pair{grip, wood}, std::pair{shaft, wood},
                                   std::pair{blade, metal}, std::pair{collar, metal.darker(130)}}) {
    p.fillPath(path, fill);
    p.strokePath(path, pen);
  }
  // A highlight on the blade.
  QPainterPath shine;
  shine.moveTo(40, 62);
  shine.quadTo(39, 78, 48, 90);
  p.strokePath(shine, QPen(QColor(255, 255, 255, 150), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.restore();
}

}  // namespace gen

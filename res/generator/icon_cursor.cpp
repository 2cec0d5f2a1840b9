// The application icon (128, and the desktop's icon set) and the hand cursor (165).
#include <QBuffer>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include "cards.h"
#include "own_pictures.h"
#include "paint_util.h"
#include "shovel.h"

namespace gen {

// Paints the application icon in a 256 x 256 coordinate space; AppIcon scales that to a raster of
// any size, and AppIconSvg sends the same calls to an SVG generator. The cards come from
// PaintCardFace as vectors, so they stay sharp at every size. HandCursor is separate: a 32 x 32
// pointing hand drawn as one outlined path.
void PaintAppIcon(QPainter& p) {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  QRadialGradient felt(QPointF(128, 110), 170);
  felt.setColorAt(0, QColor(40, 150, 86));
  felt.setColorAt(1, QColor(12, 70, 38));
  p.fillPath(tile, felt);
  p.strokePath(tile, QPen(QColor(214, 170, 70), 8));
  // Two aces fanned, and the shovel in front of them.
  for (const auto& [index, angle, dx] : {std::tuple{3, -16.0, -22.0}, std::tuple{2, 14.0, 22.0}}) {
    p.save();
    p.translate(128 + dx, 214);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is drawn first and sits 2 px right of and 6 px below the card rectangle that
    // follows.
    p.drawRoundedRect(QRectF(-58, -150, 116, 153), 10, 10);
    p.translate(-60, -156);
    // Maps the 128 x 169 card coordinates onto a 116 x 153 card.
    p.scale(116.0 / kCardW, 153.0 / kCardH);
    PaintCardFace(p, index);
    p.restore();
  }
  DrawShovel(p, QRectF(96, 92, 140, 150), 32, QColor(214, 220, 230), QColor(190, 126, 60),
             QColor(30, 20, 10));
}

QImage AppIcon(int size) {
  QImage img = NewImage(size, size);
  QPainter p(&img);
  Smooth(p);
  // Maps the 256 design units onto the image; a size of 64 gives a scale of 0.25.
  p.scale(size / 256.0, size / 256.0);
  PaintAppIcon(p);
  return img;
}

QByteArray AppIconSvg() {
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRect(0, 0, 256, 256));
  svg.setTitle(QStringLiteral("Quillan"));
  QPainter p(&svg);
  Smooth(p);
  PaintAppIcon(p);
  // Ending the painter makes the generator finish writing its output into the buffer before the
  // bytes are read.
  p.end();
  return buffer.data();
}

QImage HandCursor() {
  QImage img = NewImage(32, 32);
  QPainter p(&img);
  Smooth(p);
  // A pointing hand; the tip of the index finger is the hot spot.
  QPainterPath hand;
  hand.moveTo(8, 3);
  hand.quadTo(8, 0.5, 10.5, 0.5);
  hand.quadTo(13, 0.5, 13, 3);
  hand.lineTo(13, 11);
  hand.quadTo(13, 9.5, 15, 9.5);
  hand.quadTo(17, 9.5, 17, 11.5);
  hand.quadTo(17, 10.5, 19, 10.5);
  hand.quadTo(21, 10.5, 21, 12.5);
  hand.quadTo(21, 11.5, 23, 11.5);
  hand.quadTo(25, 11.5, 25, 14);
  hand.lineTo(25, 21);
  hand.quadTo(25, 25, 22, 27);
  hand.lineTo(22, 30);
  hand.lineTo(11, 30);
  hand.lineTo(11, 27);
  hand.quadTo(8, 25, 5, 20);
  hand.lineTo(2.5, 16);
  hand.quadTo(1.5, 13.5, 4, 13.5);
  hand.quadTo(5.5, 13.5, 8, 17);
  hand.closeSubpath();
  p.fillPath(hand, Qt::white);
  p.strokePath(hand, QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setPen(QPen(Qt::black, 1));
  // The short lines separate the fingers; the cuff line below is drawn in grey.
  for (double x : {17.0, 21.0}) p.drawLine(QPointF(x, 12.5), QPointF(x, 17));
  p.drawLine(QPointF(13, 11), QPointF(13, 17));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.drawLine(QPointF(11.5, 27), QPointF(21.5, 27));
  return img;
}

}  // namespace gen

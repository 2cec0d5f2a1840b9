// Table backgrounds (felt) and the digger markers.
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cstdint>

#include "own_pictures.h"
#include "paint_util.h"
#include "shovel.h"

namespace gen {
namespace {

// Deterministic noise so that every build draws the same felt.
class Noise {
 public:
  // The seed fixes the whole sequence, so the same seed always gives the same felt.
  explicit Noise(std::uint32_t seed) : m_state(seed) {}
  // Advances a 32-bit linear congruential state (wrapping modulo 2^32) and returns its upper 16
  // bits reduced modulo range, so results lie in 0..range-1; range must be positive.
  int Next(int range) {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(range));
  }

 private:
  std::uint32_t m_state;
};

// Picked by colorIndex % 3, so indices 3, 4 and 5 repeat the colours of 0, 1 and 2.
const QColor kFelt[3] = {QColor(24, 74, 138), QColor(22, 112, 64), QColor(140, 32, 44)};

}  // namespace

QImage TableBackground(int colorIndex) {
  const QColor base = kFelt[colorIndex % 3];
  QImage img = NewImage(800, 519, base);
  {
    // The painter is scoped to this block so that it has finished before the loop below edits
    // pixels directly through scanLine.
    QPainter p(&img);
    Smooth(p);
    // Light falls on the middle of the table.
    QRadialGradient light(QPointF(400, 250), 520);
    light.setColorAt(0, base.lighter(128));
    light.setColorAt(0.55, base);
    light.setColorAt(1, base.darker(150));
    p.fillRect(img.rect(), light);
    // A faint woven texture.
    p.setPen(QPen(QColor(255, 255, 255, 9), 1));
    // Lines run at 45 degrees because each drops 519 pixels over 519 across; starting at d = -519
    // lets lines that begin left of the image still cover its lower-left corner.
    for (int d = -519; d < 800; d += 3) p.drawLine(d, 0, d + 519, 519);
    p.setPen(QPen(QColor(0, 0, 0, 9), 1));
    // The crossing diagonal: d runs up to 800 + 519 so that lines whose lower end falls off the
    // left edge still cover the lower-right corner.
    for (int d = 0; d < 800 + 519; d += 3) p.drawLine(d, 0, d - 519, 519);
    // A thin inlaid line around the playing area.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 28), 2));
    p.drawRoundedRect(QRectF(6, 6, 788, 507), 24, 24);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.drawRoundedRect(QRectF(9, 9, 782, 501), 22, 22);
  }
  // Fibre noise, pixel by pixel.
  Noise noise(0x9e3779b9u + static_cast<std::uint32_t>(colorIndex));
  // Each pixel's red, green and blue all move by the same offset, so the noise changes brightness
  // without tinting.
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Next(13) gives 0..12, so d lies in -6..6; for example, d = -6 on a channel of 3 clamps to
      // 0.
      const int d = noise.Next(13) - 6;
      const auto c = [d](int v) { return std::clamp(v + d, 0, 255); };
      line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
    }
  }
  // Returned as opaque RGB32.
  return img.convertToFormat(QImage::Format_RGB32);
}

// The digit's colour comes from metal[(bid - 1) % 3]: bid 1 is bronze, 2 silver and 3 gold.
QImage DiggerMarker(int bid, const QString& point) {
  // Bronze, silver and gold numbers for 1, 2 and 3 points.
  const QColor metal[3] = {QColor(220, 140, 70), QColor(225, 230, 240), QColor(255, 206, 60)};
  QImage img = NewImage(50, 50, QColor(60, 36, 20));
  QPainter p(&img);
  Smooth(p);
  // The pit: dark earth, deeper in the middle.
  QRadialGradient pit(QPointF(25, 30), 30);
  pit.setColorAt(0, QColor(40, 22, 12));
  pit.setColorAt(1, QColor(118, 76, 42));
  p.fillRect(QRectF(0, 0, 50, 50), pit);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(250, 210, 110), 2));
  p.drawRect(QRectF(1, 1, 48, 48));
  p.setPen(QPen(QColor(70, 40, 15), 1));
  p.drawRect(QRectF(3.5, 3.5, 43, 43));
  DrawShovel(p, QRectF(-1, 5, 34, 42), -28, QColor(200, 205, 215), QColor(190, 130, 70),
             QColor(30, 20, 10));
  // The digit is fitted to the right part of the 50x50 tile (x 24..44), clear of the shovel drawn
  // on the left.
  const QPainterPath digit = FittedText(QString::number(bid), SansFont(40), QRectF(24, 5, 20, 29));
  // The outline is stroked before the fill, so only the outer half of its 3-pixel pen shows around
  // the metal.
  p.strokePath(digit, QPen(QColor(30, 15, 5), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(digit, metal[(bid - 1) % 3]);
  // CJK text gets a narrower box (12 wide at x 31) than other text (18 wide at x 28).
  const QPainterPath fen = HasCjk(point) ? FittedText(point, CjkFont(20), QRectF(31, 36, 12, 10))
                                         : FittedText(point, SansFont(20), QRectF(28, 36, 18, 10));
  p.fillPath(fen, QColor(250, 240, 220));
  return img;
}

}  // namespace gen

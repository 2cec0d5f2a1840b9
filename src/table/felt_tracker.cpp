#include "table/felt_tracker.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "table/table_renderer.h"

namespace {

// Never smaller than the panel texts at their smallest.
constexpr int kSmallestPx = 12;

int Part(int px, double share) { return std::max(1, static_cast<int>(std::lround(px * share))); }

const QColor kFace(255, 255, 255);
const QColor kCount(255, 220, 60);
const QColor kNone(170, 170, 170);

}  // namespace

QString FeltTrackerCount(const TrackerView& view, int index) {
  return view.applies ? QString::number(view.counts[index]) : QStringLiteral("-");
}

int FeltTrackerCellX(const FeltTracker& strip, int index) {
  int x = 0;
  for (int i = 0; i < index && i < TRACKER_FACES; ++i)
    x += 2 * strip.pad + strip.faceW[i] + strip.faceGap + strip.countW;
  return x;
}

FeltTracker PlaceFeltTracker(const TableLayout& layout) {
  FeltTracker strip;
  const Rect room = BandUnderInfoBlock(layout);
  // As large as the panel texts where the band has room for that, else smaller.
  for (int px = layout.infoPx; px >= kSmallestPx;) {
    QFont font = PanelFont(px);
    font.setBold(true);
    const QFontMetrics fm(font);
    strip.font = font;
    strip.pad = Part(px, 0.15);
    strip.faceGap = Part(px, 0.08);
    strip.countW = fm.horizontalAdvance(QLatin1Char('-'));
    QRect ink = fm.tightBoundingRect(QStringLiteral("-"));
    for (char digit = '0'; digit <= '4'; ++digit) {
      strip.countW = std::max(strip.countW, fm.horizontalAdvance(QLatin1Char(digit)));
      ink |= fm.tightBoundingRect(QString(QLatin1Char(digit)));
    }
    for (int i = 0; i < TRACKER_FACES; ++i) {
      strip.faceW[i] = fm.horizontalAdvance(TrackerFaceLabel(i));
      ink |= fm.tightBoundingRect(TrackerFaceLabel(i));
    }
    const int width = FeltTrackerCellX(strip, TRACKER_FACES);
    const int height = ink.height() + 2 * strip.pad;
    if (width <= room.w && height <= room.h) {
      strip.baseline = strip.pad - ink.top();
      strip.band = QRect(room.x, room.y + (room.h - height) / 2, width, height);
      return strip;
    }
    // Smaller by the share it is too large, which spares measuring each size on the way.
    const double share = std::min(static_cast<double>(room.w) / width, static_cast<double>(room.h) / height);
    px = std::min(px - 1, static_cast<int>(px * share));
  }
  return FeltTracker{};
}

const QImage& FeltTrackerPicture(const FeltTracker& strip, const TrackerView& view, qreal dpr) {
  FeltTracker::Kept& kept = *strip.kept;
  if (!kept.picture.isNull() && kept.view == view && kept.picture.devicePixelRatio() == dpr) return kept.picture;
  const QSize size = strip.band.size();
  QImage picture((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(dpr);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A darker band on the felt, the cells parted by faint rules.
  const qreal radius = strip.pad * 1.5;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
  p.setFont(strip.font);
  for (int i = 0; i < TRACKER_FACES; ++i) {
    const int x = FeltTrackerCellX(strip, i);
    if (i > 0) {
      p.setPen(QPen(QColor(255, 255, 255, 60), 1));
      p.drawLine(QPointF(x + 0.5, strip.pad * 0.5), QPointF(x + 0.5, size.height() - strip.pad * 0.5));
    }
    p.setPen(kFace);
    p.drawText(QPoint(x + strip.pad, strip.baseline), TrackerFaceLabel(i));
    const QString count = FeltTrackerCount(view, i);
    const int countX = x + strip.pad + strip.faceW[i] + strip.faceGap;
    const int advance = QFontMetrics(strip.font).horizontalAdvance(count);
    p.setPen(!view.applies || view.counts[i] == 0 ? kNone : kCount);
    p.drawText(QPoint(countX + (strip.countW - advance) / 2, strip.baseline), count);
  }
  p.end();
  kept.view = view;
  kept.picture = picture;
  return kept.picture;
}

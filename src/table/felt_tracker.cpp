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
const QColor kOnCount(60, 36, 0);
const QColor kNone(170, 170, 170);

}  // namespace

QString FeltTrackerCount(const TrackerView& view, int index) {
  return view.applies ? QString::number(view.counts[index]) : QStringLiteral("-");
}

int FeltTrackerCellX(const FeltTracker& strip, int index) {
  int x = 0;
  for (int i = 0; i < index && i < TRACKER_FACES; ++i)
    x += 2 * strip.pad + strip.faceW[i] + strip.faceGap + 2 * strip.badgePad + strip.countW;
  return x;
}

int FeltTrackerBadgeX(const FeltTracker& strip, int index) {
  return FeltTrackerCellX(strip, index) + strip.pad + strip.faceW[std::clamp(index, 0, TRACKER_FACES - 1)] +
         strip.faceGap;
}

void PaintTrackerBadge(QPainter& p, const QRectF& box, bool lit) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(lit ? kCount : QColor(255, 255, 255, 45));
  const qreal radius = std::min(box.width(), box.height()) / 3.0;
  p.drawRoundedRect(box, radius, radius);
  p.restore();
}

QColor TrackerCountColor(bool lit) { return lit ? kOnCount : kNone; }

FeltTracker PlaceFeltTracker(const TableLayout& layout) {
  FeltTracker strip;
  const Rect room = BandUnderInfoBlock(layout);
  // As large as the panel texts where the band has room for that, else smaller.
  for (int px = layout.infoPx; px >= kSmallestPx;) {
    QFont font = PanelFont(px);
    font.setBold(true);
    const QFontMetrics fm(font);
    strip.font = font;
    // The badge parts face and count, so a narrow room round the texts will do.
    strip.pad = Part(px, 0.1);
    strip.faceGap = Part(px, 0.1);
    strip.badgePad = Part(px, 0.1);
    strip.countW = fm.horizontalAdvance(QLatin1Char('-'));
    QRect ink = fm.tightBoundingRect(QStringLiteral("-"));
    for (char digit = '0'; digit <= '4'; ++digit) {
      strip.countW = std::max(strip.countW, fm.horizontalAdvance(QLatin1Char(digit)));
      ink |= fm.tightBoundingRect(QString(QLatin1Char(digit)));
    }
    for (int i = 0; i < TRACKER_FACES; ++i) {
      // A face's room takes in its ink too (the tail of a Q may reach past its advance).
      const QRect faceInk = fm.tightBoundingRect(TrackerFaceLabel(i));
      strip.faceW[i] = std::max(fm.horizontalAdvance(TrackerFaceLabel(i)), faceInk.right() + 1);
      ink |= faceInk;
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
    const int badgeX = FeltTrackerBadgeX(strip, i);
    const int advance = QFontMetrics(strip.font).horizontalAdvance(count);
    const bool lit = view.applies && view.counts[i] != 0;
    // The badge at the cell's full height but the rims; the count on the texts' baseline.
    PaintTrackerBadge(p, QRectF(badgeX, strip.pad * 0.5, strip.countW + 2 * strip.badgePad, size.height() - strip.pad),
                      lit);
    p.setPen(TrackerCountColor(lit));
    p.drawText(QPoint(badgeX + strip.badgePad + (strip.countW - advance) / 2, strip.baseline), count);
  }
  p.end();
  kept.view = view;
  kept.picture = picture;
  return kept.picture;
}

#include "table/table_pictures.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "table/widgets/skin_button.h"

namespace {

constexpr int SOURCE_CARD_W = 128;
constexpr int SOURCE_CARD_H = 169;
constexpr int SOURCE_TABLE_W = 800;
constexpr int SOURCE_TABLE_H = 518;
constexpr int FIRST_MARKER = 143;  // + bid
constexpr int MARKER_SIZE = 50;

QString CardPath(int id) { return QStringLiteral(":/CardImg/%1.png").arg(id); }

QPainterPath RoundedOutline(const QRectF& r, int corner) {
  QPainterPath path;
  const qreal radius = corner / 2.0;
  path.addRoundedRect(r, radius, radius);
  return path;
}

}  // namespace

int BackgroundResource(int bgColor) {
  if (bgColor < 0 || bgColor >= BACKGROUND_COUNT) bgColor = 1;
  return 160 + bgColor;
}

QColor StatisticsColor(int bgColor) {
  switch (bgColor) {
    case 0: return {154, 200, 228};
    case 2: return {228, 154, 200};
    default: return {154, 228, 200};
  }
}

void TablePictures::LoadSources() {
  for (int id = FIRST_CARD_PNG; id < FIRST_BACK_PNG + CARD_BACKS; ++id) {
    QImage img(CardPath(id));
    if (!img.isNull()) m_sources.insert(id, img);
  }
  const int own[] = {144, 145, 146, 160, 161, 162};
  for (int id : own) {
    QImage img(OwnBitmapPath(id));
    if (!img.isNull()) m_sources.insert(id, img);
  }
}

void TablePictures::SetSource(int resourceId, const QImage& image) { m_sources.insert(resourceId, image); }

QImage TablePictures::Source(int resourceId) const { return m_sources.value(resourceId); }

void TablePictures::Rebuild(const TableLayout& layout, int bgColor, int cardBack) {
  Reload(layout, bgColor, cardBack);
  for (int i = 0; i < BACK_PICTURE; ++i) m_cards[i] = MakeCard(FIRST_CARD_PNG + i);
  for (int bid = 1; bid <= 3; ++bid) {
    const QImage src = Source(FIRST_MARKER + bid);
    m_markers[bid] = src.isNull() ? QImage()
                                  : src.scaled(MARKER_SIZE, MARKER_SIZE, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
}

void TablePictures::Reload(const TableLayout& layout, int bgColor, int cardBack) {
  m_layout = layout;
  BuildBackground(bgColor);
  // The mask: inside the rounded outline of the card rectangle, edges smoothed.
  const int w = std::max(1, layout.cardW);
  const int h = std::max(1, layout.cardH);
  m_mask = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  m_mask.fill(Qt::transparent);
  {
    QPainter p(&m_mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(RoundedOutline(QRectF(1.0, 1.0, w - 2.0, h - 2.0), layout.corner), Qt::black);
  }
  if (cardBack < 0 || cardBack >= CARD_BACKS) cardBack = 0;
  m_cards[BACK_PICTURE] = MakeCard(FIRST_BACK_PNG + cardBack);
}

void TablePictures::BuildBackground(int bgColor) {
  const int w = std::max(1, m_layout.width);
  const int h = std::max(1, m_layout.height);
  m_background = QImage(w, h, QImage::Format_RGB32);
  const QImage src = Source(BackgroundResource(bgColor));
  if (src.isNull()) {
    m_background.fill(QColor(20, 96, 60));
    return;
  }
  const QImage area = src.copy(0, 0, std::min(src.width(), SOURCE_TABLE_W),
                               std::min(src.height(), SOURCE_TABLE_H));
  m_background = area.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
}

QImage TablePictures::MakeCard(int resourceId) const {
  const int w = m_mask.width();
  const int h = m_mask.height();
  QImage card(w, h, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::white);
  QPainter p(&card);
  const QImage src = Source(resourceId);
  if (!src.isNull()) {
    const QImage area = src.copy(0, 0, std::min(src.width(), SOURCE_CARD_W),
                                 std::min(src.height(), SOURCE_CARD_H));
    p.drawImage(QRect(0, 0, w, h),
                area.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  // The card's edge: two outlines, the inner one with tighter corners.
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 40, 40), 1.0));
  p.drawPath(RoundedOutline(QRectF(1.5, 1.5, w - 3.0, h - 3.0), m_layout.corner));
  p.setPen(QPen(QColor(40, 40, 40, 110), 1.0));
  p.drawPath(RoundedOutline(QRectF(1.5, 1.5, w - 3.0, h - 3.0), std::max(0, m_layout.corner - 2)));
  // Cut the corners outside the outline away.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, m_mask);
  return card;
}

const QImage& TablePictures::DiggerMarker(int bid) const {
  static const QImage none;
  if (bid < 1 || bid > 3) return none;
  return m_markers[bid];
}

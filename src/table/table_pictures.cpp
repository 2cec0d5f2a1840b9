#include "table/table_pictures.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include "widgets/skin_button.h"

namespace {

constexpr int SOURCE_CARD_W = 128;
constexpr int SOURCE_CARD_H = 169;
constexpr int SOURCE_TABLE_W = 800;
constexpr int SOURCE_TABLE_H = 518;
constexpr int FIRST_MARKER = 143;  // + bid
constexpr int OWN_PICTURES[] = {144, 145, 146, 160, 161, 162};

QString CardPath(int id) { return QStringLiteral(":/CardImg/%1.png").arg(id); }
// The same pictures drawn finer, for large cards and high-density screens.
QString FineCardPath(int id) { return QStringLiteral(":/hd/CardImg/%1.png").arg(id); }

QImage Workable(const QImage& img) {
  return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QPainterPath RoundedOutline(const QRectF& r, qreal corner) {
  QPainterPath path;
  const qreal radius = corner / 2.0;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// The top-left area of a source that holds the picture: `w` x `h` of the plain
// picture, scaled like the source.
QImage PictureArea(const QImage& src, int plainWidth, int w, int h) {
  const double scale = plainWidth > 0 ? std::max(1.0, std::round(src.width() / static_cast<double>(plainWidth))) : 1.0;
  const QSize area(std::min(src.width(), static_cast<int>(w * scale)), std::min(src.height(), static_cast<int>(h * scale)));
  return area == src.size() ? src : src.copy(QRect(QPoint(0, 0), area));
}

}  // namespace

int BackgroundResource(int bgColor) {
  if (bgColor < 0 || bgColor >= BACKGROUND_COUNT) bgColor = 1;
  return 160 + bgColor;
}

QColor StatisticsColor(int bgColor) {
  // Pale tints that stand well clear of their felt; a warm gold on the red one.
  switch (bgColor) {
    case 0: return {200, 230, 255};
    case 2: return {255, 226, 150};
    default: return {214, 250, 226};
  }
}

void TablePictures::LoadSources() {
  const auto load = [this](int id, const QString& plain, const QString& fine) {
    // Kept in a format the smooth scaling works in, so no resize converts them again.
    const QImage img = Workable(QImage(plain));
    if (!img.isNull()) m_sources.insert(id, img);
    if (QFile::exists(fine)) m_fineSources.insert(id, fine);
  };
  for (int id = FIRST_CARD_PNG; id < FIRST_BACK_PNG + CARD_BACKS; ++id) load(id, CardPath(id), FineCardPath(id));
  for (int id : OWN_PICTURES) load(id, OwnBitmapPath(id), FineOwnBitmapPath(id));
}

void TablePictures::SetSource(int resourceId, const QImage& image) {
  m_sources.insert(resourceId, image);
  m_fineSources.remove(resourceId);
  m_fine.remove(resourceId);
}

QImage TablePictures::Source(int resourceId, int deviceWidth, int plainWidth) const {
  const QImage plain = m_sources.value(resourceId);
  const bool enlarged = plain.isNull() || deviceWidth > std::min(plain.width(), plainWidth);
  if (enlarged && m_fineSources.contains(resourceId)) {
    auto it = m_fine.find(resourceId);
    if (it == m_fine.end())
      it = m_fine.insert(resourceId, Workable(QImage(m_fineSources.value(resourceId))));
    if (!it->isNull()) return *it;
  }
  return plain;
}

QImage TablePictures::DeviceImage(int w, int h, QImage::Format format) const {
  QImage img(std::max(1, static_cast<int>(std::lround(w * m_dpr))),
             std::max(1, static_cast<int>(std::lround(h * m_dpr))), format);
  return img;
}

void TablePictures::Rebuild(const TableLayout& layout, int bgColor, int cardBack, qreal devicePixelRatio) {
  m_dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  Reload(layout, bgColor, cardBack);
  for (int i = 0; i < BACK_PICTURE; ++i) m_cards[i] = MakeCard(FIRST_CARD_PNG + i);
  m_packEdges[0] = MakePackEdge(QColor(150, 150, 146));
  m_packEdges[1] = MakePackEdge(QColor(238, 238, 232));
  const int size = std::max(1, static_cast<int>(std::lround(layout.markerSize * m_dpr)));
  for (int bid = 1; bid <= 3; ++bid) {
    const QImage src = Source(FIRST_MARKER + bid, size, 50);
    m_markers[bid] = src.isNull() ? QImage()
                                  : src.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_markers[bid].setDevicePixelRatio(m_dpr);
  }
}

void TablePictures::Reload(const TableLayout& layout, int bgColor, int cardBack) {
  m_layout = layout;
  BuildBackground(bgColor);
  // The mask: inside the rounded outline of the card rectangle, edges smoothed.
  m_mask = DeviceImage(std::max(1, layout.cardW), std::max(1, layout.cardH), QImage::Format_ARGB32_Premultiplied);
  m_mask.fill(Qt::transparent);
  {
    QPainter p(&m_mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(RoundedOutline(QRectF(m_dpr, m_dpr, m_mask.width() - 2 * m_dpr, m_mask.height() - 2 * m_dpr),
                              layout.corner * m_dpr),
               Qt::black);
  }
  if (cardBack < 0 || cardBack >= CARD_BACKS) cardBack = 0;
  m_cards[BACK_PICTURE] = MakeCard(FIRST_BACK_PNG + cardBack);
}

void TablePictures::BuildBackground(int bgColor) {
  m_background = DeviceImage(std::max(1, m_layout.width), std::max(1, m_layout.height), QImage::Format_RGB32);
  const QImage src = Source(BackgroundResource(bgColor), m_background.width(), SOURCE_TABLE_W);
  if (src.isNull()) {
    m_background.fill(QColor(20, 96, 60));
  } else {
    const QSize size = m_background.size();
    m_background = PictureArea(src, SOURCE_TABLE_W, SOURCE_TABLE_W, SOURCE_TABLE_H)
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
  }
  m_background.setDevicePixelRatio(m_dpr);
}

QImage TablePictures::MakeCard(int resourceId) const {
  const int w = m_mask.width();
  const int h = m_mask.height();
  QImage card(w, h, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::white);
  QPainter p(&card);
  const QImage src = Source(resourceId, w, SOURCE_CARD_W);
  if (!src.isNull())
    p.drawImage(QRect(0, 0, w, h), PictureArea(src, SOURCE_CARD_W, SOURCE_CARD_W, SOURCE_CARD_H)
                                       .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  // The card's edge: two outlines, the inner one with tighter corners; one
  // pixel wide at the design size, growing with the cards.
  const qreal pen = m_dpr * std::max(1.0, m_layout.cardH / 119.0);
  const qreal inset = 1.0 * m_dpr + pen / 2;
  const QRectF edge(inset, inset, w - 2 * inset, h - 2 * inset);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 40, 40), pen));
  p.drawPath(RoundedOutline(edge, m_layout.corner * m_dpr));
  p.setPen(QPen(QColor(40, 40, 40, 110), pen));
  p.drawPath(RoundedOutline(edge, std::max(0.0, (m_layout.corner - 2) * m_dpr)));
  // Cut the corners outside the outline away.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, m_mask);
  p.end();
  card.setDevicePixelRatio(m_dpr);
  return card;
}

QImage TablePictures::MakePackEdge(const QColor& edge) const {
  QImage card(m_mask.width(), m_mask.height(), QImage::Format_ARGB32_Premultiplied);
  card.fill(QColor(250, 250, 246));
  QPainter p(&card);
  const qreal pen = m_dpr * std::max(1.0, m_layout.cardH / 119.0);
  const qreal inset = 1.0 * m_dpr + pen / 2;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(edge, pen));
  p.drawPath(RoundedOutline(QRectF(inset, inset, card.width() - 2 * inset, card.height() - 2 * inset),
                            m_layout.corner * m_dpr));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, m_mask);
  p.end();
  card.setDevicePixelRatio(m_dpr);
  return card;
}

const QImage& TablePictures::DiggerMarker(int bid) const {
  static const QImage none;
  if (bid < 1 || bid > 3) return none;
  return m_markers[bid];
}

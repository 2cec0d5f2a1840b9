/*
 * Keeps the table's source pictures as resource paths, decodes each one once when it is first
 * needed, and turns them into pictures for the current layout and device pixel ratio. LoadSources
 * records the paths; Rebuild, or Reload after an option change, then sets the layout, the
 * rounded-outline mask and the card back. After that, Background and Card draw their pictures
 * lazily and keep them until the size or key changes. Source picks the plain or the finer picture
 * by comparing the device width it needs with the plain picture's width.
 */
#include "table/table_pictures.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "widgets/skin_button.h"

namespace {

// The design size of a plain card picture; PictureArea crops finer sources to the same area scaled
// up.
constexpr int SOURCE_CARD_W = 128;
constexpr int SOURCE_CARD_H = 169;
// The design size of a plain background picture.
constexpr int SOURCE_TABLE_W = 800;
constexpr int SOURCE_TABLE_H = 518;
constexpr int FIRST_MARKER = 143;  // + bid
// 144..146 are the markers (FIRST_MARKER + 1..3) and 160..162 the backgrounds (BackgroundResource
// of 0..2).
constexpr int OWN_PICTURES[] = {144, 145, 146, 160, 161, 162};

QString CardPath(int id) { return QStringLiteral(":/CardImg/%1.png").arg(id); }
// The same pictures drawn finer, for large cards and high-density screens.
QString FineCardPath(int id) { return QStringLiteral(":/hd/CardImg/%1.png").arg(id); }

// Premultiplied ARGB when the picture has alpha, RGB32 otherwise.
QImage Workable(const QImage& img) {
  return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QPainterPath RoundedOutline(const QRectF& r, qreal corner) {
  QPainterPath path;
  // `corner` is taken as the diameter of the corner, so a corner of 10 gives a radius of 5.
  const qreal radius = corner / 2.0;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// The top-left area of a source that holds the picture: `w` x `h` of the plain
// picture, scaled like the source.
QImage PictureArea(const QImage& src, int plainWidth, int w, int h) {
  // A 256-wide card source with plainWidth 128 gives scale 2, so the area is 256 x 338; a
  // plainWidth of 0 keeps scale 1.
  const double scale = plainWidth > 0 ? std::max(1.0, std::round(src.width() / static_cast<double>(plainWidth))) : 1.0;
  // Clamped to the source, so a source smaller than the area is used whole.
  const QSize area(std::min(src.width(), static_cast<int>(w * scale)), std::min(src.height(), static_cast<int>(h * scale)));
  return area == src.size() ? src : src.copy(QRect(QPoint(0, 0), area));
}

}  // namespace

int BackgroundResource(int bgColor) {
  // Out-of-range colours fall back to 1: bgColor 5 gives resource 161.
  if (bgColor < 0 || bgColor >= BACKGROUND_COUNT) bgColor = 1;
  return 160 + bgColor;
}

QColor StatisticsColor(int bgColor) {
  // Pale tints that stand well clear of their felt; a warm gold on the red one.
  switch (bgColor) {
    case 0: return {200, 230, 255};
    case 2: return {255, 226, 150};
    // Colour 1 and any out-of-range colour.
    default: return {214, 250, 226};
  }
}

void TablePictures::LoadSources() {
  const auto find = [this](int id, const QString& plain, const QString& fine) {
    // The plain path is recorded even when no file is there; Plain then decodes it to a null
    // image.
    m_plainSources.insert(id, plain);
    if (QFile::exists(fine)) m_fineSources.insert(id, fine);
  };
  // Ids 1001..1054 are the faces and 1055..1064 the ten backs.
  for (int id = FIRST_CARD_PNG; id < FIRST_BACK_PNG + CARD_BACKS; ++id) find(id, CardPath(id), FineCardPath(id));
  for (int id : OWN_PICTURES) find(id, OwnBitmapPath(id), FineOwnBitmapPath(id));
}

void TablePictures::SetSource(int resourceId, const QImage& image) {
  // A null background makes the next Background() draw it again.
  m_background = QImage();  // drawn again, perhaps from this one
  m_plain.insert(resourceId, image);
  // Dropping the cached size and both finer entries makes Plain, PlainSize and Source all use the
  // new image.
  m_plainSources.remove(resourceId);
  m_plainSizes.remove(resourceId);
  m_fineSources.remove(resourceId);
  m_fine.remove(resourceId);
}

const QImage& TablePictures::Plain(int resourceId) const {
  auto it = m_plain.find(resourceId);
  if (it == m_plain.end()) {
    const QString path = m_plainSources.value(resourceId);
    // Kept in a format the smooth scaling works in, so no resize converts them again.
    it = m_plain.insert(resourceId, path.isEmpty() ? QImage() : Workable(QImage(path)));
  }
  return *it;
}

QSize TablePictures::PlainSize(int resourceId) const {
  const auto it = m_plain.constFind(resourceId);
  if (it != m_plain.constEnd()) return it->size();
  // Only the header is read, once: where the finer picture is drawn, the plain one is never decoded.
  auto known = m_plainSizes.find(resourceId);
  if (known == m_plainSizes.end()) {
    const QString path = m_plainSources.value(resourceId);
    // An unreadable or missing file gives an invalid size, which Source treats as empty.
    known = m_plainSizes.insert(resourceId, path.isEmpty() ? QSize() : QImageReader(path).size());
  }
  return *known;
}

QImage TablePictures::Source(int resourceId, int deviceWidth, int plainWidth) const {
  const QSize plain = PlainSize(resourceId);
  // With plainWidth 128, a card 100 device pixels wide uses the plain picture, while one 200 wide
  // tries the finer one; the default deviceWidth of 0 prefers the plain picture whenever its size
  // is known.
  if (!plain.isEmpty() && deviceWidth <= std::min(plain.width(), plainWidth)) {
    const QImage& img = Plain(resourceId);
    if (!img.isNull()) return img;
  }
  // Enlarged, or the plain one is missing.
  if (m_fineSources.contains(resourceId)) {
    auto it = m_fine.find(resourceId);
    if (it == m_fine.end())
      it = m_fine.insert(resourceId, Workable(QImage(m_fineSources.value(resourceId))));
    if (!it->isNull()) return *it;
  }
  return Plain(resourceId);
}

QImage TablePictures::DeviceImage(int w, int h, QImage::Format format) const {
  // The logical size times the ratio, rounded, at least 1: 71 x 96 at 1.5 gives 107 x 144. The
  // pixels are not cleared, so each caller fills or replaces them.
  QImage img(std::max(1, static_cast<int>(std::lround(w * m_dpr))),
             std::max(1, static_cast<int>(std::lround(h * m_dpr))), format);
  return img;
}

void TablePictures::Rebuild(const TableLayout& layout, int bgColor, int cardBack, qreal devicePixelRatio) {
  // A ratio of zero or less is taken as 1.
  m_dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // Must run before MakePackEdge, which uses the layout and the mask that Reload sets.
  Reload(layout, bgColor, cardBack);
  // Faces depend on the size, so they are made again on request; Reload has just made the back.
  for (int i = 0; i < BACK_PICTURE; ++i) m_cards[i] = QImage();
  m_packEdges[0] = MakePackEdge(QColor(150, 150, 146));
  m_packEdges[1] = MakePackEdge(QColor(238, 238, 232));
  const int size = std::max(1, static_cast<int>(std::lround(layout.markerSize * m_dpr)));
  for (int bid = 1; bid <= 3; ++bid) {
    // The markers are square; a marker wider than 50 device pixels asks for the finer source.
    const QImage src = Source(FIRST_MARKER + bid, size, 50);
    m_markers[bid] = src.isNull() ? QImage()
                                  : src.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_markers[bid].setDevicePixelRatio(m_dpr);
  }
}

void TablePictures::Reload(const TableLayout& layout, int bgColor, int cardBack) {
  m_layout = layout;
  m_bgColor = bgColor;
  // The mask: inside the rounded outline of the card rectangle, edges smoothed.
  m_mask = DeviceImage(std::max(1, layout.cardW), std::max(1, layout.cardH), QImage::Format_ARGB32_Premultiplied);
  m_mask.fill(Qt::transparent);
  {
    QPainter p(&m_mask);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one device pixel on each side.
    p.fillPath(RoundedOutline(QRectF(m_dpr, m_dpr, m_mask.width() - 2 * m_dpr, m_mask.height() - 2 * m_dpr),
                              layout.corner * m_dpr),
               Qt::black);
  }
  // An out-of-range back falls back to the first back.
  if (cardBack < 0 || cardBack >= CARD_BACKS) cardBack = 0;
  m_cards[BACK_PICTURE] = MakeCard(FIRST_BACK_PNG + cardBack);
}

const QImage& TablePictures::Background() const {
  // Neither Rebuild nor Reload has run, so there is no layout to draw for.
  if (m_mask.isNull()) return m_background;  // no size yet
  // The same felt at the same size: the one drawn before is that picture already.
  const BackgroundKey key{m_bgColor, QSize(m_layout.width, m_layout.height), m_dpr};
  if (m_background.isNull() || key != m_backgroundKey) {
    m_backgroundKey = key;
    BuildBackground(m_bgColor);
  }
  return m_background;
}

void TablePictures::BuildBackground(int bgColor) const {
  m_background = DeviceImage(std::max(1, m_layout.width), std::max(1, m_layout.height), QImage::Format_RGB32);
  const QImage src = Source(BackgroundResource(bgColor), m_background.width(), SOURCE_TABLE_W);
  if (src.isNull()) {
    // Without a source, a plain felt colour.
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
  // White under the picture shows through any transparent parts of the source.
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
  // DestinationIn keeps each card pixel only as far as the mask covers it.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, m_mask);
  p.end();
  card.setDevicePixelRatio(m_dpr);
  return card;
}

QImage TablePictures::MakePackEdge(const QColor& edge) const {
  QImage card(m_mask.width(), m_mask.height(), QImage::Format_ARGB32_Premultiplied);
  // A paper colour with no picture; only the outline colour differs between the two edges.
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

const QImage& TablePictures::Card(int picture) const {
  // A face depends on the size and the mask only, and Reload keeps both.
  QImage& card = m_cards[picture];
  // The back is never made here, because Reload makes it; without a mask, a face stays null.
  // Picture 0 comes from resource 1001.
  if (card.isNull() && picture != BACK_PICTURE && !m_mask.isNull()) card = MakeCard(FIRST_CARD_PNG + picture);
  return card;
}

const QImage& TablePictures::DiggerMarker(int bid) const {
  static const QImage none;
  // A bid outside 1..3 gets a shared null image.
  if (bid < 1 || bid > 3) return none;
  return m_markers[bid];
}

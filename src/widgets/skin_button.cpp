/*
 * Draws a button from one picture per state and clips both its shape and its clicks to a mask
 * picture. SetPictures either sizes the button to its normal picture or, once SetFinePictures has
 * made the button scalable, keeps the given pictures as a source. In that case FitToSize rescales
 * the source to the button's device-pixel size on every resize and on showing, switching to the
 * finer files when the source would have to be enlarged. ApplyPictures turns the pictures in force
 * into a greyed fallback and a window mask, and Current picks the one to paint.
 */
#include "widgets/skin_button.h"

#include <QBitmap>
#include <QFile>
#include <QPainter>

#include "widgets/ui_language.h"

namespace {
// Mask pictures are opaque black where the button is.
bool IsInside(const QImage& mask, const QPoint& pos) {
  // A point counts as inside only on a mostly opaque, dark pixel: (0,0,0,255) is inside, while a
  // white or half-transparent pixel is not; points off the image are outside.
  if (!mask.rect().contains(pos)) return false;
  const QRgb px = mask.pixel(pos);
  return qAlpha(px) > 127 && qGray(px) < 128;
}
}  // namespace

QString OwnBitmapPath(int resourceId) {
  // The English picture is used only where one exists; otherwise the common picture serves every
  // language.
  if (ShownLanguage() == UiLanguage::English) {
    const QString english = QStringLiteral(":/res/en/%1.png").arg(resourceId);
    if (QFile::exists(english)) return english;
  }
  return QStringLiteral(":/res/%1.png").arg(resourceId);
}

QPixmap OwnBitmap(int resourceId) {
  // Resource number 0 (or less) gives a null pixmap, which is how SkinFromResources reads "none".
  if (resourceId <= 0) return {};
  return QPixmap(OwnBitmapPath(resourceId));
}

SkinPictures SkinFromResources(int normal, int pressed, int hover, int disabled, int focus, int mask) {
  return {OwnBitmap(normal), OwnBitmap(pressed), OwnBitmap(hover),
          OwnBitmap(disabled), OwnBitmap(focus), OwnBitmap(mask)};
}

QString FineOwnBitmapPath(int resourceId) {
  QStringList candidates;
  if (ShownLanguage() == UiLanguage::English) candidates << QStringLiteral(":/hd/res/en/%1.png").arg(resourceId);
  // The felt's finer copies are photographs (JPEG).
  candidates << QStringLiteral(":/hd/res/%1.png").arg(resourceId) << QStringLiteral(":/hd/res/%1.jpg").arg(resourceId);
  // The first path that exists wins, in the order English PNG, PNG, JPEG; if none exists the
  // result is an empty string.
  for (const QString& path : candidates)
    if (QFile::exists(path)) return path;
  return QString();
}

FineSkinFiles FineSkinFromResources(int normal, int pressed, int hover, int disabled, int focus, int mask) {
  // Id 0 gives an empty path, which Load turns into a null pixmap.
  const auto fine = [](int id) { return id > 0 ? FineOwnBitmapPath(id) : QString(); };
  return {fine(normal), fine(pressed), fine(hover), fine(disabled), fine(focus), fine(mask)};
}

SkinPictures FineSkinFiles::Load() const {
  const auto load = [](const QString& path) { return path.isEmpty() ? QPixmap() : QPixmap(path); };
  return {load(normal), load(pressed), load(hover), load(disabled), load(focus), load(mask)};
}

SkinButton::SkinButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void SkinButton::SetPictures(const SkinPictures& pictures) {
  m_plain = pictures;
  // When scalable, the button keeps its size and the new pictures are refitted to it; otherwise
  // the button takes the size of its normal picture.
  if (m_scalable) {
    FitToSize();
    return;
  }
  ApplyPictures(pictures);
  if (!pictures.normal.isNull()) resize(pictures.normal.size());
}

void SkinButton::SetFinePictures(const FineSkinFiles& fine) {
  // The old fine pictures are dropped and are decoded again only when FitToSize first needs them;
  // no code sets m_scalable back to false.
  m_fineFiles = fine;
  m_fine = SkinPictures();
  m_fineLoaded = false;
  m_scalable = true;
  FitToSize();
}

void SkinButton::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  if (m_scalable) FitToSize();
}

void SkinButton::showEvent(QShowEvent* event) {
  QAbstractButton::showEvent(event);
  if (m_fitPending) FitToSize();
}

void SkinButton::FitToSize() {
  // Sizes a hidden button goes through are never seen: only the one it is shown at counts.
  m_fitPending = !isVisible();
  // A hidden button defers the fit, and showEvent performs it.
  if (m_fitPending) return;
  const qreal dpr = devicePixelRatioF();
  // For example, a 100×40 button at a pixel ratio of 1.5 needs 150×60 device pixels.
  const QSize device(qRound(width() * dpr), qRound(height() * dpr));
  const QPixmap& plain = m_plain.normal;
  // A plain normal picture of 120×48 against 150×60 device pixels counts as enlarged, and so does
  // a missing plain picture.
  const bool enlarged = plain.isNull() || device.width() > plain.width() || device.height() > plain.height();
  // The fine files are read at most once per SetFinePictures, even when they are missing, so
  // repeated resizes do not look for them again.
  if (enlarged && !m_fineLoaded) {
    m_fine = m_fineFiles.Load();
    m_fineLoaded = true;
  }
  // Falls back to the plain pictures when no fine normal picture was found.
  const SkinPictures& from = enlarged && !m_fine.normal.isNull() ? m_fine : m_plain;
  const auto fit = [&](const QPixmap& picture) {
    if (picture.isNull() || device.isEmpty()) return QPixmap();
    QPixmap scaled = picture.size() == device
                         ? picture
                         : picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With the ratio set, a 150×60 pixmap paints over 100×40 logical pixels.
    scaled.setDevicePixelRatio(dpr);
    return scaled;
  };
  SkinPictures scaled{fit(from.normal), fit(from.pressed), fit(from.hover), fit(from.disabled), fit(from.focus),
                      QPixmap()};
  // The mask stays sharp-edged, at the button's own size.
  if (!from.mask.isNull() && !size().isEmpty())
    scaled.mask = from.mask.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  ApplyPictures(scaled);
}

void SkinButton::ApplyPictures(const SkinPictures& pictures) {
  m_pictures = pictures;
  m_maskImage = pictures.mask.isNull() ? QImage() : pictures.mask.toImage();
  m_greyed = QPixmap();
  // The greyed copy is made only when there is no disabled picture; each pixel is set to its own
  // gray value and keeps its alpha.
  if (pictures.disabled.isNull() && !pictures.normal.isNull()) {
    QImage grey = pictures.normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
      for (int x = 0; x < grey.width(); ++x) {
        const int g = qGray(line[x]);
        line[x] = qRgba(g, g, g, qAlpha(line[x]));
      }
    }
    m_greyed = QPixmap::fromImage(grey);
    m_greyed.setDevicePixelRatio(pictures.normal.devicePixelRatio());
  }
  if (!m_maskImage.isNull()) {
    QImage inside(m_maskImage.size(), QImage::Format_Mono);
    // Index 1 must be black (color1, shown): a new mono image has it white.
    inside.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Everything starts at index 0 (outside); only the inside pixels are set to 1.
    inside.fill(0);
    for (int y = 0; y < m_maskImage.height(); ++y)
      for (int x = 0; x < m_maskImage.width(); ++x)
        if (IsInside(m_maskImage, {x, y})) inside.setPixel(x, y, 1);
    setMask(QBitmap::fromImage(inside));
  } else {
    clearMask();
  }
  update();
}

QSize SkinButton::sizeHint() const {
  // Without a normal picture, the hint falls back to 73×28.
  return m_pictures.normal.isNull() ? QSize(73, 28) : m_pictures.normal.size();
}

const QPixmap& SkinButton::Current() const {
  // The checks run in order of precedence: disabled, then pressed or checked, then hover, then
  // focus, then normal; a missing state picture falls through to the next check.
  if (!isEnabled()) return m_pictures.disabled.isNull() ? m_greyed : m_pictures.disabled;
  if ((isDown() || isChecked()) && !m_pictures.pressed.isNull()) return m_pictures.pressed;
  if (m_hover && !m_pictures.hover.isNull()) return m_pictures.hover;
  if (hasFocus() && !m_pictures.focus.isNull()) return m_pictures.focus;
  return m_pictures.normal;
}

void SkinButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap& pic = Current();
  if (!pic.isNull()) {
    // The pixmap is drawn unscaled, and its device pixel ratio determines the logical size it
    // covers.
    p.drawPixmap(0, 0, pic);
    return;
  }
  // No pictures: a plain labelled button so the control stays usable.
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(isEnabled() ? QColor(250, 214, 120) : QColor(170, 170, 170));
  p.setPen(QColor(90, 60, 20));
  p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 6, 6);
  p.drawText(rect(), Qt::AlignCenter, text());
}

bool SkinButton::hitButton(const QPoint& pos) const {
  // Without a mask, the whole rectangle takes clicks.
  if (m_maskImage.isNull()) return rect().contains(pos);
  return IsInside(m_maskImage, pos);
}

void SkinButton::enterEvent(QEnterEvent* event) {
  // The hover picture follows m_hover, which enter and leave set (WA_Hover was set in the
  // constructor); update() repaints so the change shows.
  m_hover = true;
  update();
  QAbstractButton::enterEvent(event);
}

void SkinButton::leaveEvent(QEvent* event) {
  m_hover = false;
  update();
  QAbstractButton::leaveEvent(event);
}

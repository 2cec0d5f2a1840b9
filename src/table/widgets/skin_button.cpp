/*
 * Loads button pictures from the resources, taking an English variant when English is shown and
 * one exists. SkinButton draws the picture that fits its state, makes a grey copy of the normal
 * picture when there is no disabled one, and shapes both the widget and its clickable area by the
 * mask picture. SetPictures sets the size, the mask and the grey copy together, so every new set
 * of pictures goes through it.
 */
#include "table/widgets/skin_button.h"

#include <QBitmap>
#include <QFile>
#include <QPainter>

#include "table/widgets/ui_language.h"

namespace {
// Mask pictures are opaque black where the button is.
bool IsInside(const QImage& mask, const QPoint& pos) {
  if (!mask.rect().contains(pos)) return false;
  const QRgb px = mask.pixel(pos);
  // A mask pixel counts as inside only when it is mostly opaque (alpha above 127) and dark (grey
  // below 128).
  return qAlpha(px) > 127 && qGray(px) < 128;
}
}  // namespace

QString OwnBitmapPath(int resourceId) {
  // Without an English picture the default one is used.
  if (ShownLanguage() == UiLanguage::English) {
    const QString english = QStringLiteral(":/res/en/%1.png").arg(resourceId);
    if (QFile::exists(english)) return english;
  }
  return QStringLiteral(":/res/%1.png").arg(resourceId);
}

QPixmap OwnBitmap(int resourceId) {
  // Zero or negative ids give a null pixmap, which the button treats as no picture for that state.
  if (resourceId <= 0) return {};
  return QPixmap(OwnBitmapPath(resourceId));
}

SkinPictures SkinFromResources(int normal, int pressed, int hover, int disabled, int focus, int mask) {
  return {OwnBitmap(normal), OwnBitmap(pressed), OwnBitmap(hover),
          OwnBitmap(disabled), OwnBitmap(focus), OwnBitmap(mask)};
}

SkinButton::SkinButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void SkinButton::SetPictures(const SkinPictures& pictures) {
  m_pictures = pictures;
  m_maskImage = pictures.mask.isNull() ? QImage() : pictures.mask.toImage();
  // Cleared first so a grey copy of earlier pictures never outlives them.
  m_greyed = QPixmap();
  if (pictures.disabled.isNull() && !pictures.normal.isNull()) {
    // Each pixel becomes its grey level with its alpha kept, so the shape stays the same.
    QImage grey = pictures.normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
      for (int x = 0; x < grey.width(); ++x) {
        const int g = qGray(line[x]);
        line[x] = qRgba(g, g, g, qAlpha(line[x]));
      }
    }
    m_greyed = QPixmap::fromImage(grey);
  }
  // The widget takes the normal picture's size; without one it keeps its size.
  if (!pictures.normal.isNull()) resize(pictures.normal.size());
  if (!m_maskImage.isNull()) {
    QImage inside(m_maskImage.size(), QImage::Format_Mono);
    // Index 1 must be black (color1, shown): a new mono image has it white.
    inside.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // 0 is white, outside; only the pixels IsInside accepts are set to 1.
    inside.fill(0);
    for (int y = 0; y < m_maskImage.height(); ++y)
      for (int x = 0; x < m_maskImage.width(); ++x)
        if (IsInside(m_maskImage, {x, y})) inside.setPixel(x, y, 1);
    // The bitmap clips both painting and mouse events to the button's shape.
    setMask(QBitmap::fromImage(inside));
  } else {
    clearMask();
  }
  update();
}

QSize SkinButton::sizeHint() const {
  // 73 by 28 when there is no normal picture.
  return m_pictures.normal.isNull() ? QSize(73, 28) : m_pictures.normal.size();
}

const QPixmap& SkinButton::Current() const {
  // Order of choice: disabled, then pressed or checked, hover, focus, normal; a missing picture
  // falls through to the next.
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
    p.drawPixmap(0, 0, pic);
    return;
  }
  // No pictures: a plain labelled button so the control stays usable.
  p.setRenderHint(QPainter::Antialiasing);
  // Gold when enabled, grey when disabled.
  p.setBrush(isEnabled() ? QColor(250, 214, 120) : QColor(170, 170, 170));
  p.setPen(QColor(90, 60, 20));
  p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 6, 6);
  p.drawText(rect(), Qt::AlignCenter, text());
}

bool SkinButton::hitButton(const QPoint& pos) const {
  // Without a mask the whole rectangle takes clicks.
  if (m_maskImage.isNull()) return rect().contains(pos);
  return IsInside(m_maskImage, pos);
}

void SkinButton::enterEvent(QEnterEvent* event) {
  // Hover is tracked here because Current() reads it when the button repaints.
  m_hover = true;
  update();
  QAbstractButton::enterEvent(event);
}

void SkinButton::leaveEvent(QEvent* event) {
  m_hover = false;
  update();
  QAbstractButton::leaveEvent(event);
}

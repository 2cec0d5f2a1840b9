#include "table/avatar_button.h"

#include <QPainter>

#include "flow/table_layout.h"

AvatarButton::AvatarButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  resize(AVATAR_BUTTON_W, AVATAR_BUTTON_H);
}

void AvatarButton::SetAvatar(const QPixmap& picture) {
  m_picture = picture;
  update();
}

void AvatarButton::SetPictureSize(int size) {
  m_size = size;
  repaint();
}

void AvatarButton::paintEvent(QPaintEvent*) {
  if (m_picture.isNull() || m_size <= 0) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture size is given for the design's 72-pixel picture; the button
  // may be larger or smaller.
  const int full = width();
  const int size = std::min(m_size, AVATAR_BUTTON_W) * full / AVATAR_BUTTON_W;
  const QRect target((full - size) / 2, (full - size) / 2, size, size);
  p.drawPixmap(target, m_picture);
  if (isDown()) p.fillRect(target, QColor(0, 0, 0, 50));
}

/*
 * Draws a link-styled button from a picture and a caption, and opens its URL on a click through
 * OpenOrShowWhere, with the button's window as the parent. Two flags, one set by hover and one by
 * Tab focus, decide the lit look, and each change calls update so that paintEvent redraws.
 */
#include "table/dialogs/link_button.h"

#include <QFocusEvent>
#include <QPainter>

#include "widgets/desktop_opener.h"
#include "widgets/skin_button.h"

namespace {
constexpr int HAND_CURSOR = 165;
constexpr QPoint HAND_HOT_SPOT(10, 1);  // the finger tip of picture 165
constexpr int CAPTION_LEFT = 22;        // right of the globe in picture 175
}  // namespace

QCursor HandCursor() {
  const QPixmap hand = OwnBitmap(HAND_CURSOR);
  if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
  // The hot spot puts the click point at the fingertip rather than at the picture's top-left
  // corner.
  return QCursor(hand, HAND_HOT_SPOT.x(), HAND_HOT_SPOT.y());
}

LinkButton::LinkButton(const QPixmap& picture, const QString& caption, const QUrl& target, QWidget* parent)
    : QAbstractButton(parent), m_picture(picture), m_target(target) {
  setText(caption);
  setToolTip(target.toString());
  setCursor(HandCursor());
  setAttribute(Qt::WA_Hover);
  // Sized from sizeHint at once, so the caller only has to move it.
  resize(sizeHint());
  connect(this, &QAbstractButton::clicked, this, &LinkButton::Open);
}

QSize LinkButton::sizeHint() const {
  if (!m_picture.isNull()) return m_picture.size();
  // Without a picture: the caption's width after the caption offset plus 4 pixels, and 18 pixels
  // high.
  return QSize(CAPTION_LEFT + fontMetrics().horizontalAdvance(text()) + 4, 18);
}

void LinkButton::Open() { OpenOrShowWhere(window(), m_target); }

void LinkButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_picture.isNull()) p.drawPixmap(0, 0, m_picture);
  const bool lit = m_hover || m_tabbedTo;
  p.setPen(lit ? QColor(255, 0, 0) : QColor(0, 0, 255));
  QFont f = font();
  f.setUnderline(lit);
  p.setFont(f);
  // The caption starts CAPTION_LEFT pixels in, so the left part of the picture stays uncovered.
  p.drawText(rect().adjusted(CAPTION_LEFT, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void LinkButton::enterEvent(QEnterEvent* event) {
  m_hover = true;
  update();
  QAbstractButton::enterEvent(event);
}

void LinkButton::leaveEvent(QEvent* event) {
  m_hover = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void LinkButton::focusInEvent(QFocusEvent* event) {
  // The focus the box gives its first control when it opens does not light the link.
  m_tabbedTo = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  update();
  QAbstractButton::focusInEvent(event);
}

void LinkButton::focusOutEvent(QFocusEvent* event) {
  // Any loss of focus unlights it, whatever the reason.
  m_tabbedTo = false;
  update();
  QAbstractButton::focusOutEvent(event);
}

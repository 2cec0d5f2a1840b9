#include "table/table_canvas.h"

#include <QPaintEvent>
#include <QPainter>

TableCanvas::TableCanvas(const QImage& buffer, CanvasInput& input, QWidget* parent)
    : QWidget(parent), m_buffer(buffer), m_input(input) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // The table holds the keyboard focus, so that the menu bar hands it back
  // after a menu is left with Escape (its letters would open menus).
  setFocusPolicy(Qt::ClickFocus);
}

void TableCanvas::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // The buffer may hold more pixels than the widget has points (a high-density screen).
  const qreal dpr = m_buffer.devicePixelRatio();
  const QRect whole(QPoint(0, 0), m_buffer.deviceIndependentSize().toSize());
  for (const QRect& r : event->region()) {
    p.drawImage(QRectF(r), m_buffer, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    // Outside the buffer (a resize not yet composed) stays dark, not garbage.
    const QRect inside = r.intersected(whole);
    if (inside != r) {
      const QRegion rest = QRegion(r).subtracted(inside);
      for (const QRect& o : rest) p.fillRect(o, QColor(20, 60, 40));
    }
  }
}

void TableCanvas::mousePressEvent(QMouseEvent* event) { m_input.CanvasPress(event); }
void TableCanvas::mouseReleaseEvent(QMouseEvent* event) { m_input.CanvasRelease(event); }
void TableCanvas::mouseDoubleClickEvent(QMouseEvent* event) { m_input.CanvasDoubleClick(event); }
void TableCanvas::mouseMoveEvent(QMouseEvent* event) { m_input.CanvasMove(event); }
void TableCanvas::resizeEvent(QResizeEvent*) { m_input.CanvasResized(); }

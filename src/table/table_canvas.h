// The client area of the table window: it shows the composed table and
// passes the mouse on. It never composes anything itself.
#pragma once

#include <QImage>
#include <QWidget>

class CanvasInput {
 public:
  virtual ~CanvasInput() = default;
  virtual void CanvasPress(QMouseEvent* event) = 0;
  virtual void CanvasRelease(QMouseEvent* event) = 0;
  virtual void CanvasDoubleClick(QMouseEvent* event) = 0;
  virtual void CanvasMove(QMouseEvent* event) = 0;
  virtual void CanvasResized() = 0;
};

class TableCanvas : public QWidget {
  Q_OBJECT
 public:
  TableCanvas(const QImage& buffer, CanvasInput& input, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const QImage& m_buffer;
  CanvasInput& m_input;
};

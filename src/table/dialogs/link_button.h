// A picture button that reads like a web link: the picture at the left, the
// caption in blue beside it (red while the mouse is over it or the Tab key
// has brought the focus to it), a hand cursor, and a click opens the link's page in the browser
// (or, when nothing can open it, names the address in a message box).
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QUrl>

class LinkButton : public QAbstractButton {
  Q_OBJECT
 public:
  LinkButton(const QPixmap& picture, const QString& caption, const QUrl& target, QWidget* parent);
  const QUrl& Target() const { return m_target; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Open();

  QPixmap m_picture;
  QUrl m_target;
  bool m_hover = false;
  bool m_tabbedTo = false;
};

// The hand cursor (resource 165), or the system's pointing hand without it.
QCursor HandCursor();

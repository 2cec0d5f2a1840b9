// The avatar buttons of the table: a transparent button that shows a seat's
// avatar picture, scaled to a size that the avatar change animation varies.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class AvatarButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit AvatarButton(QWidget* parent = nullptr);
  // The picture is scaled to the button's width; give it at least that many
  // device pixels to keep it sharp.
  void SetAvatar(const QPixmap& picture);
  // Draws the picture at size x size (72 being the whole width at the design
  // size), centred in the square at the top of the button.
  void SetPictureSize(int size);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_picture;
  int m_size = 72;
};

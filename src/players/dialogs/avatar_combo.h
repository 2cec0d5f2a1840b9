// The avatar chooser of the player editors: one entry per avatar, picture only.
#pragma once

#include <QComboBox>

class AvatarCombo : public QComboBox {
 public:
  explicit AvatarCombo(QWidget* parent);
  int Avatar() const { return currentIndex(); }
  // Out-of-range values select the first avatar.
  void SetAvatar(int avatar);
};

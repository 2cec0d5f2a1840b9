// The avatar chooser of the player editors: one entry per avatar, picture only.
// Its list opens as a grid of all the avatars, small enough for any screen.
#pragma once

#include <QComboBox>

class QListWidget;

class AvatarCombo : public QComboBox {
 public:
  explicit AvatarCombo(QWidget* parent);
  int Avatar() const { return currentIndex(); }
  // Out-of-range values select the first avatar.
  void SetAvatar(int avatar);

  void showPopup() override;
  void hidePopup() override;
  // The grid that showPopup opens (null before the first time).
  QListWidget* Grid() const { return m_grid; }

 private:
  void BuildGrid();
  void Choose(int avatar);
  QListWidget* m_grid = nullptr;
};

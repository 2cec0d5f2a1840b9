#include "players/dialogs/avatar_combo.h"

#include "players/card_player.h"
#include "table/widgets/avatar_icons.h"

namespace {
constexpr int PICTURE_SIZE = 36;
}

AvatarCombo::AvatarCombo(QWidget* parent) : QComboBox(parent) {
  setIconSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
  setMaxVisibleItems(8);
  for (int i = 0; i < AVATAR_COUNT; ++i) {
    const QPixmap picture = AvatarPixmap(i, PICTURE_SIZE);
    // Without the picture file the entry shows its number, so it can still be told apart.
    if (picture.isNull())
      addItem(QString::number(i + 1));
    else
      addItem(QIcon(picture), QString());
  }
  setCurrentIndex(0);
}

void AvatarCombo::SetAvatar(int avatar) {
  setCurrentIndex(avatar >= 0 && avatar < AVATAR_COUNT ? avatar : 0);
}

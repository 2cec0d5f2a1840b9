// The avatar chooser opens as a grid of every avatar that fits a small screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include "players/card_player.h"
#include "players/dialogs/avatar_combo.h"

namespace {

TEST(AvatarCombo, OpensAsAGridOnTheScreenAndChoosesByClick) {
  QWidget dialog;
  dialog.resize(300, 200);
  auto* combo = new AvatarCombo(&dialog);
  dialog.show();
  combo->showPopup();
  QListWidget* grid = combo->Grid();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->isVisible());
  ASSERT_EQ(grid->count(), AVATAR_COUNT);

  // Several avatars side by side in each row, every one of them in view.
  const int top = grid->visualItemRect(grid->item(0)).top();
  int perRow = 0;
  while (perRow < grid->count() && grid->visualItemRect(grid->item(perRow)).top() == top) ++perRow;
  EXPECT_GE(perRow, 5);
  for (int i = 0; i < grid->count(); ++i)
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(i)))) << i;
  // Small enough for a 1024 x 600 netbook screen, and placed on the screen.
  EXPECT_LE(grid->height(), 320);
  EXPECT_LE(grid->width(), 400);
  EXPECT_TRUE(combo->screen()->availableGeometry().contains(grid->frameGeometry()));

  const QRect seventh = grid->visualItemRect(grid->item(7));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, seventh.center());
  EXPECT_EQ(combo->Avatar(), 7);
  EXPECT_FALSE(grid->isVisible());
}

}  // namespace

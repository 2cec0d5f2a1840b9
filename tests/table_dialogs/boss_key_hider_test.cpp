// Hiding and restoring the game's windows: the table and an open modal dialog
// disappear without ending the dialog, the game goes quiet, and everything
// comes back in order with the sound as it was.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>

#include "dialog_driver.h"
#include "table/boss_key/boss_key_hider.h"

namespace {

// Records the order in which windows are shown.
class ShowLog : public QObject {
 public:
  // Window titles in the order their Show events arrive.
  std::vector<QString> shown;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown.push_back(static_cast<QWidget*>(watched)->windowTitle());
    // Returning false lets the Show event still reach the widget.
    return false;
  }
};

TEST(BossKeyHider, HidesAndRestoresAModalDialogWithoutEndingIt) {
  QDialog table;
  table.setWindowTitle(QStringLiteral("Quillan - 小明"));
  table.show();
  int renders = 0;
  // The callback counts renders; over one hide-and-restore pair it runs once.
  BossKeyHider hider(&table, [&] { ++renders; });
  int soundOn = 1, soundSaved = 0;

  QDialog options(&table);
  options.setWindowTitle(QStringLiteral("选项"));
  bool hiddenBoth = false, shownBoth = false;
  // Both toggles happen inside the options dialog's own modal loop, so its exec must still return
  // normally afterwards.
  WhenModal([&](QWidget*) {
    hider.Toggle(soundOn, soundSaved);
    // Settle lets the queued hide events run before visibility is read.
    Settle();
    hiddenBoth = !table.isVisible() && !options.isVisible();
    // Hiding silences the game and keeps the previous sound setting in soundSaved.
    EXPECT_EQ(soundOn, 0);
    EXPECT_EQ(soundSaved, 1);
    hider.Toggle(soundOn, soundSaved);
    Settle();
    shownBoth = table.isVisible() && options.isVisible();
    options.accept();
  });
  EXPECT_EQ(options.exec(), QDialog::Accepted) << "hiding did not cancel the dialog";
  EXPECT_TRUE(hiddenBoth);
  EXPECT_TRUE(shownBoth);
  EXPECT_EQ(soundOn, 1);
  EXPECT_EQ(renders, 1);
}

TEST(BossKeyHider, RestoresTheTableFirstThenTheDialogsInTheirOrder) {
  QDialog table;
  table.setWindowTitle(QStringLiteral("Quillan - 小明"));
  table.show();
  QDialog about(&table), newGame(&table);
  about.setWindowTitle(QStringLiteral("关于Quillan"));
  newGame.setWindowTitle(QStringLiteral("新游戏"));
  // A message box is included to show that box dialogs are restored as well.
  QMessageBox box(QMessageBox::Question, QStringLiteral("警告"), QStringLiteral("?"), QMessageBox::Yes, &table);
  for (QWidget* w : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&box), static_cast<QWidget*>(&newGame)})
    w->show();
  QDialog closed(&table);
  // This dialog was never shown, so restoring must not bring it up.
  closed.setWindowTitle(QStringLiteral("编辑玩家"));  // not open: stays hidden

  BossKeyHider hider(&table, nullptr);
  int soundOn = 0, soundSaved = 1;
  hider.Toggle(soundOn, soundSaved);
  // The value saved at hide time is the sound state then, which here is off.
  EXPECT_EQ(soundSaved, 0) << "a silent table stays silent";
  for (QWidget* w : {static_cast<QWidget*>(&table), static_cast<QWidget*>(&about), static_cast<QWidget*>(&box),
                     static_cast<QWidget*>(&newGame)})
    EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();

  // The filter is installed after hiding, so only the restore's Show events are logged.
  ShowLog log;
  for (QWidget* w : {static_cast<QWidget*>(&table), static_cast<QWidget*>(&about), static_cast<QWidget*>(&box),
                     static_cast<QWidget*>(&newGame), static_cast<QWidget*>(&closed)})
    w->installEventFilter(&log);
  // Restoring sets soundOn from soundSaved, not from what was saved at hide time.
  soundSaved = 1;  // what the hider keeps is what comes back
  hider.Toggle(soundOn, soundSaved);
  EXPECT_EQ(soundOn, 1);
  // The table comes first, then New Game, About and finally the message box.
  EXPECT_EQ(log.shown, (std::vector<QString>{QStringLiteral("Quillan - 小明"), QStringLiteral("新游戏"),
                                             QStringLiteral("关于Quillan"), QStringLiteral("警告")}));
  EXPECT_FALSE(closed.isVisible());
}

}  // namespace

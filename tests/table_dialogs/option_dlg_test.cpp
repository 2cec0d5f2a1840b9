// The options dialog: choosing a card back, OK storing every option, and the
// boss key registered only when it changed, with the failure keeping the
// dialog open and nothing stored.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "dialog_driver.h"
#include "fake_registrar.h"
#include "table/boss_key/hot_key_modifiers.h"
#include "table/dialogs/hot_key_edit.h"
#include "table/dialogs/option_dlg.h"

namespace {

// A known set of options, with soundSaved starting at 1 and a registrar that succeeds unless told
// otherwise.
class OptionDlgTest : public ::testing::Test {
 protected:
  OptionDlgTest() {
    human.cardBack = 2;
    human.soundOn = 1;
    human.animFrames = 3;
    human.clockwise = 0;
    human.sortBigFirst = 1;
    human.bgColor = 1;
  }
  static void PressOK(QWidget* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("ok"))->click(); }
  // Static, so thumbnail positions are known before the dialog exists.
  static QPoint CentreOf(int back) { return COptionDlg::ThumbnailRect(back).center(); }

  CARDPLAYER human;
  int soundSaved = 1;
  FakeRegistrar registrar;
};

TEST_F(OptionDlgTest, DoubleClickOnADesignAcceptsWithIt) {
  const CARDPLAYER before = human;
  COptionDlg dlg(human, soundSaved, &registrar, nullptr);
  // A double click on design 7 both selects it and accepts the dialog.
  WhenModal([](QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, CentreOf(7)); });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_EQ(human.cardBack, 7);
  EXPECT_EQ(human.animFrames, before.animFrames);
  EXPECT_EQ(human.bgColor, before.bgColor);
  EXPECT_EQ(human.sortBigFirst, before.sortBigFirst);
  // The boss key is unchanged, so the registrar is never called.
  EXPECT_TRUE(registrar.calls.empty());
}

TEST_F(OptionDlgTest, ClicksSelectOnlyInsideAThumbnail) {
  COptionDlg dlg(human, soundSaved, &registrar, nullptr);
  dlg.show();
  const QRect r = COptionDlg::ThumbnailRect(6);
  // A thumbnail's outline and the gap beside it select nothing; a point one pixel inside the
  // outline does.
  QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, r.topLeft());  // on the outline
  EXPECT_EQ(dlg.SelectedBack(), 2);
  QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, QPoint(r.right() + 5, r.center().y()));  // in the gap
  EXPECT_EQ(dlg.SelectedBack(), 2);
  QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, r.topLeft() + QPoint(1, 1));
  EXPECT_EQ(dlg.SelectedBack(), 6);
  QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, CentreOf(9));
  EXPECT_EQ(dlg.SelectedBack(), 9);
  dlg.reject();
  EXPECT_EQ(human.cardBack, 2) << "cancel stores nothing";
}

TEST_F(OptionDlgTest, OkWithoutChangesLeavesTheBossKeyAlone) {
  const CARDPLAYER before = human;
  COptionDlg dlg(human, soundSaved, &registrar, nullptr);
  WhenModal(PressOK);
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(registrar.calls.empty());
  // Compares every byte of the struct, so an OK with no changes must alter nothing at all.
  EXPECT_EQ(0, std::memcmp(&before, &human, sizeof human));
}

TEST_F(OptionDlgTest, OkStoresEveryOption) {
  COptionDlg dlg(human, soundSaved, &registrar, nullptr);
  WhenModal([](QWidget* w) {
    w->findChild<QCheckBox*>(QStringLiteral("sound1036"))->setChecked(false);
    w->findChild<QCheckBox*>(QStringLiteral("clockwise1037"))->setChecked(true);
    w->findChild<QCheckBox*>(QStringLiteral("sort1048"))->setChecked(false);
    w->findChild<QComboBox*>(QStringLiteral("bgColor1057"))->setCurrentIndex(2);
    auto* frames = w->findChild<QSpinBox*>(QStringLiteral("frames1052"));
    frames->setFocus();
    // The spin box starts at 3 and stops at its maximum of 10.
    for (int i = 0; i < 20; ++i) QTest::keyClick(frames, Qt::Key_Up);  // stops at 10
    PressOK(w);
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_EQ(human.soundOn, 0);
  // Turning sound off also writes 0 into soundSaved.
  EXPECT_EQ(soundSaved, 0);
  EXPECT_EQ(human.clockwise, 1);
  EXPECT_EQ(human.sortBigFirst, 0);
  EXPECT_EQ(human.bgColor, 2);
  EXPECT_EQ(human.animFrames, 10);
}

TEST_F(OptionDlgTest, ANewKeyIsRegisteredWithConvertedModifiers) {
  COptionDlg dlg(human, soundSaved, &registrar, nullptr);
  WhenModal([](QWidget* w) {
    auto* edit = w->findChild<HotKeyEdit*>();
    edit->setFocus();
    // Alt+B is the sort check box's mnemonic elsewhere; in the control it is a key.
    QTest::keyClick(edit, Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier);
    PressOK(w);
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  // The old key is released first. Shift+Alt in control flags is 5, which the swap leaves 5 for
  // registration.
  EXPECT_EQ(registrar.calls, (std::vector<std::string>{"unregister", "register 66 5"}));
  EXPECT_EQ(human.hotKeyVk, 'B');
  // The player keeps the control's flags, not the converted ones.
  EXPECT_EQ(human.hotKeyMods, HOTKEYF_SHIFT | HOTKEYF_ALT);
  EXPECT_EQ(human.sortBigFirst, 1) << "the mnemonic did not reach the check box";
}

TEST_F(OptionDlgTest, AFailedRegistrationKeepsTheDialogOpenTheOldKeyAndStoresNothing) {
  registrar.succeed = false;
  const CARDPLAYER before = human;
  COptionDlg dlg(human, soundSaved, &registrar, nullptr);
  bool messageSeen = false;
  bool stillOpen = false;
  WhenModal([&](QWidget* w) {
    auto* edit = w->findChild<HotKeyEdit*>();
    edit->setFocus();
    // Alt alone is control flag 4, which converts to 1, giving "register 66 1".
    QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
    // This double click runs OK. It is queued before the message box watcher below, which ignores
    // the options dialog and keeps polling until the box appears.
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, CentreOf(4));
  });
  // The double click runs OK, whose message box opens its own modal loop.
  WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [&](QWidget* box) {
      auto* message = static_cast<QMessageBox*>(box);
      EXPECT_EQ(message->windowTitle(), QStringLiteral("消息"));
      EXPECT_EQ(message->text(), QStringLiteral("注册热键失败！"));
      EXPECT_EQ(message->icon(), QMessageBox::Information);
      EXPECT_EQ(message->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
      messageSeen = true;
      message->accept();
      // The check runs only after the box's loop has returned control to OK's handling.
      QTimer::singleShot(0, [&] {
        stillOpen = dlg.isVisible();
        dlg.reject();
      });
    });
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
  EXPECT_TRUE(messageSeen);
  EXPECT_TRUE(stillOpen);
  // Alt+B was refused; Ctrl+F10 is held again.
  EXPECT_EQ(registrar.calls,
            (std::vector<std::string>{"unregister", "register 66 1", "unregister", "register 121 2"}));
  // The card back clicked just before the failure is not stored either.
  EXPECT_EQ(0, std::memcmp(&before, &human, sizeof human));
  EXPECT_EQ(soundSaved, 1);
}

TEST_F(OptionDlgTest, AClearedKeyIsNoBossKeyStoredWithoutRegisteringOrAMessage) {
  // Like the real registrars, which have no key 0 to grab.
  registrar.succeed = false;
  COptionDlg dlg(human, soundSaved, &registrar, nullptr);
  QString message;
  // A message box would make this watcher reject the dialog, so exec would then return Rejected
  // and the test would fail.
  QTimer boxWatch;  // a message box would keep the dialog open: note it and give up
  boxWatch.callOnTimeout([&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
      dlg.reject();
    }
  });
  boxWatch.start(10);
  WhenModal([](QWidget* w) {
    auto* edit = w->findChild<HotKeyEdit*>();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(edit->text(), QStringLiteral("无"));
    PressOK(w);
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_EQ(message, QString());
  // The old key is released, and no Register call is made for key 0.
  EXPECT_EQ(registrar.calls, (std::vector<std::string>{"unregister"})) << "the old key is let go, none taken";
  EXPECT_EQ(human.hotKeyVk, 0);
  EXPECT_EQ(human.hotKeyMods, 0);
}

TEST(RegisterBossKey, KeyZeroIsNoKeyAndAlwaysSucceeds) {
  FakeRegistrar refusing;
  refusing.succeed = false;
  // Key 0 only unregisters and reports success, even when the registrar would refuse.
  EXPECT_TRUE(RegisterBossKey(&refusing, 0, HOTKEYF_CONTROL));
  EXPECT_EQ(refusing.calls, (std::vector<std::string>{"unregister"}));
  EXPECT_TRUE(RegisterBossKey(nullptr, 0, 0)) << "no registrar, no key: nothing to fail";
  // A real key fails when there is no registrar or when the registrar refuses it.
  EXPECT_FALSE(RegisterBossKey(nullptr, 'B', HOTKEYF_ALT));
  EXPECT_FALSE(RegisterBossKey(&refusing, 'B', HOTKEYF_ALT));
}

}  // namespace

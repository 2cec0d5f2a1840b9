/*
 * Drives the new-game dialog CGameLevelDlg through the dialogs it opens, the player chooser CHPDlg
 * and the add-player dialog, with ModalScript steps that act on each modal window as it appears.
 * It checks the human, game type and level the dialog hands back and what it writes into the
 * rosters. The fixture gives each test a temporary data folder. A settings file can be saved there
 * before the dialog is built, so its constructor can preselect the stored human.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include "modal_script.h"
#include "player_fixtures.h"
#include "players/dialogs/add_player_dlg.h"
#include "players/dialogs/game_level_dlg.h"
#include "players/dialogs/hp_dlg.h"
#include "players/dialogs/report_list.h"
#include "players/save_cfg_file.h"
#include "widgets/skin_button.h"

namespace {

class GameLevelDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
  // Ends in a slash, the form in which both the dialog and SaveSettings are given the folder here.
  std::string DataDir() const { return m_dir.path().toStdString() + "/"; }
  // A settings file whose first 4 bytes name `storedHuman`.
  void WriteSettings(const PlayerRosters& rosters, int storedHuman) {
    // The stored human is set on a copy of the rosters, so the caller's own m_currentHuman stays
    // as the test left it.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("save"));
    SettingsData data;
    data.rosters = rosters;
    data.rosters.m_currentHuman = storedHuman;
    ASSERT_TRUE(SaveSettings(DataDir(), data));
  }
  QTemporaryDir m_dir;
};

// Looks a button up by object name; a missing one is recorded as a failure under that name and
// comes back as nullptr.
QAbstractButton* Named(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QAbstractButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

// A script step receives the modal dialog itself, so the widget can be cast to QDialog and
// cancelled.
void Reject(QWidget* w) { static_cast<QDialog*>(w)->reject(); }

// With no humans, the dialog opens the chooser and the add dialog over it. Cancelling both gives
// nobody chosen, game type 0 and m_currentHuman still -1.
TEST_F(GameLevelDlgTest, FirstRunCancellingEveryDialogEndsWithNobodyChosen) {
  PlayerRosters rosters;
  CGameLevelDlg dialog(rosters, DataDir(), nullptr);
  EXPECT_EQ(dialog.windowTitle(), "新游戏");
  ModalScript script;
  script
      .When(Is<CAddPlayerDlg>(),
            [](QWidget* w) {
              // The add dialog's parent is the chooser, so this step can check that the chooser's
              // list is still empty and its OK button disabled.
              auto* chooser = qobject_cast<CHPDlg*>(w->parentWidget());
              ASSERT_NE(chooser, nullptr);
              EXPECT_EQ(chooser->findChild<ReportList*>("players")->rowCount(), 0);
              EXPECT_FALSE(ButtonNamed(chooser, "确定")->isEnabled());
              Reject(w);
            })
      .When(Is<CHPDlg>(), Reject);
  script.Start();
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(dialog.ChosenHuman(), -1);
  EXPECT_EQ(dialog.ChosenGameType(), 0);
  EXPECT_EQ(rosters.m_currentHuman, -1);
}

TEST_F(GameLevelDlgTest, FirstRunNewPlayerStartsAGameAndKeepsTheLevel) {
  PlayerRosters rosters;
  CGameLevelDlg dialog(rosters, DataDir(), nullptr);
  ModalScript script;
  script
      .When(Is<CAddPlayerDlg>(),
            [](QWidget* w) {
              w->findChild<QLineEdit*>("nickname")->setText("小明");
              ClickLater(ButtonNamed(w, "确定"));
            })
      .When(Is<CHPDlg>(), [](QWidget* w) { ClickLater(ButtonNamed(w, "确定")); })
      .When(Is<CGameLevelDlg>(), [](QWidget* w) {
        // A freshly added human starts at level 1. Picking level2 and then the baoji button gives
        // game type 2 and stores level 2 on the new human.
        EXPECT_TRUE(Named(w, "level1")->isChecked());  // a new human's level
        EXPECT_TRUE(Named(w, "avatar")->isVisible());
        Named(w, "level2")->click();
        ClickLater(Named(w, "baoji"));
      });
  script.Start();
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.ChosenHuman(), 0);
  EXPECT_EQ(dialog.ChosenGameType(), 2);
  EXPECT_EQ(dialog.ChosenLevel(), 2);
  EXPECT_EQ(rosters.m_currentHuman, 0);
  ASSERT_EQ(rosters.m_humanPlayers.Size(), 1);
  EXPECT_EQ(NicknameUtf8(rosters.m_humanPlayers.At(0)), "小明");
  EXPECT_EQ(rosters.m_humanPlayers.At(0).level, 2);
}

TEST_F(GameLevelDlgTest, PreselectsTheStoredHumanWithHisLevel) {
  const struct {
    int storedLevel, checked;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {7, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storedLevel);
    PlayerRosters rosters;
    AddHumans(rosters, 3);
    rosters.m_humanPlayers.At(2).level = c.storedLevel;
    WriteSettings(rosters, 2);
    CGameLevelDlg dialog(rosters, DataDir(), nullptr);
    EXPECT_EQ(dialog.ChosenHuman(), 2);
    EXPECT_EQ(dialog.ChosenLevel(), c.checked);
    // No exec() here: the clicks act on the dialog directly. threePlayers accepts with game type
    // 1, makes the stored human current and writes the newly picked level onto him.
    Named(&dialog, "level2")->click();
    Named(&dialog, "threePlayers")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenGameType(), 1);
    EXPECT_EQ(rosters.m_currentHuman, 2);
    EXPECT_EQ(rosters.m_humanPlayers.At(2).level, 2);
  }
}

TEST_F(GameLevelDlgTest, ChosenHumanComesFromTheTableOrAValidStoredIndex) {
  PlayerRosters rosters;
  AddHumans(rosters, 3);
  WriteSettings(rosters, 2);
  // A current human of 0 or more takes precedence over the settings file. A stored index of 9,
  // past the three humans, is ignored and gives -1.
  rosters.m_currentHuman = 0;  // a game is on: the file is not consulted
  EXPECT_EQ(CGameLevelDlg(rosters, DataDir(), nullptr).ChosenHuman(), 0);
  rosters.m_currentHuman = -1;
  WriteSettings(rosters, 9);  // names nobody
  EXPECT_EQ(CGameLevelDlg(rosters, DataDir(), nullptr).ChosenHuman(), -1);
}

// Picking 乙 (level 3) in the chooser updates the dialog's chosen human and level, but quitting
// still leaves the table as it was.
TEST_F(GameLevelDlgTest, ChoosingAHumanChecksHisLevel) {
  PlayerRosters rosters;
  rosters.m_humanPlayers.Append(Human("甲", 1));
  rosters.m_humanPlayers.Append(Human("乙", 3));
  rosters.m_currentHuman = 0;
  CGameLevelDlg dialog(rosters, DataDir(), nullptr);
  ModalScript script;
  script.When(Is<CGameLevelDlg>(), [](QWidget* w) { ClickLater(Named(w, "changePlayer")); })
      .When(Is<CHPDlg>(),
            [](QWidget* w) {
              w->findChild<ReportList*>("players")->SelectRow(1);
              ClickLater(ButtonNamed(w, "确定"));
            })
      .When(Is<CGameLevelDlg>(), [](QWidget* w) {
        auto* d = static_cast<CGameLevelDlg*>(w);
        EXPECT_EQ(d->ChosenHuman(), 1);
        EXPECT_EQ(d->ChosenLevel(), 3);
        ClickLater(Named(w, "quit"));
      });
  script.Start();
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(rosters.m_currentHuman, 0);  // only a started game changes who sits at the table
}

// The chooser is opened through the avatar button. Deleting the current human there and cancelling
// cancels the new game: nobody is chosen, m_currentHuman becomes -1 and one human is left.
TEST_F(GameLevelDlgTest, DeletingTheChosenHumanInTheChooserCancelsTheNewGame) {
  PlayerRosters rosters;
  AddHumans(rosters, 2);
  rosters.m_currentHuman = 0;
  CGameLevelDlg dialog(rosters, DataDir(), nullptr);
  ModalScript script;
  script.When(Is<CGameLevelDlg>(), [](QWidget* w) { ClickLater(Named(w, "avatar")); })
      .When(Is<CHPDlg>(), [](QWidget* w) { ClickLater(ButtonNamed(w, "删除玩家")); })
      .AnswerMessage("警告", "删除后不能恢复！\n要继续吗?", QMessageBox::Yes)
      .When(Is<CHPDlg>(), Reject);
  script.Start();
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(dialog.ChosenHuman(), -1);
  EXPECT_EQ(rosters.m_currentHuman, -1);
  EXPECT_EQ(rosters.m_humanPlayers.Size(), 1);
}

TEST_F(GameLevelDlgTest, PictureButtonsShowThroughTheirRoundedMask) {
  // The bitmap must load, or the mask checks below would test nothing. Each button must be 120 by
  // 35, with its centre inside the mask and its top-left corner outside it.
  ASSERT_FALSE(OwnBitmap(214).isNull());
  PlayerRosters rosters;
  CGameLevelDlg dialog(rosters, DataDir(), nullptr);
  for (const char* name : {"level1", "level2", "level3", "threePlayers", "baoji", "quit", "changePlayer"}) {
    SCOPED_TRACE(name);
    QAbstractButton* button = Named(&dialog, name);
    EXPECT_EQ(button->size(), QSize(120, 35));
    EXPECT_TRUE(button->mask().contains(button->rect().center()));
    EXPECT_FALSE(button->mask().contains(QPoint(0, 0)));
  }
}

}  // namespace

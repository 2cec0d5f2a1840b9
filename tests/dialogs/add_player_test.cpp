/*
 * Checks the add and edit player dialog against a roster of humans: which nicknames it refuses
 * with a warning, what a new record holds, what an edit keeps, and how much the nickname box
 * takes. Each test finds the "nickname" box by object name and fills it. Any warning the dialog is
 * expected to show is queued in a ModalScript before accept() is called. The test then reads the
 * dialog result and the roster.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <cstring>

#include "modal_script.h"
#include "player_fixtures.h"
#include "players/dialogs/add_player_dlg.h"
#include "players/dialogs/avatar_combo.h"

namespace {

// One nickname check: the text typed, the roster index being edited (-1 adds a new player), and
// the warning expected, or nullptr when the dialog should accept.
struct NicknameCase {
  const char* name;
  int editIndex;
  const char* refusal;  // nullptr: accepted
};

TEST(AddPlayerDlg, RefusesEmptyAndDuplicateHumanNicknames) {
  // The roster holds 甲 at 0 and 乙 at 1. Renaming index 1 to 甲 clashes with index 0, while index 0
  // may keep 甲 because it only matches itself.
  const NicknameCase cases[] = {
      {"", -1, "玩家姓名不能为空！"},
      {"甲", -1, "玩家\"甲\"已存在，请重新添加！"},
      {"甲", 1, "玩家\"甲\"已存在，请重新添加！"},  // renaming 乙 to 甲
      {"甲", 0, nullptr},                            // 甲 keeps his own name
      {"葡萄小丸子", -1, nullptr},                   // a virtual player's name is free for a human
  };
  for (const NicknameCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " edit " + std::to_string(c.editIndex));
    PlayerRosters rosters;
    rosters.m_humanPlayers.Append(Human("甲"));
    rosters.m_humanPlayers.Append(Human("乙"));
    CAddPlayerDlg dialog(rosters.m_humanPlayers, c.editIndex, nullptr);
    EXPECT_EQ(dialog.windowTitle(), c.editIndex < 0 ? "添加新玩家" : "编辑玩家");
    auto* box = dialog.findChild<QLineEdit*>("nickname");
    box->setText(QString::fromUtf8(c.name));
    // The script starts before accept(), since a refusal opens a modal warning that would
    // otherwise block the test; for an accepted name nothing is queued.
    ModalScript script;
    if (c.refusal) script.AnswerMessage("警告", QString::fromUtf8(c.refusal), QMessageBox::Ok);
    script.Start();
    dialog.accept();
    // A refused accept leaves the dialog open with result Rejected and the roster unchanged. For a
    // non-empty name the whole text is expected to be selected, ready to be typed over.
    if (c.refusal) {
      EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open
      EXPECT_EQ(rosters.m_humanPlayers.Size(), 2);
      EXPECT_EQ(NicknameUtf8(rosters.m_humanPlayers.At(1)), "乙");
      if (*c.name) {
        EXPECT_EQ(box->selectedText(), box->text());
      }
    } else {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      // ResultIndex() is the roster slot that received the name, whether it was appended or edited
      // in place.
      EXPECT_EQ(NicknameUtf8(rosters.m_humanPlayers.At(dialog.ResultIndex())), c.name);
    }
  }
}

TEST(AddPlayerDlg, NewPlayerStartsFromDefaultsAndEditKeepsStatistics) {
  PlayerRosters rosters;
  rosters.m_humanPlayers.Append(Human("甲", 3, 70));
  {
    CAddPlayerDlg add(rosters.m_humanPlayers, -1, nullptr);
    add.findChild<QLineEdit*>("nickname")->setText("新人");
    add.findChild<AvatarCombo*>("avatar")->setCurrentIndex(7);
    add.accept();
  }
  ASSERT_EQ(rosters.m_humanPlayers.Size(), 2);
  const CARDPLAYER& added = rosters.m_humanPlayers.At(1);
  // memcmp compares the records byte for byte, so any field the dialog sets besides avatar and
  // nickname makes this fail.
  CARDPLAYER expected;  // the default record with the chosen avatar and name
  expected.avatar = 7;
  SetNickname(expected, "新人");
  EXPECT_EQ(std::memcmp(&added, &expected, sizeof expected), 0);

  // Editing index 0 replaces only the nickname; the level 3 and score 70 given to Human() must
  // survive.
  CAddPlayerDlg edit(rosters.m_humanPlayers, 0, nullptr);
  auto* box = edit.findChild<QLineEdit*>("nickname");
  EXPECT_EQ(box->text(), "甲");
  box->setText("甲乙");
  edit.accept();
  EXPECT_EQ(NicknameUtf8(rosters.m_humanPlayers.At(0)), "甲乙");
  EXPECT_EQ(rosters.m_humanPlayers.At(0).totalScore, 70);
  EXPECT_EQ(rosters.m_humanPlayers.At(0).level, 3);
}

// The box counts GBK bytes, not characters. Fifteen CJK characters at 2 bytes each fill 30 bytes,
// so one more ASCII letter is refused, and 30 ASCII letters fill it too. A character with no GBK
// form is refused outright.
TEST(AddPlayerDlg, NicknameBoxTakesAtMostThirtyGbkBytes) {
  Roster humans;
  CAddPlayerDlg dialog(humans, -1, nullptr);
  auto* box = dialog.findChild<QLineEdit*>("nickname");
  box->insert(QString(15, QChar(0x4E00)));  // 15 × 2 bytes
  EXPECT_EQ(box->text().size(), 15);
  box->insert("a");
  EXPECT_EQ(box->text().size(), 15);
  box->clear();
  box->insert(QString(30, QLatin1Char('x')));
  box->insert("y");
  EXPECT_EQ(box->text().size(), 30);
  box->clear();
  box->insert(QStringLiteral("😀"));  // not storable in GBK
  EXPECT_TRUE(box->text().isEmpty());
}

}  // namespace

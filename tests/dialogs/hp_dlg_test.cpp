/*
 * Tests the player chooser CHPDlg. It lists the human roster in a ReportList named "players" and
 * writes the picked row into an int passed by reference. Confirmation boxes and the nested add
 * dialog are answered by ModalScript steps. The tests check the list rows, the chosen index,
 * rosters.m_currentHuman and which buttons stay enabled after adding, deleting and clearing
 * statistics.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>

#include "modal_script.h"
#include "player_fixtures.h"
#include "players/dialogs/add_player_dlg.h"
#include "players/dialogs/hp_dlg.h"
#include "players/dialogs/report_list.h"

namespace {

ReportList* ListOf(QWidget* chooser) { return chooser->findChild<ReportList*>("players"); }

// Types a name into the add dialog and presses 确定.
ModalScript::Action AddNamed(const QString& name) {
  // The name is captured by value, so the returned step can run after AddNamed has returned.
  return [name](QWidget* w) {
    w->findChild<QLineEdit*>("nickname")->setText(name);
    ClickLater(ButtonNamed(w, "确定"));
  };
}

// Column 0 shows the nickname and column 1 the score as text, so -20 appears as "-20". The row of
// `chosen` starts selected, and SelectedLevel() follows the selected human.
TEST(CHPDlg, ListsHumansAndPreselectsTheChosenOne) {
  PlayerRosters rosters;
  rosters.m_humanPlayers.Append(Human("甲", 1, -20));
  rosters.m_humanPlayers.Append(Human("乙", 2, 35));
  int chosen = 1;
  CHPDlg chooser(rosters, chosen, nullptr);
  ReportList* list = ListOf(&chooser);
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->CellText(0, 0), "甲");
  EXPECT_EQ(list->CellText(0, 1), "-20");
  EXPECT_EQ(list->SelectedRow(), 1);
  EXPECT_EQ(chooser.SelectedLevel(), 2);
  EXPECT_TRUE(ButtonNamed(&chooser, "确定")->isEnabled());

  list->SelectRow(0);
  // A double click accepts just like OK and writes row 0, with its level 1, back to the caller.
  emit list->itemDoubleClicked(list->item(0, 1));  // a double click is OK
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(chooser.SelectedLevel(), 1);
}

// With the roster full, adding is refused with a warning. Once one human is deleted, the new
// player is appended as the last entry, index 99, and listed with score 0.
TEST(CHPDlg, RefusesTheHundredAndFirstPlayerUntilOneIsDeleted) {
  PlayerRosters rosters;
  AddHumans(rosters, MAX_HUMAN_PLAYERS);
  int chosen = -1;
  CHPDlg chooser(rosters, chosen, nullptr);
  ModalScript script;
  script
      .When(Is<CHPDlg>(), [](QWidget* w) { ClickLater(ButtonNamed(w, "添加玩家")); })
      .AnswerMessage("警告", "玩家数量不能超过100！", QMessageBox::Ok)
      .When(Is<CHPDlg>(), [](QWidget* w) { ClickLater(ButtonNamed(w, "删除玩家")); })
      .AnswerMessage("警告", "删除后不能恢复！\n要继续吗?", QMessageBox::Yes)
      .When(Is<CHPDlg>(), [](QWidget* w) { ClickLater(ButtonNamed(w, "添加玩家")); })
      .When(Is<CAddPlayerDlg>(), AddNamed("第一百位"))
      .When(Is<CHPDlg>(), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  script.Start();
  chooser.exec();
  EXPECT_EQ(rosters.m_humanPlayers.Size(), MAX_HUMAN_PLAYERS);
  EXPECT_EQ(NicknameUtf8(rosters.m_humanPlayers.At(99)), "第一百位");
  EXPECT_EQ(ListOf(&chooser)->CellText(99, 0), "第一百位");
  EXPECT_EQ(ListOf(&chooser)->CellText(99, 1), "0");
}

// The deleted row, m_currentHuman and the chosen index before the delete, then the two indexes
// expected after it.
struct DeleteCase {
  int row, current, chosen;
  int currentAfter, chosenAfter;
};

TEST(CHPDlg, DeleteAdjustsTheChosenAndCurrentIndexes) {
  // An index above the deleted row moves down by one, an index equal to it becomes -1, and a lower
  // one stays. For example, deleting row 2 with current 5 and chosen 7 gives 4 and 6.
  const DeleteCase cases[] = {
      {2, 5, 7, 4, 6},    // later entries move down
      {2, 2, 7, -1, 6},   // the current human is gone
      {7, 5, 7, 5, -1},   // the chosen human is gone
      {6, 5, 1, 5, 1},    // earlier ones stay
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE("delete row " + std::to_string(c.row));
    PlayerRosters rosters;
    AddHumans(rosters, 8);
    rosters.m_currentHuman = c.current;
    int chosen = c.chosen;
    CHPDlg chooser(rosters, chosen, nullptr);
    ListOf(&chooser)->SelectRow(c.row);
    // The answer is queued before the click because the delete confirmation is modal.
    ModalScript script;
    script.AnswerMessage("警告", "删除后不能恢复！\n要继续吗?", QMessageBox::Yes);
    script.Start();
    ButtonNamed(&chooser, "删除玩家")->click();
    EXPECT_EQ(rosters.m_currentHuman, c.currentAfter);
    EXPECT_EQ(chosen, c.chosenAfter);
    ASSERT_EQ(rosters.m_humanPlayers.Size(), 7);
    EXPECT_EQ(ListOf(&chooser)->rowCount(), 7);
    for (int i = 0; i < 7; ++i)  // rows stay in roster order
      EXPECT_EQ(ListOf(&chooser)->CellText(i, 0).toStdString(), NicknameUtf8(rosters.m_humanPlayers.At(i)));
    // After a delete nothing is selected, so OK and delete are both disabled until a row is picked
    // again.
    EXPECT_EQ(ListOf(&chooser)->SelectedRow(), -1);
    EXPECT_FALSE(ButtonNamed(&chooser, "确定")->isEnabled());
    EXPECT_FALSE(ButtonNamed(&chooser, "删除玩家")->isEnabled());
  }
}

TEST(CHPDlg, DeleteAnsweredNoKeepsEverything) {
  PlayerRosters rosters;
  AddHumans(rosters, 3);
  rosters.m_currentHuman = 1;
  int chosen = 1;
  CHPDlg chooser(rosters, chosen, nullptr);
  ModalScript script;
  // Answering No must leave the roster, the chosen index and the current human as they were.
  script.AnswerMessage("警告", "删除后不能恢复！\n要继续吗?", QMessageBox::No);
  script.Start();
  ButtonNamed(&chooser, "删除玩家")->click();
  EXPECT_EQ(rosters.m_humanPlayers.Size(), 3);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(rosters.m_currentHuman, 1);
}

// Deleting the only human empties the list and opens the add dialog. Cancelling it leaves the
// chooser empty, `chosen` at -1 and OK disabled.
TEST(CHPDlg, DeletingTheLastPlayerAsksForANewOne) {
  PlayerRosters rosters;
  AddHumans(rosters, 1);
  int chosen = 0;
  CHPDlg chooser(rosters, chosen, nullptr);
  ModalScript script;
  script.AnswerMessage("警告", "删除后不能恢复！\n要继续吗?", QMessageBox::Yes)
      .When(Is<CAddPlayerDlg>(), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  script.Start();
  ButtonNamed(&chooser, "删除玩家")->click();
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(ListOf(&chooser)->rowCount(), 0);
  EXPECT_EQ(chosen, -1);
  EXPECT_FALSE(ButtonNamed(&chooser, "确定")->isEnabled());
}

TEST(CHPDlg, ClearingStatisticsZeroesTheFiveCountersOfThatHumanOnly) {
  PlayerRosters rosters;
  rosters.m_humanPlayers.Append(Human("甲", 1, 50));
  rosters.m_humanPlayers.Append(Human("乙", 1, 60));
  int chosen = 1;
  CHPDlg chooser(rosters, chosen, nullptr);
  // The first pass answers No and the second Yes; the check at the top of the second pass shows
  // that No left 乙's score of 60 in place.
  for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    EXPECT_EQ(rosters.m_humanPlayers.At(1).totalScore, 60);  // still there after No
    ModalScript script;
    script.AnswerMessage("警告", "清除后不能恢复！\n要继续吗?", answer);
    script.Start();
    ButtonNamed(&chooser, "记录清零")->click();
  }
  const CARDPLAYER& p = rosters.m_humanPlayers.At(1);
  // After Yes, score, deals, wins, losses and digs of 乙 read zero, both in the roster and in the
  // list, while 甲's record is untouched.
  EXPECT_EQ(p.totalScore + p.deals + p.wins + p.losses + p.digs, 0);
  EXPECT_EQ(ListOf(&chooser)->CellText(1, 1), "0");
  EXPECT_EQ(rosters.m_humanPlayers.At(0).totalScore, 50);
  EXPECT_EQ(rosters.m_humanPlayers.At(0).deals, 4);
}

}  // namespace

/*
 * Tests the virtual player manager dialog CVPDlg and its editor CEditVPDlg. They run over a
 * ManagerFixture roster and a FakeTable host that records sounds, seat reloads and reveal keys.
 * Each test builds the dialog, finds its ReportList by object name and its buttons by text, then
 * checks cells, selection, and the roster and seat records. Message boxes and the editor are
 * answered from inside their modal loops through ModalScript, while OpensAModal simply rejects any
 * dialog that appears. The last tests grab the header's pixels to check column widths and the sort
 * arrow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QResource>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <map>

#include "modal_script.h"
#include "player_fixtures.h"
#include "players/dialogs/edit_vp_dlg.h"
#include "players/dialogs/report_list.h"
#include "players/dialogs/vp_dlg.h"

namespace {

struct FakeTable : VPManagerHost {
  SeatRecords seats;
  bool dealRunning = false;
  std::vector<std::string> sounds;
  int seatsChanged = 0;
  int reveals = 0;
  SeatRecords& Seats() override { return seats; }
  bool DealRunning() const override { return dealRunning; }
  void PlaySound(const std::string& wavName) override { sounds.push_back(wavName); }
  void SeatsChanged() override { ++seatsChanged; }
  void RevealKey() override { ++reveals; }
};

// Derived statistics, e.g. 20 deals give 10 wins, 6 digs and a total score of 200, the values the
// 50%, 30% and sorting checks rely on.
CARDPLAYER Custom(const std::string& name, int deals = 0) {
  CARDPLAYER p = NewCustomVirtualPlayer();
  SetNickname(p, name);
  p.deals = deals;
  p.wins = deals / 2;
  p.digs = deals / 3;
  p.totalScore = deals * 10;
  return p;
}

// Fifteen built-in players, customs "自定义15".."自定义20", humans 甲 (at the table) and 乙.
struct ManagerFixture : ::testing::Test {
  // With fifteen built-ins first, each custom's name number equals its roster index, which the
  // RowData checks below depend on.
  void SetUp() override {
    for (int i = BUILT_IN_VIRTUAL_PLAYERS; i <= 20; ++i)
      rosters.m_virtualPlayers.Append(Custom("自定义" + std::to_string(i), i));
    rosters.m_humanPlayers.Append(Human("甲"));
    rosters.m_humanPlayers.Append(Human("乙"));
    rosters.m_currentHuman = 0;
    // The current human 甲 starts with virtual player 0 on seat 1 and 1 on seat 3.
    Seat(0, 1);
  }
  // Writes the current human's seat choices and then rebuilds table.seats from the rosters. A test
  // that changes these indices must go through here for the table to follow.
  void Seat(int seat1VP, int seat3VP) {
    CARDPLAYER& human = rosters.m_humanPlayers.At(rosters.m_currentHuman);
    human.seat1VP = seat1VP;
    human.seat3VP = seat3VP;
    LoadSeats(rosters, table.seats);
  }
  // Returns -1 after failing, so a missing name fails the test instead of silently matching some
  // row.
  static int RowNamed(ReportList* list, const QString& name) {
    for (int row = 0; row < list->rowCount(); ++row)
      if (list->CellText(row, 0) == name) return row;
    ADD_FAILURE() << "no row " << name.toStdString();
    return -1;
  }
  PlayerRosters rosters;
  FakeTable table;
};

ReportList* ListOf(QWidget* dialog) { return dialog->findChild<ReportList*>("players"); }

// Runs `action` and answers the one message box it shows.
void ExpectMessage(const std::function<void()>& action, const QString& caption, const QString& text,
                   int answer = QMessageBox::Ok) {
  // The script must be running before the action, because the action blocks inside the message
  // box's exec until the step answers it.
  ModalScript script;
  script.AnswerMessage(caption, text, answer);
  script.Start();
  action();
  EXPECT_TRUE(script.Finished());
}

// Whether `action` opens any modal dialog (which is then closed).
bool OpensAModal(const std::function<void()>& action) {
  // The 5 ms timer still fires inside any exec the action blocks in. The ten processEvents rounds
  // afterwards catch a dialog opened by a queued call.
  bool opened = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->reject();
    }
  });
  poll.start(5);
  action();
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  return opened;
}

// Preselected seat 2 selects the human 甲; seats 1 and 3 select whoever sits there. Rows 0 to 2 are
// always the left, middle and right seats, in red.
TEST_F(ManagerFixture, OpensWithTheSeatedRowsFirstAndThePreselectedSeatSelected) {
  const struct {
    int clockwise, preselected;
    const char* left;
    const char* right;
    const char* selected;
  } cases[] = {
      {0, 1, "葡萄小丸子", "主席夸我帅", "葡萄小丸子"},
      {0, 2, "葡萄小丸子", "主席夸我帅", "甲"},
      {1, 3, "主席夸我帅", "葡萄小丸子", "主席夸我帅"},  // seat 3 drawn on the left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    // The human's seat record carries the clockwise option; with 1, seat 3's player is listed as
    // the left one.
    table.seats[2].clockwise = c.clockwise;
    CVPDlg dialog(rosters, table, c.preselected, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "虚拟玩家管理");
    ReportList* list = ListOf(&dialog);
    // 21 virtual players and 2 humans.
    ASSERT_EQ(list->rowCount(), 23);
    const QString expected[3][2] = {{c.left, "左侧"}, {"甲", "中间"}, {c.right, "右侧"}};
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(list->CellText(row, 0), expected[row][0]);
      EXPECT_EQ(list->CellText(row, 1), expected[row][1]);
      EXPECT_TRUE(list->IsRowRed(row));
    }
    EXPECT_FALSE(list->IsRowRed(3));
    EXPECT_EQ(list->CellText(list->SelectedRow(), 0), c.selected);
    const int human = RowNamed(list, "乙");
    EXPECT_EQ(list->CellText(human, 2), "人类");
    // Human rows have no value in column 9, which for virtual players holds the speed (see the
    // editing test).
    EXPECT_EQ(list->CellText(human, 9), "-");
    // RowData is the index within the player's own roster, so human 乙 is 1.
    EXPECT_EQ(list->RowData(human), 1);
    const int custom = RowNamed(list, "自定义20");
    EXPECT_EQ(list->RowData(custom), 20);
    EXPECT_EQ(list->CellText(custom, 7), "50%");  // 10 wins in 20 deals
    EXPECT_EQ(list->CellText(custom, 8), "30%");  // 6 digs in 20 deals
  }
}

// However many rows there are, each avatar's icon is built once and shared,
// so a large roster costs no pictures per row.
TEST_F(ManagerFixture, RowsWithOneAvatarShareOneIcon) {
  ASSERT_TRUE(QResource::registerResource(QStringLiteral(QUILLAN_BIN_DIR "/avatar.rcc")));
  for (int i = 0; i < 3 * AVATAR_COUNT; ++i) {
    CARDPLAYER p = Custom("头像" + std::to_string(i));
    p.avatar = i % AVATAR_COUNT;
    rosters.m_virtualPlayers.Append(p);
  }
  CVPDlg dialog(rosters, table, 1, nullptr);
  ReportList* list = ListOf(&dialog);
  std::map<int, qint64> iconOfAvatar;
  for (int row = 0; row < list->rowCount(); ++row) {
    const bool human = list->CellText(row, 2) == "人类";
    const Roster& roster = human ? rosters.m_humanPlayers : rosters.m_virtualPlayers;
    const int avatar = roster.At(list->RowData(row)).avatar;
    const QIcon icon = list->item(row, 0)->icon();
    ASSERT_FALSE(icon.isNull()) << row;
    // emplace keeps the first key seen for an avatar; every later row with that avatar must carry
    // the same cacheKey, i.e. the same shared icon.
    const auto [known, first] = iconOfAvatar.emplace(avatar, icon.cacheKey());
    if (!first) {
      EXPECT_EQ(known->second, icon.cacheKey()) << "avatar " << avatar;
    }
  }
  // Three players per avatar guarantee that every avatar number appears.
  EXPECT_EQ(iconOfAvatar.size(), static_cast<size_t>(AVATAR_COUNT));
}

TEST_F(ManagerFixture, ANicknameCutByItsColumnShowsWholeInItsToolTip) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  const int row = RowNamed(list, "早起的虫子被鸟吃");
  EXPECT_EQ(list->item(row, 0)->data(Qt::ToolTipRole).toString(), "早起的虫子被鸟吃");
  // Column 3 holds the total score and has no tooltip.
  EXPECT_FALSE(list->item(row, 3)->data(Qt::ToolTipRole).isValid());
}

TEST_F(ManagerFixture, HeadingClicksSortNumbersAscendingThenDescending) {
  rosters.m_virtualPlayers.At(5).totalScore = 90;  // after "200" as text, before it as a number
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  auto* header = list->horizontalHeader();
  // Emitting the signal stands in for a click: the first click sorts ascending and the second
  // descending. 自定义20 has the largest score, 200.
  emit header->sectionClicked(3);  // 总分数
  EXPECT_EQ(list->CellText(list->rowCount() - 1, 0), "自定义20");
  emit header->sectionClicked(3);
  EXPECT_EQ(list->CellText(0, 0), "自定义20");
}

TEST_F(ManagerFixture, SeatChangesAreRefusedDuringADealAndForHumans) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  auto* setLeft = ButtonNamed(&dialog, "设为左侧玩家(&L)");
  list->SelectRow(RowNamed(list, "乙"));
  // Human 乙 is refused even with no deal running; afterwards a virtual player is refused because a
  // deal is running. Neither attempt touches the seats or calls SeatsChanged.
  ExpectMessage([&] { setLeft->click(); }, "消息", "人类玩家不能放置到两边");
  table.dealRunning = true;
  list->SelectRow(RowNamed(list, "埃及公主"));
  ExpectMessage([&] { setLeft->click(); }, "消息", "本局结束之后才能更换对手");
  EXPECT_EQ(table.seats[2].seat1VP, 0);
  EXPECT_EQ(table.seatsChanged, 0);
}

TEST_F(ManagerFixture, SettingASideMovesTheLabelAndReloadsTheSeats) {
  for (int clockwise : {0, 1}) {
    SCOPED_TRACE(clockwise);
    Seat(0, 1);
    table.seats[2].clockwise = clockwise;
    table.sounds.clear();
    CVPDlg dialog(rosters, table, 2, nullptr);
    ReportList* list = ListOf(&dialog);
    const QString oldLeft = clockwise ? "主席夸我帅" : "葡萄小丸子";
    list->SelectRow(RowNamed(list, "埃及公主"));
    ButtonNamed(&dialog, "设为左侧玩家(&L)")->click();
    const int row = RowNamed(list, "埃及公主");
    EXPECT_EQ(list->CellText(row, 1), "左侧");
    EXPECT_TRUE(list->IsRowRed(row));
    EXPECT_EQ(list->CellText(RowNamed(list, oldLeft), 1), "");
    EXPECT_FALSE(list->IsRowRed(RowNamed(list, oldLeft)));
    // With clockwise on, the left side is seat 3, so seat3VP receives index 2 of 埃及公主.
    const int leftSeat = clockwise ? 3 : 1;
    EXPECT_EQ((leftSeat == 1 ? table.seats[2].seat1VP : table.seats[2].seat3VP), 2);
    EXPECT_EQ(NicknameUtf8(table.seats[leftSeat]), "埃及公主");
    EXPECT_EQ(table.sounds, std::vector<std::string>{"changeVP.wav"});
  }
}

TEST_F(ManagerFixture, ClosingIsRefusedUntilBothSidesHaveAPlayer) {
  // With sound off, setting a side must record no sound.
  table.seats[2].soundOn = 0;
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  // The right player is made left too, so one player holds both sides and closing must be refused
  // until a different right player is set.
  list->SelectRow(RowNamed(list, "主席夸我帅"));  // the right player set as left
  ButtonNamed(&dialog, "设为左侧玩家(&L)")->click();
  EXPECT_EQ(table.seats[2].seat1VP, table.seats[2].seat3VP);
  EXPECT_TRUE(table.sounds.empty());
  ExpectMessage([&] { dialog.reject(); }, "消息", "请设定右侧玩家，才能进行游戏");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  list->SelectRow(RowNamed(list, "八仙女"));
  ButtonNamed(&dialog, "设为右侧玩家(&R)")->click();
  EXPECT_FALSE(OpensAModal([&] { dialog.reject(); }));
  // 八仙女 is virtual player 6.
  EXPECT_EQ(table.seats[2].seat3VP, 6);
}

// Deleting index 16 shifts every stored index above it down by one: 甲's 17 becomes 16 and 乙's 20
// becomes 19. 丙 had the deleted player on seat 1, so both his sides fall back to 0 and 1. Rows go
// from 24 to 23.
TEST_F(ManagerFixture, DeletingACustomPlayerShiftsEveryIndexAfterIt) {
  Seat(17, 1);
  rosters.m_humanPlayers.At(1).seat3VP = 20;
  rosters.m_humanPlayers.Append(Human("丙"));
  rosters.m_humanPlayers.At(2).seat1VP = 16;  // his opponent is the one deleted
  rosters.m_humanPlayers.At(2).seat3VP = 3;
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  list->SelectRow(RowNamed(list, "自定义16"));
  ExpectMessage([&] { ButtonNamed(&dialog, "删除(&D)")->click(); }, "警告", "删除后不能恢复！\n要继续吗?",
                QMessageBox::Yes);
  EXPECT_EQ(rosters.m_virtualPlayers.Size(), 20);
  EXPECT_EQ(table.seats[2].seat1VP, 16);
  EXPECT_EQ(rosters.m_humanPlayers.At(1).seat3VP, 19);
  EXPECT_EQ(rosters.m_humanPlayers.At(2).seat1VP, 0);
  EXPECT_EQ(rosters.m_humanPlayers.At(2).seat3VP, 1);
  EXPECT_EQ(list->rowCount(), 23);
  for (int row = 0; row < list->rowCount(); ++row) {
    if (list->CellText(row, 2) == "人类") continue;
    EXPECT_EQ(list->CellText(row, 0).toStdString(), NicknameUtf8(rosters.m_virtualPlayers.At(list->RowData(row))));
  }
  // Deletion leaves nothing selected, so Delete is disabled.
  EXPECT_EQ(list->SelectedRow(), -1);
  EXPECT_FALSE(ButtonNamed(&dialog, "删除(&D)")->isEnabled());
}

TEST_F(ManagerFixture, DeleteAndEditRefusals) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  auto* del = ButtonNamed(&dialog, "删除(&D)");
  auto* edit = ButtonNamed(&dialog, "编辑(&E)");
  // Built-ins and humans are refused whether or not a deal runs. A custom player is refused only
  // during a deal. Nothing is removed in any case.
  const struct {
    const char* row;
    QAbstractButton* button;
    bool dealRunning;
    const char* message;
  } cases[] = {
      {"自定义15", del, true, "本局结束之后才能删除玩家"},
      {"乙", del, false, "在这里不能删除人类玩家，请点击“新游戏”菜单进行删除！"},
      {"八仙女", del, false, "系统虚拟玩家是不能被修改和删除的！"},
      {"乙", edit, true, "在这里不能修改人类玩家，请点击“新游戏”菜单进行修改！"},
      {"八仙女", edit, true, "系统虚拟玩家是不能被修改和删除的！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    table.dealRunning = c.dealRunning;
    list->SelectRow(RowNamed(list, c.row));
    ExpectMessage([&] { c.button->click(); }, "消息", c.message);
  }
  EXPECT_EQ(rosters.m_virtualPlayers.Size(), 21);
  EXPECT_EQ(rosters.m_humanPlayers.Size(), 2);
}

TEST_F(ManagerFixture, ASeatedCustomPlayerIsNotDeletedBetweenDeals) {
  // The seated custom player 17 is kept on either side even with no deal running, and the dialog
  // still closes because both sides stay filled.
  for (int side : {1, 3}) {
    SCOPED_TRACE(side);
    if (side == 1)
      Seat(17, 1);
    else
      Seat(0, 17);
    CVPDlg dialog(rosters, table, 2, nullptr);
    ReportList* list = ListOf(&dialog);
    list->SelectRow(RowNamed(list, "自定义17"));
    ExpectMessage([&] { ButtonNamed(&dialog, "删除(&D)")->click(); }, "消息",
                  "正在牌桌上的玩家不能删除，请先为这一侧设定别的玩家");
    EXPECT_EQ(rosters.m_virtualPlayers.Size(), 21);
    EXPECT_EQ(side == 1 ? table.seats[2].seat1VP : table.seats[2].seat3VP, 17);
    RowNamed(list, "自定义17");  // still listed
    EXPECT_FALSE(OpensAModal([&] { dialog.reject(); })) << "both sides still have their player";
  }
}

TEST_F(ManagerFixture, DoubleClickEditsOnlyCustomPlayers) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  auto doubleClick = [&](const char* name) {
    const int row = RowNamed(list, name);
    list->SelectRow(row);
    emit list->itemDoubleClicked(list->item(row, 0));
  };
  // Double-clicking a built-in or a human opens nothing; only the custom row opens the editor,
  // whose step must be armed before the double click blocks in exec.
  EXPECT_FALSE(OpensAModal([&] { doubleClick("八仙女"); }));
  EXPECT_FALSE(OpensAModal([&] { doubleClick("乙"); }));
  ModalScript script;
  script.When(Is<CEditVPDlg>(), [](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "编辑虚拟玩家");
    EXPECT_EQ(w->findChild<QLineEdit*>("nickname")->text(), "自定义18");
    static_cast<QDialog*>(w)->reject();
  });
  script.Start();
  doubleClick("自定义18");
}

// Clearing is allowed during a deal and zeroes only virtual statistics. Humans keep 4 deals and
// 75% (3 wins in 4), and seat 2's score of 77 stays while seats 1 and 3 are zeroed.
TEST_F(ManagerFixture, ClearingStatisticsZeroesVirtualPlayersAndTheirSeatsOnly) {
  Seat(16, 1);
  table.seats[2].totalScore = 77;
  table.dealRunning = true;  // allowed during a deal
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  ExpectMessage([&] { ButtonNamed(&dialog, "清除所有虚拟玩家记录")->click(); }, "警告",
                "删除后不能恢复！\n要继续吗?", QMessageBox::Yes);
  for (int row = 0; row < list->rowCount(); ++row) {
    const bool human = list->CellText(row, 2) == "人类";
    EXPECT_EQ(list->CellText(row, 4), human ? "4" : "0");
    EXPECT_EQ(list->CellText(row, 7), human ? "75%" : "0%");
  }
  for (const CARDPLAYER& p : rosters.m_virtualPlayers.Records())
    EXPECT_EQ(p.totalScore | p.deals | p.wins | p.losses | p.digs, 0);
  for (int seat : {1, 3}) EXPECT_EQ(table.seats[seat].deals | table.seats[seat].totalScore, 0);
  EXPECT_EQ(table.seats[2].totalScore, 77);
  EXPECT_EQ(rosters.m_humanPlayers.At(1).deals, 4);
}

TEST_F(ManagerFixture, AutoChangeBoxShowsAndStoresTheHumansOption) {
  // The checkbox shows this seat-2 flag and writes it back when clicked.
  table.seats[2].autoChangeVP = 0;
  CVPDlg dialog(rosters, table, 2, nullptr);
  auto* box = dialog.findChild<QCheckBox*>();
  EXPECT_FALSE(box->isChecked());
  box->click();
  EXPECT_EQ(table.seats[2].autoChangeVP, 1);
}

TEST_F(ManagerFixture, RevealKeyReachesTheTableInBothForms) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  // The dialog must be shown and active for the key clicks to reach its shortcuts; each form
  // counts one reveal.
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Ctrl+Alt+F8, and with Shift for desktops that keep Ctrl+Alt+F8 for consoles.
  QTest::keyClick(&dialog, Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(&dialog, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(table.reveals, 2);
}

// ---- the editor -----------------------------------------------------------

TEST_F(ManagerFixture, EditorRefusesEmptyAndDuplicateVirtualNicknames) {
  // editIndex -1 creates a new player and 16 edits 自定义16. Names are checked only against other
  // virtual players, so keeping one's own name or taking a human's name is accepted.
  const struct {
    const char* name;
    int editIndex;
    const char* refusal;
  } cases[] = {
      {"", -1, "玩家姓名不能为空！"},
      {"葡萄小丸子", -1, "玩家\"葡萄小丸子\"已存在，请重新添加！"},
      {"自定义15", 16, "玩家\"自定义15\"已存在，请重新添加！"},
      {"自定义16", 16, nullptr},  // keeps his own name
      {"甲", -1, nullptr},        // a human's name is free for a virtual player
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEditVPDlg editor(rosters, table.seats, c.editIndex, nullptr);
    editor.findChild<QLineEdit*>("nickname")->setText(QString::fromUtf8(c.name));
    if (c.refusal) {
      ExpectMessage([&] { editor.accept(); }, "警告", QString::fromUtf8(c.refusal));
      EXPECT_EQ(editor.result(), QDialog::Rejected);
    } else {
      editor.accept();
      EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
  }
  // Only the "甲" case adds a player (21 to 22); the edit of 16 replaces it in place.
  EXPECT_EQ(rosters.m_virtualPlayers.Size(), 22);
}

TEST_F(ManagerFixture, NewPlayerGetsARowOfZerosAndMiddlingValues) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  ModalScript script;
  script.When(Is<CEditVPDlg>(), [](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "新建虚拟玩家");
    w->findChild<QLineEdit*>("nickname")->setText("新来的");
    w->findChild<QSlider*>("bar3")->setValue(73);
    EXPECT_EQ(w->findChild<QLabel*>("value3")->text(), "73");
    EXPECT_EQ(w->findChild<QLabel*>("value0")->text(), "50");
    // ClickLater lets the step return before OK is pressed, so accepting does not run nested
    // inside the poll.
    ClickLater(ButtonNamed(w, "确定"));
  });
  script.Start();
  ButtonNamed(&dialog, "新建(&A)")->click();
  ASSERT_EQ(rosters.m_virtualPlayers.Size(), 22);
  const CARDPLAYER& added = rosters.m_virtualPlayers.At(21);
  EXPECT_EQ(added.playerKind, PLAYER_CUSTOM);
  EXPECT_EQ(added.randomness, 73);
  const int row = list->rowCount() - 1;
  EXPECT_EQ(list->SelectedRow(), row);
  EXPECT_EQ(list->RowData(row), 21);
  // A new player has zero statistics and 50 on each slider left untouched; column 12 shows the 73
  // set on bar3.
  const QStringList expected = {"新来的", "", "自定义", "0", "0", "0", "0", "0%", "0%", "50", "50", "50", "73"};
  for (int c = 0; c < expected.size(); ++c) EXPECT_EQ(list->CellText(row, c), expected[c]) << c;
}

TEST_F(ManagerFixture, EditingTheSeatedPlayerUpdatesHisSeatRecord) {
  Seat(0, 18);
  // Editing must copy the name and settings to the seat record but keep the seat's own 99 deals
  // rather than the roster's 18.
  table.seats[3].deals = 99;  // the running deal's count, ahead of the roster
  CVPDlg dialog(rosters, table, 3, nullptr);
  ModalScript script;
  script.When(Is<CEditVPDlg>(), [](QWidget* w) {
    w->findChild<QLineEdit*>("nickname")->setText("改名了");
    w->findChild<QSlider*>("bar0")->setValue(5);
    ClickLater(ButtonNamed(w, "确定"));
  });
  script.Start();
  // Preselected seat 3 selects virtual player 18, so Edit opens the editor on him.
  ButtonNamed(&dialog, "编辑(&E)")->click();  // the seat 3 row is preselected
  EXPECT_EQ(NicknameUtf8(rosters.m_virtualPlayers.At(18)), "改名了");
  EXPECT_EQ(NicknameUtf8(table.seats[3]), "改名了");
  EXPECT_EQ(table.seats[3].speed, 5);
  EXPECT_EQ(table.seats[3].deals, 99);
  EXPECT_EQ(NicknameUtf8(table.seats[1]), "葡萄小丸子");
  EXPECT_EQ(ListOf(&dialog)->CellText(ListOf(&dialog)->SelectedRow(), 0), "改名了");
  EXPECT_EQ(ListOf(&dialog)->CellText(ListOf(&dialog)->SelectedRow(), 9), "5");
}

}  // namespace

namespace {

// Column 0 is at least as wide as its longest nickname, taking room from the other columns rather
// than adding a horizontal scroll bar.
TEST_F(ManagerFixture, NicknamesShowWholeBesideTheOtherColumns) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  ReportList* list = ListOf(&dialog);
  ASSERT_GE(RowNamed(list, "早起的虫子被鸟吃"), 0);
  EXPECT_GE(list->columnWidth(0), list->ContentWidth(0));
  // The room came from the other columns: the list still needs no sideways scrolling.
  int total = 0;
  for (int c = 0; c < list->columnCount(); ++c) total += list->columnWidth(c);
  EXPECT_LE(total, list->ClientWidth() - list->verticalScrollBar()->sizeHint().width());
}

// How wide the sort arrow of a heading is at its top row and at its bottom
// row. The arrow is where the heading changes when the order turns over;
// there, its ink stands out from the heading's own shade beside it.
std::pair<int, int> ArrowWidths(QHeaderView* header, int column) {
  const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
  const Qt::SortOrder order = header->sortIndicatorOrder();
  const QImage shown = header->grab(section).toImage();
  header->setSortIndicator(column, order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
  const QImage turned = header->grab(section).toImage();
  // Restores the original order so the test leaves the header unchanged.
  header->setSortIndicator(column, order);
  QRect box;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != turned.pixel(x, y)) box |= QRect(x, y, 1, 1);
  if (box.isEmpty() || box.left() < 1) return {0, 0};
  std::vector<int> widths;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    const int shade = qGray(shown.pixel(box.left() - 1, y));
    int n = 0;
    for (int x = box.left(); x <= box.right(); ++x) n += std::abs(qGray(shown.pixel(x, y)) - shade) > 40;
    if (n > 0) widths.push_back(n);
  }
  if (widths.size() < 2) return {0, 0};
  return {widths.front(), widths.back()};
}

TEST_F(ManagerFixture, TheSortArrowPointsUpWhileTheSmallestIsOnTop) {
  CVPDlg dialog(rosters, table, 2, nullptr);
  dialog.show();
  ReportList* list = ListOf(&dialog);
  QHeaderView* header = list->horizontalHeader();
  // 自定义20, with the largest score, ends up last.
  emit header->sectionClicked(3);  // ascending
  ASSERT_EQ(list->CellText(list->rowCount() - 1, 0), "自定义20");
  auto [top, bottom] = ArrowWidths(header, 3);
  EXPECT_LT(top, bottom) << "an upward arrow is narrow at the top";
  emit header->sectionClicked(3);  // descending
  std::tie(top, bottom) = ArrowWidths(header, 3);
  EXPECT_GT(top, bottom);
}

}  // namespace

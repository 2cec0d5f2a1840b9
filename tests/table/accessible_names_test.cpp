// What a screen reader announces: every button of the table and every
// control of every dialog has an accessible name.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include "players/dialogs/add_player_dlg.h"
#include "players/dialogs/edit_vp_dlg.h"
#include "players/dialogs/game_level_dlg.h"
#include "players/dialogs/hp_dlg.h"
#include "players/dialogs/vp_dlg.h"
#include "players/gbk.h"
#include "table/avatar_button.h"
#include "table/card_tracker.h"
#include "table/dialogs/about_dlg.h"
#include "table/dialogs/game_over_dlg.h"
#include "table/dialogs/option_dlg.h"
#include "table_fixture.h"

namespace {

// Asks Qt's accessibility layer for the widget's interface and trims its Name text, so a name of
// only spaces counts as empty; a widget with no interface also comes back empty and is reported as
// unnamed.
QString AccessibleName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// Only widgets a user operates are checked: buttons of every kind, line edits, combo boxes,
// sliders and scroll bars, spin boxes and item views; labels and frames need no name.
bool IsControl(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
         qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
         qobject_cast<QAbstractItemView*>(w);
}

// Parts of a composite control (a combo box's list, a spin box's editor, a
// list's scroll bars) and Qt's own helpers speak through their owner.
bool IsPart(QWidget* w) {
  // An object name starting with "qt_" marks one of Qt's own helpers, which has no name of its
  // own.
  if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
  // Walks every ancestor up to the top, so a widget nested at any depth inside a combo box, spin
  // box, item view or helper is skipped, e.g. the line edit inside a spin box.
  for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
    if (up->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QComboBox*>(up) ||
        qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QAbstractItemView*>(up))
      return true;
  }
  return false;
}

// "Class (object name)" of every control of `root` without a name.
std::vector<std::string> Unnamed(QWidget* root) {
  std::vector<std::string> out;
  // findChildren searches recursively, so every descendant is checked, not only the direct
  // children.
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!IsControl(w) || IsPart(w)) continue;
    // An entry reads like "QPushButton (ok)"; a widget without an object name gives "QPushButton
    // ()".
    if (AccessibleName(w).isEmpty())
      out.push_back(std::string(w->metaObject()->className()) + " (" + w->objectName().toStdString() + ")");
  }
  return out;
}

// The least CVPDlg needs from its host: its own seat list, no deal running, and sounds, seat
// changes and reveal requests ignored, so the dialog is built without a table window.
struct FakeHost : VPManagerHost {
  SeatRecords seats;
  SeatRecords& Seats() override { return seats; }
  bool DealRunning() const override { return false; }
  void PlaySound(const std::string&) override {}
  void SeatsChanged() override {}
  void RevealKey() override {}
};

// The human is seated and the three avatars' tips are set first, so the avatar at position 2 has a
// player whose name must contain Tester.
TEST_F(TableWindowTest, EveryTableButtonAndTheTrackerHaveAName) {
  SeatHuman();
  for (int position = 1; position <= 3; ++position) m_window->UpdateAvatarTip(position);
  // Comparing with an empty vector makes a failure print every unnamed control's class and object
  // name.
  EXPECT_EQ(Unnamed(m_window.get()), std::vector<std::string>{});
  EXPECT_EQ(AccessibleName(&m_window->Tracker()), QStringLiteral("记牌器"));
  EXPECT_TRUE(AccessibleName(m_window->AvatarAt(2)).contains(QStringLiteral("Tester")));
}

// One human named Tester, chosen as current, loaded into three seat lists: a standalone one, the
// deal's and the fake host's.
TEST(DialogControls, EveryControlHasAName) {
  PlayerRosters rosters;
  CARDPLAYER human;
  SetNickname(human, "Tester");
  rosters.m_humanPlayers.Append(human);
  rosters.m_currentHuman = 0;
  SeatRecords seats;
  LoadSeats(rosters, seats);
  TableDeal deal;
  deal.m_rosters = &rosters;
  LoadSeats(rosters, deal.m_player);
  // Non-zero game type, digger, bid, base score and m_dealOver give CGameOverDlg a deal to lay
  // out.
  deal.m_gameType = 1;
  deal.m_digger = 1;
  deal.m_bid = 1;
  deal.m_baseScore = 1;
  deal.m_dealOver = 1;
  int chosen = 0;
  int soundSaved = 1;
  FakeHost host;
  LoadSeats(rosters, host.seats);

  // Each dialog is built without a parent, owned by its unique_ptr, and paired with its title,
  // which is streamed into the failure message.
  std::vector<std::pair<const char*, std::unique_ptr<QWidget>>> dialogs;
  dialogs.emplace_back("新游戏", std::make_unique<CGameLevelDlg>(rosters, std::string(), nullptr));
  dialogs.emplace_back("添加新玩家", std::make_unique<CAddPlayerDlg>(rosters.m_humanPlayers, -1, nullptr));
  dialogs.emplace_back("选择玩家", std::make_unique<CHPDlg>(rosters, chosen, nullptr));
  dialogs.emplace_back("虚拟玩家管理", std::make_unique<CVPDlg>(rosters, host, SEAT_HUMAN, nullptr));
  dialogs.emplace_back("编辑虚拟玩家", std::make_unique<CEditVPDlg>(rosters, seats, 0, nullptr));
  dialogs.emplace_back("选项", std::make_unique<COptionDlg>(deal.Human(), soundSaved, nullptr, nullptr));
  dialogs.emplace_back("本局得分", std::make_unique<CGameOverDlg>(deal, nullptr));
  dialogs.emplace_back("关于", std::make_unique<CAboutDlg>(nullptr));
  for (auto& [title, dialog] : dialogs) EXPECT_EQ(Unnamed(dialog.get()), std::vector<std::string>{}) << title;
}

}  // namespace

/*
 * A dialog that lists human players with their total scores, for choosing one and for adding,
 * editing, clearing the statistics of and deleting players. Rows are added, refreshed and removed
 * in step with m_rosters.m_humanPlayers, so a row number is used as the roster index, and each
 * row's data holds that player's level. The chosen index belongs to the caller: it is written on
 * accept and adjusted on delete, together with the rosters' current human. With an empty roster
 * the add dialog opens once this dialog is shown, and again after the last player is deleted.
 */
#include "players/dialogs/hp_dlg.h"

#include <QPushButton>
#include <QTimer>

#include "players/dialogs/add_player_dlg.h"
#include "players/dialogs/dialog_units.h"
#include "players/dialogs/message_boxes.h"
#include "players/dialogs/report_list.h"
#include "players/gbk.h"
#include "widgets/avatar_icons.h"

namespace {

enum Column { NAME = 0, SCORE = 1 };

QPushButton* MakeButton(const QString& text, const QRect& geometry, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
  // With auto-default off, Enter goes to the default OK button rather than whichever command
  // button last had focus.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CHPDlg::CHPDlg(PlayerRosters& rosters, int& chosenIndex, QWidget* owner)
    : QDialog(owner), m_rosters(rosters), m_chosenIndex(chosenIndex) {
  setWindowTitle(tr("选择玩家"));
  setFixedSize(DluX(223), DluY(164));

  m_list = new ReportList({tr("玩家"), tr("总分")}, this);
  m_list->setObjectName(QStringLiteral("players"));
  m_list->setAccessibleName(tr("玩家列表"));
  m_list->setGeometry(DluRect(0, 0, 223, 107));
  // Both columns get half the client width less 10 pixels; for example a 330-pixel client area
  // gives two 155-pixel columns.
  const int columnWidth = m_list->ClientWidth() / 2 - 10;
  m_list->setColumnWidth(NAME, columnWidth);
  m_list->setColumnWidth(SCORE, columnWidth);

  m_add = MakeButton(tr("添加玩家"), DluRect(6, 111, 50, 16), this);
  m_edit = MakeButton(tr("编辑玩家"), DluRect(57, 111, 50, 16), this);
  m_clear = MakeButton(tr("记录清零"), DluRect(115, 111, 50, 16), this);
  m_delete = MakeButton(tr("删除玩家"), DluRect(167, 111, 50, 16), this);
  m_ok = MakeButton(tr("确定"), DluRect(58, 143, 50, 14), this);
  m_ok->setDefault(true);
  auto* cancel = MakeButton(tr("取消"), DluRect(111, 143, 50, 14), this);

  connect(m_add, &QPushButton::clicked, this, &CHPDlg::OnAdd);
  connect(m_edit, &QPushButton::clicked, this, &CHPDlg::OnEdit);
  connect(m_clear, &QPushButton::clicked, this, &CHPDlg::OnClearRecord);
  connect(m_delete, &QPushButton::clicked, this, &CHPDlg::OnDelete);
  connect(m_ok, &QPushButton::clicked, this, &CHPDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CHPDlg::reject);
  connect(m_list, &QTableWidget::itemSelectionChanged, this, &CHPDlg::OnSelectionChanged);
  // A double click on a row accepts that row as the choice.
  connect(m_list, &QTableWidget::itemDoubleClicked, this, [this] {
    if (m_list->SelectedRow() >= 0) accept();
  });

  const Roster& humans = m_rosters.m_humanPlayers;
  // A chosen index outside the roster falls back to the first row.
  m_selectedRow = m_chosenIndex >= 0 && m_chosenIndex < humans.Size() ? m_chosenIndex : 0;
  {
    // Signals are blocked so filling the list does not run OnSelectionChanged before the buttons
    // and fields are set below.
    const QSignalBlocker quiet(m_list);
    for (int i = 0; i < humans.Size(); ++i) AddRow(i);
  }
  if (humans.Size() > 0) {
    m_list->SelectRow(m_selectedRow);
    // The level is read here as well, so SelectedLevel has a value even if the selection never
    // changes.
    m_selectedLevel = m_list->RowData(m_selectedRow);
    EnableRowCommands(true);
  } else {
    EnableRowCommands(false);
    m_addOnShow = true;
  }
  m_list->setFocus();
}

void CHPDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Nobody to choose from: ask for a new player straight away.
  if (m_addOnShow) {
    m_addOnShow = false;
    // Deferred with a zero timer so the add dialog opens after this one is on screen.
    QTimer::singleShot(0, this, [this] { RunPlayerDialog(-1); });
  }
}

void CHPDlg::AddRow(int index) {
  const CARDPLAYER& p = m_rosters.m_humanPlayers.At(index);
  m_list->InsertRow(index,
                    {QString::fromStdString(NicknameUtf8(p)), QString::number(p.totalScore)},
                    AvatarIcon(p.avatar), p.level);
}

// Only the name and icon are refreshed; the score column keeps its text.
void CHPDlg::RefreshRow(int index) {
  const CARDPLAYER& p = m_rosters.m_humanPlayers.At(index);
  m_list->SetCellText(index, NAME, QString::fromStdString(NicknameUtf8(p)));
  m_list->SetRowIcon(index, AvatarIcon(p.avatar));
}

void CHPDlg::EnableRowCommands(bool enabled) {
  m_edit->setEnabled(enabled);
  m_clear->setEnabled(enabled);
  m_delete->setEnabled(enabled);
  m_ok->setEnabled(enabled);
}

void CHPDlg::OnSelectionChanged() {
  const int row = m_list->SelectedRow();
  if (row >= 0) {
    m_selectedRow = row;
    // Losing the selection keeps the last row and level and only disables the row commands.
    m_selectedLevel = m_list->RowData(row);
  }
  EnableRowCommands(row >= 0);
}

void CHPDlg::RunPlayerDialog(int editIndex) {
  CAddPlayerDlg dialog(m_rosters.m_humanPlayers, editIndex, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const int index = dialog.ResultIndex();
  // A result index equal to the row count is a newly appended player; any other is an edited row.
  if (index == m_list->rowCount())
    AddRow(index);
  else
    RefreshRow(index);
  m_list->SelectRow(index);
}

void CHPDlg::OnAdd() {
  if (m_rosters.m_humanPlayers.Size() < MAX_HUMAN_PLAYERS)
    RunPlayerDialog(-1);
  else
    ShowWarning(this, tr("玩家数量不能超过100！"));
  m_list->setFocus();
}

void CHPDlg::OnEdit() {
  const int row = m_list->SelectedRow();
  if (row >= 0) RunPlayerDialog(row);
}

void CHPDlg::OnClearRecord() {
  const int row = m_list->SelectedRow();
  if (row < 0 || !AskWarning(this, tr("清除后不能恢复！\n要继续吗?"))) return;
  CARDPLAYER& p = m_rosters.m_humanPlayers.At(row);
  // Only the statistics are zeroed; name, avatar and level stay.
  p.totalScore = p.deals = p.wins = p.losses = p.digs = 0;
  m_list->SetCellText(row, SCORE, QStringLiteral("0"));
}

void CHPDlg::OnDelete() {
  const int row = m_list->SelectedRow();
  if (row < 0 || !AskWarning(this, tr("删除后不能恢复！\n要继续吗?"))) return;
  {
    // Signals are blocked so removing the selected row does not run OnSelectionChanged while the
    // roster still holds the deleted player.
    const QSignalBlocker quiet(m_list);
    m_list->removeRow(row);
    m_list->clearSelection();
  }
  m_rosters.m_humanPlayers.RemoveAt(row);
  // Indices past the deleted row move down by one; one that named the deleted player becomes -1.
  for (int* index : {&m_chosenIndex, &m_rosters.m_currentHuman}) {
    if (*index > row)
      --*index;
    else if (*index == row)
      *index = -1;
  }
  m_selectedRow = -1;
  EnableRowCommands(false);
  // Emptying the roster asks for a new player at once.
  if (m_rosters.m_humanPlayers.Size() == 0) RunPlayerDialog(-1);
}

void CHPDlg::accept() {
  const int row = m_list->SelectedRow();
  // With no selected row, OK does nothing and the dialog stays open.
  if (row < 0) return;
  m_chosenIndex = row;
  m_selectedLevel = m_list->RowData(row);
  QDialog::accept();
}

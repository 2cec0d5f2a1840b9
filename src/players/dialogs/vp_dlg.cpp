/*
 * Runs the virtual-player manager dialog. FillRows lists each virtual player, then each human,
 * from the rosters, marking the seated ones with a side label and red text. The button handlers
 * then edit the rosters and the table's seat records, seat 2 being the human at the table. A row's
 * integer data is its index in the virtual roster for virtual rows and in the human roster for
 * human rows. The position labels in the list are what OnSetSide, FindRowLabelled and reject go
 * by.
 */
#include "players/dialogs/vp_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include "players/dialogs/dialog_units.h"
#include "players/dialogs/edit_vp_dlg.h"
#include "players/dialogs/message_boxes.h"
#include "players/dialogs/report_list.h"
#include "players/dialogs/reveal_key.h"
#include "players/gbk.h"
#include "widgets/avatar_icons.h"
#include "widgets/ui_language.h"

namespace {

// The order of RowTexts' entries; UpdateVirtualRow indexes its texts by these values.
enum Column {
  NAME, POSITION, KIND, SCORE, DEALS, WINS, LOSSES, WIN_RATE, DIG_RATE,
  SPEED, CONSERVATIVENESS, COOPERATION, RANDOMNESS, COLUMN_COUNT
};

// Labels in the shown language; the list is told apart by them.
QString Left() { return CVPDlg::tr("左侧"); }
QString Right() { return CVPDlg::tr("右侧"); }
QString Middle() { return CVPDlg::tr("中间"); }
QString Human() { return CVPDlg::tr("人类"); }
QString BuiltIn() { return CVPDlg::tr("机器"); }
QString Custom() { return CVPDlg::tr("自定义"); }
QString DeleteQuestion() { return CVPDlg::tr("删除后不能恢复！\n要继续吗?"); }

QString Number(int value) { return QString::number(value); }
QString Rate(int percent) { return QString::fromStdString(RateText(percent)); }

// Any other kind gives an empty cell, which IsVirtualRow still counts as virtual.
QString KindText(const CARDPLAYER& p) {
  if (p.playerKind == PLAYER_BUILT_IN) return BuiltIn();
  if (p.playerKind == PLAYER_CUSTOM) return Custom();
  return QString();
}

// The position cell is left empty for FillRows and OnSetSide to fill; a human's four trait cells
// show "-".
QStringList RowTexts(const CARDPLAYER& p, const QString& kind, bool human) {
  QStringList texts = {QString::fromStdString(NicknameUtf8(p)),
                       QString(),
                       kind,
                       Number(p.totalScore),
                       Number(p.deals),
                       Number(p.wins),
                       Number(p.losses),
                       Rate(WinRate(p)),
                       Rate(DigRate(p))};
  for (int value : {p.speed, p.conservativeness, p.cooperation, p.randomness})
    texts << (human ? QStringLiteral("-") : Number(value));
  return texts;
}

QPushButton* MakeButton(const QString& text, const QRect& geometry, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
  button->setAutoDefault(false);  // Enter presses nothing here
  return button;
}

// Clears digs as well, which no list column shows.
void ZeroStatistics(CARDPLAYER& p) { p.totalScore = p.deals = p.wins = p.losses = p.digs = 0; }

// The list, and the dialog with it, grows by `extra` pixels to the right.
void Widen(QDialog* dialog, ReportList* list, QWidget* rightmost, int extra) {
  // Never shrinks: a zero or negative excess leaves the dialog as it is.
  if (extra <= 0) return;
  dialog->setFixedSize(dialog->width() + extra, dialog->height());
  list->resize(list->width() + extra, list->height());
  // The rightmost button keeps its distance from the right edge.
  rightmost->move(rightmost->x() + extra, rightmost->y());
}

// English headings and labels are longer than the shares the Chinese ones
// fit in: those columns widen, and the list and the dialog with them.
void WidenForEnglish(QDialog* dialog, ReportList* list, QWidget* rightmost) {
  if (ShownLanguage() != UiLanguage::English) return;
  int extra = 0;
  // The name column is skipped; ReportList fits it to its longest text as rows are inserted.
  for (int c = POSITION; c < COLUMN_COUNT; ++c) {
    // Only the position and kind columns have fixed label sets; the others are measured by their
    // headings alone.
    const QStringList labels = c == POSITION ? QStringList{Left(), Right(), Middle()}
                               : c == KIND   ? QStringList{Human(), BuiltIn(), Custom()}
                                             : QStringList{};
    const int need = list->ColumnNeed(c, labels);
    if (need <= list->columnWidth(c)) continue;
    extra += need - list->columnWidth(c);
    list->setColumnWidth(c, need);
  }
  Widen(dialog, list, rightmost, extra);
}

// A nickname longer than the other columns can make room for widens the
// list, so that the last columns never hide beyond a sideways scroll.
void WidenForNicknames(QDialog* dialog, ReportList* list, QWidget* rightmost) {
  int total = 0;
  for (int c = 0; c < COLUMN_COUNT; ++c) total += list->columnWidth(c);
  // The excess of the columns' summed width over the room beside the scroll bar. With columns
  // summing to 820, a 800 client width and a 17 pixel scroll bar, the dialog grows by 37.
  Widen(dialog, list, rightmost, total - (list->ClientWidth() - list->verticalScrollBar()->sizeHint().width()));
}

}  // namespace

CVPDlg::CVPDlg(PlayerRosters& rosters, VPManagerHost& table, int preselectedSeat, QWidget* owner)
    : QDialog(owner), m_rosters(rosters), m_table(table) {
  setWindowTitle(tr("虚拟玩家管理"));
  // Fixed in dialog units, so the layout scales with the font; only Widen changes the size later.
  setFixedSize(DluX(509), DluY(217));

  m_list = new ReportList({tr("昵称"), tr("位置"), tr("属性"), tr("总分数"), tr("总局数"), tr("胜"), tr("败"),
                           tr("胜率"), tr("挖坑率"), tr("出牌速度"), tr("保守度"), tr("合作度"), tr("随机度")},
                          this);
  m_list->setObjectName(QStringLiteral("players"));
  m_list->setAccessibleName(tr("虚拟玩家列表"));
  m_list->setGeometry(DluRect(0, 0, 509, 175));
  m_list->SetHeadingSort(true);
  // The columns share the width left beside the vertical scroll bar, which a
  // full roster always shows, so that no horizontal scroll bar is needed.
  const int w = m_list->ClientWidth() - m_list->verticalScrollBar()->sizeHint().width();
  // With w = 700 the shares give 100, 38, 46, 50, 50, 50, 50, 47, 47, 58, 47, 47 and 47, a total
  // of 724; WidenForNicknames later grows the dialog by any excess over w.
  const int widths[COLUMN_COUNT] = {w * 2 / 14,  w / 18,     w / 15,     w / 14,     w / 14,
                                    w / 14,      w / 14,     w / 14 - 3, w / 14 - 3, w / 12,
                                    w / 14 - 3,  w / 14 - 3, w / 14 - 3};
  for (int c = 0; c < COLUMN_COUNT; ++c) m_list->setColumnWidth(c, widths[c]);

  auto* seats = new QGroupBox(tr("玩家位置"), this);
  seats->setGeometry(DluRect(7, 183, 157, 31));
  auto* custom = new QGroupBox(tr("自定义虚拟玩家"), this);
  custom->setGeometry(DluRect(173, 183, 137, 31));
  m_setLeft = MakeButton(tr("设为左侧玩家(&L)"), DluRect(13, 194, 72, 14), this);
  m_setRight = MakeButton(tr("设为右侧玩家(&R)"), DluRect(87, 194, 72, 14), this);
  auto* add = MakeButton(tr("新建(&A)"), DluRect(179, 194, 42, 14), this);
  m_edit = MakeButton(tr("编辑(&E)"), DluRect(222, 194, 42, 14), this);
  m_delete = MakeButton(tr("删除(&D)"), DluRect(264, 194, 42, 14), this);
  m_autoChange = new QCheckBox(tr("自动随机更换虚拟玩家"), this);
  m_autoChange->setGeometry(DluRect(326, 181, 96, 12));
  auto* clear = MakeButton(tr("清除所有虚拟玩家记录"), DluRect(323, 197, 96, 14), this);
  auto* close = MakeButton(tr("关闭(&C)"), DluRect(453, 196, 50, 14), this);
  // Runs before the rows exist, so only headings and the fixed labels are measured here.
  WidenForEnglish(this, m_list, close);

  // Sides are told by the table's view, 1 left and 3 right; SeatIndexFor turns them into seat
  // fields.
  connect(m_setLeft, &QPushButton::clicked, this, [this] { OnSetSide(1); });
  connect(m_setRight, &QPushButton::clicked, this, [this] { OnSetSide(3); });
  connect(add, &QPushButton::clicked, this, &CVPDlg::OnNew);
  connect(m_edit, &QPushButton::clicked, this, &CVPDlg::OnEdit);
  connect(m_delete, &QPushButton::clicked, this, &CVPDlg::OnDelete);
  connect(clear, &QPushButton::clicked, this, &CVPDlg::OnClearStatistics);
  connect(close, &QPushButton::clicked, this, &CVPDlg::reject);
  connect(m_list, &QTableWidget::itemSelectionChanged, this, &CVPDlg::OnSelectionChanged);
  // Only custom players open the editor on a double click; a double click elsewhere does nothing.
  connect(m_list, &QTableWidget::itemDoubleClicked, this, [this](QTableWidgetItem* item) {
    if (m_list->CellText(item->row(), KIND) == Custom()) OnEdit();
  });
  // The box takes effect at once: the next deal start reads it from the seat record.
  connect(m_autoChange, &QCheckBox::toggled, this,
          [this](bool on) { m_table.Seats()[2].autoChangeVP = on ? 1 : 0; });
  auto* reveal = new QShortcut(this);
  reveal->setKeys(RevealKeySequences());
  connect(reveal, &QShortcut::activated, this, [this] { m_table.RevealKey(); });

  // FillRows runs with the list's signals blocked, so the buttons are enabled here;
  // WidenForNicknames runs after the inserts have fitted the name column.
  FillRows(preselectedSeat);
  WidenForNicknames(this, m_list, close);
  OnSelectionChanged();
  {
    // Without the blocker the initial setChecked would go through the toggled handler and write
    // the seat record.
    const QSignalBlocker quiet(m_autoChange);
    m_autoChange->setChecked(m_table.Seats()[2].autoChangeVP != 0);
  }
  m_list->setFocus();
}

void CVPDlg::FillRows(int preselectedSeat) {
  // Selection changes during the fill reach no handler; the constructor calls OnSelectionChanged
  // afterwards.
  const QSignalBlocker quiet(m_list);
  const CARDPLAYER& human = m_table.Seats()[2];
  const bool clockwise = human.clockwise != 0;
  int selected = -1;
  const Roster& virtuals = m_rosters.m_virtualPlayers;
  for (int i = 0; i < virtuals.Size(); ++i) {
    const CARDPLAYER& p = virtuals.At(i);
    // The list is empty when this loop starts and grows by one row each time, so position i is the
    // end.
    const int row = m_list->InsertRow(i, RowTexts(p, KindText(p), false), AvatarIcon(p.avatar), i);
    for (int seat : {1, 3}) {
      if ((seat == 1 ? human.seat1VP : human.seat3VP) != i) continue;
      // A virtual player seated at 1 shows "Left" when not clockwise and "Right" when clockwise;
      // seat 3 is the opposite.
      m_list->SetCellText(row, POSITION, (seat == 1) != clockwise ? Left() : Right());
      m_list->SetRowRed(row, true);
      if (preselectedSeat == seat) selected = row;
    }
  }
  const Roster& humans = m_rosters.m_humanPlayers;
  for (int j = 0; j < humans.Size(); ++j) {
    const CARDPLAYER& p = humans.At(j);
    const int row = m_list->InsertRow(m_list->rowCount(), RowTexts(p, Human(), true), AvatarIcon(p.avatar), j);
    if (j != m_rosters.m_currentHuman) continue;
    m_list->SetCellText(row, POSITION, Middle());
    m_list->SetRowRed(row, true);
    if (preselectedSeat == 2) selected = row;
  }
  // Selection is done before sorting; the row moves when sorted, so it is read back before
  // scrolling.
  m_list->SelectRow(selected);
  // Descending order of the labels puts the seated players on top (左侧, 中间, 右侧 in GBK order).
  m_list->SortByColumn(POSITION, false);
  if (const int row = m_list->SelectedRow(); row >= 0) m_list->scrollToItem(m_list->item(row, NAME));
}

// The position cell and the red colour are kept, so an edited player stays seated as before.
void CVPDlg::UpdateVirtualRow(int row, const CARDPLAYER& p) {
  const QStringList texts = RowTexts(p, KindText(p), false);
  for (int c : {NAME, KIND, SCORE, DEALS, WINS, LOSSES, WIN_RATE, DIG_RATE, SPEED, CONSERVATIVENESS,
                COOPERATION, RANDOMNESS})
    m_list->SetCellText(row, c, texts[c]);
  m_list->SetRowIcon(row, AvatarIcon(p.avatar));
}

bool CVPDlg::IsVirtualRow(int row) const { return m_list->CellText(row, KIND) != Human(); }

// Returns the last row with the label, or -1 when none has it.
int CVPDlg::FindRowLabelled(const QString& label) const {
  int found = -1;
  for (int row = 0; row < m_list->rowCount(); ++row)
    if (m_list->CellText(row, POSITION) == label) found = row;
  return found;
}

// Side 1 picks seat1VP unless the human plays clockwise, matching the labels FillRows writes. The
// reference lets the caller store a roster index straight into the table's human record.
std::int32_t& CVPDlg::SeatIndexFor(int side) {
  CARDPLAYER& human = m_table.Seats()[2];
  const bool seat1 = (side == 1) != (human.clockwise != 0);
  return seat1 ? human.seat1VP : human.seat3VP;
}

void CVPDlg::keyPressEvent(QKeyEvent* event) {
  // Swallowed so that Enter never accepts the dialog through QDialog's default handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // ignored here
  QDialog::keyPressEvent(event);
}

void CVPDlg::OnSelectionChanged() {
  const bool selected = m_list->SelectedRow() >= 0;
  // Any selection enables all four; the kind checks happen inside the handlers.
  for (QPushButton* button : {m_setLeft, m_setRight, m_edit, m_delete}) button->setEnabled(selected);
}

void CVPDlg::OnSetSide(int side) {
  const int row = m_list->SelectedRow();
  if (row < 0) return;
  if (m_table.DealRunning()) {
    ShowMessage(this, tr("本局结束之后才能更换对手"));
    return;
  }
  if (!IsVirtualRow(row)) {
    ShowMessage(this, tr("人类玩家不能放置到两边"));
    return;
  }
  const QString label = side == 1 ? Left() : Right();
  // Setting the side a player already holds does nothing, with no sound and no table refresh.
  if (m_list->CellText(row, POSITION) == label) return;
  // A side holds one player: its previous holder loses the label and the red colour first.
  if (const int old = FindRowLabelled(label); old >= 0) {
    m_list->SetCellText(old, POSITION, QString());
    m_list->SetRowRed(old, false);
  }
  m_list->SetRowRed(row, true);
  m_list->SetCellText(row, POSITION, label);
  // For a virtual row the data is its index in the virtual roster.
  SeatIndexFor(side) = m_list->RowData(row);

  SeatRecords& seats = m_table.Seats();
  if (seats[2].soundOn) m_table.PlaySound("changeVP.wav");
  // A side whose player was just deleted keeps its old seat record until it is set again.
  const Roster& virtuals = m_rosters.m_virtualPlayers;
  // Both sides are copied from the roster, not only the one changed.
  if (virtuals.IsValidIndex(seats[2].seat1VP)) seats[1] = virtuals.At(seats[2].seat1VP);
  if (virtuals.IsValidIndex(seats[2].seat3VP)) seats[3] = virtuals.At(seats[2].seat3VP);
  m_table.SeatsChanged();
  m_list->setFocus();
}

void CVPDlg::OnNew() {
  // -1 asks the editor for a new player; ResultIndex is then its place in the virtual roster.
  CEditVPDlg editor(m_rosters, m_table.Seats(), -1, this);
  if (editor.exec() == QDialog::Accepted) {
    const int index = editor.ResultIndex();
    const CARDPLAYER& p = m_rosters.m_virtualPlayers.At(index);
    // The new row is appended with no position label and shown as custom.
    const int row = m_list->InsertRow(m_list->rowCount(), RowTexts(p, Custom(), false), AvatarIcon(p.avatar), index);
    m_list->SelectRow(row);
  }
  m_list->setFocus();
}

void CVPDlg::OnEdit() {
  const int row = m_list->SelectedRow();
  if (row < 0) return;
  const QString kind = m_list->CellText(row, KIND);
  if (kind == Human()) {
    ShowMessage(this, tr("在这里不能修改人类玩家，请点击“新游戏”菜单进行修改！"));
    return;
  }
  if (kind == BuiltIn()) {
    ShowMessage(this, tr("系统虚拟玩家是不能被修改和删除的！"));
    return;
  }
  // The row data is the roster index of the player being edited.
  CEditVPDlg editor(m_rosters, m_table.Seats(), m_list->RowData(row), this);
  if (editor.exec() != QDialog::Accepted) return;
  UpdateVirtualRow(row, m_rosters.m_virtualPlayers.At(editor.ResultIndex()));
  m_list->SelectRow(row);
}

void CVPDlg::OnDelete() {
  const int row = m_list->SelectedRow();
  if (row < 0) return;
  if (m_table.DealRunning()) {
    ShowMessage(this, tr("本局结束之后才能删除玩家"));
    return;
  }
  const QString kind = m_list->CellText(row, KIND);
  if (kind == Human()) {
    ShowMessage(this, tr("在这里不能删除人类玩家，请点击“新游戏”菜单进行删除！"));
    return;
  }
  if (kind == BuiltIn()) {
    ShowMessage(this, tr("系统虚拟玩家是不能被修改和删除的！"));
    return;
  }
  // Each check below runs before the question, so a refusal never shows it.
  const int d = m_list->RowData(row);
  // The table would go on showing him until his side had another player:
  // that comes first, as it would during a deal.
  const CARDPLAYER& human = m_table.Seats()[2];
  if (d == human.seat1VP || d == human.seat3VP) {
    ShowMessage(this, tr("正在牌桌上的玩家不能删除，请先为这一侧设定别的玩家"));
    return;
  }
  if (!AskWarning(this, DeleteQuestion())) return;

  // Every virtual index above d now names the player one lower. Deleting index 4 turns row data 5
  // and 6 into 4 and 5 and a seat index of 7 into 6.
  m_rosters.m_virtualPlayers.RemoveAt(d);
  // Human rows are skipped because their data indexes the human roster.
  for (int r = 0; r < m_list->rowCount(); ++r)
    if (IsVirtualRow(r) && m_list->RowData(r) > d) m_list->SetRowData(r, m_list->RowData(r) - 1);

  auto shift = [d](std::int32_t& index) {
    if (index > d) --index;
  };
  CARDPLAYER& tableHuman = m_table.Seats()[2];
  // Neither table index can equal d here, since seated players were refused above.
  shift(tableHuman.seat1VP);
  shift(tableHuman.seat3VP);
  Roster& humans = m_rosters.m_humanPlayers;
  for (int j = 0; j < humans.Size(); ++j) {
    CARDPLAYER& h = humans.At(j);
    // The current human is left to the shift, which never lowers an index equal to d.
    if (j != m_rosters.m_currentHuman && (h.seat1VP == d || h.seat3VP == d)) {
      // His opponent is gone: he meets the default opponents next time.
      const CARDPLAYER defaults;
      h.seat1VP = defaults.seat1VP;
      h.seat3VP = defaults.seat3VP;
      continue;
    }
    shift(h.seat1VP);
    shift(h.seat3VP);
  }
  {
    // Removing the selected row would fire the selection handler mid-way; it is called once, after
    // the selection is cleared.
    const QSignalBlocker quiet(m_list);
    m_list->removeRow(row);
    m_list->clearSelection();
  }
  OnSelectionChanged();
}

void CVPDlg::OnClearStatistics() {
  // Human statistics are kept; only virtual rows and records are cleared.
  if (!AskWarning(this, DeleteQuestion())) return;
  for (int row = 0; row < m_list->rowCount(); ++row) {
    if (!IsVirtualRow(row)) continue;
    for (int c : {SCORE, DEALS, WINS, LOSSES}) m_list->SetCellText(row, c, QStringLiteral("0"));
    for (int c : {WIN_RATE, DIG_RATE}) m_list->SetCellText(row, c, QStringLiteral("0%"));
  }
  for (CARDPLAYER& p : m_rosters.m_virtualPlayers.Records()) ZeroStatistics(p);
  // Seats 1 and 3 hold copies of roster records, so they are zeroed as well.
  ZeroStatistics(m_table.Seats()[1]);
  ZeroStatistics(m_table.Seats()[3]);
}

void CVPDlg::reject() {
  // The dialog closes only when both side labels are present in the list; otherwise a message
  // names the missing side.
  const bool left = FindRowLabelled(Left()) >= 0;
  const bool right = FindRowLabelled(Right()) >= 0;
  if (left && right) {
    QDialog::reject();
  } else if (!left && !right) {
    ShowMessage(this, tr("请设定左右两侧玩家，才能进行游戏"));
  } else if (!left) {
    ShowMessage(this, tr("请设定左侧玩家，才能进行游戏"));
  } else {
    ShowMessage(this, tr("请设定右侧玩家，才能进行游戏"));
  }
}

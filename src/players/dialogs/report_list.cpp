/*
 * A read-only table that selects one whole row at a time, with helpers that work on rows. Each
 * row's first cell carries the row's icon, an integer in Qt::UserRole and a tooltip; RowData,
 * SetRowData, SetRowIcon and IsRowRed all go through that cell. Sorting uses ReportItem's
 * operator<, which orders cells by CompareReportCells rather than plain text. InsertRow, and
 * SetCellText on column 0, call FitFirstColumn, which widens the first column by taking spare
 * width from the others.
 */
#include "players/dialogs/report_list.h"

#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "players/dialogs/report_sort.h"
#include "players/dialogs/sort_arrow.h"

namespace {

class ReportItem : public QTableWidgetItem {
 public:
  explicit ReportItem(const QString& text) : QTableWidgetItem(text) {
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  // sortItems compares items with this operator, so ascending order follows CompareReportCells.
  bool operator<(const QTableWidgetItem& other) const override {
    return CompareReportCells(text(), other.text()) < 0;
  }
  // A long nickname is cut to the narrow first column; hovering shows it whole.
  QVariant data(int role) const override {
    if (role == Qt::ToolTipRole && column() == 0) return text();
    return QTableWidgetItem::data(role);
  }
};

const QColor RED_TEXT(255, 0, 0);

}  // namespace

ReportList::ReportList(const QStringList& headings, QWidget* parent) : QTableWidget(parent) {
  setColumnCount(static_cast<int>(headings.size()));
  setHorizontalHeaderLabels(headings);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setWordWrap(false);
  setIconSize(QSize(16, 16));
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(qMax(18, fontMetrics().height() + 4));
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ReportList::OnHeadingClicked);
}

int ReportList::InsertRow(int row, const QStringList& texts, const QIcon& icon, int data) {
  // A row outside 0..rowCount is clamped: -1 inserts at the top, 99 in a 5-row table appends as
  // row 5.
  row = qBound(0, row, rowCount());
  insertRow(row);
  for (int c = 0; c < columnCount(); ++c)
    setItem(row, c, new ReportItem(c < texts.size() ? texts[c] : QString()));
  item(row, 0)->setIcon(icon);
  SetRowData(row, data);
  FitFirstColumn();
  return row;
}

int ReportList::RowData(int row) const {
  const QTableWidgetItem* cell = item(row, 0);
  // -1 for a row without a first cell.
  return cell ? cell->data(Qt::UserRole).toInt() : -1;
}

void ReportList::SetRowData(int row, int data) {
  if (QTableWidgetItem* cell = item(row, 0)) cell->setData(Qt::UserRole, data);
}

QString ReportList::CellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void ReportList::SetCellText(int row, int column, const QString& text) {
  if (QTableWidgetItem* cell = item(row, column)) cell->setText(text);
  if (column == 0) FitFirstColumn();
}

void ReportList::SetRowIcon(int row, const QIcon& icon) {
  if (QTableWidgetItem* cell = item(row, 0)) cell->setIcon(icon);
}

void ReportList::SetRowRed(int row, bool red) {
  for (int c = 0; c < columnCount(); ++c) {
    QTableWidgetItem* cell = item(row, c);
    if (!cell) continue;
    if (red)
      cell->setForeground(RED_TEXT);
    else
      cell->setData(Qt::ForegroundRole, QVariant());
  }
}

bool ReportList::IsRowRed(int row) const {
  const QTableWidgetItem* cell = item(row, 0);
  // Any foreground set on the first cell counts as red.
  return cell && cell->data(Qt::ForegroundRole).isValid();
}

int ReportList::SelectedRow() const {
  const QList<QTableWidgetItem*> cells = selectedItems();
  // Only one whole row can be selected, so any selected cell's row is the selected row.
  return cells.isEmpty() ? -1 : cells.first()->row();
}

void ReportList::SelectRow(int row) {
  if (row < 0 || row >= rowCount()) {
    clearSelection();
    return;
  }
  // ClearAndSelect with Rows replaces the selection with the whole row and makes its first cell
  // current.
  setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollToItem(item(row, 0));
}

// Pixels a column needs to show its heading with a sort arrow and each of the given texts whole.
int ReportList::ColumnNeed(int column, const QStringList& cellTexts) const {
  const QHeaderView* header = horizontalHeader();
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
  const auto width = [](const QFontMetrics& fm, const QString& text) {
    // A very large bounding rectangle measures the text without clipping.
    return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).width();
  };
  const QTableWidgetItem* heading = horizontalHeaderItem(column);
  // The heading needs its text, a margin on each side and room for the sort arrow.
  int need = width(header->fontMetrics(), heading ? heading->text() : QString()) + 2 * margin + arrow;
  // The item's text margins on both sides, and the grid line the cell gives up.
  const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
                         (showGrid() ? 1 : 0);
  for (const QString& text : cellTexts) need = qMax(need, width(fontMetrics(), text) + cellMargin);
  return need;
}

void ReportList::SetHeadingSort(bool enabled) {
  // Header clicks and the sort arrow are off until this enables them; the constructor makes
  // sections unclickable.
  horizontalHeader()->setSectionsClickable(enabled);
  horizontalHeader()->setSortIndicatorShown(enabled);
}

void ReportList::SortByColumn(int column, bool ascending) {
  m_sortColumn = column;
  m_sortAscending = ascending;
  const Qt::SortOrder order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
  sortItems(column, order);
  // The arrow is drawn only when the header shows a sort indicator.
  if (horizontalHeader()->isSortIndicatorShown()) ShowSortArrow(horizontalHeader(), column, order);
}

void ReportList::OnHeadingClicked(int column) {
  // Clicking the column already sorted ascending sorts it descending; any other click sorts
  // ascending.
  SortByColumn(column, !(column == m_sortColumn && m_sortAscending));
}

// The width inside the frame on both sides.
int ReportList::ClientWidth() const { return width() - 2 * frameWidth(); }

void ReportList::FitFirstColumn() {
  const int columns = columnCount();
  // Nothing can be borrowed with a single column, and an empty table has no text to fit.
  if (columns < 2 || rowCount() == 0) return;
  int missing = sizeHintForColumn(0) - columnWidth(0);
  if (missing <= 0) return;
  // What each other column can give without cutting its heading or a cell.
  std::vector<int> spare(static_cast<size_t>(columns), 0);
  int totalSpare = 0;
  for (int c = 1; c < columns; ++c) {
    // A column keeps the largest of its header hint, its heading's need and its contents' hint.
    const int least = std::max({horizontalHeader()->sectionSizeHint(c), ColumnNeed(c, {}), sizeHintForColumn(c)});
    spare[c] = std::max(0, columnWidth(c) - least);
    totalSpare += spare[c];
  }
  const int taken = std::min(missing, totalSpare);
  int left = taken;
  for (int c = 1; c < columns && left > 0; ++c) {
    // Each column gives its proportional share, rounded up: missing 30 with spares 40 and 20 takes
    // 30 of 60, shares (40*30+59)/60 = 20 and (20*30+59)/60 = 10.
    const int share = (spare[c] * taken + totalSpare - 1) / std::max(1, totalSpare);
    // Capping by what is left keeps the rounded-up shares from taking more than taken in total.
    const int give = std::min({left, spare[c], share});
    setColumnWidth(c, columnWidth(c) - give);
    left -= give;
  }
  // Beyond that the list scrolls sideways rather than cut the name.
  setColumnWidth(0, columnWidth(0) + missing);
}

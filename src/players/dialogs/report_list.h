// The report-style player list: full-row single selection, grid lines, an
// avatar in the first column, one integer of data and a text colour per row,
// and sorting by column with the cell order of report_sort.h.
#pragma once

#include <QIcon>
#include <QStringList>
#include <QTableWidget>

class ReportList : public QTableWidget {
  Q_OBJECT
 public:
  ReportList(const QStringList& headings, QWidget* parent);

  // Inserts a row at `row` (clamped to the end) and returns its position.
  int InsertRow(int row, const QStringList& texts, const QIcon& icon, int data);
  int RowData(int row) const;
  void SetRowData(int row, int data);
  QString CellText(int row, int column) const;
  void SetCellText(int row, int column, const QString& text);
  void SetRowIcon(int row, const QIcon& icon);
  void SetRowRed(int row, bool red);
  bool IsRowRed(int row) const;

  // -1 when no row is selected.
  int SelectedRow() const;
  // Selects the row and scrolls it into view; -1 clears the selection.
  void SelectRow(int row);

  // A click on a heading sorts ascending, or descending when that column is
  // already sorted ascending.
  void SetHeadingSort(bool enabled);
  void SortByColumn(int column, bool ascending);

  // The viewport width the columns share.
  int ClientWidth() const;
  // The width that shows the column's heading (with room for the sort
  // arrow) and each of `cellTexts` whole.
  int ColumnNeed(int column, const QStringList& cellTexts) const;
  // Widens the first column to its longest text, taking the room from the
  // other columns as far as their headings and texts allow. Inserting a row
  // or changing a first-column text does it too.
  void FitFirstColumn();
  // The width a column needs to show every cell whole.
  int ContentWidth(int column) const { return sizeHintForColumn(column); }

 private:
  void OnHeadingClicked(int column);
  int m_sortColumn = -1;
  bool m_sortAscending = false;
};

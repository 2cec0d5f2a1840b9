// The sort arrow in a list's heading.
#pragma once

#include <QHeaderView>

// Qt's header draws a downward arrow for an ascending sort; players expect it
// to point up when the smallest value is at the top.
inline void ShowSortArrow(QHeaderView* header, int column, Qt::SortOrder order) {
  header->setSortIndicator(column, order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

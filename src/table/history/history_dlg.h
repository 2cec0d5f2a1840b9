// 牌局记录: the deals of the human at the table, newest first, with their
// date, game type, level, digger, bid, result, score change and the marks of
// their review (复盘) when they have one. The list
// sorts by any column and filters by game type; opening a deal replays it.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "history/history_store.h"
#include "players/card_player.h"

struct DealReview;
class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The rows of the list. Qt::UserRole gives each cell's sort key.
class HistoryListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { DATE, TYPE, LEVEL, DIGGER, BID, RESULT, SCORE, REVIEW, COLUMNS };

  void SetDeals(std::vector<DealSummary> deals);
  // The kept reviews, by deal.
  void SetReviews(const std::map<std::int64_t, DealReview>& reviews);
  const DealSummary& Deal(int row) const { return m_deals[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<DealSummary> m_deals;
  struct Reviewed {
    QString marks;
    double chanceLost = 0;
    int worst = 0;  // the worst mark
  };
  std::map<std::int64_t, Reviewed> m_reviews;
};

class CHistoryDlg : public QDialog {
  Q_OBJECT
 public:
  CHistoryDlg(const std::string& historyFile, const CARDPLAYER& human, QWidget* parent = nullptr);

  QTableView* List() const { return m_list; }
  QComboBox* TypeFilter() const { return m_typeFilter; }
  // What the player is told about deals that could not be read; empty when none.
  const QString& Notice() const { return m_notice; }
  QLabel* CountLabel() const { return m_count; }
  // The id of the deal in view row `row`, or 0.
  std::int64_t DealIdAt(int row) const;
  int VisibleRows() const;
  // A click on a heading sorts by its column, ascending first, then the other way.
  void SortBy(int column, Qt::SortOrder order);
  // Replays the deal in view row `row` (the 回放 button, a double click, Enter).
  void ReplayRow(int row);

 private:
  void ApplyFilter();
  void UpdateButtons();

  std::string m_file;
  CARDPLAYER m_human;
  QString m_notice;  // what could not be read
  HistoryListModel* m_model = nullptr;
  QSortFilterProxyModel* m_proxy = nullptr;
  QTableView* m_list = nullptr;
  QComboBox* m_typeFilter = nullptr;
  QLabel* m_count = nullptr;
  QPushButton* m_replay = nullptr;
};

// "三人挖坑" / "宝鸡挖坑", "初级" / "中级" / "高级"
QString GameTypeName(int gameType);
QString LevelName(int level);

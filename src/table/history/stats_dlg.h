// 统计: charts of the human's recorded deals, drawn with Qt Charts: the
// running score, the win rate as digger and as defender per game type, the
// results against each virtual player, how high the digger bid, and the
// chance of winning the reviewed deals gave away (复盘), oldest first.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "history/history_figures.h"
#include "players/card_player.h"

class QChartView;
class QLabel;

class CStatsDlg : public QDialog {
  Q_OBJECT
 public:
  CStatsDlg(const std::string& historyFile, const CARDPLAYER& human, QWidget* parent = nullptr);

  const HistoryFigures& Figures() const { return m_figures; }
  QChartView* Chart(int index) const { return m_charts[index]; }
  QLabel* Summary() const { return m_summary; }
  // The chance lost in each reviewed deal, in percent, oldest first.
  const std::vector<double>& ReviewLosses() const { return m_reviewLosses; }
  static constexpr int CHARTS = 5;
  static constexpr int REVIEW_CHART = 4;

 private:
  void BuildCharts();

  HistoryFigures m_figures;
  std::vector<double> m_reviewLosses;
  QLabel* m_summary = nullptr;
  QChartView* m_charts[CHARTS] = {};
};

#include "table/history/stats_dlg.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "history/history_store.h"
#include "players/gbk.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Opponents beyond this many are summed up in the last bar.
constexpr int kOpponentBars = 8;

const QColor kWinColour(200, 50, 40);
const QColor kLossColour(70, 110, 170);

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

QValueAxis* CountAxis(double top, const char* format = "%d") {
  auto* axis = new QValueAxis;
  axis->setRange(0, std::max(top, 1.0));
  axis->setLabelFormat(QString::fromLatin1(format));
  axis->applyNiceNumbers();
  return axis;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}

QChart* ScoreChart(const HistoryFigures& f) {
  QChart* chart = NewChart(U("总分走势"));
  auto* line = new QLineSeries;
  line->setName(U("累计得分"));
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(f.runningScore.size()) + 1);
  points.append(QPointF(0, 0));
  long long low = 0;
  long long high = 0;
  for (std::size_t i = 0; i < f.runningScore.size(); ++i) {
    const long long v = f.runningScore[i];
    points.append(QPointF(static_cast<double>(i + 1), static_cast<double>(v)));
    low = std::min(low, v);
    high = std::max(high, v);
  }
  line->replace(points);
  auto* x = new QValueAxis;
  x->setRange(0, std::max(1, f.deals));
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTitleText(U("局数"));
  auto* y = new QValueAxis;
  y->setRange(static_cast<double>(low), static_cast<double>(std::max(high, low + 1)));
  y->setLabelFormat(QStringLiteral("%d"));
  y->applyNiceNumbers();
  Attach(chart, line, x, y);
  chart->legend()->hide();
  return chart;
}

QChart* WinRateChart(const HistoryFigures& f) {
  QChart* chart = NewChart(U("胜率 (%)"));
  auto* digger = new QBarSet(U("挖坑时"));
  auto* defender = new QBarSet(U("守坑时"));
  digger->setColor(kWinColour);
  defender->setColor(kLossColour);
  QStringList categories;
  for (int type : {1, 2}) {
    *digger << f.asDigger[type].Percent();
    *defender << f.asDefender[type].Percent();
    categories << (type == 1 ? U("三人挖坑") : U("宝鸡挖坑")) +
                      U("\n(%1 / %2 局)").arg(f.asDigger[type].deals).arg(f.asDefender[type].deals);
  }
  auto* series = new QBarSeries;
  series->append(digger);
  series->append(defender);
  series->setLabelsVisible(true);
  series->setLabelsFormat(QStringLiteral("@value%"));
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  auto* y = new QValueAxis;
  y->setRange(0, 100);
  y->setLabelFormat(QStringLiteral("%d"));
  Attach(chart, series, x, y);
  return chart;
}

QChart* OpponentChart(const HistoryFigures& f) {
  QChart* chart = NewChart(U("对各虚拟玩家的胜负"));
  auto* wins = new QBarSet(U("胜"));
  auto* losses = new QBarSet(U("负"));
  wins->setColor(kWinColour);
  losses->setColor(kLossColour);
  QStringList names;
  int top = 0;
  int otherWins = 0;
  int otherLosses = 0;
  for (std::size_t i = 0; i < f.opponents.size(); ++i) {
    const OpponentFigures& o = f.opponents[i];
    if (static_cast<int>(i) < kOpponentBars - 1 || f.opponents.size() <= kOpponentBars) {
      *wins << o.wins;
      *losses << o.losses;
      names << QString::fromStdString(o.nickname);
      top = std::max(top, o.deals);
    } else {
      otherWins += o.wins;
      otherLosses += o.losses;
    }
  }
  if (otherWins + otherLosses > 0) {
    *wins << otherWins;
    *losses << otherLosses;
    names << U("其他");
    top = std::max(top, otherWins + otherLosses);
  }
  auto* series = new QStackedBarSeries;
  series->append(wins);
  series->append(losses);
  auto* x = new QBarCategoryAxis;
  x->append(names.isEmpty() ? QStringList{QStringLiteral(" ")} : names);
  Attach(chart, series, x, CountAxis(top));
  return chart;
}

QChart* BidChart(const HistoryFigures& f) {
  QChart* chart = NewChart(U("挖坑者的叫分"));
  auto* mine = new QBarSet(U("我挖坑"));
  auto* theirs = new QBarSet(U("对手挖坑"));
  mine->setColor(kWinColour);
  theirs->setColor(kLossColour);
  int top = 0;
  for (int bid = 1; bid <= 3; ++bid) {
    *mine << f.humanBids[bid];
    *theirs << f.otherBids[bid];
    top = std::max({top, f.humanBids[bid], f.otherBids[bid]});
  }
  auto* series = new QBarSeries;
  series->append(mine);
  series->append(theirs);
  series->setLabelsVisible(true);
  auto* x = new QBarCategoryAxis;
  x->append({U("1 分"), U("2 分"), U("3 分")});
  Attach(chart, series, x, CountAxis(top));
  return chart;
}

}  // namespace

CStatsDlg::CStatsDlg(const std::string& historyFile, const CARDPLAYER& human, QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("统计"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  resize(900, 660);

  std::vector<DealSummary> deals;
  if (!historyFile.empty()) {
    HistoryReader reader(historyFile);
    if (reader.Open() == HistoryReader::Status::Ok && !reader.ReadSummaries(NicknameUtf8(human), deals)) deals.clear();
  }
  m_figures = ComputeHistoryFigures(deals);

  auto* layout = new QVBoxLayout(this);
  m_summary = new QLabel(this);
  const long long total = m_figures.runningScore.empty() ? 0 : m_figures.runningScore.back();
  int wins = 0;
  for (const DealSummary& d : deals) wins += d.humanWon ? 1 : 0;
  m_summary->setText(m_figures.deals == 0
                         ? U("%1 还没有牌局记录。").arg(QString::fromStdString(NicknameUtf8(human)))
                         : U("%1: 记录了 %2 局, 胜 %3 局, 累计得分 %4")
                               .arg(QString::fromStdString(NicknameUtf8(human)))
                               .arg(m_figures.deals)
                               .arg(wins)
                               .arg(total));
  layout->addWidget(m_summary);

  auto* grid = new QGridLayout;
  QChart* charts[CHARTS] = {ScoreChart(m_figures), WinRateChart(m_figures), OpponentChart(m_figures),
                            BidChart(m_figures)};
  for (int i = 0; i < CHARTS; ++i) {
    m_charts[i] = new QChartView(charts[i], this);
    m_charts[i]->setRenderHint(QPainter::Antialiasing);
    grid->addWidget(m_charts[i], i / 2, i % 2);
  }
  layout->addLayout(grid, 1);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(U("关闭"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

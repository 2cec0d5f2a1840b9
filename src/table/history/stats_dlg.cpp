/*
 * Builds the statistics dialog for one human. It reads that human's deals from the history file,
 * computes HistoryFigures from them, and collects the chance given away in each deal that has a
 * kept review. A summary line sits above a grid of charts: running score, win rate by role and
 * game type, wins and losses against each opponent, the digger's bids, and the review trend. Each
 * helper builds one chart with its series and axes; IntegerAxis gives every count axis round
 * whole-number ticks, and hand-made labels are moved whenever a chart's plot area changes.
 */
#include "table/history/stats_dlg.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "history/history_store.h"
#include "history/kept_reviews.h"
#include "players/gbk.h"
#include "table/history/history_dlg.h"
#include "table/history/history_notice.h"

namespace {

// Opponents beyond this many are summed up in the last bar.
constexpr int kOpponentBars = 6;

// The same two colours stand for wins and losses, the human and the opponents, and the two game
// types.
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

// A value axis of whole numbers from at most `low` to at least `high`, with
// ticks at a round step (1, 2, 5, 10, 20, ...) and at most six intervals.
QValueAxis* IntegerAxis(long long low, long long high) {
  // An empty or reversed range is widened to one unit.
  if (high <= low) high = low + 1;
  long long step = 1;
  // Steps are tried as 1, 2 and 5 times 1, 10, 100 and so on, until the range fits in six
  // intervals, rounding up. For low -37 and high 230 the span is 267: steps 1, 2, 5, 10 and 20
  // give 267, 134, 54, 27 and 14 intervals, and 50 gives 6.
  for (long long scale = 1; (high - low + step - 1) / step > 6; scale *= 10) {
    for (long long m : {1, 2, 5}) {
      step = m * scale;
      if ((high - low + step - 1) / step <= 6) break;
    }
  }
  // Rounds down to a multiple of step, toward minus infinity for negatives: floorTo(-37) is -50.
  const auto floorTo = [step](long long v) { return v >= 0 ? v / step * step : -((-v + step - 1) / step * step); };
  const long long from = floorTo(low);
  // Rounds high up the same way: 230 becomes 250, so the example axis runs -50..250 in six steps
  // of 50.
  const long long to = -floorTo(-high);
  auto* axis = new QValueAxis;
  axis->setRange(static_cast<double>(from), static_cast<double>(to));
  axis->setTickType(QValueAxis::TicksDynamic);
  // Ticks anchored at 0 fall on multiples of the step.
  axis->setTickAnchor(0);
  axis->setTickInterval(static_cast<double>(step));
  axis->setLabelFormat(QStringLiteral("%d"));
  return axis;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  // The series and both axes are added to the chart before the series is attached to them, as Qt
  // Charts needs.
  chart->addSeries(series);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}

QChart* ScoreChart(const HistoryFigures& f) {
  QChart* chart = NewChart(CStatsDlg::tr("总分走势"));
  auto* line = new QLineSeries;
  line->setName(CStatsDlg::tr("累计得分"));
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(f.runningScore.size()) + 1);
  // The line starts at deal 0 with score 0, and low and high start at 0, so the value axis always
  // includes 0.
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
  QValueAxis* x = IntegerAxis(0, f.deals);
  x->setTitleText(CStatsDlg::tr("局数"));
  Attach(chart, line, x, IntegerAxis(low, high));
  chart->legend()->hide();
  return chart;
}

// A rate's label: its percent, or that there were no deals to count.
QString RateLabel(const WinCount& rate) {
  return rate.deals == 0 ? CStatsDlg::tr("无牌局") : QStringLiteral("%1%").arg(rate.Percent());
}

// Labels over the bars of a series, of our own: the chart leaves a bar of 0
// without one, and a bar with no deals behind it must not look like 0%.
// They follow the bars whenever the plot area changes.
void LabelBars(QChart* chart, QBarSeries* series, const std::vector<QStringList>& texts) {
  // One label per value, set k's labels in labels[k], each a child item of the chart, which owns
  // it.
  std::vector<std::vector<QGraphicsSimpleTextItem*>> labels;
  const QList<QBarSet*> sets = series->barSets();
  for (std::size_t k = 0; k < texts.size(); ++k) {
    labels.emplace_back();
    for (const QString& text : texts[k]) {
      auto* label = new QGraphicsSimpleTextItem(text, chart);
      label->setBrush(chart->titleBrush());
      labels.back().push_back(label);
    }
  }
  // The lambda holds its own copies of the set and label lists, so it still works after this
  // function returns.
  const auto place = [chart, series, sets, labels] {
    const qreal setWidth = series->barWidth() / std::max<qsizetype>(1, sets.size());
    for (std::size_t k = 0; k < labels.size() && k < static_cast<std::size_t>(sets.size()); ++k)
      for (std::size_t i = 0; i < labels[k].size(); ++i) {
        // Within category i the bars of all sets share barWidth, each set an equal slice, and a
        // label sits over its slice's middle: with bar width 0.5 and two sets, set 1 in category 0
        // is at 0 - 0.25 + 1.5 × 0.25 = 0.125.
        const qreal x = static_cast<qreal>(i) - series->barWidth() / 2 + (static_cast<qreal>(k) + 0.5) * setWidth;
        const QPointF top = chart->mapToPosition(QPointF(x, sets[k]->at(static_cast<qsizetype>(i))), series);
        const QRectF box = labels[k][i]->boundingRect();
        // Centred over the bar's top and lifted 2 pixels above it.
        labels[k][i]->setPos(top.x() - box.width() / 2, top.y() - box.height() - 2);
      }
  };
  QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
  place();
}

// The two roles along the axis, a bar per game type: the game types' names
// are too long for the axis in English and fit the legend.
QChart* WinRateChart(const HistoryFigures& f) {
  QChart* chart = NewChart(CStatsDlg::tr("胜率 (%)"));
  auto* series = new QBarSeries;
  std::vector<QStringList> labels;
  // Game types 1 and 2 each make one bar set, with values in the axis's order: as digger, then as
  // defender.
  for (int type : {1, 2}) {
    auto* rates = new QBarSet(GameTypeName(type));
    rates->setColor(type == 1 ? kWinColour : kLossColour);
    *rates << f.asDigger[type].Percent() << f.asDefender[type].Percent();
    series->append(rates);
    labels.push_back({RateLabel(f.asDigger[type]), RateLabel(f.asDefender[type])});
  }
  auto* x = new QBarCategoryAxis;
  x->append({CStatsDlg::tr("挖坑时"), CStatsDlg::tr("守坑时")});
  // Room above a bar of 100% for its label.
  QValueAxis* y = IntegerAxis(0, 100);
  y->setMax(110);
  Attach(chart, series, x, y);
  LabelBars(chart, series, labels);
  return chart;
}

QChart* OpponentChart(const HistoryFigures& f) {
  QChart* chart = NewChart(CStatsDlg::tr("对各虚拟玩家的胜负"));
  QStringList names;
  QList<qreal> wins;
  QList<qreal> losses;
  int top = 0;
  for (std::size_t i = 0; i < f.opponents.size(); ++i) {
    const OpponentFigures& o = f.opponents[i];
    // The first kOpponentBars - 1 opponents get their own bar, and all of them do when there are
    // at most kOpponentBars. With 8 opponents, 5 are named and the last 3 share one 其他 bar.
    const bool own = static_cast<int>(i) < kOpponentBars - 1 || f.opponents.size() <= kOpponentBars;
    if (own) {
      names << QString::fromStdString(o.nickname);
      wins << o.wins;
      losses << o.losses;
    } else {
      // The 其他 bar is opened once, by the first opponent with no bar of its own.
      if (names.size() < kOpponentBars) {
        names << CStatsDlg::tr("其他");
        wins << 0;
        losses << 0;
      }
      wins.back() += o.wins;
      losses.back() += o.losses;
    }
    // top is the longest stacked bar; 其他 is measured after each addition, so its final total
    // counts.
    top = std::max(top, static_cast<int>(wins.back() + losses.back()));
  }
  // Across, so that every nickname shows whole; the most frequent on top.
  std::reverse(names.begin(), names.end());
  std::reverse(wins.begin(), wins.end());
  std::reverse(losses.begin(), losses.end());
  auto* winSet = new QBarSet(CStatsDlg::tr("胜"));
  auto* lossSet = new QBarSet(CStatsDlg::tr("负"));
  winSet->setColor(kWinColour);
  lossSet->setColor(kLossColour);
  winSet->append(wins);
  lossSet->append(losses);
  auto* series = new QHorizontalStackedBarSeries;
  series->append(winSet);
  series->append(lossSet);
  auto* nameAxis = new QBarCategoryAxis;
  // With no opponents the name axis gets one blank category instead of an empty list.
  nameAxis->append(names.isEmpty() ? QStringList{QStringLiteral(" ")} : names);
  QValueAxis* counts = IntegerAxis(0, top);
  // Attach is not used here, since the counts run along the bottom and the names down the left.
  chart->addSeries(series);
  chart->addAxis(counts, Qt::AlignBottom);
  chart->addAxis(nameAxis, Qt::AlignLeft);
  series->attachAxis(counts);
  series->attachAxis(nameAxis);
  return chart;
}

QChart* BidChart(const HistoryFigures& f) {
  QChart* chart = NewChart(CStatsDlg::tr("挖坑者的叫分"));
  auto* mine = new QBarSet(CStatsDlg::tr("我挖坑"));
  auto* theirs = new QBarSet(CStatsDlg::tr("对手挖坑"));
  mine->setColor(kWinColour);
  theirs->setColor(kLossColour);
  int top = 0;
  // Bids 1 to 3 are read from indices 1..3 of humanBids and otherBids.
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
  x->append({CStatsDlg::tr("1 分"), CStatsDlg::tr("2 分"), CStatsDlg::tr("3 分")});
  Attach(chart, series, x, IntegerAxis(0, top));
  return chart;
}

// The chance each reviewed deal gave away, one point a deal, joined so that
// a trend shows; a deal not reviewed has no point.
QChart* ReviewChart(const std::vector<double>& losses) {
  QChart* chart = NewChart(CStatsDlg::tr("复盘: 每局失去的胜率 (%)"));
  auto* line = new QLineSeries;
  auto* points = new QScatterSeries;
  line->setName(CStatsDlg::tr("失去的胜率"));
  points->setMarkerSize(10);
  double high = 0;
  for (std::size_t i = 0; i < losses.size(); ++i) {
    const QPointF p(static_cast<double>(i + 1), losses[i]);
    line->append(p);
    points->append(p);
    high = std::max(high, losses[i]);
  }
  // A deal's room either side, so that no point sits on the frame.
  QValueAxis* x = IntegerAxis(0, static_cast<long long>(losses.size()) + 1);
  x->setTitleText(CStatsDlg::tr("复盘过的局"));
  // The value axis reaches at least 100: a highest loss of 37.4 still gives 0..100 in steps of 20,
  // raised to 110 below.
  QValueAxis* y = IntegerAxis(0, std::max(100LL, static_cast<long long>(std::ceil(high))));
  // Room above the top tick for a point on it.
  y->setMax(y->max() + 10);
  Attach(chart, line, x, y);
  // The scatter series shares the line's axes and colour, putting a dot on each point of the line.
  chart->addSeries(points);
  points->attachAxis(x);
  points->attachAxis(y);
  points->setColor(line->color());
  chart->legend()->hide();
  // With no reviewed deals a message is centred in the plot area and kept there when the area
  // changes.
  if (losses.empty()) {
    auto* none = new QGraphicsSimpleTextItem(CStatsDlg::tr("还没有复盘过的牌局"), chart);
    none->setBrush(chart->titleBrush());
    const auto place = [chart, none] {
      const QRectF area = chart->plotArea();
      const QRectF box = none->boundingRect();
      none->setPos(area.center().x() - box.width() / 2, area.center().y() - box.height() / 2);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    place();
  }
  return chart;
}

}  // namespace

CStatsDlg::CStatsDlg(const std::string& historyFile, const CARDPLAYER& human, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("统计"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  // Three charts across where the screen has room.
  QSize size(1180, 660);
  // Without a parent the size stays as given; with one it shrinks to fit that screen's free area.
  if (const QScreen* screen = parent ? parent->screen() : nullptr)
    size = size.boundedTo(screen->availableGeometry().size());
  resize(size);

  HumanDeals read = ReadHumanDeals(historyFile, human);
  const std::vector<DealSummary>& deals = read.deals;
  m_figures = ComputeHistoryFigures(deals);
  const std::map<std::int64_t, DealReview> reviews = ReadKeptReviews(historyFile);
  // Only deals with a kept review add a value, in the order of deals, as a percent: a ChanceLost
  // of 0.125 is stored as 12.5.
  for (const DealSummary& d : deals)
    if (const auto r = reviews.find(d.id); r != reviews.end()) m_reviewLosses.push_back(100 * ChanceLost(r->second));

  auto* layout = new QVBoxLayout(this);
  m_summary = new QLabel(this);
  // The total is the last running score, or 0 when there are no deals.
  const long long total = m_figures.runningScore.empty() ? 0 : m_figures.runningScore.back();
  int wins = 0;
  for (const DealSummary& d : deals) wins += d.humanWon ? 1 : 0;
  const QString nickname = QString::fromStdString(NicknameUtf8(human));
  // Counts the deals of one game type, as text for the summary.
  const auto dealsOf = [&deals](int type) {
    return QString::number(std::count_if(deals.begin(), deals.end(), [type](const DealSummary& d) {
      return d.gameType == type;
    }));
  };
  QString summary = m_figures.deals == 0
                        ? tr("%1 还没有牌局记录。").arg(nickname)
                        : tr("%1 — 局数: %2 (%3 %4, %5 %6), 胜: %7, 累计得分: %8")
                              .arg(nickname, QString::number(m_figures.deals), GameTypeName(1), dealsOf(1),
                                   GameTypeName(2), dealsOf(2), QString::number(wins), QString::number(total));
  // "No deals" only when the file said so in full.
  if (!read.notice.isEmpty()) summary = m_figures.deals == 0 ? read.notice : summary + QLatin1Char('\n') + read.notice;
  m_summary->setText(summary);
  layout->addWidget(m_summary);

  auto* grid = new QGridLayout;
  QChart* charts[CHARTS] = {ScoreChart(m_figures), WinRateChart(m_figures), OpponentChart(m_figures),
                            BidChart(m_figures), ReviewChart(m_reviewLosses)};
  // The chart at REVIEW_CHART fills the third column over both rows; every other chart i goes to
  // row i / 2, column i % 2.
  for (int i = 0; i < CHARTS; ++i) {
    m_charts[i] = new QChartView(charts[i], this);
    m_charts[i]->setRenderHint(QPainter::Antialiasing);
    if (i == REVIEW_CHART)
      grid->addWidget(m_charts[i], 0, 2, 2, 1);
    else
      grid->addWidget(m_charts[i], i / 2, i % 2);
  }
  layout->addLayout(grid, 1);

  auto* buttons = new QDialogButtonBox(this);
  // With autoDefault off, the close button does not become the dialog's default button.
  buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

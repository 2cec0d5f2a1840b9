/*
 * Builds the 牌局记录 dialog. HistoryListModel turns each DealSummary and its kept review into display
 * text, and under Qt::UserRole into a sort key. A QSortFilterProxyModel between the model and the
 * view sorts on those keys and filters the game type column by them. The deals and reviews are
 * read once, when the dialog is built, and the top row is then made current. The 回放 button, a
 * double click and Enter all reach ReplayRow, which reads the full deal by id, runs the replay
 * modally and then reloads the reviews.
 */
#include "table/history/history_dlg.h"

#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "history/deal_replay.h"
#include "history/kept_reviews.h"
#include "players/dialogs/sort_arrow.h"
#include "players/gbk.h"
#include "table/history/history_notice.h"
#include "table/history/replay_dlg.h"
#include "table/history/review_words.h"
#include "widgets/message_box.h"

namespace {

// The least width of each column; wider where its heading or words need it.
constexpr int kColumnWidths[HistoryListModel::COLUMNS] = {120, 72, 48, 130, 40, 48, 56, 96};

// Parses the stored time as ISO 8601 and shows it in local time to the minute; text that does not
// parse is shown as stored rather than left blank.
QString LocalDate(const std::string& utc) {
  QDateTime t = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODate);
  if (!t.isValid()) return QString::fromStdString(utc);
  return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A forfeit is checked before the won flag, so a forfeited deal reads 认输 whatever humanWon holds.
QString ResultText(const DealSummary& d) {
  if (d.forfeited) return HistoryListModel::tr("认输");
  return d.humanWon ? HistoryListModel::tr("胜") : HistoryListModel::tr("负");
}

// A deal played at a networked table says so beside its game.
QString TypeText(int gameType, bool networked) {
  return networked ? HistoryListModel::tr("%1 · 网络").arg(GameTypeName(gameType)) : GameTypeName(gameType);
}

// Only positive values get a sign added, because QString::number already writes the minus: 5 gives
// "+5", 0 gives "0" and -3 gives "-3".
QString Signed(int v) { return v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v); }

// Wide enough for the heading with its sort arrow and for every word the
// column can show, in the language shown; computed, not measured over the rows.
int ColumnWidth(const QTableView& list, int column) {
  QHeaderView* header = list.horizontalHeader();
  const QStyle* style = header->style();
  const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int arrow = style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
  const QString heading = list.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  // The heading needs its text, a margin on each side, the sort mark plus one more margin, and 4
  // pixels to spare; the larger of that and the column's least width is the start, which the
  // sample words below may widen.
  int width = std::max(kColumnWidths[column], header->fontMetrics().boundingRect(heading).width() + 2 * margin + arrow + 4);
  QStringList words;
  switch (column) {
    case HistoryListModel::DATE: words << QStringLiteral("8888-88-88 88:88"); break;
    case HistoryListModel::TYPE:
      // Both game types, each with and without the networked suffix, so the longest of the four
      // sets the width.
      for (int type : {1, 2}) words << TypeText(type, false) << TypeText(type, true);
      break;
    case HistoryListModel::LEVEL: words << LevelName(1) << LevelName(2) << LevelName(3); break;
    case HistoryListModel::RESULT:
      words << HistoryListModel::tr("认输") << HistoryListModel::tr("胜") << HistoryListModel::tr("负");
      break;
    case HistoryListModel::SCORE: words << QStringLiteral("-88888"); break;
    case HistoryListModel::REVIEW: {
      // A review with two mistakes and one inaccuracy gives MarkCounts a typical text for the
      // column to fit.
      DealReview typical;
      typical.marks[static_cast<int>(ReviewMark::MISTAKE)] = 2;
      typical.marks[static_cast<int>(ReviewMark::INACCURACY)] = 1;
      words << MarkCounts(typical);
      break;
    }
    default: break;
  }
  // Words are measured in the list's font, with 12 pixels to spare; the header's font is used only
  // for the heading.
  for (const QString& w : words) width = std::max(width, list.fontMetrics().boundingRect(w).width() + 12);
  return width;
}

// Enter on the list replays the deal under the cursor.
class RecordList : public QTableView {
 public:
  using QTableView::QTableView;
  std::function<void(int)> onOpen;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Enter is taken only when there is a current row and a handler is set; every other key, the
    // arrows included, keeps the table's default handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid() && onOpen) {
      onOpen(currentIndex().row());
      return;
    }
    QTableView::keyPressEvent(event);
  }
};

}  // namespace

QString GameTypeName(int gameType) {
  return gameType == 2 ? HistoryListModel::tr("宝鸡挖坑") : HistoryListModel::tr("三人挖坑");
}

QString LevelName(int level) {
  // Any level other than 2 or 3, such as 0 or an out-of-range value, reads as 初级.
  switch (level) {
    case 2: return HistoryListModel::tr("中级");
    case 3: return HistoryListModel::tr("高级");
    default: return HistoryListModel::tr("初级");
  }
}

// ---- The model ---------------------------------------------------------------

void HistoryListModel::SetDeals(std::vector<DealSummary> deals) {
  // A full model reset, so the proxy sorts and filters every row again and the view's current
  // index is dropped.
  beginResetModel();
  m_deals = std::move(deals);
  endResetModel();
}

void HistoryListModel::SetReviews(const std::map<std::int64_t, DealReview>& reviews) {
  beginResetModel();
  m_reviews.clear();
  for (const auto& [id, review] : reviews) {
    Reviewed& r = m_reviews[id];
    r.marks = MarkCounts(review);
    r.chanceLost = ChanceLost(review);
    // Marks are walked in rising index order and the last kind with a nonzero count wins, so worst
    // is the highest index present; a review with no marks keeps 0.
    for (int m = 0; m < kReviewMarks; ++m)
      if (review.marks[m] > 0) r.worst = m;
  }
  endResetModel();
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_deals.size());
}

int HistoryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMNS; }

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const DealSummary& d = Deal(index.row());
  // The digger's name and bid are shown only once bidding has ended with a digger in seats 1 to 3;
  // otherwise the display reads "-" and the sort key is empty or 0.
  const bool dug = d.biddingEnded && d.digger >= 1 && d.digger <= 3;
  const auto review = m_reviews.find(d.id);
  const Reviewed* reviewed = review == m_reviews.end() ? nullptr : &review->second;
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
      case DATE: return LocalDate(d.started);
      case TYPE: return TypeText(d.gameType, d.networked);
      case LEVEL: return LevelName(d.level);
      case DIGGER: return dug ? QString::fromStdString(d.nicknames[d.digger]) : QStringLiteral("-");
      case BID: return dug ? QString::number(d.diggerBid) : QStringLiteral("-");
      case RESULT: return ResultText(d);
      case SCORE: return Signed(d.humanScore);
      case REVIEW: return reviewed ? reviewed->marks : QString();
      default: return {};
    }
  }
  if (role == Qt::UserRole) {
    switch (index.column()) {
      // The date column sorts by deal id, not by the date text, and DealIdAt reads the id back
      // from this same cell.
      case DATE: return QVariant::fromValue<qlonglong>(d.id);
      case TYPE: return d.gameType;
      case LEVEL: return d.level;
      case DIGGER: return dug ? QString::fromStdString(d.nicknames[d.digger]) : QString();
      case BID: return dug ? d.diggerBid : 0;
      // Forfeit 0, loss 1, win 2, so an ascending sort puts forfeits first and wins last.
      case RESULT: return d.forfeited ? 0 : d.humanWon ? 2 : 1;
      case SCORE: return d.humanScore;
      // Unreviewed deals first, then by the chance given away.
      case REVIEW: return reviewed ? reviewed->chanceLost : -1.0;
      default: return {};
    }
  }
  if (role == Qt::TextAlignmentRole && (index.column() == BID || index.column() == SCORE))
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ForegroundRole && index.column() == RESULT && d.humanWon) return QColor(180, 20, 20);
  if (role == Qt::ForegroundRole && index.column() == REVIEW && reviewed)
    return MarkColour(static_cast<ReviewMark>(reviewed->worst));
  return {};
}

QVariant HistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const names[COLUMNS] = {
      QT_TR_NOOP("日期"), QT_TR_NOOP("类型"), QT_TR_NOOP("等级"), QT_TR_NOOP("挖坑者"),
      QT_TR_NOOP("叫分"), QT_TR_NOOP("结果"), QT_TR_NOOP("得分"), QT_TR_NOOP("复盘")};
  return section >= 0 && section < COLUMNS ? tr(names[section]) : QVariant();
}

// ---- The dialog --------------------------------------------------------------

CHistoryDlg::CHistoryDlg(const std::string& historyFile, const CARDPLAYER& human, QWidget* parent)
    : QDialog(parent), m_file(historyFile), m_human(human) {
  setWindowTitle(tr("牌局记录"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  resize(640, 460);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("游戏类型:"), this));
  m_typeFilter = new QComboBox(this);
  m_typeFilter->addItem(tr("全部"), 0);
  m_typeFilter->addItem(GameTypeName(1), 1);
  m_typeFilter->addItem(GameTypeName(2), 2);
  top->addWidget(m_typeFilter);
  top->addStretch();
  m_count = new QLabel(this);
  top->addWidget(m_count);
  layout->addLayout(top);

  m_model = new HistoryListModel;
  m_model->setParent(this);
  m_proxy = new QSortFilterProxyModel(this);
  m_proxy->setSourceModel(m_model);
  m_proxy->setSortRole(Qt::UserRole);
  m_proxy->setFilterRole(Qt::UserRole);
  // Filtering looks only at the game type column, whose Qt::UserRole key is the game type number.
  m_proxy->setFilterKeyColumn(HistoryListModel::TYPE);

  auto* list = new RecordList(this);
  m_list = list;
  m_list->setModel(m_proxy);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setAlternatingRowColors(true);
  m_list->verticalHeader()->hide();
  m_list->verticalHeader()->setDefaultSectionSize(22);
  m_list->horizontalHeader()->setHighlightSections(false);
  // Sorted here rather than by the view, so that the arrow can point the way players expect.
  m_list->horizontalHeader()->setSectionsClickable(true);
  m_list->horizontalHeader()->setSortIndicatorShown(true);
  int widths = 0;
  for (int c = 0; c < HistoryListModel::COLUMNS; ++c) {
    m_list->setColumnWidth(c, ColumnWidth(*m_list, c));
    widths += m_list->columnWidth(c);
  }
  // Every column in view, with room for the frame and a scroll bar.
  resize(std::max(width(), widths + 64), height());
  // This is set after the widths are fixed, so the last column takes any room left over when the
  // dialog is wider.
  m_list->horizontalHeader()->setStretchLastSection(true);
  SortBy(HistoryListModel::DATE, Qt::DescendingOrder);
  connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // A second click on a column already sorted ascending turns it descending; any other click
    // sorts ascending. The list opens on date descending, so the first click on 日期 puts the
    // smallest ids first and the next click puts them last.
    const bool again = column == m_proxy->sortColumn() && m_proxy->sortOrder() == Qt::AscendingOrder;
    SortBy(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
  layout->addWidget(m_list);

  auto* buttons = new QDialogButtonBox(this);
  m_replay = buttons->addButton(tr("回放(&R)"), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
  // Neither button becomes the dialog's default, so Enter in the list is left to RecordList.
  close->setAutoDefault(false);
  m_replay->setAutoDefault(false);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_replay, &QPushButton::clicked, this, [this] {
    if (m_list->currentIndex().isValid()) ReplayRow(m_list->currentIndex().row());
  });
  connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { ReplayRow(index.row()); });
  list->onOpen = [this](int row) { ReplayRow(row); };
  connect(m_typeFilter, &QComboBox::currentIndexChanged, this, &CHistoryDlg::ApplyFilter);
  connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CHistoryDlg::UpdateButtons);

  HumanDeals read = ReadHumanDeals(m_file, human);
  m_notice = read.notice;
  if (!m_notice.isEmpty()) {
    auto* notice = new QLabel(m_notice, this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    layout->insertWidget(1, notice);
  }
  m_model->SetDeals(std::move(read.deals));
  m_model->SetReviews(ReadKeptReviews(m_file));
  ApplyFilter();
  // The first view row, after sorting, becomes current so that Enter and 回放 work at once; with no
  // rows the button stays disabled.
  if (m_proxy->rowCount() > 0) m_list->setCurrentIndex(m_proxy->index(0, 0));
  // Enter replays the chosen deal and the arrows move along the list from the start.
  m_list->setFocus();
  UpdateButtons();
}

void CHistoryDlg::SortBy(int column, Qt::SortOrder order) {
  m_proxy->sort(column, order);
  ShowSortArrow(m_list->horizontalHeader(), column, order);
}

std::int64_t CHistoryDlg::DealIdAt(int row) const {
  const QModelIndex index = m_proxy->index(row, HistoryListModel::DATE);
  // The deal id is read from the date column's sort key; a row outside the filtered, sorted view
  // gives 0, which ReplayRow treats as no deal.
  return index.isValid() ? index.data(Qt::UserRole).toLongLong() : 0;
}

int CHistoryDlg::VisibleRows() const { return m_proxy->rowCount(); }

void CHistoryDlg::ApplyFilter() {
  const int type = m_typeFilter->currentData().toInt();
  // Item 0 is 全部, and an empty fixed string lets every row through; 1 or 2 keeps only rows whose
  // type key is that number.
  m_proxy->setFilterFixedString(type == 0 ? QString() : QString::number(type));
  const int shown = m_proxy->rowCount();
  // A file that could not be read in full may well hold deals.
  const bool none = shown == 0 && m_model->rowCount() == 0 && m_notice.isEmpty();
  m_count->setText(none ? tr("还没有牌局记录") : tr("共 %n 局", nullptr, shown));
  UpdateButtons();
}

void CHistoryDlg::UpdateButtons() { m_replay->setEnabled(m_list->currentIndex().isValid()); }

void CHistoryDlg::ReplayRow(int row) {
  const std::int64_t id = DealIdAt(row);
  if (id == 0) return;
  // The model holds only summaries, so the file is opened again for the full record by id; a
  // failure to open or read it tells the player and replays nothing.
  HistoryReader reader(m_file);
  DealRecord deal;
  if (reader.Open() != HistoryReader::Status::Ok || !reader.ReadDeal(id, deal)) {
    InfoBox(this, InfoCaption(), tr("这一局的记录无法读取。"));
    return;
  }
  CReplayDlg replay(deal, m_human, this, m_file);
  replay.exec();
  // The replay may have reviewed the deal.
  const int current = m_list->currentIndex().row();
  m_model->SetReviews(ReadKeptReviews(m_file));
  // SetReviews reset the model and cleared the current index, so the same view row, by position,
  // is made current again.
  if (current >= 0) m_list->setCurrentIndex(m_proxy->index(current, 0));
}

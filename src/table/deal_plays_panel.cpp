/*
 * Shows a deal's plays in a tool window and places that window on the screen. ShowDeal turns a
 * DealRecord into PlayLines plus seat nicknames, and Fill rebuilds every row from them only when
 * something changed; RoundText, WhatText and CardsText give each cell's words. PlaysPanelFeltRoom
 * and PlaysPanelPlace compute where the window opens. Place runs on the first SetOpen and once
 * more, shortly after the first show, when the window manager's frame is known; after that,
 * SetOpen only shows and raises the window, or hides it.
 */
#include "table/deal_plays_panel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "rules/cards.h"
#include "table/suited_text_delegate.h"

namespace {

// The list's columns; COLUMNS is their count and sizes the per-row cell arrays.
enum Column { ROUND, PLAYER, WHAT, COLUMNS };

// The suits of slots 0..3 as the card pictures draw them.
const char16_t kSuits[] = {u'\u2660', u'\u2665', u'\u2663', u'\u2666'};
// Longer nicknames are cut, with the whole name in the row's tool-tip.
constexpr int kNameEms = 8;
// The frame's room the window manager adds, until the panel has been shown.
constexpr int kSettleMs = 150;

// An index outside 0..CARD_COUNT-1 shows "?"; face 'T' is written as 10, so a ten in suit slot 1
// reads "10♥".
QString CardText(int card) {
  if (card < 0 || card >= CARD_COUNT) return QStringLiteral("?");
  const char face = g_cardInfo[static_cast<std::size_t>(card)].face;
  const QString rank = face == 'T' ? QStringLiteral("10") : QString(QLatin1Char(face));
  return rank + QChar(kSuits[SuitSlot(card)]);
}

bool FirstOfRound(const std::vector<PlayLine>& lines, std::size_t i) {
  if (i == 0) return true;
  const PlayLine& line = lines[i];
  const PlayLine& before = lines[i - 1];
  if (line.kind == PlayLine::BID) return before.kind != PlayLine::BID;
  if (line.kind == PlayLine::BOTTOM) return true;
  return before.round != line.round;
}

}  // namespace

// The room runs from the info block's left edge and the top margin to one gap short of the right
// seat's digger marker and one gap above the side plays; QRect's two-corner form is inclusive,
// hence the minus ones.
QRect PlaysPanelFeltRoom(const TableLayout& l) {
  const Rect info = InfoBlockRect(l);
  const int right = DiggerMarkerRect(l, 3).x - l.gap;
  const int bottom = l.sidePlayY - l.gap;
  return QRect(QPoint(info.x, l.topMargin), QPoint(right - 1, bottom - 1));
}

// The height is the larger of the window's and the wanted height, capped by the screen, and the
// top follows the window but is clamped so the panel ends on screen: on a screen 1080 high, a
// window top of 900 and a height of 400 give a top of 680. The right side is tried first, then the
// left; when neither fits, the felt room is returned at its own size.
QRect PlaysPanelPlace(const QRect& window, const QRect& feltRoom, const QRect& screen, const QSize& wanted) {
  const int height = std::min(std::max(window.height(), wanted.height()), screen.height());
  const int top = std::clamp(window.top(), screen.top(), screen.bottom() + 1 - height);
  if (window.right() + wanted.width() <= screen.right()) return {window.right() + 1, top, wanted.width(), height};
  if (window.left() - wanted.width() >= screen.left()) return {window.left() - wanted.width(), top, wanted.width(), height};
  return feltRoom;
}

// A tool window that takes no focus and shows without activating, so the keyboard stays with the
// owner window.
DealPlaysPanel::DealPlaysPanel(QWidget* owner, QWidget* table)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus),
      m_owner(owner),
      m_table(table) {
  setObjectName(QStringLiteral("dealPlays"));
  setWindowTitle(tr("本局出牌"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  // Visible only while the list has no rows; Fill switches it.
  m_empty = new QLabel(tr("这里按先后列出本局的每一次叫分、出牌和不出。"), this);
  m_empty->setWordWrap(true);
  layout->addWidget(m_empty);

  m_list = new QTableWidget(0, COLUMNS, this);
  m_list->setObjectName(QStringLiteral("plays"));
  m_list->setAccessibleName(windowTitle());
  m_list->setHorizontalHeaderLabels({tr("轮"), tr("玩家"), tr("叫分/出牌")});
  m_list->verticalHeader()->hide();
  m_list->setShowGrid(false);
  m_list->setWordWrap(true);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setSelectionMode(QAbstractItemView::NoSelection);
  m_list->setFocusPolicy(Qt::NoFocus);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* header = m_list->horizontalHeader();
  header->setSectionResizeMode(ROUND, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(PLAYER, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(WHAT, QHeaderView::Stretch);
  header->setSectionsClickable(false);
  m_list->setItemDelegateForColumn(WHAT, new SuitedTextDelegate(m_list));
  // Rows as high as their cards need at the column's width of now.
  connect(header, &QHeaderView::sectionResized, m_list, [this](int column) {
    if (column == WHAT) m_list->resizeRowsToContents();
  });
  layout->addWidget(m_list, 1);
  // Small enough for the felt's room on a table that fills a small screen.
  m_list->setMinimumSize(1, 1);
  const QFontMetrics fm = fontMetrics();
  // The panel's own minimum is 12 'M' widths by three lines; sizeHint asks for twice that width
  // and twenty lines.
  setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * 12, fm.height() * 3);
  // The first fill has no lines, so the explanatory label shows.
  Fill();
}

QSize DealPlaysPanel::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  return {fm.horizontalAdvance(QLatin1Char('M')) * 24, fm.height() * 20};
}

QString DealPlaysPanel::CardsText(const std::vector<int>& cards) {
  QStringList texts;
  for (int card : cards) texts << CardText(card);
  return texts.join(QLatin1Char(' '));
}

QString DealPlaysPanel::RoundText(const PlayLine& line, bool firstOfRound) {
  if (!firstOfRound) return {};
  switch (line.kind) {
    case PlayLine::BID: return tr("叫分");
    case PlayLine::BOTTOM: return tr("底牌");
    case PlayLine::PLAY:
    case PlayLine::PASS: break;
  }
  return QString::number(line.round);
}

QString DealPlaysPanel::WhatText(const PlayLine& line) {
  switch (line.kind) {
    case PlayLine::BID: return line.bid == 0 ? tr("不叫") : tr("叫 %1 分").arg(line.bid);
    case PlayLine::PASS: return tr("不出");
    case PlayLine::BOTTOM:
    case PlayLine::PLAY: break;
  }
  return CardsText(line.cards);
}

// A null deal empties the list, the names and the human seat.
void DealPlaysPanel::ShowDeal(const DealRecord* deal, const PlaysShown& progress) {
  std::vector<PlayLine> lines;
  std::array<std::string, HISTORY_SEATS> names{};
  int human = 0;
  if (deal) {
    lines = DealPlayLines(*deal, progress);
    for (int seat = 1; seat < HISTORY_SEATS; ++seat) names[seat] = deal->seats[seat].nickname;
    human = deal->HumanSeat();
  }
  // Nothing is rebuilt when the lines, names and human seat all match, which keeps the scroll
  // position and spares rebuilding every row on each call.
  if (lines == m_lines && names == m_names && human == m_humanSeat) return;
  m_lines = std::move(lines);
  m_names = names;
  m_humanSeat = human;
  Fill();
}

void DealPlaysPanel::Fill() {
  QScrollBar* bar = m_list->verticalScrollBar();
  // Following the newest line unless the player has scrolled back.
  const bool following = bar->value() >= bar->maximum();
  const int rows = static_cast<int>(m_lines.size());
  m_list->setRowCount(rows);
  const QFontMetrics fm = m_list->fontMetrics();
  const int nameWidth = fm.horizontalAdvance(QLatin1Char('M')) * kNameEms;
  const QBrush shade = palette().brush(QPalette::AlternateBase);
  for (int row = 0; row < rows; ++row) {
    const PlayLine& line = m_lines[static_cast<std::size_t>(row)];
    // Only seats 1..HISTORY_SEATS-1 index m_names; other seats get no name and are never bold.
    const bool seated = line.seat >= 1 && line.seat < HISTORY_SEATS;
    const QString name = seated ? QString::fromStdString(m_names[static_cast<std::size_t>(line.seat)]) : QString();
    const QString cells[COLUMNS] = {RoundText(line, FirstOfRound(m_lines, static_cast<std::size_t>(row))),
                                    fm.elidedText(name, Qt::ElideRight, nameWidth), WhatText(line)};
    for (int column = 0; column < COLUMNS; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setFlags(Qt::ItemIsEnabled);
      item->setToolTip(column == PLAYER ? name : QString());
      // The human's lines are bold in every column; because seated is checked, the default human
      // seat of 0 bolds nothing.
      if (line.seat == m_humanSeat && seated) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      // Every other round on a shaded ground, so that the rounds stand apart.
      if (line.round % 2 == 0 && line.round > 0) item->setBackground(shade);
      m_list->setItem(row, column, item);
    }
  }
  // Rows are sized after all items are set, since card cells may wrap.
  m_list->resizeRowsToContents();
  if (following) m_list->scrollToBottom();
  m_empty->setVisible(rows == 0);
}

QStringList DealPlaysPanel::RowTexts() const {
  QStringList rows;
  for (int row = 0; row < m_list->rowCount(); ++row) {
    QStringList cells;
    // Every cell has an item, because Fill sets one in each column of each row.
    for (int column = 0; column < COLUMNS; ++column) cells << m_list->item(row, column)->text();
    rows << cells.join(QStringLiteral(" | "));
  }
  return rows;
}

void DealPlaysPanel::SetOpen(bool open) {
  if (!open) {
    hide();
    return;
  }
  // Placed only on the first opening; later openings keep wherever the player moved the window.
  if (!m_placed) Place();
  show();
  raise();
}

void DealPlaysPanel::Place() {
  m_placed = true;
  QWidget* window = m_owner->window();
  const QScreen* screen = window->screen();
  // Without a screen, the window's own frame is used as the free area.
  const QRect available = screen ? screen->availableGeometry() : QRect(window->frameGeometry());
  // The felt room comes from the table's current size and is then mapped to screen coordinates.
  const QRect room = PlaysPanelFeltRoom(ComputeTableLayout(m_table->width(), m_table->height()));
  const QRect feltOnScreen(m_table->mapToGlobal(room.topLeft()), room.size());
  // Before the first show the frame is unknown and counted as zero; the wanted size includes the
  // frame, and resize gets the size without it.
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  const QRect place = PlaysPanelPlace(window->frameGeometry(), feltOnScreen, available, sizeHint() + frame);
  move(place.topLeft());
  resize(place.size() - frame);
}

void DealPlaysPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  emit Shown();
  // Only the first show schedules placing again; later shows, such as after the boss key, just
  // emit Shown.
  if (m_settled) return;
  m_settled = true;
  // The window manager frames the window only now: placed again with its frame known.
  QTimer::singleShot(kSettleMs, this, [this] {
    // Placed again only while still visible and only if the frame adds to the size.
    if (isVisible() && frameGeometry().size() != size()) Place();
  });
}

void DealPlaysPanel::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}

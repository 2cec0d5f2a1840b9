#include "table/table_deal_plays.h"

#include <QAction>
#include <algorithm>

#include "table/deal_plays_panel.h"

TableDealPlays::TableDealPlays(QAction* item, const DealState& deal, QWidget* window, QWidget* table)
    : QObject(window),
      m_item(item),
      m_deal(deal),
      m_recorder([this](DealRecord& finished) { m_finished = std::move(finished); }),
      m_panel(new DealPlaysPanel(window, table)) {
  if (m_item) {
    m_item->setCheckable(true);
    m_item->setChecked(false);
    m_item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  }
  connect(m_panel, &DealPlaysPanel::Closed, this, [this] {
    if (m_item) m_item->setChecked(false);
  });
  connect(m_panel, &DealPlaysPanel::Shown, this, [this] { Update(true); });
}

void TableDealPlays::Apply() { m_panel->SetOpen(m_item && m_item->isChecked()); }

void TableDealPlays::Note(const DealState& s, const DealStep& step) {
  if (step.kind == DealStep::DEALT) m_finished.reset();
  m_recorder.Note(s, step);
  Update(false);
}

void TableDealPlays::Refresh() { Update(false); }

const DealRecord* TableDealPlays::Listed() const {
  if (const DealRecord* deal = m_recorder.InProgress()) return deal;
  // A new game's pack, or the next deal's on its way out: the last deal is gone from the table.
  if (m_finished && m_deal.m_pack.count == 0) return &*m_finished;
  return nullptr;
}

TableDealPlays::Listing TableDealPlays::Now() const {
  Listing now;
  now.deal = Listed();
  // What the table shows of the bottom cards: they are turned up one by one as the digger takes them.
  const bool bottomShown = std::any_of(std::begin(m_deal.m_shownBottom), std::end(m_deal.m_shownBottom),
                                       [](int card) { return card >= 0; });
  if (now.deal) now.progress = WholeDeal(*now.deal, bottomShown);
  return now;
}

void TableDealPlays::Update(bool force) {
  if (!m_panel->isVisible()) return;
  const Listing now = Now();
  if (!force && now == m_shown) return;
  m_shown = now;
  m_panel->ShowDeal(now.deal, now.progress);
}

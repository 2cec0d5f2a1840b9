#include "table/card_tracker.h"

#include <QAction>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "rules/variants.h"
#include "table/felt_tracker.h"
#include "table/preferences.h"

namespace {

constexpr int kMargin = 6;
constexpr int kCellPadding = 2;  // round the face and the badge in a cell
constexpr int kFaceGap = 2;      // between a face and its count's badge
constexpr int kBadgePad = 2;     // inside the badge, each side of the count

const char* const kLabels[TRACKER_FACES] = {"4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "3"};

// Position in FaceCounts of a card: rank group 12 (the 4s) first, 0 (the 3s) last.
int FaceIndex(int card) { return RANK_GROUPS - 1 - RankGroup(card); }

template <typename T, std::size_t N>
bool Holds(const T (&ids)[N], int count, int card) {
  const int n = std::clamp(count, 0, static_cast<int>(N));
  return std::find(ids, ids + n, card) != ids + n;
}

// No card of the deal has left the pack yet (a new game's pack on the
// table, or the moment between the reset of a deal and its shuffle): the
// owners still tell of the last deal.
bool NothingDealt(const DealState& s) {
  if (s.m_bottomCount > 0) return false;
  for (int seat = 1; seat <= 3; ++seat)
    if (s.m_handLen[seat] > 0 || s.m_lastPlay[seat].count > 0) return false;
  return std::all_of(std::begin(s.m_shownBottom), std::end(s.m_shownBottom), [](int c) { return c < 0; });
}

bool Unseen(const DealState& s, int card) {
  // Face down in the pack or in the bottom.
  if (Holds(s.m_pack.ids, s.m_pack.count, card) || Holds(s.m_bottom, s.m_bottomCount, card)) return true;
  if (Holds(s.m_shownBottom, 4, card)) return false;
  const int owner = s.m_owner[card];
  // In the human's hand, or played (a negative owner) by anybody.
  return owner != SEAT_HUMAN && owner >= 0;
}

QString Description(const FaceCounts& counts) {
  QStringList cells;
  for (int i = 0; i < TRACKER_FACES; ++i) cells << TrackerFaceLabel(i) + QStringLiteral(": ") + QString::number(counts[i]);
  return cells.join(QStringLiteral(", "));
}

}  // namespace

QString TrackerFaceLabel(int index) {
  return index >= 0 && index < TRACKER_FACES ? QString::fromLatin1(kLabels[index]) : QString();
}

bool TrackerApplies(const DealState& s) {
  return IsGameType(s.m_gameType) && IsPackSize(s.m_packSize);
}

FaceCounts UnseenCounts(const DealState& s) {
  FaceCounts counts{};
  if (!TrackerApplies(s)) return counts;
  const bool fresh = NothingDealt(s);
  for (int card = 0; card < CARD_COUNT; ++card)
    if (IsCardInPack(s.m_packSize, card) && (fresh || Unseen(s, card))) ++counts[FaceIndex(card)];
  return counts;
}

CardTracker::CardTracker(QAction* item, Preferences& preferences, const DealState& deal, const QImage& table,
                         QWidget* parent)
    : QWidget(parent), m_item(item), m_preferences(preferences), m_deal(deal), m_table(table) {
  setObjectName(QStringLiteral("cardTracker"));
  setAccessibleName(tr("记牌器"));
  setToolTip(tr("记牌器: 每种牌还有几张没见过 (Ctrl+R)"));
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  const bool on = m_preferences.CardTracker();
  if (m_item) {
    m_item->setCheckable(true);
    m_item->setChecked(on);
    m_item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_item->setToolTip(QStringLiteral("Ctrl+R"));
  }
  ShowChoice(on);
}

void CardTracker::Apply() {
  const bool on = m_item && m_item->isChecked();
  m_preferences.SetCardTracker(on);
  ShowChoice(on);
}

void CardTracker::ShowChoice(bool on) {
  m_on = on;
  setVisible(on && !HasTableRoom());
  Refresh();
  TellTheTable();
}

void CardTracker::SetTableRoom(const QRect& band) {
  m_band = band;
  setVisible(m_on && !HasTableRoom());
  TellTheTable();
}

// On the felt the strip is only pixels: the table itself then carries its
// name and counts for a screen reader, as the strip does in the menu bar.
void CardTracker::TellTheTable() {
  if (!m_canvas) return;
  const QString counts = accessibleDescription();
  m_canvas->setAccessibleDescription(OnTable() && !counts.isEmpty() ? accessibleName() + QStringLiteral(": ") + counts
                                                                    : QString());
}

void CardTracker::ExplainOn(QWidget* table) {
  m_canvas = table;
  table->installEventFilter(this);
}

bool CardTracker::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_canvas || event->type() != QEvent::ToolTip || !OnTable()) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  if (!m_band.contains(help->pos())) return false;
  QToolTip::showText(help->globalPos(), toolTip(), m_canvas, m_band);
  return true;
}

void CardTracker::Refresh() {
  if (!m_on) return;  // counted again when it shows
  const TrackerView view{UnseenCounts(m_deal), TrackerApplies(m_deal)};
  if (view == m_view) return;
  m_view = view;
  setAccessibleDescription(view.applies ? Description(view.counts) : QString());
  TellTheTable();
  update();
}

int CardTracker::LabelWidth() const { return fontMetrics().horizontalAdvance(accessibleName()) + kMargin; }

QFont CardTracker::CellFont() const {
  QFont bold = font();
  bold.setBold(true);
  return bold;
}

int CardTracker::FaceWidth() const { return QFontMetrics(CellFont()).horizontalAdvance(QStringLiteral("10")); }

int CardTracker::BadgeWidth() const {
  return QFontMetrics(CellFont()).horizontalAdvance(QLatin1Char('4')) + 2 * kBadgePad;
}

int CardTracker::CellWidth() const {
  // A face ("10" the widest) and its count (never more than 4) on its badge.
  return kCellPadding + FaceWidth() + kFaceGap + BadgeWidth() + kCellPadding;
}

QRect CardTracker::FaceRect(int index) const {
  const int x = kMargin + LabelWidth() + index * CellWidth() + kCellPadding;
  return {x, 2, FaceWidth(), height() - 4};
}

QRect CardTracker::BadgeRect(int index) const {
  const QRect face = FaceRect(index);
  // Taller than the count, so that the badge shows above and below it too.
  return {face.right() + 1 + kFaceGap, 3, BadgeWidth(), height() - 6};
}

QSize CardTracker::sizeHint() const {
  // No taller than the menu's own titles, so that the menu bar keeps its height.
  return {kMargin + LabelWidth() + TRACKER_FACES * CellWidth() + kMargin, fontMetrics().height() + 2};
}

QSize CardTracker::minimumSizeHint() const { return sizeHint(); }

void CardTracker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(palette().color(QPalette::WindowText));
  // The strip's name is its label.
  const int label = LabelWidth();
  p.drawText(QRect(kMargin, 0, label, height()), Qt::AlignVCenter | Qt::AlignLeft, accessibleName());

  // The cells on a darker band of the table's own colour.
  const QColor table = m_table.isNull() ? QColor(30, 90, 60) : m_table.pixelColor(m_table.width() / 2, 1);
  const int cell = CellWidth();
  int x = kMargin + label;
  p.setPen(Qt::NoPen);
  p.setBrush(table.darker(170));
  p.drawRoundedRect(QRectF(x, 0.5, cell * TRACKER_FACES, height() - 1), 4, 4);
  p.setFont(CellFont());
  for (int i = 0; i < TRACKER_FACES; ++i, x += cell) {
    const QRectF box(x + 1.5, 2.5, cell - 3, height() - 5);
    p.setPen(QColor(255, 255, 255, 90));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(Qt::white);
    p.drawText(FaceRect(i), Qt::AlignCenter, TrackerFaceLabel(i));
    const bool lit = m_view.applies && m_view.counts[i] != 0;
    PaintTrackerBadge(p, BadgeRect(i), lit);
    p.setPen(TrackerCountColor(lit));
    p.drawText(BadgeRect(i), Qt::AlignCenter, m_view.applies ? QString::number(m_view.counts[i]) : QStringLiteral("-"));
  }
}

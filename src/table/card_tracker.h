// 记牌器: a strip that shows, for each face from 4 up to 3,
// how many cards of it the human has not seen yet. Seen are the cards in the
// human's hand, every card somebody has played, and the bottom cards once
// they have been shown; everything else in this game's pack (52 cards, or
// 46 without the aces and one 2 and one 3) is unseen. It counts faces only
// and never says which seat holds what.
//
// Where the table has room for it, the strip is drawn on the felt near the
// play (see felt_tracker.h); elsewhere it stands at the right end of the
// menu bar, no taller than the menu's titles, so it takes nothing from the
// table at any size. Never in both places at once.
#pragma once

#include <QWidget>
#include <array>

#include "rules/deal_state.h"

class Preferences;
class QAction;

inline constexpr int TRACKER_FACES = 13;
// Counts in the game's order of faces, lowest first: 4 5 6 7 8 9 10 J Q K A 2 3.
using FaceCounts = std::array<int, TRACKER_FACES>;

// What the strip shows: the unseen cards of each face, or dashes while no game is chosen.
struct TrackerView {
  FaceCounts counts{};
  bool applies = false;
  bool operator==(const TrackerView&) const = default;
};

// "4" .. "3" for the positions of FaceCounts.
QString TrackerFaceLabel(int index);
// Whether a game is chosen, so that there is a pack to count.
bool TrackerApplies(const DealState& s);
// The cards of each face that the human has not seen yet; all zero when no
// game is chosen.
FaceCounts UnseenCounts(const DealState& s);

class CardTracker : public QWidget {
  Q_OBJECT
 public:
  // `item` is 设置 → 记牌器(&R); the strip shows what the preferences keep
  // and draws its band in the colour of the composed `table`.
  CardTracker(QAction* item, Preferences& preferences, const DealState& deal, const QImage& table,
              QWidget* parent);

  // The item was chosen: shows or hides the strip and keeps the choice.
  void Apply();
  // Counts again from the deal; called before every picture of the table.
  void Refresh();
  // The strip's band on the felt, empty where the table has no room for it;
  // the menu bar's strip shows only where it has none.
  void SetTableRoom(const QRect& band);
  bool HasTableRoom() const { return !m_band.isEmpty(); }
  // The table's picture, whose strip shows the same tip as the menu bar's.
  void ExplainOn(QWidget* table);
  // The choice is on, wherever the strip stands.
  bool Shown() const { return m_on; }
  // What the felt shows, or null while the strip is off or in the menu bar.
  const TrackerView* OnTable() const { return m_on && HasTableRoom() ? &m_view : nullptr; }

  const FaceCounts& Counts() const { return m_view.counts; }
  // Where a cell's face and its count's badge stand in the strip.
  QRect FaceRect(int index) const;
  QRect BadgeRect(int index) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowChoice(bool on);
  void TellTheTable();
  // Room for the strip's name before the faces, in the shown language.
  int LabelWidth() const;
  QFont CellFont() const;
  int FaceWidth() const;
  int BadgeWidth() const;
  int CellWidth() const;

  QAction* m_item;
  Preferences& m_preferences;
  const DealState& m_deal;
  const QImage& m_table;
  TrackerView m_view;
  bool m_on = false;
  QRect m_band;
  QWidget* m_canvas = nullptr;
};

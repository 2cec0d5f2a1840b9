// The table's side of 本局出牌: the check item 游戏 → 本局出牌 with Ctrl+L, a
// record of the deal kept from the table's steps by the history's recorder,
// and the panel that shows it as the deal goes on. The finished deal stays
// listed until the next deal is laid out.
#pragma once

#include <QObject>
#include <optional>

#include "history/deal_plays.h"
#include "history/deal_recorder.h"

class DealPlaysPanel;
class QAction;
class QWidget;

class TableDealPlays : public QObject {
  Q_OBJECT
 public:
  // `window` is the table window, `table` the picture of the table in it.
  TableDealPlays(QAction* item, const DealState& deal, QWidget* window, QWidget* table);

  // The item was chosen (it has already changed its check mark).
  void Apply();
  // Every step of the deal at the table.
  void Note(const DealState& s, const DealStep& step);
  // Before every picture of the table: the bottom cards may have been turned up.
  void Refresh();

  DealPlaysPanel& Panel() const { return *m_panel; }
  // The deal the panel lists: the one under way, else the one just finished
  // while its cards are still on the table; null when there is none.
  const DealRecord* Listed() const;

 private:
  struct Listing {
    const DealRecord* deal = nullptr;
    PlaysShown progress;
    bool operator==(const Listing&) const = default;
  };
  Listing Now() const;
  void Update(bool force);

  QAction* m_item;
  const DealState& m_deal;
  DealRecorder m_recorder;
  std::optional<DealRecord> m_finished;
  DealPlaysPanel* m_panel;
  Listing m_shown;
};

// 本局出牌: a small window of its own that lists a deal's bids, its bottom
// cards once shown, and every play and pass, in order, by the players'
// nicknames, newest at the bottom. It never takes the keyboard from the
// window it belongs to (the table or the replay). It opens beside that
// window where the screen has room, else over the felt's top right, where
// the table has no control; after that it stays where the player puts it.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "flow/table_layout.h"
#include "history/deal_plays.h"

class QLabel;
class QTableWidget;

// The felt at the table's top right that holds no control: right of the
// bottom cards, left of the right seat's digger marker, above the played
// cards (table coordinates).
QRect PlaysPanelFeltRoom(const TableLayout& layout);

// Where the panel's window goes for a window (frame) and its table's felt
// room (both on the screen) on a screen's free area: beside the window on
// the right, else on the left, else over the felt room.
QRect PlaysPanelPlace(const QRect& window, const QRect& feltRoom, const QRect& screen, const QSize& wanted);

class DealPlaysPanel : public QWidget {
  Q_OBJECT
 public:
  // `owner` is the window it belongs to, `table` the table drawn in it.
  DealPlaysPanel(QWidget* owner, QWidget* table);

  // The lines of `deal` as far as `progress` reaches; null: no deal.
  void ShowDeal(const DealRecord* deal, const PlaysShown& progress);
  // Opens (placed the first time) or closes.
  void SetOpen(bool open);

  // The rows as the list shows them, each "round | player | what".
  QStringList RowTexts() const;
  QTableWidget* List() const { return m_list; }
  // The words of one line, in the shown language.
  static QString RoundText(const PlayLine& line, bool firstOfRound);
  static QString WhatText(const PlayLine& line);
  // Cards as their corners show them: "10♥ 10♠ J♣".
  static QString CardsText(const std::vector<int>& cards);

  QSize sizeHint() const override;

 signals:
  // The player closed the window.
  void Closed();
  // It is on the screen again (opened, or back after the boss key).
  void Shown();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Place();
  void Fill();

  QWidget* m_owner;
  QWidget* m_table;
  QTableWidget* m_list;
  QLabel* m_empty;
  std::vector<PlayLine> m_lines;
  std::array<std::string, HISTORY_SEATS> m_names{};
  int m_humanSeat = 0;
  bool m_placed = false;
  bool m_settled = false;  // placed again once framed
};

// Keyboard play: a whole deal without the mouse. Left and Right move a
// focus mark along the human's hand, Up or Space raises the marked card and
// Down lowers it; Enter presses 出牌, Backspace or P 不出, H 提示, 0 to 3 the
// bid buttons, each only while that button is shown and enabled; F2 deals
// when a click on the pack would. The keys act exactly as the clicks they
// stand for, so they do nothing where a click would do nothing.
//
// Keyboard play starts with a key of its own (an arrow, H, a bid digit,
// Backspace or P), which shows the mark; it ends when the mouse is next
// pressed on the table, and with the deal. Enter and Space act only while it
// is on: otherwise, as Escape always, they do nothing, so that a stray key
// never plays the cards raised with the mouse.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

#include "flow/table_deal.h"
#include "flow/table_view.h"

class QAbstractButton;
class QKeyEvent;
class QWidget;

class KeyboardPlay {
  Q_DECLARE_TR_FUNCTIONS(KeyboardPlay)

 public:
  struct Host {
    // The table window; keys do nothing while another window is modal.
    const QWidget* table = nullptr;
    // The table's game button with this id.
    std::function<QAbstractButton*(int id)> button;
    // Runs a change of the selection the way a click on a hand card runs.
    std::function<void(const std::function<void()>& change)> asCardClick;
    // Deals the way a click on the full pack deals.
    std::function<void()> dealFromPack;
    // The table's picture: a mouse press on it or on a widget on it ends
    // keyboard play.
    QWidget* surface = nullptr;
  };

  // Gives every game button its key in its tool-tip.
  KeyboardPlay(TableDeal& deal, TableView& view, Host host);
  ~KeyboardPlay();

  // A key pressed on the table: true when it is one of the game's keys, which
  // nothing else may then act on (Enter and Space never close the table).
  bool KeyPressed(const QKeyEvent& event);

  // The marked entry of the human's hand, -1 while no mark is shown.
  int FocusEntry() const;
  // Ends keyboard play until the next key of its own (a deal is over).
  void HideMark() { m_marked = false; }
  // The mouse was pressed on the table: keyboard play ends, its mark goes.
  void MouseUsed();

  // How the tool-tips name the key of a game button ("Enter", "0", ...).
  static QString KeyName(int buttonId);

 private:
  void Move(int delta);
  void Raise(bool up);
  void Press(int buttonId);
  // A key of keyboard play's own: it is on from now, its mark shown.
  void Start();
  void StartAndPress(int buttonId);

  class MouseWatch;

  TableDeal& m_deal;
  TableView& m_view;
  Host m_host;
  std::unique_ptr<MouseWatch> m_mouseWatch;
  bool m_marked = false;  // keyboard play is on
  int m_focus = 0;
};

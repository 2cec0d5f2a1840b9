// Keyboard play: a whole deal without the mouse. Left and Right move a
// focus mark along the human's hand, Up or Space raises the marked card and
// Down lowers it; Enter presses 出牌, Backspace or P 不出, H 提示, 0 to 3 the
// bid buttons, each only while that button is shown and enabled; F2 deals
// when a click on the pack would. The keys act exactly as the clicks they
// stand for, so they do nothing where a click would do nothing. The mark
// shows once a hand key has been pressed.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <functional>

#include "rules/deal_state.h"
#include "rules/table_view.h"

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
  };

  // Gives every game button its key in its tool-tip.
  KeyboardPlay(DealState& deal, TableView& view, Host host);

  // A key pressed on the table: true when it is one of the game's keys, which
  // nothing else may then act on (Enter and Space never close the table).
  bool KeyPressed(const QKeyEvent& event);

  // The marked entry of the human's hand, -1 while no mark is shown.
  int FocusEntry() const;
  // Hides the mark until the next hand key (a deal is over).
  void HideMark() { m_marked = false; }
  // Draws the mark onto the composed table.
  void PaintFocusMark(QImage& table) const;

  // How the tool-tips name the key of a game button ("Enter", "0", ...).
  static QString KeyName(int buttonId);

 private:
  void Move(int delta);
  void Raise(bool up);
  void Press(int buttonId);

  DealState& m_deal;
  TableView& m_view;
  Host m_host;
  bool m_marked = false;
  int m_focus = 0;
};

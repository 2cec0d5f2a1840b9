// The table's side of 托管: the check item 游戏 → 托管(&A) with Ctrl+T, the
// 取消托管 button on the table, 托管中 at the head of the status text, and
// the player taking the seat back at once by a click on a hand card or on
// one of the table's game buttons.
#pragma once

#include <QCursor>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "flow/table_deal.h"

class AutoPlay;
class QAbstractButton;
class QAction;
class QKeyEvent;
class QWidget;
class SkinButton;

// Where the 取消托管 button stands for a table of this size, as large as the
// table's other buttons: at the left of the status text's box (right of the
// left seat's card column when the text lies under it), just above the text.
QRect CancelAutoPlayRect(const TableLayout& layout);

class AutoPlayControls : public QObject {
  Q_OBJECT
 public:
  // The button goes onto `canvas`, the table's picture, whose presses on
  // hand cards it watches; `redraw` shows the table again.
  AutoPlayControls(AutoPlay& autoPlay, TableDeal& deal, QAction* item, QWidget* canvas, const QCursor& cursor,
                   std::function<void()> redraw);

  // The item was chosen (it has already changed its check mark).
  void Apply();
  // A key pressed on the table: true when it was the item's key, which then
  // chose the item. The key comes here when its shortcut could not take it:
  // the table is not the active window just after a dialog closed (the
  // result's 再玩一局), while the next deal is being dealt.
  bool KeyPressed(const QKeyEvent& event);
  // Pressing any of these hands the seat back before the button acts.
  void WatchButtons(const std::vector<QAbstractButton*>& buttons);
  QAbstractButton* CancelButton() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Switched(bool on);
  void Place();

  AutoPlay& m_autoPlay;
  TableDeal& m_deal;
  QAction* m_item;
  QWidget* m_canvas;
  SkinButton* m_cancel;
  std::function<void()> m_redraw;
};

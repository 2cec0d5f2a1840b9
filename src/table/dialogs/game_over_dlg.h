// The deal's result: the three players' names, avatars and the score each won
// or lost, with 再玩一局 (accept) and 不玩了 (reject, also Escape). Building
// the dialog applies the deal's score to the three seats, once.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>

#include "flow/deal_end_flow.h"
#include "rules/deal_end.h"
#include "rules/deal_state.h"

class QLabel;
class QToolButton;
class SkinButton;

class CGameOverDlg : public QDialog {
  Q_OBJECT
 public:
  // `owner` is the table window; the dialog opens centred over it, a little high.
  CGameOverDlg(const TableDeal& s, QWidget* owner);

  // The score changes of seats 1..3, already added to their totals.
  const DealScore& Score() const { return m_score; }
  // What the dialog shows at screen position 1 (left), 2 (middle) or 3 (right).
  QString ShownName(int position) const;
  QString ShownScore(int position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BuildControls();
  void PlaceOverOwner(QWidget* owner);
  void ShowSeat(int position, const CARDPLAYER& player, int change);

  DealScore m_score;
  QPixmap m_picture;
  QLabel* m_names[4] = {};
  QLabel* m_scores[4] = {};
  QToolButton* m_avatars[4] = {};
  SkinButton* m_playAgain = nullptr;
  SkinButton* m_stop = nullptr;
  bool m_dragArmed = false;
  QPoint m_dragOffset;
};

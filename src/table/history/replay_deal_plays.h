// 本局出牌 in the replay: a check button beside the replay's own, Ctrl+L as
// at the table, and the panel listing the recorded deal up to the step the
// replay shows.
#pragma once

#include <QObject>

class CReplayDlg;
class DealPlaysPanel;
class QPushButton;
class QWidget;

class ReplayDealPlays : public QObject {
  Q_OBJECT
 public:
  // `table` is the replay's picture of the table.
  ReplayDealPlays(CReplayDlg& replay, QWidget* table);

  // The button, for the replay's row of controls.
  QPushButton* Button() const { return m_button; }
  DealPlaysPanel& Panel() const { return *m_panel; }
  // The replay moved to another step.
  void Follow();

 private:
  CReplayDlg& m_replay;
  QPushButton* m_button;
  DealPlaysPanel* m_panel;
};

// The virtual-player manager: every player with his statistics, the choice of
// the two opponents, custom virtual players created, edited and deleted, and
// the virtual players' statistics cleared.
#pragma once

#include <QDialog>
#include <string>

#include "players/roster.h"

class QCheckBox;
class QPushButton;
class ReportList;

// What the manager needs of the table window that opens it.
class VPManagerHost {
 public:
  virtual ~VPManagerHost() = default;
  // The table's seat records 1..3; seat 2 is the human at the table.
  virtual SeatRecords& Seats() = 0;
  // A deal is running (m_dealOver is 0): no seat changes or deletions then.
  virtual bool DealRunning() const = 0;
  // Plays a sound from the wav folder by file name ("changeVP.wav").
  virtual void PlaySound(const std::string& wavName) = 0;
  // Seats 1 and 3 were reloaded: new avatars on the side buttons (they drop
  // their cached backgrounds) and the table redrawn (RenderTable mode 0).
  virtual void SeatsChanged() = 0;
  // Ctrl+Alt+F8 inside the manager, passed on as the table's reveal command.
  virtual void RevealKey() = 0;
};

class CVPDlg : public QDialog {
  Q_OBJECT
 public:
  // preselectedSeat 1, 2 or 3: whose row is selected first.
  CVPDlg(PlayerRosters& rosters, VPManagerHost& table, int preselectedSeat, QWidget* owner);

  // Refuses while a side has no player ("关闭(&C)", close box and Escape).
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillRows(int preselectedSeat);
  void UpdateVirtualRow(int row, const CARDPLAYER& p);
  void OnSelectionChanged();
  // side: 1 left, 3 right, as seen on the table.
  void OnSetSide(int side);
  void OnNew();
  void OnEdit();
  void OnDelete();
  void OnClearStatistics();
  // The row shows a virtual player ("机器" or "自定义"), not a human.
  bool IsVirtualRow(int row) const;
  int FindRowLabelled(const QString& label) const;
  // The seat index field of the human that a side label stands for.
  std::int32_t& SeatIndexFor(int side);

  PlayerRosters& m_rosters;
  VPManagerHost& m_table;
  ReportList* m_list;
  QPushButton* m_setLeft;
  QPushButton* m_setRight;
  QPushButton* m_edit;
  QPushButton* m_delete;
  QCheckBox* m_autoChange;
};

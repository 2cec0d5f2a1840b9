// The human-player chooser: pick who sits at the bottom of the table, add,
// edit, clear the statistics of or delete a human player.
#pragma once

#include <QDialog>

#include "players/roster.h"

class QPushButton;
class ReportList;

class CHPDlg : public QDialog {
  Q_OBJECT
 public:
  // `chosenIndex` is the new-game dialog's chosen human: it preselects a row,
  // receives the choice on OK and follows deletions (as does m_currentHuman).
  CHPDlg(PlayerRosters& rosters, int& chosenIndex, QWidget* owner);

  // The level stored with the chosen human, for the new-game dialog's radios.
  int SelectedLevel() const { return m_selectedLevel; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void AddRow(int index);
  void RefreshRow(int index);
  void OnSelectionChanged();
  void EnableRowCommands(bool enabled);
  void OnAdd();
  void OnEdit();
  void OnClearRecord();
  void OnDelete();
  // Opens the add/edit dialog; editIndex -1 adds.
  void RunPlayerDialog(int editIndex);

  PlayerRosters& m_rosters;
  int& m_chosenIndex;
  int m_selectedRow = 0;
  int m_selectedLevel = 0;
  bool m_addOnShow = false;
  ReportList* m_list;
  QPushButton* m_add;
  QPushButton* m_edit;
  QPushButton* m_clear;
  QPushButton* m_delete;
  QPushButton* m_ok;
};

// The new-game dialog: who sits at the bottom of the table, the level and the
// variant. It changes only the rosters (current human, that human's level);
// the table window applies the rest after OK.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <string>

#include "players/roster.h"

class QAbstractButton;
class QButtonGroup;
class QToolButton;

class CGameLevelDlg : public QDialog {
  Q_OBJECT
 public:
  CGameLevelDlg(PlayerRosters& rosters, const std::string& dataDir, QWidget* owner);

  // Index into rosters.m_humanPlayers, -1 = none.
  int ChosenHuman() const { return m_chosenIndex; }
  // 1 三人挖坑 / 2 宝鸡挖坑 after Accepted, else 0.
  int ChosenGameType() const { return m_gameType; }
  // 1..3 from the checked level radio, 0 when none is checked.
  int ChosenLevel() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnChangePlayer();
  void StartGame(int gameType);
  void CheckLevel(int level);
  void ShowChosenHuman();
  void DrawNickname(const QString& nickname);

  PlayerRosters& m_rosters;
  int m_chosenIndex = -1;
  int m_gameType = 0;
  bool m_chooseOnShow = false;
  QPixmap m_picture;
  QButtonGroup* m_levels;
  QAbstractButton* m_threePlayers;
  QToolButton* m_avatar;
};

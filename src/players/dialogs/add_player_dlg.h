// Adds a human player to the roster or edits one's nickname and avatar.
#pragma once

#include <QDialog>

#include "players/roster.h"

class AvatarCombo;
class NicknameBox;

class CAddPlayerDlg : public QDialog {
  Q_OBJECT
 public:
  // editIndex -1 adds a new player (caption "添加新玩家"), else edits that entry ("编辑玩家").
  CAddPlayerDlg(Roster& humans, int editIndex, QWidget* owner);

  // The roster index written on OK.
  int ResultIndex() const { return m_resultIndex; }

  void accept() override;

 private:
  Roster& m_humans;
  int m_editIndex;
  int m_resultIndex = -1;
  NicknameBox* m_nickname;
  AvatarCombo* m_avatar;
};

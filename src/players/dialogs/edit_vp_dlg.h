// Creates a custom virtual player or edits one: nickname, avatar and the four
// personality values.
#pragma once

#include <QDialog>
#include <cstdint>

#include "players/roster.h"

class AvatarCombo;
class NicknameBox;
class QLabel;
class QSlider;

class CEditVPDlg : public QDialog {
  Q_OBJECT
 public:
  // editIndex -1 creates a player ("新建虚拟玩家"), else edits that entry of
  // rosters.m_virtualPlayers ("编辑虚拟玩家"). `seats` are the table's seat
  // records: editing a seated player updates his seat record too.
  CEditVPDlg(PlayerRosters& rosters, SeatRecords& seats, int editIndex, QWidget* owner);

  // The roster index written on OK.
  int ResultIndex() const { return m_resultIndex; }

  void accept() override;

 private:
  PlayerRosters& m_rosters;
  SeatRecords& m_seats;
  int m_editIndex;
  int m_resultIndex = -1;
  NicknameBox* m_nickname;
  AvatarCombo* m_avatar;
  QSlider* m_bars[4];
  QLabel* m_values[4];
};

// The personality value of bar i (0 speed, 1 conservativeness, 2 cooperation, 3 randomness).
std::int32_t& Personality(CARDPLAYER& p, int i);

/*
 * Shows a fixed-size dialog in dialog units with a nickname box and an avatar chooser, empty for a
 * new human player or filled from a roster entry. On OK, accept checks the cap and nickname,
 * writes the record into the roster and keeps its index; any failed check leaves the dialog open.
 */
#include "players/dialogs/add_player_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "players/dialogs/avatar_combo.h"
#include "players/dialogs/dialog_units.h"
#include "players/dialogs/nickname_box.h"
#include "players/gbk.h"

CAddPlayerDlg::CAddPlayerDlg(Roster& humans, int editIndex, QWidget* owner)
    : QDialog(owner), m_humans(humans), m_editIndex(humans.IsValidIndex(editIndex) ? editIndex : -1) {
  setWindowTitle(m_editIndex < 0 ? tr("添加新玩家") : tr("编辑玩家"));
  setFixedSize(DluX(181), DluY(87));

  auto* nameLabel = new QLabel(tr("玩家昵称："), this);
  nameLabel->setGeometry(DluRect(9, 12, 44, 12));
  m_nickname = new NicknameBox(this);
  m_nickname->setObjectName(QStringLiteral("nickname"));
  m_nickname->setGeometry(DluRect(53, 12, 109, 12));
  nameLabel->setBuddy(m_nickname);

  auto* avatarLabel = new QLabel(tr("玩家头像："), this);
  avatarLabel->setGeometry(DluRect(9, 30, 44, 28));
  m_avatar = new AvatarCombo(this);
  m_avatar->setObjectName(QStringLiteral("avatar"));
  m_avatar->move(DluX(53), DluY(30));
  // At least 48 dialog units wide, wider when the combo's own size hint asks for more.
  m_avatar->resize(qMax(m_avatar->sizeHint().width(), DluX(48)), m_avatar->sizeHint().height());
  avatarLabel->setBuddy(m_avatar);

  auto* ok = new QPushButton(tr("确定"), this);
  ok->setGeometry(DluRect(43, 66, 43, 14));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("取消"), this);
  cancel->setGeometry(DluRect(94, 66, 43, 14));
  connect(ok, &QPushButton::clicked, this, &CAddPlayerDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CAddPlayerDlg::reject);

  if (m_editIndex >= 0) {
    const CARDPLAYER& p = m_humans.At(m_editIndex);
    m_nickname->setText(QString::fromStdString(NicknameUtf8(p)));
    m_avatar->SetAvatar(p.avatar);
  }
  m_nickname->setFocus();
}

void CAddPlayerDlg::accept() {
  // Only adding is capped at MAX_HUMAN_PLAYERS; returning without QDialog::accept keeps the dialog
  // open.
  if (m_editIndex < 0 && m_humans.Size() >= MAX_HUMAN_PLAYERS) return;  // the chooser refuses first
  if (!CheckNickname(this, m_nickname, m_humans, m_editIndex)) return;

  CARDPLAYER record;
  if (m_editIndex >= 0) {
    // Editing starts from the stored record, so statistics and settings survive and only nickname
    // and avatar change.
    record = m_humans.At(m_editIndex);
  } else {
    record.avatar = 0;
  }
  if (SetNickname(record, m_nickname->text().toStdString()) != NicknameResult::Ok) {
    m_nickname->setFocus();  // the box only takes storable text; nothing else to report
    return;
  }
  record.avatar = m_avatar->Avatar();

  if (m_editIndex >= 0) {
    m_humans.At(m_editIndex) = record;
    m_resultIndex = m_editIndex;
  } else {
    m_humans.Append(record);
    // Append puts the new player last, so its index is Size() - 1.
    m_resultIndex = m_humans.Size() - 1;
  }
  QDialog::accept();
}

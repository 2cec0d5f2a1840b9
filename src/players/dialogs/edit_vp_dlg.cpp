/*
 * A dialog that creates or edits a custom virtual player: nickname, avatar and four personality
 * values on sliders from 0 to 100. The constructor lays out the controls in dialog units, then
 * fills them from the edited roster entry or from a new player's values. accept validates the
 * nickname and builds the record from the stored entry or a new one. It writes the record to the
 * roster and copies the shown fields into any seat record whose seated index is the edited one,
 * then stores the roster index in m_resultIndex. Personality maps a bar number to its record field
 * for reading and writing alike.
 */
#include "players/dialogs/edit_vp_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <cstring>

#include "players/dialogs/avatar_combo.h"
#include "players/dialogs/dialog_units.h"
#include "players/dialogs/nickname_box.h"
#include "players/gbk.h"

namespace {
// Top edge, in dialog units, of each of the four 20-unit-tall bars, about 24 units apart.
constexpr int BAR_Y[4] = {6, 31, 55, 79};
constexpr const char* BAR_LABEL[4] = {QT_TRANSLATE_NOOP("CEditVPDlg", "出牌速度："), QT_TRANSLATE_NOOP("CEditVPDlg", "保  守  度："),
                                      QT_TRANSLATE_NOOP("CEditVPDlg", "合  作  度："), QT_TRANSLATE_NOOP("CEditVPDlg", "随  机  度：")};
constexpr int NEW_PLAYER_VALUE = 50;
}  // namespace

// Any index other than 0, 1 or 2 returns randomness, so index 3 and out-of-range values reach the
// same field.
std::int32_t& Personality(CARDPLAYER& p, int i) {
  switch (i) {
    case 0: return p.speed;
    case 1: return p.conservativeness;
    case 2: return p.cooperation;
    default: return p.randomness;
  }
}

CEditVPDlg::CEditVPDlg(PlayerRosters& rosters, SeatRecords& seats, int editIndex, QWidget* owner)
    : QDialog(owner),
      m_rosters(rosters),
      m_seats(seats),
      m_editIndex(rosters.m_virtualPlayers.IsValidIndex(editIndex) ? editIndex : -1) {
  setWindowTitle(m_editIndex < 0 ? tr("新建虚拟玩家") : tr("编辑虚拟玩家"));
  setFixedSize(DluX(303), DluY(129));

  auto* nameLabel = new QLabel(tr("昵称："), this);
  auto* avatarLabel = new QLabel(tr("头像："), this);
  // A label longer than its 26 units pushes the boxes right.
  const int shift = qMax(0, qMax(nameLabel->sizeHint().width(), avatarLabel->sizeHint().width()) - DluX(26));
  nameLabel->setGeometry(DluRect(7, 22, 26, 14).adjusted(0, 0, shift, 0));
  m_nickname = new NicknameBox(this);
  m_nickname->setObjectName(QStringLiteral("nickname"));
  m_nickname->setGeometry(DluRect(33, 22, 66, 14).translated(shift, 0));
  nameLabel->setBuddy(m_nickname);

  m_avatar = new AvatarCombo(this);
  m_avatar->setObjectName(QStringLiteral("avatar"));
  m_avatar->move(DluX(33) + shift, DluY(54));
  // At least 48 units (72 pixels) wide, wider if the combo's own size hint asks for it.
  m_avatar->resize(qMax(m_avatar->sizeHint().width(), DluX(48)), m_avatar->sizeHint().height());
  // The avatar label takes the combo's actual top and height, so the two line up whatever height
  // the combo chose.
  avatarLabel->setGeometry(DluX(7), m_avatar->y(), DluX(26) + shift, m_avatar->height());
  avatarLabel->setBuddy(m_avatar);

  // Each value sits against the left end of its bar, the label before it. A
  // font wider than the dialog font shortens the bars rather than clip a label.
  const int valueWidth = fontMetrics().horizontalAdvance(QStringLiteral("100")) + 6;
  int labelWidth = 0;
  for (const char* text : BAR_LABEL)
    labelWidth = qMax(labelWidth, fontMetrics().horizontalAdvance(tr(text)) + 2);
  // Bars start at 168 units (252 pixels) unless label plus value need more room after 115 units;
  // the right edge stays where DluRect put it, so a wider start shortens the bar.
  const int barLeft = qMax(DluX(168), DluX(115) + labelWidth + valueWidth);
  for (int i = 0; i < 4; ++i) {
    QRect bar = DluRect(168, BAR_Y[i], 120, 20);
    bar.setLeft(barLeft);
    m_bars[i] = new QSlider(Qt::Horizontal, this);
    m_bars[i]->setObjectName(QStringLiteral("bar%1").arg(i));
    m_bars[i]->setRange(0, 100);
    m_bars[i]->setPageStep(10);
    m_bars[i]->setTickPosition(QSlider::TicksBelow);
    m_bars[i]->setTickInterval(10);
    m_bars[i]->setGeometry(bar);
    m_values[i] = new QLabel(QStringLiteral("0"), this);
    m_values[i]->setObjectName(QStringLiteral("value%1").arg(i));
    m_values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The value label sits directly left of its bar, and the text label fills the space from 115
    // units up to the value.
    m_values[i]->setGeometry(bar.left() - valueWidth, bar.top(), valueWidth, bar.height());
    auto* label = new QLabel(tr(BAR_LABEL[i]), this);
    label->setGeometry(DluX(115), bar.top(), bar.left() - valueWidth - DluX(115), bar.height());
    label->setBuddy(m_bars[i]);
    QLabel* value = m_values[i];
    // The value label is the connection's context, so Qt drops the connection if the label is
    // destroyed.
    connect(m_bars[i], &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
  }

  auto* ok = new QPushButton(tr("确定"), this);
  ok->setGeometry(DluRect(99, 108, 50, 14));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("取消"), this);
  cancel->setGeometry(DluRect(161, 108, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CEditVPDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CEditVPDlg::reject);

  // A new player starts from NewCustomVirtualPlayer's values; when editing, the stored entry
  // replaces them and also fills the nickname and avatar.
  CARDPLAYER shown = NewCustomVirtualPlayer();
  if (m_editIndex >= 0) {
    shown = m_rosters.m_virtualPlayers.At(m_editIndex);
    m_nickname->setText(QString::fromStdString(NicknameUtf8(shown)));
    m_avatar->SetAvatar(shown.avatar);
  }
  for (int i = 0; i < 4; ++i) {
    // Stored values outside 0..100 are clamped for display, so OK without touching a bar writes
    // the clamped value back.
    m_bars[i]->setValue(qBound(0, Personality(shown, i), 100));
    // The label is set directly because a slider does not emit valueChanged when setValue leaves
    // its value unchanged.
    m_values[i]->setNum(m_bars[i]->value());
  }
  m_nickname->setFocus();
}

void CEditVPDlg::accept() {
  // CheckNickname refuses an empty name or one another entry already has (the edited entry itself
  // is skipped), shows why and keeps the dialog open.
  if (!CheckNickname(this, m_nickname, m_rosters.m_virtualPlayers, m_editIndex)) return;

  Roster& virtuals = m_rosters.m_virtualPlayers;
  // Starting from the stored record keeps every field this dialog does not show.
  CARDPLAYER record = m_editIndex >= 0 ? virtuals.At(m_editIndex) : NewCustomVirtualPlayer();
  if (SetNickname(record, m_nickname->text().toStdString()) != NicknameResult::Ok) {
    m_nickname->setFocus();  // the box only takes storable text; nothing else to report
    return;
  }
  record.avatar = m_avatar->Avatar();
  for (int i = 0; i < 4; ++i) Personality(record, i) = m_bars[i]->value();

  if (m_editIndex < 0) {
    virtuals.Append(record);
    // A new player is appended, so its index is the last one.
    m_resultIndex = virtuals.Size() - 1;
  } else {
    virtuals.At(m_editIndex) = record;
    m_resultIndex = m_editIndex;
    // A seated player's seat record gets the edit too (not his statistics,
    // which may be ahead of the roster during a deal), so the next write-back keeps it.
    const CARDPLAYER& human = m_seats[2];
    // The human's record in seat 2 names, in seat1VP and seat3VP, the roster index seated at 1 and
    // 3; only a seat naming m_editIndex is updated.
    for (int seat : {1, 3}) {
      if ((seat == 1 ? human.seat1VP : human.seat3VP) != m_editIndex) continue;
      CARDPLAYER& seated = m_seats[seat];
      seated.avatar = record.avatar;
      // The whole fixed-size nickname buffer is copied, terminator included, so the seat holds the
      // same bytes as the roster entry.
      std::memcpy(seated.nickname, record.nickname, sizeof seated.nickname);
      for (int i = 0; i < 4; ++i) Personality(seated, i) = Personality(record, i);
    }
  }
  QDialog::accept();
}

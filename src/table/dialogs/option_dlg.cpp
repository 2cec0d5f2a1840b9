/*
 * Builds the options dialog on a fixed layout in dialog units: ten card-back thumbnails that the
 * dialog paints itself under a group frame, the effect check boxes, the colour and frame controls,
 * and the hot-key control. LoadValues copies the human's record into the controls and clamps
 * out-of-range numbers. The chosen back lives only in m_back until OnOK. A click on a thumbnail
 * selects it, and a double click selects it and confirms. OnOK registers a changed boss key before
 * anything is written, then copies every control back into the record and into the table's sound
 * copy.
 */
#include "table/dialogs/option_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "players/dialogs/dialog_units.h"
#include "table/boss_key/boss_key_registrar.h"
#include "table/dialogs/hot_key_edit.h"
#include "widgets/message_box.h"

namespace {

constexpr int FIRST_BACK_PICTURE = 1055;
constexpr QSize CARD_PICTURE(128, 169);  // the part of a card picture that is the card
constexpr int THUMB_W = 56, THUMB_H = 76, THUMB_LEFT = 27, THUMB_TOP = 35, THUMB_GAP = 10;
constexpr int FRAME_OUTSET = 5, FRAME_PEN = 4, REPAINT_OUTSET = 8;
// Both the spin box's range and the clamp in LoadValues use this limit.
constexpr int MAX_FRAMES = 10;

// The animation frames: the digits cannot be typed, only stepped.
class FramesSpin : public QSpinBox {
 public:
  explicit FramesSpin(QWidget* parent) : QSpinBox(parent) {
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setRange(0, MAX_FRAMES);
  }
};

QPixmap Thumbnail(int index) {
  // Index i loads picture FIRST_BACK_PICTURE + i; a missing one gives a null pixmap, which
  // paintEvent draws as a numbered box.
  const QPixmap card(QStringLiteral(":/CardImg/%1.png").arg(FIRST_BACK_PICTURE + index));
  if (card.isNull()) return {};
  // Only the top-left 128 x 169 card part is kept, then squeezed to 56 x 76 without keeping the
  // aspect ratio.
  return card.copy(QRect(QPoint(0, 0), CARD_PICTURE))
      .scaled(THUMB_W, THUMB_H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QGroupBox* MakeGroup(QWidget* parent, const QString& title, QRect rect) {
  auto* group = new QGroupBox(title, parent);
  group->setGeometry(rect);
  // The card backs are painted by the dialog under this frame and clicked through it.
  group->setAttribute(Qt::WA_TransparentForMouseEvents);
  return group;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& text, QRect rect) {
  auto* check = new QCheckBox(text, parent);
  check->setObjectName(name);
  check->setGeometry(rect);
  return check;
}

}  // namespace

COptionDlg::COptionDlg(CARDPLAYER& human, int& soundSaved, BossKeyRegistrar* registrar, QWidget* owner)
    : QDialog(owner), m_human(human), m_soundSaved(soundSaved), m_registrar(registrar) {
  setWindowTitle(tr("选项"));
  setFixedSize(DluX(247), DluY(260));
  // Loaded once here and reused on every repaint.
  for (int i = 0; i < BACKS; ++i) m_thumbnails[i] = Thumbnail(i);
  BuildControls();
  LoadValues();
}

void COptionDlg::BuildControls() {
  MakeGroup(this, tr("牌背图案"), DluRect(7, 4, 233, 126));
  MakeGroup(this, tr("效果"), DluRect(7, 133, 233, 68));
  MakeGroup(this, tr("老板键"), DluRect(7, 205, 233, 32));

  m_sortBigFirst = MakeCheck(this, QStringLiteral("sort1048"), tr("将牌由大到小排列(&B)"),
                             DluRect(16, 145, 112, 11));
  m_clockwise = MakeCheck(this, QStringLiteral("clockwise1037"), tr("顺时针出牌(&C)"),
                          DluRect(16, 160, 112, 11));
  m_sound = MakeCheck(this, QStringLiteral("sound1036"), tr("音效(&S)"), DluRect(16, 175, 112, 11));

  auto* colourLabel = new QLabel(tr("背景色"), this);
  colourLabel->setGeometry(DluRect(134, 146, 40, 11));
  m_bgColor = new QComboBox(this);
  m_bgColor->setObjectName(QStringLiteral("bgColor1057"));
  m_bgColor->addItems({tr("蓝色"), tr("绿色"), tr("红色")});
  m_bgColor->setGeometry(DluRect(176, 144, 56, 14));

  auto* framesLabel = new QLabel(tr("动画帧数\n0～10"), this);
  framesLabel->setGeometry(DluRect(134, 164, 40, 22));
  m_frames = new FramesSpin(this);
  m_frames->setObjectName(QStringLiteral("frames1052"));
  m_frames->setAccessibleName(tr("动画帧数"));
  m_frames->setGeometry(DluRect(176, 168, 40, 14));

  m_hotKey = new HotKeyEdit(this);
  m_hotKey->setAccessibleName(tr("老板键"));
  m_hotKey->setGeometry(DluRect(16, 218, 120, 13));

  auto* ok = new QPushButton(tr("确定"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  ok->setGeometry(DluRect(128, 243, 52, 14));
  auto* cancel = new QPushButton(tr("取消"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  cancel->setGeometry(DluRect(188, 243, 52, 14));
  connect(ok, &QPushButton::clicked, this, &COptionDlg::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void COptionDlg::LoadValues() {
  // A stored back out of range, such as 12, becomes 9, so the frame surrounds a drawn thumbnail.
  m_back = std::clamp(m_human.cardBack, 0, BACKS - 1);
  m_sound->setChecked(m_human.soundOn != 0);
  m_frames->setValue(std::clamp(m_human.animFrames, 0, MAX_FRAMES));
  m_clockwise->setChecked(m_human.clockwise != 0);
  m_sortBigFirst->setChecked(m_human.sortBigFirst != 0);
  // Three colours are offered, so the index is clamped to 0..2.
  m_bgColor->setCurrentIndex(std::clamp(m_human.bgColor, 0, 2));
  m_hotKey->SetHotKey(m_human.hotKeyVk, m_human.hotKeyMods);
}

QRect COptionDlg::ThumbnailRect(int index) {
  // Five designs per row: index 7 is column 2, row 1, at x 27 + 2*66 = 159 and y 35 + 86 = 121.
  const int column = index % 5, row = index / 5;
  return QRect(THUMB_LEFT + column * (THUMB_W + THUMB_GAP), THUMB_TOP + row * (THUMB_H + THUMB_GAP), THUMB_W,
               THUMB_H);
}

int COptionDlg::BackAt(const QPoint& point) const {
  for (int i = 0; i < BACKS; ++i) {
    const QRect r = ThumbnailRect(i);
    // Both edges excluded: a click on the outline selects nothing.
    if (point.x() > r.left() && point.x() < r.left() + THUMB_W && point.y() > r.top() &&
        point.y() < r.top() + THUMB_H)
      return i;
  }
  return -1;
}

void COptionDlg::SelectBack(int index) {
  const int grow = REPAINT_OUTSET;
  // The old and the new frame areas are both repainted, grown by 8 to cover the frame drawn 5
  // pixels out with a 4-pixel pen.
  update(ThumbnailRect(m_back).adjusted(-grow, -grow, grow, grow));
  m_back = index;
  update(ThumbnailRect(m_back).adjusted(-grow, -grow, grow, grow));
}

void COptionDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < BACKS; ++i) {
    const QRect r = ThumbnailRect(i);
    if (!m_thumbnails[i].isNull()) {
      p.drawPixmap(r.topLeft(), m_thumbnails[i]);
    } else {
      // Without the card pictures the designs are still told apart by number.
      p.setPen(Qt::darkGray);
      p.setBrush(Qt::white);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.drawText(r, Qt::AlignCenter, QString::number(i + 1));
    }
  }
  p.setPen(QPen(Qt::blue, FRAME_PEN));
  p.setBrush(Qt::NoBrush);
  const QRect selected = ThumbnailRect(m_back);
  p.drawRect(QRect(selected.topLeft() - QPoint(FRAME_OUTSET, FRAME_OUTSET),
                   selected.bottomRight() + QPoint(FRAME_OUTSET, FRAME_OUTSET)));
}

void COptionDlg::mousePressEvent(QMouseEvent* event) {
  // Only a left press inside a thumbnail selects; pressing the current back repaints nothing.
  const int index = event->button() == Qt::LeftButton ? BackAt(event->position().toPoint()) : -1;
  if (index >= 0 && index != m_back) SelectBack(index);
  // Still passed on, so the dialog's ordinary press handling runs.
  QDialog::mousePressEvent(event);
}

void COptionDlg::mouseDoubleClickEvent(QMouseEvent* event) {
  const int index = event->button() == Qt::LeftButton ? BackAt(event->position().toPoint()) : -1;
  if (index < 0) {
    QDialog::mouseDoubleClickEvent(event);
    return;
  }
  // Selects, then confirms through OnOK, which keeps the dialog open if the boss key fails to
  // register.
  SelectBack(index);
  OnOK();
}

void COptionDlg::OnOK() {
  const std::uint16_t vk = m_hotKey->Vk();
  const std::uint16_t mods = m_hotKey->Mods();
  // Registration is tried only when the key or its modifiers changed.
  if (vk != m_human.hotKeyVk || mods != m_human.hotKeyMods) {
    if (!RegisterBossKey(m_registrar, vk, mods)) {
      // The stored key stays, so it should keep working rather than be lost.
      RegisterBossKey(m_registrar, m_human.hotKeyVk, m_human.hotKeyMods);
      // Returns before any field is written, so the record keeps every old value.
      InfoBox(this, InfoCaption(), tr("注册热键失败！"));
      return;
    }
  }
  m_human.hotKeyVk = vk;
  m_human.hotKeyMods = mods;
  m_human.cardBack = m_back;
  // The table's copy and the human's sound flag get the same 0 or 1.
  m_soundSaved = m_sound->isChecked() ? 1 : 0;
  m_human.soundOn = m_soundSaved;
  m_human.clockwise = m_clockwise->isChecked() ? 1 : 0;
  m_human.animFrames = m_frames->value();
  m_human.bgColor = m_bgColor->currentIndex();
  m_human.sortBigFirst = m_sortBigFirst->isChecked() ? 1 : 0;
  accept();
}

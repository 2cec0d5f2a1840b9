#include "players/dialogs/game_level_dlg.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "players/dialogs/dialog_units.h"
#include "players/dialogs/hp_dlg.h"
#include "players/gbk.h"
#include "players/save_cfg_file.h"
#include "widgets/avatar_icons.h"
#include "widgets/skin_button.h"

namespace {

constexpr int BACKGROUND_PICTURE = 176;
constexpr int BUTTON_MASK = 214;
constexpr int AVATAR_SIZE = 50;
constexpr QSize SKIN_BUTTON_SIZE(120, 35);
// Pixel rectangle on the background picture where the nickname is drawn, in picture coordinates
// rather than dialog units.
const QRect NICKNAME_RECT(65, 175, 115, 20);

struct SkinIds {
  int normal, pressed, hover, disabled, focus;
};

// Builds a skin button from one resource id per state plus the shared mask, placed by a position
// in dialog units.
SkinButton* MakeSkinButton(const QString& text, SkinIds ids, int xDlu, int yDlu, QWidget* parent) {
  auto* button = new SkinButton(parent);
  button->setText(text);
  const SkinPictures pictures =
      SkinFromResources(ids.normal, ids.pressed, ids.hover, ids.disabled, ids.focus, BUTTON_MASK);
  button->SetPictures(pictures);
  button->move(DluX(xDlu), DluY(yDlu));
  // The button takes the size of its pictures; without them, the size they would have.
  button->resize(pictures.normal.isNull() ? SKIN_BUTTON_SIZE : pictures.normal.size());
  return button;
}

// Stands in for picture 176 when the program's pictures are missing, with the
// same fixed labels, so the dialog stays readable.
QPixmap PlainBackground(QSize size) {
  // A new pixmap's contents are undefined; the gradient fill covers all of it before the labels
  // are drawn.
  QPixmap picture(size);
  QPainter p(&picture);
  QLinearGradient shade(0, 0, 0, size.height());
  shade.setColorAt(0, QColor(24, 96, 60));
  shade.setColorAt(1, QColor(10, 52, 34));
  p.fillRect(picture.rect(), shade);
  QFont font = p.font();
  font.setPointSizeF(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(255, 226, 140));
  p.drawText(QRect(65, 80, 115, 30), Qt::AlignCenter, CGameLevelDlg::tr("欢迎"));
  p.drawText(QRect(200, 16, 115, 126), Qt::AlignRight | Qt::AlignVCenter, CGameLevelDlg::tr("挖坑底分"));
  p.drawText(QRect(200, 180, 115, 119), Qt::AlignRight | Qt::AlignVCenter, CGameLevelDlg::tr("游戏类型"));
  return picture;
}

QPixmap Background(QSize fallbackSize) {
  const QPixmap own = OwnBitmap(BACKGROUND_PICTURE);
  return own.isNull() ? PlainBackground(fallbackSize) : own;
}

}  // namespace

CGameLevelDlg::CGameLevelDlg(PlayerRosters& rosters, const std::string& dataDir, QWidget* owner)
    : QDialog(owner), m_rosters(rosters) {
  setWindowTitle(tr("新游戏"));
  setFixedSize(DluX(324), DluY(193));

  m_levels = new QButtonGroup(this);
  // Each level's label, its state pictures and its top in dialog units; the group id is the
  // position plus one, matching the levels 1 to 3 stored with a human.
  const struct {
    const char* text;
    SkinIds ids;
    int y;
  } levels[] = {{QT_TR_NOOP("初级 1分"), {227, 225, 226, 227, 226}, 10},
                {QT_TR_NOOP("中级 10分"), {230, 228, 229, 230, 229}, 39},
                {QT_TR_NOOP("高级100分"), {233, 231, 232, 233, 232}, 66}};
  for (int i = 0; i < 3; ++i) {
    SkinButton* radio = MakeSkinButton(tr(levels[i].text), levels[i].ids, 216, levels[i].y, this);
    radio->setCheckable(true);
    radio->setObjectName(QStringLiteral("level%1").arg(i + 1));
    // With ids 1 to 3, checkedId returns -1 only when no radio is checked, which ChosenLevel turns
    // into 0.
    m_levels->addButton(radio, i + 1);
  }

  SkinButton* three = MakeSkinButton(tr("三人挖坑"), {223, 221, 222, 223, 222}, 216, 111, this);
  SkinButton* baoji = MakeSkinButton(tr("宝鸡挖坑"), {217, 215, 216, 217, 216}, 216, 137, this);
  SkinButton* quit = MakeSkinButton(tr("退出"), {220, 218, 219, 220, 219}, 216, 163, this);
  SkinButton* change = MakeSkinButton(tr("切换玩家"), {237, 235, 236, 237, 236}, 43, 163, this);
  three->setObjectName(QStringLiteral("threePlayers"));
  baoji->setObjectName(QStringLiteral("baoji"));
  quit->setObjectName(QStringLiteral("quit"));
  change->setObjectName(QStringLiteral("changePlayer"));
  m_threePlayers = three;

  m_avatar = new QToolButton(this);
  m_avatar->setObjectName(QStringLiteral("avatar"));
  m_avatar->setAccessibleName(tr("玩家头像 (切换玩家)"));
  m_avatar->setAutoRaise(true);
  m_avatar->setCursor(Qt::PointingHandCursor);
  m_avatar->setIconSize(QSize(AVATAR_SIZE, AVATAR_SIZE));
  m_avatar->setGeometry(DluRect(61, 72, 37, 32));
  // Kept hidden until ShowChosenHuman gives it an icon.
  m_avatar->hide();

  connect(three, &QAbstractButton::clicked, this, [this] { StartGame(1); });
  connect(baoji, &QAbstractButton::clicked, this, [this] { StartGame(2); });
  connect(quit, &QAbstractButton::clicked, this, &CGameLevelDlg::reject);
  connect(change, &QAbstractButton::clicked, this, &CGameLevelDlg::OnChangePlayer);
  connect(m_avatar, &QAbstractButton::clicked, this, &CGameLevelDlg::OnChangePlayer);

  // With nobody at the table yet, preselect whoever sat there when the program last closed.
  m_chosenIndex = m_rosters.m_currentHuman == -1 ? ReadStoredCurrentHuman(dataDir) : m_rosters.m_currentHuman;
  // An index, stored or current, that no longer names a human counts as nobody chosen.
  if (!m_rosters.m_humanPlayers.IsValidIndex(m_chosenIndex)) m_chosenIndex = -1;

  // With nobody chosen no nickname is drawn, so the background is loaded here; DrawNickname
  // reloads it for itself.
  m_picture = Background(size());
  if (m_chosenIndex == -1) {
    // The chooser opens from showEvent instead, once this dialog is on screen.
    m_chooseOnShow = true;
  } else {
    CheckLevel(m_rosters.m_humanPlayers.At(m_chosenIndex).level);
    ShowChosenHuman();
  }
  three->setFocus();
}

// Turns checkedId's -1 for no checked radio into 0.
int CGameLevelDlg::ChosenLevel() const { return qMax(0, m_levels->checkedId()); }

void CGameLevelDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_chooseOnShow) {
    m_chooseOnShow = false;
    // A zero timer defers the chooser's exec until after the show event returns, with this dialog
    // already visible as its parent.
    QTimer::singleShot(0, this, &CGameLevelDlg::OnChangePlayer);
  }
}

void CGameLevelDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The picture is drawn unscaled from the top-left corner.
  p.drawPixmap(0, 0, m_picture);
}

void CGameLevelDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter presses the focused push button, otherwise the default one (三人挖坑).
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    // A checkable level radio, or a button outside this dialog, falls through to the default, so
    // Enter on a level radio starts 三人挖坑 rather than toggling it.
    if (focused && !focused->isCheckable() && focused->parentWidget() == this)
      focused->click();
    else
      m_threePlayers->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CGameLevelDlg::OnChangePlayer() {
  // CHPDlg holds a reference to m_chosenIndex and updates it on OK and on deletions.
  CHPDlg chooser(m_rosters, m_chosenIndex, this);
  const bool chosen = chooser.exec() == QDialog::Accepted;
  // Checked whether or not the chooser was accepted, since a deletion in it can clear the index
  // even on Cancel.
  if (!m_rosters.m_humanPlayers.IsValidIndex(m_chosenIndex)) {
    // Nobody to sit at the table (none chosen, or the chosen one deleted).
    m_chosenIndex = -1;
    m_rosters.m_currentHuman = -1;
    // Rejecting closes the new-game dialog too, so a game never starts without a valid human.
    reject();
    return;
  }
  if (chosen) {
    const int level = chooser.SelectedLevel();
    // A level outside 1..3, such as 0 for a human with none stored, leaves the radios as they
    // were.
    if (level >= 1 && level <= 3) CheckLevel(level);
  }
  ShowChosenHuman();
}

void CGameLevelDlg::CheckLevel(int level) {
  // With exclusivity off every radio can be unchecked, so level 0 unchecks all three; an exclusive
  // group would keep its checked button checked.
  m_levels->setExclusive(false);
  for (QAbstractButton* radio : m_levels->buttons()) radio->setChecked(m_levels->id(radio) == level);
  m_levels->setExclusive(true);
}

void CGameLevelDlg::ShowChosenHuman() {
  const CARDPLAYER& human = m_rosters.m_humanPlayers.At(m_chosenIndex);
  m_avatar->setIcon(QIcon(AvatarPixmap(human.avatar, AVATAR_SIZE)));
  m_avatar->show();
  DrawNickname(QString::fromStdString(NicknameUtf8(human)));
}

void CGameLevelDlg::DrawNickname(const QString& nickname) {
  m_picture = Background(size());  // erases the earlier name
  QPainter p(&m_picture);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(10.5);
  p.setFont(font);
  p.setPen(Qt::white);
  // A name wider than the 115-pixel rectangle is cut with a trailing ellipsis.
  const QString shown = p.fontMetrics().elidedText(nickname, Qt::ElideRight, NICKNAME_RECT.width());
  p.drawText(NICKNAME_RECT, Qt::AlignHCenter | Qt::AlignVCenter, shown);
  p.end();
  update();
}

void CGameLevelDlg::StartGame(int gameType) {
  // A game starts only with a valid human chosen; otherwise the click does nothing.
  if (!m_rosters.m_humanPlayers.IsValidIndex(m_chosenIndex)) return;
  m_rosters.m_currentHuman = m_chosenIndex;
  // The level is remembered with the human; with no radio checked it stays as it was.
  if (const int level = ChosenLevel(); level != 0) m_rosters.m_humanPlayers.At(m_chosenIndex).level = level;
  // m_gameType stays 0 unless a start path reaches accept.
  m_gameType = gameType;
  accept();
}

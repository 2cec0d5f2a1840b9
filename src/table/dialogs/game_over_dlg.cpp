/*
 * Builds the deal's result window: a frameless dialog whose background is one picture, with three
 * columns of avatar, name and score and two skinned buttons beneath. When the picture is missing,
 * a drawn gradient picture of the template size is used instead. The constructor fixes the window
 * size before BuildControls, because the button positions are taken from width(), and only then
 * places the window over its owner and fills the columns. The result of ComputeDealScore is kept
 * in m_score, and each seat's change goes to the column its screen position selects. Dragging
 * anywhere on the picture moves the window, through the window system when it can and by following
 * the mouse otherwise.
 */
#include "table/dialogs/game_over_dlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "players/dialogs/dialog_units.h"
#include "players/gbk.h"
#include "widgets/avatar_icons.h"
#include "widgets/skin_button.h"

namespace {

constexpr int RESULT_PICTURE = 169;
constexpr int BUTTON_MASK = 177;
constexpr int AVATAR_SIZE = 32;
// Used for a button whose pictures are missing, and by BuildControls to place 再玩一局 left of the
// centre.
constexpr QSize BUTTON_SIZE(74, 28);
const QColor TEXT_COLOR(0, 0, 50);

// Columns of the left, middle and right player (index = screen position).
constexpr int COLUMN_CENTRE[4] = {0, 95, 250, 405};
// Each name or score label is this wide and centred on its column, so a centre of 95 gives a label
// from x 20 to 170.
constexpr int COLUMN_WIDTH = 150;
constexpr int AVATAR_TOP = 62;
constexpr int NAME_TOP = 106;
constexpr int SCORE_TOP = 136;
constexpr int BUTTON_TOP = 182;

// Stands in for picture 169 when the program's pictures are missing.
QPixmap PlainPicture(QSize size) {
  QPixmap picture(size);
  QPainter p(&picture);
  QLinearGradient shade(0, 0, 0, size.height());
  shade.setColorAt(0, QColor(255, 250, 232));
  shade.setColorAt(1, QColor(240, 226, 190));
  p.fillRect(picture.rect(), shade);
  p.setPen(QPen(QColor(150, 100, 40), 3));
  p.drawRect(picture.rect().adjusted(1, 1, -2, -2));
  QFont font = p.font();
  font.setPointSizeF(16);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(150, 20, 24));
  p.drawText(QRect(0, 10, size.width(), 36), Qt::AlignCenter, CGameOverDlg::tr("本局得分"));
  return picture;
}

// The dialog font with height and width grown by half and the weight doubled.
QFont EnlargedFont(QFont font) {
  // A font set in pixels reports a point size of -1, so its pixel size is scaled instead: 12 px
  // becomes 18 px.
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * 3 / 2);
  else
    font.setPixelSize(font.pixelSize() * 3 / 2);
  // Doubling can pass the heaviest weight, 900, so it is capped: Normal (400) becomes 800 and Bold
  // (700) becomes 900.
  font.setWeight(static_cast<QFont::Weight>(std::min(900, font.weight() * 2)));
  return font;
}

QLabel* MakeCentredText(QWidget* parent, const QString& name, const QFont& font, int top, int position) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, TEXT_COLOR);
  label->setPalette(palette);
  // One text line tall plus 4 pixels, with its left edge half the column width left of the column
  // centre.
  label->setGeometry(COLUMN_CENTRE[position] - COLUMN_WIDTH / 2, top, COLUMN_WIDTH,
                     QFontMetrics(font).height() + 4);
  return label;
}

SkinButton* MakeButton(QWidget* parent, const QString& name, const QString& words, int first, int x) {
  auto* button = new SkinButton(parent);
  button->setObjectName(name);
  button->setText(words);
  // Normal, pressed, hover, disabled = normal, focus = hover.
  const SkinPictures pictures = SkinFromResources(first, first + 1, first + 2, first, first + 2, BUTTON_MASK);
  button->SetPictures(pictures);
  // With a normal picture the button takes that picture's size; without one it falls back to the
  // fixed 74 x 28.
  button->resize(pictures.normal.isNull() ? BUTTON_SIZE : pictures.normal.size());
  button->move(x, BUTTON_TOP);
  return button;
}

}  // namespace

CGameOverDlg::CGameOverDlg(const TableDeal& s, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  // The picture carries the title; the window text lets the boss key find the dialog.
  setWindowTitle(tr("本局得分"));
  m_picture = OwnBitmap(RESULT_PICTURE);
  // The template is 333 x 139 units; the picture, a pixel or two larger, is not cut.
  const QSize templateSize(DluX(333), DluY(139));
  // The drawn picture is exactly the template size, so the size fixed below is then the template
  // itself.
  if (m_picture.isNull()) m_picture = PlainPicture(templateSize);
  // Fixed before BuildControls, since MakeButton is given x positions computed from width();
  // building first would place both buttons against the default width.
  setFixedSize(templateSize.expandedTo(m_picture.size()));
  BuildControls();
  // Placed after the size is fixed, because the centring uses width() and height().
  PlaceOverOwner(owner);

  m_score = ComputeDealScore(s);
  // With clockwise play seat 1 sits on the right.
  const bool swap = s.Human().clockwise != 0;
  for (int seat = 1; seat <= 3; ++seat) {
    // Clockwise: seat 3 goes to position 1 (left), seat 1 to position 3, and seat 2 stays in the
    // middle.
    const int position = swap ? 4 - seat : seat;
    ShowSeat(position, s.m_player[seat], m_score.change[seat]);
  }
  // The focus starts on 再玩一局, so Enter plays again unless the user has tabbed to 不玩了.
  m_playAgain->setFocus();
}

void CGameOverDlg::BuildControls() {
  const QFont big = EnlargedFont(font());
  for (int position = 1; position <= 3; ++position) {
    // The arrays are indexed 1..3 by screen position; slot 0 stays null.
    m_names[position] = MakeCentredText(this, QStringLiteral("name%1").arg(1039 + position), big, NAME_TOP, position);
    m_scores[position] = MakeCentredText(this, QStringLiteral("score%1").arg(1015 + position), big, SCORE_TOP, position);
    auto* avatar = new QToolButton(this);
    avatar->setObjectName(QStringLiteral("avatar%1").arg(1085 + position));
    avatar->setAutoRaise(true);
    // No focus, so Tab never stops on an avatar.
    avatar->setFocusPolicy(Qt::NoFocus);
    avatar->setIconSize(QSize(AVATAR_SIZE, AVATAR_SIZE));
    // A 40-pixel square centred on the column holds the 32-pixel icon.
    avatar->setGeometry(COLUMN_CENTRE[position] - 20, AVATAR_TOP, 40, 40);
    m_avatars[position] = avatar;
  }
  // The buttons sit 16 pixels on either side of the centre; this one is offset by BUTTON_SIZE's
  // width even when its picture gives it another size.
  m_playAgain = MakeButton(this, QStringLiteral("playAgain"), tr("再玩一局"), 207,
                           width() / 2 - BUTTON_SIZE.width() - 16);
  m_stop = MakeButton(this, QStringLiteral("stop"), tr("不玩了"), 210, width() / 2 + 16);
  // 再玩一局 ends the dialog with accept and 不玩了 with reject, the results the caller reads from
  // exec().
  connect(m_playAgain, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(m_stop, &QAbstractButton::clicked, this, &QDialog::reject);
}

void CGameOverDlg::PlaceOverOwner(QWidget* owner) {
  if (!owner) return;  // Qt centres an ownerless dialog on the screen
  const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
  const QSize outer = owner->frameGeometry().size();
  // Centred on the owner's frame size measured from its client origin on screen, then raised by 20
  // pixels.
  move(origin + QPoint((outer.width() - width()) / 2, (outer.height() - height()) / 2 - 20));
}

void CGameOverDlg::ShowSeat(int position, const CARDPLAYER& player, int change) {
  QLabel* name = m_names[position];
  // A long nickname is cut on the right with an ellipsis to fit the label width that BuildControls
  // fixed.
  name->setText(name->fontMetrics().elidedText(QString::fromStdString(NicknameUtf8(player)),
                                               Qt::ElideRight, name->width()));
  m_scores[position]->setText(QString::number(change));
  m_avatars[position]->setIcon(QIcon(AvatarPixmap(player.avatar, AVATAR_SIZE)));
  m_avatars[position]->setAccessibleName(tr("头像 %1").arg(QString::fromStdString(NicknameUtf8(player))));
}

QString CGameOverDlg::ShownName(int position) const {
  // Positions outside 1..3 return an empty string rather than reading slot 0, which is null.
  return position >= 1 && position <= 3 ? m_names[position]->text() : QString();
}

QString CGameOverDlg::ShownScore(int position) const {
  return position >= 1 && position <= 3 ? m_scores[position]->text() : QString();
}

void CGameOverDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Only the picture is painted; where the template is larger than the picture, the dialog's
  // background shows.
  p.drawPixmap(0, 0, m_picture);
}

void CGameOverDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter presses the focused button, else the default one (再玩一局).
    if (focusWidget() == m_stop)
      m_stop->click();
    else
      m_playAgain->click();
    // Returning keeps QDialog's own Enter handling from also running.
    return;
  }
  QDialog::keyPressEvent(event);  // Escape rejects: 不玩了
}

void CGameOverDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_dragArmed = true;
    // The offset between the grab point on screen and the window's top-left keeps the grabbed
    // point under the mouse while following it.
    m_dragOffset = event->globalPosition().toPoint() - pos();
  }
  QDialog::mousePressEvent(event);
}

void CGameOverDlg::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragArmed && (event->buttons() & Qt::LeftButton)) {
    // The window manager moves it as if by a caption; without one, follow the mouse.
    if (windowHandle() && windowHandle()->startSystemMove())
      m_dragArmed = false;
    else
      move(event->globalPosition().toPoint() - m_dragOffset);
    return;
  }
  // Any move without the left button held disarms the drag, so a new press is needed to start one.
  m_dragArmed = false;
  QDialog::mouseMoveEvent(event);
}

void CGameOverDlg::mouseReleaseEvent(QMouseEvent* event) {
  // Disarmed on release, so a later move with the button up or re-pressed elsewhere cannot drag.
  m_dragArmed = false;
  QDialog::mouseReleaseEvent(event);
}

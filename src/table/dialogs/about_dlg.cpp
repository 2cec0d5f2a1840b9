/*
 * Builds the frameless About box at a fixed 380 by 169. A picture is painted behind labels and
 * read-only fields set in a text column from x 160, and a link button sits in the bottom right
 * corner. The picture comes from OwnBitmap, or from a drawn gradient with a dark left band when
 * that yields nothing. A left click released where no child widget takes it closes the box as
 * rejected.
 */
#include "table/dialogs/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "table/dialogs/link_button.h"
#include "table/dialogs/product_page.h"
#include "widgets/skin_button.h"

namespace {

constexpr int ABOUT_PICTURE = 159;
constexpr int LINK_PICTURE = 175;
// Picture 159 covers the box; its right part, from x = 160, is left light for the words.
constexpr QSize BOX_SIZE(380, 169);
constexpr int TEXT_LEFT = 160;
constexpr int TEXT_WIDTH = 208;

// A light diagonal gradient with a dark green strip 150 wide on the left, ending before the text
// column at 160.
QPixmap PlainPicture() {
  QPixmap picture(BOX_SIZE);
  QPainter p(&picture);
  QLinearGradient shade(0, 0, BOX_SIZE.width(), BOX_SIZE.height());
  shade.setColorAt(0, QColor(236, 246, 238));
  shade.setColorAt(1, QColor(206, 230, 214));
  p.fillRect(picture.rect(), shade);
  p.fillRect(QRect(0, 0, 150, BOX_SIZE.height()), QColor(22, 100, 58));
  return picture;
}

// Each label sits in the text column at the given top and height; the point size is scaled only
// when the font has one, since a pixel-sized font reports -1.
QLabel* MakeText(QWidget* parent, const QString& text, int top, int height, qreal pointScale, bool bold,
                 Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * pointScale);
  f.setBold(bold);
  label->setFont(f);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setGeometry(TEXT_LEFT, top, TEXT_WIDTH, height);
  return label;
}

// Read-only, frameless and see-through, so the picture shows behind the words.
QLineEdit* MakeContactField(QWidget* parent, const QString& name, const QString& text, int top) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(name);
  field->setAccessibleName(QCoreApplication::translate("CAboutDlg", "联系方式"));
  field->setReadOnly(true);
  field->setFrame(false);
  // Click focus lets the player select and copy the text, while tabbing passes the field by.
  field->setFocusPolicy(Qt::ClickFocus);
  field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: rgb(30, 50, 40); }"));
  field->setGeometry(TEXT_LEFT, top, TEXT_WIDTH, field->sizeHint().height());
  // The cursor goes to the start, so text wider than 208 pixels shows its beginning.
  field->setCursorPosition(0);
  return field;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  // No caption is drawn; the title lets the boss key find the box.
  setWindowTitle(tr("关于Quillan"));
  m_picture = OwnBitmap(ABOUT_PICTURE);
  if (m_picture.isNull()) m_picture = PlainPicture();
  setFixedSize(BOX_SIZE);

  QLabel* version = MakeText(this, QStringLiteral("Quillan v1.6.4"), 10, 26, 1.4, true, Qt::AlignRight);
  version->setObjectName(QStringLiteral("version"));
  MakeText(this, tr("挖坑 — 三人扑克牌游戏"), 40, 20, 1.0, false, Qt::AlignRight);
  MakeText(this, tr("三人挖坑 · 宝鸡挖坑"), 60, 20, 1.0, false, Qt::AlignRight);
  MakeContactField(this, QStringLiteral("contact1084"), tr("作者: Quillan 开发组"), 90);
  MakeContactField(this, QStringLiteral("contact1085"), tr("反馈: github.com/quillan-game"), 110);

  m_link = new LinkButton(OwnBitmap(LINK_PICTURE), tr("访问主页"), ProductPageUrl(), this);
  m_link->setObjectName(QStringLiteral("link1083"));
  // Bottom right with a 12-pixel margin: a button 80 by 24 lands at (288, 133).
  m_link->move(BOX_SIZE.width() - m_link->width() - 12, BOX_SIZE.height() - m_link->height() - 12);
}

void CAboutDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, m_picture);
}

void CAboutDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Raised and activated on every show, so the box comes in front of its owner and takes the
  // keyboard.
  raise();
  activateWindow();
}

// Other buttons go to QDialog's own handling.
void CAboutDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    reject();
    return;
  }
  QDialog::mouseReleaseEvent(event);
}

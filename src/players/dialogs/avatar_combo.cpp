/*
 * A combo box whose entries are the avatars, entry i being avatar i, with its drop-down list
 * replaced by a popup grid of the same icons. The constructor fills the entries once. showPopup
 * builds the grid from those entries on first use, selects the current entry and places the grid
 * on the screen. A click, activation or Escape in the grid goes through Choose or hidePopup, which
 * hide the grid and also run the base class's hidePopup. Since the index is the avatar number,
 * Avatar and SetAvatar read and write currentIndex directly.
 */
#include "players/dialogs/avatar_combo.h"

#include <algorithm>

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>

#include "players/card_player.h"
#include "widgets/avatar_icons.h"

namespace {
constexpr int PICTURE_SIZE = 36;
constexpr int GRID_COLUMNS = 6;
// Each grid cell is 46 pixels square: the 36-pixel picture plus 10 pixels of room around it.
constexpr int CELL = PICTURE_SIZE + 10;
}  // namespace

AvatarCombo::AvatarCombo(QWidget* parent) : QComboBox(parent) {
  setIconSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
  setMaxVisibleItems(8);
  for (int i = 0; i < AVATAR_COUNT; ++i) {
    const QPixmap picture = AvatarPixmap(i, PICTURE_SIZE);
    // Without the picture file the entry shows its number, so it can still be told apart.
    if (picture.isNull())
      addItem(QString::number(i + 1));
    else
      addItem(QIcon(picture), QString());
  }
  setCurrentIndex(0);
}

void AvatarCombo::SetAvatar(int avatar) {
  // An index outside 0..AVATAR_COUNT-1, such as -1 from a blank record, falls back to entry 0.
  setCurrentIndex(avatar >= 0 && avatar < AVATAR_COUNT ? avatar : 0);
}

void AvatarCombo::BuildGrid() {
  m_grid = new QListWidget(this);
  m_grid->setObjectName(QStringLiteral("avatarGrid"));
  m_grid->setWindowFlags(Qt::Popup);
  m_grid->setViewMode(QListView::IconMode);
  m_grid->setFlow(QListView::LeftToRight);
  m_grid->setWrapping(true);
  m_grid->setMovement(QListView::Static);
  m_grid->setResizeMode(QListView::Adjust);
  m_grid->setIconSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
  m_grid->setGridSize(QSize(CELL, CELL));
  m_grid->setSpacing(0);
  m_grid->setUniformItemSizes(true);
  m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid copies the combo's icons and texts in order, so grid row i is combo entry i and
  // Choose can pass the row straight to setCurrentIndex.
  for (int i = 0; i < count(); ++i) {
    auto* item = new QListWidgetItem(itemIcon(i), itemText(i), m_grid);
    item->setTextAlignment(Qt::AlignCenter);
  }
  // Rounds up to whole rows: for example 20 entries over 6 columns give (20 + 5) / 6 = 4 rows.
  const int rows = (count() + GRID_COLUMNS - 1) / GRID_COLUMNS;
  // A little more than the cells: the view wraps a row that would fill it exactly.
  const int frame = 2 * m_grid->frameWidth() + CELL / 4;
  m_grid->setFixedSize(GRID_COLUMNS * CELL + frame, rows * CELL + frame);
  connect(m_grid, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(m_grid->row(item)); });
  connect(m_grid, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Choose(m_grid->row(item)); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_grid);
  connect(escape, &QShortcut::activated, this, &AvatarCombo::hidePopup);
}

void AvatarCombo::showPopup() {
  if (!m_grid) BuildGrid();
  m_grid->setCurrentRow(currentIndex());
  // Below the box, or above it where the screen ends; always on the screen.
  const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize size = m_grid->size();
  QPoint at = mapToGlobal(QPoint(0, height()));
  // If the grid would run past the bottom of the available area, it opens above the box instead,
  // with its bottom edge at the box's top.
  if (at.y() + size.height() > area.bottom() + 1) at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
  // The max keeps the clamp's upper bound at or above its lower bound when the grid is wider than
  // the area; the grid then sits at the area's left edge.
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
  m_grid->move(at);
  m_grid->show();
  m_grid->setFocus();
}

void AvatarCombo::hidePopup() {
  if (m_grid) m_grid->hide();
  QComboBox::hidePopup();
}

void AvatarCombo::Choose(int avatar) {
  if (avatar >= 0 && avatar < count()) setCurrentIndex(avatar);
  hidePopup();
}

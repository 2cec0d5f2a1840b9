/*
 * Ties the menu item, its Ctrl+T key and an on-table cancel button to AutoPlay. Item and button
 * follow AutoPlay's Switched signal rather than setting it themselves. The player takes the seat
 * back by clicking cancel, pressing a watched game button, or pressing a hand card. An event
 * filter on the canvas catches that press before the canvas acts on it. The same filter re-places
 * the button from the computed table layout on each resize.
 */
#include "table/auto_play_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "flow/human_turn.h"
#include "table/auto_play.h"
#include "widgets/skin_button.h"

namespace {

// The skin of 取消托管 (program bitmaps) over the table buttons' mask.
constexpr int kCancelNormal = 300;
constexpr int kCancelPressed = 301;
constexpr int kCancelHover = 302;
constexpr int kTableButtonMask = 177;

}  // namespace

QRect CancelAutoPlayRect(const TableLayout& l) {
  // When statusX is 0 or less, the button stands right of the left seat's card column: sideMargin
  // + cardW + gap.
  const int left = l.statusX > 0 ? l.statusX : l.sideMargin + l.cardW + l.gap;
  // Its bottom edge sits one gap above statusY.
  const int top = l.statusY - l.gap - l.buttonH;
  return {left, top, l.buttonW, l.buttonH};
}

AutoPlayControls::AutoPlayControls(AutoPlay& autoPlay, TableDeal& deal, QAction* item, QWidget* canvas,
                                   const QCursor& cursor, std::function<void()> redraw)
    : QObject(canvas),
      m_autoPlay(autoPlay),
      m_deal(deal),
      m_item(item),
      m_canvas(canvas),
      m_cancel(new SkinButton(canvas)),
      m_redraw(std::move(redraw)) {
  if (m_item) {
    m_item->setCheckable(true);
    // The initial check mark and visibility come from AutoPlay's state now; later changes arrive
    // through Switched.
    m_item->setChecked(m_autoPlay.IsOn());
    m_item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  }
  m_cancel->setObjectName(QStringLiteral("cancelAutoPlay"));
  m_cancel->setText(tr("取消托管"));
  m_cancel->setAccessibleName(m_cancel->text());
  m_cancel->setToolTip(m_cancel->text() + QStringLiteral(" (Ctrl+T)"));
  m_cancel->SetPictures(SkinFromResources(kCancelNormal, kCancelPressed, kCancelHover, 0, kCancelHover,
                                          kTableButtonMask));
  // It grows with the table, like the game buttons.
  m_cancel->SetFinePictures(FineSkinFromResources(kCancelNormal, kCancelPressed, kCancelHover, 0, kCancelHover,
                                                  kTableButtonMask));
  m_cancel->setFocusPolicy(Qt::NoFocus);
  m_cancel->setCursor(cursor);
  m_cancel->setVisible(m_autoPlay.IsOn());
  // clicked fires on release. WatchButtons uses pressed instead, so the seat is handed back before
  // the watched button's own clicked handler runs.
  connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_autoPlay.SetOn(false); });
  connect(&m_autoPlay, &AutoPlay::Switched, this, &AutoPlayControls::Switched);
  m_canvas->installEventFilter(this);
  Place();
}

void AutoPlayControls::Apply() { m_autoPlay.SetOn(m_item && m_item->isChecked()); }

bool AutoPlayControls::KeyPressed(const QKeyEvent& event) {
  // Auto-repeat is ignored, so holding the keys toggles only once. A missing or disabled item
  // returns false and leaves the key to others.
  if (!m_item || !m_item->isEnabled() || event.isAutoRepeat()) return false;
  if (QKeySequence(event.keyCombination()) != m_item->shortcut()) return false;
  // On a checkable action, trigger flips the check mark just as choosing it from the menu would.
  m_item->trigger();
  return true;
}

void AutoPlayControls::WatchButtons(const std::vector<QAbstractButton*>& buttons) {
  for (QAbstractButton* button : buttons)
    connect(button, &QAbstractButton::pressed, this, [this] { m_autoPlay.SetOn(false); });
}

QAbstractButton* AutoPlayControls::CancelButton() const { return m_cancel; }

bool AutoPlayControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_canvas) {
    if (event->type() == QEvent::Resize) {
      Place();
    } else if (event->type() == QEvent::MouseButtonPress && m_autoPlay.IsOn()) {
      // Before the table sees the press: a card clicked now is the player's.
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      // A hit index of 0 or more means the press landed on a hand card.
      if (HitTestHand(m_deal, p.x(), p.y()) >= 0) m_autoPlay.SetOn(false);
    }
  }
  // The base filter returns false, so the press still reaches the canvas after automatic play is
  // switched off.
  return QObject::eventFilter(watched, event);
}

void AutoPlayControls::Switched(bool on) {
  if (m_item) m_item->setChecked(on);
  m_cancel->setVisible(on);
  if (m_redraw) m_redraw();
}

void AutoPlayControls::Place() {
  // From the table's own size, so that it holds whatever the window has laid out.
  m_cancel->setGeometry(CancelAutoPlayRect(ComputeTableLayout(m_canvas->width(), m_canvas->height())));
}

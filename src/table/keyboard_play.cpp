/*
 * Turns game keys into the same actions that mouse clicks on the table's buttons and hand cards
 * would take. m_marked says whether keyboard play is on, and m_focus is the marked hand entry;
 * every change redraws the table through the view. The Host supplies the buttons, the path a card
 * click takes, and the dealing callback. A MouseWatch event filter turns keyboard play off at the
 * first mouse press on the table. The constructor labels each game button with its key in its
 * accessible text and tool-tip.
 */
#include "table/keyboard_play.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "flow/human_turn.h"

namespace {

// The buttons that get their key shown in a tool-tip.
constexpr int kGameButtons[] = {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3, BTN_PLAY, BTN_PASS, BTN_HINT};
// Every key KeyPressed claims; any other key returns false and is left to the window's own
// handling.
constexpr int kGameKeys[] = {Qt::Key_Left, Qt::Key_Right,     Qt::Key_Up, Qt::Key_Space, Qt::Key_Down,
                              Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_P, Qt::Key_H,
                              Qt::Key_0,    Qt::Key_1,     Qt::Key_2,  Qt::Key_3,     Qt::Key_F2};

// Clamped to [0, MAX_HAND] so that no count can index past the hand array.
int HandLen(const TableDeal& s) { return std::clamp(s.m_handLen[SEAT_HUMAN], 0, MAX_HAND); }

// A pack size of 0 never counts as full, so F2 deals only once a pack has been set up and filled.
bool PackIsFull(const TableDeal& s) { return s.m_packSize > 0 && s.m_pack.count == s.m_packSize; }

}  // namespace

// Hears mouse presses on the table's picture and the widgets on it.
class KeyboardPlay::MouseWatch : public QObject {
 public:
  MouseWatch(QWidget* surface, KeyboardPlay& keys) : m_keys(keys) {
    // Only the surface and the children it has at construction are watched.
    surface->installEventFilter(this);
    for (QWidget* child : surface->findChildren<QWidget*>()) child->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
      m_keys.MouseUsed();
    // Always false: the press still reaches the widget, and the watch only observes it.
    return false;
  }

 private:
  KeyboardPlay& m_keys;
};

KeyboardPlay::KeyboardPlay(TableDeal& deal, TableView& view, Host host)
    : m_deal(deal), m_view(view), m_host(std::move(host)) {
  // Without a surface no mouse press ends keyboard play; only HideMark does.
  if (m_host.surface) m_mouseWatch = std::make_unique<MouseWatch>(m_host.surface, *this);
  // For example, the play button gets the tool-tip "出牌 (Enter)"; ids the Host cannot supply are
  // skipped.
  for (int id : kGameButtons) {
    QAbstractButton* button = m_host.button ? m_host.button(id) : nullptr;
    if (!button) continue;
    button->setAccessibleName(button->text());
    button->setAccessibleDescription(tr("快捷键 %1").arg(KeyName(id)));
    button->setToolTip(button->text() + QStringLiteral(" (") + KeyName(id) + QStringLiteral(")"));
  }
}

KeyboardPlay::~KeyboardPlay() = default;

QString KeyboardPlay::KeyName(int buttonId) {
  switch (buttonId) {
    case BTN_NO_BID: return QStringLiteral("0");
    case BTN_BID_1: return QStringLiteral("1");
    case BTN_BID_2: return QStringLiteral("2");
    case BTN_BID_3: return QStringLiteral("3");
    case BTN_PLAY: return QStringLiteral("Enter");
    case BTN_PASS: return tr("Backspace 或 P");
    case BTN_HINT: return QStringLiteral("H");
    default: return {};
  }
}

bool KeyboardPlay::KeyPressed(const QKeyEvent& event) {
  // Ctrl and Alt belong to the menu, the reveal key and the boss key.
  if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
  if (std::find(std::begin(kGameKeys), std::end(kGameKeys), event.key()) == std::end(kGameKeys)) return false;
  // The table waits while one of its dialogs is open.
  const QWidget* modal = QApplication::activeModalWidget();
  // Claimed but ignored, so the key acts neither here nor on the table behind the dialog.
  if (modal && modal != m_host.table) return true;
  // Only Left and Right act on auto-repeat; the other keys act once per press, so holding one
  // never repeats a play or a bid.
  const bool again = event.isAutoRepeat();
  switch (event.key()) {
    case Qt::Key_Left: Move(-1); return true;
    case Qt::Key_Right: Move(1); return true;
    case Qt::Key_Up:
      if (!again) Raise(true);
      return true;
    case Qt::Key_Space:
      if (!again && m_marked) Raise(true);
      return true;
    case Qt::Key_Down:
      if (!again) Raise(false);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: if (!again && m_marked) Press(BTN_PLAY); return true;
    case Qt::Key_Backspace:
    case Qt::Key_P: if (!again) StartAndPress(BTN_PASS); return true;
    case Qt::Key_H: if (!again) StartAndPress(BTN_HINT); return true;
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_2:
    // Key_0 to Key_3 are consecutive, so Key_2 presses the id two after BTN_NO_BID.
    case Qt::Key_3: if (!again) StartAndPress(BTN_NO_BID + (event.key() - Qt::Key_0)); return true;
    case Qt::Key_F2:
      if (!again && PackIsFull(m_deal) && m_host.dealFromPack) m_host.dealFromPack();
      return true;
    default: return false;
  }
}

// The hand shrinks as cards are played, so the stored focus is clamped: a focus of 12 in a hand
// now 8 long marks entry 7.
int KeyboardPlay::FocusEntry() const {
  const int n = HandLen(m_deal);
  if (!m_marked || n == 0) return -1;
  return std::clamp(m_focus, 0, n - 1);
}

// The first key after the mark is hidden only shows the mark at the stored focus. Later keys step
// it, stopping at either end: Left at entry 0 stays at 0.
void KeyboardPlay::Move(int delta) {
  const int n = HandLen(m_deal);
  // With no cards there is nothing to mark, but keyboard play is still switched on.
  if (n == 0) return Start();
  if (m_marked) m_focus = std::clamp(std::clamp(m_focus, 0, n - 1) + delta, 0, n - 1);
  m_marked = true;
  m_view.RenderTable(1);
}

void KeyboardPlay::Start() {
  if (m_marked) return;
  m_marked = true;
  m_view.RenderTable(1);
}

void KeyboardPlay::StartAndPress(int buttonId) {
  Start();
  Press(buttonId);
}

// Redraws only when the mark was showing.
void KeyboardPlay::MouseUsed() {
  if (!m_marked) return;
  m_marked = false;
  m_view.RenderTable(1);
}

void KeyboardPlay::Raise(bool up) {
  const int i = FocusEntry();
  if (i < 0) return Move(0);  // the first key only shows where the mark is
  m_focus = i;
  // Up on a card already raised, or Down on one already down, does nothing, because the toggle
  // would invert it.
  if ((m_deal.m_selected[i] != 0) == up) return;
  // Runs through the same path as a click on that card, so the table reacts to it as it does to a
  // click.
  if (m_host.asCardClick) m_host.asCardClick([this, i] { ToggleHandCard(m_deal, m_view, i); });
}

// Hidden or disabled buttons are ignored, just as they ignore clicks.
void KeyboardPlay::Press(int buttonId) {
  QAbstractButton* button = m_host.button ? m_host.button(buttonId) : nullptr;
  // As a click: it goes through the button, or not at all.
  if (button && !button->isHidden() && button->isEnabled()) button->click();
}

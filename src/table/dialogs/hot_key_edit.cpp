#include "table/dialogs/hot_key_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "table/boss_key/hot_key_modifiers.h"
#include "table/boss_key/virtual_keys.h"

namespace {

std::uint16_t ControlFlags(Qt::KeyboardModifiers m) {
  std::uint16_t flags = 0;
  if (m & Qt::ShiftModifier) flags |= HOTKEYF_SHIFT;
  if (m & Qt::ControlModifier) flags |= HOTKEYF_CONTROL;
  if (m & Qt::AltModifier) flags |= HOTKEYF_ALT;
  return flags;
}

Qt::KeyboardModifiers ModifierOfKey(int key) {
  switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_Meta: return Qt::MetaModifier;
    case Qt::Key_AltGr: return Qt::GroupSwitchModifier;
    default: return Qt::NoModifier;
  }
}

bool IsModifierKey(int key) { return ModifierOfKey(key) != Qt::NoModifier; }

// The modifiers held once a modifier key's press or release has taken effect;
// a platform may report the state from just before it.
std::uint16_t HeldAfter(const QKeyEvent* e, bool pressed) {
  const Qt::KeyboardModifiers own = ModifierOfKey(e->key());
  return ControlFlags(pressed ? e->modifiers() | own : e->modifiers() & ~own);
}

// Keys the dialog keeps when pressed alone: moving the focus, OK and Cancel.
bool BelongsToDialog(const QKeyEvent* e) {
  const bool plain = (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return plain;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return plain && !(e->modifiers() & Qt::ShiftModifier);
    default:
      return false;
  }
}

}  // namespace

HotKeyEdit::HotKeyEdit(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("hotKey1053"));
  ShowStored();
}

void HotKeyEdit::SetHotKey(std::uint16_t vk, std::uint16_t mods) {
  m_vk = vk;
  m_mods = vk ? mods : 0;
  ShowStored();
}

void HotKeyEdit::ShowStored() {
  setText(HotKeyText(m_vk, m_mods));
  setCursorPosition(text().size());
}

bool HotKeyEdit::event(QEvent* event) {
  // A mnemonic such as Alt+B is a key for the boss key here, not a check box's shortcut.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!BelongsToDialog(key)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event) {
  if (BelongsToDialog(event)) {
    event->ignore();
    return;
  }
  const int key = event->key();
  if (IsModifierKey(key)) {
    ShowHeld(HeldAfter(event, true));
    event->accept();
    return;
  }
  const std::uint16_t flags = ControlFlags(event->modifiers());
  if (!flags && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
    SetHotKey(0, 0);  // no key
    event->accept();
    return;
  }
  const CapturedKey captured = VirtualKeyFromQt(key, event->modifiers());
  if (captured.vk != 0) SetHotKey(captured.vk, flags | (captured.extended ? HOTKEYF_EXT : 0));
  event->accept();
}

void HotKeyEdit::keyReleaseEvent(QKeyEvent* event) {
  if (IsModifierKey(event->key())) ShowHeld(HeldAfter(event, false));
  event->accept();
}

void HotKeyEdit::ShowHeld(std::uint16_t flags) {
  // While only modifiers are held they are shown, waiting for the key; once
  // all are let go without one, the stored combination stays.
  if (flags)
    setText(ModifierPrefix(flags));
  else
    ShowStored();
}

void HotKeyEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

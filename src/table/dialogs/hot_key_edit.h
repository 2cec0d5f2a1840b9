// The hot-key control: shows a key combination ("Ctrl + F10") and takes the
// next one pressed while it has the focus. The key is a virtual-key code,
// the modifiers the control's flags (Shift 1, Ctrl 2, Alt 4, extended 8).
#pragma once

#include <QLineEdit>
#include <cstdint>

class HotKeyEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit HotKeyEdit(QWidget* parent = nullptr);

  void SetHotKey(std::uint16_t vk, std::uint16_t mods);
  std::uint16_t Vk() const { return m_vk; }
  std::uint16_t Mods() const { return m_mods; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ShowStored();
  void ShowHeld(std::uint16_t flags);

  std::uint16_t m_vk = 0;
  std::uint16_t m_mods = 0;
};

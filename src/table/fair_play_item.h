// 设置 → 电脑不看牌(&F): a check item for whether the computer seats decide
// without looking at the other hands, and 设置 → 电脑强度 with the three
// strengths of such players (offered while the item is ticked). The choices
// are kept in the preferences; the computer-turn runner takes them for its
// searches and the window for the computer seats' bids (through the
// runner's mode).
#pragma once

#include <array>

class ComputerTurnRunner;
class Preferences;
class QAction;

class FairPlayItem {
 public:
  // Makes the item a check item and the strengths a choice of one, showing
  // the stored choices, and hands them to the runner. strengthMenu is the
  // sub-menu's own action; strengths are 较弱, 标准 and 最强.
  FairPlayItem(QAction* item, Preferences& preferences, ComputerTurnRunner& runner, QAction* strengthMenu = nullptr,
               const std::array<QAction*, 3>& strengths = {});

  // The item was chosen (it has already changed its check mark).
  void Apply();
  // A strength was chosen: 0 weaker, 1 standard, 2 strongest.
  void ChooseStrength(int strength);

 private:
  void Show();
  void Hand();

  QAction* m_item;
  QAction* m_strengthMenu;
  std::array<QAction*, 3> m_strengths;
  Preferences& m_preferences;
  ComputerTurnRunner& m_runner;
};

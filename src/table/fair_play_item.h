// 设置 → 电脑不看牌(&F): a check item for whether the computer seats decide
// without looking at the other hands. The choice is kept in the preferences;
// the computer-turn runner takes it for its searches and the window for the
// computer seats' bids (through the runner's mode).
#pragma once

class ComputerTurnRunner;
class Preferences;
class QAction;

class FairPlayItem {
 public:
  // Makes the item a check item showing the stored choice, and hands that
  // choice to the runner.
  FairPlayItem(QAction* item, Preferences& preferences, ComputerTurnRunner& runner);

  // The item was chosen (it has already changed its check mark).
  void Apply();

 private:
  QAction* m_item;
  Preferences& m_preferences;
  ComputerTurnRunner& m_runner;
};

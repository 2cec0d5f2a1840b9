/*
 * Keeps the 电脑不看牌 item, the strength sub-menu and its three choices in step with the preferences
 * and the computer-turn runner. Each entry point first stores into Preferences, then Show
 * refreshes the menus and Hand passes the mode to the runner, so both follow the stored values.
 */
#include "table/fair_play_item.h"

#include <QAction>
#include <QActionGroup>

#include "table/preferences.h"
#include "table/worker/computer_turn_runner.h"

FairPlayItem::FairPlayItem(QAction* item, Preferences& preferences, ComputerTurnRunner& runner, QAction* strengthMenu,
                           const std::array<QAction*, 3>& strengths)
    : m_item(item), m_strengthMenu(strengthMenu), m_strengths(strengths), m_preferences(preferences), m_runner(runner) {
  if (m_item) m_item->setCheckable(true);
  // Owned by the item, the group makes the strengths a choice of one; without an item there is no
  // group.
  QActionGroup* group = m_item ? new QActionGroup(m_item) : nullptr;
  for (QAction* a : m_strengths) {
    if (!a) continue;
    a->setCheckable(true);
    if (group) group->addAction(a);
  }
  Show();
  Hand();
}

void FairPlayItem::Apply() {
  m_preferences.SetFairComputers(m_item && m_item->isChecked());
  Show();
  Hand();
}

void FairPlayItem::ChooseStrength(int strength) {
  // Strengths outside 0..2 are ignored and nothing changes.
  if (strength < 0 || strength > 2) return;
  m_preferences.SetFairStrength(strength);
  Show();
  Hand();
}

void FairPlayItem::Show() {
  const bool on = m_preferences.FairComputers();
  if (m_item) m_item->setChecked(on);
  // The strengths are those of players that do not look: offered only then.
  if (m_strengthMenu) m_strengthMenu->setEnabled(on);
  const int strength = m_preferences.FairStrength();
  for (int k = 0; k < 3; ++k)
    if (m_strengths[k]) m_strengths[k]->setChecked(k == strength);
}

void FairPlayItem::Hand() {
  // Starting from the runner's current mode keeps its other settings; only the on flag and the
  // strength are replaced.
  FairMode mode = m_runner.Fairness();
  mode.on = m_preferences.FairComputers();
  mode.settings.strength = static_cast<FairStrength>(m_preferences.FairStrength());
  m_runner.SetFairMode(mode);
}

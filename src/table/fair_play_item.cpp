#include "table/fair_play_item.h"

#include <QAction>

#include "table/preferences.h"
#include "table/worker/computer_turn_runner.h"

namespace {

void Hand(ComputerTurnRunner& runner, bool on) {
  FairMode mode = runner.Fairness();
  mode.on = on;
  runner.SetFairMode(mode);
}

}  // namespace

FairPlayItem::FairPlayItem(QAction* item, Preferences& preferences, ComputerTurnRunner& runner)
    : m_item(item), m_preferences(preferences), m_runner(runner) {
  const bool on = m_preferences.FairComputers();
  if (m_item) {
    m_item->setCheckable(true);
    m_item->setChecked(on);
  }
  Hand(m_runner, on);
}

void FairPlayItem::Apply() {
  const bool on = m_item && m_item->isChecked();
  m_preferences.SetFairComputers(on);
  Hand(m_runner, on);
}

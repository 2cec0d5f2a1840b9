// A table nobody sees: self-play, tournaments and the headless tool run the
// rules without frames, sounds or pauses. Buttons keep their state so the
// rules can ask for it.
#pragma once

#include <set>
#include <string>

#include "flow/table_view.h"

class NullTable : public TableView {
 public:
  void PlaceCard(int, int, int, int, int) override {}
  void RenderTable(int) override {}
  void PlaySound(const std::string&) override {}
  void Pause(int) override {}
  int PumpAndCheckSkip() override { return PUMP_IDLE; }

  void ShowButton(int id, bool visible) override { Set(m_visible, id, visible); }
  void EnableButton(int id, bool enabled) override { Set(m_enabled, id, enabled); }
  bool IsButtonVisible(int id) const override { return m_visible.count(id) != 0; }
  bool IsButtonEnabled(int id) const override { return m_enabled.count(id) != 0; }

  // Nobody is there to answer: a question is declined.
  bool AskYesNo(Question) override { return false; }

  void RefreshAvatarButtons() override {}
  void UpdateAvatarTip(int) override {}
  void AnimateAvatarChange(int) override {}
  void StartAvatarTimer(int) override {}

  int ChooseBid(const DealState&, int) override { return 0; }
  void StartComputerTurns() override {}
  bool ShowDealResult() override { return false; }
  void WriteBackSeats() override {}

 private:
  static void Set(std::set<int>& ids, int id, bool on) {
    if (on)
      ids.insert(id);
    else
      ids.erase(id);
  }
  std::set<int> m_visible;
  std::set<int> m_enabled;
};

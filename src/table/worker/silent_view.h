// The table as the computer-turn runner sees it: every call goes to the
// window until the window starts closing (m_abort); from then on nothing
// reaches it. A driver step that is waiting in one of the window's pauses when
// the close comes thus finishes on the deal state alone.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"

class SilentView : public TableView {
 public:
  SilentView(TableView& window, const AbortFlag& abort) : m_window(window), m_abort(abort) {}

  void PlaceCard(int card, int zone, int slot, int slotCount, int frames) override;
  void RenderTable(int mode) override;
  void PlaySound(const std::string& wavName) override;
  void Pause(int milliseconds) override;
  int PumpAndCheckSkip() override;
  void ShowButton(int id, bool visible) override;
  void EnableButton(int id, bool enabled) override;
  bool IsButtonVisible(int id) const override;
  bool IsButtonEnabled(int id) const override;
  bool AskYesNo(Question question) override;
  void RefreshAvatarButtons() override;
  void UpdateAvatarTip(int position) override;
  void AnimateAvatarChange(int seat) override;
  void StartAvatarTimer(int seat) override;
  int ChooseBid(const DealState& s, int seat) override;
  void StartComputerTurns() override;
  bool ShowDealResult() override;
  void WriteBackSeats() override;
  void NoteDealStep(const DealState& s, const DealStep& step) override;
  void DealSettled(const TableDeal& s) override;
  void CardsAboutToShow(TableDeal& s, ShownCards what) override;
  bool DealsHere() override;

 private:
  bool Open() const { return m_abort.Get() == 0; }

  TableView& m_window;
  const AbortFlag& m_abort;
};

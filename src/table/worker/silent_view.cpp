/*
 * Forwards each table call to the window only while the abort flag reads 0; after that, commands
 * do nothing and queries answer false, 0 or PUMP_QUIT. The flag is read at every call, not once,
 * so a step that is already inside a pause when closing starts finds the window shut on its very
 * next call.
 */
#include "table/worker/silent_view.h"

void SilentView::PlaceCard(int card, int zone, int slot, int slotCount, int frames) {
  if (Open()) m_window.PlaceCard(card, zone, slot, slotCount, frames);
}

void SilentView::RenderTable(int mode) {
  if (Open()) m_window.RenderTable(mode);
}

void SilentView::PlaySound(const std::string& wavName) {
  if (Open()) m_window.PlaySound(wavName);
}

// Once closed it returns at once, so a step that would have waited runs straight on over the deal
// state.
void SilentView::Pause(int milliseconds) {
  if (Open()) m_window.Pause(milliseconds);
}

int SilentView::PumpAndCheckSkip() { return Open() ? m_window.PumpAndCheckSkip() : PUMP_QUIT; }

void SilentView::ShowButton(int id, bool visible) {
  if (Open()) m_window.ShowButton(id, visible);
}

void SilentView::EnableButton(int id, bool enabled) {
  if (Open()) m_window.EnableButton(id, enabled);
}

bool SilentView::IsButtonVisible(int id) const { return Open() && m_window.IsButtonVisible(id); }

bool SilentView::IsButtonEnabled(int id) const { return Open() && m_window.IsButtonEnabled(id); }

// Once closed, no dialog is shown and the answer is No.
bool SilentView::AskYesNo(Question question) { return Open() && m_window.AskYesNo(question); }

void SilentView::RefreshAvatarButtons() {
  if (Open()) m_window.RefreshAvatarButtons();
}

void SilentView::UpdateAvatarTip(int position) {
  if (Open()) m_window.UpdateAvatarTip(position);
}

void SilentView::AnimateAvatarChange(int seat) {
  if (Open()) m_window.AnimateAvatarChange(seat);
}

void SilentView::StartAvatarTimer(int seat) {
  if (Open()) m_window.StartAvatarTimer(seat);
}

// Once closed, the bid is 0 and the window is not asked.
int SilentView::ChooseBid(const DealState& s, int seat) { return Open() ? m_window.ChooseBid(s, seat) : 0; }

// Once closed, the window is never asked to start computer turns again.
void SilentView::StartComputerTurns() {
  if (Open()) m_window.StartComputerTurns();
}

bool SilentView::ShowDealResult() { return Open() && m_window.ShowDealResult(); }

void SilentView::WriteBackSeats() {
  if (Open()) m_window.WriteBackSeats();
}

void SilentView::NoteDealStep(const DealState& s, const DealStep& step) {
  if (Open()) m_window.NoteDealStep(s, step);
}

void SilentView::DealSettled(const TableDeal& s) {
  if (Open()) m_window.DealSettled(s);
}

void SilentView::CardsAboutToShow(TableDeal& s, ShownCards what) {
  if (Open()) m_window.CardsAboutToShow(s, what);
}

// Once closing, nobody deals any more.
bool SilentView::DealsHere() { return Open() && m_window.DealsHere(); }

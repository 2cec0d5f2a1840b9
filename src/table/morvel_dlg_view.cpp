// The table window as the rules see it (TableView).
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "ai/fair_decision.h"
#include "flow/deal_end_flow.h"
#include "flow/human_turn.h"
#include "flow/placement.h"
#include "players/gbk.h"
#include "rules/deal_end.h"
#include "table/auto_play.h"
#include "table/auto_play_controls.h"
#include "table/avatar_button.h"
#include "table/avatar_motion.h"
#include "table/avatar_tips.h"
#include "table/boss_key/boss_key_hider.h"
#include "table/card_motion.h"
#include "table/card_tracker.h"
#include "table/dialogs/game_over_dlg.h"
#include "table/history/table_history.h"
#include "table/keyboard_play.h"
#include "table/morvel_dlg.h"
#include "table/network/network_table.h"
#include "table/sound_player.h"
#include "table/table_deal_plays.h"
#include "table/texts/rules_texts.h"
#include "table/worker/computer_turn_runner.h"
#include "widgets/avatar_icons.h"
#include "widgets/message_box.h"
#include "widgets/skin_button.h"


namespace {

// Pace of card motion and of the avatar change.
constexpr int FRAME_MS = 15;
constexpr int AVATAR_CHANGE_MS = 60;
constexpr int AVATAR_CHANGE_SIZES[] = {55, 37, 19, 1, 18, 36, 54, 72};

// Sees whether a key or a left click arrived while events were let through.
class InputWatcher : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) seen = true;
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      seen = true;
    return false;
  }
};

}  // namespace

void CMorvelDlg::PlaceCard(int card, int zone, int slot, int slotCount, int frames) {
  const Point target = ComputeCardTarget(m_deal, card, zone, slot, slotCount);
  if (card < 0 || card >= CARD_COUNT) return;
  CardPos& pos = m_deal.m_cardPos[card];
  if (zone != ZONE_PACK) {
    for (const Point& step : IntermediateSteps({pos.x, pos.y}, target, frames)) {
      pos.x = step.x;
      pos.y = step.y;
      RenderTable(1);
      Wait(FRAME_MS, false);
    }
  }
  pos.x = target.x;
  pos.y = target.y;
  if (frames > 0) RenderTable(1);
}

TableScene CMorvelDlg::Scene() const {
  return {.deal = m_deal,
          .autoPlay = m_autoPlay->IsOn(),
          .tracker = m_cardTracker->OnTable(),
          .focusEntry = m_keyboardPlay->FocusEntry()};
}

void CMorvelDlg::RenderTable(int mode) {
  // The first picture after the deal's last card landed shows a reveal key
  // pressed while the cards flew.
  if (m_revealPending && !DealingCards()) {
    m_revealPending = false;
    ToggleReveal();
  }
  if (m_renderBusy) return;
  m_renderBusy = true;
  // Sound comes back with the window (the boss key silences a hidden table).
  if (isVisible()) m_deal.Human().soundOn = m_soundSaved;
  m_cardTracker->Refresh();
  m_dealPlays->Refresh();
  ComposeTable(m_backBuffer, Scene(), m_pictures, m_fonts);
  if (mode == 1) {
    QRegion region(m_canvas->rect());
    for (int position = 1; position <= 3; ++position)
      if (m_avatarButtons[position]->isVisible()) region -= m_avatarButtons[position]->geometry();
    m_canvas->update(region);
  } else {
    m_canvas->update();
  }
  m_renderBusy = false;
}

void CMorvelDlg::PlaySound(const std::string& wavName) {
  if (m_sound) m_sound->Play(wavName);
}

void CMorvelDlg::Wait(int milliseconds, bool acceptInput) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds / m_timeDivisor, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(acceptInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  // Hidden by the boss key meanwhile: the operation goes on once shown.
  m_bossHider->WaitUntilShown();
}

void CMorvelDlg::Pause(int milliseconds) { Wait(milliseconds, true); }

int CMorvelDlg::PumpAndCheckSkip() {
  InputWatcher watcher;
  qApp->installEventFilter(&watcher);
  QCoreApplication::processEvents();
  qApp->removeEventFilter(&watcher);
  if (m_closePending || m_closing) return PUMP_QUIT;
  return watcher.seen ? PUMP_SKIP : PUMP_IDLE;
}

void CMorvelDlg::ShowButton(int id, bool visible) {
  if (QAbstractButton* b = Button(id)) b->setVisible(visible);
}

void CMorvelDlg::EnableButton(int id, bool enabled) {
  if (QAbstractButton* b = Button(id)) b->setEnabled(enabled);
}

bool CMorvelDlg::IsButtonVisible(int id) const {
  const QAbstractButton* b = Button(id);
  return b && !b->isHidden();
}

bool CMorvelDlg::IsButtonEnabled(int id) const {
  const QAbstractButton* b = Button(id);
  return b && b->isEnabled();
}

bool CMorvelDlg::AskYesNo(Question question) {
  m_bossHider->WaitUntilShown();
  return AskYesNoBox(this, RulesTexts::QuestionCaption(), RulesTexts::Ask(question));
}

void CMorvelDlg::RefreshAvatarButtons() {
  for (int position = 1; position <= 3; ++position) m_avatarButtons[position]->update();
}

void CMorvelDlg::UpdateAvatarTip(int position) {
  if (position < 1 || position > 3) return;
  const int seat = SeatAt(m_deal, position);
  m_avatarButtons[position]->setToolTip(AvatarTipText(m_deal.m_player[seat], seat == SEAT_HUMAN));
  m_avatarButtons[position]->setAccessibleName(
      tr("头像 %1").arg(QString::fromStdString(NicknameUtf8(m_deal.m_player[seat]))));
}

void CMorvelDlg::AnimateAvatarChange(int seat) {
  if (seat < 1 || seat > 3) return;
  AvatarButton* button = m_avatarButtons[SeatAt(m_deal, seat)];
  button->SetAvatar(AvatarPicture(m_deal.m_player[seat].avatar));
  for (int size : AVATAR_CHANGE_SIZES) {
    button->SetPictureSize(size);
    Wait(AVATAR_CHANGE_MS, false);
  }
}

void CMorvelDlg::StartAvatarTimer(int seat) {
  if (seat < 1 || seat > 3) return;
  m_avatarTimers[seat].start(AVATAR_TICK_MS, this);
  PlaceAvatar(SeatAt(m_deal, seat));
}

int CMorvelDlg::ChooseBid(const DealState& s, int seat) {
  if (m_network) return m_network->ChooseBid(seat);
  return ChooseBidInMode(s, seat, m_runner->Fairness());
}

void CMorvelDlg::StartComputerTurns() { m_runner->Start(); }

void CMorvelDlg::SetTimeDivisor(int divisor) {
  m_timeDivisor = std::max(divisor, 1);
  m_runner->SetThinkingDivisor(m_timeDivisor);
  m_autoPlay->SetThinkingDivisor(m_timeDivisor);
}

bool CMorvelDlg::ComputersPlaying() const { return m_runner->IsRunning(); }

bool CMorvelDlg::ShowDealResult() {
  // The server deals the next deal by itself; the scores are above the table.
  if (m_network) return false;
  // Never opened on a game the boss key hides. The deal is scored by now.
  m_bossHider->WaitUntilShown();
  CGameOverDlg result(m_deal, this);
  KeepDealResult();  // saved with its score, the deal in progress goes from the disk
  return result.exec() == QDialog::Accepted;
}

void CMorvelDlg::KeepDealResult() {
  // The deal's row is in the history already; its statistics and score, and
  // any player added in this run, follow before the dialog waits, so that an
  // end of the program from here on leaves the two files agreeing.
  WriteBackSeats();
}

void CMorvelDlg::WriteBackSeats() {
  // A networked table's seats and scores are not the player's records.
  if (!HumanChosen() || m_network) return;
  ::WriteBackSeats(m_rosters, m_deal.m_player);
  // Kept on disk at once, so statistics survive a killed program.
  SaveSettingsNow();
  // A deal scored or given up has just been saved: it must never go on again.
  // (Forgotten only now: a program stopped before the save takes the deal back.)
  if (m_deal.m_dealOver != 0) ForgetKeptDeal();
}

void CMorvelDlg::DealSettled(const TableDeal&) { KeepDealInProgress(); }

void CMorvelDlg::NoteDealStep(const DealState& s, const DealStep& step) {
  m_history->Note(s, step);
  if (m_network) {
    m_network->NoteDealStep(s, step);
    if (step.kind == DealStep::DEALT) m_history->MarkNetworked();
  }
  m_dealPlays->Note(s, step);
  // The next deal starts without a mark on the card the last one ended on.
  if (step.kind == DealStep::ENDED || step.kind == DealStep::FORFEITED) m_keyboardPlay->HideMark();
}

void CMorvelDlg::SaveSettingsNow() {
  StorePlacement();
  m_saveCfg->Save(m_settings, this);
}

void CMorvelDlg::ReloadTablePictures() {
  m_pictures.Reload(m_deal.m_layout, m_deal.Human().bgColor, m_deal.Human().cardBack);
}

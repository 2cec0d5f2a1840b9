// The table window's commands and mouse: new game, deal, reveal, closing.
#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include "flow/bidding_flow.h"
#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "flow/hint_press.h"
#include "flow/human_turn.h"
#include "flow/kept_table_deal.h"
#include "flow/placement.h"
#include "players/dialogs/game_level_dlg.h"
#include "players/dialogs/message_boxes.h"
#include "players/gbk.h"
#include "rules/bidding.h"
#include "rules/deal_end.h"
#include "rules/dealing.h"
#include "rules/variants.h"
#include "table/auto_play.h"
#include "table/avatar_button.h"
#include "table/boss_key/boss_key_hider.h"
#include "table/boss_key/boss_key_registrar.h"
#include "table/deal_keeper.h"
#include "table/history/table_history.h"
#include "table/morvel_dlg.h"
#include "table/network/network_table.h"
#include "table/worker/computer_turn_runner.h"
#include "widgets/avatar_icons.h"
#include "widgets/message_box.h"

namespace {

constexpr int kBidButtons[] = {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3};
constexpr int kTurnButtons[] = {BTN_PLAY, BTN_PASS, BTN_HINT};


QString TableCaption(const CARDPLAYER& human) {
  return QStringLiteral("Quillan - ") + QString::fromStdString(NicknameUtf8(human));
}

}  // namespace

// ---- Operations --------------------------------------------------------------

void CMorvelDlg::RunOperation(const std::function<void()>& operation) {
  if (InOperation() || m_closing) return;
  ++m_operationDepth;
  UpdateMenuState();
  try {
    operation();
  } catch (const std::exception& e) {
    // An internal error ends the operation; the player is told.
    InfoBox(this, InfoCaption(), QString::fromUtf8(e.what()));
  }
  --m_operationDepth;
  KeepDealInProgress();  // the options or a seat's record may have changed
  UpdateMenuState();
  m_autoPlay->HumanMayAct();  // 托管 takes the human's turn when it has come
  if (!m_waiting.empty()) QTimer::singleShot(0, this, &CMorvelDlg::RunWaiting);
}

void CMorvelDlg::RunWhenFree(std::function<void()> action) {
  if (m_closing) return;
  if (InOperation()) {
    m_waiting.push_back(std::move(action));
    return;
  }
  action();
}

void CMorvelDlg::RunWaiting() {
  if (m_closing) {
    m_waiting.clear();
    return;
  }
  // Another operation got in first, or the boss key hid the table: its end,
  // or the table's coming back, calls again.
  if (InOperation() || !isVisible() || m_waiting.empty()) return;
  const std::function<void()> action = std::move(m_waiting.front());
  m_waiting.pop_front();
  action();
  if (!m_waiting.empty() && !InOperation()) QTimer::singleShot(0, this, &CMorvelDlg::RunWaiting);
}

bool CMorvelDlg::DealingCards() const {
  const TableDeal& s = m_deal;
  // From the first card off the pack until the hands are sorted for bidding.
  return (s.m_pack.count > 0 && s.m_pack.count < s.m_packSize) ||
         (s.m_busy != 0 && s.m_dealOver == 0 && s.m_bidTurns < 3);
}

int CMorvelDlg::RunModal() {
  ApplyStoredPlacement();
  // The new-game dialog opens over the shown table; cancelling it with
  // nobody chosen ends the program.
  QTimer::singleShot(0, this, &CMorvelDlg::OpenTable);
  return exec();
}

void CMorvelDlg::OpenTable() {
  if (!ResumeKeptDeal()) OnNewGame();
}

bool CMorvelDlg::BringForward() {
  if (m_closing) return false;
  // What the boss key hid comes back with the table, as a second press would
  // bring it, so that the next press hides everything again.
  if (m_bossHider->Hiding()) {
    m_bossHider->Restore(m_deal.Human().soundOn, m_soundSaved);
    return true;
  }
  // Not shown yet: the program is still starting.
  if (!isVisible()) return false;
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  return true;
}

// ---- New game ------------------------------------------------------------------

void CMorvelDlg::OnNewGame() {
  if (m_deal.m_busy || m_network) return;
  bool closeProgram = false;
  RunOperation([&] {
    if (!ConfirmForfeit(m_deal, *this)) return;
    // The dialog's paths reload the seats from the rosters: the options and
    // opponents chosen since the last write-back must be there first.
    WriteBackSeats();
    for (int id : kTurnButtons) ShowButton(id, false);
    for (int id : kBidButtons) {
      EnableButton(id, false);
      ShowButton(id, false);
    }
    const int humanBefore = m_rosters.m_currentHuman;
    CGameLevelDlg dialog(m_rosters, m_dataDir, this);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenGameType() == 0) {
      if (!HumanChosen()) {
        closeProgram = true;
        return;
      }
      FollowChooserEdits();
    } else {
      ApplyNewGame(dialog.ChosenHuman(), dialog.ChosenGameType(), dialog.ChosenLevel());
    }
    // Otherwise only a deal's end saves: a killed game would forget who sits here.
    if (m_rosters.m_currentHuman != humanBefore) SaveSettingsNow();
  });
  if (closeProgram) OnCancel();
}

void CMorvelDlg::FollowChooserEdits() {
  // The seats were written back before the dialog opened, so the roster entry
  // differs from seat 2 only by what the chooser did to it (cleared, renamed,
  // another avatar), whoever was chosen there afterwards. Kept, the old seat
  // record would bring it all back at the next write-back.
  const CARDPLAYER& human = m_rosters.m_humanPlayers.At(m_rosters.m_currentHuman);
  m_deal.m_player[SEAT_HUMAN] = human;
  setWindowTitle(TableCaption(human));
  m_avatarButtons[2]->SetAvatar(AvatarPicture(human.avatar));
  for (int position = 1; position <= 3; ++position) UpdateAvatarTip(position);
  RenderTable(1);
}

void CMorvelDlg::ShowReturningPlayer() {
  if (HumanChosen()) return;
  const int stored = ReadStoredCurrentHuman(m_dataDir);
  // Only shown: nobody is chosen, so nothing is written back from this seat.
  if (m_rosters.m_humanPlayers.IsValidIndex(stored)) m_deal.m_player[SEAT_HUMAN] = m_rosters.m_humanPlayers.At(stored);
}

void CMorvelDlg::ApplyNewGame(int chosenHuman, int gameType, int level) {
  m_rosters.m_currentHuman = chosenHuman;
  if (const GameLevel* chosen = LevelOf(level)) {
    m_deal.m_gameLevel = chosen->level;
    m_deal.m_baseScore = chosen->baseScore;
  }
  m_deal.m_gameType = gameType;
  LoadSeats(m_rosters, m_deal.m_player);
  m_deal.Human().level = m_deal.m_gameLevel;
  SeatAtTable();
  LayOutNewGame(m_deal, *this);
  ShowSeatedTable();
}

void CMorvelDlg::SeatAtTable() {
  setWindowTitle(TableCaption(m_deal.Human()));
  m_soundSaved = m_deal.Human().soundOn;
  if (!RegisterBossKey(m_bossKey, m_deal.Human().hotKeyVk, m_deal.Human().hotKeyMods))
    InfoBox(this, InfoCaption(), tr("全局热键注册失败!"));
  ShowAvatars();
  ReloadTablePictures();
}

void CMorvelDlg::ShowSeatedTable() {
  RefreshAvatarButtons();
  for (int position = 1; position <= 3; ++position) UpdateAvatarTip(position);
  RenderTable(0);
  m_history->TellOnce();
}

// ---- The deal in progress on disk ----------------------------------------------

void CMorvelDlg::KeepDealInProgress() {
  // A networked deal goes on at the server, not from this disk.
  if (m_network) return;
  m_dealKeeper->Keep(m_deal, m_rosters.m_currentHuman, m_history->Progress(), [this] { SaveSettingsNow(); }, this);
}

void CMorvelDlg::ForgetKeptDeal() { m_dealKeeper->Forget(); }

bool CMorvelDlg::ResumeKeptDeal() {
  DealKeeper::TakenBack back = m_dealKeeper->TakeBack(
      m_rosters, m_settings.storedCurrentHuman,
      [this](const DealState& ended, const DealProgress& progress) { m_history->RecordForfeit(ended, progress); });
  if (back.kind == DealKeeper::TakenBack::Forfeited) {
    // Saved with the loser as the last at the table: the new-game dialog offers him.
    const int seated = m_rosters.m_currentHuman;
    m_rosters.m_currentHuman = back.loser >= 0 ? back.loser : m_settings.storedCurrentHuman;
    SaveSettingsNow();
    m_rosters.m_currentHuman = seated;
    ShowWarning(this, back.message);
  }
  if (back.kind != DealKeeper::TakenBack::Resume) return false;
  // The same players at the same table, the deal as it stood; 托管 is off.
  const KeptTableDeal& kept = back.kept.deal;
  m_rosters.m_currentHuman = back.players.index[SEAT_HUMAN];
  RestoreTableDeal(kept, m_deal);
  m_deal.Human().seat1VP = back.players.index[SEAT_ONE];
  m_deal.Human().seat3VP = back.players.index[SEAT_THREE];
  if (back.kept.progress) m_history->Resume(*back.kept.progress);
  SeatAtTable();
  ReplaceAllCards();
  ShowSeatedTable();
  RunOperation([this, phase = kept.phase] { ContinueKeptDeal(phase, m_deal, *this); });
  return true;
}

void CMorvelDlg::ShowAvatars() {
  for (int position = 1; position <= 3; ++position) {
    const int seat = SeatAt(m_deal, position);
    m_avatarButtons[position]->SetAvatar(AvatarPicture(m_deal.m_player[seat].avatar));
    m_avatarButtons[position]->SetPictureSize(AVATAR_BUTTON_W);
    m_avatarButtons[position]->show();
  }
}

// ---- Deal and reveal ---------------------------------------------------------

void CMorvelDlg::OnDeal() {
  if (m_deal.m_busy || !HumanChosen()) return;
  RunOperation([this] { StartDeal(m_deal, *this); });
}

void CMorvelDlg::OnReveal() {
  // At a networked table the other hands are not here to show.
  if (m_network) return;
  if (DealingCards()) {
    // Cards still on their way would miss it: it waits for them to land.
    m_revealPending = !m_revealPending;
    return;
  }
  // Nothing moves in a pause, so it takes effect at once there too.
  if (InOperation())
    ToggleReveal();
  else
    RunOperation([this] { ToggleReveal(); });
}

void CMorvelDlg::ToggleReveal() {
  TableDeal& s = m_deal;
  if (!HumanChosen()) return;
  s.m_revealAll = !s.m_revealAll;
  // Between deals the flag only waits for the next deal.
  if (s.m_dealOver != 0) return;
  for (int seat : {SEAT_ONE, SEAT_THREE}) {
    const int n = std::clamp(s.m_handLen[seat], 0, MAX_HAND);
    for (int i = 0; i < n; ++i) {
      const int card = s.m_hand[seat][i];
      if (card < 0 || card >= CARD_COUNT) continue;
      s.m_cardPos[card].faceUp = s.m_revealAll;
      PlaceCard(card, seat, i, n, 0);
    }
  }
  // The bottom cards only while they still lie in the bottom.
  if (s.m_bidTurns < 3)
    for (int k = 0; k < std::clamp(s.m_bottomCount, 0, 4); ++k) s.m_cardPos[s.m_bottom[k]].faceUp = s.m_revealAll;
  RenderTable(1);
}

void CMorvelDlg::Hint() { OnHint(m_deal, *this); }

// ---- Closing -------------------------------------------------------------------

void CMorvelDlg::OnCancel() {
  if (m_closing) return;
  // Not while the cards are being dealt; after any other pause it goes on.
  if (DealingCards()) return;
  // A computer's turn waiting in a pause is asked at once: it stands still
  // while the question is open, goes on after No, and after Yes the closing
  // silences it, so nothing it had decided is carried out.
  const bool inComputersTurn = InOperation() && m_runner->InStep() && !m_closePending;
  // A computer that has just gone out is reported from the next event: the
  // close waits for that end too, so a decided deal is never forfeited.
  if ((InOperation() && !inComputersTurn) || DealEndPending(m_deal)) {
    if (!m_closePending)
      m_waiting.push_back([this] {
        m_closePending = false;
        OnCancel();
      });
    m_closePending = true;
    return;
  }
  bool close = false;
  const auto confirm = [&] {
    if (!ConfirmLeaveNetwork()) return;
    if (!ConfirmForfeit(m_deal, *this)) return;
    if (HumanChosen()) ::WriteBackSeats(m_rosters, m_deal.m_player);
    StorePlacement();
    close = true;
  };
  if (inComputersTurn) {
    // Inside the turn's operation; a second close meanwhile waits for this answer.
    const QScopedValueRollback<bool> asking(m_closePending, true);
    confirm();
  } else {
    RunOperation(confirm);
  }
  if (!close) return;
  m_closing = true;
  hide();
  m_deal.m_abort = 1;
  m_deal.Human().soundOn = 0;
  m_deal.m_searchDepth = 0;
  StopAvatarTimers();
  // A computer still thinking gives up; the window closes anyway after 30 s.
  m_runner->WaitUntilIdle(30000);
  m_bossKey->Unregister();
  done(QDialog::Rejected);
}

// ---- Mouse -------------------------------------------------------------------

void CMorvelDlg::CanvasPress(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  OnLeftButtonDown(m_deal, p.x(), p.y());
  m_pressPoint = p;
}

void CMorvelDlg::CanvasMove(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (m_deal.m_dragArmed) {
    // A press on the empty table moves the window once the mouse really moves.
    if (!(event->buttons() & Qt::LeftButton)) {
      m_deal.m_dragArmed = 0;
    } else if ((p - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
      m_deal.m_dragArmed = 0;
      if (QWindow* w = windowHandle()) w->startSystemMove();
    }
  }
  const bool hand = WantsHandCursor(m_deal, p.x(), p.y());
  if (hand == m_handCursor) return;
  m_handCursor = hand;
  if (hand)
    m_canvas->setCursor(m_handCursorShape);
  else
    m_canvas->unsetCursor();
}

void CMorvelDlg::CanvasRelease(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  m_deal.m_dragArmed = 0;
  if (m_closing) return;
  if (event->button() == Qt::LeftButton) {
    if (!InOperation()) {
      RunOperation([this, p] { OnLeftButtonUp(m_deal, *this, p.x(), p.y()); });
    } else if (!IsOnFullPack(m_deal, p.x(), p.y())) {
      // Selecting cards goes on while a pause runs; dealing does not.
      OnLeftButtonUp(m_deal, *this, p.x(), p.y());
    }
  } else if (event->button() == Qt::RightButton) {
    RunOperation([this, p] { OnRightButtonUp(m_deal, *this, p.x(), p.y()); });
  }
}

void CMorvelDlg::CanvasDoubleClick(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || m_closing) return;
  const QPoint p = event->position().toPoint();
  OnLeftButtonDoubleClick(m_deal, *this, p.x(), p.y());
}

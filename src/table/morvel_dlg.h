// The table window: the menu bar, the table drawn from the deal state, the
// seven skinned buttons and the three avatar buttons. It owns the deal state
// and is the TableView through which the rules move cards, redraw, play
// sounds, pause and ask.
#pragma once

#include <QBasicTimer>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "flow/table_deal.h"
#include "flow/table_view.h"
#include "players/save_cfg_file.h"
#include "table/preferences.h"
#include "table/save_cfg_session.h"
#include "table/table_canvas.h"
#include "table/table_menu.h"
#include "table/table_pictures.h"
#include "table/table_renderer.h"

class AutoPlay;
class AutoPlayControls;
class AvatarButton;
class BossKeyHider;
class BossKeyRegistrar;
class CardTracker;
class DealKeeper;
class ComputerTurnRunner;
class FairPlayItem;
class KeyboardPlay;
class LanguageMenu;
class NetworkTable;
class NetworkTableHost;
class QLabel;
struct NetworkChoice;
class QAbstractButton;
class SkinButton;
class SoundPlayer;
class TableDealPlays;
class TableHistory;

class CMorvelDlg : public QDialog, public TableView, private CanvasInput {
  Q_OBJECT
 public:
  // The rosters and the stored placement live in `settings`. Every write-back
  // of the seats also saves the settings to `dataDir`; an empty dataDir keeps
  // everything in memory. A null sound player is silent.
  CMorvelDlg(SettingsData& settings, std::string dataDir, SoundPlayer* sound, QWidget* parent = nullptr);
  ~CMorvelDlg() override;

  // Shows the window where it was last time, opens the table and returns
  // when the window has closed.
  int RunModal();
  // Brings the window forward (a second start of the program asked for it);
  // false when it is not on the screen yet.
  bool BringForward();
  // The boss key was pressed: hides the game, or brings it back.
  void OnBossKey();
  // The table as the program's start opens it: the deal the program was
  // stopped in goes on; else the new-game dialog opens.
  void OpenTable();
  // Saves through `file` (which must outlive the window) instead of a file of
  // the window's own for dataDir.
  void UseSaveCfgSession(SaveCfgSession* file) { m_saveCfg = file; }

  // TableView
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

  // The background, back and mask again after the human's options changed.
  void ReloadTablePictures();

  // Menu commands.
  void OnNewGame();
  void OnDeal();
  void OnReveal();
  void OnOptions();
  void OnManual();
  void Hint();
  // The closing sequence (close box, 退出).
  void OnCancel();

  TableDeal& Deal() { return m_deal; }
  const TableLayout& Layout() const { return m_deal.m_layout; }
  QWidget* Canvas() const { return m_canvas; }
  QAbstractButton* Button(int id) const;
  AvatarButton* AvatarAt(int position) const;
  QAction* Action(int command) const { return m_menu.actions.value(command); }
  const QImage& BackBuffer() const { return m_backBuffer; }
  TablePictures& Pictures() { return m_pictures; }
  const TableFonts& Fonts() const { return m_fonts; }
  TableHistory* History() const { return m_history; }
  // Resizes the window so that the table gets this client size.
  void ResizeClient(const QSize& size);
  // Applies the enabling rules to every menu item.
  void UpdateMenuState();
  // Divides every pause, motion step and computer thinking time (tests play
  // many deals).
  void SetTimeDivisor(int divisor);
  bool ComputersPlaying() const;
  // 托管, 记牌器 and keyboard play.
  AutoPlay& AutoPlayer() { return *m_autoPlay; }
  AutoPlayControls& AutoPlayUi() { return *m_autoPlayControls; }
  CardTracker& Tracker() { return *m_cardTracker; }
  KeyboardPlay& Keys() { return *m_keyboardPlay; }
  // What the table's picture shows now: the deal with 托管, the 记牌器 and
  // keyboard play's mark.
  TableScene Scene() const;
  // 本局出牌.
  TableDealPlays& Plays() { return *m_dealPlays; }
  // 网络对战: sits down at a networked table as the dialog would; the table
  // plays there until it closes or the player leaves it.
  void SitAtNetworkTable(const NetworkChoice& choice);
  // The networked table the window plays at, or null.
  NetworkTable* Network() const { return m_network.get(); }
  // The line above the table about the networked table.
  QString NetworkLine() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;
  bool InOperation() const { return m_operationDepth > 0; }

 private:
  // CanvasInput
  void CanvasPress(QMouseEvent* event) override;
  void CanvasRelease(QMouseEvent* event) override;
  void CanvasDoubleClick(QMouseEvent* event) override;
  void CanvasMove(QMouseEvent* event) override;
  void CanvasResized() override;

  class ManagerHost;
  class NetworkHost;

  void BuildButtons();
  void BindCommands();
  void BindShellCommands();
  void SetUpComputerTurns();
  void SetUpBossKey();
  void SetUpAssists();
  // A step of the computer players or of 托管 as the window's operation;
  // false, and not run, while another operation waits or the window closes.
  bool RunStepWhenFree(const std::function<void()>& step);
  void ToggleReveal();
  void RunManager(int preselectedSeat);
  void OnResize();
  void FollowScreenDensity();
  void ReplaceAllCards();
  void PlaceButtons();
  void ApplySizeLimits();
  void ApplyStoredPlacement();
  void StorePlacement();
  void SaveSettingsNow();
  // A finished deal's score has been applied: everything it changed goes to disk.
  void KeepDealResult();
  void ShowAvatars();
  void MoveAvatarHome(int position);
  // The avatar's picture with enough pixels for the avatar buttons' size.
  QPixmap AvatarPicture(int avatar) const;
  // At home, or where the seat's bobbing has it now.
  void PlaceAvatar(int position);
  void StopAvatarTimers();
  // Waits on a local event loop: painting goes on; user input only when asked.
  void Wait(int milliseconds, bool acceptInput);

  // Runs a user-started operation (a command, a button, a click that deals).
  // One runs at a time: while an operation waits in a pause, a request for
  // another is ignored.
  void RunOperation(const std::function<void()>& operation);
  // Runs `action` now, or once the operation under way has ended, after the
  // actions asked for before it: a command is never lost in a pause.
  void RunWhenFree(std::function<void()> action);
  void RunWaiting();
  // The cards are on their way from the pack to the hands.
  bool DealingCards() const;

  void ApplyNewGame(int chosenHuman, int gameType, int level);
  // 新游戏 left without a new game: seat 2 takes the chooser's edits of its player.
  void FollowChooserEdits();
  // The window follows the players just seated: caption, sound, boss key, avatars, pictures.
  void SeatAtTable();
  void ShowSeatedTable();
  // The deal in progress on disk: kept after every step, forgotten once
  // scored or given up, taken back at the start.
  void KeepDealInProgress();
  void ForgetKeptDeal();
  bool ResumeKeptDeal();
  // Before anybody sits down, the table's corner shows the figures of whoever
  // sat there when the program last closed, whom the new-game dialog offers.
  void ShowReturningPlayer();
  bool HumanChosen() const;
  // 网络对战 and 离开网络牌桌.
  void OnNetwork();
  void OnLeaveNetwork();
  // Asks whether to leave the networked table; leaves it on yes.
  bool ConfirmLeaveNetwork();
  // Back to the player's own table with his own opponents.
  void RestoreLocalTable(const QString& why);
  void ShowNetworkSeats();
  void PlaceNetworkLine();
  void ShowChat(int tableSeat, const QString& phrase);
  int FrameWidthExtra() const;
  int FrameHeightExtra() const;

  SettingsData& m_settings;
  PlayerRosters& m_rosters;
  std::string m_dataDir;
  SoundPlayer* m_sound;
  SaveCfgSession m_ownSaveCfg{m_dataDir};
  SaveCfgSession* m_saveCfg = &m_ownSaveCfg;
  Preferences m_preferences;  // in memory only when dataDir is empty

  TableDeal m_deal;
  TablePictures m_pictures;
  TableFonts m_fonts;
  QImage m_backBuffer;

  TableMenu m_menu;
  std::map<int, std::function<void()>> m_commands;  // menu command -> handler
  TableCanvas* m_canvas = nullptr;
  std::map<int, SkinButton*> m_buttons;
  AvatarButton* m_avatarButtons[4] = {};
  QBasicTimer m_avatarTimers[SEATS];
  // Owned here, deleted first in the destructor: they use the deal state.
  ComputerTurnRunner* m_runner = nullptr;
  std::unique_ptr<FairPlayItem> m_fairPlay;
  BossKeyRegistrar* m_bossKey = nullptr;
  BossKeyHider* m_bossHider = nullptr;
  std::unique_ptr<LanguageMenu> m_language;
  std::unique_ptr<AutoPlay> m_autoPlay;  // gone before the deal state
  AutoPlayControls* m_autoPlayControls = nullptr;
  CardTracker* m_cardTracker = nullptr;
  std::unique_ptr<KeyboardPlay> m_keyboardPlay;
  TableHistory* m_history = nullptr;  // a child: records the deals, opens the record windows
  TableDealPlays* m_dealPlays = nullptr;  // a child: lists this deal's plays
  std::unique_ptr<DealKeeper> m_dealKeeper;
  std::unique_ptr<NetworkTableHost> m_networkHost;
  std::unique_ptr<NetworkTable> m_network;  // null: the player's own table
  QLabel* m_networkLine = nullptr;          // the table's code, the scores, the connection
  QString m_connectionText;
  QLabel* m_chatBubbles[SEATS] = {};
  struct LocalGame {
    int type = 0;
    int level = 0;
    int baseScore = -1;
  };
  LocalGame m_localGame;  // the player's own game, while he plays at a networked table

  bool m_initialized = false;
  bool m_renderBusy = false;
  bool m_fitOuterSize = false;  // the stored size is the outer one
  bool m_followsScreen = false;  // screen changes are watched
  int m_soundSaved = 1;
  int m_operationDepth = 0;
  int m_timeDivisor = 1;
  bool m_closePending = false;
  std::deque<std::function<void()>> m_waiting;  // asked for during an operation
  bool m_revealPending = false;                 // the reveal key, pressed while dealing
  bool m_closing = false;
  bool m_handCursor = false;
  QCursor m_handCursorShape;
  QPoint m_pressPoint;
};

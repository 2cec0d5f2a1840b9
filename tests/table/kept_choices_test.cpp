// What the player sets at the table lives in the seat records until the next
// write-back; the new-game command must not throw it away, whether a game is
// started with the same player or the dialog is left with 退出. What the
// chooser does to the player at the table reaches the table however 新游戏 is
// left, and a player chosen is on disk at once. And a save that fails is told
// once for each kind of failure while play goes on.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "modal_script.h"
#include "players/dialogs/add_player_dlg.h"
#include "players/dialogs/game_level_dlg.h"
#include "players/dialogs/hp_dlg.h"
#include "players/dialogs/report_list.h"
#include "players/dialogs/vp_dlg.h"
#include "players/save_cfg_fixture.h"
#include "table/dialogs/option_dlg.h"
#include "table/table_menu.h"
#include "table_fixture.h"

namespace {

class KeptChoicesTest : public TableWindowTest {
 protected:
  void SetUp() override {
    InitDataFolder();
    TableWindowTest::SetUp();
    SeatHuman();
    m_script.CloseOtherMessageBoxes(&m_boxes);
    m_script.Start();
  }
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    return std::make_unique<CMorvelDlg>(m_settings, m_home.DataDir(), &m_sound);
  }

  // Runs a command whose dialog `act` handles.
  template <typename Dialog>
  void Run(const std::function<void()>& command, const std::function<void(QWidget*)>& act) {
    m_script.When(Is<Dialog>(), act);
    command();
    EXPECT_TRUE(m_script.Finished());
  }
  static QAbstractButton* Named(QWidget* w, const char* name) {
    auto* button = w->findChild<QAbstractButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  void NewGame(const char* button) {
    Run<CGameLevelDlg>([this] { m_window->OnNewGame(); }, [button](QWidget* w) { ClickLater(Named(w, button)); });
  }
  void Manager(const std::function<void(QWidget*)>& act) {
    Run<CVPDlg>([this] { m_window->Action(CMD_VP_MANAGER)->trigger(); }, [act](QWidget* w) {
      act(w);
      ClickLater(ButtonNamed(w, "关闭(&C)"));
    });
  }

  // 新游戏 → 切换玩家: `inChooser` acts on the chooser (and on what it opens),
  // then the row `choose` is chosen with 确定 and 新游戏 is left with `leaveBy`.
  void ChangePlayer(const std::function<void()>& inChooser, int choose, const char* leaveBy) {
    m_script.When(Is<CGameLevelDlg>(), [](QWidget* w) { ClickLater(Named(w, "changePlayer")); });
    inChooser();
    m_script
        .When(Is<CHPDlg>(), [choose](QWidget* w) {
          w->findChild<ReportList*>("players")->SelectRow(choose);
          ClickLater(ButtonNamed(w, "确定"));
        })
        .When(Is<CGameLevelDlg>(), [leaveBy](QWidget* w) { ClickLater(Named(w, leaveBy)); });
    m_window->OnNewGame();
    EXPECT_TRUE(m_script.Finished());
  }
  // In the chooser: row `row`, then the button `button`.
  void InChooser(int row, const char* button) {
    m_script.When(Is<CHPDlg>(), [row, button](QWidget* w) {
      w->findChild<ReportList*>("players")->SelectRow(row);
      ClickLater(ButtonNamed(w, button));
    });
  }
  void TypeNickname(const char* name) {
    m_script.When(Is<CAddPlayerDlg>(), [name](QWidget* w) {
      w->findChild<QLineEdit*>("nickname")->setText(QString::fromUtf8(name));
      ClickLater(ButtonNamed(w, "确定"));
    });
  }
  void AddHuman(const char* name) {
    CARDPLAYER human;
    SetNickname(human, name);
    m_settings.rosters.m_humanPlayers.Append(human);
  }

  const CARDPLAYER& Seated(int seat) { return m_window->Deal().m_player[seat]; }
  const CARDPLAYER& StoredHuman() { return m_settings.rosters.m_humanPlayers.At(0); }
  // The human as the next start of the game would read him from the file.
  CARDPLAYER HumanOnDisk() {
    SettingsData onDisk;
    EXPECT_EQ(PeekSettings(m_home.DataDir(), onDisk).status, LoadStatus::Ok);
    return onDisk.rosters.m_humanPlayers.At(0);
  }

  TempDataHome m_home;  // before the window, which saves into it
  ModalScript m_script;
  std::vector<std::pair<QString, QString>> m_boxes;
};

TEST_F(KeptChoicesTest, NewGamePathsKeepOptionsOpponentsAndTheCheckBox) {
  // 选项: blue table, then 三人挖坑 with the same player.
  Run<COptionDlg>([this] { m_window->OnOptions(); }, [](QWidget* w) {
    w->findChild<QComboBox*>("bgColor1057")->setCurrentIndex(0);
    ClickLater(Named(w, "ok"));
  });
  ASSERT_EQ(Seated(SEAT_HUMAN).bgColor, 0);
  NewGame("threePlayers");
  EXPECT_EQ(Seated(SEAT_HUMAN).bgColor, 0);
  EXPECT_EQ(StoredHuman().bgColor, 0);
  TablePictures blue;
  blue.LoadSources();
  blue.Rebuild(m_window->Layout(), 0, Seated(SEAT_HUMAN).cardBack);
  EXPECT_TRUE(m_window->Pictures().Background() == blue.Background()) << "the table is not blue";

  // 虚拟玩家管理: 埃及公主 (index 2) on the left, then 三人挖坑.
  Manager([](QWidget* w) {
    auto* list = w->findChild<ReportList*>("players");
    for (int row = 0; row < list->rowCount(); ++row)
      if (list->CellText(row, 0) == "埃及公主") list->SelectRow(row);
    ButtonNamed(w, "设为左侧玩家(&L)")->click();
  });
  ASSERT_EQ(Seated(SEAT_HUMAN).seat1VP, 2);
  NewGame("threePlayers");
  EXPECT_EQ(Seated(SEAT_HUMAN).seat1VP, 2);
  EXPECT_STREQ(Seated(SEAT_ONE).nickname, m_settings.rosters.m_virtualPlayers.At(2).nickname);
  EXPECT_EQ(StoredHuman().seat1VP, 2);

  // The manager's check box, then 新游戏 left with 退出.
  Manager([](QWidget* w) { w->findChild<QCheckBox*>()->setChecked(false); });
  ASSERT_EQ(Seated(SEAT_HUMAN).autoChangeVP, 0);
  NewGame("quit");
  EXPECT_EQ(Seated(SEAT_HUMAN).autoChangeVP, 0);
  EXPECT_EQ(StoredHuman().autoChangeVP, 0);

  // Nothing was lost on the way, and the next start reads it all.
  EXPECT_EQ(Seated(SEAT_HUMAN).bgColor, 0);
  EXPECT_EQ(Seated(SEAT_HUMAN).seat1VP, 2);
  const CARDPLAYER onDisk = HumanOnDisk();
  EXPECT_EQ(onDisk.bgColor, 0);
  EXPECT_EQ(onDisk.seat1VP, 2);
  EXPECT_EQ(onDisk.autoChangeVP, 0);
}

TEST_F(KeptChoicesTest, TheChoosersEditsOfThePlayerAtTheTableStayWhenAnotherIsChosenAndTheDialogLeft) {
  AddHuman("Other");
  CARDPLAYER& atTable = m_window->Deal().Human();
  atTable.deals = 5;
  atTable.wins = 3;
  atTable.totalScore = 40;

  // 记录清零 on him, then "Other" chosen, then 退出.
  ChangePlayer([this] {
    InChooser(0, "记录清零");
    m_script.AnswerMessage("警告", "清除后不能恢复！\n要继续吗?", QMessageBox::Yes);
  }, 1, "quit");
  EXPECT_EQ(m_settings.rosters.m_currentHuman, 0) << "退出 changed the player at the table";
  EXPECT_EQ(Seated(SEAT_HUMAN).deals, 0) << "the table kept the cleared record";
  EXPECT_EQ(Seated(SEAT_HUMAN).totalScore, 0);

  // Renamed, his old name given to a new player, "Other" chosen, then the close box.
  ChangePlayer([this] {
    InChooser(0, "编辑玩家");
    TypeNickname("Renamed");
    InChooser(0, "添加玩家");
    TypeNickname("Tester");
  }, 1, "quit");
  EXPECT_EQ(NicknameUtf8(Seated(SEAT_HUMAN)), "Renamed");
  EXPECT_EQ(m_window->windowTitle(), "Quillan - Renamed");

  // A deal's end writes the seat back: the edits stay, every nickname once.
  m_window->WriteBackSeats();
  const Roster& humans = m_settings.rosters.m_humanPlayers;
  ASSERT_EQ(humans.Size(), 3);
  EXPECT_EQ(NicknameUtf8(humans.At(0)), "Renamed");
  EXPECT_EQ(humans.At(0).deals, 0);
  EXPECT_EQ(humans.At(0).totalScore, 0);
  EXPECT_EQ(NicknameUtf8(HumanOnDisk()), "Renamed");
}

TEST_F(KeptChoicesTest, APlayerChosenForANewGameIsOnDiskBeforeAnyDeal) {
  AddHuman("Other");
  ChangePlayer([] {}, 1, "threePlayers");
  ASSERT_EQ(m_settings.rosters.m_currentHuman, 1);
  EXPECT_EQ(ReadStoredCurrentHuman(m_home.DataDir()), 1) << "a killed game would seat the last player again";
}

TEST_F(KeptChoicesTest, FailedSaveIsToldOncePerKindAndPlayGoesOn) {
  const std::string file = m_home.File();
  m_window->WriteBackSeats();
  ASSERT_TRUE(m_boxes.empty());
  const Bytes saved = ReadBytes(file);
  ASSERT_FALSE(saved.empty());
  const auto expectBoxes = [&](std::size_t count, int error) {
    ASSERT_EQ(m_boxes.size(), count);
    EXPECT_EQ(m_boxes.back().first, "警告");
    const QString text = m_boxes.back().second;
    EXPECT_TRUE(text.contains(QString::fromStdString(file))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(error)))) << text.toStdString();
  };

  // A full disk (the file may not grow past 1000 bytes).
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  const rlimit small{1000, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  m_settings.rosters.m_humanPlayers.Append(CARDPLAYER{});  // something new to keep
  m_window->WriteBackSeats();
  m_window->WriteBackSeats();
  setrlimit(RLIMIT_FSIZE, &old);
  expectBoxes(1, EFBIG);
  EXPECT_EQ(ReadBytes(file), saved);

  // A file where the save folder should be.
  std::filesystem::rename(m_home.SaveDir(), m_home.SaveDir() + ".away");
  WriteBytes(m_home.SaveDir(), Bytes{1});
  m_window->WriteBackSeats();
  m_window->WriteBackSeats();
  expectBoxes(2, ENOTDIR);

  // Each kind again: nothing more is said.
  std::filesystem::remove(m_home.SaveDir());
  std::filesystem::rename(m_home.SaveDir() + ".away", m_home.SaveDir());
  setrlimit(RLIMIT_FSIZE, &small);
  m_window->WriteBackSeats();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(m_boxes.size(), 2u);

  // Once the disk has room the records reach the file.
  m_window->WriteBackSeats();
  EXPECT_EQ(m_boxes.size(), 2u);
  SettingsData onDisk;
  ASSERT_EQ(PeekSettings(m_home.DataDir(), onDisk).status, LoadStatus::Ok);
  EXPECT_EQ(onDisk.rosters.m_humanPlayers.Size(), 2);
}

}  // namespace

// Texts that must follow the table: the avatar tool-tips after the sides or
// a seat changed, the finished deal's cards, winner and digger once a new
// game starts, and the winners' text when a player it names leaves the table
// between deals (the finished deal itself stays).
#include <QCheckBox>
#include <QPushButton>

#include "players/dialogs/game_level_dlg.h"
#include "players/dialogs/report_list.h"
#include "players/dialogs/vp_dlg.h"
#include "players/save_cfg_fixture.h"
#include "support/shown_words.h"
#include "table/avatar_button.h"
#include "table/avatar_tips.h"
#include "table/dialogs/option_dlg.h"
#include "table/table_renderer.h"
#include "table_dialogs/dialog_driver.h"
#include "whole_deal_fixture.h"

namespace {

std::string TipAt(CMorvelDlg& window, int position) {
  return window.AvatarAt(position)->toolTip().toStdString();
}

std::string TipOf(const CARDPLAYER& p) { return AvatarTipText(p, false).toStdString(); }

const QString kNoBidNorDigger = QString::fromUtf8("挖 坑 分 数:\n挖 坑 玩 家:  ");

TEST_F(TableWindowTest, TheTipsFollowTheSidesWhenTheOptionsSwapThem) {
  m_settings.rosters.m_virtualPlayers.At(0).deals = 3;
  m_settings.rosters.m_virtualPlayers.At(1).deals = 7;
  SeatHuman();
  for (int position = 1; position <= 3; ++position) m_window->UpdateAvatarTip(position);
  const TableDeal& s = m_window->Deal();
  ASSERT_EQ(TipAt(*m_window, 1), TipOf(s.m_player[SEAT_ONE]));

  WhenModal([](QWidget* w) { return qobject_cast<COptionDlg*>(w) != nullptr; },
            [](QWidget* options) {
              options->findChild<QCheckBox*>(QStringLiteral("clockwise1037"))->setChecked(true);
              options->findChild<QPushButton*>(QStringLiteral("ok"))->click();
            });
  m_window->OnOptions();
  ASSERT_EQ(s.Human().clockwise, 1);
  EXPECT_EQ(TipAt(*m_window, 1), TipOf(s.m_player[SEAT_THREE]));
  EXPECT_EQ(TipAt(*m_window, 3), TipOf(s.m_player[SEAT_ONE]));
}

class FinishedDealTest : public WholeDealTest {
 protected:
  // One deal played to its end and left on the table (不玩了).
  void FinishADeal() {
    m_answers.playAgain = {false};
    PlayDeals(1);
    ASSERT_NE(Deal().m_dealOver, 0);
    ASSERT_EQ(ShownStatus(Deal()).rfind("获胜者", 0), 0u);
    ASSERT_FALSE(InfoBlockText(Deal()).endsWith(kNoBidNorDigger));
  }

  void ExpectAFreshTable() {
    EXPECT_EQ(ShownStatus(Deal()), "点击发牌");
    EXPECT_TRUE(InfoBlockText(Deal()).endsWith(kNoBidNorDigger)) << InfoBlockText(Deal()).toStdString();
    for (int seat = 1; seat <= 3; ++seat) {
      EXPECT_EQ(Deal().m_handLen[seat], 0) << "cards left of seat " << seat;
      EXPECT_EQ(Deal().m_lastPlay[seat].count, 0);
    }
  }
};

TEST_F(FinishedDealTest, ANewGameClearsTheBidAndTheDigger) {
  // Without a boss key the new game registers none and says nothing.
  m_settings.rosters.m_humanPlayers.At(0).hotKeyVk = 0;
  Deal().Human().hotKeyVk = 0;
  FinishADeal();
  ASSERT_FALSE(HasFatalFailure());
  m_window->UpdateMenuState();
  WhenModal([](QWidget* w) { return qobject_cast<CGameLevelDlg*>(w) != nullptr; },
            [](QWidget* newGame) { newGame->findChild<QAbstractButton*>(QStringLiteral("threePlayers"))->click(); });
  m_window->Action(CMD_NEW_GAME)->trigger();
  EXPECT_TRUE(m_answers.questions.empty()) << m_answers.questions[0];
  ExpectAFreshTable();
}

TEST_F(FinishedDealTest, AnotherOpponentFromTheMenusManagerKeepsTheFinishedDealAndGetsHisOwnTip) {
  FinishADeal();
  ASSERT_FALSE(HasFatalFailure());
  const TableDeal finished = Deal();
  const std::string human = NicknameUtf8(Deal().Human());
  const std::string right = NicknameUtf8(Deal().m_player[SEAT_THREE]);
  // Seats `newcomer` on the left in the manager opened from the menu.
  const auto seatOnTheLeft = [this](int newcomer) {
    const QString name = QString::fromStdString(NicknameUtf8(m_settings.rosters.m_virtualPlayers.At(newcomer)));
    WhenModal([](QWidget* w) { return qobject_cast<CVPDlg*>(w) != nullptr; },
              [name](QWidget* manager) {
                auto* list = manager->findChild<ReportList*>(QStringLiteral("players"));
                for (int row = 0; row < list->rowCount(); ++row)
                  if (list->CellText(row, 0) == name) list->SelectRow(row);
                for (QPushButton* b : manager->findChildren<QPushButton*>())
                  if (b->text() == QStringLiteral("设为左侧玩家(&L)")) b->click();
                static_cast<QDialog*>(manager)->reject();
              });
    m_window->Action(CMD_VP_MANAGER)->trigger();
    ASSERT_EQ(Deal().Human().seat1VP, newcomer) << "the manager did not seat him";
    EXPECT_EQ(TipAt(*m_window, 1), TipOf(m_settings.rosters.m_virtualPlayers.At(newcomer)));
  };
  const struct {
    int newcomer;
    StatusNote winners;  // the status when he sits down
    std::string after;
  } cases[] = {
      // The player who leaves is not named: the winners stay.
      {5, Winners(human, right), "获胜者:\n" + human + "\n" + right},
      // The player who leaves was a winner: the text goes with him.
      {6, Winners(NicknameUtf8(m_settings.rosters.m_virtualPlayers.At(5)), ""), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newcomer);
    Deal().m_status = c.winners;
    seatOnTheLeft(c.newcomer);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ShownStatus(Deal()), c.after);
    // The finished deal lies on the table as it ended: no new pack, the same cards.
    EXPECT_EQ(Deal().m_dealOver, finished.m_dealOver);
    EXPECT_EQ(Deal().m_pack.count, finished.m_pack.count);
    EXPECT_FALSE(InfoBlockText(Deal()).endsWith(kNoBidNorDigger)) << "the bid and the digger went";
    for (int seat = 1; seat <= 3; ++seat) {
      EXPECT_EQ(Deal().m_handLen[seat], finished.m_handLen[seat]) << "cards left of seat " << seat;
      EXPECT_EQ(Deal().m_lastPlay[seat].count, finished.m_lastPlay[seat].count) << "last play of seat " << seat;
    }
  }
}

// After a restart, before anybody sits down, the table's corner shows the
// figures of the player who sat there last, not zeros; nothing of him is
// written back until he is chosen.
TEST(ReturningPlayer, TheCornerShowsHisFiguresBeforeAGameStarts) {
  TempDataHome home;
  ASSERT_FALSE(InitDataFolder().empty());
  SettingsData settings;
  for (const char* name : {"Other", "Ann"}) {
    CARDPLAYER human;
    SetNickname(human, name);
    settings.rosters.m_humanPlayers.Append(human);
  }
  CARDPLAYER& ann = settings.rosters.m_humanPlayers.At(1);
  ann.totalScore = 128;
  ann.deals = 20;
  ann.wins = 12;
  ann.losses = 8;
  settings.rosters.m_currentHuman = 1;
  ASSERT_TRUE(SaveSettings(home.DataDir(), settings));
  settings.rosters.m_currentHuman = -1;  // as every start leaves it
  const std::vector<std::uint8_t> before = SerializeSettings(settings);

  RecordingSound sound;
  {
    CMorvelDlg window(settings, home.DataDir(), &sound);
    QImage buffer;
    DrawnItems drawn;
    ComposeTable(buffer, TableScene{.deal = window.Deal()}, window.Pictures(), window.Fonts(), &drawn);
    QStringList statistics;
    for (const DrawnItem& item : drawn)
      if (item.group == QStringLiteral("statistics")) statistics << item.text;
    EXPECT_EQ(statistics, (QStringList{QStringLiteral("总分数: 128"), QStringLiteral("总局数: 20"),
                                       QStringLiteral("胜局数: 12"), QStringLiteral("败局数: 8")}));
  }
  EXPECT_EQ(SerializeSettings(settings), before);
}

}  // namespace

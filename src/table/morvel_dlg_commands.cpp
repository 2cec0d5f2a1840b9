// The table window's menu commands beyond the game itself: options, the
// virtual-player manager, the manual, the product page and the About box;
// and the avatar buttons.
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "flow/placement.h"
#include "players/gbk.h"
#include "table/avatar_button.h"
#include "table/fair_play_item.h"
#include "table/language_menu.h"
#include "table/morvel_dlg.h"
#include "table/network/network_table.h"
#include "table/program_files.h"
#include "widgets/desktop_opener.h"

#include "players/dialogs/vp_dlg.h"
#include "table/dialogs/about_dlg.h"
#include "table/dialogs/apply_options.h"
#include "table/dialogs/option_dlg.h"
#include "table/dialogs/product_page.h"
#include "table/history/table_history.h"

namespace {

std::set<std::string> ComputerNames(const SeatRecords& seats) {
  return {NicknameUtf8(seats[SEAT_ONE]), NicknameUtf8(seats[SEAT_THREE])};
}

// Whether the status names one of `names`: once a deal is over, only the
// winners' note names players.
bool NamesAnyOf(const StatusNote& note, const std::set<std::string>& names) {
  if (note.kind != StatusKind::WINNERS) return false;
  return std::any_of(std::begin(note.winners), std::end(note.winners),
                     [&](const std::string& name) { return !name.empty() && names.count(name) > 0; });
}

}  // namespace

// What the virtual-player manager may ask of the table.
class CMorvelDlg::ManagerHost : public VPManagerHost {
 public:
  explicit ManagerHost(CMorvelDlg& table) : m_table(table), m_seated(ComputerNames(Seats())) {}
  SeatRecords& Seats() override { return m_table.m_deal.m_player; }
  bool DealRunning() const override { return m_table.m_deal.m_dealOver == 0; }
  void PlaySound(const std::string& wavName) override { m_table.PlaySound(wavName); }
  void SeatsChanged() override {
    // The finished deal stays on the table as it ended; only a text that
    // names a player who has left the table goes with him.
    TableDeal& s = m_table.m_deal;
    const std::set<std::string> seated = ComputerNames(s.m_player);
    std::set<std::string> left;
    for (const std::string& name : m_seated)
      if (seated.count(name) == 0 && name != NicknameUtf8(s.Human())) left.insert(name);
    if (s.m_dealOver != 0 && NamesAnyOf(s.m_status, left)) s.m_status = StatusNote();
    m_seated = seated;
    m_table.ShowAvatars();
    m_table.RefreshAvatarButtons();
    m_table.RenderTable(0);
  }
  void RevealKey() override { m_table.ToggleReveal(); }

 private:
  CMorvelDlg& m_table;
  std::set<std::string> m_seated;  // the computer seats' players as last shown
};

void CMorvelDlg::BindShellCommands() {
  m_commands[CMD_MANUAL] = [this] { OnManual(); };
  m_commands[CMD_OPTIONS] = [this] { OnOptions(); };
  // These stay available in every pause: asked for there, they run when it ends.
  const auto whenFree = [this](std::function<void()> operation) {
    RunWhenFree([this, operation] { RunOperation(operation); });
  };
  m_commands[CMD_ABOUT] = [this, whenFree] { whenFree([this] { CAboutDlg(this).exec(); }); };
  m_commands[CMD_NEW_VERSION] = [this] { OpenOrShowWhere(this, ProductPageUrl()); };
  m_commands[CMD_VP_MANAGER] = [this, whenFree] { whenFree([this] { RunManager(SEAT_HUMAN); }); };
  m_commands[CMD_FAIR_COMPUTERS] = [this] { m_fairPlay->Apply(); };
  const int strengths[] = {CMD_FAIR_WEAK, CMD_FAIR_STANDARD, CMD_FAIR_STRONG};
  for (int k = 0; k < 3; ++k) m_commands[strengths[k]] = [this, k] { m_fairPlay->ChooseStrength(k); };
  m_language = std::make_unique<LanguageMenu>(
      std::array<QAction*, 3>{Action(CMD_LANGUAGE_AUTO), Action(CMD_LANGUAGE_CHINESE), Action(CMD_LANGUAGE_ENGLISH)},
      m_preferences, this);
  const std::pair<int, LanguageChoice> languages[] = {{CMD_LANGUAGE_AUTO, LanguageChoice::Automatic},
                                                      {CMD_LANGUAGE_CHINESE, LanguageChoice::Chinese},
                                                      {CMD_LANGUAGE_ENGLISH, LanguageChoice::English}};
  for (const auto& [command, choice] : languages)
    m_commands[command] = [this, whenFree, choice] { whenFree([this, choice] { m_language->Choose(choice); }); };
  // Read-only windows: while they are open the deal at the table waits.
  m_commands[CMD_HISTORY] = [this, whenFree] { whenFree([this] { m_history->ShowRecords(m_deal.Human()); }); };
  m_commands[CMD_STATISTICS] = [this, whenFree] { whenFree([this] { m_history->ShowStatistics(m_deal.Human()); }); };
  // The review has a window of its own beside the table, which plays on.
  m_commands[CMD_REVIEW_LAST] = [this, whenFree] { whenFree([this] { m_history->ReviewLastDeal(m_deal.Human()); }); };
  for (int position = 1; position <= 3; ++position) {
    // The seat is the one shown there when the click comes.
    connect(m_avatarButtons[position], &QAbstractButton::clicked, this, [this, position, whenFree] {
      const int seat = SeatAt(m_deal, position);
      whenFree([this, seat] { RunManager(seat); });
    });
  }
}

void CMorvelDlg::OnManual() { OpenOrShowWhere(this, QUrl::fromLocalFile(ManualPath())); }

void CMorvelDlg::RunManager(int preselectedSeat) {
  // A networked table's seats are the server's.
  if (m_network) return;
  ManagerHost host(*this);
  CVPDlg manager(m_rosters, host, preselectedSeat, this);
  manager.exec();
  RenderTable(1);
  // From the menu too: a seat may have changed or a player's numbers.
  for (int position = 1; position <= 3; ++position) UpdateAvatarTip(position);
}

void CMorvelDlg::OnOptions() {
  if (m_deal.m_busy || !HumanChosen() || m_network) return;
  RunOperation([this] {
    CARDPLAYER& human = m_deal.Human();
    const int oldSortBigFirst = human.sortBigFirst;
    COptionDlg options(human, m_soundSaved, m_bossKey, this);
    if (options.exec() != QDialog::Accepted) return;
    ReloadTablePictures();
    ShowAvatars();
    RefreshAvatarButtons();
    // 顺时针出牌 may have swapped the sides.
    for (int position = 1; position <= 3; ++position) UpdateAvatarTip(position);
    RenderTable(0);
    ApplyOptionsToTable(m_deal, *this, oldSortBigFirst);
    RenderTable(0);
  });
}

// The table window's menu commands beyond the game itself: options, the
// virtual-player manager, the manual, the product page and the About box;
// and the avatar buttons.
#include <QDesktopServices>
#include <QUrl>

#include "rules/placement.h"
#include "table/avatar_button.h"
#include "table/fair_play_item.h"
#include "table/morvel_dlg.h"
#include "table/program_files.h"

#include "players/dialogs/vp_dlg.h"
#include "table/dialogs/about_dlg.h"
#include "table/dialogs/apply_options.h"
#include "table/dialogs/option_dlg.h"
#include "table/dialogs/product_page.h"

// What the virtual-player manager may ask of the table.
class CMorvelDlg::ManagerHost : public VPManagerHost {
 public:
  explicit ManagerHost(CMorvelDlg& table) : m_table(table) {}
  SeatRecords& Seats() override { return m_table.m_deal.m_player; }
  bool DealRunning() const override { return m_table.m_deal.m_dealOver == 0; }
  void PlaySound(const std::string& wavName) override { m_table.PlaySound(wavName); }
  void SeatsChanged() override {
    m_table.ShowAvatars();
    m_table.RefreshAvatarButtons();
    m_table.RenderTable(0);
  }
  void RevealKey() override { m_table.ToggleReveal(); }

 private:
  CMorvelDlg& m_table;
};

void CMorvelDlg::BindShellCommands() {
  m_commands[CMD_MANUAL] = [this] { OnManual(); };
  m_commands[CMD_OPTIONS] = [this] { OnOptions(); };
  m_commands[CMD_ABOUT] = [this] { RunOperation([this] { CAboutDlg(this).exec(); }); };
  m_commands[CMD_NEW_VERSION] = [] { QDesktopServices::openUrl(ProductPageUrl()); };
  m_commands[CMD_VP_MANAGER] = [this] { RunOperation([this] { RunManager(SEAT_HUMAN, false); }); };
  m_commands[CMD_FAIR_COMPUTERS] = [this] { m_fairPlay->Apply(); };
  for (int position = 1; position <= 3; ++position) {
    connect(m_avatarButtons[position], &QAbstractButton::clicked, this, [this, position] {
      RunOperation([this, position] { RunManager(SeatAt(m_deal, position), true); });
    });
  }
}

void CMorvelDlg::OnManual() {
  // A missing manual is the desktop's to report.
  QString path = FindProgramFile(QStringLiteral("manual.html"));
  if (path.isEmpty()) path = ProgramFileFolders().value(0) + QStringLiteral("/manual.html");
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CMorvelDlg::RunManager(int preselectedSeat, bool fromAvatar) {
  ManagerHost host(*this);
  CVPDlg manager(m_rosters, host, preselectedSeat, this);
  manager.exec();
  RenderTable(1);
  if (fromAvatar)
    for (int position = 1; position <= 3; ++position) UpdateAvatarTip(position);
}

void CMorvelDlg::OnOptions() {
  if (m_deal.m_busy || !HumanChosen()) return;
  RunOperation([this] {
    CARDPLAYER& human = m_deal.Human();
    const int oldSortBigFirst = human.sortBigFirst;
    COptionDlg options(human, m_soundSaved, m_bossKey, this);
    if (options.exec() != QDialog::Accepted) return;
    ReloadTablePictures();
    ShowAvatars();
    RefreshAvatarButtons();
    RenderTable(0);
    ApplyOptionsToTable(m_deal, *this, oldSortBigFirst);
    RenderTable(0);
  });
}

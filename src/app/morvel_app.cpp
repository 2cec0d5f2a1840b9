#include "app/morvel_app.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/resource_files.h"
#include "app/session_end.h"
#include "app/single_instance.h"
#include "players/dialogs/message_boxes.h"
#include "table/boss_key/boss_key_hider.h"
#include "widgets/message_box.h"
#include "table/morvel_dlg.h"
#include "table/save_cfg_session.h"
#include "table/sound_player.h"

#if QUILLAN_HAVE_OWN_RESOURCES
#include "own_resources.h"
#endif

namespace {

void ShowInFront(QWidget* w) {
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
}

void LoadFailed(const QString& fileName) {
  InfoBox(nullptr, InfoCaption(), QCoreApplication::translate("CMorvelApp", "加载%1失败！").arg(fileName));
}

}  // namespace

bool CMorvelApp::LoadResourceFiles() {
  bool ok = true;
  for (const char* name : {"avatar.rcc", "CardImg.rcc"}) {
    const QString fileName = QString::fromLatin1(name);
    if (!RegisterResourceFile(fileName)) {
      LoadFailed(fileName);
      ok = false;
    }
  }
  return ok;
}

bool CMorvelApp::ComeForward() {
  // The table once it is on the screen, even before a game is set up.
  const bool table = m_window && m_window->BringForward();
  if (table) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The program's dialogs, brought forward after the table in this order.
    for (const QString& title : BossKeyHider::DialogCaptions()) {
      for (QWidget* w : windows) {
        if (w != m_window && w->isVisible() && w->windowTitle() == title) {
          ShowInFront(w);
          break;
        }
      }
    }
  }
  // A message that waits for the player ends in front, also one of the start-up.
  QWidget* waiting = QApplication::activeModalWidget();
  if (waiting && waiting->isVisible()) ShowInFront(waiting);
  return table || (waiting && waiting->isVisible());
}

int CMorvelApp::SecondStart(SingleInstance& instance) {
  switch (instance.AskFirstToComeForward()) {
    case SingleInstance::Answer::Forward: break;
    case SingleInstance::Answer::Starting:
      InfoBox(nullptr, InfoCaption(), QCoreApplication::translate("CMorvelApp", "Quillan 正在启动，请稍候。"));
      break;
    case SingleInstance::Answer::Silent:
      if (instance.RunsElsewhere())
        ShowWarning(nullptr, QCoreApplication::translate(
                                 "CMorvelApp",
                                 "Quillan 已在另一个会话或终端中运行，用的是同一个数据文件夹：\n%1\n"
                                 "无法把它的窗口调到这里。请先关闭那一个 Quillan，再启动。")
                                 .arg(QString::fromStdString(DataFolderPath())));
      else
        ShowWarning(nullptr, QCoreApplication::translate("CMorvelApp",
                                                         "Quillan 已在运行，但没有回应，无法把它的窗口调到前面。"));
      break;
  }
  return 0;
}

void CMorvelApp::KeepBeforeTheEnd(const SaveCfgSession& file) {
  // Between deals the seats hold the human's latest options; during a deal
  // they hold statistics not yet complete, which stay out.
  if (m_window && m_window->Deal().m_dealOver != 0) {
    try {
      WriteBackSeats(m_settings.rosters, m_window->Deal().m_player);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quillan: %s\n", e.what());
    }
  }
  if (!file.Writable()) return;
  // Nobody is asked anything now: a failure is only written down.
  if (const int error = WriteSettings(file.DataDir(), m_settings))
    std::fprintf(stderr, "quillan: cannot save %s: %s\n", SettingsFilePath(file.DataDir()).c_str(),
                 std::strerror(error));
}

int CMorvelApp::InitInstance() {
  SingleInstance instance(InstanceName(), DataFolderPath());
  switch (instance.Claim()) {
    case SingleInstance::Claimed::Running: return SecondStart(instance);
    case SingleInstance::Claimed::Failed:
      ShowWarning(nullptr, QCoreApplication::translate("CMorvelApp", "无法启动：没有只属于本用户的文件夹来存放运行锁。\n%1")
                               .arg(instance.FailureReason()));
      return 1;
    case SingleInstance::Claimed::DataFolderUnusable:
      ShowWarning(nullptr, QCoreApplication::translate("CMorvelApp",
                                                       "无法启动：无法锁定数据文件夹，以免两个 Quillan 同时改写同一份记录。\n%1")
                               .arg(instance.FailureReason()));
      return 1;
    case SingleInstance::Claimed::First:
      break;
  }
  instance.SetComeForward([this] { return ComeForward(); });

#if QUILLAN_HAVE_OWN_RESOURCES
  InitOwnResources();
#endif
  const QIcon icon(QStringLiteral(":/res/128.png"));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);

  // A missing file ends the program, but the settings are still read and saved.
  const bool resourcesLoaded = LoadResourceFiles();
  m_dataDir = InitDataFolder();
  // Whatever became of the file, the player hears it once here and plays on.
  SaveCfgSession settingsFile(m_dataDir);
  settingsFile.Load(m_settings, nullptr);
  m_settings.rosters.m_currentHuman = -1;
  // From here on the rosters are the player's: an end from outside keeps them.
  const SessionEnd sessionEnd([&settingsFile, this] { KeepBeforeTheEnd(settingsFile); });

  if (resourcesLoaded) {
    WavFolderPlayer sound;
    CMorvelDlg window(m_settings, m_dataDir, &sound);
    window.UseSaveCfgSession(&settingsFile);
    m_window = &window;
    window.RunModal();
    m_window = nullptr;
  }
  settingsFile.Save(m_settings, nullptr);
  return 0;
}

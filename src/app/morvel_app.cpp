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
#include "table/widgets/message_box.h"
#include "table/morvel_dlg.h"
#include "table/settings_file.h"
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

void CMorvelApp::ComeForward() {
  // Only a table with a game set up answers (its caption names the player).
  if (!m_window || !m_window->windowTitle().contains(QStringLiteral("Quillan - "))) return;
  m_window->BringForward();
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

void CMorvelApp::KeepBeforeTheEnd(const SettingsFile& file) {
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
    case SingleInstance::Claimed::Running:
      instance.AskFirstToComeForward();
      return 0;
    case SingleInstance::Claimed::Failed:
      ShowWarning(nullptr, QCoreApplication::translate("CMorvelApp", "无法启动：没有只属于本用户的文件夹来存放运行锁。\n%1")
                               .arg(instance.FailureReason()));
      return 1;
    case SingleInstance::Claimed::First:
      break;
  }
  QObject::connect(&instance, &SingleInstance::ComeForwardRequested, [this] { ComeForward(); });

#if QUILLAN_HAVE_OWN_RESOURCES
  InitOwnResources();
#endif
  const QIcon icon(QStringLiteral(":/res/128.png"));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);

  // A missing file ends the program, but the settings are still read and saved.
  const bool resourcesLoaded = LoadResourceFiles();
  m_dataDir = InitDataFolder();
  // Whatever became of the file, the player hears it once here and plays on.
  SettingsFile settingsFile(m_dataDir);
  settingsFile.Load(m_settings, nullptr);
  m_settings.rosters.m_currentHuman = -1;
  // From here on the rosters are the player's: an end from outside keeps them.
  const SessionEnd sessionEnd([&settingsFile, this] { KeepBeforeTheEnd(settingsFile); });

  if (resourcesLoaded) {
    WavFolderPlayer sound;
    CMorvelDlg window(m_settings, m_dataDir, &sound);
    window.UseSettingsFile(&settingsFile);
    m_window = &window;
    window.RunModal();
    m_window = nullptr;
  }
  settingsFile.Save(m_settings, nullptr);
  return 0;
}

#include "table/boss_key/boss_key_hider.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// How often a waiting game looks whether it has been shown again.
constexpr int kShownPollMs = 50;

bool IsOrdinaryWindow(const QWidget* w) {
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

// Hiding through the window handle keeps a modal dialog's exec() running;
// QWidget::hide() would end it as if it had been cancelled.
void HideWindow(QWidget* w) {
  if (QWindow* handle = w->windowHandle())
    handle->hide();
  else
    w->hide();
}

void ShowWindow(QWidget* w) {
  // Back from the taskbar too; a maximised window stays maximised.
  if (w->windowState() & Qt::WindowMinimized) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  if (QWindow* handle = w->windowHandle())
    handle->show();
  else
    w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

BossKeyHider::BossKeyHider(QWidget* table, std::function<void()> renderTable)
    : m_table(table), m_renderTable(std::move(renderTable)) {}

QStringList BossKeyHider::DialogCaptions() {
  // Each in the words its dialog shows.
  static const struct {
    const char* context;
    const char* caption;
  } captions[] = {{"CGameLevelDlg", QT_TRANSLATE_NOOP("CGameLevelDlg", "新游戏")},
                  {"CAddPlayerDlg", QT_TRANSLATE_NOOP("CAddPlayerDlg", "添加新玩家")},
                  {"CAddPlayerDlg", QT_TRANSLATE_NOOP("CAddPlayerDlg", "编辑玩家")},
                  {"CGameOverDlg", QT_TRANSLATE_NOOP("CGameOverDlg", "本局得分")},
                  {"COptionDlg", QT_TRANSLATE_NOOP("COptionDlg", "选项")},
                  {"CVPDlg", QT_TRANSLATE_NOOP("CVPDlg", "虚拟玩家管理")},
                  {"CAboutDlg", QT_TRANSLATE_NOOP("CAboutDlg", "关于Quillan")},
                  {"CEditVPDlg", QT_TRANSLATE_NOOP("CEditVPDlg", "新建虚拟玩家")},
                  {"CEditVPDlg", QT_TRANSLATE_NOOP("CEditVPDlg", "编辑虚拟玩家")}};
  QStringList shown;
  for (const auto& [context, caption] : captions) shown << QCoreApplication::translate(context, caption);
  return shown;
}

void BossKeyHider::Toggle(int& soundOn, int& soundSaved) {
  if (!m_table) return;
  if (m_table->isVisible())
    Hide(soundOn, soundSaved);
  else
    Restore(soundOn, soundSaved);
}

std::vector<QWidget*> BossKeyHider::OpenWindows() const {
  std::vector<QWidget*> open;
  const QWidgetList all = QApplication::topLevelWidgets();
  const auto take = [&](QWidget* w) {
    if (w != m_table && w->isVisible() && IsOrdinaryWindow(w) &&
        std::find(open.begin(), open.end(), w) == open.end())
      open.push_back(w);
  };
  for (const QString& caption : DialogCaptions())
    for (QWidget* w : all)
      if (w->windowTitle() == caption) take(w);
  // A message box over a dialog would otherwise stay on the screen alone.
  for (QWidget* w : all) take(w);
  return open;
}

void BossKeyHider::Hide(int& soundOn, int& soundSaved) {
  m_hiding = true;
  soundSaved = soundOn;
  soundOn = 0;
  // An open drop-down list or menu closes rather than hiding.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!popup->close()) break;
  }
  m_hidden.clear();
  for (QWidget* w : OpenWindows()) {
    m_hidden.emplace_back(w);
    HideWindow(w);
  }
  HideWindow(m_table);
}

void BossKeyHider::Restore(int& soundOn, int& soundSaved) {
  m_hiding = false;
  soundOn = soundSaved;
  ShowWindow(m_table);
  if (m_renderTable) m_renderTable();
  // The hidden ones in their order; a window that opened meanwhile (a deal's
  // result after a computer went out) is brought forward after them.
  std::vector<QWidget*> order;
  for (const QPointer<QWidget>& w : m_hidden)
    if (w) order.push_back(w);
  for (QWidget* w : OpenWindows())
    if (std::find(order.begin(), order.end(), w) == order.end()) order.push_back(w);
  m_hidden.clear();
  for (QWidget* w : order) ShowWindow(w);
}

void BossKeyHider::WaitUntilShown() const {
  while (m_hiding) {
    QEventLoop loop;
    QTimer::singleShot(kShownPollMs, &loop, &QEventLoop::quit);
    // A loop that cannot start (the application is quitting) ends the wait.
    if (loop.exec() != 0) return;
  }
}

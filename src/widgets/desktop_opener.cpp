#include "widgets/desktop_opener.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "widgets/message_box.h"

namespace {

// Long enough for xdg-open to find no program; a program it keeps running
// in the foreground (a browser in a bare session) has taken the address.
std::chrono::milliseconds& XdgOpenPatience() {
  static std::chrono::milliseconds patience(3000);
  return patience;
}

void ShowWhere(QWidget* parent, const QUrl& url) {
  const QString text =
      url.isLocalFile()
          ? QCoreApplication::translate("DesktopOpener", "没有程序能打开这个文件。请手动打开：\n%1")
                .arg(QDir::toNativeSeparators(url.toLocalFile()))
          : QCoreApplication::translate("DesktopOpener", "没有程序能打开这个网址。请在浏览器中打开：\n%1")
                .arg(url.toString());
  QMessageBox box(QMessageBox::Information, InfoCaption(), text, QMessageBox::Ok, parent);
  // The player copies the path or address from here.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetButtonTexts(box);
  box.exec();
}

// Shown from the event loop rather than from inside the process's signals;
// the window that asked may have closed meanwhile.
void ShowWhereLater(const QPointer<QWidget>& asker, const QUrl& url) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [asker, url] { ShowWhere(asker.data(), url); }, Qt::QueuedConnection);
}

// xdg-open's exit status says whether a program took the address, which
// QDesktopServices does not pass on; without it, Qt's own search decides.
// xdg-open may keep the program in the foreground, so it is not waited for.
void OpenWithDesktop(QWidget* parent, const QUrl& url) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgOpen.isEmpty()) {
    if (!QDesktopServices::openUrl(url)) ShowWhere(parent, url);
    return;
  }
  const QPointer<QWidget> asker(parent);
  // Lives until xdg-open ends: deleting it would kill xdg-open.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  auto* verdict = new QTimer(process);
  verdict->setSingleShot(true);
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, verdict, asker, url](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     verdict->stop();
                     ShowWhereLater(asker, url);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::finished, process,
                   [process, verdict, asker, url](int exitCode, QProcess::ExitStatus exitStatus) {
                     // Past the verdict a program has taken the address, whatever comes after.
                     if (verdict->isActive() && (exitStatus != QProcess::NormalExit || exitCode != 0))
                       ShowWhereLater(asker, url);
                     process->deleteLater();
                   });
  verdict->start(XdgOpenPatience());
  process->start(xdgOpen, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
}

DesktopOpener& CurrentOpener() {
  static DesktopOpener opener;
  return opener;
}

}  // namespace

DesktopOpener SetDesktopOpener(DesktopOpener opener) {
  DesktopOpener previous = std::move(CurrentOpener());
  CurrentOpener() = std::move(opener);
  return previous;
}

std::chrono::milliseconds SetXdgOpenPatience(std::chrono::milliseconds patience) {
  return std::exchange(XdgOpenPatience(), patience);
}

void OpenOrShowWhere(QWidget* parent, const QUrl& url) {
  const DesktopOpener& opener = CurrentOpener();
  if (!opener) {
    OpenWithDesktop(parent, url);
    return;
  }
  if (!opener(url)) ShowWhere(parent, url);
}

#include "table/widgets/desktop_opener.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Long enough for xdg-open to find no program; a program it keeps running
// in the foreground (a browser in a bare session) has taken the address.
constexpr int XDG_OPEN_VERDICT_MS = 3000;

// xdg-open's exit status says whether a program took the address, which
// QDesktopServices does not pass on; without it, Qt's own search decides.
bool OpenWithDesktop(const QUrl& url) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(url);
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(xdgOpen, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  if (!process->waitForFinished(XDG_OPEN_VERDICT_MS)) {
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  delete process;
  return opened;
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

void OpenOrShowWhere(QWidget* parent, const QUrl& url) {
  const DesktopOpener& opener = CurrentOpener();
  if (opener ? opener(url) : OpenWithDesktop(url)) return;
  const QString text =
      url.isLocalFile()
          ? QStringLiteral("没有程序能打开这个文件。请手动打开：\n%1").arg(QDir::toNativeSeparators(url.toLocalFile()))
          : QStringLiteral("没有程序能打开这个网址。请在浏览器中打开：\n%1").arg(url.toString());
  QMessageBox box(QMessageBox::Information, QStringLiteral("消息"), text, QMessageBox::Ok, parent);
  // The player copies the path or address from here.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  box.exec();
}

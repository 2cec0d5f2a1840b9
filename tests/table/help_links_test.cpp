// 用户手册 and 查看新版本: when no program opens the manual or the web page,
// a message names the file or the address so the player can open it by hand.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "table/dialogs/product_page.h"
#include "table/table_menu.h"
#include "table/widgets/desktop_opener.h"
#include "table_fixture.h"

namespace {

// The text of the message box the action shows, closed with 确定; empty when none shows.
QString MessageDuring(const std::function<void()>& action) {
  QString text;
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  answer.start();
  action();
  return text;
}

TEST_F(TableWindowTest, HelpItemsNameWhatNoProgramCouldOpen) {
  for (const bool opens : {false, true}) {
    std::vector<QUrl> asked;
    SetDesktopOpener([&](const QUrl& url) {
      asked.push_back(url);
      return opens;
    });
    const QString manualShown = MessageDuring([&] { m_window->Action(CMD_MANUAL)->trigger(); });
    const QString pageShown = MessageDuring([&] { m_window->Action(CMD_NEW_VERSION)->trigger(); });
    SetDesktopOpener({});

    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].fileName(), QStringLiteral("manual.html"));
    EXPECT_EQ(asked[1], ProductPageUrl());
    if (opens) {
      EXPECT_EQ(manualShown, QString());
      EXPECT_EQ(pageShown, QString());
    } else {
      EXPECT_TRUE(manualShown.contains(QDir::toNativeSeparators(asked[0].toLocalFile()))) << manualShown.toStdString();
      EXPECT_TRUE(pageShown.contains(ProductPageUrl().toString())) << pageShown.toStdString();
    }
  }
}

// The desktop's own opener: xdg-open's exit status says whether a program took the file.
TEST(DesktopOpener, XdgOpenThatFindsNoProgramIsReported) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
  const QString manual = QStringLiteral("/opt/quillan/manual.html");
  for (const int status : {4, 0}) {
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1/asked'\nexit %2\n")
                     .arg(bin.path())
                     .arg(status)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString shown = MessageDuring([&] { OpenOrShowWhere(nullptr, QUrl::fromLocalFile(manual)); });
    QFile asked(bin.filePath(QStringLiteral("asked")));
    EXPECT_TRUE(asked.open(QIODevice::ReadOnly));
    EXPECT_EQ(asked.readAll().trimmed(), manual.toUtf8());
    if (status == 0)
      EXPECT_EQ(shown, QString()) << "exit " << status;
    else
      EXPECT_TRUE(shown.contains(manual)) << "exit " << status << ": " << shown.toStdString();
  }
  qputenv("PATH", path);
}

}  // namespace

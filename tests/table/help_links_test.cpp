// 用户手册 and 查看新版本: when no program opens the manual or the web page,
// a message names the file or the address so the player can open it by hand.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMessageBox>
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

}  // namespace

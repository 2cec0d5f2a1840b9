// The About box: the version, a click on its picture closes it, a click on
// the link opens the product's page (or names it when nothing opens it) and
// leaves the box open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "dialog_driver.h"
#include "table/dialogs/about_dlg.h"
#include "table/dialogs/link_button.h"
#include "table/dialogs/product_page.h"
#include "widgets/desktop_opener.h"

namespace {

TEST(AboutDlg, TheLinkOpensThePageAndAClickElsewhereCloses) {
  std::vector<QUrl> opened;  // stands in for the browser
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  CAboutDlg about(nullptr);
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("version"))->text(), QStringLiteral("Quillan v1.6.4"));
  bool openAfterLink = false;
  WhenModal([&](QWidget* w) {
    QTest::mouseClick(about.Link(), Qt::LeftButton);
    openAfterLink = w->isVisible();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));  // on the picture
  });
  EXPECT_EQ(about.exec(), QDialog::Rejected);
  SetDesktopOpener({});
  EXPECT_TRUE(openAfterLink);
  EXPECT_EQ(opened, std::vector<QUrl>{ProductPageUrl()});
}

TEST(AboutDlg, ALinkNoProgramOpensNamesTheAddress) {
  SetDesktopOpener([](const QUrl&) { return false; });
  CAboutDlg about(nullptr);
  QString said;
  bool openAfterMessage = false;
  WhenModal([&](QWidget* w) { return w == &about; },
            [&](QWidget* w) {
              WhenModal([&](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; },
                        [&](QWidget* m) {
                          said = static_cast<QMessageBox*>(m)->text();
                          static_cast<QMessageBox*>(m)->button(QMessageBox::Ok)->click();
                        });
              QTest::mouseClick(about.Link(), Qt::LeftButton);
              openAfterMessage = w->isVisible();
              about.reject();
            });
  about.exec();
  SetDesktopOpener({});
  EXPECT_TRUE(said.contains(ProductPageUrl().toString())) << said.toStdString();
  EXPECT_TRUE(openAfterMessage);
}

}  // namespace

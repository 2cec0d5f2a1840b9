// The About box: the version, a click on its picture closes it, a click on
// the link opens the product's page and leaves the box open.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QTest>

#include "dialog_driver.h"
#include "table/dialogs/about_dlg.h"
#include "table/dialogs/link_button.h"
#include "table/dialogs/product_page.h"

namespace {

// Stands in for the browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

TEST(AboutDlg, TheLinkOpensThePageAndAClickElsewhereCloses) {
  UrlCatcher browser;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
  CAboutDlg about(nullptr);
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("version"))->text(), QStringLiteral("Quillan v1.6.4"));
  bool openAfterLink = false;
  WhenModal([&](QWidget* w) {
    QTest::mouseClick(about.Link(), Qt::LeftButton);
    openAfterLink = w->isVisible();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));  // on the picture
  });
  EXPECT_EQ(about.exec(), QDialog::Rejected);
  EXPECT_TRUE(openAfterLink);
  EXPECT_EQ(browser.opened, std::vector<QUrl>{ProductPageUrl()});
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

}  // namespace

#include "about_test.moc"

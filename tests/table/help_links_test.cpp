// 用户手册 and 查看新版本: when no program opens the manual or the web page,
// a message names the file or the address so the player can open it by hand.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "table/dialogs/product_page.h"
#include "table/table_menu.h"
#include "table_fixture.h"
#include "widgets/desktop_opener.h"

namespace {

struct Message {
  QString text;  // empty when none showed
  QWidget* parent = nullptr;
};

// The message box the action shows, closed with 确定. A message that comes
// later is waited for until `settled` holds.
Message MessageDuring(const std::function<void()>& action, const std::function<bool()>& settled = [] { return true; }) {
  Message shown;
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = {box->text(), box->parentWidget()};
      box->button(QMessageBox::Ok)->click();
    }
  });
  answer.start();
  action();
  EXPECT_TRUE(QTest::qWaitFor(settled, 10000));
  QCoreApplication::sendPostedEvents();
  return shown;
}

TEST_F(TableWindowTest, HelpItemsNameWhatNoProgramCouldOpen) {
  for (const bool opens : {false, true}) {
    std::vector<QUrl> asked;
    SetDesktopOpener([&](const QUrl& url) {
      asked.push_back(url);
      return opens;
    });
    const QString manualShown = MessageDuring([&] { m_window->Action(CMD_MANUAL)->trigger(); }).text;
    const QString pageShown = MessageDuring([&] { m_window->Action(CMD_NEW_VERSION)->trigger(); }).text;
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

// A stand-in xdg-open first on PATH. It notes what it was asked and holds on
// until the test lets it go, as xdg-open does while a browser it started runs.
class StandInXdgOpen {
 public:
  StandInXdgOpen() : m_path(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(m_bin.path()) + ":" + m_path); }
  ~StandInXdgOpen() {
    Release();
    qputenv("PATH", m_path);
  }

  void Write(const QString& interpreter, int status) {
    QFile::remove(File("asked"));
    QFile::remove(File("release"));
    QFile::remove(File("ended"));
    QFile script(File("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(QStringLiteral("#!%1\necho \"$1\" > '%2/asked'\n"
                                "while [ ! -e '%2/release' ]; do sleep 0.01; done\n"
                                ": > '%2/ended'\nexit %3\n")
                     .arg(interpreter, m_bin.path())
                     .arg(status)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void Release() const { QFile(File("release")).open(QIODevice::WriteOnly); }
  QByteArray Asked() const {
    QFile asked(File("asked"));
    return asked.open(QIODevice::ReadOnly) ? asked.readAll().trimmed() : QByteArray();
  }
  bool Ended() const { return QFile::exists(File("ended")); }

  // The opener's process, left on the application while it runs.
  static QPointer<QProcess> Running() {
    return QCoreApplication::instance()->findChild<QProcess*>(QString(), Qt::FindDirectChildrenOnly);
  }

 private:
  QString File(const char* name) const { return m_bin.filePath(QString::fromLatin1(name)); }

  QTemporaryDir m_bin;
  QByteArray m_path;
};

const QString MANUAL = QStringLiteral("/opt/quillan/manual.html");

// The desktop's own opener returns at once; xdg-open's failure, when it ends,
// brings the message, before the window that asked or after it closed.
TEST(DesktopOpener, XdgOpenThatFindsNoProgramIsReported) {
  const struct {
    QString interpreter;
    int status;
    bool askerCloses;
    bool reported;
  } cases[] = {
      {QStringLiteral("/bin/sh"), 4, false, true},
      {QStringLiteral("/bin/sh"), 4, true, true},
      {QStringLiteral("/bin/sh"), 0, false, false},
      {QStringLiteral("/no/such/sh"), 0, false, true},  // xdg-open does not start
  };
  StandInXdgOpen xdgOpen;
  for (const auto& c : cases) {
    const std::string label = c.interpreter.toStdString() + " exit " + std::to_string(c.status) +
                              (c.askerCloses ? " asker closes" : "");
    xdgOpen.Write(c.interpreter, c.status);
    auto asker = std::make_unique<QWidget>();
    QPointer<QProcess> process;
    const Message shown = MessageDuring(
        [&] {
          OpenOrShowWhere(asker.get(), QUrl::fromLocalFile(MANUAL));
          process = StandInXdgOpen::Running();
          EXPECT_FALSE(xdgOpen.Ended()) << label;
          if (c.askerCloses) asker.reset();
          xdgOpen.Release();
        },
        [&] { return process.isNull(); });
    const bool started = QFile::exists(c.interpreter);
    EXPECT_EQ(xdgOpen.Asked(), started ? MANUAL.toUtf8() : QByteArray()) << label;
    if (c.reported) {
      EXPECT_TRUE(shown.text.contains(MANUAL)) << label << ": " << shown.text.toStdString();
      EXPECT_EQ(shown.parent, asker.get()) << label;
    } else {
      EXPECT_EQ(shown.text, QString()) << label;
    }
  }
}

// An xdg-open still running when the patience runs out has handed the file to
// a program: it is left running and what it says later is not reported.
TEST(DesktopOpener, XdgOpenStillRunningHasOpenedTheFile) {
  StandInXdgOpen xdgOpen;
  xdgOpen.Write(QStringLiteral("/bin/sh"), 4);
  const auto patience = SetXdgOpenPatience(std::chrono::milliseconds(1));
  QPointer<QProcess> process;
  const Message shown = MessageDuring(
      [&] {
        OpenOrShowWhere(nullptr, QUrl::fromLocalFile(MANUAL));
        process = StandInXdgOpen::Running();
        ASSERT_TRUE(process);
        QTimer* verdict = process->findChild<QTimer*>();
        ASSERT_TRUE(verdict);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !verdict->isActive(); }, 10000));
        xdgOpen.Release();
      },
      [&] { return process.isNull(); });
  SetXdgOpenPatience(patience);
  EXPECT_EQ(shown.text, QString());
  EXPECT_TRUE(xdgOpen.Ended());
}

}  // namespace

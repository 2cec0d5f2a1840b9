// The single-instance lock and socket never sit in a folder another account
// can write: the runtime folder when it is private, else a private folder in
// the data folder, else no start at all, with the reason. One game per data
// folder, whatever runtime folder a start sees.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "app/single_instance.h"

extern char** environ;

namespace {

const QString kName = QStringLiteral("quillan-test");

mode_t ModeOf(const QString& path) {
  struct stat st {};
  stat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 07777;
}

void WriteFile(const QString& path, const QByteArray& bytes = "x") {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A scratch world with its own runtime folder, shared temporary folder
// (world-writable, as /tmp) and data folder; the environment comes back after.
class InstanceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_root.isValid());
    m_shared = m_root.filePath(QStringLiteral("tmp"));
    QDir().mkpath(m_shared);
    chmod(QFile::encodeName(m_shared).constData(), 01777);
    m_dataDir = m_root.filePath(QStringLiteral("data/kessel3/")).toStdString();
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) m_saved.emplace_back(name, qgetenv(name));
    qputenv("TMPDIR", QFile::encodeName(m_shared));
  }
  void TearDown() override {
    for (const auto& [name, value] : m_saved) {
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
  }

  // No usable runtime folder: the variable names a file, and so does the
  // folder Qt would make under the temporary folder instead.
  void BreakRuntimeFolder() {
    const QString file = m_root.filePath(QStringLiteral("not-a-folder"));
    WriteFile(file);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file));
    for (const QString& user : {qEnvironmentVariable("USER"), QStringLiteral("root")})
      if (!user.isEmpty()) WriteFile(QDir(m_shared).filePath(QStringLiteral("runtime-") + user));
  }

  QString DataRun() const { return QString::fromStdString(m_dataDir) + QStringLiteral("run"); }

  // A private runtime folder of that name, made the one in use.
  QString UseRuntimeFolder(const char* name) {
    const QString runtime = m_root.filePath(QString::fromLatin1(name));
    QDir().mkpath(runtime);
    chmod(QFile::encodeName(runtime).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    return runtime;
  }

  // The first game, answering later starts from a thread of its own as a
  // running game's event loop would.
  struct FirstGame {
    explicit FirstGame(const std::string& dataDir, std::function<bool()> comeForward = [] { return true; },
                       const QString& name = kName) {
      thread.start();
      instance = new SingleInstance(name, dataDir);
      instance->moveToThread(&thread);
      QMetaObject::invokeMethod(
          instance,
          [this, comeForward] {
            claimed = instance->Claim();
            instance->SetComeForward([this, comeForward] {
              ++requests;
              return comeForward();
            });
          },
          Qt::BlockingQueuedConnection);
    }
    ~FirstGame() {
      QMetaObject::invokeMethod(instance, [this] { delete instance; }, Qt::BlockingQueuedConnection);
      thread.quit();
      thread.wait();
    }
    std::string Reason() const { return instance->FailureReason().toStdString(); }

    QThread thread;
    SingleInstance* instance = nullptr;
    SingleInstance::Claimed claimed = SingleInstance::Claimed::Failed;
    std::atomic<int> requests{0};
  };

  QTemporaryDir m_root;
  QString m_shared;
  std::string m_dataDir;
  std::vector<std::pair<const char*, QByteArray>> m_saved;
};

TEST_F(InstanceFolderTest, APrivateRuntimeFolderIsUsed) {
  const QString runtime = UseRuntimeFolder("runtime");
  FirstGame first(m_dataDir);
  ASSERT_EQ(first.claimed, SingleInstance::Claimed::First) << first.Reason();
  EXPECT_EQ(first.instance->Folder(), runtime);
  EXPECT_TRUE(QFile::exists(QDir(runtime).filePath(kName + QStringLiteral(".lock"))));

  SingleInstance second(kName, m_dataDir);
  EXPECT_EQ(second.Claim(), SingleInstance::Claimed::Running);
  EXPECT_FALSE(second.RunsElsewhere());
  EXPECT_EQ(second.AskFirstToComeForward(), SingleInstance::Answer::Forward);
  EXPECT_EQ(first.requests, 1);
}

// Another login or terminal sees another runtime folder, but the same data
// folder: its start finds the first game there, asks it to come forward, and
// never plays on the same files.
TEST_F(InstanceFolderTest, OneGamePerDataFolderWhateverTheRuntimeFolder) {
  UseRuntimeFolder("runtime-1");
  auto first = std::make_unique<FirstGame>(m_dataDir);
  ASSERT_EQ(first->claimed, SingleInstance::Claimed::First) << first->Reason();
  const QString lock = QString::fromStdString(m_dataDir) + QStringLiteral("quillan.lock");
  EXPECT_EQ(ModeOf(lock), 0600u);

  UseRuntimeFolder("runtime-2");
  {
    SingleInstance second(kName, m_dataDir);
    ASSERT_EQ(second.Claim(), SingleInstance::Claimed::Running);
    EXPECT_TRUE(second.RunsElsewhere());
    EXPECT_EQ(second.AskFirstToComeForward(), SingleInstance::Answer::Forward);
    EXPECT_EQ(first->requests, 1);
  }
  // Another data folder is another game's.
  {
    SingleInstance other(kName, m_root.filePath(QStringLiteral("other/kessel3/")).toStdString());
    EXPECT_EQ(other.Claim(), SingleInstance::Claimed::First) << other.FailureReason().toStdString();
  }
  first.reset();
  SingleInstance later(kName, m_dataDir);
  EXPECT_EQ(later.Claim(), SingleInstance::Claimed::First) << later.FailureReason().toStdString();
}

// A program the game starts (a browser for the manual, say) may outlive it;
// it must not keep the data folder locked.
TEST_F(InstanceFolderTest, AProgramTheGameStartedDoesNotHoldTheDataFolder) {
  UseRuntimeFolder("runtime-1");
  pid_t child = 0;
  {
    SingleInstance first(kName, m_dataDir);
    ASSERT_EQ(first.Claim(), SingleInstance::Claimed::First) << first.FailureReason().toStdString();
    char sleepName[] = "sleep", seconds[] = "30";
    char* argv[] = {sleepName, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
  }
  UseRuntimeFolder("runtime-2");
  SingleInstance next(kName, m_dataDir);
  EXPECT_EQ(next.Claim(), SingleInstance::Claimed::First);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// A start while the first game has no window yet waits a moment for it, and
// says so when it does not come.
TEST_F(InstanceFolderTest, ASecondStartWaitsForTheFirstGamesWindow) {
  UseRuntimeFolder("runtime");
  std::atomic<int> asked{0};
  FirstGame first(m_dataDir, [&asked] { return ++asked >= 3; });  // its window shows at the third look
  ASSERT_EQ(first.claimed, SingleInstance::Claimed::First) << first.Reason();
  SingleInstance second(kName, m_dataDir);
  ASSERT_EQ(second.Claim(), SingleInstance::Claimed::Running);
  EXPECT_EQ(second.AskFirstToComeForward(3000), SingleInstance::Answer::Forward);
  EXPECT_EQ(asked, 3);

  FirstGame starting(m_root.filePath(QStringLiteral("b/kessel3/")).toStdString(), [] { return false; },
                     QStringLiteral("quillan-test-b"));
  ASSERT_EQ(starting.claimed, SingleInstance::Claimed::First) << starting.Reason();
  SingleInstance third(QStringLiteral("quillan-test-b"), m_root.filePath(QStringLiteral("b/kessel3/")).toStdString());
  ASSERT_EQ(third.Claim(), SingleInstance::Claimed::Running);
  EXPECT_EQ(third.AskFirstToComeForward(500), SingleInstance::Answer::Starting);
}

// A lock file that is not a plain file of ours: no start, and the reason.
TEST_F(InstanceFolderTest, ADataFolderThatCannotBeLockedStopsTheStart) {
  UseRuntimeFolder("runtime");
  QDir().mkpath(QString::fromStdString(m_dataDir));
  const QString lock = QString::fromStdString(m_dataDir) + QStringLiteral("quillan.lock");
  for (const char* what : {"symbolic link", "folder"}) {
    SCOPED_TRACE(what);
    QFile::remove(lock);
    QDir().rmdir(lock);
    if (std::string(what) == "folder")
      QDir().mkpath(lock);
    else
      QFile::link(m_root.filePath(QStringLiteral("elsewhere")), lock);
    SingleInstance instance(kName, m_dataDir);
    EXPECT_EQ(instance.Claim(), SingleInstance::Claimed::DataFolderUnusable);
    EXPECT_TRUE(instance.FailureReason().contains(lock)) << instance.FailureReason().toStdString();
  }
  EXPECT_FALSE(QFile::exists(m_root.filePath(QStringLiteral("elsewhere"))));
}

TEST_F(InstanceFolderTest, WithoutARuntimeFolderALockPlantedInTheSharedFolderIsIgnored) {
  BreakRuntimeFolder();
  // What another account could leave in the shared folder: a lock held by a live process.
  QLockFile planted(QDir(m_shared).filePath(kName + QStringLiteral(".lock")));
  ASSERT_TRUE(planted.tryLock(0));
  const QStringList sharedBefore = QDir(m_shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

  SingleInstance instance(kName, m_dataDir);
  ASSERT_EQ(instance.Claim(), SingleInstance::Claimed::First) << instance.FailureReason().toStdString();
  EXPECT_EQ(instance.Folder(), DataRun());
  EXPECT_EQ(ModeOf(DataRun()), 0700u);
  EXPECT_TRUE(QFile::exists(QDir(DataRun()).filePath(kName + QStringLiteral(".lock"))));
  EXPECT_TRUE(QFile::exists(QDir(DataRun()).filePath(kName)));  // the socket
  EXPECT_EQ(QDir(m_shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), sharedBefore);
}

TEST_F(InstanceFolderTest, WithNoPrivateFolderTheStartFailsWithTheReason) {
  BreakRuntimeFolder();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string dataDir;
  };
  const QString blocker = m_root.filePath(QStringLiteral("blocker"));
  WriteFile(blocker);
  const Case cases[] = {
      {"no data folder", [] {}, ""},
      {"the data folder cannot be made", [] {}, (blocker + QStringLiteral("/kessel3/")).toStdString()},
      {"its run folder is open to others",
       [this] {
         QDir().mkpath(DataRun());
         chmod(QFile::encodeName(DataRun()).constData(), 0777);
       },
       m_dataDir},
  };
  for (const Case& c : cases) {
    c.arrange();
    SingleInstance instance(kName, c.dataDir);
    EXPECT_EQ(instance.Claim(), SingleInstance::Claimed::Failed) << c.what;
    EXPECT_FALSE(instance.FailureReason().isEmpty()) << c.what;
    EXPECT_TRUE(instance.Folder().isEmpty()) << c.what;
  }
  EXPECT_TRUE(QDir(m_shared).entryList({kName + QStringLiteral("*")}).isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The single-instance lock and socket never sit in a folder another account
// can write: the runtime folder when it is private, else a private folder in
// the data folder, else no start at all, with the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "app/single_instance.h"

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

  QTemporaryDir m_root;
  QString m_shared;
  std::string m_dataDir;
  std::vector<std::pair<const char*, QByteArray>> m_saved;
};

TEST_F(InstanceFolderTest, APrivateRuntimeFolderIsUsed) {
  const QString runtime = m_root.filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  chmod(QFile::encodeName(runtime).constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  SingleInstance first(kName, m_dataDir);
  ASSERT_EQ(first.Claim(), SingleInstance::Claimed::First) << first.FailureReason().toStdString();
  EXPECT_EQ(first.Folder(), runtime);
  EXPECT_TRUE(QFile::exists(QDir(runtime).filePath(kName + QStringLiteral(".lock"))));

  SingleInstance second(kName, m_dataDir);
  EXPECT_EQ(second.Claim(), SingleInstance::Claimed::Running);
  EXPECT_TRUE(second.AskFirstToComeForward());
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

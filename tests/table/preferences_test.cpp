// The preferences file: defaults when it is missing, unreadable or damaged
// (never in the way of the game), owner-only when written, other keys kept;
// and the 电脑不看牌 item that stores its choice there and hands it on.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "players/roster.h"
#include "support/recording_table.h"
#include "table/fair_play_item.h"
#include "table/preferences.h"
#include "table/worker/computer_turn_runner.h"

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  // Path joins the temporary folder, m_config and a fixed tail, so with the default m_config the
  // file is <tmp>/config/kessel3/quillan.conf; a case that changes m_config reads a file no
  // earlier case touched.
  QString Path() const { return m_dir.path() + QLatin1Char('/') + m_config + QStringLiteral("/kessel3/quillan.conf"); }
  void WriteFile(const QByteArray& bytes) {
    // The temporary folder starts empty, so the folders down to the file are made first; a failed
    // open ends only this helper, not the calling test.
    QDir().mkpath(QFileInfo(Path()).absolutePath());
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // An unopenable or missing file reads as an empty array, the same as an empty file.
  QByteArray ReadFile() {
    QFile f(Path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Only names are returned, not paths; callers join them to the file's folder themselves.
  QStringList Aside() const {
    return QDir(QFileInfo(Path()).absolutePath()).entryList({QStringLiteral("quillan.conf.damaged-*")});
  }

  QTemporaryDir m_dir;
  QString m_config = QStringLiteral("config");  // Qt keeps what it read of a path: one per case
};

// Reading alone must not create the file: the defaults are fair play off and an empty note.
TEST_F(PreferencesTest, MissingFileGivesTheDefaultsAndIsNotCreatedByReading) {
  const Preferences prefs(Path());
  EXPECT_FALSE(prefs.FairComputers());
  EXPECT_TRUE(prefs.Note().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(PreferencesTest, AChoiceIsWrittenOwnerOnlyAndReadBack) {
  {
    Preferences prefs(Path());
    prefs.SetFairComputers(true);
  }
  const QFileInfo file(Path());
  ASSERT_TRUE(file.exists());
  EXPECT_EQ(file.permissions() & 0x0077, 0) << "group or others may use the file";  // the ...Group/...Other bits
  EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & 0x0077, 0) << "group or others may enter the folder";
  // Each Preferences(Path()) here is a new object that reads the file afresh, so the
  // true-then-false round trip goes through the file rather than one object's memory.
  EXPECT_TRUE(Preferences(Path()).FairComputers());
  Preferences(Path()).SetFairComputers(false);
  EXPECT_FALSE(Preferences(Path()).FairComputers());
}

TEST_F(PreferencesTest, KeysOfOtherFeaturesSurviveAWrite) {
  // The prewritten sections are ones Preferences does not use; after its write QSettings must
  // still find them beside computers/fair.
  WriteFile("[tracker]\nshown=true\n[language]\nname=en\n");
  Preferences(Path()).SetFairComputers(true);
  QSettings ini(Path(), QSettings::IniFormat);
  EXPECT_EQ(ini.value(QStringLiteral("tracker/shown")).toString(), QStringLiteral("true"));
  EXPECT_EQ(ini.value(QStringLiteral("language/name")).toString(), QStringLiteral("en"));
  EXPECT_EQ(ini.value(QStringLiteral("computers/fair")).toString(), QStringLiteral("true"));
}

// movedAside says whether the bad file must be moved to a quillan.conf.damaged-* copy (the two
// unparsable files) or left where it is (the third, whose syntax is fine but whose value is not a
// truth value).
TEST_F(PreferencesTest, BadFilesGiveTheDefaultsWithANoteAndLoseNothing) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool movedAside;
  };
  const Case cases[] = {
      {"a broken section", "[computers\nfair=true\n", true},
      {"an empty key", "\x01\x02\xff garbage\n=1\n", true},
      {"not a truth value", "[computers]\nfair=yes please\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case name becomes the folder, e.g. "a broken section/kessel3/quillan.conf", so each case
    // starts with its own file.
    m_config = QString::fromUtf8(c.what);
    WriteFile(c.bytes);
    Preferences prefs(Path());
    EXPECT_FALSE(prefs.FairComputers());
    EXPECT_FALSE(prefs.Note().isEmpty());
    const QStringList aside = Aside();
    if (c.movedAside) {
      // Exactly one copy is expected per case because every case writes into a folder of its own.
      ASSERT_EQ(aside.size(), 1);
      QFile kept(QFileInfo(Path()).absolutePath() + QLatin1Char('/') + aside.front());
      ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
      EXPECT_EQ(kept.readAll(), c.bytes) << "the damaged copy is kept as it was";
    } else {
      EXPECT_TRUE(aside.isEmpty());
      // Checked before the choice below is written: a file with only a bad value keeps its bytes.
      EXPECT_EQ(ReadFile(), c.bytes);
    }
    // The game goes on: a choice made now is kept.
    prefs.SetFairComputers(true);
    // A fresh read proves the choice reached the file whether the bad one was moved aside or left
    // in place.
    EXPECT_TRUE(Preferences(Path()).FairComputers());
  }
}

TEST_F(PreferencesTest, AnUnreadablePathIsLeftAlone) {
  // A folder where the file should be: nothing can be read, nothing is written.
  ASSERT_TRUE(QDir().mkpath(Path()));
  Preferences prefs(Path());
  EXPECT_FALSE(prefs.Note().isEmpty());
  prefs.SetFairComputers(true);
  EXPECT_TRUE(prefs.FairComputers()) << "the choice lasts the run";
  EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(PreferencesTest, AnEmptyPathKeepsChoicesInMemory) {
  // An empty path means no file at all: choices live in the object and, unlike a damaged file,
  // leave no note.
  Preferences prefs{QString()};
  prefs.SetFairComputers(true);
  EXPECT_TRUE(prefs.FairComputers());
  EXPECT_TRUE(prefs.Note().isEmpty());
}

TEST_F(PreferencesTest, TheFairItemShowsStoresAndHandsOnTheChoice) {
  // The choice is written first so the item must take its checked state from the preferences and
  // pass fairness to the runner when it is built.
  Preferences(Path()).SetFairComputers(true);
  Preferences prefs(Path());
  TableDeal deal;
  RecordingTable table(deal);
  ComputerTurnRunner runner(deal, table, nullptr);
  QAction item(QStringLiteral("电脑不看牌(&F)"));
  FairPlayItem fair(&item, prefs, runner);
  EXPECT_TRUE(item.isCheckable());
  EXPECT_TRUE(item.isChecked());
  EXPECT_TRUE(runner.Fairness().on);

  // Apply pushes the item's checked state both to the runner and to the preferences file, as the
  // two checks after it show.
  item.trigger();  // the user unchecks it
  fair.Apply();
  EXPECT_FALSE(runner.Fairness().on);
  EXPECT_FALSE(Preferences(Path()).FairComputers());
}

TEST_F(PreferencesTest, TheStrengthIsOneOfThreeAndAnythingElseGivesTheStandardOne) {
  // With no file the strength is 1; a written 2 is read back as 2.
  EXPECT_EQ(Preferences(Path()).FairStrength(), 1);
  Preferences(Path()).SetFairStrength(2);
  EXPECT_EQ(Preferences(Path()).FairStrength(), 2);
  for (const char* bad : {"3", "-1", "strong", ""}) {
    SCOPED_TRACE(bad);
    // Each bad value gets its own folder, e.g. "bad-3"; the empty value gives "bad-".
    m_config = QStringLiteral("bad-") + QString::fromLatin1(bad);
    // fair=true follows the bad strength so the test can show one bad key does not stop the others
    // being read.
    WriteFile(QByteArray("[computers]\nfairStrength=") + bad + "\nfair=true\n");
    const Preferences prefs(Path());
    EXPECT_EQ(prefs.FairStrength(), 1);
    EXPECT_FALSE(prefs.Note().isEmpty());
    EXPECT_TRUE(prefs.FairComputers()) << "the other choices are read all the same";
  }
}

TEST_F(PreferencesTest, TheStrengthsAreOfferedWhileTheComputersDoNotLookAndAreHandedOn) {
  Preferences prefs(Path());
  TableDeal deal;
  RecordingTable table(deal);
  ComputerTurnRunner runner(deal, table, nullptr);
  QAction item(QStringLiteral("电脑不看牌(&F)"));
  QAction menu(QStringLiteral("电脑强度(&G)"));
  QAction weak(QStringLiteral("较弱(&W)")), standard(QStringLiteral("标准(&N)")), strong(QStringLiteral("最强(&B)"));
  FairPlayItem fair(&item, prefs, runner, &menu, {&weak, &standard, &strong});
  // The strength menu follows the fair item, which starts unchecked because nothing was written;
  // standard, index 1, is the default.
  EXPECT_FALSE(menu.isEnabled()) << "no strengths while the computers look";
  EXPECT_TRUE(standard.isChecked());
  EXPECT_EQ(runner.Fairness().settings.strength, FairStrength::STANDARD);

  item.trigger();
  fair.Apply();
  EXPECT_TRUE(menu.isEnabled());
  strong.trigger();
  // The test calls ChooseStrength itself after the trigger; index 2 must reach the runner as
  // STRONG and the file as 2.
  fair.ChooseStrength(2);
  EXPECT_TRUE(strong.isChecked());
  EXPECT_FALSE(standard.isChecked());
  EXPECT_TRUE(runner.Fairness().on);
  EXPECT_EQ(runner.Fairness().settings.strength, FairStrength::STRONG);
  EXPECT_EQ(Preferences(Path()).FairStrength(), 2);

  weak.trigger();  // one of three: choosing one clears the others
  EXPECT_FALSE(strong.isChecked());
}

}  // namespace

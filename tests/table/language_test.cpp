// The language: chosen from the player's choice and the system locale, kept
// in the preferences by 设置 → 语言, and installed as Qt translations.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "flow/bidding_flow.h"
#include "rules/bidding.h"
#include "table/language_menu.h"
#include "table/preferences.h"
#include "table/program_files.h"
#include "table/table_menu.h"
#include "table/texts/rules_texts.h"
#include "widgets/ui_language.h"

namespace {

// Under Automatic the first system locale decides: "zh-CN" before "en-US" gives Chinese but
// "en-US" before "zh-CN" gives English, any zh form gives Chinese, and every other locale, "C" or
// no locale at all gives English; an explicit Chinese or English choice overrides the locale in
// both directions.
TEST(LanguageTest, TheSystemLocaleDecidesUnlessThePlayerChose) {
  const struct {
    LanguageChoice choice;
    QStringList system;
    UiLanguage shown;
  } cases[] = {
      {LanguageChoice::Automatic, {QStringLiteral("zh-CN"), QStringLiteral("en-US")}, UiLanguage::Chinese},
      {LanguageChoice::Automatic, {QStringLiteral("zh-TW")}, UiLanguage::Chinese},
      {LanguageChoice::Automatic, {QStringLiteral("zh-Hans-SG")}, UiLanguage::Chinese},
      {LanguageChoice::Automatic, {QStringLiteral("zh")}, UiLanguage::Chinese},
      {LanguageChoice::Automatic, {QStringLiteral("en-US"), QStringLiteral("zh-CN")}, UiLanguage::English},
      {LanguageChoice::Automatic, {QStringLiteral("de-DE")}, UiLanguage::English},
      {LanguageChoice::Automatic, {QStringLiteral("ja-JP")}, UiLanguage::English},
      {LanguageChoice::Automatic, {QStringLiteral("C")}, UiLanguage::English},
      {LanguageChoice::Automatic, {}, UiLanguage::English},
      {LanguageChoice::Chinese, {QStringLiteral("en-US")}, UiLanguage::Chinese},
      {LanguageChoice::English, {QStringLiteral("zh-CN")}, UiLanguage::English},
  };
  for (const auto& c : cases) {
    // Labels each failure with the locales joined by commas and the choice's code, since all
    // eleven cases run in one test.
    SCOPED_TRACE(c.system.join(QLatin1Char(',')).toStdString() + " choice " +
                 LanguageChoiceCode(c.choice).toStdString());
    EXPECT_EQ(LanguageFor(c.choice, c.system), c.shown);
  }
}

// Each of the three choices survives being written as a code and parsed back; parsing is exact, so
// spellings such as "EN", "zh_CN" or "english" and unknown codes like "fr" fall back to Automatic.
TEST(LanguageTest, ChoiceCodesRoundTripAndAnythingElseIsAutomatic) {
  for (LanguageChoice c : {LanguageChoice::Automatic, LanguageChoice::Chinese, LanguageChoice::English})
    EXPECT_EQ(ParseLanguageChoice(LanguageChoiceCode(c)), c);
  for (const char* odd : {"", "EN", "fr", "zh_CN", "english"})
    EXPECT_EQ(ParseLanguageChoice(QString::fromLatin1(odd)), LanguageChoice::Automatic) << odd;
}

// With English installed, translate() maps the Chinese source text of the TableMenu context to
// "&Game"; after switching back it returns the source text unchanged, which shows the English
// translation was removed.
TEST(LanguageTest, EnglishIsInstalledAndRemoved) {
  ShowLanguage(UiLanguage::English);
  EXPECT_EQ(ShownLanguage(), UiLanguage::English);
  EXPECT_EQ(QCoreApplication::translate("TableMenu", "游戏(&N)"), QStringLiteral("&Game"));
  ShowLanguage(UiLanguage::Chinese);
  EXPECT_EQ(ShownLanguage(), UiLanguage::Chinese);
  EXPECT_EQ(QCoreApplication::translate("TableMenu", "游戏(&N)"), QStringLiteral("游戏(&N)"));
}

// A reader lost in the other language finds his own by its own name.
TEST(LanguageTest, EachLanguageIsNamedInItselfInEveryLanguage) {
  // The menu is built anew under each shown language, so its action texts are taken under that
  // language.
  for (UiLanguage shown : {UiLanguage::Chinese, UiLanguage::English}) {
    ShowLanguage(shown);
    QWidget parent;
    const TableMenu menu = BuildTableMenu(&parent);
    const QString chinese = menu.actions.value(CMD_LANGUAGE_CHINESE)->text();
    const QString english = menu.actions.value(CMD_LANGUAGE_ENGLISH)->text();
    EXPECT_TRUE(chinese.contains(QStringLiteral("中文"))) << chinese.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("English"))) << english.toStdString();
  }
  // Restores Chinese so that later tests, which expect the Chinese source texts, do not inherit
  // the language set here.
  ShowLanguage(UiLanguage::Chinese);
}

// In English the key card is the 4 of hearts, and it is its holder who bids
// and leads first, not the card.
TEST(LanguageTest, TheHolderOfTheFourOfHeartsBidsAndLeadsFirst) {
  ShowLanguage(UiLanguage::English);
  for (StatusKind kind : {StatusKind::BIDDING, StatusKind::KEY_HOLDER_LEADS}) {
    // simplified() turns line breaks and runs of spaces into single spaces, so the phrases are
    // found even when the status text wraps them across lines.
    const QString shown = RulesTexts::Status(Note(kind), DealState()).simplified();
    EXPECT_TRUE(shown.contains(QStringLiteral("holder")) && shown.contains(QStringLiteral("4 of hearts")))
        << shown.toStdString();
    // Rejects the word-for-word wording in any letter case.
    EXPECT_FALSE(shown.contains(QStringLiteral("heart 4"), Qt::CaseInsensitive)) << shown.toStdString();
  }
  ShowLanguage(UiLanguage::Chinese);
}

// When nobody bid, the status text says why the first bidder digs, in both
// languages, before the usual words of whose turn it is.
TEST(LanguageTest, NobodyBidIsToldBeforeWhoseTurnItIs) {
  // The reason line every Chinese status below must begin with when nobody bid.
  const std::string line = "无人叫分: 首叫者1分挖坑\n";
  DealState s;
  // Seat 2's nickname fills the waiting text, as in "等待\nAnn\n出牌 ...".
  std::strcpy(s.m_player[2].nickname, "Ann");
  StatusNote waiting = WaitingFor(2);
  waiting.nobodyBid = true;
  StatusNote yourTurn = Note(StatusKind::YOUR_TURN);
  yourTurn.nobodyBid = true;
  const struct {
    StatusNote note;
    bool autoPlay;
    std::string text;
  } cases[] = {{waiting, false, line + "等待\nAnn\n出牌 ..."},
               {yourTurn, false, line + "请出牌\n单击选择要出的牌\n双击桌面空白处取消选择"},
               {waiting, true, "托管中\n" + line + "等待\nAnn\n出牌 ..."}};
  for (const auto& [note, autoPlay, text] : cases) {
    ShowLanguage(UiLanguage::Chinese);
    // Under 托管 the marked text keeps to four lines.
    const std::string shown = RulesTexts::Status(note, s, autoPlay).toStdString();
    // Only as much of the expected text as was shown is compared, so a status cut short still
    // matches; in the third case "托管中" takes the first line and "出牌 ..." may be dropped.
    EXPECT_EQ(shown, text.substr(0, shown.size()));
    ShowLanguage(UiLanguage::English);
    const QString english = RulesTexts::Status(note, s, autoPlay);
    EXPECT_TRUE(english.contains(QStringLiteral("No bids: opener digs at 1\n"))) << english.toStdString();
    // Code points from U+2E80 upward hold the CJK ranges, so this finds any Chinese character left
    // in the English text.
    EXPECT_FALSE(std::any_of(english.begin(), english.end(), [](QChar c) { return c.unicode() >= 0x2e80; }))
        << english.toStdString();
  }
  ShowLanguage(UiLanguage::Chinese);
}

TEST(LanguageTest, TheManualOpensInTheShownLanguage) {
  ShowLanguage(UiLanguage::English);
  EXPECT_TRUE(ManualPath().endsWith(QStringLiteral("/manual.en.html"))) << ManualPath().toStdString();
  ShowLanguage(UiLanguage::Chinese);
  EXPECT_TRUE(ManualPath().endsWith(QStringLiteral("/manual.html"))) << ManualPath().toStdString();
}

// Each test gets a fresh temporary directory, so the settings file starts absent; Stored reads the
// raw value under "language/name" with QSettings directly, without what Preferences does to it.
class LanguageFileTest : public ::testing::Test {
 protected:
  QString Path() const { return m_dir.path() + QStringLiteral("/kessel3/quillan.conf"); }
  QString Stored() const { return QSettings(Path(), QSettings::IniFormat).value(QStringLiteral("language/name")).toString(); }
  QTemporaryDir m_dir;
};

TEST_F(LanguageFileTest, TheChoiceIsKeptBesideOtherKeys) {
  // With no file yet the language reads as "auto"; each short-lived Preferences writes to the same
  // INI file, so the later object sees both the flag and the language, and no note is raised.
  EXPECT_EQ(Preferences(Path()).Language(), QStringLiteral("auto"));
  Preferences(Path()).SetFairComputers(true);
  Preferences(Path()).SetLanguage(QStringLiteral("en"));
  const Preferences prefs(Path());
  EXPECT_EQ(prefs.Language(), QStringLiteral("en"));
  EXPECT_TRUE(prefs.FairComputers());
  EXPECT_TRUE(prefs.Note().isEmpty());
}

TEST_F(LanguageFileTest, AnUnknownLanguageGivesAutomaticWithANoteAndStaysUntilChanged) {
  {
    QSettings ini(Path(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("language/name"), QStringLiteral("klingon"));
  }
  // An unknown stored value reads as "auto" with a note, yet the file keeps "klingon" until
  // SetLanguage replaces it.
  Preferences prefs(Path());
  EXPECT_EQ(prefs.Language(), QStringLiteral("auto"));
  EXPECT_FALSE(prefs.Note().isEmpty());
  EXPECT_EQ(Stored(), QStringLiteral("klingon"));
  prefs.SetLanguage(QStringLiteral("zh"));
  EXPECT_EQ(Stored(), QStringLiteral("zh"));
}

// Closes every message box that opens, counting them.
struct BoxCounter {
  // Every 5 ms the timer looks for a modal message box, records its text and clicks OK; the timer
  // fires inside the box's own modal loop, so a box opened by Choose does not block the test.
  BoxCounter() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    timer.start();
  }
  QStringList texts;
  QTimer timer;
};

TEST_F(LanguageFileTest, TheMenuShowsStoresAndSaysWhenTheNextStartChangesTheLanguage) {
  ShowLanguage(UiLanguage::Chinese);
  Preferences(Path()).SetLanguage(QStringLiteral("en"));
  Preferences prefs(Path());
  QAction automatic, chinese, english;
  // The actions are given in the order automatic, Chinese, English, with no parent and zh-CN as
  // the only system locale; the checked action follows the stored "en".
  LanguageMenu menu({&automatic, &chinese, &english}, prefs, nullptr, {QStringLiteral("zh-CN")});
  EXPECT_FALSE(automatic.isChecked());
  EXPECT_FALSE(chinese.isChecked());
  EXPECT_TRUE(english.isChecked());

  BoxCounter boxes;
  menu.Choose(LanguageChoice::Automatic);  // Chinese here, as shown now: nothing to say
  EXPECT_EQ(Stored(), QStringLiteral("auto"));
  EXPECT_TRUE(automatic.isChecked());
  EXPECT_TRUE(boxes.texts.isEmpty());

  // English differs from the Chinese shown now, so exactly one box opens, telling that the change
  // comes at the next start.
  menu.Choose(LanguageChoice::English);
  EXPECT_EQ(Stored(), QStringLiteral("en"));
  EXPECT_TRUE(english.isChecked());
  EXPECT_FALSE(automatic.isChecked());
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("下次启动"))) << boxes.texts[0].toStdString();
}

}  // namespace

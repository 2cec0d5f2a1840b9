// The manual beside the program tells what the game does: when the records
// reach the disk, and (in Chinese and in English) every key combination that
// reveals the computers' cards.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "players/dialogs/reveal_key.h"

namespace {

QString Manual(const char* name = "manual.html") {
  QFile file(QStringLiteral(QUILLAN_BIN_DIR "/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the build copies the manual beside the program";
  return QString::fromUtf8(file.readAll());
}

TEST(Manual, SaysTheRecordsAreSavedAtEveryDealEndForfeitAndClose) {
  int statements = 0;
  for (const QString& sentence : Manual().split(QStringLiteral("。"))) {
    if (!sentence.contains(QStringLiteral("时保存")) && !sentence.contains(QStringLiteral("时写入"))) continue;
    ++statements;
    for (const char* when : {"每局结束", "认输", "关闭窗口"})
      EXPECT_TRUE(sentence.contains(QString::fromUtf8(when))) << when << " missing in: " << sentence.toStdString();
  }
  EXPECT_GE(statements, 1);
}

class EveryManual : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryManual, NamesEveryRevealKeyCombination) {
  // Each written combination, as the set of its keys: <kbd>Ctrl</kbd>+<kbd>Alt</kbd>+<kbd>F8</kbd>.
  static const QRegularExpression combination(QStringLiteral(R"((?:<kbd>[^<]+</kbd>\+)*<kbd>[^<]+</kbd>)"));
  static const QRegularExpression tags(QStringLiteral("</?kbd>"));
  QList<QSet<QString>> written;
  for (const QRegularExpressionMatch& m : combination.globalMatch(Manual(GetParam()))) {
    const QStringList keys = m.captured().remove(tags).split(QLatin1Char('+'));
    written.append(QSet<QString>(keys.begin(), keys.end()));
  }
  for (const QKeySequence& key : RevealKeySequences()) {
    const QStringList keys = key.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
    EXPECT_TRUE(written.contains(QSet<QString>(keys.begin(), keys.end())))
        << key.toString(QKeySequence::PortableText).toStdString() << " is not in the manual";
  }
}

INSTANTIATE_TEST_SUITE_P(ChineseAndEnglish, EveryManual, ::testing::Values("manual.html", "manual.en.html"));

}  // namespace

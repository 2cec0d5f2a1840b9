/*
 * Keeps the shown language in file-local state that every function here reads or replaces.
 * ShowLanguage drops the translators installed before, records the language and loads new ones.
 * ShownLanguage and SystemErrorText then read that record. ParseLanguageChoice, LanguageChoiceCode
 * and LanguageFor only map values; Automatic is settled from the first entry of the system
 * language list.
 */
#include "widgets/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <memory>

namespace {

// Chinese until ShowLanguage first runs, so SystemErrorText uses the system's own locale before
// then.
UiLanguage g_shown = UiLanguage::Chinese;
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

// Returns null when the file cannot be loaded, so the matching global stays empty and nothing is
// installed; only a loaded translator is installed.
std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

LanguageChoice ParseLanguageChoice(const QString& code) {
  if (code == QLatin1String("zh")) return LanguageChoice::Chinese;
  if (code == QLatin1String("en")) return LanguageChoice::English;
  // The comparison is exact and case-sensitive, so "ZH", "" or "fr" all fall back to Automatic.
  return LanguageChoice::Automatic;
}

QString LanguageChoiceCode(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::Chinese: return QStringLiteral("zh");
    case LanguageChoice::English: return QStringLiteral("en");
    case LanguageChoice::Automatic: break;
  }
  return QStringLiteral("auto");
}

UiLanguage LanguageFor(LanguageChoice choice, const QStringList& systemLanguages) {
  if (choice == LanguageChoice::Chinese) return UiLanguage::Chinese;
  if (choice == LanguageChoice::English) return UiLanguage::English;
  // value(0) gives an empty name for an empty list, which is not a Chinese locale and so picks
  // English; "zh-TW" picks Chinese and "en-US" English.
  const QString first = systemLanguages.value(0);
  return QLocale(first).language() == QLocale::Chinese ? UiLanguage::Chinese : UiLanguage::English;
}

void ShowLanguage(UiLanguage language) {
  // Removed from the application as they are destroyed.
  g_program.reset();
  // Both are reset before any new load, so a language whose files are missing never keeps the
  // previous language's translations.
  g_qt.reset();
  g_shown = language;
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == UiLanguage::English) {
    g_program = Load(QStringLiteral("quillan_en"), QStringLiteral(":/i18n"));
    // Qt's own texts are English already; its file, when present, settles the details.
    g_qt = Load(QStringLiteral("qtbase_en"), qtFolder);
  } else {
    // Only Qt's file is loaded here because the program's texts are written in Chinese.
    g_qt = Load(QStringLiteral("qtbase_zh_CN"), qtFolder);
  }
}

UiLanguage ShownLanguage() { return g_shown; }

QString SystemErrorText(int error) {
  if (g_shown == UiLanguage::English) {
    // Created on the first English call and kept for the process. If newlocale fails, the code
    // falls through to strerror in the current locale.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (english) return QString::fromLocal8Bit(strerror_l(error, english));
  }
  return QString::fromLocal8Bit(std::strerror(error));
}

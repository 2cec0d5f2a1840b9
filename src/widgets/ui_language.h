// The language the program shows: its texts (Qt translations, Chinese being
// the source language) and its pictures with words. Chosen once at start-up
// from the player's choice and the system locale.
#pragma once

#include <QString>
#include <QStringList>

enum class UiLanguage { Chinese, English };

// The player's choice as kept in the preferences: "auto", "zh" or "en".
enum class LanguageChoice { Automatic, Chinese, English };
LanguageChoice ParseLanguageChoice(const QString& code);  // anything else: Automatic
QString LanguageChoiceCode(LanguageChoice choice);

// Automatic follows the system's first user-interface language (such as
// QLocale::system().uiLanguages() gives): Chinese for any Chinese locale,
// English for every other one.
UiLanguage LanguageFor(LanguageChoice choice, const QStringList& systemLanguages);

// Installs the program's and Qt's own translations for `language` into the
// running application, replacing those installed before, and chooses the
// pictures. Chinese needs no translation of the program's texts.
void ShowLanguage(UiLanguage language);
UiLanguage ShownLanguage();

// The system's words for an errno value; in English when English is shown,
// whatever the system's locale.
QString SystemErrorText(int error);

/*
 * Makes the three language actions an exclusive group and checks the stored choice. Choosing one
 * stores its code, and the player is told a restart is needed only when the resolved language
 * differs from the language now shown.
 */
#include "table/language_menu.h"

#include <QAction>
#include <QActionGroup>

#include "table/preferences.h"
#include "widgets/message_box.h"

namespace {
// Order matches `items`: item i stands for kChoices[i].
constexpr LanguageChoice kChoices[3] = {LanguageChoice::Automatic, LanguageChoice::Chinese,
                                        LanguageChoice::English};
}  // namespace

LanguageMenu::LanguageMenu(const std::array<QAction*, 3>& items, Preferences& preferences, QWidget* window,
                           QStringList systemLanguages)
    : m_items(items), m_preferences(preferences), m_window(window), m_systemLanguages(std::move(systemLanguages)) {
  // Parented to the first action, so the group is deleted with it.
  auto* group = new QActionGroup(items[0]);
  for (QAction* item : m_items) {
    item->setCheckable(true);
    group->addAction(item);
  }
  Check(ParseLanguageChoice(m_preferences.Language()));
}

void LanguageMenu::Check(LanguageChoice choice) {
  for (int i = 0; i < 3; ++i) m_items[i]->setChecked(kChoices[i] == choice);
}

void LanguageMenu::Choose(LanguageChoice choice) {
  Check(choice);
  m_preferences.SetLanguage(LanguageChoiceCode(choice));
  // The window's texts and pictures were made for the language it started in.
  if (LanguageFor(choice, m_systemLanguages) != ShownLanguage())
    InfoBox(m_window, InfoCaption(), tr("新的语言将在下次启动游戏时生效。"));
}

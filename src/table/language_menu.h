// 设置 → 语言: 自动, 中文 and English. The choice is kept in the preferences
// and takes effect when the game next starts; the player is told so when it
// changes what he will see.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <array>

#include "widgets/ui_language.h"

class Preferences;
class QAction;
class QWidget;

class LanguageMenu {
  Q_DECLARE_TR_FUNCTIONS(LanguageMenu)
 public:
  // `items` are 自动, 中文 and English; they become exclusive check items
  // showing the stored choice.
  LanguageMenu(const std::array<QAction*, 3>& items, Preferences& preferences, QWidget* window,
               QStringList systemLanguages = QLocale::system().uiLanguages());

  // The item for `choice` was chosen.
  void Choose(LanguageChoice choice);

 private:
  void Check(LanguageChoice choice);

  std::array<QAction*, 3> m_items;
  Preferences& m_preferences;
  QWidget* m_window;
  QStringList m_systemLanguages;
};

// What the documentation's picture tools share: the game's own pictures, the
// card and avatar libraries beside the tool, and the language they speak.
#pragma once

#include <QCoreApplication>
#include <QResource>
#include <QString>
#include <cstdio>

#include "widgets/ui_language.h"

#if QUILLAN_HAVE_OWN_RESOURCES
#include "own_resources.h"
#endif

inline bool IsPictureLanguage(const QString& language) {
  return language == QLatin1String("zh") || language == QLatin1String("en");
}

// Call once the application exists; `language` is "zh" or "en".
inline void PrepareForPictures(const QString& language) {
#if QUILLAN_HAVE_OWN_RESOURCES
  InitOwnResources();
#endif
  ShowLanguage(language == QLatin1String("en") ? UiLanguage::English : UiLanguage::Chinese);
  const QString bin = QCoreApplication::applicationDirPath();
  for (const char* file : {"/CardImg.rcc", "/avatar.rcc"})
    if (!QResource::registerResource(bin + file)) std::fprintf(stderr, "missing %s%s\n", qPrintable(bin), file);
}

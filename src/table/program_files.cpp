#include "table/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "widgets/ui_language.h"

QStringList ProgramFileFolders() {
  const QString appDir = QCoreApplication::applicationDirPath();
  return {appDir, QDir::cleanPath(appDir + QStringLiteral("/../share/quillan"))};
}

QString FindProgramFile(const QString& relativeName) {
  for (const QString& folder : ProgramFileFolders()) {
    const QString path = folder + QLatin1Char('/') + relativeName;
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

QString ManualPath() {
  // The English manual in English, the Chinese one when it is missing.
  QString path;
  if (ShownLanguage() == UiLanguage::English) path = FindProgramFile(QStringLiteral("manual.en.html"));
  if (path.isEmpty()) path = FindProgramFile(QStringLiteral("manual.html"));
  // A missing manual is the desktop's to report.
  if (path.isEmpty()) path = ProgramFileFolders().value(0) + QStringLiteral("/manual.html");
  return path;
}

#include "table/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

/*
 * Copies a file, and each companion (its name plus a suffix) that exists, into a QTemporaryDir
 * under the same base name. The copy's path is recorded only once every copy has succeeded.
 */
#include "history/private_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool PrivateCopy::Take(const std::string& file, const std::vector<std::string>& suffixes, std::string& error) {
  if (!m_folder.isValid()) {
    error = "cannot make a private copy: " + m_folder.errorString().toStdString();
    return false;
  }
  const QString from = QString::fromStdString(file);
  const QString to = QDir(m_folder.path()).filePath(QFileInfo(from).fileName());
  std::vector<std::string> parts{""};
  parts.insert(parts.end(), suffixes.begin(), suffixes.end());
  for (const std::string& suffix : parts) {
    const QString part = from + QString::fromStdString(suffix);
    // The empty suffix stands for the file itself, which must exist; a missing companion is
    // skipped.
    if (!suffix.empty() && !QFileInfo::exists(part)) continue;
    QFile source(part);
    if (!source.copy(to + QString::fromStdString(suffix))) {
      error = "cannot copy " + part.toStdString() + ": " + source.errorString().toStdString();
      return false;
    }
  }
  m_file = to.toStdString();
  return true;
}

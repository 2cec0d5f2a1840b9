// Files the program ships beside it: next to the executable in the build
// tree, in ../share/quillan once installed.
#pragma once

#include <QString>

// Full path of the first existing candidate; empty when none exists.
QString FindProgramFile(const QString& relativeName);
// The folders searched, in order.
QStringList ProgramFileFolders();
// The user manual in the shown language (manual.en.html or manual.html).
QString ManualPath();

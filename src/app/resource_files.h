// The two resource files beside the game: card pictures and avatars.
#pragma once

#include <QString>

// Registers the file found beside the executable (or in the installed
// share folder); false when it is missing or cannot be read.
bool RegisterResourceFile(const QString& fileName);

// The per-user data folder and its creation.
#pragma once

#include <string>

// $XDG_DATA_HOME/kessel3/ (or ~/.local/share/kessel3/), ending in '/'.
std::string DataFolderPath();
// Creates the folder and its missing parents (owner-only); true when a folder
// exists there afterwards (a trailing '/' is ignored).
bool CreateFolderPath(const std::string& path);
// Creates <data folder>/save and returns the data folder.
std::string InitDataFolder();

// Checks on the history file itself, before SQLite opens it.
#pragma once

#include <string>

// Whether anything, even a dangling link, bears this name.
bool FileExists(const std::string& path);

// The file owner-only, whatever the umask: other local accounts must not
// read or rewrite a player's deals. False when the path is not a plain file.
bool PrepareFile(const std::string& path, std::string& detail);

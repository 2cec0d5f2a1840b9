// Keeping a file aside under a name nobody else uses, so that a new file can
// take its place without destroying what the old one held.
#pragma once

#include <functional>
#include <string>

struct KeptCopy {
  std::string path;  // where the copy is; empty when none could be kept
  int error = 0;     // errno when it could not
};

// Moves the file to a name no one else uses; never replaces an existing file.
// Returns 0 or errno.
int MoveAsideWithoutReplacing(const std::string& from, const std::string& to);

// Keeps `file` as <file>.<what>-<UTC time>[-n], the first such name `keep`
// can take (`keep` returns 0, errno, or EEXIST when the name is taken).
KeptCopy KeepUnderNewName(const std::string& file, const char* what,
                          const std::function<int(const std::string&)>& keep);

// Moves `file` aside as <file>.damaged-<UTC time>[-n].
KeptCopy KeepDamagedCopy(const std::string& file);

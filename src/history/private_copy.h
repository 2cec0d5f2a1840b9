// A copy of a file and its companions in a private temporary folder, removed
// with the object: for reading a file in a way that would leave something
// beside the original.
#pragma once

#include <QTemporaryDir>
#include <string>
#include <vector>

class PrivateCopy {
 public:
  // Copies `file` and each existing `file + suffix`. False, with the reason in
  // `error`, when that cannot be done.
  bool Take(const std::string& file, const std::vector<std::string>& suffixes, std::string& error);
  // The copy of the file itself.
  const std::string& File() const { return m_file; }

 private:
  QTemporaryDir m_folder;  // owner-only, removed with everything in it
  std::string m_file;
};

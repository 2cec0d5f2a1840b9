// Files that a crash, a kill or a full disk never leave half written, and
// reading that never trusts what it finds: the settings file and the kept
// deal in progress both go through here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads at most `limit` bytes; returns 0 or an errno value. Never blocks on a
// FIFO and refuses anything but a regular file.
int ReadFileBytes(const std::string& path, std::uint64_t limit, std::vector<std::uint8_t>& bytes);

// Replaces `target` by a complete, flushed new file (owner-only) holding
// `bytes`: written to <target>.tmp-XXXXXX in the same folder, synced, renamed
// into place and the folder synced. Returns 0 or the errno of the step that
// failed; the old file is then untouched.
int ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes);

// Removes the <target>.tmp-XXXXXX files that a ReplaceFile killed midway left.
void RemoveStaleTemporaryFiles(const std::string& target);

// A new owner-only file holding `bytes`; never replaces an existing one.
// 0 or an errno value.
int WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

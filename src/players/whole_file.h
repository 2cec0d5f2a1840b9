// Files written whole: a crash, a kill or a full disk at any moment leaves
// either the old content or the new, never a torn file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Replaces `target` through an owner-only <target>.tmp-XXXXXX, flushed and
// renamed into place. 0, or the errno of the step that failed (the old file
// untouched, no temporary file left).
int ReplaceWholeFile(const std::string& target, const std::vector<std::uint8_t>& bytes);

// Removes what killed ReplaceWholeFile calls for `target` left behind: only
// plain files of this account named as those temporary files are. Whatever
// else lies there is somebody's and stays.
void RemoveLeftoverTemporaries(const std::string& target);

// A new owner-only file holding `bytes`; never replaces an existing one.
// 0 or an errno value.
int WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Reads at most `limit` bytes; 0 or an errno value. Never blocks on a FIFO
// and refuses anything but a regular file.
int ReadFileBytes(const std::string& path, std::uint64_t limit, std::vector<std::uint8_t>& bytes);

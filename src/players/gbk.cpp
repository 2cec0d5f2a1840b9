/*
 * Converts text between GBK and UTF-8 with iconv and reads and writes a record's fixed nickname
 * field. Decoding replaces bad bytes with U+FFFD, while encoding fails on any character GBK cannot
 * represent, so a name is refused rather than altered.
 */
#include "players/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

// Converts in one go; on an invalid input sequence either stops (strict) or
// substitutes and skips a byte.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& in,
                                   bool strict, const std::string& replacement) {
  iconv_t cd = iconv_open(to, from);
  // A converter that cannot be opened gives nullopt, which GbkToUtf8 turns into an empty string.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char buffer[256];
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  bool ok = true;
  // Output goes out through a 256-byte buffer; E2BIG only means the buffer filled, so the loop
  // goes on.
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Appended before the error check, so the text converted before a failing byte is kept.
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    if (strict) {
      ok = false;
      break;
    }
    // EILSEQ or EINVAL (truncated sequence): skip one byte.
    out += replacement;
    ++inPtr;
    --inLeft;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::string GbkToUtf8(const std::string& gbk) {
  return Convert("UTF-8", "GBK", gbk, false, "\xEF\xBF\xBD").value_or(std::string());
}

std::optional<std::string> Utf8ToGbk(const std::string& utf8) {
  return Convert("GBK", "UTF-8", utf8, true, {});
}

int GbkLength(const std::string& utf8) {
  const auto gbk = Utf8ToGbk(utf8);
  return gbk ? static_cast<int>(gbk->size()) : -1;
}

std::string NicknameUtf8(const CARDPLAYER& p) {
  // Reads at most NICKNAME_BYTES - 1 bytes, so a field with no terminator still ends.
  const size_t n = strnlen(p.nickname, NICKNAME_BYTES - 1);
  return GbkToUtf8(std::string(p.nickname, n));
}

NicknameResult SetNickname(CARDPLAYER& p, const std::string& utf8) {
  if (utf8.empty()) return NicknameResult::Empty;
  const auto gbk = Utf8ToGbk(utf8);
  if (!gbk) return NicknameResult::NotEncodable;
  if (gbk->size() > static_cast<size_t>(MAX_NICKNAME_TEXT_BYTES)) return NicknameResult::TooLong;
  // An embedded zero byte would cut the stored name short when read back.
  if (gbk->find('\0') != std::string::npos) return NicknameResult::NotEncodable;
  // Zero-filled first, so the bytes after the name serve as its terminator.
  std::memset(p.nickname, 0, sizeof p.nickname);
  std::memcpy(p.nickname, gbk->data(), gbk->size());
  return NicknameResult::Ok;
}

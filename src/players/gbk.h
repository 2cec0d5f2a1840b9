// Nicknames are stored as GBK bytes; the rest of the program speaks UTF-8.
#pragma once

#include <optional>
#include <string>

#include "players/card_player.h"

// Invalid GBK sequences come out as U+FFFD rather than failing.
std::string GbkToUtf8(const std::string& gbk);
// nullopt when the text holds a character GBK cannot represent.
std::optional<std::string> Utf8ToGbk(const std::string& utf8);

// Number of GBK bytes of a UTF-8 text, or -1 when it cannot be encoded.
int GbkLength(const std::string& utf8);

// The record's nickname as UTF-8 (reads at most 31 bytes when no terminator).
std::string NicknameUtf8(const CARDPLAYER& p);

enum class NicknameResult { Ok, Empty, TooLong, NotEncodable };
// Stores the nickname as GBK, zero-filled; refuses empty, over-long (more than
// 30 GBK bytes) and unencodable names without touching the record.
NicknameResult SetNickname(CARDPLAYER& p, const std::string& utf8);

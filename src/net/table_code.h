// Table codes and seat tokens, drawn from the system's cryptographic random
// source: a code is what a creator shares, a token what lets a person take
// the seat back; neither can be guessed from the ones seen before.
#pragma once

#include <QString>

inline constexpr int TABLE_CODE_CHARS = 10;  // 50 bits

// Ten characters of 2-9 and A-Z without I and O, easy to read out and type.
QString NewTableCode();
// Upper case, blanks and dashes dropped: what a person types, as the server keeps it.
QString NormalizeTableCode(const QString& typed);
// 128 bits as 32 lower-case hex digits.
QString NewSeatToken();

/*
 * Checks conversion between UTF-8 and GBK and the fixed nickname buffer that stores GBK bytes: a
 * round trip, a 30-byte limit counted in GBK bytes rather than characters, and reading a buffer
 * that has no terminator.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "players/gbk.h"

namespace {

TEST(Gbk, RoundTripsChineseText) {
  const auto gbk = Utf8ToGbk("挖坑");
  ASSERT_TRUE(gbk);
  EXPECT_EQ(*gbk, "\xCD\xDA\xBF\xD3");
  EXPECT_EQ(GbkToUtf8(*gbk), "挖坑");
}

TEST(Gbk, NicknameLimitCountsGbkBytes) {
  CARDPLAYER p;
  // Fifteen ASCII bytes plus eight two-byte characters make 31 GBK bytes, one over the limit;
  // sixteen two-byte characters make 32.
  EXPECT_EQ(SetNickname(p, std::string(15, 'a') + "一二三四五六七八"), NicknameResult::TooLong);
  EXPECT_EQ(SetNickname(p, "一二三四五六七八九十一二三四五"), NicknameResult::Ok);  // 30 bytes
  EXPECT_EQ(std::strlen(p.nickname), 30u);
  EXPECT_EQ(SetNickname(p, "一二三四五六七八九十一二三四五六"), NicknameResult::TooLong);
  EXPECT_EQ(NicknameUtf8(p), "一二三四五六七八九十一二三四五");  // unchanged by the refusal
  EXPECT_EQ(SetNickname(p, ""), NicknameResult::Empty);
  EXPECT_EQ(SetNickname(p, "🂡"), NicknameResult::NotEncodable);
  EXPECT_EQ(SetNickname(p, "ab"), NicknameResult::Ok);
  EXPECT_EQ(p.nickname[2], '\0');
  EXPECT_EQ(p.nickname[3], '\0');  // the rest is cleared
}

TEST(Gbk, UnterminatedNicknameReadsAtMost31Bytes) {
  CARDPLAYER p;
  std::memset(p.nickname, 'x', sizeof p.nickname);
  EXPECT_EQ(NicknameUtf8(p), std::string(31, 'x'));
  EXPECT_EQ(GbkToUtf8("\xCD"), "\xEF\xBF\xBD");  // a cut sequence does not throw
}

}  // namespace

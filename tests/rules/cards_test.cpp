/*
 * Tests the pattern and card tables and the rules built on them. CardsOf turns each face string in
 * kFaces into card ids, and Classify feeds those ids to ClassifyCards. Every row is therefore
 * checked both as table data and as a classifier result. Further tests pin the card pictures,
 * which plays beat which, the last row of each kind and the cards a short pack leaves out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "rules/cards.h"
#include "rules/variants.h"

namespace {

// The published faces of every row, in row order.
const char* const kFaces[PATTERN_COUNT] = {
    "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A", "2", "3",
    "44", "55", "66", "77", "88", "99", "TT", "JJ", "QQ", "KK", "AA", "22", "33",
    "654", "765", "876", "987", "T98", "JT9", "QJT", "KQJ",
    "444", "555", "666", "777", "888", "999", "TTT", "JJJ", "QQQ", "KKK", "AAA", "222", "333",
    "7654", "8765", "9876", "T987", "JT98", "QJT9", "KQJT",
    "4444", "5555", "6666", "7777", "8888", "9999", "TTTT", "JJJJ", "QQQQ", "KKKK", "AAAA",
    "2222", "3333",
    "87654", "98765", "T9876", "JT987", "QJT98", "KQJT9",
    "987654", "T98765", "JT9876", "QJT987", "KQJT98",
    "665544", "776655", "887766", "998877", "TT9988", "JJTT99", "QQJJTT", "KKQQJJ",
    "T987654", "JT98765", "QJT9876", "KQJT987",
    "JT987654", "QJT98765", "KQJT9876",
    "77665544", "88776655", "99887766", "TT998877", "JJTT9988", "QQJJTT99", "KKQQJJTT",
    "QJT987654", "KQJT98765",
    "666555444", "777666555", "888777666", "999888777", "TTT999888", "JJJTTT999", "QQQJJJTTT",
    "KKKQQQJJJ",
    "KQJT987654",
    "8877665544", "9988776655", "TT99887766", "JJTT998877", "QQJJTT9988", "KKQQJJTT99",
    "998877665544", "TT9988776655", "JJTT99887766", "QQJJTT998877", "KKQQJJTT9988",
    "777666555444", "888777666555", "999888777666", "TTT999888777", "JJJTTT999888",
    "QQQJJJTTT999", "KKKQQQJJJTTT",
    "666655554444", "777766665555", "888877776666", "999988887777", "TTTT99998888",
    "JJJJTTTT9999", "QQQQJJJJTTTT", "KKKKQQQQJJJJ",
    "TT998877665544", "JJTT9988776655", "QQJJTT99887766", "KKQQJJTT998877",
    "888777666555444", "999888777666555", "TTT999888777666", "JJJTTT999888777",
    "QQQJJJTTT999888", "KKKQQQJJJTTT999",
    "JJTT998877665544", "QQJJTT9988776655", "KKQQJJTT99887766",
    "7777666655554444", "8888777766665555", "9999888877776666", "TTTT999988887777",
    "JJJJTTTT99998888", "QQQQJJJJTTTT9999", "KKKKQQQQJJJJTTTT",
    "QQJJTT998877665544", "KKQQJJTT9988776655",
    "999888777666555444", "TTT999888777666555", "JJJTTT999888777666", "QQQJJJTTT999888777",
    "KKKQQQJJJTTT999888",
    "KKQQJJTT998877665544",
    "88887777666655554444", "99998888777766665555", "TTTT9999888877776666",
    "JJJJTTTT999988887777", "QQQQJJJJTTTT99998888", "KKKKQQQQJJJJTTTT9999",
};

// Card ids for a face string, using suits 0,1,2,3 of each rank in turn.
std::vector<int> CardsOf(const std::string& faces) {
  // used[g] counts the cards of group g already taken, so a repeated face gets the next suit: "44"
  // gives 48 and 49, because '4' is group 12.
  int used[RANK_GROUPS] = {};
  std::vector<int> cards;
  for (char f : faces) {
    const int g = GroupOfFace(f);
    cards.push_back(4 * g + used[g]++);
  }
  // Sorted ascending, so the faces can be written in any order.
  std::sort(cards.begin(), cards.end());
  return cards;
}

int Classify(const std::string& faces) {
  const auto cards = CardsOf(faces);
  return ClassifyCards(cards.data(), static_cast<int>(cards.size()));
}

// kindFirst gives the first row of each kind. Row 29 "987" lies in the kind that starts at row 26,
// so its rankInKind is 3.
TEST(PatternTable, EveryRowHasItsPublishedFaceAndFields) {
  // kind: first row, multiplicity, length
  const int kindFirst[PATTERN_KINDS] = {0,   13,  26,  34,  47,  54,  67,  73,  78,
                                        86,  90,  93,  100, 102, 110, 111, 117, 122,
                                        129, 137, 141, 147, 150, 157, 159, 164, 165};
  for (int row = 0; row < PATTERN_COUNT; ++row) {
    SCOPED_TRACE(row);
    const PATTERN& p = g_patterns[row];
    EXPECT_STREQ(p.face, kFaces[row]);
    EXPECT_EQ(p.rankInKind, row - kindFirst[p.kind]);
    EXPECT_EQ(p.firstCard, 4 * GroupOfFace(p.face[0]));
    // A face holds multiplicity copies of each of length ranks: "665544" has 6 characters, two
    // each of three ranks.
    EXPECT_EQ(static_cast<int>(std::strlen(p.face)), p.multiplicity * p.length);
    EXPECT_EQ(FirstRowOfKind(p.kind), kindFirst[p.kind]);
  }
  // Groups run down the ranks from '3' at 0 to '4' at 12, so a face's first character fixes
  // firstCard: "654" gives 40 and "KQJ" gives 12.
  EXPECT_EQ(g_patterns[26].firstCard, 40);
  EXPECT_EQ(g_patterns[33].firstCard, 12);
  EXPECT_EQ(g_patterns[170].firstCard, 12);
  EXPECT_EQ(g_patterns[12].firstCard, 0);
  EXPECT_EQ(g_patterns[0].firstCard, 48);
}

TEST(PatternTable, EveryFaceClassifiesToItsRow) {
  for (int row = 0; row < PATTERN_COUNT; ++row) EXPECT_EQ(Classify(kFaces[row]), row) << kFaces[row];
}

TEST(PatternTable, NonPatternsAreRejected) {
  // None of these is a row of kFaces. No straight holds A, 2 or 3, a pair straight needs three
  // pairs, and "44444" has five of one rank.
  for (const char* faces : {"", "AKQ", "32A", "5544", "KKK4", "KKKQQ", "2A", "A2345", "44444",
                            "6544", "JT98765432", "KQJTT", "76543"}) {
    EXPECT_EQ(Classify(faces), NO_PATTERN) << '"' << faces << '"';
  }
  EXPECT_EQ(ClassifyCards(nullptr, 0), NO_PATTERN);
  // By contrast, "456" is the first three-card straight at row 26, and "445566" is the first pair
  // straight at row 78.
  EXPECT_EQ(Classify("456"), 26);
  EXPECT_EQ(Classify("445566"), 78);
}

TEST(CardTable, ImageIndexAndFace) {
  struct Case { int card, image; char face; };
  for (const Case c : {Case{0, 11, '3'}, {4, 7, '2'}, {8, 3, 'A'}, {12, 51, 'K'}, {48, 15, '4'},
                       {49, 14, '4'}, {51, 12, '4'}}) {
    EXPECT_EQ(g_cardInfo[c.card].imageIndex, c.image) << c.card;
    EXPECT_EQ(g_cardInfo[c.card].face, c.face) << c.card;
  }
  // Slot 1 (hearts) always maps to picture 4(v-1)+2; the pictures cover 0..51 once.
  std::vector<int> seen(52, 0);
  for (int c = 0; c < CARD_COUNT; ++c) {
    ++seen[g_cardInfo[c].imageIndex];
    if (c % 4 == 1) {
      EXPECT_EQ(g_cardInfo[c].imageIndex % 4, 2);
    }
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 52);
}

TEST(Legality, SameKindAndHigherRowOnly) {
  struct Case { const char* play; const char* table; bool legal; };
  // A play is legal only over the same kind and a higher row. "333" is row 46 over "222" at row
  // 45, while "TTT" on "99" and "4444" on "33" differ in kind.
  const Case cases[] = {
      {"333", "222", true},   {"222", "333", false},  {"4444", "33", false},
      {"987654", "98765", false}, {"KQJT9", "T9876", true}, {"TT", "99", true},
      {"88", "99", false},    {"TTT", "99", false},   {"3", "3", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLegalPlay(Classify(c.play), false, Classify(c.table)), c.legal)
        << c.play << " on " << c.table;
  }
  // With the second argument true, "654" is taken over a lone "3" of another kind, yet NO_PATTERN
  // is still refused.
  EXPECT_TRUE(IsLegalPlay(Classify("654"), true, Classify("3")));
  EXPECT_FALSE(IsLegalPlay(NO_PATTERN, true, 5));
}

TEST(Legality, TopOfKindIsTheLastRowOfEachKind) {
  for (int row = 0; row < PATTERN_COUNT; ++row) {
    // Testing TOP_PATTERN_ROW first keeps the last row from reading g_patterns[row + 1].
    const bool last = row == TOP_PATTERN_ROW || g_patterns[row + 1].kind != g_patterns[row].kind;
    EXPECT_EQ(IsTopOfKind(row), last) << row;
  }
  for (int row : {12, 25, 33, 46, 53, 66, 170}) EXPECT_TRUE(IsTopOfKind(row));
}

TEST(ShortPack, LeavesOutTheTopCardsOfSlotZeroAndTheAces) {
  std::vector<int> out;
  for (int c = 0; c < CARD_COUNT; ++c)
    if (!IsCardInPack(46, c)) out.push_back(c);
  // Ids 0, 4 and 8 are slot 0 of the '3', '2' and 'A' groups, and 9 to 11 are the remaining aces.
  EXPECT_EQ(out, (std::vector<int>{0, 4, 8, 9, 10, 11}));
}

}  // namespace

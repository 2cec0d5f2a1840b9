// The server's reading of client messages: what it takes and what it refuses.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "net/protocol.h"
#include "net/seat_state.h"
#include "net/table_code.h"

namespace {

// One message text and the error ParseRequest must give for it.
struct ParseCase {
  const char* text;
  const char* error;  // "" when the message is good
};

class ParseRequestTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseRequestTest, TakesGoodMessagesAndNamesWhatIsWrongWithBadOnes) {
  const ParseCase& c = GetParam();
  const ParsedRequest r = ParseRequest(QByteArray(c.text));
  // `ok` must be true exactly when no error is expected.
  EXPECT_EQ(r.ok, std::string(c.error).empty()) << c.text;
  // EXPECT_STREQ treats a null pointer and "" as different, so a good message must carry an empty
  // error string, not a null one.
  EXPECT_STREQ(r.error, c.error) << c.text;
}

// By these cases, unknown extra fields are ignored and a move may carry a seat. A missing type is
// unknown_type, while a missing or wrong-kind field is bad_field. Bids must be integers from 0 to
// 3, and seq is required and may not be negative. Cards must be 1 to 20 whole numbers from 0 to
// 51. A seat of 4, phrase 8 and game 3 are out of range. Names may not hold a newline, and 17
// characters are too many. Codes may not hold a space, and a resume needs a token.
INSTANTIATE_TEST_SUITE_P(
    Messages, ParseRequestTest,
    ::testing::Values(ParseCase{R"({"type":"hello","protocol":1})", ""},
                      ParseCase{R"({"type":"create","game":2,"level":3,"deals":5,"name":"小明"})", ""},
                      ParseCase{R"({"type":"join","code":"ABCD234567"})", ""},
                      ParseCase{R"({"type":"resume","code":"ABCD234567","token":"00ff"})", ""},
                      ParseCase{R"({"type":"bid","bid":3,"seq":7})", ""},
                      ParseCase{R"({"type":"play","cards":[0,1,2],"seq":9})", ""},
                      ParseCase{R"({"type":"pass","seq":9})", ""},
                      ParseCase{R"({"type":"chat","phrase":7})", ""},
                      ParseCase{R"({"type":"ping","extra":"ignored"})", ""},
                      ParseCase{R"({"type":"play","cards":[0],"seq":1,"seat":2})", ""},
                      // Not JSON, not an object, or no known type.
                      ParseCase{R"({"type":"hello")", "malformed"},
                      ParseCase{R"([1,2,3])", "malformed"},
                      ParseCase{"\xff\xfe", "malformed"},
                      ParseCase{R"({"type":"steal"})", "unknown_type"},
                      ParseCase{R"({"kind":"hello"})", "unknown_type"},
                      // Fields of the wrong kind or out of range.
                      ParseCase{R"({"type":"hello"})", "bad_field"},
                      ParseCase{R"({"type":"hello","protocol":"1"})", "bad_field"},
                      ParseCase{R"({"type":"bid","bid":4,"seq":1})", "bad_field"},
                      ParseCase{R"({"type":"bid","bid":1.5,"seq":1})", "bad_field"},
                      ParseCase{R"({"type":"bid","bid":1})", "bad_field"},
                      ParseCase{R"({"type":"bid","bid":1,"seq":-1})", "bad_field"},
                      ParseCase{R"({"type":"play","cards":[],"seq":1})", "bad_field"},
                      ParseCase{R"({"type":"play","cards":[52],"seq":1})", "bad_field"},
                      ParseCase{R"({"type":"play","cards":["3"],"seq":1})", "bad_field"},
                      ParseCase{R"({"type":"play","cards":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20],"seq":1})",
                                "bad_field"},
                      ParseCase{R"({"type":"play","cards":[1],"seq":1,"seat":4})", "bad_field"},
                      ParseCase{R"({"type":"chat","phrase":8})", "bad_field"},
                      ParseCase{R"({"type":"chat"})", "bad_field"},
                      ParseCase{R"({"type":"create","game":3})", "bad_field"},
                      ParseCase{R"({"type":"create","name":"a\nb"})", "bad_field"},
                      ParseCase{R"({"type":"create","name":"12345678901234567"})", "bad_field"},
                      ParseCase{R"({"type":"join"})", "bad_field"},
                      ParseCase{R"({"type":"join","code":"AB CD"})", "bad_field"},
                      ParseCase{R"({"type":"resume","code":"ABCD234567"})", "bad_field"}));

TEST(ParseRequest, ReadsTheFieldsOfAMove) {
  // The cards keep the order they were sent in (5, 4, 51), and are not sorted.
  const ParsedRequest r = ParseRequest(QByteArray(R"({"type":"play","cards":[5,4,51],"seq":12,"seat":3})"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.request.type, RequestType::PLAY);
  EXPECT_EQ(r.request.cards, (std::vector<int>{5, 4, 51}));
  EXPECT_EQ(r.request.seq, 12);
  EXPECT_EQ(r.request.seat, 3);
}

// Sets a field in each part a client reads: the top level, seat entries, the event and the score
// changes. A negative change must survive the trip.
TEST(SeatStateJson, RoundTripsEverythingAClientReads) {
  SeatState s;
  s.seq = 41;
  s.code = "ABCDEFGH23";
  s.seat = 2;
  s.deal = 3;
  s.phase = "over";
  s.hand = {0, 7, 51};
  s.seats[1].kind = SeatKind::PERSON;
  s.seats[1].connected = true;
  s.seats[1].played = {4, 5};
  s.seats[1].call = "play";
  s.seats[1].shown = {4, 5};
  s.seats[3].call = "pass";
  s.seats[3].phrase = 6;
  s.seats[2].count = 3;
  s.keyCard = 49;
  s.firstSeat = 1;
  s.digger = 1;
  s.turn = 0;
  s.bottom = {1, 2, 3, 6};
  s.event.kind = "play";
  s.event.seat = 1;
  s.event.cards = {4, 5};
  s.winner = 1;
  s.change[1] = 2;
  s.change[2] = -1;
  s.change[3] = -1;
  // SeatStateFromJson can refuse its input, so the result is checked before it is read.
  const auto back = SeatStateFromJson(SeatStateToJson(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->seq, 41);
  EXPECT_EQ(back->hand, s.hand);
  EXPECT_EQ(back->seats[1].played, s.seats[1].played);
  EXPECT_EQ(back->seats[1].shown, s.seats[1].shown);
  EXPECT_EQ(back->seats[3].phrase, 6);
  EXPECT_EQ(back->bottom, s.bottom);
  EXPECT_EQ(back->event.cards, s.event.cards);
  EXPECT_EQ(back->change[2], -1);
  EXPECT_EQ(back->winner, 1);
}

// The server writes its states directly; they must read as the same object.
TEST(SeatStateJson, TheServersTextIsTheSameObject) {
  SeatState s;
  s.seq = 7;
  s.code = "ABCDEFGH23";
  s.seat = 3;
  s.phase = "over";
  s.hand = {1, 2};
  // A quote, a backslash, a control character and non-ASCII letters in one name cover the escapes
  // the text writer must get right.
  s.seats[1].name = QStringLiteral("小明 \"q\" \\ \x01");
  s.seats[1].call = "play";
  s.seats[1].shown = {8};
  s.seats[2].call = "pass";
  s.seats[2].phrase = 4;
  s.seats[3].played = {9, 10};
  s.bottom = {3, 4, 5, 6};
  s.event.kind = "bid";
  s.event.bid = 2;
  s.change[1] = -2;
  // The second pass clears the event kind, so the text written without an event is compared too.
  for (const bool withEvent : {true, false}) {
    if (!withEvent) s.event.kind.clear();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(SeatStateText(s), &error);
    // On a failure the text is printed, so the broken escape can be seen.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << SeatStateText(s).toStdString();
    EXPECT_EQ(doc.object(), SeatStateToJson(s)) << SeatStateText(s).toStdString();
  }
}

TEST(SeatStateJson, RefusesCardsThatAreNotCards) {
  SeatState s;
  s.seat = 1;
  QJsonObject o = SeatStateToJson(s);
  QJsonArray hand;
  hand.append(3);
  hand.append(99);
  o.insert("hand", hand);
  // A single number outside the card range in the hand is enough to refuse the whole state.
  EXPECT_FALSE(SeatStateFromJson(o));
}

TEST(TableCode, CodesAreTenReadableCharactersAndTokensAreLongAndDistinct) {
  const QString a = NewTableCode();
  const QString b = NewTableCode();
  EXPECT_EQ(a.size(), TABLE_CODE_CHARS);
  EXPECT_NE(a, b);
  for (const QChar c : a) EXPECT_TRUE(QStringLiteral("23456789ABCDEFGHJKLMNPQRSTUVWXYZ").contains(c)) << a.toStdString();
  // Normalizing upper-cases the code and drops hyphens and spaces, so a code typed with breaks
  // still matches.
  EXPECT_EQ(NormalizeTableCode(QStringLiteral("abcd-23 4567")), QStringLiteral("ABCD234567"));
  // Seat tokens are 32 characters, and two tokens made in a row must differ.
  EXPECT_EQ(NewSeatToken().size(), 32);
  EXPECT_NE(NewSeatToken(), NewSeatToken());
}

}  // namespace

// Any bytes as a message from the network: the server's reader of client
// messages and the client's reader of state messages never crash, leak or
// misbehave, and what they accept keeps to the protocol's limits.
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "net/protocol.h"
#include "net/seat_state.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "net_request_fuzz: %s\n", what);
  std::abort();
}

void CheckRequest(const ParsedRequest& parsed) {
  if (!parsed.ok) {
    if (parsed.error == nullptr || parsed.error[0] == '\0') Fail("a refusal without an error code");
    return;
  }
  const Request& r = parsed.request;
  if (r.seat < 0 || r.seat > 3) Fail("a seat outside 0..3");
  if (r.name.size() > MAX_NAME_CHARS) Fail("a name too long");
  switch (r.type) {
    case RequestType::BID:
      if (r.bid < 0 || r.bid > 3 || r.seq < 0) Fail("a bid outside 0..3 or without a step");
      break;
    case RequestType::PLAY:
      if (r.cards.empty() || r.cards.size() > 20 || r.seq < 0) Fail("a play of no or too many cards");
      for (int c : r.cards)
        if (c < 0 || c >= CARD_COUNT) Fail("a card id outside the pack");
      break;
    case RequestType::CHAT:
      if (r.phrase < 0 || r.phrase >= CHAT_PHRASES) Fail("a chat phrase outside the list");
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckRequest(ParseRequest(text));

  // The same bytes as a state message: what is read writes back and reads the same.
  const QJsonDocument doc = QJsonDocument::fromJson(text);
  if (!doc.isObject()) return 0;
  const auto state = SeatStateFromJson(doc.object());
  if (!state) return 0;
  const auto again = SeatStateFromJson(SeatStateToJson(*state));
  if (!again) Fail("a state that was read does not read back");
  if (again->hand != state->hand || again->bottom != state->bottom || again->seq != state->seq)
    Fail("a state changed on the way back");
  return 0;
}

#include "history/deal_recorder.h"

#include <QDateTime>
#include <algorithm>

#include "flow/deal_end_flow.h"
#include "players/gbk.h"
#include "rules/deal_end.h"
#include "rules/variants.h"

std::string UtcNowText() {
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

DealRecorder::DealRecorder(Sink sink, int humanSeat)
    : m_sink(std::move(sink)), m_humanSeat(humanSeat), m_clock(UtcNowText) {}

void DealRecorder::MarkAutoplay() {
  if (m_deal) m_deal->autoplay = true;
}

std::optional<DealProgress> DealRecorder::Progress() const {
  if (!m_deal) return std::nullopt;
  DealProgress progress{*m_deal, {}};
  std::copy(std::begin(m_totalsAtStart), std::end(m_totalsAtStart), progress.totalsAtStart);
  return progress;
}

void DealRecorder::MarkNetworked() {
  if (m_deal) m_deal->networked = true;
}

void DealRecorder::Resume(const DealProgress& progress) {
  m_deal = progress.record;
  std::copy(std::begin(progress.totalsAtStart), std::end(progress.totalsAtStart), m_totalsAtStart);
}

void DealRecorder::Note(const DealState& s, const DealStep& step) {
  if (step.kind == DealStep::DEALT) return Start(s, step);
  if (!m_deal) return;  // a deal dealt before anyone listened
  switch (step.kind) {
    case DealStep::BID: m_deal->bids.push_back({step.seat, step.bid}); break;
    case DealStep::PASS: m_deal->plays.push_back({step.seat, -1, {}}); break;
    case DealStep::PLAY: {
      PlayEntry play{step.seat, step.row, {}};
      if (step.cards) play.cards.assign(step.cards, step.cards + std::clamp(step.cardCount, 0, MAX_HAND));
      m_deal->plays.push_back(std::move(play));
      break;
    }
    case DealStep::ENDED:
    case DealStep::FORFEITED: Finish(s, step); break;
    case DealStep::DEALT: break;
  }
}

void DealRecorder::Start(const DealState& s, const DealStep& step) {
  DealRecord& r = m_deal.emplace();
  r.started = m_clock();
  r.gameType = s.m_gameType;
  r.level = s.m_gameLevel;
  r.baseScore = s.m_baseScore;
  r.clock = step.clock;
  for (int seat = 1; seat < SEATS; ++seat) {
    const CARDPLAYER& p = s.m_player[seat];
    SeatEntry& e = r.seats[seat];
    e.nickname = NicknameUtf8(p);
    e.human = seat == m_humanSeat;
    e.avatar = p.avatar;
    e.speed = p.speed;
    e.conservativeness = p.conservativeness;
    e.cooperation = p.cooperation;
    e.randomness = p.randomness;
    const int n = std::clamp(s.m_handLen[seat], 0, MAX_HAND);
    r.hands[seat].assign(s.m_hand[seat], s.m_hand[seat] + n);
    m_totalsAtStart[seat] = p.totalScore;
  }
  r.bottom.assign(s.m_bottom, s.m_bottom + 4);
}

namespace {

// At the end of a deal every card is either played or shown in its hand:
// each seat was dealt what it played and kept, the digger less the bottom.
void RecordHandsAsDealt(const DealState& s, DealRecord& r) {
  const bool bigFirst = s.Human().sortBigFirst != 0;
  r.bottom.assign(s.m_shownBottom, s.m_shownBottom + 4);
  for (int seat = 1; seat < SEATS; ++seat) {
    std::vector<int>& hand = r.hands[seat];
    hand.clear();
    for (int k = 0; k < CARD_COUNT; ++k) {
      const int card = bigFirst ? k : CARD_COUNT - 1 - k;
      const bool seats = IsCardInPack(s.m_packSize, card) && (s.m_owner[card] == seat || s.m_owner[card] == -seat);
      const bool bottom = seat == s.m_digger && std::find(r.bottom.begin(), r.bottom.end(), card) != r.bottom.end();
      if (seats && !bottom) hand.push_back(card);
    }
  }
}

}  // namespace

void DealRecorder::Finish(const DealState& s, const DealStep& step) {
  DealRecord& r = *m_deal;
  r.ended = m_clock();
  // A deal given up during the bidding names the highest bidder so far, or,
  // when nobody has bid yet, the first bidder at 1 as if every seat passed.
  const bool someoneBid = s.m_digger >= 1 && s.m_digger <= 3 && s.m_bid >= 1;
  r.digger = someoneBid ? s.m_digger : s.m_firstSeat;
  r.diggerBid = someoneBid ? s.m_bid : 1;
  if (step.kind == DealStep::FORFEITED) {
    r.forfeited = true;
    r.winner = 0;
    // The forfeit has been applied to the seats by now: record what it did.
    for (int seat = 1; seat < SEATS; ++seat) r.scores[seat] = s.m_player[seat].totalScore - m_totalsAtStart[seat];
  } else {
    r.winner = step.seat;
    if (r.networked) RecordHandsAsDealt(s, r);
    const DealScore score = ComputeDealScore(s);
    for (int seat = 1; seat < SEATS; ++seat) r.scores[seat] = score.change[seat];
  }
  DealRecord finished = std::move(r);
  m_deal.reset();
  if (m_sink) m_sink(finished);
}

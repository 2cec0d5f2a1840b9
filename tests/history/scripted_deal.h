// A short deal told step by step to the recorder the table uses: 乙 passes,
// 甲 bids 2, 小明 passes; 甲 digs and three rounds are played, with passes.
// Cards: 4 * rank group + suit slot (0 spades, 1 hearts, 2 clubs, 3 diamonds).
#pragma once

#include <cstdint>
#include <vector>

#include "history/deal_recorder.h"
#include "players/gbk.h"

inline DealRecord RecordScriptedDeal(int gameType = 1) {
  TableDeal s;
  s.m_gameType = gameType;
  s.m_packSize = gameType == 2 ? 46 : 52;
  const char* names[] = {"", "甲", "小明", "乙"};
  for (int seat = 1; seat <= 3; ++seat) SetNickname(s.m_player[seat], names[seat]);
  const int bottom[] = {51, 1, 25, 14};  // 4♦ 3♥ 10♥ K♣
  for (int k = 0; k < 4; ++k) s.m_bottom[k] = bottom[k];
  s.m_bottomCount = 4;

  DealRecord out;
  DealRecorder recorder([&](DealRecord& r) { out = r; });
  recorder.Note(s, DealStep::Dealt(1700000000));
  for (const auto& [seat, bid] : {std::pair{3, 0}, {1, 2}, {2, 0}}) recorder.Note(s, DealStep::Bid(seat, bid));
  struct Turn {
    int seat;
    std::vector<std::int32_t> cards;  // empty: a pass
  };
  const Turn turns[] = {{1, {48}},     {2, {44}},     {3, {}}, {1, {40}}, {2, {}}, {3, {}},
                        {1, {24, 26}}, {2, {20, 21}}, {3, {}}, {1, {}},   {2, {5}}};
  for (const Turn& t : turns)
    recorder.Note(s, t.cards.empty() ? DealStep::Pass(t.seat)
                                     : DealStep::Play(t.seat, 0, t.cards.data(), static_cast<int>(t.cards.size())));
  return *recorder.InProgress();
}

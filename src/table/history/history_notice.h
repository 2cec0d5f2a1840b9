// The human's deals for the record list and the statistics, with what the
// player must be told about a history file that could be read only in part
// or not at all: a list that is empty for that reason never says "no deals".
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "history/history_store.h"
#include "players/card_player.h"

struct HumanDeals {
  std::vector<DealSummary> deals;  // the readable ones, oldest first
  QString notice;                  // empty when every deal could be read
};

// The technical reason, if any, goes to stderr.
HumanDeals ReadHumanDeals(const std::string& historyFile, const CARDPLAYER& human);

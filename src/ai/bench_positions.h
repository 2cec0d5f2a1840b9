// The fixed positions the search is timed on (bench/search_bench and
// quillan-cli bench). Their node total is a signature of the algorithm: it
// changes only when a decision of the search changes.
#pragma once

#include <string>
#include <vector>

#include "ai/search_position.h"

struct BenchPosition {
  std::string name;
  SearchPosition position;
};

std::vector<BenchPosition> BenchPositions();

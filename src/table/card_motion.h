// The straight-line motion of a card: f frames make f - 1 equal steps of the
// truncated f-th of the distance, then the card lands exactly on its target.
#pragma once

#include <vector>

#include "flow/table_layout.h"

// The intermediate positions (empty for fewer than 2 frames).
std::vector<Point> IntermediateSteps(Point from, Point to, int frames);

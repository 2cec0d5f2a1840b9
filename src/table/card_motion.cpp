/*
 * Each step adds the truncated f-th of dx and dy, so from (0,0) to (10,0) in 3 frames gives (3,0),
 * (6,0).
 */
#include "table/card_motion.h"

std::vector<Point> IntermediateSteps(Point from, Point to, int frames) {
  std::vector<Point> steps;
  if (frames < 2) return steps;
  const int dx = static_cast<int>(static_cast<double>(to.x - from.x) / frames);
  const int dy = static_cast<int>(static_cast<double>(to.y - from.y) / frames);
  Point at = from;
  for (int k = 1; k < frames; ++k) {
    at.x += dx;
    at.y += dy;
    steps.push_back(at);
  }
  return steps;
}

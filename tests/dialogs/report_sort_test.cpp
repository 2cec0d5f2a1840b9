#include <gtest/gtest.h>

#include <QString>

#include "players/dialogs/report_sort.h"

namespace {

struct Case {
  const char* a;
  const char* b;
  int order;  // sign of the comparison
};

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(ReportSort, ComparesNumbersPercentagesDatesAndGbkBytes) {
  const Case cases[] = {
      {"9", "10", -1},                 // numbers, not text
      {"-5", "3", -1},
      {"67%", "100%", -1},             // percentages as numbers
      {"0%", "0", 0},
      {"2024-01-31", "2023-12-01", 1}, // dates
      {"-", "50", -1},                 // "-" is text: byte 0x2D < '5'
      {"左侧", "中间", 1},             // GBK D7F3 > D6D0
      {"中间", "右侧", 1},             // D6D0 > D3D2
      {"右侧", "", 1},
      {"机器", "自定义", -1},          // BBFA < D7D4
      {"abc", "abc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(Sign(CompareReportCells(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.order);
    EXPECT_EQ(Sign(CompareReportCells(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.order);
  }
}

}  // namespace

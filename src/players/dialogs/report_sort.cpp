/*
 * Orders two list cells for sorting, like strcmp. Equal texts tie at once; otherwise both cells
 * are tried as numbers, then both as dates, and only when a pair does not parse the same way are
 * their GBK bytes compared. A number against plain text therefore falls through to the byte order,
 * and two different texts can still tie, as "5" and "5.0" do.
 */
#include "players/dialogs/report_sort.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <optional>
#include <string>

#include "players/gbk.h"

namespace {

// Accepts an optional sign, digits, an optional fraction, an optional trailing "%" and surrounding
// blanks; "1e3", ".5" and "1,000" are not numbers. "40%" becomes 40, so it sorts after "7".
std::optional<double> AsNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?\d+(\.\d+)?%?\s*$)"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  QString digits = text.trimmed();
  if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
  return digits.toDouble();
}

std::optional<QDateTime> AsDate(const QString& text) {
  // Every format has its '-' or '/'; parsing is dear, and a large list is
  // sorted with hundreds of thousands of comparisons.
  if (!text.contains(QLatin1Char('-')) && !text.contains(QLatin1Char('/'))) return std::nullopt;
  const QString t = text.trimmed();
  for (const QString& format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
                                QStringLiteral("yyyy/M/d H:mm:ss"), QStringLiteral("yyyy/M/d")}) {
    // fromString matches each format exactly, so the first format that fits the whole trimmed text
    // wins.
    const QDateTime when = QDateTime::fromString(t, format);
    if (when.isValid()) return when;
  }
  return std::nullopt;
}

// Falls back to the UTF-8 bytes when the text holds a character GBK cannot represent, so such a
// cell is still ordered, against the other cell's GBK bytes.
std::string GbkBytes(const QString& text) {
  const std::string utf8 = text.toStdString();
  return Utf8ToGbk(utf8).value_or(utf8);
}

// Needs only operator<, so the same code orders doubles and QDateTime values.
template <typename T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int CompareReportCells(const QString& a, const QString& b) {
  if (a == b) return 0;
  if (const auto x = AsNumber(a), y = AsNumber(b); x && y) return Order(*x, *y);
  if (const auto x = AsDate(a), y = AsDate(b); x && y) return Order(*x, *y);
  // char_traits<char> compares as unsigned bytes, which is GBK order.
  const int c = GbkBytes(a).compare(GbkBytes(b));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

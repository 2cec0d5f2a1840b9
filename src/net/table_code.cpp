/*
 * Draws table codes and seat tokens from Qt's system random generator, and turns typed codes into
 * their stored form.
 */
#include "net/table_code.h"

#include <QRandomGenerator>

namespace {

constexpr char kAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";  // 32 characters

}  // namespace

QString NewTableCode() {
  QString code;
  code.reserve(TABLE_CODE_CHARS);
  std::uint64_t bits = QRandomGenerator::system()->generate64();
  for (int k = 0; k < TABLE_CODE_CHARS; ++k) {
    // The low five bits pick one of the 32 characters and are shifted out, so ten characters use
    // 50 of the 64 bits; bits & 31 equal to 3 gives '5'.
    code.append(QLatin1Char(kAlphabet[bits & 31]));
    bits >>= 5;
  }
  return code;
}

QString NormalizeTableCode(const QString& typed) {
  QString code;
  for (const QChar c : typed)
    if (c != QLatin1Char(' ') && c != QLatin1Char('-')) code.append(c.toUpper());
  return code;
}

QString NewSeatToken() {
  QRandomGenerator* system = QRandomGenerator::system();
  return QStringLiteral("%1%2")
      .arg(system->generate64(), 16, 16, QLatin1Char('0'))
      .arg(system->generate64(), 16, 16, QLatin1Char('0'));
}

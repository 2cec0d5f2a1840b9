/*
 * The nickname box and the checks on a nickname. The validator measures text by its GBK byte
 * length, so the limit counts converted bytes; FindNickname compares a name by its GBK bytes with
 * the stored fixed-size buffers, and CheckNickname uses it after an emptiness test.
 */
#include "players/dialogs/nickname_box.h"

#include <QCoreApplication>
#include <cstring>

#include "players/dialogs/message_boxes.h"
#include "players/gbk.h"

QValidator::State GbkLimitValidator::validate(QString& input, int&) const {
  const int bytes = GbkLength(input.toStdString());
  // A negative length counts as Invalid like an over-long one, so the box refuses the edit;
  // Intermediate is never returned.
  return bytes >= 0 && bytes <= m_limit ? Acceptable : Invalid;
}

NicknameBox::NicknameBox(QWidget* parent) : QLineEdit(parent) {
  setValidator(new GbkLimitValidator(MAX_NICKNAME_TEXT_BYTES, this));
}

int FindNickname(const Roster& roster, const std::string& utf8, int skipIndex) {
  const auto gbk = Utf8ToGbk(utf8);
  // A name that cannot be converted matches no entry.
  if (!gbk) return -1;
  for (int i = 0; i < roster.Size(); ++i) {
    if (i == skipIndex) continue;
    const CARDPLAYER& p = roster.At(i);
    // The stored name is read up to its first zero byte and at most NICKNAME_BYTES - 1 bytes, so
    // an unterminated buffer is still bounded.
    if (std::string(p.nickname, strnlen(p.nickname, NICKNAME_BYTES - 1)) == *gbk) return i;
  }
  return -1;
}

bool CheckNickname(QWidget* dialog, QLineEdit* box, const Roster& roster, int skipIndex) {
  const QString name = box->text();
  if (name.isEmpty()) {
    ShowWarning(dialog, QCoreApplication::translate("NicknameBox", "玩家姓名不能为空！"));
    box->setFocus();
    return false;
  }
  if (FindNickname(roster, name.toStdString(), skipIndex) >= 0) {
    ShowWarning(dialog, QCoreApplication::translate("NicknameBox", "玩家\"%1\"已存在，请重新添加！").arg(name));
    box->setFocus();
    box->selectAll();
    return false;
  }
  return true;
}

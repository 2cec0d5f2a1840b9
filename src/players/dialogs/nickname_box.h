// The nickname edit box (at most 30 GBK bytes) and the checks both player
// editors make before storing a nickname.
#pragma once

#include <QLineEdit>
#include <QValidator>

#include "players/roster.h"

// Accepts text of at most `limit` GBK bytes made only of characters GBK can store.
class GbkLimitValidator : public QValidator {
 public:
  GbkLimitValidator(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
  State validate(QString& input, int& pos) const override;

 private:
  int m_limit;
};

class NicknameBox : public QLineEdit {
 public:
  explicit NicknameBox(QWidget* parent);
};

// Index of the roster entry, other than `skipIndex`, whose stored nickname has
// the same GBK bytes as `utf8`; -1 when there is none.
int FindNickname(const Roster& roster, const std::string& utf8, int skipIndex);

// The refusals shared by the player editors: an empty name, or one already in
// `roster` (other than `skipIndex`). Shows the message, puts the focus back
// in the box and returns false; true when the name can be stored.
bool CheckNickname(QWidget* dialog, QLineEdit* box, const Roster& roster, int skipIndex);

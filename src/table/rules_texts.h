// The texts the rules write (status texts, calls, questions) are Chinese:
// the rules know nothing of Qt. The table shows them through these, in the
// shown language, by their Chinese words; a nickname inside a status text
// stays as it is. A text not known here is shown as it came.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "flow/table_deal.h"

// Set above the status text while 托管 plays the human's seat; the text
// then keeps to four lines in all.
inline constexpr char kAutoPlayMark[] = "托管中\n";

// Texts shown for the negative m_lastPlay counts -1..-CALL_TEXTS (index = -count).
inline constexpr const char* kCallText[CALL_TEXTS + 1] = {
    "",     "1 分",   "2 分", "3 分", "不叫", "不要", "过",  "算你狠",
    "要不起", "你大", "大牌", "不出", "你先走", "PASS", "呵呵"};

class RulesTexts {
  Q_DECLARE_TR_FUNCTIONS(RulesTexts)
 public:
  // TableDeal::m_infoText.
  static QString Status(const std::string& text);
  // kCallText[call], call 0..CALL_TEXTS.
  static QString Call(int call);
  // A question or caption handed to TableView::AskYesNo.
  static QString Question(const std::string& text);
  // A play's faces as the pattern table writes them ("KQJT9"), as the cards
  // show them ("KQJ109").
  static QString Faces(const char* faces);
};

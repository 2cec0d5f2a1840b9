// The words of the game's own messages (the status beside the hand, the
// calls, the questions), in the shown language: the flow notes which message
// stands, these say it. Qt Core only, so that tests of the flow can read the
// words it would show.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "flow/status_note.h"
#include "flow/table_view.h"
#include "rules/deal_state.h"

// Texts shown for the negative m_lastPlay counts -1..-CALL_TEXTS (index = -count).
inline constexpr const char* kCallText[CALL_TEXTS + 1] = {
    "",     "1 分",   "2 分", "3 分", "不叫", "不要", "过",  "算你狠",
    "要不起", "你大", "大牌", "不出", "你先走", "PASS", "呵呵"};

class RulesTexts {
  Q_DECLARE_TR_FUNCTIONS(RulesTexts)
 public:
  // The status panel's text; while 托管 plays the human's seat it says so
  // above, and keeps to four lines in all.
  static QString Status(const StatusNote& note, const DealState& s, bool autoPlay = false);
  // kCallText[call], call 0..CALL_TEXTS.
  static QString Call(int call);
  static QString Ask(Question question);
  static QString QuestionCaption();
  // A play's faces as the pattern table writes them ("KQJT9"), as the cards
  // show them ("KQJ109").
  static QString Faces(const char* faces);
};

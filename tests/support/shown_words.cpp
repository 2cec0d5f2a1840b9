/*
 * Renders a deal's status and a yes/no question as the shown text, so tests compare words rather
 * than ids.
 */
#include "support/shown_words.h"

#include "table/texts/rules_texts.h"

std::string ShownStatus(const TableDeal& s) { return RulesTexts::Status(s.m_status, s).toStdString(); }

std::string AskedWords(Question question) {
  return RulesTexts::QuestionCaption().toStdString() + " " + RulesTexts::Ask(question).toStdString();
}

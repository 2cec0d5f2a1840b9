// The words the window would show for what the flow notes, in Chinese (no
// translation is loaded in the engine's tests). Kept apart from Qt's headers:
// their keywords clash with the tests' own names.
#pragma once

#include <string>

#include "flow/table_deal.h"
#include "flow/table_view.h"

std::string ShownStatus(const TableDeal& s);
// The question's caption, a space and its text.
std::string AskedWords(Question question);

// Message boxes with the information or question icon whose buttons speak
// the game's language, whatever Qt translations the system has.
#pragma once

#include <QString>

class QWidget;

void InfoBox(QWidget* parent, const QString& caption, const QString& text);
// Yes is the default; true for Yes.
bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text);

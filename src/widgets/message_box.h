// Message boxes with the information or question icon whose buttons speak
// the game's language (确定, 是, 否 or their translation), whatever Qt
// translations the system has.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The captions: "消息" for information, "警告" for warnings and Yes/No questions.
QString InfoCaption();
QString WarningCaption();

void InfoBox(QWidget* parent, const QString& caption, const QString& text);
// Yes is the default; true for Yes.
bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text);
// Gives the box's OK, Yes and No buttons the game's words.
void SetButtonTexts(QMessageBox& box);

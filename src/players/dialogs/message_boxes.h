// The program's message boxes: "消息" for information, "警告" for warnings and
// Yes/No confirmations.
#pragma once

class QString;
class QWidget;

void ShowMessage(QWidget* parent, const QString& text);
void ShowWarning(QWidget* parent, const QString& text);
// true on Yes.
bool AskWarning(QWidget* parent, const QString& text);

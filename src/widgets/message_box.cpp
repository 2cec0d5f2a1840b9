/*
 * Builds modal message boxes whose captions and OK, Yes and No labels come from the program's own
 * "MessageBox" translations rather than from Qt's.
 */
#include "widgets/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace {
// QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup in the "MessageBox" context
// happens here, at run time.
QString Shown(const char* text) { return QCoreApplication::translate("MessageBox", text); }
}  // namespace

QString InfoCaption() { return Shown(QT_TRANSLATE_NOOP("MessageBox", "消息")); }
QString WarningCaption() { return Shown(QT_TRANSLATE_NOOP("MessageBox", "警告")); }

void SetButtonTexts(QMessageBox& box) {
  const std::pair<QMessageBox::StandardButton, const char*> labels[] = {
      {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "确定")},
      {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "是(&Y)")},
      {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "否(&N)")}};
  // button() gives null for a button the box lacks, so the same table serves both OK-only and
  // Yes/No boxes.
  for (const auto& [which, label] : labels)
    if (QAbstractButton* button = box.button(which)) button->setText(Shown(label));
}

void InfoBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
  SetButtonTexts(box);
  box.exec();
}

bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  SetButtonTexts(box);
  // Any result other than Yes counts as No.
  return box.exec() == QMessageBox::Yes;
}

/*
 * Wrappers that show a modal QMessageBox with the program's captions and button texts. Show builds
 * the box, lets SetButtonTexts label its buttons, runs it and returns the button that closed it;
 * ShowWarning uses the information icon under the warning caption.
 */
#include "players/dialogs/message_boxes.h"

#include <QMessageBox>

#include "widgets/message_box.h"

namespace {
QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                 const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons, parent);
  SetButtonTexts(box);
  // exec returns the clicked standard button as an int, cast back here.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Information, InfoCaption(), text, QMessageBox::Ok);
}

void ShowWarning(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Information, WarningCaption(), text, QMessageBox::Ok);
}

bool AskWarning(QWidget* parent, const QString& text) {
  return Show(parent, QMessageBox::Question, WarningCaption(), text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

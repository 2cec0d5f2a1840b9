// Opening the manual and the product's page with the desktop's programs. When
// nothing can open them the player is told where they are, so that he can
// open them by hand. Tests put their own opener in place.
#pragma once

#include <QUrl>
#include <chrono>
#include <functional>

class QWidget;

// True when a program took the file or address.
using DesktopOpener = std::function<bool(const QUrl&)>;

// Replaces the opener (an empty one brings back the desktop's); returns the one it replaced.
DesktopOpener SetDesktopOpener(DesktopOpener opener);

// How long the desktop's opener has to report that no program took the file;
// one still running then has handed it to a program. Returns the one it replaced.
std::chrono::milliseconds SetXdgOpenPatience(std::chrono::milliseconds patience);

// Opens a local file or a web address; on failure a message box names it.
// The desktop's opener returns at once and its failure, when it comes, brings the message.
void OpenOrShowWhere(QWidget* parent, const QUrl& url);

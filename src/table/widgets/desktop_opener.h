// Opening the manual and the product's page with the desktop's programs. When
// nothing can open them the player is told where they are, so that he can
// open them by hand. Tests put their own opener in place.
#pragma once

#include <QUrl>
#include <functional>

class QWidget;

// True when a program took the file or address.
using DesktopOpener = std::function<bool(const QUrl&)>;

// Replaces the opener (an empty one brings back the desktop's); returns the one it replaced.
DesktopOpener SetDesktopOpener(DesktopOpener opener);

// Opens a local file or a web address; on failure a message box names it.
void OpenOrShowWhere(QWidget* parent, const QUrl& url);

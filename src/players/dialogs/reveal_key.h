// The reveal key of the table window, also reachable from the manager.
#pragma once

#include <QKeySequence>
#include <QList>

// Ctrl+Alt+F8, and the same with Shift: X servers and Wayland compositors keep
// Ctrl+Alt+F8 to switch to the eighth console, so that it never reaches the game.
inline QList<QKeySequence> RevealKeySequences() {
  return {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F8)};
}

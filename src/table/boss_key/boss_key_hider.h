// What the boss key does: hides the table window and every open window of the
// game and silences it; the next press brings them back with the sound as it was.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class BossKeyHider {
 public:
  // `renderTable` redraws the table after it is shown again.
  BossKeyHider(QWidget* table, std::function<void()> renderTable);

  // Hides when the table is visible, else restores. `soundOn` is the human's
  // option, `soundSaved` the table's copy of it while hidden.
  void Toggle(int& soundOn, int& soundSaved);
  // The boss key has hidden the game and not yet brought it back.
  bool Hiding() const { return m_hiding; }
  // Brings back the table and what was hidden with it.
  void Restore(int& soundOn, int& soundSaved);
  // Lets events run (the key that brings the game back among them) until the
  // game is shown again; at once when it is not hidden. The game waits here
  // rather than play on, or open a window, behind the player's back.
  void WaitUntilShown() const;

  // The dialogs of the game by caption (in the shown language), in the order
  // they are hidden and shown.
  static QStringList DialogCaptions();

 private:
  void Hide(int& soundOn, int& soundSaved);
  // The game's open top-level windows other than the table: the captioned
  // dialogs in their order, then any other (a message box).
  std::vector<QWidget*> OpenWindows() const;

  QPointer<QWidget> m_table;
  std::function<void()> m_renderTable;
  std::vector<QPointer<QWidget>> m_hidden;
  bool m_hiding = false;
};

// Choices the player record has no room for, in an INI file of their own:
// $XDG_CONFIG_HOME/kessel3/quillan.conf (~/.config/kessel3/quillan.conf).
// The file and its folder are the owner's alone. A file that is missing,
// unreadable or damaged gives the defaults (the last two with a one-line
// note on stderr; a damaged file is moved aside, not overwritten); nothing
// here ever stops the game. The settings file save.cfg is not touched.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

class Preferences {
 public:
  // Reads the file once. An empty path keeps every choice in memory only.
  explicit Preferences(const QString& path);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  static QString DefaultPath();

  // 电脑不看牌: the computer seats decide without looking at the other hands.
  bool FairComputers() const { return Bool(kFairComputers, false); }
  void SetFairComputers(bool on) { Set(kFairComputers, on); }

  // 语言: "auto" (follow the system), "zh" or "en"; read at start-up.
  QString Language() const { return m_values.value(QString::fromLatin1(kLanguage), QStringLiteral("auto")).toString(); }
  void SetLanguage(const QString& code) { Set(kLanguage, code); }

  // What went wrong reading the file, empty when nothing did.
  const QString& Note() const { return m_note; }

 private:
  static constexpr const char* kFairComputers = "computers/fair";
  static constexpr const char* kLanguage = "language/name";

  bool Bool(const char* key, bool fallback) const;
  // Stores the choice and writes the file at once.
  void Set(const char* key, const QVariant& value);
  void Load();
  void LoadLanguage();
  void Tell(const QString& what);

  QString m_path;
  std::unique_ptr<QSettings> m_file;  // null: in memory only
  QVariantMap m_values;               // what was read, and every change
  QString m_note;
};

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

  // 电脑强度: how well the fair computer players play, 0 weaker, 1 standard, 2 strongest.
  int FairStrength() const;
  void SetFairStrength(int strength) { Set(kFairStrength, strength); }

  // 语言: "auto" (follow the system), "zh" or "en"; read at start-up.
  QString Language() const { return m_values.value(QString::fromLatin1(kLanguage), QStringLiteral("auto")).toString(); }
  void SetLanguage(const QString& code) { Set(kLanguage, code); }

  // 记牌器: the strip of how many cards of each face the human has not seen.
  bool CardTracker() const { return Bool(kCardTracker, false); }
  void SetCardTracker(bool on) { Set(kCardTracker, on); }

  // 网络对战: the server last sat at, offered again.
  QString NetworkServer() const { return m_values.value(QString::fromLatin1(kNetworkServer)).toString(); }
  void SetNetworkServer(const QString& address) { Set(kNetworkServer, address); }

  // What went wrong reading the file, empty when nothing did.
  const QString& Note() const { return m_note; }

 private:
  static constexpr const char* kFairComputers = "computers/fair";
  static constexpr const char* kFairStrength = "computers/fairStrength";
  static constexpr const char* kLanguage = "language/name";
  static constexpr const char* kCardTracker = "tracker/shown";
  static constexpr const char* kNetworkServer = "network/server";

  bool Bool(const char* key, bool fallback) const;
  // Stores the choice and writes the file at once.
  void Set(const char* key, const QVariant& value);
  void Load();
  void LoadLanguage();
  // A stored true or false for the key; anything else is noted and left out.
  void LoadBool(const char* key);
  // 0, 1 or 2; anything else is noted and left out.
  void LoadStrength();
  // A line of at most 200 characters; anything longer is left out.
  void LoadServer();
  void Tell(const QString& what);

  QString m_path;
  std::unique_ptr<QSettings> m_file;  // null: in memory only
  QVariantMap m_values;               // what was read, and every change
  QString m_note;
};

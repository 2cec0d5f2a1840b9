/*
 * Keeps a few player choices in an INI file through QSettings, and holds each accepted value in
 * m_values. The constructor runs Load once. Load opens the file only if it is absent or readable,
 * moves a damaged one aside, and copies each known key into m_values only when it passes that
 * key's own check. Getters read m_values and supply their own defaults. Setters go through Set,
 * which updates memory and writes the file at once.
 */
#include "table/preferences.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "players/save_cfg_file.h"

namespace {

// Applied after each successful write, so the file QSettings writes ends up readable and writable
// by its owner only.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Only what QSettings itself writes for a bool counts as one.
bool ReadBool(const QVariant& stored, bool& out) {
  // Compares the stored text, so "true" and "false" pass, while "1", "yes" or "True" are rejected
  // and the caller notes them.
  const QString text = stored.toString();
  if (text != QLatin1String("true") && text != QLatin1String("false")) return false;
  out = text == QLatin1String("true");
  return true;
}

}  // namespace

Preferences::Preferences(const QString& path) : m_path(path) { Load(); }

Preferences::~Preferences() = default;

QString Preferences::DefaultPath() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) return {};
  return base + QStringLiteral("/kessel3/quillan.conf");
}

void Preferences::Load() {
  // With an empty path, m_file stays null, so no key is read and Set keeps every choice in memory
  // only.
  if (m_path.isEmpty()) return;
  const QFileInfo info(m_path);
  if (info.exists() && (!info.isFile() || !info.isReadable())) {
    // Its contents are unknown: it is left alone, and choices last this run only.
    Tell(QStringLiteral("cannot read %1; the defaults apply and changes are not kept").arg(m_path));
    return;
  }
  // A missing file is accepted here: QSettings starts empty and writes the file on the first sync
  // in Set.
  m_file = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
  m_file->allKeys();  // QSettings reads the sections only when asked: every line is checked now
  if (m_file->status() != QSettings::NoError) {
    const QString aside =
        m_path + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmssZ"));
    m_file.reset();
    if (!QFile::rename(m_path, aside)) {
      Tell(QStringLiteral("%1 is damaged and could not be moved aside; the defaults apply and changes are not kept")
               .arg(m_path));
      return;
    }
    Tell(QStringLiteral("%1 was damaged and is kept as %2; the defaults apply").arg(m_path, aside));
    // A fresh QSettings on the now vacant path starts empty, so the loads below find no keys and a
    // later Set writes a new file.
    m_file = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
  }
  LoadLanguage();
  LoadBool(kFairComputers);
  LoadBool(kCardTracker);
  LoadStrength();
  LoadServer();
}

void Preferences::LoadServer() {
  const QString key = QString::fromLatin1(kNetworkServer);
  if (!m_file->contains(key)) return;
  const QString address = m_file->value(key).toString();
  // For example, a 201-character value, or one holding a newline, is noted, and NetworkServer then
  // returns an empty string.
  if (address.size() <= 200 && !address.contains(QLatin1Char('\n')))
    m_values.insert(key, address);
  else
    Tell(QStringLiteral("%1: %2 is not a server address; none is offered").arg(m_path, kNetworkServer));
}

void Preferences::LoadStrength() {
  const QString name = QString::fromLatin1(kFairStrength);
  if (!m_file->contains(name)) return;
  bool number = false;
  // The text is trimmed first, so " 2 " reads as 2, while "3" or "two" is noted and FairStrength
  // falls back to 1.
  const int strength = m_file->value(name).toString().trimmed().toInt(&number);
  if (number && strength >= 0 && strength <= 2)
    m_values.insert(name, strength);
  else
    Tell(QStringLiteral("%1: %2 is not 0, 1 or 2; the default applies").arg(m_path, name));
}

int Preferences::FairStrength() const { return m_values.value(QString::fromLatin1(kFairStrength), 1).toInt(); }

void Preferences::LoadBool(const char* key) {
  const QString name = QString::fromLatin1(key);
  if (!m_file->contains(name)) return;
  bool on = false;
  if (ReadBool(m_file->value(name), on))
    m_values.insert(name, on);
  else
    Tell(QStringLiteral("%1: %2 is neither true nor false; the default applies").arg(m_path, name));
}

bool Preferences::Bool(const char* key, bool fallback) const {
  const auto it = m_values.constFind(QString::fromLatin1(key));
  return it == m_values.constEnd() ? fallback : it->toBool();
}

void Preferences::Set(const char* key, const QVariant& value) {
  // Memory is updated first, so the choice holds for this run even when there is no file or the
  // write fails.
  m_values.insert(QString::fromLatin1(key), value);
  if (!m_file) return;
  const QString folder = QFileInfo(m_path).absolutePath();
  CreateFolderPath(folder.toStdString());  // owner-only, like the data folder
  m_file->setValue(QString::fromLatin1(key), value);
  m_file->sync();
  if (m_file->status() != QSettings::NoError) {
    Tell(QStringLiteral("could not write %1; the choice lasts this run only").arg(m_path));
    return;
  }
  QFile::setPermissions(m_path, kOwnerOnly);
}

void Preferences::Tell(const QString& what) {
  // Only the first problem is kept in m_note and printed; later ones are dropped without a word.
  if (!m_note.isEmpty()) return;  // once is enough
  m_note = what;
  std::fprintf(stderr, "quillan: %s\n", what.toLocal8Bit().constData());
}

void Preferences::LoadLanguage() {
  const QString key = QString::fromLatin1(kLanguage);
  if (!m_file->contains(key)) return;
  const QString code = m_file->value(key).toString();
  if (code == QLatin1String("auto") || code == QLatin1String("zh") || code == QLatin1String("en"))
    m_values.insert(key, code);
  else
    Tell(QStringLiteral("%1: %2 is none of auto, zh, en; the default applies").arg(m_path, kLanguage));
}

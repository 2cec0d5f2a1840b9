#include "table/sound_player.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include "table/program_files.h"

WavFolderPlayer::WavFolderPlayer() {
  // Decoded ahead, so that the first card dealt is heard on time.
  const QString folder = FindProgramFile(QStringLiteral("wav"));
  if (folder.isEmpty()) return;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files)) Effect(name);
}

WavFolderPlayer::~WavFolderPlayer() { qDeleteAll(m_effects); }

QSoundEffect* WavFolderPlayer::Effect(const QString& name) {
  const auto it = m_effects.constFind(name);
  if (it != m_effects.constEnd()) return it.value();
  QSoundEffect* effect = nullptr;
  const QString path = FindProgramFile(QStringLiteral("wav/") + name);
  if (!path.isEmpty()) {
    effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(path));
  }
  m_effects.insert(name, effect);
  return effect;
}

void WavFolderPlayer::Play(const std::string& wavName) {
  QSoundEffect* next = Effect(QString::fromStdString(wavName));
  if (m_playing && m_playing != next) m_playing->stop();
  m_playing = next;
  if (!next) return;
  next->stop();
  next->play();
}

#include "table/sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>

#include "table/program_files.h"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Asks once for an audio output. The sound backend's own warnings about a
// missing sound server are swallowed here; the caller says it in one line.
bool HasAudioOutput() {
  const QtMessageHandler previous = qInstallMessageHandler(Quiet);
  const bool found = !QMediaDevices::audioOutputs().isEmpty();
  qInstallMessageHandler(previous);
  return found;
}

}  // namespace

WavFolderPlayer::WavFolderPlayer() {
  if (!HasAudioOutput()) {
    m_soundOff = true;
    std::fputs("quillan: no audio device found, sound is off\n", stderr);
    return;
  }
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
  if (m_soundOff) return;
  QSoundEffect* next = Effect(QString::fromStdString(wavName));
  if (m_playing && m_playing != next) m_playing->stop();
  m_playing = next;
  if (!next) return;
  next->stop();
  next->play();
}

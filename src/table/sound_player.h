// Sound effects by wave file name. The window plays through this interface so
// that tests can record what would be heard.
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <string>

class QSoundEffect;

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // "outcard.wav": a new sound cuts off the one playing; a missing file is silent.
  virtual void Play(const std::string& wavName) = 0;
};

// Plays the files of the wav/ folder that ships with the program. Without an
// audio device it says so once on stderr and stays silent, so the sound
// system's own complaints do not fill the console.
class WavFolderPlayer : public SoundPlayer {
 public:
  WavFolderPlayer();
  ~WavFolderPlayer() override;
  void Play(const std::string& wavName) override;

 private:
  QSoundEffect* Effect(const QString& name);
  QHash<QString, QSoundEffect*> m_effects;  // owned; null for a missing file
  QSoundEffect* m_playing = nullptr;
  bool m_soundOff = false;  // no audio device: nothing is loaded or played
};

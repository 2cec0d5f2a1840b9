// The wave player on a machine without an audio device: one line on stderr
// that says why the game is silent, and nothing more however much is played.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <functional>

#include "table/program_files.h"
#include "table/sound_player.h"

namespace {

// What the action wrote on file descriptor 2, by Qt's default message handler or anyone else.
QString StderrOf(const std::function<void()>& action) {
  QTemporaryFile capture;
  if (!capture.open()) return QStringLiteral("(no capture file)");
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(capture.handle(), STDERR_FILENO);
  action();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  QFile written(capture.fileName());
  written.open(QIODevice::ReadOnly);
  return QString::fromUtf8(written.readAll());
}

TEST(WavFolderPlayer, WithoutAnAudioDeviceSaysSoOnceAndNothingAfter) {
  // No sound server to reach: the sound system finds no output.
  qputenv("PULSE_SERVER", "unix:/nonexistent/quillan-test-pulse");
  ASSERT_FALSE(FindProgramFile(QStringLiteral("wav/outcard.wav")).isEmpty()) << "the build makes the sounds";
  const QString said = StderrOf([] {
    WavFolderPlayer sound;
    // Played as in a game: the sounds load and play while events run.
    for (int i = 0; i < 10; ++i) {
      for (const char* name : {"outcard.wav", "pass.wav", "dig3.wav", "win.wav", "missing.wav"}) {
        sound.Play(name);
        QTest::qWait(5);
      }
    }
  });
  EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("no audio device"))) << said.toStdString();
}

}  // namespace

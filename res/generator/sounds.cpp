// The table's sound effects.
#include <QDir>

#include <cmath>

#include "jobs.h"
#include "paint_util.h"
#include "synth.h"

namespace gen {
namespace {

// Equal-tempered pitch, 0 = A4 (440 Hz).
double Note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

const std::vector<double> kBrass = {1.0, 0.5, 0.33, 0.2, 0.12};
const std::vector<double> kSoft = {1.0, 0.2, 0.05};

void OutCard(const QString& path) {
  // A card snapped onto the table: a bright crack and a short papery body.
  Sound s(0.16);
  s.Snap(0.0, 2600, 1.0, 0.006);
  s.Snap(0.002, 900, 0.7, 0.014);
  s.Tone(0.0, 0.08, 170, 0.35, 0.02, kSoft, 0.001);
  s.Write(path, 0.75);
}

void Pass(const QString& path) {
  // Two soft falling notes: "no".
  Sound s(0.42);
  s.Tone(0.0, 0.2, Note(-2), 0.5, 0.12, kSoft, 0.01);
  s.Tone(0.17, 0.25, Note(-7), 0.5, 0.14, kSoft, 0.01);
  s.Write(path, 0.6);
}

void Pass2(const QString& path) {
  // A play nothing can beat: a quick bright rising figure with a shine on top.
  Sound s(0.7);
  const int steps[] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i) s.Tone(i * 0.06, 0.5 - i * 0.06, Note(steps[i]), 0.35, 0.22, kBrass);
  s.Chime(0.24, Note(27), 0.25, 0.45);
  s.Write(path, 0.75);
}

void Dig(const QString& path, int bid) {
  // One, two or three chimes, each higher than the last.
  Sound s(0.5 + 0.12 * bid);
  const int steps[] = {7, 11, 14};
  for (int i = 0; i < bid; ++i) s.Chime(i * 0.12, Note(steps[i] + (bid - 1) * 2), 0.5, 0.5);
  s.Write(path, 0.7);
}

void Click(const QString& path, double freq) {
  // A soft tick as a card is raised or lowered.
  Sound s(0.06);
  s.Tone(0.0, 0.05, freq, 0.6, 0.008, kSoft, 0.0008);
  s.Snap(0.0, freq * 2, 0.2, 0.003);
  s.Write(path, 0.5);
}

void Win(const QString& path) {
  // A little fanfare: three short notes and a long chord.
  Sound s(1.35);
  s.Tone(0.00, 0.14, Note(3), 0.4, 0.3, kBrass);
  s.Tone(0.14, 0.14, Note(3), 0.4, 0.3, kBrass);
  s.Tone(0.28, 0.14, Note(3), 0.4, 0.3, kBrass);
  s.Tone(0.42, 0.9, Note(10), 0.35, 0.6, kBrass);
  s.Tone(0.42, 0.9, Note(7), 0.25, 0.6, kBrass);
  s.Tone(0.42, 0.9, Note(15), 0.25, 0.6, kBrass);
  s.Chime(0.42, Note(22), 0.2, 0.8);
  s.Write(path, 0.8);
}

void Lose(const QString& path) {
  // A falling figure that ends in a sagging long note.
  Sound s(1.5);
  s.Tone(0.0, 0.26, Note(-2), 0.4, 0.3, kBrass, 0.01);
  s.Tone(0.26, 0.26, Note(-3), 0.4, 0.3, kBrass, 0.01);
  s.Tone(0.52, 0.26, Note(-4), 0.4, 0.3, kBrass, 0.01);
  s.Glide(0.78, 0.7, Note(-5), Note(-7), 0.4, 0.02);
  s.Write(path, 0.7);
}

void ChangeVP(const QString& path) {
  // A whoosh: noise whose band sweeps up while it swells and dies away.
  Sound s(0.55);
  s.Noise(0.0, 0.55, 300, 3200, 1.0, 0.45, 1.6);
  s.Noise(0.05, 0.45, 600, 5000, 0.5, 0.5, 2.5);
  s.Write(path, 0.6);
}

}  // namespace

void MakeSounds(const QString& dir) {
  if (!QDir().mkpath(dir)) Fail("cannot create " + dir);
  auto at = [&dir](const char* name) { return dir + '/' + name + ".wav"; };
  OutCard(at("outcard"));
  Pass(at("pass"));
  Pass2(at("pass2"));
  Dig(at("dig1"), 1);
  Dig(at("dig2"), 2);
  Dig(at("dig3"), 3);
  Click(at("up"), 1400);
  Click(at("down"), 900);
  Win(at("win"));
  Lose(at("lose"));
  ChangeVP(at("changeVP"));
}

}  // namespace gen

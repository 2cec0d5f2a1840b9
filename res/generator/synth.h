// A tiny synthesiser for the table's sound effects: tones, chimes and filtered
// noise mixed into a mono buffer, written as 16-bit PCM wave files.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace gen {

inline constexpr int kSampleRate = 44100;

class Sound {
 public:
  explicit Sound(double seconds);

  // A tone with a few harmonics (weights of partials 1, 2, 3, ...), a short
  // attack and an exponential decay with time constant `decay` seconds.
  void Tone(double start, double length, double freq, double amp, double decay,
            const std::vector<double>& partials = {1.0}, double attack = 0.004);
  // A tone whose frequency glides from f0 to f1.
  void Glide(double start, double length, double f0, double f1, double amp, double attack = 0.01);
  // A bell: inharmonic partials that die away at different rates.
  void Chime(double start, double freq, double amp, double length);
  // White noise through a band-pass that moves from f0 to f1, with an envelope
  // that rises for `rise` of the length and then falls.
  void Noise(double start, double length, double f0, double f1, double amp, double rise,
             double q = 1.2);
  // A burst of noise through a fixed band with a fast decay (the snap of a card).
  void Snap(double start, double freq, double amp, double decay);

  // Fades the ends (no clicks), scales the peak to `peak` and writes the file.
  void Write(const QString& path, double peak = 0.8);

 private:
  double NextNoise();
  std::vector<double> m_samples;
  std::uint32_t m_noise = 0x1234567u;
};

}  // namespace gen

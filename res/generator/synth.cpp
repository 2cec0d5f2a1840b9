/*
 * Synthesises mono sounds into a buffer of doubles at kSampleRate and writes them as 16-bit PCM
 * WAV files. Each generator adds into the buffer from its start time and stops at the buffer's
 * end, so overlapping calls mix. Noise and Snap draw from one shared pseudo-random sequence, so
 * the order of those calls changes the noise each one gets. Write fades the ends, scales the
 * loudest sample to the requested peak, then adds a RIFF header.
 */
#include "synth.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint_util.h"

namespace gen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-pass of a state-variable filter; cutoff may change per sample.
class BandPass {
 public:
  double Run(double in, double freq, double q) {
    // The cutoff is limited to kSampleRate / 6, where f = 2 sin(pi / 6) = 1.
    const double f = 2 * std::sin(std::numbers::pi * std::min(freq, kSampleRate / 6.0) / kSampleRate);
    // Low is updated from the previous band before high is formed; this order of the three updates
    // is what makes the filter.
    m_low += f * m_band;
    // Dividing band by q damps less as q grows, so the band narrows and rings longer.
    const double high = in - m_low - m_band / q;
    m_band += f * high;
    return m_band;
  }

 private:
  double m_low = 0, m_band = 0;
};

void PutLE(QByteArray& out, std::uint32_t value, int bytes) {
  // Low byte first: 0x1234 in two bytes gives 0x34, then 0x12.
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

// The length is truncated to whole samples, all silent at first.
Sound::Sound(double seconds) : m_samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

double Sound::NextNoise() {
  // Unsigned arithmetic wraps, so the state steps modulo 2^32.
  m_noise = m_noise * 1664525u + 1013904223u;
  // The top 24 bits over 2^23 span 0 to just under 2, so the result runs from -1 to just under 1.
  return static_cast<double>(m_noise >> 8) / (1u << 23) - 1.0;
}

void Sound::Tone(double start, double length, double freq, double amp, double decay,
                 const std::vector<double>& partials, double attack) {
  const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
  const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
  for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env = std::exp(-t / decay) * std::min(1.0, t / attack);
    // A soft release over the last 15 ms of the note.
    env *= std::min(1.0, (length - t) / 0.015);
    double v = 0;
    for (std::size_t k = 0; k < partials.size(); ++k)
      v += partials[k] * std::sin(kTwoPi * freq * static_cast<double>(k + 1) * t);
    m_samples[first + i] += amp * env * v;
  }
}

void Sound::Glide(double start, double length, double f0, double f1, double amp, double attack) {
  const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
  const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Exponential sweep: halfway through, the pitch is the geometric mean, so 400 to 100 Hz passes
    // 200.
    const double freq = f0 * std::pow(f1 / f0, t / length);
    // The phase is summed sample by sample, since sin(2 pi f t) with a changing f would not sound
    // at f.
    phase += kTwoPi * freq / kSampleRate;
    // The last 80 ms fade out linearly.
    const double env = std::min(1.0, t / attack) * std::exp(-t / (length * 0.5)) *
                      std::min(1.0, (length - t) / 0.08);
    m_samples[first + i] += amp * env * (std::sin(phase) + 0.25 * std::sin(2 * phase));
  }
}

void Sound::Chime(double start, double freq, double amp, double length) {
  // Partials of a small bell, each with its own weight and decay.
  Tone(start, length, freq, amp, length * 0.45, {1.0}, 0.002);
  // The upper partials sit at non-integer ratios and die sooner; the last lies an octave below.
  Tone(start, length, freq * 2.76, amp * 0.45, length * 0.22, {1.0}, 0.002);
  Tone(start, length, freq * 5.40, amp * 0.22, length * 0.10, {1.0}, 0.002);
  Tone(start, length, freq * 0.5, amp * 0.12, length * 0.35, {1.0}, 0.002);
}

void Sound::Noise(double start, double length, double f0, double f1, double amp, double rise,
                  double q) {
  const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
  const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
  BandPass filter;
  for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
    // x runs 0..1 over the span, so both the sweep and the envelope stretch with length.
    const double x = static_cast<double>(i) / static_cast<double>(count);
    const double freq = f0 * std::pow(f1 / f0, x);
    // Example: rise 0.45 climbs to 1 at x = 0.45 and falls to 0 at x = 1; squared where used.
    const double env = x < rise ? std::sin(x / rise * std::numbers::pi / 2)
                                : std::cos((x - rise) / (1 - rise) * std::numbers::pi / 2);
    m_samples[first + i] += amp * env * env * filter.Run(NextNoise(), freq, q);
  }
}

void Sound::Snap(double start, double freq, double amp, double decay) {
  const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
  // Eight decay times long, by which exp(-8) is about 0.0003.
  const std::size_t count = static_cast<std::size_t>(decay * 8 * kSampleRate);
  BandPass filter;
  for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = std::exp(-t / decay) * std::min(1.0, t / 0.0008);
    m_samples[first + i] += amp * env * filter.Run(NextNoise(), freq, 0.9);
  }
}

void Sound::Write(const QString& path, double peak) {
  // Fade 4 ms in and 12 ms out so that neither end clicks.
  const std::size_t in = kSampleRate * 4 / 1000, out = kSampleRate * 12 / 1000;
  const std::size_t n = m_samples.size();
  for (std::size_t i = 0; i < std::min(in, n); ++i) m_samples[i] *= static_cast<double>(i) / in;
  // The last sample is multiplied by 0, so the file ends in silence.
  for (std::size_t i = 0; i < std::min(out, n); ++i) m_samples[n - 1 - i] *= static_cast<double>(i) / out;
  double top = 0;
  for (double s : m_samples) top = std::max(top, std::abs(s));
  // A silent buffer gets gain 0, not a division by zero.
  const double gain = top > 0 ? peak / top : 0;

  QByteArray data;
  data.reserve(static_cast<qsizetype>(n * 2));
  for (double s : m_samples) {
    // The clamp keeps rounding from overflowing 16 bits.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767));
    PutLE(data, static_cast<std::uint16_t>(v), 2);
  }
  QByteArray file("RIFF");
  // 36 covers "WAVE", the 24-byte fmt chunk and the 8-byte data header.
  PutLE(file, static_cast<std::uint32_t>(36 + data.size()), 4);
  file.append("WAVEfmt ");
  PutLE(file, 16, 4);                   // fmt chunk size
  PutLE(file, 1, 2);                    // PCM
  PutLE(file, 1, 2);                    // mono
  PutLE(file, kSampleRate, 4);
  // Two bytes per mono sample, matching the block align below.
  PutLE(file, kSampleRate * 2, 4);      // bytes per second
  PutLE(file, 2, 2);                    // block align
  PutLE(file, 16, 2);                   // bits per sample
  file.append("data");
  PutLE(file, static_cast<std::uint32_t>(data.size()), 4);
  file.append(data);
  QFile f(path);
  // A short write counts as failure.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
    Fail("cannot write " + path);
}

}  // namespace gen

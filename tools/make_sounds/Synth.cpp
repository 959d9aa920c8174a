// The synthesiser's building blocks: generator, oscillators, filters,
// envelopes and the straight or circular sample buffer.
#include "tools/make_sounds/Synth.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace synth {

// Turns descriptions of notes and noise into samples and mixes them into a buffer. TBuffer::Add
// renders a tone or noise burst at the buffer's rate and hands the result to Mix, which places it
// in time and across the channels. Rendered tones are kept in the buffer under a key of their
// fields, while noise is rendered on each call. Echo, normalising, fades and clipping then change
// the mixed channels in place, so their order affects the result. Randomness comes from a
// counter-like state that is scrambled on output, so equal seeds give equal sequences.
std::uint64_t TRandom::Next() {
  m_state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = m_state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double TRandom::Uniform() {
  // The shift leaves 53 bits, as many as a double holds exactly, and the factor is 2 to the power
  // -53. The largest result is therefore just below 1.
  return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int TRandom::Pick(int low, int high) {
  // high must not be below low. Pick(3, 5) has a span of 3, so the remainders 0 to 2 give 3 to 5.
  return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
}

std::uint64_t Seed_Of(const char* name) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (const char* c = name; *c != '\0'; ++c) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the seed between platforms. The product wraps at 64 bits by design of the hash.
    hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
  }
  return hash;
}

double Note_Frequency(double note) {
  // Twelve semitones double the frequency, so note 81 gives 880 Hz. Fractional notes work too.
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

namespace {

// The step a band-limited edge needs at a discontinuity (polynomial BLEP).
double Synth_Blep(double phase, double step) {
  // Just after the edge the correction climbs from -1 to 0 within one step; just before it, it
  // climbs from 0 to 1. With step 0.02 and phase 0.99, t is -0.5 and the result 0.25. A step of 0
  // enters neither branch, so nothing is divided by it.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Synth_Wave_Value(TWave wave, double phase, double step) {
  switch (wave) {
    case TWave::Sine:
      return std::sin(2.0 * Pi * phase);
    case TWave::Triangle:
      // The triangle has corners but no jumps, so it goes without the edge correction.
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case TWave::Square: {
      const double value = phase < 0.5 ? 1.0 : -1.0;
      // The square jumps up at phase 0 and down at 0.5, hence one correction added and another,
      // half a cycle away, subtracted.
      return value + Synth_Blep(phase, step) - Synth_Blep(std::fmod(phase + 0.5, 1.0), step);
    }
    case TWave::Saw:
      // The saw drops from 1 to -1 as the phase wraps, so its correction is subtracted.
      return 2.0 * phase - 1.0 - Synth_Blep(phase, step);
  }
  return 0.0;
}

double Synth_Envelope_Level(const TEnvelope& envelope, double t, double length) {
  const double attack = std::max(envelope.Attack, 1e-4);
  double level = t < attack ? t / attack : 1.0;
  // The fall is timed from the end of the attack, where the exponential is 1, so the two parts
  // join without a jump.
  if (envelope.Decay > 0.0 && t >= attack) level = std::exp(-(t - attack) / envelope.Decay);
  // A release longer than the note is cut to the note's length: 0.02 s in a 0.01 s note fades over
  // the whole note.
  const double release = std::min(std::max(envelope.Release, 1e-4), length);
  if (t > length - release)
    level *= 0.5 * (1.0 + std::cos(Pi * (t - (length - release)) / release));
  return level;
}

// A state-variable filter (trapezoidal integration), stable for every
// cutoff below half the rate.
class TSynth_Filter {
 public:
  // Resonance is a divisor and must be above zero; a higher value means less damping and a sharper
  // peak at the cutoff.
  TSynth_Filter(TFilter kind, double resonance) : m_kind(kind), m_damping(1.0 / resonance) {}
  void Set_Cutoff(double cutoff, int rate) {
    // The tangent grows without bound towards half the rate, so the cutoff stops at 0.45 of it,
    // 9922.5 Hz at a rate of 22050. Only the coefficients change here; the filter's memory stays,
    // so the cutoff can move during a note. Call this before the first Run, as the coefficients
    // start at zero.
    const double g = std::tan(Pi * std::clamp(cutoff, 10.0, 0.45 * rate) / rate);
    m_a1 = 1.0 / (1.0 + g * (g + m_damping));
    m_a2 = g * m_a1;
    m_a3 = g * m_a2;
  }
  double Run(double input) {
    if (m_kind == TFilter::None) return input;
    const double v3 = input - m_ic2;
    const double v1 = m_a1 * m_ic1 + m_a2 * v3;
    const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    if (m_kind == TFilter::Low_Pass) return v2;
    if (m_kind == TFilter::Band_Pass) return v1;
    return input - m_damping * v1 - v2;
  }

 private:
  TFilter m_kind;
  double m_damping;
  double m_a1 = 0.0;
  double m_a2 = 0.0;
  double m_a3 = 0.0;
  double m_ic1 = 0.0;
  double m_ic2 = 0.0;
};

// Pitch, cutoff and modulation move this many samples at a time.
constexpr std::size_t Synth_Control_Step = 16;

double Synth_Glide(double from, double to, double fraction) {
  // An end of 0 means no glide. Otherwise equal times give equal ratios: 440 to 880 passes about
  // 622 halfway.
  if (to <= 0.0 || from <= 0.0) return from;
  return from * std::pow(to / from, fraction);
}

std::size_t Synth_Frames(double seconds, int rate) {
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate)));
}

}  // namespace

std::vector<double> Render_Tone(const TTone& tone, int rate) {
  const std::size_t frames = Synth_Frames(tone.Length, rate);
  std::vector<double> out(frames, 0.0);
  const int voices = std::max(1, tone.Voices);
  for (int v = 0; v < voices; ++v) {
    // Voices spread evenly about the pitch: three voices at 10 cents lie at -10, 0 and +10, two at
    // -5 and +5.
    const double detune = std::pow(2.0, (v - (voices - 1) / 2.0) * tone.Detune_Cents / 1200.0);
    // Different starting phases keep the voices from all beginning in step.
    double phase = v == 0 ? 0.0 : std::fmod(0.37 * v, 1.0);
    double mod_phase = 0.0;
    TSynth_Filter filter(tone.Filter, tone.Resonance);
    const double index_end = tone.Fm_Index_End < 0.0 ? tone.Fm_Index : tone.Fm_Index_End;
    double frequency = tone.Frequency;
    double index = tone.Fm_Index;
    for (std::size_t i = 0; i < frames; ++i) {
      if (i % Synth_Control_Step == 0) {
        const double t = static_cast<double>(i) / rate;
        const double fraction = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0;
        frequency = Synth_Glide(tone.Frequency, tone.Frequency_End, fraction) * detune;
        if (tone.Vibrato_Depth != 0.0) {
          frequency *=
              std::pow(2.0, tone.Vibrato_Depth / 12.0 * std::sin(2.0 * Pi * tone.Vibrato_Rate * t));
        }
        index = tone.Fm_Index + (index_end - tone.Fm_Index) * fraction;
        filter.Set_Cutoff(Synth_Glide(tone.Cutoff, tone.Cutoff_End, fraction), rate);
      }
      double bend = 0.0;
      if (tone.Fm_Ratio > 0.0) {
        // The index is in radians and the phase in cycles, hence the division. The bend shifts
        // only the phase that is read, so it does not build up in the oscillator's own phase.
        bend = index * std::sin(2.0 * Pi * mod_phase) / (2.0 * Pi);
        mod_phase += frequency * tone.Fm_Ratio / rate;
        // A high ratio can advance the modulator by several cycles in one sample, so all whole
        // cycles are removed. The carrier's step is capped at 0.5, so taking off 1 is enough
        // there.
        if (mod_phase >= 1.0) mod_phase -= std::floor(mod_phase);
      }
      const double step = std::min(frequency / rate, 0.5);
      double shifted = phase + bend;
      shifted -= std::floor(shifted);
      out[i] += filter.Run(Synth_Wave_Value(tone.Wave, shifted, step)) / voices;
      phase += step;
      if (phase >= 1.0) phase -= 1.0;
    }
  }
  for (std::size_t i = 0; i < frames; ++i) {
    // The envelope comes after the filters, so their ringing is faded out with the note.
    out[i] *= tone.Amplitude *
              Synth_Envelope_Level(tone.Envelope, static_cast<double>(i) / rate, tone.Length);
  }
  return out;
}

std::vector<double> Render_Noise(const TNoise& noise, int rate) {
  const std::size_t frames = Synth_Frames(noise.Length, rate);
  std::vector<double> out(frames, 0.0);
  TRandom random(noise.Seed);
  TSynth_Filter filter(noise.Filter, noise.Resonance);
  for (std::size_t i = 0; i < frames; ++i) {
    const double fraction = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0;
    double raw = random.Uniform() * 2.0 - 1.0;
    // The second draw happens only with Crackle set. Adding or reordering draws changes every
    // later sample of the same seed. Dropped samples still enter the filter as zeros, letting it
    // ring between sparks.
    if (noise.Crackle > 0.0 && random.Uniform() > noise.Crackle) raw = 0.0;
    if (i % Synth_Control_Step == 0) {
      filter.Set_Cutoff(Synth_Glide(noise.Cutoff, noise.Cutoff_End, fraction), rate);
    }
    out[i] = filter.Run(raw) * noise.Amplitude *
             Synth_Envelope_Level(noise.Envelope, static_cast<double>(i) / rate, noise.Length);
  }
  return out;
}

// The right channel takes its size from the left, so m_left must stay declared before m_right.
TBuffer::TBuffer(int rate, double seconds, bool stereo, bool circular)
    : m_rate(rate),
      m_stereo(stereo),
      m_circular(circular),
      m_left(Synth_Frames(seconds, rate), 0.0),
      m_right(stereo ? m_left.size() : 0, 0.0) {}

namespace {

// Every field of a tone but its start and pan, as bits: the tones that agree
// on them render to the same samples.
std::vector<std::uint64_t> Synth_Tone_Key(const TTone& tone) {
  // The 21 slots less start and pan leave the 19 entries below.
  static_assert(sizeof(TTone) == 21 * sizeof(double), "a new field of TTone belongs in its key");
  const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  return {bits(tone.Length),         bits(tone.Frequency),
          bits(tone.Frequency_End),  static_cast<std::uint64_t>(tone.Wave),
          bits(tone.Amplitude),      bits(tone.Envelope.Attack),
          bits(tone.Envelope.Decay), bits(tone.Envelope.Release),
          bits(tone.Vibrato_Rate),   bits(tone.Vibrato_Depth),
          bits(tone.Fm_Ratio),       bits(tone.Fm_Index),
          bits(tone.Fm_Index_End),   static_cast<std::uint64_t>(tone.Voices),
          bits(tone.Detune_Cents),   static_cast<std::uint64_t>(tone.Filter),
          bits(tone.Cutoff),         bits(tone.Cutoff_End),
          bits(tone.Resonance)};
}

}  // namespace

void TBuffer::Add(const TTone& tone) {
  // The rate is not in the key because the map belongs to one buffer, whose rate is fixed.
  auto [rendered, fresh] = m_rendered.try_emplace(Synth_Tone_Key(tone));
  if (fresh) rendered->second = Render_Tone(tone, m_rate);
  Mix(rendered->second, tone.Start, tone.Pan);
}

void TBuffer::Add(const TNoise& noise) {
  Mix(Render_Noise(noise, m_rate), noise.Start, noise.Pan);
}

void TBuffer::Mix(const std::vector<double>& samples, double start, double pan) {
  const std::size_t frames = Frames();
  if (frames == 0) return;
  // Equal-power panning; a mono buffer takes the centre.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * Pi / 4.0;
  // At pan 0 both gains are 1, matching mono; at -1 the left gain is about 1.41 and the right 0.
  const double left_gain = m_stereo ? std::cos(angle) * std::sqrt(2.0) : 1.0;
  const double right_gain = std::sin(angle) * std::sqrt(2.0);
  const std::size_t first = Synth_Frames(start, m_rate);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::size_t at = first + i;
    if (at >= frames) {
      if (!m_circular) break;
      at %= frames;
    }
    m_left[at] += samples[i] * left_gain;
    if (m_stereo) m_right[at] += samples[i] * right_gain;
  }
}

void TBuffer::Add_Echo(double delay, double feedback, double level) {
  const std::size_t frames = Frames();
  if (frames == 0) return;
  const int channels = m_stereo ? 2 : 1;
  for (int c = 0; c < channels; ++c) {
    std::vector<double>& channel = c == 0 ? m_left : m_right;
    // Each repeat is added from this untouched copy; otherwise echoes would be echoed again on top
    // of the feedback.
    const std::vector<double> dry = channel;
    const std::size_t step = Synth_Frames(delay * (c == 0 ? 1.0 : 1.13), m_rate);
    if (step == 0) continue;
    double gain = level;
    // With level 0.4 and feedback 0.5, twelve echoes pass before the gain falls below the limit.
    // On a circular buffer feedback must stay below 1, since only the falling gain ends the loop.
    for (std::size_t shift = step; gain > 1e-4; shift += step, gain *= feedback) {
      if (!m_circular && shift >= frames) break;
      // The dry samples land shift frames on; on a circular buffer the tail
      // that passes the end comes in again at the start.
      const std::size_t offset = shift % frames;
      // The index carries over to the second loop. With 10 frames and offset 3, samples 0 to 6
      // land on 3 to 9, and 7 to 9 on 0 to 2.
      std::size_t i = 0;
      for (; i + offset < frames; ++i) channel[i + offset] += dry[i] * gain;
      if (!m_circular) continue;
      for (; i < frames; ++i) channel[i + offset - frames] += dry[i] * gain;
    }
  }
}

double TBuffer::Peak() const {
  double peak = 0.0;
  for (double s : m_left) peak = std::max(peak, std::abs(s));
  for (double s : m_right) peak = std::max(peak, std::abs(s));
  return peak;
}

void TBuffer::Normalise(double peak) {
  const double now = Peak();
  // A silent buffer stays as it is, avoiding a division by zero.
  if (now <= 0.0) return;
  const double gain = peak / now;
  for (double& s : m_left) s *= gain;
  for (double& s : m_right) s *= gain;
}

void TBuffer::Fade_Ends(double fade_in, double fade_out) {
  const std::size_t frames = Frames();
  const std::size_t in = std::min(frames, Synth_Frames(fade_in, m_rate));
  const std::size_t out = std::min(frames, Synth_Frames(fade_out, m_rate));
  for (int c = 0; c < (m_stereo ? 2 : 1); ++c) {
    std::vector<double>& channel = c == 0 ? m_left : m_right;
    // The first and last samples become exactly zero. Where the two fades overlap, both factors
    // apply.
    for (std::size_t i = 0; i < in; ++i) channel[i] *= static_cast<double>(i) / in;
    for (std::size_t i = 0; i < out; ++i) {
      channel[frames - 1 - i] *= static_cast<double>(i) / out;
    }
  }
}

void TBuffer::Soft_Clip() {
  for (double& s : m_left) s = std::tanh(s);
  for (double& s : m_right) s = std::tanh(s);
}

}  // namespace synth

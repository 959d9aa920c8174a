// The building blocks of our sound synthesiser: a seeded generator, notes of
// oscillators and filtered noise with their envelopes, and the sample buffer
// they are mixed into (straight for effects, circular for looping music).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace synth {

constexpr double Pi = 3.14159265358979323846;

// SplitMix64: our own generator, so a seed gives the same numbers on every
// machine and every run.
class TRandom {
 public:
  explicit TRandom(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t Next();
  // A number in [0, 1).
  double Uniform();
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  // A whole number from low to high, both included.
  int Pick(int low, int high);

 private:
  std::uint64_t m_state;
};

// A seed made from a name, so every sound keeps its seed whatever the order
// it is made in.
std::uint64_t Seed_Of(const char* name);

enum class TWave { Sine, Triangle, Square, Saw };
enum class TFilter { None, Low_Pass, Band_Pass, High_Pass };

// How loud a note is over its life: a linear rise over Attack seconds, then
// an exponential fall with time constant Decay (0 holds the level), and a
// cosine fade to silence over the last Release seconds. Every note thus
// starts and ends at silence.
struct TEnvelope {
  double Attack = 0.005;
  double Decay = 0.0;
  double Release = 0.02;
};

// One oscillator note. Its pitch glides exponentially from Frequency to
// Frequency_End (0: no glide), wobbles by Vibrato_Depth semitones at
// Vibrato_Rate Hz, and a sine modulator at Fm_Ratio times the pitch bends
// its phase by an index gliding from Fm_Index to Fm_Index_End. Voices
// slightly detuned copies (in cents apart) thicken it. The optional filter's
// cutoff glides from Cutoff to Cutoff_End.
struct TTone {
  double Start = 0.0;
  double Length = 0.2;
  double Frequency = 440.0;
  double Frequency_End = 0.0;
  TWave Wave = TWave::Sine;
  double Amplitude = 0.5;
  TEnvelope Envelope;
  double Vibrato_Rate = 0.0;
  double Vibrato_Depth = 0.0;
  double Fm_Ratio = 0.0;
  double Fm_Index = 0.0;
  double Fm_Index_End = -1.0;
  int Voices = 1;
  double Detune_Cents = 0.0;
  TFilter Filter = TFilter::None;
  double Cutoff = 2000.0;
  double Cutoff_End = 0.0;
  double Resonance = 0.7;
  // -1 left, 0 centre, 1 right (stereo buffers only).
  double Pan = 0.0;
};

// One burst of white noise through a filter whose cutoff glides from Cutoff
// to Cutoff_End; Crackle above 0 keeps only that share of samples, for
// sparks and fire.
struct TNoise {
  double Start = 0.0;
  double Length = 0.2;
  double Amplitude = 0.5;
  TEnvelope Envelope;
  TFilter Filter = TFilter::Low_Pass;
  double Cutoff = 2000.0;
  double Cutoff_End = 0.0;
  double Resonance = 0.7;
  double Crackle = 0.0;
  std::uint64_t Seed = 1;
  double Pan = 0.0;
};

// Samples at one rate, mono or stereo. A circular buffer wraps notes that
// run past its end round to its start, so the last sample leads into the
// first exactly as the music would go on.
class TBuffer {
 public:
  TBuffer(int rate, double seconds, bool stereo, bool circular);
  int Rate() const { return m_rate; }
  std::size_t Frames() const { return m_left.size(); }
  bool Stereo() const { return m_stereo; }
  std::vector<double>& Left() { return m_left; }
  std::vector<double>& Right() { return m_stereo ? m_right : m_left; }
  const std::vector<double>& Left() const { return m_left; }
  const std::vector<double>& Right() const { return m_stereo ? m_right : m_left; }

  void Add(const TTone& tone);
  void Add(const TNoise& noise);
  // Adds samples at a start time, panned; outside a circular buffer what
  // falls past the end is dropped.
  void Mix(const std::vector<double>& samples, double start, double pan);
  // Echoes with a delay and feedback, for stereo a little apart on each
  // side; on a circular buffer the echoes wrap round as well.
  void Add_Echo(double delay, double feedback, double level);
  double Peak() const;
  // Scales to the given peak.
  void Normalise(double peak);
  // Short fades at both ends (for effects, which never loop).
  void Fade_Ends(double fade_in, double fade_out);
  // Gentle saturation that keeps peaks below 1.
  void Soft_Clip();
  // Lets go of the samples kept of the tones added so far, once no more
  // tones will come.
  void Forget_Tones() { m_rendered.clear(); }

 private:
  int m_rate;
  bool m_stereo;
  bool m_circular;
  std::vector<double> m_left;
  std::vector<double> m_right;
  // The samples of every tone added so far, by all its fields but start and
  // pan: music repeats its notes, which are rendered once each.
  std::map<std::vector<std::uint64_t>, std::vector<double>> m_rendered;
};

// The samples of one note on its own, at a rate.
std::vector<double> Render_Tone(const TTone& tone, int rate);
std::vector<double> Render_Noise(const TNoise& noise, int rate);

// The pitch of a MIDI note number (69 = 440 Hz).
double Note_Frequency(double note);

}  // namespace synth

// The game's music: the style of every track and the composer that turns a
// style into pad chords, bass, broken chords, a seeded melody and drums on a
// circular buffer of whole bars, so the track loops without a seam.
#include "tools/make_sounds/Music_Tracks.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Turns a style into a finished loop. Compose_Track rounds the beat to whole samples, fixes the
// bar count and hands one TMusic_Score to the part writers, which lay notes on a tonal buffer and
// a drum buffer. Pad, bass, broken chords and melody take their pitches from Chord_At and
// Step_Note, so they follow the same harmony. The score also carries one random stream seeded from
// the file name: the melody draws from it first and the drums afterwards, so the order of calls
// shapes the result.
const std::vector<int> Major = {0, 2, 4, 5, 7, 9, 11};
// The scales here start at 0, rise, and stay below 12, which lets Step_Note add twelve per turn of
// the scale and keep climbing.
const std::vector<int> Minor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> Dorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> Phrygian = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> Lydian = {0, 2, 4, 6, 7, 9, 11};

// The walking bass has four steps, the drum patterns count on four beats, and a melody phrase of
// eight beats fills two bars, so this number can't change alone.
constexpr int Beats_Per_Bar = 4;

// What the parts of a track share while it is composed.
struct TMusic_Score {
  // A reference, so the style has to outlive the score.
  const TTrack_Style& Style;
  double Beat;  // seconds, a whole number of samples
  int Bars;
  // Shared by the melody, snare and hat; an extra draw in one place shifts whatever is drawn after
  // it.
  TRandom Random;

  double Bar_Start(int bar) const { return bar * Beats_Per_Bar * Beat; }
  // The progression repeats through the modulo, so a bar number past its end is fine. With chords
  // {0, 4, 5, 3} held two bars, bar 5 gives index 2 and chord 5.
  int Chord_At(int bar) const {
    const int index = (bar / Style.Bars_Per_Chord) % static_cast<int>(Style.Chords.size());
    return Style.Chords[static_cast<std::size_t>(index)];
  }
  // The MIDI note of a scale step counted from the root (steps past seven
  // climb an octave), shifted by octaves.
  double Step_Note(int step, int octave) const {
    const int size = static_cast<int>(Style.Scale.size());
    // The remainder of a negative step is negative in C++, hence the second wrap. Step -2 on a
    // seven-step scale becomes 5 with a climb of -1: in Major on root 62 that is 62 + 9 - 12 = 59.
    const int wrapped = ((step % size) + size) % size;
    const int climb = (step - wrapped) / size;
    return Style.Root + Style.Scale[static_cast<std::size_t>(wrapped)] + 12 * (climb + octave);
  }
};

// Grows by whole passes of the progression, so the loop returns to the first chord just after the
// last one ends. At 76 beats a minute with four chords of two bars, 8 and 16 bars are too short
// and 24 give about 75.8 seconds. Both bars_per_chord and the chord count must be at least 1, or
// the group would be zero and the loop would not end.
int Music_Bar_Count(double beat, int bars_per_chord, std::size_t chords) {
  const int group = bars_per_chord * static_cast<int>(chords);
  int bars = group;
  while (bars * Beats_Per_Bar * beat < Music_Minimum_Seconds) bars += group;
  return bars;
}

void Music_Add_Pad(TMusic_Score& s, TBuffer& b) {
  const double length = s.Style.Bars_Per_Chord * Beats_Per_Bar * s.Beat;
  for (int bar = 0; bar < s.Bars; bar += s.Style.Bars_Per_Chord) {
    const int chord = s.Chord_At(bar);
    for (int k = 0; k < 3; ++k) {
      const double note = s.Step_Note(chord + 2 * k, -1);
      b.Add(TTone{.Start = s.Bar_Start(bar),
                  .Length = length + 1.2,
                  .Frequency = Note_Frequency(note),
                  .Wave = TWave::Saw,
                  .Amplitude = 0.16,
                  .Envelope = {1.2, 0.0, 1.6},
                  .Vibrato_Rate = 0.3 + 0.1 * k,
                  .Vibrato_Depth = 0.04,
                  .Voices = 3,
                  .Detune_Cents = 11.0,
                  .Filter = TFilter::Low_Pass,
                  .Cutoff = Note_Frequency(note) * 3.0,
                  .Pan = (k - 1) * 0.5});
    }
    // A plain tone on the chord's root, an octave under the triad, gives the pad its floor.
    b.Add(TTone{.Start = s.Bar_Start(bar),
                .Length = length + 1.2,
                .Frequency = Note_Frequency(s.Step_Note(chord, -2)),
                .Amplitude = 0.18,
                .Envelope = {1.0, 0.0, 1.6}});
  }
}

// Filter cutoffs are multiples of the pitch, so low and high notes share one colour. The release
// is 0.08 seconds, shortened to 40 percent of the length for notes under 0.2 seconds.
void Music_Add_Bass_Note(TBuffer& b, double start, double length, double note, double amplitude) {
  b.Add(TTone{.Start = start,
              .Length = length,
              .Frequency = Note_Frequency(note),
              .Wave = TWave::Saw,
              .Amplitude = amplitude,
              .Envelope = {0.006, length * 0.8, std::min(0.08, length * 0.4)},
              .Filter = TFilter::Low_Pass,
              .Cutoff = Note_Frequency(note) * 4.0,
              .Cutoff_End = Note_Frequency(note) * 1.5});
}

void Music_Add_Bass(TMusic_Score& s, TBuffer& b) {
  for (int bar = 0; bar < s.Bars; ++bar) {
    const int chord = s.Chord_At(bar);
    const double start = s.Bar_Start(bar);
    switch (s.Style.Bass) {
      case TBass::None:
        // Leaves the whole function, since the bass kind is the same for all bars.
        return;
      case TBass::Held:
        // Struck again in each bar, even where the chord lasts two.
        Music_Add_Bass_Note(b, start, Beats_Per_Bar * s.Beat, s.Step_Note(chord, -2), 0.3);
        break;
      case TBass::Pulse:
        for (int e = 0; e < 2 * Beats_Per_Bar; ++e) {
          // The fourth and eighth of the eight half-beat notes jump up an octave.
          const int octave = e % 4 == 3 ? -1 : -2;
          Music_Add_Bass_Note(b, start + e * s.Beat / 2, s.Beat / 2, s.Step_Note(chord, octave),
                              0.28);
        }
        break;
      case TBass::Walk: {
        // Root, fifth, third, fifth, as scale steps above the chord.
        const int steps[] = {0, 4, 2, 4};
        for (int q = 0; q < Beats_Per_Bar; ++q) {
          Music_Add_Bass_Note(b, start + q * s.Beat, s.Beat, s.Step_Note(chord + steps[q], -2),
                              0.3);
        }
        break;
      }
    }
  }
}

void Music_Add_Arpeggio(TMusic_Score& s, TBuffer& b) {
  const int per_beat = s.Style.Arpeggio;
  if (per_beat <= 0) return;
  // Doubled below into scale steps 0, 2, 4, 6, 4, 2: up through the chord to its seventh and back.
  const int order[] = {0, 1, 2, 3, 2, 1};
  const double step = s.Beat / per_beat;
  // Runs on across bar lines, so the six-note figure drifts against the bar: with eight notes a
  // bar, the second bar enters at position 2, on the fifth. As six is even, a position in the
  // figure also keeps its side of the stereo field.
  int count = 0;
  for (int bar = 0; bar < s.Bars; ++bar) {
    const int chord = s.Chord_At(bar);
    for (int n = 0; n < Beats_Per_Bar * per_beat; ++n, ++count) {
      const double note = s.Step_Note(chord + 2 * order[count % 6], 0);
      b.Add(TTone{.Start = s.Bar_Start(bar) + n * step,
                  .Length = std::max(step * 2.5, 0.25),
                  .Frequency = Note_Frequency(note),
                  .Amplitude = per_beat >= 4 ? 0.08 : 0.11,
                  .Envelope = {0.003, 0.18, 0.1},
                  .Fm_Ratio = 2.0,
                  .Fm_Index = 1.8,
                  .Fm_Index_End = 0.2,
                  .Pan = count % 2 == 0 ? -0.4 : 0.4});
    }
  }
}

// One two-bar phrase: note lengths in beats (adding up to eight) with scale
// steps above the chord's root, or a rest.
constexpr int Music_Rest = -100;
// Beats and Steps run in parallel, one entry each per note or rest.
struct TMusic_Phrase {
  std::vector<double> Beats;
  std::vector<int> Steps;
};

// Walks at random from a chord tone (step 0, 2 or 4), moving at most two steps a note within -2 to
// 9. The first and last notes are not rests, and a rest leaves the walk where it was. New rhythms
// must add up to eight beats and break at beat four, as these do, so that no note straddles a
// chord change; the range of Pick must then grow with the table.
TMusic_Phrase Music_Make_Phrase(TRandom& random) {
  static const std::vector<std::vector<double>> rhythms = {
      {2, 1, 1, 2, 2},        {1, 1, 2, 1, 1, 2}, {3, 1, 2, 2},
      {1.5, 0.5, 2, 1, 1, 2}, {2, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 4}};
  TMusic_Phrase phrase;
  phrase.Beats = rhythms[static_cast<std::size_t>(random.Pick(0, 5))];
  int step = 2 * random.Pick(0, 2);
  for (std::size_t i = 0; i < phrase.Beats.size(); ++i) {
    const bool last = i + 1 == phrase.Beats.size();
    if (!last && i > 0 && random.Uniform() < 0.12) {
      phrase.Steps.push_back(Music_Rest);
      continue;
    }
    if (i > 0) step = std::clamp(step + random.Pick(-2, 2), -2, 9);
    // Rounds up to an even step, so 3 becomes 4; -1 and -2 both become 0, because integer division
    // drops towards zero.
    if (last) step = 2 * ((step + 1) / 2);  // end on a tone of the chord
    phrase.Steps.push_back(step);
  }
  return phrase;
}

void Music_Add_Melody(TMusic_Score& s, TBuffer& b) {
  if (!s.Style.Melody) return;
  std::vector<TMusic_Phrase> phrases;
  // Drawn before any note is placed, so the number of bars doesn't affect how far the random
  // stream advances here.
  for (int i = 0; i < 3; ++i) phrases.push_back(Music_Make_Phrase(s.Random));
  // Phrases are laid out A B A C over eight bars. A returning phrase keeps its rhythm and steps
  // but takes new pitches from the chords beneath it.
  const int form[] = {0, 1, 0, 2};
  for (int bar = 0, n = 0; bar < s.Bars; bar += 2, ++n) {
    const TMusic_Phrase& phrase = phrases[static_cast<std::size_t>(form[n % 4])];
    double at = s.Bar_Start(bar);
    for (std::size_t i = 0; i < phrase.Beats.size(); ++i) {
      const double length = phrase.Beats[i] * s.Beat;
      if (phrase.Steps[i] != Music_Rest) {
        // The small margin catches a start time that has summed to a hair under the bar line,
        // which would otherwise pick the previous bar's chord.
        const bool second_bar = at - s.Bar_Start(bar) >= Beats_Per_Bar * s.Beat - 1e-9;
        const int chord = s.Chord_At(bar + (second_bar ? 1 : 0));
        const double note = s.Step_Note(chord + phrase.Steps[i], 0);
        b.Add(TTone{.Start = at,
                    .Length = length * 0.95,
                    .Frequency = Note_Frequency(note),
                    .Wave = TWave::Triangle,
                    .Amplitude = 0.22,
                    .Envelope = {0.03, 0.0, std::min(0.25, length * 0.4)},
                    .Vibrato_Rate = 5.0,
                    .Vibrato_Depth = 0.12,
                    .Filter = TFilter::Low_Pass,
                    .Cutoff = Note_Frequency(note) * 5.0,
                    .Pan = 0.1});
      }
      // Rests advance the time as well.
      at += length;
    }
  }
}

void Music_Kick(TMusic_Score&, TBuffer& b, double at, double amplitude) {
  b.Add(TTone{.Start = at,
              .Length = 0.35,
              .Frequency = 150.0,
              .Frequency_End = 42.0,
              .Amplitude = amplitude,
              .Envelope = {0.002, 0.12, 0.15}});
}

// Filtered noise for the rattle and a short falling tone for the body. Each hit takes its own
// noise seed.
void Music_Snare(TMusic_Score& s, TBuffer& b, double at, double amplitude) {
  b.Add(TNoise{.Start = at,
               .Length = 0.22,
               .Amplitude = amplitude,
               .Envelope = {0.001, 0.05, 0.1},
               .Filter = TFilter::Band_Pass,
               .Cutoff = 2500.0,
               .Cutoff_End = 1500.0,
               .Resonance = 0.8,
               .Seed = s.Random.Next()});
  b.Add(TTone{.Start = at,
              .Length = 0.12,
              .Frequency = 210.0,
              .Frequency_End = 160.0,
              .Amplitude = amplitude * 0.6,
              .Envelope = {0.001, 0.04, 0.05}});
}

void Music_Hat(TMusic_Score& s, TBuffer& b, double at, double amplitude, double pan) {
  b.Add(TNoise{.Start = at,
               .Length = 0.06,
               .Amplitude = amplitude,
               .Envelope = {0.001, 0.015, 0.03},
               .Filter = TFilter::High_Pass,
               .Cutoff = 7000.0,
               .Seed = s.Random.Next(),
               .Pan = pan});
}

void Music_Tom(TMusic_Score&, TBuffer& b, double at, double frequency, double amplitude) {
  b.Add(TTone{.Start = at,
              .Length = 0.3,
              .Frequency = frequency,
              .Frequency_End = frequency * 0.6,
              .Amplitude = amplitude,
              .Envelope = {0.002, 0.1, 0.12}});
}

// Writes one bar of the chosen pattern. The order of the snare and hat calls matters even where
// their times don't, since each draws a seed.
void Music_Add_Drum_Bar(TMusic_Score& s, TBuffer& b, int bar) {
  const double start = s.Bar_Start(bar);
  const double beat = s.Beat;
  switch (s.Style.Drums) {
    case TDrums::None:
      return;
    case TDrums::Soft:
      Music_Kick(s, b, start, 0.35);
      // Odd half beats only, so the four hats fall between the beats.
      for (int e = 1; e < 2 * Beats_Per_Bar; e += 2)
        Music_Hat(s, b, start + e * beat / 2, 0.05, 0.3);
      return;
    case TDrums::March:
      for (int q = 0; q < Beats_Per_Bar; ++q) {
        if (q % 2 == 0) Music_Kick(s, b, start + q * beat, 0.6);
        if (q % 2 == 1) Music_Snare(s, b, start + q * beat, 0.35);
      }
      for (int e = 0; e < 2 * Beats_Per_Bar; ++e) Music_Hat(s, b, start + e * beat / 2, 0.07, -0.3);
      // A pick-up snare on the last half beat of every fourth bar leads into the next group.
      if (bar % 4 == 3) Music_Snare(s, b, start + 3.5 * beat, 0.2);
      return;
    case TDrums::Drive:
      for (int q = 0; q < Beats_Per_Bar; ++q) Music_Kick(s, b, start + q * beat, 0.55);
      Music_Kick(s, b, start + 3.5 * beat, 0.4);
      Music_Snare(s, b, start + beat, 0.35);
      Music_Snare(s, b, start + 3 * beat, 0.35);
      for (int x = 0; x < 4 * Beats_Per_Bar; ++x) {
        // Even sixteenths are louder, and the hats change sides halfway through each beat.
        Music_Hat(s, b, start + x * beat / 4, x % 2 == 0 ? 0.06 : 0.035, x % 4 < 2 ? -0.3 : 0.3);
      }
      if (bar % 4 == 3) {
        const double toms[] = {220.0, 180.0, 150.0, 120.0};
        // Four toms of falling pitch at beats 2, 2.5, 3 and 3.5, over the kick and snare already
        // placed.
        for (int t = 0; t < 4; ++t) Music_Tom(s, b, start + (2.0 + 0.5 * t) * beat, toms[t], 0.4);
      }
      return;
  }
}

void Music_Add_Drums(TMusic_Score& s, TBuffer& b) {
  for (int bar = 0; bar < s.Bars; ++bar) Music_Add_Drum_Bar(s, b, bar);
}

}  // namespace

// Built once, on the first call, from copies of the scales above, so it must not be called while
// static objects are still being initialised. Entries follow the field order of TTrack_Style.
// Renaming a file changes its seed, and with it the melody and drum noise.
const std::vector<TTrack_Style>& Track_Styles() {
  static const std::vector<TTrack_Style> styles = {
      {"Orvandel_Opening.ogg",
       76,
       62,
       Major,
       {0, 4, 5, 3},
       2,
       true,
       TBass::Held,
       2,
       true,
       TDrums::None,
       0.30},
      {"Quiet_Drift.ogg",
       60,
       57,
       Minor,
       {0, 5, 2, 6},
       2,
       true,
       TBass::Held,
       1,
       false,
       TDrums::None,
       0.45},
      {"Open_Reaches.ogg",
       92,
       64,
       Dorian,
       {0, 3, 0, 6},
       2,
       true,
       TBass::Walk,
       2,
       true,
       TDrums::Soft,
       0.30},
      {"Long_Voyage.ogg",
       68,
       65,
       Lydian,
       {0, 3, 5, 4},
       1,
       true,
       TBass::Held,
       0,
       true,
       TDrums::Soft,
       0.35},
      {"Battle_Lines.ogg",
       126,
       60,
       Minor,
       {0, 0, 5, 6},
       2,
       true,
       TBass::Pulse,
       0,
       true,
       TDrums::March,
       0.15},
      {"Broadside.ogg",
       138,
       62,
       Phrygian,
       {0, 1, 0, 6},
       1,
       true,
       TBass::Pulse,
       4,
       false,
       TDrums::Drive,
       0.12},
      {"Finale_Dawn.ogg",
       72,
       67,
       Major,
       {0, 5, 3, 4},
       2,
       true,
       TBass::Held,
       2,
       true,
       TDrums::Soft,
       0.35},
  };
  return styles;
}

TBuffer Compose_Track(const TTrack_Style& style) {
  // At 76 beats a minute a beat is 17407.89 samples, rounded to 17408. Whole beats make whole
  // bars, so the loop's length has no fraction of a sample to lose at the seam.
  const double beat = std::round(Music_Rate * 60.0 / style.Beats_Per_Minute) / Music_Rate;
  TMusic_Score score{style, beat, Music_Bar_Count(beat, style.Bars_Per_Chord, style.Chords.size()),
                     TRandom(Seed_Of(style.File))};
  const double seconds = score.Bars * Beats_Per_Bar * beat;
  TBuffer tonal(Music_Rate, seconds, true, true);
  if (style.Pad) Music_Add_Pad(score, tonal);
  Music_Add_Bass(score, tonal);
  Music_Add_Arpeggio(score, tonal);
  Music_Add_Melody(score, tonal);
  tonal.Forget_Tones();
  // Repeats fall three quarters of a beat later, in time with the music. The drums have a buffer
  // of their own so that they stay out of the echo.
  if (style.Echo > 0.0) tonal.Add_Echo(beat * 0.75, 0.4, style.Echo);
  TBuffer drums(Music_Rate, seconds, true, true);
  Music_Add_Drums(score, drums);
  // Both buffers were made with the same rate and length, so one index serves both.
  for (std::size_t i = 0; i < tonal.Frames(); ++i) {
    tonal.Left()[i] += drums.Left()[i];
    tonal.Right()[i] += drums.Right()[i];
  }
  // The first level is above full scale so that the soft clip has peaks to round off; the second
  // sets the final level. There is no end fade as in Make_Effect, because it would be heard as a
  // dip at each loop.
  tonal.Normalise(1.2);
  tonal.Soft_Clip();
  tonal.Normalise(0.89);
  return tonal;
}

}  // namespace synth

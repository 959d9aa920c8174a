// The game's music tracks: each composed from its style (tempo, key, chords
// and the parts that play), as a whole number of bars that loops seamlessly.
#pragma once

#include <vector>

#include "tools/make_sounds/Synth.h"

namespace synth {

enum class TBass { None, Held, Pulse, Walk };
enum class TDrums { None, Soft, March, Drive };

struct TTrack_Style {
  // The file in the program folder's "music" folder.
  const char* File;
  double Beats_Per_Minute;
  // The MIDI note of the key's root, and the key's seven steps in semitones.
  int Root;
  std::vector<int> Scale;
  // Chords as scale steps (0 = the root's chord), each held Bars_Per_Chord.
  std::vector<int> Chords;
  int Bars_Per_Chord;
  bool Pad;
  TBass Bass;
  // Notes per beat of the broken chords (0: none).
  int Arpeggio;
  bool Melody;
  TDrums Drums;
  double Echo;
};

const std::vector<TTrack_Style>& Track_Styles();

inline constexpr int Music_Rate = 22050;
inline constexpr double Music_Minimum_Seconds = 60.0;

// The finished track: stereo at the music rate, at least the minimum length,
// whose last sample leads into its first.
TBuffer Compose_Track(const TTrack_Style& style);

}  // namespace synth

// The recipes of the game's sound effects: interface clicks and chimes,
// window sweeps, event signals, warp and star effects, and the combat
// weapons and blasts, each built from tones, FM and filtered noise.
#include "tools/make_sounds/Sound_Effects.h"

namespace synth {

namespace {

using W = TWave;
using F = TFilter;

// Names the order of the three envelope times, all in seconds. Held sounds such as Fx_Brass pass a
// decay of 0.0, while struck ones such as Fx_Bell give a real decay.
TEnvelope Env(double attack, double decay, double release) {
  return {attack, decay, release};
}

// A struck bell: a sine carrier whose FM brightness dies away with it.
void Fx_Bell(TBuffer& b, double start, double frequency, double length, double amplitude) {
  // Decay and release are fractions of the length, so a longer bell also rings longer. At 1.1
  // seconds the decay is about 0.31.
  b.Add(TTone{.Start = start,
              .Length = length,
              .Frequency = frequency,
              .Amplitude = amplitude,
              .Envelope = Env(0.003, length / 3.5, length / 3.0),
              .Fm_Ratio = 3.5,
              .Fm_Index = 2.5,
              .Fm_Index_End = 0.0});
  // A quieter partial an octave up that decays sooner than the carrier, so the strike is bright
  // and the tail is plain.
  b.Add(TTone{.Start = start,
              .Length = length,
              .Frequency = frequency * 2.0,
              .Amplitude = amplitude * 0.25,
              .Envelope = Env(0.002, length / 6.0, length / 4.0)});
}

// A short pitched blip, optionally gliding.
void Fx_Blip(TBuffer& b, double start, double length, double from, double to, W wave,
             double amplitude) {
  // An end pitch of 0.0 means no glide, as in Fx_Select. A sine has no overtones to tame and goes
  // unfiltered; other waves are cut at four times the starting pitch, whatever the glide does
  // afterwards.
  b.Add(TTone{.Start = start,
              .Length = length,
              .Frequency = from,
              .Frequency_End = to,
              .Wave = wave,
              .Amplitude = amplitude,
              .Envelope = Env(0.003, length / 2.5, length / 2.0),
              .Filter = wave == W::Sine ? F::None : F::Low_Pass,
              .Cutoff = from * 4.0});
}

// A brassy chord note: detuned saws through a low-pass that opens and shuts.
void Fx_Brass(TBuffer& b, double start, double length, double frequency, double amplitude) {
  // The cutoff follows the pitch, falling from six times to twice the note: note 67, about 392 Hz,
  // goes from 2352 to 784 Hz. The release takes 40 percent of the length, so short notes in a
  // fanfare stay separate.
  b.Add(TTone{.Start = start,
              .Length = length,
              .Frequency = frequency,
              .Wave = W::Saw,
              .Amplitude = amplitude,
              .Envelope = Env(0.04, 0.0, length * 0.4),
              .Vibrato_Rate = 5.0,
              .Vibrato_Depth = 0.08,
              .Voices = 3,
              .Detune_Cents = 9.0,
              .Filter = F::Low_Pass,
              .Cutoff = frequency * 6.0,
              .Cutoff_End = frequency * 2.0});
}

// An explosion of a size from 0 (a pop) to 1 (a star).
void Fx_Explosion(TBuffer& b, TRandom& r, double start, double length, double size) {
  // First of three layers, the body of the blast. A larger size starts duller and decays more
  // slowly: size 0.2 opens at 4500 Hz with a decay of 0.16 of the length, size 1 at 2500 Hz with
  // 0.32.
  b.Add(TNoise{.Start = start,
               .Length = length,
               .Amplitude = 1.0,
               .Envelope = Env(0.004, length * (0.12 + 0.2 * size), length * 0.4),
               .Filter = F::Low_Pass,
               .Cutoff = 5000.0 - 2500.0 * size,
               .Cutoff_End = 120.0,
               .Seed = r.Next()});
  // The thump beneath, starting lower for a larger size (82 Hz at 0.2, 50 Hz at 1) and sinking to
  // 28 Hz.
  b.Add(TTone{.Start = start,
              .Length = length,
              .Frequency = 90.0 - 40.0 * size,
              .Frequency_End = 28.0,
              .Amplitude = 0.7,
              .Envelope = Env(0.005, length * 0.25, length * 0.4)});
  // Debris, a crackle that comes in 20 milliseconds late so the first hit stands clear. It takes a
  // second seed, apart from that of the body, and ends before the other layers for blasts as long
  // as those made here.
  b.Add(TNoise{.Start = start + 0.02,
               .Length = length * 0.7,
               .Amplitude = 0.6,
               .Envelope = Env(0.01, length * 0.2, length * 0.3),
               .Filter = F::High_Pass,
               .Cutoff = 1500.0,
               .Crackle = 0.04,
               .Seed = r.Next()});
}

// A filtered noise whoosh whose band glides.
void Fx_Whoosh(TBuffer& b, TRandom& r, double start, double length, double from, double to,
               double amplitude) {
  // The attack takes 30 percent of the length and the release 50, so the sound swells and passes
  // instead of striking. The band rises or falls with the order of from and to.
  b.Add(TNoise{.Start = start,
               .Length = length,
               .Amplitude = amplitude,
               .Envelope = Env(length * 0.3, 0.0, length * 0.5),
               .Filter = F::Band_Pass,
               .Cutoff = from,
               .Cutoff_End = to,
               .Resonance = 2.0,
               .Seed = r.Next()});
}

// A humming beam: a buzzing carrier that wobbles.
void Fx_Beam(TBuffer& b, double length, double from, double to, double wobble, double bite) {
  // Starts at the beginning of the effect, as it has no start parameter. The cutoff moves from
  // five times the first pitch to three times the last: a beam from 1400 to 1100 Hz closes from
  // 7000 to 3300 Hz, while one from 180 to 300 Hz stays at 900.
  b.Add(TTone{.Length = length,
              .Frequency = from,
              .Frequency_End = to,
              .Wave = W::Saw,
              .Amplitude = 0.6,
              .Envelope = Env(0.02, 0.0, 0.2),
              .Vibrato_Rate = wobble,
              .Vibrato_Depth = 0.6,
              .Fm_Ratio = 1.5,
              .Fm_Index = bite,
              .Voices = 2,
              .Detune_Cents = 14.0,
              .Filter = F::Low_Pass,
              .Cutoff = from * 5.0,
              .Cutoff_End = to * 3.0});
}

// --- Interface ---

void Fx_Button_Click(TBuffer& b, TRandom& r) {
  // A falling 35 millisecond blip gives the click its pitch, and the 12 millisecond noise under it
  // gives the hard edge.
  Fx_Blip(b, 0.0, 0.035, 1900.0, 1300.0, W::Sine, 0.8);
  b.Add(TNoise{.Length = 0.012,
               .Amplitude = 0.4,
               .Envelope = Env(0.001, 0.003, 0.006),
               .Filter = F::High_Pass,
               .Cutoff = 3000.0,
               .Seed = r.Next()});
}

// The generator is unnamed here and in other recipes without noise; it stays in the signature
// because Make_Effect calls all recipes the same way.
void Fx_List_Select(TBuffer& b, TRandom&) {
  Fx_Blip(b, 0.0, 0.07, 1100.0, 1150.0, W::Triangle, 0.8);
}

// Tone, filter and noise band all rise together over the same 0.32 seconds. Fx_Window_Close runs
// the movement backwards, so the two are best changed as a pair.
void Fx_Window_Open(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 0.32,
              .Frequency = 260.0,
              .Frequency_End = 780.0,
              .Wave = W::Saw,
              .Amplitude = 0.5,
              .Envelope = Env(0.03, 0.0, 0.15),
              .Voices = 2,
              .Detune_Cents = 12.0,
              .Filter = F::Low_Pass,
              .Cutoff = 600.0,
              .Cutoff_End = 3500.0});
  Fx_Whoosh(b, r, 0.0, 0.32, 800.0, 4000.0, 0.6);
}

// The falling counterpart of Fx_Window_Open, a little shorter and with a quicker attack.
void Fx_Window_Close(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 0.28,
              .Frequency = 780.0,
              .Frequency_End = 240.0,
              .Wave = W::Saw,
              .Amplitude = 0.5,
              .Envelope = Env(0.01, 0.0, 0.15),
              .Voices = 2,
              .Detune_Cents = 12.0,
              .Filter = F::Low_Pass,
              .Cutoff = 3500.0,
              .Cutoff_End = 500.0});
  Fx_Whoosh(b, r, 0.0, 0.28, 4000.0, 700.0, 0.6);
}

// The second note, a fifth higher, enters 10 milliseconds before the first ends, so the two join
// without a gap.
void Fx_Select(TBuffer& b, TRandom&) {
  Fx_Blip(b, 0.0, 0.06, 880.0, 0.0, W::Sine, 0.7);
  Fx_Blip(b, 0.05, 0.08, 1320.0, 0.0, W::Sine, 0.7);
}

// A rising major chord, one note every 0.04 seconds. Notes last 0.09 and overlap; the last ends at
// 0.17, the length in the table.
void Fx_Pick_Up(TBuffer& b, TRandom&) {
  const double notes[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    Fx_Blip(b, 0.04 * i, 0.09, Note_Frequency(notes[i]), 0.0, W::Triangle, 0.6);
  }
}

// A falling thud with a soft burst of noise for the contact, moving down where Fx_Pick_Up moves
// up.
void Fx_Put_Down(TBuffer& b, TRandom& r) {
  Fx_Blip(b, 0.0, 0.14, 240.0, 110.0, W::Sine, 0.9);
  b.Add(TNoise{.Length = 0.06,
               .Amplitude = 0.5,
               .Envelope = Env(0.001, 0.015, 0.03),
               .Filter = F::Low_Pass,
               .Cutoff = 1800.0,
               .Seed = r.Next()});
}

// Two equal buzzes with 20 milliseconds of silence between them, ending at 0.24.
void Fx_Not_Allowed(TBuffer& b, TRandom&) {
  for (int i = 0; i < 2; ++i) {
    b.Add(TTone{.Start = 0.13 * i,
                .Length = 0.11,
                .Frequency = 185.0,
                .Wave = W::Square,
                .Amplitude = 0.5,
                .Envelope = Env(0.004, 0.0, 0.03),
                .Filter = F::Low_Pass,
                .Cutoff = 1400.0});
  }
}

// Two buzzes back to back, the second starting at 0.16 just as the first ends. The drop from 440
// to 311 Hz is a tritone, and the further slide to 290 makes it sag.
void Fx_Refused(TBuffer& b, TRandom&) {
  b.Add(TTone{.Length = 0.16,
              .Frequency = 440.0,
              .Wave = W::Square,
              .Amplitude = 0.45,
              .Envelope = Env(0.004, 0.0, 0.04),
              .Filter = F::Low_Pass,
              .Cutoff = 1500.0});
  b.Add(TTone{.Start = 0.16,
              .Length = 0.22,
              .Frequency = 311.0,
              .Frequency_End = 290.0,
              .Wave = W::Square,
              .Amplitude = 0.45,
              .Envelope = Env(0.004, 0.0, 0.08),
              .Filter = F::Low_Pass,
              .Cutoff = 1200.0});
}

void Fx_Value_Changed(TBuffer& b, TRandom&) {
  Fx_Blip(b, 0.0, 0.05, 1500.0, 1700.0, W::Triangle, 0.7);
}

void Fx_Page_Turn(TBuffer& b, TRandom& r) {
  Fx_Whoosh(b, r, 0.0, 0.18, 2500.0, 6000.0, 0.9);
}

void Fx_Key_Press(TBuffer& b, TRandom& r) {
  b.Add(TNoise{.Length = 0.03,
               .Amplitude = 0.9,
               .Envelope = Env(0.001, 0.006, 0.015),
               .Filter = F::Band_Pass,
               .Cutoff = 2600.0,
               .Resonance = 3.0,
               .Seed = r.Next()});
}

void Fx_Hint(TBuffer& b, TRandom&) {
  Fx_Blip(b, 0.0, 0.12, 2093.0, 0.0, W::Sine, 0.5);
}

// Two notes a fifth apart, 660 then 990 Hz, with a 10 millisecond gap. Fx_Switch_Off plays the
// same notes in reverse, which is how the pair is told apart.
void Fx_Switch_On(TBuffer& b, TRandom&) {
  Fx_Blip(b, 0.0, 0.07, 660.0, 0.0, W::Triangle, 0.6);
  Fx_Blip(b, 0.08, 0.09, 990.0, 0.0, W::Triangle, 0.6);
}

void Fx_Switch_Off(TBuffer& b, TRandom&) {
  Fx_Blip(b, 0.0, 0.07, 990.0, 0.0, W::Triangle, 0.6);
  Fx_Blip(b, 0.08, 0.09, 660.0, 0.0, W::Triangle, 0.6);
}

// Blip and whoosh share one length and both rise, so they are heard as a single departure.
void Fx_Message_Sent(TBuffer& b, TRandom& r) {
  Fx_Blip(b, 0.0, 0.16, 600.0, 1800.0, W::Sine, 0.6);
  Fx_Whoosh(b, r, 0.0, 0.16, 1500.0, 5000.0, 0.3);
}

// The second note is one and a half times the first, a fifth up, and lasts longer so that the
// signal ends on it.
void Fx_Order_Given(TBuffer& b, TRandom&) {
  Fx_Blip(b, 0.0, 0.07, 740.0, 0.0, W::Square, 0.4);
  Fx_Blip(b, 0.08, 0.12, 1110.0, 0.0, W::Square, 0.4);
}

// --- Events ---

void Fx_Alert(TBuffer& b, TRandom&) {
  // Three rising sweeps, 0.26 seconds apart and 0.24 long. The last ends at 0.76, inside the 0.8
  // of the table.
  for (int i = 0; i < 3; ++i) {
    b.Add(TTone{.Start = 0.26 * i,
                .Length = 0.24,
                .Frequency = 700.0,
                .Frequency_End = 950.0,
                .Wave = W::Triangle,
                .Amplitude = 0.6,
                .Envelope = Env(0.01, 0.0, 0.06)});
  }
}

void Fx_Notice(TBuffer& b, TRandom&) {
  Fx_Bell(b, 0.0, Note_Frequency(76), 0.9, 0.6);
}

// Four bells climb a major chord to the octave and ring over one another, hence the modest
// amplitude. The last starts at 0.27 and ends at 1.37.
void Fx_Turn_Ready(TBuffer& b, TRandom&) {
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) Fx_Bell(b, 0.09 * i, Note_Frequency(notes[i]), 1.1, 0.35);
}

// A rise of four semitones; the second bell starts while the first still rings.
void Fx_Player_Joined(TBuffer& b, TRandom&) {
  Fx_Bell(b, 0.0, Note_Frequency(74), 0.5, 0.5);
  Fx_Bell(b, 0.14, Note_Frequency(78), 0.6, 0.5);
}

// Starts on the upper note of Fx_Player_Joined and falls three semitones, with the same timing.
void Fx_Player_Left(TBuffer& b, TRandom&) {
  Fx_Bell(b, 0.0, Note_Frequency(78), 0.5, 0.5);
  Fx_Bell(b, 0.14, Note_Frequency(75), 0.6, 0.5);
}

// Two short notes and a held one. The short ones last 0.18 against a spacing of 0.16, so the line
// has no holes.
void Fx_Game_Ready(TBuffer& b, TRandom&) {
  const double notes[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) {
    const double length = i == 2 ? 0.8 : 0.18;
    Fx_Brass(b, 0.16 * i, length, Note_Frequency(notes[i]), 0.45);
  }
  // Joins the held last note at 2 * 0.16 = 0.32 with the same length; a change to the spacing
  // above must be carried over here.
  Fx_Brass(b, 0.32, 0.8, Note_Frequency(64), 0.3);
}

// Two knocks, at 0 and 0.12, then a bell at 0.28 once they have ended. A narrow band around 900 Hz
// gives the noise its hollow pitch.
void Fx_Construction_Done(TBuffer& b, TRandom& r) {
  for (int i = 0; i < 2; ++i) {
    b.Add(TNoise{.Start = 0.12 * i,
                 .Length = 0.09,
                 .Amplitude = 0.6,
                 .Envelope = Env(0.001, 0.02, 0.04),
                 .Filter = F::Band_Pass,
                 .Cutoff = 900.0,
                 .Resonance = 4.0,
                 .Seed = r.Next()});
  }
  Fx_Bell(b, 0.28, Note_Frequency(79), 0.6, 0.45);
}

void Fx_Research_Done(TBuffer& b, TRandom&) {
  const double notes[] = {69, 73, 76, 81, 85};
  for (int i = 0; i < 5; ++i) Fx_Bell(b, 0.07 * i, Note_Frequency(notes[i]), 0.8, 0.3);
}

// The four notes of a major chord sound together with a slow attack, so it swells in like a choir
// instead of being struck.
void Fx_Colony_Founded(TBuffer& b, TRandom&) {
  const double notes[] = {60, 64, 67, 72};
  for (double note : notes) {
    b.Add(TTone{.Length = 1.3,
                .Frequency = Note_Frequency(note),
                .Wave = W::Triangle,
                .Amplitude = 0.3,
                .Envelope = Env(0.12, 0.0, 0.6),
                .Vibrato_Rate = 4.5,
                .Vibrato_Depth = 0.05});
  }
}

// Two major chords, the second a whole tone higher and starting at 0.45 where the first ends. The
// second has four notes against three, so each is set a little softer.
void Fx_Treaty_Signed(TBuffer& b, TRandom&) {
  const double first[] = {65, 69, 72};
  const double second[] = {67, 71, 74, 79};
  for (double note : first) Fx_Brass(b, 0.0, 0.45, Note_Frequency(note), 0.25);
  for (double note : second) Fx_Brass(b, 0.45, 0.8, Note_Frequency(note), 0.22);
}

// A low minor chord (0, 3 and 7 semitones) is held over a drum hit made of a falling tone and a
// short dull noise.
void Fx_War_Declared(TBuffer& b, TRandom& r) {
  const double notes[] = {48, 51, 55};
  for (double note : notes) Fx_Brass(b, 0.0, 1.1, Note_Frequency(note), 0.3);
  b.Add(TTone{.Length = 0.5,
              .Frequency = 110.0,
              .Frequency_End = 45.0,
              .Amplitude = 0.8,
              .Envelope = Env(0.002, 0.12, 0.2)});
  b.Add(TNoise{.Length = 0.3,
               .Amplitude = 0.4,
               .Envelope = Env(0.002, 0.05, 0.1),
               .Filter = F::Low_Pass,
               .Cutoff = 900.0,
               .Seed = r.Next()});
}

void Fx_Combat_Begins(TBuffer& b, TRandom& r) {
  // Six drum strokes that grow from 0.35 to 0.75 in amplitude, each a falling tone with a noise
  // tap on top.
  for (int i = 0; i < 6; ++i) {
    b.Add(TTone{.Start = 0.09 * i,
                .Length = 0.2,
                .Frequency = 150.0,
                .Frequency_End = 80.0,
                .Amplitude = 0.35 + 0.08 * i,
                .Envelope = Env(0.002, 0.05, 0.08)});
    b.Add(TNoise{.Start = 0.09 * i,
                 .Length = 0.08,
                 .Amplitude = 0.3,
                 .Envelope = Env(0.001, 0.02, 0.04),
                 .Filter = F::Band_Pass,
                 .Cutoff = 1800.0,
                 .Seed = r.Next()});
  }
  // Enters at 6 * 0.09 = 0.54, where a seventh stroke would fall, so the roll runs straight into
  // the two notes a fifth apart.
  Fx_Brass(b, 0.54, 0.9, Note_Frequency(55), 0.35);
  Fx_Brass(b, 0.54, 0.9, Note_Frequency(62), 0.3);
}

// Three short notes climb to a long one. The extra note at 0.45 starts with that long one, 3 *
// 0.15, and holds for the same second.
void Fx_Combat_Won(TBuffer& b, TRandom&) {
  const double notes[] = {60, 64, 67, 72};
  for (int i = 0; i < 4; ++i) {
    Fx_Brass(b, 0.15 * i, i == 3 ? 1.0 : 0.16, Note_Frequency(notes[i]), 0.4);
  }
  Fx_Brass(b, 0.45, 1.0, Note_Frequency(64), 0.25);
}

// Steps down through a minor chord, slower than the rise in Fx_Combat_Won. The last note starts at
// 0.75 and lasts 1.1, which gives the 1.85 of the table.
void Fx_Combat_Lost(TBuffer& b, TRandom&) {
  const double notes[] = {67, 63, 60, 55};
  for (int i = 0; i < 4; ++i) {
    Fx_Brass(b, 0.25 * i, i == 3 ? 1.1 : 0.26, Note_Frequency(notes[i]), 0.4);
  }
}

// A small blast first, then two notes a fifth apart at 0.3 while it is still dying away; both end
// at 1.2.
void Fx_Planet_Captured(TBuffer& b, TRandom& r) {
  Fx_Explosion(b, r, 0.0, 0.6, 0.2);
  Fx_Brass(b, 0.3, 0.9, Note_Frequency(62), 0.3);
  Fx_Brass(b, 0.3, 0.9, Note_Frequency(69), 0.25);
}

void Fx_Ship_Lost(TBuffer& b, TRandom& r) {
  Fx_Explosion(b, r, 0.0, 0.9, 0.3);
  b.Add(TTone{.Start = 0.2,
              .Length = 1.0,
              .Frequency = 400.0,
              .Frequency_End = 120.0,
              .Wave = W::Triangle,
              .Amplitude = 0.4,
              .Envelope = Env(0.05, 0.0, 0.4)});
}

// --- Stars, warp points and vortices ---

void Fx_Flare(TBuffer& b, TRandom& r) {
  // A gliding band of noise for the rush, joined below by a crackling high layer with a seed of
  // its own.
  b.Add(TNoise{.Length = 1.0,
               .Amplitude = 0.8,
               .Envelope = Env(0.01, 0.3, 0.4),
               .Filter = F::Band_Pass,
               .Cutoff = 3500.0,
               .Cutoff_End = 800.0,
               .Resonance = 1.2,
               .Seed = r.Next()});
  b.Add(TNoise{.Length = 1.0,
               .Amplitude = 0.9,
               .Envelope = Env(0.01, 0.35, 0.4),
               .Filter = F::High_Pass,
               .Cutoff = 2000.0,
               .Crackle = 0.06,
               .Seed = r.Next()});
}

// Pitch, FM depth and noise band all climb for two seconds, so the sound gets both higher and
// rougher. The half-second attack hides the beginning.
void Fx_Warp_Opening(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 2.0,
              .Frequency = 70.0,
              .Frequency_End = 420.0,
              .Amplitude = 0.6,
              .Envelope = Env(0.5, 0.0, 0.7),
              .Vibrato_Rate = 7.0,
              .Vibrato_Depth = 0.5,
              .Fm_Ratio = 0.5,
              .Fm_Index = 1.0,
              .Fm_Index_End = 4.0});
  Fx_Whoosh(b, r, 0.0, 2.0, 300.0, 3500.0, 0.7);
}

// Reverses Fx_Warp_Opening: pitch, FM depth and noise band fall, with a shorter attack because it
// begins at its brightest.
void Fx_Warp_Closing(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 1.8,
              .Frequency = 420.0,
              .Frequency_End = 60.0,
              .Amplitude = 0.6,
              .Envelope = Env(0.2, 0.0, 0.9),
              .Vibrato_Rate = 7.0,
              .Vibrato_Depth = 0.5,
              .Fm_Ratio = 0.5,
              .Fm_Index = 4.0,
              .Fm_Index_End = 0.5});
  Fx_Whoosh(b, r, 0.0, 1.8, 3500.0, 250.0, 0.7);
}

void Fx_Star_Blast(TBuffer& b, TRandom& r) {
  Fx_Explosion(b, r, 0.0, 3.2, 1.0);
  Fx_Explosion(b, r, 0.25, 2.4, 0.7);
}

void Fx_Shock_Ring(TBuffer& b, TRandom& r) {
  Fx_Whoosh(b, r, 0.0, 2.0, 5000.0, 200.0, 1.0);
  // A ratio of 1.41 is not a simple one, so the FM overtones don't line up with the pitch and the
  // ring sounds metallic. It clears as the index falls from 6 to 1.
  b.Add(TTone{.Length = 2.0,
              .Frequency = 310.0,
              .Frequency_End = 90.0,
              .Amplitude = 0.35,
              .Envelope = Env(0.02, 0.6, 0.6),
              .Fm_Ratio = 1.41,
              .Fm_Index = 6.0,
              .Fm_Index_End = 1.0});
}

// Detuned saws, their filter and a noise band all sink together, so nothing is left bright at the
// end.
void Fx_Collapse(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 1.8,
              .Frequency = 160.0,
              .Frequency_End = 40.0,
              .Wave = W::Saw,
              .Amplitude = 0.6,
              .Envelope = Env(0.05, 0.0, 0.8),
              .Vibrato_Rate = 3.0,
              .Vibrato_Depth = 0.4,
              .Voices = 3,
              .Detune_Cents = 20.0,
              .Filter = F::Low_Pass,
              .Cutoff = 1500.0,
              .Cutoff_End = 150.0});
  Fx_Whoosh(b, r, 0.0, 1.8, 2000.0, 150.0, 0.5);
}

// --- Combat weapons ---

void Fx_Laser_Beam(TBuffer& b, TRandom&) {
  // The highest of the beams and the one with the least FM bite, so it sounds the purest.
  Fx_Beam(b, 0.8, 1400.0, 1100.0, 11.0, 1.5);
}
void Fx_Repulsor_Beam(TBuffer& b, TRandom&) {
  Fx_Beam(b, 0.8, 520.0, 260.0, 6.0, 2.5);
}
// Rises in pitch where the other beams fall, and wobbles the slowest.
void Fx_Tractor_Beam(TBuffer& b, TRandom&) {
  Fx_Beam(b, 1.0, 180.0, 300.0, 3.0, 3.0);
}

// Lays crackling noise over a beam with the fastest wobble and the strongest FM of the four.
void Fx_Shield_Sapper(TBuffer& b, TRandom& r) {
  b.Add(TNoise{.Length = 0.8,
               .Amplitude = 0.9,
               .Envelope = Env(0.03, 0.0, 0.3),
               .Filter = F::Band_Pass,
               .Cutoff = 4500.0,
               .Cutoff_End = 1500.0,
               .Resonance = 3.0,
               .Crackle = 0.3,
               .Seed = r.Next()});
  Fx_Beam(b, 0.8, 900.0, 700.0, 17.0, 4.0);
}

// A deep falling thump with a shorter burst of noise that dulls quickly, so the shot is heard
// before its weight.
void Fx_Mass_Driver(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 0.35,
              .Frequency = 160.0,
              .Frequency_End = 55.0,
              .Amplitude = 0.9,
              .Envelope = Env(0.002, 0.07, 0.15)});
  b.Add(TNoise{.Length = 0.2,
               .Amplitude = 0.6,
               .Envelope = Env(0.001, 0.03, 0.08),
               .Filter = F::Low_Pass,
               .Cutoff = 3500.0,
               .Cutoff_End = 600.0,
               .Seed = r.Next()});
}

// A nearly smallest blast (size 0.1) with a second thump, from 120 to 50 Hz, to give it more
// punch.
void Fx_Field_Cannon(TBuffer& b, TRandom& r) {
  Fx_Explosion(b, r, 0.0, 0.55, 0.1);
  b.Add(TTone{.Length = 0.3,
              .Frequency = 120.0,
              .Frequency_End = 50.0,
              .Amplitude = 0.7,
              .Envelope = Env(0.002, 0.08, 0.12)});
}

// One fast fall from 2400 to 500 Hz within 0.14 seconds, with the filter closing along with it.
void Fx_Fighter_Cannon(TBuffer& b, TRandom&) {
  b.Add(TTone{.Length = 0.14,
              .Frequency = 2400.0,
              .Frequency_End = 500.0,
              .Wave = W::Square,
              .Amplitude = 0.5,
              .Envelope = Env(0.001, 0.04, 0.05),
              .Filter = F::Low_Pass,
              .Cutoff = 5000.0,
              .Cutoff_End = 1500.0});
}

// The FM index falls from 5 to 0.5, so the shot starts harsh and ends close to a plain saw. Its
// ratio of 2.7 keeps the harsh part out of tune.
void Fx_Ion_Cannon(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 0.5,
              .Frequency = 900.0,
              .Frequency_End = 180.0,
              .Wave = W::Saw,
              .Amplitude = 0.5,
              .Envelope = Env(0.002, 0.15, 0.2),
              .Fm_Ratio = 2.7,
              .Fm_Index = 5.0,
              .Fm_Index_End = 0.5,
              .Filter = F::Low_Pass,
              .Cutoff = 6000.0,
              .Cutoff_End = 800.0});
  b.Add(TNoise{.Length = 0.4,
               .Amplitude = 0.5,
               .Envelope = Env(0.002, 0.1, 0.15),
               .Filter = F::High_Pass,
               .Cutoff = 3000.0,
               .Crackle = 0.15,
               .Seed = r.Next()});
}

void Fx_Point_Defence_Cannon(TBuffer& b, TRandom& r) {
  // Three shots 0.07 apart and 0.06 long, so a short gap separates them. Each draws a fresh seed
  // for its noise and adds a falling blip for pitch; the last ends at 0.2.
  for (int i = 0; i < 3; ++i) {
    b.Add(TNoise{.Start = 0.07 * i,
                 .Length = 0.06,
                 .Amplitude = 0.8,
                 .Envelope = Env(0.001, 0.012, 0.03),
                 .Filter = F::Band_Pass,
                 .Cutoff = 2200.0,
                 .Resonance = 1.5,
                 .Seed = r.Next()});
    Fx_Blip(b, 0.07 * i, 0.05, 1600.0, 700.0, W::Square, 0.3);
  }
}

// Two identical shots back to back, the second at 0.1 when the first is done.
void Fx_Pulse_Rifle(TBuffer& b, TRandom&) {
  for (int i = 0; i < 2; ++i) {
    b.Add(TTone{.Start = 0.1 * i,
                .Length = 0.1,
                .Frequency = 1300.0,
                .Frequency_End = 350.0,
                .Wave = W::Saw,
                .Amplitude = 0.5,
                .Envelope = Env(0.001, 0.03, 0.04),
                .Fm_Ratio = 0.5,
                .Fm_Index = 2.0,
                .Filter = F::Low_Pass,
                .Cutoff = 4000.0,
                .Cutoff_End = 900.0});
  }
}

// Shared body of the rockets: a noise band that rises as the motor pulls away. The extra
// parameters keep it out of the recipe table, so the functions below wrap it.
void Fx_Rocket(TBuffer& b, TRandom& r, double length, double whine) {
  b.Add(TNoise{.Length = length,
               .Amplitude = 0.8,
               .Envelope = Env(0.02, 0.0, length * 0.6),
               .Filter = F::Band_Pass,
               .Cutoff = 900.0,
               .Cutoff_End = 3000.0,
               .Resonance = 1.0,
               .Seed = r.Next()});
  // A whine of 0.0 leaves the tone out. Otherwise it rises by a factor of 1.6: 1200 Hz for the
  // seeker missile ends at 1920.
  if (whine > 0.0) {
    b.Add(TTone{.Length = length,
                .Frequency = whine,
                .Frequency_End = whine * 1.6,
                .Wave = W::Triangle,
                .Amplitude = 0.25,
                .Envelope = Env(0.05, 0.0, length * 0.5),
                .Vibrato_Rate = 9.0,
                .Vibrato_Depth = 0.3});
  }
}

void Fx_Micro_Missile(TBuffer& b, TRandom& r) {
  Fx_Rocket(b, r, 0.55, 0.0);
}
void Fx_Seeker_Missile(TBuffer& b, TRandom& r) {
  Fx_Rocket(b, r, 1.0, 1200.0);
}

// The fast, deep vibrato and wide detuning make the tone churn while pitch and filter open
// together.
void Fx_Plasma_Torpedo(TBuffer& b, TRandom& r) {
  b.Add(TTone{.Length = 0.9,
              .Frequency = 140.0,
              .Frequency_End = 320.0,
              .Wave = W::Saw,
              .Amplitude = 0.6,
              .Envelope = Env(0.02, 0.0, 0.4),
              .Vibrato_Rate = 14.0,
              .Vibrato_Depth = 1.0,
              .Voices = 3,
              .Detune_Cents = 25.0,
              .Filter = F::Low_Pass,
              .Cutoff = 600.0,
              .Cutoff_End = 3000.0,
              .Resonance = 2.5});
  Fx_Whoosh(b, r, 0.0, 0.9, 400.0, 1800.0, 0.4);
}

// A short launch, then three steady beeps from 0.35, just before the rocket noise ends. The last
// runs from 0.55 to 0.61, within the 0.65 of the table.
void Fx_Proximity_Warhead(TBuffer& b, TRandom& r) {
  Fx_Rocket(b, r, 0.4, 0.0);
  for (int i = 0; i < 3; ++i) Fx_Blip(b, 0.35 + 0.1 * i, 0.06, 1800.0, 0.0, W::Sine, 0.4);
}

// A resonant knock for the contact, then after a 30 millisecond pause a rising hiss that lasts
// until 0.85.
void Fx_Boarding_Tube(TBuffer& b, TRandom& r) {
  b.Add(TNoise{.Length = 0.12,
               .Amplitude = 0.8,
               .Envelope = Env(0.001, 0.03, 0.05),
               .Filter = F::Band_Pass,
               .Cutoff = 700.0,
               .Resonance = 5.0,
               .Seed = r.Next()});
  b.Add(TNoise{.Start = 0.15,
               .Length = 0.7,
               .Amplitude = 0.5,
               .Envelope = Env(0.05, 0.0, 0.4),
               .Filter = F::High_Pass,
               .Cutoff = 2500.0,
               .Cutoff_End = 5000.0,
               .Seed = r.Next()});
}

void Fx_Blast_Small(TBuffer& b, TRandom& r) {
  Fx_Explosion(b, r, 0.0, 0.9, 0.2);
}

// A second, smaller blast 0.15 seconds in thickens the first; it is over by 1.65, well inside 2.4.
void Fx_Blast_Large(TBuffer& b, TRandom& r) {
  Fx_Explosion(b, r, 0.0, 2.4, 0.7);
  Fx_Explosion(b, r, 0.15, 1.5, 0.4);
}

// A shot striking a hull: a short crack over a dull knock.
void Fx_Impact(TBuffer& b, TRandom& r) {
  // The decay of 0.02 seconds makes the crack, and the longer release leaves a little grit behind
  // it.
  b.Add(TNoise{.Length = 0.3,
               .Amplitude = 0.9,
               .Envelope = Env(0.001, 0.02, 0.12),
               .Filter = F::Band_Pass,
               .Cutoff = 2400.0,
               .Cutoff_End = 700.0,
               .Resonance = 1.5,
               .Crackle = 0.08,
               .Seed = r.Next()});
  b.Add(TTone{.Length = 0.25,
              .Frequency = 140.0,
              .Frequency_End = 60.0,
              .Amplitude = 0.6,
              .Envelope = Env(0.002, 0.04, 0.1)});
}

// A shot met by a shield: a bright shimmer that falls away.
void Fx_Shield_Hit(TBuffer& b, TRandom& r) {
  // Tone and noise band both fall by an octave, which keeps the shimmer in one piece as it drops.
  b.Add(TTone{.Length = 0.5,
              .Frequency = 1400.0,
              .Frequency_End = 700.0,
              .Wave = W::Triangle,
              .Amplitude = 0.5,
              .Envelope = Env(0.004, 0.05, 0.3)});
  b.Add(TNoise{.Length = 0.45,
               .Amplitude = 0.6,
               .Envelope = Env(0.003, 0.04, 0.25),
               .Filter = F::Band_Pass,
               .Cutoff = 5000.0,
               .Cutoff_End = 2500.0,
               .Resonance = 4.0,
               .Seed = r.Next()});
}

}  // namespace

const std::vector<TEffect_Recipe>& Effect_Recipes() {
  static const std::vector<TEffect_Recipe> recipes = {
      {"Flare.wav", 1.0, Fx_Flare},
      {"Alert.wav", 0.8, Fx_Alert},
      {"Notice.wav", 0.9, Fx_Notice},
      {"Switch_On.wav", 0.18, Fx_Switch_On},
      {"Switch_Off.wav", 0.18, Fx_Switch_Off},
      {"Player_Joined.wav", 0.75, Fx_Player_Joined},
      {"Player_Left.wav", 0.75, Fx_Player_Left},
      {"Construction_Done.wav", 0.9, Fx_Construction_Done},
      {"Research_Done.wav", 1.1, Fx_Research_Done},
      {"Colony_Founded.wav", 1.3, Fx_Colony_Founded},
      {"Game_Ready.wav", 1.15, Fx_Game_Ready},
      {"Treaty_Signed.wav", 1.25, Fx_Treaty_Signed},
      {"War_Declared.wav", 1.1, Fx_War_Declared},
      {"Page_Turn.wav", 0.18, Fx_Page_Turn},
      {"Key_Press.wav", 0.03, Fx_Key_Press},
      {"Hint.wav", 0.12, Fx_Hint},
      {"Refused.wav", 0.38, Fx_Refused},
      {"Button_Click.wav", 0.04, Fx_Button_Click},
      {"Turn_Ready.wav", 1.4, Fx_Turn_Ready},
      {"Message_Sent.wav", 0.16, Fx_Message_Sent},
      {"Value_Changed.wav", 0.05, Fx_Value_Changed},
      {"List_Select.wav", 0.07, Fx_List_Select},
      {"Window_Open.wav", 0.32, Fx_Window_Open},
      {"Window_Close.wav", 0.28, Fx_Window_Close},
      {"Select.wav", 0.13, Fx_Select},
      {"Pick_Up.wav", 0.17, Fx_Pick_Up},
      {"Put_Down.wav", 0.14, Fx_Put_Down},
      {"Not_Allowed.wav", 0.24, Fx_Not_Allowed},
      {"Warp_Opening.wav", 2.0, Fx_Warp_Opening},
      {"Warp_Closing.wav", 1.8, Fx_Warp_Closing},
      {"Combat_Begins.wav", 1.45, Fx_Combat_Begins},
      {"Combat_Won.wav", 1.45, Fx_Combat_Won},
      {"Combat_Lost.wav", 1.85, Fx_Combat_Lost},
      {"Planet_Captured.wav", 1.2, Fx_Planet_Captured},
      {"Ship_Lost.wav", 1.2, Fx_Ship_Lost},
      {"Star_Blast.wav", 3.2, Fx_Star_Blast},
      {"Shock_Ring.wav", 2.0, Fx_Shock_Ring},
      {"Collapse.wav", 1.8, Fx_Collapse},
      {"Order_Given.wav", 0.2, Fx_Order_Given},
      {"Laser Beam.wav", 0.8, Fx_Laser_Beam},
      {"Repulsor Beam.wav", 0.8, Fx_Repulsor_Beam},
      {"Tractor Beam.wav", 1.0, Fx_Tractor_Beam},
      {"Shield Sapper.wav", 0.8, Fx_Shield_Sapper},
      {"Mass Driver.wav", 0.35, Fx_Mass_Driver},
      {"Field Cannon.wav", 0.55, Fx_Field_Cannon},
      {"Fighter Cannon.wav", 0.14, Fx_Fighter_Cannon},
      {"Ion Cannon.wav", 0.5, Fx_Ion_Cannon},
      {"Point Defence Cannon.wav", 0.2, Fx_Point_Defence_Cannon},
      {"Pulse Rifle.wav", 0.2, Fx_Pulse_Rifle},
      {"Micro Missile.wav", 0.55, Fx_Micro_Missile},
      {"Seeker Missile.wav", 1.0, Fx_Seeker_Missile},
      {"Plasma Torpedo.wav", 0.9, Fx_Plasma_Torpedo},
      {"Proximity Warhead.wav", 0.65, Fx_Proximity_Warhead},
      {"Boarding Tube.wav", 0.85, Fx_Boarding_Tube},
      {"Blast_Small.wav", 0.9, Fx_Blast_Small},
      {"Blast_Large.wav", 2.4, Fx_Blast_Large},
      {"Impact.wav", 0.3, Fx_Impact},
      {"Shield_Hit.wav", 0.5, Fx_Shield_Hit},
  };
  return recipes;
}

TBuffer Make_Effect(const TEffect_Recipe& recipe) {
  TBuffer buffer(Effect_Rate, recipe.Length, false, false);
  // Seeded from the file name, so an effect's noise doesn't depend on its place in the table or on
  // the effects made before it; renaming the file changes the noise.
  TRandom random(Seed_Of(recipe.File));
  recipe.Make(buffer, random);
  // Sets the level after all layers are mixed, so the amplitudes in a recipe matter only in
  // relation to one another.
  buffer.Normalise(0.85);
  // Short ramps of 2 and 10 milliseconds keep the ends from clicking where a layer is cut off. For
  // the 0.03 second key press the closing ramp is a third of the sound.
  buffer.Fade_Ends(0.002, 0.01);
  return buffer;
}

}  // namespace synth

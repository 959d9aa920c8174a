// The recipes of the game's sound effects: every wave file the sound list
// names, each made from its own notes and seeded noise.
#pragma once

#include <vector>

#include "tools/make_sounds/Synth.h"

namespace synth {

struct TEffect_Recipe {
  // The file in the program folder's "sounds" folder.
  const char* File;
  double Length;
  // Adds the effect's notes to a buffer of its length; the generator is
  // seeded from the file name.
  void (*Make)(TBuffer& buffer, TRandom& random);
};

const std::vector<TEffect_Recipe>& Effect_Recipes();

// The finished effect: mono at the effect rate, peak near full scale, short
// fades at both ends.
TBuffer Make_Effect(const TEffect_Recipe& recipe);

inline constexpr int Effect_Rate = 22050;

}  // namespace synth

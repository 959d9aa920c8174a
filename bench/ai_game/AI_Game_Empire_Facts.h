#pragma once

// What the benchmark reads of one empire, for the empire table and the
// goals alike; no reader changes anything in the game.

#include <cstdint>

class TEmpire;

// The empire's ships built, destroyed and lost otherwise (colony ships spent
// on their colonies, ships refitted to another design), from the statistics
// of its ship designs.
struct TEmpire_Ship_Counts {
  std::int32_t Built = 0, Destroyed = 0, Other = 0;
};
TEmpire_Ship_Counts Count_Empire_Ships(std::uint16_t empire);

// The sum of the empire's levels over all tech areas and the number of areas
// with a level above 0.
struct TEmpire_Research_Summary {
  std::int32_t Levels = 0, Areas = 0;
};
TEmpire_Research_Summary Summarise_Empire_Research(const TEmpire& empire);

// The personality of the computer player's settings file, found as the
// player's script finds it (see the .cpp): 'B' Bold, 'C' Cautious, 'N'
// Balanced (also a file without the key, or no file), '?' another text.
char Empire_Personality(const TEmpire& empire);

// The intelligence operations of the three kinds the empire attempted and
// those that succeeded, over the game.
struct TEmpire_Operation_Counts {
  std::int32_t Attempts = 0, Successes = 0;
};
TEmpire_Operation_Counts Count_Empire_Operations(TEmpire& empire);

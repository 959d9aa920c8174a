#pragma once

// The making of computer-played empires: at the start of a game, around a
// rebelling planet, and the choice of an empire folder, flag, names and
// design-names file, also made for an empire whose own files are missing on
// this machine. The number of empires never passes Most_AI_Setup_Empires
// through these.

#include <cstdint>
#include <string>

inline constexpr int Most_AI_Setup_Empires = 20;

// The name lists a random name is drawn from (1..5).
enum TRandom_Name_Kind : int {
  Random_Empire_Name = 1,
  Random_Empire_Type = 2,
  Random_Emperor_Name = 3,
  Random_Emperor_Title = 4,
  Random_Race_Name = 5,
};

class TEmpire;

// A folder of "empires\" whose definition is marked for computer empires of
// the kind (second_kind: the second group; a definition marked for both
// belongs to it) and whose ship set, race and flag no empire uses (with
// only_earlier: no empire numbered below empire_number), drawn at random;
// when none is free and allow_used is set, any folder of the kind. False, and
// the folder left as it was, when none can be had.
bool Choose_AI_Empire_Folder(int empire_number, bool only_earlier, bool second_kind,
                             bool allow_used, std::string& folder);

// When the empire's flag is the random keyword, gives it a flag set that no
// other empire uses, drawn at random: an empire folder's own or a common one.
// The tutorial gives some empires fixed ones.
void Choose_Random_Flag(TEmpire& empire, bool tutorial);

// A line of the names file drawn at random (the file's lines sorted); in a
// tutorial game empires 5 to 8 take fixed lines where the file has them.
// Empty when the file is missing or empty.
std::string Pick_Random_Name(const std::string& path, bool tutorial, int kind, int empire_number);

// A design-names file of the design-names folder that no empire numbered
// below this one uses, drawn at random; empty when none is left.
std::string Choose_Design_Names_File(int empire_number);

// Creates up to count computer empires with the next free numbers, stopping
// at the first that fails; count_all makes the folder choice look at every
// existing empire instead of only the earlier ones.
void Add_AI_Empires(int count, std::uint8_t ai_level, bool second_kind, bool count_all);

// Creates the computer empire of that number from the folder (empty: one is
// chosen). False when no folder could be had, nothing changed then, or when
// the folder's AI general settings do not load (the empire stays created).
bool Create_AI_Empire(int number, std::uint8_t ai_level, bool second_kind, bool run_setup_script,
                      bool count_all, const std::string& folder = "");

// A computer empire founded around the planet (a rebelling colony, or a
// script's request): its home is the planet, which becomes its colony; the
// former owner's race and research carry over. Its number; 0 when the planet
// is missing, twenty empires exist or no empire folder can be had.
std::uint16_t Create_Rebel_Empire_At_Planet(std::int32_t planet_id, bool second_kind);

// Lets a colony's revolt found its new empire here.
void Install_AI_Setup_Hooks();

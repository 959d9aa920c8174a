// The game options: defaults, the saved record, the level getters, the rules
// data checksums, the host's password and the end-of-game check.
#include "turn/GameOptions.h"

#include <algorithm>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Password.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VictoryConditions.h"
#include "rules/Datafile_Main_Strings.h"

// Holds the current game's options and turns them into saved records, starting amounts and
// end-of-game decisions. Saving and loading walk the fields in one fixed order, and
// Loaded_File_Version decides which parts an older file has. The rules switches and the data
// checksums each go through one accessor, so writer, reader and comparison agree on their order.
// Level getters turn small stored choices into amounts from the global Game_Settings. The
// end-of-game state lives in three arrays indexed by player number; Check_Game_End fits them to
// the empire list before it marks endings through End_For_Player and End_For_All.
std::unique_ptr<TGame_Options> Game_Options;

namespace {

// What the planet-size table holds where no planet type is listed.
constexpr std::uint8_t No_Listed_Size = 99;
// Part of the record's layout: saving and loading both pass exactly this many booleans, so another
// count shifts everything stored after them.
constexpr int Rule_Switch_Count = 14;
constexpr const char* First_Version_With_Password_Hashes = "2.00";
// The most players the end-of-game arrays of a file may name.
constexpr std::int32_t End_Player_Limit = 65535;
// Loaded_Checksums, Checksum_Fields and both prefix tables are matched by index. A new checksum
// needs an entry at the same place in all four, and it lengthens the saved record.
constexpr int Checksum_Count = 13;
constexpr int Checksum_Debug_Switch = 21;
// A running checksum sum past this, either way, is halved.
constexpr std::int64_t Checksum_Fold_Limit = 2000000000;

// The named options that hold some of the rules switches; the rest live in
// the array.
template <typename Options>
auto& Rule_Slot(Options& options, int n) {
  // Callers check that n is 1 to 14, as the default case indexes the array without a check. The
  // number is used directly as the index, so switch 3 is element 3, while the elements for 2, 7,
  // 8, 9 and 11 are passed over in favour of the named options. Being a template, it serves both
  // the const getter and the setter.
  switch (n) {
    case 2:
      return options.Calm_Diplomacy;
    case 7:
      return options.Allow_Surrender;
    case 8:
      return options.Tech_Areas_In_Packages;
    case 9:
      return options.Allow_Gifts;
    case 11:
      return options.No_Ability_Types_52_53;
    default:
      return options.f_rule_switches[std::size_t(n)];
  }
}

// Halving after each addition keeps the running sum within 32 bits as long as the single checksums
// are. For example 1,900,000,000 plus 300,000,000 gives 2,200,000,000, which is past the limit and
// becomes 1,100,000,000. A sum of exactly 2,000,000,000 is left alone.
std::int64_t Fold(std::int64_t sum) {
  return sum > Checksum_Fold_Limit || sum < -Checksum_Fold_Limit ? sum / 2 : sum;
}

template <typename List>
std::int32_t Sum_Of_Checksums(const List& list) {
  // The sum is 64 bits wide so that an addition cannot overflow before Fold sees it. Because of
  // the halving, the same records in another order can give another result. Empty entries are
  // skipped, and an empty list gives 0.
  std::int64_t sum = 0;
  for (const auto& record : list)
    if (record) sum = Fold(sum + record->Get_Checksum());
  return std::int32_t(sum);
}

using TChecksums = std::array<std::int32_t, Checksum_Count>;

// The checksums of the rules data loaded now, in the order of the fields.
TChecksums Loaded_Checksums() {
  // Settings or ship experience data that are not loaded count as 0, so the comparison still works
  // and simply differs from a recorded value other than 0.
  return {Game_Settings ? Game_Settings->Get_Checksum() : 0,
          Sum_Of_Checksums(Components),
          Sum_Of_Checksums(Facilities),
          Sum_Of_Checksums(Vehicle_Sizes),
          Sum_Of_Checksums(Planet_Sizes),
          Sum_Of_Checksums(Tech_Areas),
          Sum_Of_Checksums(Component_Enhancements),
          Sum_Of_Checksums(Racial_Traits),
          Sum_Of_Checksums(Cultural_Achievements),
          Sum_Of_Checksums(Government_Types),
          Sum_Of_Checksums(Intelligence_Achievements),
          Ship_Experience ? std::int32_t(Fold(Ship_Experience->Get_Checksum())) : 0,
          Sum_Of_Checksums(Society_Types)};
}

template <typename Options>
auto Checksum_Fields(Options& o) {
  // Gives pointers into the options object itself, so they must not outlive it. Loading and
  // recording write through them; on a const object they are read-only. The order is also the
  // order in the saved record, and loading picks ranges by index, so new fields belong at the end.
  return std::array{&o.f_checksum_settings_data_file,     &o.f_checksum_components_data_file,
                    &o.f_checksum_facilities_data_file,   &o.f_checksum_vehicle_size_data_file,
                    &o.f_checksum_planet_size_data_file,  &o.f_checksum_tech_data_file,
                    &o.f_checksum_comp_enh_data_file,     &o.f_checksum_racial_traits_data_file,
                    &o.f_checksum_cultural_ach_data_file, &o.f_checksum_government_types_data_file,
                    &o.f_checksum_intel_ach_data_file,    &o.f_checksum_ship_experience_data_file,
                    &o.f_checksum_society_types_data_file};
}

// Both tables follow the order of Checksum_Fields. An entry left out would become a null pointer,
// which Log_Checksums would then join to a string.
constexpr const char* Stored_Prefixes[Checksum_Count] = {
    "f_checksum_settings_data_file = ",      "f_checksum_components_data_file  = ",
    "f_checksum_facilities_data_file  = ",   "f_checksum_vehicle_size_data_file  = ",
    "f_checksum_planet_size_data_file  = ",  "f_checksum_tech_data_file  = ",
    "f_checksum_comp_enh_data_file  = ",     "f_checksum_racial_traits_data_file  = ",
    "f_checksum_cultural_ach_data_file  = ", "f_checksum_government_types_data_file  = ",
    "f_checksum_intel_ach_data_file  = ",    "f_checksum_ship_experience_data_file  = ",
    "f_checksum_society_types_data_file  = "};
constexpr const char* Computed_Prefixes[Checksum_Count] = {
    "temp_settings = ",          "temp_comps  = ",       "temp_facils  = ",
    "temp_veh_size  = ",         "temp_planet_size  = ", "temp_tech  = ",
    "temp_comp_enh  = ",         "temp_racial  = ",      "temp_cultural_ach  = ",
    "temp_government_types  = ", "temp_intel_ach  = ",   "temp_ship_experience  = ",
    "temp_society_types  = "};

void Log_Checksums(const char* const (&prefixes)[Checksum_Count], const TChecksums& values) {
  if (!Debug_Flags[Checksum_Debug_Switch]) return;
  for (int i = 0; i < Checksum_Count; ++i)
    Write_Debug_Log_Line(Checksum_Debug_Switch, prefixes[i] + std::to_string(values[i]));
}

// A setting by level 1..N from the list; 0 outside.
template <typename T, std::size_t N>
T By_Level(int level, const std::array<T, N>& values) {
  // Levels count from 1, the array from 0. With three values, level 1 gives the first, level 3 the
  // last, and levels 0 and 4 give 0.
  return level >= 1 && level <= int(N) ? values[std::size_t(level - 1)] : T(0);
}

}  // namespace

TGame_Options::TGame_Options() {
  List_Tech_Area_Names(f_allowed_tech_areas);
}

// Assigning a new object resets the whole record, including the host's password, the game id, the
// turn token and the end-of-game arrays, and the constructor fills the list of allowed tech areas
// again.
void TGame_Options::Set_Defaults() {
  *this = TGame_Options();
}

// The arrays become empty here; the next Check_Game_End that gets as far as its size test makes
// them fit the empire list again.
void TGame_Options::Clear_Game_End() {
  f_game_over = false;
  f_victory_conditions_met = false;
  Resize_End_Arrays(0);
}

void TGame_Options::Resize_End_Arrays(std::int32_t count) {
  f_end_player_count = count;
  // One element more than the count lets player numbers index directly: 5 players get 6 elements,
  // of which 0 is unused. Resizing keeps the entries of players still in range and starts new ones
  // at zero.
  const std::size_t size = count > 0 ? std::size_t(count) + 1 : 0;
  f_player_ended.resize(size);
  f_end_message_pending.resize(size);
  f_end_reason.resize(size);
}

// A number outside 1 to 14 reads as off, and Set_Rule_Switch ignores it.
bool TGame_Options::Rule_Switch(int n) const {
  return n >= 1 && n <= Rule_Switch_Count && Rule_Slot(*this, n);
}

void TGame_Options::Set_Rule_Switch(int n, bool on) {
  if (n >= 1 && n <= Rule_Switch_Count) Rule_Slot(*this, n) = on;
}

// ---- The saved record ----

bool TGame_Options::Save_To_Stream(TWriter& w) const {
  // The order and width of each write is the file format, and Load_From_Stream has to read the
  // same sequence. A field added here needs a version test there, or older files are read out of
  // step.
  Stream_Write_Word(w, std::uint16_t(Quadrant_Type));
  Stream_Write_Byte(w, std::uint8_t(Quadrant_Size));
  for (bool b : {Connected_Warp_Network, No_Warp_Points, Warp_Points_Toward_Destination,
                 Finite_Resources, Strict_Homeworld_Size, Quadrant_Explored_At_Start})
    Stream_Write_Boolean(w, b);
  for (std::uint8_t b : {Map_Knowledge, f_script_level_1, f_script_level_2, f_research_cost_kind})
    Stream_Write_Byte(w, b);
  Stream_Write_String_List(w, f_allowed_tech_areas);
  for (std::uint8_t b :
       {f_starting_resources_level, Homeworld_Size_Choice, f_starting_planets_level})
    Stream_Write_Byte(w, b);
  Stream_Write_Boolean(w, Players_Share_Systems);
  Stream_Write_Boolean(w, Spread_Home_Systems);
  for (std::uint8_t b : {f_score_visibility, f_tech_level, f_racial_points_level})
    Stream_Write_Byte(w, b);
  Stream_Write_Boolean(w, f_add_computer_players);
  Stream_Write_Boolean(w, f_add_minor_empires);
  for (std::uint8_t b :
       {f_computer_player_count_level, f_computer_player_skill, f_computer_bonus_level})
    Stream_Write_Byte(w, b);
  Stream_Write_Longint_List(w, f_victory_conditions);
  Stream_Write_Text(w, f_host_password);
  Stream_Write_Longint(w, f_unit_limit);
  Stream_Write_Longint(w, f_ship_limit_per_empire);
  // Written in number order whether a switch lives in a named option or in the array, so moving
  // one between the two leaves the file layout unchanged.
  for (int n = 1; n <= Rule_Switch_Count; ++n) Stream_Write_Boolean(w, Rule_Switch(n));
  Stream_Write_Byte(w, f_machines);
  Stream_Write_Text(w, f_save_name);
  Stream_Write_Text(w, f_save_folder);
  Stream_Write_Byte(w, f_network_role);
  Stream_Write_Byte(w, f_network_connection);
  Stream_Write_Text(w, f_network_session);
  Stream_Write_Boolean(w, f_turn_based);
  Stream_Write_Boolean(w, f_simultaneous);
  for (std::int32_t v : {f_combat_counter, f_game_id, f_turn_token}) Stream_Write_Longint(w, v);
  for (const std::int32_t* field : Checksum_Fields(*this)) Stream_Write_Longint(w, *field);
  for (bool b :
       {f_space_combat_option, f_ground_combat_option, f_game_over, f_victory_conditions_met})
    Stream_Write_Boolean(w, b);
  // The count is stored as a 16-bit word. A larger one would be cut silently, and the reader would
  // then take the wrong number of player entries, so writing stops with an exception instead.
  if (f_end_player_count < 0 || f_end_player_count > End_Player_Limit)
    throw EStream_Range_Error("f_end_player_count");
  Stream_Write_Word(w, std::uint16_t(f_end_player_count));
  for (std::int32_t p = 1; p <= f_end_player_count; ++p) {
    Stream_Write_Boolean(w, f_player_ended[std::size_t(p)] != 0);
    Stream_Write_Boolean(w, f_end_message_pending[std::size_t(p)] != 0);
    Stream_Write_Byte(w, f_end_reason[std::size_t(p)]);
  }
  return true;
}

namespace {

// The two limits were 16 bits wide in files before 1.57 and are 32 bits from then on.
std::int32_t Read_Limit(TReader& r) {
  return Loaded_File_Version < "1.57" ? Stream_Read_Word(r) : Stream_Read_Longint(r);
}

}  // namespace

// Fills this object as it reads, so a false answer or a stream exception leaves it partly
// overwritten, and the caller must then drop it. Loaded_File_Version must already hold the version
// of the file being read.
bool TGame_Options::Load_From_Stream(TReader& r) {
  Quadrant_Type = Stream_Read_Word(r);
  Quadrant_Size = Stream_Read_Byte(r);
  for (bool* b : {&Connected_Warp_Network, &No_Warp_Points, &Warp_Points_Toward_Destination,
                  &Finite_Resources, &Strict_Homeworld_Size, &Quadrant_Explored_At_Start})
    *b = Stream_Read_Boolean(r);
  for (std::uint8_t* b :
       {&Map_Knowledge, &f_script_level_1, &f_script_level_2, &f_research_cost_kind})
    *b = Stream_Read_Byte(r);
  if (!Stream_Read_String_List(r, f_allowed_tech_areas)) return false;
  for (std::uint8_t* b :
       {&f_starting_resources_level, &Homeworld_Size_Choice, &f_starting_planets_level})
    *b = Stream_Read_Byte(r);
  Players_Share_Systems = Stream_Read_Boolean(r);
  Spread_Home_Systems = Stream_Read_Boolean(r);
  for (std::uint8_t* b : {&f_score_visibility, &f_tech_level, &f_racial_points_level})
    *b = Stream_Read_Byte(r);
  f_add_computer_players = Stream_Read_Boolean(r);
  f_add_minor_empires = Stream_Read_Boolean(r);
  for (std::uint8_t* b :
       {&f_computer_player_count_level, &f_computer_player_skill, &f_computer_bonus_level})
    *b = Stream_Read_Byte(r);
  if (!Stream_Read_Longint_List(r, f_victory_conditions)) return false;
  f_host_password = Stream_Read_Text(r);
  // Files of earlier programs, and records that carry the password as text,
  // keep it as it was typed: only its hash stays.
  const bool hashed = Loaded_File_Version >= First_Version_With_Password_Hashes &&
                      Is_Password_Hash(f_host_password);
  // The version is tested as well as the form, so an older file's typed password that happens to
  // look like a hash is still hashed. An empty text stays empty, which means that no password is
  // set.
  if (!hashed && !f_host_password.empty()) Set_Host_Password(f_host_password);
  f_unit_limit = Read_Limit(r);
  f_ship_limit_per_empire = Read_Limit(r);
  for (int n = 1; n <= Rule_Switch_Count; ++n) Set_Rule_Switch(n, Stream_Read_Boolean(r));
  f_machines = Stream_Read_Byte(r);
  f_save_name = Stream_Read_Text(r);
  f_save_folder = Stream_Read_Text(r);
  f_network_role = Stream_Read_Byte(r);
  f_network_connection = Stream_Read_Byte(r);
  f_network_session = Stream_Read_Text(r);
  // Files before 1.15 hold one more byte here. It is read and dropped to keep the following fields
  // in step.
  if (Loaded_File_Version < "1.15") Stream_Read_Byte(r);
  f_turn_based = Stream_Read_Boolean(r);
  f_simultaneous = Stream_Read_Boolean(r);
  for (std::int32_t* v : {&f_combat_counter, &f_game_id, &f_turn_token})
    *v = Stream_Read_Longint(r);
  const auto fields = Checksum_Fields(*this);
  // Files before 1.52 carry no checksums, those before 1.53 only the first eight.
  const std::size_t first = Loaded_File_Version < "1.52" ? 1 : 0;
  // By index, a file before 1.52 yields fields 1 to 7, without the settings checksum; one from
  // 1.52 up to 1.53 yields 0 to 7; later ones yield all 13. Fields that are not read keep the
  // value they had.
  const std::size_t last = Loaded_File_Version < "1.53" ? 8 : fields.size();
  for (std::size_t i = first; i < last; ++i) *fields[i] = Stream_Read_Longint(r);
  for (bool* b :
       {&f_space_combat_option, &f_ground_combat_option, &f_game_over, &f_victory_conditions_met})
    *b = Stream_Read_Boolean(r);
  // The arrays must have their size before the loop below writes to them by player number.
  Resize_End_Arrays(Stream_Read_Word(r));
  for (std::int32_t p = 1; p <= f_end_player_count; ++p) {
    f_player_ended[std::size_t(p)] = Stream_Read_Boolean(r);
    f_end_message_pending[std::size_t(p)] = Stream_Read_Boolean(r);
    f_end_reason[std::size_t(p)] = Stream_Read_Byte(r);
  }
  return true;
}

// ---- Getters ----

bool TGame_Options::Is_Tech_Area_Allowed(int tech_area) const {
  const TTech_Area* area = Get_Tech_Area(tech_area);
  // An unknown area is refused. One that needs no game option is allowed without looking at the
  // list; the others must be listed by name, in any letter case.
  if (!area) return false;
  if (!area->Needs_Game_Option) return true;
  return std::any_of(
      f_allowed_tech_areas.begin(), f_allowed_tech_areas.end(),
      [area](const std::string& name) { return Compare_Text_No_Case(name, area->Name) == 0; });
}

std::string TGame_Options::Get_Save_Folder() const {
  // A stored folder that does not exist on this computer is passed over for the one in the path
  // settings. The stored one is returned with a closing separator, so "C:\Saves" becomes
  // "C:\Saves\" and a file name can be added directly.
  if (!f_save_folder.empty() && Folder_Exists(f_save_folder)) {
    const char last = f_save_folder.back();
    return last == '\\' || last == '/' ? f_save_folder : f_save_folder + '\\';
  }
  return Path_Settings ? Path_Settings->Get_Savegame_Folder() : std::string();
}

std::int32_t TGame_Options::Get_Starting_Tech_Points() const {
  return Get_Tech_Points_For_Level(f_tech_level);
}

// Level 1 has no setting and gives 0, because the levels with an amount begin at 2. Level 3 is
// passed on as 2 and picks Start_Research_Points_3. The racial points below work the same way.
std::int32_t TGame_Options::Get_Tech_Points_For_Level(int level) {
  if (!Game_Settings) return 0;
  const TGame_Settings& g = *Game_Settings;
  return By_Level(level - 1, std::array{g.Start_Research_Points_2, g.Start_Research_Points_3,
                                        g.Start_Research_Points_4});
}

std::int32_t TGame_Options::Get_Racial_Points() const {
  return Get_Racial_Points_For_Level(f_racial_points_level);
}

std::int32_t TGame_Options::Get_Racial_Points_For_Level(int level) {
  if (!Game_Settings) return 0;
  const TGame_Settings& g = *Game_Settings;
  return By_Level(level - 1, std::array{g.Racial_Points_2, g.Racial_Points_3, g.Racial_Points_4});
}

// Here level 1 already has a setting, so the level is passed on unshifted, as it is for the
// starting resources.
std::int32_t TGame_Options::Get_Starting_Planet_Count() const {
  if (!Game_Settings) return 0;
  const TGame_Settings& g = *Game_Settings;
  return By_Level(f_starting_planets_level, std::array{g.Start_Worlds_1, g.Start_Worlds_2,
                                                       g.Start_Worlds_3, g.Start_Worlds_4});
}

std::int32_t TGame_Options::Get_Starting_Resources() const {
  if (!Game_Settings) return 0;
  const TGame_Settings& g = *Game_Settings;
  return By_Level(f_starting_resources_level,
                  std::array{g.Start_Stores_1, g.Start_Stores_2, g.Start_Stores_3});
}

double TGame_Options::Get_Computer_Production_Factor() const {
  // Level 1 means no bonus and needs no settings, so it is answered first; By_Level would give 0
  // for it. Levels 2 to 4 pick the multipliers, and a level outside 1 to 4 gives 0. The
  // maintenance factor follows the same steps.
  if (f_computer_bonus_level == 1) return 1.0;
  if (!Game_Settings) return 0.0;
  const TGame_Settings& g = *Game_Settings;
  return By_Level(
      f_computer_bonus_level - 1,
      std::array<double, 3>{g.Points_Multiplier_2, g.Points_Multiplier_3, g.Points_Multiplier_4});
}

double TGame_Options::Get_Computer_Maintenance_Factor() const {
  if (f_computer_bonus_level == 1) return 1.0;
  if (!Game_Settings) return 0.0;
  const TGame_Settings& g = *Game_Settings;
  return By_Level(
      f_computer_bonus_level - 1,
      std::array<double, 3>{g.Rate_Multiplier_2, g.Rate_Multiplier_3, g.Rate_Multiplier_4});
}

std::uint8_t TGame_Options::Get_Homeworld_Size(int atmosphere, int physical_type) const {
  if (Homeworld_Size_Choice < 1 || Homeworld_Size_Choice > 3) return 0;
  // Choices 1 to 3 stand for sizes 2 to 4, and a larger size in the table wins: choice 1 with a
  // listed 3 gives 3, choice 3 with a listed 3 gives 4. The marker 99 must be tested before taking
  // the larger, or it would win.
  const auto size = static_cast<std::uint8_t>(Homeworld_Size_Choice + 1);
  const std::uint8_t listed = Get_Planet_Size_Table_Entry(atmosphere, physical_type);
  return listed == No_Listed_Size ? size : std::max(size, listed);
}

// ---- The host's password ----

// There is no built-in password: without one set no text is the host's.
// The typed text is compared exactly, letter case and blanks included.
void TGame_Options::Set_Host_Password(const std::string& password) {
  // Load_From_Stream passes f_host_password itself as the argument. That works because the hash is
  // complete before it is assigned.
  f_host_password = password.empty() ? std::string() : Hash_Password(password);
}

bool TGame_Options::Is_Host_Password(const std::string& text) const {
  return !f_host_password.empty() && Password_Matches_Hash(f_host_password, text);
}

// ---- Rules data checksums ----

void TGame_Options::Record_Data_Checksums() {
  const TChecksums values = Loaded_Checksums();
  const auto fields = Checksum_Fields(*this);
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
  Log_Checksums(Stored_Prefixes, values);
}

// Relies on the global Loaded_File_Version, so it has to be asked while that still holds the
// version these options came with. Before 1.52 the settings checksum is not in the file, and the
// answer is true without a comparison.
bool TGame_Options::Data_Checksums_Match() const {
  if (Loaded_File_Version < "1.52") return true;
  TChecksums stored{};
  const auto fields = Checksum_Fields(*this);
  for (std::size_t i = 0; i < fields.size(); ++i) stored[i] = *fields[i];
  const TChecksums computed = Loaded_Checksums();
  Log_Checksums(Stored_Prefixes, stored);
  Log_Checksums(Computed_Prefixes, computed);
  return stored == computed;
}

// ---- The end of the game ----

std::uint8_t TGame_Options::Get_End_Reason(int player) const {
  return player >= 1 && player <= f_end_player_count ? f_end_reason[std::size_t(player)] : 0;
}

bool TGame_Options::Is_End_Message_Pending(int player) const {
  return player >= 1 && player <= f_end_player_count &&
         f_end_message_pending[std::size_t(player)] != 0;
}

void TGame_Options::Set_End_Message_Shown(int player, bool shown) {
  if (player >= 1 && player <= f_end_player_count)
    f_end_message_pending[std::size_t(player)] = !shown;
}

// Sets the ended mark, the waiting message and the reason together. A second call replaces the
// reason, so the last caller in Check_Game_End decides what the player is told. Numbers beyond the
// arrays are ignored, which is why they are resized first.
void TGame_Options::End_For_Player(int player, std::uint8_t reason) {
  if (player < 1 || player > f_end_player_count) return;
  f_player_ended[std::size_t(player)] = 1;
  f_end_message_pending[std::size_t(player)] = 1;
  f_end_reason[std::size_t(player)] = reason;
}

void TGame_Options::End_For_All(std::uint8_t reason) {
  for (int p = 1; p <= f_end_player_count; ++p) End_For_Player(p, reason);
  f_game_over = true;
}

// Needs Empire_List and an existing empire, since both are used unchecked; Check_Game_End makes
// sure of them. All listed conditions must hold, and one that cannot be found counts as not met.
// An empty list would answer true, so the caller tests the count first.
bool TGame_Options::Victory_Met_By(int empire_number) const {
  const TEmpire* empire = Empire_List->Get_Empire(empire_number);
  const std::string variable =
      Main_Strings ? Main_Strings->Get_Text(Sec::DC_Dlg_Comparisons, 23) : "";
  for (std::int32_t i = 0; i < f_victory_conditions.Count(); ++i) {
    // The list counts its items from 1, hence the added 1.
    TVictory_Condition* condition = Get_Victory_Condition(f_victory_conditions.Get_Item(i + 1));
    if (!condition) return false;
    condition->Requirements.Add_Variable(variable, empire_number);
    if (!condition->Requirements.Evaluate_Placement(empire, empire->Get_Race(), nullptr, 0))
      return false;
  }
  return true;
}

// Reasons given here: 4 when an empire meets the victory conditions, 2 for a player about to be
// eliminated, 1 when no human is left, 3 for the last empire standing. The order matters, as later
// steps may replace an earlier reason.
void TGame_Options::Check_Game_End() {
  if (!Empire_List || Is_Game_Over_Without_Victory()) return;
  const int count = Empire_List->Count();
  if (count != f_end_player_count) Resize_End_Arrays(count);
  if (f_victory_conditions_met) return;
  // Waiting messages are cleared and then set again by the endings found in this run. After a
  // victory the return above keeps them, so they wait until they are shown.
  std::fill(f_end_message_pending.begin(), f_end_message_pending.end(), 0);
  if (!f_game_over && f_victory_conditions.Count() > 0)
    for (int e = 1; e <= count && !f_game_over; ++e) {
      const TEmpire* empire = Empire_List->Get_Empire(e);
      if (!empire || empire->Eliminated || !Victory_Met_By(e)) continue;
      // Ends the game for everyone, not just the winner, and sets f_game_over, which stops the
      // loop. If two empires qualify in the same run, the lower number is the one found.
      End_For_All(4);
      f_victory_conditions_met = true;
    }
  int standing = 0, standing_empire = 0;
  bool human_left = false;
  for (int e = 1; e <= count; ++e) {
    const TEmpire* empire = Empire_List->Get_Empire(e);
    if (!empire) continue;
    // Runs after a victory too, so such a player gets reason 2 in place of 4.
    if (empire->Pending_Elimination) End_For_Player(e, 2);
    if (empire->Eliminated) continue;
    ++standing;
    standing_empire = e;
    // An empire about to be eliminated still counts as standing but not as a human left. If it is
    // the last human beside two computer empires, standing is 3 and human_left stays false.
    if (!empire->Is_Computer_Controlled() && !empire->Pending_Elimination) human_left = true;
  }
  // While automatic turns remain, a game without humans goes on. Otherwise reason 1 goes to every
  // player, replacing a 2 given in the loop above.
  if (!f_game_over && f_auto_play_turns <= 0 && !human_left) End_For_All(1);
  // With a count of one, standing_empire is that single survivor. It alone gets reason 3; the
  // other players keep the reasons they already have.
  if (!f_game_over && standing == 1) {
    End_For_Player(standing_empire, 3);
    f_game_over = true;
  }
}

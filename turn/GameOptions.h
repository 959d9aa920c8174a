#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"

class TWriter;
class TReader;

// The options of the current game: what the players chose when it was set up,
// the network set-up, the counters kept while it runs, the end-of-game state
// and the checksums of the rules files it was created with.
class TGame_Options {
 public:
  TGame_Options();

  // ---- Checksums of the rules files the game was made with ----
  std::int32_t f_checksum_settings_data_file = 0;
  std::int32_t f_checksum_components_data_file = 0;
  std::int32_t f_checksum_facilities_data_file = 0;
  std::int32_t f_checksum_vehicle_size_data_file = 0;
  std::int32_t f_checksum_planet_size_data_file = 0;
  std::int32_t f_checksum_tech_data_file = 0;
  std::int32_t f_checksum_comp_enh_data_file = 0;
  std::int32_t f_checksum_racial_traits_data_file = 0;
  std::int32_t f_checksum_cultural_ach_data_file = 0;
  std::int32_t f_checksum_government_types_data_file = 0;
  std::int32_t f_checksum_intel_ach_data_file = 0;
  std::int32_t f_checksum_ship_experience_data_file = 0;
  std::int32_t f_checksum_society_types_data_file = 0;

  // ---- The end of the game ----
  bool f_game_over = false;
  // The game ended because an empire met every chosen victory condition.
  bool f_victory_conditions_met = false;
  // Entries of the three per-player arrays below (each sized count + 1,
  // entry 0 unused; empty while the count is 0).
  std::int32_t f_end_player_count = 0;
  std::vector<std::uint8_t> f_player_ended;
  std::vector<std::uint8_t> f_end_message_pending;
  // 1 no human player remains, 2 the empire lost everything, 3 last empire
  // standing, 4 an empire met all victory conditions.
  std::vector<std::uint8_t> f_end_reason;

  // Planet and asteroid resource values are amounts that mining uses up,
  // instead of percentages; new systems draw them from the amount ranges.
  bool Finite_Resources = false;
  // Which of a player's movable objects still need orders: with the first,
  // those with no orders queued; otherwise, with the second, those with
  // movement left whose first order is not the sentry order. Kept for the
  // session only.
  bool Idle_When_No_Orders = false;
  bool Idle_When_Movement_Left = true;
  // Empires may surrender to another party; empires may give and demand
  // gifts outside a trade (rule switches 7 and 9).
  bool Allow_Surrender = true;
  bool Allow_Gifts = true;
  // Tech areas may change hands in diplomatic packages (rule switch 8).
  bool Tech_Areas_In_Packages = true;
  // Wars, contacts and treaties leave the populations' mood alone (rule
  // switch 2).
  bool Calm_Diplomacy = false;
  // What players know of the map from the start: 2 every sector of their
  // home system, 3 every sector of a system in which they have an object,
  // 4 everything; 1 nothing more.
  std::uint8_t Map_Knowledge = 2;
  std::uint8_t f_script_level_1 = 2;
  std::uint8_t f_script_level_2 = 2;
  // Which of the three research-cost formulas applies.
  std::uint8_t f_research_cost_kind = 2;

  // ---- The players' start ----
  // Homeworld size choice 1..3; Get_Homeworld_Size turns it into a size.
  std::uint8_t Homeworld_Size_Choice = 3;
  // Homeworld candidates must have exactly that size.
  bool Strict_Homeworld_Size = true;
  // Several players' homeworlds may share a system (never a sector).
  bool Players_Share_Systems = false;
  // Home systems are kept some warp jumps apart.
  bool Spread_Home_Systems = true;
  // Every player starts with the whole quadrant explored.
  bool Quadrant_Explored_At_Start = false;
  // Levels of the starting stores (1..3) and homeworld count (1..4).
  std::uint8_t f_starting_resources_level = 2;
  std::uint8_t f_starting_planets_level = 1;
  // Whose score an empire may see: 1 its own, 2 also of those it has the
  // needed status with, 3 all.
  std::uint8_t f_score_visibility = 2;
  // Starting technology level 1..5; 5 gives every technology.
  std::uint8_t f_tech_level = 1;
  std::uint8_t f_racial_points_level = 2;
  bool f_add_computer_players = true;
  bool f_add_minor_empires = true;
  std::uint8_t f_computer_player_count_level = 2;
  std::uint8_t f_computer_player_skill = 2;
  // 1 no bonus; 2..4 pick the game settings' factors.
  std::uint8_t f_computer_bonus_level = 1;
  // The chosen victory conditions (1-based numbers).
  TLongintList f_victory_conditions;
  // The hash of the host's password; empty when none is set.
  std::string f_host_password;
  std::int32_t f_unit_limit = 2000;
  std::int32_t f_ship_limit_per_empire = 200;
  // Rules switches 1..14 (entry 0 unused). Entries 2, 7, 8, 9 and 11 live
  // in the named options above and below and are read through Rule_Switch.
  std::array<bool, 15> f_rule_switches{false, false, false, false, false, false, false, true,
                                       true,  true,  true,  false, false, false, false};

  // ---- The kind of game ----
  // Simultaneous play: 1 all players at one machine, 2 at different machines.
  std::uint8_t f_machines = 1;
  std::string f_save_name;
  std::string f_save_folder;
  // 1 no network, 2 network host, 3 network player.
  std::uint8_t f_network_role = 1;
  std::uint8_t f_network_connection = 0;
  std::string f_network_session;
  bool f_turn_based = true;
  bool f_simultaneous = false;
  std::int32_t f_combat_counter = 0;
  std::int32_t f_game_id = 0;
  std::int32_t f_turn_token = 0;

  // The combat option shown for space and for ground combats.
  bool f_space_combat_option = true;
  bool f_ground_combat_option = false;

  // ---- Run-time switches, never saved ----
  bool f_show_collision_map = false;
  bool f_show_all_combats = false;
  bool f_show_all_empires = false;
  // While above 0 the computer plays every empire.
  std::int32_t f_auto_play_turns = 0;
  bool f_newer_windows = false;
  // The empires window shows the computer players' attitudes.
  bool Show_AI_Attitudes = false;

  // How a new galaxy is made: the quadrant type (1-based), the size choice
  // (1 small, 2 medium, 3 large), whether every system is reachable, whether
  // systems get no warp points at all, whether warp points lie toward their
  // destination, and leaving abilities 52 and 53 out of what generation
  // gives (rule switch 11).
  int Quadrant_Type = 1;
  int Quadrant_Size = 2;
  bool Connected_Warp_Network = true;
  bool No_Warp_Points = false;
  bool Warp_Points_Toward_Destination = false;
  bool No_Ability_Types_52_53 = false;

  // The names of the optional tech areas this game allows: sorted, each once
  // (letter case ignored).
  std::vector<std::string> f_allowed_tech_areas;

  // Every option to its default: every tech area allowed.
  void Set_Defaults();
  // The game is running again: no end, no per-player end entries.
  void Clear_Game_End();

  // The saved record; the reader follows Loaded_File_Version. A damaged or
  // short stream raises the stream errors; a stored count beyond what the
  // record allows is a read error.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

  // Rules switch n (1..14); false outside.
  bool Rule_Switch(int n) const;
  void Set_Rule_Switch(int n, bool on);

  // True for an existing tech area (1-based) that needs no game option, and
  // for an optional one whose name is on the allowed list.
  bool Is_Tech_Area_Allowed(int tech_area) const;

  // The saved-games folder typed for this game (with a trailing "\") when it
  // exists; else the path settings' one.
  std::string Get_Save_Folder() const;

  // ---- Option levels turned into game-settings values ----
  bool Gives_All_Techs() const { return f_tech_level == 5; }
  std::int32_t Get_Starting_Tech_Points() const;
  static std::int32_t Get_Tech_Points_For_Level(int level);
  std::int32_t Get_Racial_Points() const;
  static std::int32_t Get_Racial_Points_For_Level(int level);
  std::int32_t Get_Starting_Planet_Count() const;
  std::int32_t Get_Homeworlds_Per_Player() const { return Get_Starting_Planet_Count(); }
  std::int32_t Get_Starting_Resources() const;
  double Get_Computer_Production_Factor() const;
  double Get_Computer_Maintenance_Factor() const;
  // The homeworld size of a race: choice 1, 2, 3 gives 2, 3, 4 (else 0),
  // raised to the smallest planet size listed for the atmosphere and
  // physical type when there is one.
  std::uint8_t Get_Homeworld_Size(int atmosphere, int physical_type) const;
  std::uint8_t Get_Planet_Value_Level(int atmosphere, int physical_type) const {
    return Get_Homeworld_Size(atmosphere, physical_type);
  }

  // ---- The host's password ----
  // Stores the hash of the password; an empty one leaves the game without
  // a host's password.
  void Set_Host_Password(const std::string& password);
  // Whether the text is exactly the host's password (by its hash); false
  // while none is set.
  bool Is_Host_Password(const std::string& text) const;
  bool Has_Host_Password() const { return !f_host_password.empty(); }

  // ---- Rules data checksums ----
  void Record_Data_Checksums();
  // True at once for a file older than checksums; else whether the loaded
  // rules data give the stored checksums.
  bool Data_Checksums_Match() const;

  bool Is_Network_Game() const { return f_network_role == 2 || f_network_role == 3; }

  // ---- The end of the game, per player 1..f_end_player_count ----
  std::uint8_t Get_End_Reason(int player) const;
  bool Is_End_Message_Pending(int player) const;
  void Set_End_Message_Shown(int player, bool shown);
  bool Is_Game_Over_Without_Victory() const { return f_game_over && !f_victory_conditions_met; }
  // Run at the end of every turn: ends the game for players who lost
  // everything and for all when a victory, the last empire or the want of
  // human players decides it.
  void Check_Game_End();

 private:
  void Resize_End_Arrays(std::int32_t count);
  void End_For_All(std::uint8_t reason);
  void End_For_Player(int player, std::uint8_t reason);
  bool Victory_Met_By(int empire) const;
};

extern std::unique_ptr<TGame_Options> Game_Options;

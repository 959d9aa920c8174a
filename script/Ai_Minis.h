#pragma once

// An empire's AI ministers: which ministers exist and are on, the memory the
// empire's scripts keep from turn to turn, their opinions of other empires
// and alliances, and the switches that hand the empire's assets to them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Value_Streams.h"
#include "galaxy/SolarSystemTypes.h"

class TEmpire;

inline constexpr int Minister_List_Count = 20;
inline constexpr int Minister_Party_Count = 24;
inline constexpr int Minister_Alliance_Count = 10;

class TMinisters {
 public:
  explicit TMinisters(const TEmpire& empire) : m_empire(empire) {}

  std::string Reserved_Text;
  std::int32_t Script_State = 0;
  std::string Script_State_Text;
  // Lists 1..20 (index 0 unused).
  std::array<TStream_String_List, Minister_List_Count + 1> Script_Texts;
  std::array<TLongintList, Minister_List_Count + 1> Script_Numbers;
  // Opinions of empires 1..24 and alliances 1..10 (index 0 unused).
  std::array<std::string, Minister_Party_Count + 1> Party_Texts;
  std::array<std::int32_t, Minister_Party_Count + 1> Party_Values{};
  std::array<std::string, Minister_Alliance_Count + 1> Alliance_Texts;
  std::array<std::int32_t, Minister_Alliance_Count + 1> Alliance_Values{};
  std::vector<std::string> Minister_Names;  // minister n at n - 1
  std::vector<bool> Minister_Active;        // parallel to the names
  bool Control_New_Assets = false;
  bool Control_All_Assets = false;
  bool Take_Over_When_Absent = true;
  bool Force_Control = false;  // not stored

  // Refreshed before each run of the main script.
  TColony_Totals_Rec Colony_Totals{};
  TPlanet_Survey_Rec System_Totals{};  // over the systems the empire explored
  std::array<double, Minister_Party_Count + 1> Empire_Scores{};  // empires 1..24
  std::uint16_t Leading_Empire = 0;
  // Five values per empire 1..24 for the scripts, cleared before each run.
  std::array<std::array<std::int32_t, 5>, Minister_Party_Count + 1> Empire_Table{};

  std::uint16_t Get_Empire_Id() const;

  // ---- Ministers (positions 1..count; outside: false, nothing, empty) ----
  // Empties the list and takes the names of the AI ministers file, all off;
  // a computer-controlled empire then has all of them on.
  void Load_Minister_List(const std::string& path);
  int Get_Minister_Count() const { return static_cast<int>(Minister_Names.size()); }
  bool Get_Minister_Active(int position) const;
  void Set_Minister_Active(int position, bool active);
  std::string Get_Minister_Name(int position) const;
  void Activate_All() { Minister_Active.assign(Minister_Active.size(), true); }
  void Deactivate_All() { Minister_Active.assign(Minister_Active.size(), false); }
  bool Any_Minister_Active() const;
  // Always for a computer-controlled empire; else the flag of the last
  // minister of that name (letter case ignored), false when none.
  bool Is_Minister_Active(const std::string& name) const;

  // ---- The scripts' memory (lists 1..20, positions from 1) ----
  std::int32_t Get_Script_State() const { return Script_State; }
  void Set_Script_State(std::int32_t value, const std::string& text);
  // Setting lengthens the list with empty texts (zeros) up to the position.
  void Set_Script_Text(int list, int position, const std::string& text);
  std::string Get_Script_Text(int list, int position) const;
  void Set_Script_Number(int list, int position, std::int32_t value);
  std::int32_t Get_Script_Number(int list, int position) const;

  // ---- Opinions: kind 1 empires 1..24, kind 2 alliances 1..10 ----
  void Set_Party_Text(int kind, int number, const std::string& text);
  void Set_Party_Value(int kind, int number, std::int32_t value);
  // An empty opinion reads as the string table's "no opinion" text.
  std::string Get_Party_Text(int kind, int number) const;
  std::int32_t Get_Party_Value(int kind, int number) const;

  // The score of the empire of that number as last copied; 0 outside.
  double Get_Empire_Real(int number) const;
  std::uint16_t Get_Chosen_Empire() const { return Leading_Empire; }
  void Update_Colony_Totals(int empire_number, bool deplete);
  void Update_System_Totals();
  // Every object of the empire gets Control_All_Assets as its control flag.
  void Apply_Control_To_All_Objects() const;

  // ---- The empire's AI files, full paths in the empires folder ----
  std::string Get_Main_Script_File() const;
  std::string Get_Setup_Script_File() const;
  std::string Get_AI_General_File() const;
  std::string Get_AI_Ministers_File() const;
  std::string Get_AI_Speech_File() const;
  std::string Get_AI_Strategies_File() const;

  // ---- Runs ----
  // The start of the empire's turn: a computer empire hands everything to
  // its ministers; with any minister on, the totals, scores and leading
  // empire are refreshed and the main script runs.
  void Execute_Minister_Script();
  // Another empire whose score leads every empire by the settings' margin;
  // 0 when none does or the setting is off.
  std::uint16_t Find_Leading_Empire() const;
  // The set-up script, for a computer-controlled empire only.
  bool Run_Setup_Script() const;
  // The main script's design function with the number as its argument.
  bool Run_Script_Function(std::int32_t value) const;
  // The state, the script lists and the ministers with their switches.
  void Assign(const TMinisters& other);
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  const TEmpire& m_empire;
};

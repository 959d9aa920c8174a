// Interface functions for scripts: empires: stores, names, counts by AI
// design type, presence in systems and event entries.

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SpaceLst.h"
#include "rules/Abilities_Const.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

// Types of AI designs with a parallel list of counts, made by 2002 and kept
// until the end of the run.
struct TAI_Type_Counts {
  // A type and its count share the same place in both lists, so the two must be filled and cleared
  // together.
  std::vector<std::string> Types;
  std::vector<std::int32_t> Counts;

  void Clear() {
    Types.clear();
    Counts.clear();
  }
  // The count of the type, letter case ignored; 0 when absent.
  std::int32_t Count_Of(const std::string& type) const {
    // Bounded by both sizes, so a type without a count is passed over. The first match wins.
    for (std::size_t n = 0; n < Types.size() && n < Counts.size(); ++n)
      if (Compare_Text_No_Case(Types[n], type) == 0) return Counts[n];
    return 0;
  }
};

// The first holds counts from objects in space and is read by 2003; the second holds counts from
// construction queues and is read by 2004. Both describe the empire last given to 2002.
TAI_Type_Counts Object_AI_Type_Counts, Queue_AI_Type_Counts;

// Must run before 2003 and 2004 can give anything but 0. Both lists are emptied before the empire
// is looked up, so after a failed call no counts of an earlier empire remain.
void Count_AI_Types(std::int16_t) {
  Object_AI_Type_Counts.Clear();
  Queue_AI_Type_Counts.Clear();
  TEmpire* empire = Interface_Arg_Empire(1);
  // With no object list the object counts stay empty, yet the result is still true because the
  // empire was found.
  if (empire && Space_Object_List)
    Space_Object_List->Collect_Player_Design_Name_Counts(
        empire->Id, false, Object_AI_Type_Counts.Types, Object_AI_Type_Counts.Counts);
  if (empire)
    empire->Get_Construction_Queues().Count_AI_Design_Types(Queue_AI_Type_Counts.Types,
                                                            Queue_AI_Type_Counts.Counts);
  Interface_Result_Boolean(empire != nullptr);
}

// Takes just the type's name; the empire was fixed by the last 2002.
void AI_Type_Count(std::int16_t number) {
  const TAI_Type_Counts& counts = number == 2003 ? Object_AI_Type_Counts : Queue_AI_Type_Counts;
  Interface_Result_Long(counts.Count_Of(Interface_Arg_String(1)));
}

// 2005 and 2006: the home system and home location.
void Home(std::int16_t number) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Long(!empire          ? 0
                        : number == 2005 ? empire->Home_System_Id
                                         : empire->Home_Location);
}

// The type must lie in 0 to 255 before it is narrowed to a byte; otherwise 260 would be counted as
// type 4. Out of range gives 0.
void Order_Count(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const std::int32_t type = Interface_Arg_Long(2);
  Interface_Result_Long(
      empire && Space_Object_List && type >= 0 && type <= 255
          ? Space_Object_List->Count_Orders(empire->Id, static_cast<std::uint8_t>(type),
                                            Interface_Arg_Long(3), Interface_Arg_Long(4),
                                            Interface_Arg_Long(5))
          : 0);
}

void Avoided_Warp_Points(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  TLongintList* systems = Interface_Arg_Long_List(2);
  TLongintList* warp_points = Interface_Arg_Long_List(3);
  // Both lists are needed, since the copy writes to the two of them.
  const bool done = empire && systems && warp_points;
  if (done) empire->Copy_Avoided_Warp_Points(*systems, *warp_points);
  Interface_Result_Boolean(done);
}

void Computer_Controlled(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Boolean(empire && empire->Is_Computer_Controlled());
}

// 2010, 2011, 2012, 2024 and 2025: the empire's names.
void Empire_Text(std::int16_t number) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  // Stays empty for an unknown empire, and for 2025 when the empire has no race.
  std::string text;
  if (empire && number == 2010) text = empire->Emperor_Title;
  if (empire && number == 2011) text = empire->Emperor_Name;
  if (empire && number == 2012) text = empire->Get_Empire_Full_Name();
  if (empire && number == 2024) text = empire->Get_Government_Name();
  // The condition before the question mark covers both tests, so the race is looked up for 2025
  // alone and otherwise is null.
  if (const TRace* race = empire && number == 2025 ? empire->Get_Race() : nullptr)
    text = race->Get_Society_Name();
  Interface_Result_String(text);
}

// Adds arguments 2 to 4 to stores 1 to 3. Negative amounts take away, but a store never drops
// below 0 through this function.
void Add_To_Stores(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  for (int r = 1; empire && r <= 3; ++r) {
    // Summed in 64 bits because two 32-bit values can overflow. A store of 2000000000 plus
    // 500000000 is clamped to 2147483647, and 100 with -250 becomes 0.
    const std::int64_t sum = std::int64_t(empire->Stored_Amounts[r]) + Interface_Arg_Long(r + 1);
    empire->Stored_Amounts[r] = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
  }
  Interface_Result_Boolean(empire != nullptr);
}

void Empire_Numbers(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(1);
  // Emptied before the empires are looked at, so a missing empire list yields an empty list and
  // still true.
  if (list) list->Clear();
  // Empire numbers start at 1. Places without an empire are skipped, but eliminated empires are
  // not filtered out.
  for (int n = 1; list && Empire_List && n <= Empire_List->Count(); ++n)
    if (Empire_List->Get_Empire(n)) list->Add(n);
  Interface_Result_Boolean(list != nullptr);
}

// 2015 and 2016: the empires present at a location of the system or
// anywhere in it.
void Empires_Present(std::int16_t number) {
  TLongintList* list = Interface_Arg_Long_List(1);
  const TSystem* system = Interface_Arg_System(2);
  const bool done = list && system;
  // Returns before the script's list is cleared, so on failure its entries are kept.
  if (!done) return Interface_Result_Boolean(false);
  TSystem::TPlayer_Flags flags{};
  if (number == 2015)
    system->Get_Owners_At_Location(flags, Interface_Arg_Long(3));
  else
    system->Get_Present_Owners(flags, false);
  list->Clear();
  // Flag n stands for empire n + 1: flags set at 0 and 3 put 1 and 4 in the list.
  for (std::size_t n = 0; n < flags.size(); ++n)
    if (flags[n]) list->Add(static_cast<std::int32_t>(n + 1));
  Interface_Result_Boolean(true);
}

// A byte argument: values outside 0..255 keep their low byte.
std::uint8_t Byte_Arg(int n) {
  // For example, 300 becomes 44 and -1 becomes 255.
  return static_cast<std::uint8_t>(Interface_Arg_Long(n) & 0xFF);
}

// Turns a picture name into a path relative to the game's folders by way of the path settings;
// without them it gives an empty string.
std::string Event_Picture(int n) {
  return Path_Settings ? Path_Settings->Make_Relative_Path(
                             Path_Settings->Get_Event_Picture(Interface_Arg_String(n)))
                       : std::string();
}

// Returns the number of entries in the log after the addition, so 0 is left to mean an unknown
// empire.
void Add_Event_Entry(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  if (!empire) return Interface_Result_Long(0);
  // A positive value is stored with a flag of 1, so 57 gives 1 and 57. Zero or less gives 0 for
  // both.
  const std::int32_t related = Interface_Arg_Long(11);
  TEmpire_Log_Entry_List& log = empire->Get_Event_Log();
  log.Add_Entry(empire->Id, Interface_Arg_Long(2), Interface_Arg_Long(3), Interface_Arg_String(4),
                Interface_Arg_String(5), 1, Event_Picture(6), Event_Picture(7), related > 0 ? 1 : 0,
                related > 0 ? related : 0, Byte_Arg(8), Byte_Arg(9), Byte_Arg(10));
  Interface_Result_Long(log.Count());
}

void Store(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const std::int32_t store = Interface_Arg_Long(2);
  // Accepts stores 1 to 5, while 2013 changes only the first three. Other numbers give 0 and never
  // reach the array.
  Interface_Result_Long(empire && store >= 1 && store <= 5 ? empire->Stored_Amounts[store] : 0);
}

void Empire_Has_Ability(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  // Zero is taken as an unknown ability and makes the result false.
  const std::uint16_t ability = Find_Ability_Type(Interface_Arg_String(2));
  TRace* race = empire ? empire->Get_Race() : nullptr;
  // The empire's own abilities are asked first, then its race's; either is enough. A missing race
  // just drops the second test.
  Interface_Result_Boolean(empire && ability &&
                           (empire->Get_Abilities().Has_Ability(empire->Id, ability) ||
                            (race && race->Get_Abilities().Has_Ability(empire->Id, ability))));
}

void Eliminated(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Boolean(empire && empire->Eliminated);
}

void No_Text(std::int16_t) {
  Interface_Result_String("");
}

void Alliance_Name(std::int16_t) {
  const TAlliance_Obj* alliance =
      Alliance_List ? Alliance_List->Get_Alliance(Interface_Arg_Long(1)) : nullptr;
  Interface_Result_String(alliance ? alliance->Get_Name() : "");
}

// Handlers listed under several numbers, such as Empire_Text, pick their answer by the number,
// except Alliance_Name, which answers 2022 and 2023 alike.
constexpr std::array<TInterface_Function, 24> Empire_Functions{{
    {2002, Count_AI_Types},
    {2003, AI_Type_Count},
    {2004, AI_Type_Count},
    {2005, Home},
    {2006, Home},
    {2007, Order_Count},
    {2008, Avoided_Warp_Points},
    {2009, Computer_Controlled},
    {2010, Empire_Text},
    {2011, Empire_Text},
    {2012, Empire_Text},
    {2013, Add_To_Stores},
    {2014, Empire_Numbers},
    {2015, Empires_Present},
    {2016, Empires_Present},
    {2017, Add_Event_Entry},
    {2018, Store},
    {2019, Empire_Has_Ability},
    {2020, Eliminated},
    {2021, No_Text},
    {2022, Alliance_Name},
    {2023, Alliance_Name},
    {2024, Empire_Text},
    {2025, Empire_Text},
}};

}  // namespace

std::span<const TInterface_Function> Interface_Empire_Functions() {
  return Empire_Functions;
}

// After this, 2003 and 2004 give 0 until 2002 counts again.
void Free_AI_Type_Counts() {
  Object_AI_Type_Counts.Clear();
  Queue_AI_Type_Counts.Clear();
}

// The combat simulators' shared values and the making and removing of the
// four simulator empires with their races.
#include "combat_model/Combat_Simulator.h"

#include <string>
#include <utility>
#include <vector>

#include "combat_model/Combat_Simulation_Keeper.h"
#include "combat_model/Combat_Space_Movement.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_Societies.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

std::array<std::int32_t, 7> Combat_Simulator_Values{};
std::array<std::uint16_t, Combat_Simulator_Slots + 1> Combat_Simulator_Empires{};

namespace {

const std::string& Simulator_Text(int entry) {
  return Main_Strings_Text(Sec::Combat_Global, entry);
}

// A text, a blank and the slot's number.
std::string Numbered(int entry, int slot) {
  return Simulator_Text(entry) + " " + Int_To_Text(slot);
}

// The empire folders that have a race portrait, with the portrait's name.
struct TPortrait_Choice {
  std::vector<std::string> Folders, Files;
};

TPortrait_Choice Portrait_Choices() {
  TPortrait_Choice choice;
  if (!Path_Settings) return choice;
  std::vector<std::string> folders;
  Path_Settings->List_Empire_Folders(folders);
  for (const std::string& folder : folders) {
    const std::string file = Path_Settings->Get_Empire_Race_Portrait_File(folder);
    if (!File_Exists(file)) continue;
    choice.Folders.push_back(folder);
    choice.Files.push_back(Extract_File_Name(file));
  }
  return choice;
}

void Give_Stratagems(TEmpire& empire) {
  TEmpire* player = Empire_List->Get_Empire(Current_Empire_Number);
  if (player && player != &empire)
    empire.Get_Stratagems().Assign(player->Get_Stratagems());
  else
    empire.Get_Stratagems().Load_From_File(empire.Get_Ministers().Get_AI_Strategies_File());
}

std::int32_t Random_Of(int count) {
  return count > 0 ? Random_Integer(1, count) : 0;
}

// The slot's race: a portrait taken from the choices (and dropped from
// them), an atmosphere, surface and society drawn among all.
void Give_Race(TEmpire& empire, int slot, TPortrait_Choice& choice) {
  TRace race;
  race.Set_Names(Numbered(13, slot), Numbered(14, slot));
  race.Set_Physical_Type_Text(Simulator_Text(15));
  const std::size_t k = std::size_t(Random_Of(int(choice.Folders.size())) - 1);
  race.Set_Picture_Name(choice.Folders[k], choice.Files[k]);
  choice.Folders.erase(choice.Folders.begin() + std::ptrdiff_t(k));
  choice.Files.erase(choice.Files.begin() + std::ptrdiff_t(k));
  race.Set_Society_Description("");
  race.Set_Biology_Description("");
  race.Set_Atmosphere(std::uint8_t(Random_Of(Atmosphere_Types ? Atmosphere_Types->Count() : 0)));
  race.Set_Planet_Type(
      std::uint8_t(Random_Of(Planet_Physical_Types ? Planet_Physical_Types->Count() : 0)));
  race.Set_Society_Type(std::uint16_t(Random_Of(int(Society_Types.size()))));
  empire.Set_Race_Id(std::uint16_t(Race_List->Add_Race_Copy(race)));
}

void Make_Simulator_Empire(int slot, TPortrait_Choice& choice) {
  int number = Empire_List->Count() + 1;
  if (number > 24) number = slot + 24;
  TEmpire* empire = Empire_List->Create_Empire(number);
  Combat_Simulator_Empires[std::size_t(slot)] = std::uint16_t(number);
  if (!empire) return;
  empire->Set_Empire_Name(Simulator_Text(11), Numbered(10, slot));
  empire->Set_Emperor_Name(Int_To_Text(slot), Simulator_Text(12));
  empire->Set_Simulated(true, slot);
  Give_Stratagems(*empire);
  Give_Race(*empire, slot, choice);
  Host().Load_Simulator_Empire_Pictures(slot, number);
}

// The race of that id leaves the list.
void Remove_Race_Id(int race_id) {
  if (race_id == 0 || !Race_List) return;
  if (const int index = Race_List->Get_Index_Of_Race(race_id); index > 0)
    Race_List->Remove_Race(index);
}

// Empty slots at the list's end are dropped, so the count names the last
// empire again.
void Trim_Empire_List() {
  int count = Empire_List->Count();
  while (count > 0 && !Empire_List->Get_Empire(count)) --count;
  if (count < Empire_List->Count()) Empire_List->Set_Count(count);
}

bool Named_As_Simulator(const TEmpire& empire) {
  return empire.Is_Simulator_Empire() ||
         Compare_Text_No_Case(empire.Empire_Name, Simulator_Text(11)) == 0;
}

}  // namespace

void Combat_Simulator_Begin() {
  Combat_Simulator_End();
  Combat_Simulator_Object_Ids.Clear();
}

void Combat_Simulator_End() {
  Combat_Simulator_Object_Ids.Clear();
  Combat_Simulator_Values.fill(0);
}

void Combat_Simulator_Keep_Game(std::int32_t system) {
  Keep_Simulation_State(system, TSimulation_Keep::Session);
}

void Combat_Simulator_Restore_Game() {
  Restore_Simulation_State(TSimulation_Keep::Session);
}

void Combat_Simulator_Forget_Game() {
  Forget_Simulation_State(TSimulation_Keep::Session);
  Combat_Simulator_End();
  Combat_Simulator_Empires.fill(0);
}

void Create_Simulator_Empires() {
  Remove_Leftover_Simulator_Empires();
  if (!Empire_List || !Race_List) return;
  TPortrait_Choice choice = Portrait_Choices();
  if (choice.Folders.empty()) return;
  // The draws here choose only looks: the game's own sequence goes on as
  // though no simulator had opened.
  const std::uint32_t state = Get_Random_State();
  const std::int32_t seed = Get_Random_Seed();
  for (int slot = 1; slot <= Combat_Simulator_Slots && !choice.Folders.empty(); ++slot)
    if (Combat_Simulator_Empires[std::size_t(slot)] == 0) Make_Simulator_Empire(slot, choice);
  Set_Random_Seed(seed);
  Set_Random_State(state);
}

void Remove_Simulator_Empires() {
  bool removed = false;
  for (int slot = Combat_Simulator_Slots; slot >= 1; --slot) {
    const int number = Combat_Simulator_Empires[std::size_t(slot)];
    Combat_Simulator_Empires[std::size_t(slot)] = 0;
    TEmpire* empire = Empire_List && number > 0 ? Empire_List->Get_Empire(number) : nullptr;
    if (!empire) continue;
    const int race_id = empire->Race_Id;
    const int race_index = Race_List ? Race_List->Get_Index_Of_Race(race_id) : 0;
    Empire_List->Remove_Empire(number);
    Remove_Race_Id(race_id);
    Host().Free_Simulator_Empire_Pictures(number, race_index);
    removed = true;
  }
  // Numbers past the count + 1 leave empty slots behind them.
  if (removed) Trim_Empire_List();
  Remove_Leftover_Simulator_Empires();
}

void Remove_Leftover_Simulator_Empires() {
  // Every simulator empire goes, also those of a simulator that closed
  // without removing its own or of an earlier game: no slot keeps a number.
  Combat_Simulator_Empires.fill(0);
  if (!Empire_List) return;
  bool removed = false;
  for (int e = Empire_List->Count(); e >= 1; --e) {
    const TEmpire* empire = Empire_List->Get_Empire(e);
    if (!empire || !Named_As_Simulator(*empire)) continue;
    const int race_id = empire->Race_Id;
    Empire_List->Remove_Empire(e);
    Remove_Race_Id(race_id);
    removed = true;
  }
  if (removed) Trim_Empire_List();
}

std::int32_t Combat_Get_Simulator_Empire(int slot) {
  return slot >= 1 && slot <= Combat_Simulator_Slots ? Combat_Simulator_Empires[std::size_t(slot)]
                                                     : 0;
}

bool Is_Simulator_Empire_Number(int empire) {
  if (empire == 0) return false;
  for (int slot = 1; slot <= Combat_Simulator_Slots; ++slot)
    if (Combat_Simulator_Empires[std::size_t(slot)] == empire) return true;
  return false;
}

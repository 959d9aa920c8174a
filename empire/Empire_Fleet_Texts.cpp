// A fleet's texts for the fleet windows and reports: its place, members,
// groups, movement, structure, stores, experience and formations.

#include <memory>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Texts of the fleet's section.
constexpr int Text_System = 3, Text_None = 5;

// Gives an empty text while the main strings are not loaded, so the callers can join the result
// without a test of their own.
std::string Fleet_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Empire_Fleet, entry) : std::string();
}

// "amount/capacity" of a store, or the word for none.
std::string Store_Text(double amount, double capacity, bool none) {
  // The word for none depends on the flag alone: an amount of 0 with the flag off still shows as
  // amount/capacity.
  return none ? Fleet_Text(Text_None)
              : Real_To_Short_Text(amount) + "/" + Real_To_Short_Text(capacity);
}

// Entry 0 stands for no formation. A number above the fixed count or past the end of the loaded
// list, or one whose entry is null, also gives an empty name.
std::string Formation_Name(std::uint16_t formation) {
  return formation >= 1 && formation <= Fleet_Formation_Count &&
                 formation < Fleet_Formations.size() && Fleet_Formations[formation]
             ? Fleet_Formations[formation]->Name
             : std::string();
}

}  // namespace

// The system's name comes before the section's word for a system. An unknown system leaves that
// part out, and a Location of 0 or less adds nothing.
std::string TFleet::Get_Location_Text() const {
  const TSystem* system = System_List ? System_List->Get_System(System) : nullptr;
  std::string text = system ? system->Name + " " + Fleet_Text(Text_System) : std::string();
  if (Location > 0) text += " " + TGame_Settings::Get_Location_Text(Location);
  return text;
}

std::string TFleet::Get_Member_Count_Text() const {
  return Int_To_Text(Count_Members());
}

std::string TFleet::Get_Group_Name(int group) const {
  // The test comes first because Groups is indexed directly; an unused group has an empty name.
  return m_used_group(group) ? Groups[group].Name : std::string();
}

std::string TFleet::Get_Group_Member_Count_Text(int group) const {
  return Real_To_Grouped_Text(Count_Group_Members(group));
}

// An id of 0 means no strategy and skips the lookup. An id the empire's stratagems no longer hold
// also ends as an empty name.
std::string TFleet::Get_Group_Strategy_Name(int group, int mode) const {
  const std::uint16_t id = Get_Group_Strategy(group, mode);
  const TStratagem* stratagem =
      id != 0 ? m_owner.Get_Stratagems().Get_Stratagem_By_Id(id) : nullptr;
  return stratagem ? stratagem->Name : std::string();
}

std::string TFleet::Get_Group_Formation_Name(int group, int mode) const {
  const TFormation* formation = Get_Task_Force_Formation(Get_Group_Formation(group, mode));
  return formation ? formation->Name : std::string();
}

std::string TFleet::Get_Movement_Text() const {
  std::uint16_t left = 0, maximum = 0;
  // Both numbers come back through the arguments and show as left/maximum, unlike the structure
  // text, which puts damage first.
  Get_Movement(left, maximum);
  return Int_To_Text(left) + "/" + Int_To_Text(maximum);
}

std::string TFleet::Get_Structure_Text() const {
  std::int32_t damage = 0, maximum = 0;
  Get_Structure_Totals(damage, maximum);
  return Thousands_To_Text(damage) + "/" + Thousands_To_Text(maximum);
}

std::string TFleet::Get_Supply_Text() const {
  double amount = 0, capacity = 0, use = 0;
  // Starts as true, so the word for none appears unless the totals call clears it. The use figure
  // is only there because the call asks for it.
  bool none = true;
  Get_Supply_Totals(amount, capacity, use, none);
  return Store_Text(amount, capacity, none);
}

std::string TFleet::Get_Ordnance_Text() const {
  double amount = 0, capacity = 0, use = 0;
  bool none = true;
  Get_Ordnance_Totals(amount, capacity, use, none);
  return Store_Text(amount, capacity, none);
}

// The level name depends on the empire's experience index as well as the fleet's own Experience.
// Without loaded levels the text stays empty.
std::string TFleet::Get_Experience_Text() const {
  std::string text;
  if (Ship_Experience)
    Ship_Experience->Get_Crew_Level_Name(m_owner.Fleet_Experience_Index, Experience, text);
  return text;
}

std::string TFleet::Get_Primary_Formation_Name() const {
  return Formation_Name(Fleet_Formation_1);
}

std::string TFleet::Get_Secondary_Formation_Name() const {
  return Formation_Name(Fleet_Formation_2);
}

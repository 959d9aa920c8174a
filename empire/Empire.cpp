/*
 * Builds an empire with its default tables, copies one empire into another, empties the state of a
 * running game and gathers the abilities an empire has. The constructor sizes its lists from the
 * game data, so that data has to be loaded before an empire is created. Copying is written out by
 * hand, because the copy operations are deleted, and a new field or part needs its own line in
 * Assign. The ability methods read the empire's parts on each call and keep no result, so a change
 * of research or government shows at once.
 */
#include "empire/Empire.h"

#include "core/GameStringUtilities.h"
#include "core/Struct.h"
#include "empire/Race.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

std::string Empire_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Empire, entry) : std::string();
}

// 0 stands for no level, both for a missing table and, from Find_Level, for an unknown name.
std::uint16_t Experience_Index(const std::string& name) {
  return Ship_Experience ? static_cast<std::uint16_t>(Ship_Experience->Find_Level(name)) : 0;
}

}  // namespace

TEmpire::TEmpire() {
  // One flag for each physical type, all off. Without the loaded types the list stays empty.
  Colonise_Flags.assign(
      static_cast<std::size_t>(Planet_Physical_Types ? Planet_Physical_Types->Count() : 0), 0);
  Unit_Serial_Counters.assign(static_cast<std::size_t>(Unit_Type_Count()), 0);
  // The setters are used instead of plain assignments so that the name and its index are filled
  // together.
  Set_Ship_Experience_Table(Empire_Text(1));
  Set_Fleet_Experience_Table(Empire_Text(18));
}

// The index is looked up only at this moment. Writing Ship_Experience_Table directly, or changing
// the level table later, would leave the two out of step.
void TEmpire::Set_Ship_Experience_Table(const std::string& name) {
  Ship_Experience_Table = name;
  Ship_Experience_Index = Experience_Index(name);
}

void TEmpire::Set_Fleet_Experience_Table(const std::string& name) {
  Fleet_Experience_Table = name;
  Fleet_Experience_Index = Experience_Index(name);
}

// The race is searched for by its id on each call, so the empire holds no pointer that could go
// stale when the race list changes.
TRace* TEmpire::Get_Race() const {
  return Race_List ? Race_List->Get_Race(Race_Id) : nullptr;
}

void TEmpire::Assign(const TEmpire& source) {
  // Copying an empire onto itself ends here, before any part is asked to assign from itself.
  if (&source == this) return;
  // The number is copied as well, so the target answers to the same Id as the source until Set_Id
  // gives it another.
  Id = source.Id;
  Race_Id = source.Race_Id;
  Emperor_Name = source.Emperor_Name;
  Emperor_Title = source.Emperor_Title;
  Empire_Name = source.Empire_Name;
  Empire_Type = source.Empire_Type;
  Empire_Folder = source.Empire_Folder;
  Government_Type = source.Government_Type;
  Computer_Controlled = source.Computer_Controlled;
  AI_Level = source.AI_Level;
  Setup_Reserved_Flag = source.Setup_Reserved_Flag;
  Home_System_Id = source.Home_System_Id;
  Home_Location = source.Home_Location;
  Description = source.Description;
  Happiness_Type_Name = source.Happiness_Type_Name;
  Construction_Value = source.Construction_Value;
  Fleet_Formation_1 = source.Fleet_Formation_1;
  Fleet_Formation_2 = source.Fleet_Formation_2;
  Group_Formation_1 = source.Group_Formation_1;
  Group_Formation_2 = source.Group_Formation_2;
  Strategy_1 = source.Strategy_1;
  Strategy_2 = source.Strategy_2;
  Strategy_3 = source.Strategy_3;
  Strategy_4 = source.Strategy_4;
  Minor_Empire = source.Minor_Empire;
  Player_Name = source.Player_Name;
  m_password_hash = source.m_password_hash;
  // A password change still waiting to be sent goes along with the stored hash.
  m_own_password_change = source.m_own_password_change;
  Simulated = source.Simulated;
  Simulator_Number = source.Simulator_Number;
  Setup_Reserved_Byte = source.Setup_Reserved_Byte;
  Stored_Amounts = source.Stored_Amounts;
  Setup_Reserved_Word = source.Setup_Reserved_Word;
  Setup_Reserved_Small = source.Setup_Reserved_Small;
  // The parts are copied through their own Assign; many of them are built with a reference to the
  // empire that holds them. m_abilities is left out because all it adds is such a reference, and
  // it reads the copied parts through it.
  m_inherent_abilities.Assign(source.m_inherent_abilities);
  m_empire_data.Assign(source.m_empire_data);
  m_research.Assign(source.m_research);
  m_intelligence.Assign(source.m_intelligence);
  m_politics.Assign(source.m_politics);
  m_design_types.Assign(source.m_design_types);
  m_colony_types.Assign(source.m_colony_types);
  m_queue_types.Assign(source.m_queue_types);
  m_construction_queues.Assign(source.m_construction_queues);
  m_options.Assign(source.m_options);
  m_statistics.Assign(source.m_statistics);
  m_knowledge.Assign(source.m_knowledge);
  m_pending_messages.Assign(source.m_pending_messages);
  Score_Count = source.Score_Count;
  Waypoints = source.Waypoints;
  Repair_Priorities_1 = source.Repair_Priorities_1;
  Repair_Priorities_2 = source.Repair_Priorities_2;
  Repair_Priorities_3 = source.Repair_Priorities_3;
  Colonise_Flags = source.Colonise_Flags;
  m_fleets.Assign(source.m_fleets);
  m_fleet_templates.Assign(source.m_fleet_templates);
  m_stratagems.Assign(source.m_stratagems);
  m_warp_transit_type.Assign(source.m_warp_transit_type);
  m_resupply_order.Assign(source.m_resupply_order);
  m_happiness.Assign(source.m_happiness);
  m_event_log.Assign(source.m_event_log);
  Avoided_Warp_Systems.Assign(source.Avoided_Warp_Systems);
  Avoided_Warp_Points.Assign(source.Avoided_Warp_Points);
  Avoided_Systems.Assign(source.Avoided_Systems);
  m_ministers.Assign(source.m_ministers);
  Eliminated = source.Eliminated;
  Pending_Elimination = source.Pending_Elimination;
  Network_Player_Text = source.Network_Player_Text;
  Maintenance_Enabled = source.Maintenance_Enabled;
  Score = source.Score;
  Ship_Experience_Table = source.Ship_Experience_Table;
  Ship_Experience_Index = source.Ship_Experience_Index;
  Fleet_Experience_Table = source.Fleet_Experience_Table;
  Fleet_Experience_Index = source.Fleet_Experience_Index;
  Unit_Serial_Counters = source.Unit_Serial_Counters;
  // The copied list may have another length than the current number of unit types. Missing
  // counters are added at 0 and surplus ones dropped, so unit type n keeps its place at n - 1.
  Unit_Serial_Counters.resize(static_cast<std::size_t>(Unit_Type_Count()), 0);
  Notes = source.Notes;
}

// Names, race, password hash, notes, design types and the scores are left as they are.
void TEmpire::Clear_Game_State() {
  m_research.Clear_Allocations_And_Points();
  m_intelligence.Reset();
  m_politics.Reset();
  m_construction_queues.Clear();
  m_event_log.Clear();
  m_fleets.Clear();
  m_happiness.Clear();
  m_statistics.Reset();
  m_knowledge.Reset();
  m_pending_messages.Clear();
  Avoided_Systems.Clear();
  // Default waypoints have a System_Id of 0, which is what marks a waypoint as not set.
  Waypoints.fill(TWaypoint{});
  Computer_Controlled = false;
  Minor_Empire = false;
  Eliminated = false;
  Stored_Amounts.fill(0);
  // Entry n of both lists forms one pair, so they have to be emptied together.
  Avoided_Warp_Systems.Clear();
  Avoided_Warp_Points.Clear();
}

void TEmpire_Abilities::Collect_Abilities(const TAbility_Query& query) {
  // The query is constant, so a copy carries the changes. The empire asked for is replaced by this
  // one, whatever the caller put there.
  TAbility_Query own = query;
  own.Empire = m_empire.Id;
  m_empire.Get_Inherent_Abilities().Collect_Abilities(own);
  const TEmpire_Research& research = m_empire.Get_Research();
  // The level of one achievement stays the context of the sources after it.
  for (int n = 1; n <= Cultural_Achievement_Count; ++n)
    if (TAchievement* achievement = Get_Cultural_Achievement(n))
      if (const std::int32_t level = research.Get_Cultural_Achievement_Level(n); level > 0) {
        own.Context_Value = level;
        achievement->Abilities.Collect_Abilities(own);
      }
  // Achievements with no level reached are skipped and leave the context value alone.
  for (int n = 1; n <= Intelligence_Achievement_Count; ++n)
    if (TAchievement* achievement = Get_Intelligence_Achievement(n))
      if (const std::int32_t level = research.Get_Intelligence_Achievement_Level(n); level > 0) {
        own.Context_Value = level;
        achievement->Abilities.Collect_Abilities(own);
      }
  // If the last achievement collected was at level 3, the government's abilities are collected
  // with a context value of 3.
  if (TGovernment_Type* government = Get_Government_Type(m_empire.Government_Type))
    government->Abilities.Collect_Abilities(own);
}

// Adds up the same four sources that Collect_Abilities walks; a source added to one has to be
// added to the other. Without a government its share is 0.
std::int32_t TEmpire_Abilities::Get_Ability_Count() const {
  const TEmpire_Research& research = m_empire.Get_Research();
  const TGovernment_Type* government = Get_Government_Type(m_empire.Government_Type);
  return m_empire.Get_Inherent_Abilities().Count() +
         research.Count_Cultural_Achievement_Abilities() +
         research.Count_Intelligence_Achievement_Abilities() +
         (government ? government->Abilities.Count() : 0);
}

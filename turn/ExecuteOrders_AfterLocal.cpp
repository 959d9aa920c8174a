// What a vehicle's local move sets off when it ends: the damage a warp point
// deals to a vehicle passing it, and the founding of a colony by a vehicle
// that reached its planet.

#include "turn/ExecuteOrders_AfterLocal.h"

#include <array>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"

// Applies what happens when a vehicle ends a local move: possible damage from a warp point, or the
// founding of a colony. Vehicle_Colonizing_Planet either calls Finish_Colonizing_Planet at once or
// parks its arguments in Pending_Colonization until Resume_Colonization_After_Dialog passes them
// on. While that record holds a vehicle, further colonisations are turned away, and only
// Clear_Pending_Colonization empties it here, since resuming leaves it set. Transit damage is
// applied first and reported afterwards, with Last_Transit_Damage_Message holding back repeated
// windows.
TPending_Colonization Pending_Colonization;
TTransit_Damage_Message Last_Transit_Damage_Message;

namespace {

constexpr int After_Local_Debug_Switch = 12;
constexpr int After_Local_Debug_Category = 13;
constexpr int Message_Transit_Damage = 228, Message_Colonized = 229;
// These are entries of this module's string section whose texts are the words to be replaced in
// the log messages, not positions within a message.
constexpr int System_Placeholder = 3, Warp_Point_Placeholder = 4, Planet_Placeholder = 5;
constexpr int First_Physical_Type_Entry = 6, First_Atmosphere_Entry = 9;
constexpr std::uint8_t Happiness_New_Colony = 3;
// Pictures of log entries: the object's own, a numbered event picture, a
// planet's.
constexpr std::uint8_t Object_Pictures = 2, Event_Pictures = 1, Planet_Pictures = 6;
constexpr int Picture_Form = 4;

// The event picture of a colony founded on a planet of the physical type
// (row: section entries 6 to 8) and atmosphere (column: entries 9 to 13); 0
// keeps the planet's own pictures.
constexpr std::array<std::array<int, 5>, 3> Colonization_Pictures = {{
    {18, 19, 17, 16, 15},
    {13, 14, 12, 11, 10},
    {0, 9, 8, 7, 6},
}};

void Debug_Start(const char* routine, std::int32_t vehicle_id) {
  if (Debug_Flags[After_Local_Debug_Switch])
    Write_Debug_Log_Line(After_Local_Debug_Category, std::string(routine) + "(obj_id: " +
                                                         Int_To_Text(vehicle_id) + ") - Start");
}

TEmpire* Existing_Empire(std::uint16_t id) {
  return Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}

std::string After_Local_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::ExecuteOrders_AfterLocal, entry)
                      : std::string();
}

// The row or column whose section entry names the value, letter case
// ignored; -1 when none does.
int Matching_Entry(const std::string& name, int first_entry, int count) {
  // An empty name matches nothing. Without that test it would equal every entry when no string
  // table is loaded, because After_Local_Text then returns empty texts. The result counts from 0:
  // a match with entry 8 and a first entry of 6 gives 2.
  for (int n = 0; n < count; ++n)
    if (!name.empty() && Compare_Text_No_Case(name, After_Local_Text(first_entry + n)) == 0)
      return n;
  return -1;
}

// The hit flag is required by Apply_Damage but not passed on. Whether the vehicle survived is read
// later from the list of pending deletions.
void Take_Transit_Damage(TSpace_Object& vehicle, std::int32_t damage) {
  TDamage_Arguments hit_by;
  hit_by.Amount = damage;
  hit_by.Registry = Space_Object_List.get();
  hit_by.Recalculate = true;
  bool hit = false;
  vehicle.Apply_Damage(hit_by, hit);
}

void Report_Transit_Damage(const TSpace_Object& vehicle, const TSpace_Object& warp_point,
                           std::int32_t destination_system, std::int32_t destination_sector,
                           const TTransit_Damage_Message& origin) {
  std::string title, text;
  Fill_Log_Message(Message_Transit_Damage,
                   {{Sec::ExecuteOrders_AfterLocal, Warp_Point_Placeholder, warp_point.Get_Name()}},
                   title, text);
  // Outside turn-based games nothing is shown on screen, and the log entry is written only for
  // simultaneous games. Without game options this branch is taken too and ends without a report.
  if (!Game_Options || !Game_Options->f_turn_based) {
    TEmpire* owner = Existing_Empire(origin.Owner);
    if (owner && Game_Options && Game_Options->f_simultaneous)
      owner->Get_Event_Log().Add_Entry(origin.Owner, destination_system, destination_sector, title,
                                       text, Object_Pictures,
                                       vehicle.Get_Picture_File(Picture_Form),
                                       vehicle.Get_Portrait_File(Picture_Form), 0, 0, 54, 2, 5);
  } else if (Orders_Shown_To_Player() && !(origin == Last_Transit_Damage_Message)) {
    // The window appears only when owner, system or sector differs from the last one shown.
    // Several ships of one empire leaving the same sector in a row thus raise a single window.
    Host().Show_Message(title, text);
    // Only the latest origin is remembered: transits from A, A, B and A open three windows, for A,
    // B and A.
    Last_Transit_Damage_Message = origin;
  }
}

// The race is sought in order: the largest group in the cargo, then the crew, then the owner's own
// race. The last step also replaces an id that Race_List does not know. If the owner has no race
// either, the id found so far is returned, which may be 0.
std::uint16_t Colony_Race(const TSpace_Object& vehicle, const TEmpire* owner) {
  const TCargo_Item_List* cargo = vehicle.Get_Cargo();
  std::uint16_t race = cargo ? cargo->Get_Largest_Group_Race() : 0;
  if (race == 0) race = vehicle.Get_Crew_Race();
  const bool listed = race != 0 && Race_List && Race_List->Get_Race(race);
  if (!listed && owner && owner->Get_Race()) race = owner->Get_Race()->Id;
  return race;
}

TPlanet_Log_Extras Colonization_Pictures_Of(const TPlanet& planet) {
  const int row = Matching_Entry(planet.Get_Planet_Physical_Type_Name(), First_Physical_Type_Entry,
                                 Colonization_Pictures.size());
  const int column = Matching_Entry(planet.Get_Atmosphere_Name(), First_Atmosphere_Entry,
                                    Colonization_Pictures[0].size());
  // A value without a matching entry gives -1 and must not be used as an index, so it becomes 0
  // here. Entries 6 and 13 give row 0, column 4 and picture 15; entries 8 and 9 give row 2, column
  // 0 and picture 0, which means the planet's own pictures.
  const int picture = row < 0 || column < 0 ? 0 : Colonization_Pictures[row][column];
  if (picture == 0 || !Path_Settings)
    return {Planet_Pictures, planet.Get_Picture_File(Picture_Form),
            planet.Get_Portrait_File(Picture_Form)};
  return {Event_Pictures, Path_Settings->Get_Event_Picture_File(picture, false, Picture_Form),
          Path_Settings->Get_Event_Picture_File(picture, true, Picture_Form)};
}

// Every item of the vehicle's cargo that fits the planet's free room of its
// kind moves there.
void Unload_Into(TSpace_Object& vehicle, TPlanet& planet) {
  TCargo_Item_List* from = vehicle.Get_Cargo();
  TCargo_Item_List* to = planet.Get_Cargo();
  if (!from || !to) return;
  const std::uint16_t owner = vehicle.Get_Owner_Empire();
  // Counting down keeps the indices still to be visited valid when a transfer takes an item out of
  // the list.
  for (std::int32_t index = from->Count(); index >= 1; --index) {
    const TCargo_Item* item = from->Get_Item(index);
    // The free room is asked for again for each item, because the transfers before it may have
    // used some of it.
    const double space = planet.Get_Cargo_Free_By_Kind(item->Kind);
    // A divisible item offers its whole amount, so part of it can move; any other item moves as
    // one piece.
    const double count = item->Is_Divisible() ? item->Get_Amount() : 1;
    to->Transfer_By_Index(owner, *from, index, space, count, true, true, true, true, false, true,
                          0);
  }
  // Both sides changed their cargo, so the values of both are worked out again once, after the
  // last transfer.
  vehicle.Recalculate_Values();
  planet.Recalculate_Values();
}

void Found_Colony(TPlanet& planet, std::uint16_t owner, std::uint16_t race,
                  const std::string& colony_type) {
  // The colony gets its owner, race and type before it is handed to the planet, and the planet's
  // values are recalculated only after that. Without game settings the value passed to Set_Owner
  // is 0.
  TPlanet_Owner colony(planet);
  colony.Set_Owner(owner, race, Game_Settings ? Game_Settings->Colonize_Value : 0, colony_type,
                   false);
  planet.Set_Colony(colony);
  planet.Recalculate_Values();
}

void Report_Colony(TPlanet& planet, std::uint16_t owner, const TPlanet_Log_Extras& pictures) {
  const TSystem* system = System_List ? System_List->Get_System(planet.System) : nullptr;
  Write_Planet_Log(owner, planet, Message_Colonized,
                   {{Sec::ExecuteOrders_AfterLocal, System_Placeholder,
                     system ? system->Name : std::string(), true},
                    {Sec::ExecuteOrders_AfterLocal, Planet_Placeholder, planet.Get_Name()}},
                   25, 5, pictures);
}

}  // namespace

// True means that the vehicle may go on, which includes each case where nothing happened to it.
bool Vehicle_Transiting_Warp_Point(std::int32_t vehicle_id, std::int32_t origin_system,
                                   std::int32_t destination_system, std::int32_t warp_point_id,
                                   std::int32_t destination_sector, std::int32_t origin_sector) {
  Debug_Start("Vehicle_Transiting_Warp_Point", vehicle_id);
  TSpace_Object* vehicle =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(vehicle_id) : nullptr;
  TSpace_Object* warp_point =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(warp_point_id) : nullptr;
  if (!vehicle || !warp_point || !System_List) return true;
  // One transit in two goes unharmed. The draw comes before the warp point's ability is looked at,
  // so a harmless warp point uses up a random number as well; moving the line would change the
  // sequence of later draws.
  if (Random_Integer(1, 2) != 1) return true;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // The ability object belongs to System_List and is used by other code too, so its source has to
  // be set to this warp point just before the total is read.
  galaxy.Set_Source(0, warp_point->System, warp_point->Sector, Ability_Owner::Space_Object,
                    warp_point);
  const std::int32_t damage = galaxy.Get_Ability_191_Total(0, 0);
  if (damage <= 0) return true;
  const std::string name = vehicle->Get_Name();
  // Owner and origin are noted before the damage is dealt and serve later to recognise a repeated
  // report.
  const TTransit_Damage_Message origin{vehicle->Get_Owner_Empire(), origin_system, origin_sector};
  Take_Transit_Damage(*vehicle, damage);
  Report_Transit_Damage(*vehicle, *warp_point, destination_system, destination_sector, origin);
  // Destruction shows as the vehicle's id among the pending deletions. Positions there count from
  // 1, so a result of 0 or less means that the vehicle is not listed and has survived.
  return Space_Object_List->Get_Pending_Deletions().Index_Of(vehicle_id) <= 0;
}

bool Vehicle_Colonizing_Planet(std::int32_t vehicle_id, std::int32_t system, std::int32_t sector,
                               std::int32_t planet_id) {
  Debug_Start("Vehicle_Colonizing_Planet", vehicle_id);
  TSpace_Object* vehicle =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(vehicle_id) : nullptr;
  TSpace_Object* planet =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  // Only one colonisation can wait for the player. Another one arriving meanwhile does nothing and
  // still returns true, so the result does not tell whether a colony was founded.
  if (!vehicle || !planet || Pending_Colonization.Vehicle_Id != 0) return true;
  const std::uint16_t owner = vehicle->Get_Owner_Empire();
  if (!vehicle->Get_Abilities().Has_Colonize_Ability_For_Type(owner, planet->Get_Physical_Type()))
    return true;
  const TEmpire* empire = Existing_Empire(owner);
  // Opening the window stands last in the condition, so it is tried only when the owner wants it
  // and the player is watching. If it cannot be opened, the colony is founded at once with an
  // empty type.
  if (empire && empire->Get_Options().Centre_On_New_Colony && Orders_Shown_To_Player() &&
      Host().Open_Colony_Type_Window(planet_id)) {
    Pending_Colonization = {vehicle_id, system, sector, planet_id};
    return true;
  }
  Finish_Colonizing_Planet(vehicle_id, system, sector, std::string(), planet_id);
  return true;
}

void Resume_Colonization_After_Dialog(const std::string& colony_type) {
  const TPending_Colonization pending = Pending_Colonization;
  Finish_Colonizing_Planet(pending.Vehicle_Id, pending.System_Id, pending.Sector, colony_type,
                           pending.Planet_Id);
}

void Finish_Colonizing_Planet(std::int32_t vehicle_id, std::int32_t system, std::int32_t sector,
                              const std::string& colony_type, std::int32_t planet_id) {
  Debug_Start("Finish_Colonizing_Planet", vehicle_id);
  TSpace_Object* vehicle =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(vehicle_id) : nullptr;
  // The ids are looked up afresh because time may have passed while the window was open. An object
  // that is not a planet counts as missing.
  auto* planet = dynamic_cast<TPlanet*>(
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr);
  if (!vehicle || !planet) return;
  const std::uint16_t owner = vehicle->Get_Owner_Empire();
  TEmpire* empire = Existing_Empire(owner);
  // Colony_Race reads the vehicle's cargo, so this must come before Unload_Into moves that cargo
  // away.
  Found_Colony(*planet, owner, Colony_Race(*vehicle, empire), colony_type);
  if (empire) empire->Get_Happiness().Add_Event(Happiness_New_Colony, 1, system, sector);
  const TPlanet_Log_Extras pictures = Colonization_Pictures_Of(*planet);
  if (empire) empire->Add_Colony_Value();
  Report_Colony(*planet, owner, pictures);
  Unload_Into(*vehicle, *planet);
  // The planet already has its new owner here, and the ruins are looked up for that owner.
  Check_For_Ruins_On_Planet(owner, *planet, system, sector);
  // A vehicle spent on a colony counts as lost otherwise, not as destroyed in battle.
  if (TVehicle_Design* design = vehicle->Get_Vehicle_Design())
    design->Get_Statistics().Add_Lost_Otherwise(1);
  if (empire && empire->Get_Ministers().Control_New_Assets) planet->Set_Flagged(1);
  // The vehicle is marked only now because its cargo and design are still needed above. The system
  // is updated after the marking. Space_Object_List cannot be null here, since the vehicle was
  // found through it.
  Space_Object_List->Mark_Object_For_Deletion(vehicle_id);
  if (TSystem* place = System_List ? System_List->Get_System(system) : nullptr) place->Update();
  Host().Request_Ship_List_Sector_Reload();
}

// Vehicle_Id going back to 0 is what lets Vehicle_Colonizing_Planet accept a vehicle again.
void Clear_Pending_Colonization() {
  Pending_Colonization = {};
}

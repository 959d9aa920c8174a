// The closing combat's results in the game objects, the log's start state
// and samples, and the services the pieces ask of the game.
#include "combat_model/Combat_Results.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_MessageValues.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "turn/CargoLaunch.h"
#include "turn/MovementLog.h"

namespace {

// Carries the outcome of a combat from its pieces back into the game objects, and feeds the combat
// log. At the close, supplies return to the objects, launched units go back to their carriers,
// final states are recorded and lost objects deleted; these steps read what earlier ones left, so
// their order matters. Global combat flags decide what applies: replays and views change no
// objects here, and simulations skip the final states and deletions. The remaining functions
// answer questions pieces ask about fleets, boarding and invasion, or pass events to the log when
// there is one.
constexpr float Results_Sample_Interval_Ms = 50;
constexpr double Results_Table_Interval_Ms = 1000;

// Stricter than Results_Was_Fought: a simulation fails here, so its losses are neither recorded as
// final states nor deleted.
bool Results_Is_Live() {
  return Combat_Replay_Id == 0 && !Combat_Is_Simulation && !Combat_Is_View_Only;
}

// A combat fought here, live or simulated: its pieces' supplies and its
// launched units go back to what they came from. A simulation's own
// survivors keep what the fight left them.
bool Results_Was_Fought() {
  return Combat_Replay_Id == 0 && !Combat_Is_View_Only;
}

// Every piece in the list, then every retreated one.
template <class F>
void For_Each_Combat_Piece(F&& f) {
  if (!Combat_Draw_Object_List) return;
  const TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (TCombat_Draw_Object* piece = list.Get_Piece(n)) f(*piece);
  // Retreated pieces are kept apart from the list; without this second pass their units would get
  // no supplies back and would not return to their carriers.
  for (std::int32_t n = 1; n <= list.Retreated_Count(); ++n)
    if (TCombat_Draw_Object* piece = list.Get_Retreated_Piece(n)) f(*piece);
}

// Ids of 0 or less mean no object, so callers can pass an unset carrier id and simply get null.
TSpace_Object* Results_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The part of a store that belongs to one unit, cut to a whole number. With a unit maximum of 25,
// a capacity of 100 and 50 held, the share is 12.5, cut to 12. The cap matters when the maximum
// exceeds the capacity: 150 of 100 would give 75, but only the 50 held can go. A capacity of 0
// gives 0.
double Results_Share(double maximum, double capacity, double held) {
  return capacity > 0 ? std::min(std::trunc(maximum / capacity * held), held) : 0;
}

// Moves the item from the holder into the carrier's cargo, with the unit's
// share of the holder's supplies and ordnance.
bool Results_Move_Unit(TSpace_Object& holder, std::int32_t item_key, TSpace_Object& carrier) {
  TCargo_Item_List* from = holder.Get_Cargo();
  TCargo_Item_List* to = carrier.Get_Cargo();
  const TCargo_Item* item = from ? from->Get_Item_By_Id(item_key) : nullptr;
  if (!item || !to) return false;
  // Both shares are worked out before the transfer, while the item and its part of the capacity
  // still belong to the holder.
  const double supplies = Results_Share(item->Get_Unit_Max_Supplies(), holder.Get_Supply_Capacity(),
                                        holder.Get_Supplies());
  const double ordnance = Results_Share(item->Get_Unit_Max_Ordnance(),
                                        holder.Get_Ordnance_Capacity(), holder.Get_Ordnance());
  const double space = Get_Free_Cargo_Space(carrier, item->Kind);
  const std::uint16_t transfer_value = holder.Get_Owner_Empire();
  // One unit is moved. If the transfer takes nothing, the function leaves before any supplies
  // change hands, so both stores stay as they were.
  if (to->Transfer_From(transfer_value, *from, item_key, space, 1, false, false, 0) == 0)
    return false;
  holder.Add_Supplies(false, 0, -supplies);
  holder.Add_Ordnance(false, 0, -ordnance);
  carrier.Add_Supplies(false, 0, supplies);
  carrier.Add_Ordnance(false, 0, ordnance);
  // Only the holder is recalculated here; Return_Units_To_Carriers does the carriers once all
  // moves are done.
  holder.Recalculate_Values();
  Log_Cargo_Transfer(transfer_value, item_key, carrier.Id, holder.Id, false);
  return true;
}

// Checks that the fleet is in use before fetching it, so a stale or empty fleet id gives null, as
// does an unknown empire.
TFleet* Results_Fleet(std::uint16_t empire, std::int32_t fleet_id) {
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!owner || !owner->Get_Fleets().Is_Fleet_In_Use(fleet_id)) return nullptr;
  return owner->Get_Fleets().Get_Fleet(fleet_id);
}

// True only if a record marks this very piece as departed; a record without that mark does not
// count.
bool Results_Departed(const TWarp_Point_Object_Array& records, std::int32_t piece_id) {
  return std::any_of(records.begin(), records.end(), [&](const TWarp_Point_Object& r) {
    return r.Departed && r.Piece_Id == piece_id;
  });
}

}  // namespace

void Save_Combat_Log() {
  if (Combat_Log) Combat_Log->Finish_Combat();
}

// Hands what the pieces still hold back to their game objects. Units add to the store of their
// group, so a second call would credit them again. Results_Move_Unit later takes each unit's share
// out of that store, so this has to run before Return_Units_To_Carriers for the units to bring
// their remaining supplies home.
void Write_Back_Unit_Supplies() {
  // A view only shows the pieces: it took nothing, so it gives nothing back.
  if (!Results_Was_Fought()) return;
  For_Each_Combat_Piece([](TCombat_Draw_Object& piece) {
    TSpace_Object* object = piece.Get_Space_Object();
    if (!object) return;
    if (piece.Get_Type_Code() == Combat_Piece_Kind::Unit) {
      object->Add_Supplies(false, 0, piece.Get_Supplies());
      object->Add_Ordnance(false, 0, piece.Get_Ordnance());
    } else if (piece.Get_Type_Code() == Combat_Piece_Kind::Ground_Unit) {
      TCargo_Item_List* cargo = object->Get_Cargo();
      TCargo_Item* item = cargo ? cargo->Get_Item_By_Id(piece.Cargo_Item_Id) : nullptr;
      // Leaves only this piece's turn; the walk goes on with the next one.
      if (!item) return;
      // Ground units keep supplies on their own cargo item, so the value is set, not added, and
      // held to the item's maximum.
      item->Set_Unit_Supplies(
          std::min(piece.Get_Supplies(), double(item->Get_Unit_Max_Supplies())));
      item->Set_Unit_Ordnance(
          std::min(piece.Get_Ordnance(), double(item->Get_Unit_Max_Ordnance())));
    }
  });
}

void Record_Final_States() {
  if (!Results_Is_Live()) return;
  std::set<std::int32_t> done;
  For_Each_Combat_Piece([&done](TCombat_Draw_Object& piece) {
    TSpace_Object* object = piece.Get_Space_Object();
    // Several pieces can share one object, for example the units of a group; the set of ids lets
    // only the first of them record it.
    if (!object || !done.insert(object->Id).second) return;
    // Recalculated first so that the movement log receives values that match the object's state
    // after the fight.
    object->Recalculate_Values();
    if (Movement_Log) Movement_Log->Record_Update_Object(*object);
  });
}

// Works from two sources: the unit pieces, each naming its launch carrier, and then the launch
// records, which also reach units that have no piece any more. Once an item has left its group,
// Results_Move_Unit finds nothing under its key and the later attempt changes nothing.
void Return_Units_To_Carriers() {
  if (!Results_Was_Fought()) return;
  std::vector<TSpace_Object*> carriers;
  bool moved = false;
  auto move = [&](TSpace_Object* holder, std::int32_t item_key, TSpace_Object* carrier) {
    // Missing groups or lost carriers leave the unit where it is, and a unit already with its
    // carrier is not moved onto itself.
    if (!holder || !carrier || holder == carrier) return;
    if (!Results_Move_Unit(*holder, item_key, *carrier)) return;
    moved = true;
    // Keeps each carrier once, however many units it takes back, so the loop below recalculates it
    // a single time.
    if (std::find(carriers.begin(), carriers.end(), carrier) == carriers.end())
      carriers.push_back(carrier);
  };
  For_Each_Combat_Piece([&](TCombat_Draw_Object& piece) {
    if (piece.Get_Type_Code() != Combat_Piece_Kind::Unit) return;
    move(piece.Get_Space_Object(), piece.Cargo_Item_Id,
         Results_Object(piece.Get_Launch_Carrier_Id()));
  });
  for (const TCombat_Launch_Record& record : Combat_Launch_Records)
    move(Results_Object(record.Unit_Group_Id), record.Cargo_Item_Id,
         Results_Object(record.Carrier_Id));
  for (TSpace_Object* carrier : carriers) carrier->Recalculate_Values();
  // Without a successful move neither the system nor the ship list has anything new to show.
  if (!moved) return;
  if (TSystem* system = System_List ? System_List->Get_System(Combat_System_Number) : nullptr)
    system->Update();
  Host().Refresh_Ship_List_Report();
}

// Depends on Write_Combat_Report having set End_Damage in the entries, and on the units having
// been returned: a group emptied by Return_Units_To_Carriers is removed here only if that ran
// before.
void Remove_Destroyed_Objects() {
  if (!Results_Is_Live() || !Space_Object_List || !Combat_Message_Values) return;
  TWarp_Point_Object_Array records;
  std::int32_t count = 0;
  if (Combat_Draw_Object_List) Combat_Draw_Object_List->Get_Warp_Records(count, records);
  TCombat_Message_Entry entry;
  for (int n = 1; n <= Combat_Message_Values->Count(); ++n) {
    Combat_Message_Values->Get_Entry(n, entry);
    TSpace_Object* object = Results_Object(entry.Object_Id);
    // A piece that left through a warp point is spared whatever its entry says, because it is
    // absent from the fight without being lost.
    if (!object || Results_Departed(records, entry.Piece_Id)) continue;
    const bool lost_ship = entry.Piece_Type == Combat_Piece_Kind::Ship && entry.End_Damage >= 100;
    const TCargo_Item_List* cargo = object->Get_Cargo();
    // A group goes only when no unit is left in its cargo; as long as one survives, the lost
    // units' entries do not remove it.
    const bool empty_group = entry.Piece_Type == Combat_Piece_Kind::Unit &&
                             object->Get_Kind() == Space_Object_Kind::Unit_Group &&
                             (!cargo || cargo->Count_Units() == 0);
    if (lost_ship || empty_group) Space_Object_List->Mark_Object_For_Deletion(object->Id);
  }
  // Deletion waits until the loop is over, because several entries can name the same object and
  // still look it up.
  Space_Object_List->Delete_Marked_Objects();
}

void Log_Object_Snapshots(const std::vector<std::int32_t>& object_ids) {
  if (!Combat_Log) return;
  // Ids that are repeated or match no object are skipped; the rest are logged in the order given.
  std::set<std::int32_t> done;
  for (std::int32_t id : object_ids)
    if (TSpace_Object* object = Results_Object(id); object && done.insert(id).second)
      Combat_Log->Add_Object_Snapshot(*object);
}

void Log_Object_Snapshot(const TSpace_Object& object) {
  if (Combat_Log) Combat_Log->Add_Object_Snapshot(object);
}

// Covers the list only, not the retreated pieces, so a piece that has already left gets no initial
// state.
void Log_All_Piece_Initial_States() {
  if (!Combat_Log || !Combat_Draw_Object_List) return;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n))
      Combat_Log->Add_Piece_Initial_State(*piece);
}

// Every empire present is marked as having seen the design of each owned piece and the designs in
// its cargo, its own included. Pieces without an owner are passed over.
void Mark_Designs_Seen() {
  if (!Combat_Draw_Object_List) return;
  TCombat_Draw_Object_List::TEmpire_Flags present;
  Combat_Draw_Object_List->Get_Presence_Flags(present);
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
    const TSpace_Object* object = piece ? piece->Get_Space_Object() : nullptr;
    if (!object || piece->Owner_Empire == 0) continue;
    TVehicle_Design* design = object->Get_Vehicle_Design();
    const TCargo_Item_List* cargo = object->Get_Cargo();
    for (int e = 1; e <= Combat_Empire_Slots; ++e) {
      if (!present[std::size_t(e)]) continue;
      if (design) design->Set_Seen_Turn(std::uint16_t(e), Current_Game_Date);
      if (cargo) cargo->Mark_Designs_Seen(std::uint16_t(e), Current_Game_Date);
    }
  }
}

void Combat_Log_Sample_Step(double elapsed_ms) {
  if (!Combat_Log) return;
  // The time goes through Combat_Scale before it is counted, so the sampling interval is measured
  // in combat time, not frame time.
  Combat_Log_Step_Ms += Combat_Scale(float(elapsed_ms));
  if (Combat_Log_Step_Ms < Results_Sample_Interval_Ms) return;
  // The mark comes before the states, so that the states that follow in the log belong to it.
  Combat_Log->Add_Time_Mark();
  if (Combat_Draw_Object_List)
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
      if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n))
        Combat_Log->Add_Piece_State(*piece);
  // The excess is dropped: scaled steps of 30 ms give a sample at 60, then the count starts from
  // 0. At most one sample is taken per call.
  Combat_Log_Step_Ms = 0;
}

void Refresh_Empire_Tables_Step(double elapsed_ms) {
  Combat_Empire_Table_Step_Ms += Combat_Scale_Double(elapsed_ms);
  // Without a list the time keeps adding up, so the tables are computed on the first step after a
  // list appears once a second has gone by.
  if (Combat_Empire_Table_Step_Ms < Results_Table_Interval_Ms || !Combat_Draw_Object_List) return;
  Combat_Empire_Table_Step_Ms = 0;
  Combat_Draw_Object_List->Compute_Empire_Tables(false);
}

// Both answers are set in every case; a fleet that does not exist gives false for both, so the
// caller need not preset them.
void Is_Fleet_Group_Leader(std::int32_t fleet_id, std::uint16_t empire, std::int32_t object_id,
                           bool& is_leader, bool& fleet_exists, std::int32_t group) {
  const TFleet* fleet = Results_Fleet(empire, fleet_id);
  fleet_exists = fleet != nullptr;
  is_leader = fleet && fleet->Get_Group_Leader_Id(group) == object_id;
}

// Answers 0 when there is no piece, object or fleet. The fleet is sought under the game object's
// owner, not the piece's Owner_Empire.
std::int32_t Get_Piece_Group_Leader_Id(const TCombat_Draw_Object* piece) {
  const TSpace_Object* object = piece ? piece->Get_Space_Object() : nullptr;
  if (!object) return 0;
  const TFleet* fleet = Results_Fleet(object->Get_Owner_Empire(), object->Get_Fleet());
  return fleet ? fleet->Get_Group_Leader_Id(object->Get_Fleet_Value()) : 0;
}

void Retreat_Fleet_Group(const TCombat_Draw_Object& piece, const TVector3& exit_point) {
  const TSpace_Object* object = piece.Get_Space_Object();
  if (!object || !Combat_Draw_Object_List) return;
  const TFleet* fleet = Results_Fleet(piece.Owner_Empire, object->Get_Fleet());
  const std::int32_t group = object->Get_Fleet_Value();
  // Only the group's leader takes the others along; when any other member retreats, nothing is
  // ordered here for the rest.
  if (fleet && fleet->Get_Group_Leader_Id(group) == object->Id)
    Combat_Draw_Object_List->Send_Group_To_Point(piece.Owner_Empire, object->Get_Fleet(),
                                                 exit_point, group);
}

// A target qualifies as a ship, or as a unit whose cargo holds something that can be boarded. Any
// shield left above 0 prevents boarding, as does a friendly owner, and a piece can't board itself.
bool Can_Board_Target(const TCombat_Draw_Object& attacker, const TCombat_Draw_Object& target) {
  if (&attacker == &target || !target.Get_Space_Object()) return false;
  const std::uint8_t type = target.Get_Type_Code();
  const TCargo_Item_List* cargo = target.Get_Cargo();
  const bool kind = type == Combat_Piece_Kind::Ship ||
                    (type == Combat_Piece_Kind::Unit && cargo && cargo->Has_Boarding_Target());
  return kind && !(target.Get_Shields() > 0) &&
         !Combat_Empires_Friendly(target.Owner_Empire, attacker.Owner_Empire);
}

// Only planets can be invaded, and only those with a planet owner; an unowned planet is refused
// even though no empire there is hostile or friendly.
bool Can_Invade_Target(const TCombat_Draw_Object& attacker, const TCombat_Draw_Object& target) {
  const TSpace_Object* object = target.Get_Space_Object();
  return target.Get_Type_Code() == Combat_Piece_Kind::Planet && object &&
         object->Get_Planet_Owner() &&
         !Combat_Empires_Friendly(target.Owner_Empire, attacker.Owner_Empire);
}

void Rebuild_Construction_Queues(const TSpace_Object& object) {
  // A replay shows past events again, so it must not alter the empire's present queues. Objects
  // without a queue need no update.
  if (Combat_Replay_Id > 0 || !object.Get_Construction_Queue()) return;
  const std::uint16_t owner = object.Get_Owner_Empire();
  // The owner's whole queue list is updated, not just the entry for this object.
  if (TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr)
    empire->Get_Construction_Queues().Update_Queue_List(owner);
}

// An unknown empire gives 0, the same answer as a missing empire list.
std::uint16_t Get_Empire_Race_Id(std::uint16_t empire) {
  const TEmpire* found = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  return found ? found->Race_Id : 0;
}

void Select_Drag_Rect() {
  if (Combat_Draw_Object_List)
    Combat_Draw_Object_List->Select_In_Rect(Combat_View_Rect[0], Combat_View_Rect[1]);
}

// This and the three functions below write nothing during a replay, since the events being played
// back would otherwise be logged a second time.
void Log_Object_Added(const TSpace_Object& object) {
  if (Combat_Replay_Id == 0 && Combat_Log) Combat_Log->Add_Object_Added(object);
}

// The receiving object comes before the giving one; with both ids plain integers, a swap would
// compile and log the move backwards. Results_Move_Unit passes the carrier first, then the holder.
void Log_Cargo_Transfer(std::uint16_t transfer_value, std::int32_t item_key,
                        std::int32_t to_object_id, std::int32_t from_object_id, bool removal) {
  if (Combat_Replay_Id == 0 && Combat_Log)
    Combat_Log->Add_Cargo_Transfer(transfer_value, item_key, to_object_id, from_object_id, removal);
}

// Only notes the change; the object's supplies are not touched here, so the caller has to alter
// them itself.
void Log_Object_Supply_Change(std::int32_t object_id, std::int32_t amount, std::uint8_t kind) {
  if (Combat_Replay_Id == 0 && Combat_Log)
    Combat_Log->Add_Object_Supply_Changed(object_id, amount, kind);
}

// Takes the item's key together with the object's id, as the item is one entry within that
// object's cargo.
void Log_Cargo_Item_Supply(std::int32_t object_id, std::int32_t item_key, std::int32_t amount,
                           std::uint8_t kind) {
  if (Combat_Replay_Id == 0 && Combat_Log)
    Combat_Log->Add_Cargo_Item_Supply(object_id, item_key, amount, kind);
}

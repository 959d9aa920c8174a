// The movement replay's record application table: what each kind of
// movement-log record changes in the replay's copies, and whether it
// concerns the system shown.
#include <array>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/ExecMnip_Animations.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementReplay.h"

namespace {

namespace C = Movement_Log_Code;

// How long the combat marker stays, in ms, and its height over the plane.
constexpr double Combat_Marker_Time = 2000;
constexpr float Combat_Marker_Height = 10;

// Compares with Current_System_Number at the moment of the call, so the same record can answer
// differently once the player has switched to another system.
bool Is_Shown(std::int32_t system_id) {
  return system_id == Current_System_Number;
}

// Looks among the replay's own copies, not the live objects. It gives nullptr when the list does
// not exist, so a handler tests the result before it uses it.
TMovement_Replay_SpaceObject* Object(std::int32_t id) {
  return Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(id) : nullptr;
}

// Fetches a system from the replay's copies, or nullptr when those copies do not exist. Like
// Object, it leaves the null test to the handler.
TMovement_Replay_System* System(std::int32_t id) {
  return Movement_Replay_Systems ? Movement_Replay_Systems->Get_System(id) : nullptr;
}

// Handlers whose record carries a phase marker call this before any lookup or early return, so the
// phase moves on even when the object or system is not found. The turn-start, added-object and
// memory-sight handlers leave the phase alone.
void Set_Phase(std::int32_t marker) {
  Movement_Replay_State.Phase = marker;
}

// The cast is unchecked. It holds only while the type named in a handler matches the class of the
// entries stored under that handler's code in Apply_Table.
template <typename T>
const T& As(const TMovement_Log_Object_Base& entry) {
  return static_cast<const T&>(entry);
}

// Opens the turn-start block: it resets the copies that the starting records after it fill in. The
// phase keeps its value, since this record sets none.
bool New_Turn(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_New_Turn>(entry);
  Movement_Replay_State.Turn = record.Turn_Number;
  Movement_Replay_State.Player_Count = record.Player_Count;
  Movement_Replay_State.System_Count = record.System_Count;
  // Stays set while the copies are only partly filled; New_Turn_Complete clears it again.
  Movement_Replay_Reload_Disabled = true;
  if (Movement_Replay_Objects) Movement_Replay_Objects->Clear();
  // The systems must exist before the starting-system records arrive, because Starting_System
  // fills a system it finds and creates none.
  if (Movement_Replay_Systems)
    Movement_Replay_Systems->Rebuild(record.System_Count, record.Player_Count);
  return false;
}

// Adds the object to the list without placing it. Added_Object uses it as well and does the
// placing itself.
bool Starting_Object(const TMovement_Log_Object_Base& entry) {
  if (Movement_Replay_Objects)
    Movement_Replay_Objects->Add_From_Record(As<TMovement_Log_Object_Starting_Object>(entry));
  return false;
}

// An object added during the turn stands at its place at once; those of
// the turn-start block are placed when the block is complete.
bool Added_Object(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Starting_Object>(entry);
  Starting_Object(entry);
  // The new copy is fetched by its id, so with no object list the lookup gives nullptr and nothing
  // is placed.
  if (TMovement_Replay_SpaceObject* object = Object(record.Values.Object_Id))
    object->Place(record.Values.System_Id, record.Values.Location);
  return false;
}

// Fills one of the systems made by Rebuild. An id with no system drops the whole record, and the
// answer is false even for the shown system, as this is set-up and no event to watch.
bool Starting_System(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Starting_System_Visibility>(entry);
  TMovement_Replay_System* system = System(record.System_Id);
  if (!system) return false;
  system->Set_Header(record.System_Id, record.System_Name, record.System_Kind, record.Map_X,
                     record.Map_Y);
  for (const std::int32_t id : record.Warp_Objects) system->Add_Warp_Object(id);
  system->Set_Sight_Tables(record.Tables);
  // A background is optional in the record; without one the system keeps what it has.
  if (record.Has_Background) system->Set_Background(record);
  return false;
}

// Ends the turn-start block. It places objects only now, when the systems and objects before it in
// the block have been read, and asks for the display afterwards so that it is built from placed
// objects.
bool New_Turn_Complete(const TMovement_Log_Object_Base&) {
  Movement_Replay_Reload_Disabled = false;
  if (Movement_Replay_Objects)
    for (std::int32_t i = 1; i <= Movement_Replay_Objects->Get_Count(); ++i)
      if (TMovement_Replay_SpaceObject* object = Movement_Replay_Objects->Get_Item(i))
        object->Place(object->Get_Values().System_Id, object->Get_Values().Location);
  Host().Rebuild_Current_System_Display();
  return false;
}

bool Sector_Move(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Sector_Move>(entry);
  Set_Phase(record.Phase_Marker);
  TMovement_Replay_SpaceObject* object = Object(record.Object_Id);
  if (!object) return false;
  // Worked out before Start_Move, so the first test rests on where the object stood, whatever the
  // move does to its values. With system 5 shown, an object standing in 5 counts even if the
  // record names system 7.
  const bool shown = Is_Shown(object->Get_Values().System_Id) || Is_Shown(record.System_Id);
  object->Start_Move(Replay_Move::Sector, record.System_Id, 0, record.To_Location);
  // Movement and supplies are taken from the log as they stood after the move; the replay works
  // out no costs of its own.
  object->Set_Movement_Left(record.Movement_Left);
  object->Set_Supplies(record.Supplies);
  return shown;
}

// Both ends come from the record, not from the copy. With system 3 shown, a warp from 3 to 8 or
// from 8 to 3 answers true; one from 4 to 8 still moves the copy but answers false. A missing
// object answers false whatever the systems are.
bool Warp(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Warp>(entry);
  Set_Phase(record.Phase_Marker);
  TMovement_Replay_SpaceObject* object = Object(record.Object_Id);
  if (!object) return false;
  object->Start_Move(Replay_Move::Warp, record.To_System, 0, record.To_Location);
  object->Set_Movement_Left(record.Movement_Left);
  object->Set_Supplies(record.Supplies);
  return Is_Shown(record.To_System) || Is_Shown(record.From_System);
}

// Shared by Colonize and Delete_Planet_Owner, whose records name a planet but no system, so the
// answer comes from the planet's own copy. The owner is narrowed to 16 bits and must lie in 0 to
// 65535.
bool Set_Planet_Owner(std::int32_t planet_id, std::int32_t owner) {
  TMovement_Replay_SpaceObject* planet = Object(planet_id);
  if (!planet) return false;
  planet->Set_Owner(std::uint16_t(owner));
  return Is_Shown(planet->Get_Values().System_Id);
}

bool Colonize(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Colonize>(entry);
  Set_Phase(record.Phase_Marker);
  return Set_Planet_Owner(record.Planet_Id, record.New_Owner);
}

// Writes only the differences listed in the record; what is not listed keeps its earlier value.
// The result is therefore right only if the starting tables and each earlier change were applied
// in log order.
bool System_Vis_Change(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_System_Vis_Change>(entry);
  Set_Phase(record.Phase_Marker);
  TMovement_Replay_System* system = System(record.System_Id);
  if (!system) return false;
  for (const auto& change : record.Explored_Changes)
    system->Set_Explored(change.Player, change.Value);
  // Sight belongs to an ordered pair of players: a change for (1, 2) says nothing here about (2,
  // 1).
  for (const auto& change : record.Sight_Changes)
    system->Set_Player_Sight(change.Player_I, change.Player_J, change.Value);
  for (const auto& change : record.Range_Flag_Changes)
    system->Set_Range_Flag(change.Player, change.Value);
  return Is_Shown(record.System_Id);
}

// Works by differences like System_Vis_Change, but per player and sector. A detection change sets
// the level and the sector flag together, while the observed state travels in a list of its own.
bool Sector_Vis_Change(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Sector_Vis_Change>(entry);
  Set_Phase(record.Phase_Marker);
  TMovement_Replay_System* system = System(record.System_Id);
  if (!system) return false;
  for (const auto& change : record.Detection_Changes)
    system->Set_Sector_Detection(change.Player, change.Location, change.Level, change.Sector_Flag);
  for (const auto& change : record.Observed_Changes)
    system->Set_Sector_Observed(change.Player, change.Location, change.Observed);
  return Is_Shown(record.System_Id);
}

// Cover belongs to the sector alone, so these changes name no player.
bool Sector_Obs_Change(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Sector_Obs_Change>(entry);
  Set_Phase(record.Phase_Marker);
  TMovement_Replay_System* system = System(record.System_Id);
  if (!system) return false;
  for (const auto& change : record.Changes) system->Set_Sector_Cover(change.Location, change.Cover);
  return Is_Shown(record.System_Id);
}

// A later record naming an id no longer in the list sets at most the phase, since the handlers
// that look objects up return on nullptr. The answer is false even for the shown system, so a
// deletion does not end a step.
bool Delete_Sobj(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Delete_Sobj>(entry);
  Set_Phase(record.Phase_Marker);
  if (Movement_Replay_Objects) Movement_Replay_Objects->Delete_Object(record.Object_Id);
  return false;
}

bool Delete_Planet_Owner(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Delete_Planet_Owner>(entry);
  Set_Phase(record.Phase_Marker);
  // Owner 0 stands for no owner.
  return Set_Planet_Owner(record.Planet_Id, 0);
}

// Changes none of the copies; it only puts up the marker. The answer for the shown system is true
// even when the settings or strings are not loaded and no marker can be made.
bool Space_Combat(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Space_Combat>(entry);
  Set_Phase(record.Phase_Marker);
  if (!Is_Shown(record.System_Id)) return false;
  if (Game_Settings && Main_Strings) {
    const TGame_Point place = Game_Settings->Get_Location_Position(record.Location);
    Host().Add_Timed_Text_Marker(Main_Strings->Get_Text(Sec::Master_SystemDisplay, 6), place.X,
                                 place.Y, Combat_Marker_Height, Combat_Marker_Time);
  }
  return true;
}

// Carries nothing but the phase, which lets the replay reach a new phase in which nothing else was
// logged.
bool Time_Marker(const TMovement_Log_Object_Base& entry) {
  Set_Phase(As<TMovement_Log_Object_Time_Marker>(entry).Phase_Marker);
  return false;
}

bool Update_Object(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Update_Object>(entry);
  Set_Phase(record.Phase_Marker);
  TMovement_Replay_SpaceObject* object = Object(record.Values.Object_Id);
  if (!object) return false;
  object->Update_From_Record(record);
  // Read after the update, unlike in Sector_Move, so the system the copy holds now is the one that
  // counts.
  return Is_Shown(object->Get_Values().System_Id);
}

// Only starts an animation and changes no copy itself. When neither end is the shown system there
// is nothing to watch, and the record just sets the phase.
bool Stellar_Manipulation(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Stellar_Manipulation>(entry);
  Set_Phase(record.Phase_Marker);
  if (!Is_Shown(record.Origin_System) && !Is_Shown(record.Destination_System)) return false;
  TManipulation_Start start;
  start.Kind = record.Kind;
  start.Vehicle_Id = record.Vehicle_Id;
  start.Target_Id = record.Target_Id;
  start.Origin_System = record.Origin_System;
  start.Origin_Location = record.Origin_Location;
  start.Destination_System = record.Destination_System;
  start.Destination_Location = record.Destination_Location;
  start.Owner = record.Owner;
  // Any nonzero Option means no performer: 0 gives false, 1 or 2 gives true.
  start.No_Performer = record.Option != 0;
  start.Watched = start.Replayed = true;
  start.Value_1 = record.Value_1;
  start.Value_2 = record.Value_2;
  Start_Manipulation_Animation(start);
  return true;
}

// The switch is a plain flag and not a count: two of these records in a row are undone by a single
// enabling one.
bool Disable_System_Reload(const TMovement_Log_Object_Base& entry) {
  Set_Phase(As<TMovement_Log_Object_Disable_System_Reload>(entry).Phase_Marker);
  Movement_Replay_Reload_Disabled = true;
  return false;
}

// Only lifts the block. Unlike New_Turn_Complete, it does not ask the host to rebuild the display.
bool Enable_System_Reload(const TMovement_Log_Object_Base& entry) {
  Set_Phase(As<TMovement_Log_Object_Enable_System_Reload>(entry).Phase_Marker);
  Movement_Replay_Reload_Disabled = false;
  return false;
}

// Sets the owner that one player remembers for a planet, which is kept apart from the actual owner
// written by Set_Planet_Owner.
bool Starting_Memory_Sight(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Starting_Memory_Sight>(entry);
  if (Movement_Replay_Objects)
    Movement_Replay_Objects->Set_Remembered_Owner(record.Planet_Id, record.Player, record.Owner);
  return false;
}

// Does the same work as Starting_Memory_Sight but stays separate because its record is another
// type, and the cast must match it.
bool Memory_Sight(const TMovement_Log_Object_Base& entry) {
  const auto& record = As<TMovement_Log_Object_Memory_Sight>(entry);
  if (Movement_Replay_Objects)
    Movement_Replay_Objects->Set_Remembered_Owner(record.Planet_Id, record.Player, record.Owner);
  return false;
}

using TApply = bool (*)(const TMovement_Log_Object_Base&);

// Indexed by the type code; code 0 is never a record.
constexpr std::array<TApply, C::Last + 1> Apply_Table = {nullptr,
                                                         New_Turn,
                                                         Starting_Object,
                                                         Starting_System,
                                                         New_Turn_Complete,
                                                         Sector_Move,
                                                         Warp,
                                                         Colonize,
                                                         System_Vis_Change,
                                                         Sector_Vis_Change,
                                                         Sector_Obs_Change,
                                                         Delete_Sobj,
                                                         Delete_Planet_Owner,
                                                         Space_Combat,
                                                         Time_Marker,
                                                         Added_Object,
                                                         Update_Object,
                                                         Stellar_Manipulation,
                                                         Disable_System_Reload,
                                                         Enable_System_Reload,
                                                         Starting_Memory_Sight,
                                                         Memory_Sight};

}  // namespace

// Reads the position but never moves it; advancing is the caller's task. False can mean a record
// that does not concern the shown system or no usable record at all, so it cannot serve as a test
// for the end of the log.
bool Apply_Movement_Record() {
  TMovement_Log_Object_Base* entry = nullptr;
  // The order matters: the entry is tested before its code is read, and the code before it indexes
  // the table. Code 5 runs Sector_Move, while code 0 meets the nullptr row and is skipped. If
  // C::Last grows without a new row in the table, the added place is nullptr too, and such records
  // are passed over silently.
  if (!Movement_Log || !Movement_Log->Get_Entry(Movement_Replay_State.Position, entry) || !entry ||
      entry->Type_Code > C::Last || !Apply_Table[entry->Type_Code])
    return false;
  return Apply_Table[entry->Type_Code](*entry);
}

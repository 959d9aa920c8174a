// The movement log: its entries, the recording operations and the
// turn-start block.
#include "turn/MovementLog.h"

#include "core/Global.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"

// The single log of the game, null until one is created, so users test it first. Its entries are
// numbered from 1: slot 0 of m_entries stays unused, m_count is the number of the last entry, and
// empty slots may follow it.
std::unique_ptr<TMovement_Log> Movement_Log;

namespace C = Movement_Log_Code;

void TMovement_Log::Free_Entries() {
  // Clearing the vector destroys the entries it owns, so pointers handed out by Get_Entry are no
  // longer valid. With m_count at 0, Get_Entry refuses every index.
  m_entries.clear();
  m_count = 0;
  m_capacity = 0;
}

bool TMovement_Log::Get_Entry(std::int32_t index, TMovement_Log_Object_Base*& entry) const {
  entry = nullptr;
  // Checks against m_count and not the vector's size, since the slots behind the last entry hold
  // no object. On refusal entry stays null.
  if (index < 1 || index > m_count) return false;
  // The log keeps ownership; the caller gets a plain pointer that must not be deleted.
  entry = m_entries[std::size_t(index)].get();
  return true;
}

void TMovement_Log::Start_New_Turn(std::int32_t turn) {
  // Adds a block behind what is already there; only End_Turn_Restart drops older turns.
  if (m_enabled) m_Record_Turn_Start(turn);
}

void TMovement_Log::End_Turn_Restart(std::int32_t turn) {
  if (!m_enabled) return;
  // Dropping comes first, so the search sees only blocks of earlier recordings and the new block
  // is added to the shortened log.
  Drop_Old_Turns(turn);
  m_Record_Turn_Start(turn);
}

void TMovement_Log::Drop_Old_Turns(std::int32_t turn) {
  // Index of the first turn block to keep; 0 means none found, which also keeps the loop going.
  // For turn 10 it is the first block with turn number 9 or higher.
  std::int32_t first = 0;
  for (std::int32_t i = 1; i <= m_count && first == 0; ++i) {
    const auto* block =
        dynamic_cast<const TMovement_Log_Object_New_Turn*>(m_entries[std::size_t(i)].get());
    // The subtraction is done in 64 bits so that the lowest 32-bit turn number cannot overflow.
    if (block && std::int64_t{block->Turn_Number} >= std::int64_t{turn} - 1) first = i;
  }
  // Without a recent enough block nothing is dropped, and the log keeps all its entries.
  if (first == 0) return;
  // Slot 0 stays and the kept block moves to index 1. If it was found at 41, entries 1 to 40 are
  // destroyed and m_count falls by 40; if it was already at 1, the range is empty.
  m_entries.erase(m_entries.begin() + 1, m_entries.begin() + first);
  m_count -= first - 1;
  m_capacity = m_count + Growth_Step;
  // The extra 1 is the unused slot 0. With 60 entries left, the vector gets 61 slots plus
  // Growth_Step empty ones, which agrees with m_capacity.
  m_entries.resize(std::size_t(m_count) + Growth_Step + 1);
}

// ---- The turn-start block ----

void TMovement_Log::m_Record_Turn_Start(std::int32_t turn) {
  auto& block = m_Grow(std::make_unique<TMovement_Log_Object_New_Turn>());
  block.Turn_Number = turn;
  block.Player_Count = Number_Of_Players;
  block.System_Count = System_List ? System_List->Get_Count() : 0;
  // The order makes up the block: the header, the systems' visibility, each object followed
  // directly by its memory sights, and the closing entry.
  m_Add_Starting_System_Visibility();
  for (int i = 1; Space_Object_List && i <= Space_Object_List->Get_Count(); ++i) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(i);
    if (!object) continue;
    m_Add_Starting_Object(*object, C::Starting_Object);
    m_Add_Starting_Memory_Sight(*object);
  }
  // Written even when there are no objects, so every block that was begun also has its end entry.
  m_Grow(std::make_unique<TMovement_Log_Object_New_Turn_Complete>());
}

void TMovement_Log::m_Add_Starting_Object(const TSpace_Object& object, std::uint8_t code) {
  // The code tells apart the two uses of this entry type: an object present at the start of the
  // turn and one added during it.
  m_Grow(std::make_unique<TMovement_Log_Object_Starting_Object>(code)).Values.Fill(object);
}

void TMovement_Log::m_Add_Starting_Memory_Sight(const TSpace_Object& object) {
  // The cast below is valid only for planets, so this test has to come first. Other objects add
  // nothing.
  if (object.Get_Kind() != Space_Object_Kind::Planet) return;
  const auto& planet = static_cast<const TPlanet&>(object);
  // One entry for each remembered sighting, counted from 1; a planet without any adds none.
  for (std::int32_t n = 1; n <= planet.Get_Remembered_Count(); ++n) {
    auto& sight = m_Grow(std::make_unique<TMovement_Log_Object_Starting_Memory_Sight>());
    sight.Planet_Id = object.Id;
    planet.Get_Remembered_Entry(n, sight.Player, sight.Owner);
  }
}

// ---- Recording ----

void TMovement_Log::Record_Time_Marker(std::int32_t value) {
  // Kept even while the log is disabled, so the marker is current if recording is enabled later.
  // It is set before the entry is made, which takes no value of its own here.
  m_phase_marker = value;
  if (m_enabled) m_Grow_Phased<TMovement_Log_Object_Time_Marker>();
}

void TMovement_Log::Record_Sector_Move(std::int32_t object_id, std::int32_t system_id,
                                       std::int32_t from_location, std::int32_t to_system,
                                       std::int32_t to_location, const TSpace_Object& object) {
  if (!m_enabled) return;
  auto& move = m_Grow_Phased<TMovement_Log_Object_Sector_Move>();
  move.Object_Id = object_id;
  // The destination system is stored when one is given: system 12 with to_system 0 stores 12, with
  // to_system 15 it stores 15.
  move.System_Id = to_system > 0 ? to_system : system_id;
  move.From_Location = from_location;
  move.To_Location = to_location;
  move.Movement_Left = object.Get_Movement_Left();
  move.Supplies = float(object.Get_Supplies());
}

void TMovement_Log::Record_Warp(std::int32_t object_id, std::int32_t from_system,
                                std::int32_t from_location, std::int32_t to_system,
                                std::int32_t to_location, const TSpace_Object& object) {
  if (!m_enabled) return;
  auto& warp = m_Grow_Phased<TMovement_Log_Object_Warp>();
  warp.Object_Id = object_id;
  // Unlike a sector move, a warp keeps both systems, each with its own location.
  warp.From_System = from_system;
  warp.To_System = to_system;
  warp.From_Location = from_location;
  warp.To_Location = to_location;
  warp.Movement_Left = object.Get_Movement_Left();
  warp.Supplies = float(object.Get_Supplies());
}

void TMovement_Log::Record_Colonize(std::int32_t /*object_id*/, std::int32_t planet_id,
                                    std::int32_t new_owner) {
  // The colonizing object's id is not recorded; the entry holds just the planet and its new owner.
  if (!m_enabled) return;
  auto& colonize = m_Grow_Phased<TMovement_Log_Object_Colonize>();
  colonize.Planet_Id = planet_id;
  colonize.New_Owner = new_owner;
}

void TMovement_Log::Record_Memory_Sight(std::int32_t planet_id, std::uint16_t player,
                                        std::uint16_t owner) {
  if (!m_enabled) return;
  auto& sight = m_Grow_Phased<TMovement_Log_Object_Memory_Sight>();
  sight.Planet_Id = planet_id;
  sight.Player = player;
  sight.Owner = owner;
}

void TMovement_Log::Record_Delete_Object(std::int32_t object_id) {
  // The id alone is stored, so the entry does not depend on the object once it has been deleted.
  if (m_enabled) m_Grow_Phased<TMovement_Log_Object_Delete_Sobj>().Object_Id = object_id;
}

void TMovement_Log::Record_Delete_Planet_Owner(std::int32_t planet_id) {
  if (m_enabled) m_Grow_Phased<TMovement_Log_Object_Delete_Planet_Owner>().Planet_Id = planet_id;
}

void TMovement_Log::Record_Space_Combat(std::int32_t system_id, std::int32_t location) {
  if (!m_enabled) return;
  auto& combat = m_Grow_Phased<TMovement_Log_Object_Space_Combat>();
  combat.System_Id = system_id;
  combat.Location = location;
}

void TMovement_Log::Record_Update_Object(const TSpace_Object& object) {
  // The values are taken from the object as it stands at the call, so a change has to be made
  // before it is recorded.
  if (m_enabled) m_Grow_Phased<TMovement_Log_Object_Update_Object>().Values.Fill(object);
}

void TMovement_Log::Record_Added_Object(const TSpace_Object& object) {
  // Shares the starting objects' entry type, and so goes through m_Grow and not m_Grow_Phased.
  if (m_enabled) m_Add_Starting_Object(object, C::Added_Object);
}

void TMovement_Log::Record_Stellar_Manipulation(std::uint8_t kind, std::int32_t vehicle_id,
                                                std::int32_t target_id, std::int32_t origin_system,
                                                std::int32_t origin_location,
                                                std::int32_t destination_system,
                                                std::int32_t destination_location,
                                                std::uint16_t owner, std::uint8_t option,
                                                std::int32_t value_1, std::int32_t value_2) {
  if (!m_enabled) return;
  auto& m = m_Grow_Phased<TMovement_Log_Object_Stellar_Manipulation>();
  // Kind, option and the two values are stored as handed in; nothing is interpreted or checked
  // here.
  m.Kind = kind;
  m.Vehicle_Id = vehicle_id;
  m.Target_Id = target_id;
  m.Origin_System = origin_system;
  m.Origin_Location = origin_location;
  m.Destination_System = destination_system;
  m.Destination_Location = destination_location;
  m.Owner = owner;
  m.Option = option;
  m.Value_1 = value_1;
  m.Value_2 = value_2;
}

void TMovement_Log::Record_Disable_System_Reload() {
  // The entry carries no data from here; its place among the other entries is what counts.
  if (m_enabled) m_Grow_Phased<TMovement_Log_Object_Disable_System_Reload>();
}

void TMovement_Log::Record_Enable_System_Reload() {
  if (m_enabled) m_Grow_Phased<TMovement_Log_Object_Enable_System_Reload>();
}

// Where a live combat writes its log records: one adder per record kind,
// with the record's fields as arguments (the recorder stamps the time).
// The combat log proper implements it; without one nothing is recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Lists_LongIntList.h"
#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object;
class TCombat_Draw_Object_List;

class TCombat_Log_Recorder {
 public:
  virtual ~TCombat_Log_Recorder() = default;

  virtual void Clear_Records() {}
  // A replay: loads the recorded combat with that id (false when absent),
  // takes its start into the combat state (false when the block has no
  // start of that kind), and at the close gives the game back as it was.
  virtual bool Load_Combat(std::int32_t /*combat_id*/) { return false; }
  virtual bool Start_Replay(bool /*ground*/) { return false; }
  virtual void End_Replay() {}
  // The loaders' part of a replay: the recorded objects put back into the
  // game, their ids now, and the pieces set where the combat started them.
  virtual bool Restore_Objects() { return false; }
  virtual void Get_Restored_Object_Ids(TLongintList& ids) const { ids.Clear(); }
  virtual void Apply_Initial_States(TCombat_Draw_Object_List& /*list*/) const {}
  // One combat tick of a replay: the records that are due are applied.
  virtual void Replay_Step() {}
  virtual void Add_Space_Combat_Start(std::int32_t /*combat_id*/, std::int32_t /*system*/,
                                      std::int32_t /*location*/, bool /*background*/) {}
  virtual void Add_Ground_Combat_Start(std::int32_t /*combat_id*/, std::int32_t /*system*/,
                                       const std::string& /*planet_name*/,
                                       std::int32_t /*planet_id*/, bool /*background*/,
                                       std::int32_t /*location*/) {}
  virtual void Add_Piece_Removed(std::int32_t /*piece_id*/) {}
  virtual void Add_Warp_Departure(std::int32_t /*piece_id*/, const TVector3& /*position*/) {}
  virtual void Add_Warp_Arrival(std::int32_t /*piece_id*/, const TVector3& /*position*/) {}
  // text_number names the event's text in the combat's text pool.
  virtual void Add_Piece_Event(std::int32_t /*piece_id*/, std::int32_t /*attacker_id*/,
                               std::int16_t /*damage_type*/, float /*amount*/,
                               std::int32_t /*text_number*/, const TVector3& /*position*/,
                               bool /*flag_b*/, bool /*flag_a*/) {}
  virtual void Add_Weapon_Fired(std::int32_t /*piece_id*/, std::int32_t /*weapon*/,
                                std::int32_t /*target_id*/, const TVector3& /*start*/,
                                const TVector3& /*firing_point*/, std::int32_t /*point_number*/,
                                bool /*hit*/, std::int32_t /*shot_id*/) {}
  virtual void Add_Explosion_Created(std::int32_t /*creator_id*/, std::int32_t /*effect*/,
                                     std::int32_t /*piece_id*/, float /*duration*/, float /*size*/,
                                     float /*delay*/, const TVector3& /*drift*/,
                                     const TVector3& /*position*/) {}
  virtual void Add_Ring_Explosion_Created(std::int32_t /*creator_id*/, std::int32_t /*effect*/,
                                          std::int32_t /*piece_id*/, float /*delay*/,
                                          const TVector3& /*position*/, float /*start_radius*/,
                                          float /*size*/, std::int32_t /*colour*/) {}
  virtual void Add_Shield_Hit_Created(std::int32_t /*source_id*/, std::int32_t /*target_id*/,
                                      const TVector3& /*point*/, std::int32_t /*colour*/,
                                      bool /*following*/, bool /*looping*/,
                                      std::int32_t /*piece_id*/) {}
  virtual void Add_Capture_Pod_Launched(std::int32_t /*piece_id*/, std::int32_t /*target_id*/,
                                        std::int32_t /*source_id*/, float /*strength*/,
                                        std::uint8_t /*kind*/, const TVector3& /*position*/,
                                        std::uint16_t /*owner*/) {}

  // A militia unit placed on the planet's surface as a ground combat starts.
  virtual void Add_Ground_Piece_Placed(std::int32_t /*planet_id*/, std::uint16_t /*owner*/,
                                       const TVector3& /*position*/, std::int32_t /*design_id*/) {}

  // ---- The combat's start state, its samples and its close ----
  virtual void Finish_Combat() {}
  virtual void Add_Object_Snapshot(const TSpace_Object& /*object*/) {}
  virtual void Add_Piece_Initial_State(const TCombat_Draw_Object& /*piece*/) {}
  virtual void Add_Time_Mark() {}
  virtual void Add_Piece_State(const TCombat_Draw_Object& /*piece*/) {}

  // ---- Units launched and the stores they take ----
  virtual void Add_Unit_Launched(std::int32_t /*piece_id*/, std::int32_t /*item_key*/,
                                 std::int32_t /*warp_point_object_id*/, std::int32_t /*carrier_id*/,
                                 std::int32_t /*object_id*/, const TVector3& /*position*/) {}
  // kind 4 supplies, 5 ordnance.
  virtual void Add_Object_Supply_Changed(std::int32_t /*object_id*/, std::int32_t /*amount*/,
                                         std::uint8_t /*kind*/) {}
  virtual void Add_Unit_Supply_Set(std::int32_t /*piece_id*/, std::int32_t /*amount*/,
                                   std::uint8_t /*kind*/, std::int32_t /*maximum*/) {}

  // ---- What turn processing's cargo routines change during a combat ----
  virtual void Add_Object_Added(const TSpace_Object& /*object*/) {}
  // The transfer value is what the cargo move was made with (the empire it
  // was made for); removal: the item was only taken out of the source.
  virtual void Add_Cargo_Transfer(std::uint16_t /*transfer_value*/, std::int32_t /*item_key*/,
                                  std::int32_t /*to_object_id*/, std::int32_t /*from_object_id*/,
                                  bool /*removal*/) {}
  virtual void Add_Cargo_Item_Supply(std::int32_t /*object_id*/, std::int32_t /*item_key*/,
                                     std::int32_t /*amount*/, std::uint8_t /*kind*/) {}
};

// Makes the recorder of a new live combat; none installed: live combats
// are not recorded. Answers the maker it replaces.
using TCombat_Log_Maker = std::function<std::unique_ptr<TCombat_Log_Recorder>()>;
TCombat_Log_Maker Set_Combat_Log_Maker(TCombat_Log_Maker maker);
std::unique_ptr<TCombat_Log_Recorder> Make_Combat_Log();

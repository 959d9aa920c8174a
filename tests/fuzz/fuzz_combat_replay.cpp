// A recorded combat's block over arbitrary bytes, replayed: its snapshots
// restored into an empty game, a piece standing under each id its samples
// name, then the records fed in 20 ms ticks to the end. Whatever a damaged
// or foreign block holds must never crash, hang or make a piece under an
// id already in use, and the close must leave the game's objects and its id
// counter as they were.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

#include "Fuzz_Game_Model.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_combat_replay {

constexpr int Fuzz_Replay_Ticks = 1500;
constexpr std::size_t Fuzz_Replay_Most_Pieces = 64;
constexpr float Fuzz_Replay_Tick_Ms = 20, Fuzz_Replay_Last_Ms = 1e9f;

// A piece with one weapon that keeps the speed it is given.
struct TFuzz_Replay_Piece : TCombat_Draw_Object {
  TFuzz_Replay_Piece() : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {
    Add_Weapon(TCombat_Weapon_Rec{});
  }
  float Get_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  float Speed = 0;
};

bool Fuzz_Replay_Read(TCombat_Log& log, const std::uint8_t* data, std::size_t size) {
  return Read(data, size, [&](TReader& r) {
    bool read_error = false;
    return log.Read_Combat(r, read_error);
  });
}

// One piece under each id the block's samples name, as far as the cap.
void Fuzz_Replay_Add_Pieces(TCombat_Log& log) {
  std::set<std::int32_t> ids;
  const TCombat_Log_Record_Storage& records = log.Replay_Records();
  for (std::int32_t n = 1; n <= records.Count() && ids.size() < Fuzz_Replay_Most_Pieces; ++n) {
    const TCombat_Log_Rec& r = records.Record(n);
    if (Combat_Log_State_Family(r.Kind) != 0 && r.Value[Combat_Log_Slot::Piece] > 0)
      ids.insert(r.Value[Combat_Log_Slot::Piece]);
  }
  for (const std::int32_t id : ids)
    Combat_Draw_Object_List->Add_Piece(std::make_unique<TFuzz_Replay_Piece>(), id);
  // As after loading, the list issues ids after those of its pieces.
  if (!ids.empty()) Combat_Draw_Object_List->Last_Piece_Id = *ids.rbegin();
}

// Every piece id once.
void Fuzz_Replay_Check_Ids() {
  std::set<std::int32_t> seen;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (!seen.insert(Combat_Draw_Object_List->Get_Piece(n)->Piece_Id).second) std::abort();
}

void Fuzz_Replay_Run(TCombat_Log& log) {
  for (int tick = 1; tick <= Fuzz_Replay_Ticks + 1 && !Combat_Ended; ++tick) {
    Combat_Elapsed_Ms =
        tick <= Fuzz_Replay_Ticks ? float(tick) * Fuzz_Replay_Tick_Ms : Fuzz_Replay_Last_Ms;
    log.Replay_Step();
    Fuzz_Replay_Check_Ids();
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
  }
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up_Empty_Game_Model();
  if (!ready) return 0;
  Loaded_File_Version = Combat_Log_File_Version;
  TCombat_Log log;
  if (!Fuzz_Replay_Read(log, data, size)) return 0;
  const int objects = Space_Object_List->Get_Count();
  const std::int32_t last_id = Space_Object_List->Get_Last_Id();
  Combat_Replay_Id = 1;
  Combat_Is_Background = true;
  Combat_Running = true;
  Combat_Ended = false;
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  log.Get_Space_Start();
  log.Restore_Objects();
  Fuzz_Replay_Add_Pieces(log);
  log.Apply_Initial_States(*Combat_Draw_Object_List);
  Fuzz_Replay_Run(log);
  log.Remove_Restored_Objects();
  Combat_Draw_Object_List.reset();
  if (Space_Object_List->Get_Count() != objects || Space_Object_List->Get_Last_Id() != last_id)
    std::abort();
  Clear_Global_Combat_Values();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_combat_replay", Test_One_Input);

}  // namespace fuzz_combat_replay

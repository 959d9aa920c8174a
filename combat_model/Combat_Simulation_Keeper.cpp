// Keeping the game's state from a simulation's opening and putting it back
// at its close: each object and empire as the game's own streams write it,
// read back into the same object, so that every pointer to it stays good.
#include "combat_model/Combat_Simulation_Keeper.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Game_Exceptions.h"
#include "core/Global_Random.h"
#include "core/Lists_LongIntList.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "turn/CargoLaunch.h"
#include "turn/MovementLog.h"

namespace {

constexpr std::size_t Keeper_Stream_Buffer = 4096;

struct TSimulation_Kept_State {
  bool Kept = false;
  std::uint32_t Random_State = 0;
  std::int32_t Random_Seed = 0;
  std::int32_t Last_Id = 0;
  TLongintList Pending;
  std::vector<std::int32_t> Object_Ids;  // every object's, ascending as the registry holds them
  std::vector<std::pair<std::int32_t, std::string>> Objects;  // the system's, by id
  std::vector<std::pair<int, std::string>> Empires;           // by number
  std::string Launch_Tracking;
  bool Log_Was_Enabled = false;
  // A session's alone.
  int Empire_Count = 0;
  std::string Races, Designs;
  std::vector<std::string> Systems;  // system n at n - 1
};

TSimulation_Kept_State& Simulation_Kept(TSimulation_Keep keep) {
  static TSimulation_Kept_State kept[2];
  return kept[keep == TSimulation_Keep::Session ? 1 : 0];
}

// What the writer wrote, unscrambled whatever a file being written asks.
std::string Keeper_Bytes(const std::function<void(TWriter&)>& write) {
  const bool scrambling = Scrambling_On;
  Scrambling_On = false;
  TMemoryStream stream;
  {
    TWriter writer(stream, Keeper_Stream_Buffer);
    write(writer);
  }
  Scrambling_On = scrambling;
  return {reinterpret_cast<const char*>(stream.Memory()), std::size_t(stream.Get_Size())};
}

// Reads the bytes back; false when the reader refuses or the stream fails.
bool Keeper_Read(const std::string& bytes, const std::function<bool(TReader&)>& read) {
  const bool scrambling = Scrambling_On;
  Scrambling_On = false;
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.Set_Position(0);
  bool done = false;
  try {
    TReader reader(stream, Keeper_Stream_Buffer);
    done = read(reader);
  } catch (const EGame_Error&) {
    done = false;
  }
  Scrambling_On = scrambling;
  return done;
}

std::string Object_Bytes(const TSpace_Object& object) {
  return Keeper_Bytes([&object](TWriter& writer) { object.Save(writer, false, false); });
}

std::string Empire_Bytes(const TEmpire& empire) {
  return Keeper_Bytes([&empire](TWriter& writer) { empire.Save(writer, false, false); });
}

// The object takes its kept state in place: a fresh one of its kind reads
// the bytes and the object copies it under its own id.
void Restore_Kept_Object(TSpace_Object& object, const std::string& bytes) {
  if (Object_Bytes(object) == bytes) return;
  std::unique_ptr<TSpace_Object> kept = object.New_Instance();
  if (!Keeper_Read(bytes, [&kept](TReader& reader) { return kept->Load(reader, false); })) return;
  object.Copy_From(*kept, object.Id);
  object.Recalculate_Values();
}

// The empire reads its kept record itself: its lists' copies renumber
// what they copy, its own reading puts every fleet and strategy back under
// its id.
void Restore_Kept_Empire(TEmpire& empire, const std::string& bytes) {
  if (Empire_Bytes(empire) == bytes) return;
  Keeper_Read(bytes, [&empire](TReader& reader) { return empire.Load(reader, false, false); });
}

// The objects made since the opening leave through the registry's own
// deletion, which takes them out of their fleets and systems.
void Delete_Objects_Made_Since(const std::vector<std::int32_t>& kept_ids) {
  TLongintList made;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const std::int32_t id = Space_Object_List->Get_Object_By_Index(n)->Id;
    if (!std::binary_search(kept_ids.begin(), kept_ids.end(), id)) made.Add(id);
  }
  if (made.Count() == 0) return;
  Space_Object_List->Restore_Id_State(Space_Object_List->Get_Last_Id(), made);
  Space_Object_List->Delete_Marked_Objects();
}

std::string System_Bytes(const TSystem& system) {
  return Keeper_Bytes([&system](TWriter& writer) { system.Save_To_Stream(writer, false, false); });
}

// What the players know of the system (explored bits, names seen) as it
// was; its objects are the registry's and come back on their own.
void Restore_Kept_System(TSystem& system, const std::string& bytes) {
  if (bytes.empty() || System_Bytes(system) == bytes) return;
  Keeper_Read(bytes,
              [&system](TReader& reader) { return system.Load_From_Stream(reader, false, false); });
  system.Update();
}

void Keep_Session_Extras(TSimulation_Kept_State& kept) {
  kept.Empire_Count = Empire_List ? Empire_List->Count() : 0;
  if (Race_List) kept.Races = Keeper_Bytes([](TWriter& writer) { Race_List->Save(writer, false); });
  for (int n = 1; System_List && n <= System_List->Get_Count(); ++n) {
    const TSystem* system = System_List->Get_System(n);
    kept.Systems.push_back(system ? System_Bytes(*system) : std::string());
  }
}

// Empires made since the opening go, the list back to its kept length; the
// races, designs and systems as they were.
void Restore_Session_Extras(const TSimulation_Kept_State& kept) {
  if (Empire_List) {
    for (int e = Empire_List->Count(); e > kept.Empire_Count; --e)
      if (Empire_List->Get_Empire(e)) Empire_List->Remove_Empire(e);
    if (Empire_List->Count() != kept.Empire_Count) Empire_List->Set_Count(kept.Empire_Count);
  }
  if (Race_List && !kept.Races.empty() &&
      Keeper_Bytes([](TWriter& writer) { Race_List->Save(writer, false); }) != kept.Races)
    Keeper_Read(kept.Races, [](TReader& reader) { return Race_List->Load(reader, false); });
  if (Vehicle_Design_List && !kept.Designs.empty() && Keeper_Bytes([](TWriter& writer) {
                                                        Vehicle_Design_List->Save_To_Stream(writer);
                                                      }) != kept.Designs)
    Keeper_Read(kept.Designs, [](TReader& reader) {
      Vehicle_Design_List->Load_From_Stream(reader);
      return true;
    });
  for (int n = 1; System_List && n <= System_List->Get_Count(); ++n)
    if (TSystem* system = System_List->Get_System(n); system && n <= int(kept.Systems.size()))
      Restore_Kept_System(*system, kept.Systems[std::size_t(n - 1)]);
}

}  // namespace

void Keep_Simulation_State(std::int32_t system, TSimulation_Keep keep) {
  Forget_Simulation_State(keep);
  if (!Space_Object_List) return;
  TSimulation_Kept_State& kept = Simulation_Kept(keep);
  kept.Kept = true;
  kept.Random_State = Get_Random_State();
  kept.Random_Seed = Get_Random_Seed();
  kept.Last_Id = Space_Object_List->Get_Last_Id();
  kept.Pending.Assign(Space_Object_List->Get_Pending_Deletions());
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    kept.Object_Ids.push_back(object.Id);
    if (object.System == system) kept.Objects.emplace_back(object.Id, Object_Bytes(object));
  }
  std::sort(kept.Object_Ids.begin(), kept.Object_Ids.end());
  for (int e = 1; Empire_List && e <= Empire_List->Count(); ++e)
    if (const TEmpire* empire = Empire_List->Get_Empire(e))
      kept.Empires.emplace_back(e, Empire_Bytes(*empire));
  if (Cargo_Launch_Tracking)
    kept.Launch_Tracking =
        Keeper_Bytes([](TWriter& writer) { Cargo_Launch_Tracking->Save_To_Stream(writer); });
  kept.Log_Was_Enabled = Movement_Log && Movement_Log->Is_Enabled();
  if (kept.Log_Was_Enabled) Movement_Log->Disable();
  if (keep == TSimulation_Keep::Session) Keep_Session_Extras(kept);
}

void Restore_Simulation_State(TSimulation_Keep keep, const std::vector<std::int32_t>& spared) {
  TSimulation_Kept_State& kept = Simulation_Kept(keep);
  if (!kept.Kept) return;
  if (Space_Object_List) {
    Delete_Objects_Made_Since(kept.Object_Ids);
    for (const auto& [id, bytes] : kept.Objects) {
      if (std::find(spared.begin(), spared.end(), id) != spared.end()) continue;
      if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id))
        Restore_Kept_Object(*object, bytes);
    }
    Space_Object_List->Restore_Id_State(kept.Last_Id, kept.Pending);
  }
  if (keep == TSimulation_Keep::Session) Restore_Session_Extras(kept);
  for (const auto& [number, bytes] : kept.Empires)
    if (TEmpire* empire = Empire_List ? Empire_List->Get_Empire(number) : nullptr)
      Restore_Kept_Empire(*empire, bytes);
  if (Cargo_Launch_Tracking && !kept.Launch_Tracking.empty())
    Keeper_Read(kept.Launch_Tracking,
                [](TReader& reader) { return Cargo_Launch_Tracking->Load_From_Stream(reader); });
  Set_Random_Seed(kept.Random_Seed);
  Set_Random_State(kept.Random_State);
  Forget_Simulation_State(keep);
}

void Forget_Simulation_State(TSimulation_Keep keep) {
  TSimulation_Kept_State& kept = Simulation_Kept(keep);
  if (kept.Log_Was_Enabled && Movement_Log) Movement_Log->Enable();
  kept = TSimulation_Kept_State{};
}

bool Is_Simulation_State_Kept(TSimulation_Keep keep) {
  return Simulation_Kept(keep).Kept;
}

// The stellar-manipulation animation list: starting, stepping, ending and
// removing its records, and the hidden record's step that makes the same
// changes a shown one makes.

#include "turn/ExecMnip_Animations.h"

#include <vector>

#include "core/Host_Interface.h"
#include "turn/ExecMnip_Ends.h"
#include "turn/MovementLog.h"

namespace {

// Records are addressed by position, counted from 1. A removal shifts the later ones down and an
// append may move the storage, so neither numbers nor references should be kept across such calls.
std::vector<TManipulation_Animation_Rec> Animations;
TManipulation_Animator* Animator = nullptr;
bool Keep_Scene_After_Animations = false;
// A hidden start moves every record on by this much.
constexpr double Hidden_Step_Ms = 1000;

constexpr std::int32_t Form_Planet = 5, Create_Star = 7;

bool Is_Record(std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(Animations.size());
}

void Load_Manipulation_Animation_Resources() {
  Keep_Scene_After_Animations = false;
  if (Animator) Animator->Load_Resources();
}

void Free_Manipulation_Animation_Resources() {
  Animations.clear();
  // The flag is read before it is reset, so it applies to this release only and the next batch of
  // animations starts with it off.
  const bool keep = Keep_Scene_After_Animations;
  Keep_Scene_After_Animations = false;
  if (Animator) Animator->Free_Resources(keep);
}

// A hidden record makes the changes a shown one makes in its steps, then
// ends.
void Step_Hidden_Manipulation(std::int32_t n) {
  const std::int32_t kind = Animations[static_cast<std::size_t>(n - 1)].Kind;
  if (kind == Form_Planet) Create_Planet_From_Asteroids(n);
  if (kind == Create_Star) Choose_Star_Type(n);
  End_Manipulation_Animation(n);
}

void Step_Manipulation(std::int32_t n, double elapsed_ms) {
  const TManipulation_Animation_Rec& record = Animations[static_cast<std::size_t>(n - 1)];
  // A record of an unknown kind is not stepped, but its elapsed time still grows, so
  // Advance_Manipulation_Animations removes it in the end.
  if (record.Kind < 1 || record.Kind > Manipulation_Kind_Count) return;
  if (record.Show && Animator)
    Animator->Step(n, elapsed_ms);
  else
    Step_Hidden_Manipulation(n);
}

}  // namespace

void Keep_Scene_After_Manipulations() {
  Keep_Scene_After_Animations = true;
}

void Set_Manipulation_Animator(TManipulation_Animator* animator) {
  Animator = animator;
}

bool Has_Manipulation_Animator() {
  return Animator != nullptr;
}

std::int32_t Get_Manipulation_Duration(std::int32_t kind) {
  switch (kind) {
    case 2:
      return 7000;
    case 6:
    case 9:
    case 12:
      return 12000;
    case 8:
      return 16000;
    case 11:
      return 20000;
    case 13:
      return 50;
    default:
      return 10000;
  }
}

bool Start_Manipulation_Animation(const TManipulation_Start& start) {
  // Resources are loaded for the first record only, so this test has to come before the record is
  // appended.
  if (Animations.empty()) Load_Manipulation_Animation_Resources();
  TManipulation_Animation_Rec record;
  record.Kind = start.Kind;
  record.Object_Id = start.Vehicle_Id;
  record.Target_Id = start.Target_Id;
  record.System_Id = start.Origin_System;
  record.Location = start.Origin_Location;
  record.Second_System_Id = start.Destination_System;
  record.Second_Location = start.Destination_Location;
  record.Owner = start.Owner;
  record.No_Performer = start.No_Performer;
  record.Show = start.Watched && Animator != nullptr;
  record.Replay = start.Replayed;
  record.Value_1 = start.Value_1;
  record.Value_2 = start.Value_2;
  record.Duration = Get_Manipulation_Duration(start.Kind);
  Animations.push_back(record);
  if (!record.Show) {
    // Only the new record is stepped and ended; the others wait for their
    // own frames.
    TManipulation_Animation_Rec& added = Animations.back();
    added.Elapsed += Hidden_Step_Ms;
    // The new record is the last one, so removing it renumbers no other. The reference to it is
    // not used past this point, because both branches below erase the record.
    const auto n = static_cast<std::int32_t>(Animations.size());
    if (added.Kind >= 1 && added.Kind <= Manipulation_Kind_Count)
      Step_Hidden_Manipulation(n);
    else
      Remove_Manipulation_Animation(n);
  }
  return true;
}

bool Any_Manipulation_Animation_Running() {
  return !Animations.empty();
}

bool Manipulation_Animation_Running_For_Object(std::int32_t object_id) {
  for (const TManipulation_Animation_Rec& record : Animations)
    if (record.Object_Id == object_id) return true;
  return false;
}

std::int32_t Get_Manipulation_Animation_Count() {
  return static_cast<std::int32_t>(Animations.size());
}

// The pointer holds only until the list next changes.
TManipulation_Animation_Rec* Get_Manipulation_Animation(std::int32_t n) {
  return Is_Record(n) ? &Animations[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool Advance_Manipulation_Animations(double elapsed_ms) {
  if (Animations.empty()) return false;
  const auto count = static_cast<std::int32_t>(Animations.size());
  // The count is fixed before the loop, so records started during a step wait for the next frame;
  // Is_Record guards against records removed by one.
  for (std::int32_t n = 1; n <= count && Is_Record(n); ++n) {
    Animations[static_cast<std::size_t>(n - 1)].Elapsed += elapsed_ms;
    Step_Manipulation(n, elapsed_ms);
  }
  // The number advances only past a record that stays, since a removal brings the next one into
  // the same place. A record at exactly its duration stays: with 10000 ms it goes at 10016, not at
  // 10000.
  for (std::int32_t n = 1; n <= Get_Manipulation_Animation_Count();) {
    const TManipulation_Animation_Rec& record = Animations[static_cast<std::size_t>(n - 1)];
    if (record.Elapsed <= record.Duration) {
      ++n;
      continue;
    }
    // An animation that never reached its threshold still ends first.
    const bool hidden = !record.Show;
    // The end already removes a hidden record, which leaves the reference above dangling. Without
    // the copied flag, the second removal would erase the record that moved into its place.
    End_Manipulation_Animation(n);
    if (!hidden) Remove_Manipulation_Animation(n);
  }
  return true;
}

void End_Manipulation_Animation(std::int32_t n) {
  // A shown record is usually ended by the animator at its threshold and comes here again when its
  // duration runs out; the Ended test keeps the galaxy from being changed twice.
  if (!Is_Record(n) || Animations[static_cast<std::size_t>(n - 1)].Ended) return;
  const bool replay = Animations[static_cast<std::size_t>(n - 1)].Replay;
  if (!replay && Movement_Log) Movement_Log->Record_Disable_System_Reload();
  const std::int32_t created = Run_Manipulation_End(Animations[static_cast<std::size_t>(n - 1)]);
  if (!replay && Movement_Log) Movement_Log->Record_Enable_System_Reload();
  // The record is looked up again after the end has run, because a record appended meanwhile could
  // have moved the vector's storage.
  TManipulation_Animation_Rec& record = Animations[static_cast<std::size_t>(n - 1)];
  record.Ended = true;
  if (record.Show && Animator) Animator->Refresh_After_End(n, created);
  // A shown record stays in the list, marked as ended, until its duration has passed.
  if (!record.Show) Remove_Manipulation_Animation(n);
}

void Remove_Manipulation_Animation(std::int32_t n) {
  if (!Is_Record(n)) return;
  Animations.erase(Animations.begin() + (n - 1));
  if (Animations.empty()) Free_Manipulation_Animation_Resources();
}

void Clear_Manipulation_Animations() {
  // The release empties the list itself. The test keeps the animator from being asked to free
  // resources that are not loaded.
  if (!Animations.empty()) Free_Manipulation_Animation_Resources();
}

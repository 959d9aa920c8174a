// Sector issues after each movement phase: the table of sectors entered,
// their resolution one at a time (sector damage, mines, space combat) with
// every wait left to the frame driver or a message box, the damage a sector
// deals, and the start of space combats.

#include "turn/Execordr_SectorIssues.h"

#include <cmath>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Texts.h"
#include "turn/GameOptions.h"
#include "turn/Shpptlst.h"

// Filled by Resolve_Any_Sector_Issues and worked off by Resolve_Next_Sector_Issue. An issue is
// known by its position counted from 1, which the object entries store, so rows are only appended
// until both tables are cleared together.
std::vector<TSector_Issue> Sector_Issues;
std::vector<TSector_Issue_Object> Sector_Issue_Objects;
// Sectors where a combat was launched in a simultaneous game. Find_Combat_Sectors receives it so
// that the extra pass can leave those places out.
TArray_Simult_Combat_Resolve Simultaneous_Combat_Table;
bool Simultaneous_Extra_Combats_Done = false;

namespace {

constexpr int Issues_Debug_Switch = 12;
constexpr int Issues_Debug_Category = 13;
// Wait_None lets the resolution loop go on; each other value stops it until a message box or a
// combat has ended.
constexpr std::int32_t Wait_None = 0;
constexpr std::int32_t Wait_Damage_Message = 1;
constexpr std::int32_t Wait_Mine_Message = 2;
constexpr std::int32_t Wait_Combat = 3;
// These values must match the order of the pending array in Take_Next_Pending, which returns the
// array position plus one.
constexpr int Kind_Damage = 1, Kind_Mines = 2, Kind_Combat = 3;
// Texts of the sector-damage report.
constexpr int Damage_Title_Text = 1;
constexpr int Damage_Log_Word = 71;
constexpr int Damage_Log_Message = 17;
constexpr std::uint8_t Damage_Entry_Kind = 54;

// Set while the issues are being resolved: a message box answered at once
// then lets the resolution go on instead of starting a second one inside it.
bool Resolving = false;
bool Answered_While_Resolving = false;

void Issues_Debug_Line(const std::string& text) {
  if (Debug_Flags[Issues_Debug_Switch]) Write_Debug_Log_Line(Issues_Debug_Category, text);
}

bool Issues_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

TSystem* Issue_System(std::int32_t id) {
  return System_List && id > 0 ? System_List->Get_System(id) : nullptr;
}

// The index counts from 1 and must lie within the table; nothing here checks it.
TSector_Issue& Issue(std::int32_t index) {
  return Sector_Issues[std::size_t(index) - 1];
}

// The issue's arrived objects that still exist.
void Build_Issue_Group(std::int32_t index, TSpace_Object_Pointer_List& group) {
  // The ids are looked up again for each kind, because damage dealt for this issue may have
  // destroyed some objects before the mines are checked.
  for (const TSector_Issue_Object& entry : Sector_Issue_Objects)
    if (entry.Issue == index && Space_Object_List)
      group.Add(Space_Object_List->Get_Object_By_ID(entry.Object_Id));
  group.Remove_Dead_Members();
}

// The first pending kind of the first issue that has one, taken off the
// issue; false when nothing is pending.
bool Take_Next_Pending(std::int32_t& index, int& kind) {
  for (std::size_t n = 0; n < Sector_Issues.size(); ++n) {
    TSector_Issue& issue = Sector_Issues[n];
    bool* pending[] = {&issue.Damage_Pending, &issue.Mines_Pending, &issue.Combat_Pending};
    // The flag is cleared before the kind is resolved, so a resumption after a wait moves on to
    // the next kind. An issue with all three set gives damage, then mines, then combat, before the
    // next issue is looked at.
    for (int k = 0; k < 3; ++k)
      if (*pending[k]) {
        *pending[k] = false;
        index = static_cast<std::int32_t>(n + 1);
        kind = k + 1;
        return true;
      }
  }
  return false;
}

// The wait state the kind leaves.
std::int32_t Resolve_Kind(std::int32_t index, int kind) {
  // This is a copy because a reference into the vector would dangle if the table grew or was
  // cleared during the calls below.
  const TSector_Issue issue = Issue(index);
  // Combat comes before the group is built since it needs only the place. Issues of player 0 have
  // no objects and would otherwise end at the empty-group test.
  if (kind == Kind_Combat)
    return Launch_Space_Combat_If_Any(issue.System, issue.Sector) ? Wait_Combat : Wait_None;
  TSpace_Object_Pointer_List group;
  Build_Issue_Group(index, group);
  if (group.Get_Count() == 0) return Wait_None;
  switch (kind) {
    case Kind_Damage:
      return Apply_Sector_Damage(group, issue.System, issue.Sector, Orders_Shown_To_Player())
                 ? Wait_Damage_Message
                 : Wait_None;
    case Kind_Mines:
      return Check_For_Mines_In_Sector(issue.System, issue.Sector, group) ? Wait_Mine_Message
                                                                          : Wait_None;
    default:
      return Wait_None;
  }
}

void Clear_Issue_Tables() {
  Sector_Issues.clear();
  Sector_Issue_Objects.clear();
}

// Every sector with two or more owned objects, not fought over this turn,
// where a combat is due: issues of no player for a combat only.
void Add_Unfought_Crowded_Sectors() {
  if (!Space_Object_List) return;
  for (const TSimult_Combat_Resolve& place :
       Space_Object_List->Find_Combat_Sectors(Simultaneous_Combat_Table))
    Add_Sector_Issue(place.System, place.Sector, 0, false, false, true);
}

// The option to show all combats overrides everything else. Without it, a simultaneous game or an
// all-computer combat is enough by itself, while a computer-controlled current empire also needs
// one of the two options.
bool Background_Combat_Chosen(bool all_computer) {
  if (Game_Options && Game_Options->f_show_all_combats) return false;
  const TEmpire* current = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  const bool current_computer = current && current->Is_Computer_Controlled();
  const bool other_machines = Game_Options && Game_Options->f_machines == 2;
  const bool background_option = Game_Options && Game_Options->f_space_combat_option;
  return Issues_Simultaneous() || (current_computer && (other_machines || background_option)) ||
         all_computer;
}

}  // namespace

bool Is_Simultaneous_Combat(std::int32_t system, std::int32_t sector) {
  for (const TSimult_Combat_Resolve& combat : Simultaneous_Combat_Table)
    if (combat.System == system && combat.Sector == sector) return true;
  return false;
}

// Both are reset together: with the flag still set, the extra pass at the last phase would be
// skipped.
void Reset_Simultaneous_Combats() {
  Simultaneous_Combat_Table.clear();
  Simultaneous_Extra_Combats_Done = false;
}

// Returns the position, counted from 1, of the issue for this place and player. A match is
// returned with its flags untouched. Two objects of player 3 entering system 5, sector 7 thus
// share one issue, and its damage, mines and combat are each taken once.
std::int32_t Add_Sector_Issue(std::int32_t system, std::int32_t sector, std::uint16_t player,
                              bool damage, bool mines, bool combat) {
  for (std::size_t n = 0; n < Sector_Issues.size(); ++n)
    if (Sector_Issues[n].System == system && Sector_Issues[n].Sector == sector &&
        Sector_Issues[n].Player == player)
      return static_cast<std::int32_t>(n + 1);
  Sector_Issues.push_back({system, sector, player, damage, mines, combat});
  return static_cast<std::int32_t>(Sector_Issues.size());
}

void Add_Sector_Issue_Object(std::int32_t issue, std::int32_t object_id) {
  Sector_Issue_Objects.push_back({issue, object_id});
}

void Resolve_Any_Sector_Issues(std::int32_t phase) {
  Issues_Debug_Line("Resolve_Any_Sector_Issues(phase: " + Int_To_Text(phase) + ") - Start");
  Clear_Issue_Tables();
  const int moves = Space_Object_List ? Space_Object_List->Get_Local_Movement_Result_Count() : 0;
  for (int n = 1; n <= moves; ++n) {
    const TLocal_Movement_Result& move = *Space_Object_List->Get_Local_Movement_Result(n);
    // Moves without a valid destination or owner raise no issue. The inner call runs first and
    // supplies the issue number that the object entry stores.
    if (move.New_System > 0 && move.New_Sector > 0 && move.Owner > 0)
      Add_Sector_Issue_Object(
          Add_Sector_Issue(move.New_System, move.New_Sector, move.Owner, true, true, true),
          move.Id);
  }
  // Runs once per reset, at the last phase only. The table has to be read before it is cleared,
  // because it tells which sectors were already fought over.
  if (Issues_Simultaneous() && phase == Movement_Phase_Count && !Simultaneous_Extra_Combats_Done) {
    Add_Unfought_Crowded_Sectors();
    Simultaneous_Combat_Table.clear();
    Simultaneous_Extra_Combats_Done = true;
  }
  if (Sector_Issues.empty()) {
    Sector_Issue_Wait_State = Wait_None;
    Local_Movement_Completed_After_Combat();
  } else {
    Resolve_Next_Sector_Issue();
  }
  Issues_Debug_Line("Resolve_Any_Sector_Issues(phase: " + Int_To_Text(phase) + ") - End");
}

// Works through pending kinds until one has to be waited for, and is called again to resume. For
// example, a damage box leaves state 1 and ends the loop; closing it with button 1 calls this
// again, and the mines of that issue come next.
void Resolve_Next_Sector_Issue() {
  Issues_Debug_Line("Resolve_Next_Sector_Issue - Start");
  Resolving = true;
  std::int32_t index = 0;
  int kind = 0;
  do {
    Sector_Issue_Wait_State = Wait_None;
    Answered_While_Resolving = false;
    if (!Take_Next_Pending(index, kind)) break;
    Sector_Issue_Wait_State = Resolve_Kind(index, kind);
    // The box was answered before Resolve_Kind returned, so no later answer will come and the
    // returned wait must be dropped, or the resolution would stall. A combat is not ended by a
    // message box, so its wait stays.
    if (Answered_While_Resolving && Sector_Issue_Wait_State != Wait_Combat)
      Sector_Issue_Wait_State = Wait_None;
  } while (Sector_Issue_Wait_State == Wait_None);
  Resolving = false;
  // Nothing is pending any more. The tables are emptied before movement is told to continue.
  if (Sector_Issue_Wait_State == Wait_None) {
    Clear_Issue_Tables();
    Local_Movement_Completed_After_Combat();
  } else {
    Issues_Debug_Line("Resolve_Next_Sector_Issue - Resolve " +
                      Int_To_Text(Sector_Issue_Wait_State));
  }
  Issues_Debug_Line("Resolve_Next_Sector_Issue - End");
}

// Other button values are ignored, as is an answer arriving while a combat or nothing is waited
// for.
void Sector_Issue_Message_Closed(int button) {
  if (button != 1 && button != 2) return;
  if (Resolving)
    Answered_While_Resolving = true;
  else if (Sector_Issue_Wait_State == Wait_Damage_Message ||
           Sector_Issue_Wait_State == Wait_Mine_Message)
    Resolve_Next_Sector_Issue();
}

// Returns true only when a message box was opened, not whenever damage was dealt. The group loses
// its destroyed members.
bool Apply_Sector_Damage(TSpace_Object_Pointer_List& group, std::int32_t system,
                         std::int32_t sector, bool shown) {
  if (group.Get_Count() == 0) return false;
  // Read before the damage, since the group may be empty afterwards and the log entry still needs
  // its owner.
  const std::uint16_t empire = group.Get_Member(1)->Get_Owner_Empire();
  TSystem* place = Issue_System(system);
  const float damage = place ? place->Get_Sector_Damage(sector) : 0;
  // Written as a negation so that a NaN is refused too. Passing it also proves that place is not
  // null, which the code below relies on.
  if (!(damage > 0)) return false;
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n) {
    // Built anew for each member, so each takes the full amount instead of sharing one total. The
    // fraction is dropped: 7.9 deals 7.
    TDamage_Arguments hit_by;
    hit_by.Amount = std::trunc(damage);
    hit_by.Registry = Space_Object_List.get();
    bool hit = false;
    if (TSpace_Object* member = group.Get_Member(n)) member->Apply_Damage(hit_by, hit);
  }
  // Destroyed members leave only after the loop, which keeps the positions steady while it counts.
  group.Remove_Dead_Members();
  place->Update();
  const TExec_Placeholders where = {{Exec_Text_Sector, TGame_Settings::Get_Sector_Text(sector)},
                                    {Exec_Text_System, place->Name}};
  bool waits = false;
  // A turn-based game reports in a box and waits for it, if the orders are shown and the main
  // screen exists. A simultaneous game writes to the empire's log and never waits.
  if (!Issues_Simultaneous()) {
    if (shown && Host().Main_Screen_Exists()) {
      Host().Show_Message_With_Callback(
          Exec_Text(Damage_Title_Text), Fill_Exec_Text(Log_Word(Damage_Log_Word), where),
          Wait_Damage_Message, [](int answer, int) { Sector_Issue_Message_Closed(answer); });
      waits = true;
    }
  } else {
    Add_Exec_Log_Entry(empire, system, sector, Fill_Exec_Text(Log_Title(Damage_Log_Message), where),
                       Fill_Exec_Text(Log_Text(Damage_Log_Message), where), Damage_Entry_Kind);
  }
  if (shown) Host().Request_Ship_List_Sector_Reload();
  return waits;
}

// Is_Space_Combat_Due also fills all_computer, which later helps choose between a background
// combat and the dialog.
bool Launch_Space_Combat_If_Any(std::int32_t system, std::int32_t sector) {
  const TSystem* place = Issue_System(system);
  bool all_computer = false;
  if (!place || sector <= 0 || !place->Is_Space_Combat_Due(sector, all_computer)) return false;
  if (Issues_Simultaneous()) Add_Simultaneous_Combat(system, sector);
  return Launch_Space_Combat(system, sector, all_computer);
}

// Returns true on both paths, so the caller waits for the combat however it is run.
bool Launch_Space_Combat(std::int32_t system, std::int32_t sector, bool all_computer) {
  if (Background_Combat_Chosen(all_computer))
    Background_Combat_Running = Host().Start_Background_Space_Combat(system, sector, all_computer);
  else
    Host().Launch_Combat_Start_Dlg(system, sector);
  return true;
}

void Add_Simultaneous_Combat(std::int32_t system, std::int32_t sector) {
  Simultaneous_Combat_Table.push_back({system, sector});
}

// Done is returned even when no combat was due. In Apply_Result, Done removes or advances just
// this order, while Failed clears the whole queue. The group's step ends only if a combat was
// launched.
std::uint8_t Execute_Attack_Sector_Order(TSpace_Object_Pointer_List& group, std::int32_t system,
                                         std::int32_t sector) {
  if (group.Get_Count() == 0) return Order_Result_Failed;
  if (Launch_Space_Combat_If_Any(system, sector)) group.End_Step();
  return Order_Result_Done;
}

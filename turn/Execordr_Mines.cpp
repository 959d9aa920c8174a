// Mines in a sector entered during a movement phase: the sweepers of the
// arriving group clear what they can, the hostile mines left fire their
// units at random members, and every empire concerned is told.

#include <cmath>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/Whole_Numbers.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_SectorIssues.h"
#include "turn/Execordr_Texts.h"
#include "turn/Shpptlst.h"

namespace {

constexpr int Mines_Debug_Switch = 12;
constexpr int Mines_Debug_Category = 13;
constexpr std::uint16_t Ability_Mine_Sweeping = 186;
constexpr int Mine_Message_Value = 2;
constexpr std::uint8_t Mine_Entry_Kind = 23;
// "ExecOrdr" entries standing as placeholders in the mine reports.
constexpr int Exec_Text_Count = 7;
constexpr int Exec_Text_Count_Word = 8;
constexpr int Exec_Text_Swept_Total = 9;
constexpr int Exec_Text_Moving_Empire = 10;
constexpr int Exec_Text_Kills = 11;
constexpr int Exec_Text_Mines_Swept = 12;
// Log words: one and more vehicles, one and more mines; the message box.
constexpr int Word_One_Vehicle = 1, Word_Vehicles = 2, Word_One_Mine = 3, Word_Mines = 4;
constexpr int Word_Box_Title = 10, Word_Box_Text = 6, Word_Box_Losses = 7, Word_Box_Hit = 8,
              Word_Box_Swept = 9;
// Log messages: the group hit or not, its losses, mines swept; to a mine
// owner, its kills and its mines swept.
constexpr int Message_Hit = 19, Message_Not_Hit = 20, Message_Losses = 21, Message_Swept = 22;
constexpr int Message_Owner = 23, Message_Owner_Kills = 24, Message_Owner_Swept = 25;

// Whether movement debug lines are written: the lines that name a place
// are only put together then.
bool Debugging() {
  return Debug_Flags[Mines_Debug_Switch];
}

void Mines_Debug_Line(const std::string& text) {
  if (Debugging()) Write_Debug_Log_Line(Mines_Debug_Category, text);
}

// What happened in one sector, per empire 1..players (index 0 unused).
struct TMine_Tally {
  explicit TMine_Tally(int players)
      : Present(std::size_t(players) + 1),
        Met(std::size_t(players) + 1),
        Kills(std::size_t(players) + 1),
        Losses(std::size_t(players) + 1),
        Swept(std::size_t(players) + 1) {}
  std::vector<bool> Present, Met;
  std::vector<std::int32_t> Kills, Losses, Swept;
  bool Hostile_Met = false;
  bool Shot_Hit = false;
  std::int32_t Swept_Total = 0;
  std::uint16_t Moving = 0;
  bool Shown = false;

  int Players() const { return static_cast<int>(Present.size()) - 1; }
  bool Counts(std::uint16_t empire) const { return empire >= 1 && empire <= Players(); }
};

// Unit groups that take part in combat keep out of the mines' reach.
bool Can_Be_Hit_By_Mines(const TSpace_Object& object) {
  return !object.Is_Unit_Group_Kind() || object.Cannot_Enter_Combat();
}

bool Is_Pending_Deletion(std::int32_t id) {
  return Space_Object_List && Space_Object_List->Get_Pending_Deletions().Index_Of(id) > 0;
}

// The mines of the sector that are not yet destroyed.
void List_Mines(const TSystem& system, std::int32_t sector, TLongintList& mines) {
  system.Get_Sector_Mine_Layer_IDs(sector, mines);
  for (std::int32_t n = mines.Count(); n >= 1; --n)
    if (Is_Pending_Deletion(mines.Get_Item(n))) mines.Delete(n);
}

TEmpire* Find_Empire(std::uint16_t id) {
  return Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}

void Record_Destroyed(const TCargo_Item& item) {
  if (TVehicle_Design* design = item.Get_Unit_Design()) design->Get_Statistics().Add_Destroyed(1);
}

// A mine left without units is destroyed; one with units left works out
// its values again. Answers whether it is gone.
bool Settle_Mine(TSpace_Object& mine) {
  const TCargo_Item_List* cargo = mine.Get_Cargo();
  if (cargo && cargo->Count() > 0) {
    mine.Recalculate_Values();
    return false;
  }
  Space_Object_List->Mark_Object_For_Deletion(mine.Id);
  return true;
}

// The weapons of a unit of the design (their damage types and amounts)
// fire in order at the victim until it is destroyed; answers whether a shot
// hit. `destroyed` tells whether the victim died.
bool Fire_Unit(const TSpace_Object& mine, TVehicle_Design& design,
               const std::vector<std::uint16_t>& types, const std::vector<std::int32_t>& amounts,
               TSpace_Object& victim, bool& destroyed) {
  bool any_hit = false;
  destroyed = false;
  for (std::size_t n = 0;
       n < types.size() && n < amounts.size() && n < std::size_t(Mine_Shot_Limit) && !destroyed;
       ++n) {
    TDamage_Arguments shot;
    shot.Attacker_Id = mine.Id;
    shot.Damage_Type = types[n];
    shot.Amount = amounts[n];
    shot.Registry = Space_Object_List.get();
    bool hit = false;
    destroyed = victim.Apply_Damage(shot, hit);
    if (!hit) continue;
    design.Set_Seen_Turn(victim.Get_Owner_Empire(), Current_Turn_Number);
    any_hit = true;
  }
  return any_hit;
}

// The mine's units, at most the item limit, each fire at a random member
// that mines can hit; the units that hit are spent.
void Fire_Mine(TSpace_Object& mine, TSpace_Object_Pointer_List& group, TMine_Tally& tally) {
  TCargo_Item_List* cargo = mine.Get_Cargo();
  if (!cargo) return;
  const std::uint16_t owner = mine.Get_Owner_Empire();
  TLongintList spent;
  for (std::int32_t n = 1; n <= cargo->Count() && n <= Mine_Item_Limit && group.Get_Count() > 0;
       ++n) {
    const TCargo_Item& item = *cargo->Get_Item(n);
    TVehicle_Design* design = item.Get_Unit_Design();
    std::vector<std::uint16_t> types;
    std::vector<std::int32_t> amounts;
    if (design) design->Get_Weapon_Damage_Types(types, amounts);
    if (types.empty()) continue;
    const std::int32_t pick = Random_Integer(1, group.Get_Count());
    TSpace_Object& victim = *group.Get_Member(pick);
    if (!Can_Be_Hit_By_Mines(victim)) continue;
    bool destroyed = false;
    if (Fire_Unit(mine, *design, types, amounts, victim, destroyed)) {
      tally.Shot_Hit = true;
      spent.Add(item.Id);
    }
    if (!destroyed) continue;
    if (tally.Counts(owner)) ++tally.Kills[owner];
    if (tally.Counts(victim.Get_Owner_Empire())) ++tally.Losses[victim.Get_Owner_Empire()];
    group.Delete(pick);
  }
  for (std::int32_t n = 1; n <= spent.Count(); ++n) {
    if (const TCargo_Item* item = cargo->Get_Item_By_Id(spent.Get_Item(n))) Record_Destroyed(*item);
    cargo->Delete_Item_By_Id(spent.Get_Item(n));
  }
  Settle_Mine(mine);
}

// A count and the word that follows it: one or more.
TExec_Placeholders Counted(int count_text, std::int32_t count, int word_one, int word_more) {
  return {{count_text, Int_To_Text(count)},
          {Exec_Text_Count_Word, Log_Word(count == 1 ? word_one : word_more)}};
}

// The player sees a message box; true when it was shown.
bool Show_Mine_Message(const TMine_Tally& tally, const TExec_Placeholders& where) {
  if (!tally.Shown || !Host().Main_Screen_Exists()) return false;
  std::string text = Fill_Exec_Text(Log_Word(Word_Box_Text), where);
  const std::int32_t losses = tally.Counts(tally.Moving) ? tally.Losses[tally.Moving] : 0;
  if (losses > 0)
    text += " " + Fill_Exec_Text(Log_Word(Word_Box_Losses),
                                 Counted(Exec_Text_Count, losses, Word_One_Vehicle, Word_Vehicles));
  else if (tally.Shot_Hit)
    text += " " + Log_Word(Word_Box_Hit);
  if (tally.Swept_Total > 0)
    text += " " + Fill_Exec_Text(
                      Log_Word(Word_Box_Swept),
                      Counted(Exec_Text_Swept_Total, tally.Swept_Total, Word_One_Mine, Word_Mines));
  Host().Show_Message_With_Callback(Log_Word(Word_Box_Title), Fill_Exec_Text(text, where),
                                    Mine_Message_Value,
                                    [](int answer, int) { Sector_Issue_Message_Closed(answer); });
  return true;
}

// The entry of an empire whose vehicles entered the sector.
void Log_For_Present(std::uint16_t empire, const TMine_Tally& tally, std::int32_t system,
                     std::int32_t sector, const TExec_Placeholders& where) {
  const int message = tally.Shot_Hit ? Message_Hit : Message_Not_Hit;
  std::string text = Fill_Exec_Text(Log_Text(message), where);
  if (tally.Losses[empire] > 0)
    text += " " +
            Fill_Exec_Text(Log_Text(Message_Losses), Counted(Exec_Text_Count, tally.Losses[empire],
                                                             Word_One_Vehicle, Word_Vehicles));
  if (tally.Swept_Total > 0)
    text += " " + Fill_Exec_Text(
                      Log_Text(Message_Swept),
                      Counted(Exec_Text_Swept_Total, tally.Swept_Total, Word_One_Mine, Word_Mines));
  Add_Exec_Log_Entry(empire, system, sector, Fill_Exec_Text(Log_Title(message), where), text,
                     Mine_Entry_Kind);
}

// The entry of an empire whose mines fired or were swept.
void Log_For_Mine_Owner(std::uint16_t empire, const TMine_Tally& tally, std::int32_t system,
                        std::int32_t sector, TExec_Placeholders where) {
  where.push_back({Exec_Text_Moving_Empire, Find_Empire(tally.Moving)->Get_Empire_Full_Name()});
  std::string text = Fill_Exec_Text(Log_Text(Message_Owner), where);
  if (tally.Kills[empire] > 0)
    text += " " + Fill_Exec_Text(Log_Text(Message_Owner_Kills),
                                 Counted(Exec_Text_Kills, tally.Kills[empire], Word_One_Vehicle,
                                         Word_Vehicles));
  if (tally.Swept[empire] > 0)
    text += " " + Fill_Exec_Text(Log_Text(Message_Owner_Swept),
                                 Counted(Exec_Text_Mines_Swept, tally.Swept[empire], Word_One_Mine,
                                         Word_Mines));
  Add_Exec_Log_Entry(empire, system, sector, Fill_Exec_Text(Log_Title(Message_Owner), where), text,
                     Mine_Entry_Kind);
}

// Tells the player and the empires concerned; true when a message box now
// waits.
bool Report_Mine_Results(const TMine_Tally& tally, const TSystem& system, std::int32_t sector) {
  const TExec_Placeholders where = {{Exec_Text_Sector, TGame_Settings::Get_Sector_Text(sector)},
                                    {Exec_Text_System, system.Name}};
  const bool news = tally.Shot_Hit || tally.Swept_Total > 0;
  const bool waits = news && Show_Mine_Message(tally, where);
  if (news) {
    if (tally.Shown) Host().Request_Ship_List_Sector_Reload();
    for (std::uint16_t e = 1; e <= tally.Players(); ++e)
      if (tally.Present[e]) Log_For_Present(e, tally, system.ID, sector, where);
  }
  if (!Find_Empire(tally.Moving)) return waits;
  for (std::uint16_t e = 1; e <= tally.Players(); ++e)
    if (Find_Empire(e) &&
        (tally.Kills[e] > 0 || tally.Swept[e] > 0 || (tally.Met[e] && tally.Shot_Hit)))
      Log_For_Mine_Owner(e, tally, system.ID, sector, where);
  return waits;
}

// The known mined sectors of the empires present: the sector is added
// while mines stay there, and dropped once none is left.
void Update_Known_Mines(const TMine_Tally& tally, std::int32_t system, std::int32_t sector,
                        bool mines_left) {
  bool known = false;
  for (std::uint16_t e = 1; e <= tally.Players(); ++e) {
    TEmpire* empire = tally.Present[e] ? Find_Empire(e) : nullptr;
    if (!empire) continue;
    if (mines_left)
      empire->Add_Avoided_Warp_Point(system, sector);
    else
      known = empire->Remove_Avoided_Warp_Point(system, sector) || known;
  }
  if (known && tally.Shown) Host().Rebuild_System_View();
}

TMine_Tally Start_Tally(const TSpace_Object_Pointer_List& group) {
  TMine_Tally tally(Number_Of_Players);
  tally.Shown = Orders_Shown_To_Player();
  const TSpace_Object* first = group.Get_Member(1);
  tally.Moving = first ? first->Get_Owner_Empire() : std::uint16_t(Current_Empire_Number);
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n)
    if (const std::uint16_t owner = group.Get_Member(n)->Get_Owner_Empire(); tally.Counts(owner))
      tally.Present[owner] = true;
  return tally;
}

}  // namespace

bool Is_Hostile_Mine(const TSpace_Object* mine, const TSpace_Object_Pointer_List& group) {
  if (!mine || !mine->Can_Lay_Mines() || Is_Pending_Deletion(mine->Id)) return false;
  const std::uint16_t owner = mine->Get_Owner_Empire();
  const TEmpire* empire = Find_Empire(owner);
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n) {
    const std::uint16_t member_owner = group.Get_Member(n)->Get_Owner_Empire();
    std::uint8_t by = 0;
    if (member_owner == owner ||
        (empire && empire->Get_Political_Status().Check_Query_17(member_owner, by) != 0))
      return false;
  }
  return true;
}

std::int32_t Get_Mine_Sweeping_Value(const TSpace_Object& object) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  if (!System_List || owner == 0) return 0;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // The query only reads the object it names.
  galaxy.Set_Source(owner, object.System, object.Sector, Ability_Owner::Space_Object,
                    const_cast<TSpace_Object*>(&object));
  return Truncated_Longint(galaxy.Total(owner, Ability_Mine_Sweeping, 1, 0));
}

std::int32_t Sweep_Mines(std::int32_t system, std::int32_t sector,
                         TSpace_Object_Pointer_List& group, TLongintList& mines,
                         std::vector<std::int32_t>& swept) {
  const TSpace_Object* first = group.Get_Member(1);
  const TEmpire* moving =
      Find_Empire(first ? first->Get_Owner_Empire() : std::uint16_t(Current_Empire_Number));
  if (moving && group.Any_Member_Sweeps_Mines() && moving->Is_Route_Avoided(system, sector))
    group.Switch_Mode_Off_All();
  std::int32_t capacity = 0;
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n)
    if (TSpace_Object* member = group.Get_Member(n); member && !member->Is_Dormant())
      capacity += Get_Mine_Sweeping_Value(*member);
  std::int32_t total = 0;
  for (std::int32_t n = 1, visited = 0;
       n <= mines.Count() && capacity > 0 && visited < Swept_Mine_Object_Limit; ++visited) {
    TSpace_Object* mine = Space_Object_List->Get_Object_By_ID(mines.Get_Item(n));
    TCargo_Item_List* cargo = mine ? mine->Get_Cargo() : nullptr;
    if (!cargo || !Is_Hostile_Mine(mine, group)) {
      ++n;
      continue;
    }
    const std::uint16_t owner = mine->Get_Owner_Empire();
    if (swept.size() <= owner) swept.resize(std::size_t(owner) + 1);
    for (; cargo->Count() > 0 && capacity > 0; --capacity, ++total, ++swept[owner]) {
      Record_Destroyed(*cargo->Get_Item(1));
      cargo->Delete_Item(1);
    }
    if (Settle_Mine(*mine))
      mines.Delete(n);
    else
      ++n;
  }
  if (total > 0)
    if (TSystem* place = System_List->Get_System(system)) place->Update();
  return total;
}

bool Check_For_Mines_In_Sector(std::int32_t system, std::int32_t sector,
                               TSpace_Object_Pointer_List& group) {
  if (Debugging())
    Mines_Debug_Line("Check_For_Mines_In_Sector (start) - " + Int_To_Text(system) + ", " +
                     Int_To_Text(sector));
  TSystem* place = System_List ? System_List->Get_System(system) : nullptr;
  if (!place || !Space_Object_List) return false;
  TMine_Tally tally = Start_Tally(group);
  TLongintList mines;
  List_Mines(*place, sector, mines);
  bool waits = false;
  if (mines.Count() > 0) {
    tally.Swept_Total = Sweep_Mines(system, sector, group, mines, tally.Swept);
    tally.Swept.resize(tally.Present.size());
    for (std::int32_t n = 1; n <= mines.Count() && group.Get_Count() > 0; ++n) {
      TSpace_Object* mine = Space_Object_List->Get_Object_By_ID(mines.Get_Item(n));
      if (!Is_Hostile_Mine(mine, group)) continue;
      tally.Hostile_Met = true;
      if (tally.Counts(mine->Get_Owner_Empire())) tally.Met[mine->Get_Owner_Empire()] = true;
      Fire_Mine(*mine, group, tally);
    }
    if (tally.Shot_Hit && tally.Shown) Host().Play_Mine_Explosion(system, sector);
    if (tally.Shot_Hit || tally.Swept_Total > 0) {
      place->Update();
      Update_Known_Mines(tally, system, sector, true);
      if (tally.Shown) Host().Request_Ship_List_Sector_Reload();
    }
    if (tally.Hostile_Met || tally.Swept_Total > 0)
      waits = Report_Mine_Results(tally, *place, sector);
    // Sweeping and firing may have destroyed mines.
    List_Mines(*place, sector, mines);
  }
  if (mines.Count() == 0) Update_Known_Mines(tally, system, sector, false);
  group.Remove_Dead_Members();
  Mines_Debug_Line("Check_For_Mines_In_Sector (end)");
  return waits;
}

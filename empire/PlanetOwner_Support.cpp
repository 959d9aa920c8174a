// Population groups, colony settings, the colony cargo's record and the
// event-log entries about a planet.

#include "empire/PlanetOwner_Support.h"

#include <cmath>
#include <limits>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The default anger of a population group without game settings.
constexpr std::int32_t Standard_Anger = 25;

// The placeholder itself is looked up in the string table by section and entry, so callers name it
// by number and its wording lives only in the table.
std::string Replaced(std::string text, const TPlanet_Log_Text& r) {
  return Replace_Text(text, Colony_Rules::Text(r.Section, r.Entry), r.Value,
                      Replace_All | Replace_Ignore_Case);
}

}  // namespace

namespace Colony_Rules {

std::string Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

std::int32_t Default_Anger() {
  return Game_Settings ? Game_Settings->Start_Population : Standard_Anger;
}

// Items are numbered from 1, and an item that holds no population answers null and is skipped. The
// vector does not own the groups, so take the list anew after items are added to or deleted from
// the cargo.
std::vector<TCargo_Item_Population*> Groups(const TCargo_Item_List& cargo) {
  std::vector<TCargo_Item_Population*> groups;
  for (std::int32_t n = 1; n <= cargo.Count(); ++n)
    if (TCargo_Item_Population* group = cargo.Get_Item(n)->Population()) groups.push_back(group);
  return groups;
}

// The loop runs on after a match, so a later group replaces an earlier one: with races 3, 5, 3 the
// third group is the answer for race 3. Null when no group has the race.
const TCargo_Item_Population* Last_Group_Of_Race(const TCargo_Item_List& cargo,
                                                 std::uint16_t race) {
  const TCargo_Item_Population* last = nullptr;
  for (const TCargo_Item_Population* group : Groups(cargo))
    if (group->Race_Id == race) last = group;
  return last;
}

namespace {

// The strict comparison keeps the first of equal groups: amounts 40, 70, 70 give the second. The
// null test takes the first group whatever its amount, so a cargo whose groups are all empty still
// has a largest one.
const TCargo_Item_Population* Largest_Group(const TCargo_Item_List& cargo) {
  const TCargo_Item_Population* largest = nullptr;
  for (const TCargo_Item_Population* group : Groups(cargo))
    if (!largest || group->Amount > largest->Amount) largest = group;
  return largest;
}

}  // namespace

std::uint16_t Largest_Group_Race(const TCargo_Item_List& cargo) {
  const TCargo_Item_Population* group = Largest_Group(cargo);
  return group ? group->Race_Id : 0;
}

std::uint16_t Largest_Group_Empire(const TCargo_Item_List& cargo) {
  const TCargo_Item_Population* group = Largest_Group(cargo);
  return group ? group->Empire_Id : 0;
}

// Only these five values are carried into the new item; a value added to the group type must be
// passed on here too.
void Add_Group(TCargo_Item_List& cargo, const TCargo_Item_Population& group) {
  TCargo_Item item;
  item.Make_Population(group.Race_Id, group.Empire_Id, group.Amount, group.Happiness, group.Rate);
  cargo.Add_Item_Copy(item);
}

// Counting down keeps the numbers of the items still to be visited valid after a deletion.
// Counting up would step over the item that moves into the freed place.
void Remove_Empty_Groups(TCargo_Item_List& cargo) {
  for (std::int32_t n = cargo.Count(); n >= 1; --n)
    if (const TCargo_Item_Population* group = cargo.Get_Item(n)->Population();
        group && group->Amount <= 0)
      cargo.Delete_Item(n);
}

std::uint16_t Empire_Race(std::uint16_t empire) {
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  return owner ? owner->Race_Id : 0;
}

// Only the first empire's own status is asked, so the order of the arguments matters. Number 0
// stands for no empire and is not hostile to anyone.
bool Is_Hostile(std::uint16_t empire, std::uint16_t other) {
  const TEmpire* holder = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  return holder && other != 0 &&
         holder->Get_Political_Status().Is_Hostile_To(Political_Target_Empire, other);
}

}  // namespace Colony_Rules

namespace Colony_Cargo {

// The record is read into a local list first, so a read error or an unsound group leaves the
// caller's cargo untouched. Only EGame_Error is turned into false; other exceptions reach the
// caller.
bool Load(TCargo_Item_List& cargo, TReader& reader) {
  TCargo_Item_List loaded;
  try {
    loaded.Load(reader);
  } catch (const EGame_Error&) {
    return false;
  }
  // A colony's population is counted in 32 bits and never below zero.
  std::int64_t population = 0;
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(loaded)) {
    // The sum is kept in 64 bits and tested after each group: two groups of 2,000,000,000 make
    // 4,000,000,000, which 32 bits could not hold, and the record is refused.
    population += group->Amount;
    if (group->Amount < 0 || population > std::numeric_limits<std::int32_t>::max()) return false;
  }
  cargo.Assign(loaded, false);
  return true;
}

}  // namespace Colony_Cargo

void Fill_Log_Message(int message, std::span<const TPlanet_Log_Text> replacements,
                      std::string& title, std::string& text) {
  title = Main_Strings ? Main_Strings->Get_Log_Message_Title(message) : std::string();
  text = Main_Strings ? Main_Strings->Get_Log_Message_Text(message) : std::string();
  // Each replacement works on the result of the one before, so a value that contains a later
  // placeholder has that part replaced as well. The order of the list therefore matters.
  for (const TPlanet_Log_Text& r : replacements) {
    if (r.In_Title) title = Replaced(title, r);
    text = Replaced(text, r);
  }
}

void Write_Planet_Log(std::uint16_t empire, const TSpace_Object& place, int message,
                      std::initializer_list<TPlanet_Log_Text> replacements, std::uint8_t kind,
                      std::uint8_t category, const TPlanet_Log_Extras& extras) {
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  // Everything is tested before any text is built. Without a string table no entry is written,
  // rather than one with an empty title and text.
  if (!owner || owner->Eliminated || !Main_Strings) return;
  std::string title, text;
  Fill_Log_Message(message, replacements, title, text);
  owner->Get_Event_Log().Add_Entry(empire, place.System, place.Sector, title, text,
                                   extras.Picture_Mode, extras.Picture_1, extras.Picture_2,
                                   extras.Party_Kind, extras.Party_Id, kind, 2, category);
}

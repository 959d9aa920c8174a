// The things a package may hold: candidates by item kind for either side.

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Lists_LongIntList.h"
#include "empire/EmpireList.h"
#include "empire/Politics.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_TechArea.h"
#include "turn/GameOptions.h"

namespace {

constexpr std::uint8_t Fully_Seen = 3;

std::vector<std::int32_t> Ids(const TLongintList& list) {
  return std::vector<std::int32_t>(list.Items(), list.Items() + list.Count());
}

template <typename TName>
void Sort_By_Name(std::vector<std::int32_t>& ids, TName name) {
  std::stable_sort(ids.begin(), ids.end(), [&](std::int32_t a, std::int32_t b) {
    return Compare_Text_No_Case(name(a), name(b)) < 0;
  });
}

std::string Object_Name(std::int32_t id) {
  const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
  return object ? object->Get_Name() : std::string{};
}

// Drops the objects the own side sees as the test says.
template <typename TTest>
void Drop_By_Sight(std::vector<std::int32_t>& ids, const TEmpire& own, TTest drop) {
  std::erase_if(ids, [&](std::int32_t id) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
    return !object || drop(object->Get_Visibility(own.Id));
  });
}

std::vector<std::int32_t> Explored_Systems(const TEmpire& own) {
  std::vector<std::int32_t> ids;
  for (int id = 1; id <= System_List->Get_Count(); ++id) {
    TSystem* system = System_List->Get_System(id);
    if (system && system->Is_Explored_By_Player(own.Id)) ids.push_back(id);
  }
  Sort_By_Name(ids, [](std::int32_t id) { return System_List->Get_System(id)->Name; });
  return ids;
}

std::vector<std::int32_t> Tech_Areas(const TEmpire& side, bool own_items) {
  std::vector<std::int32_t> ids;
  if (!Game_Options || !Game_Options->Tech_Areas_In_Packages) return ids;
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    const bool fits = own_items ? side.Get_Research().Get_Tech_Level(area) > 0
                                : side.Get_Research().Is_Area_Allowed(area, side.Get_Race());
    if (fits) ids.push_back(area);
  }
  Sort_By_Name(ids, [](std::int32_t area) { return Get_Tech_Area(area)->Name; });
  return ids;
}

std::vector<std::int32_t> Candidates(const TEmpire& own, const TEmpire& side, bool own_items,
                                     std::uint8_t other_kind, std::int32_t other_id,
                                     std::uint8_t item_kind) {
  TLongintList list;
  std::vector<std::int32_t> ids;
  switch (item_kind) {
    case Package_Item::System:
    case Package_Item::System_Map:
      return System_List ? Explored_Systems(own) : ids;
    case Package_Item::Planet:
      if (!System_List || !Space_Object_List) return ids;
      System_List->Get_Player_Colony_IDs(side.Id, list);
      ids = Ids(list);
      // Of the other side's planets, those seen only in part are left out.
      if (!own_items)
        Drop_By_Sight(ids, own, [](std::uint8_t seen) { return seen == 1 || seen == 2; });
      Sort_By_Name(ids, Object_Name);
      return ids;
    case Package_Item::Resource:
      return {1, 2, 3};
    case Package_Item::Tech_Area:
      return Tech_Areas(own, own_items);
    case Package_Item::Ship:
      if (!System_List || !Space_Object_List) return ids;
      System_List->Get_Player_Vehicle_IDs(side.Id, list);
      ids = Ids(list);
      std::erase_if(ids, [](std::int32_t id) {
        const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
        return !object || object->Is_Unit_Group_Kind();
      });
      if (!own_items) Drop_By_Sight(ids, own, [](std::uint8_t seen) { return seen != Fully_Seen; });
      Sort_By_Name(ids, Object_Name);
      return ids;
    case Package_Item::Contact:
      for (std::uint16_t n : own.Get_Politics().Get_Contacted_Empires())
        if (n != own.Id && !(other_kind == Party_Empire && n == other_id)) ids.push_back(n);
      return ids;
    default:
      return ids;
  }
}

}  // namespace

std::vector<std::int32_t> Get_Package_Candidates(std::uint8_t own_kind, std::int32_t own_id,
                                                 std::uint8_t other_kind, std::int32_t other_id,
                                                 std::uint8_t item_kind, bool own_items,
                                                 bool add_any) {
  // The members of an alliance side cannot be gathered here yet.
  const TEmpire* own = Party_Empire_Object(own_kind, own_id);
  const TEmpire* side = own_items ? own : Party_Empire_Object(other_kind, other_id);
  if (!own || !side) return {};
  std::vector<std::int32_t> ids =
      Candidates(*own, *side, own_items, other_kind, other_id, item_kind);
  const bool takes_any = item_kind == Package_Item::Planet || item_kind == Package_Item::Ship ||
                         item_kind == Package_Item::System_Map ||
                         item_kind == Package_Item::Contact ||
                         (item_kind == Package_Item::Tech_Area && Game_Options &&
                          Game_Options->Tech_Areas_In_Packages);
  if (takes_any && !own_items && add_any) ids.insert(ids.begin(), Package_Item::Any);
  return ids;
}

// The things a package may hold: candidates by item kind for either side.

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Lists_LongIntList.h"
#include "empire/Alliance.h"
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

// One side of a package: an empire or an alliance.
struct TSide {
  const TEmpire* Empire = nullptr;
  const TAlliance_Obj* Alliance = nullptr;

  bool Exists() const { return Empire || Alliance; }
  // What the side sees of the object: an empire's sight, an alliance's
  // members' best.
  std::uint8_t Sight_Of(TSpace_Object& object) const {
    return Empire ? object.Get_Visibility(Empire->Id)
                  : object.Get_Alliance_Visibility(Alliance->Get_Id());
  }
  bool Knows_System(TSystem& system, std::int32_t id) const {
    return Empire ? system.Is_Explored_By_Player(Empire->Id) : Alliance->Member_Knows_System(id);
  }
};

TSide Side_Of(std::uint8_t kind, std::int32_t id) {
  return {Party_Empire_Object(kind, id), Party_Alliance_Object(kind, id)};
}

// Drops the objects the own side sees as the test says.
template <typename TTest>
void Drop_By_Sight(std::vector<std::int32_t>& ids, const TSide& own, TTest drop) {
  std::erase_if(ids, [&](std::int32_t id) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
    return !object || drop(own.Sight_Of(*object));
  });
}

std::vector<std::int32_t> Explored_Systems(const TSide& own) {
  std::vector<std::int32_t> ids;
  for (int id = 1; id <= System_List->Get_Count(); ++id) {
    TSystem* system = System_List->Get_System(id);
    if (system && own.Knows_System(*system, id)) ids.push_back(id);
  }
  Sort_By_Name(ids, [](std::int32_t id) { return System_List->Get_System(id)->Name; });
  return ids;
}

// With own items the areas the side has a level in, else those it may
// research; an alliance by its members.
bool Area_Fits(const TSide& side, int area, bool own_items) {
  if (side.Alliance)
    return own_items ? side.Alliance->Get_Best_Tech_Level(area) > 0
                     : side.Alliance->Any_Member_Can_Research(area);
  return own_items ? side.Empire->Get_Research().Get_Tech_Level(area) > 0
                   : side.Empire->Get_Research().Is_Area_Allowed(area, side.Empire->Get_Race());
}

std::vector<std::int32_t> Side_Tech_Areas(const TSide& side, bool own_items) {
  std::vector<std::int32_t> ids;
  if (!Game_Options || !Game_Options->Tech_Areas_In_Packages) return ids;
  for (int area = 1; area <= Tech_Area_Count; ++area)
    if (Area_Fits(side, area, own_items)) ids.push_back(area);
  Sort_By_Name(ids, [](std::int32_t area) { return Get_Tech_Area(area)->Name; });
  return ids;
}

// The planets the side colonised, or its vehicles over the systems it
// explored; an alliance's members' in member order.
std::vector<std::int32_t> Side_Objects(const TSide& side, bool colonies) {
  TLongintList list;
  if (side.Alliance && colonies) side.Alliance->Get_Member_Colony_Ids(list);
  if (side.Alliance && !colonies) side.Alliance->Get_Member_Vehicle_Ids(list);
  if (side.Empire && colonies) System_List->Get_Player_Colony_IDs(side.Empire->Id, list);
  if (side.Empire && !colonies) System_List->Get_Player_Vehicle_IDs(side.Empire->Id, list);
  return Ids(list);
}

// The empires the own side has contact with: an empire's own contacts but
// itself, an alliance's members' (each once), never the other empire.
std::vector<std::int32_t> Contacts(const TSide& own, std::uint8_t other_kind,
                                   std::int32_t other_id) {
  std::vector<std::uint16_t> found;
  if (own.Empire) found = own.Empire->Get_Politics().Get_Contacted_Empires();
  for (int n = 1; own.Alliance && n <= own.Alliance->Get_Member_Count(); ++n)
    if (const TEmpire* member = Party_Empire_Object(Party_Empire, own.Alliance->Get_Member_Id(n)))
      for (const std::uint16_t contact : member->Get_Politics().Get_Contacted_Empires())
        if (std::find(found.begin(), found.end(), contact) == found.end()) found.push_back(contact);
  std::vector<std::int32_t> ids;
  for (const std::uint16_t n : found)
    if (!(own.Empire && n == own.Empire->Id) && !(other_kind == Party_Empire && n == other_id))
      ids.push_back(n);
  return ids;
}

std::vector<std::int32_t> Candidates(const TSide& own, const TSide& side, bool own_items,
                                     std::uint8_t other_kind, std::int32_t other_id,
                                     std::uint8_t item_kind) {
  std::vector<std::int32_t> ids;
  switch (item_kind) {
    case Package_Item::System:
    case Package_Item::System_Map:
      return System_List ? Explored_Systems(own) : ids;
    case Package_Item::Planet:
      if (!System_List || !Space_Object_List) return ids;
      ids = Side_Objects(side, true);
      // Of the other side's planets, those seen only in part are left out.
      if (!own_items)
        Drop_By_Sight(ids, own, [](std::uint8_t seen) { return seen == 1 || seen == 2; });
      Sort_By_Name(ids, Object_Name);
      return ids;
    case Package_Item::Resource:
      return {1, 2, 3};
    case Package_Item::Tech_Area:
      return Side_Tech_Areas(own, own_items);
    case Package_Item::Ship:
      if (!System_List || !Space_Object_List) return ids;
      ids = Side_Objects(side, false);
      std::erase_if(ids, [](std::int32_t id) {
        const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
        return !object || object->Is_Unit_Group_Kind();
      });
      if (!own_items) Drop_By_Sight(ids, own, [](std::uint8_t seen) { return seen != Fully_Seen; });
      Sort_By_Name(ids, Object_Name);
      return ids;
    case Package_Item::Contact:
      return Contacts(own, other_kind, other_id);
    default:
      return ids;
  }
}

}  // namespace

std::vector<std::int32_t> Get_Package_Candidates(std::uint8_t own_kind, std::int32_t own_id,
                                                 std::uint8_t other_kind, std::int32_t other_id,
                                                 std::uint8_t item_kind, bool own_items,
                                                 bool add_any) {
  const TSide own = Side_Of(own_kind, own_id);
  const TSide side = own_items ? own : Side_Of(other_kind, other_id);
  if (!own.Exists() || !side.Exists()) return {};
  std::vector<std::int32_t> ids = Candidates(own, side, own_items, other_kind, other_id, item_kind);
  const bool takes_any = item_kind == Package_Item::Planet || item_kind == Package_Item::Ship ||
                         item_kind == Package_Item::System_Map ||
                         item_kind == Package_Item::Contact ||
                         (item_kind == Package_Item::Tech_Area && Game_Options &&
                          Game_Options->Tech_Areas_In_Packages);
  if (takes_any && !own_items && add_any) ids.insert(ids.begin(), Package_Item::Any);
  return ids;
}

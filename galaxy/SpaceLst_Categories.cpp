// What the space-object registry lists for the ships window by category,
// and the units the player's unit groups carry in one sector.

#include <algorithm>

#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"

namespace {

// Whether the vehicle passes the category for the player.
bool In_Vehicle_Category(TSpace_Object& vehicle, std::uint16_t player, int category,
                         const TEmpire& empire) {
  const std::uint16_t owner = vehicle.Get_Owner_Empire();
  const bool ship = vehicle.Get_Kind() == Space_Object_Kind::Ship;
  const bool own = owner == player && vehicle.Is_Order_Holder();
  const bool other = owner != 0 && owner != player && vehicle.Is_Order_Holder();
  const TPolitical_Status& status = empire.Get_Political_Status();
  switch (category) {
    case 1:
      return true;
    case 2:
      return own && ship;
    case 3:
      return own && !ship;
    case 4:
      return own && ship && vehicle.Get_Fleet() != 0;
    case 5:
    case 6:
      return other && ship == (category == 5) &&
             status.Is_Friendly_To(Political_Target_Empire, owner);
    case 7:
    case 8:
      return other && ship == (category == 7) &&
             status.Is_Hostile_To(Political_Target_Empire, owner);
    default:
      return false;
  }
}

}  // namespace

void TSpace_Object_List::Get_Vehicle_Category_IDs(std::uint16_t player, int category,
                                                  TLongintList& ids) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  m_collect(ids, [&](TSpace_Object& object) {
    const std::uint8_t kind = object.Get_Kind();
    return empire && (kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group) &&
           object.Get_Visibility(player) >= 2 &&
           In_Vehicle_Category(object, player, category, *empire);
  });
}

void TSpace_Object_List::Count_Unit_Types_In_Sector(std::uint16_t player, std::int32_t system,
                                                    std::int32_t sector,
                                                    std::vector<std::int32_t>& counts) const {
  std::fill(counts.begin(), counts.end(), 0);
  m_for_each_of_kind(player, Space_Object_Kind::Unit_Group, [&](TSpace_Object& group) {
    if (group.System == system && group.Sector == sector && group.Get_Cargo())
      group.Get_Cargo()->Count_Units_By_Type_Number(counts);
  });
}

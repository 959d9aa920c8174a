// Values that empires read of a ship or unit group, its structure text and
// the texts of its hold.

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "empire/CargoItemList.h"
#include "galaxy/SolarSystem_Reach.h"
#include "galaxy/SpaceObject_ShipBase.h"

namespace {

constexpr std::uint16_t Ability_76 = 76, Ability_Empire_Mark = 138;
// A vehicle's hold has no room for facilities.
constexpr const char* No_Facility_Space = "0 / 0";

}  // namespace

std::uint16_t TShipBase::Get_Ability_76_Amount() const {
  const float highest = const_cast<TShipBase*>(this)->Get_Abilities().Get_Ability_Highest(
      Get_Owner_Empire(), Ability_76, 1, 0);
  const auto amount = static_cast<std::uint16_t>(std::clamp(std::trunc(highest), 0.0F, 65535.0F));
  return amount != 0 ? amount : 1;
}

bool TShipBase::Get_Empire_Value_B(std::uint16_t player) const {
  return Player_Range_Reaches(player, System, Sector);
}

bool TShipBase::Get_Empire_Value_C() const {
  return const_cast<TShipBase*>(this)->Get_Abilities().Has_Ability_Of_Type(Get_Owner_Empire(),
                                                                           Ability_Empire_Mark);
}

std::string TShipBase::Get_Structure_Text() const {
  return Int_To_Text(Get_Damage()) + "/" + Int_To_Text(Get_Maximum_Structure());
}

void TShipBase::Fill_Cargo_Texts(TText_List& list) {
  if (TCargo_Item_List* cargo = Get_Cargo()) cargo->Fill_Description_Lines(list);
}

std::string TShipBase::Get_Facility_Space_Text() const {
  return No_Facility_Space;
}

// Movement points and movement credit of ships and unit groups.

#include "galaxy/SpaceObject_ShipBase.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/VehicleDesign.h"
#include "galaxy/ShpOrder.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

// Credit this close below a whole point counts as the point.
constexpr double Credit_Tolerance = 0.01;

}  // namespace

std::uint16_t TShipBase::Get_Vehicle_Size_Number() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Index : 0;
}

void TShipBase::Add_Movement(std::int32_t points) {
  Movement_Left = static_cast<std::uint16_t>(
      std::clamp<std::int64_t>(std::int64_t{Movement_Left} + points, 0, 65535));
}

bool TShipBase::Has_Movement_Credit(std::uint8_t phase) {
  if (Movement_Credit + Credit_Tolerance >= 1.0) return true;
  const TOrders_List* orders = Get_Orders();
  return phase == 1 && Get_Movement_Maximum() == 0 && orders && orders->Get_Count() > 0;
}

void TShipBase::Add_Phase_Credit(std::uint8_t phases, std::int32_t& bound,
                                 TFleet_Speed_Table& speeds) {
  if (Movement_Left == 0 || phases == 0) return;
  double speed = Movement_Maximum;
  const std::uint16_t fleet = Get_Fleet();
  const std::uint16_t owner = Get_Owner_Empire();
  if (fleet != 0 && owner != 0 && fleet <= bound && owner < speeds.size() &&
      fleet < speeds[owner].size() && speeds[owner][fleet] >= 0)
    speed = speeds[owner][fleet];
  Movement_Credit += speed / phases;
}

// Spent under the same tolerance that made the vehicle ready, so that a sum
// of tenths that falls just short of 1 does not earn a second step.
void TShipBase::Spend_Movement_Credit() {
  if (Movement_Credit + Credit_Tolerance < 1.0) return;
  Movement_Credit -= 1;
  Update_At_Location();
}

std::string TShipBase::Get_Movement_Text() const {
  return Int_To_Text(Movement_Left) + "/" + Int_To_Text(Movement_Maximum);
}

void TShipBase::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TSpace_Object::Copy_From(source, new_id);
  const auto& other = dynamic_cast<const TShipBase&>(source);
  Movement_Left = other.Movement_Left;
  Movement_Maximum = other.Movement_Maximum;
  Movement_Credit = other.Movement_Credit;
}

void TShipBase::Get_Scrap_Value(TResource_Amounts& amounts) {
  constexpr int Vehicle_Cost_Kind = 1;
  TFour_Reals modifiers{};
  Get_Scrap_Modifiers(modifiers);
  const TCargo_Cost_Percentages percentages{float(modifiers[0]), float(modifiers[1]),
                                            float(modifiers[2]), float(modifiers[3])};
  const TCargo_Item_List* cargo = Get_Cargo();
  amounts = cargo ? cargo->Get_Scrap_Value(Get_Owner_Empire(), percentages) : TResource_Amounts{};
  const TVehicle_Design* design = Get_Vehicle_Design();
  const TEmpire* owner = Get_Owner_Empire_Object();
  if (!design || !owner) return;
  const TResource_Amounts own =
      owner->Get_Scrap_Return(design->Cost, Vehicle_Cost_Kind, Cargo_Whole(modifiers[0]));
  for (std::size_t n = 0; n < amounts.size(); ++n) amounts[n] += own[n];
}

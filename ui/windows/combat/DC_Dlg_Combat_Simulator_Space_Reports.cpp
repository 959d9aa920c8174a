// The space combat simulator's reports: what a right click on an item of
// either list shows.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"

namespace {

constexpr std::uint8_t Design_Report_Kind = 12;

// The kind is stored as the item's text. Unreadable text gives 0, which equals none of the item
// kinds, as those start at 1.
int Item_Kind(const TDC_List& list, std::int32_t n) {
  return Try_Text_To_Int(list.Get_Item_Text(n)).value_or(0);
}

std::int32_t Item_Value(const TDC_List& list, std::int32_t n) {
  return Try_Text_To_Int(list.Get_Item_Key(n)).value_or(0);
}

const TSpace_Object* Reported_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

}  // namespace

// Items count from 1: with five items, 1 to 5 are accepted, while 0 and 6 give no report.
std::optional<TReport_Request> TDC_Dlg_Combat_Simulator_Space::Design_Item_Report(
    std::int32_t n) const {
  if (!f_designs || n < 1 || n > f_designs->Get_Item_Count()) return std::nullopt;
  const int kind = Item_Kind(*f_designs, n);
  // Read before the kind is checked, which does no harm: a key of plain words just becomes 0, and
  // headings never use the value.
  const std::int32_t value = Item_Value(*f_designs, n);
  if (kind == Vehicle_Item) {
    const TVehicle_Design* design =
        Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(value) : nullptr;
    if (!design) return std::nullopt;
    TReport_Request request;
    request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
    request.Owning_Empire = std::uint16_t(design->Empire_Id);
    request.Report_Kind = Design_Report_Kind;
    request.Object_Id = design->Id;
    return request;
  }
  // If the object is gone, control falls through to the empty result below.
  if (kind == Stellar_Item)
    if (const TSpace_Object* object = Reported_Object(value))
      return Object_Report_Request(*object, std::uint16_t(Current_Empire_Number));
  return std::nullopt;
}

std::optional<TReport_Request> TDC_Dlg_Combat_Simulator_Space::Vehicle_Item_Report(
    std::int32_t n) const {
  // The order matters: the list pointer and the range are tested before Item_Kind reads the item.
  if (!f_vehicles || n < 1 || n > f_vehicles->Get_Item_Count() ||
      Item_Kind(*f_vehicles, n) != Vehicle_Item)
    return std::nullopt;
  const TSpace_Object* object = Reported_Object(Item_Value(*f_vehicles, n));
  if (!object) return std::nullopt;
  // The report is requested for the object's owner, not for the current empire as in the designs
  // list, so each side's objects are shown as that side sees them.
  return Object_Report_Request(*object, object->Get_Owner_Empire());
}

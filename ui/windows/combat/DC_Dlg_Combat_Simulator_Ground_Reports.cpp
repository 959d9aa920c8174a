// The ground combat simulator's reports: what a right click on a planet or
// on a line of the planet copy shows.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Ground.h"

namespace {

// The report kinds go into a request as they stand. Population, facility and unit lines each fill
// a different set of the request's fields.
constexpr std::uint8_t Facility_Report_Kind = 3, Race_Report_Kind = 22, Unit_Report_Kind = 34;
// A list line is told apart by its text. On the items list the text "-1" marks the planet's own
// line and its key is the planet's id; another line's text is the planet's id and its key the
// cargo index. So text "57" with key "3" means the third cargo item of planet 57.
constexpr int Planet_Line_Kind = -1, Planet_Kind = 1;

// Unreadable text counts as 0, and ids below 1 give null, so callers need a single null test.
const TSpace_Object* Reported_Planet(const std::string& id) {
  const std::int32_t value = Try_Text_To_Int(id).value_or(0);
  return Space_Object_List && value > 0 ? Space_Object_List->Get_Object_By_ID(value) : nullptr;
}

// The item's own report at the planet; none for supplies and ordnance.
std::optional<TReport_Request> Cargo_Report(const TCargo_Item& item, const TSpace_Object& planet) {
  TReport_Request request;
  request.Viewing_Empire = planet.Get_Owner_Empire();
  request.Owning_Empire = planet.Get_Owner_Empire();
  request.Value_1 = planet.System;
  request.Value_2 = planet.Sector;
  switch (item.Get_Kind()) {
    case Cargo_Kind::Population:
      request.Report_Kind = Race_Report_Kind;
      request.Owning_Empire = std::uint16_t(item.Get_Owner_Id());
      request.Object_Id = item.Get_Type_Object_Id();
      request.Value_3 = item.Get_Owner_Id();
      return request;
    // Here Object_Id is the facility and the planet goes into Value_3. For a unit it is the other
    // way round: Object_Id is the planet and Word_Value picks the unit in it.
    case Cargo_Kind::Facility: {
      std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
      item.Get_Facility_Details(facility_id, level, damage, structure);
      request.Report_Kind = Facility_Report_Kind;
      request.Object_Id = facility_id;
      request.Word_Value = std::uint16_t(level);
      request.Value_3 = planet.Id;
      return request;
    }
    case Cargo_Kind::Unit:
      request.Report_Kind = Unit_Report_Kind;
      request.Owning_Empire = std::uint16_t(item.Get_Owner_Id());
      request.Object_Id = planet.Id;
      request.Word_Value = std::uint16_t(item.Id);
      return request;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Items count from 1. A line whose text is not the planet kind gives no report, so its key is not
// read as a planet id.
std::optional<TReport_Request> TDC_Dlg_Combat_Simulator_Ground::Planet_Item_Report(
    std::int32_t n) const {
  if (!f_planets || n < 1 || n > f_planets->Get_Item_Count() ||
      f_planets->Get_Item_Text(n) != Int_To_Text(Planet_Kind))
    return std::nullopt;
  const TSpace_Object* planet = Reported_Planet(f_planets->Get_Item_Key(n));
  if (!planet) return std::nullopt;
  return Object_Report_Request(*planet, std::uint16_t(Current_Empire_Number));
}

std::optional<TReport_Request> TDC_Dlg_Combat_Simulator_Ground::Cargo_Item_Report(
    std::int32_t n) const {
  if (!f_items || n < 1 || n > f_items->Get_Item_Count()) return std::nullopt;
  const std::string text = f_items->Get_Item_Text(n);
  if (text == Int_To_Text(Planet_Line_Kind)) {
    const TSpace_Object* planet = Reported_Planet(f_items->Get_Item_Key(n));
    if (!planet) return std::nullopt;
    return Object_Report_Request(*planet, planet->Get_Owner_Empire());
  }
  const TSpace_Object* planet = Reported_Planet(text);
  const TCargo_Item_List* cargo = planet ? planet->Get_Cargo() : nullptr;
  const std::int32_t index = Try_Text_To_Int(f_items->Get_Item_Key(n)).value_or(0);
  // The index was stored when the line was made, so it is checked against the cargo as it is now.
  if (!cargo || index < 1 || index > cargo->Count()) return std::nullopt;
  return Cargo_Report(*cargo->Get_Item(index), *planet);
}

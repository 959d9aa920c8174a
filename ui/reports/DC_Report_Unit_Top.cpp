// The unit top panel: the carrier and the item found again on each refresh,
// what the viewer may see of a unit (the carrier's sight, its scan
// blocking), the size text, the damage and its colour, the strategy for the
// owner, and the scrap value and net output computed once per Set_Object.
#include "ui/reports/DC_Report_Unit_Top.h"

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Builds the texts of a unit's top panel from a carrier id and a cargo item id, looking both up
// again on each refresh. Set_Object is the entry point: it resets the state, settles what the
// viewer may see, reads the costs and then updates the values. Timer_Step repeats only that last
// update, so name, damage and texts follow the game while access and costs stay as Set_Object left
// them. Read_Values collects the figures and Measure_Texts turns them into placed texts.
constexpr int Unit_Help_Group = 87;
constexpr std::uint8_t Unit_Report_Kind = 34;
constexpr int Unit_Size_Text = 2;
constexpr std::int32_t Unit_Row_1 = 28, Unit_Row_2 = 70, Unit_Row_3 = 92, Unit_Row_4 = 117;
// Right edges shared by the scrap row and the net row, so the two figures of one resource line up.
// Unit_Colours runs in the same order.
constexpr std::array<std::int32_t, 3> Unit_Columns{334, 408, 482};
constexpr std::array<int, 3> Unit_Colours{27, 28, 29};

struct TUnit_Top_Region {
  int Entry;
  std::int32_t Left, Top, Width, Height;
};

// Left, top, width and height are panel coordinates. The texts are centred on these boxes: 137 +
// 174 / 2 = 224 is the centre used for the unit's name.
constexpr std::array<TUnit_Top_Region, 8> Unit_Regions{{{2, 6, 6, 128, 128},
                                                        {3, 137, 4, 174, 41},
                                                        {4, 312, 4, 175, 41},
                                                        {5, 137, 46, 48, 42},
                                                        {6, 186, 46, 125, 42},
                                                        {18, 312, 46, 175, 42},
                                                        {7, 137, 89, 350, 23},
                                                        {8, 137, 113, 350, 23}}};

TCargo_Cost_Percentages Unit_Top_Percentages(const TFour_Reals& modifiers) {
  return {float(modifiers[0]), float(modifiers[1]), float(modifiers[2]), float(modifiers[3])};
}

// The vehicle size's name and the design's total space with its unit;
// empty without a size or a design.
std::string Unit_Top_Size_Text(const TCargo_Item& item) {
  const TVehicle_Size* size = item.Get_Unit_Vehicle_Size();
  const TVehicle_Design* design = item.Get_Unit_Design();
  if (!size || !design) return {};
  // For a size named Small and a space of 100 this starts with "Small (100". Whatever follows the
  // number, the closing bracket included, must come from the main string.
  return size->Name + " (" + Int_To_Text(design->Total_Tonnage_Space) +
         Main_Strings_Text(Sec::DC_Report_Vehicle_Design, Unit_Size_Text);
}

}  // namespace

TDC_Report_Unit_Top::TDC_Report_Unit_Top(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Top_Base(
          direct_x, main_form,
          {"TDC_Report_Unit_Top", "Dlg_Report_Unit_Top.bmp", Unit_Report_Kind, 500, false}) {}

TSpace_Object* TDC_Report_Unit_Top::Carrier() const {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(f_carrier_id) : nullptr;
}

// Null when the carrier, its cargo list or the item is missing. An item found therefore means the
// carrier exists too, which Set_Object relies on when it dereferences carrier.
TCargo_Item* TDC_Report_Unit_Top::Find_Item() const {
  const TSpace_Object* carrier = Carrier();
  const TCargo_Item_List* cargo = carrier ? carrier->Get_Cargo() : nullptr;
  return cargo ? cargo->Get_Item_By_Id(f_item_id) : nullptr;
}

void TDC_Report_Unit_Top::Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click,
                                     std::int32_t item_id, std::int32_t carrier_id) {
  Clear_Help_Area_Regions();
  for (const TUnit_Top_Region& r : Unit_Regions)
    Add_Help_Area_Region(1, Unit_Help_Group, r.Entry, std::string(), 0, r.Left, r.Top, r.Width,
                         r.Height);
  Set_Viewer(player, full_view);
  f_carrier_id = carrier_id;
  f_item_id = item_id;
  f_object_id = carrier_id;
  // Details and costs are reset before the early return below, so a missing item does not keep the
  // previous unit's.
  f_details = false;
  f_no_click = no_click != 0;
  f_scrap.fill(0);
  f_net.fill(0);
  TSpace_Object* carrier = Carrier();
  const TCargo_Item* item = Find_Item();
  f_found = item != nullptr;
  if (!f_found) return;
  f_owner = item->Get_Owner_Id();
  const std::uint16_t alliance = Alliance_Of(f_owner);
  // Stays 0 for the viewer's own unit, an owner without an alliance, or one in the viewer's
  // alliance. Owner alliance 3 against viewer alliance 2 gives 3; 3 against 3 gives 0.
  f_owner_alliance =
      alliance != 0 && f_owner != player && alliance != f_viewer_alliance ? alliance : 0;
  f_system = carrier->System;
  f_sector = carrier->Sector;
  f_visibility = carrier->Get_Visibility(player);
  Load_Portrait(item->Get_Picture_File(2));
  const std::string zoom = item->Get_Portrait_File(2);
  // The enlarged picture is offered only if its file exists, over the same 128 x 128 square as the
  // first help region.
  if (!zoom.empty() && File_Exists(zoom))
    Add_Help_Area_Region(2, 0, 0, zoom, carrier_id, 6, 6, 128, 128);
  // Needs f_owner, which was set above, because both cost calculations take the owner.
  Read_Costs(*carrier, *item);
  // Ownership is tested first, so a blocking carrier does not hide the viewer's own unit.
  if (f_owner == player)
    f_details = true;
  else if (carrier->Get_Empire_Value_B(player))
    f_details = !carrier->Get_Empire_Value_C();
  // Detail raises the visibility to 3, whatever the carrier's own value was. This and f_details
  // must be settled before the update, as Measure_Texts picks its rows by f_details.
  if (f_details) f_visibility = 3;
  Update_Values();
}

void TDC_Report_Unit_Top::Read_Costs(TSpace_Object& carrier, const TCargo_Item& item) {
  TFour_Reals upkeep_modifiers{}, scrap_modifiers{};
  carrier.Get_Maintenance_Modifiers(upkeep_modifiers);
  carrier.Get_Scrap_Modifiers(scrap_modifiers);
  const TResource_Amounts upkeep = item.Get_Upkeep(f_owner, Unit_Top_Percentages(upkeep_modifiers));
  const TResource_Amounts scrap =
      item.Get_Scrap_Value(f_owner, Unit_Top_Percentages(scrap_modifiers));
  for (std::size_t n = 0; n < 3; ++n) {
    // Upkeep counts as a loss, so 12 becomes -12. Subtracting from 0 also keeps an upkeep of zero
    // from turning into a negative zero.
    f_net[n] = 0 - double(upkeep[n]);
    f_scrap[n] = std::int32_t(scrap[n]);
  }
}

bool TDC_Report_Unit_Top::Read_Values() {
  const TCargo_Item* item = Find_Item();
  // When the item has gone, name, damage and texts keep their last values and the caller learns of
  // it from the false result.
  if (!item) return false;
  f_name = item->Get_Description();
  f_damage_percent =
      TDC_Report_Vehicle_Top::Damage_Percent(item->Get_Damage(), item->Get_Max_Structure());
  Measure_Texts(*item);
  return true;
}

void TDC_Report_Unit_Top::Measure_Texts(const TCargo_Item& item) {
  using A = TText_Align;
  f_texts.clear();
  f_texts.push_back(Place_Text(item.Get_Unit_Name(), A::Centre, 224, Unit_Row_1, 174));
  f_texts.push_back(Place_Text(Unit_Top_Size_Text(item), A::Centre, 399, Unit_Row_1, 175));
  // Without detail only the unit's name and its size are shown.
  if (!f_details) return;
  const auto coloured = [this](TTop_Panel_Text text, std::uint32_t colour) {
    text.Own_Colour = false;
    text.Colour = colour;
    f_texts.push_back(std::move(text));
  };
  coloured(Place_Text(Int_To_Text(f_damage_percent) + "%", A::Centre, 161, Unit_Row_2, 174),
           TDisplay_Object::Damage_Percent_Color(f_damage_percent));
  const TVehicle_Design* design = item.Get_Unit_Design();
  f_texts.push_back(
      Place_Text(design ? design->General_Type : std::string(), A::Centre, 248, Unit_Row_2, 175));
  // Tied to the owner, not to detail: a viewer who sees the details by scanning still doesn't get
  // the strategy.
  if (f_owner == f_viewing_player)
    f_texts.push_back(Place_Text(item.Get_Unit_Stratagem_Name(), A::Centre, 399, Unit_Row_2, 0));
  for (std::size_t n = 0; n < 3; ++n) {
    const std::uint32_t colour = TDisplay_Object::Setting_Color(Unit_Colours[n]);
    coloured(Place_Text(Int_To_Text(f_scrap[n]), A::Right, Unit_Columns[n], Unit_Row_3, 0), colour);
    coloured(Place_Text(Real_To_Abbreviated_Plain_Text(f_net[n]), A::Right, Unit_Columns[n],
                        Unit_Row_4, 0),
             colour);
  }
}

void TDC_Report_Unit_Top::Timer_Step(double elapsed) {
  f_refresh_time += elapsed;
  // The time must exceed the period, and the surplus is dropped: with a period of 1, steps of 0.9
  // and 0.3 trigger one update and counting restarts at 0.
  if (f_refresh_time > Class().Refresh_Period) {
    f_refresh_time = 0;
    Update_Values();
  }
}

TReport_Request TDC_Report_Unit_Top::Click_Request() const {
  TReport_Request request = TDC_Report_Top_Base::Click_Request();
  // Both ids are needed to find the unit again, as the item id is looked up within the carrier's
  // cargo.
  request.Object_Id = f_carrier_id;
  request.Value_3 = f_item_id;
  return request;
}

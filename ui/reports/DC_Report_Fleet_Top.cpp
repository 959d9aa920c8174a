// The fleet top panel: the owner's insignia, the fleet's status icons, its
// name, its two formations and the six summaries over its members, read
// afresh on each refresh without arranging the fleet.
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "media/Display_Object.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

// Fills and draws the upper panel of a fleet's report. Set_Object keeps the owner and fleet
// numbers rather than a pointer, and Read_Values looks the fleet up again from them, so a fleet
// that has gone since is noticed. Read_Values copies the place, icons and name into the panel,
// then has Measure_Texts build the placed texts. Click_Request turns the same fleet number into a
// report request.
constexpr int Fleet_Help_Group = 75;
constexpr std::uint8_t Fleet_Report_Kind = 29;
constexpr std::int32_t Top_Formation_Left = 276, Fleet_Formation_1_Top = 7,
                       Fleet_Formation_2_Top = 31;
constexpr std::int32_t Fleet_Row_1 = 76, Fleet_Row_2 = 119;
// Text centres, not left edges: each lies at or within a pixel of the middle of its help box. The
// first box starts at 137 and is 116 wide, so its middle is 195, against 196 here.
constexpr std::array<std::int32_t, 3> Fleet_Columns{196, 313, 429};

struct TFleet_Top_Region {
  int Entry;
  std::int32_t Left, Top, Width, Height;
};

constexpr std::array<TFleet_Top_Region, 9> Fleet_Regions{{{2, 6, 6, 128, 128},
                                                          {3, 137, 4, 350, 23},
                                                          {4, 137, 28, 350, 23},
                                                          {5, 137, 52, 116, 42},
                                                          {6, 254, 52, 116, 42},
                                                          {7, 371, 52, 116, 42},
                                                          {8, 137, 95, 116, 42},
                                                          {9, 254, 95, 116, 42},
                                                          {10, 371, 95, 116, 42}}};

// The owner's fleet in use; nullptr when the empire or the fleet is gone.
const TFleet* Fleet_Top_Fleet(std::int32_t owner, std::int32_t fleet_id) {
  // Empire numbers start at 1 and run up to Count itself, so owner 0 gives nullptr before the list
  // is asked for an empire.
  if (!Empire_List || owner < 1 || owner > Empire_List->Count()) return nullptr;
  TEmpire* empire = Empire_List->Get_Empire(owner);
  if (!empire || !empire->Get_Fleets().Is_Fleet_In_Use(fleet_id)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(fleet_id);
}

}  // namespace

TDC_Report_Fleet_Top::TDC_Report_Fleet_Top(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Top_Base(direct_x, main_form,
                          {"TDC_Report_Fleet_Top", std::string(), Fleet_Report_Kind, 500, false}) {
  f_wrapped_name = true;
}

void TDC_Report_Fleet_Top::Set_Object(std::uint16_t player, std::uint16_t owner,
                                      std::int32_t no_click, std::int32_t fleet_id, std::int32_t,
                                      std::int32_t, bool full_view) {
  // Cleared first because a second call would otherwise add the nine regions again on top of the
  // old ones.
  Clear_Help_Area_Regions();
  for (const TFleet_Top_Region& r : Fleet_Regions)
    Add_Help_Area_Region(1, Fleet_Help_Group, r.Entry, std::string(), 0, r.Left, r.Top, r.Width,
                         r.Height);
  Set_Viewer(player, full_view);
  Set_Owner(owner);
  f_fleet_id = fleet_id;
  f_object_id = fleet_id;
  f_no_click = no_click != 0;
  // The numbers above are stored even when the fleet is missing. The panel then stops here without
  // loading a background, and f_found keeps Draw_Picture from drawing the insignia.
  f_found = Fleet_Top_Fleet(owner, fleet_id) != nullptr;
  if (!f_found) return;
  Load_Background(Path_Settings
                      ? Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_Report_Fleet_Top.bmp")
                      : std::string());
  Update_Values();
}

bool TDC_Report_Fleet_Top::Read_Values() {
  const TFleet* fleet = Fleet_Top_Fleet(f_owner, f_fleet_id);
  // Leaves before any field is changed, so the values of the last successful read stay in place.
  if (!fleet) return false;
  f_system = fleet->System;
  f_sector = fleet->Location;
  // Blanked before the call below, so no icon state from an earlier read can linger. The icons are
  // asked for as the current empire sees them, not the player given to Set_Object.
  f_status_icons.fill(TStatus_Icon_State{});
  Get_Fleet_Status_Icons(nullptr, f_owner, f_fleet_id,
                         static_cast<std::uint16_t>(Current_Empire_Number), f_status_icons);
  f_name = fleet->Name;
  Measure_Texts(*fleet);
  return true;
}

void TDC_Report_Fleet_Top::Measure_Texts(const TFleet& fleet) {
  using A = TText_Align;
  // Rebuilt from empty on each read, always as eight texts: the two formation names, the three of
  // the upper row, then the three of the lower row.
  f_texts.clear();
  f_texts.push_back(Place_Text(fleet.Get_Primary_Formation_Name(), A::Left, Top_Formation_Left,
                               Fleet_Formation_1_Top, 0));
  f_texts.push_back(Place_Text(fleet.Get_Secondary_Formation_Name(), A::Left, Top_Formation_Left,
                               Fleet_Formation_2_Top, 0));
  const std::array<std::string, 3> first{fleet.Get_Movement_Text(), fleet.Get_Structure_Text(),
                                         fleet.Get_Experience_Text()};
  const std::array<std::string, 3> second{fleet.Get_Supply_Text(), fleet.Get_Ordnance_Text(),
                                          fleet.Get_Member_Count_Text()};
  for (std::size_t n = 0; n < 3; ++n)
    f_texts.push_back(Place_Text(first[n], A::Centre, Fleet_Columns[n], Fleet_Row_1, 0));
  for (std::size_t n = 0; n < 3; ++n)
    f_texts.push_back(Place_Text(second[n], A::Centre, Fleet_Columns[n], Fleet_Row_2, 0));
}

void TDC_Report_Fleet_Top::Draw_Picture(std::int32_t x, std::int32_t y) {
  if (f_found && f_owner != 0) Display_Object->Draw_Empire_Insignia(x + 36, y + 36, f_owner, 1);
}

TReport_Request TDC_Report_Fleet_Top::Click_Request() const {
  TReport_Request request = TDC_Report_Top_Base::Click_Request();
  // The base's request is kept apart from these two fields, which name the current empire as
  // viewer and carry the fleet number as a sixteen-bit value.
  request.Viewing_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
  request.Word_Value = static_cast<std::uint16_t>(f_fleet_id);
  return request;
}

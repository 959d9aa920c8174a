// TDC_Main: the sector list and the orders panel joined to each other and
// to the screen: the selection handed on, the deferred requests, the camera
// and view-lock buttons, and the report requests of the top panels.
#include "core/Global.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Ship_List.h"
#include "media/Display_Object.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

constexpr std::uint32_t Lower_Panels_White = 0x00FFFFFF;

TEmpire* Lower_Panels_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

}  // namespace

void TDC_Main::Connect_Lower_Panels() {
  TDC_Main_Ship_List& list = *f_ship_list;
  TDC_Main_Orders_Panel& orders = *f_orders_panel;
  list.On_Selection = [&orders](std::int32_t object, std::int32_t fleet,
                                const std::vector<std::int32_t>* ids,
                                const std::vector<std::uint8_t>* kinds) {
    orders.Update_For_Selection(object, fleet, ids, kinds);
  };
  list.On_Combat_Piece = [&orders](bool space, std::int32_t piece) {
    if (space)
      orders.Update_For_Space_Combat(piece);
    else
      orders.Update_For_Ground_Combat(piece);
  };
  list.On_Launch_Report = [this](const TReport_Request& request) {
    if (On_Launch_Report_Frame) On_Launch_Report_Frame(request);
  };
  list.On_Message = [this](const std::string& title, const std::string& text) {
    Show_Message(title, text, 1, 1, 0);
  };
  TDC_Report_Top_Base::Main_Screen_Report_Opener = [this](const TReport_Request& request) {
    if (On_Launch_Report_Frame) On_Launch_Report_Frame(request);
  };
  TDC_Report_Top_Base::Vanished_Object_Reload = [] { Request_Ship_List_Sector_Reload(); };
  orders.On_Start_Order = [this](std::uint8_t kind, std::int32_t value, std::int32_t system,
                                 std::int32_t sector) {
    if (On_Start_Order) On_Start_Order(kind, value, system, sector);
  };
  orders.On_Camera_Message = [this](const std::string& text, bool) {
    Add_Status_Message(text, Lower_Panels_White);
  };
  orders.On_Reset_View = [this] {
    if (On_Reset_View) On_Reset_View();
  };
  orders.On_Get_View_Lock = []() -> std::pair<bool, bool> {
    const TEmpire* empire = Lower_Panels_Empire();
    return {empire != nullptr, empire && Has_View_Lock(*empire)};
  };
  orders.On_Set_View_Lock = [&orders](bool locked) {
    if (TEmpire* empire = Lower_Panels_Empire()) empire->Get_Options().System_View_Flag_2 = locked;
    orders.Set_View_Lock_Picture(locked);
  };
}

void TDC_Main::Ship_List_Reload() {
  if (f_ship_list) f_ship_list->Request_Sector_Reload();
}

void TDC_Main::Ship_List_Refresh() {
  if (f_ship_list) f_ship_list->Request_Report_Refresh();
}

void TDC_Main::Ship_List_Select(std::int32_t object_id, std::int32_t fleet_id) {
  if (f_ship_list) f_ship_list->Request_Select(object_id, fleet_id);
}

void TDC_Main::Get_Selected_Items(std::vector<std::uint8_t>& kinds,
                                  std::vector<std::int32_t>& ids) const {
  kinds.clear();
  ids.clear();
  if (f_ship_list) f_ship_list->Get_Selection(kinds, ids);
}

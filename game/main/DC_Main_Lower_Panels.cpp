// TDC_Main: the sector list and the orders panel joined to each other and
// to the screen: the selection handed on, the deferred requests, the camera
// and view-lock buttons, the report requests of the top panels, and the
// links the keys, mouse and popup menu ask the panels through.
#include "combat_model/Combat_Global.h"
#include "core/Global.h"
#include "core/Struct.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Ship_List.h"
#include "game/main/Order_Entry.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

// The ship list and the orders panel hold no link to each other here; they talk through callbacks
// that Connect_Lower_Panels stores once. Selections flow from the list to the orders panel, and
// its commands flow on to f_order_entry, f_combat or the status messages. The links in f_panels
// run the other way and let the screen ask and press the panels. The callbacks hold plain
// references to both panels and to the screen, so these must outlive them.
constexpr std::uint32_t Lower_Panels_White = 0x00FFFFFF;
// Empire numbers start at 1 and run up to Count() inclusive. Number 0, which is current while a
// galaxy is being made, gives null, so callers must test the result.
TEmpire* Lower_Panels_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

}  // namespace

// Both panels are dereferenced at once, so f_ship_list and f_orders_panel must exist before this
// call.
void TDC_Main::Connect_Lower_Panels() {
  f_selection_cycling.Reset_Selection_Cycling();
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
    Launch_Report_Frame_Dlg(request);
  };
  list.On_Combat_Options = [this](bool space) {
    // Exactly one of the two values is 1: space opens the dialog with {1, 0}, ground with {0, 1}.
    Launch_Dlg_With("Dlg Combat Options", {{space ? 1 : 0, space ? 0 : 1}, {}});
  };
  // Ending a replay or a simulation early brings the combat's end as its
  // own end would: the end dialog, and from it the way back.
  list.On_End_Combat = [] { Combat_End_Combat(); };
  list.On_Message = [this](const std::string& title, const std::string& text) {
    Show_Message(title, text, 1, 1, 0);
  };
  // The opener is set through the class and not through one panel, so connecting again replaces it
  // for whatever uses it.
  TDC_Report_Top_Base::Main_Screen_Report_Opener = [this](const TReport_Request& request) {
    Launch_Report_Frame_Dlg(request);
  };
  TDC_Report_Top_Base::Vanished_Object_Reload = [] { Request_Ship_List_Sector_Reload(); };
  orders.On_Start_Order = [this](std::uint8_t kind, std::int32_t value, std::int32_t system,
                                 std::int32_t sector) {
    f_order_entry->TactGameCommands_Start_Order(kind, value, system, sector);
  };
  orders.On_Camera_Message = [this](const std::string& text, bool) {
    Add_Status_Message(text, Lower_Panels_White);
  };
  orders.On_Space_Combat_Command = [this](std::int32_t command) {
    // The first argument of Command is the ground flag: false here, true in the ground callback
    // below.
    f_combat->Command(false, command);
  };
  orders.On_Ground_Combat_Command = [this](std::int32_t command) {
    f_combat->Command(true, command);
  };
  orders.On_Reset_View = [this] {
    // The name inside the callback is the screen's own hook. It is read when the button is used,
    // so it may be set after this wiring, and while unset the press does nothing.
    if (On_Reset_View) On_Reset_View();
  };
  orders.On_Get_View_Lock = []() -> std::pair<bool, bool> {
    const TEmpire* empire = Lower_Panels_Empire();
    // The first value tells whether there is a current empire, the second whether its view is
    // locked. Without an empire both are false, and the test keeps the null pointer from being
    // dereferenced.
    return {empire != nullptr, empire && Has_View_Lock(*empire)};
  };
  f_panels.Orders_Command_Available = [&orders](int command) {
    return orders.Is_Command_Available(command);
  };
  f_panels.Orders_Command_Info = [&orders](int command) {
    TOrders_Command_Info info;
    // The option is read at each request, so a game loaded after the wiring counts. Missing
    // options count as not simultaneous.
    orders.Get_Command_Info(command, Game_Options && Game_Options->f_simultaneous, info);
    return info;
  };
  f_panels.Orders_Do_Command = [&orders](int command, std::int32_t system, std::int32_t sector) {
    orders.Do_Command(command, system, sector);
  };
  f_panels.Orders_Show_Page = [&orders](int page) { orders.Show_Page(page); };
  f_panels.Orders_Control_Enabled = [&orders](int b) {
    return orders.Is_Control_Button_Enabled(b);
  };
  f_panels.Orders_Click_Control = [&orders](int b) { orders.Click_Control_Button(b); };
  f_panels.Orders_Show_View_Lock = [&orders](bool locked) { orders.Set_View_Lock_Picture(locked); };
  f_panels.Ship_List_Button_Enabled = [&list](int b) { return list.Is_Button_Enabled(b); };
  f_panels.Ship_List_Click_Button = [&list](int b) { list.Press_Button(b); };
  f_panels.Ship_List_Entry_Names = [&list] {
    std::vector<std::string> names;
    // Names exist for view 1 alone; another view answers with an empty list. Entries count from 1,
    // so entry 1 lands at index 0.
    if (list.View() != 1) return names;
    for (std::int32_t n = 1; n <= list.Entry_Count(); ++n) names.push_back(list.Get_Entry_Name(n));
    return names;
  };
  f_panels.Ship_List_Show_Entry = [&list](int entry) { list.Show_Entry(entry); };
  f_panels.Ship_List_Shown_Object = [&list] { return list.Get_Shown_Object_Id(); };
  f_panels.Ship_List_Refresh = [&list] { list.Request_Report_Refresh(); };
  orders.On_Set_View_Lock = [&orders](bool locked) {
    // The lock is stored with the current empire, while the picture changes even when there is
    // none.
    if (TEmpire* empire = Lower_Panels_Empire()) empire->Get_Options().View_Locked = locked;
    orders.Set_View_Lock_Picture(locked);
  };
}

void TDC_Main::Ship_List_Reload() {
  if (f_ship_list) f_ship_list->Request_Sector_Reload();
}

void TDC_Main::Ship_List_Select(std::int32_t object_id, std::int32_t fleet_id) {
  if (f_ship_list) f_ship_list->Request_Select(object_id, fleet_id);
}

void TDC_Main::Get_Selected_Items(std::vector<std::uint8_t>& kinds,
                                  std::vector<std::int32_t>& ids) const {
  // Cleared first, so that without a ship list the caller gets empty lists and not its old
  // contents.
  kinds.clear();
  ids.clear();
  if (f_ship_list) f_ship_list->Get_Selection(kinds, ids);
}

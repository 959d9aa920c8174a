// TDC_Main: the sector list and the orders panel joined to each other and
// to the screen: the selection handed on, the deferred requests, the camera
// and view-lock buttons, the report requests of the top panels, and the
// order entry the panel's commands start, with the screen's side of its
// questions (the sector prompt, the choice lists, the transfer windows).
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
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

constexpr std::uint32_t Lower_Panels_White = 0x00FFFFFF;
constexpr std::int32_t Awaiting_Sector = 1;
// The kinds of the choice lists order entry opens.
constexpr std::int32_t Order_Target_Choice = 101, Order_Cargo_Choice = 102, Order_Unit_Choice = 103,
                       Order_Attack_Choice = 104;

// The line shown for an id of a choice mode.
std::string Order_Choice_Line(std::int32_t id, int mode) {
  const std::uint16_t player = static_cast<std::uint16_t>(Current_Empire_Number);
  switch (mode) {
    case Target_Choice_Mode::Waypoints:
      if (Empire_List && player >= 1 && player <= Empire_List->Count() && id >= 1 &&
          id <= Waypoint_Count)
        return Empire_List->Get_Empire(player)->Get_Waypoint(id).Name;
      return {};
    case Target_Choice_Mode::Designs: {
      const TVehicle_Design* design =
          Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(id) : nullptr;
      return design ? design->Name : std::string();
    }
    case Target_Choice_Mode::Star_Systems: {
      const TSystem* system = System_List ? System_List->Get_System(id) : nullptr;
      return system ? system->Name : std::string();
    }
    default: {
      const TSpace_Object* object =
          Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
      return object ? object->Get_Name() : std::string();
    }
  }
}

// The screen's side of order entry: the selection comes from the sector
// list, the questions go to the prompt line and the choice lists (the
// choices of cargo, unit and attack type have no title of their own).
class TDC_Main_Order_Entry_Screen : public TOrder_Entry_Screen {
 public:
  explicit TDC_Main_Order_Entry_Screen(TDC_Main& screen) : m_screen(screen) {}

  TSelected_Items Get_Selected_Items() override {
    TSelected_Items items;
    m_screen.Get_Selected_Items(items.Kinds, items.Ids);
    return items;
  }
  void Clear_Pending_Input() override {
    m_screen.f_pending_input = 0;
    m_screen.f_order_prompt.clear();
  }
  void Get_Target_Sector_For_Order(const std::string& prompt) override {
    m_screen.f_order_prompt = prompt;
    m_screen.f_pending_input = Awaiting_Sector;
  }
  void Get_Target_ID_For_Order(const std::string& title, const TLongintList& ids, std::int32_t,
                               std::int32_t, int mode) override {
    m_choices.clear();
    std::vector<std::string> lines;
    for (std::int32_t n = 1; n <= ids.Count(); ++n) {
      m_choices.emplace_back(Order_Choice_Line(ids.Get_Item(n), mode), ids.Get_Item(n));
      lines.push_back(m_choices.back().first);
    }
    m_screen.Show_Selection_List(title, lines, Order_Target_Choice);
  }
  void Get_Cargo_Type_For_Order(const TSelected_Items& items) override {
    m_screen.Show_Selection_List({}, TOrder_Entry::Cargo_Type_Lines(items), Order_Cargo_Choice);
  }
  void Get_Unit_Type_For_Order(int) override {
    std::vector<std::string> lines;
    for (int type = 1; type <= Vehicle_Type_Count(); ++type)
      if (Is_Unit_Vehicle_Type(type)) lines.push_back(Vehicle_Type_Name(type));
    m_screen.Show_Selection_List({}, lines, Order_Unit_Choice);
  }
  void Get_Attack_Type_For_Order() override {
    m_screen.Show_Selection_List({},
                                 {Main_Strings_Text(Sec::GeneralSelection, 36),
                                  Main_Strings_Text(Sec::GeneralSelection, 38)},
                                 Order_Attack_Choice);
  }
  void Launch_Window_For_Selected_List_Order(std::uint8_t kind, std::int32_t system,
                                             std::int32_t sector, std::int32_t target) override {
    m_screen.Launch_Dlg_With(kind == 32 ? "Dlg Transfer Cargo" : "Dlg Transfer Units",
                             {{system, sector, target}, {}});
  }
  void Ship_List_Refresh() override { m_screen.Ship_List_Refresh(); }

  // A closed choice list of order entry: the chosen line goes to the order;
  // a cancelled one drops it. False for a list of another kind.
  bool Choice_Closed(TOrder_Entry& entry, bool ok, const std::string& text, std::int32_t kind) {
    if (kind < Order_Target_Choice || kind > Order_Attack_Choice) return false;
    if (!ok) {
      entry.TactGameCommands_Clear_Pending_Order(true);
      return true;
    }
    if (kind == Order_Target_Choice) {
      for (const auto& [line, id] : m_choices)
        if (line == text) {
          entry.TactGameCommands_Set_Order_Target_Object(id);
          return true;
        }
      entry.TactGameCommands_Clear_Pending_Order(true);
    } else if (kind == Order_Cargo_Choice) {
      entry.TactGameCommands_Set_Order_Cargo_Type(text);
    } else if (kind == Order_Unit_Choice) {
      entry.Set_Order_Unit_Type_Text(text);
    } else {
      entry.Set_Order_Attack_Type_Text(text);
    }
    return true;
  }

 private:
  TDC_Main& m_screen;
  std::vector<std::pair<std::string, std::int32_t>> m_choices;
};

TEmpire* Lower_Panels_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

}  // namespace

void TDC_Main::Connect_Lower_Panels() {
  auto entry_screen = std::make_unique<TDC_Main_Order_Entry_Screen>(*this);
  TDC_Main_Order_Entry_Screen& questions = *entry_screen;
  f_order_entry_screen = std::move(entry_screen);
  f_order_entry = std::make_unique<TOrder_Entry>(*f_order_entry_screen);
  f_selection_cycling.Reset_Selection_Cycling();
  On_Selection_List_Closed = [this, &questions, earlier = On_Selection_List_Closed](
                                 bool ok, const std::string& text, std::int32_t kind) {
    if (!questions.Choice_Closed(*f_order_entry, ok, text, kind) && earlier)
      earlier(ok, text, kind);
  };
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
    f_order_entry->TactGameCommands_Start_Order(kind, value, system, sector);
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

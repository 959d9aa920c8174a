// The system view's right-click menu: the orders the orders panel offers,
// the objects the player sees in the clicked sector, the shown system and
// the sector list's entries, at most 30 entries before the system item; and
// what a choice does.
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main.h"
#include "gamedata/Datafile_HelpText.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// Fills one shared menu and acts on the item chosen from it. Show_Popup_Menu adds order commands,
// then objects, then list entries. Each choosable item carries one of the item types below and an
// id whose meaning depends on that type, and Popup_Menu_Chosen switches on the type to read it.
// f_popup_sector links the two halves: it is set before the objects are gathered, read when an
// order is chosen and reset to 0 after the choice.
constexpr std::int32_t Popup_Most_Entries = 29;  // entries held before one more is added
constexpr int Popup_Order_Commands = 80;
constexpr std::int32_t Order_Item = 1, Object_Item = 2, System_Item = 3, Entry_Item = 4;

// The current player's report of an item, with its owner and place.
TReport_Request Popup_Report(std::uint8_t kind, std::int32_t id, std::int32_t owner,
                             std::int32_t system, std::int32_t sector) {
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = std::uint16_t(owner);
  request.Value_1 = system;
  request.Value_2 = sector;
  request.Report_Kind = kind;
  request.Object_Id = id;
  return request;
}

const std::string& Popup_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main, entry);
}

// The current empire's fleet in use that holds the object; nullptr otherwise.
TFleet* Popup_Fleet_Of(const TSpace_Object& object) {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  // Fleet number 0 means no fleet. Another empire's object also ends here, so the menu shows its
  // own name rather than a fleet's.
  if (object.Get_Owner_Empire() != Current_Empire_Number || object.Get_Fleet() == 0) return nullptr;
  TEmpire* empire = Empire_List->Get_Empire(Current_Empire_Number);
  // The slot is tested before it is read, because an object's fleet number alone does not prove
  // the fleet is in use.
  if (!empire || !empire->Get_Fleets().Is_Fleet_In_Use(object.Get_Fleet())) return nullptr;
  return empire->Get_Fleets().Get_Fleet(object.Get_Fleet());
}

}  // namespace

void TDC_Main::Show_Popup_Menu(std::int32_t x, std::int32_t y, std::int32_t sector) {
  TDC_Popup_Menu& menu = *f_popup_menu;
  menu.Clear_Items();
  menu.Add_Item(TDC_Popup_Menu::Kind_Title, Popup_Text(53), 0, 0, 0, false);
  for (int command = 1; command <= Popup_Order_Commands; ++command) {
    // Both callbacks are optional, and calling an empty std::function would throw.
    if (!f_panels.Orders_Command_Available || !f_panels.Orders_Command_Available(command) ||
        !f_panels.Orders_Command_Info)
      continue;
    const TOrders_Command_Info info = f_panels.Orders_Command_Info(command);
    // Page commands only turn the panel's pages.
    if (info.Page_Command || info.Help == 0) continue;
    const std::string caption = Help_Texts ? Help_Texts->Get_Topic_Title(info.Help) : "";
    if (caption.empty()) continue;
    const std::string key = Machine_Options ? Machine_Options->Get_Key_Binding_Text(info.Key) : "";
    menu.Add_Item_With_Right_Text(TDC_Popup_Menu::Kind_Command, caption, command, Order_Item, 0,
                                  false, key);
  }
  // Must be set before Add_Popup_Objects, which reads it to find the sector's objects.
  f_popup_sector = sector;
  Add_Popup_Objects();
  Add_Popup_Sector_List();
  menu.Show_At("DC Main Popup Menu", x, y);
  // The menu reports id before type, while Popup_Menu_Chosen takes type before id.
  menu.f_on_choose = [this](const std::string&, std::int32_t id, std::int32_t type) {
    Popup_Menu_Chosen(type, id);
  };
  menu.Set_Visible(true);
  // Stays set while the menu waits; Popup_Menu_Chosen releases it through Set_Busy(false).
  Set_Busy_Flag(true);
}

void TDC_Main::Add_Popup_Objects() {
  if (Current_System_Number <= 0) return;
  TDC_Popup_Menu& menu = *f_popup_menu;
  TLongintList ids;
  // Without a system the id list stays empty, but the title and the system item below are still
  // added.
  if (const TSystem* system =
          System_List ? System_List->Get_System(Current_System_Number) : nullptr)
    system->Get_Visible_Sector_Object_IDs(f_popup_sector, Current_Empire_Number, 0, true, ids);
  menu.Add_Item(TDC_Popup_Menu::Kind_Separator, "", 0, 0, 0, false);
  menu.Add_Item(TDC_Popup_Menu::Kind_Title, Popup_Text(54), 0, 0, 0, false);
  // The limit is tested against the menu's own count, so orders added earlier use up room here. At
  // 29 items one more goes in and makes 30, then the loop stops.
  for (std::int32_t n = 0; n < ids.Count() && menu.f_item_count <= Popup_Most_Entries; ++n) {
    const TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Items()[n]) : nullptr;
    if (!object) continue;
    // A fleet's name replaces the object's, yet the item keeps the object's id; the fleet is
    // looked up again on choice.
    const TFleet* fleet = Popup_Fleet_Of(*object);
    const std::string name = fleet ? fleet->Name : object->Get_Name();
    menu.Add_Item(TDC_Popup_Menu::Kind_Command, name + " " + Popup_Text(55), object->Id,
                  Object_Item, 0, false);
  }
  menu.Add_Item(TDC_Popup_Menu::Kind_Command, Popup_Text(56), 0, System_Item, 0, false);
}

void TDC_Main::Add_Popup_Sector_List() {
  const std::vector<std::string> entries = f_panels.Ship_List_Entry_Names
                                               ? f_panels.Ship_List_Entry_Names()
                                               : std::vector<std::string>{};
  if (entries.empty()) return;
  TDC_Popup_Menu& menu = *f_popup_menu;
  menu.Add_Item(TDC_Popup_Menu::Kind_Separator, "", 0, 0, 0, false);
  menu.Add_Item(TDC_Popup_Menu::Kind_Title, Popup_Text(57), 0, 0, 0, false);
  // Ids count from 1, so entries[0] is handed to Ship_List_Show_Entry as 1.
  for (std::size_t n = 0; n < entries.size() && menu.f_item_count <= Popup_Most_Entries; ++n)
    menu.Add_Item(TDC_Popup_Menu::Kind_Command, Popup_Text(60) + " " + entries[n],
                  static_cast<std::int32_t>(n + 1), Entry_Item, 0, false);
}

void TDC_Main::Popup_Menu_Chosen(std::int32_t type, std::int32_t id) {
  f_popup_menu->Set_Visible(false);
  switch (type) {
    case Order_Item:
      if (f_panels.Orders_Do_Command)
        f_panels.Orders_Do_Command(id, Current_System_Number, f_popup_sector);
      break;
    case Object_Item: {
      // Looked up again because the object may have gone while the menu was open. The report is
      // then still launched, with owner and place 0.
      const TSpace_Object* object =
          Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
      if (const TFleet* fleet = object ? Popup_Fleet_Of(*object) : nullptr) {
        // A fleet report takes the fleet's number and place, not the clicked object's. This branch
        // returns early, so it repeats the clean-up from the end of the method.
        Launch_Report_Frame_Dlg(Popup_Report(29, object->Get_Fleet(), fleet->Get_Empire_Id(),
                                             fleet->System, fleet->Location));
        f_popup_sector = 0;
        Set_Busy(false);
        return;
      }
      Launch_Report_Frame_Dlg(Popup_Report(19, id, object ? object->Get_Owner_Empire() : 0,
                                           object ? object->System : 0,
                                           object ? object->Sector : 0));
      break;
    }
    case System_Item:
      // The item's own id is 0, so the system number comes from the current system.
      Launch_Report_Frame_Dlg(Popup_Report(14, Current_System_Number, 0, Current_System_Number, 0));
      break;
    case Entry_Item:
      if (f_panels.Ship_List_Show_Entry) f_panels.Ship_List_Show_Entry(id);
      break;
    default:
      break;
  }
  // Cleared only after the switch, since the order branch still needs the sector.
  f_popup_sector = 0;
  Set_Busy(false);
}

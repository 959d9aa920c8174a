// The main screen's structure: creation of the panels and the popup menu,
// destruction, the display modes with their panels, pointer and button
// sheets, the panels' visibility, the help filter and input forwarding.
#include "game/main/DC_Main.h"

#include "core/GameStringUtilities.h"
#include "display/Depth_Sort.h"
#include "galaxy/PlayerPlacement.h"
#include "game/main/DC_Main_Button_Panel.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Quadrant_Map.h"
#include "game/main/DC_Main_Ship_List.h"
#include "game/main/DC_Main_Status_Bar.h"
#include "game/main/Order_Entry.h"
#include "game/main/Popup_Help.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// Not an owner. The constructor sets it and the destructor clears it, so Main_Screen() returns
// null outside a screen's life.
TDC_Main* Installed_Main_Screen = nullptr;

// The panels a mode shows (status bar, button panel, quadrant map, sector
// list, orders panel) and whether the mouse pointer shows.
struct TMode_Panels {
  TDC_Main_Panel_Flags Panels;
  bool Pointer;
};

// The flags stand in the order of Panel(1) to Panel(5), one index lower: entry 0 is the status bar
// and entry 4 the orders panel. A mode without a case of its own, even one outside 0 to 15, gets
// the views set, which lacks only the button panel.
TMode_Panels Mode_Panels(std::int32_t mode) {
  constexpr TDC_Main_Panel_Flags all{true, true, true, true, true};
  constexpr TDC_Main_Panel_Flags none{false, false, false, false, false};
  constexpr TDC_Main_Panel_Flags views{true, false, true, true, true};
  switch (mode) {
    case 0:
      return {all, true};
    case 1:
    case 2:
    case 15:
      return {none, false};
    case 13:
      if (Command_Line_Processing) return {none, true};
      return {{true, true, false, false, false}, true};
    default:
      return {views, true};
  }
}

}  // namespace

TDC_Main* Main_Screen() {
  return Installed_Main_Screen;
}

TDC_Main::TDC_Main(TXDirectX* direct_x, THost_Form* main_form, TFrm_Main* form)
    : TDisplay_Class(direct_x, main_form, Kind_Window), f_form(form) {
  // Help from the control tree passes through Show_Help first, which drops some of it while the
  // screen is busy, and only then reaches On_Show_Help.
  Set_Help_Callback([this](const std::string& name, const std::string& parent, std::int32_t kind,
                           std::int32_t section, std::int32_t index, const std::string& text,
                           std::int32_t extra, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height, TXDirectX* dx) {
    Show_Help(name, parent, kind, section, index, text, extra, left, top, width, height, dx);
  });
  // Request_Help_Text takes the same values in another order: parent before name, height before
  // width, top before left, and index and section last. A swap among the integers would still
  // compile.
  On_Show_Help = [](const std::string& name, const std::string& parent, std::int32_t kind,
                    std::int32_t section, std::int32_t index, const std::string& text,
                    std::int32_t extra, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height, TXDirectX* dx) {
    Request_Help_Text(parent, name, kind, dx, height, width, top, left, extra, text, index,
                      section);
  };
  // Paired with Free_Depth_Sort_Arrays in the destructor.
  Create_Depth_Sort_Arrays();
  f_clocks = Game_Clocks();
  // All five panels exist before any is placed, because the positions are worked out from the
  // panels' own sizes; the button panel starts where the status bar's height ends.
  f_status_bar = std::make_unique<TDC_Main_Status_Bar>(direct_x, main_form);
  f_button_panel = std::make_unique<TDC_Main_Button_Panel>(direct_x, main_form);
  f_ship_list = std::make_unique<TDC_Main_Ship_List>(direct_x, main_form);
  f_quadrant_map = std::make_unique<TDC_Main_Quadrant_Map>(direct_x, main_form);
  f_orders_panel = std::make_unique<TDC_Main_Orders_Panel>(direct_x, main_form);
  const std::int32_t w = Get_Width(), h = Get_Height();
  Place_Panel(*f_status_bar, "DC Main Status Bar", w / 2 - f_status_bar->Get_Width() / 2, 0);
  Place_Panel(*f_button_panel, "DC Main Button Panel", w / 2 - f_button_panel->Get_Width() / 2,
              f_status_bar->Get_Height());
  // Centred on a point 292 + 1 pixels into a 532-pixel strip that is itself centred on the screen.
  // With w = 1024 the strip starts at 246, so the panel's middle is at 539; a panel 400 wide would
  // start at 339.
  Place_Panel(*f_ship_list, "DC Main Ship List",
              (w - 532) / 2 + 292 - f_ship_list->Get_Width() / 2 + 1,
              h - f_ship_list->Get_Height());
  Place_Panel(*f_quadrant_map, "DC Main Quadrant Map", 0, h - f_quadrant_map->Get_Height());
  Place_Panel(*f_orders_panel, "DC Main Orders Panel", w - f_orders_panel->Get_Width(),
              h - f_orders_panel->Get_Height());
  Connect_Lower_Panels();
  f_popup_menu = std::make_unique<TDC_Popup_Menu>(direct_x, main_form);
  f_popup_menu->Set_No_Background();
  f_popup_menu->Set_Name_At_Position("DC Main Popup Menu", 0, 0, false);
  f_popup_menu->Set_Visible(false);
  // The tree gets a plain pointer; f_popup_menu stays the owner, as the panels' unique_ptrs do.
  Add_Child_Control(f_popup_menu.get());
  f_order_entry = std::make_unique<TOrder_Entry>(*this);
  Wire_Order_Answers();
  Install_Space_Combat();
  // From here on Main_Screen() finds this object, with its panels, popup menu and order entry
  // already made, so the steps below can reach it that way.
  Installed_Main_Screen = this;
  Show_Panels(false);
  Register_Main_Windows();
  Install_Game_Flow_Hooks();
  Launch_Dlg("Dlg Start Menu");
}

TDC_Main::~TDC_Main() {
  // If a second screen was built meanwhile, the pointer is already its own and must stay.
  if (Installed_Main_Screen == this) Installed_Main_Screen = nullptr;
  Forget_General_Selection_Owner(this);
  Free_Depth_Sort_Arrays();
  f_popup_menu_shown = false;
  // Freed by hand, dialogs first and panels last. Left to member destruction, the panels would go
  // only after the members declared below them, such as f_clocks and On_Show_Help, were already
  // gone.
  Free_Dialogs();
  f_popup_menu.reset();
  f_orders_panel.reset();
  f_ship_list.reset();
  f_quadrant_map.reset();
  f_button_panel.reset();
  f_status_bar.reset();
}

void TDC_Main::Place_Panel(TDC_Main_Panel& panel, const std::string& name, std::int32_t x,
                           std::int32_t y) {
  panel.Set_Name_At_Position(name, x, y, false);
  panel.Set_Visible(true);
  Add_Child_Control(&panel);
}

std::int32_t TDC_Main::Get_Width() {
  return f_direct_x ? f_direct_x->GetOutputWidth() : 1024;
}

std::int32_t TDC_Main::Get_Height() {
  return f_direct_x ? f_direct_x->GetOutputHeight() : 768;
}

// Numbers are 1-based; any other number gives null, as does a panel not yet made or already freed,
// so callers test the result.
TDC_Main_Panel* TDC_Main::Panel(int n) const {
  switch (n) {
    case 1:
      return f_status_bar.get();
    case 2:
      return f_button_panel.get();
    case 3:
      return f_quadrant_map.get();
    case 4:
      return f_ship_list.get();
    case 5:
      return f_orders_panel.get();
    default:
      return nullptr;
  }
}

void TDC_Main::Set_Pointer(bool shown) {
  if (Display_Object) Display_Object->f_show_mouse_pointer = shown;
}

// Sets panel visibility from the mode alone, overriding what Apply_Panel_Visibility set before,
// and drops all three progress values back to -1.
void TDC_Main::Set_Display_Mode(std::int32_t mode) {
  f_display_mode = mode;
  f_movement_progress = f_combat_progress = f_end_of_turn_progress = -1;
  const TMode_Panels shown = Mode_Panels(mode);
  for (int n = 1; n <= 5; ++n)
    if (TDC_Main_Panel* panel = Panel(n)) panel->Set_Visible(shown.Panels[std::size_t(n - 1)]);
  Set_Pointer(shown.Pointer);
  if (Display_Object) {
    TDisplay_Object& o = *Display_Object;
    // Loading one combat set replaces the other's sheets.
    if (mode >= 7 && mode <= 9) {
      if (!o.f_combat_buttons_loaded) o.Load_Combat_Order_Buttons(true);
      o.f_ground_combat_buttons_loaded = false;
    } else if (mode >= 10 && mode <= 12) {
      if (!o.f_ground_combat_buttons_loaded) o.Load_Ground_Combat_Order_Buttons(true);
      o.f_combat_buttons_loaded = false;
    } else if (o.f_combat_buttons_loaded) {
      // Outside modes 7 to 12 the set still marked as loaded is released. Going 8, 10, 4 loads the
      // space set, then the ground set while clearing the space flag, then releases the ground set
      // here.
      o.Load_Combat_Order_Buttons(false);
    } else if (o.f_ground_combat_buttons_loaded) {
      o.Load_Ground_Combat_Order_Buttons(false);
    }
  }
  // Hidden panels are told the mode too, so none keeps an old one.
  for (int n : {3, 5, 4, 2, 1})
    if (TDC_Main_Panel* panel = Panel(n)) panel->Set_Display_Mode(mode);
}

// Unlike Set_Display_Mode, this leaves pointer, sheets and mode alone. A mode outside 0 to 15
// changes nothing. Modes 0, 1, 2 and 15 follow show for all five panels, so show = true reveals
// them in mode 1, where Set_Display_Mode hides them.
void TDC_Main::Apply_Panel_Visibility(bool show) {
  const std::int32_t mode = f_display_mode;
  if (mode < 0 || mode > 15) return;
  TDC_Main_Panel_Flags flags{show, show, show, show, show};
  if ((mode >= 3 && mode <= 12) || mode == 14) flags[1] = false;
  if (mode == 13) {
    if (Command_Line_Processing)
      flags = {false, false, false, false, false};
    else
      flags[0] = flags[1] = true;
  }
  for (int n = 1; n <= 5; ++n)
    if (TDC_Main_Panel* panel = Panel(n)) panel->Set_Visible(flags[std::size_t(n - 1)]);
}

// The control's own name is compared without regard to case, the parent's name exactly. The
// strings must match the names given in the constructor, or that panel's help would pass while
// busy.
bool TDC_Main::Help_Shown_While_Busy(const std::string& name, const std::string& parent_name) {
  static const char* const panels[] = {"DC Main Status Bar", "DC Main Button Panel",
                                       "DC Main Ship List", "DC Main Quadrant Map"};
  const std::string lower = Lower_Case_Text(name);
  if (lower == Lower_Case_Text("TDC_Main.Main Window")) return false;
  for (const char* panel : panels)
    if (lower == Lower_Case_Text(panel) || parent_name == panel) return false;
  return true;
}

void TDC_Main::Show_Help(const std::string& name, const std::string& parent_name, std::int32_t kind,
                         std::int32_t section, std::int32_t index, const std::string& text,
                         std::int32_t extra, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, TXDirectX* direct_x) {
  // Is_Busy gives the forced value while one is set, so Force_Busy also decides whether help is
  // filtered.
  if (Is_Busy() && !Help_Shown_While_Busy(name, parent_name)) return;
  if (On_Show_Help)
    On_Show_Help(name, parent_name, kind, section, index, text, extra, left, top, width, height,
                 direct_x);
}

// This and the input methods below pass events on to the inherited control-tree entry points
// without checking busy state or display mode.
void TDC_Main::Mouse_Down(int button, std::uint8_t shift, int x, int y) {
  MouseDown(button, shift, x, y);
}

void TDC_Main::Mouse_Up(int button, std::uint8_t shift, int x, int y) {
  MouseUp(button, shift, x, y, false);
}

void TDC_Main::Mouse_Move(std::uint8_t shift, int x, int y) {
  MouseMove(shift, x, y);
}

bool TDC_Main::Mouse_Wheel(std::uint8_t shift, int delta, int x, int y) {
  return MouseWheel(shift, delta, x, y);
}

void TDC_Main::Mouse_Double_Click(int x, int y) {
  MouseDblClick(x, y);
}

void TDC_Main::Key_Down(std::uint16_t key, std::uint8_t shift) {
  KeyDown(key, shift);
}

void TDC_Main::Key_Press(std::uint8_t character) {
  // KeyPress gets a local copy, so a change made to it would not reach the caller.
  char c = static_cast<char>(character);
  KeyPress(c);
}

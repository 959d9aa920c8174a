// TDC_Main_Ship_List: creation, the control buttons by mode and their
// clicks, loading the current sector, one item shown alone, the selection,
// the deferred requests and the pictures.
#include "game/main/DC_Main_Ship_List.h"

#include <algorithm>

#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/reports/DC_Report_Combatant_Top.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

constexpr std::int32_t Ship_List_Button_Style = 8;
// Left edges of buttons 1 to 6 within the panel, read with index b - 1: three at the left end and
// three at the right, 30 apart in each group.
constexpr std::array<std::int32_t, 6> Ship_List_Button_X = {24, 54, 84, 398, 428, 458};
constexpr std::int32_t Ship_List_Button_Y = 6;
constexpr std::int32_t Report_Left = 9, Report_Top = 33;
constexpr int Ship_List_Name_Font = 34;
// Mouse button codes as the grid passes them to its cell-selected callback; Entry_Clicked compares
// against them.
constexpr std::int32_t List_Left_Button = 0, List_Right_Button = 1;
constexpr int Ship_List_Debug_Switch = 28;

void Ship_List_Debug_Line(const std::string& text) {
  if (Debug_Flags[Ship_List_Debug_Switch]) Write_Debug_Log_Line(Ship_List_Debug_Switch, text);
}

// Empire numbers count from 1, so 0, a negative number, one past the count or a missing list gives
// nullptr. Callers test the pointer instead of the number.
TEmpire* Ship_List_Empire(std::int32_t number) {
  if (!Empire_List || number < 1 || number > Empire_List->Count()) return nullptr;
  return Empire_List->Get_Empire(number);
}

TSpace_Object* Ship_List_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Looks among the current empire's own fleets, never another empire's. The in-use test comes
// before the fetch, so the id of a fleet no longer in use gives nullptr, and callers must be ready
// for that.
TFleet* Ship_List_Fleet(std::int32_t fleet_id) {
  TEmpire* empire = Ship_List_Empire(Current_Empire_Number);
  if (!empire || fleet_id <= 0 || !empire->Get_Fleets().Is_Fleet_In_Use(fleet_id)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(fleet_id);
}

// System numbers run from 1 to the list's count; anything else, including 0 for no system, gives
// nullptr.
TSystem* Ship_List_Current_System() {
  if (!System_List || Current_System_Number < 1 || Current_System_Number > System_List->Get_Count())
    return nullptr;
  return System_List->Get_System(Current_System_Number);
}

// The ids of what the current player sees in the current sector, live or
// (in the movement replay, while one runs) replayed.
TLongintList Ship_List_Sector_Ids(bool replay) {
  TLongintList found;
  if (replay) {
    // The replay branch checks the system number against the replay's own system list, not the
    // live one. When a check fails, the returned list is simply empty, which Load_Current_Sector
    // shows as an empty sector.
    if (Movement_Replay_Objects && Movement_Replay_Systems && Current_System_Number >= 1 &&
        Current_System_Number <= Movement_Replay_Systems->Get_Count())
      Movement_Replay_Objects->Get_Visible_Sector_Object_IDs(
          Current_System_Number, Current_Sector_Number, found,
          static_cast<std::uint16_t>(Current_Empire_Number));
  } else if (TSystem* system = Ship_List_Current_System()) {
    system->Get_Visible_Sector_Object_IDs(Current_Sector_Number, Current_Empire_Number, 0, false,
                                          found);
  }
  return found;
}

// What the list reads of a listed object: the live object, or in the
// movement replay its replay copy.
struct TListed_Object {
  // Stays false when the id leads to no object. The other fields then hold only their defaults, so
  // Found has to be tested before they are used.
  bool Found = false;
  std::uint8_t Kind = 0;
  std::uint16_t Owner = 0, Fleet = 0;
  std::string Name, Picture;
  std::int32_t System = 0, Sector = 0;
};

// Gives live objects and replay copies one shape, so that loading, adding entries and refreshing
// need no second version for the movement replay. Pass replay as true exactly when the display
// mode is 14.
TListed_Object Ship_List_Listed(std::int32_t id, bool replay) {
  TListed_Object listed;
  if (replay) {
    const TMovement_Replay_SpaceObject* copy =
        Movement_Replay_Objects && id > 0 ? Movement_Replay_Objects->Find_Object(id) : nullptr;
    if (!copy) return listed;
    const TMovement_Object_Values& values = copy->Get_Values();
    // The replay copy gets no picture file, so Portrait_For later returns 0 for it and the entry
    // has no portrait.
    listed = {true, copy->Get_Kind(), values.Owner,   values.Fleet_Id, values.Name,
              {},   values.System_Id, values.Location};
    return listed;
  }
  const TSpace_Object* object = Ship_List_Object(id);
  if (!object) return listed;
  listed = {true,
            object->Get_Kind(),
            object->Get_Owner_Empire(),
            object->Get_Fleet(),
            object->Get_Name(),
            object->Get_Picture_File(2),
            object->System,
            object->Sector};
  return listed;
}

// Modes 7 to 9 are the space combat modes and 10 to 12 the ground ones. Callers that know they are
// in this range therefore use mode <= 9 to tell space from ground.
bool Ship_List_Combat_Mode(std::int32_t mode) {
  return mode >= 7 && mode <= 12;
}

const std::string& Ship_List_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main_Ship_List, entry);
}

}  // namespace

// The grid and the six buttons must exist before the calls at the end, because Position_Children,
// Set_Control_Buttons and Update_Button_States use them without a null test. The callbacks capture
// this panel, which owns the controls that hold them.
TDC_Main_Ship_List::TDC_Main_Ship_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Ship_List", Width, Height) {
  Load_Mode_Background();
  f_grid = std::make_unique<TDC_Image_List>(direct_x, main_form);
  f_grid->Set_Grid_Layout(111, 64, 0, 0, 4, 3, 4, 2);
  // The value the grid hands to these callbacks is the entry number given to Add_Image, counted
  // from 1, so it leads straight to an entry of f_entries.
  f_grid->f_on_draw_cell = [this](const std::string&, std::int32_t column, std::int32_t,
                                  std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                  std::int32_t value, bool,
                                  bool hovered) { Draw_Entry_Cell(column, x, y, value, hovered); };
  f_grid->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                      std::int32_t,
                                      std::int32_t button) { Entry_Clicked(value, button); };
  f_grid->f_on_cell_double_click = [this](const std::string&, std::int32_t value, std::int32_t,
                                          std::int32_t) { Entry_Double_Clicked(value); };
  f_grid->Set_Visible(true);
  Add_Child_Control(f_grid.get());
  for (std::int32_t b = 1; b <= 6; ++b) {
    auto button = std::make_unique<TDC_Button>(direct_x, main_form);
    button->Set_Style(Ship_List_Button_Style);
    // The loop variable is captured by copy, so each button keeps its own number from 1 to 6; a
    // capture by reference would dangle once the loop has ended.
    button->f_on_click = [this, b](const std::string&, std::int32_t, std::uint8_t) {
      Button_Clicked(b);
    };
    button->Set_Visible(true);
    Add_Child_Control(button.get());
    f_buttons[b - 1] = std::move(button);
  }
  Position_Children();
  Set_Control_Buttons();
  Update_Button_States();
  Path_Segment_Source = this;
}

TDC_Main_Ship_List::~TDC_Main_Ship_List() {
  // Cleared only while it still points here, so that a panel which has registered itself since is
  // not disconnected.
  if (Path_Segment_Source == this) Path_Segment_Source = nullptr;
  Free_Top_Report();
  Free_Portraits();
  // The controls are owned by this object's members, which are destroyed after this body has run.
  // Taking them out of the child list first keeps the base class from holding pointers to
  // destroyed controls.
  Remove_Child_Control(f_grid.get());
  for (auto& button : f_buttons) Remove_Child_Control(button.get());
}

std::string TDC_Main_Ship_List::Background_File(std::int32_t mode) const {
  return Command_Bar_File(mode, "ShipList");
}

// Button numbers outside 1 to 6 give nullptr; Is_Button_Enabled relies on this to accept any
// number.
TDC_Button* TDC_Main_Ship_List::Button(std::int32_t b) const {
  return b >= 1 && b <= 6 ? f_buttons[b - 1].get() : nullptr;
}

bool TDC_Main_Ship_List::In_Combat_View() const {
  return Ship_List_Combat_Mode(f_display_mode);
}

void TDC_Main_Ship_List::Position_Children() {
  f_grid->Set_Name_And_Bounds("TDC_Main_Ship_List.Ship List", f_left + 13, f_top + 37, 484, 131);
  for (std::int32_t b = 1; b <= 6; ++b)
    f_buttons[b - 1]->Set_Name_And_Position(
        "TDC_Main_Ship_List.Main Control Panel Button " + std::to_string(b),
        f_left + Ship_List_Button_X[b - 1], f_top + Ship_List_Button_Y);
  // The top report comes and goes at run time, so it is moved only if present. It uses the same
  // offsets as Show_Top_Report, and a change to one place must be made in the other.
  if (f_top_report)
    f_top_report->Set_Name_And_Position(f_top_report_name, f_left + Report_Left,
                                        f_top + Report_Top);
}

void TDC_Main_Ship_List::Enabled_Changed() {
  if (f_enabled) Update_Button_States();
}

void TDC_Main_Ship_List::Visible_Changed(bool visible) {
  if (f_top_report) f_top_report->Set_Visible(visible);
}

// ---- Pictures ----

void TDC_Main_Ship_List::Free_Portraits() {
  // A slot can be empty, for instance when there was no Display_Object to create the surface,
  // hence the test before Stop.
  for (auto& portrait : f_portraits)
    if (portrait) portrait->Stop();
  // The two vectors run in parallel, with the file at an index belonging to the surface at the
  // same index, so they are emptied together.
  f_portraits.clear();
  f_portrait_files.clear();
}

// Returns the portrait's number counted from 1, or 0 for no picture. A path already loaded,
// compared without regard to case, gives its old number again. With files a.bmp and b.bmp held,
// B.BMP gives 2, while a new existing file is added and gives 3.
std::int32_t TDC_Main_Ship_List::Portrait_For(const std::string& path) {
  if (path.empty()) return 0;
  for (std::size_t n = f_portrait_files.size(); n >= 1; --n)
    if (Lower_Case_Text(f_portrait_files[n - 1]) == Lower_Case_Text(path))
      return static_cast<std::int32_t>(n);
  // A file that does not exist takes no slot, so it is looked for again at the next call.
  if (!File_Exists(path)) return 0;
  std::unique_ptr<TXDirectDrawSurface> surface;
  const std::int32_t number = static_cast<std::int32_t>(f_portraits.size()) + 1;
  if (Display_Object)
    Display_Object->Create_Surface(
        path, surface, "TDC_Main_Ship_List_f_arr_srf_portrait_bitmap_" + std::to_string(number), 0);
  // The slot is added whether or not a surface came out of the call. This keeps both vectors the
  // same length and the returned number valid, but code that draws must expect an empty surface.
  f_portraits.push_back(std::move(surface));
  f_portrait_files.push_back(path);
  return number;
}

// Builds the portrait surfaces anew from the remembered file names. Slots keep their positions
// because the Portrait numbers in f_entries refer to them. A file that has gone leaves its slot
// empty and the loop goes on; a surface that cannot be created ends the method with false.
bool TDC_Main_Ship_List::Load_Surfaces() {
  if (!TDC_Main_Panel::Load_Surfaces()) return false;
  const std::vector<std::string> files = f_portrait_files;
  for (std::size_t n = 0; n < f_portraits.size(); ++n) {
    if (f_portraits[n]) f_portraits[n]->Stop();
    f_portraits[n].reset();
    if (!Display_Object || !File_Exists(files[n])) continue;
    if (!Display_Object->Create_Surface(
            files[n], f_portraits[n],
            "TDC_Main_Ship_List_f_arr_srf_portrait_bitmap_" + std::to_string(n + 1), 0))
      return false;
  }
  return true;
}

void TDC_Main_Ship_List::Free_Top_Report() {
  if (!f_top_report) return;
  // The report leaves the child list before it is destroyed, or the panel would keep a dangling
  // pointer to it.
  Remove_Child_Control(f_top_report.get());
  f_top_report.reset();
}

// ---- Display modes ----

void TDC_Main_Ship_List::Set_Display_Mode(std::int32_t mode) {
  // The base class goes first because Set_Control_Buttons and Load_Current_Sector take the mode
  // from f_display_mode, not from the parameter.
  TDC_Main_Panel::Set_Display_Mode(mode);
  Set_Control_Buttons();
  // Forgets the last hovered piece, so that Check_Combat_Selection treats a piece under the mouse
  // in the new mode as a change and shows it.
  f_hovered_piece = 0;
  // Modes 3 to 12 start out empty; Check_Combat_Selection fills the panel later from the hovered
  // or selected pieces. The grid has to be hidden after Clear, since Clear makes it visible again.
  if (mode >= 3 && mode <= 12) {
    Clear();
    f_grid->Set_Visible(false);
  } else if (mode == 14) {
    // The movement replay is only emptied here. Its contents come with a later
    // Load_Current_Sector, which then reads the replay copies.
    Clear();
  } else if (f_enabled) {
    Load_Current_Sector();
  }
}

// ---- Loading ----

void TDC_Main_Ship_List::Clear() {
  // Before emptying the panel, Clear keeps what was shown in the f_previous fields, from which
  // Restore_Selection later rebuilds the selection. A second Clear straight after the first
  // overwrites them with the empty state, so the selection can be restored only after a single
  // one.
  f_previous_system = f_shown_system;
  f_previous_sector = f_shown_sector;
  f_previous_single_object = f_single_object;
  f_previous_single_fleet = f_single_fleet;
  f_previous_object_ids = f_object_ids;
  f_previous_fleet_ids = f_fleet_ids;
  f_previous_entries = f_entries;
  f_selection_signature = f_shown_system = f_shown_sector = f_single_object = 0;
  f_single_fleet = 0;
  // View 1 is the list of entries and view 2 one item alone with its top report. The selection,
  // refresh and button code all branch on this value.
  f_view = 1;
  f_object_ids.clear();
  f_fleet_ids.clear();
  f_entries.clear();
  f_grid->Set_Visible(true);
  f_grid->Clear_Items();
  // Portrait numbers live in the entries, so the portraits are freed together with them; an entry
  // kept beyond this point would refer to a missing slot.
  Free_Portraits();
  Free_Top_Report();
  f_segments.clear();
}

void TDC_Main_Ship_List::Load_Current_Sector() {
  Ship_List_Debug_Line("TDC_Main_Ship_List.Load_Current_Sector - Start");
  ++f_load_count;
  // Read before Clear empties the grid; it is put back further down if the sector is still the
  // same.
  const std::int32_t top_row = f_grid->f_top_index;
  Clear();
  f_shown_system = Current_System_Number;
  f_shown_sector = Current_Sector_Number;
  if (f_display_mode >= 7 && f_display_mode <= 9) {
    // Piece 0 means no particular piece, so what appears follows from the pieces now selected.
    Show_Space_Combat_Piece(0);
  } else if (f_display_mode >= 10 && f_display_mode <= 12) {
    Show_Ground_Combat_Piece(0);
  } else {
    const bool replay = f_display_mode == 14;
    const TLongintList found = Ship_List_Sector_Ids(replay);
    std::vector<std::int32_t> objects;
    std::int32_t items = 0;
    for (std::int32_t n = 1; n <= found.Count(); ++n) {
      const TListed_Object object = Ship_List_Listed(found.Get_Item(n), replay);
      // The current player's ships in a fleet are merged into one item for the fleet; another
      // empire's ship is listed by itself even if it is in a fleet. If ships 4 and 7 are in fleet
      // 2 and ship 9 in none, the fleets are {2}, the objects {9} and the items 2, giving a list.
      // Without ship 9 there is 1 item, and fleet 2 is shown alone.
      if (object.Found && object.Owner == Current_Empire_Number && object.Fleet != 0) {
        if (std::find(f_fleet_ids.begin(), f_fleet_ids.end(), object.Fleet) == f_fleet_ids.end()) {
          f_fleet_ids.push_back(object.Fleet);
          ++items;
        }
        continue;
      }
      objects.push_back(found.Get_Item(n));
      ++items;
    }
    // A single item skips the list and appears at once with its report. With exactly one item,
    // either f_fleet_ids or objects holds it and the other is empty, which makes objects[0] valid
    // in the else branch. An empty sector takes the list path with no entries.
    if (items == 1) {
      if (f_fleet_ids.size() == 1)
        Show_Single_Item(0, f_fleet_ids[0]);
      else
        Show_Single_Item(objects[0], 0);
    } else {
      f_object_ids = objects;
      Add_Entries(objects);
      Measure_Entry_Names();
      // Needs the finished entries and the state that Clear has saved, so it comes after
      // Add_Entries.
      Restore_Selection();
      // The scroll position is kept only when the same sector is loaded again; in a different
      // sector the old row would mean nothing.
      if (f_shown_system == f_previous_system && f_shown_sector == f_previous_sector)
        f_grid->Set_Top_Index(top_row);
    }
  }
  // The buttons and the published selection both depend on f_view and the entries, so they come
  // after all loading.
  Update_Button_States();
  Publish_Selection();
  Ship_List_Debug_Line("TDC_Main_Ship_List.Load_Current_Sector - End");
}

// Fleets are added first, then objects in the order found. That order fixes the entry numbers, and
// the grid gets just those numbers, so f_entries must not be reordered afterwards without filling
// the grid again.
void TDC_Main_Ship_List::Add_Entries(const std::vector<std::int32_t>& objects) {
  if (Ship_List_Empire(Current_Empire_Number))
    for (std::uint16_t fleet_id : f_fleet_ids) {
      TList_Element_Rec entry;
      entry.Fleet_Id = fleet_id;
      if (const TFleet* fleet = Ship_List_Fleet(fleet_id)) entry.Name = fleet->Name;
      entry.Owner = Current_Empire_Number;
      f_entries.push_back(entry);
    }
  for (std::int32_t id : objects) {
    const TListed_Object object = Ship_List_Listed(id, f_display_mode == 14);
    if (!object.Found) continue;
    TList_Element_Rec entry;
    entry.Object_Id = id;
    entry.Kind = object.Kind;
    entry.Name = object.Name;
    entry.Owner = static_cast<std::int16_t>(object.Owner);
    std::int32_t alliance = 0;
    // The alliance is taken over only when the call reports one; otherwise the entry keeps its
    // default.
    if (Display_Object &&
        Display_Object->Get_Foreign_Alliance(Current_Empire_Number, entry.Owner, alliance))
      entry.Alliance = static_cast<std::int16_t>(alliance);
    entry.Portrait = Portrait_For(object.Picture);
    f_entries.push_back(entry);
  }
  // The grid item's value is the entry number from 1, not an object id. Clicks and cell drawing
  // come back with this number.
  for (std::int32_t n = 1; n <= Entry_Count(); ++n) f_grid->Add_Image(n);
}

void TDC_Main_Ship_List::Measure_Entry_Names() {
  // Without a DirectX object there is nothing to measure on, and the entries keep the sizes they
  // had.
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  for (TList_Element_Rec& entry : f_entries) {
    Fonts_Set_Main_Font(&canvas, Ship_List_Name_Font);
    entry.Name_Height = Fonts_Fit_Text_Width(&canvas, entry.Name, Name_Fit_Width);
    entry.Name_Width = Fonts_Text_Width(&canvas, entry.Name);
  }
  // Reached once after all names are measured; a return placed inside the loop would leave the
  // render target's handle unreleased.
  canvas.ReleaseHandle();
}

// Marks entries as selected from what was shown before. If object 57 was shown alone, only its
// entry is selected; after a fleet shown alone, only that fleet's. After a list, entries with the
// same object and fleet ids as a selected one are selected again. The tests against zero keep an
// absent object or fleet from matching entries that have none.
void TDC_Main_Ship_List::Restore_Selection() {
  for (TList_Element_Rec& entry : f_entries) {
    if (f_previous_single_object > 0) {
      if (entry.Object_Id == f_previous_single_object) entry.Selected = 1;
    } else if (f_previous_single_fleet != 0) {
      if (entry.Fleet_Id == f_previous_single_fleet) entry.Selected = 1;
    } else if (!f_previous_object_ids.empty() || !f_previous_fleet_ids.empty()) {
      for (const TList_Element_Rec& before : f_previous_entries)
        if (before.Selected && before.Object_Id == entry.Object_Id &&
            before.Fleet_Id == entry.Fleet_Id)
          entry.Selected = 1;
    }
  }
}

// ---- One item alone ----

void TDC_Main_Ship_List::Show_Top_Report(std::unique_ptr<TDC_Report_Top_Base> report,
                                         const std::string& name) {
  // Takes over ownership of the report. The earlier one must already have gone through
  // Free_Top_Report, as both callers ensure; replacing it here would destroy a control still in
  // the child list.
  f_top_report = std::move(report);
  // Kept because Position_Children passes the name again whenever it moves the report.
  f_top_report_name = name;
  f_top_report->Set_Name_And_Position(name, f_left + Report_Left, f_top + Report_Top);
  // A report created while the panel is hidden must start hidden too; Visible_Changed makes it
  // follow later changes.
  f_top_report->Set_Visible(f_visible);
  Add_Child_Control(f_top_report.get());
}

// Shows one fleet or one object by its report. A fleet id other than 0 takes precedence and the
// object id is then dropped. The method does not call Clear, so the f_previous fields stay
// untouched and f_entries remains filled but out of use until the next load. Callers update the
// buttons and publish the selection themselves.
void TDC_Main_Ship_List::Show_Single_Item(std::int32_t object_id, std::int32_t fleet_id) {
  // Set again because Select_Item calls Clear just before, which resets both to 0.
  f_shown_system = Current_System_Number;
  f_shown_sector = Current_Sector_Number;
  f_view = 2;
  f_single_fleet = static_cast<std::uint16_t>(fleet_id);
  f_single_object = fleet_id != 0 ? 0 : object_id;
  f_grid->Set_Visible(false);
  f_grid->Clear_Items();
  Free_Portraits();
  Free_Top_Report();
  f_segments.clear();
  const bool full_view = In_Combat_View();
  if (fleet_id != 0) {
    TEmpire* empire = Ship_List_Empire(Current_Empire_Number);
    // In the movement replay a fleet gets no report. f_view and f_single_fleet are already set by
    // now, so Publish_Selection still reports the fleet.
    if (f_display_mode == 14 || !empire) return;
    auto report = std::make_unique<TDC_Report_Fleet_Top>(f_direct_x, f_main_form);
    report->f_open_through_main_screen = true;
    if (const TFleet* fleet = Ship_List_Fleet(fleet_id)) {
      report->Set_Object(Current_Empire_Number, Current_Empire_Number, 0, fleet_id, fleet->Location,
                         fleet->System, full_view);
      Show_Top_Report(std::move(report), "TDC_Main_Ship_List.Ship List Report Fleet Top");
      Build_Order_Path_Of_Fleet();
    } else {
      // A fleet no longer in use still gets its report, but without owner, place or order path.
      report->Set_Object(Current_Empire_Number, 0, 0, fleet_id, 0, 0, full_view);
      Show_Top_Report(std::move(report), "TDC_Main_Ship_List.Ship List Report Fleet Top");
    }
    return;
  }
  const bool replay = f_display_mode == 14;
  // The kind, owner and place come from the replay copy in mode 14, so they fit the moment being
  // replayed and not the live state.
  const TListed_Object object = Ship_List_Listed(f_single_object, replay);
  if (!object.Found) return;
  std::unique_ptr<TDC_Report_Top_Base> report;
  std::string name;
  switch (object.Kind) {
    case Space_Object_Kind::Planet:
      report = std::make_unique<TDC_Report_Planet_Top>(f_direct_x, f_main_form);
      name = "TDC_Main_Ship_List.Ship List Report Planet Top";
      break;
    case Space_Object_Kind::Ship:
      report = std::make_unique<TDC_Report_Ship_Top>(f_direct_x, f_main_form);
      name = "TDC_Main_Ship_List.Ship List Report Ship Top";
      break;
    case Space_Object_Kind::Unit_Group:
      report = std::make_unique<TDC_Report_UnitGroup_Top>(f_direct_x, f_main_form);
      name = "TDC_Main_Ship_List.Ship List Report UnitGroup Top";
      break;
    default:
      report = std::make_unique<TDC_Report_Generic_Top>(f_direct_x, f_main_form);
      name = "TDC_Main_Ship_List.Ship List Report Generic Top";
      break;
  }
  report->f_display_mode = f_display_mode;
  report->f_open_through_main_screen = true;
  // The generic report takes the owner, sector and system directly; the others get only the
  // object's id. The static_cast is unchecked, so a class added to the switch above must derive
  // from TDC_Report_Object_Top or TDC_Report_Generic_Top.
  if (auto* generic = dynamic_cast<TDC_Report_Generic_Top*>(report.get()))
    generic->Set_Object(Current_Empire_Number, object.Owner, 0, 0, f_single_object, object.Sector,
                        object.System, full_view);
  else
    static_cast<TDC_Report_Object_Top&>(*report).Set_Object(Current_Empire_Number, full_view, 0, 0,
                                                            f_single_object);
  Show_Top_Report(std::move(report), name);
  const TSpace_Object* live = Ship_List_Object(f_single_object);
  // The path is built from live orders, so it is left out in the replay and for an object without
  // orders. f_segments was emptied above, so no older path remains.
  if (!replay && live && live->Get_Orders()) Build_Order_Path_Of_Object();
}

// Shows a given item whether or not it is in the list. Clear runs first, so afterwards the
// f_previous fields describe what was on show before this call.
void TDC_Main_Ship_List::Select_Item(std::int32_t object_id, std::int32_t fleet_id) {
  Clear();
  Show_Single_Item(fleet_id != 0 ? 0 : object_id, fleet_id);
  Update_Button_States();
  Publish_Selection();
}

// Works on the entries already loaded, with numbers from 1; a number out of range changes nothing.
// Unlike Select_Item it does not call Clear, so the entries survive.
void TDC_Main_Ship_List::Show_Entry(std::int32_t index) {
  if (index < 1 || index > Entry_Count()) return;
  const TList_Element_Rec entry = Entry(index);
  Show_Single_Item(entry.Object_Id, entry.Fleet_Id);
  Update_Button_States();
  Publish_Selection();
}

std::string TDC_Main_Ship_List::Get_Entry_Name(std::int32_t index) const {
  return index >= 1 && index <= Entry_Count() ? f_entries[index - 1].Name : std::string();
}

// ---- Combat pieces ----

void TDC_Main_Ship_List::Show_Space_Combat_Piece(std::int32_t piece_id) {
  Show_Combat_Piece(true, piece_id);
}

void TDC_Main_Ship_List::Show_Ground_Combat_Piece(std::int32_t piece_id) {
  Show_Combat_Piece(false, piece_id);
}

// Decides what a combat mode shows. A piece id above 0 shows that piece if it exists. With 0 the
// selection decides: one selected piece gets its report, two or more become a list, and none
// leaves the panel empty. On_Combat_Piece is told the piece shown, or 0 for a list or nothing.
void TDC_Main_Ship_List::Show_Combat_Piece(bool space, std::int32_t piece_id) {
  Clear();
  // Clear does not touch this field, so it is reset here; otherwise an unknown id would leave the
  // previous piece shown.
  f_shown_piece = 0;
  TCombat_Draw_Object_List* pieces = Combat_Draw_Object_List.get();
  // Noted after Clear, which sets it to 0. Check_Combat_Selection compares against it to see
  // whether the selection has changed.
  f_selection_signature = pieces ? pieces->Get_Selection_Signature() : 0;
  if (piece_id > 0) {
    if (pieces && pieces->Get_Piece_By_Id(piece_id)) f_shown_piece = piece_id;
  } else if (pieces) {
    std::vector<std::int32_t> selected;
    pieces->Get_Selected_Ids(selected);
    if (selected.size() == 1) {
      f_shown_piece = selected.front();
    } else if (selected.size() >= 2) {
      Add_Piece_Entries(selected);
      if (On_Combat_Piece) On_Combat_Piece(space, 0);
      return;
    }
  }
  if (f_shown_piece <= 0) {
    if (On_Combat_Piece) On_Combat_Piece(space, 0);
    return;
  }
  Show_Piece_Report(space);
}

// Uses Combat_Draw_Object_List without a test, because the caller has just read the selected ids
// from it. Ids without a piece are skipped, and f_object_ids receives only those that became
// entries.
void TDC_Main_Ship_List::Add_Piece_Entries(const std::vector<std::int32_t>& selected) {
  f_view = 1;
  f_object_ids.clear();
  for (std::int32_t id : selected) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(id);
    if (!piece) continue;
    TList_Element_Rec entry;
    entry.Object_Id = id;
    piece->Get_Name(entry.Name);
    entry.Owner = static_cast<std::int16_t>(piece->Owner_Empire);
    std::int32_t alliance = 0;
    if (Display_Object &&
        Display_Object->Get_Foreign_Alliance(Current_Empire_Number, entry.Owner, alliance))
      entry.Alliance = static_cast<std::int16_t>(alliance);
    if (const TSpace_Object* object = piece->Get_Space_Object())
      entry.Portrait = Portrait_For(object->Get_Picture_File(2));
    f_entries.push_back(entry);
    f_object_ids.push_back(id);
  }
  for (std::int32_t n = 1; n <= Entry_Count(); ++n) f_grid->Add_Image(n);
  Measure_Entry_Names();
}

// Requires f_shown_piece to be the id of an existing piece, since the piece is used below without
// a null test. Show_Combat_Piece ensures this by looking the id up or taking it from the
// selection.
void TDC_Main_Ship_List::Show_Piece_Report(bool space) {
  f_view = 2;
  // In modes 7 to 12 the piece shown also becomes the only selected one, so panel and selection
  // agree. In modes 3 to 6 the piece may merely be under the mouse, and the selection is left
  // alone.
  if (In_Combat_View()) {
    Combat_Draw_Object_List->Deselect_All();
    Combat_Draw_Object_List->Get_Piece_By_Id(f_shown_piece)->Set_Selected(true);
  }
  f_grid->Set_Visible(false);
  f_grid->Clear_Items();
  Free_Portraits();
  Free_Top_Report();
  f_segments.clear();
  std::unique_ptr<TDC_Report_CombatPiece_Top> report;
  if (space)
    report = std::make_unique<TDC_Report_CombatPiece_Space_Top>(f_direct_x, f_main_form);
  else
    report = std::make_unique<TDC_Report_CombatPiece_Ground_Top>(f_direct_x, f_main_form);
  report->f_display_mode = f_display_mode;
  report->f_open_through_main_screen = true;
  report->Set_Object(Current_Empire_Number, In_Combat_View(), 0, f_shown_piece);
  Show_Top_Report(std::move(report), space ? "TDC_Main_Ship_List.Ship List Report Combat Piece "
                                             "Space Top"
                                           : "TDC_Main_Ship_List.Ship List Report Combat Piece "
                                             "Ground Top");
  if (On_Combat_Piece) On_Combat_Piece(space, f_shown_piece);
}

// Brings the panel in line with the combat pieces without rebuilding it when nothing has changed.
// Modes 3 to 6 follow the piece under the mouse, with 3 and 5 for space and 4 and 6 for ground;
// the combat modes follow the selection.
void TDC_Main_Ship_List::Check_Combat_Selection() {
  const std::int32_t mode = f_display_mode;
  if (mode == 3 || mode == 5 || mode == 4 || mode == 6) {
    const bool space = mode == 3 || mode == 5;
    const std::int32_t hovered = Display_Object ? (space ? Display_Object->f_hover_space_piece
                                                         : Display_Object->f_hover_ground_piece)
                                                : 0;
    // Against the last hovered piece, so that the fall-back to the
    // selection when the mouse leaves a piece happens once.
    if (hovered == f_hovered_piece) return;
    f_hovered_piece = hovered;
    Show_Combat_Piece(space, hovered);
    return;
  }
  if (!Combat_Draw_Object_List) return;
  const std::int32_t first = Combat_Draw_Object_List->Get_First_Selected_Id();
  // With nothing selected, a rebuild is needed only while something is still shown. If piece 5 is
  // shown and gets deselected, first is 0 and f_shown_piece is 5, so the panel is rebuilt as
  // empty; at the next check both conditions are false. With a selection, a changed signature or a
  // different first piece calls for the rebuild.
  const bool rebuild =
      first == 0 ? f_shown_piece > 0 || !f_entries.empty()
                 : Combat_Draw_Object_List->Get_Selection_Signature() != f_selection_signature ||
                       (f_shown_piece > 0 && first != f_shown_piece);
  if (rebuild) Show_Combat_Piece(mode <= 9, 0);
}

// ---- Refresh and deferred requests ----

void TDC_Main_Ship_List::Refresh_Report() {
  // Updates what is on show in place. It does not gather the sector again, so items that have come
  // or gone appear only after Load_Current_Sector.
  if (f_view == 2) {
    if (f_top_report) f_top_report->Refresh();
    if (f_display_mode != 14 && f_single_fleet != 0 && Ship_List_Fleet(f_single_fleet))
      Build_Order_Path_Of_Fleet();
    // With a fleet shown f_single_object is 0 and the lookup gives nullptr, so at most one of the
    // two order paths is built.
    const TSpace_Object* object = Ship_List_Object(f_single_object);
    if (f_display_mode != 14 && object && object->Get_Orders()) Build_Order_Path_Of_Object();
  } else if (f_view == 1) {
    bool changed = false;
    for (TList_Element_Rec& entry : f_entries) {
      if (entry.Fleet_Id != 0) {
        if (const TFleet* fleet = Ship_List_Fleet(entry.Fleet_Id);
            fleet && fleet->Name != entry.Name) {
          entry.Name = fleet->Name;
          changed = true;
        }
      } else if (In_Combat_View()) {
        // The call stands to the left of the || on purpose: with changed first, an earlier change
        // would short-circuit it and the remaining pieces would not be refreshed.
        changed = Refresh_Piece_Entry(entry) || changed;
      } else if (const TListed_Object object =
                     Ship_List_Listed(entry.Object_Id, f_display_mode == 14);
                 object.Found) {
        const auto owner = static_cast<std::int16_t>(object.Owner);
        if (object.Name != entry.Name || owner != entry.Owner) {
          entry.Name = object.Name;
          entry.Owner = owner;
          changed = true;
        }
      }
    }
    // Names are measured again only after a change, which spares the text measuring on most
    // refreshes of an unchanged list.
    if (changed) Measure_Entry_Names();
  }
  Update_Button_States();
  Publish_Selection();
}

// Returns true only if the name or owner has changed. An entry whose piece no longer exists keeps
// its last values.
bool TDC_Main_Ship_List::Refresh_Piece_Entry(TList_Element_Rec& entry) {
  const TCombat_Draw_Object* piece =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(entry.Object_Id) : nullptr;
  if (!piece) return false;
  std::string name;
  piece->Get_Name(name);
  const auto owner = static_cast<std::int16_t>(piece->Owner_Empire);
  if (name == entry.Name && owner == entry.Owner) return false;
  entry.Name = name;
  entry.Owner = owner;
  return true;
}

void TDC_Main_Ship_List::Request_Sector_Reload() {
  // The reload runs at the second Timer_Step after the request: 2 becomes 1, then 1 becomes 0 and
  // it is due. Further requests while it waits neither restart the countdown nor cause a second
  // load.
  if (f_reload_countdown == 0) f_reload_countdown = 2;
}

void TDC_Main_Ship_List::Request_Report_Refresh() {
  if (f_refresh_countdown == 0) f_refresh_countdown = 2;
}

void TDC_Main_Ship_List::Request_Select(std::int32_t object_id, std::int32_t fleet_id) {
  // While a selection is waiting, later ones are dropped; the first request wins.
  if (f_select_countdown != 0) return;
  f_select_object = object_id;
  f_select_fleet = fleet_id;
  f_select_countdown = 2;
  // A waiting reload is cancelled, as it would rebuild the sector's list just before the chosen
  // item replaces it.
  f_reload_countdown = 0;
}

void TDC_Main_Ship_List::Timer_Step(double) {
  // Counts one request down and returns true once, at the step that takes it from 1 to 0. At 0
  // nothing is pending.
  const auto due = [](std::int32_t& countdown) {
    if (countdown > 1)
      --countdown;
    else if (countdown == 1) {
      countdown = 0;
      return true;
    }
    return false;
  };
  // The order matters when several are due in the same step: the selection comes last, so the
  // requested item is what stays on show.
  if (due(f_reload_countdown)) Load_Current_Sector();
  if (due(f_refresh_countdown)) Refresh_Report();
  if (due(f_select_countdown)) {
    Select_Item(f_select_object, f_select_fleet);
    f_select_object = f_select_fleet = 0;
  }
}

// ---- Selection ----

void TDC_Main_Ship_List::Entry_Clicked(std::int32_t n, std::int32_t button) {
  if (n < 1 || n > Entry_Count()) return;
  if (button == List_Left_Button) {
    // A left click toggles this entry alone and leaves the others, so several can be selected
    // without a modifier key.
    Entry(n).Selected = Entry(n).Selected ? 0 : 1;
    Publish_Selection();
  } else if (button == List_Right_Button) {
    Entry_Double_Clicked(n);
  }
}

void TDC_Main_Ship_List::Entry_Double_Clicked(std::int32_t n) {
  if (n < 1 || n > Entry_Count()) return;
  const TList_Element_Rec entry = Entry(n);
  // Combat pieces go through Show_Combat_Piece, which also selects the piece and tells
  // On_Combat_Piece; other items are shown by their report and published here.
  if (f_display_mode >= 7 && f_display_mode <= 9) {
    Show_Space_Combat_Piece(entry.Object_Id);
  } else if (f_display_mode >= 10 && f_display_mode <= 12) {
    Show_Ground_Combat_Piece(entry.Object_Id);
  } else {
    Show_Single_Item(entry.Object_Id, entry.Fleet_Id);
    Update_Button_States();
    Publish_Selection();
  }
}

// Tells the listener what is selected. A list passes ids and kinds as parallel vectors, or nullptr
// for both when nothing is selected; one item alone is passed by its id. The vectors are local, so
// a listener must copy what it wants to keep. For a single combat piece both f_single fields are 0
// and nothing is sent.
void TDC_Main_Ship_List::Publish_Selection() {
  if (!On_Selection) return;
  if (f_view == 1) {
    std::vector<std::int32_t> ids;
    std::vector<std::uint8_t> kinds;
    for (const TList_Element_Rec& entry : f_entries) {
      if (!entry.Selected) continue;
      kinds.push_back(entry.Fleet_Id != 0 ? Fleet_Item : Object_Item);
      ids.push_back(entry.Fleet_Id != 0 ? entry.Fleet_Id : entry.Object_Id);
    }
    if (ids.empty())
      On_Selection(0, 0, nullptr, nullptr);
    else
      On_Selection(0, 0, &ids, &kinds);
  } else if (f_view == 2) {
    if (f_single_fleet != 0)
      On_Selection(0, f_single_fleet, nullptr, nullptr);
    else if (f_single_object > 0)
      On_Selection(f_single_object, 0, nullptr, nullptr);
  }
}

// Gives the selection on demand, with kinds and ids at matching indexes. Both vectors are emptied
// first, so old contents never mix in. An item shown alone counts as selected.
void TDC_Main_Ship_List::Get_Selection(std::vector<std::uint8_t>& kinds,
                                       std::vector<std::int32_t>& ids) const {
  kinds.clear();
  ids.clear();
  if (f_view == 2) {
    if (f_single_fleet != 0) {
      kinds.push_back(Fleet_Item);
      ids.push_back(f_single_fleet);
    } else if (f_single_object > 0) {
      kinds.push_back(Object_Item);
      ids.push_back(f_single_object);
    }
    return;
  }
  if (f_view != 1) return;
  for (const TList_Element_Rec& entry : f_entries) {
    if (!entry.Selected) continue;
    if (entry.Fleet_Id != 0) {
      kinds.push_back(Fleet_Item);
      ids.push_back(entry.Fleet_Id);
    } else if (entry.Object_Id > 0) {
      kinds.push_back(Object_Item);
      ids.push_back(entry.Object_Id);
    }
  }
}

// ---- Control buttons ----

void TDC_Main_Ship_List::Set_Control_Button(std::int32_t b, std::int32_t picture, std::int32_t help,
                                            std::int32_t command, bool shown) {
  TDC_Button& button = *f_buttons[b - 1];
  button.Set_Image_Index(static_cast<std::uint32_t>(picture));
  button.Set_Visible(shown);
  // A hidden button, or one without help, has its help and command cleared, so those of the
  // previous mode do not linger.
  if (shown && help > 0)
    button.Set_Help_Info(1, 0, help, {}, command);
  else
    button.Set_Help_Info(0, 0, 0, {}, 0);
  // Enables the button whatever the state of the panel; Update_Button_States is what switches off
  // those that do not apply.
  button.Set_Enabled(true);
}

void TDC_Main_Ship_List::Set_Control_Buttons() {
  const std::int32_t mode = f_display_mode;
  if (!Ship_List_Combat_Mode(mode)) {
    Set_Control_Button(1, 16, 108, 128, true);
    Set_Control_Button(2, 17, 109, 129, true);
    Set_Control_Button(3, 18, 110, 130, true);
    if (mode == 5 || mode == 6)
      Set_Control_Button(4, 34, 175, 131, true);
    else
      Set_Control_Button(4, 13, 105, 131, true);
    Set_Control_Button(5, 14, 106, 132, true);
    Set_Control_Button(6, 15, 107, 133, true);
    return;
  }
  const bool space = mode <= 9;
  // Buttons 1, 5 and 6 take three consecutive commands from here: 166, 167 and 168 in space, 226,
  // 227 and 228 on the ground.
  const std::int32_t first_key = space ? 166 : 226;
  Set_Control_Button(1, 11, 132, first_key, true);
  // Button 2 is shown in modes 8, 9, 11 and 12 but not in 7 and 10. Combat_Button_Clicked tests
  // the same four modes, so the two must be changed together.
  const bool replay_or_sim = mode == 8 || mode == 9 || mode == 11 || mode == 12;
  // Modes 8 and 11 give 176, mode 9 gives 173 and mode 12 gives 174. Modes 7 and 10 also arrive at
  // 174, but it is not used because the button is hidden there.
  const std::int32_t end_help = mode == 8 || mode == 11 ? 176 : mode == 9 ? 173 : 174;
  Set_Control_Button(2, replay_or_sim ? 13 : 0, replay_or_sim ? end_help : 0, 0, replay_or_sim);
  Set_Control_Button(3, 0, 0, 0, false);
  Set_Control_Button(4, 0, 0, 0, false);
  Set_Control_Button(5, 9, 130, first_key + 1, true);
  Set_Control_Button(6, 10, 131, first_key + 2, true);
}

void TDC_Main_Ship_List::Update_Button_States() {
  const std::int32_t mode = f_display_mode;
  const bool list = f_view == 1 && !f_entries.empty();
  const bool single = f_view == 2;
  const bool sector = Current_Sector_Number != 0;
  const bool system = Current_System_Number > 0;
  // Position b - 1 belongs to button b, and a mode not named below leaves all six off. In mode 0
  // with one item alone, list is false and single true: 1 and 2 are off, 3 and 5 on, while 4 needs
  // a sector and 6 a system.
  std::array<bool, 6> on{};
  if (mode == 0 || mode == 1 || mode == 2 || mode == 13 || mode == 15)
    on = {list, list, single, sector, single, system};
  else if (mode >= 3 && mode <= 6)
    on = {false, false, false, sector, false, system};
  else if (mode == 7 || mode == 10)
    on = {true, false, false, false, true, system};
  else if (Ship_List_Combat_Mode(mode))
    on = {true, true, false, false, true, system};
  else if (mode == 14)
    on = {false, false, single, false, false, false};
  for (std::int32_t b = 1; b <= 6; ++b) f_buttons[b - 1]->Set_Enabled(on[b - 1]);
}

bool TDC_Main_Ship_List::Is_Button_Enabled(std::int32_t button) const {
  const TDC_Button* b = Button(button);
  return b && b->f_enabled;
}

// Takes the same path as a mouse click but does not look at the enabled state; a caller that cares
// asks Is_Button_Enabled first.
void TDC_Main_Ship_List::Press_Button(std::int32_t button) {
  Button_Clicked(button);
}

void TDC_Main_Ship_List::Button_Clicked(std::int32_t b) {
  if (Ship_List_Combat_Mode(f_display_mode)) {
    Combat_Button_Clicked(b);
    return;
  }
  const std::int32_t mode = f_display_mode;
  switch (b) {
    case 1:
    case 2:
      for (TList_Element_Rec& entry : f_entries) entry.Selected = b == 1 ? 1 : 0;
      Publish_Selection();
      break;
    case 3:
      // Leads from one item back to the list, where Restore_Selection marks the item just left. If
      // it is the sector's only item, it is shown alone again.
      Load_Current_Sector();
      break;
    case 4: {
      // In modes 3 to 6 the view is switched without a detection check; the flag is true for the
      // space modes 3 and 5 and false for 4 and 6.
      if (mode == 3 || mode == 5 || mode == 4 || mode == 6) {
        if (On_Toggle_Sector_View) On_Toggle_Sector_View(mode == 3 || mode == 5);
        break;
      }
      TSystem* system = Ship_List_Current_System();
      bool observed = false, in_radius = false;
      // Opening the sector view needs a current empire and a detection level other than 0 in this
      // sector; otherwise a message appears. The two flags are filled only because the call
      // requires them.
      if (Current_Empire_Number != 0 && system &&
          system->Get_Sector_Detection_Level(Current_Sector_Number, Current_Empire_Number, observed,
                                             in_radius) != 0) {
        if (On_Toggle_Sector_View) On_Toggle_Sector_View(true);
      } else if (On_Message) {
        On_Message(Ship_List_Text(16), Ship_List_Text(15));
      }
      break;
    }
    case 5: {
      if (mode == 14 || f_view != 2 || !On_Launch_Report) break;
      TReport_Request request;
      request.Viewing_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
      if (f_single_fleet != 0) {
        request.Report_Kind = Fleet_Item;
        request.Object_Id = f_single_fleet;
        // If the fleet is no longer in use, the request still goes out with its id, but owner and
        // place keep their defaults.
        if (const TFleet* fleet = Ship_List_Fleet(f_single_fleet)) {
          request.Owning_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
          request.Value_1 = fleet->System;
          request.Value_2 = fleet->Location;
        }
      } else {
        request.Report_Kind = Object_Item;
        request.Object_Id = f_single_object;
        if (const TSpace_Object* object = Ship_List_Object(f_single_object)) {
          request.Owning_Empire = object->Get_Owner_Empire();
          request.Value_1 = object->System;
          request.Value_2 = object->Sector;
        }
      }
      On_Launch_Report(request);
      break;
    }
    case 6:
      Open_System_Report();
      break;
    default:
      break;
  }
}

// Expects a mode from 7 to 12, as Button_Clicked ensures; the space test below depends on that.
// Buttons 3 and 4 are hidden in these modes and do nothing here.
void TDC_Main_Ship_List::Combat_Button_Clicked(std::int32_t b) {
  const std::int32_t mode = f_display_mode;
  const bool space = mode <= 9;
  if (b == 1 && On_Combat_Options) On_Combat_Options(space);
  if (b == 2 && (mode == 8 || mode == 9 || mode == 11 || mode == 12) && On_End_Combat)
    On_End_Combat();
  // Needs one piece on show; with a list of several pieces f_shown_piece is 0 and the click has no
  // effect.
  if (b == 5 && f_shown_piece > 0 && On_Launch_Report) {
    TReport_Request request;
    request.Viewing_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
    request.Report_Kind = 33;
    request.Object_Id = f_shown_piece;
    if (Combat_Draw_Object_List)
      if (const TCombat_Draw_Object* piece =
              Combat_Draw_Object_List->Get_Piece_By_Id(f_shown_piece)) {
        request.Owning_Empire = piece->Owner_Empire;
        request.Value_1 = piece->Get_System_Id();
        request.Value_2 = piece->Get_Sector();
      }
    On_Launch_Report(request);
  }
  if (b == 6) Open_System_Report();
}

// Shared by button 6 of the combat and the other modes. Without a current system nothing is
// requested. The system number goes out both as the object id and as Value_1, and no sector is
// given.
void TDC_Main_Ship_List::Open_System_Report() {
  if (Current_System_Number < 1 || !On_Launch_Report) return;
  TReport_Request request;
  request.Viewing_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
  request.Report_Kind = 14;
  request.Object_Id = Current_System_Number;
  request.Value_1 = Current_System_Number;
  On_Launch_Report(request);
}

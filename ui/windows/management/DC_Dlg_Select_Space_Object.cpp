// The target choice dialog: the candidates' rows by target kind, their
// reports on a right click, and the chosen id.
#include "ui/windows/management/DC_Dlg_Select_Space_Object.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_List.h"

namespace {

// Values for TReport_Request's Report_Kind; Target_Row_Right_Clicked picks one by the kind of
// target.
constexpr std::uint8_t Design_Report_Kind = 12, System_Report_Kind = 14, Object_Report_Kind = 19;

const std::string& Select_Object_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Select_Space_Object, entry);
}

// Help (group, entry) of the title, the list, OK and cancel by target kind.
struct TSelect_Object_Help {
  // Compared with f_kind in m_set_help.
  std::uint8_t Kind;
  int Group, Title, List, OK, Cancel;
};
// A target kind without a row here gets no help texts at all. Kinds 1, 2 and 5 share entries 18
// and 19 for the two buttons, while kind 3 uses its own group.
constexpr TSelect_Object_Help Select_Object_Helps[] = {{1, 110, 16, 17, 18, 19},
                                                       {2, 110, 20, 21, 18, 19},
                                                       {3, 94, 1, 2, 3, 4},
                                                       {5, 110, 26, 27, 18, 19}};

// Null for ids of 0 or below, so the 0 that Target_Id gives for a bad row is never looked up.
TSpace_Object* Select_Object_Of(std::int32_t id) {
  return id > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

TVehicle_Design* Select_Design_Of(std::int32_t id) {
  return id > 0 && Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(id) : nullptr;
}

// System ids are checked against 1 to Get_Count() before the list is asked.
TSystem* Select_System_Of(std::int32_t id) {
  return id > 0 && System_List && id <= System_List->Get_Count() ? System_List->Get_System(id)
                                                                 : nullptr;
}

// The current player's waypoint n when it has a system.
const TWaypoint* Select_Waypoint_Of(std::int32_t n) {
  // The number is checked before the empire, and both ranges start at 1.
  if (n < 1 || n > Waypoint_Count || !Empire_List || Current_Empire_Number < 1 ||
      Current_Empire_Number > Empire_List->Count())
    return nullptr;
  const TWaypoint& waypoint = Empire_List->Get_Empire(Current_Empire_Number)->Get_Waypoint(n);
  // A waypoint slot with no system counts as not set, so such a candidate is neither drawn nor
  // returned as the choice.
  return waypoint.System_Id > 0 ? &waypoint : nullptr;
}

// A missing system gives an empty name, which lets the sort in Setup compare unknown ids without a
// null test.
std::string Select_System_Name(std::int32_t id) {
  const TSystem* system = Select_System_Of(id);
  return system ? system->Name : std::string();
}

// Draws the rows' texts on the render target and gives its context back.
class TSelect_Object_Pen {
 public:
  // The font is set first because Right measures its text with it. Only a selected row sets a
  // colour here.
  TSelect_Object_Pen(TXDirectX& direct_x, bool selected) : m_canvas(direct_x.RenderTarget()) {
    Fonts_Set_Main_Font(&m_canvas, TDC_Dlg_Select_Space_Object::Row_Font);
    if (selected) Fonts_Set_Color(&m_canvas, TDisplay_Object::Setting_Color_38());
  }
  // Runs when the pen leaves scope, so the context is given back on the early return in the design
  // branch as well.
  ~TSelect_Object_Pen() { m_canvas.ReleaseHandle(); }
  // Not copyable, since each copy would release the same handle again in its destructor.
  TSelect_Object_Pen(const TSelect_Object_Pen&) = delete;
  TSelect_Object_Pen& operator=(const TSelect_Object_Pen&) = delete;

  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }
  // Ends the text at x.
  void Right(std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t colour) {
    // The colour stays set afterwards, so texts that should keep the row's own colour must be
    // drawn before the first call to Right.
    Fonts_Set_Color(&m_canvas, colour);
    // With x at 310 and a text 40 wide, drawing starts at 270.
    Text(x - Fonts_Text_Width(&m_canvas, text), y, text);
  }

 private:
  // Borrowed from TXDirectX; the pen releases the handle but does not own the surface.
  TXDirectDrawBasicSurface& m_canvas;
};

}  // namespace

// Makes the empty frame of the dialog. Title, help, picture sheet and rows depend on the target
// kind and come with Setup.
TDC_Dlg_Select_Space_Object::TDC_Dlg_Select_Space_Object(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Select_Space_Object_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_Select_Space_Object, 1, 1);
  f_ok_button = Make_Caption_Button(Sec::DC_Dlg_Select_Space_Object, 2, 1);
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->f_transparent = true;
  // The list does not draw the names itself: it calls back with the row number and position, and
  // Draw_Target_Row looks the target up in f_ids.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t x,
                                  std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                  const std::string&, const std::string&,
                                  bool) { Draw_Target_Row(n, selected, x, y); };
  f_list->f_on_right_click = [this](const std::string&, std::int32_t n, const std::string&,
                                    const std::string&) { Target_Row_Right_Clicked(n); };
  f_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                     const std::string&) { Target_Row_Double_Clicked(); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  Position_Children();
}

// The report frame goes first, while the dialog it was given is still whole. A picture sheet is
// freed only when Setup managed to load it, and f_kind tells which of the two it was.
TDC_Dlg_Select_Space_Object::~TDC_Dlg_Select_Space_Object() {
  f_report_frame.reset();
  if (!f_holds_sheet || !Display_Object) return;
  if (f_kind == Space_Objects) Display_Object->Free_Planets_Bitmap();
  if (f_kind == Star_Systems) Display_Object->Free_Systems_Bitmap();
}

// Must run before the dialog is of use, since drawing, reports and the answer all depend on f_ids
// and f_kind. The fields are set first because m_set_help reads f_kind and the row loop reads
// f_ids.
void TDC_Dlg_Select_Space_Object::Setup(const std::string& title, std::uint16_t viewing_player,
                                        const std::vector<std::int32_t>& ids, std::uint8_t kind,
                                        std::int32_t reference_design, std::uint8_t full_view) {
  f_ids = ids;
  f_viewing_player = viewing_player;
  f_kind = kind;
  f_reference_design = reference_design;
  f_full_view = full_view;
  Set_Dialog_Title(title);
  // Only star systems are sorted, by name without regard to case; the other kinds keep the
  // caller's order. Systems with equal names stay in the order given. Sorting f_ids itself keeps
  // row n and f_ids[n - 1] in step.
  if (kind == Star_Systems)
    std::stable_sort(f_ids.begin(), f_ids.end(), [](std::int32_t a, std::int32_t b) {
      return Compare_Text_No_Case(Select_System_Name(a), Select_System_Name(b)) < 0;
    });
  // The flag keeps a second Setup from loading a sheet again. It takes the result of the load, so
  // after a failure the destructor frees nothing.
  if (Display_Object && !f_holds_sheet) {
    if (kind == Space_Objects) f_holds_sheet = Display_Object->Load_Planets_Bitmap();
    if (kind == Star_Systems) f_holds_sheet = Display_Object->Load_Systems_Bitmap();
  }
  m_set_help();
  f_list->Clear_Items();
  // The rows carry no text, only a height. Their number must equal the number of ids, as the row
  // number is the only link to a target.
  for (std::size_t n = 0; n < f_ids.size(); ++n) f_list->Add_Item("", "", Row_Height);
}

void TDC_Dlg_Select_Space_Object::m_set_help() {
  for (const TSelect_Object_Help& help : Select_Object_Helps) {
    if (help.Kind != f_kind) continue;
    // The title's help region has the same bounds as the drag area set in the constructor.
    Add_Help_Area_Region(1, help.Group, help.Title, std::string(), 0, 45, 0, 182, 26);
    f_list->Set_Help_Info(1, help.Group, help.List, std::string(), 0);
    f_ok_button->Set_Help_Info(1, help.Group, help.OK, std::string(), 0);
    f_cancel_button->Set_Help_Info(1, help.Group, help.Cancel, std::string(), 0);
  }
}

// Turns the list's row number, counted from 1, into an index counted from 0. With three ids, row 1
// gives f_ids[0], row 3 gives f_ids[2], and rows 0 and 4 give 0, meaning no target.
std::int32_t TDC_Dlg_Select_Space_Object::Target_Id(std::int32_t n) const {
  return n >= 1 && n <= std::int32_t(f_ids.size()) ? f_ids[std::size_t(n - 1)] : 0;
}

// Looks the id up in the list that belongs to f_kind. Draw_Target_Row relies on this before it
// dereferences the same lookup, so a new kind needs a case here as well as a drawing branch.
bool TDC_Dlg_Select_Space_Object::m_target_exists(std::int32_t id) const {
  switch (f_kind) {
    case Waypoints:
      return Select_Waypoint_Of(id) != nullptr;
    case Space_Objects:
      return Select_Object_Of(id) != nullptr;
    case Designs:
      return Select_Design_Of(id) != nullptr;
    case Star_Systems:
      return Select_System_Of(id) != nullptr;
    default:
      return false;
  }
}

// Gives 0 when the dialog was not accepted, when no row is selected, or when the chosen target can
// no longer be found. It reads the list, so it must be called before the dialog is destroyed.
std::int32_t TDC_Dlg_Select_Space_Object::Get_Selected_Target() const {
  if (!f_ok) return 0;
  const std::int32_t id = Target_Id(f_list->Get_Selected_Index());
  return m_target_exists(id) ? id : 0;
}

void TDC_Dlg_Select_Space_Object::Draw_Target_Row(std::int32_t n, bool selected, std::int32_t x,
                                                  std::int32_t y) {
  const std::int32_t id = Target_Id(n);
  // This check is what lets the branches below dereference their lookups without testing for null.
  // A target that is gone leaves its row blank.
  if (!f_direct_x || !Display_Object || !m_target_exists(id)) return;
  if (f_kind == Waypoints) {
    const TWaypoint& waypoint = *Select_Waypoint_Of(id);
    TSelect_Object_Pen pen(*f_direct_x, selected);
    pen.Text(x + 46, y + 2, waypoint.Name);
    pen.Text(x + 50, y + 18,
             Select_System_Name(waypoint.System_Id) + " " +
                 TGame_Settings::Get_Sector_Text(waypoint.Location));
  } else if (f_kind == Space_Objects) {
    const TSpace_Object& object = *Select_Object_Of(id);
    const std::uint8_t kind = object.Get_Kind();
    // Owned ships and unit groups take their picture from the owner's shipset. Everything else,
    // including ships and groups without an owner, uses the planets sheet.
    if ((kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group) &&
        object.Get_Owner_Empire() != 0)
      Display_Object->Draw_Empire_Shipset_Picture(x, y, object.Get_Owner_Empire(),
                                                  object.Get_Picture_Number(), true, false);
    else
      Display_Object->Draw_Planets_Picture(x, y, object.Get_Picture_Number(), true, false);
    // A temporary pen, so the context is given back at the end of this statement.
    TSelect_Object_Pen(*f_direct_x, selected).Text(x + 46, y + 10, object.Get_Name());
  } else if (f_kind == Designs) {
    // The pictures are drawn before the pen is made, so the pen does not hold the target's context
    // while they are drawn.
    m_draw_design_row(id, x, y);
    TSelect_Object_Pen pen(*f_direct_x, selected);
    pen.Text(x + 46, y, Select_Design_Of(id)->Name);
    pen.Text(x + 192, y, Select_Object_Text(7));
    const TVehicle_Design* reference = Select_Design_Of(f_reference_design);
    // Without a reference design there is no refit cost to show, and the row ends with its name,
    // label and icons.
    if (!reference) return;
    TResource_Amounts cost{};
    reference->Get_Refit_Cost(id, cost);
    // The three costs end at x + 230, x + 310 and x + 390, each 2 pixels left of its icon from
    // m_draw_design_row, and use setting colours 27, 28 and 29. The step of 80 must match in both
    // places.
    for (int r = 0; r < 3; ++r)
      pen.Right(x + 230 + 80 * r, y + 16, Real_To_Abbreviated_Text(cost[std::size_t(r)]),
                TDisplay_Object::Setting_Color(27 + r));
  } else if (f_kind == Star_Systems) {
    const TSystem& system = *Select_System_Of(id);
    Display_Object->Draw_Systems_Picture(x, y, system.Type_Value, false);
    const TSystem* current = Select_System_Of(Current_System_Number);
    // The distance is measured from the system the player is currently in view of by
    // Current_System_Number, and shows as 0 when that number names no system.
    const std::string distance =
        Int_To_Text(current ? std::int32_t(current->Get_Distance_To_System(id)) : 0);
    TSelect_Object_Pen pen(*f_direct_x, selected);
    pen.Text(x + 46, y, system.Name);
    pen.Text(x + 56, y + 16,
             Replace_Placeholder(Select_Object_Text(9), Select_Object_Text(8), distance));
  }
}

// Does not test the design for null; it depends on the caller having checked the id with
// m_target_exists.
void TDC_Dlg_Select_Space_Object::m_draw_design_row(std::int32_t id, std::int32_t x,
                                                    std::int32_t y) {
  const TVehicle_Design& design = *Select_Design_Of(id);
  // A design with empire 0 has no shipset to draw from, so it shows only the resource icons.
  if (design.Empire_Id != 0)
    Display_Object->Draw_Empire_Shipset_Picture(x, y, std::int32_t(design.Empire_Id),
                                                design.Get_Picture_Number(), true, false);
  // Icons are numbered from 1 while r counts from 0, hence r + 1.
  for (int r = 0; r < 3; ++r) Display_Object->Draw_Resource_Icon(x + 232 + 80 * r, y + 16, r + 1);
}

// Fills the request by target kind and opens the report. Waypoints have no report, so they return
// without opening anything, as do objects and designs that cannot be found.
void TDC_Dlg_Select_Space_Object::Target_Row_Right_Clicked(std::int32_t n) {
  const std::int32_t id = Target_Id(n);
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Flag = f_full_view;
  request.Object_Id = id;
  if (f_kind == Space_Objects) {
    const TSpace_Object* object = Select_Object_Of(id);
    if (!object) return;
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Report_Kind = Object_Report_Kind;
    // For a space object the two values are its system and sector; for a star system the first
    // value is the system id itself.
    request.Value_1 = object->System;
    request.Value_2 = object->Sector;
  } else if (f_kind == Designs) {
    const TVehicle_Design* design = Select_Design_Of(id);
    if (!design) return;
    request.Owning_Empire = std::uint16_t(design->Empire_Id);
    request.Report_Kind = Design_Report_Kind;
  } else if (f_kind == Star_Systems) {
    request.Report_Kind = System_Report_Kind;
    request.Value_1 = id;
  } else {
    return;
  }
  m_open_report(request);
}

void TDC_Dlg_Select_Space_Object::m_open_report(const TReport_Request& request) {
  // One report at a time: further requests are dropped until Kill_Child_Control clears the frame.
  if (f_report_frame) return;
  f_report_frame = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
  f_report_frame->Set_Name_Centered(Report_Frame_Name, true);
  f_report_frame->Show_Report(request);
  f_report_frame->Set_Visible(true);
  Add_Child_Control(f_report_frame.get());
}

// Answers only to the report frame's name. Resetting the pointer destroys the frame and also lets
// m_open_report make a new one.
void TDC_Dlg_Select_Space_Object::Kill_Child_Control(const std::string& name) {
  if (name != Report_Frame_Name || !f_report_frame) return;
  f_report_frame->Set_Visible(false);
  f_report_frame.reset();
}

void TDC_Dlg_Select_Space_Object::Target_Row_Double_Clicked() {
  // Row numbers start at 1, so a smaller index means nothing is selected and the dialog stays
  // open.
  if (f_list->Get_Selected_Index() < 1) return;
  f_ok = true;
  Set_Kill_Object(true);
}

void TDC_Dlg_Select_Space_Object::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Cancel_Button_Name) == 0) {
    f_ok = false;
    Set_Kill_Object(true);
  } else if (Compare_Text_No_Case(name, OK_Button_Name) == 0 && f_list->Get_Selected_Index() > 0) {
    f_ok = true;
    Set_Kill_Object(true);
  }
}

// Escape (27) acts as the cancel button. Other keys, Enter included, return false.
bool TDC_Dlg_Select_Space_Object::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Cancel_Button_Name);
  return true;
}

// Places are recomputed from f_left and f_top. The list ends at 45 + 298 = 343, which leaves 8
// pixels above the buttons at 351.
void TDC_Dlg_Select_Space_Object::Position_Children() {
  if (f_ok_button) f_ok_button->Set_Name_And_Position(OK_Button_Name, f_left + 264, f_top + 351);
  if (f_cancel_button)
    f_cancel_button->Set_Name_And_Position(Cancel_Button_Name, f_left + 366, f_top + 351);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 24, f_top + 45, 444, 298);
}

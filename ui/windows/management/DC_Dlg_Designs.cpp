// The designs window: its construction, the list under its filter, the
// selection and the buttons it enables, the editor and the choosers it
// opens, the strategy, obsolete flag and queue replacement, and the
// simulators' requests that close it.
#include "ui/windows/management/DC_Dlg_Designs.h"

#include <algorithm>
#include <set>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Ground.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

// These values go unchanged to the help, button, selection, option list and report calls below.
constexpr std::int32_t Designs_Help_Kind = 1, Designs_Plain_Kind = 1;
constexpr std::int32_t Designs_Type_Selection = 9, Designs_Strategy_Selection = 21;
constexpr std::int32_t Designs_Filter_List_Type = 5, Designs_Replace_List_Kind = 5;
constexpr std::uint8_t Designs_Report_Kind = 12;

// Entry numbers are positions in this window's own section of the main strings, so moving an entry
// there changes captions here.
const std::string& Designs_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Designs, entry);
}

// Empire numbers start at 1, so 0 and anything above Count() give nullptr. Callers must test the
// result.
TEmpire* Designs_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

// The design list's selection for a filter: 1..6 as the window offers
// them, every design for any other value.
int Designs_Selection_Kind(std::uint8_t filter) {
  // Filter 1 gives kind 2 and filter 6 gives kind 7, while 0 or 7 falls back to kind 1.
  return filter >= 1 && filter <= TDC_Dlg_Designs::Filter_Count ? filter + 1 : 1;
}

// Filters 1 to 4 let Enable_Buttons switch on the buttons that create or change designs; under 5
// and 6 those stay off.
bool Designs_Filter_Is_Own(std::uint8_t filter) {
  return filter >= 1 && filter <= 4;
}

}  // namespace

// The controls must exist before Load_List, which uses f_list unchecked and ends in
// Design_Selected, which uses f_container the same way.
TDC_Dlg_Designs::TDC_Dlg_Designs(TXDirectX* direct_x, THost_Form* main_form,
                                 TTable_Window_Opener opener)
    : TDC_Dlg_Base_Main(direct_x, main_form, true), f_opener(std::move(opener)) {
  Set_Title(Designs_Text(3));
  if (Path_Settings) Load_Background(Path_Settings->Get_Dlg_Designs_Bitmap(), Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Designs_Text(4), true, 1);
  Hide_Panel_Buttons_1_To_7();
  m_build_controls();
  // Done before Load_List because Enable_Buttons asks these same queues whether the selected
  // design is being built.
  if (TEmpire* empire = Designs_Empire())
    empire->Get_Construction_Queues().Update_Queue_List(std::uint16_t(Current_Empire_Number));
  Make_Counts();
  Load_List(0);
}

TDC_Dlg_Designs::~TDC_Dlg_Designs() {
  // The type and strategy selections hold callbacks that capture this window and were started with
  // it as owner. They are told to forget it before any member is destroyed.
  Forget_General_Selection_Owner(this);
  f_space_simulator.reset();
  f_ground_simulator.reset();
  f_editor.reset();
  f_size_chooser.reset();
  f_option_list.reset();
  f_menu.reset();
  f_container.reset();
  f_list.reset();
}

void TDC_Dlg_Designs::m_build_controls() {
  f_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + 22, f_top + 239, 253, 504);
  f_list->f_transparent = true;
  f_list->Set_Help_Info(Designs_Help_Kind, Help_Group, 3, std::string(), 0);
  // The callbacks capture this, which holds because the window owns the list and the menu and
  // destroys them with itself.
  f_list->f_on_select = [this](auto&&...) { Design_Selected(); };
  // The key is the design id as text, or empty for a type heading; m_draw_row tells the two kinds
  // of row apart by it.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                  std::int32_t, std::int32_t, bool selected,
                                  const std::string& text, const std::string& key,
                                  bool) { m_draw_row(x, y, selected, text, key); };
  f_list->Set_Visible(true);
  // Only a plain pointer is handed over. The unique_ptr member keeps ownership, here and for the
  // container and menu below.
  Add_Child_Control(f_list.get());
  f_container = std::make_unique<TDC_Report_Container>(f_direct_x, this, f_main_form);
  f_container->Set_Name_And_Position(Container_Name, f_left + 284, f_top + 110);
  f_container->Set_Help_Info(Designs_Help_Kind, Help_Group, 4, std::string(), 0);
  f_container->Free_Report_Panels();
  f_container->Set_Visible(true);
  Add_Child_Control(f_container.get());
  f_menu = std::make_unique<TDC_Popup_Menu>(f_direct_x, f_main_form);
  f_menu->f_on_choose = [this](const std::string&, std::int32_t id, std::int32_t) {
    Filter_Menu_Chosen(id);
  };
  f_menu->Set_Name_At_Position(Menu_Name, f_left, f_top, false);
  f_menu->Set_Layer(1);
  Add_Child_Control(f_menu.get());
  // Stays hidden until Handle_Mouse_Up sees a click on the strip above the list.
  f_menu->Set_Visible(false);
  // Each row gives a button number, its caption entry and its help entry. Caption 6 is also the
  // filter menu's title and caption 31 the title of the replacement message, so changing either
  // text shows in both places.
  const struct {
    std::int32_t Number;
    int Text, Help;
  } Buttons[] = {{Filter_Button, 6, 5},
                 {New_Button, 7, 12},
                 {Edit_Button, 8, 13},
                 {Copy_Button, 9, 14},
                 {Upgrade_Button, 10, 15},
                 {Obsolete_Button, 11, 16},
                 {Strategy_Button, 12, 17},
                 {Replace_Button, 31, 33},
                 {Space_Simulator_Button, 13, 18},
                 {Ground_Simulator_Button, 14, 19}};
  for (const auto& b : Buttons) {
    Setup_Panel_Button(b.Number, true, Designs_Text(b.Text), Designs_Plain_Kind, 0, false);
    Set_Panel_Button_Help(b.Number, Designs_Help_Kind, Help_Group, b.Help, std::string(), 0);
  }
  Position_Contents();
}

// Rebuilt from nothing at each selection, because the statistics regions exist only while
// f_stat_heading is filled. Call it after the heading has been set or cleared.
void TDC_Dlg_Designs::m_set_help_regions() {
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(Designs_Help_Kind, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, Designs_Help_Kind, Help_Group, 20, std::string(), 0);
  auto region = [this](std::int32_t entry, std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height) {
    Add_Help_Area_Region(Designs_Help_Kind, Help_Group, entry, std::string(), 0, left, top, width,
                         height);
  };
  region(3, 19, 212, 258, 23);
  region(4, 285, 87, 489, 23);
  for (std::int32_t k = 0; k < 6; ++k) region(21 + k, 21, 47 + 12 * k, 254, 11);
  if (f_stat_heading.empty()) return;
  // The first of these regions, at top 125, covers the heading drawn at 121; the other five cover
  // the statistics lines.
  for (std::int32_t k = 0; k < 6; ++k) region(27 + k, 21, 125 + 12 * k, 254, 11);
}

// Repeats the offsets used in m_build_controls, so a change to the layout must be made in both
// places. The null checks let it run before the controls exist.
void TDC_Dlg_Designs::Position_Contents() {
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 22, f_top + 239, 253, 504);
  if (f_container) f_container->Set_Name_And_Position(Container_Name, f_left + 284, f_top + 110);
}

void TDC_Dlg_Designs::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  if (f_list) f_list->Set_Enabled(enable);
  if (f_container) f_container->Set_Enabled(enable);
}

// ==== The filter ====

std::uint8_t TDC_Dlg_Designs::Filter() const {
  // The filter lives in the empire's options rather than in the window, so it outlasts the window
  // and differs by empire. Without an empire Set_Filter stores nothing.
  const TEmpire* empire = Designs_Empire();
  return empire ? empire->Get_Options().Designs_Filter : 1;
}

void TDC_Dlg_Designs::Set_Filter(std::uint8_t filter) {
  if (TEmpire* empire = Designs_Empire()) empire->Get_Options().Designs_Filter = filter;
}

void TDC_Dlg_Designs::Handle_Mouse_Up(std::int32_t button, std::uint8_t, std::int32_t x,
                                      std::int32_t y, bool over_child) {
  // The click is turned into window coordinates and must fall on the strip from 19 to 277 across
  // and 212 to 235 down, edges included. This is the same area as the first help region for entry
  // 3.
  const std::int32_t rx = x - f_left, ry = y - f_top;
  if (button != 1 || over_child || rx < 19 || rx > 277 || ry < 212 || ry > 235) return;
  // The menu is filled again at each click so that the radio mark follows the current filter,
  // which the key command can also change.
  f_menu->Clear_Items();
  f_menu->Add_Item(TDC_Popup_Menu::Kind_Title, Designs_Text(6), 0, 0, 0, false);
  for (std::int32_t n = 1; n <= Filter_Count; ++n)
    f_menu->Add_Item(TDC_Popup_Menu::Kind_Radio,
                     Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 41 + n), n, 0, 1,
                     n == Filter());
  f_menu->Show_At(Menu_Name, x, y);
  f_menu->Set_Visible(true);
  // The list stays disabled while the menu is open; Filter_Menu_Chosen enables it again.
  f_list->Set_Enabled(false);
}

void TDC_Dlg_Designs::Filter_Menu_Chosen(std::int32_t item) {
  // The menu is hidden and the list enabled before the item is checked, so an id outside 1 to 6
  // still gives the list back and leaves the filter alone.
  f_menu->Set_Visible(false);
  f_list->Set_Enabled(true);
  if (item < 1 || item > Filter_Count) return;
  Set_Filter(std::uint8_t(item));
  Load_List(0);
}

bool TDC_Dlg_Designs::Execute_Key_Command(int command) {
  if (command != Filter_Key_Command) return TDC_Dlg_Base_Main::Execute_Key_Command(command);
  const std::uint8_t filter = Filter();
  // Steps through the filters in a circle: 5 becomes 6, and 6 or anything above it becomes 1.
  Set_Filter(filter >= Filter_Count ? 1 : std::uint8_t(filter + 1));
  Load_List(0);
  return true;
}

void TDC_Dlg_Designs::List_Option_Chosen(std::int32_t value) {
  // The value is compared with 5, the list type Filter_Button opens the chooser with. It is not a
  // filter: Load_List reads that from the empire's options.
  if (value == 5) Load_List(0);
}

// ==== The list ====

void TDC_Dlg_Designs::Load_List(std::int32_t select_id) {
  // Place and id are read before Clear_List, since afterwards the old rows can no longer be asked
  // for them.
  const std::int32_t old_top = f_list->f_top_index, old_selected = f_list->Get_Selected_Index();
  const std::int32_t old_id = Selected_Id();
  f_list->Clear_List();
  const std::uint8_t filter = Filter();
  std::vector<std::int32_t> ids;
  if (Vehicle_Design_List)
    ids = Vehicle_Design_List->Get_Design_Ids(std::uint16_t(Current_Empire_Number),
                                              Designs_Selection_Kind(filter));
  std::vector<std::string> types;
  for (const std::int32_t id : ids) {
    // The ids were returned by this same list just above, so the lookups here and in the row loop
    // are used without a null check.
    const std::string& type = Vehicle_Design_List->Get_Design_By_Id(id)->Design_Class_Name;
    // Collects each type name once, ignoring case: "Scout" and "SCOUT" share one heading, spelled
    // as in the first design met.
    if (std::none_of(types.begin(), types.end(),
                     [&](const std::string& t) { return Compare_Text_No_Case(t, type) == 0; }))
      types.push_back(type);
  }
  // Headings are sorted with the same case-blind comparison that grouped them. Designs under a
  // heading keep the order in which Get_Design_Ids gave them.
  std::sort(types.begin(), types.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  std::int32_t first_row = 0, select_row = 0;
  for (const std::string& type : types) {
    // The heading gets an empty key and cannot be selected, so it never yields a design id.
    f_list->Add_Unselectable_Item(type, std::string(), Row_Height);
    for (const std::int32_t id : ids) {
      const TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(id);
      if (Compare_Text_No_Case(design.Design_Class_Name, type) != 0) continue;
      f_list->Add_Item(design.Name, Int_To_Text(id), Row_Height);
      // Rows count from 1, so the item count right after adding is the new row's index. With a
      // heading in row 1, the first design gives first_row = 2.
      if (first_row == 0) first_row = f_list->Get_Item_Count();
      if (id == select_id) select_row = f_list->Get_Item_Count();
    }
  }
  // The old place is kept only when no particular id was asked for, the filter is the same as at
  // the last load, and the old row still exists and is not a heading.
  const bool keep = select_id == 0 && old_top > 0 && old_top < f_list->Get_Item_Count() &&
                    old_selected > 0 && old_selected <= f_list->Get_Item_Count() &&
                    f_list->Is_Selectable(old_selected) && filter == f_last_load_filter;
  // Stored only after the comparison above; setting it earlier would make every reload look like
  // one under an unchanged filter.
  f_last_load_filter = filter;
  // The row number is kept, not the design. If the same design is still there its report stays as
  // shown and only the buttons are worked out again.
  if (keep) {
    f_list->Set_Top_Index(old_top);
    f_list->Set_Selected_Index(old_selected);
    // The same place may now hold another design (one before it left).
    if (Selected_Id() != old_id)
      Design_Selected();
    else
      Enable_Buttons();
    return;
  }
  // An id that the filter leaves out ends on the first design row. With no designs at all row
  // stays 0, and Design_Selected then shows a report request without an object.
  const std::int32_t row = select_row > 0 ? select_row : first_row;
  f_list->Set_Selected_Index(row);
  // A requested row is scrolled to the top; otherwise the list starts at row 1, so the first
  // heading is visible.
  f_list->Set_Top_Index(select_row > 0 ? select_row : 1);
  Design_Selected();
}

// Gives 0 for no selection, for a heading and for a key that is not a number, so callers need only
// one test.
std::int32_t TDC_Dlg_Designs::Selected_Id() const {
  const std::int32_t row = f_list->Get_Selected_Index();
  if (row < 1 || !f_list->Is_Selectable(row)) return 0;
  return Try_Text_To_Int(f_list->Get_Item_Key(row)).value_or(0);
}

// The design belongs to Vehicle_Design_List. The pointer is looked up anew at each call and may be
// nullptr.
TVehicle_Design* TDC_Dlg_Designs::m_selected_design() const {
  const std::int32_t id = Selected_Id();
  return id > 0 && Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(id) : nullptr;
}

void TDC_Dlg_Designs::Design_Selected() {
  // Cleared first, so that a foreign design or an empty selection leaves no old figures. An empty
  // heading is the sign by which drawing and help regions leave the statistics out.
  f_stat_heading.clear();
  for (std::string& text : f_stat_texts) text.clear();
  const TVehicle_Design* design = m_selected_design();
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Report_Kind = Designs_Report_Kind;
  if (design) {
    request.Owning_Empire = std::uint16_t(design->Empire_Id);
    request.Object_Id = design->Id;
    if (std::uint16_t(design->Empire_Id) == Current_Empire_Number) m_make_statistics(*design);
  }
  // Shown even without a design; the request then names only the viewing empire and the report
  // kind.
  f_container->Show_Report(request);
  m_set_help_regions();
  Enable_Buttons();
}

// Called for the current empire's own designs only. Texts use indexes 1 to 5 and leave 0 empty,
// matching Stat_Text.
void TDC_Dlg_Designs::m_make_statistics(const TVehicle_Design& design) {
  f_stat_heading = Designs_Text(28) + " " + design.Name;
  const TVehicle_Design_Statistics& stats = design.Get_Statistics();
  f_stat_texts[1] = Integer_To_Grouped_Text(stats.Built);
  f_stat_texts[2] = Integer_To_Grouped_Text(stats.Get_In_Service());
  f_stat_texts[3] = Integer_To_Grouped_Text(stats.Destroyed);
  f_stat_texts[4] = Integer_To_Grouped_Text(stats.Lost_Otherwise);
  f_stat_texts[5] = Integer_To_Grouped_Text(stats.Structure_Destroyed) + " " + Designs_Text(29);
}

// Moves the counts from indexes 0 to 5 to texts 1 to 6, so counts[0] becomes f_count_texts[1].
// Without a design list they all read zero.
void TDC_Dlg_Designs::Make_Counts() {
  TDesign_Type_Counts counts{};
  if (Vehicle_Design_List)
    counts = Vehicle_Design_List->Count_Designs_By_Type(std::uint16_t(Current_Empire_Number));
  for (std::size_t n = 1; n <= 6; ++n) f_count_texts[n] = Integer_To_Grouped_Text(counts[n - 1]);
}

// Switches the seven design buttons off and then on again as far as filter and selection allow.
// The filter and simulator buttons are not touched here.
void TDC_Dlg_Designs::Enable_Buttons() {
  for (const std::int32_t number : {New_Button, Edit_Button, Copy_Button, Upgrade_Button,
                                    Obsolete_Button, Strategy_Button, Replace_Button})
    Enable_Panel_Button(number, false);
  if (!Designs_Filter_Is_Own(Filter())) return;
  // A new design needs no selected row, so this button comes on before the selection is tested.
  Enable_Panel_Button(New_Button, true);
  const TVehicle_Design* design = m_selected_design();
  if (!design) return;
  for (const std::int32_t number :
       {Copy_Button, Upgrade_Button, Obsolete_Button, Strategy_Button, Replace_Button})
    Enable_Panel_Button(number, true);
  TEmpire* empire = Designs_Empire();
  const bool queued =
      empire && empire->Get_Construction_Queues().Any_Queue_Builds_Design(design->Id);
  // Editing overwrites the stored design, so it is offered only while the design has not been used
  // and no construction queue of the empire builds it.
  Enable_Panel_Button(Edit_Button, !design->Has_Been_Used && !queued);
}

// ==== Panel buttons ====

void TDC_Dlg_Designs::Panel_Button_Clicked(std::int32_t number) {
  const TVehicle_Design* design = m_selected_design();
  const std::int32_t id = design ? design->Id : 0;
  switch (number) {
    case Filter_Button:
      Open_List_Filter_Select(Designs_Filter_List_Type);
      break;
    case New_Button:
      m_start_new_design();
      break;
    case Edit_Button:
      if (!design) return;
      f_editor_mode = TEditor_Mode::Edit;
      // The id is remembered because m_editor_closed writes the result back by this id, not by the
      // row selected then.
      f_edited_id = id;
      m_open_editor({2, id, 0, 1, 0});
      break;
    case Copy_Button:
      if (!design) return;
      // The mode, not the values passed to the editor, decides what m_editor_closed does with the
      // result. It is set before opening because m_open_editor sets it back to None when no window
      // comes.
      f_editor_mode = TEditor_Mode::Copy;
      m_open_editor({2, id, 0, 0, 1});
      break;
    case Upgrade_Button:
      if (!design) return;
      f_editor_mode = TEditor_Mode::Upgrade;
      m_open_editor({2, id, 1, 0, 1});
      break;
    case Obsolete_Button:
      // Looked up again because the pointer above is const. Load_List(0) then keeps the place
      // where it can and checks the design now in that row.
      if (TVehicle_Design* selected = m_selected_design()) {
        selected->Set_Obsolete(!selected->Obsolete);
        Load_List(0);
      }
      break;
    case Strategy_Button:
      m_open_strategy_selection();
      break;
    case Replace_Button:
      m_open_replace_list();
      break;
    case Space_Simulator_Button:
      m_open_space_simulator(true);
      break;
    case Ground_Simulator_Button:
      m_open_ground_simulator(true);
      break;
    default:
      break;
  }
}

void TDC_Dlg_Designs::Resume_Space_Simulator() {
  m_open_space_simulator(false);
}

// A fresh simulator sets its simulation up; one reopened after a simulated
// combat goes on with the one it had.
void TDC_Dlg_Designs::m_open_space_simulator(bool fresh) {
  // A simulator already open is left alone. A fresh one that fails to set up is dropped before it
  // is opened, so this window stays visible and usable.
  if (f_space_simulator) return;
  f_space_simulator = std::make_unique<TDC_Dlg_Combat_Simulator_Space>(f_direct_x, f_main_form);
  if (fresh && !f_space_simulator->New_Simulation()) {
    f_space_simulator.reset();
    return;
  }
  Open_Modal_Child(*f_space_simulator, TDC_Dlg_Combat_Simulator_Space::Window_Name);
  Set_Hidden_Behind_Child(true);
}

void TDC_Dlg_Designs::m_space_simulator_closed() {
  f_space_simulator->Set_Visible(false);
  // The result must be read before the simulator is destroyed. The 2 passed on makes this window
  // close with 2, 3 or 4.
  const std::int32_t result = f_space_simulator->f_close_result;
  f_space_simulator.reset();
  Simulator_Closed(result, 2);
}

void TDC_Dlg_Designs::Resume_Ground_Simulator() {
  m_open_ground_simulator(false);
}

// Runs the same steps as the space simulator; its requests become results 5, 6 and 7, so the two
// ranges do not overlap.
void TDC_Dlg_Designs::m_open_ground_simulator(bool fresh) {
  if (f_ground_simulator) return;
  f_ground_simulator = std::make_unique<TDC_Dlg_Combat_Simulator_Ground>(f_direct_x, f_main_form);
  if (fresh && !f_ground_simulator->New_Simulation()) {
    f_ground_simulator.reset();
    return;
  }
  Open_Modal_Child(*f_ground_simulator, TDC_Dlg_Combat_Simulator_Ground::Window_Name);
  Set_Hidden_Behind_Child(true);
}

void TDC_Dlg_Designs::m_ground_simulator_closed() {
  f_ground_simulator->Set_Visible(false);
  const std::int32_t result = f_ground_simulator->f_close_result;
  f_ground_simulator.reset();
  Simulator_Closed(result, 5);
}

// Results 2, 3 and 5 become steps 0, 1 and 2. A ground simulator closing with 3 thus gives 5 + 1 =
// 6, a space simulator closing with 5 gives 2 + 2 = 4.
void TDC_Dlg_Designs::Simulator_Closed(std::int32_t simulator_result, std::int32_t first_result) {
  Set_Hidden_Behind_Child(false);
  // The buttons the simulator's opening disabled answer again.
  Restore_Controls_After_Child();
  const std::int32_t step = simulator_result == 2   ? 0
                            : simulator_result == 3 ? 1
                            : simulator_result == 5 ? 2
                                                    : -1;
  if (step < 0) return;
  // The result is set before Closing() so that it is already in place when the window closes.
  Set_Window_Result(first_result + step);
  Closing();
  Set_Kill_Object(true);
}

// First of three stages: the type selection, then the size chooser, then the editor. The New mode
// set here has to last until the editor closes.
void TDC_Dlg_Designs::m_start_new_design() {
  f_editor_mode = TEditor_Mode::New;
  Disable_Controls_For_Child();
  const bool started = Start_General_Selection(
      Type_Selection_Tag, Designs_Type_Selection,
      [this](std::int32_t, const std::string&, bool accepted, const std::string& chosen,
             std::int32_t) {
        // Controls are restored before the size chooser opens; doing it afterwards would make this
        // window answer underneath its child.
        Restore_Controls_After_Child();
        if (accepted) m_vehicle_type_chosen(chosen);
      },
      false, 0, this);
  // When the selection does not start, the controls disabled above are given back here.
  if (!started) Restore_Controls_After_Child();
}

void TDC_Dlg_Designs::m_vehicle_type_chosen(const std::string& chosen) {
  // Turns the chosen name back into a type number from 1 upwards, ignoring case. A name that
  // matches no type opens nothing.
  for (int type = 1; type <= Vehicle_Type_Count(); ++type) {
    if (Lower_Case_Text(Vehicle_Type_Name(type)) != Lower_Case_Text(chosen)) continue;
    if (f_size_chooser || !f_opener) return;
    // Kept because the editor needs the type only after the size chooser has closed.
    f_new_vehicle_type = std::uint8_t(type);
    f_size_chooser = f_opener(Size_Chooser_Name, {type});
    if (f_size_chooser) Open_Modal_Child(*f_size_chooser, Size_Chooser_Name);
    return;
  }
}

void TDC_Dlg_Designs::m_open_editor(const std::vector<std::int32_t>& values) {
  if (f_editor || !f_opener) return;
  f_editor = f_opener(Editor_Name, values);
  // The opener returns nullptr for a name without a window; this window then stays visible and the
  // pending mode is dropped.
  if (!f_editor) {
    f_editor_mode = TEditor_Mode::None;
    return;
  }
  Open_Modal_Child(*f_editor, Editor_Name);
  Set_Hidden_Behind_Child(true);
}

void TDC_Dlg_Designs::m_open_strategy_selection() {
  Disable_Controls_For_Child();
  const bool started = Start_General_Selection(
      Strategy_Selection_Tag, Designs_Strategy_Selection,
      [this](std::int32_t, const std::string&, bool accepted, const std::string& chosen,
             std::int32_t) {
        Restore_Controls_After_Child();
        // Empire and design are looked up when the choice arrives, not captured when the selection
        // opens, so no old pointer is used.
        TEmpire* empire = Designs_Empire();
        TVehicle_Design* design = m_selected_design();
        if (!accepted || !empire || !design) return;
        // An id of 0 means that no strategy has the chosen name, and the design keeps the one it
        // has.
        if (const std::uint16_t id = empire->Get_Stratagems().Find_Id_By_Name(chosen); id != 0) {
          design->Set_Stratagem_Id(id);
          Design_Selected();
        }
      },
      false, 0, this);
  if (!started) Restore_Controls_After_Child();
}

void TDC_Dlg_Designs::m_open_replace_list() {
  const std::int32_t id = Selected_Id();
  if (f_option_list || id <= 0) return;
  f_option_list = std::make_unique<TDC_Dlg_Option_List>(f_direct_x, f_main_form);
  // The design id travels with the list: m_option_list_closed gets an object back and passes it on
  // as the design to be replaced.
  f_option_list->Setup_Options(id, Designs_Replace_List_Kind,
                               Main_Strings_Text(Sec::GameTactCommands, 103));
  Open_Modal_Child(*f_option_list, Option_List_Name);
}

void TDC_Dlg_Designs::Replace_In_Queues(std::int32_t design_id, std::int32_t chosen_id) {
  TEmpire* empire = Designs_Empire();
  if (!empire || design_id <= 0 || chosen_id <= 0) return;
  const std::int32_t moved = empire->Get_Construction_Queues().Replace_Design_In_Queues(
      std::uint16_t(Current_Empire_Number), design_id, chosen_id);
  // Entry 32 is used for exactly one item and entry 33 for any other number, so a replacement that
  // moved nothing is reported too, with 0.
  const std::string text =
      Replace_Text(Designs_Text(moved == 1 ? 32 : 33), Main_Strings_Text(Sec::EndTurn, 9),
                   Int_To_Text(moved), Replace_All);
  Show_Message(Designs_Text(31), text);
}

// ==== Children closing ====

void TDC_Dlg_Designs::Kill_Child_Control(const std::string& name) {
  // After the base has handled the name, the matching handler runs only if its window is still
  // held. The handlers release it, so a repeated call finds nothing to do.
  TDC_Dlg_Base_Main::Kill_Child_Control(name);
  if (name == Editor_Name && f_editor) m_editor_closed();
  if (name == Size_Chooser_Name && f_size_chooser) m_size_chooser_closed();
  if (name == Option_List_Name && f_option_list) m_option_list_closed();
  if (name == TDC_Dlg_Combat_Simulator_Space::Window_Name && f_space_simulator)
    m_space_simulator_closed();
  if (name == TDC_Dlg_Combat_Simulator_Ground::Window_Name && f_ground_simulator)
    m_ground_simulator_closed();
}

void TDC_Dlg_Designs::m_editor_closed() {
  f_editor->Set_Visible(false);
  Set_Hidden_Behind_Child(false);
  // The opener returns the general window type, so the cast is needed to reach the result and the
  // design. If it fails, the editor is just closed.
  auto* editor = dynamic_cast<TDC_Dlg_Design_Create*>(f_editor.get());
  if (editor && editor->f_close_result == 1 && Vehicle_Design_List) {
    // This refers to the design inside the editor, so all use of it must come before
    // f_editor.reset() below.
    const TVehicle_Design& made = editor->Get_Design();
    switch (f_editor_mode) {
      case TEditor_Mode::New:
      case TEditor_Mode::Copy: {
        const std::int32_t id = Vehicle_Design_List->Add_Design_Copy(made, true);
        Make_Counts();
        // The id returned for the added design is passed on, so the new row is selected if the
        // current filter shows it.
        Load_List(id);
        break;
      }
      case TEditor_Mode::Edit:
        if (TVehicle_Design* stored = Vehicle_Design_List->Get_Design_By_Id(f_edited_id)) {
          stored->Assign(made);
          // Set after Assign, so that the flag ends up true whatever Assign copied into it.
          stored->Changed = true;
        }
        Design_Selected();
        break;
      case TEditor_Mode::Upgrade:
        // The rows moved under the new design: the first design row is
        // selected rather than whatever row the old selection's place holds.
        Vehicle_Design_List->Add_Design_Copy(made, true);
        Make_Counts();
        // 0 is none of the filters offered, so the comparison in Load_List fails and the old place
        // is not kept.
        f_last_load_filter = 0;
        Load_List(0);
        break;
      case TEditor_Mode::None:
        break;
    }
  }
  f_editor.reset();
  f_editor_mode = TEditor_Mode::None;
  Restore_Controls_After_Child();
}

void TDC_Dlg_Designs::m_size_chooser_closed() {
  f_size_chooser->Set_Visible(false);
  const auto* chooser = dynamic_cast<const TDC_Dlg_Select_Vehicle_Size*>(f_size_chooser.get());
  const bool accepted = chooser && chooser->Get_Result() == TDC_Dlg_Select_Vehicle_Size::Result_OK;
  // Size and level are copied out before the chooser is destroyed. A size of 0 stands for a
  // cancelled choice and ends the new design.
  const std::int32_t size = accepted ? chooser->Get_Size_Id() : 0;
  const std::int32_t level = accepted ? chooser->Get_Size_Level() : 0;
  f_size_chooser.reset();
  Restore_Controls_After_Child();
  if (size == 0) {
    f_editor_mode = TEditor_Mode::None;
    return;
  }
  // A new design is opened with four values led by 1, whereas an existing one gets five led by 2.
  m_open_editor({1, f_new_vehicle_type, size, level});
}

void TDC_Dlg_Designs::m_option_list_closed() {
  f_option_list->Set_Visible(false);
  bool accepted = false;
  std::int32_t object = 0;
  TLongintList ids;
  f_option_list->Get_Checked_Items(accepted, object, ids);
  f_option_list.reset();
  Restore_Controls_After_Child();
  // Items count from 1, and only the first checked one is used as the replacement.
  if (accepted && ids.Count() > 0) Replace_In_Queues(object, ids.Get_Item(1));
}

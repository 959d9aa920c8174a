// The design editor: creation, the two set-ups, the hull's own layout copy,
// the mounts and components lists, holding and placing components in the
// slots, the panel buttons with their choosers, the group-filter menu, the
// automatic completion and the OK checks.
#include "ui/windows/management/DC_Dlg_Design_Create.h"

#include <algorithm>

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Formula_Line.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Ai_Minis.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/toolkit/Drag_Holder.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Name.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

constexpr std::int32_t Design_Help_Kind = 1;
constexpr std::int32_t Design_Radio_Kind = 4, Design_Plain_Kind = 1, Design_Layer_Group = 1;
constexpr std::int32_t Design_Type_Selection = 10, Design_Strategy_Selection = 21;
constexpr std::int32_t Design_Filter_List_Type = 6;
constexpr std::int32_t Design_Row_Height = 42;

std::string Design_Create_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Design_Create, entry);
}

// The empire is looked up again at each call instead of being kept, and a missing list or a number
// outside 1..Count() gives null. Callers have to test for null before they reach options, research
// or ministers.
TEmpire* Design_Create_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

// List keys are 1-based row numbers written as decimal text. Text that isn't a number gives 0,
// which Component_Row and Mount_Row answer with null, so a bad key ends as "no row" rather than as
// a wrong one.
std::int32_t Design_Create_Key(const std::string& key) {
  return Try_Text_To_Int(key).value_or(0);
}

// The level text of a row: text 38, a blank and the level.
std::string Design_Create_Level_Text(std::int32_t level) {
  return Design_Create_Text(38) + " " + Int_To_Text(level);
}

// Puts the stored copy of an automatic completion away on every path out.
class TDesign_Create_Temporary {
 public:
  // The id counter is read in the initialiser list, before Add_Design runs in the body, so
  // m_counter holds the value from before the copy was added. The list receives its own copy; the
  // editor's design stays separate from it.
  TDesign_Create_Temporary(TVehicle_Design_List& list, const TVehicle_Design& design)
      : m_list(list), m_counter(list.Get_Id_Counter()) {
    auto copy = std::make_unique<TVehicle_Design>();
    copy->Assign(design);
    m_id = list.Add_Design(std::move(copy), false);
  }
  // An id of 0 means that nothing was added, so there is nothing to remove. Otherwise the counter
  // value from before the addition is handed back together with the id.
  ~TDesign_Create_Temporary() {
    if (m_id != 0) m_list.Remove_Temporary_Design(m_id, m_counter);
  }
  // Copying is barred because two holders of one id would both try to remove the same design.
  TDesign_Create_Temporary(const TDesign_Create_Temporary&) = delete;
  TDesign_Create_Temporary& operator=(const TDesign_Create_Temporary&) = delete;
  std::int32_t Id() const { return m_id; }

 private:
  TVehicle_Design_List& m_list;
  std::int32_t m_counter;
  std::int32_t m_id = 0;
};

}  // namespace

TDC_Dlg_Design_Create::TDC_Dlg_Design_Create(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true),
      f_design(std::make_unique<TVehicle_Design>()),
      f_movement_label(Design_Create_Text(32)) {
  if (Display_Object) {
    Display_Object->Load_Components_Bitmap();
    Display_Object->Load_Mounts_Bitmap();
    // Remembers that the two sheets were requested here, so that the destructor makes the matching
    // Free calls. Without a Display_Object at construction there is nothing to give back.
    f_sheets_held = true;
  }
  Set_Title(Design_Create_Text(1));
  if (Path_Settings) Load_Background(Path_Settings->Get_Dlg_DesignCreate_Bitmap(), Class_Name);
  Setup_OK_Cancel_Buttons(Design_Create_Text(3), true, 1, Design_Create_Text(2), true, 2);
  Hide_Panel_Buttons_1_To_7();
  m_build_controls();
  m_build_group_names();
  m_set_help_regions();
  Update_Stats();
}

TDC_Dlg_Design_Create::~TDC_Dlg_Design_Create() {
  // The type and strategy selections are started with this dialog as owner, and their callbacks
  // capture it. They must be forgotten first, or an answer could arrive at a destroyed dialog.
  Forget_General_Selection_Owner(this);
  // A component still held is taken out of the drag state and dropped, so that the hold does not
  // outlive the dialog.
  if (Is_Dragging_Item()) {
    std::int32_t id = 0;
    std::int16_t value = 0;
    Take_Drag_Item(id, value);
  }
  f_size_chooser.reset();
  f_name_chooser.reset();
  f_menu.reset();
  f_header_bar.reset();
  f_mounts_list.reset();
  f_components_list.reset();
  f_warnings_list.reset();
  f_portrait.reset();
  if (f_sheets_held && Display_Object) {
    Display_Object->Free_Components_Bitmap();
    Display_Object->Free_Mounts_Bitmap();
  }
}

// Builds the header bar, the three lists, the menu and the panel buttons. The members own the
// controls and the base receives plain pointers. The lists start with placeholder bounds of 10 by
// 10; Position_Contents at the end gives them their real places.
void TDC_Dlg_Design_Create::m_build_controls() {
  f_header_bar = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_header_bar->Add_Column(1, 85, Design_Create_Text(44), 208, true, true, Design_Help_Kind,
                           Help_Group, 2, std::string(), 0);
  f_header_bar->Add_Column(2, 94, std::string(), 43, true, true, Design_Help_Kind, Help_Group, 35,
                           std::string(), 0);
  f_header_bar->f_on_column_click = [this](auto&&...) { Toggle_Stats_Page(); };
  f_header_bar->Set_Visible(true);
  Add_Child_Control(f_header_bar.get());
  // Generic so that it serves both TDC_List and TDC_Bullet_List. The pointer comes in by value and
  // is moved out again on return, while the child registration keeps the raw address, which the
  // move does not change.
  auto make_list = [this](auto list, const char* name, int help) {
    list->Set_Name_And_Bounds(name, f_left, f_top, 10, 10);
    list->f_transparent = true;
    list->Set_Help_Info(Design_Help_Kind, Help_Group, help, std::string(), 0);
    list->Set_Visible(true);
    Add_Child_Control(list.get());
    return list;
  };
  f_mounts_list =
      make_list(std::make_unique<TDC_List>(f_direct_x, f_main_form), Mounts_List_Name, 17);
  // Another mount changes the space and mount text of the component rows, so the components list
  // has to be rebuilt on each selection.
  f_mounts_list->f_on_select = [this](auto&&...) { Load_Components_List(); };
  f_mounts_list->f_on_right_click = [this](const std::string&, std::int32_t, const std::string&,
                                           const std::string& key) {
    Mount_Row_Right_Clicked(Design_Create_Key(key));
  };
  // The handlers use the key and ignore the index: after a sort the position on screen no longer
  // matches the position in f_mount_rows, but the key still does. The components list works the
  // same way.
  f_mounts_list->f_on_draw_item =
      [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y, std::int32_t w,
             std::int32_t, bool selected, const std::string&, const std::string& key,
             bool) { m_draw_mount_row(Design_Create_Key(key), x, y, w, selected); };
  f_components_list =
      make_list(std::make_unique<TDC_List>(f_direct_x, f_main_form), Components_List_Name, 18);
  f_components_list->f_on_click = [this](const std::string&, std::int32_t, const std::string&,
                                         const std::string& key) {
    Component_Row_Clicked(Design_Create_Key(key));
  };
  f_components_list->f_on_right_click = [this](const std::string&, std::int32_t, const std::string&,
                                               const std::string& key) {
    Component_Row_Right_Clicked(Design_Create_Key(key));
  };
  f_components_list->f_on_draw_item =
      [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y, std::int32_t w,
             std::int32_t, bool selected, const std::string&, const std::string& key,
             bool) { m_draw_component_row(Design_Create_Key(key), x, y, w, selected); };
  f_warnings_list =
      make_list(std::make_unique<TDC_Bullet_List>(f_direct_x, f_main_form), Warnings_List_Name, 21);
  f_warnings_list->f_font = 41;
  f_menu = std::make_unique<TDC_Popup_Menu>(f_direct_x, f_main_form);
  f_menu->f_on_choose = [this](const std::string&, std::int32_t id, std::int32_t) {
    Group_Menu_Chosen(id);
  };
  f_menu->Set_Name_At_Position(Menu_Name, f_left, f_top, false);
  f_menu->Set_Layer(1);
  Add_Child_Control(f_menu.get());
  // The menu stays hidden until Handle_Mouse_Up fills and shows it.
  f_menu->Set_Visible(false);
  const TEmpire* empire = Design_Create_Empire();
  const std::int32_t remembered = empire ? empire->Get_Options().Design_Create_Setting : 1;
  // Exactly one layer button starts checked. A remembered 2 checks layer 2; a remembered 0 or 5 is
  // out of range and falls back to layer 1. Texts 4 to 6 and help entries 23 to 25 follow from the
  // layer number.
  for (std::int32_t layer = 1; layer <= 3; ++layer) {
    const std::int32_t number = Layer_Button_1 + layer - 1;
    Setup_Panel_Button(number, true, Design_Create_Text(3 + layer), Design_Radio_Kind,
                       Design_Layer_Group,
                       layer == remembered || (layer == 1 && (remembered < 1 || remembered > 3)));
    Set_Panel_Button_Help(number, Design_Help_Kind, Help_Group, 22 + layer, std::string(), 0);
  }
  const struct {
    std::int32_t Number;
    int Text, Help;
  } Plain_Buttons[] = {{Filter_Button, 9, 26}, {Size_Button, 11, 27},     {Type_Button, 12, 28},
                       {Name_Button, 13, 29},  {Strategy_Button, 14, 30}, {Complete_Button, 53, 22},
                       {Clear_Button, 15, 31}, {Grid_Button, 16, 32}};
  for (const auto& b : Plain_Buttons) {
    Setup_Panel_Button(b.Number, true, Design_Create_Text(b.Text), Design_Plain_Kind, 0, false);
    Set_Panel_Button_Help(b.Number, Design_Help_Kind, Help_Group, b.Help, std::string(), 0);
  }
  Position_Contents();
}

// The regions over the statistics depend on the page shown, so the whole set is cleared and built
// again. Toggle_Stats_Page must call this after it changes f_stats_page, or the help would
// describe the other page.
void TDC_Dlg_Design_Create::m_set_help_regions() {
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(Design_Help_Kind, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(1, Design_Help_Kind, Help_Group, 33, std::string(), 0);
  Set_Bottom_Button_Help(2, Design_Help_Kind, Help_Group, 34, std::string(), 0);
  auto region = [this](std::int32_t entry, std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height) {
    Add_Help_Area_Region(Design_Help_Kind, Help_Group, entry, std::string(), 0, left, top, width,
                         height);
  };
  region(17, 17, 221, 248, 23);
  region(18, 17, 383, 248, 23);
  region(21, 791, 6, 198, 26);
  region(19, 281, 32, 502, 706);
  if (f_stats_page == 0) {
    region(3, 20, 65, 242, 19);
    // Four lines set 12 apart, with tops at 92, 104, 116 and 128. A height of 11 keeps
    // neighbouring regions from touching.
    for (std::int32_t n = 0; n < 4; ++n) region(4 + n, 20, 92 + 12 * n, 242, 11);
    region(8, 20, 152, 242, 11);
    region(9, 20, 184, 242, 28);
    return;
  }
  // The two arrays run in parallel: entry n of Detail_Entries belongs to the line at
  // Detail_Tops[n]. Both need as many values as the loop below counts, which is 10. The wider
  // steps, 79 to 95 and 143 to 159, are gaps between blocks of lines.
  static constexpr std::int32_t Detail_Tops[] = {67, 79, 95, 107, 119, 131, 143, 159, 171, 183};
  static constexpr std::int32_t Detail_Entries[] = {10, 11, 12, 13, 14, 15, 16, 36, 37, 38};
  for (std::size_t n = 0; n < 10; ++n) region(Detail_Entries[n], 20, Detail_Tops[n], 242, 12);
  region(39, 20, 195, 242, 12);
}

void TDC_Dlg_Design_Create::m_play(int sound) {
  f_last_sound = sound;
  Play_Sound_Effect(sound, 0);
}

// Collects the distinct, non-empty type names of the components. Sorting has to come before
// std::unique, which removes only neighbouring duplicates. The menu ids are derived from positions
// in this vector, so its order must not change while the menu is open.
void TDC_Dlg_Design_Create::m_build_group_names() {
  f_group_names.clear();
  for (std::int32_t n = 1; n <= Component_Count; ++n)
    if (const TShip_Component* component = Get_Component(n);
        component && !component->Type_Name.empty())
      f_group_names.push_back(component->Type_Name);
  std::sort(f_group_names.begin(), f_group_names.end());
  f_group_names.erase(std::unique(f_group_names.begin(), f_group_names.end()), f_group_names.end());
}

// ==== Set-ups ====

void TDC_Dlg_Design_Create::Setup_New_Design(std::uint8_t, std::uint16_t size_id,
                                             std::uint16_t level) {
  // The first parameter is unnamed and has no effect; the design is built from the size id and
  // level alone.
  f_design->Clear();
  f_design->Empire_Id = std::uint16_t(Current_Empire_Number);
  f_design->Set_Vehicle_Size(size_id, level);
  // Text 20 stands in for both the type and the name. Run_Automatic_Completion compares the type
  // with this same text to see whether a type has been chosen yet.
  f_design->Design_Class_Name = Design_Create_Text(20);
  f_design->Name = Design_Create_Text(20);
  f_design->Date_Created = Current_Game_Date;
  m_finish_setup();
}

// Fills the editor's own design from a stored one, which is copied and not edited in place. When
// the id is not found, the editor's design keeps its content and the remaining steps still run on
// it.
void TDC_Dlg_Design_Create::Setup_From_Design(std::int32_t design_id, bool upgrade,
                                              bool keep_history, bool blank_name) {
  f_keep_history = keep_history;
  const TVehicle_Design* stored =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (stored) f_design->Assign(*stored);
  // Without the history the copy counts as a fresh design: its statistics are reset and the
  // obsolete and used marks are cleared.
  if (!keep_history) {
    f_design->Get_Statistics().Reset();
    f_design->Obsolete = false;
    f_design->Has_Been_Used = false;
  }
  f_design->Empire_Id = std::uint16_t(Current_Empire_Number);
  if (upgrade) f_design->Upgrade_To_Current_Levels();
  // Runs after the upgrade, so the size is set again with the id and level the design holds by
  // then.
  f_design->Set_Vehicle_Size(f_design->Vehicle_Size_Id, f_design->Vehicle_Size_Level);
  f_design->Date_Created = Current_Game_Date;
  if (blank_name) f_design->Name = Design_Create_Text(20);
  // Comes after the blank name and overrides it: with both flags set the upgraded name wins. It is
  // formed from the stored design's name because the copy's own name may just have been replaced.
  if (upgrade && stored) f_design->Name = Upgraded_Design_Name(stored->Name);
  m_finish_setup();
}

// The closing steps shared by both set-ups. The mounts list must be loaded before the components
// list, because the component rows are worked out with the mount selected there.
void TDC_Dlg_Design_Create::m_finish_setup() {
  Update_Stats();
  m_load_portrait();
  Load_Layout();
  Load_Mounts_List();
  Load_Components_List();
}

void TDC_Dlg_Design_Create::m_load_portrait() {
  // The old portrait goes first, so that an early return leaves no picture of the previous hull
  // behind.
  f_portrait.reset();
  f_portrait_file.clear();
  const TVehicle_Size* size = f_design->Get_Vehicle_Size();
  const TEmpire* empire = Design_Create_Empire();
  if (!size || !empire) return;
  size->Get_Ship_Portrait_File(empire->Get_Empire_Data().Get_Ship_Set_Name(), File_Name_Full,
                               f_portrait_file);
  if (f_portrait_file.empty() || !File_Exists(f_portrait_file)) {
    // An empty f_portrait_file is the mark for "no portrait"; a path whose file does not exist is
    // not kept.
    f_portrait_file.clear();
    return;
  }
  if (Display_Object)
    Display_Object->Create_Surface(f_portrait_file, f_portrait,
                                   std::string(Class_Name) + "_f_dds_Portrait", 1);
}

// The layout file's load shows its own errors. The editor copies the layout
// it needs, so nothing it holds points into the global list, which it never
// frees.
void TDC_Dlg_Design_Create::Load_Layout() {
  // Cleared before the checks, so that a failure ends with no layout rather than the previous
  // hull's. Without a layout m_slot_at finds no slot, and clicks in the layout area do nothing.
  f_layout.reset();
  const TVehicle_Size* size = f_design->Get_Vehicle_Size();
  const TEmpire* empire = Design_Create_Empire();
  if (!size || !empire) return;
  const std::string path = empire->Get_Empire_Data().Get_Inventory_Layout_File(File_Name_Full);
  if (path.empty() || !File_Exists(path)) return;
  if (!Load_Inventory_Layouts(path)) return;
  const TInventory_Layout* global = Get_Inventory_Layout(
      size->Get_Inventory_Layout_Index(empire->Get_Empire_Data().Get_Ship_Set_Name()));
  if (!global) return;
  f_layout = std::make_unique<TInventory_Layout>();
  f_layout->Assign(*global);
}

// ==== Lists ====

void TDC_Dlg_Design_Create::Load_Mounts_List() {
  // The list and f_mount_rows are emptied together, because the keys of the list items are
  // positions in that vector.
  f_mounts_list->Clear_Items();
  f_mount_rows.clear();
  const TEmpire* empire = Design_Create_Empire();
  TVehicle_Size* size = f_design->Get_Vehicle_Size();
  if (empire && size) {
    const TEmpire_Research& research = empire->Get_Research();
    for (std::int32_t n = 1; n <= Component_Enhancement_Count; ++n) {
      TComponent_Enhancement* mount = Get_Component_Enhancement(n);
      const std::int32_t level = research.Get_Enhancement_Level(n);
      if (!mount || level < 1 || !mount->Allows_Vehicle_Type(f_design->Get_Vehicle_Type()))
        continue;
      // The requirements can refer to the vehicle size, so the hull being designed is bound before
      // they are evaluated. The definition is shared, so a binding left from an earlier hull must
      // be replaced each time.
      mount->Requirements.Add_Object_Binding(Formula_Slot::Vehicle_Size, size,
                                             f_design->Vehicle_Size_Level);
      if (!mount->Requirements.Evaluate_Placement(empire, empire->Get_Race(), nullptr, level))
        continue;
      TMount_For_Use row;
      row.Mount_Id = n;
      row.Level = level;
      row.Picture = mount->Picture_Number;
      row.Level_Text = Design_Create_Level_Text(level);
      row.Name = mount->Name;
      row.Short_Text = "(" + mount->Short_Label + ")";
      f_mount_rows.push_back(row);
    }
  }
  // A row made from defaults closes the list and stands for "no mount". It is added even without
  // an empire or a size, so the list has at least one row to select.
  f_mount_rows.push_back(TMount_For_Use{});
  for (std::size_t n = 0; n < f_mount_rows.size(); ++n)
    f_mounts_list->Add_Item(f_mount_rows[n].Name, Int_To_Text(std::int32_t(n + 1)),
                            Design_Row_Height);
  // Sorting moves only the list items. Their keys still name the positions in f_mount_rows, which
  // keeps its order.
  if (empire && empire->Get_Options().Design_Flag_3) f_mounts_list->Sort_Items();
  f_mounts_list->Set_Selected_Index(1);
}

// Tells which mount would go on the given component: the one selected in the list, if its usage
// requirements accept the component in this design. Both results start at 0, so each early return
// means "no mount". A refusal by the requirements is no error; the component is then used without
// a mount.
void TDC_Dlg_Design_Create::m_applying_mount(std::int32_t component, std::int32_t level,
                                             std::int32_t& mount, std::int32_t& mount_level) {
  mount = mount_level = 0;
  const TMount_For_Use* row = Mount_Row(Design_Create_Key(f_mounts_list->Get_Selected_Key()));
  if (!row || row->Mount_Id == 0) return;
  TComponent_Enhancement* definition = Get_Component_Enhancement(row->Mount_Id);
  TShip_Component* part = Get_Component(component);
  const TEmpire* empire = Design_Create_Empire();
  if (!definition || !part || !empire) return;
  // Design, size and component are bound before each evaluation, since the previous call may have
  // left another component in the shared requirements. The parameter level belongs to the
  // component; row->Level is the level of the mount and is the one evaluated.
  TRequirements& requirements = definition->Requirements;
  requirements.Add_Object_Binding(Formula_Slot::Vehicle_Design, f_design.get(), 0);
  requirements.Add_Object_Binding(Formula_Slot::Vehicle_Size, f_design->Get_Vehicle_Size(),
                                  f_design->Vehicle_Size_Level);
  requirements.Add_Object_Binding(Formula_Slot::Ship_Component, part, level);
  if (!requirements.Evaluate_Usage(empire, empire->Get_Race(), nullptr, row->Level)) return;
  mount = row->Mount_Id;
  mount_level = row->Level;
}

void TDC_Dlg_Design_Create::Load_Components_List() {
  // Read before Clear_Items, so that a reload caused by another mount or filter can return to the
  // same place in the list.
  const std::int32_t first_row = f_components_list->f_top_index;
  f_components_list->Clear_Items();
  f_component_rows.clear();
  TEmpire* empire = Design_Create_Empire();
  if (!empire) return;
  TLongintList ids, levels;
  empire->Get_Research().Get_Available_Components(
      ids, levels, empire->Get_Options().Design_Filter_Text, f_design->Get_Vehicle_Type(), 1);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    const TShip_Component* component = Get_Component(ids.Get_Item(n));
    // Skipped ids leave no gap in the rows, so the key below comes from the row count and not from
    // n. If the second of three ids has no component, the third is stored as row 2 and gets the
    // key 2.
    if (!component) continue;
    TComponent_For_Use row;
    row.Component_Id = ids.Get_Item(n);
    row.Level = levels.Get_Item(n);
    row.Level_Text = Design_Create_Level_Text(row.Level);
    row.Name = component->Name;
    row.Slot_Text = "(" + component->Slot_Types_Short_Text + ")";
    row.Picture = component->Picture_Number;
    std::int32_t mount = 0, mount_level = 0;
    m_applying_mount(row.Component_Id, row.Level, mount, mount_level);
    // A trial record, used only to learn the space the component would take with the applying
    // mount. It is discarded and never enters the design.
    TVehicle_Comp_Rec record;
    const std::int32_t space =
        record.Setup_Placement(row.Component_Id, row.Level, f_design.get(),
                               std::uint16_t(Current_Empire_Number), mount_level, mount);
    row.Space_Text = Real_To_Grouped_Text(space) + " " + Design_Create_Text(21);
    row.Mount_Text = mount != 0 ? Design_Create_Text(39) : std::string();
    f_component_rows.push_back(row);
    f_components_list->Add_Item(row.Name, Int_To_Text(std::int32_t(f_component_rows.size())),
                                Design_Row_Height);
  }
  // The old position is restored only while it lies inside the new list. With a first row of 12
  // and 8 items left after filtering, the position is left alone.
  if (first_row > 0 && first_row < f_components_list->Get_Item_Count())
    f_components_list->Set_Top_Index(first_row);
  if (empire->Get_Options().Design_Flag_1 && f_components_list->Get_Item_Count() > 0)
    f_components_list->Sort_Items();
  if (f_components_list->Get_Item_Count() > 0) f_components_list->Set_Selected_Index(1);
}

// Rows count from 1; 0 or a number past the end gives null. The pointer leads into
// f_component_rows and is valid only until Load_Components_List fills that vector again.
const TComponent_For_Use* TDC_Dlg_Design_Create::Component_Row(std::int32_t row) const {
  return row >= 1 && row <= std::int32_t(f_component_rows.size())
             ? &f_component_rows[std::size_t(row - 1)]
             : nullptr;
}

const TMount_For_Use* TDC_Dlg_Design_Create::Mount_Row(std::int32_t row) const {
  return row >= 1 && row <= std::int32_t(f_mount_rows.size()) ? &f_mount_rows[std::size_t(row - 1)]
                                                              : nullptr;
}

// ==== Holding and placing ====

std::uint8_t TDC_Dlg_Design_Create::Current_Layer() const {
  for (std::int32_t layer = 1; layer <= 3; ++layer)
    if (Panel_Button_Is_Checked(Layer_Button_1 + layer - 1)) return std::uint8_t(layer);
  // Reached when no layer button is checked; callers can rely on a result of 1 to 3.
  return 1;
}

// Only the component and its level are held, not a mount. m_place_held works the mount out again
// at the drop, so the mounts list is disabled meanwhile to keep the selection from changing. A
// component lifted from a slot therefore returns with the mount selected at that time.
void TDC_Dlg_Design_Create::m_hold(std::int32_t component, std::int32_t level) {
  Start_Drag_Item(component, std::int16_t(level));
  Disable_Controls_For_Child();
  f_mounts_list->Set_Enabled(false);
}

// Ends a hold begun by m_hold. The item is taken out of the drag state and its values are thrown
// away, then the controls are restored.
void TDC_Dlg_Design_Create::m_release_held() {
  std::int32_t id = 0;
  std::int16_t value = 0;
  Take_Drag_Item(id, value);
  Restore_Controls_After_Child();
}

void TDC_Dlg_Design_Create::Component_Row_Clicked(std::int32_t row) {
  // While something is held, a click in the list puts it back and picks nothing new; it takes a
  // second click to pick the row.
  if (Is_Dragging_Item()) {
    m_release_held();
    m_play(Place_Sound);
    return;
  }
  const TComponent_For_Use* picked = Component_Row(row);
  if (!picked) return;
  m_hold(picked->Component_Id, picked->Level);
  m_play(Pick_Sound);
}

void TDC_Dlg_Design_Create::Component_Row_Right_Clicked(std::int32_t row) {
  const TComponent_For_Use* item = Component_Row(row);
  if (!item) return;
  TReport_Request request;
  request.Viewing_Empire = request.Owning_Empire = std::uint16_t(Current_Empire_Number);
  request.Report_Kind = 1;
  request.Object_Id = item->Component_Id;
  request.Word_Value = std::uint16_t(item->Level);
  // The report shows the component as it would be placed now, with the selected mount if that
  // applies. Otherwise both values stay 0.
  std::int32_t mount = 0, mount_level = 0;
  m_applying_mount(item->Component_Id, item->Level, mount, mount_level);
  request.Value_3 = mount;
  request.Value_4 = mount_level;
  Open_Report_Frame(request);
}

void TDC_Dlg_Design_Create::Mount_Row_Right_Clicked(std::int32_t row) {
  const TMount_For_Use* item = Mount_Row(row);
  // The closing "no mount" row has nothing to report on.
  if (!item || item->Mount_Id == 0) return;
  TReport_Request request;
  request.Viewing_Empire = request.Owning_Empire = std::uint16_t(Current_Empire_Number);
  request.Report_Kind = 2;
  request.Object_Id = item->Mount_Id;
  request.Word_Value = std::uint16_t(item->Level);
  Open_Report_Frame(request);
}

// Turns the mouse position into layout coordinates and returns the number of the first slot whose
// cell contains it, or 0 for none. The left and top edges belong to the cell, the right and bottom
// ones do not, so two adjoining cells never both match. Slots of type 0 are passed over.
std::int32_t TDC_Dlg_Design_Create::m_slot_at(std::int32_t x, std::int32_t y) const {
  if (!f_layout) return 0;
  const std::int32_t rx = x - f_left - Layout_Left, ry = y - f_top - Layout_Top;
  for (int n = 1; n <= f_layout->Slot_Count; ++n) {
    const TInventory_Slot slot = f_layout->Get_Slot(n);
    if (slot.Slot_Type == 0) continue;
    if (rx >= slot.X && rx < slot.X + Cell_Size && ry >= slot.Y && ry < slot.Y + Cell_Size)
      return n;
  }
  return 0;
}

// Puts the held component into the slot, or refuses it by slot type. It needs a layout:
// Handle_Mouse_Down gets here only with a slot found by m_slot_at, which returns 0 without one.
// Whatever was in the slot must already be out of the design; m_click_slot sees to that.
bool TDC_Dlg_Design_Create::m_place_held(std::int32_t slot_number, std::uint8_t shift) {
  std::int32_t id = 0;
  std::int16_t level = 0;
  // Get and not Take: after a refusal the component has to stay in hand.
  Get_Drag_Item(id, level);
  const TShip_Component* component = Get_Component(id);
  const TInventory_Slot slot = f_layout->Get_Slot(slot_number);
  if (!component || !component->Allows_Slot_Type(slot.Slot_Type)) {
    m_play(Refuse_Sound);
    return false;
  }
  std::int32_t mount = 0, mount_level = 0;
  m_applying_mount(id, level, mount, mount_level);
  TVehicle_Comp_Rec record;
  record.Setup(id, level, f_design.get(), std::uint16_t(Current_Empire_Number), mount_level, mount,
               TComp_Placement{slot.Slot_Type, slot_number, std::uint16_t(slot.X),
                               std::uint16_t(slot.Y), Current_Layer()});
  f_design->Get_Components().Add_Component_Copy(record);
  m_play(Place_Sound);
  // With Shift the component stays in hand, so that it can be placed in several slots one after
  // another.
  if ((shift & Shift_Down) == 0) m_release_held();
  return true;
}

// Empties the slot on the current layer first, then decides. With an empty hand the component
// found is picked up, or with Shift just removed. With a full hand the held one is placed, and the
// one found is then picked up, which makes a swap. Shift with a full hand on an occupied slot only
// clears the slot and keeps the held component.
void TDC_Dlg_Design_Create::m_click_slot(std::int32_t slot_number, std::uint8_t shift) {
  const bool with_shift = (shift & Shift_Down) != 0;
  std::int32_t index = 0;
  std::unique_ptr<TVehicle_Comp_Rec> taken;
  if (const TVehicle_Comp_Rec* found =
          f_design->Find_Component(slot_number, Current_Layer(), index)) {
    // Copied before the deletion, because found points to a record in the design's own list.
    taken = std::make_unique<TVehicle_Comp_Rec>();
    taken->Assign(*found);
    f_design->Get_Components().Delete_Component(index);
  }
  bool changed = taken != nullptr;
  bool refused = false;
  if (Is_Dragging_Item()) {
    if (with_shift && taken)
      m_play(Pick_Sound);
    else if (m_place_held(slot_number, shift))
      changed = true;
    else
      refused = true;
  }
  // The hand is empty here if it was empty from the start or if placing released it. The second
  // case is the swap.
  if (taken && !Is_Dragging_Item()) {
    m_hold(taken->Component_Id, taken->Level);
    m_play(Pick_Sound);
    // Picking up and releasing at once discards the component, which is how Shift removes it from
    // the design.
    if (with_shift) m_release_held();
  } else if (taken && refused) {
    // The held component did not fit, so the one lifted from the slot goes back as it was, mount
    // included. The design is unchanged in the end, and the statistics need no update.
    f_design->Get_Components().Add_Component_Copy(*taken);
    changed = false;
  }
  if (changed) Update_Stats();
}

void TDC_Dlg_Design_Create::Handle_Mouse_Move(std::uint8_t, std::int32_t x, std::int32_t y) {
  f_hover_slot = m_slot_at(x, y);
}

void TDC_Dlg_Design_Create::Handle_Mouse_Down(std::int32_t button, std::uint8_t shift,
                                              std::int32_t x, std::int32_t y) {
  const std::int32_t rx = x - f_left, ry = y - f_top;
  // The statistics panel reacts to any mouse button and turns its page. The test comes before the
  // layout area, where a slot is needed.
  if (rx >= 20 && rx <= 262 && ry >= 65 && ry <= 212) {
    m_play(Page_Sound);
    Toggle_Stats_Page();
    return;
  }
  if (rx < 282 || rx > 782 || ry < 33 || ry > 737) return;
  const std::int32_t slot = m_slot_at(x, y);
  if (slot == 0) return;
  if (button == Right_Button) {
    std::int32_t index = 0;
    const TVehicle_Comp_Rec* record = f_design->Find_Component(slot, Current_Layer(), index);
    if (!record) return;
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = std::uint16_t(Current_Empire_Number);
    request.Report_Kind = 1;
    request.Object_Id = record->Component_Id;
    request.Word_Value = std::uint16_t(record->Level);
    // Here the mount is the one stored with the placed component; the selection in the mounts list
    // plays no part.
    request.Value_3 = record->Enhancement_Id;
    request.Value_4 = record->Enhancement_Level;
    Open_Report_Frame(request);
    return;
  }
  if (button == Left_Button) m_click_slot(slot, shift);
}

void TDC_Dlg_Design_Create::Handle_Mouse_Up(std::int32_t button, std::uint8_t, std::int32_t x,
                                            std::int32_t y, bool over_child) {
  const std::int32_t rx = x - f_left, ry = y - f_top;
  // The menu opens on the release of the right button over the strip above the components list,
  // the same area as help region 18: 17 + 248 = 265 and 383 + 23 = 406.
  if (button != Right_Button || over_child || rx < 17 || rx > 265 || ry < 383 || ry > 406) return;
  const TEmpire* empire = Design_Create_Empire();
  const std::string filter = empire ? empire->Get_Options().Design_Filter_Text : std::string();
  const auto found = std::find(f_group_names.begin(), f_group_names.end(), filter);
  // The filter may hold text that is no component type name. No radio entry could then be shown as
  // checked, so the menu does not open.
  if (!filter.empty() && found == f_group_names.end()) return;
  f_menu->Clear_Items();
  f_menu->Add_Item(TDC_Popup_Menu::Kind_Title, Design_Create_Text(9), 0, 0, 0, false);
  f_menu->Add_Item(TDC_Popup_Menu::Kind_Radio,
                   Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 50), 1, 0, 1, filter.empty());
  // Id 1 is the entry without a filter, so group n gets n + 2: the third group, n = 2, has id 4,
  // and Group_Menu_Chosen turns 4 back into index 2.
  for (std::size_t n = 0; n < f_group_names.size(); ++n)
    f_menu->Add_Item(TDC_Popup_Menu::Kind_Radio, f_group_names[n], std::int32_t(n + 2), 0, 1,
                     f_group_names[n] == filter);
  f_menu->Show_At(Menu_Name, x, y);
  f_menu->Set_Visible(true);
  // Disabled while the menu is open; Group_Menu_Chosen enables it again.
  f_components_list->Set_Enabled(false);
}

void TDC_Dlg_Design_Create::Group_Menu_Chosen(std::int32_t item) {
  // Closing the menu and enabling the list come before the checks, so they also happen when
  // nothing usable was chosen.
  f_menu->Set_Visible(false);
  f_components_list->Set_Enabled(true);
  TEmpire* empire = Design_Create_Empire();
  if (item < 1 || !empire) return;
  // A reference into the empire's options: the choice is stored there directly, and
  // Load_Components_List reads it from there.
  std::string& filter = empire->Get_Options().Design_Filter_Text;
  if (item == 1)
    filter.clear();
  else if (item - 2 < std::int32_t(f_group_names.size()))
    filter = f_group_names[std::size_t(item - 2)];
  Load_Components_List();
}

void TDC_Dlg_Design_Create::Toggle_Stats_Page() {
  // The page number alternates between 0 and 1.
  f_stats_page = 1 - f_stats_page;
  m_set_help_regions();
}

// ==== Panel buttons and choosers ====

void TDC_Dlg_Design_Create::Panel_Button_Clicked(std::int32_t number) {
  // The layer buttons have no case here. Their checked state is the only record of the layer, and
  // Current_Layer reads it when needed.
  switch (number) {
    case Filter_Button:
      Open_List_Filter_Select(Design_Filter_List_Type);
      break;
    case Size_Button:
      m_open_size_chooser();
      break;
    case Type_Button:
      m_open_type_selection();
      break;
    case Name_Button:
      m_open_name_chooser();
      break;
    case Strategy_Button:
      m_open_strategy_selection();
      break;
    case Complete_Button:
      Run_Automatic_Completion();
      break;
    case Clear_Button:
      f_design->Get_Components().Clear();
      Update_Stats();
      break;
    case Grid_Button:
      Open_Weapons_Grid();
      break;
    default:
      break;
  }
}

void TDC_Dlg_Design_Create::m_open_size_chooser() {
  // The pointer doubles as the mark that the chooser is open. Opening does not wait for an answer;
  // Kill_Child_Control collects it when the child closes.
  if (f_size_chooser) return;
  f_size_chooser = std::make_unique<TDC_Dlg_Select_Vehicle_Size>(f_direct_x, f_main_form);
  f_size_chooser->Setup(f_design->Get_Vehicle_Type());
  Open_Modal_Child(*f_size_chooser, Size_Chooser_Name);
}

void TDC_Dlg_Design_Create::m_open_name_chooser() {
  if (f_name_chooser) return;
  f_name_chooser = std::make_unique<TDC_Dlg_Select_Vehicle_Name>(f_direct_x, f_main_form);
  Open_Modal_Child(*f_name_chooser, Name_Chooser_Name);
}

// Starts the selection and returns; the rest happens in the callback. If a completion is waiting
// for the type, the callback runs it once the type is set.
void TDC_Dlg_Design_Create::m_open_type_selection() {
  Disable_Controls_For_Child();
  const bool started = Start_General_Selection(
      std::string(), Design_Type_Selection,
      [this](std::int32_t, const std::string&, bool accepted, const std::string& chosen,
             std::int32_t) {
        Restore_Controls_After_Child();
        // The flag is read and cleared before the test for acceptance. Otherwise a cancelled
        // selection would leave it set, and the next ordinary choice of a type would start a
        // completion.
        const bool complete = f_complete_after_typing;
        f_complete_after_typing = false;
        if (!accepted) return;
        m_set_design_type(chosen);
        if (complete) m_complete_now();
      },
      false, 0, this);
  // Nothing was opened, so the preparations are undone here: the waiting completion is dropped and
  // the controls come back.
  if (!started) {
    f_complete_after_typing = false;
    Restore_Controls_After_Child();
  }
}

void TDC_Dlg_Design_Create::m_set_design_type(const std::string& type) {
  f_design->Design_Class_Name = type;
  Update_Stats();
}

void TDC_Dlg_Design_Create::m_open_strategy_selection() {
  Disable_Controls_For_Child();
  const bool started = Start_General_Selection(
      Strategy_Selection_Tag, Design_Strategy_Selection,
      [this](std::int32_t, const std::string&, bool accepted, const std::string& chosen,
             std::int32_t) {
        Restore_Controls_After_Child();
        TEmpire* empire = Design_Create_Empire();
        if (!accepted || !empire) return;
        // The selection gives back a name, which is looked up among the empire's stratagems. An id
        // of 0 means it was not found, and the design keeps its present one.
        if (const std::uint16_t id = empire->Get_Stratagems().Find_Id_By_Name(chosen); id != 0) {
          f_design->Set_Stratagem_Id(id);
          Update_Stats();
        }
      },
      false, 0, this);
  if (!started) Restore_Controls_After_Child();
}

void TDC_Dlg_Design_Create::m_size_chosen() {
  f_size_chooser->Set_Visible(false);
  // The answers are read before the chooser is destroyed. The caller has checked that
  // f_size_chooser exists.
  const bool accepted = f_size_chooser->Get_Result() == TDC_Dlg_Select_Vehicle_Size::Result_OK;
  const std::uint16_t size = f_size_chooser->Get_Size_Id();
  const std::uint16_t level = f_size_chooser->Get_Size_Level();
  f_size_chooser.reset();
  Restore_Controls_After_Child();
  if (!accepted || size == 0) return;
  // Placed components carry slot numbers and positions of the old hull's layout, so they are
  // removed before the size changes. This happens on acceptance even if the same size was chosen
  // again.
  f_design->Get_Components().Clear();
  f_design->Set_Vehicle_Size(size, level);
  m_load_portrait();
  Load_Layout();
  Update_Stats();
  Load_Mounts_List();
  Load_Components_List();
}

void TDC_Dlg_Design_Create::m_name_chosen() {
  f_name_chooser->Set_Visible(false);
  bool accepted = false;
  std::string name;
  f_name_chooser->Get_Name(accepted, name);
  f_name_chooser.reset();
  Restore_Controls_After_Child();
  if (!accepted) return;
  f_design->Name = name;
  Update_Stats();
}

void TDC_Dlg_Design_Create::Kill_Child_Control(const std::string& name) {
  // The base handles the closing first; the chooser objects belong to this dialog and still hold
  // their answers. The pointer is tested as well as the name, so a second call for the same child
  // does nothing.
  TDC_Dlg_Base_Main::Kill_Child_Control(name);
  if (name == Size_Chooser_Name && f_size_chooser) m_size_chosen();
  if (name == Name_Chooser_Name && f_name_chooser) m_name_chosen();
}

// ==== Automatic completion ====

void TDC_Dlg_Design_Create::Run_Automatic_Completion() {
  // The completion needs a type. When it is empty or still text 20, in any letter case, the player
  // is asked for one first and the completion follows from the selection's callback.
  const std::string& type = f_design->Design_Class_Name;
  if (!type.empty() && Compare_Text_No_Case(type, Design_Create_Text(20)) != 0) {
    m_complete_now();
    return;
  }
  f_complete_after_typing = true;
  m_open_type_selection();
}

// The ministers' script finds its design by id in the global list, so a temporary copy is put
// there, worked on and copied back. If the copy gets no id or the script throws a standard
// exception, the editor's design stays as it was.
void TDC_Dlg_Design_Create::m_complete_now() {
  TEmpire* empire = Design_Create_Empire();
  if (!empire || !Vehicle_Design_List) return;
  // Assign overwrites the whole design with the stored copy, so the mark is kept aside and put
  // back afterwards.
  const bool new_mark = f_design->Is_New;
  {
    TDesign_Create_Temporary stored(*Vehicle_Design_List, *f_design);
    if (stored.Id() == 0) return;
    try {
      empire->Get_Ministers().Run_Script_Function(stored.Id());
    } catch (const std::exception&) {
      return;
    }
    // The result must be copied inside this block, because the temporary design is removed where
    // the block ends. It is looked up again by id instead of relying on a pointer from before the
    // script ran.
    if (const TVehicle_Design* done = Vehicle_Design_List->Get_Design_By_Id(stored.Id()))
      f_design->Assign(*done);
  }
  f_design->Is_New = new_mark;
  Load_Layout();
  Update_Stats();
}

// ==== Closing ====

bool TDC_Dlg_Design_Create::Validate_Input() {
  // Open warnings block the OK before the political question is asked.
  if (!f_warnings.empty()) {
    Show_Message(Design_Create_Text(23), Design_Create_Text(24));
    return false;
  }
  const TEmpire* empire = Design_Create_Empire();
  if (!empire || !f_design->Has_Flagged_Damage_Type()) return true;
  std::uint8_t by = Decided_By_Default;
  // The call also fills in by, which tells who decided. After a refusal it picks the message: text
  // 55 when the rules decided, 54 otherwise.
  if (empire->Get_Political_Status().Allows_Query_10(by)) return true;
  Show_Message(Design_Create_Text(23), Design_Create_Text(by == Decided_By_Rules ? 55 : 54));
  return false;
}

void TDC_Dlg_Design_Create::Closing() {
  // The layer is stored as 1 to 3, and m_build_controls checks that button when the editor is next
  // built.
  if (TEmpire* empire = Design_Create_Empire())
    empire->Get_Options().Design_Create_Setting = Current_Layer();
}

void TDC_Dlg_Design_Create::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  // These four controls are switched here in addition to what the base does. The null test allows
  // a call while one of them does not exist.
  for (TDisplay_Class* control : {static_cast<TDisplay_Class*>(f_mounts_list.get()),
                                  static_cast<TDisplay_Class*>(f_components_list.get()),
                                  static_cast<TDisplay_Class*>(f_warnings_list.get()),
                                  static_cast<TDisplay_Class*>(f_header_bar.get())})
    if (control) control->Set_Enabled(enable);
}

bool TDC_Dlg_Design_Create::Load_Surfaces() {
  const bool loaded = TDC_Dlg_Base_Main::Load_Surfaces();
  // The portrait is a surface of this dialog, so it is loaded again here. A portrait that cannot
  // be loaded does not change the result, which is the base's alone.
  m_load_portrait();
  return loaded;
}

// Places the controls relative to the dialog's corner, so it can be run again after a move. The
// null tests allow a call before the controls are built. The menu is absent because Show_At places
// it at the mouse.
void TDC_Dlg_Design_Create::Position_Contents() {
  if (f_header_bar)
    f_header_bar->Set_Name_And_Bounds(Header_Bar_Name, f_left + 16, f_top + 37, 250, 25);
  if (f_mounts_list)
    f_mounts_list->Set_Name_And_Bounds(Mounts_List_Name, f_left + 20, f_top + 248, 243, 126);
  if (f_components_list)
    f_components_list->Set_Name_And_Bounds(Components_List_Name, f_left + 20, f_top + 410, 243,
                                           336);
  if (f_warnings_list)
    f_warnings_list->Set_Name_And_Bounds(Warnings_List_Name, f_left + 794, f_top + 33, 224, 191);
}

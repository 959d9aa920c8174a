// The construction queues window's frame: its construction and freeing, the
// statistics panel, the panel buttons, the header's pop-up menu, the key
// commands and the child windows it opens and reads back.
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"

#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceLst_Assets.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

namespace {

const std::string& Queues_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Construction_Queues, n);
}

TEmpire* Queues_Current_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

// The panel buttons: number, kind (1 plain, 4 radio), caption, help entry.
struct TQueues_Panel_Button {
  std::int32_t Number, Kind, Caption, Help;
};
constexpr TQueues_Panel_Button Queues_Panel_Buttons[] = {
    {8, 1, 4, 6},   {9, 1, 5, 12},   {11, 4, 6, 21},  {12, 4, 7, 22}, {14, 1, 8, 23},
    {15, 1, 9, 24}, {16, 1, 10, 25}, {18, 1, 11, 26}, {19, 1, 12, 27}};

// The help regions of the statistics panel: entry, left, top, width, height.
constexpr std::int32_t Queues_Help_Regions[][5] = {{29, 23, 48, 285, 12},  {30, 23, 60, 285, 12},
                                                   {31, 23, 72, 285, 12},  {32, 23, 84, 285, 12},
                                                   {33, 23, 158, 285, 38}, {34, 23, 198, 285, 35}};

// The pop-up texts of the views and the filters.
constexpr int Queues_View_Texts[] = {29, 38, 18, 37, 30, 19};
constexpr int Queues_Filter_Texts[] = {53, 54, 64, 55, 56, 57, 58, 59};

constexpr int Queues_Label_Font = 30, Queues_Value_Font = 32;

}  // namespace

std::uint32_t TDC_Dlg_Construction_Queues::Resource_Colour(std::int32_t resource) {
  if (!Game_Settings || resource < 1 || resource > 3) return 0xFFFFFF;
  return TDisplay_Object::Setting_Color(26 + resource);
}

TEmpire_Options* TDC_Dlg_Construction_Queues::Options() {
  TEmpire* empire = Queues_Current_Empire();
  return empire ? &empire->Get_Options() : nullptr;
}

TDC_Dlg_Construction_Queues::TDC_Dlg_Construction_Queues(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form) {
  if (Display_Object) f_planets_held = Display_Object->Load_Planets_Bitmap();
  f_view_widths = {0,   100, 100, 100, 32,  42,  200, 80,  135, 135, 103, 282, 169, 90, 90,
                   171, 102, 450, 111, 111, 116, 115, 141, 111, 116, 85,  60,  60,  60, 60};
  f_layout_widths = {0,   100, 100, 100, 32, 42, 160, 60,  70, 70, 70, 160, 100, 70, 70,
                     120, 70,  120, 60,  60, 60, 60,  120, 50, 50, 50, 60,  60,  60, 60};
  m_setup_frame();
  m_setup_list();
  if (TEmpire* empire = Queues_Current_Empire())
    empire->Get_Construction_Queues().Update_Queue_List(std::uint16_t(Current_Empire_Number));
  f_previous_view = m_view();
  Setup_Columns();
  f_popup = std::make_unique<TDC_Popup_Menu>(direct_x, main_form);
  f_popup->f_on_choose = [this](const std::string&, std::int32_t id, std::int32_t value) {
    Popup_Menu_Chosen(id, value);
  };
  Setup_Popup_Menu();
  f_popup->Set_Name_At_Position(Popup_Name, f_left, f_top, false);
  f_popup->Set_Layer(1);
  Add_Child_Control(f_popup.get());
  f_popup->Set_Visible(false);
  if (m_sort_keys()[0].Criterion == 0) {
    Sort_Key_List keys = m_sort_keys();
    Push_Sort_Key(keys, Picture_Column, 1);
    Push_Sort_Key(keys, Name_Column, 1);
    m_store_sort_keys(keys);
  }
  Compute_General_Stats();
  Load_List();
  Enable_Buttons();
}

TDC_Dlg_Construction_Queues::~TDC_Dlg_Construction_Queues() {
  if (TEmpire_Options* options = Options()) {
    options->Queues_Transient_Value = f_list->Get_Top_Index();
    options->Queues_Setting_1 = Panel_Button_Is_Checked(Single_Button) ? 1 : 2;
  }
  f_option_list.reset();
  f_queue_set.reset();
  f_list.reset();
  f_popup.reset();
  if (f_planets_held && Display_Object) Display_Object->Free_Planets_Bitmap();
}

void TDC_Dlg_Construction_Queues::m_setup_frame() {
  Set_Title(Queues_Text(2));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_ConstructionQueues_Bitmap() : "", Prefix);
  Apply_Screen_Height();
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Queues_Text(3), true, 0);
  Set_Title_Bar_Help(1, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Group, 28, std::string(), 0);
  Set_Map_Help(1, Help_Group, 3, std::string(), 0);
  Set_Map_Button_Help(1, Help_Group, 5, std::string(), 0);
  for (const auto& region : Queues_Help_Regions)
    Add_Help_Area_Region(1, Help_Group, region[0], std::string(), 0, region[1], region[2],
                         region[3], region[4]);
  Hide_Panel_Buttons_1_To_7();
  const TEmpire_Options* options = Options();
  const std::int32_t mode = options && options->Queues_Setting_1 == 2 ? 2 : 1;
  for (const TQueues_Panel_Button& b : Queues_Panel_Buttons) {
    const bool pressed =
        (b.Number == Single_Button && mode == 1) || (b.Number == Multiple_Button && mode == 2);
    Setup_Panel_Button(b.Number, true, Queues_Text(b.Caption), b.Kind, b.Kind == 4 ? 1 : 0,
                       pressed);
    Set_Panel_Button_Help(b.Number, 1, Help_Group, b.Help, std::string(), 0);
  }
}

// ==== Statistics ====

void TDC_Dlg_Construction_Queues::Compute_General_Stats() {
  f_stat_texts.fill(std::string());
  f_stat_widths.fill(0);
  TEmpire* empire = Queues_Current_Empire();
  if (!empire) return;
  const std::uint16_t id = std::uint16_t(Current_Empire_Number);
  TMinisters& ministers = empire->Get_Ministers();
  ministers.Update_Colony_Totals(id, false);
  TConstruction_Queue_Statistics queues;
  empire->Get_Construction_Queues().Count_Queues(queues);
  const TEmpire_Politics& politics = empire->Get_Politics();
  const TResource_Reals received = politics.Sum_Tribute_Received(true);
  const TResource_Reals trade = politics.Sum_Trade_Share_Income(true);
  const TResource_Reals paid = politics.Sum_Tribute_Paid(true);
  TResource_Reals upkeep{}, extraction{};
  if (Space_Object_List) {
    Space_Object_List->Get_Player_Maintenance(id, upkeep);
    Space_Object_List->Get_Player_Resource_Extraction(id, false, extraction);
  }
  f_stat_texts[1] = Int_To_Text(queues.Queues);
  f_stat_texts[2] = Int_To_Text(queues.Planet_Queues);
  f_stat_texts[3] = Int_To_Text(queues.Other_Queues);
  f_stat_texts[4] = Int_To_Text(queues.Queues_On_Hold);
  for (std::size_t r = 0; r < 3; ++r) {
    const double income =
        ministers.Colony_Totals.Production[r] + received[r] + trade[r] + extraction[r];
    const double costs = paid[r] + upkeep[r] + queues.Resources_Per_Turn[r];
    f_stat_texts[5 + r] = Real_To_Abbreviated_Text(income - costs);
    f_stat_texts[8 + r] = Real_To_Abbreviated_Text(queues.Resources_Per_Turn[r]);
  }
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Queues_Value_Font);
  for (std::size_t n = 1; n <= 10; ++n)
    f_stat_widths[n] = Fonts_Text_Width(&canvas, f_stat_texts[n]);
  canvas.ReleaseHandle();
}

void TDC_Dlg_Construction_Queues::m_draw_statistics() {
  static constexpr std::int32_t Label_Tops[] = {45, 57, 69, 81, 155, 195};
  Set_Text_Font(Queues_Label_Font);
  for (int n = 0; n < 6; ++n)
    Add_Text_To_Draw(f_left + 26, f_top + Label_Tops[n], Queues_Text(13 + n));
  Set_Text_Font(Queues_Value_Font);
  for (std::size_t n = 1; n <= 4; ++n)
    Add_Text_To_Draw(f_left + 306 - f_stat_widths[n], f_top + Label_Tops[n - 1], f_stat_texts[n]);
  static constexpr std::int32_t Rights[] = {99, 191, 285};
  for (std::size_t r = 0; r < 3; ++r) {
    Set_Text_Color(Resource_Colour(std::int32_t(r) + 1));
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[5 + r], f_top + 174, f_stat_texts[5 + r]);
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[8 + r], f_top + 214, f_stat_texts[8 + r]);
  }
}

void TDC_Dlg_Construction_Queues::Draw_Contents() {
  // The small map marks the system of the row under the mouse, if any.
  std::int32_t system = 0;
  if (!f_popup->f_visible && f_list->f_list->f_hover_index > 0)
    system = std::atoi(
        f_list->Get_Cell_Text(f_list->Get_Item_Row(f_list->f_list->f_hover_index), System_Column)
            .c_str());
  Set_Map_Current_System(system);
  TDC_Dlg_Base_Main_Map::Draw_Contents();
  m_draw_statistics();
  // The list draws its cells after the window: a pass in which no check box
  // was under the mouse clears the hover state at the next one.
  if (!f_hover_seen) f_hover_state = f_hover_row = f_hover_look = 0;
  f_hover_seen = false;
}

// ==== Buttons ====

void TDC_Dlg_Construction_Queues::Enable_Buttons() {
  const bool single = Panel_Button_Is_Checked(Single_Button);
  Enable_Panel_Button(Edit_Button, single);
  Enable_Panel_Button(Add_Every_Button, !single);
  Enable_Panel_Button(Distribute_Button, !single);
}

void TDC_Dlg_Construction_Queues::Panel_Button_Clicked(std::int32_t number) {
  switch (number) {
    case Columns_Button:
      f_previous_view = m_view();
      Open_List_Column_Select(Column_Dialog_Kind, m_view() > 100);
      break;
    case Filters_Button:
      Open_List_Filter_Select(Filter_Dialog_Kind);
      break;
    case Single_Button:
    case Multiple_Button:
      Enable_Buttons();
      Clear_Checks();
      break;
    case Edit_Button:
      Open_Queue_Set(false, false);
      break;
    case Add_Every_Button:
      Open_Queue_Set(true, true);
      break;
    case Distribute_Button:
      Open_Queue_Set(true, false);
      break;
    case Update_Button:
      Ask_Update_All_Queues();
      break;
    case Scrap_Button:
      Open_Scrap_Cargo();
      break;
    default:
      break;
  }
}

void TDC_Dlg_Construction_Queues::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  f_list->Set_Enabled(enable);
}

void TDC_Dlg_Construction_Queues::Position_Contents() {
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                List_Height + f_extra_list_height);
  if (f_popup) f_popup->Set_Name_At_Position(Popup_Name, f_left, f_top, false);
}

// ==== The queue set window ====

void TDC_Dlg_Construction_Queues::Open_Queue_Set(bool all_ticked, bool add_to_every_queue) {
  f_edited_ids.clear();
  for (std::int32_t item = 1; item <= f_list->f_list->Get_Item_Count(); ++item) {
    const std::int32_t row = f_list->Get_Item_Row(item);
    if (!Is_Checked(row)) continue;
    f_edited_ids.push_back(f_list->Get_Row_Id(row));
    if (!all_ticked) break;
  }
  if (f_queue_set || f_edited_ids.empty()) return;
  m_open_queue_set_window(f_edited_ids, add_to_every_queue);
}

void TDC_Dlg_Construction_Queues::m_open_queue_set_window(const std::vector<std::int32_t>& ids,
                                                          bool add_to_every_queue) {
  f_queue_set = std::make_unique<TDC_Dlg_Construction_Queue_Set>(f_direct_x, f_main_form);
  if (ids.size() == 1)
    f_queue_set->Set_Single_Construction_Queue(ids.front());
  else
    f_queue_set->Set_Multiple_Construction_Queues(ids, add_to_every_queue);
  Open_Modal_Child(*f_queue_set, Queue_Set_Name);
}

void TDC_Dlg_Construction_Queues::Row_Double_Clicked(std::int32_t object_id) {
  if (object_id <= 0) return;
  for (std::int32_t row = 1; row <= f_row_count; ++row)
    Set_Check(row, f_list->Get_Row_Id(row) == object_id);
  Open_Queue_Set(false, false);
}

void TDC_Dlg_Construction_Queues::m_queue_set_closed() {
  f_queue_set->Set_Visible(false);
  f_queue_set.reset();
  Restore_Controls_After_Child();
  for (std::int32_t id : f_edited_ids)
    for (std::int32_t row = 1; row <= f_row_count; ++row) {
      if (f_list->Get_Row_Id(row) != id) continue;
      if (const TSpace_Object* object =
              Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr)
        Fill_Row(row, *object, true);
    }
  Compute_General_Stats();
}

// ==== Scrapping cargo ====

void TDC_Dlg_Construction_Queues::Open_Scrap_Cargo() {
  const std::int32_t id = f_list->Get_Selected_Id();
  if (f_option_list || id <= 0 || !Space_Object_List || !Space_Object_List->Get_Object_By_ID(id))
    return;
  f_option_list = std::make_unique<TDC_Dlg_Option_List>(f_direct_x, f_main_form);
  f_option_list->Setup_Options(id, 2, Main_Strings_Text(Sec::GameTactCommands, 34));
  Open_Modal_Child(*f_option_list, Option_List_Name);
}

void TDC_Dlg_Construction_Queues::m_option_list_closed() {
  f_option_list->Set_Visible(false);
  bool accepted = false;
  std::int32_t object = 0;
  TLongintList ids;
  f_option_list->Get_Checked_Items(accepted, object, ids);
  f_option_list.reset();
  Restore_Controls_After_Child();
  if (!accepted) return;
  if (f_on_scrap_order) f_on_scrap_order(object, ids);
  Load_List();
}

// ==== Updating every queue ====

void TDC_Dlg_Construction_Queues::Ask_Update_All_Queues() {
  Show_Question_Message(Queues_Text(30), Queues_Text(31), Update_Question, 1);
}

void TDC_Dlg_Construction_Queues::Message_Question_Result(std::int32_t question,
                                                          std::uint8_t answer) {
  if (question == Update_Question && answer == 1) m_update_all_queues();
}

void TDC_Dlg_Construction_Queues::m_update_all_queues() {
  for (std::int32_t row = 1; row <= f_row_count; ++row) {
    TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(f_list->Get_Row_Id(row)) : nullptr;
    TConstruction_Queue* queue = object ? object->Get_Construction_Queue() : nullptr;
    if (!queue) continue;
    queue->Refresh_Facility_Items();
    object->Changed = 1;
  }
  Load_List();
}

// ==== Closing children ====

void TDC_Dlg_Construction_Queues::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  if (name == Queue_Set_Name && f_queue_set) m_queue_set_closed();
  if (name == Option_List_Name && f_option_list) m_option_list_closed();
}

void TDC_Dlg_Construction_Queues::List_Option_Chosen(std::int32_t list_type) {
  if (list_type == Filter_Dialog_Kind) {
    Load_List();
    return;
  }
  if (list_type != Column_Dialog_Kind) return;
  TEmpire_Options* options = Options();
  const std::uint16_t view = m_view();
  if (view == 1000 || view == 1001) {
    m_open_custom_layout_dialog(view == 1001 && f_previous_view > 100);
  } else if (view == 1002 && f_previous_view > 100 && options) {
    // The layout is emptied, not removed: the other list windows name
    // their layouts by number.
    options->Clear_Custom_Layout(f_previous_view - 100);
    options->Queues_Column_Set = 1;
    Setup_Columns();
    Setup_Popup_Menu();
  } else {
    Setup_Columns();
  }
}

void TDC_Dlg_Construction_Queues::m_open_custom_layout_dialog(bool editing) {
  f_layout_names.clear();
  f_layout_columns.Clear();
  f_layout_byte_widths.Clear();
  for (std::int32_t c = 5; c <= Column_Count; ++c) {
    static constexpr int Late_Names[] = {67, 69, 68, 70};  // columns 26 to 29
    f_layout_names.push_back(Queues_Text(c <= 25 ? 37 + c : Late_Names[c - 26]));
    f_layout_columns.Add(c);
    f_layout_byte_widths.Add(std::uint8_t(f_layout_widths[std::size_t(c)]));
  }
  TCustom_Layout_Request request;
  request.Value = Layout_Kind;
  request.Names = &f_layout_names;
  request.Value_1 = f_previous_view - 100;
  request.Value_2 = editing ? 1 : 0;
  request.Value_3 = List_Width - f_layout_widths[Check_Column];
  request.Ids = &f_layout_columns;
  request.Bytes = &f_layout_byte_widths;
  Open_Custom_Layout_Dlg(request);
}

void TDC_Dlg_Construction_Queues::Custom_Layout_Created(std::int32_t created, std::int32_t view) {
  TEmpire_Options* options = Options();
  if (!options) return;
  if (created == 0) {
    options->Queues_Column_Set = std::uint16_t(f_previous_view);
    return;
  }
  options->Queues_Column_Set = std::uint16_t(view);
  Setup_Columns();
  Setup_Popup_Menu();
}

// ==== Pop-up menu and keys ====

void TDC_Dlg_Construction_Queues::Setup_Popup_Menu() {
  TDC_Popup_Menu& menu = *f_popup;
  menu.Clear_Items();
  menu.Add_Item(TDC_Popup_Menu::Kind_Title, Queues_Text(4), 1, 0, 0, false);
  const std::uint16_t view = m_view();
  for (int v = 1; v <= View_Count; ++v)
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio,
                  Main_Strings_Text(Sec::DC_Dlg_List_Column_Select, Queues_View_Texts[v - 1]),
                  f_first_view_id + v - 1, v, 1, view == v);
  f_custom_count = Add_Own_Layouts_To_Menu(Layout_Kind, menu, f_first_view_id + View_Count - 1);
  const std::int32_t h = f_custom_count;
  f_first_filter_id = h + 10;
  menu.Add_Item(TDC_Popup_Menu::Kind_Separator, std::string(), h + 8, 0, 0, false);
  menu.Add_Item(TDC_Popup_Menu::Kind_Title, Queues_Text(5), h + 9, 0, 0, false);
  const TEmpire_Options* options = Options();
  for (int f = 1; f <= Filter_Count; ++f)
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio,
                  Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, Queues_Filter_Texts[f - 1]),
                  f_first_filter_id + f - 1, f, 2, options && options->Queues_Filter == f);
}

void TDC_Dlg_Construction_Queues::Show_Popup_Menu(std::int32_t x, std::int32_t y) {
  f_popup->Show_At(Popup_Name, x, y);
  // A custom layout's item is found by its layout number, as the menu
  // lists only the layouts of this window.
  const std::uint16_t view = m_view();
  for (std::int32_t row = 1; row <= f_popup->f_item_count; ++row) {
    const TPopup_Menu_Item& item = f_popup->Item(row);
    const bool custom = item.id > f_first_view_id + View_Count - 1;
    if (item.group == 1 && (custom ? view == 100 + item.value : view == item.value))
      f_popup->Check_Group_Item(1, item.id);
  }
  if (const TEmpire_Options* options = Options())
    f_popup->Check_Group_Item(2, f_first_filter_id + options->Queues_Filter - 1);
  f_popup->Set_Visible(true);
  Disable_Controls_For_Child();
}

void TDC_Dlg_Construction_Queues::Popup_Menu_Chosen(std::int32_t id, std::int32_t layout_number) {
  f_popup->Set_Visible(false);
  TEmpire_Options* options = Options();
  const std::int32_t h = f_custom_count;
  if (options && id >= f_first_view_id && id <= h + 7) {
    f_previous_view = m_view();
    options->Queues_Column_Set =
        std::uint16_t(id <= 7 ? id - f_first_view_id + 1 : 100 + layout_number);
    Setup_Columns();
  } else if (options && id >= f_first_filter_id && id <= h + 17) {
    options->Queues_Filter = std::uint8_t(id - f_first_filter_id + 1);
    Load_List();
  }
  Restore_Controls_After_Child();
}

bool TDC_Dlg_Construction_Queues::Execute_Key_Command(int command) {
  if (TDC_Dlg_Base_Main_Map::Execute_Key_Command(command)) return true;
  TEmpire_Options* options = Options();
  if (command == 150) {
    if (options) {
      const int next = options->Queues_Filter + 1;
      options->Queues_Filter = std::uint8_t(next > 7 ? 1 : next);
    }
    Load_List();
    return true;
  }
  if (command == 151) {
    f_previous_view = m_view();
    Next_List_Layout(Layout_Kind, View_Count);
    Setup_Columns();
    return true;
  }
  return false;
}

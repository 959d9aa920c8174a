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
#include "galaxy/SolarSystemList.h"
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
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

namespace {

const std::string& Queues_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Construction_Queues, n);
}

TEmpire* Queues_Current_Empire() {
  // The result may be null, and every caller tests it.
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

constexpr int Queues_Label_Font = 30, Queues_Value_Font = 32;
// The message naming an item no edited queue took, and its name's
// placeholder.
constexpr int Refused_Title = 44, Name_Placeholder = 47;

}  // namespace

std::uint32_t TDC_Dlg_Construction_Queues::Resource_Colour(std::int32_t resource) {
  // Resources count from 1 here. Anything outside 1 to 3, or missing settings, gives white.
  if (!Game_Settings || resource < 1 || resource > 3) return 0xFFFFFF;
  // Resource 1 takes setting 27 and resource 3 setting 29.
  return TDisplay_Object::Setting_Color(26 + resource);
}

TDC_Dlg_Construction_Queues::TDC_Dlg_Construction_Queues(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_List_Window(direct_x, main_form, List_Layout()) {
  // Whether the bitmap was obtained is remembered, so the destructor gives back only what this
  // window took.
  if (Display_Object) f_planets_held = Display_Object->Load_Planets_Bitmap();
  m_setup_frame();
  // The queue list is brought up to date before the statistics count it and the rows are loaded
  // from it.
  if (TEmpire* empire = Queues_Current_Empire())
    empire->Get_Construction_Queues().Update_Queue_List(std::uint16_t(Current_Empire_Number));
  Create_List_Frame({Picture_Column, Name_Column});
  Compute_General_Stats();
  Load_List();
  // Comes after the frame is set up, because it reads which mode button is pressed.
  Enable_Buttons();
}

TDC_Dlg_Construction_Queues::~TDC_Dlg_Construction_Queues() {
  // The mode is kept as 1 for single and 2 for multiple, the values m_setup_frame reads when the
  // window is next opened.
  if (TEmpire_Options* options = Options())
    options->Queues_Setting_1 = Panel_Button_Is_Checked(Single_Button) ? 1 : 2;
  // The child window is destroyed first, while this window and the bitmap it holds still exist.
  f_queue_set.reset();
  if (f_planets_held && Display_Object) Display_Object->Free_Planets_Bitmap();
}

void TDC_Dlg_Construction_Queues::m_setup_frame() {
  Setup_List_Chrome(Queues_Text(2),
                    Path_Settings ? Path_Settings->Get_Dlg_ConstructionQueues_Bitmap() : "", Prefix,
                    Queues_Text(3), 28);
  for (const auto& region : Queues_Help_Regions)
    Add_Help_Area_Region(1, Help_Group, region[0], std::string(), 0, region[1], region[2],
                         region[3], region[4]);
  Hide_Panel_Buttons_1_To_7();
  const TEmpire_Options* options = Options();
  // Only a stored 2 selects multiple mode. Missing options or any other value fall back to single,
  // so exactly one of the two buttons starts pressed.
  const std::int32_t mode = options && options->Queues_Setting_1 == 2 ? 2 : 1;
  for (const TQueues_Panel_Button& b : Queues_Panel_Buttons) {
    const bool pressed =
        (b.Number == Single_Button && mode == 1) || (b.Number == Multiple_Button && mode == 2);
    // The radio buttons share group 1 and the plain ones have group 0.
    Setup_Panel_Button(b.Number, true, Queues_Text(b.Caption), b.Kind, b.Kind == 4 ? 1 : 0,
                       pressed);
    Set_Panel_Button_Help(b.Number, 1, Help_Group, b.Help, std::string(), 0);
  }
}

// ==== Statistics ====

void TDC_Dlg_Construction_Queues::Compute_General_Stats() {
  // Without an empire the method ends here with empty texts and zero widths, which the drawing can
  // still use.
  f_stat_texts.fill(std::string());
  f_stat_widths.fill(0);
  TEmpire* empire = Queues_Current_Empire();
  if (!empire) return;
  const std::uint16_t id = std::uint16_t(Current_Empire_Number);
  // The window's own totals: the ministers' copy is theirs to refresh.
  const TColony_Totals_Rec colonies =
      System_List ? System_List->Get_Empire_Colony_Totals(id, false) : TColony_Totals_Rec{};
  TConstruction_Queue_Statistics queues;
  empire->Get_Construction_Queues().Count_Queues(queues);
  const TEmpire_Politics& politics = empire->Get_Politics();
  const TResource_Reals received = politics.Sum_Tribute_Received(true);
  const TResource_Reals trade = politics.Sum_Trade_Share_Income(true);
  const TResource_Reals paid = politics.Sum_Tribute_Paid(true);
  // These start at zero, so without an object list they add nothing to the sums.
  TResource_Reals upkeep{}, extraction{};
  if (Space_Object_List) {
    Space_Object_List->Get_Player_Maintenance(id, upkeep);
    Space_Object_List->Get_Player_Resource_Extraction(id, false, extraction);
  }
  // Slots 1 to 4 are the queue counts, 5 to 7 the net income per resource and 8 to 10 what the
  // queues spend per turn. The drawing relies on this layout.
  f_stat_texts[1] = Int_To_Text(queues.Queues);
  f_stat_texts[2] = Int_To_Text(queues.Planet_Queues);
  f_stat_texts[3] = Int_To_Text(queues.Other_Queues);
  f_stat_texts[4] = Int_To_Text(queues.Queues_On_Hold);
  for (std::size_t r = 0; r < 3; ++r) {
    // With production 500, tribute 50, trade 20 and extraction 30 the income is 600. Tribute paid
    // 40, upkeep 260 and queue spending 200 make costs of 500, and the panel shows the difference,
    // 100.
    const double income = colonies.Production[r] + received[r] + trade[r] + extraction[r];
    const double costs = paid[r] + upkeep[r] + queues.Resources_Per_Turn[r];
    f_stat_texts[5 + r] = Real_To_Abbreviated_Text(income - costs);
    f_stat_texts[8 + r] = Real_To_Abbreviated_Text(queues.Resources_Per_Turn[r]);
  }
  // The texts are complete at this point; only their widths need the framework.
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  // Must be the font m_draw_statistics sets for the values, or their right edges would not line
  // up.
  Fonts_Set_Main_Font(&canvas, Queues_Value_Font);
  for (std::size_t n = 1; n <= 10; ++n)
    f_stat_widths[n] = Fonts_Text_Width(&canvas, f_stat_texts[n]);
  // Measuring took the target's context, which is given back by hand once the last width is known.
  canvas.ReleaseHandle();
}

void TDC_Dlg_Construction_Queues::m_draw_statistics() {
  // The first four tops are shared by a label and its count. The last two are captions, at 155
  // over the net income at 174 and at 195 over the spending at 214.
  static constexpr std::int32_t Label_Tops[] = {45, 57, 69, 81, 155, 195};
  Set_Text_Font(Queues_Label_Font);
  for (int n = 0; n < 6; ++n)
    Add_Text_To_Draw(f_left + 26, f_top + Label_Tops[n], Queues_Text(13 + n));
  Set_Text_Font(Queues_Value_Font);
  // Values start at the right edge less their width: a count 20 wide begins at 286.
  for (std::size_t n = 1; n <= 4; ++n)
    Add_Text_To_Draw(f_left + 306 - f_stat_widths[n], f_top + Label_Tops[n - 1], f_stat_texts[n]);
  static constexpr std::int32_t Rights[] = {99, 191, 285};
  // Each resource has one column, with its net income and its queue spending ending at the same
  // edge and in the same colour.
  for (std::size_t r = 0; r < 3; ++r) {
    Set_Text_Color(Resource_Colour(std::int32_t(r) + 1));
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[5 + r], f_top + 174, f_stat_texts[5 + r]);
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[8 + r], f_top + 214, f_stat_texts[8 + r]);
  }
}

void TDC_Dlg_Construction_Queues::Draw_Contents() {
  TDC_Dlg_List_Window::Draw_Contents();
  m_draw_statistics();
  // The list draws its cells after the window: a pass in which no check box
  // was under the mouse clears the hover state at the next one.
  if (!f_hover_seen) f_hover_state = f_hover_row = f_hover_look = 0;
  f_hover_seen = false;
}

// ==== Buttons ====

void TDC_Dlg_Construction_Queues::Enable_Buttons() {
  // Editing works on one queue, the other two commands on several, so the pressed mode decides
  // which of them can be clicked.
  const bool single = Panel_Button_Is_Checked(Single_Button);
  Enable_Panel_Button(Edit_Button, single);
  Enable_Panel_Button(Add_Every_Button, !single);
  Enable_Panel_Button(Distribute_Button, !single);
}

void TDC_Dlg_Construction_Queues::Panel_Button_Clicked(std::int32_t number) {
  // Column and filter buttons are dealt with by this call, and only the numbers it does not take
  // reach the switch.
  if (Column_Or_Filter_Button(number)) return;
  switch (number) {
    case Single_Button:
    case Multiple_Button:
      // A change of mode also drops the ticks, so several ticks made in multiple mode do not carry
      // over to single mode.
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

// ==== The queue set window ====

void TDC_Dlg_Construction_Queues::Open_Queue_Set(bool all_ticked, bool add_to_every_queue) {
  // The ids are kept in a member because m_queue_set_closed needs them later to know which rows to
  // refresh.
  f_edited_ids.clear();
  for (std::int32_t item = 1; item <= List().f_list->Get_Item_Count(); ++item) {
    // The list position is turned into a row number, since ticks and ids are stored by row. The
    // ids are thus collected in the order the list shows them.
    const std::int32_t row = List().Get_Item_Row(item);
    if (!Is_Checked(row)) continue;
    f_edited_ids.push_back(List().Get_Row_Id(row));
    // For a single queue the first ticked row in the list is enough.
    if (!all_ticked) break;
  }
  // Nothing opens when no row is ticked or while a queue set window is still held.
  if (f_queue_set || f_edited_ids.empty()) return;
  m_open_queue_set_window(f_edited_ids, add_to_every_queue);
}

void TDC_Dlg_Construction_Queues::m_open_queue_set_window(const std::vector<std::int32_t>& ids,
                                                          bool add_to_every_queue) {
  f_queue_set = std::make_unique<TDC_Dlg_Construction_Queue_Set>(f_direct_x, f_main_form);
  // One id opens the single mode whichever button was used, and add_to_every_queue then has no
  // effect.
  if (ids.size() == 1)
    f_queue_set->Set_Single_Construction_Queue(ids.front());
  else
    f_queue_set->Set_Multiple_Construction_Queues(ids, add_to_every_queue);
  Open_Modal_Child(*f_queue_set, Queue_Set_Name);
}

void TDC_Dlg_Construction_Queues::Row_Double_Clicked(std::int32_t object_id) {
  if (object_id <= 0) return;
  // Ticks the clicked row and removes every other tick, so that Open_Queue_Set finds just this
  // object.
  for (std::int32_t row = 1; row <= f_row_count; ++row)
    Set_Check(row, List().Get_Row_Id(row) == object_id);
  Open_Queue_Set(false, false);
}

void TDC_Dlg_Construction_Queues::m_queue_set_closed() {
  // The child is hidden first and its refused names are taken over before reset destroys it. Only
  // then does this window get its controls back.
  f_queue_set->Set_Visible(false);
  const std::vector<std::string> refused = f_queue_set->Refused_Item_Names();
  f_queue_set.reset();
  Restore_Controls_After_Child();
  // Only the rows of the edited objects are filled again, which spares a full reload and leaves
  // the list as it stands. An object that no longer exists keeps its old row.
  for (std::int32_t id : f_edited_ids)
    for (std::int32_t row = 1; row <= f_row_count; ++row) {
      if (List().Get_Row_Id(row) != id) continue;
      if (const TSpace_Object* object =
              Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr)
        Fill_Row(row, *object, true);
    }
  // The edits change the queues' spending and with it the net income in the panel.
  Compute_General_Stats();
  // An item none of the edited queues could take is named.
  for (const std::string& name : refused)
    Show_Message(Main_Strings_Text(Sec::DC_Dlg_Construction_Queue_Set, Refused_Title),
                 Replace_Placeholder(
                     Main_Strings_Text(Sec::DC_Dlg_Construction_Queue_Set, Refused_Title + 1),
                     Main_Strings_Text(Sec::GameTactCommands, Name_Placeholder), name));
}

// ==== Updating every queue ====

void TDC_Dlg_Construction_Queues::Ask_Update_All_Queues() {
  // This only asks. The answer comes back through Message_Question_Result, where Update_Question
  // tells which question it belongs to.
  Show_Question_Message(Queues_Text(30), Queues_Text(31), Update_Question, 1);
}

void TDC_Dlg_Construction_Queues::Message_Question_Result(std::int32_t question,
                                                          std::uint8_t answer) {
  if (question == Update_Question && answer == 1) m_update_all_queues();
}

void TDC_Dlg_Construction_Queues::m_update_all_queues() {
  // Goes by the rows of the list, so a queue whose object has no row is not updated.
  for (std::int32_t row = 1; row <= f_row_count; ++row) {
    TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(List().Get_Row_Id(row)) : nullptr;
    TConstruction_Queue* queue = object ? object->Get_Construction_Queue() : nullptr;
    // A row whose object is gone or has no queue is passed over.
    if (!queue) continue;
    queue->Refresh_Facility_Items();
    // The object is marked as changed whether or not its queue held an item that was refreshed.
    object->Changed = 1;
  }
  // Loading waits until the loop is over, because the loop reads its object ids from the rows
  // being replaced.
  Load_List();
}

// ==== Closing children ====

void TDC_Dlg_Construction_Queues::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  // The name alone is not enough: m_queue_set_closed uses f_queue_set at once, so the window must
  // still be held.
  if (name == Queue_Set_Name && f_queue_set) m_queue_set_closed();
  if (Scrap_Cargo_Closed(name)) return;
}

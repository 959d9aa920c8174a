// The construction queue set window: creation, the two modes, the panel
// buttons and every action on the queue (add, remove, clear, move, queue
// types, options) and the copy of the scratch queue out to the objects.
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Select_Queue_Type.h"

namespace {

// Lets the player edit a construction queue through two lists and a row of panel buttons, either
// the queue of one object or a scratch queue that stands for many. The opener picks the mode after
// construction; from then on each action asks Edited_Queue for its target, changes it and reloads
// the queue list. In single mode an edit reaches the object's queue at once, while in multiple
// mode the scratch queue is carried over to the objects only in Closing. Child dialogs hand back
// their results through Kill_Child_Control.
constexpr const char* Queue_Type_Choice_Name = "Dlg Queue Type Selection";
constexpr std::int32_t Help_Kind = 1;
constexpr std::int32_t Radio_Kind = 4, Plain_Kind = 1, Number_Kind = 6;
constexpr std::int32_t Kind_Group = 1;
// Add_Item takes the amount as 16 bits.
constexpr std::int32_t Most_Amount = 65535;

std::string CQS_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Construction_Queue_Set, entry);
}

// Empires are numbered from 1, so 0 or a number above the count gives null, and callers then do
// without the stored options and queue types.
TEmpire* CQS_Current_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

// Objects are looked up again by id at each use instead of being kept as pointers, so an object
// that has gone since the window opened shows up as null.
TSpace_Object* CQS_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// A list's selected key as a number; 0 without a selection or key.
std::int32_t CQS_Selected_Key(const TDC_List& list) {
  if (list.Get_Selected_Index() < 1) return 0;
  return Try_Text_To_Int(list.Get_Selected_Key()).value_or(0);
}

}  // namespace

TDC_Dlg_Construction_Queue_Set::TDC_Dlg_Construction_Queue_Set(TXDirectX* direct_x,
                                                               THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form),
      f_scratch_queue(std::make_unique<TConstruction_Queue>()) {
  // The flag records that both bitmaps were loaded here, so the destructor frees them only in that
  // case and the loads and frees stay paired.
  if (Display_Object) {
    Display_Object->Load_Planets_Bitmap();
    Display_Object->Load_Facilities_Bitmap();
    f_sheets_held = true;
  }
  Set_Title(CQS_Text(1));
  if (Path_Settings)
    Load_Background(Path_Settings->Get_Dlg_ConstructionQueueSet_Bitmap(), Class_Name);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, CQS_Text(2), true, 0);
  m_set_help_regions();
  Hide_Panel_Buttons_1_To_7();
  Set_Panel_Button_Text();
  // The window keeps ownership of the list through the returned pointer; the base class gets only
  // a raw pointer to the same control.
  auto make_list = [&](const char* name, std::int32_t left) {
    auto list = std::make_unique<TDC_List>(direct_x, main_form);
    list->Set_Name_And_Bounds(name, f_left + left, f_top + Lists_Top, Lists_Width, Lists_Height);
    list->f_transparent = true;
    list->Set_Visible(true);
    Add_Child_Control(list.get());
    return list;
  };
  f_items_list = make_list(Items_List_Name, Items_Left);
  f_items_list->Set_Help_Info(Help_Kind, Help_Group, 4, std::string(), 0);
  // The list calls back with x, y, w, h, but Draw_Item_Row takes the key first and then h, w, x,
  // y. All four are plain integers, so the compiler would not notice a mix-up.
  f_items_list->f_on_draw_item =
      [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y, std::int32_t w,
             std::int32_t h, bool selected, const std::string& text, const std::string& key,
             bool) { Draw_Item_Row(key, text, selected, h, w, x, y); };
  f_items_list->f_on_right_click = [this](const std::string&, std::int32_t, const std::string&,
                                          const std::string&) { Item_Right_Clicked(); };
  f_items_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                           const std::string&) { Item_Double_Clicked(); };
  f_queue_list = make_list(Queue_List_Name, Queue_Left);
  f_queue_list->Set_Help_Info(Help_Kind, Help_Group, 5, std::string(), 0);
  f_queue_list->f_on_draw_item =
      [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y, std::int32_t w,
             std::int32_t h, bool selected, const std::string& text, const std::string& key,
             bool) { Draw_Queue_Row(key, text, selected, h, w, x, y); };
  f_queue_list->f_on_right_click = [this](const std::string&, std::int32_t, const std::string&,
                                          const std::string&) { Queue_Item_Right_Clicked(); };
  f_queue_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                           const std::string&) { Queue_Item_Double_Clicked(); };
}

TDC_Dlg_Construction_Queue_Set::~TDC_Dlg_Construction_Queue_Set() {
  // The pressed kind has to be read while the buttons still exist. It becomes the kind the window
  // starts with next time; with no button pressed the stored setting is left alone.
  const std::int32_t kind = Pressed_Item_Kind();
  if (TEmpire* empire = CQS_Current_Empire(); empire && kind > 0)
    empire->Get_Options().Queue_Set_Setting = std::uint8_t(kind);
  f_queue_type_dlg.reset();
  f_queue_type_choice.reset();
  f_items_list.reset();
  f_queue_list.reset();
  if (f_sheets_held && Display_Object) {
    Display_Object->Free_Planets_Bitmap();
    Display_Object->Free_Facilities_Bitmap();
  }
}

// ==== Modes ====

void TDC_Dlg_Construction_Queue_Set::Set_Single_Construction_Queue(std::int32_t object_id) {
  // The id and the mode must be set before anything else, because m_object, and through it
  // Edited_Queue, reads both, and the help regions depend on the mode. General_Options_Closed runs
  // this method a second time to refresh the window, so it has to stay repeatable.
  f_object_id = object_id;
  f_single_mode = true;
  m_set_help_regions();
  const TSpace_Object* object = m_object();
  // An object that cannot be found gives system 0, and Enable_Buttons then turns the buttons off
  // because there is no queue.
  f_system_id = object ? object->System : 0;
  Set_Map_Current_System(f_system_id);
  Update_Label_Data();
  Load_Items_List();
  Load_Queue_List();
  Enable_Buttons();
}

void TDC_Dlg_Construction_Queue_Set::Set_Multiple_Construction_Queues(
    const std::vector<std::int32_t>& object_ids, bool add_to_every_queue) {
  f_object_ids = object_ids;
  f_add_to_every_queue = add_to_every_queue;
  f_single_mode = false;
  f_system_id = 0;
  Set_Map_Current_System(0);
  // The reset comes before the shared flags are read in, since it would otherwise wipe them; flags
  // on which the objects differ keep the value the reset leaves.
  f_scratch_queue->Reset();
  m_start_from_shared_flags();
  Set_Title(CQS_Text(1));
  Setup_OK_Cancel_Buttons(std::string(), false, 0, CQS_Text(2), true, 0);
  m_set_help_regions();
  f_object_names.clear();
  // Ids without an object are passed over, so this list can be shorter than f_object_ids and the
  // two must not be matched by index.
  for (std::int32_t id : f_object_ids)
    if (const TSpace_Object* object = CQS_Object(id)) f_object_names.push_back(object->Get_Name());
  // Texts of an earlier single mode would stay on the screen otherwise; only entries 1 and 2 are
  // filled for many objects, the second depending on how items will be handed out.
  f_label_texts.fill(std::string());
  f_label_widths.fill(0);
  f_label_texts[1] = CQS_Text(20);
  f_label_texts[2] = CQS_Text(f_add_to_every_queue ? 21 : 22);
  Load_Items_List();
  Load_Queue_List();
  Enable_Buttons();
}

// Gives null in multiple mode even if an object id is still stored, which is what turns
// m_object_changed and the mouse report into no-ops there.
TSpace_Object* TDC_Dlg_Construction_Queue_Set::m_object() const {
  return f_single_mode ? CQS_Object(f_object_id) : nullptr;
}

// The one place that decides which queue an action works on. The pointer is borrowed from the
// window or the object and is null when the single object is gone or has no queue, so callers test
// it first.
TConstruction_Queue* TDC_Dlg_Construction_Queue_Set::Edited_Queue() const {
  if (!f_single_mode) return f_scratch_queue.get();
  const TSpace_Object* object = m_object();
  return object ? object->Get_Construction_Queue() : nullptr;
}

void TDC_Dlg_Construction_Queue_Set::m_object_changed() {
  if (TSpace_Object* object = m_object()) object->Changed = 1;
}

// The regions are cleared first because both mode setters call this again after the constructor,
// and old ones would pile up. Multiple mode has one region over the whole label area where single
// mode has one for each label line.
void TDC_Dlg_Construction_Queue_Set::m_set_help_regions() {
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(Help_Kind, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, Help_Kind, Help_Group, 19, std::string(), 0);
  Set_Map_Help(Help_Kind, Help_Group, 3, std::string(), 0);
  Set_Map_Button_Help(Help_Kind, Help_Group, 6, std::string(), 0);
  auto region = [this](std::int32_t entry, std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height) {
    Add_Help_Area_Region(Help_Kind, Help_Group, entry, std::string(), 0, left, top, width, height);
  };
  region(4, 21, 246, 375, 23);
  region(5, 397, 246, 375, 23);
  if (!f_single_mode) {
    region(34, 23, 45, 285, 188);
    return;
  }
  region(23, 23, 45, 44, 44);
  region(24, 70, 50, 238, 15);
  region(25, 70, 66, 238, 12);
  region(26, 70, 78, 238, 12);
  region(27, 23, 93, 285, 12);
  region(28, 23, 105, 285, 12);
  region(29, 23, 117, 285, 12);
  region(33, 23, 198, 285, 35);
}

// ==== Panel buttons ====

std::uint8_t TDC_Dlg_Construction_Queue_Set::Queue_Item_Kind(std::int32_t item_kind) {
  // The four kinds of the panel are folded into three kinds of queue item: 2 and 3 are both
  // designs, 1 is a facility, 4 an upgrade, and anything else gives 0.
  if (item_kind == 1) return Queue_Item_Facility;
  if (item_kind == 2 || item_kind == 3) return Queue_Item_Design;
  return item_kind == 4 ? Queue_Item_Upgrade : 0;
}

std::int32_t TDC_Dlg_Construction_Queue_Set::Pressed_Item_Kind() const {
  // Relies on the four kind buttons having consecutive numbers from Facilities_Button on; returns
  // 0 when none is pressed.
  for (std::int32_t kind = 1; kind <= 4; ++kind)
    if (Panel_Button_Is_Checked(Facilities_Button + kind - 1)) return kind;
  return 0;
}

void TDC_Dlg_Construction_Queue_Set::Set_Panel_Button_Text() {
  Reset_All_Panel_Buttons();
  const TEmpire* empire = CQS_Current_Empire();
  // Rebuilding the buttons loses the pressed state, so it is taken from the player's options,
  // where m_select_kind has stored it. Without an empire kind 1 is pressed, and a stored value
  // outside 1 to 4 presses none.
  const std::int32_t kept = empire ? empire->Get_Options().Queue_Set_Setting : 1;
  auto button = [this](std::int32_t number, std::int32_t kind, std::int32_t caption,
                       std::int32_t help, std::int32_t group, bool checked) {
    Setup_Panel_Button(number, true, CQS_Text(caption), kind, group, checked);
    Set_Panel_Button_Help(number, Help_Kind, Help_Group, help, std::string(), 0);
  };
  // Captions and help entries run parallel to the kinds: kind 3 takes text 7 and help entry 9. The
  // shared group makes the four act as radio buttons.
  for (std::int32_t kind = 1; kind <= 4; ++kind)
    button(Facilities_Button + kind - 1, Radio_Kind, 4 + kind, 6 + kind, Kind_Group, kind == kept);
  // The remaining buttons depend on the mode, which is why each switch of f_move_mode rebuilds the
  // whole panel and then calls Enable_Buttons.
  if (f_move_mode) {
    button(Up_Button, Plain_Kind, 17, 20, 0, false);
    button(Down_Button, Plain_Kind, 18, 21, 0, false);
    button(Top_Button, Plain_Kind, 40, 35, 0, false);
    button(Bottom_Button, Plain_Kind, 41, 36, 0, false);
    button(Normal_Mode_Button, Plain_Kind, 19, 22, 0, false);
  } else {
    button(Amount_Button, Number_Kind, 9, 11, 0, false);
    // Replaces the plain caption set just above with one that holds the current amount, so the
    // figure survives a return from move mode.
    Update_Amount_Caption();
    button(Add_Button, Plain_Kind, 10, 12, 0, false);
    button(Remove_Button, Plain_Kind, 11, 13, 0, false);
    button(Clear_Button, Plain_Kind, 12, 14, 0, false);
    button(Move_Mode_Button, Plain_Kind, 13, 15, 0, false);
    button(Load_Type_Button, Plain_Kind, 14, 16, 0, false);
    button(Save_Type_Button, Plain_Kind, 15, 17, 0, false);
    button(Options_Button, Plain_Kind, 16, 18, 0, false);
  }
  Hide_Panel_Buttons_1_To_7();
}

void TDC_Dlg_Construction_Queue_Set::Enable_Buttons() {
  // The scratch queue belongs to no object that could rule out a kind, so all four stay on; what
  // an object cannot take is sorted out when the window closes.
  if (!f_single_mode) {
    for (std::int32_t number : {Designs_Button, Facilities_Button, Units_Button, Upgrades_Button})
      Enable_Panel_Button(number, true);
    return;
  }
  const TConstruction_Queue* queue = Edited_Queue();
  if (!queue) {
    // An object without a queue, or one that no longer exists, builds
    // nothing: every button of the window is off.
    for (std::int32_t number = Facilities_Button; number <= Options_Button; ++number)
      Enable_Panel_Button(number, false);
    return;
  }
  // Ties one question to the queue with the button that goes off on a no and the button that takes
  // over if that one was pressed.
  struct TQuestion {
    bool (TConstruction_Queue::*Asks)() const;
    std::int32_t Disabled, Fallback;
  };
  static constexpr TQuestion Questions[] = {
      {&TConstruction_Queue::Can_Build_Vehicles, Designs_Button, Facilities_Button},
      {&TConstruction_Queue::Can_Build_Facilities, Facilities_Button, Designs_Button},
      {&TConstruction_Queue::Can_Build_Units, Units_Button, Facilities_Button},
      {&TConstruction_Queue::Can_Upgrade_Facilities, Upgrades_Button, Facilities_Button}};
  for (const TQuestion& question : Questions) {
    // A queue that builds no vehicles turns Designs off; if Designs was pressed, Facilities is
    // pressed in its place and the item list is loaded again, so that it does not go on offering
    // the old kind.
    if ((queue->*question.Asks)()) continue;
    Enable_Panel_Button(question.Disabled, false);
    if (!Panel_Button_Is_Checked(question.Disabled)) continue;
    Set_Panel_Button_Checked(question.Fallback, true);
    Load_Items_List();
  }
}

void TDC_Dlg_Construction_Queue_Set::Update_Amount_Caption() {
  Set_Panel_Button_Caption(Amount_Button, CQS_Text(34) + ' ' + std::to_string(f_amount));
}

std::int32_t TDC_Dlg_Construction_Queue_Set::Get_Panel_Button_Value(std::int32_t number) {
  return number == Amount_Button ? f_amount : 0;
}

void TDC_Dlg_Construction_Queue_Set::Panel_Button_Value_Changed(std::int32_t number,
                                                                std::uint8_t shift, bool up,
                                                                bool down, std::int32_t value) {
  if (number != Amount_Button) return;
  // Shift makes a click count ten: from 1 up gives 11, and from 5 down gives -5, which the clamp
  // below brings back to 1. A typed value passes through the same clamp, so f_amount always fits
  // the 16 bits that Add_Item takes.
  const std::int32_t step = (shift & Shift_State::Shift) ? 10 : 1;
  if (up)
    f_amount += step;
  else if (down)
    f_amount -= step;
  else
    f_amount = value;
  f_amount = std::clamp(f_amount, std::int32_t(1), Most_Amount);
  Update_Amount_Caption();
}

void TDC_Dlg_Construction_Queue_Set::Panel_Button_Clicked(std::int32_t number) {
  // The kind buttons work in both modes, so they are handled before the mode is looked at.
  if (number >= Facilities_Button && number <= Upgrades_Button) {
    m_select_kind(number - Facilities_Button + 1);
    return;
  }
  // Returning here keeps the normal actions in the switch below out of reach while items are being
  // moved.
  if (f_move_mode) {
    if (number >= Up_Button && number <= Bottom_Button) m_move_selected(number);
    if (number == Normal_Mode_Button) {
      f_move_mode = false;
      Set_Panel_Button_Text();
      Enable_Buttons();
    }
    return;
  }
  switch (number) {
    case Add_Button:
      m_add_item();
      break;
    case Remove_Button:
      m_remove_item();
      break;
    case Clear_Button:
      m_clear_queue();
      break;
    case Move_Mode_Button:
      f_move_mode = true;
      Set_Panel_Button_Text();
      Enable_Buttons();
      break;
    case Load_Type_Button:
      m_start_load_queue_type();
      break;
    case Save_Type_Button:
      m_open_queue_type_dialog();
      break;
    case Options_Button:
      // The object is marked before the options open, because they work directly on the queue
      // passed here. In multiple mode that is the scratch queue, whose flags are compared with
      // f_start_flags on closing.
      if (TConstruction_Queue* queue = Edited_Queue()) {
        m_object_changed();
        Open_General_Option_List(1, queue);
      }
      break;
    default:
      break;
  }
}

void TDC_Dlg_Construction_Queue_Set::m_select_kind(std::int32_t kind) {
  // Stored at once and not only on closing, since Set_Panel_Button_Text reads the setting back
  // whenever the mode changes.
  if (TEmpire* empire = CQS_Current_Empire())
    empire->Get_Options().Queue_Set_Setting = std::uint8_t(kind);
  Load_Items_List();
}

// ==== Actions on the queue ====

void TDC_Dlg_Construction_Queue_Set::m_add_item() {
  // The key of a row is its number from 1 on in f_item_ids and f_item_levels, hence the range test
  // and the - 1 below; key 0 means that nothing is selected.
  const std::int32_t row = CQS_Selected_Key(*f_items_list);
  TConstruction_Queue* queue = Edited_Queue();
  if (row < 1 || row > std::int32_t(f_item_ids.size()) || !queue) return;
  const std::uint8_t kind = Queue_Item_Kind(Pressed_Item_Kind());
  const std::int32_t id = f_item_ids[std::size_t(row - 1)];
  const auto level = std::uint16_t(f_item_levels[std::size_t(row - 1)]);
  std::string reason;
  // A single object's queue may refuse the item, and its reason is shown if it gives one. In
  // multiple mode the answer is not looked at here, because each item is tested against the real
  // queues in m_apply_to_objects.
  if (f_single_mode) {
    if (queue->Add_Item(kind, id, level, std::uint16_t(f_amount), true, reason))
      m_object_changed();
    else if (!reason.empty())
      Show_Message(CQS_Text(23), reason);
  } else {
    queue->Add_Item(kind, id, level, std::uint16_t(f_amount), false, reason);
  }
  Load_Queue_List();
}

void TDC_Dlg_Construction_Queue_Set::m_remove_item() {
  // The key of a queue row is the item's position counted from 1, so the list has to be reloaded
  // after the deletion to renumber the rows that follow.
  const std::int32_t position = CQS_Selected_Key(*f_queue_list);
  TConstruction_Queue* queue = Edited_Queue();
  if (position < 1 || !queue) return;
  queue->Delete_Item(position);
  m_object_changed();
  Load_Queue_List();
}

void TDC_Dlg_Construction_Queue_Set::m_clear_queue() {
  TConstruction_Queue* queue = Edited_Queue();
  if (!queue) return;
  queue->Clear();
  m_object_changed();
  Load_Queue_List();
}

void TDC_Dlg_Construction_Queue_Set::m_move_selected(std::int32_t button) {
  const std::int32_t p = CQS_Selected_Key(*f_queue_list);
  TConstruction_Queue* queue = Edited_Queue();
  if (p < 1 || !queue) return;
  const std::int32_t count = queue->Count();
  // Stays at p when the item is already at the end it should move towards, so that neither loop
  // below runs.
  std::int32_t to = p;
  if (button == Up_Button && p >= 2) to = p - 1;
  if (button == Down_Button && p < count) to = p + 1;
  if (button == Top_Button && p >= 2) to = 1;
  if (button == Bottom_Button && p < count) to = count;
  // Moving by swaps of neighbours keeps the other items in their order: in A B C D E, sending D to
  // the top swaps 4 with 3, 3 with 2 and 2 with 1, and gives D A B C E.
  for (std::int32_t at = p; at > to; --at) queue->Swap_Items(at, at - 1);
  for (std::int32_t at = p; at < to; ++at) queue->Swap_Items(at, at + 1);
  m_object_changed();
  Load_Queue_List();
  // Selects the moved item at its new place after the reload, so pressing the button again moves
  // the same item on.
  f_queue_list->Set_Selected_Index(to);
}

// ==== Queue types ====

void TDC_Dlg_Construction_Queue_Set::m_open_queue_type_dialog() {
  // One dialog at a time. The call returns while the dialog is still open; its answer is fetched
  // in m_save_queue_type once Kill_Child_Control reports it closed.
  if (f_queue_type_dlg) return;
  f_queue_type_dlg = std::make_unique<TDC_Dlg_Select_Queue_Type>(f_direct_x, f_main_form);
  Open_Modal_Child(*f_queue_type_dlg, Queue_Type_Name);
}

void TDC_Dlg_Construction_Queue_Set::m_save_queue_type() {
  f_queue_type_dlg->Set_Visible(false);
  bool accepted = false;
  std::string name;
  // The answer is copied out before the dialog is destroyed in the next line.
  f_queue_type_dlg->Get_Result(accepted, name);
  f_queue_type_dlg.reset();
  Restore_Controls_After_Child();
  TEmpire* empire = CQS_Current_Empire();
  const TConstruction_Queue* queue = Edited_Queue();
  if (accepted && empire && queue) empire->Get_Queue_Types().Add_Queue_Type(name, *queue);
}

void TDC_Dlg_Construction_Queue_Set::m_start_load_queue_type() {
  if (f_queue_type_choice) return;
  TEmpire* empire = CQS_Current_Empire();
  if (!empire) return;
  const TEmpire_Queue_Types& types = empire->Get_Queue_Types();
  std::vector<std::string> names;
  for (int n = 1; n <= types.Get_Count(); ++n) names.push_back(types.Get_Name(n));
  // Sorting ignores case and loses the stored order, so a row's place says nothing about the
  // type's number; Load_Queue_Type finds the type by its name instead.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  f_queue_type_choice = std::make_unique<TDC_Dlg_Selection_List>(f_direct_x, f_main_form);
  f_queue_type_choice->Setup_Selection(CQS_Text(14), names, 0);
  Open_Modal_Child(*f_queue_type_choice, Queue_Type_Choice_Name);
}

void TDC_Dlg_Construction_Queue_Set::Load_Queue_Type(const std::string& name, bool accepted) {
  TEmpire* empire = CQS_Current_Empire();
  TConstruction_Queue* queue = Edited_Queue();
  const TConstruction_Queue* type = nullptr;
  if (accepted && empire && queue) {
    const TEmpire_Queue_Types& types = empire->Get_Queue_Types();
    // The names must match exactly, case included. The loop does not stop at the first hit, so of
    // two types with the same name the later one is used.
    for (int n = 1; n <= types.Get_Count(); ++n)
      if (types.Get_Name(n) == name) type = &types.Get_Template(n);
  }
  if (type && f_single_mode) {
    queue->Clear();
    for (int n = 1; n <= type->Count(); ++n) {
      const TConstruction_Queue_Item& item = *type->Get_Item(n);
      std::string reason;
      // Loading ends at the first item the queue refuses: if the third of five is refused, the
      // first two stay in the queue and the last two are not tried.
      if (!queue->Add_Item(item.Kind, item.Target_Id, item.Level, item.Count, true, reason)) {
        if (!reason.empty()) Show_Message(CQS_Text(23), reason);
        break;
      }
      m_object_changed();
    }
  } else if (type) {
    queue->Clear();
    queue->Assign(*type, false, true);
  }
  if (type) Load_Queue_List();
  // Runs on every path, also after a cancel or an unknown name, since the dialog has closed in
  // each case.
  Restore_Controls_After_Child();
}

// ==== Children, mouse and closing ====

void TDC_Dlg_Construction_Queue_Set::Kill_Child_Control(const std::string& name) {
  // The base class deals with the closed child first. After that the name tells which dialog has
  // ended, and the pointer test skips one that is already gone.
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  if (name == Queue_Type_Name && f_queue_type_dlg) m_save_queue_type();
  if (name == Queue_Type_Choice_Name && f_queue_type_choice) {
    f_queue_type_choice->Set_Visible(false);
    bool accepted = false;
    std::string chosen;
    f_queue_type_choice->Get_Selection(accepted, chosen);
    f_queue_type_choice.reset();
    Load_Queue_Type(chosen, accepted);
  }
}

bool TDC_Dlg_Construction_Queue_Set::Load_Surfaces() {
  return TDC_Dlg_Base_Main_Map::Load_Surfaces();
}

void TDC_Dlg_Construction_Queue_Set::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                                       std::int32_t y) {
  const TSpace_Object* object = m_object();
  if (!object) return;
  // Only clicks on the label area count, its edges included: x from 24 to 307 and y from 46 to
  // 232, measured from the window's corner.
  if (x < f_left + 24 || x > f_left + 307 || y < f_top + 46 || y > f_top + 232) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = object->Get_Owner_Empire();
  request.Report_Kind = 19;
  request.Object_Id = object->Id;
  request.Word_Value = std::uint16_t(object->Sector);
  request.Value_3 = object->System;
  Open_Report_Frame(request);
}

// A facility's report as the facility panel reads it: the facility and its
// level, for the owner of the queue's object, at that object.
void TDC_Dlg_Construction_Queue_Set::Set_Facility_Request(TReport_Request& request,
                                                          std::int32_t facility_id,
                                                          std::int32_t level) const {
  request.Report_Kind = 3;
  request.Object_Id = facility_id;
  request.Word_Value = std::uint16_t(level);
  // In multiple mode there is no single object, so the owner and the object id keep the request's
  // initial values.
  if (const TSpace_Object* object = m_object()) {
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Value_3 = object->Id;
  }
}

void TDC_Dlg_Construction_Queue_Set::Item_Right_Clicked() {
  const std::int32_t row = CQS_Selected_Key(*f_items_list);
  if (row < 1 || row > std::int32_t(f_item_ids.size())) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  const std::int32_t kind = Pressed_Item_Kind();
  // Kinds 2 and 3 hold design ids; the other kinds hold a facility id together with its level, so
  // facilities and upgrades share one form of request.
  if (kind == 2 || kind == 3) {
    request.Report_Kind = 12;
    request.Object_Id = f_item_ids[std::size_t(row - 1)];
  } else {
    Set_Facility_Request(request, f_item_ids[std::size_t(row - 1)],
                         f_item_levels[std::size_t(row - 1)]);
  }
  Open_Report_Frame(request);
}

void TDC_Dlg_Construction_Queue_Set::Queue_Item_Right_Clicked() {
  const TConstruction_Queue* queue = Edited_Queue();
  const TConstruction_Queue_Item* item =
      queue ? queue->Get_Item(CQS_Selected_Key(*f_queue_list)) : nullptr;
  if (!item) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  if (item->Kind == Queue_Item_Design) {
    request.Report_Kind = 12;
    request.Object_Id = item->Target_Id;
  } else {
    Set_Facility_Request(request, item->Target_Id, item->Level);
  }
  Open_Report_Frame(request);
}

void TDC_Dlg_Construction_Queue_Set::Item_Double_Clicked() {
  // Goes through the button handler and not straight to m_add_item, so the current mode has its
  // say here as it does for a click on the panel.
  Panel_Button_Clicked(Add_Button);
}

void TDC_Dlg_Construction_Queue_Set::Queue_Item_Double_Clicked() {
  Panel_Button_Clicked(Remove_Button);
}

void TDC_Dlg_Construction_Queue_Set::General_Options_Closed() {
  // Sets the single view up again so that labels and lists show the changed options. In multiple
  // mode nothing is reloaded, and the flags wait in the scratch queue.
  if (f_single_mode) Set_Single_Construction_Queue(f_object_id);
}

void TDC_Dlg_Construction_Queue_Set::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  if (f_items_list) f_items_list->Set_Enabled(enable);
  if (f_queue_list) f_queue_list->Set_Enabled(enable);
}

void TDC_Dlg_Construction_Queue_Set::Position_Contents() {
  // The constructor creates the lists after several calls to the base class, so their pointers are
  // tested here. The name is passed again only because one call sets both name and bounds.
  if (f_items_list)
    f_items_list->Set_Name_And_Bounds(Items_List_Name, f_left + Items_Left, f_top + Lists_Top,
                                      Lists_Width, Lists_Height);
  if (f_queue_list)
    f_queue_list->Set_Name_And_Bounds(Queue_List_Name, f_left + Queue_Left, f_top + Lists_Top,
                                      Lists_Width, Lists_Height);
}

void TDC_Dlg_Construction_Queue_Set::Closing() {
  // A single queue has been edited in place, so there is nothing left to carry over.
  if (!f_single_mode) m_apply_to_objects();
}

void TDC_Dlg_Construction_Queue_Set::m_start_from_shared_flags() {
  // The first queue found supplies the values, and each later one can only clear the marks of
  // flags on which it differs. If Repeat is on, on and off in three queues, it is not shared; the
  // other flags are judged on their own.
  bool first = true;
  TQueue_Flags shared;
  bool hold_shared = true, repeat_shared = true, boost_shared = true, rally_shared = true;
  for (std::int32_t id : f_object_ids) {
    const TSpace_Object* object = CQS_Object(id);
    const TConstruction_Queue* queue = object ? object->Get_Construction_Queue() : nullptr;
    if (!queue) continue;
    if (first) shared = {queue->On_Hold, queue->Repeat, queue->Boost_On, queue->Rally_Waypoint};
    hold_shared = hold_shared && queue->On_Hold == shared.On_Hold;
    repeat_shared = repeat_shared && queue->Repeat == shared.Repeat;
    boost_shared = boost_shared && queue->Boost_On == shared.Boost_On;
    rally_shared = rally_shared && queue->Rally_Waypoint == shared.Rally_Waypoint;
    first = false;
  }
  TConstruction_Queue& scratch = *f_scratch_queue;
  if (hold_shared) scratch.On_Hold = shared.On_Hold;
  if (repeat_shared) scratch.Repeat = shared.Repeat;
  if (boost_shared) scratch.Boost_On = shared.Boost_On;
  if (rally_shared) scratch.Rally_Waypoint = shared.Rally_Waypoint;
  // Taken from the scratch queue after the shared values are in, so it records exactly what the
  // player sees at the start, and any later difference is the player's doing.
  f_start_flags = {scratch.On_Hold, scratch.Repeat, scratch.Boost_On, scratch.Rally_Waypoint};
}

// Only the flags the player changed in the window reach the queues.
void TDC_Dlg_Construction_Queue_Set::m_apply_flags(const std::vector<TSpace_Object*>& holders) {
  const TConstruction_Queue& scratch = *f_scratch_queue;
  for (TSpace_Object* object : holders) {
    TConstruction_Queue& queue = *object->Get_Construction_Queue();
    bool changed = false;
    auto copy = [&changed](auto& field, const auto& value, const auto& start) {
      // Passes over a flag the player left alone and a queue that already has the new value. If
      // hold was off at the start and is on now, a queue already on hold is not touched.
      if (value == start || field == value) return;
      field = value;
      changed = true;
    };
    copy(queue.On_Hold, scratch.On_Hold, f_start_flags.On_Hold);
    copy(queue.Repeat, scratch.Repeat, f_start_flags.Repeat);
    copy(queue.Rally_Waypoint, scratch.Rally_Waypoint, f_start_flags.Rally_Waypoint);
    // Boost goes through Set_Boost and not through a plain copy. Switching off is always passed
    // on, while switching on is held back from a queue that is recovering.
    if (scratch.Boost_On != f_start_flags.Boost_On && queue.Boost_On != scratch.Boost_On) {
      changed = true;
      if (!scratch.Boost_On)
        queue.Set_Boost(false);
      else if (!queue.Is_Recovering())
        queue.Set_Boost(true);
    }
    if (changed) object->Changed = 1;
  }
}

void TDC_Dlg_Construction_Queue_Set::m_refuse_item(const TConstruction_Queue_Item& item) {
  const std::string name = item.Get_Name();
  // Each name is kept once, so three refused entries with the same name leave a single one in the
  // list.
  if (std::find(f_refused_names.begin(), f_refused_names.end(), name) == f_refused_names.end())
    f_refused_names.push_back(name);
}

void TDC_Dlg_Construction_Queue_Set::m_apply_to_objects() {
  const TConstruction_Queue& scratch = *f_scratch_queue;
  std::vector<TSpace_Object*> holders;
  for (std::int32_t id : f_object_ids)
    if (TSpace_Object* object = CQS_Object(id); object && object->Get_Construction_Queue())
      holders.push_back(object);
  f_refused_names.clear();
  // The flags go first, so the checks and turn counts for the items are made on queues that
  // already have their new settings.
  m_apply_flags(holders);
  for (int n = 1; n <= scratch.Count(); ++n) {
    const TConstruction_Queue_Item& item = *scratch.Get_Item(n);
    std::string reason;
    if (f_add_to_every_queue) {
      bool taken = false;
      for (TSpace_Object* object : holders) {
        TConstruction_Queue& queue = *object->Get_Construction_Queue();
        // Can_Add_Item is given the amount before the level, Add_Item the level before the amount.
        // A queue that says no is passed over, and the item counts as refused only if no queue
        // took it.
        if (!queue.Can_Add_Item(item.Kind, item.Target_Id, item.Count, item.Level, reason))
          continue;
        if (!queue.Add_Item(item.Kind, item.Target_Id, item.Level, item.Count, true, reason))
          continue;
        object->Changed = 1;
        taken = true;
      }
      if (!taken) m_refuse_item(item);
      continue;
    }
    TSpace_Object* best = nullptr;
    std::int32_t best_turns = 9999999;
    for (TSpace_Object* object : holders) {
      TConstruction_Queue& queue = *object->Get_Construction_Queue();
      if (!queue.Can_Add_Item(item.Kind, item.Target_Id, item.Count, item.Level, reason)) continue;
      // The item goes where it would be finished first, counting the work already waiting. With
      // queues of 4 and 6 turns and items of 3 turns, the first item compares 7 with 9 and goes to
      // the first queue; the next compares 10 with 9 and goes to the second.
      const std::int32_t turns = queue.Get_Total_Turns() + queue.Get_Item_Turns(item);
      // On a tie the object that comes first in f_object_ids keeps the item. A queue whose total
      // reaches the starting value of 9999999 is never chosen.
      if (turns >= best_turns) continue;
      best_turns = turns;
      best = object;
    }
    if (!best) {
      m_refuse_item(item);
      continue;
    }
    best->Get_Construction_Queue()->Add_Item(item.Kind, item.Target_Id, item.Level, item.Count,
                                             false, reason);
    best->Changed = 1;
  }
}

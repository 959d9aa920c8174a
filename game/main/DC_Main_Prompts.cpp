// The main screen as order entry's screen: the links to its panels, the
// selection it reads, the prompts that record the awaited input and open
// their windows, the answers handed back to order entry, the fleet
// formation and stratagem lists, the general selections and the windows of
// the order kinds.
#include "combat_model/Combat_Space_Orders.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Quadrant_Map.h"
#include "gamedata/Datafile_Formations.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Dlg_List.h"

namespace {

// Carries questions from order entry to the player and the answers back. A prompt records the
// awaited input in f_pending_input and usually opens a window; the answer comes back through a
// callback, clears that record and goes on to f_order_entry. Formation and stratagem choices
// instead run as a chain of selection lists, remembered in f_selection_fleet and
// f_selection_value, and are written straight into the fleet. Wire_Order_Answers makes the
// callback links, so it has to run before answers can arrive through them.
constexpr std::int32_t Select_Object_Input = 2, Text_Input = 3, Yes_No_Input = 4, Choice_Input = 5,
                       Options_Input = 6, Conversion_Input = 7, Cargo_Input = 8, Unit_Input = 9,
                       Attack_Input = 11;
// These kinds go out with Start_General_Selection and come back in General_Selection_Done, which
// uses them to tell the answers apart.
constexpr std::int32_t Run_Time_Selection = 19, Unit_Selection = 24, Attack_Selection = 28;

const std::string& Prompt_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main, entry);
}

TEmpire* Prompt_Current_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

TFleet* Prompt_Fleet(std::int32_t id) {
  TEmpire* empire = Prompt_Current_Empire();
  // Checked before the read, so callers can treat an unused number and a missing empire alike, as
  // nullptr.
  if (!empire || !empire->Get_Fleets().Is_Fleet_In_Use(id)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(id);
}

// Selection lists answer with text, so names are matched back to numbers here, without regard to
// letter case.
bool Same_Name(const std::string& a, const std::string& b) {
  return Lower_Case_Text(a) == Lower_Case_Text(b);
}

// The group of the fleet whose name is the text; 0 none.
int Group_Named(const TFleet& fleet, const std::string& text) {
  // Groups are numbered from 1, which leaves 0 free for "none". If two groups share a name, the
  // lower number wins.
  for (int g = 1; g <= Fleet_Group_Count; ++g)
    if (fleet.Groups[std::size_t(g)].Used != 0 &&
        Same_Name(fleet.Groups[std::size_t(g)].Name, text))
      return g;
  return 0;
}

std::vector<std::string> Group_Names(const TFleet& fleet) {
  std::vector<std::string> names;
  // Unused groups are skipped, so a position in this list is not a group number. With groups 1 and
  // 3 in use, the second name belongs to group 3; Group_Named finds the number again.
  for (int g = 1; g <= Fleet_Group_Count; ++g)
    if (fleet.Groups[std::size_t(g)].Used != 0) names.push_back(fleet.Groups[std::size_t(g)].Name);
  return names;
}

}  // namespace

// ==== Starting and the selection ====

void TDC_Main::Start_Order(std::uint8_t kind, std::int32_t value) {
  Start_Order_With_Values(kind, value, 0, 0);
}

void TDC_Main::Start_Order_With_Values(std::uint8_t kind, std::int32_t value, std::int32_t system,
                                       std::int32_t sector) {
  f_order_entry->TactGameCommands_Start_Order(kind, value, system, sector);
}

TSelected_Items TDC_Main::Get_Selected_Items() {
  std::vector<std::int32_t> kinds, ids;
  Host().Get_Ship_List_Selection(kinds, ids);
  TSelected_Items items;
  // Stops at the shorter list, so every kind keeps its id.
  for (std::size_t n = 0; n < kinds.size() && n < ids.size(); ++n) {
    items.Kinds.push_back(static_cast<std::uint8_t>(kinds[n]));
    items.Ids.push_back(ids[n]);
  }
  return items;
}

void TDC_Main::Ship_List_Refresh() {
  if (f_panels.Ship_List_Refresh) f_panels.Ship_List_Refresh();
}

// ==== Prompts ====

void TDC_Main::Clear_Pending_Input() {
  f_pending_input = 0;
  f_order_prompt.clear();
}

void TDC_Main::Get_Target_Sector_For_Order(const std::string& prompt) {
  Write_Order_Entry_Debug_Line("Get_Target_Sector_For_Order(" + prompt + ") - Start");
  // Awaited input 1 is a sector. No window opens; the answer arrives through
  // Set_Order_Target_Location.
  f_pending_input = 1;
  f_order_prompt = prompt;
}

void TDC_Main::Get_Target_ID_For_Order(const std::string& title, const TLongintList& ids,
                                       std::int32_t value_1, std::int32_t value_2, int mode) {
  Write_Order_Entry_Debug_Line("Get_Target_ID_For_Order(" + title + ") - Start");
  f_pending_input = Select_Object_Input;
  f_order_prompt = title;
  // An open window is not launched twice, though the awaited input and the prompt are already
  // renewed by now.
  if (Window_Open("Dlg Select Space Object")) return;
  TDC_Main_Window_Opening opening{{Current_Empire_Number, value_1, value_2, mode}, {title}};
  // The first four values are fixed, so the candidate ids start at the fifth.
  opening.Values.insert(opening.Values.end(), ids.Items(), ids.Items() + ids.Count());
  Launch_Dlg_With("Dlg Select Space Object", opening);
}

void TDC_Main::Get_Cargo_Type_For_Order(const TSelected_Items& items) {
  Write_Order_Entry_Debug_Line("Get_Cargo_Type_For_Order - Start");
  Clear_Pending_Input();
  // Has to follow Clear_Pending_Input, which would otherwise wipe the new value. The other prompts
  // keep the same order.
  f_pending_input = Cargo_Input;
  // List kind 14 makes Selection_List_Closed pass the chosen text on as the cargo type.
  Show_Selection_List(Main_Strings_Text(Sec::GameTactCommands, 33),
                      TOrder_Entry::Cargo_Type_Lines(items), 14);
}

void TDC_Main::Get_Unit_Type_For_Order(int mode) {
  Write_Order_Entry_Debug_Line("Get_Unit_Type_For_Order - Start");
  Clear_Pending_Input();
  f_pending_input = Unit_Input;
  // The list opens for modes 2 and 3 only.
  if (mode != 2 && mode != 3) return;
  Start_General_Selection("Dlg General Selection", Unit_Selection, General_Selection_Answer(),
                          false, std::uint8_t(mode), this);
}

void TDC_Main::Get_Attack_Type_For_Order() {
  Write_Order_Entry_Debug_Line("Get_Attack_Type_For_Order - Start");
  Clear_Pending_Input();
  // General_Selection_Done accepts an attack type only while this input is awaited.
  f_pending_input = Attack_Input;
  Start_General_Selection("Dlg General Selection", Attack_Selection, General_Selection_Answer(),
                          false, 0, this);
}

void TDC_Main::Choose_Combat_Run_Time() {
  // Sets no awaited input, because the answer goes to f_combat and not to order entry.
  Start_General_Selection("Dlg General Selection", Run_Time_Selection, General_Selection_Answer(),
                          false, 0, this);
}

TGeneral_Selection_Callback TDC_Main::General_Selection_Answer() {
  // The callback holds this screen by pointer, so the screen must outlive any selection still
  // open.
  return [this](std::int32_t kind, const std::string& tag, bool ok, const std::string& text,
                std::int32_t id) { General_Selection_Done(kind, tag, ok, text, id); };
}

void TDC_Main::Ask_Yes_No_For_Order(const std::string& title, const std::string& text,
                                    std::int32_t tag, std::uint8_t ok_value) {
  // One message or list at a time. Returning before Clear_Pending_Input keeps the earlier
  // question's awaited input intact.
  if (f_dlg_message || f_dlg_list) return;
  Clear_Pending_Input();
  f_pending_input = Yes_No_Input;
  Show_Two_Button_Message(title, text, tag, ok_value);
}

void TDC_Main::Ask_Choice_For_Order(const std::string& title, const std::string& text,
                                    std::int32_t tag, std::uint8_t ok_value) {
  Ask_Choice(title, text, tag, ok_value, Choice_Input);
}

void TDC_Main::Ask_Combat_Confirmation(const std::string& title, const std::string& text,
                                       std::function<void(bool yes)> answer) {
  // Tested here as well as in Ask_Choice, which would return silently: the new callback would then
  // be stored while another question was on screen. Answering false at once means the caller is
  // not left waiting.
  if (f_dlg_message || f_dlg_list) {
    answer(false);
    return;
  }
  Ask_Choice_For_Order(title, text, 0, 1);
  // Stored only once the question has been asked, replacing any callback held before.
  f_combat_confirmation = std::move(answer);
}

void TDC_Main::Ask_Choice(const std::string& title, const std::string& text, std::int32_t tag,
                          std::uint8_t ok_value, std::int32_t pending_input) {
  if (f_dlg_message || f_dlg_list) return;
  // Ask_Choice_For_Order passes Choice_Input, which later sends the result to
  // Set_Order_Yes_No_Value and not to Set_Order_OK_Value.
  Clear_Pending_Input();
  f_pending_input = pending_input;
  Set_Pointer(true);
  Create_Message_Box();
  f_dlg_message->Setup_Message(title, text, "", "", 3, ok_value, 0, tag, false, {}, nullptr);
  Show_Message_Box();
}

void TDC_Main::Get_Text_For_Order(const std::string& title, const std::string& text,
                                  const std::string& extra, const std::string& initial) {
  Clear_Pending_Input();
  f_pending_input = Text_Input;
  Show_Simple_Input_Message(title, text, extra, initial, 1);
}

void TDC_Main::Get_Options_For_Order(std::int32_t object, std::int32_t kind,
                                     const std::string& title) {
  Clear_Pending_Input();
  f_pending_input = Options_Input;
  // Order_Window_Answer recognises the window by this same name, so both places must change
  // together.
  Launch_Dlg_With("Dlg Option List", {{object, kind}, {title}});
}

void TDC_Main::Get_Conversion_For_Order(std::int32_t object, const std::string& title) {
  Clear_Pending_Input();
  f_pending_input = Conversion_Input;
  Launch_Dlg_With("Dlg Convert Resources", {{object}, {title}});
}

void TDC_Main::Show_Order_Message(const std::string& title, const std::string& text) {
  Show_Message(title, text, 1, 0, 0);
}

void TDC_Main::Launch_Order_Window(const std::string& name,
                                   const std::vector<std::int32_t>& values) {
  Launch_Dlg_With(name, {values, {}});
}

void TDC_Main::Launch_Window_For_Selected_List_Order(std::uint8_t kind, std::int32_t system,
                                                     std::int32_t sector, std::int32_t target) {
  const TSelected_Items items = Get_Selected_Items();
  if (items.Ids.empty()) return;
  // The target, its place, then the selection's pairs of kind and id.
  TDC_Main_Window_Opening opening{{target, system, sector}, {}};
  // No count is passed along: two selected items give 3 + 4 = 7 values, and the window has to work
  // out the number of pairs from the length.
  for (std::size_t n = 0; n < items.Ids.size(); ++n) {
    opening.Values.push_back(items.Kinds[n]);
    opening.Values.push_back(items.Ids[n]);
  }
  // Kind 32 transfers cargo; any other kind opens the units window.
  Launch_Dlg_With(kind == 32 ? "Dlg Transfer Cargo" : "Dlg Transfer Units", opening);
}

// ==== Answers ====

void TDC_Main::Set_Order_Target_Location(std::int32_t system, std::int32_t sector) {
  // Cleared before order entry is called, because that call may lead to the next prompt, and
  // clearing afterwards would wipe what it recorded. The other answer methods follow the same
  // order.
  Clear_Pending_Input();
  f_order_entry->TactGameCommands_Set_Order_Target_Location(system, sector);
}

void TDC_Main::Set_Order_Target_Object(std::int32_t id) {
  Clear_Pending_Input();
  f_order_entry->TactGameCommands_Set_Order_Target_Object(id);
}

void TDC_Main::Set_Order_Edit_Text(const std::string& text) {
  Clear_Pending_Input();
  f_order_entry->TactGameCommands_Set_Order_Edit_Text(text);
}

void TDC_Main::Set_Order_OK_Value(bool accepted) {
  Clear_Pending_Input();
  f_order_entry->TactGameCommands_Set_Order_OK_Value(accepted);
}

void TDC_Main::Set_Order_Yes_No_Value(bool yes, bool no) {
  Clear_Pending_Input();
  f_order_entry->TactGameCommands_Set_Order_Yes_No_Value(yes, no);
}

void TDC_Main::Set_Order_Option_List_Items(std::int32_t object, const TLongintList& ids) {
  Clear_Pending_Input();
  f_order_entry->TactGameCommands_Set_Order_Option_List_Items(object, ids, 0);
}

void TDC_Main::Set_Order_Convert_Resources(const std::vector<std::int32_t>& from,
                                           const std::vector<std::int32_t>& to,
                                           const std::vector<std::int32_t>& given,
                                           const std::vector<std::int32_t>& received) {
  Clear_Pending_Input();
  f_order_entry->TactGameCommands_Set_Order_Convert_Resources(from, to, given, received);
}

// Reads the window's values now and returns a function that delivers them later, holding copies so
// that it does not depend on the window. An empty function means there is nothing to deliver.
std::function<void()> TDC_Main::Order_Window_Answer(const std::string& name,
                                                    TDisplay_Class& window) {
  const auto* w = dynamic_cast<const TDC_Main_Window*>(&window);
  if (!w) return {};
  if (name == "Dlg Select Space Object") {
    const std::int32_t id = w->Answer_Value(1);
    // The awaited input is checked too, so a choice made after the prompt has changed is dropped.
    if (id <= 0 || f_pending_input != Select_Object_Input) return {};
    return [this, id] { Set_Order_Target_Object(id); };
  }
  // Only answer 2 yields a result; with any other answer the method falls through to the empty
  // function.
  if (name == "Dlg Option List" && w->Answer() == 2 && f_pending_input == Options_Input) {
    // The object, the count of ticked ids, then the ids.
    const std::int32_t object = w->Answer_Value(1), count = w->Answer_Value(2);
    TLongintList ids;
    // With a count of 2 the ids are read from values 3 and 4.
    for (std::int32_t n = 1; n <= count; ++n) ids.Add(w->Answer_Value(2 + n));
    return [this, object, ids] { Set_Order_Option_List_Items(object, ids); };
  }
  if (name == "Dlg Convert Resources" && w->Answer() == 2 && f_pending_input == Conversion_Input) {
    // The count of rows, then four values a row.
    std::vector<std::int32_t> lists[4];
    const std::int32_t rows = w->Answer_Value(1);
    // Rows are four values wide and start at value 2: row 0 takes values 2 to 5, row 1 takes 6 to
    // 9. Each column fills its own list, in the order from, to, given, received.
    for (std::int32_t r = 0; r < rows; ++r)
      for (int c = 0; c < 4; ++c) lists[c].push_back(w->Answer_Value(2 + r * 4 + c));
    return [this, lists] { Set_Order_Convert_Resources(lists[0], lists[1], lists[2], lists[3]); };
  }
  if (name == "Dlg Select Components" && w->Answer() == 2) {
    // The count of ticked weapons, then their numbers.
    std::vector<std::int32_t> weapons;
    for (std::int32_t n = 1; n <= w->Answer_Value(1); ++n)
      weapons.push_back(w->Answer_Value(1 + n));
    // Weapons go to the combat and not to order entry, so no awaited input is checked and this
    // screen is not captured.
    return [weapons] { Combat_Weapons_Chosen(weapons); };
  }
  return {};
}

void TDC_Main::General_Selection_Done(std::int32_t kind, const std::string&, bool ok,
                                      const std::string& text, std::int32_t id) {
  // A cancelled selection leaves the awaited input as it was.
  if (!ok) return;
  if (kind == Run_Time_Selection) {
    f_combat->Run_Time_Chosen(text);
  } else if (kind == Unit_Selection && f_pending_input == Unit_Input) {
    int found = 0;
    // The search runs through every type, so the last match wins if names repeat. Types that are
    // not units are passed over even when the name fits.
    for (int type = 1; type <= Vehicle_Type_Count(); ++type)
      if (Is_Unit_Vehicle_Type(type) && Same_Name(Vehicle_Type_Name(type), text)) found = type;
    // Leaves before the awaited input is cleared, so an unknown name does not end the prompt.
    if (found == 0) return;
    Clear_Pending_Input();
    f_order_entry->TactGameCommands_Set_Order_Unit_Type(3, found, 0);
  } else if (kind == Attack_Selection && f_pending_input == Attack_Input) {
    // The launcher numbers the attack kinds 1 and 2.
    if (id != 1 && id != 2) return;
    Clear_Pending_Input();
    f_order_entry->TactGameCommands_Set_Order_Attack_Type(id);
  }
}

// ==== Selection lists ====

void TDC_Main::Choose_Fleet_For_Order() {
  TEmpire* empire = Prompt_Current_Empire();
  if (!empire) return;
  std::vector<std::string> names;
  TEmpire_Fleet_List& fleets = empire->Get_Fleets();
  for (int id = 1; id <= fleets.Count(); ++id)
    if (fleets.Is_Fleet_In_Use(id)) names.push_back(fleets.Get_Fleet(id)->Name);
  // List kind 12 brings the name back to Selection_List_Closed, which turns it into a fleet
  // number. With no fleet in use no list opens.
  if (!names.empty()) Show_Selection_List(Prompt_Text(114), names, 12);
}

void TDC_Main::Choose_Fleet_Group(std::int32_t fleet_id) {
  // Remembered before any list opens, because the list returns only text and Selection_List_Closed
  // needs to know which fleet was meant.
  f_selection_fleet = fleet_id;
  f_selection_value = 0;
  const TFleet* fleet = Prompt_Fleet(fleet_id);
  if (!fleet) return;
  if (fleet->Count_Groups() > 0) {
    // The fleet's own name leads the list and stands for the whole fleet; the group names follow.
    std::vector<std::string> names{fleet->Name};
    const std::vector<std::string> groups = Group_Names(*fleet);
    names.insert(names.end(), groups.begin(), groups.end());
    Show_Selection_List(Prompt_Text(82), names, 2);
  } else {
    // Without groups there is nothing to pick, so the fleet's first formation is asked for
    // directly.
    Choose_Formation(fleet_id, 0, true);
  }
}

void TDC_Main::Choose_Formation(std::int32_t fleet_id, std::int32_t group, bool first_mode) {
  f_selection_fleet = fleet_id;
  f_selection_value = group;
  if (!Prompt_Fleet(fleet_id)) return;
  // Group 0 means the whole fleet, which has its own table of formations.
  const auto& list = group <= 0 ? Fleet_Formations : Task_Force_Formations;
  std::vector<std::string> names;
  // Entry 0 is left out, which fits the later test that takes 0 or less as no formation.
  for (std::size_t n = 1; n < list.size(); ++n)
    if (list[n]) names.push_back(list[n]->Name);
  // Kinds 3 and 4 ask for the first formation, 5 and 6 for the second, and the higher of each pair
  // is for a group. Second formation for group 2: 5 + 1 = 6.
  const int kind = (first_mode ? 3 : 5) + (group > 0 ? 1 : 0);
  Show_Selection_List(Prompt_Text(first_mode ? 78 : 79), names, kind);
}

void TDC_Main::Choose_Fleet_Group_For_Stratagem(std::int32_t fleet_id) {
  f_selection_fleet = fleet_id;
  f_selection_value = 0;
  const TFleet* fleet = Prompt_Fleet(fleet_id);
  if (!fleet) return;
  // Unlike formations, stratagems are set only on groups here, so a fleet without any gets a
  // message and no list.
  if (fleet->Count_Groups() > 0)
    Show_Selection_List(Prompt_Text(83), Group_Names(*fleet), 7);
  else
    Show_Message(Prompt_Text(84), Prompt_Text(85), 1, 0, 0);
}

void TDC_Main::Choose_Stratagem(std::int32_t fleet_id, std::int32_t group, bool first_mode) {
  f_selection_fleet = fleet_id;
  f_selection_value = group;
  TEmpire* empire = Prompt_Current_Empire();
  if (!empire || !Prompt_Fleet(fleet_id)) return;
  std::vector<std::string> names;
  const TEmpire_Stratagem_List& stratagems = empire->Get_Stratagems();
  for (int n = 1; n <= stratagems.Get_Count(); ++n)
    names.push_back(stratagems.Get_Stratagem(n)->Name);
  // Kind 8 asks for the first stratagem and 9 for the second; Selection_List_Closed relies on
  // these numbers.
  Show_Selection_List(Prompt_Text(first_mode ? 80 : 81), names, first_mode ? 8 : 9);
}

void TDC_Main::Selection_List_Closed(bool ok, const std::string& text, std::int32_t kind,
                                     std::int32_t entry) {
  // Handled before the test of ok, so that whoever opened a general selection also learns of a
  // cancel.
  if (kind == 0) {
    Deliver_General_Selection(ok, text, entry);
    return;
  }
  if (!ok) return;
  if (kind == 14) {
    Clear_Pending_Input();
    f_order_entry->TactGameCommands_Set_Order_Cargo_Type(text);
    return;
  }
  TEmpire* empire = Prompt_Current_Empire();
  if (kind == 12) {
    if (!empire) return;
    std::int32_t found = 0;
    TEmpire_Fleet_List& fleets = empire->Get_Fleets();
    for (int id = 1; id <= fleets.Count(); ++id)
      if (fleets.Is_Fleet_In_Use(id) && Same_Name(fleets.Get_Fleet(id)->Name, text)) found = id;
    if (found) f_order_entry->TactGameCommands_Set_Order_Fleet(found);
    return;
  }
  TFleet* fleet = Prompt_Fleet(f_selection_fleet);
  // The fleet is fetched again because it may have gone while the list was open. Kinds 2 to 9 all
  // need it.
  if (!fleet || kind < 2 || kind > 9) return;
  const std::int32_t fleet_id = f_selection_fleet, group = f_selection_value;
  const std::int32_t formation =
      kind == 3 || kind == 5 ? Find_Fleet_Formation(text) : Find_Task_Force_Formation(text);
  const std::uint16_t stratagem = empire ? empire->Get_Stratagems().Find_Id_By_Name(text) : 0;
  switch (kind) {
    case 2:
      // The fleet's name is tested first, so it wins over a group of the same name.
      if (Same_Name(text, fleet->Name)) {
        Choose_Formation(fleet_id, 0, true);
      } else if (const int named = Group_Named(*fleet, text)) {
        Choose_Formation(fleet_id, named, true);
      }
      break;
    case 3:
    case 5:
      // An unknown name ends the chain with nothing written.
      if (formation <= 0) return;
      (kind == 3 ? fleet->Fleet_Formation_1 : fleet->Fleet_Formation_2) =
          static_cast<std::uint16_t>(formation);
      // The first choice leads to the second: kind 3 opens a list of kind 5, which stores its
      // formation and stops.
      if (kind == 3) Choose_Formation(fleet_id, 0, false);
      break;
    case 4:
    case 6:
      if (formation <= 0) return;
      // Kind 4 fills the group's place 1 and kind 6 its place 2. The group number comes from
      // f_selection_value, set by Choose_Formation.
      fleet->Set_Group_Formation(group, static_cast<std::uint16_t>(formation), kind == 4 ? 1 : 2);
      if (kind == 4) Choose_Formation(fleet_id, group, false);
      break;
    case 7:
      // Starts the stratagem chain, where kind 7 leads to 8 and 8 to 9.
      if (const int named = Group_Named(*fleet, text)) Choose_Stratagem(fleet_id, named, true);
      break;
    case 8:
    case 9:
      // 0 means no stratagem of that name was found, or there is no current empire.
      if (stratagem == 0) return;
      fleet->Set_Group_Strategy(group, stratagem, kind == 8 ? 1 : 2);
      if (kind == 8) Choose_Stratagem(fleet_id, group, false);
      break;
    default:
      break;
  }
}

void TDC_Main::Wire_Order_Answers() {
  // These callbacks hold this screen by pointer and must not be called after it is gone.
  On_System_View_Command = [this](std::int32_t command) { Do_System_View_Command(command); };
  On_Clamp_Combat_View = [this](bool ground) {
    if (ground)
      Clamp_Ground_Combat_View();
    else
      Clamp_Space_Combat_View();
  };
  f_panels.Quadrant_Button_Enabled = [this](int n) { return f_quadrant_map->Is_Button_Enabled(n); };
  f_panels.Quadrant_Click_Button = [this](int n) { f_quadrant_map->Press_Button(n); };
  On_Selection_List_Closed = [this](bool ok, const std::string& text, std::int32_t kind,
                                    std::int32_t entry) {
    Selection_List_Closed(ok, text, kind, entry);
  };
  // The launcher's lists open on whichever main screen is installed.
  Set_General_Selection_Windows(
      {[](const std::string& title, const std::vector<std::string>& entries) {
         // Kind 0 marks the list as a general selection, so Selection_List_Closed passes the
         // answer to Deliver_General_Selection.
         if (TDC_Main* screen = Main_Screen()) screen->Show_Selection_List(title, entries, 0);
       },
       [](const std::string& title, const std::vector<std::string>& entries,
          const std::vector<std::string>& descriptions) {
         if (TDC_Main* screen = Main_Screen())
           screen->Show_Selection_List_Description(title, entries, descriptions, 0);
       }});
  // The awaited input decides how a result is read. Result 2 counts as OK for Yes_No_Input, where
  // any value but 0 accepts, but as no for Choice_Input, where only 1 is yes. Other inputs are
  // ignored here.
  On_Order_Input_Answer = [this](std::int32_t input, std::uint8_t result, const std::string& text) {
    if (input == Text_Input)
      Set_Order_Edit_Text(text);
    else if (input == Yes_No_Input)
      Set_Order_OK_Value(result != 0);
    else if (input == Choice_Input)
      Set_Order_Yes_No_Value(result == 1, result != 1);
  };
}

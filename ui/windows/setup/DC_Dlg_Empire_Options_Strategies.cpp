// The empire options window's strategy pages: one page per combat strategy
// with its switches, retreat, options, target priorities and entries, the
// values chosen for them, and creating, renaming, copying, deleting,
// loading and saving strategies.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_StratagemList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"

namespace {

const std::string& Strategy_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Empire_Options, entry);
}

constexpr int Strategy_Help = TDC_Dlg_Empire_Options::Help_Section;
// Numbers 11 and 12 do double duty. While f_item_group is 5, m_Strategy_Button_Clicked takes them
// as value choices for all entries; in other groups they open the load and save window.
constexpr int New_Button = 14, Rename_Button = 15, Copy_Button = 16, Delete_Button = 17;
constexpr int Load_Button = 11, Save_Button = 12;
constexpr int Load_Strategies_Kind = 10, Save_Strategies_Kind = 11;
// The texts of switches 1 to 7.
constexpr int Switch_Texts[8] = {0, 141, 142, 143, 144, 168, 169, 145};

// The general selection's tags of the strategy values, each with its kind
// and the highest value it names.
struct TStrategy_Value_Tag {
  const char* Tag;
  // Kind is what m_Start_Selection is given to open the list, and Highest is the upper bound that
  // Selection_Chosen checks before it stores the chosen id.
  std::int32_t Kind, Highest;
};
constexpr TStrategy_Value_Tag Retreat_Movement{"TDC_Dlg_Empire_Options.Set Retreat Movement", 22,
                                               5};
constexpr TStrategy_Value_Tag Retreat_Setting{"TDC_Dlg_Empire_Options.Set Retreat Setting", 20, 28};
constexpr TStrategy_Value_Tag Engage_Distance{"TDC_Dlg_Empire_Options.Set Engage Distance", 15, 6};
constexpr TStrategy_Value_Tag Damage_Amount{"TDC_Dlg_Empire_Options.Set Damage Amount", 16, 8};
constexpr TStrategy_Value_Tag All_Engage_Distance{"TDC_Dlg_Empire_Options.Set All Engage Distance",
                                                  15, 6};
constexpr TStrategy_Value_Tag All_Damage_Amount{"TDC_Dlg_Empire_Options.Set All Damage Amount", 16,
                                                8};
const char* const Planet_Tag = "TDC_Dlg_Empire_Options.Set Planet Strategy";

bool Is_Tag(const std::string& tag, const char* wanted) {
  return Compare_Text_No_Case(tag, wanted) == 0;
}

}  // namespace

// Returns nullptr when there is no empire or the current category does not stand for a strategy,
// so callers must test the result. The strategy is looked up again on each call, which lets the
// handlers work from the category shown at that moment.
TStratagem* TDC_Dlg_Empire_Options::Shown_Strategy() const {
  TEmpire* empire = m_Empire();
  const std::int32_t id = Strategy_Id(f_category);
  if (!empire || id <= 0) return nullptr;
  return empire->Get_Stratagems().Get_Stratagem_By_Id(std::uint16_t(id));
}

void TDC_Dlg_Empire_Options::m_Setup_Strategy_Buttons() {
  static constexpr int Buttons[][3] = {{Load_Button, 217, 94}, {Save_Button, 218, 95},
                                       {New_Button, 135, 66},  {Rename_Button, 136, 67},
                                       {Copy_Button, 137, 68}, {Delete_Button, 138, 69}};
  // Each row holds the button number, its caption entry and its help entry; button 14, for
  // instance, gets text 135 and help 66.
  for (const auto& b : Buttons) {
    Setup_Panel_Button(b[0], true, Strategy_Text(b[1]), 0, 0, false);
    Set_Panel_Button_Help(b[0], 1, Strategy_Help, b[2], std::string(), 0);
  }
}

// The numbers after the row type are the item index and the group. m_Strategy_Button_Clicked and
// Selection_Chosen read them back as f_item_index and f_item_group, so a changed group here must
// be changed there too.
void TDC_Dlg_Empire_Options::m_Fill_Strategy_Page(const TStratagem& strategy) {
  Add_Section_Item(strategy.Name, Row_Title, 0, 0, 0, std::string());
  m_Add_Common_Block(139);
  // The index doubles as the position in Switches, so the row with text 168 (n = 5) toggles
  // Switches[5].
  for (int n = 1; n <= 7; ++n)
    Add_Section_Item(Strategy_Text(Switch_Texts[n]), Row_Item, n, 1, 4,
                     Boolean_To_True_False_Text(strategy.Switches[std::size_t(n)]));
  m_Add_Common_Block(146);
  Add_Section_Item(Strategy_Text(165), Row_Label, 0, 0, 0, std::string());
  Add_Section_Item("  " + Stratagem_Option_Name(strategy.Final_Option), Row_Sub_Item, 1, 2, 0,
                   std::string());
  Add_Section_Item(Strategy_Text(216), Row_Label, 0, 0, 0, std::string());
  // Group 7 stands for switch 9 and group 6 below for switch 8. Both rows carry index 1, so the
  // click handler takes the switch from the group and not from the index.
  Add_Section_Item("  " + Boolean_To_True_False_Text(strategy.Switches[9]), Row_Sub_Item, 1, 7, 0,
                   std::string());
  m_Add_Common_Block(167);
  for (int n = 1; n <= 6; ++n)
    Add_Section_Item(Stratagem_Slot_Name(n), Row_Item, n, 3, 1,
                     Stratagem_Slot_Option_Name(strategy.Get_Option(n)));
  Add_Section_Item(Strategy_Text(164), Row_Item, 1, 6, 1,
                   Boolean_To_True_False_Text(strategy.Switches[8]));
  m_Add_Common_Block(147);
  for (int n = 1; n <= 5; ++n)
    Add_Section_Item(Stratagem_Target_Name(strategy.Get_Target_Priority(n)), Row_Item, n, 4, 0,
                     std::string());
  m_Add_Common_Block(148);
  // Places give the display order and Get_Order turns a place into an entry number. The row keeps
  // the entry number, so a later choice changes the right entry however the list is ordered: if
  // place 1 holds entry 4, the row's index is 4.
  for (int place = 1; place <= strategy.Get_Entry_Count(); ++place) {
    const int entry = strategy.Get_Order(place);
    // A place without an entry gives no rows.
    if (entry <= 0) continue;
    Add_Section_Item(Object_Kind_Name(strategy.Get_Entry_Kind(entry)), Row_Item, entry, 5, 0,
                     std::string());
    Add_Section_Item(Strategy_Text(149), Row_Line, 0, 0, 2,
                     Stratagem_Kind_Action_Name(strategy.Get_Entry_Action(entry)));
    Add_Section_Item(Strategy_Text(150), Row_Line, 0, 0, 2,
                     Damage_Percent_Name(strategy.Get_Entry_Threshold(entry)));
    Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  }
}

// The order of the tests matters, because buttons 8, 11 and 12 mean different things by group: the
// group 5 branch must come before the load and save branch. Nothing happens, not even for New,
// unless a strategy is shown.
void TDC_Dlg_Empire_Options::m_Strategy_Button_Clicked(std::int32_t number, TEmpire& empire) {
  TStratagem* strategy = Shown_Strategy();
  if (!strategy) return;
  const std::int32_t g = f_item_group;
  if (number == New_Button || number == Copy_Button) {
    // The last argument (1 new, 2 rename, 3 copy) corresponds to the result that m_Strategy_Named
    // tests. New and Copy start with an empty name, Rename with the present one.
    Show_Input_Message(Strategy_Text(7), Strategy_Text(8), Strategy_Text(7), std::string(),
                       Strategy_Name_Box, false, number == New_Button ? 1 : 3);
  } else if (number == Rename_Button) {
    Show_Input_Message(Strategy_Text(7), Strategy_Text(8), Strategy_Text(7), strategy->Name,
                       Strategy_Name_Box, false, 2);
  } else if (number == Delete_Button) {
    // A strategy in use is only reported. Otherwise the question is asked and the deletion waits
    // for Message_Question_Result.
    if (strategy->Is_In_Use(empire.Id))
      Show_Message(Strategy_Text(160), Strategy_Text(161));
    else
      Show_Question_Message(Strategy_Text(162), Strategy_Text(163), Delete_Question, 1);
  } else if (g == 5 && number >= 8 && number <= 12) {
    if (number == 8) m_Open_Change_Prioritization(TOrdering::Strategy_Entries, empire);
    const TStrategy_Value_Tag* tags[] = {&Engage_Distance, &Damage_Amount, &All_Engage_Distance,
                                         &All_Damage_Amount};
    // Buttons 9 to 12 map to tags 0 to 3, so button 10 picks Damage_Amount, for the selected
    // entry, and button 12 All_Damage_Amount, for all of them.
    if (number >= 9) m_Start_Selection(tags[number - 9]->Tag, tags[number - 9]->Kind, false);
  } else if (number == Load_Button || number == Save_Button) {
    Open_Load_Save_Dlg(number == Load_Button ? Load_Strategies_Kind : Save_Strategies_Kind, nullptr,
                       nullptr);
  } else if (number == 8 && (g == 1 || g == 6 || g == 7)) {
    const std::size_t flag = std::size_t(g == 1 ? f_item_index : g == 6 ? 8 : 9);
    // The bounds keep a group 1 row index from reaching outside the switches. A negative index
    // becomes a huge size_t and fails the upper test.
    if (flag >= 1 && flag <= 9) strategy->Switches[flag] = !strategy->Switches[flag];
    Show_Section_Page(false);
  } else if (number == 8 && (g == 2 || g == 3)) {
    const TStrategy_Value_Tag& tag = g == 2 ? Retreat_Movement : Retreat_Setting;
    m_Start_Selection(tag.Tag, tag.Kind, false);
  } else if (number == 8 && g == 4) {
    m_Start_Selection("Dlg Change Prioritization", 17, true);
  }
}

void TDC_Dlg_Empire_Options::Selection_Chosen(std::int32_t, const std::string& tag, bool accepted,
                                              const std::string&, std::int32_t id) {
  // Runs before any return, so the controls come back after a cancelled selection too.
  Restore_Controls_After_Child();
  TEmpire* empire = m_Empire();
  if (!accepted || !empire || id <= 0) return;
  // Planet strategies are handled before Shown_Strategy is asked, since this choice changes the
  // empire and needs no strategy page.
  if (Is_Tag(tag, Planet_Tag)) {
    // The id is stored in 16 bits; without the limit 65537 would be cut to 1 and name another
    // strategy.
    if (f_category != Planet_Strategies || id > 0xFFFF) return;
    if (!empire->Get_Stratagems().Get_Stratagem_By_Id(std::uint16_t(id))) return;
    (f_item_group == 2 ? empire->Strategy_4 : empire->Strategy_3) = std::uint16_t(id);
    Show_Section_Page(false);
    return;
  }
  TStratagem* strategy = Shown_Strategy();
  if (!strategy) return;
  const std::uint8_t value = std::uint8_t(id);
  // Tests the full id and not the narrowed value. An id of 261 would become 5 in eight bits and
  // look valid for Retreat_Movement, but 261 <= 5 fails, so it reaches the final else and changes
  // nothing.
  auto fits = [&tag, id](const TStrategy_Value_Tag& wanted) {
    return Is_Tag(tag, wanted.Tag) && id <= wanted.Highest;
  };
  if (fits(Retreat_Movement)) {
    strategy->Final_Option = value;
  } else if (fits(Retreat_Setting)) {
    strategy->Set_Option(f_item_index, value);
  } else if (fits(Engage_Distance)) {
    strategy->Set_Entry_Action(f_item_index, value);
  } else if (fits(Damage_Amount)) {
    strategy->Set_Entry_Threshold(f_item_index, value);
  } else if (fits(All_Engage_Distance) || fits(All_Damage_Amount)) {
    const bool engage = fits(All_Engage_Distance);
    // Entry numbers run from 1 to the count, so display order plays no part here.
    for (int entry = 1; entry <= strategy->Get_Entry_Count(); ++entry)
      engage ? strategy->Set_Entry_Action(entry, value)
             : strategy->Set_Entry_Threshold(entry, value);
  } else {
    return;
  }
  Show_Section_Page(false);
}

void TDC_Dlg_Empire_Options::m_Strategy_Named(std::uint8_t result, const std::string& name,
                                              TEmpire& empire) {
  TStratagem* strategy = Shown_Strategy();
  if (!strategy) return;
  TEmpire_Stratagem_List& strategies = empire.Get_Stratagems();
  if (result == 2) {
    strategy->Name = name;
    // A rename leaves the number of categories alone, so the same category and scroll position are
    // kept.
    Fill_Categories(f_category, f_categories->f_top_index);
    return;
  }
  if (result == 1) {
    strategies.Add_New_Stratagem(name);
  } else if (result == 3) {
    // The copy is made under its own id and then fetched by that id to receive the new name; the
    // shown strategy keeps its name.
    const std::uint16_t id = strategies.Add_Stratagem_Copy(*strategy);
    if (TStratagem* copy = strategies.Get_Stratagem_By_Id(id)) copy->Name = name;
  } else {
    return;
  }
  // Strategy categories are counted on from 16, so with 4 strategies after the addition category
  // 20 is selected.
  m_Refill_After_Strategy_Change(16 + strategies.Get_Count());
}

void TDC_Dlg_Empire_Options::Message_Question_Result(std::int32_t value, std::uint8_t result) {
  TEmpire* empire = m_Empire();
  TStratagem* strategy = Shown_Strategy();
  if (!empire || !strategy || value != Delete_Question || result != 1) return;
  // Use is checked again when the answer arrives, because the first check was made before the
  // question was shown.
  if (strategy->Is_In_Use(empire->Id)) return;
  TEmpire_Stratagem_List& strategies = empire->Get_Stratagems();
  // The strategy pointer must not be used after this call; the count below is read from the list,
  // already without the deleted one.
  strategies.Delete_Stratagem(strategy->Id);
  m_Refill_After_Strategy_Change(16 + strategies.Get_Count());
}

void TDC_Dlg_Empire_Options::m_Refill_After_Strategy_Change(std::int32_t category) {
  // Read before the refill changes the list. It goes where the other callers pass the top index,
  // asking for a view at the end of the former list.
  const std::int32_t former_items = f_categories->Get_Item_Count();
  Fill_Categories(category, former_items);
}

void TDC_Dlg_Empire_Options::Load_Save_File_Chosen(const TLoad_Save_Result& result) {
  // Only an accepted load can change the strategies listed, so save results are ignored.
  if (result.Kind != Load_Strategies_Kind || !result.Accepted) return;
  Fill_Categories(f_category, f_categories->f_top_index);
}

// The empire options window: its categories list, the summary and the
// income grid of the overview, the statistics page, the option sections
// stored on leaving a page, the ministers' buttons and the e-mail and
// password boxes.
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceLst_Assets.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "ui/windows/management/DC_Dlg_Change_Prioritization.h"
#include "ui/windows/setup/Empire_Option_Sections.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

const std::string& Options_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Empire_Options, entry);
}

// The four lists of the right side share this place, as one at most is shown at a time after a
// page change. The categories list has the same size and top but starts at 24, ending at 394.
constexpr std::int32_t List_Left = 400, List_Top = 273, List_Width = 370, List_Height = 468;
constexpr std::int32_t Summary_Label_Font = 30, Summary_Value_Font = 32, Options_Name_Font = 36;
constexpr std::int32_t Stats_Font = 34, Stats_Title_Font = 35, Stats_Row_Height = 12;
// Offsets from the window's top. The larger step from 153 to 173 sets the fleet, ship and unit
// lines apart from the four colony lines.
constexpr std::int32_t Summary_Rows[8] = {117, 129, 141, 153, 173, 185, 197, 209};
// The right edges of the four number columns, counted from the row's left edge.
constexpr std::int32_t Stats_Columns[4] = {186, 237, 287, 338};
constexpr int Mail_Button = 19, Password_Button = 20, All_On_Button = 8, All_Off_Button = 9;

// The categories list: header text, then (text, category) items.
struct TCategory_Block {
  int Header;
  std::vector<std::array<int, 2>> Items;
};
// The order here is the order on screen. The second number of an item is the category handed to
// Select_Category, so it must agree with the category tests in m_Show_Category and
// m_Store_Shown_Page. The empire's strategies are not in this table; Fill_Categories adds them
// below it.
const TCategory_Block Options_Category_Blocks[] = {
    {43, {{24, 1}, {44, 2}}},
    {1,
     {{45, 3},
      {46, 4},
      {47, 5},
      {48, 6},
      {49, 7},
      {50, 8},
      {182, 9},
      {52, 10},
      {174, 11},
      {175, 12}}},
    {53, {{54, 13}, {55, 14}, {56, 15}}},
    {57, {{58, 16}}},
};
// The help entry of each category's page (3 to 16).
constexpr int Category_Help[17] = {0,  5,  22, 29, 30, 31, 32, 33, 34,
                                   91, 36, 40, 43, 46, 48, 49, 50};
// The window's help regions of creation: entry, x, y, width, height.
constexpr std::int32_t Window_Help_Regions[][5] = {
    {3, 21, 246, 375, 23},  {80, 25, 47, 94, 70},   {81, 121, 47, 186, 14}, {82, 121, 62, 186, 14},
    {83, 23, 120, 285, 12}, {84, 23, 132, 285, 12}, {85, 23, 144, 285, 12}, {86, 23, 156, 285, 12},
    {87, 23, 176, 285, 12}, {88, 23, 188, 285, 12}, {89, 23, 200, 285, 12}, {90, 23, 212, 285, 12}};

}  // namespace

TDC_Dlg_Empire_Options::TDC_Dlg_Empire_Options(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  TEmpire* empire = m_Empire();
  if (empire) f_last_strategy_id = 16 + empire->Get_Stratagems().Get_Count();
  Set_Title(Options_Text(1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Empire_Options_Bitmap() : std::string(),
                  Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Options_Text(2), true, 0);
  Set_Title_Bar_Help(1, Help_Section, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Section, 70, std::string(), 0);
  m_Add_Window_Help_Regions();
  Hide_Panel_Buttons_1_To_7();
  f_categories = std::make_unique<TDC_Selection_List>(direct_x, main_form);
  // The item's value is the category number, so a selection leads straight to the page change,
  // which also stores the page being left.
  f_categories->f_on_selection_changed = [this](const std::string&, std::int32_t value) {
    Select_Category(value);
  };
  f_options = std::make_unique<TDC_Option_List>(direct_x, main_form);
  f_stats = std::make_unique<TDC_List>(direct_x, main_form);
  f_stats->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t x,
                                   std::int32_t y, std::int32_t, std::int32_t, bool,
                                   const std::string&, const std::string&,
                                   bool) { m_Draw_Stats_Row(index, x, y); };
  f_items = std::make_unique<TDC_List>(direct_x, main_form);
  f_items->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t x,
                                   std::int32_t y, std::int32_t width, std::int32_t height,
                                   bool selected, const std::string&, const std::string&, bool) {
    m_Draw_Section_Item(index, x, y, width, height, selected);
  };
  f_items->f_on_select = [this](const std::string&, std::int32_t index, const std::string&,
                                const std::string&) { Section_Item_Selected(index); };
  f_bullets = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  f_categories->Set_Help_Info(1, Help_Section, 3, std::string(), 0);
  // The casts bring the different list types to their common base so that one loop can set them
  // up. The categories list keeps help entry 3; the others start with entry 79, and
  // m_Show_Category gives a page's list its own entry when the page opens.
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_categories.get()), static_cast<TDC_List*>(f_options.get()),
        f_stats.get(), f_items.get(), static_cast<TDC_List*>(f_bullets.get())}) {
    if (list != f_categories.get()) list->Set_Help_Info(1, Help_Section, 79, std::string(), 0);
    list->f_transparent = true;
    list->Set_Visible(list == f_categories.get() || list == f_options.get());
    Add_Child_Control(list);
  }
  Position_Contents();
  m_Setup_Mail_Buttons();
  if (empire) {
    // The colony totals must be brought up to date before the summary, which reads them, as does
    // the income grid built from it. The texts are made here once, and drawing just reads them.
    empire->Get_Resupply_Order().Add_Missing_Design_Types(empire->Id);
    empire->Get_Ministers().Update_Colony_Totals(Current_Empire_Number, false);
    m_Collect_Summary(*empire);
    m_Collect_Statistics(*empire);
  }
  // Zero asks for the overview. This comes last because it opens a page and so needs the lists
  // created above.
  Fill_Categories(0, 0);
}

TDC_Dlg_Empire_Options::~TDC_Dlg_Empire_Options() {
  // Closing counts as leaving the page: with f_closing set, Select_Category stores the shown page
  // and returns before it clears or opens anything. The lists must still exist at this point,
  // since the options are read back from them.
  f_closing = true;
  Select_Category(0);
  Forget_General_Selection_Owner(this);
  f_priority_dlg.reset();
}

TEmpire* TDC_Dlg_Empire_Options::m_Empire() {
  // The empire is looked up at each call rather than kept. Callers must allow for null.
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

std::int32_t TDC_Dlg_Empire_Options::Strategy_Id(std::int32_t category) const {
  // The inverse of the numbering in Fill_Categories: category First_Strategy is the first id and
  // First_Strategy + 1 the second. A category outside the strategies gives 0.
  const std::int32_t n = category - First_Strategy;
  return n >= 0 && n < std::int32_t(f_strategy_ids.size()) ? f_strategy_ids[std::size_t(n)] : 0;
}

// ==== Categories ====

void TDC_Dlg_Empire_Options::Fill_Categories(std::int32_t category, std::int32_t top_index) {
  // The list and f_strategy_ids are emptied together and filled in the same order. Strategy_Id
  // depends on that match.
  f_categories->Clear_Items();
  f_strategy_ids.clear();
  for (const TCategory_Block& block : Options_Category_Blocks) {
    f_categories->Add_Header(Options_Text(block.Header));
    for (const auto& item : block.Items)
      f_categories->Add_Item_With_Key(Options_Text(item[0]), std::string(), item[1], item[1] == 1);
  }
  f_categories->Add_Header(Options_Text(59));
  if (TEmpire* empire = m_Empire()) {
    const TEmpire_Stratagem_List& strategies = empire->Get_Stratagems();
    for (int n = 1; n <= strategies.Get_Count(); ++n) {
      const TStratagem* strategy = strategies.Get_Stratagem(n);
      f_categories->Add_Item_With_Key(strategy->Name, std::string(), First_Strategy + n - 1, false);
      f_strategy_ids.push_back(strategy->Id);
    }
  }
  // With three strategies this is 19. It is worked out again at each refill because the number of
  // strategies may have changed.
  f_last_strategy_id = 16 + std::int32_t(f_strategy_ids.size());
  if (top_index > 0) f_categories->Set_Top_Index(top_index);
  // A category of 0 or less opens the overview, and a top index of 0 or less leaves the scroll
  // position alone.
  const std::int32_t shown = category > 0 ? category : Overview;
  f_categories->Set_Selected_Value(shown);
  Select_Category(shown);
}

void TDC_Dlg_Empire_Options::Select_Category(std::int32_t category) {
  // The old page must be stored first: f_category still names it, and m_Reset_Right_Side clears
  // the options list that storing reads. Moving this below the reset would lose the player's
  // changes.
  m_Store_Shown_Page();
  if (f_closing) return;
  m_Reset_Right_Side();
  f_category = category;
  m_Show_Category(category);
}

void TDC_Dlg_Empire_Options::m_Store_Shown_Page() {
  TEmpire* empire = m_Empire();
  if (!empire) return;
  // Priority pages and option sections are written back here. For other pages nothing is stored on
  // leaving, and without an empire nothing is stored at all.
  if (f_category >= Families_List && f_category <= Facilities_List) m_Store_Priority_List(*empire);
  if (Is_Empire_Option_Section(f_category))
    Store_Empire_Option_Section(*f_options, f_category, *empire);
}

// Brings the right side back to an empty state, so that m_Show_Category needs to show and set only
// what its page uses. Anything a new page adds to the window's state must be cleared here, or it
// would linger on the next page.
void TDC_Dlg_Empire_Options::m_Reset_Right_Side() {
  f_options->Clear_Items();
  for (TDC_List* list : {static_cast<TDC_List*>(f_options.get()), f_stats.get(), f_items.get(),
                         static_cast<TDC_List*>(f_bullets.get())})
    list->Set_Visible(false);
  f_overview = false;
  f_section_items.clear();
  f_item_group = f_item_index = 0;
  f_bullet_first = f_bullet_count = 0;
  f_bullet_moved = false;
  // The mail and password buttons and the window's own help regions do not belong to a page, but
  // resetting the buttons and clearing the regions covers them too. They are therefore set up
  // again right after.
  Reset_All_Panel_Buttons();
  Hide_Panel_Buttons_1_To_7();
  m_Setup_Mail_Buttons();
  Clear_Help_Area_Regions();
  m_Add_Window_Help_Regions();
}

void TDC_Dlg_Empire_Options::m_Setup_Mail_Buttons() {
  Setup_Panel_Button(Mail_Button, true, Options_Text(210), 0, 0, false);
  Set_Panel_Button_Help(Mail_Button, 1, Help_Section, 92, std::string(), 0);
  Setup_Panel_Button(Password_Button, true, Options_Text(211), 0, 0, false);
  Set_Panel_Button_Help(Password_Button, 1, Help_Section, 93, std::string(), 0);
}

void TDC_Dlg_Empire_Options::m_Add_Window_Help_Regions() {
  for (const auto& r : Window_Help_Regions)
    Add_Help_Area_Region(1, Help_Section, r[0], std::string(), 0, r[1], r[2], r[3], r[4]);
}

void TDC_Dlg_Empire_Options::m_Show_Category(std::int32_t category) {
  // The fixed pages take their entry from the table, category 9 for instance entry 91; strategy
  // pages, which lie beyond it, share entry 54.
  const int help = category >= 1 && category <= 16 ? Category_Help[category] : 54;
  if (category == Overview) {
    f_overview = true;
    // The overview is drawn on the window without a list, so its help region covers the right side
    // down to 744. Other pages need just the 23 high strip above the list, which carries its own
    // help.
    Add_Help_Area_Region(1, Help_Section, help, std::string(), 0, 397, 246, 375, 498);
    return;
  }
  Add_Help_Area_Region(1, Help_Section, help, std::string(), 0, 397, 246, 375, 23);
  if (category == Statistics) {
    f_stats->Set_Help_Info(1, Help_Section, help, std::string(), 0);
    f_stats->Set_Visible(true);
    return;
  }
  TEmpire* empire = m_Empire();
  // The reset has hidden the bullet list, and without an empire it is left unfilled.
  if (category >= Families_List && category <= Facilities_List) {
    f_bullets->Set_Help_Info(1, Help_Section, help, std::string(), 0);
    if (empire) m_Show_Priority_List(category, *empire);
    return;
  }
  // Pages that are neither priority lists nor option sections use the item list. The strategy
  // pages are among them and get their buttons before the page is shown.
  if (!Is_Empire_Option_Section(category)) {
    f_items->Set_Help_Info(1, Help_Section, help, std::string(), 0);
    if (category >= First_Strategy) m_Setup_Strategy_Buttons();
    Show_Section_Page(true);
    return;
  }
  if (empire) Fill_Empire_Option_Section(*f_options, category, *empire);
  f_options->Set_Help_Info(1, Help_Section, help, std::string(), 0);
  f_options->Set_Visible(true);
  // The remaining steps add the two buttons that switch all ministers on or off. Their numbers, 8
  // and 9, carry this meaning on the ministers page alone.
  if (category != Ministers) return;
  Setup_Panel_Button(All_On_Button, true, Options_Text(128), 0, 0, false);
  Set_Panel_Button_Help(All_On_Button, 1, Help_Section, 64, std::string(), 0);
  Setup_Panel_Button(All_Off_Button, true, Options_Text(129), 0, 0, false);
  Set_Panel_Button_Help(All_Off_Button, 1, Help_Section, 65, std::string(), 0);
}

// ==== Buttons and input ====

void TDC_Dlg_Empire_Options::Panel_Button_Clicked(std::int32_t number) {
  TEmpire* empire = m_Empire();
  if (!empire) return;
  // The mail and password buttons are tested first because they work on all pages. What another
  // number means depends on the shown category, so number 8 switches the ministers on one page and
  // goes to the priority or strategy handler on another.
  if (number == Mail_Button) {
    // The box is given Mail_Box as its value, and Message_Input_Result uses that value to tell
    // which box was answered. The mail box opens with the current text, the password box empty.
    Show_Input_Message(Options_Text(212), Options_Text(213), Options_Text(212), empire->Player_Name,
                       Mail_Box, false, 1);
  } else if (number == Password_Button) {
    Show_Input_Message(Options_Text(214), Options_Text(215), Options_Text(214), std::string(),
                       Password_Box, true, 1);
  } else if (f_category == Ministers && (number == All_On_Button || number == All_Off_Button)) {
    Set_All_Minister_Switches(*f_options, *empire, number == All_On_Button);
  } else if (f_category >= Families_List && f_category <= Facilities_List) {
    m_Move_Priority_Entry(number);
  } else if (f_category >= First_Strategy) {
    m_Strategy_Button_Clicked(number, *empire);
  } else {
    m_Page_Button_Clicked(number, *empire);
  }
}

void TDC_Dlg_Empire_Options::Message_Input_Result(std::int32_t value, std::uint8_t result,
                                                  const std::string& text) {
  TEmpire* empire = m_Empire();
  // Result 0 changes nothing. The strategy name box passes on any other result, while the mail and
  // password boxes act on 1 alone.
  if (!empire || result == 0) return;
  if (value == Strategy_Name_Box) m_Strategy_Named(result, text, *empire);
  if (result != 1) return;
  if (value == Mail_Box) empire->Player_Name = text;
  // An empty password would leave the empire open: it is not taken.
  if (value == Password_Box && !text.empty()) empire->Change_Password(text);
}

void TDC_Dlg_Empire_Options::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_categories.get()), static_cast<TDC_List*>(f_options.get()),
        f_stats.get(), f_items.get(), static_cast<TDC_List*>(f_bullets.get())})
    list->Set_Enabled(enable);
}

void TDC_Dlg_Empire_Options::Kill_Child_Control(const std::string& name) {
  // Children other than the open prioritization dialog are left to the base class.
  if (name != TDC_Dlg_Change_Prioritization::Window_Name || !f_priority_dlg) {
    TDC_Dlg_Base_Main::Kill_Child_Control(name);
    return;
  }
  f_priority_dlg->Set_Visible(false);
  // Ownership moves to a local, so f_priority_dlg is already empty while the controls are
  // restored. The dialog itself lives until the function returns, long enough for its ordering to
  // be read.
  std::unique_ptr<TDC_Dlg_Change_Prioritization> dialog = std::move(f_priority_dlg);
  Restore_Controls_After_Child();
  TEmpire* empire = m_Empire();
  if (empire && dialog->Get_Result() == 2) m_Take_Ordering(*dialog, *empire);
  // Cleared last, so f_ordering still holds its value while m_Take_Ordering runs.
  f_ordering = TOrdering::None;
}

void TDC_Dlg_Empire_Options::Position_Contents() {
  // Testing one list is enough for a call made before the lists exist; the constructor itself
  // calls this after creating all five.
  if (!f_categories) return;
  f_categories->Set_Name_And_Bounds(Categories_Name, f_left + 24, f_top + List_Top, List_Width,
                                    List_Height);
  const std::pair<TDC_List*, const char*> right[] = {{f_options.get(), Options_Name},
                                                     {f_stats.get(), Stats_Name},
                                                     {f_items.get(), Items_Name},
                                                     {f_bullets.get(), Bullets_Name}};
  for (const auto& [list, name] : right)
    list->Set_Name_And_Bounds(name, f_left + List_Left, f_top + List_Top, List_Width, List_Height);
}

// ==== Summary and statistics ====

void TDC_Dlg_Empire_Options::m_Collect_Summary(TEmpire& empire) {
  f_empire_name = empire.Get_Empire_Full_Name();
  f_emperor_name = empire.Get_Emperor_Full_Name();
  TPlayer_Asset_Totals_Rec assets;
  if (Space_Object_List)
    Get_Player_Asset_Totals(*Space_Object_List, std::uint16_t(empire.Id), assets);
  const TColony_Totals_Rec& colonies = empire.Get_Ministers().Colony_Totals;
  // The order must match the label texts from 14 on and the tops in Summary_Rows, because
  // Draw_Contents pairs them by index. The second and third values each add two of the ship
  // counts.
  const std::int32_t values[Summary_Count] = {std::int32_t(empire.Get_Fleets().Count()),
                                              assets.Ship_Counts[0] + assets.Ship_Counts[1],
                                              assets.Ship_Counts[2] + assets.Ship_Counts[3],
                                              assets.Unit_Counts[0],
                                              colonies.Systems_With_Colonies,
                                              colonies.Colonies,
                                              colonies.Population,
                                              colonies.Races};
  for (int n = 0; n < Summary_Count; ++n) f_summary[std::size_t(n)] = Int_To_Text(values[n]);
  // The costs of the ship groups and the first unit group are added per resource and become row 1
  // of the grid.
  TResource_Reals costs{};
  for (const TResource_Reals& group : assets.Ship_Costs) Add_Resource_Reals(costs, group);
  Add_Resource_Reals(costs, assets.Unit_Costs[0]);
  m_Collect_Income_Grid(empire, costs);
}

void TDC_Dlg_Empire_Options::m_Collect_Income_Grid(TEmpire& empire,
                                                   const TResource_Reals& ship_costs) {
  const std::uint16_t id = std::uint16_t(empire.Id);
  const TColony_Totals_Rec& colonies = empire.Get_Ministers().Colony_Totals;
  TConstruction_Queue_Statistics queues;
  empire.Get_Construction_Queues().Count_Queues(queues);
  const TEmpire_Politics& politics = empire.Get_Politics();
  // Both start at zero and stay so when there is no space object list.
  TResource_Reals upkeep{}, extraction{};
  if (Space_Object_List) {
    Space_Object_List->Get_Player_Maintenance(id, upkeep);
    Space_Object_List->Get_Player_Resource_Extraction(id, false, extraction);
  }
  // Rows 0 to 4 feed the sum in row 5, rows 6 to 8 the sum in row 9, and row 10 is the difference.
  // Rows 11 and 12 stand outside these sums. The row numbers also index the tops and labels in
  // m_Draw_Income_Grid, so both places must change together.
  auto& g = f_grid;
  for (std::size_t r = 0; r < 3; ++r) {
    g[0][r] = colonies.Production[r];
    g[1][r] = ship_costs[r];
    g[12][r] = colonies.Facility_Resources[r];
    // Stored_Amounts keeps its resources from index 1, while the grid counts them from 0.
    g[11][r] = empire.Stored_Amounts[r + 1];
    g[8][r] = queues.Resources_Per_Turn[r];
  }
  g[2] = politics.Sum_Tribute_Received(true);
  g[3] = politics.Sum_Trade_Share_Income(true);
  g[4] = extraction;
  g[6] = politics.Sum_Tribute_Paid(true);
  g[7] = upkeep;
  for (std::size_t r = 0; r < 3; ++r) {
    // The inputs must be complete before this loop. If rows 0 to 4 hold 100, 20, 5, 10 and 15, row
    // 5 is 150; with 110 in row 9, row 10 shows 40. It goes below zero when row 9 is the larger.
    g[5][r] = g[0][r] + g[1][r] + g[2][r] + g[3][r] + g[4][r];
    g[9][r] = g[6][r] + g[7][r] + g[8][r];
    g[10][r] = g[5][r] - g[9][r];
  }
  for (std::size_t row = 0; row < std::size_t(Grid_Rows); ++row)
    for (std::size_t r = 0; r < 3; ++r)
      f_grid_texts[row][r] = row == 11 ? Integer_To_Abbreviated_Text(std::int32_t(g[row][r]))
                                       : Real_To_Abbreviated_Text(g[row][r]);
}

void TDC_Dlg_Empire_Options::m_Collect_Statistics(TEmpire& empire) {
  f_stats->Clear_Items();
  f_stats_rows.clear();
  // The keys -1 and 0 mark the two title rows. Vehicle sizes count from 1, so their keys can't
  // clash with these.
  f_stats->Add_Item(std::string(), "-1", Stats_Row_Height);
  f_stats->Add_Item(std::string(), "0", Stats_Row_Height);
  const TEmpire_Statistics& statistics = empire.Get_Statistics();
  TLongintList queued;
  empire.Get_Construction_Queues().Count_Queued_Designs_By_Vehicle_Size(queued);
  for (int size = 1; size <= Vehicle_Size_Count; ++size) {
    // A vehicle size the empire has no research level in gets no row, so a row's position says
    // nothing about its size; the key does.
    if (empire.Get_Research().Get_Vehicle_Size_Level(size) <= 0) continue;
    TStats_Row row;
    row.Size = size;
    // The four texts follow the column order: built, in service, lost, queued. The list of queued
    // designs may be shorter than the number of sizes, and a size beyond its end counts as 0.
    row.Texts = {Real_To_Grouped_Text(statistics.Get_Built(size)),
                 Real_To_Grouped_Text(statistics.Get_In_Service(size)),
                 Real_To_Grouped_Text(statistics.Get_Lost(size)),
                 Real_To_Grouped_Text(size <= queued.Count() ? queued.Get_Item(size) : 0)};
    f_stats_rows.push_back(row);
    f_stats->Add_Item(std::string(), Int_To_Text(size), Stats_Row_Height);
  }
}

// ==== Drawing ====

void TDC_Dlg_Empire_Options::m_Draw_Stats_Row(std::int32_t index, std::int32_t x, std::int32_t y) {
  // The list hands over a row index, and the key stored with the row tells what to draw: a title
  // line or a vehicle size. Key 3 draws the f_stats_rows entry whose Size is 3, wherever it
  // stands.
  const std::string key = f_stats->Get_Item_Key(index);
  if (key == "-1") {
    Set_Text_Font(Stats_Title_Font);
    Add_Text_To_Draw(x + 2, y, Options_Text(37));
    for (int c = 0; c < 4; ++c)
      Add_Text_To_Draw_Right(Stats_Title_Font, x + Stats_Columns[c], y, Options_Text(38 + c));
    return;
  }
  if (key == "0") {
    // The second title line has text over the fourth column only.
    Add_Text_To_Draw_Right(Stats_Title_Font, x + Stats_Columns[3], y, Options_Text(42));
    return;
  }
  for (const TStats_Row& row : f_stats_rows) {
    if (Int_To_Text(row.Size) != key) continue;
    // An unknown size still draws its numbers, with an empty name.
    const TVehicle_Size* size = Get_Vehicle_Size(row.Size);
    Set_Text_Font(Stats_Font);
    Add_Text_To_Draw(x + 2, y, size ? size->Name : std::string());
    for (int c = 0; c < 4; ++c)
      Add_Text_To_Draw_Right(Stats_Font, x + Stats_Columns[c], y, row.Texts[std::size_t(c)]);
  }
}

void TDC_Dlg_Empire_Options::m_Draw_Income_Grid() {
  static constexpr std::int32_t Row_Tops[Grid_Rows] = {309, 329, 349, 369, 389, 417, 499,
                                                       519, 539, 567, 649, 677, 697};
  static constexpr std::int32_t Column_Rights[3] = {586, 667, 748};
  static constexpr std::int32_t Label_Texts[Grid_Rows] = {25, 26, 27, 28, 29, 30, 31,
                                                          32, 33, 30, 34, 35, 36};
  if (Display_Object)
    Display_Object->Fill_Rect_RGB(RECT{f_left + 742, f_top + 272, f_left + 744, f_top + 742}, 0, 0,
                                  0);
  Set_Text_Font(29);
  // The headings at 281, 471 and 621 each stand 28 above the first row of their block, at 309, 499
  // and 649.
  for (int n = 0; n < 3; ++n)
    Add_Text_To_Draw(f_left + 404, f_top + std::array{281, 471, 621}[std::size_t(n)],
                     Options_Text(22 + n));
  for (std::size_t row = 0; row < std::size_t(Grid_Rows); ++row) {
    const std::int32_t y = f_top + Row_Tops[row];
    Set_Text_Font(Summary_Label_Font);
    Set_Text_Color(0xFFFFFF);
    // Text 30 labels both sums, rows 5 and 9, so the label can't be worked out from the row number
    // and comes from the table.
    Add_Text_To_Draw(f_left + 408, y, Options_Text(Label_Texts[row]));
    for (std::size_t r = 0; r < 3; ++r) {
      const std::int32_t right = f_left + Column_Rights[r];
      // Each resource has its own colour setting, 27 to 29 for the three columns; without game
      // settings the numbers are white.
      Set_Text_Color(Game_Settings ? TDisplay_Object::Setting_Color(27 + std::int32_t(r))
                                   : 0xFFFFFF);
      Add_Text_To_Draw_Right(Summary_Label_Font, right, y, f_grid_texts[row][r]);
      // Icons count from 1, so column 0 takes icon 1. It stands 2 to the right of the number's
      // edge.
      if (Display_Object) Display_Object->Draw_Resource_Icon(right + 2, y - 2, std::int32_t(r) + 1);
    }
  }
  // Back to white, so that text drawn later does not take on the last resource's colour.
  Set_Text_Color(0xFFFFFF);
}

void TDC_Dlg_Empire_Options::Draw_Contents() {
  // The picture needs a current empire number above 0; the texts are drawn in any case.
  if (Display_Object && Current_Empire_Number > 0)
    Display_Object->Draw_Empire_Main_Bitmap(f_left + 26, f_top + 48, Current_Empire_Number, 1,
                                            false);
  Set_Text_Font(Options_Name_Font);
  Add_Text_To_Draw(f_left + 122, f_top + 45, f_empire_name);
  Add_Text_To_Draw(f_left + 122, f_top + 59, f_emperor_name);
  // Label, value and top share one index: n = 4 draws text 18 with the number of systems with
  // colonies at 173.
  for (int n = 0; n < Summary_Count; ++n) {
    Set_Text_Font(Summary_Label_Font);
    Add_Text_To_Draw(f_left + 26, f_top + Summary_Rows[n], Options_Text(14 + n));
    Add_Text_To_Draw_Right(Summary_Value_Font, f_left + 306, f_top + Summary_Rows[n],
                           f_summary[std::size_t(n)]);
  }
  // f_overview is cleared by each page change and set again for the overview, so the grid is not
  // drawn over another page's list.
  if (f_overview) m_Draw_Income_Grid();
}

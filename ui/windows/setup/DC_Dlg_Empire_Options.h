// TDC_Dlg_Empire_Options: the window in which the current player looks at
// a summary of the empire and changes what the empire remembers about how
// the player plays: display and confirmation options, idle-object and path
// rules, the ministers' switches, the e-mail address and password, the
// planet strategies, the warp transit and resupply orders, the priority
// lists and the combat strategies. A category is chosen on the left; an
// option page or priority list is stored when another category is chosen
// and when the window closes, the other pages write their changes at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"

class TEmpire;
class TStratagem;
class TDC_Dlg_Change_Prioritization;

class TDC_Dlg_Empire_Options : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Empire Options";
  static constexpr const char* Prefix = "TDC_Dlg_Empire_Options";
  static constexpr const char* Categories_Name = "TDC_Dlg_Empire_Options.Categories List";
  static constexpr const char* Options_Name = "TDC_Dlg_Empire_Options.Section Options List";
  static constexpr const char* Items_Name = "TDC_Dlg_Empire_Options.Section Items List";
  static constexpr const char* Stats_Name = "TDC_Dlg_Empire_Options.Stats List";
  static constexpr const char* Bullets_Name = "TDC_Dlg_Empire_Options.Bullet List";
  static constexpr int Help_Section = 31;
  static constexpr int Overview = 1, Statistics = 2, Planet_Strategies = 9, Warp_Transit = 10,
                       Supply_Order = 11, Ordnance_Order = 12, Families_List = 13,
                       Facilities_List = 15, Ministers = 16, First_Strategy = 17;
  static constexpr int Summary_Count = 8;
  static constexpr int Grid_Rows = 13;
  static constexpr int Mail_Box = 1, Password_Box = 2, Strategy_Name_Box = 0;
  static constexpr int Delete_Question = 1;
  // Row kinds of the section items list.
  enum TRow_Kind : std::uint8_t {
    Row_Empty,
    Row_Title,
    Row_Header,
    Row_Item,
    Row_Line,
    Row_Label,
    Row_Sub_Item
  };

  // A row of the section items list; the list's key of a row is its place
  // in the rows (0-based, as decimal text).
  struct TSection_Item {
    std::uint8_t Kind = Row_Empty;
    std::string Label;
    std::int32_t Column = 0;  // 0 none, 1..4
    std::string Value;
    std::int32_t Group = 0, Index = 0;
  };
  // What an open prioritization dialog orders.
  enum class TOrdering { None, Strategy_Entries, Transit_Kinds, Supply_Types, Ordnance_Types };

  // A row of the statistics page: the vehicle size and its built, current,
  // lost and queued counts as texts.
  struct TStats_Row {
    std::int32_t Size = 0;
    std::array<std::string, 4> Texts;
  };

  TDC_Dlg_Empire_Options(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Empire_Options() override;

  void Fill_Categories(std::int32_t category, std::int32_t top_index);
  // Stores the page shown until now, then shows the category (0 only
  // stores).
  void Select_Category(std::int32_t category);
  std::int32_t Get_Category() const { return f_category; }
  // The strategy id behind category 17 + n - 1; 0 for any other category.
  std::int32_t Strategy_Id(std::int32_t category) const;

  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Message_Input_Result(std::int32_t value, std::uint8_t result,
                            const std::string& text) override;
  void Message_Question_Result(std::int32_t value, std::uint8_t result) override;
  void Load_Save_File_Chosen(const TLoad_Save_Result& result) override;
  void Kill_Child_Control(const std::string& name) override;
  void Enable_All_Controls(bool enable) override;

  // ==== The ordering and strategy pages ====
  void Add_Section_Item(const std::string& label, std::uint8_t kind, std::int32_t index,
                        std::int32_t group, std::int32_t column, const std::string& value);
  // Rebuilds the shown page of categories 9 to 12 or of a strategy; a page
  // built again keeps its scroll place and selection.
  void Show_Section_Page(bool fresh);
  // The section items list's selection: records the row's group and index
  // and sets up the panel buttons for it.
  void Section_Item_Selected(std::int32_t row);
  // The general selection's answers: id is the number of the value chosen
  // (for a strategy its id); nothing happens unless accepted.
  void Selection_Chosen(std::int32_t kind, const std::string& tag, bool accepted,
                        const std::string& chosen, std::int32_t id);
  void Priority_Selected(std::int32_t kind, const std::string& tag, bool accepted,
                         const std::string& chosen, std::int32_t id);
  // The strategy of the shown category; nullptr for any other page or a
  // strategy deleted meanwhile.
  TStratagem* Shown_Strategy() const;

  std::unique_ptr<TDC_Selection_List> f_categories;
  std::unique_ptr<TDC_Option_List> f_options;
  std::unique_ptr<TDC_List> f_items;
  std::unique_ptr<TDC_List> f_stats;
  std::unique_ptr<TDC_Bullet_Header_List> f_bullets;
  std::vector<std::int32_t> f_strategy_ids;  // strategy n at n - 1
  std::int32_t f_last_strategy_id = 16;
  std::int32_t f_category = 0;
  bool f_overview = false;
  bool f_closing = false;
  std::string f_empire_name, f_emperor_name;
  std::array<std::string, Summary_Count> f_summary;
  // The overview's income grid: rows 1..13 at 0..12 of three resources.
  std::array<TResource_Reals, Grid_Rows> f_grid{};
  std::array<std::array<std::string, 3>, Grid_Rows> f_grid_texts;
  std::vector<TStats_Row> f_stats_rows;
  std::vector<TSection_Item> f_section_items;
  std::int32_t f_item_group = 0, f_item_index = 0;
  // The entries of a priority list page: their first line and count, and
  // whether one was moved (a page only looked at is not stored).
  std::int32_t f_bullet_first = 0, f_bullet_count = 0;
  bool f_bullet_moved = false;
  std::unique_ptr<TDC_Dlg_Change_Prioritization> f_priority_dlg;
  TOrdering f_ordering = TOrdering::None;

 private:
  // The current player's empire; nullptr without one.
  static TEmpire* m_Empire();
  void m_Collect_Summary(TEmpire& empire);
  void m_Collect_Statistics(TEmpire& empire);
  void m_Collect_Income_Grid(TEmpire& empire, const TResource_Reals& ship_costs);
  void m_Draw_Income_Grid();
  void m_Store_Shown_Page();
  void m_Reset_Right_Side();
  void m_Setup_Mail_Buttons();
  void m_Add_Window_Help_Regions();
  void m_Show_Category(std::int32_t category);
  void m_Draw_Stats_Row(std::int32_t index, std::int32_t x, std::int32_t y);
  void m_Draw_Section_Item(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t width,
                           std::int32_t height, bool selected);
  // Pages of the section items list.
  void m_Fill_Strategy_Page(const TStratagem& strategy);
  void m_Fill_Planet_Strategies(TEmpire& empire);
  void m_Fill_Warp_Transit(TEmpire& empire);
  void m_Fill_Resupply_Order(TEmpire& empire, bool second);
  void m_Add_Common_Block(int header);
  void m_Setup_Strategy_Buttons();
  void m_Setup_Item_Buttons();
  void m_Page_Button_Clicked(std::int32_t number, TEmpire& empire);
  void m_Strategy_Button_Clicked(std::int32_t number, TEmpire& empire);
  // Asks the general selection for a value; the controls wait for it.
  void m_Start_Selection(const std::string& tag, std::int32_t kind, bool priority);
  void m_Open_Change_Prioritization(TOrdering ordering, TEmpire& empire);
  void m_Take_Ordering(const TDC_Dlg_Change_Prioritization& dialog, TEmpire& empire);
  void m_Strategy_Named(std::uint8_t result, const std::string& name, TEmpire& empire);
  // Rebuilds the categories after the number of strategies changed, the
  // end of the list brought into view.
  void m_Refill_After_Strategy_Change(std::int32_t category);
  // Priority list pages (13 to 15) in the bullet list.
  void m_Show_Priority_List(std::int32_t category, TEmpire& empire);
  void m_Move_Priority_Entry(std::int32_t number);
  void m_Store_Priority_List(TEmpire& empire);
};

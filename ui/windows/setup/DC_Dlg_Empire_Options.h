// TDC_Dlg_Empire_Options: the window in which the current player looks at
// a summary of the empire and changes what the empire remembers about how
// the player plays: display and confirmation options, idle-object and path
// rules, the ministers' switches and the password. A category is chosen on
// the left; an option page is stored when another category is chosen and
// when the window closes.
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
  static constexpr int Overview = 1, Statistics = 2, Ministers = 16, First_Strategy = 17;
  static constexpr int Summary_Count = 8;
  static constexpr int Grid_Rows = 13;
  static constexpr int Password_Box = 2;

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
  void Enable_All_Controls(bool enable) override;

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
};

// TDC_Dlg_Help: the in-game encyclopaedia. The player picks one of fourteen
// categories of game items; the window lists that category's items (all of
// them, or those the current empire has researched or reached) with their
// pictures and levels, and shows the highlighted item's report in a report
// container. Two panel buttons open the weapons grid and the game manual.
// Opened from the event log, the log opens again once it has closed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;
class TDC_Selection_List;
class TDC_Report_Container;

// One item of the shown category: its number in its data list, the current
// empire's level of it (0 where none applies) and its name.
struct THelp_Item {
  std::int32_t Id = 0;
  std::int32_t Level = 0;
  std::string Name;
};

class TDC_Dlg_Help : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Help";
  static constexpr const char* Prefix = "TDC_Dlg_Help";
  static constexpr const char* Categories_Name = "TDC_Dlg_Help.Categories List";
  static constexpr const char* Items_Name = "TDC_Dlg_Help.Items List";
  static constexpr const char* Container_Name = "TDC_Dlg_Help.Report Container";
  static constexpr const char* Manual_File = "OVXManual.pdf";
  static constexpr int Help_Section = 40;
  static constexpr int Category_Count = 14, Experience_Category = 4;
  static constexpr std::int32_t Weapons_Grid_Button = 19, Manual_Button = 20;
  static constexpr int Item_Font = 30;

  TDC_Dlg_Help(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Help() override;

  // ==== Overridden operations ====
  void Position_Contents() override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Enable_All_Controls(bool enable) override;

  // Marks the window as opened from the event log.
  void Set_Return_To_Log(bool flag) { f_return_to_log = flag; }
  bool Return_To_Log() const { return f_return_to_log; }

  // ==== Operations ====
  // Lists the items of category 1..14 and shows the first one's report.
  void Category_Chosen(std::int32_t category);
  // Shows the report of the highlighted item.
  void Item_Highlighted();
  void Draw_Item(std::int32_t n, std::int32_t x, std::int32_t y, bool highlighted);
  // Asks the desktop to open the manual of the program folder; a missing
  // manual or opener leaves everything as it was.
  static void Open_Manual();

  // ==== Readers ====
  std::int32_t Shown_Category() const { return f_category; }
  // The item of list entry n (1..count), following the sort.
  const THelp_Item* Listed_Item(std::int32_t n) const;
  TDC_Selection_List& Categories_List() { return *f_categories; }
  TDC_List& Items_List() { return *f_items; }
  TDC_Report_Container& Report_Container() { return *f_container; }
  // The items of the category for the current empire, in their source order.
  static std::vector<THelp_Item> Category_Items(std::int32_t category);

 private:
  void m_setup_frame();
  void m_setup_lists();

  std::unique_ptr<TDC_Selection_List> f_categories;
  std::unique_ptr<TDC_List> f_items;
  std::unique_ptr<TDC_Report_Container> f_container;
  std::vector<THelp_Item> f_entries;  // by running number, from 1 at 0
  std::int32_t f_category = 0;
  bool f_return_to_log = false;
  std::array<bool, 7> f_sheets_held{};
};

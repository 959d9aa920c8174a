// TDC_Dlg_Colonies: the window that lists colonies, one row per planet: the
// current player's own, or those of the empires it is friendly or hostile
// to, in thirteen views of the 41 data columns or the player's own layouts.
// A statistics panel sums up the player's colonies; its panel buttons scrap
// cargo of the selected colony, give it a colony type and go to it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "ui/toolkit/DC_Dlg_List_Window.h"

class TDC_Dlg_Select_Colony_Type;
class TSpace_Object;

class TDC_Dlg_Colonies : public TDC_Dlg_List_Window {
 public:
  static constexpr const char* Window_Name = "Dlg Colonies";
  static constexpr const char* Prefix = "TDC_Dlg_Colonies";
  static constexpr const char* Colony_Type_Name = "Dlg Select Colony Type";
  static constexpr int Help_Group = 5;
  static constexpr std::int32_t Column_Count = 41;
  static constexpr std::int32_t System_Column = 2, Picture_Column = 3, Name_Column = 4,
                                Type_Column = 6, Status_Column = 32, Owner_Column = 41;
  static constexpr std::int32_t Layout_Kind = 3, View_Count = 13, Mode_Count = 3;
  static constexpr std::int32_t Filter_Dialog_Kind = 3, Column_Dialog_Kind = 12;
  // Panel buttons.
  static constexpr std::int32_t Scrap_Button = 13, Colony_Type_Button = 14, Go_To_Button = 20;
  // The option-list answer of order entry that scraps the chosen cargo
  // items of an object at once, for their value to its owner.
  static constexpr std::uint8_t Scrap_Order_Kind = 49;

  // (object id, chosen cargo item ids): hands the chosen items to the main
  // screen's order entry.

  TDC_Dlg_Colonies(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Colonies() override;

  // ==== Overridden operations ====
  void Kill_Child_Control(const std::string& name) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Add_Rows(std::int32_t row_height) override;
  void Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width, std::int32_t top,
                 std::int32_t left, const std::string& text, std::int32_t column) override;
  void Row_Double_Clicked(std::int32_t object_id) override;

  // ==== The frame ====
  void Compute_General_Stats();
  // Buttons 13 and 14 act on own colonies only.
  void Enable_Buttons();
  void Open_Colony_Type();
  // The selected colony's system and sector become current and the main
  // screen selects it; the window closes.
  void Go_To_Selected();

  // ==== The table ====
  // The ids of the list mode's colonies, in the model's order.
  static void Collect_Ids(std::uint8_t mode, TLongintList& ids);
  void Fill_Row(std::int32_t row, TSpace_Object& object, bool own);
  // Whether the system grants the player ability 114 (explored systems
  // only); false outside the systems.
  bool Delivers(std::int32_t system) const;
  // The table's columns, views, widths and settings.
  static TList_Window_Layout List_Layout();

  // ==== Readers ====
  // The object ids of the rows in display order.
  std::vector<std::int32_t> Shown_Ids() const;
  TDC_Dlg_Select_Colony_Type* Colony_Type_Dialog() const { return f_colony_type.get(); }
  const std::string& Stat_Text(int n) const { return f_stat_texts.at(std::size_t(n)); }

 private:
  void m_setup_frame();
  void m_fill_delivery_flags();
  void m_colony_type_closed();
  void m_draw_statistics();
  void m_draw_picture(std::int32_t number, std::int32_t left, std::int32_t top);
  void m_fill_owner(std::int32_t row, std::uint16_t owner);
  void m_draw_owner(std::int32_t number, std::int32_t top, std::int32_t left, std::int32_t height);

  std::unique_ptr<TDC_Dlg_Select_Colony_Type> f_colony_type;
  std::vector<bool> f_delivers;              // by system id, 1-based
  std::array<std::string, 15> f_stat_texts;  // 1..14
  std::array<std::int32_t, 15> f_stat_widths{};
  bool f_planets_held = false;
};

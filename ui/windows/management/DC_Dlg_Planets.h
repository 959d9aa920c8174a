// TDC_Dlg_Planets: the table of the planets the current player knows, by
// one of eleven list modes, in six views or the player's own layouts, with
// statistics of the known galaxy and the player's colony ships; its one
// game action sends the nearest idle colony ship to colonise the selected
// planet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "ui/toolkit/DC_Dlg_List_Window.h"

class TSpace_Object;

// A colony ship under way to the planet it is to colonise.
struct TColonisation_Target {
  std::int32_t Ship_Id = 0, Target_Id = 0;
  std::string Ship_Name, Ship_Location, Arrival;
  std::int32_t Turns = 0;
};

class TDC_Dlg_Planets : public TDC_Dlg_List_Window {
 public:
  static constexpr const char* Window_Name = "Dlg Planets";
  static constexpr const char* Prefix = "TDC_Dlg_Planets";
  static constexpr int Help_Group = 55;
  static constexpr std::int32_t Column_Count = 21, Picture_Column = 3, Name_Column = 4,
                                Owner_Column = 19, Status_Column = 21;
  static constexpr std::int32_t Layout_Kind = 2, View_Count = 6, Mode_Count = 11;
  static constexpr std::int32_t Filter_Dialog_Kind = 2, Column_Dialog_Kind = 11;
  static constexpr std::int32_t Targeted_Mode = 9;
  // Panel buttons.
  static constexpr std::int32_t Send_Button = 13, Go_To_Button = 20;
  // A remembered owner's number in the owner cell is raised by this.
  static constexpr std::int32_t Remembered_Owner_Offset = 100;

  TDC_Dlg_Planets(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Planets() override;

  // ==== Overridden operations ====
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Add_Rows(std::int32_t row_height) override;
  void Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width, std::int32_t top,
                 std::int32_t left, const std::string& text, std::int32_t column) override;
  void Row_Double_Clicked(std::int32_t object_id) override;

  // ==== Colony ships ====
  void Load_Colony_Ships();
  // Gives the nearest idle colony ship that can settle the selected,
  // uncolonised planet the orders to go there and colonise it.
  void Send_Colony_Ship();
  // The idle ship nearest to the planet that can settle its type; 0 none.
  std::int32_t Nearest_Idle_Colony_Ship(const TSpace_Object& planet) const;
  void Go_To_Selected();
  // Shows the planet on the main screen and closes the window.
  void Go_To_Planet(std::int32_t id);

  // The table's columns, views, widths and settings.
  static TList_Window_Layout List_Layout();
  // The planets filter a list mode asks for.
  static int Mode_Category(int mode);

  // ==== Readers ====
  std::vector<std::int32_t> Shown_Ids() const;
  const std::vector<std::int32_t>& Colony_Ships() const { return f_colony_ships; }
  const std::vector<std::int32_t>& Idle_Colony_Ships() const { return f_idle_ships; }
  const std::vector<TColonisation_Target>& Targets() const { return f_targets; }
  std::int32_t Sent_Ship() const { return f_sent_ship; }
  const std::string& Stat_Text(int n) const { return f_stat_texts.at(std::size_t(n)); }

 private:
  void m_setup_frame();
  void m_compute_statistics();
  void m_compute_ship_statistics();
  void m_measure_statistics();
  void m_fill_row(std::int32_t row, TSpace_Object& planet);
  void m_fill_owner(std::int32_t row, TSpace_Object& planet);
  void m_draw_owner(const std::string& text, std::int32_t left, std::int32_t top,
                    std::int32_t height);
  const TColonisation_Target* m_target_of(std::int32_t planet) const;

  std::vector<std::int32_t> f_colony_ships, f_idle_ships;
  std::vector<TColonisation_Target> f_targets;
  std::int32_t f_sent_ship = 0;
  std::array<std::string, 11> f_stat_texts;  // 1..10
  std::array<std::int32_t, 11> f_stat_widths{};
  bool f_planets_held = false;
};

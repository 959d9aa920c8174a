// TDC_Dlg_Combat_Simulator_Space: the window in which the player tries
// vehicle designs against each other. It places new ships, unit groups and
// copies of stellar objects for four made-up empires in an empty sector of
// a real system, lets them be arranged into fleets and loaded with cargo,
// and hands the sector to a combat on screen, in the strategic window or in
// the background. Its Cancel removes all the simulation made and puts the
// game back as it was.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;
class TVehicle_Design;

// One statistics line: its label, count and the count as drawn.
struct TSimulator_Statistic {
  std::string Label;
  std::int32_t Count = 0;
  std::string Text;
};

// The two lists both simulators show side by side under their statistics:
// side 0 on the left, side 1 on the right, with help of kind 1 from the
// window's group. A list made is shown and a child of the window.
std::unique_ptr<TDC_List> Make_Simulator_List(TDisplay_Class& window, const char* name, int side,
                                              int help_group, int help);
void Place_Simulator_List(TDC_List* list, const TDisplay_Class& window, const char* name, int side);
void Enable_Simulator_List(TDC_List* list, bool enable);

class TDC_Dlg_Combat_Simulator_Space : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Simulator Space";
  static constexpr const char* Prefix = "TDC_Dlg_Combat_Simulator_Space";
  static constexpr const char* Designs_List_Name = "TDC_Dlg_Combat_Simulator_Space.Designs List";
  static constexpr const char* Vehicles_List_Name = "TDC_Dlg_Combat_Simulator_Space.Vehicles List";
  static constexpr const char* Fleet_Transfer_Name = "Dlg Fleet Transfer";
  static constexpr const char* Cargo_Name = "Dlg Transfer Cargo";
  static constexpr int Help_Group = 8;
  static constexpr std::int32_t First_Side_Button = 8, On_Screen_Button = 13, Strategic_Button = 14,
                                Add_Button = 16, Remove_Button = 17, Fleets_Button = 18,
                                Cargo_Button = 19, Background_Button = 20;
  // Item kinds of both lists.
  static constexpr int Label_Item = 1, Owner_Item = 2, Vehicle_Item = 3, Stellar_Item = 4;
  static constexpr int Statistic_Count = 8;
  // Close results as the designs window reads them.
  static constexpr std::int32_t On_Screen_Result = 2, Strategic_Result = 3, Cancel_Result = 4,
                                Background_Result = 5;

  TDC_Dlg_Combat_Simulator_Space(TXDirectX* direct_x, THost_Form* main_form);
  // The close result becomes the simulation's result.
  ~TDC_Dlg_Combat_Simulator_Space() override;

  // A fresh simulation: an empty object list, a place, the four empires,
  // who all know the place's system; the game as it stands is kept for the
  // Cancel. False, with a message, when no system has an empty sector.
  bool New_Simulation();
  // Nothing while a simulation's result is pending; else the first empty
  // sector of the current empire's home system, else of systems 1 on.
  // False when no system has one: the simulation then has no place.
  static bool Choose_Location();
  void Fill_Designs_List();
  void Fill_Vehicles_List();
  // The designs the empire may try: its own and those it knows, of empires
  // still in the game, ships, bases and units of capability 2; sorted by
  // their owners' full names, then their own names, letter case aside.
  static std::vector<const TVehicle_Design*> Get_Available_Designs(std::uint16_t empire);
  // What a right click on the list's item n shows: a design seen by the
  // current empire, a stellar object or a placed object with its owner;
  // nothing for headings and objects that are gone.
  std::optional<TReport_Request> Design_Item_Report(std::int32_t n) const;
  std::optional<TReport_Request> Vehicle_Item_Report(std::int32_t n) const;

  // ==== Overridden operations ====
  void Kill_Child_Control(const std::string& name) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Closing() override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;
  // The result the window closes with. Not the base's Set_Close_Result,
  // which only tells the window which bottom button closed it.
  void Set_Window_Result(std::int32_t result) { f_close_result = result; }

  // ==== Readers ====
  TDC_List& Designs_List() { return *f_designs; }
  TDC_List& Vehicles_List() { return *f_vehicles; }
  const TSimulator_Statistic& Statistic(int n) const { return f_statistics.at(std::size_t(n)); }
  // The side whose empire receives added objects, 1..4.
  int Chosen_Side() const;
  TDisplay_Class* Open_Fleet_Transfer() const { return f_fleet_transfer.get(); }
  TDisplay_Class* Open_Cargo() const { return f_cargo.get(); }

 private:
  void m_build_controls();
  void m_set_help_regions();
  void m_add_selected(std::uint16_t empire);
  std::int32_t m_add_ship(const TVehicle_Design& design, std::uint16_t empire);
  std::int32_t m_add_unit(const TVehicle_Design& design, std::uint16_t empire);
  std::int32_t m_add_stellar_copy(std::int32_t object_id, std::uint16_t empire);
  void m_remove_selected();
  void m_open_fleet_transfer(std::uint16_t empire);
  void m_open_cargo();
  void m_cancel_simulation();
  void m_count(std::uint8_t kind, const class TSpace_Object& object);
  void m_finish_statistics();
  void m_draw_design_item(std::int32_t x, std::int32_t y, bool selected, const std::string& text,
                          const std::string& key);
  void m_draw_vehicle_item(std::int32_t x, std::int32_t y, bool selected, const std::string& text,
                           const std::string& key);
  void m_draw_owner(std::int32_t x, std::int32_t y, std::int32_t value);

  std::unique_ptr<TDC_List> f_designs, f_vehicles;
  std::unique_ptr<TDisplay_Class> f_fleet_transfer, f_cargo;
  std::array<TSimulator_Statistic, Statistic_Count + 1> f_statistics;  // 1..8
  bool f_planets_loaded = false;
};

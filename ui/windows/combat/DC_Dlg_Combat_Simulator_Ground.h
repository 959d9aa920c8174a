// TDC_Dlg_Combat_Simulator_Ground: the window in which the player tries a
// ground combat on a copy of a known planet. The copy stands in an empty
// sector of a real system, colonised by the first made-up empire at its
// full population; the player loads defenders and attackers onto it
// through the cargo dialog and hands it to a ground combat on screen, in
// the strategic window or in the background. Its Cancel removes the copy
// and the made-up empires and puts the game back as it was.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/toolkit/DC_Dlg_Base_Main.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"

class TDC_List;

class TDC_Dlg_Combat_Simulator_Ground : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Simulator Ground";
  static constexpr const char* Prefix = "TDC_Dlg_Combat_Simulator_Ground";
  static constexpr const char* Planets_List_Name = "TDC_Dlg_Combat_Simulator_Ground.Planets List";
  static constexpr const char* Items_List_Name = "TDC_Dlg_Combat_Simulator_Ground.Items List";
  static constexpr const char* Cargo_Name = "Dlg Transfer Cargo";
  static constexpr int Help_Group = 7;
  static constexpr std::int32_t On_Screen_Button = 8, Strategic_Button = 9, Use_Planet_Button = 11,
                                Defenders_Button = 12, Attackers_Button = 13,
                                Background_Button = 14;
  static constexpr int Statistic_Count = 5;
  static constexpr std::int32_t On_Screen_Result = 2, Strategic_Result = 3, Cancel_Result = 4,
                                Background_Result = 5;
  // Empire numbers a ground simulation can hold: the 24 slots and the
  // simulators' four above them.
  static constexpr int Empire_Flags = 28;

  TDC_Dlg_Combat_Simulator_Ground(TXDirectX* direct_x, THost_Form* main_form);
  // The close result becomes the simulation's result.
  ~TDC_Dlg_Combat_Simulator_Ground() override;

  // A fresh simulation: a place, the four empires, the game kept for the
  // Cancel. False, with a message, when no system has an empty sector.
  bool New_Simulation();
  void Delete_Simulation_Planet();
  void Fill_Planets_List();
  void Fill_Items_List();
  void Update_Buttons();
  // Copies the planet to the simulation's place, colonised by the first
  // simulator empire at the planet's full population; any earlier copy
  // goes first. Nothing is made for a planet that does not exist.
  void Use_Planet(std::int32_t planet_id);
  // What a right click on the list's item n shows: a planet seen by the
  // current empire; on the items list, seen as the copy's owner, the copy,
  // or its population's race, facility or unit there. Nothing for an item
  // that is gone.
  std::optional<TReport_Request> Planet_Item_Report(std::int32_t n) const;
  std::optional<TReport_Request> Cargo_Item_Report(std::int32_t n) const;

  // ==== Overridden operations ====
  void Kill_Child_Control(const std::string& name) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  bool Validate_Input() override;
  void Closing() override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;
  // The result the window closes with. Not the base's Set_Close_Result,
  // which only tells the window which bottom button closed it.
  void Set_Window_Result(std::int32_t result) { f_close_result = result; }

  // ==== Readers ====
  TDC_List& Planets_List() { return *f_planets; }
  TDC_List& Items_List() { return *f_items; }
  const TSimulator_Statistic& Statistic(int n) const { return f_statistics.at(std::size_t(n)); }
  TDisplay_Class* Open_Cargo() const { return f_cargo.get(); }

 private:
  void m_build_controls();
  void m_open_cargo(bool defenders);
  void m_draw_planet_item(std::int32_t x, std::int32_t y, bool selected, const std::string& key);
  void m_draw_cargo_item(std::int32_t x, std::int32_t y, std::int32_t width,
                         const std::string& text, const std::string& key);

  std::unique_ptr<TDC_List> f_planets, f_items;
  std::unique_ptr<TDisplay_Class> f_cargo;
  std::array<TSimulator_Statistic, Statistic_Count + 1> f_statistics;  // 1..5
  bool f_sheets_loaded = false;
};

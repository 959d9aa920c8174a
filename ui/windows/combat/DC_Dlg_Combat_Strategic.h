// TDC_Dlg_Combat_Strategic: the full-screen window that fights a combat
// without the 3-D scene: the overview map of the combat area, the empires
// present, cards of the attackers' and the defenders' pieces, and fixed
// steps of combat time at a speed the player chooses, from start to the
// end, when the window may be closed. A planet given sets up its ground
// combat; otherwise the space combat at the system's sector.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TCombat_Draw_Object;
class TCombat_Presenter;
class TDC_Image_List;
class TSpace_Object;
class TXDirectDrawSurface;

// One piece card.
struct TStrategic_Piece_Card {
  std::int32_t Object_Id = 0, Piece_Id = 0;
  std::uint8_t Object_Kind = 0;
  std::int32_t Line_Count = 0;  // 0 to 4
  std::array<std::string, 4> Name_Lines;
  std::array<std::int32_t, 4> Line_Widths{};
  std::uint16_t Owner = 0;
  std::int32_t Portrait = 0;  // 1-based into the portraits, 0 none
};

// A portrait surface and the file it was made from.
struct TStrategic_Portrait {
  std::string File;
  std::unique_ptr<TXDirectDrawSurface> Surface;
};

class TDC_Dlg_Combat_Strategic : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Strategic";
  static constexpr const char* Prefix = "TDC_Dlg_Combat_Strategic";
  static constexpr const char* Attackers_Name = "TDC_Dlg_Combat_Strategic.Attackers List";
  static constexpr const char* Defenders_Name = "TDC_Dlg_Combat_Strategic.Defenders List";
  static constexpr const char* Portrait_Name =
      "TDC_Dlg_Combat_Strategic_f_arr_srf_portrait_bitmap_";
  static constexpr int Help_Section = 10;
  static constexpr std::int32_t First_Speed_Button = 10, Last_Speed_Button = 15;
  static constexpr std::int32_t Start_Button = 18, Pause_Button = 19, Resume_Button = 20;
  static constexpr double Step_Ms = 50;
  static constexpr std::int32_t Map_Left = 328, Map_Top = 7, Map_Width = 689, Map_Height = 277;
  static constexpr std::int32_t Attackers_Left = 22, Defenders_Left = 402, Lists_Top = 344;
  static constexpr std::int32_t List_Width = 369, List_Height = 399;
  static constexpr std::int32_t Card_Width = 111, Card_Height = 64, Card_Gap = 3;
  static constexpr std::int32_t Bar_Segments = 24;

  TDC_Dlg_Combat_Strategic(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Combat_Strategic() override;

  void Set_Combat(std::int32_t planet, std::int32_t system, bool simulation, std::int32_t sector);
  void Start_Combat();
  void End_Combat();
  void Rebuild_Piece_Lists();

  bool Load_Surfaces() override;
  void Timer_Step(double elapsed) override;
  void Panel_Button_Clicked(std::int32_t button) override;
  void Position_Contents() override;
  void Draw_Contents() override;
  void Enable_All_Controls(bool enable) override;

  void Draw_Piece_Card(std::int32_t column, bool selected, std::int32_t entry, std::int32_t x,
                       std::int32_t y);
  void Piece_Card_Clicked(std::int32_t entry, std::int32_t button);
  // The lit segments of a bar of 24 for the value against its maximum.
  static std::int32_t Status_Bar_Lit(double current, double maximum);
  void Draw_Status_Bar(double current, double maximum, std::int32_t style, std::int32_t y,
                       std::int32_t x);
  // The portrait of that file: one made before from the same file (letter
  // case aside), else a new one; 0 when the file does not exist.
  std::int32_t Portrait_For(const std::string& file);
  // The combat ran to its end.
  bool Finished() const;
  bool Ground() const { return f_ground; }
  // The present pieces with a game object.
  static std::int32_t Count_Present_Pieces();

  std::uint8_t f_saved_speed = 4;
  std::unique_ptr<TDC_Image_List> f_attackers, f_defenders;
  std::vector<TStrategic_Piece_Card> f_entries;  // entry n at n - 1
  std::vector<TStrategic_Portrait> f_portraits;  // portrait n at n - 1
  std::int32_t f_system = 0, f_sector = 0, f_planet = 0;
  bool f_simulation = false, f_ground = false;
  bool f_running = false, f_combat_open = false, f_end_shown = false;
  std::int32_t f_shown_piece_count = 0;
  std::int32_t f_steps_per_tick = 1;

 private:
  void Setup_Frame();
  void Setup_Panel_Buttons();
  std::unique_ptr<TDC_Image_List> Make_List(const char* name, std::int32_t left, int help);
  void Place_Lists();
  void Free_Portraits();
  void Add_Card(const TCombat_Draw_Object& piece, const TSpace_Object& object);
  void Show_End();
  void Draw_Empires(std::int32_t& rows);
  void Draw_Clock_And_State(std::int32_t rows);
  std::unique_ptr<TCombat_Presenter> f_previous_presenter;
};

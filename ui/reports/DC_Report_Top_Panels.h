// The seven top report panels the sector list shows alone: the 492 x 140
// headline of a fleet, ship, planet, unit group, other space object, or a
// space or ground combat piece, with its background, portrait, owner's
// emblem and name, a refresh timer and a click that asks for the full
// report. Their rows of values belong to the report panels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/Display_Class.h"

class TXDirectDrawSurface;

// What a top panel class is: its name (the surface names start with it),
// background file (empty: chosen by kind), report kind opened by a click,
// refresh period and whether the combat-piece rules apply.
struct TReport_Top_Class {
  std::string Class_Name;
  std::string Background_File;
  std::uint8_t Report_Kind = 19;
  double Refresh_Period = 500;
  bool Combat_Piece = false;
};

class TDC_Report_Top_Base : public TDisplay_Class {
 public:
  static constexpr std::int32_t Width = 492, Height = 140;
  // The report request of a click when the open-through-main-screen flag is
  // set (or for a combat piece); does nothing while unset.
  static std::function<void(const TReport_Request&)> Main_Screen_Report_Opener;
  // The sector list is asked to reload when the shown object has vanished.
  static std::function<void()> Vanished_Object_Reload;

  TDC_Report_Top_Base(TXDirectX* direct_x, THost_Form* main_form, TReport_Top_Class what);
  ~TDC_Report_Top_Base() override;

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }
  bool Load_Surfaces() override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t&, std::uint8_t) override { return false; }
  void Draw_Control() override;
  void Position_Children() override {}
  void Timer_Step(double elapsed) override;

  void Set_Name_And_Position(const std::string& name, std::int32_t left, std::int32_t top);
  void Refresh() { Update_Values(); }
  void Open_Report(const TReport_Request& request);
  const TReport_Top_Class& Class() const { return f_class; }

  // Re-reads the shown values; false when the object has vanished.
  virtual bool Read_Values() = 0;
  void Update_Values();
  // The click's report request.
  virtual TReport_Request Click_Request() const;

  std::unique_ptr<TXDirectDrawSurface> f_background, f_portrait;
  std::string f_background_path, f_portrait_path;
  std::uint16_t f_viewing_player = 0, f_viewer_alliance = 0;
  std::int32_t f_object_id = 0;
  std::uint16_t f_owner = 0, f_owner_alliance = 0;
  std::uint8_t f_visibility = 1;
  bool f_full_view = false, f_no_click = false;
  std::int32_t f_display_mode = 0;
  bool f_open_through_main_screen = false;
  double f_refresh_time = 0;
  std::int32_t f_system = 0, f_sector = 0;
  std::string f_name;
  std::int32_t f_name_height = 0, f_name_width = 0;
  std::int32_t f_update_count = 0;

 protected:
  void Set_Viewer(std::uint16_t player, bool full_view);
  void Set_Owner(std::uint16_t owner);
  void Load_Portrait(const std::string& path);
  bool Load_Background(const std::string& path);
  void Measure_Name();

 private:
  TReport_Top_Class f_class;
};

class TDC_Report_Fleet_Top : public TDC_Report_Top_Base {
 public:
  TDC_Report_Fleet_Top(TXDirectX* direct_x, THost_Form* main_form);
  void Set_Object(std::uint16_t player, std::uint16_t owner, std::int32_t, std::int32_t fleet_id,
                  std::int32_t location, std::int32_t system, bool full_view);
  bool Read_Values() override;
  TReport_Request Click_Request() const override;
  std::int32_t f_fleet_id = 0;
};

// The ship, planet and unit-group panels: one space object of a kind.
class TDC_Report_Object_Top : public TDC_Report_Top_Base {
 public:
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t, std::int32_t,
                  std::int32_t object_id);
  bool Read_Values() override;

 protected:
  using TDC_Report_Top_Base::TDC_Report_Top_Base;
};

class TDC_Report_Ship_Top : public TDC_Report_Object_Top {
 public:
  TDC_Report_Ship_Top(TXDirectX* direct_x, THost_Form* main_form);
};
class TDC_Report_Planet_Top : public TDC_Report_Object_Top {
 public:
  TDC_Report_Planet_Top(TXDirectX* direct_x, THost_Form* main_form);
};
class TDC_Report_UnitGroup_Top : public TDC_Report_Object_Top {
 public:
  TDC_Report_UnitGroup_Top(TXDirectX* direct_x, THost_Form* main_form);
};

class TDC_Report_Generic_Top : public TDC_Report_Object_Top {
 public:
  TDC_Report_Generic_Top(TXDirectX* direct_x, THost_Form* main_form);
  void Set_Object(std::uint16_t player, std::uint16_t owner, std::int32_t, std::int32_t,
                  std::int32_t object_id, std::int32_t location, std::int32_t system,
                  bool full_view);
};

class TDC_Report_CombatPiece_Top : public TDC_Report_Top_Base {
 public:
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t, std::int32_t piece_id);
  bool Read_Values() override;
  TReport_Request Click_Request() const override;

 protected:
  using TDC_Report_Top_Base::TDC_Report_Top_Base;
};

class TDC_Report_CombatPiece_Space_Top : public TDC_Report_CombatPiece_Top {
 public:
  TDC_Report_CombatPiece_Space_Top(TXDirectX* direct_x, THost_Form* main_form);
};
class TDC_Report_CombatPiece_Ground_Top : public TDC_Report_CombatPiece_Top {
 public:
  TDC_Report_CombatPiece_Ground_Top(TXDirectX* direct_x, THost_Form* main_form);
};

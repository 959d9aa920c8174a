// The seven top report panels the sector list shows alone: the 492 x 140
// headline of a fleet, ship, planet, unit group, other space object, or a
// space or ground combat piece, with its background, portrait, owner's
// emblem, status icons and name, a refresh timer and a click that asks for
// the full report, and each kind's rows of values.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "rules/GeneralReports.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/Display_Class.h"

class TFleet;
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

// One value text a top panel draws: its font of the main fonts, the
// height it was fitted to (0: the font's own), its colour (the font's own
// unless set), where it starts and the text.
struct TTop_Panel_Text {
  int Font = 38;
  std::int32_t Height = 0;
  bool Own_Colour = true;
  std::uint32_t Colour = 0;
  std::int32_t X = 0, Y = 0;
  std::string Text;
};

// The owner's emblem as a panel draws it: whether it is drawn, the empire
// and alliance whose bitmaps stand there and whether each is framed.
struct TTop_Emblem {
  bool Shown = false;
  std::uint16_t Owner = 0, Alliance = 0;
  bool Framed = false;
};

class TDC_Report_Top_Base : public TDisplay_Class {
 public:
  static constexpr std::int32_t Width = 492, Height = 140;
  static constexpr int Name_Font = 37, Value_Font = 38;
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
  // Through the main screen when the flag is set (or for a combat piece),
  // else through the report panel that holds this panel.
  void Open_Report(const TReport_Request& request);
  const TReport_Top_Class& Class() const { return f_class; }
  // The empire's alliance; 0 for none or an empire that does not exist.
  static std::uint16_t Alliance_Of(std::int32_t empire);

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
  // The wrapped name form: the height it measured.
  bool f_wrapped_name = false;
  std::int32_t f_wrapped_name_height = 0;
  std::int32_t f_update_count = 0;
  bool f_details = false;
  TStatus_Icons f_status_icons{};
  // The value texts as the last Update_Values measured them.
  std::vector<TTop_Panel_Text> f_texts;

  // Whether the owner's emblem and the status icons are drawn now, and
  // which emblem.
  virtual bool Shows_Emblem() const { return true; }
  virtual bool Shows_Status_Icons() const { return false; }
  virtual TTop_Emblem Emblem() const;

 protected:
  // Drawn after the portrait, and after the texts.
  virtual void Draw_Picture(std::int32_t, std::int32_t) {}
  virtual void Draw_Extras(std::int32_t, std::int32_t) {}
  // The status icons' help areas (group 111) placed like the icons.
  void Add_Status_Icon_Regions();
  // A text of the value font (or another) at a column: centred on x,
  // starting at x, or ending at x; fitted to fit_width when above 0.
  enum class TText_Align { Centre, Left, Right };
  TTop_Panel_Text Place_Text(const std::string& text, TText_Align align, std::int32_t x,
                             std::int32_t row, std::int32_t fit_width, int font = Value_Font);
  // The longest front part that stays within the width less the margin.
  std::string Truncate_Text(const std::string& text, std::int32_t width, int font = Value_Font);

  void Set_Viewer(std::uint16_t player, bool full_view);
  void Set_Owner(std::uint16_t owner);
  void Load_Portrait(const std::string& path);
  bool Load_Background(const std::string& path);
  void Measure_Name();
  void Draw_Emblem(std::int32_t x, std::int32_t y);
  void Draw_Texts(std::int32_t x, std::int32_t y);

 private:
  TReport_Top_Class f_class;
};

// The headline of one fleet of an empire: its insignia, status icons, name,
// formations and six summaries over its members. Viewing it never changes
// the fleet.
class TDC_Report_Fleet_Top : public TDC_Report_Top_Base {
 public:
  TDC_Report_Fleet_Top(TXDirectX* direct_x, THost_Form* main_form);
  // Viewing player, owner, no click, the fleet, two values that are not
  // used, full view. Without the owner's fleet the panel stays empty.
  void Set_Object(std::uint16_t player, std::uint16_t owner, std::int32_t no_click,
                  std::int32_t fleet_id, std::int32_t, std::int32_t, bool full_view);
  bool Read_Values() override;
  TReport_Request Click_Request() const override;
  bool Shows_Emblem() const override { return false; }
  bool Shows_Status_Icons() const override { return f_found; }

  std::int32_t f_fleet_id = 0;
  bool f_found = false;

 protected:
  void Draw_Picture(std::int32_t x, std::int32_t y) override;

 private:
  void Measure_Texts(const TFleet& fleet);
};

// The ship, planet and unit-group panels: one space object of a kind.
class TDC_Report_Object_Top : public TDC_Report_Top_Base {
 public:
  // Viewing player, full view, no click, an unused value, the object.
  virtual void Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click, std::int32_t,
                          std::int32_t object_id) = 0;

 protected:
  using TDC_Report_Top_Base::TDC_Report_Top_Base;
};

// What the planet panel reads of its planet, live or from its replay copy.
struct TPlanet_Top_Values {
  std::uint16_t Owner = 0;
  std::int32_t System = 0, Sector = 0;
  std::uint8_t Visibility = 1;
  std::string Picture_File, Portrait_File;
  std::string Name, Physical_Type, Size, Atmosphere, Condition;
  // The live planet's condition colour; the replay keeps none.
  bool Condition_Colour_Set = false;
  std::uint32_t Condition_Colour = 0;
  std::array<std::string, 3> Resources;
  bool Has_Colony = false;
  std::string Colony_Name, Population;
  // Whom the current empire last saw owning the planet; 0 none.
  std::uint16_t Remembered_Owner = 0;
  // The current empire has population or units in the planet's cargo.
  bool Holds_Current_Empire_Items = false;
};

// The headline of a planet: its physical values and resources for everyone
// who sees it, its colony's name, population and output by what the viewer
// may see, and the owner the viewer remembers of a planet it sees partly.
class TDC_Report_Planet_Top : public TDC_Report_Object_Top {
 public:
  TDC_Report_Planet_Top(TXDirectX* direct_x, THost_Form* main_form);
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click, std::int32_t,
                  std::int32_t planet_id) override;
  bool Read_Values() override;
  TReport_Request Click_Request() const override;
  bool Shows_Status_Icons() const override;
  TTop_Emblem Emblem() const override;

  TPlanet_Top_Values f_values;
  // The production as it reaches the owner, and the net output kept since
  // Set_Object.
  TFive_Reals f_production{};
  std::array<double, 3> f_net_resources{};
  std::uint16_t f_remembered_owner = 0, f_remembered_alliance = 0;
  bool f_found = false;

 private:
  bool Read_Planet(TPlanet_Top_Values& values) const;
  void Read_Production();
  void Measure_Texts();
  void Rebuild_Help_Regions();
  bool Replay() const { return f_display_mode == 14; }
};

// What the ship and unit group panels read of their object, live or from
// its replay copy.
struct TVehicle_Top_Values {
  std::uint16_t Owner = 0;
  std::int32_t System = 0, Sector = 0;
  std::uint8_t Visibility = 1;
  std::string Picture_File, Portrait_File;
  std::string Name, Design_Name, Vehicle_Size_Name, Size_Text, Design_Type_Name;
  std::string Movement, Cargo, Second_Cargo, Crew, Orders;
  std::int32_t Maximum_Structure = 0, Damage = 0;
  std::uint16_t Crew_Race = 0;
  bool In_Scan_Range = false, Blocks_Scans = false, Mothballed = false;
};

// The twins: the headline of a ship or of a unit group, with the details
// the viewer may see, the damage, orders and net resource output.
class TDC_Report_Vehicle_Top : public TDC_Report_Object_Top {
 public:
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click, std::int32_t,
                  std::int32_t object_id) override;
  bool Read_Values() override;

  // Whether the details are shown: to the owner and in full view, and of
  // an object in the viewer's scan range that does not block scans.
  static bool Details_Rule(bool own_or_full_view, bool in_scan_range, bool blocks_scans);
  // D x 100 / M truncated, at least 1 for any damage; 0 when M is 0.
  static std::int32_t Damage_Percent(std::int32_t damage, std::int32_t maximum);

  TVehicle_Top_Values f_values;
  std::array<double, 3> f_net_resources{};
  std::int32_t f_damage_percent = 0;
  bool f_found = false;

 protected:
  TDC_Report_Vehicle_Top(TXDirectX* direct_x, THost_Form* main_form, TReport_Top_Class what,
                         bool ship);
  bool Shows_Emblem() const override { return f_visibility == 3; }
  bool Shows_Status_Icons() const override;
  void Draw_Extras(std::int32_t x, std::int32_t y) override;

 private:
  bool Read_Object(TVehicle_Top_Values& values) const;
  void Measure_Texts();
  void Rebuild_Help_Regions();
  bool Replay() const { return f_display_mode == 14; }

  bool f_ship;
};

class TDC_Report_Ship_Top : public TDC_Report_Vehicle_Top {
 public:
  TDC_Report_Ship_Top(TXDirectX* direct_x, THost_Form* main_form);
};
class TDC_Report_UnitGroup_Top : public TDC_Report_Vehicle_Top {
 public:
  TDC_Report_UnitGroup_Top(TXDirectX* direct_x, THost_Form* main_form);
};

// One entry of the generic panel's text table: the text, the width it was
// measured at and the font height it was fitted to.
struct TGeneric_Top_Entry {
  std::string Text;
  std::int32_t Width = 0, Height = 0;
};

// The headline of every object without a panel of its own (a star, warp
// point, storm, comet, asteroid field, the kinds 9, 11 and 12) and of a
// whole star system: a background, help regions and rows of values by kind,
// all drawn from one table of 25 texts.
class TDC_Report_Generic_Top : public TDC_Report_Object_Top {
 public:
  static constexpr int Entry_Count = 25;
  // The form: nothing, a star system, a space object.
  enum : std::uint8_t { Form_None = 0, Form_System = 1, Form_Object = 2 };

  TDC_Report_Generic_Top(TXDirectX* direct_x, THost_Form* main_form);
  // The object form for a caller that knows only the object.
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click, std::int32_t,
                  std::int32_t object_id) override;
  // Viewing player, the owner for the request, no click, an unused value,
  // the object, its sector and system, full view.
  void Set_Object(std::uint16_t player, std::uint16_t owner, std::int32_t no_click, std::int32_t,
                  std::int32_t object_id, std::int32_t location, std::int32_t system,
                  bool full_view);
  // The star-system form: its picture, name and description.
  void Set_System(std::uint16_t player, std::uint16_t owner, std::int32_t system_id,
                  bool full_view);
  bool Read_Values() override;
  TReport_Request Click_Request() const override;
  bool Shows_Emblem() const override { return f_form == Form_Object; }
  // The kind layout (1..8) of an object's kind code; 0 for a kind with a
  // panel of its own.
  static std::uint8_t Layout_Of_Kind(std::uint8_t kind);
  // Where the description is wrapped in a layout (left, top, width, height).
  static RECT Description_Box(std::uint8_t form, std::uint8_t layout);

  std::uint8_t f_form = Form_None, f_layout = 0, f_kind = 0;
  std::uint16_t f_given_owner = 0;
  std::int32_t f_system_id = 0;
  std::array<TGeneric_Top_Entry, Entry_Count + 1> f_entries{};  // 1..25

 protected:
  void Draw_Extras(std::int32_t x, std::int32_t y) override;

 private:
  bool Read_System();
  bool Read_Object();
  void Add_Kind_Regions(std::uint8_t kind);
  void Measure_Entries();
  // The kind's values as texts placed in the panel.
  void Place_Entries();
  bool Replay() const { return f_display_mode == 14; }
};

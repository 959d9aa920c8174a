// The composite report shells: a report of an object on the map or in
// combat made of its top panel and, 139 pixels below it, its bottom panel.
// A shell creates, places, fills and frees its two panels and draws nothing
// of its own; both panels move with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/reports/DC_Report_Base.h"
#include "ui/reports/DC_Report_Bottom_Panels.h"
#include "ui/reports/DC_Report_Combatant_Bottom.h"
#include "ui/reports/DC_Report_Combatant_Top.h"
#include "ui/reports/DC_Report_Fleet_Bottom.h"
#include "ui/reports/DC_Report_Generic_Bottom.h"
#include "ui/reports/DC_Report_Planet_Bottom.h"
#include "ui/reports/DC_Report_Ship_Bottom.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/reports/DC_Report_UnitGroup_Bottom.h"
#include "ui/reports/DC_Report_Unit_Bottom.h"
#include "ui/reports/DC_Report_Unit_Top.h"

class TDC_Report_Shell : public TDC_Report_Base {
 public:
  static constexpr std::int32_t Bottom_Offset = 139;
  // The flag the top panels are shown with inside a report: a click on
  // them does nothing.
  static constexpr std::int32_t Top_No_Click = 1;

  // The top panel and the bottom panel's control names.
  struct TNames {
    const char* Shell;
    const char* Top;
    const char* Bottom;
  };

  TDC_Report_Shell(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form,
                   const TNames& names);
  // The top panel goes first, then the bottom panel.
  ~TDC_Report_Shell() override;

  std::string Get_Background_File() override { return std::string(); }
  // The top panel at the shell's corner, the bottom panel 139 below.
  void Position_Children() override;

  TDC_Report_Top_Base* Top_Panel() const { return f_top_panel.get(); }
  TDC_Report_Bottom_Base* Bottom_Panel() const { return f_bottom_panel.get(); }
  const TNames& Names() const { return f_names; }

 protected:
  // Creates the top panel, stores it and places it; the caller fills it and
  // then attaches it.
  template <typename T>
  T& Create_Top_Panel() {
    auto panel = std::make_unique<T>(f_direct_x, f_main_form);
    T& top = *panel;
    f_top_panel = std::move(panel);
    top.Set_Name_And_Position(f_names.Top, f_left, f_top);
    return top;
  }
  void Attach_Top_Panel();
  // Creates, places, fills and attaches the bottom panel.
  template <typename T>
  void Show_Bottom_Panel(const TReport_Request& values) {
    f_bottom_panel = std::make_unique<T>(f_direct_x, f_main_form);
    Attach_Bottom_Panel(values);
  }

 private:
  void Attach_Bottom_Panel(const TReport_Request& values);

  TNames f_names;
  std::unique_ptr<TDC_Report_Top_Base> f_top_panel;
  std::unique_ptr<TDC_Report_Bottom_Base> f_bottom_panel;
};

// The shells of one space object (or a unit in a carrier's cargo), shown
// by viewer, Show_All, the object's id and its second key.
template <typename Top, typename Bottom>
class TDC_Report_Object_Shell : public TDC_Report_Shell {
 public:
  TDC_Report_Object_Shell(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form,
                          const TNames& names)
      : TDC_Report_Shell(direct_x, owner_window, main_form, names) {}

  void Show_Object(std::uint16_t viewer, bool show_all, std::int32_t item_id,
                   std::uint16_t item_key) {
    Create_Top_Panel<Top>().Set_Object(viewer, show_all, Top_No_Click, item_key, item_id);
    Attach_Top_Panel();
    TReport_Request values;
    values.Viewing_Empire = viewer;
    values.Flag = show_all;
    values.Object_Id = item_id;
    values.Word_Value = item_key;
    Show_Bottom_Panel<Bottom>(values);
  }
  void Show_Route(const TReport_Route& route) {
    const TReport_Request& r = route.Request;
    Show_Object(r.Viewing_Empire, r.Flag != 0, r.Object_Id, r.Word_Value);
  }
};

class TDC_Report_Planet
    : public TDC_Report_Object_Shell<TDC_Report_Planet_Top, TDC_Report_Planet_Bottom> {
 public:
  TDC_Report_Planet(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
};

class TDC_Report_Ship
    : public TDC_Report_Object_Shell<TDC_Report_Ship_Top, TDC_Report_Ship_Bottom> {
 public:
  TDC_Report_Ship(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
};

class TDC_Report_UnitGroup
    : public TDC_Report_Object_Shell<TDC_Report_UnitGroup_Top, TDC_Report_UnitGroup_Bottom> {
 public:
  TDC_Report_UnitGroup(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
};

// A unit: the carrier as the object, the unit's cargo item id as the key.
class TDC_Report_Unit
    : public TDC_Report_Object_Shell<TDC_Report_Unit_Top, TDC_Report_Unit_Bottom> {
 public:
  TDC_Report_Unit(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
};

class TDC_Report_Fleet : public TDC_Report_Shell {
 public:
  TDC_Report_Fleet(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  void Show_Fleet(std::uint16_t viewer, std::uint16_t subject, bool show_all, std::int32_t extra_a,
                  std::int32_t extra_b, std::int32_t fleet_id);
  void Show_Route(const TReport_Route& route);
};

// Every other space object, or a whole star system.
class TDC_Report_Generic : public TDC_Report_Shell {
 public:
  TDC_Report_Generic(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  // The top panel keeps its click in this form: it opens the system.
  void Show_System(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                   std::int32_t system_id);
  // extra_a and extra_b: the object's sector and system.
  void Show_Space_Object(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                         std::int32_t extra_a, std::int32_t extra_b, std::int32_t object_id,
                         std::uint16_t item_key);
  void Show_Route(const TReport_Route& route);
};

// A piece of a space or a ground combat.
template <typename Top, typename Bottom>
class TDC_Report_Piece_Shell : public TDC_Report_Shell {
 public:
  TDC_Report_Piece_Shell(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form,
                         const TNames& names)
      : TDC_Report_Shell(direct_x, owner_window, main_form, names) {}

  void Show_Piece(std::uint16_t viewer, bool show_all, std::int32_t piece_id) {
    Create_Top_Panel<Top>().Set_Object(viewer, show_all, Top_No_Click, piece_id);
    Attach_Top_Panel();
    TReport_Request values;
    values.Viewing_Empire = viewer;
    values.Flag = show_all;
    values.Object_Id = piece_id;
    Show_Bottom_Panel<Bottom>(values);
  }
  void Show_Route(const TReport_Route& route) {
    const TReport_Request& r = route.Request;
    Show_Piece(r.Viewing_Empire, r.Flag != 0, r.Object_Id);
  }
};

class TDC_Report_CombatPiece_Space
    : public TDC_Report_Piece_Shell<TDC_Report_CombatPiece_Space_Top,
                                    TDC_Report_CombatPiece_Space_Bottom> {
 public:
  TDC_Report_CombatPiece_Space(TXDirectX* direct_x, TDisplay_Class* owner_window,
                               THost_Form* main_form);
};

class TDC_Report_CombatPiece_Ground
    : public TDC_Report_Piece_Shell<TDC_Report_CombatPiece_Ground_Top,
                                    TDC_Report_CombatPiece_Ground_Bottom> {
 public:
  TDC_Report_CombatPiece_Ground(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                THost_Form* main_form);
};

// TDC_Main_Ship_List: the sector list at the bottom of the main screen: what
// the current player sees in the current sector (own fleets as one item
// each), a multiple selection handed to the orders panel, the top report of
// one item shown alone, the combat pieces during a combat, the six control
// buttons, the deferred reload, refresh and selection, and the order-path
// preview the system view draws.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Depth_Sort.h"
#include "game/main/DC_Main_Panel.h"
#include "ui/reports/DC_Report_Container.h"

class TDC_Button;
class TDC_Image_List;
class TDC_Report_Top_Base;
class TOrders_List;

// One listed item.
struct TList_Element_Rec {
  std::int32_t Object_Id = 0;  // 0 for a fleet item
  std::uint16_t Fleet_Id = 0;  // 0 unless a fleet item
  std::uint8_t Kind = 0;       // space-object kind; 0 for fleets and combat pieces
  std::string Name;
  std::int32_t Name_Width = 0, Name_Height = 0;
  std::int16_t Owner = 0, Alliance = 0;
  std::int32_t Portrait = 0;  // 1-based into the portraits; 0 none
  std::uint8_t Selected = 0;
  bool operator==(const TList_Element_Rec&) const = default;
};

// One piece of the order-path preview: a marker at a sector (kind 1) or a
// line between two sectors of one system (kind 2), with the turn in which
// it is reached (0 this turn).
struct TOrder_Path_Segment_Rec {
  std::uint8_t Kind = 0;
  std::int32_t System = 0;
  std::int32_t First_Sector = 0, Second_Sector = 0;
  std::int32_t Turn = 0;
  float Marker_Size = 0;
  bool operator==(const TOrder_Path_Segment_Rec&) const = default;
};

// What the preview walks: the shown fleet or object.
struct TOrder_Path_Subject {
  std::int32_t Id = 0;
  bool Fleet = false;
  bool Extra_Move = false;
  std::int32_t Movement_Per_Turn = 0, Movement_Left = 0;
  std::uint16_t Owner = 0;
  std::int32_t Sector = 0, System = 0;
  const TOrders_List* Orders = nullptr;
};

// The steps of a route from a place to another for an empire, after the
// start; shun_enemies keeps off warp links with enemies at either end.
using TOrder_Route_Finder = std::function<std::vector<std::pair<std::int32_t, std::int32_t>>(
    std::int32_t from_system, std::int32_t from_sector, std::int32_t to_system,
    std::int32_t to_sector, std::uint16_t empire, bool shun_enemies)>;

// The segments of the walk over the subject's queue (one pass at most, also
// when the queue repeats).
std::vector<TOrder_Path_Segment_Rec> Walk_Order_Path(const TOrder_Path_Subject& subject,
                                                     float marker_size,
                                                     const TOrder_Route_Finder& find_route);
// The route finder of the game: the warp-link route, then the sector steps.
std::vector<std::pair<std::int32_t, std::int32_t>> Game_Order_Route(
    std::int32_t from_system, std::int32_t from_sector, std::int32_t to_system,
    std::int32_t to_sector, std::uint16_t empire, bool shun_enemies);
// One bar of a cell: its row below the cell's top, its style and the value
// of the maximum it shows.
struct TShip_List_Bar {
  std::int32_t Row = 0, Style = 0;
  double Value = 0, Maximum = 0;
  bool operator==(const TShip_List_Bar&) const = default;
};

// Filled segments of a 24-segment bar for a value of a maximum (all of them
// when the maximum is 0 or less).
std::int32_t Ship_List_Bar_Fill(double value, double maximum);

class TDC_Main_Ship_List : public TDC_Main_Panel, public TPath_Segment_Source {
 public:
  static constexpr std::int32_t Width = 510, Height = 188;
  static constexpr std::int32_t Name_Fit_Width = 110;
  static constexpr std::uint8_t Object_Item = 19, Fleet_Item = 29;

  TDC_Main_Ship_List(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Main_Ship_List() override;

  // ==== Control tree ====
  bool Load_Surfaces() override;
  void Draw_Control() override;
  void Position_Children() override;
  void Timer_Step(double elapsed) override;
  void Enabled_Changed() override;
  void Visible_Changed(bool visible) override;

  // ==== Operations other parts use ====
  void Set_Display_Mode(std::int32_t mode) override;
  void Load_Current_Sector();
  void Clear();
  void Request_Sector_Reload();
  void Request_Report_Refresh();
  void Request_Select(std::int32_t object_id, std::int32_t fleet_id);
  void Get_Selection(std::vector<std::uint8_t>& kinds, std::vector<std::int32_t>& ids) const;
  std::int32_t Get_Shown_Object_Id() const { return f_view == 2 ? f_single_object : 0; }
  std::string Get_Entry_Name(std::int32_t index) const;
  void Show_Entry(std::int32_t index);
  bool Is_Button_Enabled(std::int32_t button) const;
  void Press_Button(std::int32_t button);
  // The order-path segments the system view's depth-sorted pass places
  // and draws (1..count; nothing outside).
  std::int32_t Path_Segment_Count() const override {
    return static_cast<std::int32_t>(f_segments.size());
  }
  std::int32_t Path_Segment_System(std::int32_t index) const override;
  D3DVECTOR Path_Segment_Start(std::int32_t index) const override;
  void Draw_Path_Segment(std::int32_t index) override;
  void Show_Single_Item(std::int32_t object_id, std::int32_t fleet_id);
  void Select_Item(std::int32_t object_id, std::int32_t fleet_id);
  void Refresh_Report();
  void Show_Space_Combat_Piece(std::int32_t piece_id);
  void Show_Ground_Combat_Piece(std::int32_t piece_id);
  void Publish_Selection();
  void Update_Button_States();
  // The grid's callbacks: a released button (0 left, 1 right) or a double
  // click on the cell of entry n.
  void Entry_Clicked(std::int32_t n, std::int32_t button);
  void Entry_Double_Clicked(std::int32_t n);
  // The bars of an entry's cell: the combat piece's five in the combat
  // modes, a fleet's or an own ship's or unit group's three otherwise.
  std::vector<TShip_List_Bar> Cell_Bars(const TList_Element_Rec& entry) const;
  // A combat piece's heading and speed, joined by a blank.
  std::string Cell_Motion_Text(const TList_Element_Rec& entry) const;
  // The grid's cell drawing for entry n.
  void Draw_Entry_Cell(std::int32_t column, std::int32_t x, std::int32_t y, std::int32_t n,
                       bool hovered);

  // ==== State ====
  std::int32_t View() const { return f_view; }
  std::int32_t Entry_Count() const { return static_cast<std::int32_t>(f_entries.size()); }
  TList_Element_Rec& Entry(std::int32_t n) { return f_entries.at(n - 1); }
  const std::vector<TOrder_Path_Segment_Rec>& Segments() const { return f_segments; }
  TDC_Report_Top_Base* Top_Report() const { return f_top_report.get(); }
  TDC_Image_List* Grid() const { return f_grid.get(); }
  TDC_Button* Button(std::int32_t b) const;
  std::int32_t Single_Object() const { return f_single_object; }
  std::int32_t Single_Fleet() const { return f_single_fleet; }
  std::int32_t Shown_Piece() const { return f_shown_piece; }
  std::int32_t Load_Count() const { return f_load_count; }

  // ==== What the panel asks of the main screen; each does nothing while unset ====
  // The selection for the orders panel (lists null for a single item).
  std::function<void(std::int32_t object, std::int32_t fleet, const std::vector<std::int32_t>* ids,
                     const std::vector<std::uint8_t>* kinds)>
      On_Selection;
  // The shown combat piece (space or ground), 0 for none.
  std::function<void(bool space, std::int32_t piece)> On_Combat_Piece;
  std::function<void(const TReport_Request& request)> On_Launch_Report;
  std::function<void(bool space)> On_Combat_Options;
  std::function<void()> On_End_Combat;
  // Enters or leaves the space (true) or ground sector view.
  std::function<void(bool space)> On_Toggle_Sector_View;
  std::function<void(const std::string& title, const std::string& text)> On_Message;

 protected:
  std::string Background_File(std::int32_t mode) const override;

 private:
  void Set_Control_Buttons();
  void Set_Control_Button(std::int32_t b, std::int32_t picture, std::int32_t help,
                          std::int32_t command, bool shown);
  void Button_Clicked(std::int32_t b);
  void Combat_Button_Clicked(std::int32_t b);
  // Report kind 14 of the current system, when there is one.
  void Open_System_Report();
  void Free_Portraits();
  void Free_Top_Report();
  std::int32_t Portrait_For(const std::string& path);
  void Measure_Entry_Names();
  void Restore_Selection();
  void Add_Entries(const std::vector<std::int32_t>& objects);
  void Show_Top_Report(std::unique_ptr<TDC_Report_Top_Base> report, const std::string& name);
  void Show_Combat_Piece(bool space, std::int32_t piece_id);
  // Several selected pieces as entries, in list order.
  void Add_Piece_Entries(const std::vector<std::int32_t>& selected);
  // The shown piece alone, selected, with its top panel.
  void Show_Piece_Report(bool space);
  // Each frame of the combat modes: the hovered piece of the sector views,
  // or a rebuild when the selection changed.
  void Check_Combat_Selection();
  // A piece entry takes its piece's current name and owner; true when
  // either changed.
  bool Refresh_Piece_Entry(TList_Element_Rec& entry);
  void Build_Order_Path_Of_Fleet();
  void Build_Order_Path_Of_Object();
  void Build_Order_Path(const TOrder_Path_Subject& subject);
  void Draw_Cell_Bars(std::int32_t x, std::int32_t y, const TList_Element_Rec& entry);
  void Draw_Cell_Texts(std::int32_t x, std::int32_t y, const TList_Element_Rec& entry);
  void Draw_Combat_Cell_Texts(std::int32_t x, std::int32_t y, const TList_Element_Rec& entry);
  void Draw_Bar(std::int32_t x, std::int32_t y, std::int32_t style, double value, double maximum);
  bool In_Combat_View() const;

  std::array<std::unique_ptr<TDC_Button>, 6> f_buttons;
  std::unique_ptr<TDC_Image_List> f_grid;
  std::unique_ptr<TDC_Report_Top_Base> f_top_report;
  std::string f_top_report_name;
  std::int32_t f_shown_system = 0, f_shown_sector = 0;
  std::int32_t f_view = 0;
  std::vector<std::int32_t> f_object_ids;
  std::vector<std::uint16_t> f_fleet_ids;
  std::int32_t f_single_object = 0;
  std::uint16_t f_single_fleet = 0;
  std::int32_t f_previous_system = 0, f_previous_sector = 0;
  std::int32_t f_previous_single_object = 0;
  std::uint16_t f_previous_single_fleet = 0;
  std::vector<std::int32_t> f_previous_object_ids;
  std::vector<std::uint16_t> f_previous_fleet_ids;
  std::int32_t f_shown_piece = 0;
  std::int32_t f_hovered_piece = 0;
  std::vector<std::unique_ptr<TXDirectDrawSurface>> f_portraits;
  std::vector<std::string> f_portrait_files;
  std::vector<TList_Element_Rec> f_entries, f_previous_entries;
  std::int64_t f_selection_signature = 0;
  std::int32_t f_reload_countdown = 0, f_refresh_countdown = 0, f_select_countdown = 0;
  std::int32_t f_select_object = 0;
  std::int32_t f_select_fleet = 0;
  std::vector<TOrder_Path_Segment_Rec> f_segments;
  std::int32_t f_load_count = 0;
};

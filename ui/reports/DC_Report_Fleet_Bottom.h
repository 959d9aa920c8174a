// TDC_Report_Fleet_Bottom: the lower 492 x 500 part of a fleet's report.
// Five tabs (ships, task forces, formation A, formation D, transit order)
// show the subject empire's fleet: one packed record per member still
// there, portraits shared by file, the groups in use with their view
// buttons, the formation markers and the members by transit order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/reports/DC_Report_Bottom_Panels.h"

class TDC_Header_Bar;
class TDC_Image_List;
class TDC_List;
class TFleet;
class TFormation;
class TXDirectDrawSurface;

// A formation marker on the formation tabs: the marker's number (1 the
// leader) and where it is drawn, relative to the panel.
struct TFleet_Formation_Marker {
  int Marker = 0;
  std::int32_t X = 0, Y = 0;
  bool operator==(const TFleet_Formation_Marker&) const = default;
};

// The leader marker at the formation's leader cell, then markers 2.. at
// positions 1.. for the groups after the first (no more than the
// formation has places); none without a formation.
std::vector<TFleet_Formation_Marker> Fleet_Formation_Markers(const TFormation* formation,
                                                             int groups_in_use);

class TDC_Report_Fleet_Bottom : public TDC_Report_Bottom_Base {
 public:
  static constexpr int Fleet_Tab_Count = 5, View_Button_Count = 12, View_Buttons_Per_Group = 4;
  static constexpr int Help_Section = 75;
  static constexpr const char* Class = "TDC_Report_Fleet_Bottom";

  // One member shown.
  struct TMember {
    std::int32_t Object_Id = 0;
    std::uint8_t Kind = 0;
    std::uint16_t Group = 0;
    bool Leader = false;
    std::string Name;
    std::uint16_t Owner = 0;
    std::int32_t Portrait = 0;
    std::string Position;
    std::int32_t Structure = 0, Maximum_Structure = 0;
    double Supplies = 0, Supply_Capacity = 0, Ordnance = 0, Ordnance_Capacity = 0;
    std::string Movement;
  };
  // One line of the transit order list: the member and its number.
  struct TTransit_Item {
    std::int32_t Object_Id = 0, Number = 0;
    bool operator==(const TTransit_Item&) const = default;
  };

  TDC_Report_Fleet_Bottom(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Report_Fleet_Bottom() override;

  void Show_Request(const TReport_Request& request) override;
  // The subject empire's fleet; the extra values are not used. Without the
  // empire or the fleet the lists stay empty.
  void Show_Fleet(std::uint16_t viewer, std::uint16_t subject, bool show_all, std::int32_t extra_a,
                  std::int32_t extra_b, std::int32_t fleet_id);
  void Select_Tab(int tab);

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t&, std::uint8_t) override { return false; }
  void Draw_Control() override;
  void Position_Children() override;
  // A bar of 24 segments: value of maximum in the surface colour, grey
  // beyond; nothing without a maximum.
  void Draw_Bar(std::int32_t x, std::int32_t y, std::uint32_t colour, double maximum, double value);
  // A view button's click: the formation or stratagem of its group.
  void View_Button_Clicked(int button);

  int Selected_Tab() const { return f_selected_tab; }
  const std::vector<TMember>& Members() const { return f_members; }
  const std::vector<TTransit_Item>& Transit_Items() const { return f_transit; }
  const std::vector<int>& Task_Forces() const { return f_groups; }
  std::size_t Portrait_Count() const { return f_portraits.size(); }
  const TXDirectDrawSurface* Background() const { return f_background.get(); }
  // The view buttons shown on the task forces tab: four per group listed,
  // twelve at most; none on the other tabs.
  int Visible_View_Buttons() const;
  TDC_Image_List& Ship_List() const { return *f_ship_list; }
  TDC_List& Task_Forces_List() const { return *f_task_forces; }
  TDC_List& Transit_List() const { return *f_transit_list; }
  TDC_Header_Bar& View_Button(int n) const { return *f_view_buttons[std::size_t(n - 1)]; }
  // The markers of the formation tab shown (3: the fleet's first, 4: its
  // second formation); none on the other tabs.
  std::vector<TFleet_Formation_Marker> Formation_Markers() const;

 private:
  void Create_Children();
  void Draw_Ship_Cell(std::int32_t record, std::int32_t x, std::int32_t y);
  // The member's portrait, formation marker and (for a ship) bars in its cell.
  void Draw_Cell_Pictures(const TMember& member, std::int32_t x, std::int32_t y);
  void Draw_Task_Force(std::int32_t index, std::int32_t group, std::int32_t x, std::int32_t y);
  void Draw_Transit_Item(std::int32_t index, std::int32_t x, std::int32_t y);
  void Open_Member_Report(std::int32_t record);
  void Clear_Contents();
  void Add_Member(const TFleet& fleet, std::int32_t id);
  // Members without a number come after the highest, in member order; the
  // fleet itself is left as it is.
  void Fill_Transit();
  std::int32_t Shared_Portrait(const std::string& file);
  const TFleet* Shown_Fleet() const;

  struct TPortrait {
    std::string File;
    std::unique_ptr<TXDirectDrawSurface> Surface;
  };
  std::unique_ptr<TXDirectDrawSurface> f_background;
  std::uint16_t f_viewer = 0, f_subject = 0;
  bool f_show_all = false;
  std::int32_t f_fleet_id = 0;
  int f_selected_tab = 0;
  std::vector<TMember> f_members;
  std::vector<TTransit_Item> f_transit;
  std::vector<int> f_groups;
  std::vector<TPortrait> f_portraits;
  std::unique_ptr<TDC_Image_List> f_ship_list;
  std::unique_ptr<TDC_List> f_task_forces, f_transit_list;
  std::array<std::unique_ptr<TDC_Header_Bar>, View_Button_Count> f_view_buttons;
};

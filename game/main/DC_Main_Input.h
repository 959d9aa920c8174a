// What the main screen's keys, mouse and popup menu ask of its panels and of
// a running combat: the panels' answers as replaceable calls (each answers
// "not offered" or does nothing while unset) and the combat as one interface
// whose plain form knows no pieces.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/main/DC_Main_Orders_Panel.h"

struct TDC_Main_Panel_Links {
  // ---- Orders panel ----
  std::function<bool(int command)> Orders_Command_Available;
  std::function<TOrders_Command_Info(int command)> Orders_Command_Info;
  std::function<void(int command, std::int32_t system, std::int32_t sector)> Orders_Do_Command;
  std::function<void(int page)> Orders_Show_Page;
  std::function<bool(int button)> Orders_Control_Enabled;
  std::function<void(int button)> Orders_Click_Control;
  std::function<void(bool locked)> Orders_Show_View_Lock;
  // ---- Sector list ----
  std::function<bool(int button)> Ship_List_Button_Enabled;
  std::function<void(int button)> Ship_List_Click_Button;
  // The names of the list's entries while it shows its list; empty otherwise.
  std::function<std::vector<std::string>()> Ship_List_Entry_Names;
  std::function<void(int entry)> Ship_List_Show_Entry;
  // The one object the list shows on its own, 0 none.
  std::function<std::int32_t()> Ship_List_Shown_Object;
  std::function<void()> Ship_List_Refresh;
  // ---- Quadrant map ----
  std::function<bool(int button)> Quadrant_Button_Enabled;
  std::function<void(int button)> Quadrant_Click_Button;
};

// A point on the combat's scene plane.
struct TCombat_Point {
  float X = 0, Y = 0, Z = 0;
};

// The running combat as the main screen commands it: space pieces (ground
// false) and ground pieces (ground true) by id. The plain form answers as a
// combat without pieces.
class TMain_Screen_Combat {
 public:
  virtual ~TMain_Screen_Combat() = default;
  // Carries out combat command n for the selected pieces.
  virtual void Command(bool /*ground*/, int /*command*/) {}
  // Switches the combat between running and standing still; true when it
  // now runs.
  virtual bool Toggle_Run(bool /*ground*/) { return false; }
  virtual void Run_Time_Chosen(const std::string& /*text*/) {}
  // ---- Placing pieces in the sector views ----
  virtual bool Piece_Exists(bool /*ground*/, std::int32_t /*piece*/) { return false; }
  virtual bool Can_Move_Piece(bool /*ground*/, std::int32_t /*piece*/) { return false; }
  virtual bool Piece_Overlaps(bool /*ground*/, std::int32_t /*piece*/) { return false; }
  virtual double Piece_Facing(bool /*ground*/, std::int32_t /*piece*/) { return 0; }
  virtual void Set_Piece_Facing(bool /*ground*/, std::int32_t /*piece*/, double /*facing*/) {}
  // ---- Selecting and commanding pieces ----
  virtual bool Is_Selectable(bool /*ground*/, std::int32_t /*piece*/) { return false; }
  virtual std::uint16_t Piece_Owner(bool /*ground*/, std::int32_t /*piece*/) { return 0; }
  // The owner of the first selected piece, 0 without a selection.
  virtual std::uint16_t Selection_Owner(bool /*ground*/) { return 0; }
  virtual void Deselect(bool /*ground*/, std::int32_t /*piece*/) {}
  virtual void Add_To_Selection(bool /*ground*/, std::int32_t /*piece*/) {}
  virtual void Select_Only(bool /*ground*/, std::int32_t /*piece*/) {}
  // 0 no command waits; 1 it waits for a point; others for a piece.
  virtual int Command_State(bool /*ground*/) { return 0; }
  virtual void Command_Point(bool /*ground*/, const TCombat_Point& /*point*/) {}
  virtual void Command_Piece(bool /*ground*/, std::int32_t /*piece*/) {}
  virtual void Start_Selection_Drag(bool /*ground*/, const TCombat_Point& /*point*/) {}
  virtual bool Selection_Drag_Running(bool /*ground*/) { return false; }
  virtual void End_Selection_Drag(bool /*ground*/) {}
  // A right click: the selected pieces of human owners attack the hovered
  // piece when it can be attacked, else move to the point.
  virtual void Order_Selection(bool /*ground*/, std::int32_t /*hovered*/,
                               const TCombat_Point& /*point*/) {}
  // ---- View limits ----
  // The farthest zoom; none without a combat.
  virtual float Zoom_Limit(bool /*ground*/) { return std::numeric_limits<float>::max(); }
  // The ground map's smallest and largest coordinates; false without one.
  virtual bool Ground_Map_Bounds(float& /*x0*/, float& /*y0*/, float& /*x1*/, float& /*y1*/) {
    return false;
  }
};

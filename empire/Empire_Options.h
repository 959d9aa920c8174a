#pragma once

// One empire's preferences: a few that change game behaviour (route
// avoidance, order confirmations, the next-ship command, the event log at
// turn start, seeing everything) and the settings of the windows its player
// uses. Saved with the empire, so each player of a shared game keeps them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TWriter;
class TReader;

// A custom list layout of a list window.
struct TCustom_Layout {
  std::uint8_t List_Kind = 0;
  std::string Name;
  std::array<std::uint8_t, 12> Columns{};
};

struct TColumn_Setting {
  std::int32_t Key = 0;  // 0..255
  bool Shown = true;
};

inline constexpr int Report_Icon_Flag_Count = 16;
inline constexpr int Custom_Layout_Column_Count = 12;
inline constexpr int Column_Setting_Count = 10;
inline constexpr int Column_Array_Count = 5;

class TEmpire_Options {
 public:
  TEmpire_Options();

  // A
  bool Sees_All = false;
  bool Show_Log_At_Turn_Start = true;
  bool Warn_Before_End_Turn = true;
  bool Confirm_Order_10 = true, Confirm_Order_42 = true, Confirm_Order_43 = true,
       Confirm_Order_44 = true, Confirm_Order_45 = true, Confirm_Order_46 = true;
  bool Options_Window_Flag_1 = true;
  // B
  bool Next_Ship_Skips_Building = false;
  bool Avoid_Marked_Warp_Points = true;
  bool Avoid_Marked_Systems = true;
  bool Next_Ship_Skips_Damaged = false;
  bool Idle_Skip_3 = false;  // the next-ship command skips the places it visited
  bool Next_Ship_Skips_Fleets = false;
  bool Setup_Flag_1 = true, Setup_Flag_2 = false;
  // C
  bool System_View_Flag_1 = true, Show_Planet_Names = false;
  bool Ship_Flag = false;
  bool System_View_Flag_3 = false, System_View_Flag_4 = false, System_View_Flag_5 = false,
       System_View_Flag_6 = false;
  bool System_View_Flag_7 = true, System_View_Flag_8 = true;
  // D
  bool System_View_Flag_9 = true, System_View_Flag_10 = true;
  bool Show_Sector_Location = true, Show_System_Summary = true;  // the main screen's lines
  bool Ship_List_Flag = true;
  // E
  std::uint8_t System_View_Mode_1 = 2, System_View_Mode_2 = 2;
  std::array<bool, Report_Icon_Flag_Count + 1> Report_Icon_Flags{};  // 1..16
  bool Show_Quadrant_Grid = false, Show_Warp_Links = true;  // the quadrant map's grid and links
  bool Centre_On_New_Colony = true;
  // F
  std::int32_t View_System_Id = 0, View_Object_Id = 0;
  std::array<float, 7> View_Reals{};  // 1..6
  float View_Vector_X = 0, View_Vector_Y = 0, View_Vector_Z = 0;
  std::uint16_t View_Mode = 0;
  // G
  std::uint8_t Systems_Filter_1 = 1, Systems_Filter_2 = 1;
  std::uint16_t Systems_Column_Set = 1;
  std::uint8_t Systems_Setting = 1, Planets_Filter = 1;
  std::uint16_t Planets_Column_Set = 1;
  std::uint8_t Planets_Setting = 1, Colonies_Filter = 1;
  std::uint16_t Colonies_Column_Set = 1;
  std::uint8_t Colonies_Setting = 1, Ships_Filter = 1;
  std::uint16_t Ships_Column_Set = 1;
  std::uint8_t Ships_Setting = 1, Designs_Filter = 1;
  // H
  std::string Design_Filter_Text;
  std::uint8_t Design_Create_Setting = 1, Research_Setting_1 = 0, Research_Setting_2 = 1;
  std::uint8_t Intelligence_Setting = 1, Queues_Filter = 1;
  std::uint16_t Queues_Column_Set = 1;
  std::uint8_t Queues_Setting_1 = 1, Queues_Setting_2 = 1, Queue_Set_Setting = 1;
  // I
  std::vector<TCustom_Layout> Custom_Layouts;  // layout n at n - 1
  // J
  std::array<std::uint8_t, 6> Weapons_Grid_Settings{0, 1, 1, 1, 2, 1};  // 1..5
  std::array<std::uint8_t, 7> Log_Settings{0, 2, 1, 1, 1, 1, 1};        // 1..6
  std::uint8_t Alliance_Setting = 1, Empires_Setting = 1, Comparisons_Setting = 1;
  bool Big_Map_Flag = false;
  std::uint8_t Big_Map_Setting = 0;
  // K
  std::int32_t Transfer_Cargo_Value = 1;
  bool Transfer_Cargo_Flag = false;
  std::int32_t Transfer_Units_Value = 1;
  bool Transfer_Units_Flag = false;
  std::int32_t Convert_Resources_Value = 1;
  // L: the Systems, Planets, Colonies, Ships and Construction queues windows'
  // columns (arrays 1..5, entries 1..10; index 0 unused).
  std::array<std::array<TColumn_Setting, Column_Setting_Count + 1>, Column_Array_Count + 1>
      Column_Settings{};
  // M
  bool System_View_Flag_11 = true, System_View_Flag_12 = true;
  bool Draw_Flag_1 = true, Draw_Flag_2 = true;
  bool View_Locked = false;  // the system view's camera stays put
  bool Design_Flag_1 = true, Design_Flag_2 = true, Design_Flag_3 = true;
  bool Options_Window_Flag_2 = true, Options_Window_Flag_3 = true, Options_Window_Flag_4 = true,
       Options_Window_Flag_5 = true;
  // Kept but not stored.
  std::int32_t Ships_Transient_Value = 0;
  std::int32_t Research_Transient_Value = 0;
  std::int32_t Colonies_Transient_Value = 0;
  std::int32_t Queues_Transient_Value = 0;
  float Log_Scroll_Position = 0;  // not copied either

  // Every field but the scroll position.
  void Assign(const TEmpire_Options& source);
  // Empties layout n (1..count); the layout stays in the list.
  void Clear_Custom_Layout(int n);
  // A column key above 255 is a range error.
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  // The record in stream order, for the writer (self const) and the reader.
  template <class TSelf, class TStream_IO>
  static void m_stream(TSelf& self, TStream_IO& io);
};

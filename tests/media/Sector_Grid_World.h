// A small sector grid for the drawing helper's grid tests: spacing 20 at
// the origin, columns and rows -1..1 (indexes 0..8 row by row) with the
// area radius leaving out (-1, 1) and (1, 1), seven distinct map colours,
// one live system without sight and its replayed copy, and the combat's
// piece list on request; the globals it changes are put back.
#pragma once

#include <array>
#include <memory>

#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog_ReplayObjects.h"

namespace Sector_Grid_Test {

constexpr std::int32_t Spacing = 20;
constexpr std::int32_t Sector_Count = 9;
// Colours 52..58 of the colour table.
constexpr std::array<std::uint32_t, 7> Map_Colours{0x5050A0u, 0x30C030u, 0xE0E040u, 0x808080u,
                                                   0x40E0E0u, 0xF040F0u, 0xF08020u};
inline std::uint32_t Table_Colour(int n) {
  return Map_Colours[std::size_t(n - 52)];
}

// The sector's column and row of a sector index.
inline std::int32_t Column_Of(std::int32_t index) {
  return index % 3 - 1;
}
inline std::int32_t Row_Of(std::int32_t index) {
  return index / 3 - 1;
}
inline std::int32_t Location_Of(std::int32_t index) {
  return TGame_Settings::Make_Location(Column_Of(index), Row_Of(index));
}
inline bool In_Area(std::int32_t index) {
  return index != 6 && index != 8;
}
// The left and top of the sector's cell.
inline std::int32_t Cell_Left(std::int32_t index) {
  return Column_Of(index) * 30 - Spacing;
}
inline std::int32_t Cell_Top(std::int32_t index) {
  return 2 * Spacing * Row_Of(index) - Spacing + (Column_Of(index) != 0 ? Spacing : 0);
}

struct World {
  std::int32_t saved_system = Current_System_Number;
  std::int16_t saved_empire = Current_Empire_Number;
  std::int32_t saved_sector = Current_Sector_Number;

  World() {
    Game_Settings = std::make_unique<TGame_Settings>();
    TGame_Settings& s = *Game_Settings;
    s.Sector_Spacing = Spacing;
    s.Grid_Origin_X = s.Grid_Origin_Y = 0;
    s.Grid_Columns = s.Grid_Rows = 2;
    s.Grid_Min_X = s.Grid_Min_Y = -1;
    s.Grid_Max_X = s.Grid_Max_Y = 1;
    s.System_Radius = 45;
    s.Build_System_Area();
    s.Map_Color_1 = Map_Colours[0];
    s.Map_Color_2 = Map_Colours[1];
    s.Map_Color_3 = Map_Colours[2];
    s.Map_Color_4 = Map_Colours[3];
    s.Map_Color_5 = Map_Colours[4];
    s.Map_Color_6 = Map_Colours[5];
    s.Map_Color_7 = Map_Colours[6];
    System_List = std::make_unique<TSystem_List>();
    System_List->Create_Systems(1);
    Movement_Replay_Systems = std::make_unique<TMovement_Replay_System_List>();
    Movement_Replay_Systems->Rebuild(1, 2);
    Current_System_Number = 1;
    Current_Empire_Number = 1;
    Current_Sector_Number = 0;
  }
  ~World() {
    Game_Options.reset();
    Combat_Draw_Object_List.reset();
    Movement_Replay_Systems.reset();
    System_List.reset();
    Game_Settings.reset();
    Current_System_Number = saved_system;
    Current_Empire_Number = saved_empire;
    Current_Sector_Number = saved_sector;
  }

  // The replayed sector in a state as empire 1 sees it: observed (0), a
  // detection level (1..98) or flagged (99); -1 leaves it unobserved.
  void Set_Replayed_State(std::int32_t index, std::int32_t state) const {
    TMovement_Replay_System& system = *Movement_Replay_Systems->Get_System(1);
    const std::int32_t location = Location_Of(index);
    if (state == TDisplay_Object::Sector_Observed) system.Set_Sector_Observed(1, location, true);
    if (state >= 1 && state <= TDisplay_Object::Sector_Highest_Level)
      system.Set_Sector_Detection(1, location, std::uint8_t(state), false);
    if (state == TDisplay_Object::Sector_Flagged) system.Set_Sector_Detection(1, location, 0, true);
  }
};

}  // namespace Sector_Grid_Test

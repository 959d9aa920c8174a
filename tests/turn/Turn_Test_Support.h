#pragma once

// What the turn tests share: sector locations by grid position, a 7 by 7
// sector grid, a colony its rivals always see fully and a host that notes
// the titles of the messages and lists it is asked to show.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"

namespace Turn_Test {

constexpr std::int32_t Loc(std::int32_t x, std::int32_t y) {
  return (y + 100) * 1000 + x + 100;
}

// Sectors (-3, -3) to (3, 3); the system area reaches the radius.
inline void Set_Seven_By_Seven_Grid(TGame_Settings& settings, double radius) {
  settings.Grid_Columns = settings.Grid_Rows = 6;
  settings.Grid_Min_X = settings.Grid_Min_Y = -3;
  settings.Grid_Max_X = settings.Grid_Max_Y = 3;
  settings.System_Radius = radius;
  settings.Build_System_Area();
}

class TSeen_Planet : public TPlanet {
 public:
  std::uint8_t Get_Visibility(std::uint16_t) override { return 3; }
};

class TMessage_Host : public THost {
 public:
  explicit TMessage_Host(std::vector<std::string>& titles) : m_titles(titles) {}
  void Show_Message(const std::string& title, const std::string&) override {
    m_titles.push_back(title);
  }
  void Show_List(const std::string& title, const std::vector<std::string>&) override {
    m_titles.push_back(title);
  }

 private:
  std::vector<std::string>& m_titles;
};

}  // namespace Turn_Test

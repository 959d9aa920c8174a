#pragma once

// The system creator: fills one star system of a new galaxy from a system
// type (objects on the sector grid, their stellar-object types, names,
// resources and abilities, one warp point per warp link) and joins each warp
// point to its partner once every system is filled.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/Datafile_StellarObjTypes.h"

class TSpace_Object;
class TSystem;

// The usable stellar-object types sorted by kind 1..7: Types[kind][n] for
// n = 1..Count[kind]; entry 0 of each kind is type 0.
struct TStellar_Object_Type_Pools {
  static constexpr std::int32_t Pool_Maximum = 8000;
  std::array<std::int32_t, Stellar_Kind::Count + 1> Count{};
  std::array<std::vector<std::uint16_t>, Stellar_Kind::Count + 1> Types;
};

void Sort_Stellar_Object_Types_Into_Pools(TStellar_Object_Type_Pools& pools);

// Whether the sector (x, y) of the system being filled is taken.
using TSector_Test = std::function<bool(std::int32_t x, std::int32_t y)>;

// A free sector for the warp point of system toward destination, between the
// inner and outer distance from the system centre. With test mode the test
// must answer false for the sector, without it the sector must hold no
// object. After many refused tries the first free sector of the system area
// is taken, else the first sector of the area (both logged); 0 when the area
// is empty.
std::int32_t Choose_Warp_Point_Location(std::int32_t system_id, std::int32_t destination_id,
                                        bool test_mode, const TSector_Test& is_used,
                                        double inner_distance, double outer_distance);

// The tutorial's fixed contents (only while a tutorial is played; nullptr
// where it fixes nothing, which leaves what was drawn): a slot's location and
// stellar-object type, a slot's three resource values and conditions, and
// the distance of a system's warp point toward a destination.
struct TTutorial_Slot_Object {
  std::int32_t Location;
  std::uint16_t Type;
};
struct TTutorial_Slot_Values {
  std::array<std::int32_t, 3> Resources;
  float Conditions;
};
const TTutorial_Slot_Object* Find_Tutorial_Object(std::int32_t system, std::int32_t slot);
const TTutorial_Slot_Values* Find_Tutorial_Values(std::int32_t system, std::int32_t slot);
const double* Find_Tutorial_Warp_Distance(std::int32_t system, std::int32_t destination);

class TSystem_Creator {
 public:
  static constexpr std::int32_t Link_Maximum = 10;
  // The occupancy grid covers x = -40..40 and y = -20..20.
  static constexpr std::int32_t Grid_Half_Width = 40;
  static constexpr std::int32_t Grid_Half_Height = 20;
  // Redraws of an atmosphere and physical type that do not go together
  // before the slot is given up.
  static constexpr std::int32_t Planet_Draw_Limit = 1000;

  TSystem_Creator();

  void Set_Current_System(std::int32_t system_id) { m_current_system = system_id; }
  std::int32_t Get_Current_System() const { return m_current_system; }
  // Clears the link list, then sets the count (at most 10).
  void Set_Link_Count(std::int32_t count);
  // Only for i up to the link count.
  void Set_Link(std::int32_t i, std::int32_t destination);
  void Clear_Links();
  std::int32_t Get_Link_Count() const { return m_link_count; }

  // Fills the current system from system type t.
  void Create_System(std::int32_t type_index);
  // Sets the destination sector of every warp point of the current system.
  void Connect_Warp_Points();

  bool Is_Sector_Used(std::int32_t x, std::int32_t y) const;
  // Marks the sector and, for a type of sector radius r >= 2, every sector
  // within r - 1 hex steps.
  void Mark_Sector_Used(std::int32_t x, std::int32_t y, std::int32_t type_index);

  // The location a position text of an object slot gives (0: none).
  struct TObject_Location {
    std::int32_t Location = 0;
    bool Relative = false;
    std::int32_t Parent_Slot = 0;
  };
  TObject_Location Get_Object_Location(const std::string& position) const;
  std::int32_t Pick_Sector_In_Ring(std::int32_t ring, std::int32_t cx, std::int32_t cy) const;
  std::int32_t Pick_Sector_In_Distance_Band(std::int32_t cx, std::int32_t cy, double d1,
                                            double d2) const;
  // A stellar-object type of the kind passing every filter that is set; 0
  // when none is found (also for a planet slot whose atmosphere and physical
  // type never go together).
  std::int32_t Choose_Stellar_Object_Type(std::uint8_t kind, std::uint8_t size, int category,
                                          const std::string& name_filter, std::uint8_t star_value_1,
                                          std::uint8_t star_value_2, std::uint8_t star_value_3,
                                          std::uint8_t physical_type,
                                          std::uint8_t atmosphere) const;

  // The name given to the object of slot i (empty before it is made).
  const std::string& Get_Slot_Name(std::int32_t i) const;
  std::int32_t Get_Slot_Location(std::int32_t i) const;
  const TStellar_Object_Type_Pools& Get_Pools() const { return m_pools; }

 private:
  struct TSlot {
    std::int32_t Location = 0;
    std::string Name;
    std::int32_t Moon_Counter = 0;
  };

  TSystem* m_system() const;
  void m_create_objects();
  void m_create_object(std::int32_t i, const TObject_Location& place, std::int32_t type_index);
  void m_create_planet(const TObject_Location& place, std::int32_t i, std::int32_t type_index);
  void m_create_asteroids(std::int32_t location, std::int32_t i, std::int32_t type_index);
  void m_create_warp_points();
  void m_create_warp_point(std::int32_t location, std::int32_t type_index,
                           std::int32_t destination);
  // Adds a copy of the object, placed at the location, to the registry.
  void m_place(TSpace_Object& object, std::int32_t location);
  // Draws the abilities of the stellar ability type into the object.
  bool m_give_abilities(TSpace_Object& object, std::int32_t ability_type,
                        bool leave_out_52_53) const;
  // The planet's size, atmosphere and physical type drawn from the category
  // where they are unset; false when no draw gives a pair that goes together.
  bool m_draw_planet_values(int category, std::uint8_t& size, std::uint8_t& atmosphere,
                            std::uint8_t& physical_type) const;
  void m_mark_centre_area(std::int32_t radius);

  std::int32_t m_current_system = 0;
  std::int32_t m_type_index = 0;
  TStellar_Object_Type_Pools m_pools;
  std::array<std::int32_t, Link_Maximum + 1> m_link_destinations{};
  std::array<std::int32_t, Link_Maximum + 1> m_warp_point_locations{};
  std::int32_t m_link_count = 0;
  std::array<std::uint8_t, (2 * Grid_Half_Width + 1) * (2 * Grid_Half_Height + 1)> m_grid{};
  std::vector<TSlot> m_slots;
  std::int32_t m_planet_number = 0;
  std::int32_t m_field_number = 0;
};

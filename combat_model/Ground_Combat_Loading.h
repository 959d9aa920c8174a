// Loading a ground combat's pieces: the planet's cargo given places on the
// ground map (defenders in the colony zone, attackers by their comrades or
// along the edges), one piece per facility and fighting unit with its
// stores taken from the planet's stock, and militia by the population.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "combat_model/Ground_Surface_Layout.h"
#include "galaxy/SpaceObj.h"

class TCargo_Item;
struct TClass_XFile;
class TCargo_Item_List;
class TCombat_Draw_Object;
class TCombat_Draw_Object_List;
class TCombat_Ground_Collision_Map;
class TVehicle_Design;

// Unit capabilities the ground loading reads.
namespace Ground_Capability {
inline constexpr int Fights_On_Ground = 19;
inline constexpr int Airborne = 30;
}  // namespace Ground_Capability

// The stores a ground unit piece starts with.
struct TGround_Unit_Stores {
  double Supply_Capacity = 0, Supplies = 0;
  double Ordnance_Capacity = 0, Ordnance = 0;
};

// Where the loading gets its ground pieces from: each maker answers a piece
// bound to the planet and to its item (or, for militia, to a unit of its
// own of the design), with its owner and stores set. A maker left empty
// gives the ground facility or ground unit piece so set up.
struct TGround_Piece_Makers {
  using TFacility_Maker = std::unique_ptr<TCombat_Draw_Object> (*)(std::int32_t planet_id,
                                                                   std::int32_t item_id,
                                                                   std::uint16_t planet_owner);
  using TUnit_Maker = std::unique_ptr<TCombat_Draw_Object> (*)(std::int32_t planet_id,
                                                               std::int32_t item_id,
                                                               const TGround_Unit_Stores& stores);
  using TMilitia_Maker = std::unique_ptr<TCombat_Draw_Object> (*)(
      std::int32_t planet_id, std::uint16_t owner, std::int32_t vehicle_type,
      std::int32_t design_id, const TGround_Unit_Stores& stores);
  TFacility_Maker Facility = nullptr;
  TUnit_Maker Unit = nullptr;
  TMilitia_Maker Militia = nullptr;
};
// Answers the makers it replaces.
TGround_Piece_Makers Set_Ground_Piece_Makers(const TGround_Piece_Makers& makers);

// What placement reads of the planet under attack and of the battlefield.
struct TGround_Placement_Site {
  TCargo_Item_List* Cargo = nullptr;
  std::uint16_t Owner = 0;
  TGround_Surface_Geometry Geometry;
  const TCombat_Ground_Collision_Map* Map = nullptr;
};

// The world position of a tile as placement uses it: (minX + x W,
// minY + (R - y) D, 0).
TVector3 Ground_Placement_Tile_Position(const TGround_Surface_Geometry& geometry, std::int32_t x,
                                        std::int32_t y);
// The ground radius of a unit item; 0 for other kinds.
float Ground_Item_Radius(const TCargo_Item& item);

// Loads the pieces of the planet's ground combat into the running combat's
// piece list (its ground map made when missing); the replay id is above 0
// while a recorded combat plays back. Always true.
bool Combat_Ground_Load_Draw_Objects(std::int32_t planet_id, bool view_only, bool reserved,
                                     std::int32_t replay_id, bool simulation);
// Gives every cargo item of the planet that needs it a ground position and
// facing: an item not placed, or placed outside the map.
void Combat_Ground_Place_Cargo(std::int32_t planet_id);
void Combat_Ground_Place_Site_Cargo(const TGround_Placement_Site& site);
// One placement search for item index of the site's cargo: position and
// facing are overwritten only when a free tile is found (answered true).
// Tile ranges are kept inside the map.
bool Combat_Ground_Find_Place(TVector3& position, float& facing, const TCargo_Item& item,
                              std::int32_t index, const TGround_Placement_Site& site);
// A facility or fighting unit piece for the planet's item index; nothing
// for other kinds. Answers the new piece's id, 0 for none.
std::int32_t Combat_Ground_Load_Cargo_Piece(TSpace_Object& planet, TCargo_Item& item,
                                            std::int32_t index, TCombat_Draw_Object_List& list,
                                            bool simulation);
// The militia count for the cargo's population by the settings' table.
std::int32_t Combat_Ground_Militia_Count(const TCargo_Item_List& cargo);
// The empire's newest usable design of the vehicle type; nullptr when none.
TVehicle_Design* Combat_Ground_Militia_Design(std::uint16_t empire, std::int32_t vehicle_type);
// One militia unit of the design for the planet's owner on a free tile of
// the colony zone, with full stores of the amounts; 0 when no tile is free.
std::int32_t Combat_Ground_Load_Militia_Piece(TSpace_Object& planet, const TVehicle_Design& design,
                                              TCombat_Draw_Object_List& list, double ordnance,
                                              double supplies);

// One model of the class for the ground piece at the position, as the
// space loading attaches it but at the position as given; nothing without
// a class.
void Combat_Ground_Attach_XFile_Model(TCombat_Draw_Object& piece, std::uint8_t object_kind,
                                      const TClass_XFile* model_class,
                                      const std::string& class_name, const TVector3& position,
                                      float scale, float radius);

// Loading a ground combat's pieces: the planet's cargo placed on the ground
// map, facility and unit pieces with their stores, militia by the planet's
// population, and the combat's tables built once the pieces stand.
#include "combat_model/Ground_Combat_Loading.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "combat_model/CombatObj_GroundFacility.h"
#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Ground_Collision_Map.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_XFiles.h"

namespace {

constexpr std::int32_t Ground_Load_Attempts = 1001;
constexpr int Ground_Load_Debug_Flag = 13;
constexpr std::int32_t Ground_Load_Zone_Margin = 2;
constexpr std::int32_t Ground_Load_Comrade_Reach = 5;
constexpr int Ground_Load_Empire_Slots = 24;
constexpr int Ground_Load_Full_Path_Form = 2;

TGround_Piece_Makers Ground_Load_Makers;
std::unique_ptr<TClass_XFile_List> Ground_Load_Facility_Classes;

// ---- Model classes, living for one loading ----

void Ground_Load_Free_Classes() {
  for (std::unique_ptr<TClass_XFile_List>& slot : Combat_Empire_Model_Classes) slot.reset();
  Ground_Load_Facility_Classes.reset();
}

// Loads the facility classes on entry; frees every list on leaving.
class TGround_Load_Classes_Scope {
 public:
  TGround_Load_Classes_Scope() {
    Ground_Load_Free_Classes();
    Ground_Load_Facility_Classes = std::make_unique<TClass_XFile_List>();
    if (Path_Settings)
      Ground_Load_Facility_Classes->Load_From_File(
          Path_Settings->Get_Ground_Facility_Model_Class_File(), {}, {});
  }
  ~TGround_Load_Classes_Scope() { Ground_Load_Free_Classes(); }
  TGround_Load_Classes_Scope(const TGround_Load_Classes_Scope&) = delete;
  TGround_Load_Classes_Scope& operator=(const TGround_Load_Classes_Scope&) = delete;
};

// The empire's ship-set classes, loaded the first time one of its pieces
// asks.
const TClass_XFile_List* Ground_Load_Empire_Classes(std::uint16_t empire) {
  if (empire < 1 || empire > Ground_Load_Empire_Slots) return nullptr;
  std::unique_ptr<TClass_XFile_List>& slot = Combat_Empire_Model_Classes[empire];
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!slot && owner) {
    const TDatafile_Empire_Main& data = owner->Get_Empire_Data();
    slot = std::make_unique<TClass_XFile_List>();
    slot->Load_From_File(data.Get_XFile_Class_File(Ground_Load_Full_Path_Form), data.Ship_Set_Name,
                         data.Get_Ship_Set_Name());
  }
  return slot.get();
}

// The model of a unit of the size for its design's empire, and the height
// it stands at: the settings' airborne height for a flying unit with a
// model, else the ground.
float Ground_Load_Unit_Model(TCombat_Draw_Object& piece, std::uint16_t design_empire,
                             const TVehicle_Size* size, bool airborne, const TVector3& position) {
  const TClass_XFile_List* list = Ground_Load_Empire_Classes(design_empire);
  if (!list || !size) return 0;
  std::string name;
  size->Get_XFile_Class_Name(
      list->Ship_Set_Folder,
      [list](const std::string& candidate) { return list->Find_Class(candidate) != nullptr; },
      name);
  const TClass_XFile* model_class = list->Find_Class(name);
  if (!model_class) return 0;
  Combat_Ground_Attach_XFile_Model(piece, 0, model_class, name, position, 1, 0);
  return airborne && Game_Settings ? Game_Settings->Ground_Height : 0;
}

void Ground_Load_Facility_Model(TCombat_Draw_Object& piece, const TCargo_Item& item,
                                const TVector3& position) {
  std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
  item.Get_Facility_Details(facility_id, level, damage, structure);
  const TFacility* facility = Get_Facility(facility_id);
  if (!facility || !Ground_Load_Facility_Classes) return;
  const std::string& name = facility->f_xfile_class_name;
  Combat_Ground_Attach_XFile_Model(piece, 0, Ground_Load_Facility_Classes->Find_Class(name), name,
                                   position, 1, 0);
}

// ---- The pieces, from the installed makers or the piece classes ----

std::unique_ptr<TCombat_Draw_Object> Ground_Load_Make_Facility(std::int32_t planet_id,
                                                               std::int32_t item_id,
                                                               std::uint16_t planet_owner) {
  if (Ground_Load_Makers.Facility)
    return Ground_Load_Makers.Facility(planet_id, item_id, planet_owner);
  auto piece = std::make_unique<TCombatObj_GroundFacility>();
  piece->Attach_Space_Object(planet_id);
  piece->Set_Facility_Item(item_id, planet_owner);
  return piece;
}

std::unique_ptr<TCombat_Draw_Object> Ground_Load_Make_Unit(std::int32_t planet_id,
                                                           std::int32_t item_id,
                                                           const TGround_Unit_Stores& stores) {
  if (Ground_Load_Makers.Unit) return Ground_Load_Makers.Unit(planet_id, item_id, stores);
  auto piece = std::make_unique<TCombatObj_GroundUnit>();
  piece->Attach_Space_Object(planet_id);
  piece->Set_Cargo_Item(item_id);
  piece->Set_Supplies(stores.Supply_Capacity, stores.Supplies);
  piece->Set_Ordnance(stores.Ordnance_Capacity, stores.Ordnance);
  return piece;
}

std::unique_ptr<TCombat_Draw_Object> Ground_Load_Make_Militia(std::int32_t planet_id,
                                                              std::uint16_t owner,
                                                              const TVehicle_Design& design,
                                                              const TGround_Unit_Stores& stores) {
  if (Ground_Load_Makers.Militia)
    return Ground_Load_Makers.Militia(planet_id, owner, design.Get_Vehicle_Type(), design.Id,
                                      stores);
  auto piece = std::make_unique<TCombatObj_GroundUnit>();
  piece->Attach_Space_Object(planet_id);
  piece->Make_Own_Cargo_Item(owner, design.Get_Vehicle_Type(), design.Id);
  piece->Set_Supplies(stores.Supply_Capacity, stores.Supplies);
  piece->Set_Ordnance(stores.Ordnance_Capacity, stores.Ordnance);
  return piece;
}

// ---- Placement ----

// A closed tile range kept inside 0 .. limit; a range that turns over
// shrinks to its low end.
struct TGround_Load_Range {
  std::int32_t Low = 0, High = 0;
};

TGround_Load_Range Ground_Load_Clamped(std::int32_t low, std::int32_t high, std::int32_t limit) {
  low = std::clamp(low, 0, std::max(limit, 0));
  high = std::clamp(high, 0, std::max(limit, 0));
  return {low, std::max(low, high)};
}

std::int32_t Ground_Load_Draw(const TGround_Load_Range& range) {
  return Random_Integer(range.Low, range.High);
}

bool Ground_Load_Inside_Map(const TGround_Surface_Geometry& g, const TVector3& p) {
  const TVector3 lo = g.Min_Corner(), hi = g.Max_Corner();
  return !(p.X < lo.X || p.X > hi.X || p.Y < lo.Y || p.Y > hi.Y);
}

bool Ground_Load_Is_Defender(const TCargo_Item& item, std::uint16_t planet_owner) {
  switch (item.Get_Kind()) {
    case Cargo_Kind::Facility:
      return true;
    case Cargo_Kind::Population:
    case Cargo_Kind::Unit:
      return item.Get_Owner_Id() == planet_owner;
    default:
      return false;
  }
}

// The position of the first placed item of the owner, clamped into the map.
bool Ground_Load_Find_Anchor(const TGround_Placement_Site& site, std::uint16_t owner,
                             TVector3& anchor) {
  if (owner == 0 || !site.Cargo) return false;
  const TVector3 lo = site.Geometry.Min_Corner(), hi = site.Geometry.Max_Corner();
  for (std::int32_t n = 1; n <= site.Cargo->Count(); ++n) {
    const TCargo_Item* other = site.Cargo->Get_Item(n);
    if (!other || !other->Has_Position || other->Get_Owner_Id() != owner) continue;
    anchor = {std::clamp(other->Position.X, lo.X, hi.X), std::clamp(other->Position.Y, lo.Y, hi.Y),
              other->Position.Z};
    return true;
  }
  return false;
}

// The tile ranges of one attempt for a defender (the zone shrunk by the
// margin), by a comrade, or along one of the four edge bands.
void Ground_Load_Candidate_Ranges(const TGround_Surface_Geometry& g, bool defender,
                                  const TVector3* anchor, TGround_Load_Range& xs,
                                  TGround_Load_Range& ys) {
  const std::int32_t c = g.Columns, r = g.Rows, m = Ground_Load_Zone_Margin;
  const std::int32_t x0 = g.Zone_X0(), y0 = g.Zone_Y0();
  if (defender) {
    xs = Ground_Load_Clamped(x0 + m, x0 + g.Zone_Columns - m, c);
    ys = Ground_Load_Clamped(y0 + m, y0 + g.Zone_Rows - m, r);
    return;
  }
  if (anchor) {
    const TVector3 lo = g.Min_Corner();
    const auto ax = std::int32_t((anchor->X - lo.X) / g.Tile_Width);
    const auto ay = std::int32_t(float(r) - (anchor->Y - lo.Y) / g.Tile_Depth);
    xs = Ground_Load_Clamped(ax - Ground_Load_Comrade_Reach, ax + Ground_Load_Comrade_Reach, c);
    ys = Ground_Load_Clamped(ay - Ground_Load_Comrade_Reach, ay + Ground_Load_Comrade_Reach, r);
    return;
  }
  switch (Random_Integer(1, 4)) {
    case 1:
      xs = Ground_Load_Clamped(m, x0 - m, c);
      ys = Ground_Load_Clamped(m, r - m, r);
      break;
    case 2:
      xs = Ground_Load_Clamped(m, c - m, c);
      ys = Ground_Load_Clamped(m, y0 - m, r);
      break;
    case 3:
      xs = Ground_Load_Clamped(x0 + g.Zone_Columns + m, c - m, c);
      ys = Ground_Load_Clamped(m, r - m, r);
      break;
    default:
      xs = Ground_Load_Clamped(m, c - m, c);
      ys = Ground_Load_Clamped(y0 + g.Zone_Rows + m, r - m, r);
      break;
  }
}

float Ground_Load_Random_Facing() {
  return float(Random_Integer(0, 3)) * std::numbers::pi_v<float> / 2;
}

// ---- Loading ----

bool Ground_Load_Is_Live(bool view_only, std::int32_t replay_id, bool simulation) {
  return replay_id <= 0 && !simulation && !view_only;
}

TCombat_Draw_Object_List& Ground_Load_List() {
  if (!Combat_Draw_Object_List)
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  if (!Combat_Draw_Object_List->Ground_Map())
    Combat_Draw_Object_List->Create_Ground_Collision_Map();
  return *Combat_Draw_Object_List;
}

TSpace_Object* Ground_Load_Planet(std::int32_t planet_id) {
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  return object && object->Get_Kind() == Space_Object_Kind::Planet ? object : nullptr;
}

TGround_Placement_Site Ground_Load_Site(TSpace_Object& planet) {
  TGround_Placement_Site site;
  site.Cargo = planet.Get_Cargo();
  site.Owner = planet.Get_Owner_Empire();
  site.Geometry = TGround_Surface_Geometry::From_Settings();
  site.Map = Combat_Draw_Object_List ? Combat_Draw_Object_List->Ground_Map() : nullptr;
  return site;
}

// A stored amount capped at the maximum, with what is missing taken from
// the planet's stock as far as it goes when the unit is the owner's.
double Ground_Load_Fill(double stored, double maximum, bool owners_unit, double stock,
                        double& taken) {
  double amount = std::min(stored, maximum);
  taken = 0;
  if (owners_unit) taken = std::clamp(maximum - amount, 0.0, std::max(stock, 0.0));
  return amount + taken;
}

TGround_Unit_Stores Ground_Load_Unit_Stores(TSpace_Object& planet, TCargo_Item& item,
                                            bool simulation) {
  TGround_Unit_Stores stores;
  stores.Supply_Capacity = item.Get_Unit_Max_Supplies();
  stores.Ordnance_Capacity = item.Get_Unit_Max_Ordnance();
  if (simulation) {
    stores.Supplies = stores.Supply_Capacity;
    stores.Ordnance = stores.Ordnance_Capacity;
    return stores;
  }
  // A sector view only shows the ground: each unit keeps what it holds and
  // the planet's stock stays untouched.
  if (Combat_Is_View_Only) {
    stores.Supplies = std::min(double(item.Get_Unit_Supplies()), stores.Supply_Capacity);
    stores.Ordnance = std::min(double(item.Get_Unit_Ordnance()), stores.Ordnance_Capacity);
    return stores;
  }
  const bool owners = item.Get_Owner_Id() == planet.Get_Owner_Empire();
  double taken = 0;
  stores.Supplies = Ground_Load_Fill(item.Get_Unit_Supplies(), stores.Supply_Capacity, owners,
                                     planet.Get_Supplies(), taken);
  item.Set_Unit_Supplies(0);
  if (taken > 0) planet.Add_Supplies(false, 0, -taken);
  stores.Ordnance = Ground_Load_Fill(item.Get_Unit_Ordnance(), stores.Ordnance_Capacity, owners,
                                     planet.Get_Ordnance(), taken);
  item.Set_Unit_Ordnance(0);
  if (taken > 0) planet.Add_Ordnance(false, 0, -taken);
  return stores;
}

void Ground_Load_Cargo_Pieces(TSpace_Object& planet, TCombat_Draw_Object_List& list,
                              bool simulation) {
  TCargo_Item_List* cargo = planet.Get_Cargo();
  if (!cargo) return;
  for (std::int32_t i = 1; i <= cargo->Count(); ++i) {
    TCargo_Item* item = cargo->Get_Item(i);
    if (!item) continue;
    const bool fights = item->Get_Kind() == Cargo_Kind::Facility ||
                        (item->Get_Kind() == Cargo_Kind::Unit &&
                         item->Unit_Has_Capability(Ground_Capability::Fights_On_Ground));
    if (!fights) continue;
    Combat_Debug_Line(Ground_Load_Debug_Flag, "Cargo Index: " + std::to_string(i));
    Combat_Debug_Line(Ground_Load_Debug_Flag, "Ground Unit: " + item->Get_Description());
    Combat_Ground_Load_Cargo_Piece(planet, *item, i, list, simulation);
  }
}

std::uint16_t Ground_Load_Militia_Owner(std::uint16_t planet_owner) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(planet_owner) : nullptr;
  if (empire && empire->Is_Simulator_Empire()) return std::uint16_t(Current_Empire_Number);
  return planet_owner;
}

void Ground_Load_Militia(TSpace_Object& planet, TCombat_Draw_Object_List& list) {
  const TCargo_Item_List* cargo = planet.Get_Cargo();
  const std::int32_t count = cargo ? Combat_Ground_Militia_Count(*cargo) : 0;
  if (count <= 0 || !Game_Settings) return;
  const std::int32_t vehicle_type = Vehicle_Type_By_Name(Game_Settings->Ground_Combat_Vehicle_Type);
  if (vehicle_type == 0) return;
  const std::uint16_t owner = Ground_Load_Militia_Owner(planet.Get_Owner_Empire());
  const TVehicle_Design* design = Combat_Ground_Militia_Design(owner, vehicle_type);
  if (!design) return;
  Combat_Debug_Line(Ground_Load_Debug_Flag, "Militia: " + design->Name);
  TCargo_Item sample;
  sample.Make_Unit(owner, vehicle_type, design->Id, false);
  for (std::int32_t n = 1; n <= count; ++n)
    Combat_Ground_Load_Militia_Piece(planet, *design, list, sample.Get_Unit_Max_Ordnance(),
                                     sample.Get_Unit_Max_Supplies());
}

}  // namespace

TGround_Piece_Makers Set_Ground_Piece_Makers(const TGround_Piece_Makers& makers) {
  const TGround_Piece_Makers old = Ground_Load_Makers;
  Ground_Load_Makers = makers;
  return old;
}

TVector3 Ground_Placement_Tile_Position(const TGround_Surface_Geometry& geometry, std::int32_t x,
                                        std::int32_t y) {
  const TVector3 lo = geometry.Min_Corner();
  return {lo.X + float(x) * geometry.Tile_Width,
          lo.Y + float(geometry.Rows - y) * geometry.Tile_Depth, 0};
}

float Ground_Item_Radius(const TCargo_Item& item) {
  return item.Get_Kind() == Cargo_Kind::Unit ? item.Get_Unit_Size_Factor() : 0;
}

bool Combat_Ground_Find_Place(TVector3& position, float& facing, const TCargo_Item& item,
                              std::int32_t /*index*/, const TGround_Placement_Site& site) {
  const std::uint16_t owner = item.Get_Owner_Id();
  const bool defender = Ground_Load_Is_Defender(item, site.Owner);
  const bool airborne =
      item.Get_Kind() == Cargo_Kind::Unit && item.Unit_Has_Capability(Ground_Capability::Airborne);
  TVector3 anchor;
  const bool has_anchor = !defender && Ground_Load_Find_Anchor(site, owner, anchor);
  const float radius = Ground_Item_Radius(item);
  for (std::int32_t attempt = 1; attempt <= Ground_Load_Attempts; ++attempt) {
    TGround_Load_Range xs, ys;
    Ground_Load_Candidate_Ranges(site.Geometry, defender, has_anchor ? &anchor : nullptr, xs, ys);
    const std::int32_t x = Ground_Load_Draw(xs);
    const TVector3 candidate =
        Ground_Placement_Tile_Position(site.Geometry, x, Ground_Load_Draw(ys));
    if (site.Map && site.Map->Is_Area_Occupied(0, candidate, airborne, radius)) continue;
    position = candidate;
    facing = Ground_Load_Random_Facing();
    return true;
  }
  return false;
}

void Combat_Ground_Place_Site_Cargo(const TGround_Placement_Site& site) {
  if (!site.Cargo) return;
  TVector3 position;
  float facing = 0;
  for (std::int32_t i = 1; i <= site.Cargo->Count(); ++i) {
    TCargo_Item* item = site.Cargo->Get_Item(i);
    if (!item) continue;
    if (item->Has_Position) {
      position = item->Position;
      facing = item->Facing;
      if (Ground_Load_Inside_Map(site.Geometry, position)) continue;
    }
    Combat_Ground_Find_Place(position, facing, *item, i, site);
    item->Set_Position(position);
    item->Set_Facing(facing);
  }
}

void Combat_Ground_Place_Cargo(std::int32_t planet_id) {
  TSpace_Object* planet = Ground_Load_Planet(planet_id);
  if (!planet || !planet->Get_Cargo() || planet->Get_Cargo()->Count() == 0) return;
  TCombat_Draw_Object_List& list = Ground_Load_List();
  list.Compute_Ground_Collision_Map();
  Combat_Ground_Place_Site_Cargo(Ground_Load_Site(*planet));
}

std::int32_t Combat_Ground_Load_Cargo_Piece(TSpace_Object& planet, TCargo_Item& item,
                                            std::int32_t index, TCombat_Draw_Object_List& list,
                                            bool simulation) {
  std::unique_ptr<TCombat_Draw_Object> piece;
  const bool facility = item.Get_Kind() == Cargo_Kind::Facility;
  if (facility)
    piece = Ground_Load_Make_Facility(planet.Id, item.Id, planet.Get_Owner_Empire());
  else if (item.Get_Kind() == Cargo_Kind::Unit)
    piece = Ground_Load_Make_Unit(planet.Id, item.Id,
                                  Ground_Load_Unit_Stores(planet, item, simulation));
  if (!piece) return 0;
  TVector3 position{item.Position.X, item.Position.Y, 0};
  piece->Set_Position(position);
  if (facility)
    Ground_Load_Facility_Model(*piece, item, position);
  else
    position.Z += Ground_Load_Unit_Model(
        *piece, item.Get_Unit_Design_Empire_Id(), item.Get_Unit_Vehicle_Size(),
        item.Unit_Has_Capability(Ground_Capability::Airborne), position);
  piece->Set_Position(position);
  piece->Set_Heading(item.Facing);
  const std::int32_t id = list.Add_Piece(std::move(piece), 0);
  if (facility) {
    if (list.Ground_Map())
      list.Ground_Map()->Replace_Static_Value(TGround_Surface_Map::Facility_Base + index, id);
    Combat_Debug_Line(Ground_Load_Debug_Flag, "Facility Created: " + std::to_string(id));
  } else {
    Combat_Debug_Line(Ground_Load_Debug_Flag, "Unit Created: " + std::to_string(id));
  }
  return id;
}

std::int32_t Combat_Ground_Militia_Count(const TCargo_Item_List& cargo) {
  return Game_Settings ? Game_Settings->Get_Ground_Combat_Value(cargo.Get_Total_Population()) : 0;
}

TVehicle_Design* Combat_Ground_Militia_Design(std::uint16_t empire, std::int32_t vehicle_type) {
  if (!Vehicle_Design_List) return nullptr;
  TVehicle_Design* best = nullptr;
  for (const std::int32_t id : Vehicle_Design_List->Get_Design_Ids_Of(empire)) {
    TVehicle_Design* design = Vehicle_Design_List->Get_Design_By_Id(id);
    if (!design || design->Obsolete || design->Get_Vehicle_Type() != vehicle_type) continue;
    if (!best || design->Id > best->Id) best = design;
  }
  return best;
}

std::int32_t Combat_Ground_Load_Militia_Piece(TSpace_Object& planet, const TVehicle_Design& design,
                                              TCombat_Draw_Object_List& list, double ordnance,
                                              double supplies) {
  const TGround_Surface_Geometry g = TGround_Surface_Geometry::From_Settings();
  const float radius = design.Get_Size_Factor();
  const TGround_Load_Range xs =
      Ground_Load_Clamped(g.Zone_X0() + Ground_Load_Zone_Margin,
                          g.Zone_X0() + g.Zone_Columns - Ground_Load_Zone_Margin, g.Columns);
  const TGround_Load_Range ys =
      Ground_Load_Clamped(g.Zone_Y0() + Ground_Load_Zone_Margin,
                          g.Zone_Y0() + g.Zone_Rows - Ground_Load_Zone_Margin, g.Rows);
  const TCombat_Ground_Collision_Map* map = list.Ground_Map();
  for (std::int32_t attempt = 1; attempt <= Ground_Load_Attempts; ++attempt) {
    const std::int32_t x = Ground_Load_Draw(xs);
    const TVector3 candidate = Ground_Placement_Tile_Position(g, x, Ground_Load_Draw(ys));
    if (map && map->Is_Area_Occupied(0, candidate, false, radius)) continue;
    const TGround_Unit_Stores stores{supplies, supplies, ordnance, ordnance};
    std::unique_ptr<TCombat_Draw_Object> piece =
        Ground_Load_Make_Militia(planet.Id, planet.Get_Owner_Empire(), design, stores);
    if (!piece) return 0;
    piece->Set_Position(candidate);
    TVector3 position = candidate;
    position.Z +=
        Ground_Load_Unit_Model(*piece, design.Empire_Id, design.Get_Vehicle_Size(),
                               design.Has_Capability(Ground_Capability::Airborne), candidate);
    piece->Set_Position(position);
    piece->Set_Heading(Ground_Load_Random_Facing());
    const std::int32_t id = list.Add_Piece(std::move(piece), 0);
    Combat_Debug_Line(Ground_Load_Debug_Flag, "Militia Created: " + std::to_string(id));
    if (Combat_Replay_Id == 0 && Combat_Log)
      Combat_Log->Add_Ground_Piece_Placed(planet.Id, planet.Get_Owner_Empire(), position,
                                          design.Id);
    return id;
  }
  return 0;
}

bool Combat_Ground_Load_Draw_Objects(std::int32_t planet_id, bool view_only, bool /*reserved*/,
                                     std::int32_t replay_id, bool simulation) {
  if (replay_id > 0) planet_id = Combat_Replay_Planet(planet_id);
  TCombat_Draw_Object_List& list = Ground_Load_List();
  list.Compute_Ground_Collision_Map();
  if (replay_id <= 0) Combat_Ground_Place_Cargo(planet_id);
  const bool live = Ground_Load_Is_Live(view_only, replay_id, simulation);
  if (TSpace_Object* planet = Ground_Load_Planet(planet_id)) {
    if (live) Log_Object_Snapshot(*planet);
    const TGround_Load_Classes_Scope classes;
    Ground_Load_Cargo_Pieces(*planet, list, simulation);
    Ground_Load_Militia(*planet, list);
  }
  list.Compute_Ground_Collision_Map();
  if (live) {
    Record_All_Piece_Messages();
    Log_All_Piece_Initial_States();
    Mark_Designs_Seen();
  }
  Build_Empire_Relations();
  Build_Empire_Stances();
  Compute_Empire_Start_Tables();
  if (view_only) Combat_View_Has_Hostiles = list.Any_Hostile_Pair_Present();
  if (replay_id > 0 && Combat_Log) Combat_Log->Apply_Initial_States(list);
  return true;
}

void Combat_Ground_Attach_XFile_Model(TCombat_Draw_Object& piece, std::uint8_t object_kind,
                                      const TClass_XFile* model_class,
                                      const std::string& class_name, const TVector3& position,
                                      float scale, float radius) {
  const std::int32_t before = piece.Model_Count();
  Combat_Attach_XFile_Model(piece, object_kind, model_class, class_name, position, scale, false,
                            radius);
  if (piece.Model_Count() == before) return;
  TXFile_Object_Placement* model = piece.Model_Set.Model(piece.Model_Count());
  model->Set_Position_Offset(position.X, position.Y, position.Z);
  model->Update_Cached_Matrices();
}

// Loading a space combat's pieces: the seeded build of every game object of
// the sector into pieces with their models, asteroid scatter and storm
// nebulae, unit groups through the unit launch, then the collision map, the
// warp arrivals, the live combat's records and the per-empire tables.
#include "combat_model/Combat_Space_Loading.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Arrivals.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Space_Placement.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_XFiles.h"
#include "turn/GameOptions.h"
#include "xfile_model/XFile_Class_Values.h"
#include "xfile_model/XFile_Geometry.h"

std::array<std::unique_ptr<TClass_XFile_List>, 25> Combat_Empire_Model_Classes;

namespace {

constexpr int Loading_Empire_Slots = 24;
constexpr float Loading_Stellar_Scale = 4.0f;
constexpr float Loading_Large_Stellar_Scale = 0.5f;
constexpr float Loading_Large_Stellar_Size = 100;
// Asteroids and nebulae stand in this half-side about the combat centre.
constexpr float Loading_Scatter_Half_Side = 500;
constexpr float Loading_Asteroid_Scale_Low = 3, Loading_Asteroid_Scale_High = 15;
constexpr std::int32_t Loading_Asteroids_Per_Group = 5;
// A crowded field stops looking for a free place after this many draws.
constexpr int Loading_Asteroid_Place_Tries = 1000;
constexpr float Loading_Storm_Scale = 4.0f;
// Storms draw their emitters from ten times the bounds; nebulae are ten
// times their entry's size.
constexpr float Loading_Storm_Factor = 10;
constexpr std::uint8_t Loading_Fully_Seen = 3;
constexpr int Loading_Piece_Debug_Flag = 14;
constexpr int Loading_Full_Path_Form = 2;

TCombat_Model_Hooks& Loading_Hooks() {
  static TCombat_Model_Hooks hooks;
  return hooks;
}

// The shapes read while one loading runs, each model file once; a model
// attached outside a loading reads its file alone.
std::unique_ptr<TXFile_Geometry_List> Loading_Shapes;

void Loading_Free_Class_Lists() {
  for (std::unique_ptr<TClass_XFile_List>& slot : Combat_Empire_Model_Classes) slot.reset();
}

// Seeds the game's generator for the loading, frees the empire lists and
// opens the shape list; on leaving, by any way, frees them again and puts
// the generator's last seed and running state back.
class TLoading_Guard {
 public:
  explicit TLoading_Guard(std::int32_t seed)
      : m_state(Get_Random_State()), m_seed(Get_Random_Seed()) {
    Loading_Free_Class_Lists();
    Loading_Shapes = std::make_unique<TXFile_Geometry_List>();
    Set_Random_Seed(seed);
  }
  ~TLoading_Guard() {
    Loading_Shapes.reset();
    Loading_Free_Class_Lists();
    Set_Random_Seed(m_seed);
    Set_Random_State(m_state);
  }
  TLoading_Guard(const TLoading_Guard&) = delete;
  TLoading_Guard& operator=(const TLoading_Guard&) = delete;

 private:
  std::uint32_t m_state;
  std::int32_t m_seed;
};

// Where the start placement put a sector's objects and their carried
// items, kept from before a look at the sector and put back after it, so
// that looking changes nothing in the game.
class TLoading_Place_Keeper {
 public:
  TLoading_Place_Keeper(bool active, std::int32_t system_id, std::int32_t sector) {
    const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
    if (!active || !system || !Space_Object_List) return;
    TLongintList ids;
    system->Get_Sector_Object_IDs(sector, ids);
    for (std::int32_t n = 1; n <= ids.Count(); ++n)
      if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)))
        Keep(*object);
  }
  ~TLoading_Place_Keeper() {
    for (const TKept_Place& kept : m_places) {
      TSpace_Object* object =
          Space_Object_List ? Space_Object_List->Get_Object_By_ID(kept.Object_Id) : nullptr;
      if (!object) continue;
      if (kept.Item_Id == 0) {
        object->Has_Combat_Position = kept.Has;
        object->Combat_Position = kept.Position;
        object->Combat_Facing = kept.Facing;
      } else if (const TCargo_Item_List* cargo = object->Get_Cargo()) {
        if (TCargo_Item* item = cargo->Get_Item_By_Id(kept.Item_Id)) {
          item->Has_Position = kept.Has;
          item->Position = kept.Position;
          item->Facing = kept.Facing;
        }
      }
    }
  }
  TLoading_Place_Keeper(const TLoading_Place_Keeper&) = delete;
  TLoading_Place_Keeper& operator=(const TLoading_Place_Keeper&) = delete;

 private:
  // An object's place (item 0) or one of its carried items'.
  struct TKept_Place {
    std::int32_t Object_Id, Item_Id;
    bool Has;
    TVector3 Position;
    float Facing;
  };
  void Keep(const TSpace_Object& object) {
    m_places.push_back(
        {object.Id, 0, object.Has_Combat_Position, object.Combat_Position, object.Combat_Facing});
    if (const TCargo_Item_List* cargo = object.Get_Cargo())
      for (std::int32_t n = 1; n <= cargo->Count(); ++n)
        if (const TCargo_Item* item = cargo->Get_Item(n))
          m_places.push_back(
              {object.Id, item->Id, item->Has_Position, item->Position, item->Facing});
  }
  std::vector<TKept_Place> m_places;
};

D3DVECTOR Loading_Draw_Vector(const TModel_Vector& low, const TModel_Vector& high, float factor) {
  const float x = Random_Single(low.X * factor, high.X * factor);
  const float y = Random_Single(low.Y * factor, high.Y * factor);
  const float z = Random_Single(low.Z * factor, high.Z * factor);
  return {x, y, z};
}

TVector3 Loading_Scatter_Point() {
  const float x = Random_Single(-Loading_Scatter_Half_Side, Loading_Scatter_Half_Side);
  const float y = Random_Single(-Loading_Scatter_Half_Side, Loading_Scatter_Half_Side);
  return {x, y, 0};
}

// The object's combat position on the plane, clamped into the combat area.
TVector3 Loading_Start_Point(const TSpace_Object& object) {
  TVector3 point{object.Combat_Position.X, object.Combat_Position.Y, 0};
  TCombat_Draw_Object::Clamp_To_Combat_Area(point.X, point.Y);
  return point;
}

// The empire whose ship set draws the object: its design's owner (a
// captured ship, or a simulated one, keeps the look of the empire that
// designed it); 0 without a design.
std::uint16_t Loading_Design_Empire(const TSpace_Object& object) {
  const TVehicle_Design* design = object.Get_Vehicle_Design();
  return design ? std::uint16_t(design->Empire_Id) : 0;
}

// The empire's list, loaded the first time one of its objects asks.
void Loading_Load_Empire_Classes(std::uint16_t empire) {
  if (empire < 1 || empire > Loading_Empire_Slots) return;
  std::unique_ptr<TClass_XFile_List>& slot = Combat_Empire_Model_Classes[empire];
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (slot || !owner) return;
  const TDatafile_Empire_Main& data = owner->Get_Empire_Data();
  slot = std::make_unique<TClass_XFile_List>();
  slot->Load_From_File(data.Get_XFile_Class_File(Loading_Full_Path_Form), data.Ship_Set_Name,
                       data.Get_Ship_Set_Name());
}

const TClass_XFile_List* Loading_Empire_Classes(std::uint16_t empire) {
  return empire >= 1 && empire <= Loading_Empire_Slots ? Combat_Empire_Model_Classes[empire].get()
                                                       : nullptr;
}

// The stellar type's class in the general list: named like the type, else
// like its type name.
const TClass_XFile* Loading_Stellar_Class(const TStellar_Object_Type* type) {
  if (!type || !Combat_Model_Classes) return nullptr;
  const TClass_XFile* found = Combat_Model_Classes->Find_Class(type->Name);
  return found ? found : Combat_Model_Classes->Find_Class(type->Type_Name);
}

std::unique_ptr<TClass_XFile> Loading_Scaled_Copy(const TClass_XFile& model_class, float scale) {
  auto copy = std::make_unique<TClass_XFile>();
  copy->Assign(model_class);
  for (TModel_Vector* v : {&copy->Starting_Scale, &copy->Starting_Position_Offset}) {
    v->X *= scale;
    v->Y *= scale;
    v->Z *= scale;
  }
  return copy;
}

// The class's models for the piece: one at its place, or its sub-models,
// in order or picked at random, each scattered about the object's point;
// the piece then stands at the last point drawn.
void Loading_Attach_Class_Models(TCombat_Draw_Object& piece, const TClass_XFile& model_class,
                                 const TClass_XFile_List& source, const TSpace_Object& object,
                                 float scale, float radius) {
  const std::uint8_t kind = object.Get_Kind();
  TVector3 point = piece.Get_Position();
  const auto length = std::int32_t(model_class.Collection_Names.size());
  if (length == 0) {
    Combat_Attach_XFile_Model(piece, kind, &model_class, model_class.Name, point, scale, false,
                              radius);
  } else {
    const std::int32_t n =
        Random_Integer(model_class.Collection_Min_Amount, model_class.Collection_Max_Amount);
    std::int32_t k = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      k = model_class.Collection_Random_Selection ? Random_Integer(1, length) : k % length + 1;
      const std::string& name = model_class.Collection_Names[std::size_t(k - 1)];
      const float r = model_class.Collection_Radius;
      point = {object.Combat_Position.X, object.Combat_Position.Y, 0};
      point.X += Random_Single(-r, r);
      point.Y += Random_Single(-r, r);
      if (!name.empty())
        Combat_Attach_XFile_Model(piece, kind, source.Find_Class(name), name, point, scale, false,
                                  radius);
    }
  }
  piece.Set_Position(point);
}

// A new piece of the class attached to the object at its start point.
template <typename TPiece>
std::unique_ptr<TPiece> Loading_New_Piece(const TSpace_Object& object, const TVector3& at) {
  auto piece = std::make_unique<TPiece>();
  piece->Attach_Space_Object(object.Id);
  piece->Set_Position(at);
  return piece;
}

// The last steps every made piece takes, in order: its heading, the
// arrived empires, the debug line and its place in the piece list.
void Loading_Add_Piece(std::unique_ptr<TCombat_Draw_Object> piece, const TSpace_Object& object,
                       std::int32_t arrival_warp_point) {
  piece->Set_Heading(object.Combat_Facing);
  if (piece->Get_Type_Code() != Combat_Piece_Kind::Nebula && object.Arrived != 0)
    Combat_Add_Arrived_Empire(piece->Owner_Empire);
  Combat_Debug_Line(Loading_Piece_Debug_Flag,
                    object.Get_Name() + " - Obj Radius = " + std::to_string(piece->Radius));
  Combat_Draw_Object_List->Add_Piece(std::move(piece), 0, arrival_warp_point);
}

void Loading_Ship(TSpace_Object& object, std::int32_t arrival_warp_point) {
  auto piece = Loading_New_Piece<TCombatObj_Ship>(object, Loading_Start_Point(object));
  const std::uint16_t empire = Loading_Design_Empire(object);
  const TClass_XFile_List* list = Loading_Empire_Classes(empire);
  const TVehicle_Design* design = object.Get_Vehicle_Design();
  const TVehicle_Size* size = design ? design->Get_Vehicle_Size() : nullptr;
  if (list && size) {
    std::string name;
    size->Get_XFile_Class_Name(
        list->Ship_Set_Folder,
        [list](const std::string& candidate) { return list->Find_Class(candidate) != nullptr; },
        name);
    if (const TClass_XFile* model_class = list->Find_Class(name))
      Loading_Attach_Class_Models(*piece, *model_class, *list, object, 1.0f, 0);
  }
  Loading_Add_Piece(std::move(piece), object, arrival_warp_point);
}

template <typename TPiece>
void Loading_Stellar(TSpace_Object& object, std::int32_t arrival_warp_point) {
  auto piece = Loading_New_Piece<TPiece>(object, Loading_Start_Point(object));
  if (const TStellar_Object_Type* type = Get_Stellar_Object_Type(object.Get_Stellar_Type())) {
    const float scale = type->Size > Loading_Large_Stellar_Size ? Loading_Large_Stellar_Scale
                                                                : Loading_Stellar_Scale;
    if (const TClass_XFile* found = Loading_Stellar_Class(type)) {
      const std::unique_ptr<TClass_XFile> copy = Loading_Scaled_Copy(*found, scale);
      Loading_Attach_Class_Models(*piece, *copy, *Combat_Model_Classes, object, scale,
                                  type->Size * scale);
    }
  }
  Loading_Add_Piece(std::move(piece), object, arrival_warp_point);
}

// A free place in the scatter square for the piece; the last one drawn
// when the field stays crowded.
void Loading_Find_Free_Asteroid_Place(TCombat_Draw_Object& piece) {
  TVector3 point = piece.Get_Position();
  for (int tries = 0; tries < Loading_Asteroid_Place_Tries; ++tries) {
    point = Loading_Scatter_Point();
    if (!Combat_Draw_Object_List->Is_Point_Occupied(0, point, piece.Radius)) break;
  }
  piece.Set_Position(point);
}

void Loading_Asteroids(TSpace_Object& object, std::int32_t arrival_warp_point) {
  const TClass_XFile* field =
      Loading_Stellar_Class(Get_Stellar_Object_Type(object.Get_Stellar_Type()));
  if (!field || field->Collection_Names.empty()) return;
  const auto length = std::int32_t(field->Collection_Names.size());
  const std::int32_t groups =
      Random_Integer(field->Collection_Min_Amount, field->Collection_Max_Amount);
  std::int32_t k = 0;
  for (std::int32_t g = 0; g < groups; ++g) {
    const std::int32_t count = Random_Integer(1, Loading_Asteroids_Per_Group);
    for (std::int32_t a = 0; a < count; ++a) {
      auto piece = Loading_New_Piece<TCombatObj_Asteroid>(object, Loading_Scatter_Point());
      const float scale = Random_Single(Loading_Asteroid_Scale_Low, Loading_Asteroid_Scale_High);
      k = field->Collection_Random_Selection ? Random_Integer(1, length) : k % length + 1;
      const std::string& name = field->Collection_Names[std::size_t(k - 1)];
      if (const TClass_XFile* rock =
              name.empty() ? nullptr : Combat_Model_Classes->Find_Class(name)) {
        const std::unique_ptr<TClass_XFile> copy = Loading_Scaled_Copy(*rock, scale);
        Combat_Attach_XFile_Model(*piece, object.Get_Kind(), copy.get(), name,
                                  piece->Get_Position(), scale, false, 0);
      }
      Loading_Find_Free_Asteroid_Place(*piece);
      Loading_Add_Piece(std::move(piece), object, arrival_warp_point);
    }
  }
}

void Loading_Storm(TSpace_Object& object, std::int32_t arrival_warp_point) {
  const TClass_XFile* found =
      Loading_Stellar_Class(Get_Stellar_Object_Type(object.Get_Stellar_Type()));
  if (!found) return;
  const std::unique_ptr<TClass_XFile> storm = Loading_Scaled_Copy(*found, Loading_Storm_Scale);
  for (const TClass_XFile_Bitmap_Effect& entry : storm->Bitmap_Effects) {
    const int count = std::max<int>(entry.Duplicate_Count, 1);
    for (int n = 0; n < count; ++n) {
      auto piece = Loading_New_Piece<TCombatObj_Nebulae>(object, Loading_Scatter_Point());
      piece->Setup_Nebula(entry.Effect_Name, entry.Use_Lighting, !Combat_Is_Background,
                          std::int32_t(entry.Ending_Brightness),
                          std::int32_t(entry.Starting_Brightness), entry.Random_Brightness_Start,
                          entry.Brightness_Change_Rate, std::int32_t(entry.Frame_Change_Rate),
                          entry.Size * Loading_Storm_Factor);
      piece->Set_Position(piece->Get_Position());
      Loading_Add_Piece(std::move(piece), object, arrival_warp_point);
    }
  }
}

// The shape from the class's model file; a class without one has none.
bool Loading_Load_Shape(TXFile_Object_Placement& model, const TClass_XFile& model_class) {
  if (model_class.Model_File.empty() || !Path_Settings) return true;
  std::string file, texture, transparent;
  Path_Settings->Get_Model_Files(model_class.Ship_Set_Folder, model_class.Model_File,
                                 model_class.Override_Texture, model_class.Transparent_Texture,
                                 file, texture, transparent);
  TXFile_Geometry_List own_shapes;
  TXFile_Geometry_List& shapes = Loading_Shapes ? *Loading_Shapes : own_shapes;
  std::string error;
  std::shared_ptr<const TXFile_Geometry> shape = shapes.Load(file, error);
  if (!shape) return false;
  model.Set_Geometry(std::move(shape));
  model.Measure_Geometry();
  return true;
}

// Units that arriving carriers launch come in through the same warp point.
void Loading_Arrival_Units(std::int32_t group_id, std::int32_t carrier_id,
                           std::int32_t warp_point_object_id, const TVector3& carrier_position) {
  const TSpace_Object* group =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(group_id) : nullptr;
  if (group)
    Launch_Units_From_Cargo(group_id, group->Get_Owner_Empire(), carrier_id, false,
                            warp_point_object_id, carrier_position, true);
}

// The sector's objects in loading order.
void Loading_Object_Ids(const TSystem& system, std::int32_t sector,
                        std::vector<std::int32_t>& ids) {
  TLongintList list;
  system.Get_Sector_Object_IDs(sector, list);
  for (std::int32_t n = 1; n <= list.Count(); ++n) ids.push_back(list.Get_Item(n));
}

void Loading_Build_Pieces(const std::vector<std::int32_t>& ids, bool view_only, bool simulation) {
  for (const std::int32_t id : ids) {
    TSpace_Object* object = Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
    if (!object) continue;
    if (view_only &&
        object->Get_Visibility(std::uint16_t(Current_Empire_Number)) != Loading_Fully_Seen)
      continue;
    Loading_Load_Empire_Classes(Loading_Design_Empire(*object));
    if (simulation) object->Restore_Shields();
    Combat_Space_Load_Draw_Object(*object, object->Arrival_Warp_Point);
  }
}

// The pieces' arrivals, records and the per-empire tables.
void Loading_Finish(bool live, bool view_only) {
  TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  list.Create_Space_Collision_Map();
  list.Compute_Collision_Map();
  if (list.Count_Pending_Arrivals() > 0) {
    Set_Arrival_Unit_Pieces_Maker(&Loading_Arrival_Units);
    Combat_Space_Schedule_Warp_Arrivals();
  }
  if (live) {
    Record_All_Piece_Messages();
    Log_All_Piece_Initial_States();
    Mark_Designs_Seen();
  }
  Build_Empire_Relations();
  Build_Empire_Stances();
  Compute_Empire_Start_Tables();
  list.Compute_Retreat_Barred();
  if (view_only) Combat_View_Has_Hostiles = list.Any_Hostile_Pair_Present();
}

}  // namespace

TCombat_Model_Hooks Set_Combat_Model_Hooks(TCombat_Model_Hooks hooks) {
  TCombat_Model_Hooks old = std::move(Loading_Hooks());
  Loading_Hooks() = std::move(hooks);
  return old;
}

bool Combat_Space_Load_Draw_Objects(std::int32_t system_id, std::int32_t sector, bool view_only,
                                    bool /*reserved*/, bool simulation, std::int32_t replay_id) {
  const bool replay = replay_id > 0;
  if (replay) {
    system_id = Combat_System_Number;
    sector = Combat_Sector;
  }
  // A replay plays with the objects its log recorded, put back into the
  // game; without a log, with what the sector holds now.
  const TLongintList replay_ids = replay ? Combat_Replay_Object_Ids() : TLongintList();
  const std::int32_t seed = replay ? replay_id : Game_Options ? Game_Options->f_combat_counter : 0;
  // The start placement draws from the combat's seed too, so that the
  // game's own sequence goes on as if no combat had been loaded; the pieces
  // start the sequence afresh, as in a replay, which places nothing.
  const TLoading_Guard guard(seed);
  const TLoading_Place_Keeper places(view_only && !replay, system_id, sector);
  if (!replay) {
    Combat_Space_Sector_Grid_Placement(system_id, sector);
    Set_Random_Seed(seed);
  }
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system || !Combat_Draw_Object_List) return false;
  const bool live = !view_only && !simulation && !replay;
  std::vector<std::int32_t> ids;
  if (replay_ids.Count() > 0)
    for (std::int32_t n = 1; n <= replay_ids.Count(); ++n) ids.push_back(replay_ids.Get_Item(n));
  else
    Loading_Object_Ids(*system, sector, ids);
  if (live) Log_Object_Snapshots(ids);
  Loading_Build_Pieces(ids, view_only, simulation);
  if (!Combat_Is_Background && Loading_Hooks().Preload_Textures) Loading_Hooks().Preload_Textures();
  Loading_Free_Class_Lists();
  Loading_Finish(live, view_only);
  if (replay && Combat_Log) Combat_Log->Apply_Initial_States(*Combat_Draw_Object_List);
  return true;
}

void Combat_Space_Load_Draw_Object(TSpace_Object& object, std::int32_t arrival_warp_point) {
  if (!Combat_Draw_Object_List) return;
  switch (object.Get_Kind()) {
    case Space_Object_Kind::Ship:
      Loading_Ship(object, arrival_warp_point);
      break;
    case Space_Object_Kind::Star:
      Loading_Stellar<TCombatObj_Star>(object, arrival_warp_point);
      break;
    case Space_Object_Kind::Warp_Point:
      Loading_Stellar<TCombatObj_WarpPoint>(object, arrival_warp_point);
      break;
    case Space_Object_Kind::Planet:
      Loading_Stellar<TCombatObj_Planet>(object, arrival_warp_point);
      break;
    case Space_Object_Kind::Asteroids:
      Loading_Asteroids(object, arrival_warp_point);
      break;
    case Space_Object_Kind::Storm:
      Loading_Storm(object, arrival_warp_point);
      break;
    case Space_Object_Kind::Unit_Group:
      Launch_Units_From_Cargo(object.Id, object.Get_Owner_Empire(), 0, true, arrival_warp_point,
                              {object.Combat_Position.X, object.Combat_Position.Y, 0}, false);
      break;
    default:  // comets and anything else make no piece
      break;
  }
}

void Combat_Attach_XFile_Model(TCombat_Draw_Object& piece, std::uint8_t object_kind,
                               const TClass_XFile* model_class, const std::string& /*class_name*/,
                               const TVector3& position, float scale, bool flag, float radius) {
  if (!model_class) return;
  TCombat_Model_Hooks& hooks = Loading_Hooks();
  std::unique_ptr<TXFile_Object_Placement> model =
      hooks.Make_Model ? hooks.Make_Model(piece, *model_class)
                       : std::make_unique<TXFile_Object_Placement>();
  if (!model) return;
  Combat_Copy_XFile_Class_Values(*model, object_kind, *model_class, flag);
  const bool loaded = hooks.Load_Model ? hooks.Load_Model(*model, *model_class)
                                       : Loading_Load_Shape(*model, *model_class);
  if (!loaded) return;
  Host().Process_Pending_Events();
  TVector3 at = position;
  TCombat_Draw_Object::Clamp_To_Combat_Area(at.X, at.Y);
  model->Set_Position_Offset(at.X, at.Y, at.Z);
  model->Update_Cached_Matrices();
  Combat_Add_XFile_Bitmap_Effects(*model, object_kind, *model_class, scale);
  piece.Add_Model(std::move(model), radius);
}

void Combat_Copy_XFile_Class_Values(TXFile_Object_Placement& model, std::uint8_t /*object_kind*/,
                                    const TClass_XFile& model_class, bool /*flag*/) {
  Copy_Class_Placement_Values(model, model_class, &Random_Single);
}

std::int16_t Combat_Add_XFile_Bitmap_Effects(TXFile_Object_Placement& model,
                                             std::uint8_t object_kind,
                                             const TClass_XFile& model_class, float scale) {
  const bool storm = object_kind == Space_Object_Kind::Storm;
  const TCombat_Model_Hooks& hooks = Loading_Hooks();
  std::int16_t handle = 0;
  for (const TClass_XFile_Bitmap_Effect& entry : model_class.Bitmap_Effects) {
    const int count = std::max<int>(entry.Duplicate_Count, 1);
    for (int n = 0; n < count; ++n) {
      TCombat_Model_Emitter emitter;
      emitter.Entry = &entry;
      emitter.Position = Loading_Draw_Vector(entry.Offset_Low, entry.Offset_High,
                                             storm ? Loading_Storm_Factor : 1);
      if (!storm) {
        emitter.Velocity = Loading_Draw_Vector(entry.Rotation_Low, entry.Rotation_High, 1);
        emitter.Second =
            Loading_Draw_Vector(entry.Rotation_Centre_Low, entry.Rotation_Centre_High, 1);
      }
      emitter.Previous = handle;
      emitter.Size = entry.Size * scale;
      handle = hooks.Add_Emitter ? hooks.Add_Emitter(model, emitter) : std::int16_t(0);
    }
  }
  return handle;
}

// The draw object's set-up of its five kinds, its display options, place,
// sector sharing and radius, and its frame steps: following the game model,
// the appear and disappear flash, the vortex pull and the effect's frames.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "display/Draw_Object.h"
#include "display/Draw_Object_List.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/XFile_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/MovementLog_Objects.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementReplay.h"

TSystem_View_Options System_View_Options;
// While false, Update_Display_Options switches labels off and leaves owner markers as they are.
bool System_View_Has_Viewer = true;

namespace {

namespace Shown {
inline constexpr std::uint8_t Star = 1, Warp_Point = 2, Storm = 3, Planet = 4, Ship = 5, Comet = 6,
                              Unit_Group = 7, Asteroids = 8;
}

// The string-table names of the flash, the breathable and habitable
// markers and the first status icon.
std::string Draw_Object_Effect_Name(int n) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Master_DrawObject, n) : std::string();
}

// An option outside 1..3 keeps the size in use, so the caller passes its present value as the
// fallback.
float Draw_Object_Marker_Size(std::uint8_t option, float kept) {
  switch (option) {
    case 1:
      return 7.5f;
    case 2:
      return 15;
    case 3:
      return 22.5f;
    default:
      return kept;
  }
}

// Comets have no case of their own and so get no label, like an object whose kind is still 0.
bool Draw_Object_Name_Option(std::uint8_t kind, const TSystem_View_Options& options) {
  switch (kind) {
    case Shown::Star:
      return options.Show_Star_Names;
    case Shown::Warp_Point:
      return options.Show_Warp_Point_Names;
    case Shown::Storm:
      return options.Show_Storm_Names;
    case Shown::Planet:
      return options.Show_Planet_Names;
    case Shown::Ship:
      return options.Show_Ship_Names;
    case Shown::Unit_Group:
      return options.Show_Unit_Group_Names;
    case Shown::Asteroids:
      return options.Show_Asteroid_Names;
    default:
      return false;
  }
}

float Draw_Object_Sector_Spacing() {
  return Game_Settings ? static_cast<float>(Game_Settings->Sector_Spacing) : 0;
}

D3DVECTOR Draw_Object_Location_Position(std::int32_t location) {
  if (!Game_Settings) return {0, 0, 0};
  const TGame_Point p = Game_Settings->Get_Location_Position(location);
  return {p.X, p.Y, p.Z};
}

// Counts cargo items of the unit kind; it does not add up any amount an item may hold.
std::int32_t Draw_Object_Units_In_Cargo(const TSpace_Object& object) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  std::int32_t units = 0;
  if (cargo)
    for (std::int32_t n = 1; n <= cargo->Count(); ++n)
      if (const TCargo_Item* item = cargo->Get_Item(n);
          item && item->Get_Kind() == Cargo_Kind::Unit)
        ++units;
  return units;
}

struct TDraw_Object_Vortex {
  float Angular_Speed = 0, Inward_Speed = 0, Point_Radius = 0, Sprite_Radius = 0;
};

// A vortex system keeps its ring radii and its two speeds among the values
// of its kind: the named and plain piece radii, then the turn and the pull.
TDraw_Object_Vortex Draw_Object_Vortex_Of(const TSystem& system) {
  // The values are matched to the members by position: turn, pull, the radius for plain points,
  // then the one for sprites. A change in the member order would swap them silently.
  return {system.Kind_3_Reals[2], system.Kind_3_Reals[3], system.Kind_3_Reals[1],
          system.Kind_3_Reals[0]};
}

// Storms and asteroid fields stay where their sector puts them.
bool Draw_Object_Keeps_Place(const TSpace_Object& object) {
  return object.Get_Kind() == Shown::Storm || object.Get_Kind() == Shown::Asteroids;
}

// The atmosphere the viewing empire's race breathes; 0 when unknown.
std::uint8_t Draw_Object_Home_Atmosphere(const TEmpire& empire) {
  const TRace* race = empire.Get_Race();
  return race ? race->Atmosphere : 0;
}

// The picture rectangle of the vehicle size a ship's design or a unit
// group's first unit has, read through a replay copy of the live object or
// from the replay's own copy; all 0 without one.
std::array<float, 4> Draw_Object_Sprite_Rectangle(std::int32_t id, bool replay) {
  // A live object is first read into this local copy, so one path below serves both sources. The
  // copy ends with the function, which is why the rectangle is returned by value.
  TMovement_Replay_SpaceObject live;
  const TMovement_Replay_SpaceObject* copy = nullptr;
  if (replay) {
    copy = Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(id) : nullptr;
  } else if (const TSpace_Object* object =
                 Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr) {
    live.Init_From_Object(*object);
    copy = &live;
  }
  if (!copy) return {};
  const TMovement_Object_Values& values = copy->Get_Values();
  // A unit group has its size id among its kind values, other kinds in Vehicle_Size_Id.
  const std::int32_t size_id = copy->Get_Kind() == Shown::Unit_Group
                                   ? Kind_Values_Get_Unit_Size_Id(values.Kind_Values)
                                   : values.Vehicle_Size_Id;
  const TVehicle_Size* size = Get_Vehicle_Size(size_id);
  return size ? size->Icon_Rectangle : std::array<float, 4>{};
}

}  // namespace

std::function<std::int32_t(const TPlanet&, std::int32_t, std::array<std::uint8_t, 16>&)>
    Planet_Status_Source =
        [](const TPlanet& planet, std::int32_t player, std::array<std::uint8_t, 16>& flags) {
          // Looks the planet up again by its id to get an object that is not const. The source is
          // a variable and can be replaced or left empty; Refresh_Planet_Status tests it before
          // the call.
          TSpace_Object* object =
              Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet.Id) : nullptr;
          return Get_Object_Marker_Flags(object, static_cast<std::uint16_t>(player), flags);
        };

// Cuts the tie to a game object for the other four kinds. With Owner 0, Set_Position skips the
// sector sharing, and without the marker flag Update_Radius does not widen the radius.
void TDraw_Object::Clear_Shown_Object() {
  Space_Object_Id = 0;
  Object_Kind = 0;
  Owner = 0;
  In_Own_Fleet = false;
  Show_Owner_Marker = false;
}

// The object is read first, because the status icon, the sprites, the options and the radius
// depend on its kind, owner and visibility. If it is not found, Object_Kind stays 0 and it gets
// neither sprites nor a label.
void TDraw_Object::Init_From_Space_Object(std::int32_t space_object_id) {
  Draw_Kind = Draw_Kind_Code::Space_Object;
  Space_Object_Id = space_object_id;
  Object_Kind = 0;
  Is_Base = false;
  Unit_Count = Population = Maximum_Population = 0;
  Remembered_Owner = false;
  if (Replay_Mode) {
    Read_Replay_Object(true);
  } else if (TSpace_Object* object = Space_Object_List
                                         ? Space_Object_List->Get_Object_By_ID(space_object_id)
                                         : nullptr) {
    Read_Live_Object(*object, true);
  }
  Status_Icon_Effect = Object_Kind == Shown::Planet && Show_Owner_Marker
                           ? Find_Bitmap_Effect(Draw_Object_Effect_Name(4))
                           : 0;
  Refresh_Planet_Status();
  const bool models = Machine_Options && Machine_Options->Texture_Mode == 2;
  Sprite_Offsets.clear();
  // Ships and unit groups get flat sprites unless Texture_Mode is 2. Missing machine options count
  // as a different mode, so sprites are made then too.
  if (!models && (Object_Kind == Shown::Ship || Object_Kind == Shown::Unit_Group)) {
    Sprite_Source = 1;
    Sprite_Size = Object_Kind == Shown::Ship ? 5 : 2.5f;
    // One sprite for two units, held between 1 and 3: 1 unit gives 1, 5 units give 2 and 20 units
    // give 3. A ship has one.
    const std::int32_t sprites = Object_Kind == Shown::Ship
                                     ? 1
                                     : std::clamp(Unit_Count / 2, std::int32_t(1), std::int32_t(3));
    Sprite_Texture_Rectangle = Draw_Object_Sprite_Rectangle(Space_Object_Id, Replay_Mode);
    // The first sprite sits at the object's centre, the others are scattered around it.
    Sprite_Offsets.push_back({0, 0, 0});
    for (std::int32_t n = 2; n <= sprites; ++n) {
      // An integer of 1..200 becomes an offset from -4.95 to 5 on each axis.
      const auto scatter = [] { return (Display_Random_Integer(1, 200) - 100) / 100.0f * 5; };
      const float x = scatter(), y = scatter(), z = scatter();
      Sprite_Offsets.push_back({x, y, z});
    }
  }
  // The radius comes second because it takes in the marker flag and the marker size that the
  // options set.
  Update_Display_Options();
  Update_Radius();
}

// first is true from Init_From_Space_Object and false from Refresh. A later read leaves the name
// and the two habitability effects alone, and the marker of a known owner is then left to
// Update_Display_Options.
void TDraw_Object::Read_Live_Object(TSpace_Object& object, bool first) {
  const auto viewer = static_cast<std::uint16_t>(Current_Empire_Number);
  Object_Kind = object.Get_Kind();
  if (first) Name = object.Get_Name();
  Visibility = object.Get_Visibility(viewer);
  Size_Value = object.Get_Vehicle_Size_Value();
  Is_Base = object.Is_Base();
  if (Object_Kind == Shown::Unit_Group) Unit_Count = Draw_Object_Units_In_Cargo(object);
  if (Object_Kind == Shown::Planet) {
    Population = object.Get_Population();
    Maximum_Population = object.Get_Maximum_Population();
    if (first) {
      Breathable_Effect = Find_Bitmap_Effect(Draw_Object_Effect_Name(2));
      Habitable_Effect = Find_Bitmap_Effect(Draw_Object_Effect_Name(3));
    }
  }
  // Reset on each read, so an owner the viewer no longer sees does not linger.
  Owner = 0;
  In_Own_Fleet = false;
  Remembered_Owner = false;
  if (first) Show_Owner_Marker = false;
  const std::uint16_t owner = object.Get_Owner_Empire();
  // The present owner is taken only at visibility 3 or more. At exactly 2 a planet shows the owner
  // the viewer remembers: real owner 5 and remembered owner 4 give 4 there. A ship at 2 has no
  // shown owner.
  if (owner != 0 && Visibility > 2) {
    Owner = owner;
    if (first) Show_Owner_Marker = System_View_Has_Viewer && System_View_Options.Show_Owner_Markers;
    In_Own_Fleet = owner == viewer && object.Get_Fleet() != 0;
  } else if (Object_Kind == Shown::Planet && Visibility == 2) {
    if (const auto* planet = dynamic_cast<const TPlanet*>(&object))
      if (const std::uint16_t remembered = planet->Get_Remembered_Owner(viewer)) {
        Owner = remembered;
        Remembered_Owner = true;
        // Set on later reads as well and whatever the marker option says, so a remembered owner
        // gets its marker as soon as it applies.
        Show_Owner_Marker = true;
      }
  }
}

// The counterpart of Read_Live_Object for a replay. Without a copy the fields stay as they were.
// Population is not read, so it keeps the 0 from the set-up and the marker shows no population
// bar.
void TDraw_Object::Read_Replay_Object(bool first) {
  const TMovement_Replay_SpaceObject* copy =
      Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(Space_Object_Id) : nullptr;
  if (!copy) return;
  const auto viewer = static_cast<std::uint16_t>(Current_Empire_Number);
  const TMovement_Object_Values& values = copy->Get_Values();
  Object_Kind = copy->Get_Kind();
  if (first) Name = values.Name;
  Visibility = copy->Get_Visibility(viewer);
  Unit_Count = values.Unit_Count;
  Is_Base = values.Is_Base;
  Owner = 0;
  Remembered_Owner = false;
  if (values.Owner != 0 && Visibility > 2) {
    Owner = values.Owner;
    if (first) Show_Owner_Marker = System_View_Has_Viewer && System_View_Options.Show_Owner_Markers;
  } else if (Object_Kind == Shown::Planet && Visibility == 2) {
    if (const std::uint16_t remembered = copy->Get_Remembered_Owner(viewer)) {
      Owner = remembered;
      Remembered_Owner = true;
      Show_Owner_Marker = true;
    }
  }
}

void TDraw_Object::Refresh_From_Replay_Copy() {
  // While reloading is disabled the object keeps its last state and place and is not marked for
  // deletion.
  if (Movement_Replay_Reload_Disabled) return;
  const TMovement_Replay_SpaceObject* copy =
      Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(Space_Object_Id) : nullptr;
  if (!copy) return Mark_Deleted();
  Read_Replay_Object(false);
  // These kinds keep their place, so neither the position nor the system check below applies to
  // them.
  if (Object_Kind == Shown::Storm || Object_Kind == Shown::Asteroids) return;
  const TMovement_Object_Values& values = copy->Get_Values();
  // An object on the move has a position of its own; with move mode 0 the place follows from its
  // system and location.
  const TVector3 place = copy->Get_Move_Mode() != 0
                             ? copy->Get_Position()
                             : copy->Get_Sector_Position(values.System_Id, values.Location);
  Set_Position({place.X, place.Y, place.Z});
  Set_Facing(copy->Get_Facing());
  // Marking only queues the id, so the object just moved stays valid until the list carries out
  // its deletions.
  if (values.System_Id != Current_System_Number) Mark_Deleted();
}

void TDraw_Object::Init_Location_Marker(std::uint8_t marker_kind, std::uint16_t marker_index,
                                        const std::string& effect_name, const std::string& label) {
  Draw_Kind = Draw_Kind_Code::Location_Marker;
  // There is no game object to ask, so a fixed 3 stands in; Is_In_View needs more than 1.
  Visibility = 3;
  Clear_Shown_Object();
  Name = label;
  Marker_Kind = marker_kind;
  Marker_Index = marker_index;
  Marker_Effect = static_cast<std::int16_t>(Find_Bitmap_Effect(effect_name));
  Update_Display_Options();
  Update_Radius();
}

void TDraw_Object::Init_Timed_Sprite(std::uint8_t sprite_kind, std::uint16_t sprite_index,
                                     double lifetime, const std::string& effect_name,
                                     const std::string& label) {
  Draw_Kind = Draw_Kind_Code::Timed_Sprite;
  Visibility = 3;
  Clear_Shown_Object();
  Name = label;
  Marker_Kind = sprite_kind;
  Marker_Index = sprite_index;
  Lifetime = lifetime;
  Marker_Effect = static_cast<std::int16_t>(Find_Bitmap_Effect(effect_name));
  Update_Display_Options();
  Update_Radius();
}

void TDraw_Object::Init_Vortex_Particle(std::uint8_t particle_kind,
                                        const std::string& effect_name) {
  Draw_Kind = Draw_Kind_Code::Vortex_Particle;
  Visibility = 3;
  Clear_Shown_Object();
  Name.clear();
  Particle_Kind = particle_kind;
  // Kind 1 needs no picture, so an empty name gives effect 0 without a search.
  Particle_Effect =
      static_cast<std::int16_t>(effect_name.empty() ? 0 : Find_Bitmap_Effect(effect_name));
  Update_Display_Options();
  Update_Radius();
}

// Clears models, sprites and flash as well, so an object set up before as something else keeps
// none of its old parts. Velocity, Size_Rate and Colour_Rate are amounts per millisecond, as
// Advance_Effect multiplies them by the elapsed time.
void TDraw_Object::Init_Effect(const TEffect_Start& start) {
  Draw_Kind = Draw_Kind_Code::Effect;
  Visibility = 3;
  Clear_Shown_Object();
  Effect = static_cast<std::int16_t>(Find_Bitmap_Effect(start.Effect_Name));
  User_Value = start.User_Value;
  Loop = start.Loop;
  Frame_Interval = start.Frame_Interval;
  No_Distance = start.No_Distance;
  Blend_Mode = start.Blend_Mode;
  Colour_Rate = start.Colour_Rate;
  Colour = start.Colour;
  Coloured = start.Coloured;
  Size_Rate = start.Size_Rate;
  Velocity = start.Velocity;
  // The start size is kept because Update_Radius has no case for effects, and with no owner marker
  // and no sprites nothing widens it. It is also the half side of the drawn picture.
  Radius = start.Size;
  Effect_Lifetime = start.Lifetime;
  Frame = 1;
  Frame_Clock = 0;
  Sprite_Offsets.clear();
  Flash_Kind = 0;
  Flash_Effect = 0;
  Models.clear();
  Model_Offsets.clear();
  Model_Part_Counts.clear();
  Update_Display_Options();
  Update_Radius();
  Set_Position(start.Position);
}

// Both axes are multiplied by Radius when drawn, so unit vectors keep the square at its nominal
// size.
void TDraw_Object::Set_Effect_Axes(bool fixed, const D3DVECTOR& axis_1, const D3DVECTOR& axis_2) {
  Fixed_Axes = fixed;
  Axis_1 = axis_1;
  Axis_2 = axis_2;
}

// Called on each Advance and after each move, so a changed option takes effect at the next step.
// It must follow any change of Position, Owner or Visibility, which it reads.
void TDraw_Object::Update_Display_Options() {
  Show_Label = false;
  Label_Size = 100;
  if (System_View_Has_Viewer) {
    const TSystem_View_Options& options = System_View_Options;
    Marker_Size = Draw_Object_Marker_Size(options.Owner_Marker_Size, Marker_Size);
    Status_Icon_Size = Draw_Object_Marker_Size(options.Status_Icon_Size, Status_Icon_Size);
    if (Draw_Kind == Draw_Kind_Code::Space_Object) {
      Show_Label = Draw_Object_Name_Option(Object_Kind, options);
      if (Object_Kind == Shown::Planet) {
        const std::uint8_t status = options.Show_Planet_Status_Icons ? 1 : 0;
        // This method runs on each step, so the flags are read anew here only when the option has
        // changed.
        const bool changed = status != Planet_Status_Option;
        Planet_Status_Option = status;
        if (changed) Refresh_Planet_Status();
      }
      // A known owner needs visibility 3 and the option; a remembered one shows regardless. A
      // frozen object keeps the marker it had.
      if (!Frozen)
        Show_Owner_Marker =
            (Owner != 0 && Visibility >= 3 && options.Show_Owner_Markers) || Remembered_Owner;
    } else if (Draw_Kind == Draw_Kind_Code::Location_Marker) {
      Show_Label =
          Marker_Kind == 1 ? options.Show_Waypoint_Labels : options.Show_Avoided_Sector_Labels;
    }
  }
  // The height is absolute and does not follow Position.z: -45 for a star, -20 for everything
  // else.
  Label_Position = {Position.x, Position.y, Object_Kind == Shown::Star ? -45.0f : -20.0f};
  Foreign_Alliance = 0;
  if (Wants_Owner_Marker() && Empire_List && Owner != 0 && Owner != Current_Empire_Number) {
    const TEmpire* owner = Empire_List->Get_Empire(Owner);
    const TEmpire* viewer = Empire_List->Get_Empire(Current_Empire_Number);
    const std::uint16_t alliance = owner ? owner->Get_Politics().Alliance_Id : 0;
    const std::uint16_t own = viewer ? viewer->Get_Politics().Alliance_Id : 0;
    // An owner in alliance 3 gives 3 to a viewer in alliance 2 or in none, and the alliance's flag
    // is drawn. For a viewer also in alliance 3 the value stays 0 and the empire's own flag is
    // drawn.
    if (alliance != 0 && alliance != own) Foreign_Alliance = alliance;
  }
}

// Effects and vortex particles have no case here and keep the radius they have. A frozen object
// keeps its radius too.
void TDraw_Object::Update_Radius() {
  if (Frozen) return;
  switch (Draw_Kind) {
    case Draw_Kind_Code::Space_Object:
      Radius = Extent;
      break;
    case Draw_Kind_Code::Location_Marker:
      Radius = std::trunc(Draw_Object_Sector_Spacing());
      break;
    case Draw_Kind_Code::Timed_Sprite: {
      const TBitmap_Effect* effect =
          Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(Marker_Effect) : nullptr;
      // Half the picture's width, the same half extent it is drawn with; 2 if the effect is
      // missing.
      Radius = effect ? effect->Width / 2 : 2;
      break;
    }
    default:
      break;
  }
  // Widens the sphere so that it covers the marker and the sprites: extent 10 with marker size 15
  // gives 15. Nothing here makes it smaller.
  if (Show_Owner_Marker) Radius = std::max(Radius, Marker_Size);
  if (!Sprite_Offsets.empty()) Radius = std::max(Radius, Sprite_Size);
}

// Position is stored first because the label place is worked out from it at the end. Model_Offsets
// must have an entry for each model.
void TDraw_Object::Set_Position(const D3DVECTOR& position) {
  Position = position;
  for (std::size_t n = 0; n < Models.size(); ++n) {
    const D3DVECTOR& offset = Model_Offsets[n];
    Models[n]->Set_Position_Offset(position.x + offset.x, position.y + offset.y,
                                   position.z + offset.z);
  }
  if (Show_Owner_Marker)
    Marker_Position = {position.x, position.y, Object_Kind == Shown::Planet ? -40.0f : -25.0f};
  // Placed by the planet's extent, with the part used for z capped at 50: extent 80 at the origin
  // gives (0, 80, -54).
  if (Show_Habitability_Marker)
    Habitability_Marker_Position = {position.x, position.y + Extent,
                                    position.z - std::min(Extent, 50.0f) - 4};
  // Defaults for an object that shares its sector with nothing. Compute_Sector_Sharing may then
  // change them, so they have to be set before it; an object without a known owner, or of another
  // kind, keeps them.
  Draw_Models = true;
  Draw_Marker = true;
  Ship_Count = Unit_Count_In_Sector = Base_Count = 0;
  if (Visibility > 1 && Owner != 0 &&
      (Object_Kind == Shown::Planet || Object_Kind == Shown::Ship ||
       Object_Kind == Shown::Unit_Group) &&
      Owning_List)
    Owning_List->Compute_Sector_Sharing(*this);
  Update_Display_Options();
  Update_Radius();
}

void TDraw_Object::Set_Facing(float facing) {
  Facing = facing;
  for (const auto& model : Models) model->Set_Heading(facing);
}

void TDraw_Object::Hide_Labels() {
  Show_Owner_Marker = false;
  Show_Label = false;
  Show_Habitability_Marker = false;
}

// The list frees the object later, when it carries out its deletions, so a method may go on using
// its members after this call. An object in no list stays.
void TDraw_Object::Mark_Deleted() {
  if (Owning_List) Owning_List->Mark_For_Deletion(Id);
}

void TDraw_Object::Set_Up_Habitability_Marker(TSpace_Object& object) {
  Show_Habitability_Marker = false;
  Habitability_Marker_Effect = 0;
  // Owner is what the viewer knows, so a planet whose owner is not seen passes as free. It must
  // therefore have been read just before.
  if (Object_Kind != Shown::Planet || Owner != 0) return;
  Show_Habitability_Marker =
      System_View_Has_Viewer && System_View_Options.Show_Habitability_Markers;
  Habitability_Marker_Size = 4;
  const TEmpire* viewer = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (!viewer) return;
  const std::uint8_t atmosphere = object.Get_Type_Atmosphere();
  // Runs only for a planet the viewing empire can live on; otherwise the effect stays 0 and
  // nothing is drawn. Its race's own atmosphere gives the breathable picture, any other the
  // habitable one.
  if (viewer->Can_Live_On(object.Get_Physical_Type(), atmosphere))
    Habitability_Marker_Effect =
        atmosphere == Draw_Object_Home_Atmosphere(*viewer) ? Breathable_Effect : Habitable_Effect;
}

// Brings the object in line with the game state and marks it for deletion once what it shows is
// gone or in another system. Timed sprites, vortex particles and effects pass through unchanged,
// as they live by Advance.
void TDraw_Object::Refresh() {
  if (Frozen || Draw_Kind == 0) return;  // an object not set up yet stays
  if (Draw_Kind == Draw_Kind_Code::Space_Object) {
    if (Space_Object_Id == 0) return Mark_Deleted();
    if (Replay_Mode) return Refresh_From_Replay_Copy();
    TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(Space_Object_Id) : nullptr;
    if (!object) return Mark_Deleted();
    Read_Live_Object(*object, false);
    // Needs the owner just read, and has to come before Set_Position, which places the marker only
    // when it is switched on.
    Set_Up_Habitability_Marker(*object);
    if (!Draw_Object_Keeps_Place(*object)) {
      Set_Position(Draw_Object_Location_Position(object->Sector));
      Set_Facing(object->Heading);
      if (object->System != Current_System_Number) Mark_Deleted();
    }
  } else if (Draw_Kind == Draw_Kind_Code::Location_Marker) {
    // Only waypoint markers, kind 1, can move; other location markers stay as they were set up.
    if (Marker_Kind != 1) return;
    const TEmpire* viewer = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
    // Waypoints are numbered 1 to 10, so an index outside that range is never looked up.
    if (!viewer || Marker_Index < 1 || Marker_Index > 10) return Mark_Deleted();
    const TWaypoint& waypoint = viewer->Get_Waypoint(Marker_Index);
    if (waypoint.System_Id != Current_System_Number) return Mark_Deleted();
    D3DVECTOR at = Draw_Object_Location_Position(waypoint.Location);
    at.z = 10;
    Set_Position(at);
  } else if (Draw_Kind > Draw_Kind_Code::Effect) {
    Mark_Deleted();
  }
}

// Later reads leave the name alone, so a renamed object shows its new name through this call. If
// the object is not found the old name stays.
void TDraw_Object::Refresh_Name() {
  if (Draw_Kind != Draw_Kind_Code::Space_Object || Frozen) return;
  if (Replay_Mode) {
    if (const auto* copy = Movement_Replay_Objects
                               ? Movement_Replay_Objects->Find_Object(Space_Object_Id)
                               : nullptr)
      Name = copy->Get_Values().Name;
  } else if (const TSpace_Object* object =
                 Space_Object_List ? Space_Object_List->Get_Object_By_ID(Space_Object_Id)
                                   : nullptr) {
    Name = object->Get_Name();
  }
}

void TDraw_Object::Refresh_Planet_Status() {
  // Cleared before the checks, so an early return leaves no old icons behind. A replay shows none.
  Status_Flag_Count = 0;
  Status_Flags.fill(0);
  if (Replay_Mode || Object_Kind != Shown::Planet || !Show_Owner_Marker || !Planet_Status_Option)
    return;
  const TPlanet* planet =
      Space_Object_List
          ? dynamic_cast<const TPlanet*>(Space_Object_List->Get_Object_By_ID(Space_Object_Id))
          : nullptr;
  if (planet && Planet_Status_Source)
    Status_Flag_Count = Planet_Status_Source(*planet, Current_Empire_Number, Status_Flags);
}

void TDraw_Object::Advance(double elapsed_ms) {
  for (const auto& model : Models) model->Update_Effects(elapsed_ms);
  // Comes before the flash and the status refresh, which then work with the current options.
  Update_Display_Options();
  Advance_Flash(elapsed_ms);
  Status_Clock += elapsed_ms;
  if (Status_Clock > 500) Refresh_Planet_Status();
  switch (Draw_Kind) {
    case Draw_Kind_Code::Timed_Sprite:
      // The time left must exceed the step: 1000 ms in steps of 300 goes to 700, 400 and 100, and
      // the fourth step marks the sprite for deletion.
      if (Lifetime > elapsed_ms)
        Lifetime -= elapsed_ms;
      else
        Mark_Deleted();
      break;
    case Draw_Kind_Code::Vortex_Particle:
      Advance_Vortex_Particle(elapsed_ms);
      break;
    case Draw_Kind_Code::Effect:
      Advance_Effect(elapsed_ms);
      break;
    default:
      break;
  }
}

void TDraw_Object::Start_Flash(std::uint8_t kind) {
  // A running flash is not restarted, and kinds other than 1 and 2 are ignored.
  if (Flash_Kind != 0 || (kind != 1 && kind != 2)) return;
  Flash_Kind = kind;
  Flash_Clock = 0;
  Flash_Effect = static_cast<std::int16_t>(Find_Bitmap_Effect(Draw_Object_Effect_Name(1)));
  // Without the picture the flash is called off before its sound, so it does not count as running.
  if (Flash_Effect == 0) {
    Flash_Kind = 0;
    return;
  }
  // Kind 1 grows from nothing to three times the radius, kind 2 shrinks from there to nothing:
  // with radius 10, between 0 and 30.
  Flash_Size = kind == 1 ? 0 : 3 * Radius;
  Host().Play_Sound_Effect(kind == 1 ? 21 : 22);
}

void TDraw_Object::Advance_Flash(double elapsed_ms) {
  if (Flash_Kind == 0) {
    Flash_Effect = 0;
    return;
  }
  const auto scaled = [](double value) {
    return Game_Settings ? Game_Settings->Scale_By_Combat_Speed_Double(value) : value;
  };
  Flash_Clock += scaled(elapsed_ms);
  // At most one size step for each call, once 20 scaled milliseconds have gathered. The surplus is
  // dropped, so a single call of 100 ms also moves the flash by one step.
  if (Flash_Clock < 20) return;
  Flash_Clock = 0;
  const float step = static_cast<float>(scaled(2));
  Flash_Size += Flash_Kind == 1 ? step : -step;
  // Tested after the step, because kind 1 starts at 0 and kind 2 at the full size; a test before
  // it would end both at once. With radius 10 and unscaled steps of 2, a flash takes 15 steps.
  if (Flash_Size >= 3 * Radius || Flash_Size <= 0) {
    Flash_Kind = 0;
    Flash_Effect = 0;
  }
}

void TDraw_Object::Advance_Vortex_Particle(double elapsed_ms) {
  const TSystem* system = System_List ? System_List->Get_System(Current_System_Number) : nullptr;
  if (!system || !Game_Settings) return;
  const TDraw_Object_Vortex vortex = Draw_Object_Vortex_Of(*system);
  const TGame_Point origin = Game_Settings->Get_Sector_Position(0, 0);
  const double dx = Position.x - origin.X, dy = Position.y - origin.Y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Turn and pull grow towards the centre: twice the base speed at distance 250, half of it at
  // 1000. At distance 0 the factor is 1, which avoids the division.
  const double pull = d > 0 ? 500 / d : 1;
  // Angular_Speed is in radians per second at distance 500: 0.1 at distance 250 over 100 ms turns
  // the particle by 0.02.
  const double angle = vortex.Angular_Speed * pull / 1000 * elapsed_ms;
  const double turned_x = dx * std::cos(angle) - dy * std::sin(angle);
  const double turned_y = dx * std::sin(angle) + dy * std::cos(angle);
  D3DVECTOR at{static_cast<float>(origin.X + turned_x), static_cast<float>(origin.Y + turned_y),
               Position.z};
  if (d > 0) {
    // Moves it inwards along the line it had before the turn: speed 10 at distance 250 over 100 ms
    // gives 2 units.
    const double inward = elapsed_ms * (vortex.Inward_Speed * pull) / 1000;
    at.x -= static_cast<float>(dx / d * inward);
    at.y -= static_cast<float>(dy / d * inward);
  } else {
    // At the very centre there is no direction to move in, so it stays put.
    at = Position;
  }
  // d is the distance before this step. A particle that was within 5 units of the centre starts
  // again at a random angle on the ring of its kind; angle 0 puts it at (origin.X, origin.Y + r).
  // This replaces the movement worked out above.
  if (d <= 5 && Draw_Kind == Draw_Kind_Code::Vortex_Particle &&
      (Particle_Kind == 1 || Particle_Kind == 2)) {
    const float r = Particle_Kind == 1 ? vortex.Point_Radius : vortex.Sprite_Radius;
    const float a = Display_Random_Single(0, 2 * std::numbers::pi_v<float>);
    at = {origin.X - std::sin(a) * r, origin.Y + std::cos(a) * r, origin.Z};
  }
  Set_Position(at);
}

void TDraw_Object::Advance_Effect(double elapsed_ms) {
  // Stops at exactly 0, which the last line takes as the end, so an effect started with lifetime 0
  // goes at its first step.
  Effect_Lifetime = Effect_Lifetime > elapsed_ms ? Effect_Lifetime - elapsed_ms : 0;
  const auto e = static_cast<float>(elapsed_ms);
  Position = {Position.x + e * Velocity.x, Position.y + e * Velocity.y,
              Position.z + e * Velocity.z};
  Radius += e * Size_Rate;
  if (Coloured)
    Colour = {Colour.x + e * Colour_Rate.x, Colour.y + e * Colour_Rate.y,
              Colour.z + e * Colour_Rate.z};
  bool ended = false;
  // With an interval of 0 the frame stays as it is and the lifetime alone ends the effect.
  if (Frame_Interval > 0) {
    Frame_Clock += e;
    if (Frame_Clock >= Frame_Interval) {
      // The surplus time is dropped, so one call moves on by at most one frame, however long it
      // was. With 4 frames a looping effect runs 1, 2, 3, 4, 1; otherwise it ends once frame 4 has
      // had its interval.
      Frame_Clock = 0;
      const TBitmap_Effect* effect =
          Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(Effect) : nullptr;
      if (!effect)
        ended = true;
      else if (Frame >= effect->Frame_Count())
        (Loop ? Frame = 1 : ended = true);
      else
        ++Frame;
    }
  }
  if (Effect_Lifetime == 0 || ended) Mark_Deleted();
}

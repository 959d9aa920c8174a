// The live scene of the current system: full and partial builds from the
// system's space objects (their models placed by the same class copier the
// replay scene uses, through a replay copy made from the live object), the
// location markers, the vortex, explosions and the rebuild check. Every
// draw for looks comes from the display's generator.
#include "display/Live_Scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "display/Draw_Object_List.h"
#include "display/Replay_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementReplay.h"

// Keeps the list of draw objects in step with one system. Check_System_Scene_Rebuild compares the
// stored system number and object count with the present ones, and Build_System_Scene acts on a
// difference by running either the replay build or the live build. The live build makes one draw
// object per space object, then adds vortex pieces and markers, and records the count it was built
// for. Each finished draw object is handed over to Draw_Object_List, which owns it from then on.
std::int32_t Scene_System_Number = 0;
// Counts the space object IDs the scene was built for, not the draw objects: markers, particles
// and effects are left out, so adding those does not trigger a rebuild.
std::int32_t Scene_Object_Count = 0;
// Any nonzero value blocks Build_System_Scene. It is a plain value and not a nesting count, so a
// single 0 lifts the block however often it was set.
std::int32_t Scene_Rebuild_Suspended = 0;
TXDirectX* Scene_DirectX = nullptr;
TXOwner_Form* Scene_Main_Form = nullptr;
std::int32_t Scene_Build_Count = 0;

namespace {

// Set for the length of a build, so that a build requested from inside another one returns false
// at once and does not change the list under the outer loop.
bool Scene_Build_Guard = false;
constexpr std::int32_t Scene_Piece_Limit = 1000;

TSystem* Scene_System(std::int32_t id) {
  return System_List ? System_List->Get_System(id) : nullptr;
}

std::string Scene_Text(int section, int n) {
  return Main_Strings ? Main_Strings->Get_Text(section, n) : std::string();
}

D3DVECTOR Scene_Location_Position(std::int32_t location) {
  if (!Game_Settings) return {0, 0, 0};
  const TGame_Point p = Game_Settings->Get_Location_Position(location);
  return {p.X, p.Y, p.Z};
}

// The caller keeps ownership until it moves the object into Draw_Object_List, so callers check
// that the list exists first.
std::unique_ptr<TDraw_Object> Scene_New_Draw_Object(TXDirectX* directx, TXOwner_Form* main_form) {
  return std::make_unique<TDraw_Object>(directx, Draw_Object_List.get(), main_form);
}

bool Scene_Replay_Running() {
  return Movement_Replay_Active && Movement_Replay_Systems;
}

std::int32_t Scene_Replay_Count(std::int32_t system_id) {
  TLongintList ids;
  if (Movement_Replay_Objects) Movement_Replay_Objects->Get_System_Object_IDs(system_id, ids);
  return ids.Count();
}

// Places the particle at a random distance and angle around the centre, in the plane of x and y.
// An angle of 0 gives (x, y + r) and a quarter turn gives (x - r, y). The distance is drawn before
// the angle; swapping them would change the scene a given generator state produces.
void Scene_Add_Particle(std::uint8_t kind, const std::string& effect, float ring,
                        const D3DVECTOR& centre, TXDirectX* directx, TXOwner_Form* main_form) {
  auto particle = Scene_New_Draw_Object(directx, main_form);
  particle->Init_Vortex_Particle(kind, effect);
  const float r = Display_Random_Single(2, ring);
  const float a = Display_Random_Single(0, 2 * std::numbers::pi_v<float>);
  particle->Set_Position({centre.x - std::sin(a) * r, centre.y + std::cos(a) * r, centre.z});
  Draw_Object_List->Add(std::move(particle));
}

void Scene_Add_Marker(std::uint8_t kind, std::uint16_t index, const std::string& label,
                      const std::string& effect, std::int32_t location, TXDirectX* directx,
                      TXOwner_Form* main_form) {
  auto marker = Scene_New_Draw_Object(directx, main_form);
  marker->Init_Location_Marker(kind, index, effect, label);
  D3DVECTOR at = Scene_Location_Position(location);
  // Overrides the height of the location, so that all markers lie at one depth whatever the
  // sector's own z is.
  at.z = 10;
  marker->Set_Position(at);
  Draw_Object_List->Add(std::move(marker));
}

}  // namespace

// Builds nothing itself: the next Check_System_Scene_Rebuild sees the changed number and does a
// full build.
void Set_Current_System(std::int32_t system_id) {
  Current_System_Number = system_id;
  Current_Sector_Number = 0;
}

bool Rebuild_Current_System_Display(bool force) {
  return Build_System_Scene(Current_System_Number, Scene_DirectX, Scene_Main_Form, force);
}

bool Build_System_Scene(std::int32_t system_id, TXDirectX* directx, TXOwner_Form* main_form,
                        bool force) {
  // A refused build changes no state, so the difference remains and the next check asks again.
  if (Scene_Build_Guard || Scene_Rebuild_Suspended != 0 || !Draw_Object_List) return false;
  Scene_Build_Guard = true;
  ++Scene_Build_Count;
  // Compares with the previous system, so it must run before Scene_System_Number is updated below.
  // A forced rebuild of the same system leaves the background alone.
  if (system_id != Scene_System_Number && Display_Object)
    Display_Object->Set_Space_Box_System_Backgrounds(system_id);
  bool result = false;
  // The replay build ignores force and stores its own count, which the check later compares with
  // the replay's IDs. The live build is full when forced or when the system changes: with system 4
  // on show, a request for 4 is partial and a request for 5 is full.
  if (Scene_Replay_Running()) {
    result = Build_Replay_System_Scene(system_id, directx, main_form);
    Scene_Object_Count = Replay_Scene_State.Object_Count;
  } else
    result =
        Build_Live_Scene(system_id, force || system_id != Scene_System_Number, directx, main_form);
  Scene_System_Number = system_id;
  Scene_Build_Guard = false;
  return result;
}

// Uses Draw_Object_List without a null check, so the caller must have made sure of it, as
// Build_System_Scene does.
bool Build_Live_Scene(std::int32_t system_id, bool full, TXDirectX* directx,
                      TXOwner_Form* main_form) {
  bool result = true;
  // Empire model classes are loaded object by object during the build. Freeing them at both ends
  // means the build starts with none left over and leaves none behind.
  Free_Empire_Model_Classes();
  if (full) {
    Draw_Object_List->Clear();
    if (Display_Object) Display_Object->Free_System_View_Textures();
  }
  TSystem* system = Scene_System(system_id);
  if (system) {
    TLongintList ids;
    system->Get_Object_IDs(ids);
    // An empty system is stored too, so that the check does not build it
    // again every frame.
    Scene_Object_Count = ids.Count();
    for (std::int32_t n = 1; n <= ids.Count(); ++n) {
      TSpace_Object* object =
          Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr;
      // Skips IDs that no longer resolve to an object. In a partial build it also skips objects
      // already drawn, since creating one again would add a second draw object for the same ID.
      if (!object || (!full && Draw_Object_List->Find_By_Space_Object(object->Id))) continue;
      Create_Space_Object_Draw_Object(*object, directx, main_form);
      // A partial build loads textures for the new object alone; a full build loads them once,
      // after everything has been added.
      if (!full && Display_Object) Display_Object->Reload_Draw_Object_Textures(object->Id, 0);
    }
    // Add_Vortex_Objects does not look for existing pieces, so running it in a partial build would
    // double the particles.
    if (full && system->System_Kind == 3)
      result = Add_Vortex_Objects(system_id, directx, main_form);
  }
  Add_Location_Markers(directx, main_form);
  if (full && Display_Object) Display_Object->Load_Draw_Object_Textures();
  Free_Empire_Model_Classes();
  return result;
}

// Does not check for an existing draw object and does not free the empire model classes it loads;
// both are left to the callers. The classes are loaded before the models are attached, from the
// same replay copy.
void Create_Space_Object_Draw_Object(TSpace_Object& object, TXDirectX* directx,
                                     TXOwner_Form* main_form) {
  if (!Draw_Object_List) return;
  auto draw_object = Scene_New_Draw_Object(directx, main_form);
  draw_object->Init_From_Space_Object(object.Id);
  draw_object->Set_Position(Scene_Location_Position(object.Sector));
  draw_object->Set_Visible(true);
  TMovement_Replay_SpaceObject copy;
  copy.Init_From_Object(object);
  Load_Empire_Model_Classes_For(copy);
  Attach_Object_Models(*draw_object, copy);
  Draw_Object_List->Add(std::move(draw_object));
}

// Returns true even when the ID is unknown. Scene_Object_Count stays as it was, so in live play a
// changed count still leads to a partial build, which finds this object already drawn and just
// stores the new count.
bool Add_Space_Object_To_Scene(std::int32_t space_object_id, TXDirectX* directx,
                               TXOwner_Form* main_form) {
  Free_Empire_Model_Classes();
  if (TSpace_Object* object =
          Space_Object_List ? Space_Object_List->Get_Object_By_ID(space_object_id) : nullptr)
    Create_Space_Object_Draw_Object(*object, directx, main_form);
  Free_Empire_Model_Classes();
  if (Display_Object) Display_Object->Reload_Draw_Object_Textures(space_object_id, 0);
  return true;
}

void Add_Location_Markers(TXDirectX* directx, TXOwner_Form* main_form) {
  if (!Draw_Object_List) return;
  // Must come before the new markers are added, so that it applies to the old ones only. It also
  // runs when there is no viewing empire.
  Draw_Object_List->Mark_Location_Markers();
  const TEmpire* viewer = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (!viewer) return;
  const std::string waypoint = Scene_Text(Sec::Master_SystemDisplay, 2);
  for (int n = 1; n <= 10; ++n) {
    const TWaypoint& point = viewer->Get_Waypoint(n);
    // The test against 0 keeps an unset waypoint from matching when the current system number is
    // itself 0.
    if (point.System_Id > 0 && point.System_Id == Current_System_Number)
      Scene_Add_Marker(1, static_cast<std::uint16_t>(n), waypoint + " " + std::to_string(n),
                       Scene_Text(Sec::Master_SystemDisplay, 3), point.Location, directx,
                       main_form);
  }
  // The marker's index is the entry's place in the empire's whole list, not its place among those
  // shown: if entry 1 lies elsewhere and entry 2 lies here, the one marker has index 2.
  for (int n = 1; n <= viewer->Get_Avoided_Warp_Point_Count(); ++n) {
    const auto [system, location] = viewer->Get_Avoided_Warp_Point(n);
    if (system == Current_System_Number)
      Scene_Add_Marker(2, static_cast<std::uint16_t>(n), Scene_Text(Sec::Master_SystemDisplay, 4),
                       Scene_Text(Sec::Master_SystemDisplay, 5), location, directx, main_form);
  }
}

void Rebuild_Location_Markers(TXDirectX* directx, TXOwner_Form* main_form) {
  Add_Location_Markers(directx, main_form);
}

// Returns true on every path, including when there is nothing to add, so the result does not tell
// whether pieces were made.
bool Add_Vortex_Objects(std::int32_t system_id, TXDirectX* directx, TXOwner_Form* main_form) {
  TSystem* system = Scene_System(system_id);
  if (!system || system->System_Kind != 3 || !Game_Settings || !Draw_Object_List ||
      !system->Is_Explored_By_Player(Current_Empire_Number))
    return true;
  const TGame_Point origin = Game_Settings->Get_Sector_Position(0, 0);
  const D3DVECTOR centre{origin.X, origin.Y, origin.Z};
  // Without a matching class only the centre model is left out; the particles are still added.
  if (const TClass_XFile* centre_class =
          Model_Class_List ? Model_Class_List->Find_Class(system->Kind_3_Text) : nullptr) {
    auto model = Scene_New_Draw_Object(directx, main_form);
    model->Init_Vortex_Particle(3, "");
    model->Set_Position(centre);
    Attach_Class_Model(*model, centre_class, 1.0f, main_form, directx, true, centre);
    Draw_Object_List->Add(std::move(model));
  }
  // Bounds each particle group separately: a count of -5 becomes 0 and 2500 becomes 1000.
  const auto pieces = [](std::int32_t count) { return std::clamp(count, 0, Scene_Piece_Limit); };
  for (std::int32_t n = pieces(system->Kind_3_Integer_2); n > 0; --n)
    Scene_Add_Particle(1, "", system->Kind_3_Reals[1], centre, directx, main_form);
  if (system->Kind_3_Names && !system->Kind_3_Names->empty()) {
    const auto& names = *system->Kind_3_Names;
    for (std::int32_t n = pieces(system->Kind_3_Integer_1); n > 0; --n) {
      // The pick starts at 1, hence the subtraction: a pick of 1 takes names[0]. The check for an
      // empty list above guarantees a valid range.
      const std::int32_t pick = Display_Random_Integer(1, static_cast<std::int32_t>(names.size()));
      Scene_Add_Particle(2, names[std::size_t(pick) - 1], system->Kind_3_Reals[0], centre, directx,
                         main_form);
    }
  }
  return true;
}

void Add_Explosion_Effect(std::int32_t system_id, std::int32_t location) {
  // An explosion outside the current system is dropped, not kept for later.
  if (system_id != Current_System_Number || !Draw_Object_List) return;
  auto effect = Scene_New_Draw_Object(Scene_DirectX, Scene_Main_Form);
  TDraw_Object::TEffect_Start start;
  start.Effect_Name = Scene_Text(Sec::ExecOrdr, 31);
  start.Position = Scene_Location_Position(location);
  start.Frame_Interval = 200;
  start.No_Distance = true;
  start.Blend_Mode = 2;
  start.Size = 5;
  start.Lifetime = 3000;
  effect->Init_Effect(start);
  Draw_Object_List->Add(std::move(effect));
}

// A system change is tested first and counts even when replay reloading is disabled; that flag
// only stops the comparison of counts. Force is false, so 8 objects against a stored 7 in the same
// system give a partial build.
void Check_System_Scene_Rebuild() {
  bool due = Current_System_Number != Scene_System_Number;
  if (!due) {
    if (Scene_Replay_Running()) {
      if (Movement_Replay_Reload_Disabled) return;
      due = Scene_Replay_Count(Current_System_Number) != Scene_Object_Count;
    } else if (const TSystem* system = Scene_System(Current_System_Number)) {
      due = system->Get_Object_Count() != Scene_Object_Count;
    }
  }
  if (due) Build_System_Scene(Current_System_Number, Scene_DirectX, Scene_Main_Form, false);
}

// Sets what the next check compares against: matching values prevent a build, another system
// number causes a full one.
void Set_Scene_State(std::int32_t system_id, std::int32_t object_count) {
  Scene_System_Number = system_id;
  Scene_Object_Count = object_count;
}

void Set_Scene_Rebuild_Suspended(std::int32_t value) {
  Scene_Rebuild_Suspended = value;
}

// Accepts the present count without building, so the next live check sees no difference. If the
// system is not found, the old count is kept and returned.
std::int32_t Store_Current_System_Object_Count() {
  if (const TSystem* system = Scene_System(Current_System_Number))
    Scene_Object_Count = system->Get_Object_Count();
  return Scene_Object_Count;
}

void Refresh_Scene_Names() {
  if (Draw_Object_List) Draw_Object_List->Refresh_All_Names();
}

void Request_Names_Refresh() {
  Refresh_Scene_Names();
  Request_Ship_List_Report_Refresh();
}

void Request_Ship_List_Sector_Reload() {
  Host().Request_Ship_List_Sector_Reload();
}

void Request_Ship_List_Report_Refresh() {
  Host().Refresh_Ship_List_Report();
}

void Request_Ship_List_Select(std::int32_t item, std::int16_t item_value) {
  Host().Request_Ship_List_Select(item, item_value);
}

// The replay scene: draw objects for the replay copies of the shown system,
// each with the models of its model class placed and scattered with the
// display's generator, the ship sets' class lists loaded once per build,
// and the centre model and pieces of a nebula system's background.
#include "display/Replay_Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <numbers>
#include <vector>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Lists_LongIntList.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "display/Draw_Object_List.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/XFile_Object.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementLog_Types.h"
#include "xfile_model/XFile_Class_Values.h"

// Turns the replay copies of a system's objects into draw objects with models, and adds a nebula's
// background. Build_Replay_System_Scene sets the old scene aside, walks the copies and hands each
// to Make_Replay_Draw_Object, which sets kind and position before Attach_Object_Models picks a
// stellar or vehicle path. Both paths end in Attach_Class_Model, which loads one model, places it,
// adds its bitmap effects and gives it to the draw object. The ship sets' class lists are shared
// state: they are filled on demand, reused during a build and dropped at its start and end. Random
// placement is drawn through the Display_Random functions.
TReplay_Scene_State Replay_Scene_State;

namespace {

namespace Kind {
// These numbers are compared with Get_Kind of the replay copies, so they must stay in step with
// it. A kind without a name here falls to the default case of Attach_Object_Models and gets no
// model.
inline constexpr std::uint8_t Star = 1, Warp_Point = 2, Storm = 3, Planet = 4, Ship = 5,
                              Unit_Group = 7, Asteroids = 8;
}

// Also the upper bound of the check in Replay_Class_List_Of; the array has one slot more, so that
// an empire number can index it directly.
constexpr int Replay_Empire_Slots = 24;
// The machine options' texture mode at which vehicles are drawn as models.
constexpr std::uint8_t Replay_Vehicle_Models = 2;
// Sizes the table of places in Replay_Attach_Unit_Group as well as capping the count. Raising it
// without adding places would leave zeroed entries, and the extra models would stand at the
// origin.
constexpr int Replay_Largest_Unit_Models = 3;

// The ship-set class lists of one build, empires 1..24 (slot 0 unused).
std::array<std::unique_ptr<TClass_XFile_List>, Replay_Empire_Slots + 1> Replay_Class_Lists;

// Destroys the lists, so a class pointer got from Replay_Class_List_Of or from its Find_Class must
// not be kept past this call.
void Replay_Free_Class_Lists() {
  for (auto& list : Replay_Class_Lists) list.reset();
}

D3DVECTOR Replay_Vector(const TVector3& v) {
  return {v.X, v.Y, v.Z};
}

// A function of its own so that its address can be handed to Copy_Class_Placement_Values, which
// then draws from the display's generator too.
float Replay_Draw_Between(float low, float high) {
  return Display_Random_Single(low, high);
}

D3DVECTOR Replay_Draw_Vector(const TModel_Vector& low, const TModel_Vector& high) {
  // Three separate statements take the draws in the order x, y, z, so a given state of the
  // generator gives the same vector.
  const float x = Replay_Draw_Between(low.X, high.X);
  const float y = Replay_Draw_Between(low.Y, high.Y);
  const float z = Replay_Draw_Between(low.Z, high.Z);
  return {x, y, z};
}

// The design empire's class list, loaded on its first need in a build;
// none for an empire number outside 1..24 or an empire that does not exist.
const TClass_XFile_List* Replay_Class_List_Of(std::int32_t empire) {
  // The range is tested before the number is used as an index: 0 and 25 both answer null, while 24
  // reaches the last slot.
  if (empire < 1 || empire > Replay_Empire_Slots) return nullptr;
  std::unique_ptr<TClass_XFile_List>& slot = Replay_Class_Lists[std::size_t(empire)];
  // A filled slot is answered at once, so twelve ships of one empire cost one load.
  if (slot) return slot.get();
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!owner) return nullptr;
  const TDatafile_Empire_Main& data = owner->Get_Empire_Data();
  // The slot is filled before the load is tried. If the load fails, the list object stays in its
  // slot, the failure is logged once, and later calls in the same build get that list instead of
  // trying the file again.
  slot = std::make_unique<TClass_XFile_List>();
  std::vector<std::string> errors;
  if (!slot->Load_From_File(data.Get_XFile_Class_File(2), data.Ship_Set_Name,
                            data.Get_Ship_Set_Name(), &errors))
    Write_Debug_Log_Line(1, "Replay scene: the model classes of empire " + Int_To_Text(empire) +
                                " did not load: " + (errors.empty() ? "" : errors.front()));
  // Counts attempts, failed loads included, and is not set back to zero by a new build.
  ++Replay_Scene_State.Class_List_Loads;
  return slot.get();
}

// The copy's models come from its design empire's list only for ships and
// unit groups drawn as models.
bool Replay_Draws_Vehicle_Models() {
  // Without machine options the answer is false, and vehicles get draw objects but no models.
  return Machine_Options && Machine_Options->Texture_Mode == Replay_Vehicle_Models;
}

bool Replay_Is_Vehicle(std::uint8_t kind) {
  return kind == Kind::Ship || kind == Kind::Unit_Group;
}

void Replay_Load_Class_List_For(const TMovement_Replay_SpaceObject& object) {
  // The returned list is dropped on purpose: the call is made to fill the empire's slot, where
  // Replay_Vehicle_Class finds it later.
  if (Replay_Is_Vehicle(object.Get_Kind()) && Replay_Draws_Vehicle_Models())
    Replay_Class_List_Of(object.Get_Values().Design_Empire);
}

// Sub-class n of a class with sub-classes, in order (wrapping) or at random.
const TClass_XFile* Replay_Sub_Class(const TClass_XFile& model_class,
                                     const TClass_XFile_List& source, std::int32_t n) {
  // Callers come here only when Collection_Names is not empty; a count of 0 would make the
  // remainder below a division by zero.
  const auto count = static_cast<std::int32_t>(model_class.Collection_Names.size());
  // The random draw runs from 1 to count and is moved down to an index from 0. In order, n = 4
  // with three names gives 4 % 3 = 1, the second name.
  const std::int32_t pick =
      model_class.Collection_Random_Selection ? Display_Random_Integer(1, count) - 1 : n % count;
  return source.Find_Class(model_class.Collection_Names[std::size_t(pick)]);
}

// n models of the class's sub-classes (n drawn between its bounds and
// capped), each scattered in x and y by the class's radius; flat ones at
// z = 0.
void Replay_Attach_Sub_Classes(TDraw_Object& draw_object, const TClass_XFile& model_class,
                               const TClass_XFile_List& source, float effect_scale, bool flat,
                               const D3DVECTOR& at) {
  // The drawn number is capped at 64, so a class asking for 500 models gets 64; a number of 0 or
  // less attaches none.
  const std::int32_t n = std::min(
      Display_Random_Integer(model_class.Collection_Min_Amount, model_class.Collection_Max_Amount),
      Replay_Scene_Model_Limit);
  const float r = model_class.Collection_Radius;
  for (std::int32_t i = 0; i < n; ++i) {
    const TClass_XFile* sub_class = Replay_Sub_Class(model_class, source, i);
    D3DVECTOR place = at;
    // A draw from 0 to 2r less r gives an offset from -r to r: with r = 5, a draw of 7 moves the
    // model by 2. As x and y are drawn apart, the models spread over a square, not a circle.
    place.x += Display_Random_Single(0, 2 * r) - r;
    place.y += Display_Random_Single(0, 2 * r) - r;
    if (flat) place.z = 0;
    // A sub-class name that the source list does not know arrives here as null; Attach_Class_Model
    // then does nothing, so that place stays empty and the loop goes on.
    Attach_Class_Model(draw_object, sub_class, effect_scale, draw_object.Main_Form,
                       draw_object.DirectX, true, place);
  }
}

// The class once at the place, or its sub-classes scattered about it.
void Replay_Attach_Class(TDraw_Object& draw_object, const TClass_XFile& model_class,
                         const TClass_XFile_List& source, float effect_scale, bool flat,
                         const D3DVECTOR& at) {
  if (model_class.Collection_Names.empty())
    Attach_Class_Model(draw_object, &model_class, effect_scale, draw_object.Main_Form,
                       draw_object.DirectX, true, at);
  else
    Replay_Attach_Sub_Classes(draw_object, model_class, source, effect_scale, flat, at);
}

// The stellar type's class: the one named like the type, else like its
// type name.
const TClass_XFile* Replay_Stellar_Class(const TMovement_Replay_SpaceObject& object) {
  // Answers null when the type number, the global class list or both names lead nowhere; the
  // object then keeps its draw object but has no model.
  const TStellar_Object_Type* type = Get_Stellar_Object_Type(object.Get_Values().Stellar_Type);
  if (!type || !Model_Class_List) return nullptr;
  const TClass_XFile* found = Model_Class_List->Find_Class(type->Name);
  return found ? found : Model_Class_List->Find_Class(type->Type_Name);
}

void Replay_Attach_Stellar(TDraw_Object& draw_object, const TMovement_Replay_SpaceObject& object) {
  if (const TClass_XFile* model_class = Replay_Stellar_Class(object))
    Replay_Attach_Class(draw_object, *model_class, *Model_Class_List, 1.0f, false,
                        draw_object.Position);
}

// A copy of the vehicle size's class in the design empire's list; empty
// without one. A design empire outside 1..24 (a simulator's) has no list.
std::unique_ptr<TClass_XFile> Replay_Vehicle_Class(const TMovement_Replay_SpaceObject& object,
                                                   std::int32_t size_id,
                                                   const TClass_XFile_List*& list) {
  const std::int32_t empire = object.Get_Values().Design_Empire;
  // The list goes back to the caller as well, because sub-classes must be looked up in the same
  // ship set. It is set even when the method answers null, so the returned class has to be tested
  // first.
  list = Replay_Class_List_Of(empire);
  if (!list) {
    Write_Debug_Log_Line(1, "Replay scene: object " + Int_To_Text(object.Get_Id()) +
                                " has no ship set (design empire " + Int_To_Text(empire) +
                                "); it is shown without a model");
    return nullptr;
  }
  const TVehicle_Size* size = Get_Vehicle_Size(size_id);
  if (!size) return nullptr;
  std::string name;
  // The size works out the class name for this ship set; the lambda lets it ask which candidate
  // names the list really holds.
  size->Get_XFile_Class_Name(
      list->Ship_Set_Folder,
      [list](const std::string& candidate) { return list->Find_Class(candidate) != nullptr; },
      name);
  const TClass_XFile* found = list->Find_Class(name);
  if (!found) return nullptr;
  // The caller scales the class to the sector. Doing that on the list's own entry would scale it
  // again for every further vehicle of the same size in this build, hence the copy.
  auto copy = std::make_unique<TClass_XFile>();
  copy->Assign(*found);
  return copy;
}

// The copy's two size vectors times the factor; an unscaled axis counts
// as 1.
void Replay_Scale_Class(TClass_XFile& model_class, float factor) {
  // A scale of 0 is taken as 1 before multiplying, otherwise an axis left unset would flatten the
  // model. With a factor of 2, scales of 0, 1 and 1.5 become 2, 2 and 3.
  for (float* axis : {&model_class.Starting_Scale.X, &model_class.Starting_Scale.Y,
                      &model_class.Starting_Scale.Z})
    *axis = (*axis == 0 ? 1 : *axis) * factor;
  model_class.Starting_Position_Offset.X *= factor;
  model_class.Starting_Position_Offset.Y *= factor;
  model_class.Starting_Position_Offset.Z *= factor;
}

float Replay_Sector_Size() {
  return Game_Settings ? static_cast<float>(Game_Settings->Sector_Spacing) : 0;
}

void Replay_Attach_Ship(TDraw_Object& draw_object, const TMovement_Replay_SpaceObject& object) {
  const TClass_XFile_List* list = nullptr;
  std::unique_ptr<TClass_XFile> model_class =
      Replay_Vehicle_Class(object, object.Get_Values().Vehicle_Size_Id, list);
  if (!model_class) return;
  const float radius = model_class->Base_Model_Radius, sector = Replay_Sector_Size();
  // The factor is 2 unless that would carry the radius past the sector size. With a sector of 10,
  // a radius of 3 is doubled to 6, while a radius of 8 gets 10 / 8 = 1.25 and ends at 10. The test
  // for a radius above 0 keeps the division defined.
  Replay_Scale_Class(*model_class, 2 * radius > sector && radius > 0 ? sector / radius : 2);
  Replay_Attach_Class(draw_object, *model_class, *list, 2.0f, true, draw_object.Position);
}

void Replay_Attach_Unit_Group(TDraw_Object& draw_object,
                              const TMovement_Replay_SpaceObject& object) {
  const TClass_XFile_List* list = nullptr;
  std::unique_ptr<TClass_XFile> model_class = Replay_Vehicle_Class(
      object, Kind_Values_Get_Unit_Size_Id(object.Get_Values().Kind_Values), list);
  if (!model_class) return;
  const float radius = model_class->Base_Model_Radius, half_sector = Replay_Sector_Size() / 2;
  // The same rule as for ships, but against half a sector: with a sector of 20 the limit is 10, so
  // a radius of 8 gets the factor 1.25.
  Replay_Scale_Class(*model_class,
                     half_sector < 2 * radius && radius > 0 ? half_sector / radius : 2);
  // A class with sub-classes takes its number of models from its own bounds, so the unit count
  // plays no part in this branch.
  if (!model_class->Collection_Names.empty()) {
    Replay_Attach_Sub_Classes(draw_object, *model_class, *list, 2.0f, true, draw_object.Position);
    return;
  }
  // One model for every two units, from one to three: 1 to 3 units show one model, 4 or 5 show
  // two, and 6 or more show three.
  const int models =
      std::clamp(object.Get_Values().Unit_Count / 2, std::int32_t(1), Replay_Largest_Unit_Models);
  const D3DVECTOR at = draw_object.Position;
  // Uses the radius read before the class was scaled. The second and third models stand this much
  // higher and 5 to either side on the diagonal, while the first keeps the group's own place.
  const float above = at.z + radius + 1;
  const std::array<D3DVECTOR, Replay_Largest_Unit_Models> places{
      {at, {at.x + 5, at.y + 5, above}, {at.x - 5, at.y - 5, above}}};
  for (int n = 0; n < models; ++n)
    Attach_Class_Model(draw_object, model_class.get(), 2.0f, draw_object.Main_Form,
                       draw_object.DirectX, true, places[std::size_t(n)]);
}

// The caller owns the new draw object until it is moved into Draw_Object_List; leaving early
// before that frees it.
std::unique_ptr<TDraw_Object> Replay_New_Draw_Object(TXDirectX* directx, TXOwner_Form* main_form) {
  auto draw_object = std::make_unique<TDraw_Object>(directx, Draw_Object_List.get(), main_form);
  draw_object->Set_Visible(true);
  return draw_object;
}

// A background piece of the kind at a random radius and angle about the
// centre.
void Replay_Add_Piece(std::uint8_t kind, const std::string& name, float piece_radius,
                      const D3DVECTOR& centre, TXDirectX* directx, TXOwner_Form* main_form) {
  auto piece = Replay_New_Draw_Object(directx, main_form);
  piece->Set_Display_Kind(kind, name);
  const float radius = Display_Random_Single(0, piece_radius);
  const float angle = Display_Random_Single(0, 2 * std::numbers::pi_v<float>);
  // The angle is measured from the positive y axis. About a centre of (100, 100) with a radius of
  // 10, an angle of 0 gives (100, 110) and a quarter turn gives (90, 100); z stays the centre's.
  piece->Set_Position(
      {centre.x - std::sin(angle) * radius, centre.y + std::cos(angle) * radius, centre.z});
  Draw_Object_List->Add(std::move(piece));
}

std::int32_t Replay_Piece_Count(std::int32_t count) {
  // A stored count of -5 becomes 0 and one of 5000 becomes 1000, so the loops over the result end
  // soon.
  return std::clamp(count, std::int32_t(0), Replay_Scene_Piece_Limit);
}

}  // namespace

bool Build_Replay_System_Scene(std::int32_t system_id, TXDirectX* directx,
                               TXOwner_Form* main_form) {
  if (!Draw_Object_List) return false;
  // Lists left over from Load_Empire_Model_Classes_For are dropped here, so a build starts with
  // empty slots.
  Replay_Free_Class_Lists();
  // The old scene stays alive until the new one is built.
  TDraw_Object_List old_scene;
  System_View_Scene_Objects = Draw_Object_List.get();
  // The old draw objects move into the local list, whose destructor frees them on return. The
  // global list object itself stays the same, so pointers to it remain good.
  old_scene.Take_From(*Draw_Object_List);
  Draw_Object_List->Clear();
  bool result = true;
  const TMovement_Replay_System* system =
      Movement_Replay_Systems ? Movement_Replay_Systems->Get_System(system_id) : nullptr;
  if (system && Movement_Replay_Objects) {
    TLongintList ids;
    Movement_Replay_Objects->Get_System_Object_IDs(system_id, ids);
    // The state is written only when the system has replay objects; for an empty one it keeps the
    // numbers of the earlier build.
    if (ids.Count() > 0) {
      Replay_Scene_State.System_Id = system_id;
      Replay_Scene_State.Object_Count = ids.Count();
      // The id list counts from 1. An id without a copy is passed over, though Object_Count still
      // includes it.
      for (std::int32_t n = 1; n <= ids.Count(); ++n)
        if (const auto* object = Movement_Replay_Objects->Find_Object(ids.Get_Item(n))) {
          Replay_Load_Class_List_For(*object);
          Make_Replay_Draw_Object(*object, directx, main_form);
        }
    }
    if (system->Get_Kind() == 3) result = Build_Replay_Background(system_id, directx, main_form);
  }
  // Comes after the loop and the background, so that the draw objects of both are already in the
  // list when textures are loaded.
  if (Display_Object) Display_Object->Load_Draw_Object_Textures();
  Replay_Free_Class_Lists();
  return result;
}

bool Rebuild_Replay_Object(std::int32_t object_id, TXDirectX* directx, TXOwner_Form* main_form) {
  // The class lists are dropped before and after, so a rebuild loads the ship set of this one
  // object afresh and leaves nothing behind.
  Replay_Free_Class_Lists();
  if (const auto* object =
          Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(object_id) : nullptr) {
    Replay_Load_Class_List_For(*object);
    // Adds a further draw object for the copy; one already in the list is not removed here, so
    // removing it is up to the caller.
    Make_Replay_Draw_Object(*object, directx, main_form);
  }
  // The new draw object's textures, not those of an older one of the copy.
  if (Display_Object && Draw_Object_List)
    Display_Object->Reload_Draw_Object_Textures(object_id, Draw_Object_List->Id_Counter);
  Replay_Free_Class_Lists();
  return true;
}

void Make_Replay_Draw_Object(const TMovement_Replay_SpaceObject& object, TXDirectX* directx,
                             TXOwner_Form* main_form) {
  if (!Draw_Object_List) return;
  auto draw_object = Replay_New_Draw_Object(directx, main_form);
  const TMovement_Object_Values& values = object.Get_Values();
  draw_object->Set_Space_Object_Id(object.Get_Id());
  draw_object->Draw_Kind = 1;
  draw_object->Replay_Mode = true;
  // The kind has to be set before the models are attached, since Attach_Class_Model reads it to
  // choose vehicle values and whether effects may grow.
  draw_object->Object_Kind = object.Get_Kind();
  draw_object->Name = values.Name;
  // The position too must come before the models, because the attaching methods place them by
  // draw_object.Position.
  draw_object->Set_Position(
      Replay_Vector(object.Get_Sector_Position(values.System_Id, values.Location)));
  Attach_Object_Models(*draw_object, object);
  // Moved into the list last: after the move the local pointer is empty and could no longer be
  // used to attach anything.
  Draw_Object_List->Add(std::move(draw_object));
}

void Attach_Object_Models(TDraw_Object& draw_object, const TMovement_Replay_SpaceObject& object) {
  switch (object.Get_Kind()) {
    case Kind::Star:
    case Kind::Warp_Point:
    case Kind::Storm:
    case Kind::Planet:
    case Kind::Asteroids:
      Replay_Attach_Stellar(draw_object, object);
      break;
    case Kind::Ship:
      // In another texture mode the ship still has its draw object, only without a model.
      if (Replay_Draws_Vehicle_Models()) Replay_Attach_Ship(draw_object, object);
      break;
    case Kind::Unit_Group:
      if (Replay_Draws_Vehicle_Models()) Replay_Attach_Unit_Group(draw_object, object);
      break;
    default:  // comets have no model
      break;
  }
}

void Load_Empire_Model_Classes_For(const TMovement_Replay_SpaceObject& object) {
  // Opens the class lists to callers outside a build. A later build or rebuild frees them at its
  // start, so they cannot be relied on past one.
  Replay_Load_Class_List_For(object);
}

void Free_Empire_Model_Classes() {
  Replay_Free_Class_Lists();
}

void Attach_Class_Model(TDraw_Object& draw_object, const TClass_XFile* model_class,
                        float effect_scale, TXOwner_Form* main_form, TXDirectX* directx, bool cache,
                        const D3DVECTOR& position) {
  // Callers pass the result of Find_Class unchecked, so null is an ordinary case here and means no
  // model.
  if (!model_class || !Path_Settings) return;
  // The model is given the address of its draw object. That address holds when the draw object
  // later moves into the list, since only the owning pointer moves.
  auto model = std::make_unique<TXFile_Object>(directx, main_form, &draw_object);
  Copy_Class_Values_To_Model(*model, *model_class, Replay_Is_Vehicle(draw_object.Object_Kind));
  std::string file, texture, transparent;
  Path_Settings->Get_Model_Files(model_class->Ship_Set_Folder, model_class->Model_File,
                                 model_class->Override_Texture, model_class->Transparent_Texture,
                                 file, texture, transparent);
  try {
    // Only the loading is guarded. On failure the model is freed on return and the draw object is
    // left as it was, so one bad file costs one model and not the scene.
    model->Set_Model(directx, main_form, file, texture, transparent, 0, cache,
                     model_class->Ship_Set_Name, model_class->Ship_Set_Folder);
  } catch (const std::exception& error) {
    Write_Debug_Log_Line(1, "Replay scene: the model of class " + model_class->Name +
                                " did not load: " + error.what());
    return;
  }
  // The offset is set before the matrices are updated, so that they are worked out from the final
  // place.
  model->Set_Position_Offset(position.x, position.y, position.z);
  model->Update_Cached_Matrices();
  // The effects of a star are added with growing turned off; those of other kinds with it on.
  Add_Class_Bitmap_Effects(*model, *model_class, directx, effect_scale,
                           draw_object.Object_Kind != Kind::Star, main_form);
  draw_object.Take_Model(std::move(model));
}

void Copy_Class_Values_To_Model(TXFile_Object& model, const TClass_XFile& model_class,
                                bool /*vehicle*/) {
  Copy_Class_Placement_Values(model, model_class, &Replay_Draw_Between);
  model.f_brightness_colour = model_class.Brightness_Offset;
  // The class names its effects, the model holds their numbers; each number is looked up here and
  // cut to 16 bits.
  model.f_light_point_effect =
      static_cast<std::uint16_t>(Find_Bitmap_Effect(model_class.Light_Point_Effect));
  model.f_engine_glow_effect =
      static_cast<std::uint16_t>(Find_Bitmap_Effect(model_class.Engine_Glow_Effect));
  model.f_firing_flare_effect =
      static_cast<std::uint16_t>(Find_Bitmap_Effect(model_class.Firing_Flare_Effect));
}

std::uint16_t Add_Class_Bitmap_Effects(TXFile_Object& model, const TClass_XFile& model_class,
                                       TXDirectX*, float effect_scale, bool grow, TXOwner_Form*) {
  std::uint16_t last = 0;
  for (const TClass_XFile_Bitmap_Effect& effect : model_class.Bitmap_Effects) {
    // A duplicate count of 0 or less still gives one copy, and 3 gives three, each with its own
    // draws.
    const int copies = std::max<int>(effect.Duplicate_Count, 1);
    for (int copy = 0; copy < copies; ++copy) {
      const D3DVECTOR offset = Replay_Draw_Vector(effect.Offset_Low, effect.Offset_High);
      TXFile_Object::TSprite_Settings settings;
      settings.Rotation_Speed = Replay_Draw_Vector(effect.Rotation_Low, effect.Rotation_High);
      settings.Rotate_Centre =
          Replay_Draw_Vector(effect.Rotation_Centre_Low, effect.Rotation_Centre_High);
      // Vehicles pass a scale of 2 and stellar objects 1, so an effect of size 0.5 comes out as 1
      // on a ship and 0.5 on a planet.
      settings.Size = effect.Size * effect_scale;
      settings.Frame_Change_Rate = effect.Frame_Change_Rate;
      settings.Use_Lighting = effect.Use_Lighting;
      settings.Source_Blend = effect.Source_Blend;
      settings.Destination_Blend = effect.Destination_Blend;
      settings.Brightness_Change_Rate = effect.Brightness_Change_Rate;
      settings.Random_Brightness_Start = effect.Random_Brightness_Start;
      settings.Start_Brightness_Color = effect.Starting_Brightness;
      settings.End_Brightness_Color = effect.Ending_Brightness;
      settings.Depth_Bias = effect.Last_Flag;
      settings.Load_Texture = true;
      // Each sprite is given the slot answered for the one before it, 0 for the very first. The
      // chain runs on from one effect to the next, so the order of the class's effects matters.
      settings.Texture_Slot = last;
      settings.Grow_Radius = grow;
      last = model.Add_Bitmap_Effect(effect.Effect_Name, offset, settings);
    }
  }
  return last;
}

bool Build_Replay_Background(std::int32_t system_id, TXDirectX* directx, TXOwner_Form* main_form) {
  const TMovement_Replay_System* system =
      Movement_Replay_Systems ? Movement_Replay_Systems->Get_System(system_id) : nullptr;
  // Nothing to draw is not a failure: an unknown or unexplored system answers true and adds no
  // pieces.
  if (!system || !Draw_Object_List || !Game_Settings ||
      !system->Is_Explored_By_Player(Current_Empire_Number))
    return true;
  const TGame_Point origin = Game_Settings->Get_Sector_Position(0, 0);
  const D3DVECTOR centre{origin.X, origin.Y, origin.Z};
  const TClass_XFile* centre_class =
      Model_Class_List ? Model_Class_List->Find_Class(system->Get_Background_Model_Class())
                       : nullptr;
  if (centre_class) {
    auto centre_object = Replay_New_Draw_Object(directx, main_form);
    // The background uses display kind 3 for the centre model, 1 for plain pieces and 2 for named
    // ones.
    centre_object->Set_Display_Kind(3, "");
    centre_object->Set_Position(centre);
    Attach_Class_Model(*centre_object, centre_class, 1.0f, main_form, directx, true, centre);
    Draw_Object_List->Add(std::move(centre_object));
  }
  for (std::int32_t n = Replay_Piece_Count(system->Get_Plain_Piece_Count()); n > 0; --n)
    Replay_Add_Piece(1, "", system->Get_Plain_Piece_Radius(), centre, directx, main_form);
  const TStream_String_List& names = system->Get_Background_Names();
  // The names are tested first, because the draw below needs at least one entry. It runs from 1 to
  // the size, so the index is one less.
  if (!names.empty())
    for (std::int32_t n = Replay_Piece_Count(system->Get_Named_Piece_Count()); n > 0; --n) {
      const std::int32_t pick = Display_Random_Integer(1, static_cast<std::int32_t>(names.size()));
      Replay_Add_Piece(2, names[std::size_t(pick) - 1], system->Get_Named_Piece_Radius(), centre,
                       directx, main_form);
    }
  return true;
}

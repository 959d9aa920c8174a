// The system view's steps of the stellar-manipulation animations: each kind's
// effects and model changes by the record's elapsed time, ending the record
// at the kind's own threshold; every draw made only for looks comes from the
// display's generator.

#include "display/Manipulation_Animations.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "display/Draw_Object_List.h"
#include "display/Live_Scene.h"
#include "display/Replay_Scene.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XFile_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

using TRec = TManipulation_Animation_Rec;

// Load_Resources and Free_Resources both use this group and the tag below, so what is loaded under
// the two numbers is also what gets freed. A change on one side only would leave the other working
// on the wrong group.
constexpr std::uint8_t Manipulation_Effect_Group = 3;
constexpr std::uint8_t Manipulation_Texture_Tag = 12;
constexpr char Manipulation_Effects_File[] = "BitmapEffects_StellarManipulations.txt";
// Marks the sparks in the draw object list. Orbit_Sparks picks its objects by this value alone and
// not by id, so an effect of another kind must not carry it.
constexpr std::int32_t Spark_User_Value = 99;

// A model's scale of 0 means "not scaled", so a shrunk model keeps this
// much.
constexpr float Least_Model_Scale = 0.00001f;

std::string Anim_Global_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Global, entry) : std::string();
}

void Play_Anim_Sound_File(int entry) {
  Play_Sound_By_Name(Anim_Global_Text(entry), 0, -1);
}

// Effects are kept in the record as ids and looked up afresh at each step. An id of 0 or less
// means "no effect", and callers must be ready for null.
TDraw_Object* Anim_Draw_Object(std::int32_t id) {
  return Draw_Object_List && id > 0 ? Draw_Object_List->Find_By_Id(id) : nullptr;
}

TDraw_Object* Anim_Draw_Object_Of(std::int32_t space_object_id) {
  return Draw_Object_List && space_object_id > 0
             ? Draw_Object_List->Find_By_Space_Object(space_object_id)
             : nullptr;
}

TDraw_Object* Anim_Main(const TRec& r) {
  return static_cast<TDraw_Object*>(r.Draw_Object);
}

// Pointer and id are set together so that they cannot disagree; storing null resets the id to 0.
// Several steps also read a null main object as "first step not done yet".
void Anim_Store_Main(TRec& r, TDraw_Object* draw_object) {
  r.Draw_Object = draw_object;
  r.Draw_Id = draw_object ? draw_object->Id : 0;
}

D3DVECTOR Anim_Location_Position(std::int32_t location) {
  if (!Game_Settings) return {0, 0, 0};
  const TGame_Point p = Game_Settings->Get_Location_Position(location);
  return {p.X, p.Y, p.Z};
}

D3DVECTOR Anim_Grid_Centre() {
  if (!Game_Settings) return {0, 0, 0};
  const TGame_Point p = Game_Settings->Get_Sector_Position(0, 0);
  return {p.X, p.Y, p.Z};
}

float Anim_Distance(const D3DVECTOR& a, const D3DVECTOR& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// True only when the record is neither a replay nor without a performer. In the other cases the
// steps can go on without the performer's draw object and take positions from the record's
// location or the grid centre.
bool Live_With_Performer(const TRec& r) {
  return !r.Replay && !r.No_Performer;
}

// The brightness colour times the fade, byte by byte.
std::uint32_t Faded_Colour(std::uint32_t colour, float fade) {
  // The top byte passes unchanged. With a fade of 0.5, 0x00FF8040 becomes 0x007F4020, since 127.5
  // is rounded down to 127. The fade must stay between 0 and 1, or a byte would spill into its
  // neighbour.
  std::uint32_t out = colour & 0xff000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const auto byte = static_cast<float>((colour >> shift) & 0xffu);
    out |= static_cast<std::uint32_t>(std::floor(byte * fade)) << shift;
  }
  return out;
}

// The object stays in the list and in the record, so its position and radius can still be read
// after this call, as the later blasts of Step_Shatter_Planet do.
void Freeze_And_Hide(TDraw_Object& draw_object) {
  draw_object.Set_Frozen(true);
  draw_object.Set_Visibility(1);
}

// Sets the draw object on fire where it stands.
void Burn(TDraw_Object& draw_object, float red_rate, float size_factor, double lifetime,
          bool replay) {
  draw_object.Set_Frozen(true);
  // The effect is started on the object itself, not on a new one, so its position and radius are
  // read into the start values before Init_Effect runs.
  TDraw_Object::TEffect_Start start;
  start.Effect_Name = Anim_Global_Text(3);
  start.Position = draw_object.Position;
  start.Blend_Mode = 2;
  start.Coloured = true;
  start.Colour = {400, 0, 0};
  start.Colour_Rate = {red_rate, 0, 0};
  start.Size = size_factor * draw_object.Radius;
  start.Lifetime = lifetime;
  draw_object.Set_Replay_Mode(replay);
  draw_object.Init_Effect(start);
}

// Fills only the values that the callers share; looping, colour, growth and distance handling keep
// the defaults of TAnimation_Effect until the caller sets them.
TAnimation_Effect Anim_Effect(int name_entry, const D3DVECTOR& at, double lifetime,
                              std::int32_t blend, float size) {
  TAnimation_Effect effect;
  effect.Name = Anim_Global_Text(name_entry);
  effect.Position = at;
  effect.Lifetime = lifetime;
  effect.Blend_Mode = blend;
  effect.Size = size;
  return effect;
}

// ---- Kind 1: the portal and its sparks ----

void Orbit_Sparks(const D3DVECTOR& centre, double elapsed_ms, float factor, bool shrink) {
  // The sparks turn by 1.5 radians a second, so a step of 20 ms turns them by 0.03. Each step
  // starts from the spark's present position, which is why no angle is stored per spark.
  const double angle = 1.5 * elapsed_ms / 1000;
  const float c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
  for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n) {
    TDraw_Object* spark = Draw_Object_List->Get(n);
    if (!spark || spark->User_Value != Spark_User_Value) continue;
    if (shrink) spark->Set_Effect_Size_Rate(-0.018f);
    const float dx = spark->Position.x - centre.x, dy = spark->Position.y - centre.y;
    // A plain rotation about the centre in x and y, then stretched by the factor: above 1 the
    // sparks spiral outwards, below 1 inwards. The height z is left as it is.
    spark->Set_Position({centre.x + (dx * c - dy * s) * factor,
                         centre.y + (dx * s + dy * c) * factor, spark->Position.z});
  }
}

void Add_Sparks(TRec& r, const D3DVECTOR& centre) {
  const std::int32_t count = Display_Random_Integer(10, 15);
  for (std::int32_t n = 0; n < count; ++n) {
    // The draw of 1 to 4 picks one of the text entries 24 to 27, so the sparks of one portal can
    // differ in look.
    TAnimation_Effect spark = Anim_Effect(23 + Display_Random_Integer(1, 4), centre, 12000, 1, 10);
    spark.Position.x += Display_Random_Single(-2, 2);
    spark.Position.y += Display_Random_Single(-2, 2);
    spark.User_Value = Spark_User_Value;
    spark.Loop = true;
    spark.Frame_Interval = 200;
    spark.Size_Rate = 0.02f;
    Add_Animation_Effect(spark, r.Replay);
  }
  // Not an id in this kind, only a mark that the sparks have been added. It must not be used to
  // look up a draw object.
  r.Effect_Id_2 = 1;
  Play_Anim_Sound_File(29);
}

void Step_Open_Warp_Point(std::int32_t n, TRec& r, double elapsed_ms) {
  // Time outside the range ends the record. Here and in the other steps the end call is returned
  // at once, so the step does nothing more with the record afterwards.
  if (r.Elapsed < 0 || r.Elapsed > 9999) return End_Manipulation_Animation(n);
  const bool at_location = r.Replay || r.No_Performer;
  // A live record with a performer needs that performer's draw object and ends if it can't be
  // found in the first half. A replay, or a record without a performer, uses the location and
  // needs no object.
  if (r.Elapsed < 5000 && !at_location && !Anim_Main(r)) {
    Anim_Store_Main(r, Anim_Draw_Object_Of(r.Object_Id));
    if (!Anim_Main(r)) return End_Manipulation_Animation(n);
  }
  // Reached without an object only in the second half; the record then idles until its time runs
  // out.
  if (!at_location && !Anim_Main(r)) return;
  const D3DVECTOR centre =
      at_location ? Anim_Location_Position(r.Location) : Anim_Main(r)->Position;
  if (r.Elapsed < 5000) {
    if (r.Effect_Id_1 == 0) {
      TAnimation_Effect portal = Anim_Effect(28, centre, 12000, 2, 10);
      portal.Loop = true;
      portal.Frame_Interval = 200;
      portal.Size_Rate = 0.02f;
      r.Effect_Id_1 = Add_Animation_Effect(portal, r.Replay);
    }
    // The sparks are only placed in this step; they start to circle in the next one.
    if (r.Effect_Id_2 == 0) return Add_Sparks(r, centre);
    // The factor starts at 1.01 and falls to 1 at 5000 ms, so the spiral opens ever more slowly.
    // The closing half below mirrors it, going from 1 down to about 0.99. It is applied anew at
    // each step and so compounds.
    Orbit_Sparks(centre, elapsed_ms, 1 + static_cast<float>((5000 - r.Elapsed) / 500000), false);
    return;
  }
  // The flag lets the portal start to shrink, with its sound, just once. It is set even if the
  // portal is gone, so the lookup isn't repeated.
  if (!r.Flag_1) {
    r.Flag_1 = true;
    if (TDraw_Object* portal = Anim_Draw_Object(r.Effect_Id_1)) {
      portal->Set_Effect_Size_Rate(-0.018f);
      Host().Play_Sound_Effect(21);
    }
  }
  Orbit_Sparks(centre, elapsed_ms, 1 - static_cast<float>((r.Elapsed - 5000) / 500000), true);
}

// ---- Kind 2: the warp point's glow drawn in, then a flash ----

void Step_Close_Warp_Point(std::int32_t n, TRec& r, double elapsed_ms) {
  if (r.Elapsed < 0 || r.Elapsed > 6999) return End_Manipulation_Animation(n);
  if (r.Elapsed < 3000) {
    if (!Anim_Main(r)) {
      Anim_Store_Main(r, Anim_Draw_Object_Of(r.Target_Id));
      if (!Anim_Main(r)) return End_Manipulation_Animation(n);
    }
    if (TXFile_Object* model = Anim_Main(r)->Get_Model(1)) {
      // The pull grows with time: a 20 ms step gives (0.02 + 0.02) / 10 = 0.004 at 1000 ms, a
      // factor of 0.996, but 0.006 at 2000 ms.
      const auto b = static_cast<float>((elapsed_ms / 1000 + r.Elapsed / 50000) / 10);
      model->Scale_Effect_Sizes(1 - b);
      model->Scale_Effect_Offsets(1 - b);
    }
    return;
  }
  // A stored flash id means that the flash has been made, so the sound, the flash and the hiding
  // of the point happen once.
  if (!Anim_Main(r) || r.Effect_Id_1 != 0) return;
  Host().Play_Sound_Effect(22);
  TDraw_Object& point = *Anim_Main(r);
  TAnimation_Effect flash;
  flash.Name = Main_Strings ? Main_Strings->Get_Text(Sec::Master_DrawObject, 1) : std::string();
  flash.Position = point.Position;
  flash.Lifetime = 4000;
  flash.No_Distance = true;
  flash.Blend_Mode = 2;
  flash.Coloured = true;
  flash.Colour = {400, 400, 400};
  flash.Colour_Rate = {-0.1f, -0.1f, -0.1f};
  flash.Size = point.Radius;
  flash.Size_Rate = 0.02f;
  r.Effect_Id_1 = Add_Animation_Effect(flash, r.Replay);
  // The flash has already copied the point's position and radius and now stands in its place.
  Freeze_And_Hide(point);
}

// ---- Kinds 3 and 4: bursts ----

void Step_Storm_Bursts(std::int32_t n, TRec& r, double elapsed_ms, bool create) {
  if (r.Elapsed < 0 || r.Elapsed > 7999) return End_Manipulation_Animation(n);
  // Counts down to the next burst. From 120 with steps of 50 ms it goes 70, 20, -30, and the burst
  // comes on the third step; the overshoot is dropped when a new wait is drawn.
  r.Countdown -= elapsed_ms;
  if (r.Countdown >= 0) return;
  // A storm being made bursts around the performer, one being removed around the storm itself.
  const TDraw_Object* source = Anim_Draw_Object_Of(create ? r.Object_Id : r.Target_Id);
  // Removing needs its target in all cases; creating can do without the performer's object if the
  // record is a replay or has no performer. The countdown stays negative here, so the next step
  // tries again.
  if (!source && (!create || Live_With_Performer(r))) return;
  Play_Anim_Sound_File(20 + Display_Random_Integer(1, 3));
  D3DVECTOR at = source ? source->Position : Anim_Location_Position(r.Location);
  // In a replay or without a performer the location wins even if an object was found.
  if (create && !Live_With_Performer(r)) at = Anim_Location_Position(r.Location);
  at.x += Display_Random_Single(-20, 20);
  at.y += Display_Random_Single(-20, 20);
  TAnimation_Effect burst = Anim_Effect(20, at, 2000, 2, 40);
  burst.No_Distance = true;
  burst.Coloured = true;
  burst.Colour = create ? D3DVECTOR{0, 0, 255} : D3DVECTOR{0, 255, 0};
  burst.Colour_Rate = {-0.4f, -0.4f, -0.4f};
  Add_Animation_Effect(burst, r.Replay);
  r.Countdown = Display_Random_Integer(100, 300);
}

// ---- Kind 5: a planet grows out of the asteroid field ----

void Set_Growing_Colour(TXFile_Object& model, const std::array<float, 3>& step) {
  std::uint32_t colour = 0;
  for (int i = 0; i < 3; ++i) {
    // Rounding down and clamping keep each channel within its own byte, the first one landing in
    // bits 16 to 23. Steps of {1, 1, 1} give 0x010101, and 50 in all three gives 0x323232.
    const auto byte =
        static_cast<std::uint32_t>(std::clamp(std::floor(step[std::size_t(i)]), 0.0f, 100.0f));
    colour |= byte << (16 - 8 * i);
  }
  model.Set_Brightness_Colour(colour);
}

TXFile_Object* Second_Model(const TRec& r) {
  auto* second = static_cast<TDraw_Object*>(r.Second_Draw_Object);
  return second ? second->Get_Model(1) : nullptr;
}

void Start_Planet_Growth(std::int32_t n, TRec& r, TXDirectX* directx, TXOwner_Form* form) {
  // The planet is created in the game's data first, since its id is needed to add it to the scene
  // and to find its draw object. A replay doesn't add it here; if no object is found, the growth
  // is left out.
  const std::int32_t planet = Create_Planet_From_Asteroids(n);
  if (planet > 0 && !r.Replay) Add_Space_Object_To_Scene(planet, directx, form);
  r.Second_Draw_Object = Anim_Draw_Object_Of(planet);
  if (TXFile_Object* model = Second_Model(r)) {
    const D3DVECTOR scale = model->Get_Scale();
    // The full scale must be saved before the model is shrunk below. Step_Form_Planet grows
    // towards it and Refresh_After_End restores it.
    r.Full_Scale = {scale.x, scale.y, scale.z};
    r.Colour_Step = {1, 1, 1};
    Set_Growing_Colour(*model, r.Colour_Step);
    model->Set_Scale(Least_Model_Scale, Least_Model_Scale, Least_Model_Scale);
  }
}

float Anim_Sector_Spacing() {
  return Game_Settings ? static_cast<float>(Game_Settings->Sector_Spacing) : 0.0f;
}

// A rock (a model of the asteroid field) at a random angle on the circle
// of the radius around the centre.
void Place_Rock_On_Circle(TXFile_Object& rock, const D3DVECTOR& centre, float radius) {
  // An angle of 0 puts the rock straight along +y from the centre, and a quarter turn along -x.
  // Only x and y change. The caller must rebuild the model matrices once all rocks are placed.
  const float a = Display_Random_Single(0, 2 * std::numbers::pi_v<float>);
  rock.Set_Position_Offset(centre.x - std::sin(a) * radius, centre.y + std::cos(a) * radius,
                           rock.Get_Position_Offset().z);
}

void Play_Rock_Sound() {
  // Called once per rock and step, with a chance of one in ten, so more rocks make more noise. The
  // second draw picks one of the entries 30 to 32.
  if (Display_Random_Integer(1, 10) == 1) Play_Anim_Sound_File(29 + Display_Random_Integer(1, 3));
}

// The asteroid field's rocks fall towards its centre, rock k at k units a
// second; one that reaches the centre comes back on the outer circle.
void Rocks_Fall_In(TDraw_Object& field, double elapsed_ms) {
  // Rock offsets are measured directly against the field's position, so both are taken to be in
  // the same coordinates.
  const D3DVECTOR centre = field.Position;
  for (std::int32_t k = 1; k <= field.Get_Model_Count(); ++k) {
    TXFile_Object& rock = *field.Get_Model(k);
    Play_Rock_Sound();
    const D3DVECTOR at = rock.Get_Position_Offset();
    const float d = Anim_Distance(at, centre);
    // Sending the rock back to the outer circle here also keeps the division below away from
    // distances near zero.
    if (d <= 0.5f) {
      Place_Rock_On_Circle(rock, centre, 3 * Anim_Sector_Spacing());
      continue;
    }
    // The share of the remaining way to cover in this step. Rock 4 in 50 ms moves 0.2 units; at a
    // distance of 10 that is 0.02 of the way on each axis.
    const float step = static_cast<float>(k * elapsed_ms / 1000) / d;
    rock.Set_Position_Offset(at.x + (centre.x - at.x) * step, at.y + (centre.y - at.y) * step,
                             at.z + (centre.z - at.z) * step);
  }
  field.Rebuild_Model_Matrices();
}

// The shattered planet's rocks drift outwards until two sector spacings out.
void Rocks_Flow_Out(TDraw_Object& field, double elapsed_ms) {
  const D3DVECTOR centre = field.Position;
  for (std::int32_t k = 1; k <= field.Get_Model_Count(); ++k) {
    TXFile_Object& rock = *field.Get_Model(k);
    Play_Rock_Sound();
    const D3DVECTOR at = rock.Get_Position_Offset();
    const float d = Anim_Distance(at, centre);
    // A rock exactly at the centre has no direction to drift in and would cause a division by
    // zero; one beyond the limit stays where it is.
    if (d <= 0 || d > 2 * Anim_Sector_Spacing()) continue;
    // Unlike the falling rocks, these all move at one unit a second, whatever their number.
    const float step = static_cast<float>(elapsed_ms / 1000) / d;
    rock.Set_Position_Offset(at.x + (at.x - centre.x) * step, at.y + (at.y - centre.y) * step,
                             at.z + (at.z - centre.z) * step);
  }
  field.Rebuild_Model_Matrices();
}

void Step_Form_Planet(std::int32_t n, TRec& r, double elapsed_ms, TXDirectX* directx,
                      TXOwner_Form* form) {
  if (r.Elapsed < 0 || r.Elapsed > 9999) return End_Manipulation_Animation(n);
  // The first step does the setup. The flag is needed because the main object may rightly stay
  // null in a replay or without a performer.
  if (!r.Flag_1) {
    r.Flag_1 = true;
    Anim_Store_Main(r, Anim_Draw_Object_Of(r.Target_Id));
    // Only a live record with a performer insists on the asteroid field. Otherwise the planet
    // still grows, just without falling rocks.
    if (!Anim_Main(r) && Live_With_Performer(r)) return End_Manipulation_Animation(n);
    Start_Planet_Growth(n, r, directx, form);
  }
  if (Anim_Main(r) && Live_With_Performer(r)) Rocks_Fall_In(*Anim_Main(r), elapsed_ms);
  TXFile_Object* model = Second_Model(r);
  if (!model) return;
  // The largest axis sets the pace for all three. With a full scale of {2, 1, 1}, a 50 ms step
  // adds 0.01 to each axis: y and z are full after about 5000 ms, x only after about 10000.
  const float m = std::max({0.0f, r.Full_Scale[0], r.Full_Scale[1], r.Full_Scale[2]});
  const D3DVECTOR scale = model->Get_Scale();
  const float grow = static_cast<float>(elapsed_ms) * m / 10000;
  model->Set_Scale(std::min(scale.x + grow, r.Full_Scale[0]),
                   std::min(scale.y + grow, r.Full_Scale[1]),
                   std::min(scale.z + grow, r.Full_Scale[2]));
  // Each channel gains 1 every 100 ms, so from its start at 1 it reaches the limit of 50 after
  // 4900 ms.
  for (float& c : r.Colour_Step) c = std::min(c + static_cast<float>(elapsed_ms) / 100, 50.0f);
  Set_Growing_Colour(*model, r.Colour_Step);
  // The cast pointer can't be null here, because Second_Model would have returned null above.
  static_cast<TDraw_Object*>(r.Second_Draw_Object)->Rebuild_Model_Matrices();
}

// ---- Kind 6: a planet breaks apart ----

void Step_Shatter_Planet(std::int32_t n, TRec& r, double elapsed_ms, TXDirectX* directx,
                         TXOwner_Form* form) {
  if (r.Elapsed < 0 || r.Elapsed > 11999) return End_Manipulation_Animation(n);
  // A null main object marks the first step. The planet's draw object is looked up before the
  // asteroids are created, so a missing one ends the record without that change.
  if (!Anim_Main(r)) {
    Anim_Store_Main(r, Anim_Draw_Object_Of(r.Target_Id));
    if (!Anim_Main(r)) return End_Manipulation_Animation(n);
    const std::int32_t field = Create_Asteroids_From_Planet(n);
    if (field > 0 && !r.Replay) Add_Space_Object_To_Scene(field, directx, form);
    r.Second_Draw_Object = Anim_Draw_Object_Of(field);
    if (auto* rocks = static_cast<TDraw_Object*>(r.Second_Draw_Object)) {
      // The rocks start 4 units inside the planet's radius and wait there until the break at 5000
      // ms.
      for (std::int32_t k = 1; k <= rocks->Get_Model_Count(); ++k)
        Place_Rock_On_Circle(*rocks->Get_Model(k), Anim_Main(r)->Position,
                             Anim_Main(r)->Radius - 4);
      rocks->Rebuild_Model_Matrices();
    }
  }
  TDraw_Object& planet = *Anim_Main(r);
  if (auto* rocks = static_cast<TDraw_Object*>(r.Second_Draw_Object); rocks && r.Elapsed > 5000)
    Rocks_Flow_Out(*rocks, elapsed_ms);
  // The flash id makes this happen once. Position and radius go into the flash first, then the
  // planet is hidden.
  if (r.Elapsed > 5000 && r.Effect_Id_1 == 0) {
    TAnimation_Effect flash = Anim_Effect(1, planet.Position, 4000, 2, 3 * planet.Radius);
    flash.Coloured = true;
    flash.Colour = {510, 510, 0};
    flash.Colour_Rate = {-0.1f, -0.1f, -0.1f};
    r.Effect_Id_1 = Add_Animation_Effect(flash, r.Replay);
    Freeze_And_Hide(planet);
  }
  // The blasts run from just after 1000 ms to just before 8000 ms, so they go on for a while after
  // the planet has vanished.
  if (r.Elapsed <= 1000 || r.Elapsed >= 8000) return;
  r.Countdown -= elapsed_ms;
  if (r.Countdown > 0) return;
  r.Countdown = Display_Random_Integer(100, 200);
  const float t1 = Display_Random_Single(0, 2 * std::numbers::pi_v<float>);
  const float t2 = Display_Random_Single(0, 2 * std::numbers::pi_v<float>);
  // The first angle picks a point on the circle in x and y, the second shifts it in height by up
  // to one radius. With a radius of 10 a blast can thus lie about 14 units from the centre, not
  // just on the sphere.
  const D3DVECTOR at{planet.Position.x - std::sin(t1) * planet.Radius,
                     planet.Position.y + std::cos(t1) * planet.Radius,
                     planet.Position.z - std::sin(t2) * planet.Radius};
  TAnimation_Effect blast = Anim_Effect(32 + Display_Random_Integer(1, 3), at, 10000, 2, 5);
  blast.Frame_Interval = 100;
  blast.No_Distance = true;
  Play_Anim_Sound_File(35 + Display_Random_Integer(1, 4));
  Add_Animation_Effect(blast, r.Replay);
}

// ---- Kind 7: a new star's glow ----

void Step_Create_Star(std::int32_t n, TRec& r) {
  const std::array<float, 3> colour = Choose_Star_Type(n);
  // All zeros means "not set yet". The first colour that isn't black is kept, so later steps can't
  // change the glow.
  if (r.Colour == std::array<float, 3>{}) r.Colour = colour;
  if (r.Elapsed < 0) return End_Manipulation_Animation(n);
  if (r.Elapsed < 6000) {
    if (r.Effect_Id_1 != 0) return;
    // The grid centre is the fallback. Without a performer the location is used; otherwise the
    // performer's own position, if its draw object exists.
    D3DVECTOR at = Anim_Grid_Centre();
    if (r.No_Performer) at = Anim_Location_Position(r.Location);
    if (const TDraw_Object* performer = r.No_Performer ? nullptr : Anim_Draw_Object_Of(r.Object_Id))
      at = performer->Position;
    Host().Play_Sound_Effect(36);
    TAnimation_Effect glow = Anim_Effect(4, at, 15000, 1, 160);
    glow.No_Distance = true;
    glow.Coloured = true;
    glow.Colour = {r.Colour[0], r.Colour[1], r.Colour[2]};
    glow.Size_Rate = 0.04f;
    r.Effect_Id_1 = Add_Animation_Effect(glow, r.Replay);
    return;
  }
  // The first step from 6000 ms on starts the fading and the one after it ends the record. The
  // glow has its own lifetime of 15000 ms and isn't removed here.
  if (r.Flag_1) return End_Manipulation_Animation(n);
  r.Flag_1 = true;
  if (TDraw_Object* glow = Anim_Draw_Object(r.Effect_Id_1))
    glow->Set_Effect_Colour_Rate({-0.2f, -0.2f, -0.2f});
}

// ---- Kinds 8, 9 and 11: a star collapses ----

float Collapse_Rate(const TRec& r, double elapsed_ms) {
  // Shrinkage for one step, growing with time: a 20 ms step gives 0.02 + 0.02 = 0.04 at 1000 ms
  // and 0.07 at 2500 ms. Shrink_Star and Release_Centre_Model subtract it from the scale.
  return static_cast<float>(elapsed_ms / 1000 + r.Elapsed / 50000);
}

// Finds the star's draw object on the first step; false when there is none.
bool Find_Collapsing_Star(TRec& r) {
  if (Anim_Main(r)) return true;
  Anim_Store_Main(r, Anim_Draw_Object_Of(r.Target_Id));
  if (!Anim_Main(r)) return false;
  // The colour is saved before Shrink_Star first overwrites it. Read any later, it would already
  // be darkened.
  if (const TXFile_Object* model = Anim_Main(r)->Get_Model(1))
    r.Saved_Colour = model->Get_Brightness_Colour();
  return true;
}

void Shrink_Star(TRec& r, double elapsed_ms, double fade_ms) {
  TXFile_Object* model = Anim_Main(r)->Get_Model(1);
  if (!model) return;
  const float b = Collapse_Rate(r, elapsed_ms);
  const D3DVECTOR scale = model->Get_Scale();
  // Holds each axis at the least scale, since 0 would count as "not scaled" and show the model at
  // full size.
  const auto lower = [&](float v) { return std::max(Least_Model_Scale, v - b); };
  model->Set_Scale(lower(scale.x), lower(scale.y), lower(scale.z));
  Anim_Main(r)->Rebuild_Model_Matrices();
  model->Scale_Effect_Sizes(std::max(0.0f, 1 - b / 10));
  // The fade falls by 1 per fade_ms and stops at 0.1. With 10000 the 3000 ms of the collapse take
  // off 0.3; with 1000 a drop of 0.9 needs only 900 ms.
  r.Fade = std::max(0.1f, r.Fade - static_cast<float>(elapsed_ms / fade_ms));
  // Worked out from the saved colour each time, so neither the fade nor the rounding builds up
  // from step to step.
  model->Set_Brightness_Colour(Faded_Colour(r.Saved_Colour, r.Fade));
}

void Play_Collapse_Sounds(TRec& r, bool first_sound) {
  // The black hole passes false here, which leaves Flag_1 free for Fade_Star_Into_Vortex to mark
  // the hidden star.
  if (first_sound && r.Elapsed > 200 && !r.Flag_1) {
    r.Flag_1 = true;
    Host().Play_Sound_Effect(1);
  }
  if (r.Elapsed > 600 && !r.Flag_2) {
    r.Flag_2 = true;
    Host().Play_Sound_Effect(38);
  }
}

void Start_Star_Blast(TRec& r) {
  TDraw_Object& star = *Anim_Main(r);
  D3DVECTOR colour{510, 510, 510};
  const TXFile_Object* model = star.Get_Model(1);
  if (model) {
    const std::uint32_t c = model->Get_First_Effect_End_Colour();
    // Each channel of the model's colour is doubled: 0x0080FF40 gives {256, 510, 128}. Without a
    // model the blast is left uncoloured.
    colour = {2.0f * ((c >> 16) & 0xffu), 2.0f * ((c >> 8) & 0xffu), 2.0f * (c & 0xffu)};
  }
  // Two effects with their own sound, text entry and id. Only the first one's id is later used as
  // the ring that burns objects; the second is given fixed axes below.
  for (int part = 1; part <= 2; ++part) {
    Host().Play_Sound_Effect(part == 1 ? 36 : 37);
    TAnimation_Effect blast = Anim_Effect(part, star.Position, 10000, 2, 2 * star.Radius);
    blast.No_Distance = true;
    blast.Coloured = model != nullptr;
    blast.Colour = colour;
    blast.Colour_Rate = {-0.03f, -0.03f, -0.03f};
    blast.Size_Rate = 0.08f;
    (part == 1 ? r.Effect_Id_1 : r.Effect_Id_2) = Add_Animation_Effect(blast, r.Replay);
  }
  Set_Animation_Effect_Axes(r.Effect_Id_2, true, {0, 1, 0}, {1, 0, 0});
  Freeze_And_Hide(star);
}

// Every draw object the ring reaches burns; only_storms narrows it to
// storms, and warp points never burn.
void Burn_Within(const TDraw_Object& ring, bool only_storms, bool replay) {
  for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n) {
    TDraw_Object* object = Draw_Object_List->Get(n);
    // The ring and all other effects are left out, so the parts of a blast don't set each other on
    // fire.
    if (!object || object == &ring || object->Draw_Kind == Draw_Kind_Code::Effect ||
        object->Object_Kind == Space_Object_Kind::Warp_Point ||
        (only_storms && object->Object_Kind != Space_Object_Kind::Storm))
      continue;
    // Only the object's centre counts, not its size: with a ring radius of 25, an object whose
    // centre is 30 away doesn't burn, however large it is.
    if (Anim_Distance(object->Position, ring.Position) <= ring.Radius)
      Burn(*object, -0.04f, 3, 7000, replay);
  }
}

void Step_Star_Collapse(std::int32_t n, TRec& r, double elapsed_ms) {
  if (r.Elapsed < 0 || r.Elapsed > 11999) return End_Manipulation_Animation(n);
  if (r.Elapsed < 3000) {
    if (!Find_Collapsing_Star(r)) return End_Manipulation_Animation(n);
    Shrink_Star(r, elapsed_ms, 10000);
    Play_Collapse_Sounds(r, true);
    return;
  }
  // A record first stepped after 3000 ms has no star, so it passes its time without a blast.
  if (!Anim_Main(r)) return;
  if (r.Effect_Id_1 == 0 && r.Effect_Id_2 == 0) Start_Star_Blast(r);
  // Runs at each step, so objects are tested anew against the ring's radius of the moment. If the
  // effect is gone, nothing more burns.
  if (const TDraw_Object* core = Anim_Draw_Object(r.Effect_Id_1))
    Burn_Within(*core, false, r.Replay);
}

// ---- Kind 10: a ring clears the nebula ----

void Step_Clear_Nebula(std::int32_t n, TRec& r) {
  if (r.Elapsed < 0 || r.Elapsed > 9999) return End_Manipulation_Animation(n);
  if (!Anim_Main(r)) {
    Anim_Store_Main(r, Anim_Draw_Object_Of(r.Object_Id));
    // A replay can do without the performer and centres the ring on the grid instead.
    if (!Anim_Main(r) && !r.Replay) return End_Manipulation_Animation(n);
  }
  if (r.Effect_Id_1 == 0) {
    Play_Anim_Sound_File(67);
    const D3DVECTOR at = Anim_Main(r) ? Anim_Main(r)->Position : Anim_Grid_Centre();
    TAnimation_Effect ring = Anim_Effect(68, at, 10000, 2, 20);
    ring.No_Distance = true;
    ring.Size_Rate = 0.08f;
    r.Effect_Id_1 = Add_Animation_Effect(ring, r.Replay);
    Set_Animation_Effect_Axes(r.Effect_Id_1, true, {0, 1, 0}, {1, 0, 0});
  }
  if (const TDraw_Object* ring = Anim_Draw_Object(r.Effect_Id_1))
    Burn_Within(*ring, true, r.Replay);
}

// ---- Kinds 11 and 12: the black hole ----

TSystem* Anim_System(const TRec& r) {
  return System_List ? System_List->Get_System(r.System_Id) : nullptr;
}

void Add_Centre_Model(const TRec& r, TXDirectX* directx, TXOwner_Form* form) {
  // The model class is found by a text entry. If the strings, the class or the draw list is
  // missing, the vortex simply gets no centre model.
  const TClass_XFile* model_class =
      Model_Class_List ? Model_Class_List->Find_Class(Anim_Global_Text(69)) : nullptr;
  if (!model_class || !Draw_Object_List) return;
  auto centre = std::make_unique<TDraw_Object>(directx, Draw_Object_List.get(), form);
  centre->Set_Replay_Mode(r.Replay);
  // Kind 3 marks this object as the centre; Step_Remove_Black_Hole finds it again by that number.
  centre->Init_Vortex_Particle(3, "");
  centre->Set_Position(Anim_Grid_Centre());
  Attach_Class_Model(*centre, model_class, 1.0f, form, directx, true, Anim_Grid_Centre());
  const std::int32_t id = Draw_Object_List->Add(std::move(centre));
  // Must follow Add, which supplies the id that the texture reload needs.
  if (Display_Object) Display_Object->Reload_Draw_Object_Textures(0, id);
}

void Spawn_Vortex_Particles(TRec& r, const TSystem& system, TXDirectX* directx,
                            TXOwner_Form* form) {
  // Drawn before the early returns, so a system without names is tried again only after the new
  // wait and not at every step.
  r.Countdown = Display_Random_Integer(10, 50);
  const std::int32_t count = Display_Random_Integer(1, 4);
  if (!system.Kind_3_Names || system.Kind_3_Names->empty()) return;
  const auto& names = *system.Kind_3_Names;
  // The draw runs from 1 to the number of names, hence the minus 1 for the index. One name serves
  // the whole batch of particles.
  const std::string& name =
      names[std::size_t(Display_Random_Integer(1, static_cast<std::int32_t>(names.size())) - 1)];
  if (name.empty()) return;
  const D3DVECTOR centre = Anim_Grid_Centre();
  for (std::int32_t k = 0; k < count; ++k) {
    auto particle = std::make_unique<TDraw_Object>(directx, Draw_Object_List.get(), form);
    particle->Set_Replay_Mode(r.Replay);
    particle->Init_Vortex_Particle(2, name);
    const float a = Display_Random_Single(0, 2 * std::numbers::pi_v<float>);
    // The particles start at random angles on a circle of 450 units around the grid centre, level
    // with it.
    particle->Set_Position({centre.x - std::sin(a) * 450, centre.y + std::cos(a) * 450, centre.z});
    Draw_Object_List->Add(std::move(particle));
  }
}

// Everything but effects, warp points and the star itself is drawn in and
// burns once it reaches the star.
void Pull_Into_Vortex(const TRec& r, double elapsed_ms) {
  // The caller must have checked that the star exists. It may be hidden by now, but its position
  // is still the point of the pull.
  const TDraw_Object* star = Anim_Main(r);
  for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n) {
    TDraw_Object* object = Draw_Object_List->Get(n);
    if (!object) continue;
    if (object->Draw_Kind == Draw_Kind_Code::Vortex_Particle) {
      object->Advance_Vortex_Particle(elapsed_ms);
      continue;
    }
    if (object == star || object->Draw_Kind == Draw_Kind_Code::Effect ||
        object->Object_Kind == Space_Object_Kind::Warp_Point)
      continue;
    object->Set_Frozen(true);
    object->Hide_Labels();
    // Ordinary objects are moved by the same call as the particles. Freezing and hiding labels are
    // simply repeated at each step, so objects that join later are caught too.
    object->Advance_Vortex_Particle(elapsed_ms);
    // Here the object's own radius is the limit: with a radius of 12 it burns once its centre is
    // within 12 units of the star's.
    if (Anim_Distance(object->Position, star->Position) <= object->Radius) {
      Host().Play_Sound_Effect(1);
      Burn(*object, -0.08f, 2.5f, 3000, r.Replay);
    }
  }
}

void Fade_Star_Into_Vortex(TRec& r, double elapsed_ms) {
  TXFile_Object* model = Anim_Main(r)->Get_Model(1);
  if (r.Flag_1 || !model) return;
  // The loss depends on the step's length: 16 ms leaves 0.84 of the size, and 100 ms or more
  // leaves nothing, the lower bound keeping the factor from going negative.
  model->Scale_Effect_Sizes(std::max(0.0f, 1 - 0.01f * static_cast<float>(elapsed_ms)));
  // Once the glow is this small the star is hidden, and the flag stops all later fading.
  if (model->Get_Largest_Effect_Size() < 2) {
    Freeze_And_Hide(*Anim_Main(r));
    r.Flag_1 = true;
  }
  r.Fade = std::max(0.1f, r.Fade - static_cast<float>(elapsed_ms / 1000));
  model->Set_Brightness_Colour(Faded_Colour(r.Saved_Colour, r.Fade));
}

void Step_Create_Black_Hole(std::int32_t n, TRec& r, double elapsed_ms, TXDirectX* directx,
                            TXOwner_Form* form) {
  if (r.Elapsed < 0 || r.Elapsed > 16999) return End_Manipulation_Animation(n);
  TSystem* system = Anim_System(r);
  if (r.Elapsed < 3000) {
    // With no star stored yet, the vortex and its centre model are set up once. System and star
    // are checked first, so a failure leaves neither behind.
    if (!Anim_Main(r)) {
      if (!system || !Find_Collapsing_Star(r)) return End_Manipulation_Animation(n);
      Set_Black_Hole_Vortex(n);
      Add_Centre_Model(r, directx, form);
    }
    Shrink_Star(r, elapsed_ms, 1000);
    Play_Collapse_Sounds(r, false);
    return;
  }
  if (!Anim_Main(r) || !system) return;
  Fade_Star_Into_Vortex(r, elapsed_ms);
  r.Countdown -= elapsed_ms;
  if (r.Countdown < 0) Spawn_Vortex_Particles(r, *system, directx, form);
  Pull_Into_Vortex(r, elapsed_ms);
  // Over the last 2000 ms the value falls by 1 per 5000 ms, thus by about 0.4 at most. The bound
  // stops it at 1, and a value already at or below 1 isn't touched.
  if (r.Elapsed > 15000 && system->Kind_3_Reals[3] > 1)
    system->Set_Kind_3_Real_4(
        std::max(1.0f, system->Kind_3_Reals[3] - static_cast<float>(elapsed_ms / 5000)));
}

void Release_Centre_Model(TRec& r, TSystem& system, double elapsed_ms) {
  TDraw_Object& centre = *Anim_Main(r);
  TXFile_Object* model = centre.Get_Model(1);
  if (!model) return;
  const float b = Collapse_Rate(r, elapsed_ms);
  const D3DVECTOR scale = model->Get_Scale();
  model->Set_Scale(std::max(Least_Model_Scale, scale.x - b),
                   std::max(Least_Model_Scale, scale.y - b),
                   std::max(Least_Model_Scale, scale.z - b));
  centre.Rebuild_Model_Matrices();
  const D3DVECTOR now = model->Get_Scale();
  // Taking the largest axis makes the flash wait until all three have shrunk, as an uneven model
  // reaches the least scale on its short axes first.
  const float largest = std::max({now.x, now.y, now.z});
  if (largest <= Least_Model_Scale && !r.Flag_1) {
    // The model stays at the least scale from now on, so without the flag each later step would
    // add another flash and set the system's value again.
    r.Flag_1 = true;
    Freeze_And_Hide(centre);
    TAnimation_Effect flash = Anim_Effect(1, centre.Position, 12000, 1, 10);
    flash.Coloured = true;
    flash.Colour = {255, 255, 255};
    flash.Colour_Rate = {-0.05f, -0.05f, -0.05f};
    flash.Size_Rate = 0.05f;
    Add_Animation_Effect(flash, r.Replay);
    Play_Anim_Sound_File(70);
    system.Set_Kind_3_Real_4(-12);
  }
}

void Step_Remove_Black_Hole(std::int32_t n, TRec& r, double elapsed_ms) {
  if (r.Elapsed < 0 || r.Elapsed > 11999) return End_Manipulation_Animation(n);
  TSystem* system = Anim_System(r);
  // The centre is known only by its particle kind. The loop doesn't stop at a match, so the last
  // one in the list is taken, and without a match the search is repeated at the next step.
  if (!Anim_Main(r))
    for (std::int32_t k = 1; k <= Draw_Object_List->Count(); ++k)
      if (TDraw_Object* object = Draw_Object_List->Get(k);
          object && object->Draw_Kind == Draw_Kind_Code::Vortex_Particle &&
          object->Particle_Kind == 3)
        Anim_Store_Main(r, object);
  if (!system) return;
  if (Anim_Main(r)) Release_Centre_Model(r, *system, elapsed_ms);
  if (r.Elapsed > 600 && !r.Flag_2) {
    r.Flag_2 = true;
    Host().Play_Sound_Effect(38);
  }
  const D3DVECTOR centre = Anim_Grid_Centre();
  for (std::int32_t k = 1; k <= Draw_Object_List->Count(); ++k) {
    TDraw_Object* object = Draw_Object_List->Get(k);
    if (!object || object->Draw_Kind != Draw_Kind_Code::Vortex_Particle) continue;
    object->Advance_Vortex_Particle(elapsed_ms);
    // Particles that have travelled out to the system's limit are hidden but not taken out of the
    // list, which keeps the numbering of this loop steady.
    if (Anim_Distance(object->Position, centre) >= system->Kind_3_Reals[1])
      Freeze_And_Hide(*object);
  }
}

}  // namespace

// Returns the new draw object's id, or 0 without a list. The steps store that id and read 0 as
// "not made yet", which is how they avoid adding an effect twice.
std::int32_t Add_Animation_Effect(const TAnimation_Effect& effect, bool replay) {
  if (!Draw_Object_List) return 0;
  auto draw_object =
      std::make_unique<TDraw_Object>(Scene_DirectX, Draw_Object_List.get(), Scene_Main_Form);
  draw_object->Set_Replay_Mode(replay);
  TDraw_Object::TEffect_Start start;
  start.Effect_Name = effect.Name;
  start.Position = effect.Position;
  start.User_Value = effect.User_Value;
  start.Loop = effect.Loop;
  start.Frame_Interval = effect.Frame_Interval;
  start.No_Distance = effect.No_Distance;
  start.Blend_Mode = effect.Blend_Mode;
  start.Colour_Rate = effect.Colour_Rate;
  start.Colour = effect.Colour;
  start.Coloured = effect.Coloured;
  start.Size_Rate = effect.Size_Rate;
  start.Velocity = effect.Velocity;
  start.Size = effect.Size;
  start.Lifetime = effect.Lifetime;
  draw_object->Init_Effect(start);
  // The list takes over ownership, so from here on the effect is reached only through its id.
  return Draw_Object_List->Add(std::move(draw_object));
}

void Set_Animation_Effect_Axes(std::int32_t id, bool fixed, const D3DVECTOR& axis_1,
                               const D3DVECTOR& axis_2) {
  // An id of 0 or one that has left the list is passed over, so callers needn't check what
  // Add_Animation_Effect gave them.
  if (TDraw_Object* effect = Anim_Draw_Object(id)) effect->Set_Effect_Axes(fixed, axis_1, axis_2);
}

TSystem_View_Manipulation_Animator::TSystem_View_Manipulation_Animator(TXDirectX* directx,
                                                                       TXOwner_Form* main_form)
    : m_directx(directx), m_form(main_form) {}

void TSystem_View_Manipulation_Animator::Load_Resources() {
  // Stays in force until Free_Resources lifts it, so each load needs its matching free.
  Set_Scene_Rebuild_Suspended(1);
  // The effect descriptions are read before the textures, which are then loaded for the same
  // effect group.
  if (Path_Settings)
    Load_Bitmap_Effects(Manipulation_Effect_Group, true,
                        Path_Settings->Get_Data_File(Manipulation_Effects_File));
  if (Display_Object)
    Display_Object->Load_Effect_Textures_Of_Type(Manipulation_Effect_Group,
                                                 Manipulation_Texture_Tag);
}

void TSystem_View_Manipulation_Animator::Free_Resources(bool keep_scene) {
  Free_Bitmap_Effects_Of_Group(Manipulation_Effect_Group);
  if (Texture_Cache) Texture_Cache->Free_Textures_Of_Group(Manipulation_Texture_Tag);
  Set_Scene_Rebuild_Suspended(0);
  if (keep_scene) Store_Current_System_Object_Count();
}

void TSystem_View_Manipulation_Animator::Step(std::int32_t n, double elapsed_ms) {
  TManipulation_Animation_Rec* r = Get_Manipulation_Animation(n);
  if (!r) return;
  // The step functions use the draw list without testing it, so this check must come before the
  // switch.
  if (!Draw_Object_List) return End_Manipulation_Animation(n);
  switch (r->Kind) {
    case 1:
      return Step_Open_Warp_Point(n, *r, elapsed_ms);
    case 2:
      return Step_Close_Warp_Point(n, *r, elapsed_ms);
    case 3:
    case 4:
      // Both storm kinds share one step; the last argument tells it whether a storm is being made
      // or removed.
      return Step_Storm_Bursts(n, *r, elapsed_ms, r->Kind == 3);
    case 5:
      return Step_Form_Planet(n, *r, elapsed_ms, m_directx, m_form);
    case 6:
      return Step_Shatter_Planet(n, *r, elapsed_ms, m_directx, m_form);
    case 7:
      return Step_Create_Star(n, *r);
    case 8:
    case 9:
      return Step_Star_Collapse(n, *r, elapsed_ms);
    case 10:
      return Step_Clear_Nebula(n, *r);
    case 11:
      return Step_Create_Black_Hole(n, *r, elapsed_ms, m_directx, m_form);
    case 12:
      return Step_Remove_Black_Hole(n, *r, elapsed_ms);
    // An unknown kind ends its record at once, as no step would ever do so.
    default:
      return End_Manipulation_Animation(n);
  }
}

void TSystem_View_Manipulation_Animator::Refresh_After_End(std::int32_t n,
                                                           std::int32_t created_id) {
  const TManipulation_Animation_Rec* r = Get_Manipulation_Animation(n);
  if (!r) return;
  // These kinds get their new object only here. Kinds 5 and 6 add theirs during their own steps
  // and would otherwise be added twice.
  const bool adds = r->Kind == 1 || r->Kind == 3 || r->Kind == 7;
  if (adds && created_id > 0) {
    if (r->Replay)
      Host().Rebuild_Replay_Object(created_id);
    else
      Add_Space_Object_To_Scene(created_id, m_directx, m_form);
  }
  // The growth may stop just short of the end, depending on the length of the last steps, so the
  // exact full scale is set here and the brightness colour goes back to 0.
  if (r->Kind == 5) {
    if (TXFile_Object* model = Second_Model(*r)) {
      model->Set_Scale(r->Full_Scale[0], r->Full_Scale[1], r->Full_Scale[2]);
      model->Set_Brightness_Colour(0);
    }
  }
  // Asked for after every kind, even when no object was created.
  Request_Ship_List_Sector_Reload();
}

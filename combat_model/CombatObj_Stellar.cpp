// The stellar pieces: the planet's binding, time step, ground check, radius,
// hit test and damage; the nebula's set-up, frames, colour and picture.
#include "combat_model/CombatObj_Stellar.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "combat_model/CombatObj_Effects.h"
#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Planet pieces stand for a colonized space object, and nebula pieces animate a bitmap effect.
// Attach_Space_Object binds a planet to its object; from then on Timer_Step runs its reloads,
// targeting, firing and ground check. Take_Hit passes damage on to the game object and leaves
// Needs_Refresh set, so the costly recalculation happens once in the next step however many hits
// came in between. A nebula takes its effect, frames and colour range from Setup_Nebula,
// Timer_Step moves frame and colour along, and Render draws the result.
constexpr int Stellar_Ground_Combat_Marker_Text = 33;
constexpr int Stellar_Invasion_Marker_Text = 36;
constexpr int Stellar_Ringed_Word_Text = 72;
constexpr std::uint8_t Stellar_Ground_Marker_Kind = 2;
constexpr std::uint8_t Stellar_Invasion_Marker_Kind = 3;
constexpr int Stellar_Ground_Fighter_Capability = 19;
constexpr std::uint8_t Stellar_Landing_Order = 2;

std::string Stellar_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

std::string Stellar_Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Guards the indexing of Troop_Empires and Landing_Empires, which have 25 slots with slot 0
// unused. Empire 0 stands for no owner and is refused.
bool Stellar_Is_Empire(std::uint16_t empire) {
  return empire >= 1 && empire <= 24;
}

// Colours arrive with red in the low byte, so 0x0000FF gives red 255 with green and blue 0. Render
// packs them the other way round.
float Stellar_Red(std::int32_t colour) {
  return float(colour & 0xFF);
}
float Stellar_Green(std::int32_t colour) {
  return float((colour >> 8) & 0xFF);
}
float Stellar_Blue(std::int32_t colour) {
  return float((colour >> 16) & 0xFF);
}

}  // namespace

// ---- Planet ----

void TCombatObj_Planet::Attach_Space_Object(std::int32_t object_id) {
  // The base binding has to come first, because Get_Space_Object below relies on it.
  TCombat_Draw_Object::Attach_Space_Object(object_id);
  const TSpace_Object* object = Get_Space_Object();
  if (!object) return;
  if (!object->Is_Colonized()) {
    // An uncolonized planet takes no part as a combatant: it is marked destroyed, which keeps
    // Timer_Step from firing or checking the ground, and the rest of the set-up is skipped.
    Set_Destroyed(true);
    return;
  }
  if (Has_Ground_Combat())
    Show_Effect_Marker(Stellar_Text(Sec::Combat_DrawObject, Stellar_Ground_Combat_Marker_Text),
                       Stellar_Ground_Marker_Kind);
  // Read once at binding, unlike the attack and defence bonuses, which are fetched from the object
  // on each call.
  Planet_Combat_Bonus = object->Get_Resource_Store_3();
  Is_Ringed = false;
  if (const TStellar_Object_Type* type = Get_Stellar_Object_Type(object->Get_Stellar_Type())) {
    const std::string word = Stellar_Lower(Stellar_Text(Sec::Global, Stellar_Ringed_Word_Text));
    // The type counts as ringed when its name contains the word from the string table, ignoring
    // case. The empty check matters because find with an empty string succeeds at position 0,
    // which would make every planet ringed when the text is not loaded.
    Is_Ringed = !word.empty() && Stellar_Lower(type->Name).find(word) != std::string::npos;
  }
  Build_Weapon_List();
  Refresh_Boarding_Flags();
}

float TCombatObj_Planet::Get_Attack_Bonus() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Resource_Store_1()) : 0;
}

float TCombatObj_Planet::Get_Defense_Bonus() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Resource_Store_2()) : 0;
}

float TCombatObj_Planet::Get_Radius() const {
  // For a ringed planet only the solid part counts, so a Radius of 10 gives 4. Hit_Test uses this
  // value, while code that reads Radius directly gets the full size.
  return Is_Ringed ? Radius * Ringed_Solid_Part : Radius;
}

bool TCombatObj_Planet::Hit_Test(const TVector3& point, TVector3& /*contact*/, double elapsed_ms,
                                 float speed, float radius) const {
  // A sphere test widened by the distance covered in this step, so that a fast shot cannot jump
  // over the planet between two steps. With a shot radius of 1, a scaled travel of 0.5 and a solid
  // radius of 4, it hits at a distance of 5.5 or less. The contact point is left as the caller
  // passed it.
  const float dx = point.X - Position.X, dy = point.Y - Position.Y, dz = point.Z - Position.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) <=
         radius + Combat_Scale(float(speed * elapsed_ms)) + Get_Radius();
}

void TCombatObj_Planet::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  if (!Is_Destroyed) {
    Count_Down_Reloads(elapsed_ms);
    Step_Target_Timer(elapsed_ms);
    Fire_Weapons();
    Planet_Ground_Check(elapsed_ms);
  }
  // Handled outside the destroyed check, so a planet destroyed by a hit still has its values
  // brought up to date once.
  if (Needs_Refresh) {
    Needs_Refresh = false;
    Refresh_Planet();
  }
}

void TCombatObj_Planet::Refresh_Planet() {
  // The object's values are recalculated before the weapon status and boarding flags are
  // refreshed, so that these see the state after the damage.
  if (TSpace_Object* object = Get_Space_Object()) object->Recalculate_Values();
  Refresh_Weapon_Status();
  Refresh_Boarding_Flags();
}

void TCombatObj_Planet::Planet_Ground_Check(double elapsed_ms) {
  Ground_Check_Timer += Combat_Scale(float(elapsed_ms));
  // The scan of cargo and pieces runs only once more than 200 scaled milliseconds have gathered:
  // with steps of 80 it runs on the third, at 240. Between scans the flags keep their last result,
  // so Has_Empire_Troops and Is_Landing_Target_Of can lag by that much.
  if (!(Ground_Check_Timer > Ground_Check_Ms)) return;
  Troop_Empires.fill(false);
  const TSpace_Object* object = Get_Space_Object();
  if (const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr) {
    for (std::int32_t n = 1; n <= cargo->Count(); ++n) {
      const TCargo_Item* item = cargo->Get_Item(n);
      const std::uint16_t empire = item ? item->Get_Unit_Empire() : 0;
      // A missing item yields empire 0, which fails the first test, so the item pointer is not
      // followed when it is null.
      if (Stellar_Is_Empire(empire) && item->Unit_Has_Capability(Stellar_Ground_Fighter_Capability))
        Troop_Empires[empire] = true;
    }
    // The object is known to exist here, since cargo is null without one. The owner counts as
    // having troops as soon as the cargo holds anything besides supplies and ordnance, even
    // without a unit that has the ground capability.
    const std::uint16_t owner = object->Get_Owner_Empire();
    if (Stellar_Is_Empire(owner) && cargo->Has_Cargo_Besides_Supplies_Ordnance())
      Troop_Empires[owner] = true;
  }
  Landing_Empires.fill(false);
  if (Combat_Draw_Object_List) {
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
      const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
      // A landing is recognised by the order on the approaching piece, both its kind and its
      // target id, so the flag drops at the next check after the order is changed.
      if (piece && piece->Move_Order_Kind == Stellar_Landing_Order &&
          piece->Move_Target_Id == Piece_Id && Stellar_Is_Empire(piece->Owner_Empire))
        Landing_Empires[piece->Owner_Empire] = true;
    }
    TCombat_Draw_Object_List::TEmpire_Flags present{};
    Combat_Draw_Object_List->Get_Presence_Flags(present);
    // The marker is requested separately for each empire that qualifies, so one check can call
    // Show_Effect_Marker several times.
    for (std::uint16_t e = 1; e <= 24; ++e)
      if (present[e] && e != Owner_Empire && Combat_Get_Empire_Flag_2(e) == 0)
        Show_Effect_Marker(Stellar_Text(Sec::Combat_DrawObject, Stellar_Invasion_Marker_Text),
                           Stellar_Invasion_Marker_Kind);
  }
  Ground_Check_Timer = 0;
}

bool TCombatObj_Planet::Has_Empire_Troops(std::uint16_t empire) const {
  return Stellar_Is_Empire(empire) && Troop_Empires[empire];
}

bool TCombatObj_Planet::Is_Landing_Target_Of(std::uint16_t empire) const {
  return Stellar_Is_Empire(empire) && Landing_Empires[empire];
}

void TCombatObj_Planet::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced,
                                 bool flag_a, bool flag_b, const TVector3& position,
                                 const std::string& text, float amount) {
  TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                amount);
  const TSpace_Object* object = Get_Space_Object();
  // During a replay only forced hits change the game object; others end after the base class has
  // handled them. Writing !(amount > 0) also turns away a NaN amount.
  if ((Combat_Replay_Id > 0 && !forced) || !object || !(amount > 0)) return;
  // Damage can change the object's owner without destroying it, so the owner is compared
  // afterwards and the piece follows it. A destroyed planet becomes ownerless.
  const bool destroyed =
      Combat_Damage_Object(*this, attacker_id, damage_type, flag_a, flag_b, position, text, amount);
  if (destroyed)
    Set_Owner_Empire(0);
  else if (object->Get_Owner_Empire() != Owner_Empire)
    Set_Owner_Empire(object->Get_Owner_Empire());
  Needs_Refresh = true;
}

// ---- Nebula ----

void TCombatObj_Nebulae::Setup_Nebula(const std::string& effect_name, bool colour_cycling,
                                      bool load_texture, std::int32_t second_colour,
                                      std::int32_t first_colour, bool random_start,
                                      float colour_rate, std::int32_t frame_interval, float size) {
  Effect_Name = effect_name;
  Effect_Number = std::int16_t(Find_Bitmap_Effect(effect_name));
  Texture_Number = 0;
  Set_Radius(size / 2);
  const TBitmap_Effect* effect =
      Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(Effect_Number) : nullptr;
  // Frames count from 1; 0 means the effect is missing or has no frames, and it stops the
  // animation in Timer_Step.
  Frame = effect && effect->Frame_Count() > 0 ? 1 : 0;
  Frame_Interval = frame_interval;
  Colour_Cycling = colour_cycling;
  Colour_Rate = colour_rate;
  Colour_Red = Stellar_Red(first_colour);
  Colour_Green = Stellar_Green(first_colour);
  Colour_Blue = Stellar_Blue(first_colour);
  if (random_start) {
    // One fraction is used for all three channels, so the start colour lies on the line between
    // the two colours instead of being a random mix. With red 200 in the first colour, 100 in the
    // second and p 0.25, red starts at 175; the truncation keeps the channels whole.
    const float p = float(Random_Integer(0, 100)) / 100;
    Colour_Red += std::trunc((Stellar_Red(second_colour) - Colour_Red) * p);
    Colour_Green += std::trunc((Stellar_Green(second_colour) - Colour_Green) * p);
    Colour_Blue += std::trunc((Stellar_Blue(second_colour) - Colour_Blue) * p);
  }
  Colour_Low = first_colour;
  Colour_High = second_colour;
  // Texture_Number stays 0 when loading is not asked for or the effect is missing, and Render then
  // draws nothing.
  if (load_texture && effect) Texture_Number = effect->Texture_Slot;
}

void TCombatObj_Nebulae::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  Frame_Timer += Combat_Scale(float(elapsed_ms));
  const TBitmap_Effect* effect =
      Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(Effect_Number) : nullptr;
  if (Frame_Interval > 0 && Frame != 0 && Frame_Timer > float(Frame_Interval)) {
    Frame_Timer = 0;
    // After the last frame it wraps to 1, not 0, because 0 would switch the animation off.
    Frame = effect && Frame < effect->Frame_Count() ? std::uint16_t(Frame + 1) : 1;
  }
  if (!Colour_Cycling || Colour_Rate == 0) return;
  const std::array<float, 3> low{Stellar_Red(Colour_Low), Stellar_Green(Colour_Low),
                                 Stellar_Blue(Colour_Low)};
  const std::array<float, 3> high{Stellar_Red(Colour_High), Stellar_Green(Colour_High),
                                  Stellar_Blue(Colour_High)};
  std::array<float*, 3> colour{&Colour_Red, &Colour_Green, &Colour_Blue};
  bool outside = false;
  // Each channel moves by the same rate per call, whatever the elapsed time. The bounds are sorted
  // per channel, since the first colour may be higher than the second in one channel and lower in
  // another.
  for (std::size_t i = 0; i < 3; ++i) {
    *colour[i] += Colour_Rate;
    const float a = std::min(low[i], high[i]), b = std::max(low[i], high[i]);
    outside = outside || *colour[i] < a || *colour[i] > b;
  }
  // One channel leaving its range turns the direction for all three, and the clamp below brings
  // back the overshoot. A channel ranging from 100 to 200 that stands at 199.5 with rate 1 reaches
  // 200.5, is set to 200 and goes to 199 in the next step.
  if (outside) Colour_Rate = -Colour_Rate;
  for (std::size_t i = 0; i < 3; ++i)
    *colour[i] = std::clamp(*colour[i], std::min(low[i], high[i]), std::max(low[i], high[i]));
}

void TCombatObj_Nebulae::Render() {
  if (Texture_Number == 0 || Effect_Number == 0 || !Is_Visible()) return;
  std::uint32_t tint = Display_Colour_White;
  if (Colour_Cycling)
    tint = std::uint32_t(Colour_Red) << 16 | std::uint32_t(Colour_Green) << 8 |
           std::uint32_t(Colour_Blue);
  Combat_Presenter().Draw_Effect_Quad(Effect_Number, Frame == 0 ? 1 : Frame,
                                      Combat_Billboard_Corners(Position, Radius, Radius), tint,
                                      false);
}

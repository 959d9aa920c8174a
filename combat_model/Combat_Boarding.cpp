// Boarding of a combat piece: parties handed over by capture pods, the
// fight once a second between the defenders and the hostile parties, and
// its end (friendly parties join the crew, the piece is captured or its
// crew destroys it); the effect marker over a piece.
#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/ShpOrder.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Text numbers are entries of the Combat_DrawObject section of the main strings; the text found
// there is the name of the effect to show.
constexpr int Boarding_Marker_Text = 27;
constexpr std::uint8_t Boarding_Marker_Kind = 1;
constexpr std::uint16_t Boarding_Surrender_Ability = 140;
// Stands in while no game settings are loaded.
constexpr float Boarding_Default_Crew_Factor = 0.1f;
constexpr float Boarding_Self_Destruct_Amount = 1000000;
// The order matters: components with ability 8 are worn down before those with ability 7 are
// touched.
constexpr std::uint16_t Boarding_Defending_Abilities[] = {8, 7};

float Boarding_Crew_Factor() {
  // Turns party strength into crew members, fractions dropped by the callers: at 0.1, a strength
  // of 25 gives 2 crew.
  return Game_Settings ? Game_Settings->Combat_Value_393 : Boarding_Default_Crew_Factor;
}

// The roll of a strike: a real between a tenth and a fifth of the strength.
float Boarding_Roll(float strength) {
  return float(Random_Real(0.1 * strength, 0.2 * strength));
}

// The components that defend against boarding (ability 8, then 7) take
// the strike in turn, each in the share of the defence its structure left
// holds; answers what none of them took. Destroyed components take nothing.
float Boarding_Absorb_By_Components(TSpace_Object& o, float defence, float a) {
  // With a defence of 60 and three components, each holds at most 20. One with structure 40 and 10
  // damage holds 30 / 40 * 20 = 15: a strike of 20 wrecks it with 30 damage and goes on with 5. An
  // undamaged one of 40 then holds 20, so it takes 5 / 20 * 40 = 10 damage and the strike is
  // spent.
  for (const std::uint16_t ability : Boarding_Defending_Abilities) {
    // Counted once before the strikes, so the shares of one ability are all cut from the same
    // number.
    const std::int32_t n = o.Count_Components_A(ability, true);
    for (std::int32_t k = 1; k <= n && a > 0; ++k) {
      const std::int32_t index = o.Count_Components_B(ability, k);
      const TVehicle_Comp_Rec* record = index > 0 ? o.Get_Component(index) : nullptr;
      if (!record || record->Structure <= 0) continue;
      const float whole = float(record->Structure);
      const float left = whole - float(record->Damage);
      const float share = left / whole * (defence / float(n));
      if (!(left > 0) || !(share > 0)) continue;
      // A strike as large as the share takes all the structure left; a smaller one takes its
      // fraction, never more than is left.
      if (share <= a) {
        o.Add_Component_Damage(index, std::int32_t(left), false);
        a -= share;
      } else {
        o.Add_Component_Damage(index, std::int32_t(std::min(left, std::trunc(a / share * whole))),
                               false);
        a = 0;
      }
    }
  }
  return a;
}

// The captured object leaves its fleet and passes to the captor without
// its orders; what its crew fought with is used up; the captor's queues
// take a yard it carries.
void Boarding_Hand_Over(TSpace_Object& o, std::uint16_t captor) {
  o.Set_Fleet(0, 0, false, true, false);
  o.Change_Owner(captor);
  if (TOrders_List* orders = o.Get_Orders()) orders->Clear();
  for (const std::uint16_t ability : Boarding_Defending_Abilities) o.Destroy_Components_A(ability);
  // The captor's queue list is touched only while no replay id is set; the steps above run in a
  // replay too.
  if (o.Get_Construction_Queue() && Combat_Replay_Id <= 0)
    if (TEmpire* empire = Empire_List ? Empire_List->Get_Empire(captor) : nullptr)
      empire->Get_Construction_Queues().Update_Queue_List(captor);
}

// A copy of the winning party's data, taken during the strikes and used once they are over.
// Pending also stops the strike loop, so that one cycle has one captor at most.
struct TBoarding_Capture {
  bool Pending = false;
  std::uint16_t Empire = 0;
  std::int32_t Source = 0;
  float Strength = 0;
};

}  // namespace

// The three party vectors run in parallel, one entry per empire at the same index, and must grow
// and shrink together. A second pod of the same empire adds to its entry and leaves the source
// alone: 30 and then 20 make one party of 50 that still names the first pod's source.
void TCombat_Draw_Object::Add_Boarding_Party(std::int32_t source_piece_id, std::uint16_t empire,
                                             float strength) {
  const std::string marker =
      Main_Strings ? Main_Strings->Get_Text(Sec::Combat_DrawObject, Boarding_Marker_Text) : "";
  Show_Effect_Marker(marker, Boarding_Marker_Kind);
  Is_Being_Boarded = true;
  for (std::size_t i = 0; i < Boarding_Party_Empires.size(); ++i)
    if (Boarding_Party_Empires[i] == empire) {
      Boarding_Strengths[i] += strength;
      return;
    }
  Boarding_Strengths.push_back(strength);
  Boarding_Party_Sources.push_back(source_piece_id);
  Boarding_Party_Empires.push_back(empire);
}

// Parties are numbered from 1, so party 1 is element 0; a number outside the range answers 0, here
// and in the two getters below.
float TCombat_Draw_Object::Get_Boarding_Strength(std::int32_t n) const {
  return n >= 1 && n <= Boarding_Party_Count() ? Boarding_Strengths[std::size_t(n) - 1] : 0;
}

std::int32_t TCombat_Draw_Object::Get_Boarding_Party_Source(std::int32_t n) const {
  return n >= 1 && n <= Boarding_Party_Count() ? Boarding_Party_Sources[std::size_t(n) - 1] : 0;
}

std::uint16_t TCombat_Draw_Object::Get_Boarding_Party_Empire(std::int32_t n) const {
  return n >= 1 && n <= Boarding_Party_Count() ? Boarding_Party_Empires[std::size_t(n) - 1] : 0;
}

// The chance in percent that the crew destroys the piece rather than lose it; 0 without a game
// object or an ability query. The query has to be pointed at this object before the total is read.
std::int32_t TCombat_Draw_Object::Get_Self_Destruct_Percent() const {
  const TSpace_Object* object = Get_Space_Object();
  TGalaxy_Abilities* query = object ? Get_Galaxy_Ability_Query() : nullptr;
  if (!query) return 0;
  query->Set_Source(Owner_Empire, object->System, object->Sector, Ability_Owner::Space_Object,
                    const_cast<TSpace_Object*>(object));
  return query->Total_Integer(Owner_Empire, Boarding_Surrender_Ability, 1, 0);
}

// One exchange: the defence strikes first, so a party it wipes out cannot strike back. The hostile
// parties left then strike in list order, each through the friendly parties, the components and
// the crew. Capture, self-destruction and the removal of spent parties wait until the strikes are
// done, which keeps the indexes valid meanwhile.
void TCombat_Draw_Object::Run_Boarding_Cycle() {
  TSpace_Object* o = Get_Space_Object();
  const std::size_t count = Boarding_Strengths.size();
  // Friendly and hostile are two separate tests: a party that is neither adds nothing to the
  // defence and is not struck by it.
  const auto friendly = [this](std::size_t i) {
    const std::uint16_t e = Boarding_Party_Empires[i];
    return e == Owner_Empire || Combat_Empires_Friendly(e, Owner_Empire);
  };
  const auto hostile = [this](std::size_t i) {
    return Combat_Empires_Hostile(Boarding_Party_Empires[i], Owner_Empire);
  };

  // The defence strikes the hostile parties in turn.
  float defence = 0;
  if (o)
    defence = Get_Object_Boarding_Defence() + Get_Object_Boarding_Strength() +
              float(Get_Crew()) * Get_Crew_Strength();
  for (std::size_t i = 0; i < count; ++i)
    if (friendly(i)) defence += Boarding_Strengths[i];
  // One roll serves all hostile parties. A defence of 200 rolls 20 to 40; a roll of 30 against
  // parties of 25 and 40 removes the first and leaves the second at 35.
  float roll = Boarding_Roll(defence);
  bool any_hostile = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!hostile(i)) continue;
    // A beaten party is set to exactly 0, the value the removal at the end looks for.
    if (roll >= Boarding_Strengths[i]) {
      roll -= Boarding_Strengths[i];
      Boarding_Strengths[i] = 0;
    } else {
      Boarding_Strengths[i] -= roll;
      roll = 0;
    }
    any_hostile = any_hostile || Boarding_Strengths[i] > 0;
  }

  TBoarding_Capture capture;
  bool boarding_over = false;
  if (!any_hostile) {
    // The friendly parties join the crew.
    float sum = 0;
    // The hostile parties stand at 0 by now and add nothing to the sum.
    for (float s : Boarding_Strengths) sum += s;
    if (o) {
      const std::int32_t crew = std::min(
          Get_Crew() + std::int32_t(std::trunc(sum * Boarding_Crew_Factor())), Get_Crew_Maximum());
      o->Set_Crew_Values(o->Get_Crew_Race(), crew);
      o->Recalculate_Values();
    }
    boarding_over = true;
  } else {
    // Read before the strikes. A piece without crew skips the crew losses and falls to the first
    // strike that gets past its friendly parties and components.
    const bool had_crew = o && Get_Crew() > 0;
    for (std::size_t i = 0; i < count && !capture.Pending; ++i) {
      if (!hostile(i) || !(Boarding_Strengths[i] > 0)) continue;
      float a = Boarding_Roll(Boarding_Strengths[i]);
      for (std::size_t k = 0; k < count && a > 0; ++k) {
        if (!(Boarding_Strengths[k] > 0) ||
            !Combat_Empires_Friendly(Boarding_Party_Empires[k], Owner_Empire))
          continue;
        // Taking no more than the party has brings a used-up party to exactly 0, and the rest of
        // the strike passes to the next one.
        const float taken = std::min(Boarding_Strengths[k], a);
        Boarding_Strengths[k] -= taken;
        a -= taken;
      }
      if (!o || !(a > 0)) continue;
      a = Boarding_Absorb_By_Components(*o, Get_Object_Boarding_Defence(), a);
      if (!(a > 0)) continue;
      if (had_crew) {
        const float strength = Get_Crew_Strength();
        // A fifth of what is left of the strike counts against the crew: 30 against a crew
        // strength of 2 costs 0.2 * 30 / 2 = 3 members. Fractions are dropped, so a weak strike
        // may cost none, and a crew strength of 0 is kept out of the division.
        const std::int32_t lost =
            std::int32_t(std::trunc(strength > 0 ? 0.2f * a / strength : 0.2f * a));
        o->Set_Crew_Values(o->Get_Crew_Race(), std::max(Get_Crew() - lost, 0));
      }
      if (Get_Crew() <= 0)
        capture = {true, Boarding_Party_Empires[i], Boarding_Party_Sources[i],
                   Boarding_Strengths[i]};
    }
    if (o) o->Recalculate_Values();
  }

  if (capture.Pending) {
    // The roll runs from 1, so 0 percent always hands the piece over, and 100 percent never does.
    // At 30, rolls of 1 to 30 destroy the piece and higher ones give it to the captor.
    if (Get_Self_Destruct_Percent() < Random_Integer(1, 100)) {
      boarding_over = true;
      // The piece and its game object each carry an owner; this changes the piece's, and the
      // hand-over below the object's.
      Set_Owner_Empire(capture.Empire);
      if (o) {
        Boarding_Hand_Over(*o, capture.Empire);
        std::uint16_t race = 0;
        // The new crew has the race of the piece that sent the party; when that piece is no longer
        // found, the captor empire's own race is used.
        const TCombat_Draw_Object* source =
            Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(capture.Source)
                                    : nullptr;
        if (source)
          race = std::uint16_t(source->Get_Crew_Race_Id());
        else if (const TEmpire* empire =
                     Empire_List ? Empire_List->Get_Empire(capture.Empire) : nullptr)
          race = empire->Race_Id;
        // The party becomes the crew at the crew factor, fractions dropped: at 0.1, a party of 37
        // leaves 3 members.
        o->Set_Crew_Values(race,
                           std::int32_t(std::trunc(capture.Strength * Boarding_Crew_Factor())));
        o->Recalculate_Values();
      }
      // The formation place, the reloads and the targets belong to the time under the old owner
      // and do not carry over.
      In_Formation = Is_Formation_Leader = false;
      Reset_All_Reloads();
      Clear_Weapon_Targets(false);
    } else {
      // The crew destroys the piece; the boarding ends with it.
      boarding_over = true;
      Take_Hit(Piece_Id, 0, true, true, true, Position, "", Boarding_Self_Destruct_Amount);
    }
  }

  // Parties worn down to nothing leave.
  for (std::size_t i = Boarding_Strengths.size(); i-- > 0;)
    if (Boarding_Strengths[i] == 0) {
      // Running from the last entry down keeps the indexes still to be visited unchanged, and
      // erasing in all three vectors keeps them parallel.
      Boarding_Strengths.erase(Boarding_Strengths.begin() + std::ptrdiff_t(i));
      Boarding_Party_Sources.erase(Boarding_Party_Sources.begin() + std::ptrdiff_t(i));
      Boarding_Party_Empires.erase(Boarding_Party_Empires.begin() + std::ptrdiff_t(i));
    }
  if (Boarding_Strengths.empty() || boarding_over) Is_Being_Boarded = false;
  // An ended boarding forgets the parties that still have strength too, since they have become
  // crew or gone down with the piece.
  if (!Is_Being_Boarded) {
    Boarding_Timer = 0;
    Boarding_Strengths.clear();
    Boarding_Party_Sources.clear();
    Boarding_Party_Empires.clear();
    // A marker of another kind, such as the one a troop landing shows, stays.
    if (Effect_Marker_Kind == Boarding_Marker_Kind) Hide_Effect_Marker();
  }
}

// A piece has one marker, so a new one replaces the old. With a radius of 40 the marker's size is
// 10 and it sits 48 + 10 = 58 below the piece's Z.
void TCombat_Draw_Object::Show_Effect_Marker(const std::string& effect_name, std::uint8_t kind) {
  Effect_Marker_Shown = true;
  Effect_Marker_Kind = kind;
  Effect_Marker_Number = std::int16_t(Find_Bitmap_Effect(effect_name));
  Effect_Marker_Size = Radius / 4;
  Effect_Marker_Position = {Position.X, Position.Y,
                            Position.Z - Radius * 1.2f - Effect_Marker_Size};
}

void TCombat_Draw_Object::Hide_Effect_Marker() {
  Effect_Marker_Shown = false;
  Effect_Marker_Kind = 0;
  Effect_Marker_Number = 0;
  Effect_Marker_Size = 0;
  Effect_Marker_Position = {};
}

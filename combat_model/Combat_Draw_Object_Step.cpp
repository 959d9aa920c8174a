// The piece base's time step: model animation, the warp effect, the game
// object's regeneration, boarding, drift, the damage types' timed effects,
// command lines fading, unit launches and spin; the automatic-step timers
// and the timed-effect setters.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Space_Movement.h"
#include "combat_model/Combat_Targeting.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "combat_model/Ground_Automatic_Movement.h"
#include "core/Global_Random.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Advances one combat piece by a time step. Timer_Step scales the elapsed time by the combat speed
// and passes it in a fixed order to regeneration, boarding, timed effects, launches and spin, with
// the warp effect and drift stepped between them. The setters at the end fill the countdown fields
// that later steps run down. Automatic targeting and movement keep timers of their own and are not
// called from Timer_Step. In a replay drift, disabling, takeover, confusion and launches are
// skipped, while regeneration, boarding, line fading and spin still run.
constexpr float Step_Two_Pi = 2 * std::numbers::pi_v<float>;
constexpr float Step_Regeneration_Ms = 500;
constexpr std::uint8_t Step_Regeneration_Time_Kind = 2;
constexpr float Step_Boarding_Cycle_Ms = 1000;
constexpr float Step_Drift_Decay = 0.0001f;
constexpr float Step_Auto_Ms = 500;
constexpr float Step_Auto_Remainder = 100;
constexpr float Step_Reload_Cap = 2500;
constexpr float Step_Speed_Reduction_Cap = 70;
constexpr float Step_Effect_Time_Cap = 20000;
constexpr float Step_Warp_Growth = 0.05f;
constexpr float Step_Warp_Radii = 5;
constexpr int Step_Warp_Effect_Text = 21;
constexpr int Step_Warp_Opening_Sound = 21;
constexpr int Step_Warp_Closing_Sound = 22;
constexpr int Step_Confusion_Tries = 11;

bool Step_Regenerates(std::uint8_t type) {
  return (type >= Combat_Piece_Kind::Planet && type <= Combat_Piece_Kind::Ship) ||
         type == Combat_Piece_Kind::Warp_Point || type == Combat_Piece_Kind::Star;
}

float Step_Drift_Toward_Zero(float v, float d) {
  // A speed smaller than the step becomes exactly 0 instead of swinging past it; Step_Drift tests
  // for that exact 0 to stop.
  if (std::fabs(v) < d) return 0;
  return v > 0 ? v - d : v + d;
}

float Step_Fold(float a) {
  // One turn is added or taken off at most, so the angle must lie less than a turn outside the
  // range on either side.
  if (a >= Step_Two_Pi) a -= Step_Two_Pi;
  if (a < 0) a += Step_Two_Pi;
  return a;
}

// The remainder below a whole hundred: 537 continues from 37.
float Step_Keep_Remainder(float timer) {
  // After 537 the next action comes 463 ms later, not 500. Whole hundreds are dropped, so one long
  // step of 1250 ms gives one action and continues from 50.
  return timer - Step_Auto_Remainder * std::trunc(timer / Step_Auto_Remainder);
}

bool Step_Replaying() {
  return Combat_Replay_Id > 0;
}

}  // namespace

void TCombat_Draw_Object::Timer_Step(double elapsed_ms) {
  const float s = Combat_Scale(float(elapsed_ms));
  // Model animation receives the unscaled time; the model spin below receives the scaled one.
  for (std::int32_t n = 1; n <= Model_Count(); ++n)
    Combat_Presenter().Step_Model(Piece_Id, n, elapsed_ms);
  Model_Set.Advance_Model_Spin(s);
  if (Warp_Effect_State != 0) Step_Warp_Effect();
  if (Step_Regenerates(Get_Type_Code())) {
    // The timer restarts from 0, so time over 500 ms is dropped: 480 plus a step of 50 passes 500
    // ms to the object and forgets 30. One step regenerates at most once, however long it is.
    Regeneration_Timer += s;
    if (Regeneration_Timer >= Step_Regeneration_Ms) {
      if (TSpace_Object* object = Get_Space_Object())
        object->Pass_Time(Step_Regeneration_Time_Kind, std::int32_t(Step_Regeneration_Ms));
      Regeneration_Timer = 0;
    }
  }
  if (Is_Being_Boarded) {
    Boarding_Timer += s;
    if (Boarding_Timer > Step_Boarding_Cycle_Ms) {
      Run_Boarding_Cycle();
      Boarding_Timer = 0;
    }
  }
  Step_Drift(elapsed_ms);
  Step_Timed_Effects(s);
  Step_Unit_Launches(s);
  Step_Spin(s);
}

void TCombat_Draw_Object::Step_Drift(double elapsed_ms) {
  // The velocity is in units per unscaled millisecond. With 0.05 and a step of 20 ms the piece
  // moves 1 unit and the velocity falls by 0.002 to 0.048. X and Y decay separately, and the
  // height stays as it is.
  if ((Drift_Velocity.X == 0 && Drift_Velocity.Y == 0) || Step_Replaying()) return;
  const float e = float(elapsed_ms);
  float x = Position.X + e * Drift_Velocity.X;
  float y = Position.Y + e * Drift_Velocity.Y;
  Clamp_To_Combat_Area(x, y);
  Set_Position({x, y, Position.Z});
  const float d = Step_Drift_Decay * e;
  Drift_Velocity.X = Step_Drift_Toward_Zero(Drift_Velocity.X, d);
  Drift_Velocity.Y = Step_Drift_Toward_Zero(Drift_Velocity.Y, d);
}

void TCombat_Draw_Object::Step_Timed_Effects(float s) {
  if (!Step_Replaying()) {
    if (Disable_Time > 0) Disable_Time = std::max(Disable_Time - s, 0.0f);
    // When the takeover runs out, the piece goes back to the owner that Take_Over remembered.
    if (Control_Time > 0) {
      Control_Time -= s;
      if (!(Control_Time > 0)) Set_Owner_Empire(Owner_Before_Takeover);
    }
    if (Confusion_Time > 0) Step_Confusion(s);
  }
  // The lines fade outside the replay test above, so they also disappear on time while a replay
  // runs.
  if (Show_Target_Lines) {
    Target_Lines_Time -= s;
    if (!(Target_Lines_Time > 0)) {
      Target_Lines_Time = 0;
      Show_Target_Lines = false;
    }
  }
  if (Show_Move_Line) {
    Move_Line_Time -= s;
    if (!(Move_Line_Time > 0)) {
      Move_Line_Time = 0;
      Show_Move_Line = false;
    }
  }
}

// Until the retarget time runs out only the clocks move. Then the piece heads for a random point
// near itself and each weapon gets a random target, and the next change is set 1000 to 2000 ms
// ahead.
void TCombat_Draw_Object::Step_Confusion(float s) {
  Confusion_Time = std::max(Confusion_Time - s, 0.0f);
  Confusion_Retarget_Time -= s;
  if (Confusion_Retarget_Time > 0) return;
  Confusion_Retarget_Time = float(Random_Integer(1000, 2000));
  const float x = Position.X + float(Random_Integer(-30, 30));
  const float y = Position.Y + float(Random_Integer(-30, 30));
  Move_Toward(x, y);
  const std::int32_t count = Combat_Draw_Object_List ? Combat_Draw_Object_List->Count() : 0;
  for (std::int32_t n = 1; n <= Weapon_Count(); ++n) {
    // A try may pick this piece or one the weapon cannot target, so up to 11 are made. The loop
    // ends as soon as the weapon has a target, so one that already had a target gets a single try
    // at a new one.
    for (int tries = 1; tries <= Step_Confusion_Tries; ++tries) {
      const TCombat_Draw_Object* candidate =
          count > 0 ? Combat_Draw_Object_List->Get_Piece(Random_Integer(1, count)) : nullptr;
      if (candidate && candidate != this &&
          Can_Weapon_Target(candidate, Weapons[std::size_t(n) - 1], true, Get_Target_Kind()))
        Set_Weapon_Target(n, candidate->Piece_Id, false);
      if (Weapons[std::size_t(n) - 1].Target_Id != 0) break;
    }
  }
}

void TCombat_Draw_Object::Step_Unit_Launches(float s) {
  if (Launch_Type_Count() == 0 || Step_Replaying()) return;
  for (std::int32_t n = 1; n <= Launch_Type_Count(); ++n) {
    const std::size_t i = std::size_t(n) - 1;
    // The timer stands still while a type may not launch, and resumes from where it stopped.
    // Launch_Timers must hold an entry for each type that Can_Launch allows, as its size is not
    // tested here.
    if (i >= Can_Launch.size() || !Can_Launch[i]) continue;
    Launch_Timers[i] += s;
    const std::int32_t interval = i < Launch_Intervals.size() ? Launch_Intervals[i] : 0;
    // The launch comes once the timer reaches the interval; a type with no interval entry counts
    // as 0 and launches at each step.
    if (!(float(interval) > Launch_Timers[i])) {
      Launch_Units(n, i < Launch_Group_Sizes.size() ? Launch_Group_Sizes[i] : 0);
      Launch_Timers[i] = 0;
    }
  }
}

void TCombat_Draw_Object::Step_Spin(float s) {
  if (Spin_Rate != 0) Set_Heading(Step_Fold(Get_Heading() + s * Spin_Rate));
  if (Spin_Rate_B != 0) Set_Model_Rotation_X(Step_Fold(Get_Model_Rotation_X() + s * Spin_Rate_B));
  if (Spin_Rate_C != 0) Set_Model_Rotation_Y(Step_Fold(Get_Model_Rotation_Y() + s * Spin_Rate_C));
}

void TCombat_Draw_Object::Step_Target_Timer(double elapsed_ms) {
  // A confused piece does not even gather time here, so automatic targeting cannot replace the
  // random targets. The test works because Step_Confusion stops at exactly 0.
  if (Confusion_Time != 0) return;
  Target_Timer += Combat_Scale(float(elapsed_ms));
  if (Target_Timer <= Step_Auto_Ms) return;
  Combat_Auto_Target(*this, Targeting_Mode);
  Target_Timer = Step_Keep_Remainder(Target_Timer);
}

void TCombat_Draw_Object::Step_Space_Move_Timer(double elapsed_ms) {
  // Shares Move_Timer with Step_Ground_Move_Timer, so a piece must be stepped by one of the two,
  // or its time counts twice.
  Move_Timer += Combat_Scale(float(elapsed_ms));
  if (Move_Timer > Step_Auto_Ms) {
    Combat_Auto_Move_Step(*this);
    Move_Timer = Step_Keep_Remainder(Move_Timer);
  }
}

void TCombat_Draw_Object::Step_Ground_Move_Timer(double elapsed_ms) {
  Move_Timer += Combat_Scale(float(elapsed_ms));
  if (!(Move_Timer > Step_Auto_Ms)) return;
  Move_Timer = Step_Keep_Remainder(Move_Timer);
  Combat_Ground_Auto_Move(this);
}

void TCombat_Draw_Object::Start_Warp_Effect(std::uint8_t kind) {
  // A running effect is not restarted. Kind 1 grows from 0 to five radii, and the other branch
  // starts at five radii to shrink.
  if (Warp_Effect_State != 0) return;
  Warp_Effect_State = kind;
  const std::string name =
      Main_Strings ? Main_Strings->Get_Text(Sec::Combat_DrawObject, Step_Warp_Effect_Text) : "";
  Warp_Effect_Number = std::int16_t(Find_Bitmap_Effect(name));
  if (kind == 1) {
    Warp_Effect_Size = 0;
    Combat_Presenter().Play_Sound_Effect_At(Step_Warp_Opening_Sound, Position);
  } else {
    Warp_Effect_Size = Step_Warp_Radii * Radius;
    Combat_Presenter().Play_Sound_Effect_At(Step_Warp_Closing_Sound, Position);
  }
  // Without a bitmap effect there is nothing to step, so the state is cleared again; the sound has
  // been started by then.
  if (Warp_Effect_Number == 0) Warp_Effect_State = 0;
}

void TCombat_Draw_Object::Step_Warp_Effect() {
  // The size changes by a fixed amount per call, scaled by combat speed but not by the step's
  // length. A piece of radius 2 grows to 10, which takes about 200 calls at normal speed.
  const float step = Combat_Scale(Step_Warp_Growth);
  if (Warp_Effect_State == 1) Warp_Effect_Size += step;
  if (Warp_Effect_State == 2) Warp_Effect_Size -= step;
  if (Warp_Effect_State == 0) {
    Warp_Effect_Number = 0;
    return;
  }
  // Tested after the size has changed: a test before it would end an opening at 0, or a closing at
  // its full size, at once.
  if (Warp_Effect_Size >= Step_Warp_Radii * Radius || !(Warp_Effect_Size > 0))
    Warp_Effect_State = 0;
}

void TCombat_Draw_Object::Add_Reload_Penalty(float ms) {
  // Affects reloads that start later, through Restart_Reload and Reset_All_Reloads. The total is
  // capped: 2400 plus 300 gives 2500.
  Reload_Penalty = std::int32_t(std::min(float(Reload_Penalty) + ms, Step_Reload_Cap));
}

void TCombat_Draw_Object::Delay_Reloads(float ms) {
  // Lengthens the countdowns already running and leaves Reload_Penalty alone.
  for (TCombat_Weapon_Rec& weapon : Weapons)
    weapon.Reload_Left = std::min(weapon.Reload_Left + ms, Step_Reload_Cap);
}

void TCombat_Draw_Object::Add_Speed_Reduction(float percent) {
  Speed_Reduction =
      std::int32_t(std::min(float(Speed_Reduction) + percent, Step_Speed_Reduction_Cap));
}

void TCombat_Draw_Object::Add_Disable_Time(float ms) {
  Disable_Time = std::min(Disable_Time + ms, Step_Effect_Time_Cap);
}

void TCombat_Draw_Object::Add_Confusion_Time(float ms) {
  Confusion_Time = std::min(Confusion_Time + ms, Step_Effect_Time_Cap);
}

// Only the first takeover stores the owner. If empire 5 takes a piece of empire 3 for 4000 ms and
// empire 7 then takes it for 2000, the time restarts at 2000 and the piece still returns to 3. The
// same empire again adds its time instead.
void TCombat_Draw_Object::Take_Over(float ms, std::uint16_t empire) {
  if (Control_Empire == 0) {
    Control_Time = ms;
    Owner_Before_Takeover = Owner_Empire;
  } else if (Control_Empire == empire) {
    Control_Time += ms;
  } else {
    Control_Time = ms;
  }
  Control_Empire = std::int16_t(empire);
  // Must come before Owner_Empire is overwritten, since it compares the new empire with the old
  // owner.
  if (Combat_Draw_Object_List && empire != Owner_Empire)
    Combat_Draw_Object_List->Note_Piece_Change(Piece_Id);
  Owner_Empire = empire;
  Owner_Is_Human_From(empire);
  Control_Time = std::min(Control_Time, Step_Effect_Time_Cap);
}

void TCombat_Draw_Object::Add_Drift_Velocity(const TVector3& vector) {
  Drift_Velocity = {Drift_Velocity.X + vector.X, Drift_Velocity.Y + vector.Y,
                    Drift_Velocity.Z + vector.Z};
}

void TCombat_Draw_Object::Launch_Units(std::int32_t unit_type, std::int32_t count) {
  Launch_Waiting_Units(*this, unit_type, count);
}

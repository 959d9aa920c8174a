// Watching a recorded combat again: the combat's start and objects put back,
// the records fed to the pieces at the moments they were recorded, the
// samples eased toward the next one, and the game given back at the close.
#include <cmath>
#include <exception>
#include <numbers>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Firing_Pod_Hook.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

namespace CLK = Combat_Log_Kind;
namespace CLS = Combat_Log_Slot;

constexpr double Replay_Two_Pi = 2 * std::numbers::pi;
constexpr double Replay_Transfer_Space = 10000;
// State which store a supply record is about. Kinds 26 and 27 keep this number in Value[3], kind
// 25 keeps it in Value[2]; any other number changes nothing.
constexpr std::uint8_t Replay_Supply_Kind = 4, Replay_Ordnance_Kind = 5;

// A state record as the replay reads it: which quantities its kind carries.
struct TReplay_Sample {
  double Time = 0;  // hundredths of a ms
  TVector3 Position;
  float Heading = 0, Rotation_Y = 0, Rotation_X = 0, Speed = 0;
  bool Has_Heading = false, Has_Rotation_Y = false, Has_Rotation_X = false, Has_Speed = false;
};

// Copies every slot whatever the kind. A slot the kind does not use holds 0, which looks like a
// real heading or speed, so the Has flags must be asked before such a value is eased.
TReplay_Sample Replay_Unpack(const TCombat_Log_Rec& r) {
  TReplay_Sample s;
  s.Time = double(r.Time);
  s.Position = r.Vector(CLS::X);
  s.Heading = r.Real[CLS::Heading];
  s.Rotation_Y = r.Real[CLS::Rotation_Y];
  s.Rotation_X = r.Real[CLS::Rotation_X];
  s.Speed = r.Real[CLS::Speed];
  const bool full = r.Kind == CLK::Piece_State, fixed = r.Kind == CLK::Fixed_Piece_State;
  s.Has_Heading =
      full || fixed || r.Kind == CLK::Piece_Moved_Turned || r.Kind == CLK::Piece_Moved_Turned_Speed;
  s.Has_Rotation_Y = s.Has_Rotation_X = full || fixed;
  s.Has_Speed = full || r.Kind == CLK::Shot_State || r.Kind == CLK::Piece_Moved_Turned_Speed;
  return s;
}

// What easing toward the next sample gives: the values to set and the spin
// rates, each only where it was worked out.
struct TReplay_Eased {
  TVector3 Position;
  float Heading = 0, Rotation_Y = 0, Rotation_X = 0, Speed = 0;
  float Heading_Rate = 0, Rotation_Y_Rate = 0, Rotation_X_Rate = 0;
};

// Brings an angle into 0 .. 2 pi: 7.0 becomes about 0.717 and -0.5 about 5.783. An infinite angle
// must be caught first, because taking 2 pi from it changes nothing and the loop would not end.
float Replay_Wrap_Angle(double angle) {
  if (!std::isfinite(angle)) return 0;
  while (angle > Replay_Two_Pi) angle -= Replay_Two_Pi;
  while (angle < 0) angle += Replay_Two_Pi;
  return float(angle);
}

}  // namespace

// Turns from current to next the shorter way round. The interval must be above 0 since it is a
// divisor; Replay_Ease sees to that before it calls.
TCombat_Replay_Angle Combat_Replay_Interpolate_Angle(float current, float next, double interval,
                                                     double elapsed) {
  // With both angles within one turn, d lies between -2 pi and 2 pi, so one correction by a full
  // turn is enough to find the shorter way.
  const double d = double(next) - double(current);
  const double f = elapsed / interval;
  TCombat_Replay_Angle result;
  double angle = 0, rate = 0;
  // The shorter way runs backward through 0. From 0.2 to 6.0, d is 5.8 and turn about 0.483;
  // halfway the angle is 0.2 - 0.242 = -0.042, which the wrapping at the end makes 6.242.
  if (d > std::numbers::pi) {
    const double turn = Replay_Two_Pi - d;
    angle = current - f * turn;
    rate = -turn / interval;
  } else if (d < -std::numbers::pi) {
    // The shorter way runs forward through 2 pi. From 6.0 to 0.2, d is -5.8 and turn about 0.483,
    // so halfway the angle is about 6.242.
    const double turn = d + Replay_Two_Pi;
    angle = current + f * turn;
    rate = interval - elapsed > 0 ? turn / (interval - elapsed) : 0;
  } else {
    angle = current + f * d;
    rate = d / interval;
  }
  // With no time left the rate is given as 0 and marked invalid; the caller then keeps the rate it
  // had.
  result.Rate_Valid = interval - elapsed > 0;
  result.Rate = result.Rate_Valid ? float(rate) : 0;
  result.Angle = Replay_Wrap_Angle(angle);
  return result;
}

namespace {

// Eases the current sample toward the next one at the combat time now; the
// values stay the current record's where nothing is eased.
TReplay_Eased Replay_Ease(const TReplay_Sample& a, const TReplay_Sample& b, double now_ms) {
  // Starts as the current record with all rates 0, so every early return or skipped quantity below
  // leaves the recorded value and no spin.
  TReplay_Eased e{a.Position, a.Heading, a.Rotation_Y, a.Rotation_X, a.Speed, 0, 0, 0};
  const double t0 = a.Time / 100, t1 = b.Time / 100;
  // Strict comparisons on both sides keep interval above 0 and f strictly between 0 and 1. Times
  // 10000 and 20000 with the clock at 150 ms give interval 100, elapsed 50 and f 0.5. A sample
  // eased with itself fails the first test and comes back unchanged.
  if (!(a.Time < b.Time && t0 < now_ms && now_ms < t1)) return e;
  const double interval = t1 - t0, elapsed = now_ms - t0, f = elapsed / interval;
  // Eased just when both samples carry a speed; otherwise the 0 of an unused slot would pull the
  // speed down.
  if (a.Has_Speed && b.Has_Speed && a.Speed != b.Speed)
    e.Speed = std::max(0.0f, float(a.Speed + f * (b.Speed - a.Speed)));
  // Captures the interval and elapsed time for the three angles. Where one sample lacks the angle
  // or both agree, the value and its zero rate are left alone.
  const auto angle = [&](bool both, float from, float to, float& value, float& rate) {
    if (!both || from == to) return;
    const TCombat_Replay_Angle turned =
        Combat_Replay_Interpolate_Angle(from, to, interval, elapsed);
    value = turned.Angle;
    if (turned.Rate_Valid) rate = turned.Rate;
  };
  angle(a.Has_Heading && b.Has_Heading, a.Heading, b.Heading, e.Heading, e.Heading_Rate);
  angle(a.Has_Rotation_Y && b.Has_Rotation_Y, a.Rotation_Y, b.Rotation_Y, e.Rotation_Y,
        e.Rotation_Y_Rate);
  angle(a.Has_Rotation_X && b.Has_Rotation_X, a.Rotation_X, b.Rotation_X, e.Rotation_X,
        e.Rotation_X_Rate);
  const float g = float(f);
  // Needs no Has flag, because the state kinds all carry a position.
  e.Position = {a.Position.X + g * (b.Position.X - a.Position.X),
                a.Position.Y + g * (b.Position.Y - a.Position.Y),
                a.Position.Z + g * (b.Position.Z - a.Position.Z)};
  return e;
}

// Null for an id of 0 or less and when there is no piece list. Handlers rely on this to skip
// records whose piece is gone, and an id of 0 therefore counts as not taken.
TCombat_Draw_Object* Replay_Piece(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

// A recorded id for a new piece that some piece already holds: a damaged
// or foreign log, whose record would make a second piece under that id.
bool Replay_Id_Taken(std::int32_t id) {
  return Replay_Piece(id) != nullptr;
}

// Takes an id of the running game, not a recorded one, so callers pass it through Map_Object_Id
// first. An unmapped id arrives as 0 and gives null.
TSpace_Object* Replay_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Accepts a null object, so lookups can be chained. The item id is used as recorded; only object
// ids are mapped.
TCargo_Item* Replay_Cargo_Item(TSpace_Object* object, std::int32_t item_id) {
  TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  return cargo ? cargo->Get_Item_By_Id(item_id) : nullptr;
}

TReplay_Eased Replay_Eased_Sample(const TCombat_Log_Record_Storage& records,
                                  const TCombat_Log_Rec& r, bool fixed) {
  const TReplay_Sample current = Replay_Unpack(r);
  // The last sample of a piece has nothing to ease toward. Easing it with itself yields the
  // recorded values and zero rates.
  if (r.Next_Sample <= 0) return Replay_Ease(current, current, Combat_Elapsed_Ms);
  const TCombat_Log_Rec& next = records.Record(r.Next_Sample);
  // Keeps a fixed piece at its own sample when the next record is empty, instead of easing toward
  // zeros.
  if (fixed && next.Kind == CLK::Empty) return Replay_Ease(current, current, Combat_Elapsed_Ms);
  return Replay_Ease(current, Replay_Unpack(next), Combat_Elapsed_Ms);
}

// The pairing is crossed: rate B takes Rotation_X and rate C takes Rotation_Y. Rates that were not
// worked out are 0, so a spin left from an earlier sample is overwritten.
void Replay_Set_Spins(TCombat_Draw_Object& piece, const TReplay_Eased& e) {
  piece.Spin_Rate = e.Heading_Rate;
  piece.Spin_Rate_B = e.Rotation_X_Rate;
  piece.Spin_Rate_C = e.Rotation_Y_Rate;
}

// Kinds 4, 19, 20 and 21.
void Replay_Piece_State(const TCombat_Log_Record_Storage& records, const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[CLS::Piece]);
  if (!piece) return;
  const TReplay_Eased e = Replay_Eased_Sample(records, r, false);
  piece->Set_Position(e.Position);
  Replay_Set_Spins(*piece, e);
  // Sets just what the kind carries. Kind 19 enters none of the branches: its heading and speed
  // slots are 0, and setting them would turn and stop the piece.
  if (r.Kind == CLK::Piece_State) {
    piece->Set_Heading(e.Heading);
    piece->Set_Speed(e.Speed);
    piece->Set_Shown(r.Flag[CLS::Shown]);
    // The model rotations take the recorded values; what easing works out for them goes into the
    // spin rates set above.
    piece->Set_Model_Rotation_X(r.Real[CLS::Rotation_X]);
    piece->Set_Model_Rotation_Y(r.Real[CLS::Rotation_Y]);
  } else if (r.Kind == CLK::Piece_Moved_Turned) {
    piece->Set_Heading(e.Heading);
  } else if (r.Kind == CLK::Piece_Moved_Turned_Speed) {
    piece->Set_Heading(e.Heading);
    piece->Set_Speed(e.Speed);
  }
}

// Kinds 5 and 18.
void Replay_Shot_State(const TCombat_Log_Record_Storage& records, const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[CLS::Piece]);
  if (!piece) return;
  const TReplay_Eased e = Replay_Eased_Sample(records, r, false);
  // Kind 18 carries no speed, so the piece keeps the one it has.
  if (r.Kind == CLK::Shot_State) piece->Set_Speed(e.Speed);
  piece->Set_Position(e.Position);
}

// Kind 13. It records no speed, so none is set here.
void Replay_Fixed_State(const TCombat_Log_Record_Storage& records, const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[CLS::Piece]);
  if (!piece) return;
  const TReplay_Eased e = Replay_Eased_Sample(records, r, true);
  Replay_Set_Spins(*piece, e);
  piece->Set_Position(e.Position);
  piece->Set_Heading(e.Heading);
  piece->Set_Model_Rotation_Y(r.Real[CLS::Rotation_Y]);
  piece->Set_Model_Rotation_X(r.Real[CLS::Rotation_X]);
}

void Replay_Weapon_Fired(const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[0]);
  const std::int32_t weapon = r.Value[1], shot_id = r.Value[4];
  // Weapons count from 1. All checks come before the shot is made, so a record that fails one
  // leaves reload and supplies untouched too.
  if (!piece || weapon < 1 || weapon > piece->Weapon_Count() || Replay_Id_Taken(shot_id)) return;
  TVector3 point;
  bool from_model = false;
  float arc_start = 0, arc_end = 0;
  // Asked for from_model alone, which the firing call needs; the point and the arc are not used,
  // as the record brings its own vectors.
  piece->Get_Firing_Point(r.Value[3], point, from_model, arc_start, arc_end);
  piece->Fire_Weapon(weapon, r.Value[2], shot_id, true, r.Flag[0], from_model, r.Value[3],
                     r.Vector(3), r.Vector(0));
  // The cost of the shot is charged here with negative amounts: a weapon using 5 supplies per shot
  // adds -5.
  const TCombat_Weapon_Rec w = piece->Get_Weapon(weapon);
  piece->Restart_Reload(weapon);
  piece->Add_Supplies(-double(w.Supplies_Per_Shot));
  piece->Add_Ordnance(-double(w.Ordnance_Per_Shot));
}

// Kinds 9, 10 and 11: an effect under its recorded id.
void Replay_Effect(const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[0]);
  if (!piece) return;
  // The new effect's id is in Value[4] for a ring explosion and in Value[3] for the other two.
  // Replay_Recorded_New_Id reads the same slots, so a change here must be made there as well.
  switch (r.Kind) {
    case CLK::Explosion_Created:
      if (Replay_Id_Taken(r.Value[3])) return;
      piece->Create_Explosion(r.Value[1], r.Vector(0), r.Value[3], true, r.Real[7], r.Real[6],
                              float(r.Value[2]), r.Vector(3));
      return;
    case CLK::Ring_Explosion_Created:
      if (Replay_Id_Taken(r.Value[4])) return;
      piece->Create_Ring_Explosion({}, r.Value[1], r.Value[4], true, float(r.Value[3]), r.Vector(2),
                                   r.Real[1], r.Real[0], r.Value[2]);
      return;
    default:
      if (Replay_Id_Taken(r.Value[3])) return;
      piece->Create_Shield_Hit(r.Value[0], r.Value[1], r.Value[3], true, r.Flag[1], r.Flag[0],
                               r.Value[2], r.Vector(0));
      return;
  }
}

void Replay_Warp(const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[0]);
  if (!piece) return;
  // Set before the effect starts, so the piece already stands at the recorded point in both
  // directions of the warp.
  piece->Set_Position(r.Vector(0));
  if (r.Kind == CLK::Warp_Departure) {
    piece->Start_Warp_Effect(1);
    piece->End_Move_Order();
    piece->Set_Removed(true);
  } else {
    // Arrival undoes the removed mark a departure set, then starts the effect; departure starts
    // the effect first and marks the piece last.
    piece->Set_Removed(false);
    piece->Start_Warp_Effect(2);
  }
}

void Replay_Piece_Event(const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[0]);
  if (!piece) return;
  // Real[0] is the last argument and the vector follows it in Real[1..3]. The text is recorded as
  // a pool number in Value[3], and the two flags are passed in the reverse of their record order.
  piece->Take_Hit(r.Value[1], std::int16_t(r.Value[2]), true, r.Flag[1], r.Flag[0], r.Vector(1),
                  Get_Pool_Text(r.Value[3]), r.Real[0]);
}

void Replay_Unit_Supply(const TCombat_Log_Rec& r) {
  TCombat_Draw_Object* piece = Replay_Piece(r.Value[0]);
  if (!piece || piece->Get_Type_Code() != Combat_Piece_Kind::Unit) return;
  // Both setters take Value[2] before Value[1], the reverse of the record's order.
  if (r.Value[3] == Replay_Supply_Kind)
    piece->Set_Carried_Supplies(float(r.Value[2]), float(r.Value[1]));
  else if (r.Value[3] == Replay_Ordnance_Kind)
    piece->Set_Carried_Ordnance(float(r.Value[2]), float(r.Value[1]));
}

void Replay_Capture_Pod(const TCombat_Log_Rec& r) {
  // The pod is skipped when the piece that launched it no longer exists.
  if (!Combat_Draw_Object_List || !Replay_Piece(r.Value[0])) return;
  std::unique_ptr<TCombat_Draw_Object> pod = Make_Combat_Capture_Pod(
      r.Value[0], r.Value[1], r.Real[3], std::uint8_t(r.Value[3]), std::uint16_t(r.Value[2]));
  if (!pod) return;
  pod->Set_Position(r.Vector(0));
  // This record holds no id for the pod, so the list issues one. Pieces made under recorded ids
  // may already hold it, hence the loop until a free one comes.
  std::int32_t pod_id = Combat_Draw_Object_List->Next_Piece_Id();
  while (Replay_Id_Taken(pod_id)) pod_id = Combat_Draw_Object_List->Next_Piece_Id();
  Combat_Draw_Object_List->Add_Piece(std::move(pod), pod_id);
  // The pod was moved into the list and the pointer is empty by now, so its textures are asked for
  // by id.
  if (!Combat_Is_Background) Combat_Presenter().Load_Piece_Textures(pod_id);
}

// The id the record gives a new piece; 0 for the kinds that make none.
std::int32_t Replay_Recorded_New_Id(const TCombat_Log_Rec& r) {
  switch (r.Kind) {
    case CLK::Weapon_Fired:
    case CLK::Ring_Explosion_Created:
      return r.Value[4];
    case CLK::Explosion_Created:
    case CLK::Shield_Hit_Created:
      return r.Value[3];
    case CLK::Unit_Launched:
      return r.Value[0];
    default:
      return 0;
  }
}

// A piece made under its recorded id moves the list's count on, so that an
// id the list issues later follows it as it did when the combat was fought.
void Replay_Follow_Recorded_Id(const TCombat_Log_Rec& r) {
  const std::int32_t id = Replay_Recorded_New_Id(r);
  // The count moves only upward, and only if the piece exists. With the count at 50, a piece made
  // as 57 raises it to 57, and a later one made as 53 leaves it there.
  if (Combat_Draw_Object_List && id > Combat_Draw_Object_List->Last_Piece_Id && Replay_Piece(id))
    Combat_Draw_Object_List->Last_Piece_Id = id;
}

// Record times are hundredths of a millisecond: 12345 falls due once the combat clock reaches
// 123.45 ms.
bool Replay_Due(const TCombat_Log_Rec& r) {
  return double(r.Time) / 100 <= double(Combat_Elapsed_Ms);
}

}  // namespace

// ---- Start and objects ----

void TCombat_Log::m_Note_Random_State() {
  // Just the first call of a replay notes the state. A later one would note the replay's own seed
  // in place of the game's, and the close would give back the wrong one.
  if (m_random_noted) return;
  m_random_noted = true;
  m_noted_seed = Get_Random_Seed();
  m_noted_random_state = Get_Random_State();
}

bool TCombat_Log::Load_Replay(std::int32_t combat_id) {
  if (Find_Replay(combat_id)) return true;
  // The message depends on the strings being loaded; the answer is false either way.
  if (Main_Strings)
    Host().Show_Message(Main_Strings->Get_Text(Sec::Combat_Log, 2),
                        Main_Strings->Get_Text(Sec::Combat_Log, 3));
  return false;
}

void TCombat_Log::m_Replay_Start_Values(std::int32_t date, std::int32_t system,
                                        std::int32_t location, std::int32_t seed) {
  // Must come before Set_Random_Seed below, which overwrites the seed being noted.
  m_Note_Random_State();
  Combat_Start_Date = date;
  Combat_System_Number = system;
  Combat_Sector = location;
  Set_Random_Seed(seed);
  Combat_Is_Simulation = true;
}

bool TCombat_Log::Get_Space_Start() {
  std::int32_t date = 0, system = 0, location = 0, seed = 0;
  if (!m_replay_records.Find_Space_Start(date, system, location, seed)) return false;
  m_Replay_Start_Values(date, system, location, seed);
  return true;
}

bool TCombat_Log::Get_Ground_Start() {
  std::int32_t date = 0, system = 0, location = 0, seed = 0, planet_id = 0;
  if (!m_replay_records.Find_Ground_Start(date, system, location, seed, planet_id)) return false;
  m_Replay_Start_Values(date, system, location, seed);
  Combat_Planet_Id = planet_id;
  return true;
}

bool TCombat_Log::Restore_Objects() {
  if (!Space_Object_List) return false;
  // A repeated call adds no second set of objects and answers as if it had just restored them.
  if (m_game_noted) return m_new_object_ids.Count() > 0;  // restored once per replay
  // Set before anything is added, so that Remove_Restored_Objects cleans up even after a restore
  // that broke off.
  m_game_noted = true;
  m_noted_last_id = Space_Object_List->Get_Last_Id();
  m_noted_deletions.Assign(Space_Object_List->Get_Pending_Deletions());
  // Stays 1 if the restore throws before setting it, and the replay then begins at the first
  // record.
  std::int32_t first_event = 1;
  bool added = false;
  try {
    added = m_replay_records.Restore_Snapshots(m_new_object_ids, m_old_object_ids, first_event);
  } catch (const std::exception&) {
    // Snapshots added before the failure are in the id list already, so they count as restored and
    // are removed at the close.
    added = m_new_object_ids.Count() > 0;
  }
  Replay_Position = first_event;
  return added;
}

void TCombat_Log::Get_Restored_Object_Ids(TLongintList& ids) const {
  ids.Assign(m_new_object_ids);
}

void TCombat_Log::Apply_Initial_States(TCombat_Draw_Object_List& list) const {
  m_replay_records.Apply_Initial_States(list);
}

bool TCombat_Log::Remove_Restored_Objects() {
  bool removed = false;
  if (Space_Object_List && m_game_noted) {
    // Empties the pending deletions first, so that the deletion below takes the replay's objects
    // and not those the game had waiting. These come back from the noted list afterward.
    Space_Object_List->Restore_Id_State(Space_Object_List->Get_Last_Id(), TLongintList());
    for (std::int32_t n = 1; n <= m_new_object_ids.Count(); ++n)
      Space_Object_List->Mark_Object_For_Deletion(m_new_object_ids.Get_Item(n));
    removed = Space_Object_List->Delete_Marked_Objects();
    // Must follow the deletion. It puts back the last id as well, so the game goes on numbering as
    // if the replay's objects had not been added.
    Space_Object_List->Restore_Id_State(m_noted_last_id, m_noted_deletions);
  }
  if (m_random_noted) {
    // The seed goes back first and the state last, so the noted state is what the generator is
    // left with.
    Set_Random_Seed(m_noted_seed);
    Set_Random_State(m_noted_random_state);
  }
  // Clearing the flags and both lists readies the log for another replay; a second call in a row
  // removes nothing.
  m_game_noted = m_random_noted = false;
  m_new_object_ids.Clear();
  m_old_object_ids.Clear();
  return removed;
}

// The two lists run in parallel: position n in one belongs to position n in the other, so they
// must grow together. A new id already listed keeps its first mapping, and the answer is its
// 1-based position.
std::int32_t TCombat_Log::Add_Id_Mapping(std::int32_t new_id, std::int32_t old_id) {
  if (const std::int32_t at = m_new_object_ids.Index_Of(new_id); at > 0) return at;
  m_old_object_ids.Add(old_id);
  m_new_object_ids.Add(new_id);
  return m_new_object_ids.Count();
}

// With old ids 12, 30 and new ids 801, 802, the recorded id 30 gives 802. An unknown id gives 0,
// which Replay_Object turns into null.
std::int32_t TCombat_Log::Map_Object_Id(std::int32_t old_id) const {
  const std::int32_t at = m_old_object_ids.Index_Of(old_id);
  return at > 0 ? m_new_object_ids.Get_Item(at) : 0;
}

// ---- The step ----

void TCombat_Log::Replay_Step() {
  // Applies every record that has fallen due, so a long step catches up with several at once.
  while (m_Apply_Replay_Record()) {
  }
}

bool TCombat_Log::m_Apply_Replay_Record() {
  if (Replay_Position <= 0 || Replay_Position > m_replay_records.Count()) return false;
  const TCombat_Log_Rec& r = m_replay_records.Record(Replay_Position);
  // State records and kind 29 do not wait for the clock; they are applied as soon as they are
  // reached. The timed records before them hold them back: a time mark at 20000 stops everything
  // behind it until 200 ms.
  const bool timed = Combat_Log_State_Family(r.Kind) == 0 && r.Kind != CLK::Ground_Piece_Placed;
  if (timed && !Replay_Due(r)) return false;
  switch (r.Kind) {
    case CLK::Combat_End:
      Combat_End_Combat();
      // Leaves without moving Replay_Position, which stays on the end record.
      return false;
    case CLK::Piece_State:
    case CLK::Piece_Moved:
    case CLK::Piece_Moved_Turned:
    case CLK::Piece_Moved_Turned_Speed:
      Replay_Piece_State(m_replay_records, r);
      break;
    case CLK::Shot_State:
    case CLK::Shot_Moved:
      Replay_Shot_State(m_replay_records, r);
      break;
    case CLK::Fixed_Piece_State:
      Replay_Fixed_State(m_replay_records, r);
      break;
    case CLK::Weapon_Fired:
      Replay_Weapon_Fired(r);
      break;
    case CLK::Piece_Removed:
      // The removal is queued rather than done at once. A piece that was found also proves that
      // the list exists.
      if (Replay_Piece(r.Value[0])) Combat_Draw_Object_List->Queue_Delete(r.Value[0]);
      break;
    case CLK::Explosion_Created:
    case CLK::Ring_Explosion_Created:
    case CLK::Shield_Hit_Created:
      Replay_Effect(r);
      break;
    case CLK::Warp_Departure:
    case CLK::Warp_Arrival:
      Replay_Warp(r);
      break;
    case CLK::Unit_Launched:
      m_Replay_Unit_Launched(r);
      break;
    case CLK::Object_Added:
      m_Replay_Object_Added(r);
      break;
    case CLK::Cargo_Transferred:
      m_Replay_Cargo_Transfer(r);
      break;
    case CLK::Object_Supply_Changed:
      m_Replay_Object_Supply(r);
      break;
    case CLK::Cargo_Item_Supply_Set:
      m_Replay_Item_Supply(r);
      break;
    case CLK::Unit_Supply_Set:
      Replay_Unit_Supply(r);
      break;
    case CLK::Piece_Event:
      Replay_Piece_Event(r);
      break;
    case CLK::Capture_Pod_Launched:
      Replay_Capture_Pod(r);
      break;
    // Starts, snapshots, initial states and time marks have nothing to do here and are just
    // stepped over.
    default:
      break;
  }
  // Has to run after the handler, since it checks that the piece was really made.
  Replay_Follow_Recorded_Id(r);
  ++Replay_Position;
  return true;
}

// ---- Records over the game's objects ----

void TCombat_Log::m_Replay_Unit_Launched(const TCombat_Log_Rec& r) {
  TSpace_Object* object = Replay_Object(Map_Object_Id(r.Value[2]));
  TCargo_Item* item = Replay_Cargo_Item(object, r.Value[1]);
  // An item found means its object was found as well, so object can be used below without a test
  // of its own.
  if (!item || Replay_Id_Taken(r.Value[0])) return;
  Launch_Unit(object->Id, object->Get_Owner_Empire(), Map_Object_Id(r.Value[3]), 0, 0, 1, true,
              r.Value[0], r.Vector(0), true, r.Value[4], r.Vector(0), false, object, item);
}

void TCombat_Log::m_Replay_Object_Added(const TCombat_Log_Rec& r) {
  // A full id list refuses the object before it is added. Without a mapping, later records could
  // not find it and Remove_Restored_Objects would not delete it.
  if (!r.Object || !Space_Object_List || m_new_object_ids.Count() >= TLongintList::Largest_Capacity)
    return;
  Add_Id_Mapping(Space_Object_List->Add_Object(*r.Object), r.Object->Id);
}

void TCombat_Log::m_Replay_Cargo_Transfer(const TCombat_Log_Rec& r) {
  TSpace_Object* source = Replay_Object(Map_Object_Id(r.Value[3]));
  TCargo_Item_List* from = source ? source->Get_Cargo() : nullptr;
  if (!from) return;
  // With the flag set the item is deleted from the source, and no target is needed; that is why
  // the target is looked up further down.
  if (r.Flag[0]) {
    from->Delete_Item_By_Id(r.Value[1], false);
    if (Combat_Draw_Object_List) Combat_Draw_Object_List->Refresh_Unit_Cargo_Items(source->Id);
    return;
  }
  TSpace_Object* target = Replay_Object(Map_Object_Id(r.Value[2]));
  TCargo_Item_List* to = target ? target->Get_Cargo() : nullptr;
  // A transfer from a cargo list to itself is skipped.
  if (to && to != from)
    to->Transfer_From(std::uint16_t(r.Value[0]), *from, r.Value[1], Replay_Transfer_Space, 1, false,
                      false, 0);
}

void TCombat_Log::m_Replay_Object_Supply(const TCombat_Log_Rec& r) {
  TSpace_Object* object = Replay_Object(Map_Object_Id(r.Value[0]));
  if (!object) return;
  // Value[1] is added to what the object holds, unlike kind 26 below, where the recorded amount
  // replaces the item's.
  if (r.Value[2] == Replay_Supply_Kind) object->Add_Supplies(false, 1, r.Value[1]);
  if (r.Value[2] == Replay_Ordnance_Kind) object->Add_Ordnance(false, 1, r.Value[1]);
}

void TCombat_Log::m_Replay_Item_Supply(const TCombat_Log_Rec& r) {
  TCargo_Item* item = Replay_Cargo_Item(Replay_Object(Map_Object_Id(r.Value[0])), r.Value[1]);
  if (!item) return;
  if (r.Value[3] == Replay_Supply_Kind) item->Set_Unit_Supplies(r.Value[2]);
  if (r.Value[3] == Replay_Ordnance_Kind) item->Set_Unit_Ordnance(r.Value[2]);
}

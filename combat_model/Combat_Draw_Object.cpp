// The piece base: creation, binding to its game object, ownership,
// placement, retreat, distances and directions, the miss point, models and
// weapons, and the hit record it writes to the combat log.
#include "combat_model/Combat_Draw_Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Placement.h"
#include "core/Global_Random.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr float Piece_Two_Pi = 2 * std::numbers::pi_v<float>;
constexpr float Piece_Quarter_Pi = std::numbers::pi_v<float> / 4;
constexpr float Piece_Area_Limit = 0.95f;
// Types 1 to 20 use their own number as the string entry. Mountain (21) and building (22) are
// mapped to entries 28 and 29.
constexpr int Piece_Last_Numbered_Name = 20;
constexpr int Piece_Mountain_Name = 28;
constexpr int Piece_Building_Name = 29;
constexpr std::int32_t Piece_Space_Report_Icon = 68;
constexpr std::int32_t Piece_Ground_Report_Icon = 67;
constexpr std::int32_t Piece_Timer_Spread = 500;

// Brings an angle into 0 up to, but not including, a full turn. It works one turn at a time, so
// the input must be finite and should be only a few turns out. The order of the loops matters: a
// tiny negative angle can round to exactly one full turn in the first loop, and the second then
// takes it to 0.
float Piece_Fold_Angle(float a) {
  while (a < 0) a += Piece_Two_Pi;
  while (a >= Piece_Two_Pi) a -= Piece_Two_Pi;
  return a;
}

// Inclusive at both ends; a range whose start lies above its end wraps through 0.
bool Piece_Angle_In(float b, float start, float end) {
  // With start 5.5 and end 0.8, the second form accepts 6.0 and 0.3 and refuses 3.0.
  return start <= end ? b >= start && b <= end : b >= start || b <= end;
}

D3DVECTOR Piece_To_D3D(const TVector3& v) {
  return {v.X, v.Y, v.Z};
}

TVector3 Piece_From_D3D(const D3DVECTOR& v) {
  return {v.x, v.y, v.z};
}

bool Piece_Type_In(std::uint8_t type, std::initializer_list<std::uint8_t> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

TCombat_Draw_Object::TCombat_Draw_Object(std::uint8_t type_code) : m_type_code(type_code) {
  // Random starting values put pieces created together out of step with each other.
  Move_Timer = float(Random_Integer(0, Piece_Timer_Spread));
  Target_Timer = float(Random_Integer(0, Piece_Timer_Spread));
}

TCombat_Draw_Object::~TCombat_Draw_Object() {
  Launch_Flag = false;
  // A virtual call inside a destructor runs this class's version, so an override in a piece class
  // has no effect here.
  Clear_Weapon_List();
  // The game object is only borrowed; the piece drops the pointer and frees nothing.
  Space_Object = nullptr;
}

// The cached pointer is returned without a new look-up, so when the object behind the id is
// replaced or removed, Refresh_Space_Object or Attach_Space_Object must run. A looked-up result is
// not cached here. Object id 0 means the piece stands for no game object.
TSpace_Object* TCombat_Draw_Object::Get_Space_Object() const {
  if (Space_Object) return Space_Object;
  return Object_Id != 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(Object_Id)
                                             : nullptr;
}

void TCombat_Draw_Object::Refresh_Space_Object() {
  // Must be cleared first: Get_Space_Object answers the cached pointer whenever there is one, so
  // without this the old pointer would be stored again.
  Space_Object = nullptr;
  Space_Object = Get_Space_Object();
}

void TCombat_Draw_Object::Set_Destroyed(bool flag) {
  Is_Destroyed = flag;
}

// Keeps the rule that a leader is also in formation: leaving drops both flags, while joining does
// not make the piece a leader.
void TCombat_Draw_Object::Set_In_Formation(bool flag) {
  In_Formation = flag;
  if (!flag) Is_Formation_Leader = false;
}

void TCombat_Draw_Object::Set_Hold_Point(const TVector3& point) {
  Hold_Point_Set = true;
  Hold_Point = point;
}

void TCombat_Draw_Object::Set_Primary_Target(std::int32_t piece_id, float range) {
  Primary_Target_Id = piece_id;
  Engage_Range = range;
}

void TCombat_Draw_Object::Queue_For_Deletion() {
  if (Combat_Draw_Object_List) Combat_Draw_Object_List->Queue_Delete(Piece_Id);
}

// Flat distance, height ignored, measured from the surface of a planet at either end. A piece 10
// away from the centre of a planet of radius 4 is at distance 6, and one inside that radius is at
// 0. A null piece also gives 0, so a caller that must tell it from contact has to check first.
float TCombat_Draw_Object::Get_Distance_To(const TCombat_Draw_Object* other) const {
  if (!other) return 0;
  const float dx = other->Position.X - Position.X, dy = other->Position.Y - Position.Y;
  float d = std::sqrt(dx * dx + dy * dy);
  if (Is_Planet()) d -= Get_Radius();
  if (other->Is_Planet()) d -= other->Get_Radius();
  return std::max(d, 0.0f);
}

float TCombat_Draw_Object::Get_Flat_Distance(const TVector3& a, const TVector3& b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

float TCombat_Draw_Object::Get_Planet_Radius() const {
  return Is_Planet() ? Get_Radius() : 0;
}

float TCombat_Draw_Object::Get_Object_Heading() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Heading : 0;
}

// Follows one step from a piece to its source piece and answers that one's object id. A piece
// whose source is not in the list answers its own object id; 0 means no list, no such piece or no
// object.
std::int32_t TCombat_Draw_Object::Get_Source_Object_Id(std::int32_t piece_id) {
  if (!Combat_Draw_Object_List) return 0;
  const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(piece_id);
  if (!piece) return 0;
  if (const TCombat_Draw_Object* source =
          Combat_Draw_Object_List->Get_Piece_By_Id(piece->Get_Source_Piece_Id()))
    return source->Object_Id;
  return piece->Object_Id;
}

// Angles are turned back a quarter turn so that 0 points along +Y, as the heading does. With
// heading 0, a point towards +Y is sector 1, towards -X sector 4, towards -Y sector 3 and towards
// +X sector 2. A point on the piece itself is handled as if it lay towards +X.
std::int32_t TCombat_Draw_Object::Get_Direction_Sector(const TVector3& point) const {
  const float dx = point.X - Position.X, dy = point.Y - Position.Y;
  // Dividing both differences by 10 leaves the angle unchanged.
  float b = Piece_Fold_Angle(std::atan2(dy / 10, dx / 10));
  b = Piece_Fold_Angle(b - std::numbers::pi_v<float> / 2);
  const float h = Get_Object_Heading();
  const float q1 = Piece_Fold_Angle(h + Piece_Quarter_Pi),
              q3 = Piece_Fold_Angle(h + 3 * Piece_Quarter_Pi),
              q5 = Piece_Fold_Angle(h + 5 * Piece_Quarter_Pi),
              q7 = Piece_Fold_Angle(h + 7 * Piece_Quarter_Pi);
  std::int32_t sector = 1;
  // The tests are not exclusive, because neighbouring ranges share a boundary; the last match
  // wins, so their order decides the ties.
  if (Piece_Angle_In(b, q1, q3)) sector = 4;
  if (Piece_Angle_In(b, q3, q5)) sector = 3;
  if (Piece_Angle_In(b, q5, q7)) sector = 2;
  if (Piece_Angle_In(b, q7, q1)) sector = 1;
  return sector;
}

// Pulls a point beyond 95% of the area radius back along its line from the centre, and leaves
// others untouched. With radius 100, (0, 190) becomes (0, 95).
void TCombat_Draw_Object::Clamp_To_Combat_Area(float& x, float& y) {
  const float limit = Piece_Area_Limit * Combat_Area_Radius();
  const float d = std::sqrt(x * x + y * y);
  if (d > limit) {
    x *= limit / d;
    y *= limit / d;
  }
}

// The text is cleared first, so type 0, a type above 22 or a missing string table gives an empty
// name.
void TCombat_Draw_Object::Get_Piece_Type_Name(std::uint8_t type, std::string& text) {
  text.clear();
  int entry = 0;
  if (type >= 1 && type <= Piece_Last_Numbered_Name) entry = type;
  if (type == Combat_Piece_Kind::Ground_Mountain) entry = Piece_Mountain_Name;
  if (type == Combat_Piece_Kind::Ground_Building) entry = Piece_Building_Name;
  if (entry != 0 && Main_Strings) text = Main_Strings->Get_Text(Sec::Combat_DrawObject, entry);
}

void TCombat_Draw_Object::Get_Piece_Type_Report_Icon(std::uint8_t type, std::int32_t& a,
                                                     std::int32_t& b) {
  // Types 1 to 18 get the space icon, 19 to 22 the ground icon, and the rest 0 for both values.
  a = type >= 1 && type <= Combat_Piece_Kind::Unit ? Piece_Space_Report_Icon
      : type >= Combat_Piece_Kind::Ground_Unit && type <= Combat_Piece_Kind::Ground_Building
          ? Piece_Ground_Report_Icon
          : 0;
  b = a != 0 ? 1 : 0;
}

// Pieces that do not place their object, such as those standing on a planet, must leave its
// position alone, so they are asked before the look-up.
void TCombat_Draw_Object::Mark_Object_Placed() {
  if (TSpace_Object* object = Places_Its_Object() ? Get_Space_Object() : nullptr)
    object->Set_Combat_Position(Position);
}

// Aims above or below the target and carries the line on past it by twice its radius. For a target
// without models, 10 away along X, of radius 1, not wide and above, the offset (10, 0, 2) has
// length about 10.2 and is stretched by about 1.2 to (11.96, 0, 2.39). A null shooter or target
// gives the zero point.
void TCombat_Draw_Object::Get_Miss_Point(const TCombat_Draw_Object* shooter,
                                         const TCombat_Draw_Object* target, TVector3& point,
                                         bool wide) {
  point = {};
  if (!shooter || !target) return;
  const float r = target->Radius;
  // Both start at 0, so lowest never rises above 0 and highest never falls below it; a target
  // without models keeps 0 for both.
  float lowest = 0, highest = 0;
  for (std::int32_t n = 1; n <= target->Model_Count(); ++n) {
    const TXFile_Object_Placement& model = *target->Model_Set.Model(n);
    lowest = std::min(lowest, model.f_position.z + model.f_min_corner.z);
    highest = std::max(highest, model.f_position.z + model.f_max_corner.z);
  }
  const bool above = Random_Integer(1, 2) == 1;
  // Wide clears the model bounds by the target's radius plus half a unit, otherwise by a fixed 2
  // units.
  const float h =
      wide ? (above ? highest + r + 0.5f : lowest - r - 0.5f) : (above ? highest + 2 : lowest - 2);
  TVector3 b{target->Position.X - shooter->Position.X, target->Position.Y - shooter->Position.Y,
             target->Position.Z - shooter->Position.Z + h};
  const float length = std::sqrt(b.X * b.X + b.Y * b.Y + b.Z * b.Z);
  // Avoids a division by zero when the aim point falls on the shooter; the answer is then the
  // shooter's own position.
  if (length > 0) {
    const float grow = (length + 2 * r) / length;
    b = {b.X * grow, b.Y * grow, b.Z * grow};
  }
  point = {shooter->Position.X + b.X, shooter->Position.Y + b.Y, shooter->Position.Z + b.Z};
}

// The order decides: a simulation allows command of any piece, even in view-only mode. After that,
// view-only with hostiles present refuses everything, and only then do piece type and owner count.
bool TCombat_Draw_Object::Can_Player_Command(std::uint16_t empire) const {
  if (Combat_Is_Simulation) return true;
  if (Combat_Is_View_Only && Combat_View_Has_Hostiles) return false;
  return Piece_Type_In(Get_Type_Code(), {Combat_Piece_Kind::Ship, Combat_Piece_Kind::Unit,
                                         Combat_Piece_Kind::Ground_Unit}) &&
         Owner_Empire == empire;
}

std::int32_t TCombat_Draw_Object::Add_Model(std::unique_ptr<TXFile_Object_Placement> model,
                                            float size) {
  // Ownership of the model passes to the set, and Radius goes along because it may have to grow to
  // cover the new model.
  Model_Set.Add_Model(std::move(model), size, Piece_To_D3D(Position), Piece_Id, Radius);
  return Model_Count();
}

void TCombat_Draw_Object::Get_Random_Model_Point(TVector3& point) const {
  D3DVECTOR out{0, 0, 0};
  Model_Set.Get_Random_Model_Point(out);
  point = Piece_From_D3D(out);
}

void TCombat_Draw_Object::Get_Model_Bounds(TVector3& min_corner, TVector3& max_corner) const {
  D3DVECTOR low{0, 0, 0}, high{0, 0, 0};
  Model_Set.Get_Model_Bounds(low, high);
  min_corner = Piece_From_D3D(low);
  max_corner = Piece_From_D3D(high);
}

void TCombat_Draw_Object::Get_Model_Explosion_Settings(std::string& effect_name,
                                                       std::uint32_t& colour, float& size) const {
  Model_Set.Get_Model_Explosion_Settings(effect_name, colour, size);
}

TCombat_Weapon_Rec TCombat_Draw_Object::Get_Weapon(std::int32_t n) const {
  // Answers a copy, so changing the result does not alter the piece's weapon.
  return n >= 1 && n <= Weapon_Count() ? Weapons[std::size_t(n) - 1] : TCombat_Weapon_Rec{};
}

float TCombat_Draw_Object::Get_Model_Rotation_X() const {
  return Model_Set.Get_Model_Rotation_X();
}

float TCombat_Draw_Object::Get_Model_Rotation_Y() const {
  return Model_Set.Get_Model_Rotation_Y();
}

void TCombat_Draw_Object::Set_Model_Rotation_X(float angle) {
  Model_Set.Set_Model_Rotation_X(angle);
}

void TCombat_Draw_Object::Set_Model_Rotation_Y(float angle) {
  Model_Set.Set_Model_Rotation_Y(angle);
}

// ---- Virtual operations with more than a forwarding default ----

void TCombat_Draw_Object::Attach_Space_Object(std::int32_t object_id) {
  // Reported before any field changes.
  if (Combat_Draw_Object_List) Combat_Draw_Object_List->Note_Piece_Change(Piece_Id);
  Object_Id = object_id;
  Object_Kind = 0;
  // Kind and cached pointer are reset before the look-up, so an unknown id leaves no trace of the
  // previous object. The id itself stays, and Get_Space_Object tries it again on later calls.
  Space_Object = nullptr;
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  if (object) {
    Space_Object = object;
    Object_Kind = object->Get_Kind();
    using namespace Combat_Piece_Kind;
    const std::uint8_t type = Get_Type_Code();
    Has_Name_Label = Piece_Type_In(
        type, {Planet, Ship, Warp_Point, Unit, Ground_Unit, Ground_Facility, Ground_Building});
    Has_Value_Labels = Piece_Type_In(type, {Planet, Ship, Unit, Ground_Unit, Ground_Facility});
    const std::uint16_t owner = object->Get_Owner_Empire();
    // An object without an owner leaves the piece's present owner and launch tables as they were.
    if (owner != 0) {
      Owner_Empire = owner;
      Owner_Is_Human_From(owner);
      const std::int32_t types =
          object->Get_Launch_Capabilities(Can_Launch, Launch_Intervals, Launch_Group_Sizes);
      // One timer for each launch type, all starting at 0; a count of 0 or less leaves none.
      Launch_Timers.assign(types > 0 ? std::size_t(types) : 0, 0.0f);
    }
    // Cleared first, so membership holds only if the fleet is found below. That search uses
    // Owner_Empire, which must already be set.
    In_Formation = Is_Formation_Leader = false;
    const std::uint16_t fleet_id = object->Get_Fleet();
    TEmpire* empire = Empire_List && Is_Combat_Empire(Owner_Empire)
                          ? Empire_List->Get_Empire(Owner_Empire)
                          : nullptr;
    if (fleet_id > 0 && empire)
      if (const TFleet* fleet = empire->Get_Fleets().Get_Fleet(fleet_id)) {
        In_Formation = true;
        Is_Formation_Leader = fleet->Get_Group_Leader_Id(object->Get_Fleet_Value()) == object->Id;
      }
  }
  // Runs also when no object was found, and after the owner and kind are settled.
  Compute_Target_Class();
}

void TCombat_Draw_Object::Owner_Is_Human_From(std::uint16_t empire) {
  Owner_Is_Human = Owner_Is_Human_B = !Combat_Is_Computer_Empire(empire);
}

void TCombat_Draw_Object::Set_Owner_Empire(std::uint16_t empire) {
  // Compares with the old owner, so it has to come before the assignment; setting the same owner
  // again reports nothing.
  if (Combat_Draw_Object_List && empire != Owner_Empire)
    Combat_Draw_Object_List->Note_Piece_Change(Piece_Id);
  Owner_Empire = empire;
  // Setting an owner this way also ends the record of a temporary takeover, so no earlier owner
  // remains stored.
  Control_Time = 0;
  Control_Empire = 0;
  Owner_Before_Takeover = 0;
  Owner_Is_Human_From(empire);
}

// Needs a game object with movement left and nothing under construction; having no queue counts
// the same as an empty one.
bool TCombat_Draw_Object::Can_Retreat() const {
  if (!Combat_Draw_Object_List || Combat_Draw_Object_List->Is_Retreat_Barred(Owner_Empire))
    return false;
  const TSpace_Object* object = Get_Space_Object();
  if (!object || object->Get_Movement_Left() == 0) return false;
  const TConstruction_Queue* queue = object->Get_Construction_Queue();
  return !queue || queue->Count() == 0;
}

void TCombat_Draw_Object::Frame_Move() {
  // The set moves before the loop reads it, so the presenter receives this frame's placements.
  Model_Set.Frame_Move();
  for (std::int32_t n = 1; n <= Model_Count(); ++n) {
    const TXFile_Object_Placement& model = *Model_Set.Model(n);
    Combat_Presenter().Draw_Model(Piece_Id, n,
                                  {Piece_From_D3D(model.f_position), model.Get_Heading(),
                                   model.Get_Rotation_X(), model.Get_Rotation_Y()});
  }
}

// Keeps the piece, its game object, its models and a shown marker together; writing Position
// directly would leave the others behind.
void TCombat_Draw_Object::Set_Position(const TVector3& position) {
  Position = position;
  if (TSpace_Object* object = Places_Its_Object() ? Get_Space_Object() : nullptr)
    object->Set_Position(position);
  Model_Set.Set_Position(Piece_To_D3D(position));
  // The marker's Z lies below the piece's by 1.2 radii plus the marker size: with Z 0, radius 10
  // and size 2 it is -14. A hidden marker keeps its old position.
  if (Effect_Marker_Shown)
    Effect_Marker_Position = {position.X, position.Y,
                              position.Z - Radius * 1.2f - Effect_Marker_Size};
}

void TCombat_Draw_Object::Set_Heading(float radians) {
  // The models turn first, and the object then gets the heading read back from the set, so both
  // hold the same value.
  Model_Set.Set_Heading(radians);
  if (TSpace_Object* object = Places_Its_Object() ? Get_Space_Object() : nullptr)
    object->Set_Heading(Model_Set.Get_Heading());
}

float TCombat_Draw_Object::Get_Heading() const {
  return Model_Set.Get_Heading();
}

// Changes state when it fails: without an object or a formation point the piece leaves its
// formation, and x and y become its own position.
bool TCombat_Draw_Object::Get_Formation_Point(float& x, float& y) {
  if (const TSpace_Object* object = Get_Space_Object();
      object && Get_Fleet_Formation_Point(*object, Combat_Is_Arrived_Empire(Owner_Empire), x, y))
    return true;
  In_Formation = Is_Formation_Leader = false;
  x = Position.X;
  y = Position.Y;
  return false;
}

// Answers false in two ways. Without a target, x and y are left untouched; when the target is gone
// or destroyed, the order is dropped and x and y become the piece's own position.
bool TCombat_Draw_Object::Get_Order_Target_Point(float& x, float& y, std::int32_t& target_id) {
  target_id = 0;
  if (Move_Target_Id <= 0) return false;
  const TCombat_Draw_Object* target =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(Move_Target_Id) : nullptr;
  if (target && !target->Is_Destroyed) {
    x = target->Position.X;
    y = target->Position.Y;
    // Only order kinds 1 and 4 pass on the target's id; the others yield just its position.
    if (Move_Order_Kind == 1 || Move_Order_Kind == 4) target_id = Move_Target_Id;
    return true;
  }
  Move_Order_Kind = 0;
  Move_Target_Id = 0;
  x = Position.X;
  y = Position.Y;
  return false;
}

std::int32_t TCombat_Draw_Object::Get_Weapon_Colour() const {
  return std::int32_t(Model_Set.Get_Weapon_Colour());
}

void TCombat_Draw_Object::Transform_Point(const TVector3& point, TVector3& result) const {
  D3DVECTOR out{0, 0, 0};
  Model_Set.Transform_Point(Piece_To_D3D(point), out);
  result = Piece_From_D3D(out);
}

void TCombat_Draw_Object::Transform_Point_B(const TVector3& point, TVector3& result) const {
  D3DVECTOR out{0, 0, 0};
  Model_Set.Transform_Point_B(Piece_To_D3D(point), out);
  result = Piece_From_D3D(out);
}

void TCombat_Draw_Object::List_Model_Textures(std::vector<std::string>& names,
                                              TWordList& kinds) const {
  for (std::int32_t n = 1; n <= Model_Count(); ++n)
    Combat_Presenter().List_Model_Textures(Piece_Id, n, names, kinds);
}

void TCombat_Draw_Object::Assign_Model_Textures(const std::vector<std::string>& names,
                                                const TWordList& numbers) {
  for (std::int32_t n = 1; n <= Model_Count(); ++n)
    Combat_Presenter().Assign_Model_Textures(Piece_Id, n, names, numbers);
}

bool TCombat_Draw_Object::Hit_Test(const TVector3& point, TVector3& contact, double elapsed_ms,
                                   float speed, float radius) const {
  D3DVECTOR touched = Piece_To_D3D(contact);
  // Reach is the distance covered in this step: a speed of 0.0125 over 40 ms is 0.5 before
  // scaling.
  const float reach = Combat_Scale(float(speed * elapsed_ms));
  if (!Model_Set.Hit_Test(Piece_To_D3D(point), touched, reach, radius)) return false;
  contact = Piece_From_D3D(touched);
  return true;
}

bool TCombat_Draw_Object::Hit_Test_B(const TVector3& point, TVector3& contact, double elapsed_ms,
                                     float speed, float radius) const {
  D3DVECTOR touched = Piece_To_D3D(contact);
  const float reach = Combat_Scale(float(speed * elapsed_ms));
  if (!Model_Set.Hit_Test_B(Piece_To_D3D(point), touched, reach, radius)) return false;
  contact = Piece_From_D3D(touched);
  return true;
}

// The count and range summarise the list, so they are reset with it.
void TCombat_Draw_Object::Clear_Weapon_List() {
  Weapons.clear();
  Usable_Weapon_Count = 0;
  Maximum_Range = 0;
}

// The base only records the hit and applies no damage.
void TCombat_Draw_Object::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type,
                                   bool /*replay*/, bool flag_a, bool flag_b,
                                   const TVector3& position, const std::string& text,
                                   float amount) {
  // Leaving before the text is pooled means that a replay, or a combat without a log, adds neither
  // text nor event.
  if (Combat_Replay_Id > 0 || !Combat_Log) return;
  const std::int32_t text_number = Add_Pool_Text(text);
  Combat_Log->Add_Piece_Event(Piece_Id, attacker_id, damage_type, amount, text_number, position,
                              flag_b, flag_a);
}

// Counts height as well, unlike Get_Distance_To.
double TCombat_Draw_Object::Distance_To_Camera(const TScene_Point& eye) const {
  const double dx = double(Position.X) - eye.X, dy = double(Position.Y) - eye.Y,
               dz = double(Position.Z) - eye.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool TCombat_Draw_Object::Is_Movable() const {
  using namespace Combat_Piece_Kind;
  // Lists the fixed types, so a new type code counts as movable until it is added here.
  return !Piece_Type_In(Get_Type_Code(), {Planet, Asteroid, Nebula, Warp_Point, Star,
                                          Ground_Facility, Ground_Mountain, Ground_Building});
}

float TCombat_Draw_Object::Get_Shield_Points() const {
  // The piece's own points count only while it has no game object. Set_Shield_Points makes the
  // same test, so a value is read from where it was written; the two must change together.
  return Get_Space_Object() ? Get_Shields() : m_own_shield_points;
}

void TCombat_Draw_Object::Set_Shield_Points(float points) {
  if (Get_Space_Object())
    Set_Shields(points);
  else
    m_own_shield_points = points;
}

void TCombat_Draw_Object::Change_Quantity(float amount) {
  // A quantity of 3 changed by -5 becomes 0.
  Quantity = std::max(Quantity + amount, 0.0f);
}

std::string Combat_Piece_Kind_Name(std::uint8_t kind) {
  std::string text;
  TCombat_Draw_Object::Get_Piece_Type_Name(kind, text);
  return text;
}

void Combat_Piece_Kind_Help_Topic(std::uint8_t kind, std::int32_t& section, std::int32_t& index) {
  // The icon pair serves as section and index: a ship (4) gives 68 and 1, an unknown kind 0 and 0.
  TCombat_Draw_Object::Get_Piece_Type_Report_Icon(kind, section, index);
}

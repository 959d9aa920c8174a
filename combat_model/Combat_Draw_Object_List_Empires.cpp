// The piece list's empire questions: who is present, whether hostilities
// remain, retreat from the combat area, the per-empire tables, fleet
// groups, the steering sum and the player's selection.
#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "core/Plane_Geometry.h"
#include "empire/CargoItemList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

using TPresence = std::array<std::uint8_t, Combat_Empire_Slots + 1>;  // 0, 1 or 2 per empire
using TPlanet_Row = std::array<bool, Combat_Empire_Slots + 1>;

// Hostilities_Remain and Any_Hostile_Pair_Present skip these kinds, so an empire whose last pieces
// are facilities, mountains or buildings no longer counts as present there.
bool Empires_Is_Ground_Fixture(std::uint8_t type) {
  using namespace Combat_Piece_Kind;
  return type == Ground_Facility || type == Ground_Mountain || type == Ground_Building;
}

bool Empires_Is_Shot(std::uint8_t type) {
  using namespace Combat_Piece_Kind;
  return type == Torpedo || type == Directed_Torpedo || type == Ring_Explosion || type == Beam ||
         type == Bolt || type == Capture_Pod;
}

// With a presence of 2 on either side, a planet both hold ground troops on
// decides: the fight goes on only while one of them brings troop ships.
bool Empires_Fight(int i, int j, const TPresence& presence, const std::vector<TPlanet_Row>& rows,
                   const TPlanet_Row& troop_ships) {
  // The hostility answer is only the starting value. When either presence is 2, a planet with
  // troops of both empires replaces it, even for a hostile pair: with troops of 3 and 5 on one
  // planet and no troop ship on either side, the result is false. Each matching planet gives the
  // same value, so the order of the rows does not matter.
  bool result = Combat_Empires_Hostile(i, j);
  if (presence[std::size_t(i)] == 2 || presence[std::size_t(j)] == 2)
    for (const TPlanet_Row& row : rows)
      if (row[std::size_t(i)] && row[std::size_t(j)])
        result = troop_ships[std::size_t(i)] || troop_ships[std::size_t(j)];
  return result;
}

// Troops harm only a planet; what else a piece may do harms any enemy.
bool Empires_Piece_Can_Harm(const TCombat_Draw_Object& piece) {
  // The tests of the piece's own fields come first, so cargo is looked up only for a piece that
  // has not already answered true.
  if (piece.Usable_Weapon_Count > 0 || piece.Can_Board || piece.Is_Being_Boarded) return true;
  // Only ships are asked for cargo. For other kinds the pointer stays null, and the return below
  // turns that into false.
  const TCargo_Item_List* cargo =
      piece.Get_Type_Code() == Combat_Piece_Kind::Ship ? piece.Get_Cargo() : nullptr;
  return cargo && cargo->Count_Units() > 0 && piece.Can_Launch_Units();
}

// Gives d the length w while keeping its direction: (3, 4, 0) with w 0.5 becomes (0.3, 0.4, 0). A
// zero vector skips the division and stays zero, so a piece standing exactly on the point adds
// nothing.
TVector3 Empires_Scaled_Unit(TVector3 d, float w) {
  const float length = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
  if (length > 0) d = {d.X / length, d.Y / length, d.Z / length};
  return {d.X * w, d.Y * w, d.Z * w};
}

}  // namespace

// The range test has to come first, as it guards the array index against empire numbers outside
// the table.
bool TCombat_Draw_Object_List::Is_Present(std::uint16_t empire) const {
  return Is_Combat_Empire(empire) && m_present[empire];
}

// Rebuilds the flags from the owners now in the list, whereas Is_Present and Get_Presence_Flags
// answer from the stored m_present. The two can therefore differ.
void TCombat_Draw_Object_List::Get_Owner_Flags(TEmpire_Flags& flags) const {
  flags.fill(false);
  for (const auto& piece : m_pieces)
    if (piece && Is_Combat_Empire(piece->Owner_Empire)) flags[piece->Owner_Empire] = true;
}

bool TCombat_Draw_Object_List::Has_Warp_Point() const {
  return std::any_of(m_pieces.begin(), m_pieces.end(), [](const auto& p) {
    return p && p->Get_Type_Code() == Combat_Piece_Kind::Warp_Point;
  });
}

bool TCombat_Draw_Object_List::Has_Base_Ship(std::uint16_t empire) const {
  return std::any_of(m_pieces.begin(), m_pieces.end(), [empire](const auto& p) {
    return p && p->Get_Type_Code() == Combat_Piece_Kind::Ship && p->Owner_Empire == empire &&
           p->Is_Base();
  });
}

// The number is compared without a range test, so asking for empire 0 finds a planet without an
// owner.
bool TCombat_Draw_Object_List::Has_Planet(std::uint16_t empire) const {
  return std::any_of(m_pieces.begin(), m_pieces.end(), [empire](const auto& p) {
    return p && p->Get_Type_Code() == Combat_Piece_Kind::Planet && p->Owner_Empire == empire;
  });
}

// Hostility plays no part here: a friendly empire's piece counts too. Unowned and destroyed pieces
// do not.
bool TCombat_Draw_Object_List::Other_Empire_Present(std::uint16_t empire) const {
  return std::any_of(m_pieces.begin(), m_pieces.end(), [empire](const auto& p) {
    return p && p->Owner_Empire != 0 && p->Owner_Empire != empire && !p->Is_Destroyed;
  });
}

// Only move orders are looked at, not weapon targets. The flags are cleared first, so nothing the
// caller left in them survives.
void TCombat_Draw_Object_List::Get_Attacker_Empires(std::int32_t piece_id,
                                                    TEmpire_Flags& flags) const {
  flags.fill(false);
  for (const auto& piece : m_pieces)
    if (piece && piece->Move_Order_Kind == 2 && piece->Move_Target_Id == piece_id &&
        Is_Combat_Empire(piece->Owner_Empire))
      flags[piece->Owner_Empire] = true;
}

// Works in two passes: the first grades each empire's presence from the pieces, the second asks
// Empires_Fight about the pairs. The second needs the complete rows and troop_ships, so the passes
// cannot be merged. The winner is written only when the result is false; otherwise the caller's
// value stays untouched.
bool TCombat_Draw_Object_List::Hostilities_Remain(std::uint16_t& winner) const {
  TPresence presence{};
  TPlanet_Row troop_ships{};
  std::vector<TPlanet_Row> rows;
  for (std::int32_t n = 1; n <= Count(); ++n) {
    const TCombat_Draw_Object* piece = Get_Piece_Ahead(n);
    if (!piece || Empires_Is_Ground_Fixture(piece->Get_Type_Code())) continue;
    const std::uint16_t owner = piece->Owner_Empire;
    if (piece->Get_Type_Code() == Combat_Piece_Kind::Planet) {
      if (Is_Combat_Empire(owner)) presence[owner] = 2;
      // One row per planet, added even when nobody has troops there; such a row matches no pair in
      // Empires_Fight.
      TPlanet_Row& row = rows.emplace_back();
      for (int k = 1; k <= Combat_Empire_Slots; ++k)
        if (piece->Has_Empire_Troops(std::uint16_t(k))) {
          row[std::size_t(k)] = true;
          // Troops alone make an empire present, but they do not replace a presence already noted.
          // A later ship of that empire still turns the 2 into 1.
          if (presence[std::size_t(k)] == 0) presence[std::size_t(k)] = 2;
        }
    } else if (Is_Combat_Empire(owner)) {
      presence[owner] = 1;
      if (piece->Get_Type_Code() == Combat_Piece_Kind::Ship && piece->Carries_Kind_26)
        troop_ships[owner] = true;
    }
  }
  bool result = false;
  std::uint16_t candidate = 0;
  // Runs over ordered pairs, so each pair is asked in both directions until one fights. Without a
  // fight the candidate ends as the highest present empire number: with 3 and 7 at peace the
  // winner is 7, with nobody present it is 0.
  for (int i = 1; i <= Combat_Empire_Slots && !result; ++i) {
    if (presence[std::size_t(i)] == 0) continue;
    candidate = std::uint16_t(i);
    for (int j = 1; j <= Combat_Empire_Slots && !result; ++j)
      if (j != i && presence[std::size_t(j)] > 0)
        result = Empires_Fight(i, j, presence, rows, troop_ships);
  }
  if (!result) winner = candidate;
  return result;
}

// Looks at owners and hostility alone. Unlike Hostilities_Remain it ignores troops on planets, so
// the two may answer differently for the same pieces.
bool TCombat_Draw_Object_List::Any_Hostile_Pair_Present() const {
  TEmpire_Flags present{};
  for (const auto& piece : m_pieces)
    if (piece && !Empires_Is_Ground_Fixture(piece->Get_Type_Code()) &&
        Is_Combat_Empire(piece->Owner_Empire))
      present[piece->Owner_Empire] = true;
  for (int i = 1; i <= Combat_Empire_Slots; ++i)
    for (int j = 1; j <= Combat_Empire_Slots; ++j)
      if (present[std::size_t(i)] && present[std::size_t(j)] && Combat_Empires_Hostile(i, j))
        return true;
  return false;
}

// Gathers four flags per empire and then looks for an i that can harm a j. Troops are kept apart
// from armed because they matter only against a planet owner: an unarmed empire with troops facing
// a hostile planet gives true, facing only hostile ships gives false.
bool TCombat_Draw_Object_List::Harm_Possible() const {
  TEmpire_Flags present{}, armed{}, troops{}, planets{};
  for (const auto& piece : m_pieces) {
    if (!piece || piece->Is_Destroyed || !Is_Combat_Empire(piece->Owner_Empire)) continue;
    const std::uint16_t owner = piece->Owner_Empire;
    present[owner] = true;
    planets[owner] = planets[owner] || piece->Get_Type_Code() == Combat_Piece_Kind::Planet;
    troops[owner] = troops[owner] || piece->Carries_Kind_26;
    // Once one piece has armed the empire, the costlier piece test is skipped for its remaining
    // pieces.
    if (!armed[owner]) armed[owner] = Empires_Piece_Can_Harm(*piece);
  }
  for (std::size_t i = 1; i <= std::size_t(Combat_Empire_Slots); ++i)
    for (std::size_t j = 1; j <= std::size_t(Combat_Empire_Slots); ++j)
      if (i != j && ((armed[i] && present[j]) || (troops[i] && planets[j])) &&
          (Combat_Empires_Hostile(int(i), int(j)) || Combat_Empires_Hostile(int(j), int(i))))
        return true;
  return false;
}

bool TCombat_Draw_Object_List::Shots_In_Flight() const {
  return std::any_of(m_pieces.begin(), m_pieces.end(),
                     [](const auto& p) { return p && Empires_Is_Shot(p->Get_Type_Code()); });
}

// Starts with everyone barred and lifts the bar for a present empire as soon as one neighbouring
// sector holds no enemy of it. Every early return therefore leaves all empires barred, as does a
// combat with a planet id set.
void TCombat_Draw_Object_List::Compute_Retreat_Barred() {
  m_retreat_barred.Fill(true);
  const bool allowed = !Game_Settings || Game_Settings->Combat_Flag_396;
  if (!allowed || Combat_Planet_Id != 0 || Combat_System_Number <= 0 || Combat_Sector <= 0) return;
  const TSystem* system = System_List ? System_List->Get_System(Combat_System_Number) : nullptr;
  if (!system || !Game_Settings) return;
  const std::int32_t cx = TGame_Settings::Get_Location_X(Combat_Sector);
  const std::int32_t cy = TGame_Settings::Get_Location_Y(Combat_Sector);
  for (std::int32_t dy = -1; dy <= 1; ++dy)
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
      const std::int32_t x = cx + dx, y = cy + dy;
      // Sectors beyond the edge of the system area offer no way out, so a combat at the edge has
      // fewer sectors to retreat to.
      if (!Game_Settings->Is_In_System_Area(x, y) ||
          !Game_Settings->Is_Neighbour_Sector(cx, cy, x, y))
        continue;
      const std::int32_t location = TGame_Settings::Make_Location(x, y);
      // The Get test spares the sector query for an empire already let through by an earlier
      // neighbour. One free sector is enough, and a later occupied one does not bar the empire
      // again.
      for (int e = 1; e <= Combat_Empire_Slots; ++e)
        if (Is_Present(std::uint16_t(e)) && m_retreat_barred.Get(e) &&
            !system->Is_Enemy_In_Sector(location, e, false))
          m_retreat_barred.Set(e, false);
    }
}

bool TCombat_Draw_Object_List::Is_Retreat_Barred(std::uint16_t empire) const {
  return m_retreat_barred.Get(empire);
}

void TCombat_Draw_Object_List::Set_Retreat_Barred(std::uint16_t empire, bool barred) {
  m_retreat_barred.Set(empire, barred);
}

// Moves pieces beyond the combat area from m_pieces to m_retreated, which then owns them. The
// objects stay alive for Move_Retreated_Objects and the look-ups of retreated pieces.
void TCombat_Draw_Object_List::Remove_Retreated_Pieces() {
  const float radius = Combat_Area_Radius();
  bool any = false;
  // The distance first: the retreat test asks the game object.
  for (std::int32_t n = 1; n <= Count(); ++n) {
    std::unique_ptr<TCombat_Draw_Object>& piece = m_pieces[std::size_t(n) - 1];
    // The look-up returns null for an empty slot, and this test must come before any use of piece,
    // because slots emptied earlier in the pass stay in place.
    if (!Get_Piece_Ahead(n, Ahead_Owner) || piece->Is_Destroyed || piece->Owner_Empire == 0)
      continue;
    const float x = piece->Position.X, y = piece->Position.Y;
    const float d = std::sqrt(x * x + y * y);
    // Written as a negated comparison so that a position that is not a number is skipped too. Past
    // this line d is greater than the radius, so the divisions by d below are sound for any radius
    // from 0 up.
    if (!(d > radius) || !piece->Can_Retreat()) continue;
    if (!Combat_Is_View_Only && Combat_Replay_Id == 0 && piece->Is_Formation_Leader) {
      // The exit lies on the leader's bearing at twice the radius, so the group heads out past the
      // edge after it. With radius 100 and the leader at (90, 120), d is 150 and the exit is (120,
      // 160).
      const TVector3 exit{x / d * 2 * radius, y / d * 2 * radius, 0};
      // Has to run before the move below, which leaves piece null. Live combats only: a view or a
      // replay gives no new orders here.
      Send_Group_To_Point(piece->Owner_Empire, piece->Get_Fleet_Id(), exit,
                          piece->Get_Fleet_Group());
    }
    m_retreated.push_back(std::move(piece));
    any = true;
  }
  // Compacting waits until the pass is over, because closing the gaps inside the loop would shift
  // the slots under n and skip pieces.
  if (any) Compact();
}

// Sends each retreated piece's game object to the neighbouring sector without enemies that lies
// nearest to where the piece left. It reads m_retreated, so Remove_Retreated_Pieces has to have
// run first.
void TCombat_Draw_Object_List::Move_Retreated_Objects() {
  if (!Game_Settings || !System_List) return;
  const float radius = Combat_Area_Radius();
  // Units of one unit group share its game object, which moves once.
  std::vector<std::int32_t> moved;
  for (const auto& piece : m_retreated) {
    TSpace_Object* object = piece ? piece->Get_Space_Object() : nullptr;
    const TSystem* system = object ? System_List->Get_System(object->System) : nullptr;
    if (!system || std::find(moved.begin(), moved.end(), object->Id) != moved.end()) continue;
    const std::int32_t cx = TGame_Settings::Get_Location_X(object->Sector);
    const std::int32_t cy = TGame_Settings::Get_Location_Y(object->Sector);
    float best = 100000000.0f;
    std::int32_t best_location = 0;
    for (std::int32_t dy = -1; dy <= 1; ++dy)
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        const std::int32_t x = cx + dx, y = cy + dy;
        if (!Game_Settings->Is_In_System_Area(x, y) ||
            !Game_Settings->Is_Neighbour_Sector(cx, cy, x, y))
          continue;
        const std::int32_t location = TGame_Settings::Make_Location(x, y);
        if (system->Is_Enemy_In_Sector(location, piece->Owner_Empire, false)) continue;
        // Measures from the piece to a point one radius along each axis toward that neighbour.
        // With radius 100 and a piece at (110, 5), the neighbour at dx 1, dy 0 is about 11 away
        // and the one at dx 1, dy 1 about 96, so the first wins.
        const float ex = piece->Position.X - float(dx) * radius;
        const float ey = piece->Position.Y - float(dy) * radius;
        const float distance = std::sqrt(ex * ex + ey * ey);
        if (distance < best) {
          best = distance;
          best_location = location;
        }
      }
    // With no free neighbour the object stays where it is. Its id is not noted as moved, so
    // another piece of the same object may still try from its own position.
    if (best_location == 0) continue;
    // The old position is copied before Set_Location changes it; the heading below is the
    // direction from old to new.
    const TVector3 from = object->Position;
    object->Set_Location(object->System, best_location, false);
    moved.push_back(object->Id);
    object->Heading = float(Angle_To_Point(from.X, from.Y, object->Position.X, object->Position.Y));
    object->Clear_Local_Movement();
    object->Clear_Movement();
    if (TOrders_List* orders = object->Get_Orders()) orders->Clear();
  }
}

// Recomputes the tables from scratch, so it can be called repeatedly during a combat. The start
// counts are the exception: they are reset and counted only with count_start, and otherwise keep
// their earlier values.
void TCombat_Draw_Object_List::Compute_Empire_Tables(bool count_start) {
  Combat_Empire_Piece_Count.Fill(0);
  Combat_Empire_Enemy_Weight.Fill(0);
  Combat_Empire_Strength.Fill(0);
  Combat_Empire_Base_Id.Fill(0);
  Combat_Empire_Planet_Id.Fill(0);
  if (count_start) Combat_Empire_Start_Count.Fill(0);
  for (std::int32_t n = 1; n <= Count(); ++n) {
    const TCombat_Draw_Object* piece = Get_Piece_Ahead(n);
    if (!piece || piece->Owner_Empire == 0) continue;
    const int e = piece->Owner_Empire;
    if (count_start) Combat_Empire_Start_Count.Add(e, 1);
    Combat_Empire_Piece_Count.Add(e, 1);
    // A piece without weapons weighs 0: it raises the piece count but not the strength.
    const float w = piece->Weapon_Count() != 0 ? piece->Get_Total_Hit_Points() : 0;
    Combat_Empire_Strength.Add(e, w);
    for (int j = 1; j <= Combat_Empire_Slots; ++j)
      if (m_present[std::size_t(j)] && !Combat_Empires_Friendly(j, e) && j != e)
        Combat_Empire_Enemy_Weight.Add(e, w);
    // A later piece overwrites an earlier one, and the list is in ascending id order, so the
    // planet and base tables end with the highest matching id.
    if (piece->Get_Type_Code() == Combat_Piece_Kind::Planet)
      Combat_Empire_Planet_Id.Set(e, piece->Piece_Id);
    if (piece->Get_Type_Code() == Combat_Piece_Kind::Ship && piece->Is_Base())
      Combat_Empire_Base_Id.Set(e, piece->Piece_Id);
  }
}

// With whole_fleet the whole fleet of that owner leaves formation, with same_position only the
// pieces of the same group, and with neither flag nothing happens. The piece itself is released as
// well when it is in the list.
void TCombat_Draw_Object_List::Release_Fleet_Group(const TCombat_Draw_Object& piece,
                                                   bool same_position, bool whole_fleet) {
  const std::int32_t fleet = piece.Get_Fleet_Id(), group = piece.Get_Fleet_Group();
  for (const auto& other : m_pieces) {
    if (!other || other->Owner_Empire != piece.Owner_Empire || other->Get_Fleet_Id() != fleet)
      continue;
    if (whole_fleet || (same_position && other->Get_Fleet_Group() == group))
      other->Set_In_Formation(false);
  }
}

// Only pieces still in formation are redirected, so those already released keep their own orders.
// Each one leaves the formation and holds at the point instead.
void TCombat_Draw_Object_List::Send_Group_To_Point(std::uint16_t empire, std::int32_t fleet,
                                                   const TVector3& point, std::int32_t position) {
  for (const auto& piece : m_pieces)
    if (piece && piece->In_Formation && piece->Owner_Empire == empire &&
        piece->Get_Fleet_Id() == fleet && piece->Get_Fleet_Group() == position) {
      piece->Set_In_Formation(false);
      piece->Set_Hold_Point(point);
    }
}

// Adds one vector per owned piece: hostile pieces push away from the point, others pull or push
// depending on the flags. Example with toward and plain, point at the origin: an enemy at (3, 4,
// 0) gives (-0.18, -0.24, 0), a friend at (0, 10, 0) gives (0, 0.5, 0), in sum (-0.18, 0.26, 0).
void TCombat_Draw_Object_List::Sum_Steering_Vector(std::uint16_t empire, const TVector3& point,
                                                   bool toward, bool plain,
                                                   TVector3& vector) const {
  vector = {};
  for (std::int32_t n = 1; n <= Count(); ++n) {
    const TCombat_Draw_Object* q = Get_Piece_Ahead(n, Ahead_Owner);
    if (!q || q->Owner_Empire == 0) continue;
    const TVector3& p = q->Position;
    TVector3 d;
    if (Combat_Empires_Hostile(q->Owner_Empire, empire)) {
      d = {point.X - p.X, point.Y - p.Y, point.Z - p.Z};
      // Without plain the full difference is kept, so its length grows with the enemy's distance.
      if (plain) d = Empires_Scaled_Unit(d, 0.3f);
    } else {
      // Points at the piece when toward or plain is set, away from it otherwise. When both are
      // set, toward decides the weight below.
      d = toward || plain ? TVector3{p.X - point.X, p.Y - point.Y, p.Z - point.Z}
                          : TVector3{point.X - p.X, point.Y - p.Y, point.Z - p.Z};
      float w = 0.1f;
      if (toward)
        w = 0.5f;
      else if (plain)
        w = q->Target_Class >= 1 && q->Target_Class <= 9 ? 1.0f : 0.0f;
      d = Empires_Scaled_Unit(d, w);
    }
    vector = {vector.X + d.X, vector.Y + d.Y, vector.Z + d.Z};
  }
}

void TCombat_Draw_Object_List::Deselect_All() {
  for (const auto& piece : m_pieces)
    if (piece) piece->Set_Selected(false);
}

void TCombat_Draw_Object_List::Get_Selected_Ids(std::vector<std::int32_t>& ids) const {
  ids.clear();
  for (const auto& piece : m_pieces)
    if (piece && piece->Selected) ids.push_back(piece->Piece_Id);
}

std::int32_t TCombat_Draw_Object_List::Get_First_Selected_Id() const {
  for (const auto& piece : m_pieces)
    if (piece && piece->Selected) return piece->Piece_Id;
  return 0;
}

// The pointers are borrowed from the list, which keeps ownership, so they must not be kept across
// a deletion of pieces.
std::vector<TCombat_Draw_Object*> Combat_Selected_Pieces() {
  std::vector<TCombat_Draw_Object*> pieces;
  if (!Combat_Draw_Object_List) return pieces;
  std::vector<std::int32_t> ids;
  Combat_Draw_Object_List->Get_Selected_Ids(ids);
  for (const std::int32_t id : ids)
    if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(id))
      pieces.push_back(piece);
  return pieces;
}

bool Combat_Has_Selection() {
  return Combat_Draw_Object_List && Combat_Draw_Object_List->Get_First_Selected_Id() > 0;
}

std::uint16_t TCombat_Draw_Object_List::Get_First_Selected_Empire() const {
  for (const auto& piece : m_pieces)
    if (piece && piece->Selected) return piece->Owner_Empire;
  return 0;
}

// A sum does not depend on order: pieces 10 and 12 of empire 3 give 28. It is 64 bits wide because
// two ids near Largest_Piece_Id already exceed 32 signed bits.
std::int64_t TCombat_Draw_Object_List::Get_Selection_Signature() const {
  std::int64_t sum = 0;
  for (const auto& piece : m_pieces)
    if (piece && piece->Selected) sum += std::int64_t(piece->Piece_Id) + piece->Owner_Empire;
  return sum;
}

// Selects pieces of a single empire, the one with the most candidates in the rectangle. The old
// selection is dropped first, so a rectangle without candidates leaves nothing selected. The
// corners may come in any order.
void TCombat_Draw_Object_List::Select_In_Rect(const TVector3& corner_1, const TVector3& corner_2) {
  const float x0 = std::min(corner_1.X, corner_2.X), x1 = std::max(corner_1.X, corner_2.X);
  const float y0 = std::min(corner_1.Y, corner_2.Y), y1 = std::max(corner_1.Y, corner_2.Y);
  Deselect_All();
  // Used for both the counting and the selecting pass, so that the pieces selected are exactly
  // those counted.
  auto candidate = [&](const TCombat_Draw_Object& p) {
    const std::uint8_t type = p.Get_Type_Code();
    return p.Selectable && p.Shown && p.Position.X >= x0 && p.Position.X <= x1 &&
           p.Position.Y >= y0 && p.Position.Y <= y1 && type != Combat_Piece_Kind::Ground_Building &&
           type != Combat_Piece_Kind::Ground_Facility;
  };
  std::array<std::int32_t, Combat_Empire_Slots + 1> counts{};
  for (const auto& piece : m_pieces)
    if (piece && candidate(*piece) && Is_Combat_Empire(piece->Owner_Empire))
      ++counts[piece->Owner_Empire];
  // Slot 0 stays at zero and serves as the starting value to beat. The strict comparison gives a
  // tie to the lower number: three pieces each for empires 4 and 9 choose 4.
  std::uint16_t chosen = 0;
  for (int e = 1; e <= Combat_Empire_Slots; ++e)
    if (counts[std::size_t(e)] > counts[chosen]) chosen = std::uint16_t(e);
  if (chosen == 0) return;
  for (const auto& piece : m_pieces)
    if (piece && candidate(*piece) && piece->Owner_Empire == chosen) piece->Set_Selected(true);
}

// Each further piece moves the point halfway toward itself, so later pieces in the list weigh more
// than in a mean: X values 0, 10 and 20 give 0, 5 and then 12.5. Z is always set to 0, and without
// a selection the result is the origin.
void TCombat_Draw_Object_List::Get_Selection_Centre(TVector3& point) const {
  point = {};
  bool first = true;
  for (const auto& piece : m_pieces) {
    if (!piece || !piece->Selected) continue;
    const TVector3& p = piece->Position;
    if (first)
      point = p;
    else
      point = {p.X + (point.X - p.X) * 0.5f, p.Y + (point.Y - p.Y) * 0.5f,
               p.Z + (point.Z - p.Z) * 0.5f};
    first = false;
  }
  point.Z = 0;
}

void TCombat_Draw_Object_List::Draw_Selection_Markers(std::int32_t effect, float scale) const {
  for (const auto& piece : m_pieces)
    if (piece && piece->Selected)
      Combat_Presenter().Draw_Effect(effect, piece->Position, piece->Get_Radius() * scale);
}

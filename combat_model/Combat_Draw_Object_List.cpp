// The piece list's pieces: adding in id order and finding by binary search,
// queued deletion, the combat step with its warp arrivals and its index of
// possible targets, warp records and the space collision map's filling.
#include "combat_model/Combat_Draw_Object_List.h"

#include <algorithm>
#include <cmath>

#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Path_Search.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

std::unique_ptr<TCombat_Draw_Object_List> Combat_Draw_Object_List;

namespace {

// Stands in for the interval between warp arrivals when there are no game settings.
constexpr std::int32_t List_Default_Warp_Interval = 4000;
// Strength of the hit given to a piece whose warp record asks for one on arrival.
constexpr float List_Arrival_Hit = 100000.0f;
constexpr float List_Cell_Round_Up = 0.9999f;
constexpr int List_Step_Debug_Flag = 14;
constexpr int List_Deletion_Text = 2;

// The kinds that take up cells in the space collision map. Other kinds, such as nebulae, are left
// off it.
bool List_Is_Solid(std::uint8_t type) {
  using namespace Combat_Piece_Kind;
  return type == Planet || type == Asteroid || type == Ship || type == Star || type == Unit;
}

std::int32_t List_Cell_Bound(float v, std::int32_t cell_size, std::int32_t origin) {
  return std::int32_t(std::trunc(v / float(cell_size) - float(origin) - 1 + List_Cell_Round_Up));
}

}  // namespace

// Makes this list the current scene as soon as it exists. The collision maps are not created here;
// Clear allows for their absence.
TCombat_Draw_Object_List::TCombat_Draw_Object_List() {
  Combat_Scene_Objects = this;
  Clear();
}

TCombat_Draw_Object_List::~TCombat_Draw_Object_List() {
  Clear();
  // Another list may have registered itself in the meantime, and its pointer must stay.
  if (Combat_Scene_Objects == this) Combat_Scene_Objects = nullptr;
}

// Ids run from 1 to Largest_Piece_Id and then start again at 1. After that a new id can be smaller
// than those in the list, a case Add_Piece handles by searching for the place.
std::int32_t TCombat_Draw_Object_List::Next_Piece_Id() {
  if (Last_Piece_Id > Largest_Piece_Id - 1) Last_Piece_Id = 0;
  return ++Last_Piece_Id;
}

// Takes ownership of the piece and keeps the list in rising id order, on which the binary search
// depends. An id below 1 asks for a new one. The id actually used is returned.
std::int32_t TCombat_Draw_Object_List::Add_Piece(std::unique_ptr<TCombat_Draw_Object> piece,
                                                 std::int32_t id,
                                                 std::int32_t warp_point_object_id) {
  if (id < 1) id = Next_Piece_Id();
  // Usually the new id is the largest and goes to the end without a search. Otherwise it goes
  // before the first larger id: with 3, 5, 9 in the list, 7 goes before 9. An equal id ends up
  // after the one already there.
  auto place = m_pieces.end();
  if (m_pieces.empty() || !m_pieces.back() || m_pieces.back()->Piece_Id >= id)
    place = std::find_if(m_pieces.begin(), m_pieces.end(),
                         [id](const auto& p) { return p && p->Piece_Id > id; });
  piece->Set_Piece_Id(id);
  // Counts the items as they are at the time of adding. Deleting queued pieces does not lower this
  // total; Clear sets it back to 0.
  m_draw_item_total += piece->Count_Draw_Items() + 1;
  if (piece->Owner_Empire != 0 && Is_Combat_Empire(piece->Owner_Empire))
    m_present[piece->Owner_Empire] = true;
  // Appending leaves the positions of the other pieces as they were. An insertion further up
  // shifts them, so an open candidate index must be built again.
  if (place != m_pieces.end()) ++m_changes;
  // The ids mirror the pieces position by position. This has to come before the insertion into
  // m_pieces, which makes the iterator place invalid.
  m_ids.insert(m_ids.begin() + (place - m_pieces.begin()), id);
  TCombat_Draw_Object& added = **m_pieces.insert(place, std::move(piece));
  // A piece coming through a warp point is in the list from the start but marked as removed, so
  // Timer_Step passes over it until Arrive_Due_Warp_Pieces brings it in.
  if (warp_point_object_id >= 1) {
    Schedule_Warp_Arrival(id, warp_point_object_id);
    added.Set_Removed(true);
  }
  return id;
}

// Positions count from 1. An index out of range and an emptied slot both give null.
TCombat_Draw_Object* TCombat_Draw_Object_List::Get_Piece(std::int32_t index) const {
  return index >= 1 && index <= Count() ? m_pieces[std::size_t(index) - 1].get() : nullptr;
}

TCombat_Draw_Object* TCombat_Draw_Object_List::Find_Linear(std::int32_t id) const {
  for (const auto& piece : m_pieces)
    if (piece && piece->Piece_Id == id) return piece.get();
  return nullptr;
}

// The search reads the ids kept beside the pieces, so that it touches only
// the piece it finds.
TCombat_Draw_Object* TCombat_Draw_Object_List::Get_Piece_By_Id(std::int32_t id) const {
  // A binary search that tolerates emptied slots, which exist between the reset of a piece and
  // Compact. The id of such a slot is still in m_ids, so filled has to be asked before an id is
  // trusted. For id 9 among 2, 4, 7, 9, 12 the middle is first position 3 with 7, then position 4,
  // which is the match.
  if (m_pieces.empty()) return nullptr;
  const auto filled = [this](std::int32_t index) { return bool(m_pieces[std::size_t(index) - 1]); };
  const auto id_at = [this](std::int32_t index) { return m_ids[std::size_t(index) - 1]; };
  // With a single slot that is empty, this returns its null pointer.
  if (Count() == 1 && (!filled(1) || id_at(1) == id)) return m_pieces.front().get();
  // With an empty slot at either end, or a last id below the first, the order cannot be relied on,
  // so the pieces are searched one by one.
  if (!filled(1) || !filled(Count()) || id_at(Count()) < id_at(1)) return Find_Linear(id);
  std::int32_t low = 1, high = Count();
  while (low <= high) {
    const std::int32_t middle = low + (high - low) / 2;
    // An empty middle does not tell which half to take. The piece at low is checked and low moves
    // up by one, which shifts the middle step by step past the gap. If slot 3 of the example above
    // is empty, low goes from 1 to 3 and the middle then becomes 4.
    if (!filled(middle)) {
      if (filled(low) && id_at(low) == id) return Get_Piece(low);
      ++low;
    } else if (id_at(middle) == id) {
      return Get_Piece(middle);
    } else if (id_at(middle) > id) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return nullptr;
}

// Several pieces can carry the same object id; the last one in the list is returned.
TCombat_Draw_Object* TCombat_Draw_Object_List::Find_Piece_By_Object_Id(
    std::int32_t object_id) const {
  TCombat_Draw_Object* found = nullptr;
  for (const auto& piece : m_pieces)
    if (piece && piece->Object_Id == object_id) found = piece.get();
  return found;
}

TCombat_Draw_Object* TCombat_Draw_Object_List::Get_Retreated_Piece(std::int32_t index) const {
  return index >= 1 && index <= Retreated_Count() ? m_retreated[std::size_t(index) - 1].get()
                                                  : nullptr;
}

TCombat_Draw_Object* TCombat_Draw_Object_List::Get_Retreated_Piece_By_Id(std::int32_t id) const {
  TCombat_Draw_Object* found = nullptr;
  for (const auto& piece : m_retreated)
    if (piece && piece->Piece_Id == id) found = piece.get();
  return found;
}

// The piece stays in the list and can still be found until Delete_All_Queued_Objects runs, so
// pieces can be queued in the middle of a step. The removal is logged only outside a replay.
void TCombat_Draw_Object_List::Queue_Delete(std::int32_t piece_id) {
  if (Combat_Replay_Id == 0 && Combat_Log) Combat_Log->Add_Piece_Removed(piece_id);
  m_delete_queue.push_back(piece_id);
}

// Closes the gaps and keeps the order, moving pieces and ids together: slots 1, empty, 3 become 1,
// 3. As long as no gap has been met, a pointer is moved onto itself, which a unique_ptr survives
// because it releases before it resets.
void TCombat_Draw_Object_List::Compact() {
  std::size_t kept = 0;
  for (std::size_t n = 0; n < m_pieces.size(); ++n) {
    if (!m_pieces[n]) continue;
    m_pieces[kept] = std::move(m_pieces[n]);
    m_ids[kept] = m_ids[n];
    ++kept;
  }
  m_pieces.resize(kept);
  m_ids.resize(kept);
  ++m_changes;
}

void TCombat_Draw_Object_List::Delete_All_Queued_Objects() {
  // A nested call must not sort or clear the queue while the outer pass is still searching it.
  if (m_deleting) return;
  m_deleting = true;
  Combat_Debug_Line(
      List_Step_Debug_Flag,
      "TCombat_Draw_Object_List.Delete_All_Queued_Objects - " +
          std::to_string(m_delete_queue.size()) + " " +
          (Main_Strings ? Main_Strings->Get_Text(Sec::Combat_DrawList, List_Deletion_Text)
                        : std::string()));
  // One pass over the pieces against the sorted queue: a busy combat
  // queues hundreds of shots and explosions among thousands of pieces.
  std::sort(m_delete_queue.begin(), m_delete_queue.end());
  bool any = false;
  // Slots are only emptied here and closed up once afterwards, so positions stay fixed during the
  // pass and the remaining pieces are moved a single time.
  for (std::size_t n = 0; n < m_pieces.size(); ++n)
    if (m_pieces[n] && std::binary_search(m_delete_queue.begin(), m_delete_queue.end(), m_ids[n])) {
      m_pieces[n].reset();
      any = true;
    }
  if (any) Compact();
  m_delete_queue.clear();
  m_deleting = false;
}

// The change count is raised as well, so that an index of possible targets built from the old
// state is not used any further.
void TCombat_Draw_Object_List::Refresh_Object_Pointers() {
  ++m_changes;
  for (const auto& piece : m_pieces)
    if (piece) piece->Refresh_Space_Object();
}

void TCombat_Draw_Object_List::Render_Piece(std::int32_t index) {
  if (TCombat_Draw_Object* piece = Get_Piece(index)) piece->Render();
}

// The count is read anew in every round, so pieces appended during the pass are moved in the same
// frame, unlike in Timer_Step.
void TCombat_Draw_Object_List::FrameMove() {
  for (std::int32_t n = 1; n <= Count(); ++n)
    if (TCombat_Draw_Object* piece = Get_Piece_Ahead(n)) piece->Frame_Move();
}

// One combat step. The collision map and the index of possible targets are prepared first because
// the pieces may consult them while they act. Arrivals and retreats come after the loop, so a
// piece that arrives by warp takes its first step in the next call.
void TCombat_Draw_Object_List::Timer_Step(double ms) {
  // Only space combat rebuilds its map here; the ground map has its own method.
  if (Combat_Planet_Id < 1) Compute_Collision_Map();
  Open_Candidate_Index();
  // Fixed before the loop so that pieces appended during the step, such as new shots, wait for the
  // next one. The second condition in the loop covers a list that has become shorter.
  const std::int32_t count = Count();
  for (std::int32_t n = 1; n <= count && n <= Count(); ++n) {
    TCombat_Draw_Object* piece = Get_Piece_Ahead(n, Ahead_Removed);
    if (piece && !piece->Is_Removed) piece->Timer_Step(ms);
  }
  Close_Candidate_Index();
  Arrive_Due_Warp_Pieces();
  Remove_Retreated_Pieces();
}

void TCombat_Draw_Object_List::Open_Candidate_Index() {
  m_candidates.Build(*this, m_changes);
  m_candidates_open = true;
}

void TCombat_Draw_Object_List::Close_Candidate_Index() {
  m_candidates.Clear();
  m_candidates_open = false;
}

// Answers only while Timer_Step has the index open. A result of false means that there is no index
// and picks was not touched, not that there are no targets.
bool TCombat_Draw_Object_List::Possible_Targets(std::uint16_t owner,
                                                const std::vector<std::uint8_t>& targetable,
                                                std::vector<TCandidate_Pick>& picks) {
  if (!m_candidates_open) return false;
  // The list may have changed since the index was built, even within the same step; the stored
  // change count shows it.
  if (m_candidates.Changes() != m_changes) m_candidates.Build(*this, m_changes);
  m_candidates.Collect(*this, owner, targetable, picks);
  return true;
}

void TCombat_Draw_Object_List::Arrive_Due_Warp_Pieces() {
  // Arrival times are in hundreds of time stamp units: a record with 4000 falls due when
  // Combat_Time_Stamp reaches 400000.
  const std::int32_t elapsed = Combat_Time_Stamp / 100;
  for (TWarp_Point_Object& record : m_warp_records) {
    if (record.Piece_Id <= 0 || !record.Pending_Arrival || elapsed < record.Arrival_Time) continue;
    const TCombat_Draw_Object* warp_point = Find_Piece_By_Object_Id(record.Object_Id);
    TCombat_Draw_Object* piece = Get_Piece_By_Id(record.Piece_Id);
    if (warp_point && piece) {
      const TVector3& at = warp_point->Position;
      // The position is set before the piece is brought back and before the log entry, so the log
      // holds the place of arrival.
      piece->Set_Position({at.X + record.Offset.X, at.Y + record.Offset.Y, at.Z + record.Offset.Z});
      piece->Set_Removed(false);
      piece->Start_Warp_Effect(2);
      if (Combat_Replay_Id == 0 && Combat_Log)
        Combat_Log->Add_Warp_Arrival(piece->Piece_Id, piece->Position);
      if (record.Hit_On_Arrival)
        piece->Take_Hit(0, 0, false, false, false, {}, std::string(), List_Arrival_Hit);
    }
    // A used record is blanked rather than erased, because the loop is still running over the
    // vector. This also happens when the warp point or the piece is gone, so such an arrival is
    // not tried again.
    record = TWarp_Point_Object{};
  }
}

// Empties the list for a new combat. The collision maps are emptied but stay allocated, and the
// change count rises because earlier positions no longer mean anything.
void TCombat_Draw_Object_List::Clear() {
  Close_Candidate_Index();
  ++m_changes;
  m_pieces.clear();
  m_ids.clear();
  m_retreated.clear();
  m_warp_records.clear();
  m_delete_queue.clear();
  m_present.fill(false);
  m_draw_item_total = 0;
  if (m_space_map) m_space_map->Clear();
  if (m_ground_map) m_ground_map->Reset();
}

void TCombat_Draw_Object_List::Schedule_Warp_Arrival(std::int32_t piece_id,
                                                     std::int32_t warp_point_object_id) {
  // Arrivals are spaced out: each scheduled piece is due one interval after the one before.
  // Starting from 0 with an interval of 4000, the first gets 4000 and the second 8000.
  Warp_Arrival_Time += Game_Settings ? Game_Settings->Combat_Map_Limit : List_Default_Warp_Interval;
  TWarp_Point_Object record;
  record.Piece_Id = piece_id;
  record.Object_Id = warp_point_object_id;
  record.Pending_Arrival = true;
  record.Arrival_Time = Warp_Arrival_Time;
  m_warp_records.push_back(record);
}

// Only notes which piece left through which warp point. The space object itself is moved later by
// Move_Warp_Departed_Objects.
void TCombat_Draw_Object_List::Record_Warp_Departure(std::int32_t piece_id,
                                                     std::int32_t warp_point_object_id,
                                                     const TVector3& position) {
  TWarp_Point_Object record;
  record.Piece_Id = piece_id;
  record.Object_Id = warp_point_object_id;
  record.Departed = true;
  m_warp_records.push_back(record);
  if (Combat_Replay_Id == 0 && Combat_Log) Combat_Log->Add_Warp_Departure(piece_id, position);
}

std::int32_t TCombat_Draw_Object_List::Count_Pending_Arrivals() const {
  return std::int32_t(std::count_if(m_warp_records.begin(), m_warp_records.end(),
                                    [](const TWarp_Point_Object& r) { return r.Pending_Arrival; }));
}

void TCombat_Draw_Object_List::Get_Warp_Records(std::int32_t& count,
                                                TWarp_Point_Object_Array& records) const {
  records = m_warp_records;
  count = std::int32_t(records.size());
}

void TCombat_Draw_Object_List::Set_Warp_Records(std::int32_t count,
                                                const TWarp_Point_Object_Array& records) {
  // The count is held between 0 and the number of records given: 5 with 3 records takes 3, and -1
  // takes none.
  const std::size_t n = std::min(std::size_t(std::max(count, 0)), records.size());
  m_warp_records.assign(records.begin(), records.begin() + std::ptrdiff_t(n));
}

// Sends the space object of each departed piece to the system and sector on the other side of its
// warp point. Records whose object or warp point cannot be found are passed over.
void TCombat_Draw_Object_List::Move_Warp_Departed_Objects() {
  if (!Space_Object_List) return;
  for (const TWarp_Point_Object& record : m_warp_records) {
    if (!record.Departed) continue;
    const TCombat_Draw_Object* piece = Get_Piece_By_Id(record.Piece_Id);
    // A piece that left may already have been taken out of the active list, so the retreated ones
    // are searched too.
    if (!piece) piece = Get_Retreated_Piece_By_Id(record.Piece_Id);
    TSpace_Object* object = piece ? piece->Get_Space_Object() : nullptr;
    const TSpace_Object* warp_point = Space_Object_List->Get_Object_By_ID(record.Object_Id);
    if (object && warp_point)
      object->Set_Location(warp_point->Get_Warp_Destination_System(),
                           warp_point->Get_Warp_Destination_Sector(), false);
  }
}

// Replaces any earlier map with a new one. Until this has been called, the methods that fill the
// space map return without doing anything.
void TCombat_Draw_Object_List::Create_Space_Collision_Map() {
  m_space_map = std::make_unique<TCombat_Space_Collision_Map>();
}

void TCombat_Draw_Object_List::Create_Ground_Collision_Map() {
  m_ground_map = std::make_unique<TCombat_Ground_Collision_Map>();
}

// Enters the piece in each cell touched by the square around it. With cell size 10 and origin -5,
// a piece at X 12 with radius 4 reaches from 8 to 16 and takes columns 5 and 6.
void TCombat_Draw_Object_List::Mark_Piece_On_Map(const TCombat_Draw_Object& piece) {
  if (!m_space_map) return;
  TCombat_Space_Collision_Map& map = *m_space_map;
  const float r = piece.Get_Radius();
  std::int32_t x0 = List_Cell_Bound(piece.Position.X - r, map.Cell_Width, map.Origin_Column);
  std::int32_t y0 = List_Cell_Bound(piece.Position.Y - r, map.Cell_Height, map.Origin_Row);
  std::int32_t x1 = List_Cell_Bound(piece.Position.X + r, map.Cell_Width, map.Origin_Column);
  std::int32_t y1 = List_Cell_Bound(piece.Position.Y + r, map.Cell_Height, map.Origin_Row);
  // Clamping both corners keeps the indexes inside the map; a piece beyond the edge is entered in
  // the border cells.
  map.Clamp_Cell(x0, y0);
  map.Clamp_Cell(x1, y1);
  for (std::int32_t c = x0; c <= x1; ++c)
    for (std::int32_t row = y0; row <= y1; ++row) map.Add_Piece(c, row, piece.Piece_Id);
}

// Builds the map from scratch, so cells that a piece has left since the last step do not keep its
// id.
void TCombat_Draw_Object_List::Compute_Collision_Map() {
  if (!m_space_map) return;
  m_space_map->Clear();
  Combat_Debug_Line(List_Step_Debug_Flag, "Compute_Collision_Map - Post Clear Array");
  for (std::int32_t n = 1; n <= Count(); ++n) {
    const TCombat_Draw_Object* piece = Get_Piece_Ahead(n);
    if (piece && piece->Shown && List_Is_Solid(piece->Get_Type_Code()) && piece->Is_Active())
      Mark_Piece_On_Map(*piece);
  }
  Combat_Debug_Line(List_Step_Debug_Flag, "Compute_Collision_Map - End");
}

// Marks the cells under the ground units that are shown and selectable; other kinds of piece do
// not block cells here.
void TCombat_Draw_Object_List::Compute_Ground_Collision_Map() {
  if (!m_ground_map) return;
  TCombat_Ground_Collision_Map& map = *m_ground_map;
  Combat_Debug_Line(List_Step_Debug_Flag, "Compute_Collision_Map - Start");
  map.Begin_Rebuild();
  Combat_Debug_Line(List_Step_Debug_Flag, "Compute_Collision_Map - Post Clear Array");
  const float width = Game_Settings ? Game_Settings->Ground_Cell_Width : 10.0f;
  const float depth = Game_Settings ? Game_Settings->Ground_Cell_Depth : 10.0f;
  for (const auto& piece : m_pieces) {
    if (!piece || !piece->Shown || !piece->Selectable ||
        piece->Get_Type_Code() != Combat_Piece_Kind::Ground_Unit)
      continue;
    float r = piece->Get_Radius();
    // Holds a large unit to just under half a cell: with a width of 10 the radius becomes 4.9, and
    // a square 9.8 wide covers at most two columns. The negated comparison also catches a radius
    // that is not a number.
    if (!(r < width / 2) || !(r < depth / 2)) r = width / 2 - 0.1f;
    std::int32_t x0 = List_Cell_Bound(piece->Position.X - r, map.Cell_Width, map.Origin_X);
    std::int32_t y0 = List_Cell_Bound(piece->Position.Y - r, map.Cell_Depth, map.Origin_Y);
    std::int32_t x1 = List_Cell_Bound(piece->Position.X + r, map.Cell_Width, map.Origin_X);
    std::int32_t y1 = List_Cell_Bound(piece->Position.Y + r, map.Cell_Depth, map.Origin_Y);
    map.Clamp_Cell(x0, y0);
    map.Clamp_Cell(x1, y1);
    for (std::int32_t c = x0; c <= x1; ++c)
      for (std::int32_t row = y0; row <= y1; ++row) map.Mark_Cell(c, row, piece->Piece_Id);
  }
  Combat_Debug_Line(List_Step_Debug_Flag, "Compute_Collision_Map - End");
}

// Compares the distance with the sum of both radii for every piece except the one given and
// nebulae. Spheres that merely touch do not count: at distance 10, radii 4 and 6 leave the point
// free.
bool TCombat_Draw_Object_List::Is_Point_Occupied(std::int32_t except_id, const TVector3& point,
                                                 float radius) const {
  for (const auto& piece : m_pieces) {
    if (!piece || piece->Piece_Id == except_id ||
        piece->Get_Type_Code() == Combat_Piece_Kind::Nebula)
      continue;
    const TVector3& p = piece->Position;
    const double dx = double(p.X) - point.X, dy = double(p.Y) - point.Y, dz = double(p.Z) - point.Z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < double(radius) + piece->Get_Radius()) return true;
  }
  return false;
}

// In space a piece heads straight for its destination, so there is a way in every case.
bool TCombat_Draw_Object_List::Find_Space_Path_Point(float& out_x, float& out_y, float to_x,
                                                     float to_y) const {
  out_x = to_x;
  out_y = to_y;
  return true;
}

// Gives the next point to head for on the way over the ground. A result of false means that there
// is no map, no path search or no route; the out values then hold the destination itself.
bool TCombat_Draw_Object_List::Find_Ground_Path_Point(std::int32_t piece_id, bool second_layer,
                                                      std::int32_t target_id, float& out_x,
                                                      float& out_y, float from_x, float from_y,
                                                      float to_x, float to_y, float radius) const {
  out_x = to_x;
  out_y = to_y;
  const TCombat_Ground_Collision_Map* map = m_ground_map.get();
  if (!map || !Ground_Path_Search) return false;
  TGround_Path_Request request;
  request.Key_1 = piece_id;
  request.Key_2 = target_id;
  request.Second_Layer = second_layer;
  request.Start = {map->Column_Of(from_x), map->Row_Of(from_y)};
  request.Goal = {map->Column_Of(to_x), map->Row_Of(to_y)};
  // Kept from before the clamping, to tell a destination on the map from one beyond its edge.
  const TGround_Cell asked_goal = request.Goal;
  map->Clamp_Cell(request.Start.Column, request.Start.Row);
  map->Clamp_Cell(request.Goal.Column, request.Goal.Row);
  request.Columns = map->Columns;
  request.Rows = map->Rows;
  request.Cell_Width = map->Cell_Width;
  request.Cell_Depth = map->Cell_Depth;
  request.Radius = radius;
  TGround_Route route;
  Ground_Path_Search->Find_Ground_Path(*map, request, route);
  if (route.Count() < 1) return false;
  // The last entry of the route is the cell to enter next.
  const TGround_Cell next = route.Get(route.Count());
  // In the destination's own cell the piece heads for the destination, not
  // for the cell's centre, or it would never get there.
  if (next == request.Goal && next == asked_goal) return true;
  // Also reached when the goal had to be clamped: the piece then goes to the centre of the border
  // cell instead of a point outside the map.
  const TVector3 centre = map->Cell_Centre(next.Column, next.Row);
  out_x = centre.X;
  out_y = centre.Y;
  return true;
}

// Updates every piece that stands for this object, since several can share its id. Pieces that are
// neither units nor ground units are left as they are.
void TCombat_Draw_Object_List::Refresh_Unit_Cargo_Items(std::int32_t object_id) {
  ++m_changes;
  for (const auto& piece : m_pieces) {
    if (!piece || piece->Object_Id != object_id) continue;
    if (auto* unit = dynamic_cast<TCombatObj_Unit*>(piece.get())) unit->Rebind_Item();
    if (auto* ground_unit = dynamic_cast<TCombatObj_GroundUnit*>(piece.get()))
      ground_unit->Refresh_Cargo_Item();
  }
}

// The pieces of the running combat in ascending id order: look-ups, the
// combat step, queued deletion, warp arrivals and departures, pieces that
// leave the combat area, the collision map, the index of the pieces that
// may be targets, the empire tests behind the end of a combat, selection
// and the fleet and steering routines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat_model/Combat_Candidate_Index.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Empire_Table.h"
#include "combat_model/Combat_Space_Collision_Map.h"
#include "combat_model/Ground_Collision_Map.h"
#include "core/Scene_Object.h"

// A pending warp arrival or a recorded warp departure.
struct TWarp_Point_Object {
  std::int32_t Piece_Id = 0;   // 0: used up
  std::int32_t Object_Id = 0;  // the warp point's game object
  bool Pending_Arrival = false;
  bool Departed = false;
  std::int32_t Arrival_Time = 0;  // ms of combat time
  bool Hit_On_Arrival = false;
  TVector3 Offset;
};
using TWarp_Point_Object_Array = std::vector<TWarp_Point_Object>;  // record n at n - 1

class TCombat_Draw_Object_List : public TScene_Object_List {
 public:
  static constexpr std::int32_t Largest_Piece_Id = 2000000000;
  using TEmpire_Flags = std::array<bool, Combat_Empire_Slots + 1>;  // 1..28

  // The list is the combat's scene objects while it exists.
  TCombat_Draw_Object_List();
  ~TCombat_Draw_Object_List() override;
  TCombat_Draw_Object_List(const TCombat_Draw_Object_List&) = delete;
  TCombat_Draw_Object_List& operator=(const TCombat_Draw_Object_List&) = delete;

  // ---- Pieces and look-ups ----
  std::int32_t Count() const { return std::int32_t(m_pieces.size()); }
  std::int32_t Next_Piece_Id();
  // Stores the piece in id order under the id (a new one when below 1);
  // through a warp point it waits hidden for its arrival.
  std::int32_t Add_Piece(std::unique_ptr<TCombat_Draw_Object> piece, std::int32_t id,
                         std::int32_t warp_point_object_id = 0);
  TCombat_Draw_Object* Get_Piece(std::int32_t index) const;
  // Get_Piece for a pass over the pieces in list order: it also asks the
  // processor for the fields the pass reads of the piece a few places ahead,
  // so that the pass does not wait on each piece in turn (a large combat
  // holds thousands of shots). The fields: its class (for virtual calls),
  // its owner, position, shown and destroyed flags, its removed flag.
  enum TAhead : std::uint8_t { Ahead_Class = 1, Ahead_Owner = 2, Ahead_Removed = 4 };
  TCombat_Draw_Object* Get_Piece_Ahead(std::int32_t index,
                                       int fields = Ahead_Class | Ahead_Owner) const {
    if (index < 1 || index > Count()) return nullptr;
    const std::size_t slot = std::size_t(index) - 1, ahead = 8;
    if (slot + ahead < m_pieces.size())
      if (const TCombat_Draw_Object* next = m_pieces[slot + ahead].get()) {
        if (fields & Ahead_Class) __builtin_prefetch(next);
        if (fields & Ahead_Owner) __builtin_prefetch(&next->Owner_Empire);
        if (fields & Ahead_Removed) __builtin_prefetch(&next->Is_Removed);
      }
    return m_pieces[slot].get();
  }
  TCombat_Draw_Object* Get_Piece_By_Id(std::int32_t id) const;
  TCombat_Draw_Object* Find_Piece_By_Object_Id(std::int32_t object_id) const;
  std::int32_t Retreated_Count() const { return std::int32_t(m_retreated.size()); }
  TCombat_Draw_Object* Get_Retreated_Piece(std::int32_t index) const;
  TCombat_Draw_Object* Get_Retreated_Piece_By_Id(std::int32_t id) const;
  void Queue_Delete(std::int32_t piece_id);
  void Delete_All_Queued_Objects();
  void Refresh_Object_Pointers();
  void Render_Piece(std::int32_t index);
  void FrameMove();
  void Timer_Step(double ms);
  std::int32_t Get_Draw_Item_Total() const { return m_draw_item_total; }
  // Every piece and retreated piece freed, the records, queue and presence
  // flags emptied, the map cleared (kept).
  void Clear();

  // ---- Warp records ----
  void Schedule_Warp_Arrival(std::int32_t piece_id, std::int32_t warp_point_object_id);
  void Record_Warp_Departure(std::int32_t piece_id, std::int32_t warp_point_object_id,
                             const TVector3& position);
  std::int32_t Count_Pending_Arrivals() const;
  void Get_Warp_Records(std::int32_t& count, TWarp_Point_Object_Array& records) const;
  void Set_Warp_Records(std::int32_t count, const TWarp_Point_Object_Array& records);
  // A closing live combat sends departed objects to their warp point's far end.
  void Move_Warp_Departed_Objects();

  // ---- The collision map ----
  void Create_Space_Collision_Map();
  TCombat_Space_Collision_Map* Space_Map() const { return m_space_map.get(); }
  void Create_Ground_Collision_Map();
  TCombat_Ground_Collision_Map* Ground_Map() const { return m_ground_map.get(); }
  void Compute_Collision_Map();
  void Mark_Piece_On_Map(const TCombat_Draw_Object& piece);
  bool Is_Point_Occupied(std::int32_t except_id, const TVector3& point, float radius) const;
  bool Would_Collide(std::int32_t piece_id, const TVector3& position, float radius) const {
    return Is_Point_Occupied(piece_id, position, radius);
  }
  // Space has no path search: the destination itself.
  bool Find_Space_Path_Point(float& out_x, float& out_y, float to_x, float to_y) const;
  // The ground map rebuilt from its static layer, then every shown,
  // selectable ground unit marked over the cells its radius covers (a
  // radius of half a tile or more shrinks just below half a tile).
  void Compute_Ground_Collision_Map();
  // The next point of a ground piece's route from (from_x, from_y) toward
  // (to_x, to_y): the centre of the route's first cell, or the destination
  // itself once the route reaches its cell. False without a route (or
  // without the ground map and search), the outputs at the destination.
  bool Find_Ground_Path_Point(std::int32_t piece_id, bool second_layer, std::int32_t target_id,
                              float& out_x, float& out_y, float from_x, float from_y, float to_x,
                              float to_y, float radius) const;
  // The unit and ground unit pieces of the game object find their cargo
  // items again (its cargo changed).
  void Refresh_Unit_Cargo_Items(std::int32_t object_id);

  // ---- The index of possible targets ----
  // Open while the combat step runs (the step opens and closes it); an
  // open index is rebuilt before it answers when the list changed since.
  void Open_Candidate_Index();
  void Close_Candidate_Index();
  // The owner or game object of the piece with that id changed (a piece
  // not added yet has id 0 and changes nothing).
  void Note_Piece_Change(std::int32_t piece_id) {
    if (piece_id != 0) ++m_changes;
  }
  // The list indexes, in list order, of the pieces that may be candidates
  // (with the target kind the index knows them by) of a piece of that owner attacking the target
  // kinds flagged in targetable (see TCombat_Candidate_Index::Collect). False while the index is
  // closed: then every piece is to be looked at.
  bool Possible_Targets(std::uint16_t owner, const std::vector<std::uint8_t>& targetable,
                        std::vector<TCandidate_Pick>& picks);

  // ---- Empires and tests ----
  void Get_Presence_Flags(TEmpire_Flags& flags) const { flags = m_present; }
  bool Is_Present(std::uint16_t empire) const;
  void Get_Owner_Flags(TEmpire_Flags& flags) const;
  bool Has_Warp_Point() const;
  bool Has_Base_Ship(std::uint16_t empire) const;
  bool Has_Planet(std::uint16_t empire) const;
  bool Other_Empire_Present(std::uint16_t empire) const;
  void Get_Attacker_Empires(std::int32_t piece_id, TEmpire_Flags& flags) const;
  bool Hostilities_Remain(std::uint16_t& winner) const;
  bool Any_Hostile_Pair_Present() const;
  bool Shots_In_Flight() const;
  // Some piece that is not destroyed can still do harm to a piece of an
  // empire hostile to its owner: it has a usable weapon or boarders, parties
  // fight aboard it, it carries units it may launch, or it carries troops
  // and that empire holds a planet there.
  bool Harm_Possible() const;
  void Compute_Retreat_Barred();
  // True outside 1..24.
  bool Is_Retreat_Barred(std::uint16_t empire) const;
  void Set_Retreat_Barred(std::uint16_t empire, bool barred);
  void Remove_Retreated_Pieces();
  void Move_Retreated_Objects();
  void Compute_Empire_Tables(bool count_start);
  void Release_Fleet_Group(const TCombat_Draw_Object& piece, bool same_position, bool whole_fleet);
  void Send_Group_To_Point(std::uint16_t empire, std::int32_t fleet, const TVector3& point,
                           std::int32_t position);
  void Sum_Steering_Vector(std::uint16_t empire, const TVector3& point, bool toward, bool plain,
                           TVector3& vector) const;

  // ---- Selection ----
  void Deselect_All();
  void Get_Selected_Ids(std::vector<std::int32_t>& ids) const;
  std::int32_t Get_First_Selected_Id() const;
  std::uint16_t Get_First_Selected_Empire() const;
  std::int64_t Get_Selection_Signature() const;
  void Select_In_Rect(const TVector3& corner_1, const TVector3& corner_2);
  void Get_Selection_Centre(TVector3& point) const;
  void Draw_Selection_Markers(std::int32_t effect, float scale) const;

  std::int32_t Scene_Count() const override { return Count(); }
  TScene_Object* Get_Scene_Object(std::int32_t index) const override { return Get_Piece(index); }
  TScene_Object* Find_Scene_Object(std::int32_t id) const override { return Get_Piece_By_Id(id); }

  std::int32_t Last_Piece_Id = 0;
  std::int32_t Warp_Arrival_Time = 0;

 private:
  TCombat_Draw_Object* Find_Linear(std::int32_t id) const;
  void Compact();
  void Arrive_Due_Warp_Pieces();

  std::vector<std::unique_ptr<TCombat_Draw_Object>> m_pieces;  // ascending ids; a slot may be empty
  std::vector<std::int32_t> m_ids;  // the id of the piece in each slot, kept beside m_pieces
  TWarp_Point_Object_Array m_warp_records;
  std::int32_t m_draw_item_total = 0;
  std::vector<std::int32_t> m_delete_queue;
  bool m_deleting = false;
  TEmpire_Flags m_present{};
  std::vector<std::unique_ptr<TCombat_Draw_Object>> m_retreated;
  std::unique_ptr<TCombat_Space_Collision_Map> m_space_map;
  std::unique_ptr<TCombat_Ground_Collision_Map> m_ground_map;
  TCombat_Empire_Table<bool> m_retreat_barred{true};
  TCombat_Candidate_Index m_candidates;
  bool m_candidates_open = false;
  std::uint64_t m_changes = 0;  // insertions before the end, removals, owner changes
};

// The pieces of the running combat; none outside a combat.
extern std::unique_ptr<TCombat_Draw_Object_List> Combat_Draw_Object_List;

// The selected pieces of the combat's list, in list order; none without a
// list.
std::vector<TCombat_Draw_Object*> Combat_Selected_Pieces();
// Whether a piece of the combat's list is selected.
bool Combat_Has_Selection();

// The replay's own copies of the systems and space objects, rebuilt from the
// movement log's records while a turn is watched again: they answer the
// views' questions for the replayed moment instead of the live galaxy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "galaxy/SpaceObj.h"
#include "turn/MovementLog_Objects.h"

class TStellar_Object_Type;
struct TStellar_Object_Type_Planet_Details;

// One system as the replay has rebuilt it. Player tables run 1..P (0
// unused); sector tables are indexed by the sector index 0..S-1 of the game
// settings' grid. The tables are made by the first setter that needs them,
// so systems no record describes stay small.
class TMovement_Replay_System {
 public:
  explicit TMovement_Replay_System(std::int32_t player_count);

  void Set_Header(std::int32_t system_id, const std::string& name, std::uint8_t kind,
                  std::int32_t map_x, std::int32_t map_y);
  void Set_Kind(std::uint8_t kind) { m_kind = kind; }
  // The setters ignore players and locations outside the tables.
  void Set_Explored(int player, bool flag);
  void Set_Sector_Cover(std::int32_t location, std::uint8_t value);
  void Set_Sector_Detection(int player, std::int32_t location, std::uint8_t level,
                            bool sector_flag);
  void Set_Sector_Observed(int player, std::int32_t location, bool flag);
  void Set_Player_Sight(int i, int j, bool value);
  void Set_Range_Flag(int player, bool value);
  void Add_Warp_Object(std::int32_t id) { m_warp_objects.push_back(id); }
  // Every table of a turn-start record, as far as this system's players and
  // sectors reach.
  void Set_Sight_Tables(const TMovement_Sight_Tables& tables);
  // Copies the background block of a system record.
  void Set_Background(const TMovement_Log_Object_Starting_System_Visibility& record);
  void Set_Background_Real_4(float value) { m_further_real_2 = value; }

  std::int32_t Get_Id() const { return m_system_id; }
  const std::string& Get_Name() const { return m_name; }
  std::uint8_t Get_Kind() const { return m_kind; }
  std::int32_t Get_Map_X() const { return m_map_x; }
  std::int32_t Get_Map_Y() const { return m_map_y; }
  bool Is_Explored_By_Player(int player) const;
  // 0 (and both outs false) outside the grid or for a player outside 1..P.
  std::uint8_t Get_Sector_Detection_Level(std::int32_t location, int player, bool& observed,
                                          bool& sector_flag) const;
  std::uint8_t Get_Sector_Cover(std::int32_t location) const;
  bool Has_Player_Range_Ability(int player) const;
  std::int32_t Get_Warp_Link_Count() const { return std::int32_t(m_warp_objects.size()); }
  // The destination of warp object n (1-based) as replayed; 0 when that
  // object is gone, n is outside or there is no object list.
  std::int32_t Get_Warp_Link_Destination(std::int32_t n) const;
  // How many players the viewer sees here (viewer 0: any player sees);
  // first := the first of them, or the viewer when it is among them.
  std::int32_t Get_Seen_Players(int viewer, int& first) const;
  // Whether a replayed planet or star stands in the sector.
  bool Has_Planet_Or_Star_At(std::int32_t location) const;
  // The live system's warp point of the link to the destination at the
  // sector; 0 when there is none.
  std::int32_t Find_Live_Warp_Link_Object(std::int32_t destination, std::int32_t sector) const;
  bool Has_Background() const { return m_has_background; }
  // The background block: piece names, counts and radii, and the model
  // class of its centre.
  const TStream_String_List& Get_Background_Names() const { return m_background_names; }
  std::int32_t Get_Named_Piece_Count() const { return m_named_piece_count; }
  std::int32_t Get_Plain_Piece_Count() const { return m_plain_piece_count; }
  float Get_Named_Piece_Radius() const { return m_named_piece_radius; }
  float Get_Plain_Piece_Radius() const { return m_plain_piece_radius; }
  const std::string& Get_Background_Model_Class() const { return m_background_model_class; }

 private:
  bool m_is_player(int player) const { return player >= 1 && player <= m_player_count; }
  void m_Make_Tables();
  // The table index of a location; -1 outside the grid or before the tables.
  std::int32_t m_sector(std::int32_t location) const;

  std::int32_t m_system_id = 0;
  std::string m_name;
  std::uint8_t m_kind = 0;
  std::int32_t m_map_x = 0, m_map_y = 0;
  std::vector<std::int32_t> m_warp_objects;
  std::int32_t m_player_count = 0;
  TMovement_Sight_Tables m_tables;
  bool m_has_background = false;
  TStream_String_List m_background_names;
  std::int32_t m_named_piece_count = 0, m_plain_piece_count = 0;
  float m_named_piece_radius = 0, m_plain_piece_radius = 0;
  float m_further_real_1 = 0, m_further_real_2 = 0;
  std::string m_background_model_class;
};

// The replayed systems; a system's index is its id.
class TMovement_Replay_System_List {
 public:
  void Clear() { m_systems.clear(); }
  // count new empty systems for the player count.
  void Rebuild(std::int32_t count, std::int32_t player_count);
  std::int32_t Get_Count() const { return std::int32_t(m_systems.size()); }
  // nullptr outside 1..count.
  TMovement_Replay_System* Get_System(std::int32_t id) const;
  // The id of the system whose map position is nearest (rounded distance;
  // the first of equals), among those the player explored when asked; 1
  // when none qualifies.
  std::int32_t Find_Nearest_System(std::int32_t x, std::int32_t y, bool explored_only,
                                   int player) const;

 private:
  std::vector<std::unique_ptr<TMovement_Replay_System>> m_systems;
};

// The kinds of move of a replayed object.
namespace Replay_Move {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Sector = 1;
inline constexpr std::uint8_t Warp = 5;
}  // namespace Replay_Move

// One space object as the replay has rebuilt it.
class TMovement_Replay_SpaceObject {
 public:
  void Init_From_Record(const TMovement_Log_Object_Starting_Object& record);
  void Init_From_Object(const TSpace_Object& object);
  // Every value of the record but the object id.
  void Update_From_Record(const TMovement_Log_Object_Update_Object& record);

  std::int32_t Get_Id() const { return m_values.Object_Id; }
  void Set_Id(std::int32_t id) { m_values.Object_Id = id; }
  const TMovement_Object_Values& Get_Values() const { return m_values; }
  std::uint8_t Get_Kind() const { return m_values.Kind_Values.Kind; }
  void Set_Owner(std::uint16_t owner) { m_values.Owner = owner; }
  void Set_Position(const TVector3& position) { m_position = position; }
  const TVector3& Get_Position() const { return m_position; }
  // Both only for ships and unit groups.
  void Set_Movement_Left(std::uint16_t value);
  void Set_Supplies(float value);
  // Owner 0 forgets the player's memory of this planet's owner.
  void Set_Remembered_Owner(std::uint16_t player, std::uint16_t owner);
  std::uint16_t Get_Remembered_Owner(std::uint16_t player) const;

  // Sets the place and moves the object to its spot in the sector.
  void Place(std::int32_t system_id, std::int32_t location);
  // The sector's centre shifted towards the owner's side: 0.8 of the sector
  // spacing out beside a planet or star, else 0.2; the origin unless both
  // are above 0.
  TVector3 Get_Sector_Position(std::int32_t system_id, std::int32_t location) const;

  // ---- The move under way (mode 0 none, 1 a sector move, 5 a warp) ----
  void Start_Move(std::uint8_t mode, std::int32_t target_system, std::int32_t move_value,
                  std::int32_t target_location);
  void Clear_Move();
  // One step of elapsed ms; false when no move is under way. A sector move
  // turns toward its target, then flies there; a warp goes through its
  // states 0 to 3 one a step. A move that is not shown completes at once.
  // The outs start at 0 and hold the place reached when the move completes
  // (a sector move: the system the object had before).
  bool Advance_Move(bool shown, std::int32_t& location, std::int32_t& system, double elapsed);
  std::uint8_t Get_Move_Mode() const { return m_move_mode; }
  std::int32_t Get_Warp_State() const { return m_warp_state; }
  float Get_Facing() const { return m_facing; }

  // ---- The report panels' texts; each is empty for kinds it does not
  // serve ----
  std::string Get_Type_Text() const;
  // The name of the design of a ship or unit group, empty without one.
  std::string Get_Design_Name() const;
  std::int32_t Get_Maximum_Structure() const;
  // Movement left "/" movement per turn.
  std::string Get_Movement_Text() const;
  std::string Get_Supplies_Text() const;
  std::string Get_Ordnance_Text() const;
  // A star's size class and its three properties as sector-type texts;
  // empty for a zero value.
  std::string Get_Star_Text_1() const;
  std::string Get_Star_Text_2() const;
  std::string Get_Star_Text_3() const;
  std::string Get_Star_Text_4() const;
  std::string Get_Star_Label() const;
  std::string Get_Warp_Point_Size_Text() const;
  // The replayed destination's name once the current empire explored it.
  std::string Get_Warp_Destination_Name() const;
  std::string Get_Warp_Point_Limit_Text() const;
  std::string Get_Storm_Type_Text() const;
  std::string Get_Storm_Strength_Text() const;
  std::string Get_Asteroids_Name_Text() const;
  std::string Get_Asteroids_Type_Text() const;
  std::string Get_Asteroids_Label() const;
  // Resource value n (1..3) in the game's resource mode.
  std::string Get_Asteroids_Resource_Text(int n) const;
  std::string Get_Planet_Resource_Text(int n) const;
  std::string Get_Planet_Physical_Type_Name() const;
  std::string Get_Planet_Size_Name() const;
  std::string Get_Atmosphere_Name() const;
  // The conditions band's word, or with a plague its name instead.
  std::string Get_Planet_Condition_Text() const;

  // 1 not seen, 2 partly seen, 3 fully seen by the player.
  std::uint8_t Get_Visibility(std::uint16_t player) const;
  bool Is_Concealable() const;
  bool Is_Storm_Or_Asteroids() const;
  std::int32_t Get_Damage() const;
  std::int32_t Get_Population() const;
  bool Is_Owned_Planet() const;
  bool Is_In_Player_Range(std::uint16_t player) const;

 private:
  // The stellar type's planet data, or a star's, for those kinds only.
  const TStellar_Object_Type_Planet_Details* m_planet_details() const;
  const TStellar_Object_Type* m_stellar_type(std::uint8_t kind) const;
  std::string m_star_text(int n) const;
  bool m_Advance_Sector_Move(bool shown, std::int32_t& location, std::int32_t& system,
                             double elapsed);
  bool m_Advance_Warp(bool shown, std::int32_t& location, std::int32_t& system);

  TMovement_Object_Values m_values;
  TVector3 m_position;
  float m_facing = 0;
  std::uint8_t m_move_mode = 0;
  std::int32_t m_target_system = 0, m_target_location = 0;
  std::int32_t m_move_value = 0;
  std::int32_t m_warp_state = 0;
  TVector3 m_target_position = No_Movement_Point;
  std::vector<std::uint16_t> m_remembered_players, m_remembered_owners;
};

// The replayed objects, 1-based; a deleted object leaves an empty slot.
class TMovement_Replay_SpaceObject_List {
 public:
  void Clear() { m_objects.clear(); }
  std::int32_t Get_Count() const { return std::int32_t(m_objects.size()); }
  void Add_From_Record(const TMovement_Log_Object_Starting_Object& record);
  // Copies a live object made during the replay under a fresh id above every
  // id in the list; answers the id.
  std::int32_t Add_From_Object(const TSpace_Object& object);
  TMovement_Replay_SpaceObject* Find_Object(std::int32_t id) const;
  // Item 1..count; nullptr outside or for an empty slot.
  TMovement_Replay_SpaceObject* Get_Item(std::int32_t index) const;
  void Delete_Object(std::int32_t id);
  void Set_Remembered_Owner(std::int32_t object_id, std::uint16_t player, std::uint16_t owner);
  void Get_System_Object_IDs(std::int32_t system_id, TLongintList& ids) const;
  std::int32_t Count_System_Objects(std::int32_t system_id) const;
  std::int32_t Count_Sector_Objects(std::int32_t system_id, std::int32_t location) const;
  // Empties the list, then adds the objects at the place the player sees.
  void Get_Visible_Sector_Object_IDs(std::int32_t system_id, std::int32_t location,
                                     TLongintList& ids, std::uint16_t player) const;
  // Advances every object's move, shown when it is in the current system;
  // true while any move is still under way.
  bool Advance_Moves(double elapsed);
  // Whether an object of the player in the system reaches the location
  // with its range.
  bool Has_Object_In_Range(std::uint16_t player, std::int32_t system_id,
                           std::int32_t location) const;

 private:
  template <typename F>
  void m_For_Each(F visit) const;

  std::vector<std::unique_ptr<TMovement_Replay_SpaceObject>> m_objects;
};

// Both exist only while a replay runs.
extern std::unique_ptr<TMovement_Replay_System_List> Movement_Replay_Systems;
extern std::unique_ptr<TMovement_Replay_SpaceObject_List> Movement_Replay_Objects;

#pragma once

// One star system: its identity and place on the quadrant map, the values of
// the system type it was made from, what each player knows of it, its
// background pictures, the space objects standing in it (owned by the
// space-object registry, only referred to here), its warp links and the two
// caches of the area abilities in force in it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Lists_BitList.h"
#include "core/Lists_LongIntList.h"
#include "core/Value_Streams.h"
#include "galaxy/SolarSystemTypes.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Abilities_Results.h"

class TEmpire;
class TPlanet_Owner;
class TRace;
class TSpace_Object;

// Players 1..24 each keep a name of their own for a system.
inline constexpr int System_Player_Count = 24;

// Straight-line distance between two points of the quadrant map, to the
// nearest whole number.
double Rounded_Map_Distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Whether the empire sees the whole map: by its own setting or by the map
// knowledge of the game.
bool Empire_Sees_Everything(const TEmpire& empire);

// The sectors of a system under the game settings in force (0 without
// settings).
std::int32_t Settings_Sector_Count();

// A background picture of the system view: its place (1..6, 4 never drawn),
// two drawing values (1..4) and the picture file.
struct TStellar_Background_Rec {
  std::uint8_t Position = 0;
  std::uint8_t Value_1 = 0;
  std::uint8_t Value_2 = 0;
  std::string Picture_Name;
  bool operator==(const TStellar_Background_Rec&) const = default;
};

class TSystem {
 public:
  TSystem();
  TSystem(const TSystem&) = delete;
  TSystem& operator=(const TSystem&) = delete;

  std::string Name;
  std::int32_t ID = 0;  // its index in the system list
  std::int32_t Map_X = 0, Map_Y = 0;
  // From the system type: type text, kind 1..3, whether it may be a starting
  // system, its picture file and its 16-bit value.
  std::string Type_Text;
  std::uint8_t System_Kind = 0;
  bool Start_Allowed = true;
  std::string Picture_Text;
  std::uint16_t Type_Value = 0;
  double Inner_Warp_Distance = 0, Outer_Warp_Distance = 0;
  // The extra values of kind 3, present only once set.
  std::optional<TStream_String_List> Kind_3_Names;
  std::int32_t Kind_3_Integer_1 = 0, Kind_3_Integer_2 = 0;
  std::array<float, 4> Kind_3_Reals{};
  std::string Kind_3_Text;
  // Set only by loading; selects the system for the names-only record.
  bool Name_Changed = false;

  void Set_Map_Position(std::int32_t id, std::int32_t x, std::int32_t y);
  void Set_Name(const std::string& name) { Name = name; }
  void Set_Warp_Distances(double inner, double outer);
  void Set_Type_Values(const std::string& type_text, std::uint8_t kind, bool start_allowed,
                       const std::string& picture_text, std::uint16_t type_value);
  void Set_Kind_3_Values(const TStream_String_List& names, std::int32_t integer_1,
                         std::int32_t integer_2, const std::array<float, 4>& reals,
                         const std::string& text);
  void Set_Kind_3_Real_4(float value) { Kind_3_Reals[3] = value; }

  // Player 0 has explored everything; players outside 0..24 nothing.
  bool Is_Explored_By_Player(int player);
  void Set_Explored_By_Player(int player, bool explored);
  // The player's own name for the system; empty outside 1..24.
  const std::string& Get_Player_Name(int player) const;
  void Set_Player_Name(int player, const std::string& name);

  // Straight-line map distance to another system, to the nearest whole
  // number (at most 65535), and the compass bearing to it in whole degrees;
  // 0 for an id that names no system.
  std::uint16_t Get_Distance_To_System(std::int32_t id) const;
  std::int32_t Get_Bearing_To_System(std::int32_t id) const;

  // The sectors, by sector index 1..count (the count of the game settings
  // when the system was made or last loaded). Bit p of a sector's memory is
  // set once player p has observed it.
  std::int32_t Get_Sector_Count() const {
    return static_cast<std::int32_t>(m_sector_memory.size()) - 1;
  }
  std::uint32_t Get_Sector_Memory(std::int32_t index) const;
  void Mark_All_Sectors_Observed(int player);
  // The system's own concealment level, at least 1: the highest of its
  // ability 150.
  std::uint8_t Get_Base_Concealment() const { return m_base_concealment; }
  void Refresh_Base_Concealment();

  TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }

  std::int32_t Get_Object_Count() const { return static_cast<std::int32_t>(m_objects.size()); }
  // Object n (1-based); nullptr outside.
  TSpace_Object* Get_Object(std::int32_t n) const;
  // Only the first slot holding the id is closed up.
  void Remove_Object(std::int32_t object_id);
  // The ids of the colonised planets of the player, in object order.
  void Get_Player_Colony_IDs(int player, TLongintList& list) const;
  // Whether one of the player's colonies here has people.
  bool Has_Populated_Colony(int player) const;

  // Warp links n = 1..count; the getters answer 0 outside.
  std::int32_t Get_Warp_Link_Count() const { return static_cast<std::int32_t>(m_links.size()); }
  std::int32_t Get_Warp_Link_Destination(std::int32_t n) const;
  std::int32_t Get_Warp_Link_Sector(std::int32_t n) const;
  std::int32_t Get_Warp_Link_Object(std::int32_t n) const;
  bool Has_Warp_Link_To(std::int32_t system_id) const;
  // The sector of the last link leading to the system; 0 when none does.
  std::int32_t Get_Warp_Link_Sector_To_System(std::int32_t system_id) const;
  bool Has_Warp_Link_At(std::int32_t location, std::int32_t warp_point_id) const;
  // The warp point of the last link at the location leading to the
  // destination; 0 when none.
  std::int32_t Get_Warp_Link_Object_At(std::int32_t destination_id, std::int32_t location) const;
  // Appends a link: a warp point standing in this system, the system it
  // leads to and its location here.
  void Add_Warp_Link(std::int32_t warp_point_id, std::int32_t destination_id,
                     std::int32_t location);

  // Adds a record at a free position (random among them) with random values.
  void Add_Stellar_Background(const std::string& picture_name);
  std::int32_t Get_Background_Count() const {
    return static_cast<std::int32_t>(m_backgrounds.size());
  }
  // Record n (1-based); zeros and an empty name outside.
  TStellar_Background_Rec Get_Stellar_Background(std::int32_t n) const;

  // Refills the object array from the space-object registry and, unless
  // object_list_only, rebuilds the warp links, the ability caches and the
  // sight tables (only empties the caches with object_list_only). The
  // rebuild also replaces this system's records in the system list's
  // galaxy-wide results when there is a system list.
  void Update() { Update_Contents(false); }
  void Update_Object_List() { Update_Contents(true); }
  void Update_Contents(bool object_list_only);
  // The same over a given object array (the objects of this system in
  // registry order).
  void Update_Contents_With(const std::vector<TSpace_Object*>& objects, bool object_list_only);

  // Sight in a sector for a player: the detection level (0 none), whether
  // the player has observed the sector and whether an object's area reaches
  // it (true for a location outside the sectors), and how well the sector
  // hides what stands in it. The sight tables come with the system's
  // update; without them no player has sight anywhere and no sector hides
  // anything.
  std::uint8_t Get_Sector_Detection_Level(std::int32_t location, int player, bool& observed,
                                          bool& in_radius) const;
  std::uint8_t Get_Concealment_In_Sector(std::int32_t location) const;
  // Whether the player sees some sector of the system area (or everything).
  bool Has_Any_Detection(int player) const;
  // Whether a sector of the system area is still unobserved by the player;
  // false for one who sees everything.
  bool Has_Unobserved_Sector(int player) const;
  // Whether an object of the player here has the range ability (63).
  bool Has_Player_Range_Ability(int player) const;
  // The damage the objects here deal to a sector each turn; 0 outside.
  float Get_Sector_Damage(std::int32_t location) const;
  // Whether an object's area reaches the sector; true for a location below 1.
  bool Is_Sector_In_Radius(std::int32_t location) const;

  // 24 flags, [p - 1] for player p.
  using TPlayer_Flags = std::array<bool, System_Player_Count>;
  // The owners of the objects standing here (only those that can detect,
  // when asked), and of the colonies here.
  void Get_Present_Owners(TPlayer_Flags& flags, bool detectors_only) const;
  void Get_Colony_Owners(TPlayer_Flags& flags) const;
  // The owners the player knows to be here (player 0: any player knows),
  // counted.
  std::int32_t Get_Known_Owners(TPlayer_Flags& flags, int player) const;
  // How many owners the player knows here; owner := the lowest of them, or
  // the player itself when it is among them.
  std::int32_t Get_Known_Owner(int& owner, int player) const;
  // Whether player p saw something of player q here at the last update.
  bool Get_Contact(int p, int q) const;
  // The owners of colonies here the player knows of (all of them, when
  // asked), counted.
  std::int32_t Get_Known_Colony_Owners(TPlayer_Flags& flags, int player, bool all) const;
  // Whether an empire hostile to the player is here: among the owners the
  // player knows of, or among every present owner.
  bool Is_Hostile_Present(int player, bool from_contacts) const;
  // Any object of the player here (that can detect, when asked).
  bool Has_Player_Object(int player, bool detectors_only) const;
  // Empires that know of each other here and whose territories warp links
  // join make first contact, with their alliances, and are told so.
  void Check_For_Empire_Contact();

  // Ids of the objects in the sector (standing there or covering it), in
  // object order: all of them, and the planets and asteroid fields that can
  // be mined.
  void Get_Sector_Object_IDs(std::int32_t location, TLongintList& ids) const;
  void Get_Sector_Minable_IDs(std::int32_t location, TLongintList& ids) const;
  // The player's ships and unit groups, and the player's objects that can
  // construct, standing in this system, in object order.
  void Get_Player_Vehicle_IDs(int player, TLongintList& ids) const;
  void Get_Player_Constructor_IDs(int player, TLongintList& ids) const;
  // The first object in the sector a colony could live on; nullptr when
  // none.
  TSpace_Object* Get_Habitable_Object_In_Sector(std::int32_t location) const;
  // The colonised homeworlds of the player, or with others those of every
  // other owner.
  std::int32_t Count_Homeworlds(int player, bool others) const;
  // The facilities the player's objects here carry that have the ability
  // for the player, or whose name is the name (letter case ignored).
  std::int32_t Count_Player_Facilities_With_Ability(int player, std::uint16_t ability) const;
  std::int32_t Count_Player_Facilities_Named(int player, const std::string& name) const;

  // Whether two empires with objects in the sector fight there: one that
  // fully sees the other and has an armed object (a vehicle that is not
  // dormant) treats it as an enemy. all_computer tells whether every empire
  // present is computer-played (only set when they fight).
  bool Is_Space_Combat_Due(std::int32_t location, bool& all_computer) const;
  // Any colony of the player here.
  bool Has_Player_Colony(int player) const;
  // Whether the empire treats the other as an enemy here: its treaties allow
  // no peace with it, told whether either of them has a colony here.
  bool Treats_As_Enemy(int empire, int other) const;
  // Whether an object in the sector that the player sees fully belongs to an
  // empire the player treats as an enemy; with active_only only vehicles and
  // planets that are not inactive count.
  bool Is_Enemy_In_Sector(std::int32_t location, int player, bool active_only) const;

  // The player's colonies here, summed; with deplete each colonised planet
  // uses up its resources once counted. The race ids of the player's people
  // not yet in the list are appended to it when one is given.
  TColony_Totals_Rec Get_Player_Colony_Totals(int player, bool deplete, TLongintList* races);
  // The stellar objects and planets here the player owns or sees.
  TPlanet_Survey_Rec Get_Planet_Survey(int player);

  // Cache 1: descriptions expanded; cache 2: descriptions as written.
  const TAbilities_Result_List_Rec& Get_Ability_Cache_1() const { return m_ability_cache_1; }
  const TAbilities_Result_List_Rec& Get_Ability_Cache_2() const { return m_ability_cache_2; }
  std::int32_t Get_Ability_Cache_1_Count() const { return m_ability_cache_1.Count; }

  // Three records: the full one, the map one (without what the players know)
  // and the names-only one (the current empire's name when Name_Changed is
  // set, else nothing). Save answers false when the ability list could not
  // be stored whole. Load answers false when the abilities fail to load or
  // the record holds more than 24 player names or more backgrounds than the
  // stream has bytes for; reading stops there. A malformed stream raises the
  // stream's errors.
  bool Save_To_Stream(TWriter& writer, bool map_only, bool names_only) const;
  bool Load_From_Stream(TReader& reader, bool map_only, bool names_only);
  // The name a names-only record holds, read without applying it.
  static std::string Read_Names_Only_Record(TReader& reader);

 private:
  struct TWarp_Link {
    std::int32_t Object = 0;       // the warp point in this system
    std::int32_t Destination = 0;  // the system it leads to
    std::int32_t Sector = 0;       // the warp point's location here
  };

  // The sight tables of one update, sized by the sector count; empty until
  // the first update.
  struct TSight_Tables {
    std::int32_t Player_Count = 0;
    std::vector<std::array<std::uint8_t, System_Player_Count + 1>> Detection;  // [s][p]
    std::array<std::array<bool, System_Player_Count + 1>, System_Player_Count + 1> Contacts{};
    std::vector<std::uint8_t> Concealment;
    std::vector<bool> In_Radius;
    std::vector<float> Damage;
    std::array<bool, System_Player_Count + 1> Range_Ability{};
  };
  // What a human player saw of a planet before an update.
  struct TPlanet_Sight {
    int Player = 0;
    TSpace_Object* Planet = nullptr;
    std::uint8_t Visibility = 0;
  };

  void m_rebuild_ability_caches();
  void m_survey_planet(TPlanet_Survey_Rec& survey, const TSpace_Object& planet,
                       const TEmpire* empire, const TRace* race) const;
  bool m_has_sector(std::int32_t index) const {
    return index >= 1 && index < static_cast<std::int32_t>(m_sight.Detection.size());
  }
  bool m_is_sight_player(int player) const { return player >= 1 && player <= m_sight.Player_Count; }
  std::vector<TPlanet_Sight> m_human_planet_sight();
  void m_reset_sight_tables();
  void m_whole_system_sight();
  void m_add_object_sight(TSpace_Object& object);
  void m_raise_detection(std::int32_t index, int player, std::uint8_t level);
  void m_share_sight();
  void m_remember_planet_owners(const std::vector<TPlanet_Sight>& before);
  void m_find_contacts();
  // Contact of empire j (or its alliance) with empire k, logged.
  void m_make_contact(int j, int k);
  // The colony record of object n when the player owns it; nullptr else.
  const TPlanet_Owner* m_player_colony(std::int32_t n, int player) const;
  // A field of link n; 0 outside 1..count.
  std::int32_t m_link_value(std::int32_t n, std::int32_t TWarp_Link::*field) const;
  bool m_save_map_record(TWriter& writer) const;
  void m_save_kind_3_values(TWriter& writer) const;
  void m_save_backgrounds(TWriter& writer) const;
  void m_save_player_record(TWriter& writer) const;
  bool m_load_map_record(TReader& reader);
  void m_load_kind_3_values(TReader& reader);
  bool m_load_backgrounds(TReader& reader);
  bool m_load_player_record(TReader& reader);

  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Star_System};
  TBitList m_explored;  // bit p - 1: player p
  std::array<std::string, System_Player_Count> m_player_names;
  std::vector<TStellar_Background_Rec> m_backgrounds;
  std::vector<TSpace_Object*> m_objects;
  std::vector<TWarp_Link> m_links;
  std::vector<std::uint32_t> m_sector_memory;  // by sector index; index 0 unused
  std::uint8_t m_base_concealment = 1;
  TSight_Tables m_sight;
  TAbilities_Result_List_Rec m_ability_cache_1;
  TAbilities_Result_List_Rec m_ability_cache_2;
};

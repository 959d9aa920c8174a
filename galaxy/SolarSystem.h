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
class TGalaxy_Abilities;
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

// What the system report shows for players 1..24 ([p - 1]): the system's
// highest abilities 11, 48 and 147, and whether each player's treaties
// allow queries 10 and 9 (1 for a player without an empire).
struct TSystem_Report_Values {
  std::array<std::int32_t, System_Player_Count> Ability_11{}, Ability_48{}, Ability_147{};
  std::array<std::uint8_t, System_Player_Count> Allows_Query_10{}, Allows_Query_9{};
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
  // The links whose warp point the player sees at least partly: how many,
  // and the link number of the n-th of them (0 when there are fewer).
  std::int32_t Count_Visible_Warp_Links(int player) const;
  std::int32_t Get_Visible_Warp_Link(int player, std::int32_t n) const;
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
  // Changes whenever a system is made or any system's links are emptied or
  // added to: the same figure means every system's links are as they were.
  static std::uint64_t Get_Links_Stamp() { return Links_Stamp; }

  // Adds a record at a free position (random among them) with random values.
  void Add_Stellar_Background(const std::string& picture_name);
  // Adds the record as it is (a map compiler's stated background).
  void Add_Stellar_Background(const TStellar_Background_Rec& record);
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
  // The same for a location above 0 given by its sector index (what the
  // game settings' Get_Location_Index answers for it), for callers that walk
  // the grid once for many players.
  std::uint8_t Get_Index_Detection_Level(std::int32_t index, int player, bool& observed,
                                         bool& in_radius) const {
    observed = false;
    in_radius = false;
    if (!m_is_sight_player(player) || m_sight.Detection.empty()) return 0;
    if (!m_has_sector(index)) {
      in_radius = true;
      return 0;
    }
    observed = (m_sector_memory[static_cast<std::size_t>(index)] >> player & 1u) != 0;
    in_radius = m_sight.In_Radius[static_cast<std::size_t>(index)];
    return m_sight.Detection[static_cast<std::size_t>(index)][static_cast<std::size_t>(player)];
  }
  // One sector's sight for all players at once, by sector index: player p
  // sees as Get_Index_Detection_Level answers when 1 <= p <= Player_Count,
  // with level Levels[p] (none without Levels), observed bit p of Observed
  // (only with Levels) and In_Radius; above Player_Count p has no sight.
  using TDetection_Table = std::vector<std::array<std::uint8_t, System_Player_Count + 1>>;
  struct TIndex_Sight {
    const std::array<std::uint8_t, System_Player_Count + 1>* Levels = nullptr;
    std::uint32_t Observed = 0;
    bool In_Radius = false;
    int Player_Count = 0;
  };
  TIndex_Sight Get_Index_Sight(std::int32_t index) const {
    TIndex_Sight sight =
        m_sight_at(m_sight.Detection, m_sector_memory, m_sight.Player_Count, index);
    if (sight.Levels) sight.In_Radius = m_sight.In_Radius[static_cast<std::size_t>(index)];
    return sight;
  }
  using TContact_Table =
      std::array<std::array<bool, System_Player_Count + 1>, System_Player_Count + 1>;
  using TRange_Flags = std::array<bool, System_Player_Count + 1>;
  // What Get_Index_Sight reads but the area flags, and what the cover,
  // contact and range questions read, kept to compare the system's sight
  // after a later update with: a system that still has the same sight (the
  // same contacts, the same cover) answers as the copy for every sector and
  // player.
  class TSight_Copy {
   public:
    // Get_Index_Sight of the copied system, but In_Radius is set only for
    // an index outside the sectors.
    TIndex_Sight Get_Index_Sight(std::int32_t index) const {
      return m_sight_at(m_detection, m_memory, m_player_count, index);
    }
    // Get_Index_Concealment, Get_Contact and Has_Player_Range_Ability of the
    // copied system.
    std::uint8_t Get_Index_Concealment(std::int32_t index) const {
      return m_concealment_at(m_concealment, m_base_concealment, index);
    }
    bool Get_Contact(int p, int q) const { return m_contact_at(m_contacts, m_player_count, p, q); }
    bool Has_Player_Range_Ability(int player) const { return m_range_at(m_range, player); }

   private:
    friend class TSystem;
    std::int32_t m_player_count = 0;
    TDetection_Table m_detection;
    std::vector<std::uint32_t> m_memory;
    std::vector<std::uint8_t> m_concealment;
    std::uint8_t m_base_concealment = 0;
    TContact_Table m_contacts{};
    TRange_Flags m_range{};
  };
  // Copies into storage the caller keeps from one copy to the next.
  void Copy_Sight(TSight_Copy& copy) const;
  bool Has_Same_Sight(const TSight_Copy& copy) const;
  bool Has_Same_Contacts(const TSight_Copy& copy) const;
  bool Has_Same_Cover(const TSight_Copy& copy) const;
  std::uint8_t Get_Concealment_In_Sector(std::int32_t location) const;
  // The same for a location given by its sector index; 0 outside the sectors.
  std::uint8_t Get_Index_Concealment(std::int32_t index) const {
    return m_concealment_at(m_sight.Concealment, m_base_concealment, index);
  }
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
  // The owners of the objects and colonies standing at the location here.
  void Get_Owners_At_Location(TPlayer_Flags& flags, std::int32_t location) const;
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
  void Get_Object_IDs(TLongintList& ids) const;
  std::int32_t Count_Sector_Objects(std::int32_t location) const;
  // The player's objects, everywhere here or in the sector.
  void Get_Player_Object_IDs(int player, TLongintList& ids) const;
  void Get_Player_Sector_Object_IDs(std::int32_t location, int player, TLongintList& ids) const;
  // The player's ships and unit groups, and the player's objects that can
  // construct, standing in this system, in object order.
  void Get_Player_Vehicle_IDs(int player, TLongintList& ids) const;
  void Get_Player_Constructor_IDs(int player, TLongintList& ids) const;
  // Objects in the sector with a colony record; unit groups there that lay
  // mines.
  void Get_Sector_Colony_IDs(std::int32_t location, TLongintList& ids) const;
  void Get_Sector_Mine_Layer_IDs(std::int32_t location, TLongintList& ids) const;
  // The player's order holders in the sector: of the kind (0 any), fleet
  // members and dormant ones only when asked.
  void Get_Sector_Order_Holder_IDs(std::int32_t location, int player, TLongintList& ids,
                                   std::uint8_t kind, bool with_fleet_members,
                                   bool with_dormant) const;
  // Owned unit groups in the sector: of human-played empires, else of
  // simulated empires, else of the player.
  void Get_Sector_Unit_Group_IDs(std::int32_t location, int player, TLongintList& ids,
                                 bool simulated_owners, bool human_owners) const;
  // The player's bases in the sector: unmoving ships of a base-type size,
  // dormant ones only when asked.
  void Get_Sector_Base_IDs(std::int32_t location, int player, TLongintList& ids,
                           bool with_dormant) const;
  std::int32_t Count_Sector_Bases(std::int32_t location, int player, bool with_dormant) const;
  // Objects of a filter (1 all, 2 stellar objects and comets, 3 warp points,
  // 4 planets, 5 ships, 6 colonised planets, 7 unit groups, 8 the player's
  // colonised planets; others none); for a player above 0 only those the
  // player sees.
  void Get_Object_IDs_By_Filter(int player, TLongintList& ids, std::int32_t filter) const;
  // Objects in the sector the player sees, of the kind (0 any); with
  // one_per_fleet only the first of each of the player's own fleets.
  void Get_Visible_Sector_Object_IDs(std::int32_t location, int player, std::uint8_t kind,
                                     bool one_per_fleet, TLongintList& ids) const;
  // The first object in the sector a colony could live on; nullptr when
  // none.
  TSpace_Object* Get_Habitable_Object_In_Sector(std::int32_t location) const;
  bool Has_Habitable_Object_In_Sector(std::int32_t location) const {
    return Get_Habitable_Object_In_Sector(location) != nullptr;
  }
  std::int32_t Count_Stars() const;
  bool Has_Star() const { return Count_Stars() > 0; }
  // Whether a star stands fewer than three steps from the location.
  bool Is_Near_Star(std::int32_t location) const;
  std::int32_t Count_Player_Ships(int player) const;
  // The owned ships the player sees, counted as friendly (the player's own
  // and those of friends) or hostile; others are not counted.
  void Count_Visible_Ships(int player, std::int32_t& friendly, std::int32_t& hostile) const;
  // Unowned planets (seen by the player, when asked) the player's race can
  // live on.
  std::int32_t Count_Colonisable_Planets(int player, bool seen_only) const;
  // Planets of a size whose flag is set.
  std::int32_t Count_Planets_Of_Flagged_Size() const;
  // The owners of the objects in the sector (only those that can detect,
  // when asked).
  void Get_Sector_Owners(std::int32_t location, TPlayer_Flags& flags, bool detectors_only) const;
  bool Has_Player_Constructor_In_Sector(int player, std::int32_t location) const;
  // The colonised homeworlds of the player, or with others those of every
  // other owner.
  std::int32_t Count_Homeworlds(int player, bool others) const;
  // The facilities the player's objects here carry that have the ability
  // for the player, or whose name is the name (letter case ignored).
  std::int32_t Count_Player_Facilities_With_Ability(int player, std::uint16_t ability) const;
  std::int32_t Count_Player_Facilities_Named(int player, const std::string& name) const;
  std::int32_t Count_Player_Facilities_Of_Type(int player, std::int32_t facility_id) const;
  // The facilities the player's objects here carry that generate supplies
  // (first flag), else count once per empire (second), else build (third).
  std::int32_t Count_Player_Facilities_By_Category(int player, bool first, bool second,
                                                   bool third) const;
  // The same over the facilities queued in the player's construction
  // queues here.
  std::int32_t Count_Player_Queued_Facilities_With_Ability(int player, std::uint16_t ability) const;
  std::int32_t Count_Player_Queued_Facilities_Named(int player, const std::string& name) const;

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
  // Is_Enemy_In_Sector for every sector of the grid at once, by sector index
  // (0 .. count - 1): the enemies are found once, not once per sector.
  std::vector<bool> Get_Enemy_Sector_Flags(std::int32_t count, int player, bool active_only) const;
  // Marks, by sector index (0 .. count - 1), where such objects stand.
  void Get_Enemy_Sector_Map(std::int32_t& count, std::vector<bool>& map, bool active_only,
                            int player) const;

  // Whether the player counts the owner as a friend: the owner is the
  // player, or an empire the player's treaties grant the first query.
  bool Is_Friendly_Owner(int player, int owner) const;
  // The three repair values the player's vehicles find in the sector: from
  // friendly colonised planets (the game settings) and from the repair
  // abilities of every friendly object there.
  void Get_Sector_Repair_Values(int player, std::int32_t location, std::int32_t& first,
                                std::int32_t& second, std::int32_t& third) const;
  // Whether a friendly object in the sector has the support ability (178)
  // for the player.
  bool Has_Friendly_Ability_178_In_Sector(int player, std::int32_t location) const;
  // Owned objects at most distance steps from the location, but for the
  // excluded one and active vehicles whose design holds a component of one
  // of the families.
  std::int32_t Count_Owned_Objects_Near(std::int32_t location, std::int32_t distance,
                                        const TLongintList& families,
                                        std::int32_t excluded_id) const;
  // The space the components of the family take in the designs of the
  // active vehicles in the sector, or of the ships there that are not bases.
  std::int32_t Sum_Sector_Component_Values(std::int32_t location, std::int32_t family) const;
  std::int32_t Sum_Component_Family_In_Sector(std::int32_t location, std::int32_t family) const;
  // The least movement maximum and the least movement left of the owner's
  // members of the fleet in the sector; both 0 when none is there.
  void Get_Fleet_Movement_In_Sector(std::int32_t location, std::uint16_t fleet,
                                    std::int32_t& least_maximum, std::int32_t& least_left,
                                    int owner) const;

  // The numeral for a new planet: one above the highest numeral the names
  // of the habitable objects here end in (1 when none does).
  std::int32_t Get_Next_Planet_Numeral() const;
  // A random location of the system area where no object stands; 0 when
  // there is none.
  std::int32_t Get_Random_Free_Sector() const;
  // The area abilities of the system for the player: the highest of 3 and
  // of 4, the totals of 141 and 144, whether it has 114.
  float Get_Ability_3_Value(int player);
  float Get_Ability_4_Value(int player);
  void Get_Ability_141_144_Values(int player, std::int32_t& total_141, std::int32_t& total_144);
  bool Has_Player_Ability_114(int player);
  TSystem_Report_Values Get_Report_Values();
  // Empties the texts; then, for a player (1..24) who explored the system,
  // the texts of the area abilities in force here that the player is shown
  // (the scope filter as ability questions read it: 0 every scope): the
  // system's own and the player's, standing nowhere in particular or in a
  // sector the player detects. They come by ability type, then by text with
  // letter case ignored; equal ones keep the order in which they were
  // gathered.
  void Get_Ability_Texts(int player, int filter, std::vector<std::string>& texts);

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
  // Flags the owners (1..24) of the objects standing here that count.
  template <class F>
  void m_owners_of(TPlayer_Flags& flags, F counts) const;

  struct TWarp_Link {
    std::int32_t Object = 0;       // the warp point in this system
    std::int32_t Destination = 0;  // the system it leads to
    std::int32_t Sector = 0;       // the warp point's location here
  };

  // The sight tables of one update, sized by the sector count; empty until
  // the first update.
  struct TSight_Tables {
    std::int32_t Player_Count = 0;
    TDetection_Table Detection;  // [s][p]
    TContact_Table Contacts{};
    std::vector<std::uint8_t> Concealment;
    std::vector<bool> In_Radius;
    std::vector<float> Damage;
    TRange_Flags Range_Ability{};
    std::uint32_t Seeing = 0;  // bit p: player p detects something here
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
  // Get_Index_Sight over a detection table and sector memory, without the
  // area flags.
  static TIndex_Sight m_sight_at(const TDetection_Table& detection,
                                 const std::vector<std::uint32_t>& memory,
                                 std::int32_t player_count, std::int32_t index) {
    TIndex_Sight sight;
    if (detection.empty()) return sight;
    sight.Player_Count = player_count;
    if (index < 1 || index >= static_cast<std::int32_t>(detection.size())) {
      sight.In_Radius = true;
      return sight;
    }
    const auto at = static_cast<std::size_t>(index);
    sight.Levels = &detection[at];
    sight.Observed = memory[at];
    return sight;
  }
  // Get_Index_Concealment, Get_Contact and Has_Player_Range_Ability over
  // given tables (the concealment table is sized as the detection table).
  static std::uint8_t m_concealment_at(const std::vector<std::uint8_t>& concealment,
                                       std::uint8_t base, std::int32_t index) {
    if (index < 1 || index >= static_cast<std::int32_t>(concealment.size())) return 0;
    const std::uint8_t level = concealment[static_cast<std::size_t>(index)];
    return level > base ? level : base;
  }
  static bool m_contact_at(const TContact_Table& contacts, int player_count, int p, int q) {
    return p >= 1 && p <= player_count && q >= 1 && q <= player_count &&
           contacts[std::size_t(p)][std::size_t(q)];
  }
  static bool m_range_at(const TRange_Flags& range, int player);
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
  // The galaxy ability queries pointed at this system; nullptr without a
  // system list.
  TGalaxy_Abilities* m_system_abilities();
  bool m_shows_ability(const TAbility_Result_Record& record, int player, int filter) const;
  // An object of another owner the player sees fully (active, when asked).
  bool m_may_be_enemy(TSpace_Object& object, int player, bool active_only) const;
  // A colonised object here: its place in the object array (0-based) and
  // the owner of its colony record.
  struct TColony_Entry {
    std::int32_t Position = 0;
    std::uint16_t Owner = 0;
  };
  // The colonised objects here in object order. The table is made afresh by
  // one walk over the objects once the object array, a colony record's
  // owner or the set of colony records changed since it was made.
  const std::vector<TColony_Entry>& m_colonies() const;
  TSpace_Object& m_object_at(const TColony_Entry& entry) const {
    return *m_objects[static_cast<std::size_t>(entry.Position)];
  }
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
  static inline std::uint64_t Links_Stamp = 0;
  std::vector<std::uint32_t> m_sector_memory;  // by sector index; index 0 unused
  std::uint8_t m_base_concealment = 1;
  TSight_Tables m_sight;
  TAbilities_Result_List_Rec m_ability_cache_1;
  TAbilities_Result_List_Rec m_ability_cache_2;
  mutable std::vector<TColony_Entry> m_colony_table;
  mutable bool m_colony_table_made = false;
  mutable std::uint64_t m_colony_owner_changes = 0;  // the colony change count it was made at
};

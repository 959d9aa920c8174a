#pragma once

// One empire of the game, human or computer: its names and identity, flags,
// stores, per-empire lists, and the parts that hold everything else it owns.
// An empire owns no space objects: they name their owner by its number.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Value_Streams.h"
#include "empire/Empire_ColonyTypes.h"
#include "empire/Empire_ConstructionQueues.h"
#include "empire/Empire_DesignTypes.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_FleetTemplates.h"
#include "empire/Empire_Happiness.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Knowledge.h"
#include "empire/Empire_Options.h"
#include "empire/Empire_PendingMessages.h"
#include "empire/Empire_Politics.h"
#include "empire/Empire_Research.h"
#include "empire/Empire_Statistics.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/WarpTransitType.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "rules/Abilities_Inherent.h"
#include "script/Ai_Minis.h"

class TEmpire;
class TRace;

// An empire's abilities, all for the empire itself: its own stored list,
// then those of the cultural and of the intelligence achievements it has
// reached (each at its level), then those of its government.
class TEmpire_Abilities : public TAbilities_Base {
 public:
  explicit TEmpire_Abilities(TEmpire& empire)
      : TAbilities_Base(Ability_Owner::Empire), m_empire(empire) {}
  void Collect_Abilities(const TAbility_Query& query) override;
  std::int32_t Get_Ability_Count() const override;

 private:
  TEmpire& m_empire;
};

inline constexpr int Waypoint_Count = 10;

struct TWaypoint {
  std::string Name;
  std::int32_t System_Id = 0;  // set when above 0
  std::int32_t Location = 0;
};

struct TEmpire_Note {
  std::int32_t Key = 0;
  std::string Text;
};

class TEmpire {
 public:
  // All parts and the defaults; Id stays 0 until the list sets it.
  TEmpire();
  TEmpire(const TEmpire&) = delete;
  TEmpire& operator=(const TEmpire&) = delete;

  // ---- Identity and names ----
  std::uint16_t Id = 0;       // the empire's number (its slot in the list of empires)
  std::uint16_t Race_Id = 0;  // id of its race in the list of races
  std::string Emperor_Name, Emperor_Title, Empire_Name, Empire_Type;
  std::string Empire_Folder;          // below the empires folder
  std::uint16_t Government_Type = 0;  // 0 none
  std::string Player_Name;
  std::string Description;
  std::string Happiness_Type_Name;
  std::string Network_Player_Text;

  // ---- Flags and small values ----
  bool Computer_Controlled = false;
  std::uint8_t AI_Level = 2;
  // A computer empire of the second group (its empire folder is one marked
  // for that group).
  bool Minor_Empire = false;
  bool Eliminated = false;
  bool Pending_Elimination = false;
  bool Maintenance_Enabled = true;
  bool Simulated = false;  // made up by a combat simulator
  std::int32_t Simulator_Number = 0;
  bool Setup_Reserved_Flag = false;
  std::uint8_t Setup_Reserved_Byte = 100;
  std::uint16_t Setup_Reserved_Word = 0;
  std::uint8_t Setup_Reserved_Small = 4;  // stored as a word

  // ---- Home and score ----
  std::int32_t Home_System_Id = 0;
  std::int32_t Home_Location = 0;
  std::int32_t Score_Count = 0;
  double Score = 0;
  std::int32_t Construction_Value = 0;  // 0..500,000,000

  // 1..3 the resources, 4 the research points and 5 the intelligence points
  // of this turn (index 0 unused).
  std::array<std::int32_t, 6> Stored_Amounts{};

  // ---- Defaults for fleets ----
  std::uint16_t Fleet_Formation_1 = 1, Fleet_Formation_2 = 1;
  std::uint16_t Group_Formation_1 = 1, Group_Formation_2 = 1;
  std::uint16_t Strategy_1 = 1, Strategy_2 = 1, Strategy_3 = 1, Strategy_4 = 1;

  // ---- Experience tables: a name and its number in the ship experience
  // levels (0 when the name is not there) ----
  std::string Ship_Experience_Table;
  std::uint16_t Ship_Experience_Index = 0;
  std::string Fleet_Experience_Table;
  std::uint16_t Fleet_Experience_Index = 0;

  // ---- Per-empire lists ----
  std::vector<std::uint8_t> Colonise_Flags;  // physical type n at n - 1
  TLongintList Avoided_Systems;
  // Entry n of both together is one avoided warp point.
  TLongintList Avoided_Warp_Systems, Avoided_Warp_Points;
  std::array<TWaypoint, Waypoint_Count + 1> Waypoints;  // 1..10
  TStream_String_List Repair_Priorities_1, Repair_Priorities_2, Repair_Priorities_3;
  std::vector<TEmpire_Note> Notes;
  std::vector<std::int32_t> Unit_Serial_Counters;  // unit type n at n - 1

  // ---- Copy, storage ----
  // Everything but the empire abilities.
  void Assign(const TEmpire& source);
  // Empties what belongs to a running game, before the empire goes into an
  // empire file.
  void Clear_Game_State();
  // The saved game writes both flags false; a player's changes file
  // changes_only; the empire file (".emp") without_colonise_flags, which
  // also keeps the password hash out of the file, since empire files are
  // shared.
  bool Save(TWriter& writer, bool changes_only, bool without_colonise_flags) const;
  // A changes_only record is read as Load_Player_Record reads it.
  bool Load(TReader& reader, bool changes_only, bool without_colonise_flags);
  // A player's changes come only from the empire's own player: the record
  // is taken when its password row proves that (Accepts_Player_Password_Row)
  // and never replaces the stored password, the elimination marks or the
  // score, which the host alone decides.
  enum class TPlayer_Record { Loaded, Not_From_Player, Damaged };
  TPlayer_Record Load_Player_Record(TReader& reader);

  // ---- Identity and names ----
  void Set_Id(std::uint16_t id) { Id = id; }
  void Set_Race_Id(std::uint16_t id) { Race_Id = id; }
  // The race list entry whose id is Race_Id; nullptr when none.
  TRace* Get_Race() const;
  void Add_Race_Id_To(TLongintList& list) const { list.Add(Race_Id); }
  void Set_Empire_Name(const std::string& name, const std::string& type);
  void Set_Emperor_Name(const std::string& name, const std::string& title);
  void Set_Empire_Folder(const std::string& folder) { Empire_Folder = folder; }
  void Set_Description(const std::string& text) { Description = text; }
  // Keeps a salted hash of the password, never the password itself; an
  // empty password means none.
  void Set_Player_Name_And_Password(const std::string& player_name, const std::string& password);
  // The empire name and type joined by one blank, trimmed.
  std::string Get_Empire_Full_Name() const;
  // The title and the emperor's name joined by one blank, trimmed.
  std::string Get_Emperor_Full_Name() const;
  // A value above 65,535 is a range error.
  void Set_Government_Type(std::int32_t n);
  // Empty for none or a number past the government types.
  std::string Get_Government_Name() const;
  void Set_Computer_Controlled(bool flag) { Computer_Controlled = flag; }
  bool Is_Computer_Controlled() const { return Computer_Controlled; }
  void Set_AI_Level(std::uint8_t level) { AI_Level = level; }
  void Set_Minor_Empire(bool flag) { Minor_Empire = flag; }
  void Set_Home_System_Id(std::int32_t id) { Home_System_Id = id; }
  void Set_Home_Location(std::int32_t location) { Home_Location = location; }
  void Set_Maintenance_Enabled(bool flag) { Maintenance_Enabled = flag; }
  void Set_Simulated(bool flag, std::int32_t number);
  // Only by the flag a combat simulator sets, whatever the empire's name.
  bool Is_Simulator_Empire() const { return Simulated; }
  // Stores the name and looks its number up in the ship experience levels.
  void Set_Ship_Experience_Table(const std::string& name);
  void Set_Fleet_Experience_Table(const std::string& name);

  // ---- Password ----
  bool Has_Password() const { return !m_password_hash.empty(); }
  // True when the text is the empire's password (an empire without one
  // takes only the empty text).
  bool Password_Matches(const std::string& text) const;
  // A new password replaces the old one (hashed) and is noted in the
  // empire's own event log, without the password. An empty one changes
  // nothing and answers a new code from the system's secure random source.
  std::string Change_Password(const std::string& new_password);
  // The host's reset: the hash of a new password (Hash_Password) takes the
  // old one's place and the change is noted as Change_Password notes it.
  // False, and nothing changes, for a text that is no such hash.
  bool Reset_Password_Hash(const std::string& new_hash);
  // Whether the password row of a player's record proves that the empire's
  // own player wrote it: the row is the stored hash (compared in constant
  // time) or, from a file that carries the password as typed, the password
  // itself. A computer player's empire accepts no row.
  bool Accepts_Player_Password_Row(const std::string& row) const;
  // The player's own change of its password, waiting to go to the host with
  // the turn's orders: the hash the host holds (which the orders' password
  // row keeps proving), the new hash and the proof of the old password
  // (Seal_Password_Proof). Kept in memory only, never in a saved game.
  struct TOwn_Password_Change {
    std::string Sent_Hash;
    std::string New_Hash;
    std::string Proof;
  };
  // The player changes its own password: false, and nothing changes, when
  // old_password is not the password or new_password is empty. The new
  // password holds at once on the player's machine and goes to the host with
  // the turn's orders. A second change in one turn replaces the first.
  bool Change_Own_Password(const std::string& old_password, const std::string& new_password);
  // The change waiting to be sent; nullptr when there is none.
  const TOwn_Password_Change* Get_Own_Password_Change() const;
  // The host takes a change that a player's orders carry when its proof
  // opens for the stored hash and the new one and holds the stored
  // password; the change is noted in the event log as Change_Password notes
  // it. False, and nothing changes, otherwise.
  bool Take_Own_Password_Change(const std::string& new_hash, const std::string& proof);

  // ---- Designs ----
  // The design is marked obsolete, no other living empire has seen it in
  // the last 20 turns, no queue of this empire builds it and no vehicle or
  // carried unit of it exists.
  bool Can_Remove_Design(std::int32_t design_id) const;

  // ---- Colonisation and sight ----
  void Set_Colonise_Flag(int physical_type);
  bool Can_Live_On(int physical_type, int atmosphere) const;
  // Whether the rules switches that keep colonists to their race's own planet
  // type and atmosphere let them onto such a world (true without a race).
  bool Race_Rules_Allow(int physical_type, int atmosphere) const;
  bool Sees_Everything() const { return m_options.Sees_All; }

  // ---- Waypoints (numbers outside 1..10 are range errors) ----
  void Set_Waypoint(int n, const std::string& name, std::int32_t system_id, std::int32_t location);
  const TWaypoint& Get_Waypoint(int n) const;
  bool Is_Waypoint_Set(int n) const { return Get_Waypoint(n).System_Id > 0; }
  bool Has_Any_Waypoint() const;

  // ---- Avoided routes ----
  void Add_Avoided_System(std::int32_t id);
  void Remove_Avoided_System(std::int32_t id) { Avoided_Systems.Remove(id); }
  bool Is_System_Avoided(std::int32_t id) const { return Avoided_Systems.Index_Of(id) > 0; }
  void Add_Avoided_Warp_Point(std::int32_t system_id, std::int32_t warp_point_id);
  // Removes the last matching pair; false when there is none.
  bool Remove_Avoided_Warp_Point(std::int32_t system_id, std::int32_t warp_point_id);
  bool Is_Route_Avoided(std::int32_t system_id, std::int32_t warp_point_id) const;
  int Get_Avoided_Warp_Point_Count() const;
  // Both 0 outside 1..count.
  std::pair<std::int32_t, std::int32_t> Get_Avoided_Warp_Point(int n) const;
  void Copy_Avoided_Warp_Points(TLongintList& systems, TLongintList& warp_points) const;

  // ---- Notes and serial numbers ----
  // Replaces the text of every note of the key, or appends a note.
  void Set_Note(std::int32_t key, const std::string& text);
  // The text of the last note of the key; empty when none.
  std::string Get_Note(std::int32_t key) const;
  bool Has_Note(std::int32_t key) const;
  // The next serial number of a unit type (after 1,999,999,999 it starts
  // again from 1); 0 for type 0 or past the unit types.
  std::int32_t Next_Unit_Serial(int unit_type);

  // ---- Costs ----
  // Scaled by the game settings' maintenance percentage of the object type
  // (1 ships and bases, 2 units, 3 facilities), then by the modifier; zero
  // while maintenance is switched off.
  TResource_Amounts Get_Maintenance_Cost(const TResource_Amounts& amounts, int object_type,
                                         std::int32_t modifier) const;
  // Scaled by (modifier + the settings' percentage of the type) / 100; zero
  // for a type outside 1..3.
  TResource_Amounts Get_Scrap_Return(const TResource_Amounts& amounts, int object_type,
                                     std::int32_t modifier) const;
  TResource_Amounts Get_Alternate_Return(const TResource_Amounts& amounts, int object_type,
                                         std::int32_t modifier) const;
  TResource_Amounts Apply_Construction_Rate(const TResource_Amounts& amounts) const;
  // The experience its ships gain from an amount of an event kind (1..13)
  // under the empire's ship experience table; 0 outside the tables.
  double Get_Ship_Experience_Value(int event_kind, double amount) const;
  // The three base production percentages of the game settings.
  std::array<double, 3> Get_Base_Production_Percentages() const;

  // ---- Construction value (capped at 500,000,000) ----
  void Add_Ship_Construction_Value(std::int32_t cost) { Add_Construction_Value(cost / 10); }
  void Add_Construction_Value(std::int32_t amount);
  void Add_Colony_Value() { Add_Construction_Value(100); }

  // ---- Empire data, repair priorities, elimination ----
  // Copies the empire data file of the folder into the empire's record when
  // it loads.
  void Load_Empire_Data(const std::string& folder, const std::string& file);
  void Fill_Default_Repair_Priorities();
  // No populated colony in the systems it explored and no object that takes
  // orders.
  bool Has_Nothing_Left() const;
  void Mark_For_Elimination() { Pending_Elimination = true; }
  // Out of the game: the other players that know it are told and lose
  // contact with it, and its space objects are marked for deletion.
  void Eliminate();

  // ---- Parts ----
  TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }
  const TAbilities_Inherent& Get_Inherent_Abilities() const { return m_inherent_abilities; }
  TEmpire_Abilities& Get_Abilities() { return m_abilities; }
  TDatafile_Empire_Main& Get_Empire_Data() { return m_empire_data; }
  const TDatafile_Empire_Main& Get_Empire_Data() const { return m_empire_data; }
  TEmpire_Log_Entry_List& Get_Event_Log() { return m_event_log; }
  const TEmpire_Log_Entry_List& Get_Event_Log() const { return m_event_log; }
  TEmpire_Research& Get_Research() { return m_research; }
  const TEmpire_Research& Get_Research() const { return m_research; }
  TEmpire_Intelligence& Get_Intelligence() { return m_intelligence; }
  TEmpire_Politics& Get_Politics() { return m_politics; }
  const TEmpire_Politics& Get_Politics() const { return m_politics; }
  TPolitical_Status& Get_Political_Status() { return m_politics.Get_Status(); }
  const TPolitical_Status& Get_Political_Status() const { return m_politics.Get_Status(); }
  TEmpire_Design_Types& Get_Design_Types() { return m_design_types; }
  const TEmpire_Design_Types& Get_Design_Types() const { return m_design_types; }
  TEmpire_Colony_Types& Get_Colony_Types() { return m_colony_types; }
  TEmpire_Queue_Types& Get_Queue_Types() { return m_queue_types; }
  TEmpire_Construction_Queues& Get_Construction_Queues() { return m_construction_queues; }
  TEmpire_Fleet_List& Get_Fleets() { return m_fleets; }
  TEmpire_Fleet_Template_List& Get_Fleet_Templates() { return m_fleet_templates; }
  TEmpire_Stratagem_List& Get_Stratagems() { return m_stratagems; }
  TWarp_Transit_Type& Get_Warp_Transit_Type() { return m_warp_transit_type; }
  TEmpire_Resupply_Order& Get_Resupply_Order() { return m_resupply_order; }
  TEmpire_Happiness& Get_Happiness() { return m_happiness; }
  TMinisters& Get_Ministers() { return m_ministers; }
  const TMinisters& Get_Ministers() const { return m_ministers; }
  TEmpire_Options& Get_Options() { return m_options; }
  const TEmpire_Options& Get_Options() const { return m_options; }
  TEmpire_Statistics& Get_Statistics() { return m_statistics; }
  const TEmpire_Statistics& Get_Statistics() const { return m_statistics; }
  TEmpire_Knowledge& Get_Knowledge() { return m_knowledge; }
  // Rebuilds what the empire knows of the others from their colony totals
  // (their ministers' copies when asked).
  void Update_Knowledge(bool use_minister_totals) { m_knowledge.Update(use_minister_totals); }
  TEmpire_PendingMessages& Get_Pending_Messages() { return m_pending_messages; }

 private:
  // The stream rows of the parts and of the values from the score on.
  bool m_save_parts(TWriter& writer, bool changes_only) const;
  bool m_load_parts(TReader& reader, bool changes_only);
  void m_save_own_values(TWriter& writer) const;
  void m_load_own_values(TReader& reader);
  void m_load_head(TReader& reader, bool without_colonise_flags);
  void m_read_password(TReader& reader);
  void m_note_password_change();

  // Declared in the order the parts are created.
  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Empire};
  TEmpire_Abilities m_abilities{*this};
  TDatafile_Empire_Main m_empire_data;
  TEmpire_Log_Entry_List m_event_log;
  TEmpire_Research m_research{*this};
  TEmpire_Intelligence m_intelligence{*this};
  TEmpire_Politics m_politics{*this};
  TEmpire_Design_Types m_design_types{*this};
  TEmpire_Colony_Types m_colony_types;
  TEmpire_Queue_Types m_queue_types;
  TEmpire_Construction_Queues m_construction_queues;
  TEmpire_Fleet_List m_fleets{*this};
  TEmpire_Fleet_Template_List m_fleet_templates{*this};
  TEmpire_Stratagem_List m_stratagems;
  TWarp_Transit_Type m_warp_transit_type;
  TEmpire_Resupply_Order m_resupply_order;
  TEmpire_Happiness m_happiness{*this};
  TMinisters m_ministers{*this};
  TEmpire_Options m_options;
  TEmpire_Statistics m_statistics{*this};
  TEmpire_Knowledge m_knowledge{*this};
  TEmpire_PendingMessages m_pending_messages;

  std::string m_password_hash;                 // empty: no password
  TOwn_Password_Change m_own_password_change;  // New_Hash empty: none
};

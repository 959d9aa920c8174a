#pragma once

// Alliances: standing groups of empires with their rules, event log,
// members and votes, proposals and political status; and the game-wide list
// of them, where an alliance's id is its slot.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_AllianceProposal.h"
#include "empire/Politics_AllianceRules.h"
#include "empire/Politics_PoliticalStatus.h"

class TEmpire;
class TVehicle_Design;
class TWordList;
class TLongintList;

// One member of an alliance.
struct TAlliance_Member {
  std::uint16_t Empire_Id = 0;
  std::int32_t Join_Date = 0;  // game date in tenths
  std::int32_t Vote_Weight = 0;
};

class TAlliance_Obj {
 public:
  TAlliance_Obj() = default;
  TAlliance_Obj(const TAlliance_Obj&) = delete;
  TAlliance_Obj& operator=(const TAlliance_Obj&) = delete;

  // Id and dates 0, rules cleared, no entries, members or proposals, the
  // status reset, rotation index 0.
  void Clear();
  // Copies everything; the log entries take new ids.
  void Assign(const TAlliance_Obj& other);

  std::uint16_t Get_Id() const { return m_id; }
  void Set_Id(std::uint16_t id) { m_id = id; }
  std::int32_t Get_Founding_Date() const { return m_founding_date; }
  void Set_Founding_Date(std::int32_t date);
  const std::string& Get_Name() const { return m_rules.Name; }
  const std::string& Get_Flag_Picture_Name() const { return m_rules.Flag_Picture; }
  // The flag textures in a file-name form: bare, full path or relative path.
  std::string Get_Flag_Texture_File(std::int32_t form) const;
  std::string Get_Flag_Ship_Texture_File(std::int32_t form) const;
  std::string Get_Flag_Fleet_Texture_File(std::int32_t form) const;

  TAlliance_Rules& Get_Rules() { return m_rules; }
  const TAlliance_Rules& Get_Rules() const { return m_rules; }
  TEmpire_Log_Entry_List& Get_Event_Log() { return m_event_log; }
  TAlliance_Proposal_List& Get_Open_Proposals() { return m_open; }
  TAlliance_Proposal_List& Get_Decided_Proposals() { return m_decided; }
  TPolitical_Status& Get_Status() { return m_status; }
  const TPolitical_Status& Get_Status() const { return m_status; }

  // Appends the empire, joining now; nothing when it is a member already.
  void Add_Member(std::uint16_t empire);
  // Removes the empire's entry; nothing for a non-member.
  void Remove_Member(std::uint16_t empire);
  bool Is_Member(std::uint16_t empire) const { return Find_Member(empire) != 0; }
  // The member's index, 0 when absent.
  int Find_Member(std::uint16_t empire) const;
  int Get_Member_Count() const { return static_cast<int>(m_members.size()); }
  // 0 outside 1..count.
  std::uint16_t Get_Member_Id(int index) const;
  void Get_Member_Ids(TWordList& ids) const;
  std::int32_t Get_Member_Join_Date(std::uint16_t empire) const;
  std::string Get_Member_Join_Date_Text(std::uint16_t empire) const;
  std::int32_t Get_Latest_Join_Date() const;
  // The members in turn, starting again after the last; 0 without members.
  std::uint16_t Next_Member_In_Rotation();
  // The race of each member whose empire exists.
  void Get_Member_Race_Ids(TLongintList& ids) const;

  std::int32_t Compute_Vote_Weight(std::uint16_t empire) const;
  void Refresh_Vote_Weights();
  std::int32_t Get_Member_Vote_Weight(std::uint16_t empire) const;
  std::int32_t Get_Total_Vote_Weight() const;
  // The threshold percentage of the total weight, rounded up.
  std::int32_t Get_Votes_Needed() const;

  // Resources 1 to 5 of the members' stores, handed over in passes of at
  // most 10 per member. Taking takes no more than the members hold and
  // answers what it took; giving gives the whole amount and answers it.
  std::int32_t Take_Resource_From_Members(int resource, std::int32_t amount);
  std::int32_t Give_Resource_To_Members(int resource, std::int32_t amount);
  // Resources 1 to 3 in passes of at most 100 per member; what is below one
  // whole unit, and any amount below 0, is not handed out.
  void Give_Resources_To_Members(double amount_1, double amount_2, double amount_3);
  std::int64_t Sum_Member_Resource(int resource) const;
  // What the alliance earns from a partner (kind 1 an empire, 2 an
  // alliance), three amounts cut toward zero: its trade percentage of the
  // larger of its members' and the partner's incomes, and the tribute
  // percentage of the partner's income. Incomes as the empire politics
  // reads them (Empire_Politics_Income.cpp).
  TResource_Reals Get_Trade_Share_Income(std::uint8_t kind, int id, bool use_cached) const;
  TResource_Reals Get_Tribute_Received(std::uint8_t kind, int id, bool use_cached) const;
  double Sum_Member_Scores() const;
  // The highest opinion value on the party (kind 1 an empire, 2 an
  // alliance) that the ministers of the existing members hold; 0 without
  // such members.
  std::int32_t Get_Highest_Member_Note(int kind, int number) const;
  // What the existing members' ministers think of the target: of empire
  // `id` (kind 1), or of each member of alliance `id` (kind 2). The value is
  // the greatest held, 0 when there is nobody to ask; the text is that of
  // the first greatest value above 0, or while none is above 0 that of the
  // last value of 0.
  std::int32_t Get_Opinion_Value(int kind, int id) const;
  std::string Get_Opinion_Text(int kind, int id) const;

  // The highest level a member holds in the tech area, and whether some
  // member may research it.
  std::uint16_t Get_Best_Tech_Level(int area) const;
  bool Any_Member_Can_Research(int area) const;
  // Every member that may research the area goes one level up there and
  // hears what that brought.
  void Advance_Tech_Level_For_Members(int area) const;
  // Every member whose empire exists lists its construction queues afresh.
  void Rebuild_Member_Construction_Queues() const;
  // Whether any member whose empire exists has explored the system.
  bool Member_Knows_System(std::int32_t system) const;
  void Set_System_Explored_For_Members(std::int32_t system, bool explored) const;
  // The latest date a member saw the design; members that never saw it see
  // it on that date.
  std::int32_t Get_Latest_Design_Seen_Turn(const TVehicle_Design& design) const;
  void Mark_Design_Seen_By_Members(TVehicle_Design& design, std::int32_t turn) const;

  // Each empties the list, then appends member by member: the ids of every
  // object the member owns, of the planets it colonised, and of its
  // vehicles in the systems it explored.
  void Get_Member_Object_Ids(TLongintList& ids) const;
  void Get_Member_Colony_Ids(TLongintList& ids) const;
  void Get_Member_Vehicle_Ids(TLongintList& ids) const;

  bool Save_To_Stream(TWriter& writer, std::uint8_t pass_through) const;
  bool Load_From_Stream(TReader& reader, std::uint8_t pass_through);

 private:
  std::uint16_t m_id = 0;
  std::int32_t m_founding_date = 0;
  TAlliance_Rules m_rules;
  TEmpire_Log_Entry_List m_event_log;
  std::vector<TAlliance_Member> m_members;  // in the order they joined
  TAlliance_Proposal_List m_open;
  TAlliance_Proposal_List m_decided;
  TPolitical_Status m_status{nullptr, this};  // held by the alliance itself
  std::string m_flag_texture;
  std::string m_flag_ship_texture;
  std::string m_flag_fleet_texture;
  std::int32_t m_rotation_index = 0;  // stored as 16 bits

  // Derives the three flag texture names from the flag picture's name.
  void m_Refresh_Texture_Names();
  // The member's empire when it exists.
  static TEmpire* m_Empire(std::uint16_t empire);
  // The (member's ministers' empire, empire thought of) pairs that the
  // opinions of the target examine.
  std::vector<std::pair<const TEmpire*, int>> m_Opinion_Pairs(int kind, int id) const;
  // Gathers one list per member whose empire exists into the ids.
  template <class TGather>
  void m_Gather_Ids(TLongintList& ids, TGather gather) const;
  // Moves up to the amount of the resource between the members' stores, at
  // most the share per member and pass, until the amount is moved or a pass
  // moves nothing; answers what was moved.
  std::int64_t m_Move_Resource(int resource, std::int64_t amount, std::int64_t share,
                               bool taking) const;
};

// The game-wide list of alliances, 1-based; a slot may be empty (a deleted
// alliance).
class TAlliance_List {
 public:
  int Count() const { return static_cast<int>(m_slots.size()); }
  // nullptr for 0, an id above the count or a deleted slot.
  TAlliance_Obj* Get_Alliance(int id) const;
  // Stores a copy of the template in the last empty slot, or in a new slot
  // at the end, founded now; answers its id, 0 when every id is taken.
  int Add_Alliance(const TAlliance_Obj& alliance);
  // Frees the alliance; deleting the last slot shortens the list.
  void Delete_Alliance(int id);
  // Frees every alliance; count 0.
  void Clear() { m_slots.clear(); }

  bool Save_To_Stream(TWriter& writer, std::uint8_t pass_through) const;
  // Clears, then reads every stored alliance; false when one fails.
  bool Load_From_Stream(TReader& reader, std::uint8_t pass_through);

 private:
  std::vector<std::unique_ptr<TAlliance_Obj>> m_slots;  // alliance id at id - 1
};

extern std::unique_ptr<TAlliance_List> Alliance_List;

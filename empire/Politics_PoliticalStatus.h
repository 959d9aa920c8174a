#pragma once

// The diplomatic standing that one holder (an empire or an alliance) has
// toward every empire and every alliance: per target a state, the treaty in
// force and the turns spent in the state; and the answers to the political
// queries that the rest of the game asks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "empire/Politics_TreatyElements.h"

class TEmpire;
class TAlliance_Obj;
class TWriter;
class TReader;

// Target kinds of the status questions.
inline constexpr std::uint8_t Political_Target_Empire = 1;
inline constexpr std::uint8_t Political_Target_Alliance = 2;

// States of one record.
inline constexpr std::uint8_t State_No_Contact = 1;
inline constexpr std::uint8_t State_Contact = 2;
inline constexpr std::uint8_t State_Red = 3;
inline constexpr std::uint8_t State_Treaty = 4;

// Who decided a political query: nobody (the default stood), a treaty, or
// the alliance's rules.
inline constexpr std::uint8_t Decided_By_Default = 0;
inline constexpr std::uint8_t Decided_By_Treaty = 1;
inline constexpr std::uint8_t Decided_By_Rules = 2;

struct TStatus_Record {
  std::uint8_t Target_Kind = Political_Target_Empire;
  std::int32_t Target_Id = 0;
  std::uint8_t State = State_No_Contact;
  std::optional<TTreaty_Elements> Treaty;  // only set in state 4
  std::int32_t Turns_In_State = 0;         // counted up to 60000
};

class TPolitical_Status {
 public:
  explicit TPolitical_Status(const TEmpire* holder = nullptr,
                             const TAlliance_Obj* holder_alliance = nullptr)
      : m_holder(holder), m_holder_alliance(holder_alliance) {}

  // 2 for an alliance holder, 1 for an empire holder, else 0; the holder's
  // alliance id or empire number.
  std::uint8_t Get_Holder_Kind() const;
  std::int32_t Get_Holder_Id() const;

  // Both arrays emptied, every treaty freed.
  void Clear();
  void Assign(const TPolitical_Status& other);
  // Records added past the old count start in state 1 with no treaty and 0
  // turns; shrinking drops the records past n.
  void Set_Empire_Count(int n);
  void Set_Alliance_Count(int n);
  int Get_Empire_Count() const { return static_cast<int>(m_empires.size()); }
  int Get_Alliance_Count() const { return static_cast<int>(m_alliances.size()); }
  // Whether the target has a record, after growing the arrays to the lists
  // of empires and alliances when it lies beyond them.
  bool Ensure_Target(std::uint8_t kind, int index) const;

  // Setters: each does nothing for a target without a record, frees the
  // treaty and restarts the turns (Set_Treaty excepted).
  void Set_No_Contact(std::uint8_t kind, int index);
  // State 2 only from state 1, or always when forced.
  void Make_Contact(std::uint8_t kind, int index, bool forced);
  void Set_Contact(std::uint8_t kind, int index);
  void Set_Red_State(std::uint8_t kind, int index);
  // State 4 with a copy of the elements; the turns restart only when the
  // state was not 4.
  void Set_Treaty(std::uint8_t kind, int index, const TTreaty_Elements& elements);
  void Reset_Turns(std::uint8_t kind, int index);
  // Every record below 60000 turns gets one more.
  void Advance_Turns();

  // 0 (nullptr) for a target without a record.
  std::uint8_t Get_State(std::uint8_t kind, int index) const;
  const TTreaty_Elements* Get_Treaty_Elements(std::uint8_t kind, int index) const;
  std::int32_t Get_Turns_In_State(std::uint8_t kind, int index) const;
  bool Has_Treaty(std::uint8_t kind, int index) const;
  bool Is_Red_State(std::uint8_t kind, int index) const;
  // State 1, or an empire target that is eliminated.
  bool Is_Not_Met(std::uint8_t kind, int index) const;
  // The holder itself and an empire holder's own alliance always count as
  // met; an eliminated empire counts as not met.
  bool Has_Contact_With(std::uint8_t kind, int index) const;
  // States 1 to 3, except two empires of the same alliance.
  bool Is_Hostile_To(std::uint8_t kind, int index) const;
  // A treaty, or (empire toward empire) both in the same alliance.
  bool Is_Friendly_To(std::uint8_t kind, int index) const;
  std::string Get_Status_Name(std::uint8_t kind, int index) const;
  std::string Get_Status_Short_Name(std::uint8_t kind, int index) const;
  // A Windows colour value: red, green with a treaty, else silver.
  std::uint32_t Get_Status_Colour(std::uint8_t kind, int index) const;
  float Get_Trade_Percent(std::uint8_t kind, int index) const;
  float Get_Trade_Percent_Limit(std::uint8_t kind, int index) const;
  float Get_Tribute_Received_Percent(std::uint8_t kind, int index) const;
  float Get_Tribute_Paid_Percent(std::uint8_t kind, int index) const;

  // Political query about the target empire: treaties toward it and its
  // alliance first, then the holder's alliance.
  std::uint8_t Ask_Toward(int query, int target, std::int32_t extra, std::uint8_t deflt,
                          std::uint8_t& decided_by) const;
  // Political query about the holder itself: every treaty partner that
  // belongs to no alliance, every alliance partner, then the holder's own
  // alliance's rules.
  std::uint8_t Ask_Overall(int query, std::int32_t extra, std::uint8_t deflt,
                           std::uint8_t& decided_by) const;

  std::uint8_t Check_Query_1(int target, std::uint8_t& by) const;
  std::uint8_t Check_Query_2(int target, std::uint8_t& by) const;
  std::uint8_t Check_Query_3(int target, std::int32_t extra, std::uint8_t& by) const;
  std::uint8_t Check_Query_4(int target, std::uint8_t& by) const;
  std::uint8_t Check_Combat_Element(int target, std::int32_t extra, std::uint8_t& by) const;
  std::uint8_t Check_Query_6(int target, std::int32_t extra, std::uint8_t& by) const;
  std::uint8_t Check_Query_16(int target, std::uint8_t& by) const;
  std::uint8_t Check_Query_17(int target, std::uint8_t& by) const;
  // Queries 7 to 15, 18 and 19 about the holder, with default 1.
  bool Allows_Query_7(std::uint8_t& by) const { return m_allows(7, by); }
  bool Allows_Intelligence(std::uint8_t& by) const { return m_allows(8, by); }
  bool Allows_Query_9(std::uint8_t& by) const { return m_allows(9, by); }
  bool Allows_Query_10(std::uint8_t& by) const { return m_allows(10, by); }
  bool Allows_Query_11(std::uint8_t& by) const { return m_allows(11, by); }
  bool Allows_Query_12(std::uint8_t& by) const { return m_allows(12, by); }
  bool Allows_Query_13(std::uint8_t& by) const { return m_allows(13, by); }
  bool Allows_Query_14(std::uint8_t& by) const { return m_allows(14, by); }
  bool Allows_Query_15(std::uint8_t& by) const { return m_allows(15, by); }
  bool Allows_Query_18(std::uint8_t& by) const { return m_allows(18, by); }
  bool Allows_Query_19(std::uint8_t& by) const { return m_allows(19, by); }

  // Nothing is written or read in the changes-only form. Loading fails on a
  // damaged treaty.
  bool Save_To_Stream(TWriter& writer, bool changes_only) const;
  bool Load_From_Stream(TReader& reader, bool changes_only);

 private:
  // The record of the target, growing the arrays when needed; nullptr when
  // there is none.
  TStatus_Record* m_ensure(std::uint8_t kind, int index) const;
  void m_set_state(std::uint8_t kind, int index, std::uint8_t state);
  bool m_allows(int query, std::uint8_t& by) const;
  // The alliance the holder belongs to or is; 0 for none.
  int m_holder_alliance_id() const;

  const TEmpire* m_holder;
  const TAlliance_Obj* m_holder_alliance;
  // Grown on demand by the queries as well.
  mutable std::vector<TStatus_Record> m_empires;    // target n at n - 1
  mutable std::vector<TStatus_Record> m_alliances;  // target n at n - 1
};

#pragma once

// The diplomatic standing that one holder (an empire) has toward every
// empire and every alliance: per target a state, the turns spent in it and
// whether a treaty is in force.

#include <cstdint>
#include <vector>

class TEmpire;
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

struct TStatus_Record {
  std::uint8_t Target_Kind = Political_Target_Empire;
  std::int32_t Target_Id = 0;
  std::uint8_t State = State_No_Contact;
  std::int32_t Turns_In_State = 0;  // counted up to 60000
};

class TPolitical_Status {
 public:
  explicit TPolitical_Status(const TEmpire* holder = nullptr) : m_holder(holder) {}

  // Both arrays emptied.
  void Clear();
  void Assign(const TPolitical_Status& other);
  // Records added past the old count start in state 1 with 0 turns;
  // shrinking drops the records past n.
  void Set_Empire_Count(int n);
  void Set_Alliance_Count(int n);
  int Get_Empire_Count() const { return static_cast<int>(m_empires.size()); }
  int Get_Alliance_Count() const { return static_cast<int>(m_alliances.size()); }

  // Setters; each first grows the arrays to the lists of empires and
  // alliances when the target lies beyond them, and does nothing for a
  // target that still has no record.
  void Set_No_Contact(std::uint8_t kind, int index);
  // State 2 only from state 1, or always when forced.
  void Make_Contact(std::uint8_t kind, int index, bool forced);
  void Set_Contact(std::uint8_t kind, int index);
  void Set_Red_State(std::uint8_t kind, int index);
  // With a treaty: state 4 (the turns restart only when the state was not
  // 4); without: state 2.
  void Set_Treaty(std::int32_t empire, bool treaty);
  // Every record below 60000 turns gets one more.
  void Advance_Turns();

  // 0 for a target without a record (a target the arrays do not reach yet
  // counts as not met).
  std::uint8_t Get_State(std::uint8_t kind, int index) const;
  std::int32_t Get_Turns_In_State(std::uint8_t kind, int index) const;
  bool Has_Treaty(std::uint8_t kind, int index) const;
  // The holder itself and its own alliance always count as met; an
  // eliminated empire counts as not met.
  bool Has_Contact_With(std::uint8_t kind, int index) const;
  // A treaty, or (empire toward empire) both in the same alliance.
  bool Is_Friendly_To(std::uint8_t kind, int index) const;

  // Nothing is written or read in the changes-only form. False for a stored
  // treaty's terms, which the status does not keep yet.
  bool Save_To_Stream(TWriter& writer, bool changes_only) const;
  bool Load_From_Stream(TReader& reader, bool changes_only);

 private:
  // The record of the target, or nullptr.
  TStatus_Record* m_record(std::uint8_t kind, int index);
  const TStatus_Record* m_find(std::uint8_t kind, int index) const;
  // Grows the arrays to the lists when the target lies beyond them.
  TStatus_Record* m_ensure(std::uint8_t kind, int index);
  void m_set_state(std::uint8_t kind, int index, std::uint8_t state);

  const TEmpire* m_holder;
  std::vector<TStatus_Record> m_empires;    // target n at n - 1
  std::vector<TStatus_Record> m_alliances;  // target n at n - 1
};

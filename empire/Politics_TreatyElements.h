#pragma once

// One treaty: its name, the two parties it was drawn up between and 26
// elements, each on or off with a chosen value; with the elements'
// vocabulary and the treaty's answers to the political queries, trade level
// and tribute.

#include <array>
#include <cstdint>
#include <string>

class TWriter;
class TReader;

inline constexpr int Treaty_Element_Count = 26;

struct TParty {
  std::uint8_t Kind = 0;  // 1 empire, 2 alliance, 3 another party without id
  std::int32_t Id = 0;
  bool operator==(const TParty&) const = default;
};

class TTreaty_Elements {
 public:
  std::string Name;
  TParty Party_1, Party_2;

  // Empty name, parties 0, every element off with value 0.
  void Clear();
  void Assign(const TTreaty_Elements& other) { *this = other; }
  void Set_Name(const std::string& name) { Name = name; }
  void Set_Parties(std::uint8_t kind_1, std::int32_t id_1, std::uint8_t kind_2, std::int32_t id_2);

  // Stores on, and the value when on (0 when off); nothing outside 1..26.
  void Set_Element(int n, bool on, std::uint8_t value);
  // The on byte; 0 outside 1..26.
  std::uint8_t Get_Element(int n) const;
  // The stored value when on, else the element's default; 0 outside 1..26.
  std::uint8_t Get_Element_Value(int n) const;
  int Count_Elements() const;
  // The choice text of the stored value with the parties' names put in.
  std::string Get_Element_Description(int n) const;

  // The answer to political query 1..19 about the subject party; the
  // default when the deciding element is off or does not decide.
  std::uint8_t Answer_Political_Query(int query, std::uint8_t subject_kind, std::int32_t subject_id,
                                      std::int32_t extra, std::uint8_t deflt) const;
  std::int32_t Get_Trade_Level_Percent() const;
  // Percent of the asking party's income that the other side receives,
  // when the asking party pays tribute.
  std::int32_t Get_Tribute_Received_Percent(std::uint8_t kind, std::int32_t id) const;
  // Percent of its own income the other side pays, when the asking party
  // receives tribute.
  std::int32_t Get_Tribute_Paid_Percent(std::uint8_t kind, std::int32_t id) const;

  bool Save_To_Stream(TWriter& writer) const;
  // Older files hold 26 pairs without a count; a stored count of 0 keeps the
  // elements as they were. False for more than 26 elements.
  bool Load_From_Stream(TReader& reader);

  bool operator==(const TTreaty_Elements&) const = default;

 private:
  struct TElement {
    std::uint8_t On = 0;
    std::uint8_t Value = 0;
    bool operator==(const TElement&) const = default;
  };
  std::array<TElement, Treaty_Element_Count + 1> m_elements{};  // element n at n
};

// The treaty windows list each element with these; empty texts and 0
// outside 1..26 and for a value the element lacks.
std::string Treaty_Element_Name(int n);
int Treaty_Element_Value_Count(int n);
int Treaty_Element_Default_Value(int n);
std::string Treaty_Element_Value_Text(int n, int value, TParty party_1, TParty party_2);

#pragma once

// An alliance's rule set: its name, its flag picture and 27 numbered rules,
// each on or off with a chosen value; with the rules' vocabulary (names,
// value counts, defaults and value texts) and their answers to the political
// queries.

#include <array>
#include <cstdint>
#include <string>

class TWriter;
class TReader;

inline constexpr int Alliance_Rule_Count = 27;

class TAlliance_Rules {
 public:
  std::string Name;
  std::string Flag_Picture;

  // Empty name and flag picture, every rule off with value 0.
  void Clear();
  void Assign(const TAlliance_Rules& other) { *this = other; }
  void Set_Name(const std::string& name) { Name = name; }
  void Set_Flag_Picture(const std::string& picture) { Flag_Picture = picture; }

  // Stores on, and the value when on (0 when off); nothing outside 1..27.
  void Set_Rule(int rule, bool on, std::uint8_t value);
  // The on byte; 0 outside 1..27.
  std::uint8_t Get_Rule(int rule) const;
  // The stored value when on, else the rule's default; 0 outside 1..27.
  std::uint8_t Get_Rule_Value(int rule) const;
  int Count_Rules_On() const;

  // Percent of the members' votes a proposal needs: 70 unless rule 2 picks
  // one of the settings.
  std::int32_t Get_Vote_Threshold() const;
  // What one member's vote weighs: 1 while rule 1 is off; when on, by its
  // value 1 one vote, 2 the empire's colonies, 3 its population in
  // thousands plus 1, 4 its score in thousands, from a score worked out now
  // (with use_cached on the colony totals its ministers keep).
  std::int32_t Get_Member_Vote_Weight(std::uint16_t empire, bool use_cached) const;
  // Percent of the alliance's income a member shares; 0 while rule 4 is off.
  std::int32_t Get_Trade_Share_Percent() const;
  // Whether a member that joined on that date (tenths) may leave now.
  bool May_Leave(std::int32_t join_date) const;
  // Whether a new member may join now: the same span, counted from the
  // latest joining date among the members.
  bool Allows_New_Member(std::int32_t latest_join_date) const {
    return May_Leave(latest_join_date);
  }
  // The rules' answer to political query 1..19; the default when no rule
  // speaks to it.
  std::uint8_t Answer_Political_Query(int query, std::int32_t flag, std::uint8_t deflt) const;
  // The text of the rule's stored value; empty while the rule is off.
  std::string Get_Stored_Value_Text(int rule) const;

  bool Save_To_Stream(TWriter& writer) const;
  // Older files hold 27 pairs without a count; pairs past rule 27 are read
  // and dropped.
  bool Load_From_Stream(TReader& reader);

  bool operator==(const TAlliance_Rules&) const = default;

 private:
  struct TRule {
    std::uint8_t On = 0;
    std::uint8_t Value = 0;
    bool operator==(const TRule&) const = default;
  };
  std::array<TRule, Alliance_Rule_Count + 1> m_rules{};  // rule n at n
};

// The rules window lists each rule with these; empty texts and 0 outside
// 1..27 and for a value the rule lacks.
std::string Alliance_Rule_Name(int rule);
int Alliance_Rule_Value_Count(int rule);
int Alliance_Rule_Default_Value(int rule);
std::string Alliance_Rule_Value_Text(int rule, int value);

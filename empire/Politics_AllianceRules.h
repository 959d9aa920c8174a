#pragma once

// The rule set of an alliance: its name, its flag picture and 27 numbered
// rules, each on or off with a value. This holds what the alliance and its
// proposals store and ask: the record, the vote threshold and each member's
// vote weight.

#include <array>
#include <cstdint>
#include <string>

class TWriter;
class TReader;

inline constexpr int Alliance_Rule_Count = 27;

class TAlliance_Rules {
 public:
  // Empty name and flag picture, every rule off with value 0.
  void Clear() { *this = TAlliance_Rules(); }
  void Assign(const TAlliance_Rules& other) { *this = other; }

  const std::string& Get_Name() const { return m_name; }
  void Set_Name(const std::string& name) { m_name = name; }
  const std::string& Get_Flag_Picture() const { return m_flag_picture; }
  void Set_Flag_Picture(const std::string& name) { m_flag_picture = name; }
  // Rules outside 1..27 are ignored; a rule switched off keeps value 0.
  void Set_Rule(int rule, bool on, std::uint8_t value);
  std::uint8_t Get_Rule(int rule) const;

  // The percentage of the members' weights that decides a vote: the game
  // setting rule 2 picks, 70 while it is off.
  std::int32_t Get_Vote_Threshold() const;
  // What one member's vote weighs.
  std::int32_t Get_Member_Vote_Weight(std::uint16_t empire, bool use_cached) const;

  bool Save_To_Stream(TWriter& writer) const;
  // Files before "0.82" hold 27 pairs without their count; pairs past rule
  // 27 are read and dropped.
  bool Load_From_Stream(TReader& reader);

 private:
  struct TRule {
    bool On = false;
    std::uint8_t Value = 0;
  };
  std::string m_name;
  std::string m_flag_picture;
  std::array<TRule, Alliance_Rule_Count> m_rules{};  // rule n at n - 1
};

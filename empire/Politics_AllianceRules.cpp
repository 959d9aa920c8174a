// Alliance rules: the rule set, its stream record, its vocabulary and its
// answers to the political queries.

#include "empire/Politics_AllianceRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/Empire_Score.h"

namespace {

struct TRule_Words {
  std::uint8_t Name;         // entry of the section naming the rule
  std::uint8_t Values;       // how many values a player can pick
  std::uint8_t Default;      // the value while the rule is off
  std::uint8_t First_Value;  // entry of value 1's text; the others follow
};

// Row n belongs to rule n; row 0 is filler so that rule numbers index directly. Name entries don't
// follow the rule order: rule 5 has entry 6 and rule 27 has entry 11. Value texts are consecutive,
// so rule 2 with 6 values from 33 takes entries 33 to 38.
constexpr std::array<TRule_Words, Alliance_Rule_Count + 1> Rule_Words{{
    {0, 0, 0, 0},   {1, 4, 2, 29},  {2, 6, 2, 33},  {3, 4, 4, 39},  {4, 6, 6, 43},  {6, 3, 2, 55},
    {7, 1, 1, 58},  {8, 1, 1, 59},  {9, 1, 1, 60},  {10, 1, 1, 61}, {12, 4, 4, 63}, {13, 1, 1, 67},
    {14, 1, 1, 68}, {15, 2, 2, 69}, {16, 2, 2, 71}, {17, 2, 2, 73}, {19, 1, 1, 76}, {18, 1, 1, 75},
    {20, 1, 1, 77}, {21, 1, 1, 78}, {22, 1, 1, 79}, {23, 1, 1, 80}, {24, 1, 1, 81}, {25, 1, 1, 82},
    {26, 1, 1, 83}, {27, 1, 1, 84}, {28, 1, 1, 85}, {11, 1, 1, 62},
}};

bool Valid_Rule(int rule) {
  return rule >= 1 && rule <= Alliance_Rule_Count;
}

std::string Rules_Text(int entry) {
  return Main_Strings_Text(Sec::Politics_AllianceRules, entry);
}

// The setting of a numbered family picked by value, or the fallback for a
// value outside the family.
template <std::size_t N>
std::int32_t Family_Setting(const std::array<std::int32_t, N>& family, int value,
                            std::int32_t fallback) {
  if (!Game_Settings || value < 1 || value >= static_cast<int>(N)) return fallback;
  return family[value];
}

}  // namespace

void TAlliance_Rules::Clear() {
  *this = TAlliance_Rules{};
}

// Switching a rule off also drops its value, after which Get_Rule_Value answers the table's
// default: rule 3 set off with value 1 reads as 4.
void TAlliance_Rules::Set_Rule(int rule, bool on, std::uint8_t value) {
  if (Valid_Rule(rule))
    m_rules[rule] = {static_cast<std::uint8_t>(on), on ? value : std::uint8_t{0}};
}

std::uint8_t TAlliance_Rules::Get_Rule(int rule) const {
  return Valid_Rule(rule) ? m_rules[rule].On : 0;
}

std::uint8_t TAlliance_Rules::Get_Rule_Value(int rule) const {
  if (!Valid_Rule(rule)) return 0;
  return m_rules[rule].On ? m_rules[rule].Value : Rule_Words[rule].Default;
}

int TAlliance_Rules::Count_Rules_On() const {
  int count = 0;
  for (int rule = 1; rule <= Alliance_Rule_Count; ++rule) count += m_rules[rule].On != 0;
  return count;
}

// While rule 2 is off the answer is 70 directly, without going through the table default of 2.
std::int32_t TAlliance_Rules::Get_Vote_Threshold() const {
  if (!Get_Rule(2)) return 70;
  return Family_Setting(Game_Settings->Alliance_Values_A, Get_Rule_Value(2), 70);
}

// Rule 1 chooses the measure of a member's weight; while it is off each vote weighs 1 and no score
// is computed.
std::int32_t TAlliance_Rules::Get_Member_Vote_Weight(std::uint16_t empire, bool use_cached) const {
  if (!Get_Rule(1)) return 1;
  TEmpire_Score_Rec record;
  Compute_Empire_Score(empire, record, use_cached);
  switch (Get_Rule_Value(1)) {
    case 2:
      return record.Colonies;
    case 3:
      // The added 1 keeps small empires in the vote: a population of 999 weighs 1, one of 2500
      // weighs 3.
      return record.Population / 1000 + 1;
    case 4: {
      // A score of 12999 weighs 12, one of 900 weighs 0. Converting a double outside the 32-bit
      // range is undefined in C++, hence the clamp, and a score that isn't finite weighs 0.
      const double thousands = std::trunc(record.Score / 1000);
      constexpr double most = std::numeric_limits<std::int32_t>::max();
      return std::isfinite(thousands)
                 ? static_cast<std::int32_t>(std::clamp(thousands, -most, most))
                 : 0;
    }
    default:
      return 1;
  }
}

std::int32_t TAlliance_Rules::Get_Trade_Share_Percent() const {
  if (!Get_Rule(4)) return 0;
  return Family_Setting(Game_Settings->Alliance_Values_B, Get_Rule_Value(4), 0);
}

bool TAlliance_Rules::May_Leave(std::int32_t join_date) const {
  if (!Get_Rule(3)) return true;
  switch (Get_Rule_Value(3)) {
    case 1:
      return false;
    case 2:
    case 3:
      // Value 2 uses entry 1 of the family and value 3 uses entry 2. The wait has to be exceeded:
      // with a setting of 10, a member who joined at 30 may leave at 41 but not at 40.
      return Current_Game_Date - join_date >
             Family_Setting(Game_Settings->Alliance_Values_C, Get_Rule_Value(3) - 1, 0);
    default:
      return true;
  }
}

std::uint8_t TAlliance_Rules::Answer_Political_Query(int query, std::int32_t flag,
                                                     std::uint8_t deflt) const {
  // Queries 7 to 15 are each forbidden by one rule, 18 to 26.
  if (query >= 7 && query <= 15) return Get_Rule(query + 11) ? 0 : deflt;
  // Only queries 3, 5 and 6 use this value; query 3 takes it from rule 14, the other two from rule
  // 5.
  const std::uint8_t value = Get_Rule_Value(query == 3 ? 14 : 5);
  switch (query) {
    case 1:
      return Get_Rule(9) ? 1 : deflt;
    case 2:
      return Get_Rule(8) ? 1 : deflt;
    case 3:
      if (!Get_Rule(14)) return deflt;
      // Value 1 answers the reverse of the flag's lowest bit, so flag 0 gives 1 and flag 1 gives
      // 0.
      return value == 1 ? (flag & 1) ^ 1 : value == 2 ? 1 : deflt;
    case 4:
      return Get_Rule(27) ? 1 : deflt;
    case 5:
      if (!Get_Rule(5)) return deflt;
      if (value == 1) return flag ? deflt : 1;
      return value == 2 || value == 3 ? 1 : deflt;
    case 6:
      if (!Get_Rule(5)) return deflt;
      // Unlike query 5, this one never answers deflt once rule 5 is on: value 2 with a set flag
      // gives 1 there and 0 here.
      if (value == 1 || value == 2) return flag ? 0 : 1;
      return value == 3 ? 1 : 0;
    case 16:
      return Get_Rule(7) && Get_Rule_Value(7) == 1 ? 1 : deflt;
    case 17:
      return Get_Rule(16) && Get_Rule_Value(16) == 1 ? 1 : deflt;
    case 18:
    case 19:
      return 0;
    default:
      return deflt;
  }
}

std::string TAlliance_Rules::Get_Stored_Value_Text(int rule) const {
  return Get_Rule(rule) ? Alliance_Rule_Value_Text(rule, m_rules[rule].Value) : std::string{};
}

bool TAlliance_Rules::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Text(writer, Name);
  Stream_Write_Text(writer, Flag_Picture);
  Stream_Write_Byte(writer, Alliance_Rule_Count);
  for (int rule = 1; rule <= Alliance_Rule_Count; ++rule) {
    Stream_Write_Boolean(writer, m_rules[rule].On != 0);
    Stream_Write_Byte(writer, m_rules[rule].Value);
  }
  return true;
}

bool TAlliance_Rules::Load_From_Stream(TReader& reader) {
  Name = Stream_Read_Text(reader);
  Flag_Picture = Stream_Read_Text(reader);
  // Files before "0.82" have no count byte and are read as holding Alliance_Rule_Count rules.
  const int count = File_Version_At_Least("0.82") ? Stream_Read_Byte(reader) : Alliance_Rule_Count;
  // Pairs past the last known rule are read and dropped to keep the stream in place for what
  // follows. Rules beyond a smaller count keep what the object held, so load into a fresh or
  // cleared one.
  for (int rule = 1; rule <= count; ++rule) {
    const bool on = Stream_Read_Boolean(reader);
    const std::uint8_t value = Stream_Read_Byte(reader);
    if (Valid_Rule(rule)) m_rules[rule] = {static_cast<std::uint8_t>(on), value};
  }
  return true;
}

std::string Alliance_Rule_Name(int rule) {
  return Valid_Rule(rule) ? Rules_Text(Rule_Words[rule].Name) : std::string{};
}

int Alliance_Rule_Value_Count(int rule) {
  return Valid_Rule(rule) ? Rule_Words[rule].Values : 0;
}

int Alliance_Rule_Default_Value(int rule) {
  return Valid_Rule(rule) ? Rule_Words[rule].Default : 0;
}

std::string Alliance_Rule_Value_Text(int rule, int value) {
  if (!Valid_Rule(rule) || value < 1 || value > Rule_Words[rule].Values) return {};
  // Rule 3 with value 2 gives 39 + 2 - 1, entry 40.
  return Rules_Text(Rule_Words[rule].First_Value + value - 1);
}

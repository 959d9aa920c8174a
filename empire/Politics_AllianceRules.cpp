// The alliance rule set: its record, the vote threshold and the vote weight.

#include "empire/Politics_AllianceRules.h"

#include "empire/Empire_Checks.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

constexpr int Vote_Threshold_Rule = 2;
constexpr std::int32_t Default_Vote_Threshold = 70;

}  // namespace

void TAlliance_Rules::Set_Rule(int rule, bool on, std::uint8_t value) {
  if (rule < 1 || rule > Alliance_Rule_Count) return;
  m_rules[rule - 1] = {on, on ? value : std::uint8_t{0}};
}

std::uint8_t TAlliance_Rules::Get_Rule(int rule) const {
  return rule >= 1 && rule <= Alliance_Rule_Count && m_rules[rule - 1].On ? 1 : 0;
}

std::int32_t TAlliance_Rules::Get_Vote_Threshold() const {
  const TRule& rule = m_rules[Vote_Threshold_Rule - 1];
  if (!rule.On || rule.Value < 1 || rule.Value > 6 || !Game_Settings) return Default_Vote_Threshold;
  return Game_Settings->Alliance_Values_A[rule.Value];
}

std::int32_t TAlliance_Rules::Get_Member_Vote_Weight(std::uint16_t, bool) const {
  return 1;
}

bool TAlliance_Rules::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Text(writer, m_name);
  Stream_Write_Text(writer, m_flag_picture);
  Stream_Write_Byte(writer, Alliance_Rule_Count);
  for (const TRule& rule : m_rules) {
    Stream_Write_Boolean(writer, rule.On);
    Stream_Write_Byte(writer, rule.Value);
  }
  return true;
}

bool TAlliance_Rules::Load_From_Stream(TReader& reader) {
  Clear();
  m_name = Stream_Read_Text(reader);
  m_flag_picture = Stream_Read_Text(reader);
  const int count =
      File_Version_At_Least("0.82") ? Read_Byte_Count(reader, 255, 2) : Alliance_Rule_Count;
  for (int i = 0; i < count; ++i) {
    TRule rule;
    rule.On = Stream_Read_Boolean(reader);
    rule.Value = Stream_Read_Byte(reader);
    if (i < Alliance_Rule_Count) m_rules[i] = rule;
  }
  return true;
}

/*
 * Keeps one empire's diplomatic state (its alliance, its wish to leave it and its political
 * status) and turns it into contact lists and display texts. Nearly every question about another
 * party is passed to the status object, while the methods here walk the empire list and supply the
 * numbers. Empire numbers run from 1 to the list's count, and without a list those walks find
 * nothing. Saving and loading mirror each other and must use the same changes_only flag.
 */
#include "empire/Empire_Politics.h"

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Politics_Log.h"
#include "empire/Politics_Parties.h"
#include "turn/GameOptions.h"

namespace {

// The rules switch that groups empires by who controls them.
constexpr int Controller_Grouping_Rule = 2;

}  // namespace

TEmpire_Politics::TEmpire_Politics(TEmpire& empire) : m_empire(empire), m_status(&empire) {}

std::uint16_t TEmpire_Politics::Get_Empire_Id() const {
  return m_empire.Id;
}

void TEmpire_Politics::Reset() {
  Alliance_Id = 0;
  Leave_Request = false;
  m_status.Clear();
}

void TEmpire_Politics::Assign(const TEmpire_Politics& other) {
  Alliance_Id = other.Alliance_Id;
  Leave_Request = other.Leave_Request;
  m_status.Assign(other.m_status);
}

bool TEmpire_Politics::Save_To_Stream(TWriter& writer, bool changes_only) const {
  if (!changes_only) Stream_Write_Word(writer, Alliance_Id);
  Stream_Write_Boolean(writer, Leave_Request);
  return m_status.Save_To_Stream(writer, changes_only);
}

// With changes_only the stream has no alliance number, so Alliance_Id keeps its present value. A
// flag that differs from the one used in saving would shift every later read.
bool TEmpire_Politics::Load_From_Stream(TReader& reader, bool changes_only) {
  if (!changes_only) Alliance_Id = Stream_Read_Word(reader);
  Leave_Request = Stream_Read_Boolean(reader);
  return m_status.Load_From_Stream(reader, changes_only);
}

void TEmpire_Politics::Set_Alliance(std::uint16_t alliance_id) {
  Alliance_Id = alliance_id;
  // Leaving with 0 stops here, so contacts and treaties stay as they are.
  if (alliance_id == 0 || !Empire_List) return;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TEmpire* other = Empire_List->Get_Empire(n);
    if (!other || other == &m_empire || !m_status.Has_Contact_With(Political_Target_Empire, n))
      continue;
    // Both sides are written, since each empire keeps its own status toward the other; one call
    // alone would leave the two records at odds.
    other->Get_Political_Status().Make_Contact(Political_Target_Empire, m_empire.Id, true);
    m_status.Make_Contact(Political_Target_Empire, n, true);
  }
}

std::vector<std::uint16_t> TEmpire_Politics::Get_Contacted_Empires() const {
  std::vector<std::uint16_t> numbers;
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n)
    if (m_status.Has_Contact_With(Political_Target_Empire, n))
      numbers.push_back(static_cast<std::uint16_t>(n));
  return numbers;
}

int TEmpire_Politics::Count_Contacted_Empires() const {
  return static_cast<int>(Get_Contacted_Empires().size());
}

void TEmpire_Politics::Meet_All_Empires() {
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n)
    m_status.Make_Contact(Political_Target_Empire, n, false);
}

bool TEmpire_Politics::Is_Same_Controller_Kind(const TEmpire& other) const {
  // Two computer empires match, and so do two empires not run by the computer; a mixed pair does
  // not.
  return Game_Options && Game_Options->Rule_Switch(Controller_Grouping_Rule) &&
         m_empire.Is_Computer_Controlled() == other.Is_Computer_Controlled();
}

std::string TEmpire_Politics::Get_Trade_Text(std::uint8_t kind, int id) const {
  constexpr int No_Trade = 179, Trade = 176, Percent = 177, Limit = 178;
  const float percent = m_status.Get_Trade_Percent(kind, id);
  if (percent == 0) return Politics_Text(No_Trade);
  auto format = [](float value) { return Trim_Text(Format_Real_Text(20, 1, 1, value)); };
  // The percentage goes in first, and the limit then replaces its own placeholder in that result.
  const std::string text = Put_Placeholder(Politics_Text(Trade), Percent, format(percent));
  return Put_Placeholder(text, Limit, format(m_status.Get_Trade_Percent_Limit(kind, id)));
}

std::string TEmpire_Politics::Get_Opinion_Text(std::uint8_t kind, int id) const {
  // The question is asked from the other side: the party's view of this empire, hence this
  // empire's own number as the argument. An alliance is looked up when no empire object answers.
  if (const TEmpire* other = Party_Empire_Object(kind, id))
    return other->Get_Ministers().Get_Party_Text(Political_Target_Empire, m_empire.Id);
  const TAlliance_Obj* alliance = Party_Alliance_Object(kind, id);
  return alliance ? alliance->Get_Opinion_Text(Political_Target_Empire, m_empire.Id)
                  : std::string();
}

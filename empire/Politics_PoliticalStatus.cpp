// Political status: the records toward every empire and alliance, their
// setters and queries, the political queries and the stream form.

#include "empire/Politics_PoliticalStatus.h"

#include <algorithm>

#include "core/Value_Streams.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/Politics_Parties.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Keeps one record per empire and one per alliance for a single holder, and derives contact,
// hostility, trade and political answers from them. Questions about a target go through m_ensure,
// which finds the record by its 1-based position and may first grow the mutable vectors, even in
// const queries. Setting any state but the treaty one drops the treaty and restarts the turns,
// from which trade grows. Ask_Toward and Ask_Overall consult treaties, then alliance rules, until
// one gives something other than the default.
constexpr std::int32_t Most_Turns = 60000;
// A record takes five tagged values.
constexpr std::int64_t Smallest_Record_Bytes = 9;
// Empire numbers and alliance ids are words.
constexpr std::int64_t Most_Records = 65535;

// Windows colour values hold red in the lowest byte, then green, then blue: 65280 is 255 * 256,
// and 12632256 is 192 in all three.
constexpr std::uint32_t Colour_Red = 255;
constexpr std::uint32_t Colour_Green = 65280;
constexpr std::uint32_t Colour_Silver = 12632256;
constexpr int Treaty_Short_Name = 19;  // of the construction-queue window
constexpr std::uint16_t Trade_Bonus_Ability = 183;

// Slot 0 is target 1, so growing from 3 to 5 gives slots 3 and 4 the ids 4 and 5 and leaves the
// first three alone. A negative n empties the vector.
void Resize(std::vector<TStatus_Record>& records, int n, std::uint8_t kind) {
  const int old = static_cast<int>(records.size());
  records.resize(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = old; i < n; ++i) {
    records[i].Target_Kind = kind;
    records[i].Target_Id = i + 1;
  }
}

// The order and types of these writes must match Read_Records; the flag tells the reader whether a
// treaty follows.
void Write_Records(TWriter& writer, const std::vector<TStatus_Record>& records) {
  Stream_Write_Longint(writer, static_cast<std::int32_t>(records.size()));
  for (const TStatus_Record& record : records) {
    Stream_Write_Byte(writer, record.Target_Kind);
    Stream_Write_Longint(writer, record.Target_Id);
    Stream_Write_Byte(writer, record.State);
    Stream_Write_Longint(writer, record.Turns_In_State);
    Stream_Write_Boolean(writer, record.Treaty.has_value());
    if (record.Treaty) record.Treaty->Save_To_Stream(writer);
  }
}

bool Read_Records(TReader& reader, std::vector<TStatus_Record>& records, std::uint8_t kind) {
  const std::int32_t stored = Stream_Read_Longint(reader);
  const int count =
      stored > 0 ? Check_Stored_Count(reader, stored, Most_Records, Smallest_Record_Bytes) : 0;
  Resize(records, count, kind);
  for (TStatus_Record& record : records) {
    record.Target_Kind = Stream_Read_Byte(reader);
    record.Target_Id = Stream_Read_Longint(reader);
    record.State = Stream_Read_Byte(reader);
    record.Turns_In_State = Stream_Read_Longint(reader);
    // The treaty is created empty for the load to fill. A failed load stops the reading, so later
    // records keep the defaults from Resize.
    if (Stream_Read_Boolean(reader) && !record.Treaty.emplace().Load_From_Stream(reader))
      return false;
  }
  return true;
}

// 0 stands for no alliance or no empire, so callers must rule it out before comparing two results.
std::uint16_t Alliance_Of(const TEmpire* empire) {
  return empire ? empire->Get_Politics().Alliance_Id : 0;
}

// The empire's total of the ability that raises its trade limit.
float Trade_Bonus(const TEmpire* empire) {
  if (!empire || !System_List) return 0;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // The ability object belongs to the system list and is shared, so the source is set to this
  // empire before its total is asked.
  galaxy.Set_Source(empire->Id, 0, 0, Ability_Owner::Empire, const_cast<TEmpire*>(empire));
  return galaxy.Total(empire->Id, Trade_Bonus_Ability, 1, 0);
}

// The bonus of a party: an alliance's best member total, else the empire's
// own total.
float Party_Trade_Bonus(const TEmpire* empire, const TAlliance_Obj* alliance) {
  if (!alliance) return Trade_Bonus(empire);
  // Member totals are not added up: 5, 12 and 8 give 12. Starting at 0 means negative totals are
  // ignored.
  float best = 0;
  for (int n = 1; Empire_List && n <= alliance->Get_Member_Count(); ++n)
    best = std::max(best, Trade_Bonus(Empire_List->Get_Empire(alliance->Get_Member_Id(n))));
  return best;
}

std::string Status_Text(int entry) {
  return Main_Strings_Text(Sec::Politics_PoliticalStatus, entry);
}

}  // namespace

std::uint8_t TPolitical_Status::Get_Holder_Kind() const {
  return m_holder_alliance ? Party_Alliance : m_holder ? Party_Empire : 0;
}

std::int32_t TPolitical_Status::Get_Holder_Id() const {
  return m_holder_alliance ? m_holder_alliance->Get_Id() : m_holder ? m_holder->Id : 0;
}

int TPolitical_Status::m_holder_alliance_id() const {
  return m_holder_alliance ? m_holder_alliance->Get_Id() : Alliance_Of(m_holder);
}

void TPolitical_Status::Clear() {
  m_empires.clear();
  m_alliances.clear();
}

// The holder pointers stay as they are, so the copied records are then read from this object's own
// holder's point of view.
void TPolitical_Status::Assign(const TPolitical_Status& other) {
  m_empires = other.m_empires;
  m_alliances = other.m_alliances;
}

void TPolitical_Status::Set_Empire_Count(int n) {
  Resize(m_empires, n, Political_Target_Empire);
}

void TPolitical_Status::Set_Alliance_Count(int n) {
  Resize(m_alliances, n, Political_Target_Alliance);
}

TStatus_Record* TPolitical_Status::m_ensure(std::uint8_t kind, int index) const {
  // The lookup runs again after growing because a resize can move the records. For the same reason
  // callers must not keep a record or treaty pointer across a call that may grow the arrays.
  auto find = [&]() -> TStatus_Record* {
    std::vector<TStatus_Record>* records = kind == Political_Target_Empire     ? &m_empires
                                           : kind == Political_Target_Alliance ? &m_alliances
                                                                               : nullptr;
    if (!records || index < 1 || index > static_cast<int>(records->size())) return nullptr;
    return &(*records)[index - 1];
  };
  if (TStatus_Record* record = find()) return record;
  if (index < 1) return nullptr;
  // Both arrays are brought up to their lists, whichever kind was asked for, and never shrink
  // here. With 3 records and 6 empires, asking for empire 5 makes 6 records and returns the fifth;
  // asking for empire 7 still gives nullptr.
  if (Empire_List && Empire_List->Count() > Get_Empire_Count())
    Resize(m_empires, Empire_List->Count(), Political_Target_Empire);
  if (Alliance_List && Alliance_List->Count() > Get_Alliance_Count())
    Resize(m_alliances, Alliance_List->Count(), Political_Target_Alliance);
  return find();
}

bool TPolitical_Status::Ensure_Target(std::uint8_t kind, int index) const {
  return m_ensure(kind, index) != nullptr;
}

// Clearing the treaty here upholds the rule that only state 4 carries one. Setting the state a
// record already has still restarts its turns.
void TPolitical_Status::m_set_state(std::uint8_t kind, int index, std::uint8_t state) {
  if (TStatus_Record* record = m_ensure(kind, index)) {
    record->State = state;
    record->Treaty.reset();
    record->Turns_In_State = 0;
  }
}

void TPolitical_Status::Set_No_Contact(std::uint8_t kind, int index) {
  m_set_state(kind, index, State_No_Contact);
}

// An unforced call leaves states 2 to 4 alone, so a repeated meeting cannot undo a treaty or the
// red state; a forced one drops the treaty.
void TPolitical_Status::Make_Contact(std::uint8_t kind, int index, bool forced) {
  const TStatus_Record* record = m_ensure(kind, index);
  if (record && (forced || record->State == State_No_Contact))
    m_set_state(kind, index, State_Contact);
}

void TPolitical_Status::Set_Contact(std::uint8_t kind, int index) {
  m_set_state(kind, index, State_Contact);
}

void TPolitical_Status::Set_Red_State(std::uint8_t kind, int index) {
  m_set_state(kind, index, State_Red);
}

void TPolitical_Status::Set_Treaty(std::uint8_t kind, int index, const TTreaty_Elements& elements) {
  TStatus_Record* record = m_ensure(kind, index);
  if (!record) return;
  // The old state must be tested before it is overwritten. Replacing a treaty after 40 turns keeps
  // the 40, so trade grown over them is not set back; coming from state 2 starts at 0.
  if (record->State != State_Treaty) record->Turns_In_State = 0;
  record->State = State_Treaty;
  record->Treaty = elements;
}

void TPolitical_Status::Reset_Turns(std::uint8_t kind, int index) {
  if (TStatus_Record* record = m_ensure(kind, index)) record->Turns_In_State = 0;
}

void TPolitical_Status::Advance_Turns() {
  for (auto* records : {&m_empires, &m_alliances})
    for (TStatus_Record& record : *records)
      if (record.Turns_In_State < Most_Turns) ++record.Turns_In_State;
}

std::uint8_t TPolitical_Status::Get_State(std::uint8_t kind, int index) const {
  const TStatus_Record* record = m_ensure(kind, index);
  // 0 is none of the four states, which lets callers tell a missing record from a target not yet
  // met.
  return record ? record->State : 0;
}

const TTreaty_Elements* TPolitical_Status::Get_Treaty_Elements(std::uint8_t kind, int index) const {
  const TStatus_Record* record = m_ensure(kind, index);
  return record && record->Treaty ? &*record->Treaty : nullptr;
}

std::int32_t TPolitical_Status::Get_Turns_In_State(std::uint8_t kind, int index) const {
  const TStatus_Record* record = m_ensure(kind, index);
  return record ? record->Turns_In_State : 0;
}

bool TPolitical_Status::Has_Treaty(std::uint8_t kind, int index) const {
  return Get_State(kind, index) == State_Treaty;
}

bool TPolitical_Status::Is_Red_State(std::uint8_t kind, int index) const {
  return Get_State(kind, index) == State_Red;
}

// Not the exact opposite of Has_Contact_With: for a foreign target without a record both return
// false.
bool TPolitical_Status::Is_Not_Met(std::uint8_t kind, int index) const {
  const std::uint8_t state = Get_State(kind, index);
  if (state == State_No_Contact) return true;
  const TEmpire* target = Party_Empire_Object(kind, index);
  return state != 0 && target && target->Eliminated;
}

bool TPolitical_Status::Has_Contact_With(std::uint8_t kind, int index) const {
  if (kind == Get_Holder_Kind() && index == Get_Holder_Id()) return true;
  // Index 0 is ruled out because Alliance_Of gives 0 for an empire without an alliance, which
  // would otherwise match.
  if (m_holder && !m_holder_alliance && kind == Political_Target_Alliance && index != 0 &&
      index == Alliance_Of(m_holder))
    return true;
  const std::uint8_t state = Get_State(kind, index);
  if (state == 0 || state == State_No_Contact) return false;
  const TEmpire* target = Party_Empire_Object(kind, index);
  return !target || !target->Eliminated;
}

bool TPolitical_Status::Is_Hostile_To(std::uint8_t kind, int index) const {
  const std::uint8_t state = Get_State(kind, index);
  if (index < 1 || state < State_No_Contact || state > State_Red) return false;
  if (Get_Holder_Kind() != Party_Empire || kind != Political_Target_Empire) return true;
  const std::uint16_t own = Alliance_Of(m_holder);
  // Two empires without an alliance both yield 0, so that case is tested first or they would pass
  // for fellow members. Alliances 3 and 3 give false; 3 and 4, or 0 and 0, give true.
  return own == 0 || own != Alliance_Of(Party_Empire_Object(kind, index));
}

// Shared membership counts whatever the state, so two members without a treaty are friendly even
// in the red state.
bool TPolitical_Status::Is_Friendly_To(std::uint8_t kind, int index) const {
  if (Has_Treaty(kind, index)) return true;
  if (Get_Holder_Kind() != Party_Empire || kind != Political_Target_Empire) return false;
  const TEmpire* target = Party_Empire_Object(kind, index);
  const std::uint16_t own = Alliance_Of(m_holder);
  return target && own != 0 && Alliance_Of(target) == own;
}

std::string TPolitical_Status::Get_Status_Name(std::uint8_t kind, int index) const {
  if (Is_Red_State(kind, index)) return Status_Text(2);
  const TTreaty_Elements* treaty = Get_Treaty_Elements(kind, index);
  // Entry 1 covers all that is left: no contact, contact without a treaty, and no record.
  return treaty ? treaty->Name : Status_Text(1);
}

std::string TPolitical_Status::Get_Status_Short_Name(std::uint8_t kind, int index) const {
  if (Get_Treaty_Elements(kind, index))
    return Main_Strings_Text(Sec::DC_Dlg_Construction_Queues, Treaty_Short_Name);
  return Get_Status_Name(kind, index);
}

std::uint32_t TPolitical_Status::Get_Status_Colour(std::uint8_t kind, int index) const {
  if (Is_Red_State(kind, index)) return Colour_Red;
  return Get_Treaty_Elements(kind, index) ? Colour_Green : Colour_Silver;
}

float TPolitical_Status::Get_Trade_Percent_Limit(std::uint8_t kind, int index) const {
  float bonus = Party_Trade_Bonus(m_holder, m_holder_alliance);
  const TTreaty_Elements* treaty = Get_Treaty_Elements(kind, index);
  float base = 0;
  if (treaty && Party_Exists(kind, index)) {
    base = static_cast<float>(treaty->Get_Trade_Level_Percent());
    // The better bonus of the two sides counts, not their sum.
    bonus = std::max(bonus, Party_Trade_Bonus(Party_Empire_Object(kind, index),
                                              Party_Alliance_Object(kind, index)));
  }
  // The bonus only raises a positive treaty level. A level of 20 with own bonus 5 and partner
  // bonus 10 gives 30; without a treaty the limit is 0 whatever the bonuses.
  return bonus > 0 && base > 0 ? base + bonus : base;
}

float TPolitical_Status::Get_Trade_Percent(std::uint8_t kind, int index) const {
  const float factor = Game_Settings ? Game_Settings->Relation_Factor : 0;
  // With a factor of 0.5 and a limit of 30, 20 turns give 10, while 80 turns give 30 instead of
  // 40.
  const float grown = static_cast<float>(Get_Turns_In_State(kind, index)) * factor;
  return std::min(grown, Get_Trade_Percent_Limit(kind, index));
}

float TPolitical_Status::Get_Tribute_Received_Percent(std::uint8_t kind, int index) const {
  const TTreaty_Elements* treaty = Get_Treaty_Elements(kind, index);
  return treaty ? static_cast<float>(treaty->Get_Tribute_Received_Percent(kind, index)) : 0;
}

float TPolitical_Status::Get_Tribute_Paid_Percent(std::uint8_t kind, int index) const {
  const TTreaty_Elements* treaty = Get_Treaty_Elements(kind, index);
  return treaty ? static_cast<float>(treaty->Get_Tribute_Paid_Percent(kind, index)) : 0;
}

namespace {

// The treaty of the record answers about the subject while nothing has
// decided yet.
void Ask_Treaty(const TTreaty_Elements* treaty, int query, TParty subject, std::int32_t extra,
                std::uint8_t deflt, std::uint8_t& answer, std::uint8_t& decided_by) {
  // An answer equal to the default counts as no answer, so the next source is still asked and
  // decided_by stays unchanged.
  if (answer != deflt || !treaty) return;
  answer = treaty->Answer_Political_Query(query, subject.Kind, subject.Id, extra, deflt);
  if (answer != deflt) decided_by = Decided_By_Treaty;
}

// The holder alliance itself, or the holder empire's alliance when it exists.
const TAlliance_Obj* Own_Alliance(const TEmpire* holder, const TAlliance_Obj* holder_alliance) {
  return holder_alliance ? holder_alliance
                         : Party_Alliance_Object(Party_Alliance, Alliance_Of(holder));
}

// The alliance's rules answer while nothing has decided yet; an alliance
// asking about itself always lets its members propose treaties among
// themselves (query 18) and never alliances (query 19).
void Ask_Rules(const TAlliance_Obj* alliance, bool itself, int query, std::int32_t extra,
               std::uint8_t deflt, std::uint8_t& answer, std::uint8_t& decided_by) {
  if (answer != deflt || !alliance) return;
  // With default 1, query 18 yields the default itself and decided_by is left alone, while query
  // 19 yields 0 and is marked as decided by the rules.
  if (itself && (query == 18 || query == 19))
    answer = query == 18 ? 1 : 0;
  else
    answer = alliance->Get_Rules().Answer_Political_Query(query, extra, deflt);
  if (answer != deflt) decided_by = Decided_By_Rules;
}

}  // namespace

std::uint8_t TPolitical_Status::Ask_Toward(int query, int target, std::int32_t extra,
                                           std::uint8_t deflt, std::uint8_t& decided_by) const {
  decided_by = Decided_By_Default;
  std::uint8_t answer = deflt;
  const TEmpire* empire = Party_Empire_Object(Party_Empire, target);
  // A target that does not exist gets the default, with no treaty or rule consulted.
  if (!empire || !Ensure_Target(Political_Target_Empire, target)) return answer;
  const std::uint16_t target_alliance = Alliance_Of(empire);
  Ask_Treaty(Get_Treaty_Elements(Political_Target_Empire, target), query, {Party_Empire, target},
             extra, deflt, answer, decided_by);
  if (target_alliance != 0)
    Ask_Treaty(Get_Treaty_Elements(Political_Target_Alliance, target_alliance), query,
               {Party_Alliance, target_alliance}, extra, deflt, answer, decided_by);
  const int own = m_holder_alliance_id();
  const TAlliance_Obj* alliance = Own_Alliance(m_holder, m_holder_alliance);
  // An empire whose own treaties are silent puts the same question to its alliance's status.
  // Testing for a holder alliance keeps an alliance from asking itself without end.
  if (answer == deflt && !m_holder_alliance && alliance) {
    std::uint8_t by = Decided_By_Default;
    answer = alliance->Get_Status().Ask_Toward(query, target, extra, deflt, by);
    if (answer != deflt) decided_by = Decided_By_Treaty;
  }
  // Rules apply between members only; the test against 0 keeps two empires without an alliance
  // from matching.
  if (own != 0 && own == target_alliance)
    Ask_Rules(alliance, false, query, extra, deflt, answer, decided_by);
  return answer;
}

// The first answer that differs from the default wins, so the order of empires, alliances and
// rules settles conflicts. The arrays are not grown first, which misses nothing because new
// records have no treaty.
std::uint8_t TPolitical_Status::Ask_Overall(int query, std::int32_t extra, std::uint8_t deflt,
                                            std::uint8_t& decided_by) const {
  decided_by = Decided_By_Default;
  std::uint8_t answer = deflt;
  const TParty holder{Get_Holder_Kind(), Get_Holder_Id()};
  for (int i = 1; i <= Get_Empire_Count() && answer == deflt; ++i) {
    if (holder == TParty{Party_Empire, i}) continue;
    const TEmpire* partner = Party_Empire_Object(Party_Empire, i);
    // A treaty with an empire that has joined an alliance is passed over; the next loop asks the
    // treaty with that alliance instead.
    if (partner && Alliance_Of(partner) == 0)
      Ask_Treaty(Get_Treaty_Elements(Political_Target_Empire, i), query, holder, extra, deflt,
                 answer, decided_by);
  }
  for (int i = 1; i <= Get_Alliance_Count() && answer == deflt; ++i)
    if (!(holder == TParty{Party_Alliance, i}))
      Ask_Treaty(Get_Treaty_Elements(Political_Target_Alliance, i), query, holder, extra, deflt,
                 answer, decided_by);
  Ask_Rules(Own_Alliance(m_holder, m_holder_alliance), m_holder_alliance != nullptr, query, extra,
            deflt, answer, decided_by);
  return answer;
}

std::uint8_t TPolitical_Status::Check_Query_1(int target, std::uint8_t& by) const {
  return Ask_Toward(1, target, 0, 0, by);
}

std::uint8_t TPolitical_Status::Check_Query_2(int target, std::uint8_t& by) const {
  return Ask_Toward(2, target, 0, 0, by);
}

std::uint8_t TPolitical_Status::Check_Query_3(int target, std::int32_t extra,
                                              std::uint8_t& by) const {
  return Ask_Toward(3, target, extra, 0, by);
}

std::uint8_t TPolitical_Status::Check_Query_4(int target, std::uint8_t& by) const {
  return Ask_Toward(4, target, 0, 0, by);
}

std::uint8_t TPolitical_Status::Check_Combat_Element(int target, std::int32_t extra,
                                                     std::uint8_t& by) const {
  return Ask_Toward(5, target, extra, 0, by);
}

// The default is 1 here, unlike the other queries toward a target, so an answer of 0 decides and a
// 1 lets the search go on.
std::uint8_t TPolitical_Status::Check_Query_6(int target, std::int32_t extra,
                                              std::uint8_t& by) const {
  return Ask_Toward(6, target, extra, 1, by);
}

std::uint8_t TPolitical_Status::Check_Query_16(int target, std::uint8_t& by) const {
  return Ask_Toward(16, target, 0, 0, by);
}

std::uint8_t TPolitical_Status::Check_Query_17(int target, std::uint8_t& by) const {
  return Ask_Toward(17, target, 0, 0, by);
}

// One refusal is enough: the first 0 from a treaty or the rules ends the search and gives false.
// If none of them objects, the default 1 gives true.
bool TPolitical_Status::m_allows(int query, std::uint8_t& by) const {
  return Ask_Overall(query, 0, 1, by) != 0;
}

bool TPolitical_Status::Save_To_Stream(TWriter& writer, bool changes_only) const {
  // Reports success with nothing written, so loading in the same form must consume nothing and
  // leaves the present records in place.
  if (changes_only) return true;
  Write_Records(writer, m_empires);
  Write_Records(writer, m_alliances);
  return true;
}

bool TPolitical_Status::Load_From_Stream(TReader& reader, bool changes_only) {
  if (changes_only) return true;
  // Emptying first makes Resize build every record from its defaults. If the empire part fails,
  // the alliance part is not read and stays empty.
  Clear();
  return Read_Records(reader, m_empires, Political_Target_Empire) &&
         Read_Records(reader, m_alliances, Political_Target_Alliance);
}

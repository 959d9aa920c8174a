// Alliances and the game-wide list of them.

#include "empire/Alliance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "core/Lists_WordList.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/Empire_Research.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"

// Keeps alliances with their rules, logs, members and vote weights, and lets an alliance act on
// its members' empires. Members are held as empire ids and turned into live empires at each use,
// and most such loops pass over an id without an empire. Vote weights are stored in the member
// records and worked out again when membership changes, so the vote totals read stored values. The
// list gives each alliance its slot number, counted from 1, as its id; a deleted one leaves a
// hole, so the other ids stay valid. Saving and loading must go through the same fields in the
// same order.
std::unique_ptr<TAlliance_List> Alliance_List;

namespace {

// Ids and the slot count are written to the stream as 16-bit words, so the list may not grow past
// this.
constexpr int Largest_Alliance_Id = 65535;
// A member takes three tagged values of at least one byte each.
constexpr std::int64_t Smallest_Member_Bytes = 3;
// The most one member gives or gets in a single pass of m_Move_Resource when one resource is
// moved; the next constant does the same for Give_Resources_To_Members.
constexpr std::int64_t Resource_Share = 10;
constexpr std::int64_t Resources_Share = 100;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Flag_File_In_Form(const std::string& name, std::int32_t form) {
  // An empty name stays empty in every form, so an alliance without a texture does not yield a
  // bare folder path.
  if (name.empty()) return {};
  switch (form) {
    case File_Name_Bare:
      return Extract_File_Name(name);
    case File_Name_Full:
      return Path_Settings ? Path_Settings->Get_Flag_Picture(name) : "";
    case File_Name_Relative:
      return Path_Settings
                 ? Path_Settings->Make_Relative_Path(Path_Settings->Get_Flag_Picture(name))
                 : "";
    default:
      return {};
  }
}

}  // namespace

// ---- The alliance ----

TEmpire* TAlliance_Obj::m_Empire(std::uint16_t empire) {
  // Null without an empire list or without that empire; callers must test the result.
  return Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
}

void TAlliance_Obj::Clear() {
  m_id = 0;
  m_founding_date = 0;
  m_rules.Clear();
  m_event_log.Clear();
  m_members.clear();
  m_open.Clear();
  m_decided.Clear();
  m_status.Clear();
  m_rotation_index = 0;
  // Has to follow the clearing of the rules: the names are derived from the flag picture, which is
  // empty by then, so they are emptied too.
  m_Refresh_Texture_Names();
}

void TAlliance_Obj::Assign(const TAlliance_Obj& other) {
  // Assigning an alliance to itself is stopped here, before any part is copied onto itself.
  if (&other == this) return;
  m_id = other.m_id;
  m_founding_date = other.m_founding_date;
  m_rules.Assign(other.m_rules);
  m_event_log.Assign(other.m_event_log);
  m_members = other.m_members;
  m_open.Assign(other.m_open);
  m_decided.Assign(other.m_decided);
  m_status.Assign(other.m_status);
  m_rotation_index = other.m_rotation_index;
  m_Refresh_Texture_Names();
}

void TAlliance_Obj::Set_Founding_Date(std::int32_t date) {
  m_founding_date = date;
  m_Refresh_Texture_Names();
}

void TAlliance_Obj::m_Refresh_Texture_Names() {
  m_flag_texture.clear();
  m_flag_ship_texture.clear();
  m_flag_fleet_texture.clear();
  const std::string& picture = m_rules.Flag_Picture;
  // The search runs on a lower-case copy, while the prefix is cut from the original and keeps its
  // case. Lower changes no lengths, so a position in one fits the other. If the suffix is found at
  // 6, the first six characters are kept and each texture suffix is added to them.
  const std::size_t at = Lower(picture).find(TPath_Settings::Get_Alliance_Flag_Set_Suffix());
  // A picture without the set suffix leaves all three names empty, and the getters then answer
  // empty text.
  if (at == std::string::npos) return;
  const std::string prefix = picture.substr(0, at);
  m_flag_texture = prefix + TPath_Settings::Get_Alliance_Flag_Texture_Suffix();
  m_flag_ship_texture = prefix + TPath_Settings::Get_Alliance_Flag_Texture_Ship_Suffix();
  m_flag_fleet_texture = prefix + TPath_Settings::Get_Alliance_Flag_Texture_Fleet_Suffix();
}

std::string TAlliance_Obj::Get_Flag_Texture_File(std::int32_t form) const {
  return Flag_File_In_Form(m_flag_texture, form);
}

std::string TAlliance_Obj::Get_Flag_Ship_Texture_File(std::int32_t form) const {
  return Flag_File_In_Form(m_flag_ship_texture, form);
}

std::string TAlliance_Obj::Get_Flag_Fleet_Texture_File(std::int32_t form) const {
  return Flag_File_In_Form(m_flag_fleet_texture, form);
}

// ---- Members and votes ----

void TAlliance_Obj::Add_Member(std::uint16_t empire) {
  // An empire is in the list at most once; joining again changes nothing, not even the join date.
  if (Is_Member(empire)) return;
  m_members.push_back({empire, Current_Game_Date, Compute_Vote_Weight(empire)});
  // Works out the weight of each member again, the newcomer's included, now that the list has
  // changed.
  Refresh_Vote_Weights();
}

void TAlliance_Obj::Remove_Member(std::uint16_t empire) {
  const int index = Find_Member(empire);
  if (index == 0) return;
  // Find_Member counts from 1, so the vector index is one less; without the test for 0 above, this
  // would point before the first member.
  m_members.erase(m_members.begin() + (index - 1));
  Refresh_Vote_Weights();
}

// Answers a position counted from 1, so that 0 can mean not a member and be tested as false.
int TAlliance_Obj::Find_Member(std::uint16_t empire) const {
  for (int i = Get_Member_Count(); i >= 1; --i)
    if (m_members[i - 1].Empire_Id == empire) return i;
  return 0;
}

std::uint16_t TAlliance_Obj::Get_Member_Id(int index) const {
  return index >= 1 && index <= Get_Member_Count() ? m_members[index - 1].Empire_Id : 0;
}

void TAlliance_Obj::Get_Member_Ids(TWordList& ids) const {
  ids.Clear();
  for (const TAlliance_Member& member : m_members) ids.Add(member.Empire_Id);
}

std::int32_t TAlliance_Obj::Get_Member_Join_Date(std::uint16_t empire) const {
  const int index = Find_Member(empire);
  return index ? m_members[index - 1].Join_Date : 0;
}

std::string TAlliance_Obj::Get_Member_Join_Date_Text(std::uint16_t empire) const {
  // The date alone gives 0 for an empire outside the alliance; asking for membership first turns
  // that into empty text instead of a printed date.
  return Is_Member(empire) ? Tenths_To_Text(Get_Member_Join_Date(empire)) : "";
}

std::int32_t TAlliance_Obj::Get_Latest_Join_Date() const {
  std::int32_t latest = 0;
  for (const TAlliance_Member& member : m_members) latest = std::max(latest, member.Join_Date);
  return latest;
}

// Hands out the members in turn and remembers the position of the last one. With three members the
// calls give 1, 2, 3, 1.
std::uint16_t TAlliance_Obj::Next_Member_In_Rotation() {
  if (m_members.empty()) return 0;
  if (m_rotation_index < 0) m_rotation_index = 0;
  ++m_rotation_index;
  // Also catches a position left over from a longer list: at 5 with two members left, the step
  // gives 6 and wraps to 1.
  if (m_rotation_index > Get_Member_Count()) m_rotation_index = 1;
  return m_members[m_rotation_index - 1].Empire_Id;
}

void TAlliance_Obj::Get_Member_Race_Ids(TLongintList& ids) const {
  ids.Clear();
  for (const TAlliance_Member& member : m_members)
    if (const TEmpire* empire = m_Empire(member.Empire_Id)) ids.Add(empire->Race_Id);
}

std::int32_t TAlliance_Obj::Compute_Vote_Weight(std::uint16_t empire) const {
  return m_rules.Get_Member_Vote_Weight(empire, false);
}

void TAlliance_Obj::Refresh_Vote_Weights() {
  for (TAlliance_Member& member : m_members)
    member.Vote_Weight = Compute_Vote_Weight(member.Empire_Id);
}

std::int32_t TAlliance_Obj::Get_Member_Vote_Weight(std::uint16_t empire) const {
  const int index = Find_Member(empire);
  // Answers the stored weight. After a change in whatever the rules weigh, it is out of date until
  // Refresh_Vote_Weights runs.
  return index ? m_members[index - 1].Vote_Weight : 0;
}

std::int32_t TAlliance_Obj::Get_Total_Vote_Weight() const {
  // Summed in 64 bits and clamped at the end, so large weights cannot overflow on the way.
  std::int64_t total = 0;
  for (const TAlliance_Member& member : m_members) total += member.Vote_Weight;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t TAlliance_Obj::Get_Votes_Needed() const {
  // Adding 0.999 and cutting the fraction rounds up, while an excess of less than about a
  // thousandth, such as rounding noise, is dropped. At 51 percent of 10 votes, 5.1 + 0.999 gives
  // 6; at 50 percent of 8, 4.999 gives 4.
  const double needed = m_rules.Get_Vote_Threshold() / 100.0 * Get_Total_Vote_Weight() + 0.999;
  // The clamp comes before the cast, because casting a double outside the integer's range is
  // undefined.
  return static_cast<std::int32_t>(std::clamp(needed, 0.0, 2147483647.0));
}

// ---- Resources ----

std::int64_t TAlliance_Obj::m_Move_Resource(int resource, std::int64_t amount, std::int64_t share,
                                            bool taking) const {
  // Resources are numbered 1 to 5 and index Stored_Amounts directly; another number moves nothing.
  if (resource < 1 || resource > 5) return 0;
  std::int64_t moved = 0;
  // Members are visited in passes, each moving at most one share. Taking 25 in shares of 10 from
  // stores of 100, 4 and 100 gives 10, 4 and 10 in the first pass and the last 1 from the first
  // member in the second. A pass that moves nothing ends the loop, which would otherwise never
  // stop once the stores are empty.
  for (std::int64_t pass_moved = 1; moved < amount && pass_moved > 0;) {
    pass_moved = 0;
    for (const TAlliance_Member& member : m_members) {
      TEmpire* empire = m_Empire(member.Empire_Id);
      if (!empire) continue;
      // A reference into the empire itself: although the method is const for the alliance, it
      // changes the members' stores.
      std::int32_t& store = empire->Stored_Amounts[resource];
      const std::int64_t room = taking ? std::max<std::int32_t>(store, 0)
                                       : std::numeric_limits<std::int32_t>::max() - store;
      // The smallest of the share, what is still to move and the member's room, so neither the
      // amount asked for nor a store's limit is exceeded.
      const std::int64_t d = std::min({share, amount - moved, room});
      store = static_cast<std::int32_t>(taking ? store - d : store + d);
      moved += d;
      pass_moved += d;
    }
  }
  return moved;
}

// Answers what was really taken, which is less than asked when the members' stores run out; a
// negative amount counts as 0.
std::int32_t TAlliance_Obj::Take_Resource_From_Members(int resource, std::int32_t amount) {
  return static_cast<std::int32_t>(
      m_Move_Resource(resource, std::max(amount, 0), Resource_Share, true));
}

// Members early in the list are served first, so 25 among two members ends as 15 and 10 if both
// have room.
std::int32_t TAlliance_Obj::Give_Resource_To_Members(int resource, std::int32_t amount) {
  return static_cast<std::int32_t>(
      m_Move_Resource(resource, std::max(amount, 0), Resource_Share, false));
}

void TAlliance_Obj::Give_Resources_To_Members(double amount_1, double amount_2, double amount_3) {
  const double amounts[] = {amount_1, amount_2, amount_3};
  for (int resource = 1; resource <= 3; ++resource) {
    // Fractions are dropped before sharing: 12.9 gives out 12, and anything below 1 gives out
    // nothing.
    const double whole = std::floor(amounts[resource - 1]);
    if (!(whole >= 1)) continue;  // also a NaN
    // Casting a double too large for 64 bits is undefined, so the amount is held well below that
    // limit first.
    const double most = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    m_Move_Resource(resource, static_cast<std::int64_t>(std::min(whole, most)), Resources_Share,
                    false);
  }
}

std::int64_t TAlliance_Obj::Sum_Member_Resource(int resource) const {
  if (resource < 1 || resource > 5) return 0;
  // The sum is 64 bits wide, since several full 32-bit stores together would overflow one.
  std::int64_t sum = 0;
  for (const TAlliance_Member& member : m_members)
    if (const TEmpire* empire = m_Empire(member.Empire_Id)) sum += empire->Stored_Amounts[resource];
  return sum;
}

double TAlliance_Obj::Sum_Member_Scores() const {
  double sum = 0;
  for (const TAlliance_Member& member : m_members)
    if (const TEmpire* empire = m_Empire(member.Empire_Id)) sum += empire->Score;
  return sum;
}

std::int32_t TAlliance_Obj::Get_Highest_Member_Note(int kind, int number) const {
  // The optional tells no member found from a low value. Members at -5 and -20 give -5, where a
  // start at 0 would have given 0.
  std::optional<std::int32_t> highest;
  for (const TAlliance_Member& member : m_members)
    if (const TEmpire* empire = m_Empire(member.Empire_Id))
      highest = std::max(highest.value_or(std::numeric_limits<std::int32_t>::min()),
                         empire->Get_Ministers().Get_Party_Value(kind, number));
  return highest.value_or(0);
}

std::vector<std::pair<const TEmpire*, int>> TAlliance_Obj::m_Opinion_Pairs(int kind, int id) const {
  // An empire is its own single target and an alliance stands for its members; another kind leaves
  // the targets, and so the pairs, empty.
  std::vector<int> targets;
  if (kind == Political_Target_Empire) targets.push_back(id);
  const TAlliance_Obj* other = kind == Political_Target_Alliance && Alliance_List
                                   ? Alliance_List->Get_Alliance(id)
                                   : nullptr;
  for (int n = 1; other && n <= other->Get_Member_Count(); ++n)
    targets.push_back(other->Get_Member_Id(n));
  // Every living member is paired with every target: three members against an alliance of two give
  // six pairs. They are ordered by member first, which decides ties in Get_Opinion_Text. The
  // pointers are meant for use at once, not for keeping.
  std::vector<std::pair<const TEmpire*, int>> pairs;
  for (const TAlliance_Member& member : m_members)
    if (const TEmpire* empire = m_Empire(member.Empire_Id))
      for (const int target : targets) pairs.emplace_back(empire, target);
  return pairs;
}

std::int32_t TAlliance_Obj::Get_Opinion_Value(int kind, int id) const {
  std::optional<std::int32_t> greatest;
  // The lookup always uses the empire kind, because m_Opinion_Pairs has already turned an alliance
  // into its member empires.
  for (const auto& [empire, target] : m_Opinion_Pairs(kind, id))
    greatest = std::max(greatest.value_or(std::numeric_limits<std::int32_t>::min()),
                        empire->Get_Ministers().Get_Party_Value(Political_Target_Empire, target));
  return greatest.value_or(0);
}

std::string TAlliance_Obj::Get_Opinion_Text(int kind, int id) const {
  std::string text;
  std::int32_t best = 0;
  for (const auto& [empire, target] : m_Opinion_Pairs(kind, id)) {
    const TMinisters& ministers = empire->Get_Ministers();
    const std::int32_t value = ministers.Get_Party_Value(Political_Target_Empire, target);
    // A higher value replaces the text, and an equal one does so only while the best is still 0.
    // For the values 0, 0, 4, 4 the text comes from the second 0, then from the first 4, and
    // stays. Values below 0 never supply a text.
    if (value > best || (best == 0 && value == 0)) {
      text = ministers.Get_Party_Text(Political_Target_Empire, target);
      best = std::max(best, value);
    }
  }
  return text;
}

// ---- Knowledge ----

std::uint16_t TAlliance_Obj::Get_Best_Tech_Level(int area) const {
  // Starts at 0, which is also the answer for an alliance without living members.
  std::uint16_t best = 0;
  for (const TAlliance_Member& member : m_members)
    if (const TEmpire* empire = m_Empire(member.Empire_Id))
      best = std::max(best, empire->Get_Research().Get_Tech_Level(area));
  return best;
}

bool TAlliance_Obj::Any_Member_Can_Research(int area) const {
  return std::any_of(m_members.begin(), m_members.end(), [area](const auto& member) {
    const TEmpire* empire = m_Empire(member.Empire_Id);
    // The area is tested against the member's own race, so one member whose race may research it
    // is enough.
    return empire && empire->Get_Research().Is_Area_Allowed(area, empire->Get_Race());
  });
}

void TAlliance_Obj::Advance_Tech_Level_For_Members(int area) const {
  for (const TAlliance_Member& member : m_members) {
    TEmpire* empire = m_Empire(member.Empire_Id);
    if (!empire) continue;
    TEmpire_Research& research = empire->Get_Research();
    // Made anew for each member, so one empire's results cannot turn up in another's report.
    TResearch_Results results;
    if (research.Complete_Level(area, empire->Get_Race(), false, true, true, results))
      research.Report_Research_Results(results);
  }
}

void TAlliance_Obj::Rebuild_Member_Construction_Queues() const {
  for (const TAlliance_Member& member : m_members)
    if (TEmpire* empire = m_Empire(member.Empire_Id))
      empire->Get_Construction_Queues().Update_Queue_List(member.Empire_Id);
}

bool TAlliance_Obj::Member_Knows_System(std::int32_t system_id) const {
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  return system && std::any_of(m_members.begin(), m_members.end(), [system](const auto& member) {
           // An explored mark counts only while the member's empire still exists.
           return m_Empire(member.Empire_Id) && system->Is_Explored_By_Player(member.Empire_Id);
         });
}

void TAlliance_Obj::Set_System_Explored_For_Members(std::int32_t system_id, bool explored) const {
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system) return;
  for (const TAlliance_Member& member : m_members)
    if (m_Empire(member.Empire_Id)) system->Set_Explored_By_Player(member.Empire_Id, explored);
}

std::int32_t TAlliance_Obj::Get_Latest_Design_Seen_Turn(const TVehicle_Design& design) const {
  std::int32_t latest = 0;
  // Seen_Turns is indexed by empire id and may be shorter than the highest id, hence the size test
  // before the access.
  for (const TAlliance_Member& member : m_members)
    if (m_Empire(member.Empire_Id) && member.Empire_Id < design.Seen_Turns.size())
      latest = std::max(latest, design.Seen_Turns[member.Empire_Id]);
  return latest;
}

void TAlliance_Obj::Mark_Design_Seen_By_Members(TVehicle_Design& design, std::int32_t turn) const {
  for (const TAlliance_Member& member : m_members)
    if (m_Empire(member.Empire_Id) && member.Empire_Id < design.Seen_Turns.size() &&
        design.Seen_Turns[member.Empire_Id] == 0)
      design.Set_Seen_Turn(member.Empire_Id, turn);
}

// ---- Id lists ----

template <class TGather>
void TAlliance_Obj::m_Gather_Ids(TLongintList& ids, TGather gather) const {
  // The caller's list is emptied first, then filled with the ids of one living member after
  // another; member_ids is used again for each.
  ids.Clear();
  TLongintList member_ids;
  for (const TAlliance_Member& member : m_members) {
    if (!m_Empire(member.Empire_Id)) continue;
    gather(member.Empire_Id, member_ids);
    ids.Add_List(member_ids);
  }
}

void TAlliance_Obj::Get_Member_Object_Ids(TLongintList& ids) const {
  m_Gather_Ids(ids, [](std::uint16_t empire, TLongintList& list) {
    // The list still holds the ids of the member before. Without this, a missing object list would
    // add those ids a second time.
    list.Clear();
    if (Space_Object_List) Space_Object_List->Get_Player_Object_IDs(empire, list);
  });
}

void TAlliance_Obj::Get_Member_Colony_Ids(TLongintList& ids) const {
  m_Gather_Ids(ids, [](std::uint16_t empire, TLongintList& list) {
    list.Clear();
    if (System_List) System_List->Get_Player_Colony_IDs(empire, list);
  });
}

void TAlliance_Obj::Get_Member_Vehicle_Ids(TLongintList& ids) const {
  m_Gather_Ids(ids, [](std::uint16_t empire, TLongintList& list) {
    list.Clear();
    if (System_List) System_List->Get_Player_Vehicle_IDs(empire, list);
  });
}

// ---- Stream ----

bool TAlliance_Obj::Save_To_Stream(TWriter& writer, std::uint8_t pass_through) const {
  // The count is stored in 16 bits. The test comes before the first write, so nothing of this
  // alliance is written when it throws.
  if (m_members.size() > 65535) throw EStream_Range_Error("Too many alliance members to store");
  Stream_Write_Word(writer, m_id);
  Stream_Write_Integer(writer, m_founding_date);
  bool written = m_rules.Save_To_Stream(writer);
  // The save stands to the left of &&, so it runs even after an earlier part has failed; the other
  // way round, a failure would leave later parts out of the stream.
  written = m_event_log.Save_To_Stream(writer) && written;
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_members.size()));
  for (const TAlliance_Member& member : m_members) {
    Stream_Write_Word(writer, member.Empire_Id);
    Stream_Write_Integer(writer, member.Join_Date);
    Stream_Write_Longint(writer, member.Vote_Weight);
  }
  written = m_open.Save_To_Stream(writer) && written;
  written = m_decided.Save_To_Stream(writer) && written;
  written = m_status.Save_To_Stream(writer, pass_through != 0) && written;
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_rotation_index));
  return written;
}

bool TAlliance_Obj::Load_From_Stream(TReader& reader, std::uint8_t pass_through) {
  Clear();
  m_id = Stream_Read_Word(reader);
  m_founding_date = Stream_Read_Integer(reader);
  // A failure here leaves the alliance partly filled, so the caller should not use it after false.
  if (!m_rules.Load_From_Stream(reader) || !m_event_log.Load_From_Stream(reader)) return false;
  const std::int32_t count = Read_Word_Count(reader, 65535, Smallest_Member_Bytes);
  m_members.resize(static_cast<std::size_t>(count));
  for (TAlliance_Member& member : m_members) {
    member.Empire_Id = Stream_Read_Word(reader);
    member.Join_Date = Stream_Read_Integer(reader);
    member.Vote_Weight = Stream_Read_Longint(reader);
  }
  if (!m_open.Load_From_Stream(reader) || !m_decided.Load_From_Stream(reader) ||
      !m_status.Load_From_Stream(reader, pass_through != 0))
    return false;
  m_rotation_index = Stream_Read_Word(reader);
  // The texture names are not stored in the stream and have to be derived again from the loaded
  // rules.
  m_Refresh_Texture_Names();
  // For files older than 1.24 the stored weights are read, to keep the position in the stream, and
  // then replaced by newly computed ones.
  if (!File_Version_At_Least("1.24")) Refresh_Vote_Weights();
  return true;
}

// ---- The list ----

TAlliance_Obj* TAlliance_List::Get_Alliance(int id) const {
  // Null for an id out of range and also for the hole of a deleted alliance, so callers have to
  // test even an id below Count.
  return id >= 1 && id <= Count() ? m_slots[id - 1].get() : nullptr;
}

int TAlliance_List::Add_Alliance(const TAlliance_Obj& alliance) {
  // The search runs from the back, so the highest hole is filled first: with slots 2 and 3 of four
  // empty, the new alliance becomes 3. Only without a hole is a slot appended, and a full list
  // answers 0.
  auto hole = std::find(m_slots.rbegin(), m_slots.rend(), nullptr);
  if (hole == m_slots.rend() && Count() >= Largest_Alliance_Id) return 0;
  std::unique_ptr<TAlliance_Obj>& slot = hole != m_slots.rend() ? *hole : m_slots.emplace_back();
  slot = std::make_unique<TAlliance_Obj>();
  // The contents come from the caller's alliance; id, founding date and vote weights are then set
  // anew, so their values there do not matter.
  slot->Assign(alliance);
  // The id follows from the slot's place in the vector: the third slot lies 2 past the start and
  // gives 3.
  slot->Set_Id(static_cast<std::uint16_t>(&slot - m_slots.data() + 1));
  slot->Set_Founding_Date(Current_Game_Date);
  slot->Refresh_Vote_Weights();
  return slot->Get_Id();
}

void TAlliance_List::Delete_Alliance(int id) {
  if (id < 1 || id > Count()) return;
  m_slots[id - 1].reset();
  // Only a last slot is removed; deleting 2 of 3 leaves a hole, and alliance 3 keeps its id. One
  // slot goes at a time, so a hole before it stays for Add_Alliance to fill.
  if (id == Count()) m_slots.pop_back();
}

bool TAlliance_List::Save_To_Stream(TWriter& writer, std::uint8_t pass_through) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  bool written = true;
  for (const auto& slot : m_slots) {
    // Holes are written as a flag too. Leaving them out would shift the alliances behind them to
    // other ids on loading.
    Stream_Write_Boolean(writer, slot != nullptr);
    if (slot) written = slot->Save_To_Stream(writer, pass_through) && written;
  }
  return written;
}

bool TAlliance_List::Load_From_Stream(TReader& reader, std::uint8_t pass_through) {
  Clear();
  const std::int32_t count = Read_Word_Count(reader, Largest_Alliance_Id, 1);
  m_slots.resize(static_cast<std::size_t>(count));
  for (auto& slot : m_slots) {
    // A false flag leaves the slot empty, which keeps the later alliances at their ids.
    if (!Stream_Read_Boolean(reader)) continue;
    slot = std::make_unique<TAlliance_Obj>();
    // Loading stops at the first alliance that fails; those before it stay in the list, and the
    // remaining slots stay empty.
    if (!slot->Load_From_Stream(reader, pass_through)) return false;
  }
  return true;
}

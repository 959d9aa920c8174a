// An empire's fleets: the fleet record with its name and stream, and the
// empire's list of fleets.

#include "empire/Empire_Fleet.h"

#include <algorithm>

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/Empire_Checks.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// A fleet takes at least its twelve values before the groups.
constexpr std::int64_t Smallest_Fleet_Bytes = 24;
// A group: a Boolean, a text, four words and a leader.
constexpr std::int64_t Smallest_Group_Bytes = 13;

// The digit words "one" to "ten" of the global texts.
constexpr int First_Digit_Word = 365;

// Without loaded main strings the text is empty, so names are still built but lack their words.
std::string Fleet_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// The word of 1..10; empty for 0.
std::string Digit_Word(std::int32_t n) {
  // The ten words lie one after another in the section: 1 is entry 365, 3 is entry 367 and 10 is
  // entry 374.
  return n >= 1 && n <= 10 ? Fleet_Text(Sec::Global, First_Digit_Word + n - 1) : std::string();
}

}  // namespace

std::uint16_t TFleet::Get_Empire_Id() const {
  return m_owner.Id;
}

// Sets up the fleet's values but not its id, which comes from the slot when the fleet is added to
// a list.
void TFleet::Init_New_Fleet(const std::string& name, std::int32_t system, std::int32_t location,
                            std::uint8_t flagged, std::int32_t name_number) {
  // The number counts from 0 while names count from 1, so a name number of 4 asks for the name of
  // fleet 5. It is used only when no name is given.
  Name = name.empty() ? Make_Fleet_Name(name_number + 1) : name;
  Set_Position(system, location);
  Experience = 0;
  // These are copies of the empire's current defaults; changing the defaults later does not touch
  // the fleet.
  Fleet_Formation_1 = m_owner.Fleet_Formation_1;
  Fleet_Formation_2 = m_owner.Fleet_Formation_2;
  Flagged = flagged;
  Keep_When_Empty = 0;
  Clear_Groups();
  Groups[1] = m_new_group(Fleet_Text(Sec::Empire_Fleet, 1));
}

TTask_Force_Rec TFleet::m_new_group(const std::string& name) const {
  // The values follow the member order of TTask_Force_Rec: in use, name, two strategies, two
  // formations and no leader. Reordering that struct would silently mix them up here.
  return {1,
          name,
          m_owner.Strategy_1,
          m_owner.Strategy_2,
          m_owner.Group_Formation_1,
          m_owner.Group_Formation_2,
          0};
}

// Takes the lowest free group and puts its number in the name. Answers 0 when all groups are in
// use, which is no valid group since they count from 1.
int TFleet::Add_Group() {
  for (int group = 1; group <= Fleet_Group_Count; ++group)
    if (Groups[group].Used == 0) {
      Groups[group] = m_new_group(Fleet_Text(Sec::Empire_Fleet, 4) + " " + std::to_string(group));
      return group;
    }
  return 0;
}

std::string TFleet::Make_Fleet_Name(std::int32_t number) {
  // Up to 10 a number has a word of its own; above that it is spelled digit by digit from the
  // left. So 7 gives "seven" and 25 gives "two five", each followed by the fleet text.
  int places = 4;
  if (number <= 10)
    places = 0;
  else if (number <= 100)
    places = 2;
  else if (number <= 1000)
    places = 3;
  std::string name = places == 0 ? Digit_Word(number) : std::string();
  for (int place = places; place >= 1; --place) {
    name += Digit_Word(Get_Name_Digit(number, place));
    if (place > 1) name += " ";
  }
  return name + " " + Fleet_Text(Sec::Empire_Fleet, 2);
}

// Places count from the right, starting at 1: for 347 at place 2, 347 / 10 is 34 and the remainder
// by 10 is 4. Places outside 1..4 give 0.
std::int32_t TFleet::Get_Name_Digit(std::int32_t number, int place) {
  static constexpr std::int32_t Divisors[] = {1, 10, 100, 1000};
  if (place < 1 || place > 4) return 0;
  return number / Divisors[place - 1] % 10;
}

// Negative points are allowed, but the total stops at 0: 5 with -8 added gives 0.
void TFleet::Add_Experience(double points) {
  Experience = std::max(0.0, Experience + points);
}

// The owner is not copied. A fleet built for one empire from another's fleet therefore belongs to
// the new empire, under the id the caller chose.
void TFleet::Assign(const TFleet& other, std::uint16_t new_id) {
  Id = new_id;
  Name = other.Name;
  System = other.System;
  Location = other.Location;
  Experience = other.Experience;
  Fleet_Formation_1 = other.Fleet_Formation_1;
  Fleet_Formation_2 = other.Fleet_Formation_2;
  Flagged = other.Flagged;
  Keep_When_Empty = other.Keep_When_Empty;
  Leader = other.Leader;
  Groups = other.Groups;
}

void TFleet::Reset() {
  Name.clear();
  System = Location = 0;
  Experience = 0;
  Fleet_Formation_1 = Fleet_Formation_2 = 0;
  Flagged = Keep_When_Empty = 0;
  Groups.fill(TTask_Force_Rec{});
}

// Load_From_Stream must mirror this order exactly.
bool TFleet::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, Id);
  Stream_Write_Word(writer, Get_Empire_Id());
  Stream_Write_Text(writer, Name);
  Stream_Write_Longint(writer, System);
  Stream_Write_Longint(writer, Location);
  Stream_Write_Double(writer, Experience);
  Stream_Write_Word(writer, Fleet_Formation_1);
  Stream_Write_Word(writer, Fleet_Formation_2);
  Stream_Write_Boolean(writer, Flagged != 0);
  Stream_Write_Boolean(writer, Keep_When_Empty != 0);
  Stream_Write_Longint(writer, Leader);
  Stream_Write_Byte(writer, Fleet_Group_Count);
  // Unused groups are written too, because a group's number is given only by its place in the
  // sequence.
  for (int group = 1; group <= Fleet_Group_Count; ++group) {
    const TTask_Force_Rec& g = Groups[group];
    Stream_Write_Boolean(writer, g.Used != 0);
    Stream_Write_Text(writer, g.Name);
    Stream_Write_Word(writer, g.Strategy_1);
    Stream_Write_Word(writer, g.Strategy_2);
    Stream_Write_Word(writer, g.Formation_1);
    Stream_Write_Word(writer, g.Formation_2);
    Stream_Write_Longint(writer, g.Leader);
  }
  return true;
}

bool TFleet::Load_From_Stream(TReader& reader) {
  Id = Stream_Read_Word(reader);
  // Read only to move past it; the owner was fixed when the fleet was constructed.
  Stream_Read_Word(reader);  // the owner's number
  Name = Stream_Read_Text(reader);
  System = Stream_Read_Longint(reader);
  Location = Stream_Read_Longint(reader);
  Experience = Stream_Read_Double(reader);
  Fleet_Formation_1 = Stream_Read_Word(reader);
  Fleet_Formation_2 = Stream_Read_Word(reader);
  Flagged = Stream_Read_Boolean(reader) ? 1 : 0;
  Keep_When_Empty = Stream_Read_Boolean(reader) ? 1 : 0;
  Leader = Stream_Read_Longint(reader);
  // Files before this version hold no count, so the fixed number of groups is assumed for them.
  const int count = File_Version_At_Least("0.82")
                        ? Read_Byte_Count(reader, 255, Smallest_Group_Bytes)
                        : Fleet_Group_Count;
  const bool has_leaders = File_Version_At_Least("1.45");
  // Groups beyond a smaller stored count must end up empty instead of keeping earlier contents.
  Groups.fill(TTask_Force_Rec{});
  for (int group = 1; group <= count; ++group) {
    TTask_Force_Rec g;
    g.Used = Stream_Read_Boolean(reader) ? 1 : 0;
    g.Name = Stream_Read_Text(reader);
    g.Strategy_1 = Stream_Read_Word(reader);
    g.Strategy_2 = Stream_Read_Word(reader);
    g.Formation_1 = Stream_Read_Word(reader);
    g.Formation_2 = Stream_Read_Word(reader);
    if (has_leaders) g.Leader = Stream_Read_Longint(reader);
    // Surplus groups are read and dropped, so the stream still stands at the value that follows
    // the fleet.
    if (group <= Fleet_Group_Count) Groups[group] = std::move(g);
  }
  return true;
}

// A fleet's id is its position counted from 1. The answer can be an unused slot; Is_Fleet_In_Use
// tells the difference.
TFleet* TEmpire_Fleet_List::Get_Fleet(int id) const {
  return id >= 1 && id <= Count() ? m_fleets[id - 1].get() : nullptr;
}

bool TEmpire_Fleet_List::Is_Fleet_In_Use(int id) const {
  const TFleet* fleet = Get_Fleet(id);
  return fleet && !fleet->Is_Unused();
}

int TEmpire_Fleet_List::Count_Fleets_In_Use() const {
  int count = 0;
  for (int id = 1; id <= Count(); ++id)
    if (Is_Fleet_In_Use(id)) ++count;
  return count;
}

// Fills the lowest unused slot first: if 2 is free among 1..3, the new fleet becomes 2, otherwise
// 4. The old object in the slot is destroyed, so pointers to it must not be kept.
int TEmpire_Fleet_List::Add_Fleet(const TFleet& source, bool count_it) {
  for (int id = 1; id <= Count(); ++id)
    if (m_fleets[id - 1]->Is_Unused()) {
      auto fleet = std::make_unique<TFleet>(m_owner);
      fleet->Assign(source, static_cast<std::uint16_t>(id));
      m_fleets[id - 1] = std::move(fleet);
      if (count_it) ++Fleets_Made;
      return id;
    }
  return Append_Fleet(source);
}

int TEmpire_Fleet_List::Append_Fleet(const TFleet& source) {
  // Ids and the stored count are words, so 65535 is the last id; 0 tells the caller that no fleet
  // was added.
  if (Count() >= 65535) return 0;
  auto fleet = std::make_unique<TFleet>(m_owner);
  fleet->Assign(source, static_cast<std::uint16_t>(Count() + 1));
  m_fleets.push_back(std::move(fleet));
  ++Fleets_Made;
  return Count();
}

// Empties the fleet but keeps its slot, since removing it would change the ids of all later
// fleets. An unknown id is ignored.
void TEmpire_Fleet_List::Delete_Fleet(int id) {
  if (TFleet* fleet = Get_Fleet(id)) fleet->Reset();
}

void TEmpire_Fleet_List::Assign(const TEmpire_Fleet_List& other) {
  // Clearing would otherwise empty the source as well.
  if (&other == this) return;
  Clear();
  Fleets_Made = other.Fleets_Made;
  for (const auto& fleet : other.m_fleets) Add_Fleet(*fleet, false);
}

void TEmpire_Fleet_List::Distribute_Supplies_All() {
  for (const auto& fleet : m_fleets) fleet->Distribute_Supplies();
}

void TEmpire_Fleet_List::Set_Flagged_All(std::uint8_t value) {
  for (const auto& fleet : m_fleets) fleet->Set_Flagged(value);
}

void TEmpire_Fleet_List::Check_Fleets() {
  // The position update also serves as the test: a fleet for which it answers false is disbanded.
  // Unused slots are passed over.
  for (int id = 1; id <= Count(); ++id)
    if (Is_Fleet_In_Use(id) && !Get_Fleet(id)->Update_Position_From_Members())
      Get_Fleet(id)->Disband();
}

void TEmpire_Fleet_List::Ensure_Groups_All() {
  for (int id = 1; id <= Count(); ++id)
    if (Is_Fleet_In_Use(id)) Get_Fleet(id)->Ensure_Group();
}

bool TEmpire_Fleet_List::Any_Fleet_Uses_Stratagem(std::uint16_t stratagem_id) const {
  return std::any_of(m_fleets.begin(), m_fleets.end(),
                     [&](const auto& fleet) { return fleet->Uses_Stratagem(stratagem_id); });
}

int TEmpire_Fleet_List::Count_Idle_Fleets() const {
  return static_cast<int>(std::count_if(m_fleets.begin(), m_fleets.end(), [](const auto& fleet) {
    return !fleet->Is_Unused() && fleet->Is_Idle();
  }));
}

int TEmpire_Fleet_List::Count_Fleets_Awaiting_Orders() const {
  return static_cast<int>(std::count_if(m_fleets.begin(), m_fleets.end(), [](const auto& fleet) {
    if (fleet->Is_Unused()) return false;
    std::uint16_t left = 0, maximum = 0;
    fleet->Get_Movement(left, maximum);
    const TOrders_List* orders = fleet->Get_Orders();
    // A fleet that has no movement at all, or no order list, does not count as waiting. The list
    // is also told whether movement is left this turn.
    return maximum > 0 && orders && orders->Awaits_Orders(left > 0);
  }));
}

// Unused slots are written as well, so each fleet finds its id again by position.
bool TEmpire_Fleet_List::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  for (const auto& fleet : m_fleets) fleet->Save_To_Stream(writer);
  Stream_Write_Word(writer, Fleets_Made);
  return true;
}

bool TEmpire_Fleet_List::Load_From_Stream(TReader& reader) {
  Clear();
  const int count = Read_Word_Count(reader, 65535, Smallest_Fleet_Bytes);
  for (int n = 1; n <= count; ++n) {
    TFleet fleet(m_owner);
    // A failure leaves the fleets read so far in the list and Fleets_Made not yet read.
    if (!fleet.Load_From_Stream(reader)) return false;
    auto copy = std::make_unique<TFleet>(m_owner);
    // The position replaces the stored id. Pushing the copy directly keeps unused slots in place,
    // where Add_Fleet would fill them and shift later ids.
    copy->Assign(fleet, static_cast<std::uint16_t>(n));
    m_fleets.push_back(std::move(copy));
  }
  Fleets_Made = Stream_Read_Word(reader);
  return true;
}

namespace {

// The member's own fleet when its owner exists and the fleet is in use.
TFleet* Fleet_In_Use(const TSpace_Object& member, std::uint16_t fleet) {
  TEmpire* owner = member.Get_Owner_Empire_Object();
  // Fleet number 0 means the member belongs to none. Callers can pass any number and need only
  // test for nullptr.
  if (!owner || fleet == 0 || !owner->Get_Fleets().Is_Fleet_In_Use(fleet)) return nullptr;
  return owner->Get_Fleets().Get_Fleet(fleet);
}

}  // namespace

void Tell_Fleet_Of_Place(const TSpace_Object& member) {
  if (TFleet* fleet = Fleet_In_Use(member, member.Get_Fleet()))
    fleet->Set_Position(member.System, member.Sector);
}

// Expects the member to carry its new fleet already, with the former one passed in. The old fleet
// hears first, so when both are the same the joining comes last. Either side is skipped when it is
// 0 or not in use.
void Tell_Fleets_Of_Member(const TSpace_Object& member, std::uint16_t old_fleet) {
  if (TFleet* fleet = Fleet_In_Use(member, old_fleet)) fleet->Member_Left(member.Id);
  if (TFleet* fleet = Fleet_In_Use(member, member.Get_Fleet()))
    fleet->Member_Joined(member.Id, member.Get_Fleet_Value());
}

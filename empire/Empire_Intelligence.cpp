// An empire's intelligence effort: allocations, the turn's share-out of its
// points, the counters and the activity it notices, and its stream record.
#include "empire/Empire_Intelligence.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"

namespace {

// Must run before a direct index into the per-target arrays, which are used from 1 up to the
// target count. The point accessors tolerate a bad target instead of throwing.
void Check_Target(int target) {
  if (target < 1 || target > Intelligence_Target_Count)
    throw EEmpire_Range_Error("Intelligence target out of range");
}

// The game option that turns intelligence on.
constexpr int Intelligence_Rule = 10;
constexpr int Operation_Kind_Count = 3;

bool Is_Kind(int kind) {
  return kind >= 1 && kind <= Operation_Kind_Count;
}

}  // namespace

std::uint16_t TEmpire_Intelligence::Get_Empire_Id() const {
  return m_empire.Id;
}

// Not just a query: allocations to empires that are missing or eliminated are set to 0 on the way.
// Update relies on this. Overspending gives 0 rather than a negative: with a total of 100 and
// allocations of 40 and 70, left is -10.
std::uint16_t TEmpire_Intelligence::Get_Unallocated_Percent() {
  int left = Get_Percent_Total();
  for (int target = 1; target <= Intelligence_Target_Count; ++target) {
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(target) : nullptr;
    if (empire && !empire->Eliminated)
      left -= Allocation[target];
    else
      Allocation[target] = 0;
  }
  return static_cast<std::uint16_t>(std::max(left, 0));
}

// A target must exist, still be in play, be another empire and be in contact with this one. The
// null test has to come before the others.
bool TEmpire_Intelligence::Is_Reachable(int target) const {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(target) : nullptr;
  return empire && !empire->Eliminated && target != m_empire.Id &&
         m_empire.Get_Political_Status().Has_Contact_With(Political_Target_Empire, target);
}

// Changes nothing, unlike Get_Unallocated_Percent. Percentages held by unreachable targets count
// as free here, though they stay stored until Clear_Unreachable_Allocations removes them.
std::uint16_t TEmpire_Intelligence::Get_Reachable_Unallocated_Percent() const {
  int left = Get_Percent_Total();
  for (int target = 1; target <= Intelligence_Target_Count; ++target)
    if (Is_Reachable(target)) left -= Allocation[target];
  return static_cast<std::uint16_t>(std::max(left, 0));
}

void TEmpire_Intelligence::Clear_Unreachable_Allocations() {
  // Goes through Set_Allocation so that the points gathered against the target are dropped
  // together with its percentage.
  for (int target = 1; target <= Intelligence_Target_Count; ++target)
    if (Allocation[target] != 0 && !Is_Reachable(target)) Set_Allocation(target, 0);
}

// Leaves the success counters, the activity sums and Display_Factor alone; Load overwrites the
// first two itself.
void TEmpire_Intelligence::Reset() {
  Defence_Points = 0;
  Focus.fill(0);
  Allocation.fill(0);
  Target_Points.fill(0);
}

// Copies the state but not the owner: m_empire stays the empire this object already belongs to.
void TEmpire_Intelligence::Assign(const TEmpire_Intelligence& source) {
  Defence_Points = source.Defence_Points;
  Focus = source.Focus;
  Allocation = source.Allocation;
  Target_Points = source.Target_Points;
  Successes = source.Successes;
  Attempts = source.Attempts;
  Hostile_Activity = source.Hostile_Activity;
  Hostile_Activity_Against_Us = source.Hostile_Activity_Against_Us;
  Friendly_Activity = source.Friendly_Activity;
  Friendly_Activity_Against_Us = source.Friendly_Activity_Against_Us;
  Display_Factor = source.Display_Factor;
}

void TEmpire_Intelligence::Set_Allocation(int target, std::uint16_t percent) {
  Check_Target(target);
  Allocation[target] = percent;
  // Taking the percentage to 0 forfeits the points gathered so far, and a later allocation starts
  // again from 0.
  if (percent == 0) Target_Points[target] = 0;
}

std::uint16_t TEmpire_Intelligence::Get_Allocation(int target) const {
  Check_Target(target);
  return Allocation[target];
}

// Only the target is checked. A focus number without an area is accepted and later gives an empty
// name.
void TEmpire_Intelligence::Set_Focus(int target, std::int32_t focus) {
  Check_Target(target);
  Focus[target] = focus;
}

std::int32_t TEmpire_Intelligence::Get_Focus(int target) const {
  Check_Target(target);
  return Focus[target];
}

std::string TEmpire_Intelligence::Get_Focus_Name(int target) const {
  const std::int32_t focus = Get_Focus(target);
  // Focus 0 means none chosen and has a text of its own, so it must not reach the area lookup.
  if (focus == 0) return Main_Strings_Text(Sec::Empire_Intelligence, 1);
  const TIntel_Focus_Area* area = Get_Intel_Focus_Area(focus);
  return area ? area->Name : std::string();
}

// Target_Points survive this, whereas setting a single allocation to 0 clears them.
void TEmpire_Intelligence::Clear_Focus_And_Allocations() {
  Focus.fill(0);
  Allocation.fill(0);
}

double TEmpire_Intelligence::Get_Target_Points(int target) const {
  // A target out of range has 0 points here and is ignored by the setter, with no exception.
  return target >= 1 && target <= Intelligence_Target_Count ? Target_Points[target] : 0;
}

void TEmpire_Intelligence::Set_Target_Points(int target, double value) {
  if (target >= 1 && target <= Intelligence_Target_Count) Target_Points[target] = value;
}

bool TEmpire_Intelligence::Is_Game_Option_On() {
  // Without loaded game options intelligence counts as on.
  return !Game_Options || Game_Options->Rule_Switch(Intelligence_Rule);
}

bool TEmpire_Intelligence::Is_Allowed() const {
  // Only filled because the call needs somewhere to put it; the value is not used.
  std::uint8_t by = 0;
  return Is_Game_Option_On() && m_empire.Get_Political_Status().Allows_Intelligence(by);
}

// Shares the points equally among targets with an allocation, whatever its size: 90 points over
// allocations of 10, 20 and 50 give 30 each. Returns false, with nothing added, when there is no
// such target.
bool TEmpire_Intelligence::Spread_Target_Points(double points) {
  const int last = std::min(Empire_List ? Empire_List->Count() : 0, Intelligence_Target_Count);
  int count = 0;
  // The share needs the full count, so counting is a pass of its own. It also keeps the division
  // below from meeting a count of 0.
  for (int target = 1; target <= last; ++target)
    if (Allocation[target] != 0) ++count;
  if (count == 0) return false;
  for (int target = 1; target <= last; ++target)
    if (Allocation[target] != 0) Target_Points[target] += points / count;
  return true;
}

// A success is an attempt too, so both counters rise and successes counted here cannot outnumber
// attempts.
void TEmpire_Intelligence::Count_Success(int kind) {
  if (!Is_Kind(kind)) return;
  ++Successes[kind];
  ++Attempts[kind];
}

void TEmpire_Intelligence::Count_Failure(int kind) {
  if (Is_Kind(kind)) ++Attempts[kind];
}

// Odd codes are successes and even ones failures, two for each kind: 1 and 2 belong to kind 1, 5
// and 6 to kind 3. Other codes are ignored.
void TEmpire_Intelligence::Count_Result(int code) {
  if (code < 1 || code > 2 * Operation_Kind_Count) return;
  if (code % 2 == 1)
    Count_Success((code + 1) / 2);
  else
    Count_Failure(code / 2);
}

std::string TEmpire_Intelligence::Get_Success_Text(int kind) const {
  if (!Is_Kind(kind)) return {};
  return Int_To_Text(Successes[kind]) + " / " + Int_To_Text(Attempts[kind]);
}

std::string TEmpire_Intelligence::Get_Activity_Text(int n) const {
  // Pointers to members, in the order of n from 1 to 4; changing the order changes which figure a
  // caller sees.
  static constexpr std::array<double TEmpire_Intelligence::*, 4> activities = {
      &TEmpire_Intelligence::Hostile_Activity, &TEmpire_Intelligence::Hostile_Activity_Against_Us,
      &TEmpire_Intelligence::Friendly_Activity,
      &TEmpire_Intelligence::Friendly_Activity_Against_Us};
  if (n < 1 || n > 4) return {};
  // The figure shown is blurred by the factor Update draws, while the stored sums stay exact.
  return Real_To_Whole_Text(this->*activities[n - 1] * Display_Factor);
}

void TEmpire_Intelligence::Clear_Hostile_Activity() {
  Hostile_Activity = 0;
  Hostile_Activity_Against_Us = 0;
}

void TEmpire_Intelligence::Clear_Friendly_Activity() {
  Friendly_Activity = 0;
  Friendly_Activity_Against_Us = 0;
}

namespace {

// A bonus percentage raises an amount by that many hundredths; 0 leaves it.
double With_Bonus(double amount, double percent) {
  // A percentage of 25 gives 1.25 times the amount; a negative one lowers it.
  return percent != 0 ? (percent + 100) / 100 * amount : amount;
}

// Every other empire that is hostile or friendly to the spender notices
// points spent against the target.
void Notice_Activity(const TEmpire& spender, int target, double points) {
  // Uses Empire_List without a test, so the caller must make sure that it exists.
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TEmpire* other = Empire_List->Get_Empire(n);
    if (!other || n == spender.Id) continue;
    TEmpire_Intelligence& seen = other->Get_Intelligence();
    const TPolitical_Status& status = other->Get_Political_Status();
    // What counts is the other empire's stance toward the spender. Hostility is asked first, and
    // an empire that is neither hostile nor friendly notices nothing.
    if (status.Is_Hostile_To(Political_Target_Empire, spender.Id)) {
      seen.Hostile_Activity += points;
      // Points aimed at the noticing empire are added to both sums, so the second is a part of the
      // first.
      if (target == n) seen.Hostile_Activity_Against_Us += points;
    } else if (status.Is_Friendly_To(Political_Target_Empire, spender.Id)) {
      seen.Friendly_Activity += points;
      if (target == n) seen.Friendly_Activity_Against_Us += points;
    }
  }
}

}  // namespace

void TEmpire_Intelligence::Update(double offence_percent, double defence_percent) {
  // The stock is read once, before any sharing, so that all percentages apply to the same amount.
  const double points = m_empire.Stored_Amounts[5];
  Display_Factor = static_cast<float>(Random_Integer(0, 4) / 10.0 + 0.8);
  // Old defence decays to 80 percent and loses its fraction before new points are added: 7 becomes
  // 5.6 and then 5.
  Defence_Points = std::trunc(Defence_Points * 0.8);
  // Must precede the target loop, because this call also clears allocations to empires that are
  // gone, which would otherwise still be paid. With 200 points, 30 percent unallocated and a bonus
  // of 10, defence gains 66.
  if (const std::uint16_t unallocated = Get_Unallocated_Percent(); unallocated > 0)
    Defence_Points += With_Bonus(unallocated / 100.0 * points, defence_percent);
  for (int target = 1; target <= Intelligence_Target_Count; ++target) {
    if (Allocation[target] == 0) continue;
    const double spent = With_Bonus(points * Allocation[target] / 100, offence_percent);
    Target_Points[target] += spent;
    if (spent > 0 && Empire_List) Notice_Activity(m_empire, target, spent);
  }
  // The stock is emptied even if part of it was not shared out, so nothing carries over to the
  // next turn.
  m_empire.Stored_Amounts[5] = 0;
}

// Order and widths must match the newest branch of Load. Display_Factor is not written.
bool TEmpire_Intelligence::Save(TWriter& writer) const {
  Stream_Write_Double(writer, Defence_Points);
  Stream_Write_Word(writer, Intelligence_Target_Count);
  for (int target = 1; target <= Intelligence_Target_Count; ++target) {
    Stream_Write_Longint(writer, Focus[target]);
    Stream_Write_Word(writer, Allocation[target]);
    Stream_Write_Double(writer, Target_Points[target]);
  }
  for (int kind = 1; kind <= 3; ++kind) {
    Stream_Write_Longint(writer, Successes[kind]);
    Stream_Write_Longint(writer, Attempts[kind]);
  }
  Stream_Write_Double(writer, Hostile_Activity);
  Stream_Write_Double(writer, Hostile_Activity_Against_Us);
  Stream_Write_Double(writer, Friendly_Activity);
  Stream_Write_Double(writer, Friendly_Activity_Against_Us);
  return true;
}

bool TEmpire_Intelligence::Load(TReader& reader) {
  // The stream may hold fewer targets than the arrays, and this leaves the remaining ones at 0.
  Reset();
  // Older streams begin with an extra word; it is read only to move past it.
  if (!File_Version_At_Least("1.05")) Stream_Read_Word(reader);
  Defence_Points = Stream_Read_Double(reader);
  // A target takes a longint, a word and a real: at least 6 bytes.
  int targets = 20;
  // The width of the target count depends on the version: a word from 0.82, a byte from 0.78, and
  // before that no count at all, so the fixed 20 stands.
  if (File_Version_At_Least("0.82"))
    targets = Read_Word_Count(reader, Intelligence_Target_Count, 6);
  else if (File_Version_At_Least("0.78"))
    targets = Read_Byte_Count(reader, Intelligence_Target_Count, 6);
  for (int target = 1; target <= targets; ++target) {
    Focus[target] = Stream_Read_Longint(reader);
    Allocation[target] = Stream_Read_Word(reader);
    Target_Points[target] = Stream_Read_Double(reader);
  }
  for (int kind = 1; kind <= 3; ++kind) {
    Successes[kind] = Stream_Read_Longint(reader);
    Attempts[kind] = Stream_Read_Longint(reader);
  }
  Hostile_Activity = Stream_Read_Double(reader);
  Hostile_Activity_Against_Us = Stream_Read_Double(reader);
  Friendly_Activity = Stream_Read_Double(reader);
  Friendly_Activity_Against_Us = Stream_Read_Double(reader);
  return true;
}

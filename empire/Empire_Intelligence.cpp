#include "empire/Empire_Intelligence.h"

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/Empire_Checks.h"

namespace {

void Check_Target(int target) {
  if (target < 1 || target > Intelligence_Target_Count)
    throw EEmpire_Range_Error("Intelligence target out of range");
}

bool Is_Kind(int kind) {
  return kind >= 1 && kind <= 3;
}

}  // namespace

std::uint16_t TEmpire_Intelligence::Get_Empire_Id() const {
  return m_empire.Id;
}

void TEmpire_Intelligence::Reset() {
  Defence_Points = 0;
  Focus.fill(0);
  Allocation.fill(0);
  Target_Points.fill(0);
}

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
  if (percent == 0) Target_Points[target] = 0;
}

std::uint16_t TEmpire_Intelligence::Get_Allocation(int target) const {
  Check_Target(target);
  return Allocation[target];
}

void TEmpire_Intelligence::Set_Focus(int target, std::int32_t focus) {
  Check_Target(target);
  Focus[target] = focus;
}

std::int32_t TEmpire_Intelligence::Get_Focus(int target) const {
  Check_Target(target);
  return Focus[target];
}

void TEmpire_Intelligence::Clear_Focus_And_Allocations() {
  Focus.fill(0);
  Allocation.fill(0);
}

double TEmpire_Intelligence::Get_Target_Points(int target) const {
  return target >= 1 && target <= Intelligence_Target_Count ? Target_Points[target] : 0;
}

void TEmpire_Intelligence::Set_Target_Points(int target, double value) {
  if (target >= 1 && target <= Intelligence_Target_Count) Target_Points[target] = value;
}

void TEmpire_Intelligence::Count_Success(int kind) {
  if (!Is_Kind(kind)) return;
  ++Successes[kind];
  ++Attempts[kind];
}

void TEmpire_Intelligence::Count_Failure(int kind) {
  if (Is_Kind(kind)) ++Attempts[kind];
}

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
  if (!File_Version_At_Least("1.05")) Stream_Read_Word(reader);
  Defence_Points = Stream_Read_Double(reader);
  // A target takes a longint, a word and a real: at least 6 bytes.
  int targets = 20;
  if (File_Version_At_Least("0.82"))
    targets = Read_Word_Count(reader, Intelligence_Target_Count, 6);
  else if (File_Version_At_Least("0.78"))
    targets = Read_Byte_Count(reader, Intelligence_Target_Count, 6);
  Reset();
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

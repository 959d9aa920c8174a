#include "empire/Empire_Fleet.h"

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/Empire_Checks.h"

namespace {

// A fleet takes at least its twelve values before the groups.
constexpr std::int64_t Smallest_Fleet_Bytes = 24;
// A group: a Boolean, a text, four words and a leader.
constexpr std::int64_t Smallest_Group_Bytes = 13;

}  // namespace

std::uint16_t TFleet::Get_Empire_Id() const {
  return m_owner.Id;
}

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
  const int count = File_Version_At_Least("0.82")
                        ? Read_Byte_Count(reader, 255, Smallest_Group_Bytes)
                        : Fleet_Group_Count;
  const bool has_leaders = File_Version_At_Least("1.45");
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
    if (group <= Fleet_Group_Count) Groups[group] = std::move(g);
  }
  return true;
}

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
  if (Count() >= 65535) return 0;
  auto fleet = std::make_unique<TFleet>(m_owner);
  fleet->Assign(source, static_cast<std::uint16_t>(Count() + 1));
  m_fleets.push_back(std::move(fleet));
  ++Fleets_Made;
  return Count();
}

void TEmpire_Fleet_List::Delete_Fleet(int id) {
  if (TFleet* fleet = Get_Fleet(id)) fleet->Reset();
}

void TEmpire_Fleet_List::Assign(const TEmpire_Fleet_List& other) {
  if (&other == this) return;
  Clear();
  Fleets_Made = other.Fleets_Made;
  for (const auto& fleet : other.m_fleets) Add_Fleet(*fleet, false);
}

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
    if (!fleet.Load_From_Stream(reader)) return false;
    auto copy = std::make_unique<TFleet>(m_owner);
    copy->Assign(fleet, static_cast<std::uint16_t>(n));
    m_fleets.push_back(std::move(copy));
  }
  Fleets_Made = Stream_Read_Word(reader);
  return true;
}

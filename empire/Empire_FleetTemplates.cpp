/*
 * Copies, clears and stores the fleet patterns an empire keeps. Saving puts out a count and then
 * each template in turn, field by field, and loading reads the same fields in the same order, so a
 * change to one side needs its match on the other. Every template appended to a list is built for
 * that list's empire, whichever empire's list it was copied from.
 */
#include "empire/Empire_FleetTemplates.h"

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/Empire_Checks.h"

namespace {

// A template takes its owner, name, two formations and its group count.
constexpr std::int64_t Smallest_Template_Bytes = 10;
// Each group: a Boolean, a text and two words.
constexpr std::int64_t Smallest_Group_Bytes = 7;

}  // namespace

void TFleet_Template::Clear_Group(int group) {
  if (group >= 1 && group <= Template_Group_Count) Groups[group] = TTemplate_Task_Force_Rec{};
}

void TFleet_Template::Clear_Groups() {
  for (int group = 1; group <= Template_Group_Count; ++group) Clear_Group(group);
}

// Copied field by field, because the owner is a reference fixed at construction and stays as it
// was.
void TFleet_Template::Assign(const TFleet_Template& other) {
  Name = other.Name;
  Formation_1 = other.Formation_1;
  Formation_2 = other.Formation_2;
  Groups = other.Groups;
}

std::uint16_t TFleet_Template::Get_Empire_Id() const {
  return m_owner.Id;
}

bool TFleet_Template::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, Get_Empire_Id());
  Stream_Write_Text(writer, Name);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Formation_1));
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Formation_2));
  Stream_Write_Byte(writer, Template_Group_Count);
  for (int group = 1; group <= Template_Group_Count; ++group) {
    const TTemplate_Task_Force_Rec& g = Groups[group];
    Stream_Write_Boolean(writer, g.Used != 0);
    Stream_Write_Text(writer, g.Name);
    Stream_Write_Word(writer, static_cast<std::uint16_t>(g.Value_1));
    Stream_Write_Word(writer, static_cast<std::uint16_t>(g.Value_2));
  }
  return true;
}

bool TFleet_Template::Load_From_Stream(TReader& reader) {
  // The number is read to move the stream on and then dropped; the template keeps the owner it was
  // built with.
  Stream_Read_Word(reader);  // the owner's number
  Name = Stream_Read_Text(reader);
  // The casts keep the bits both ways: -1 is written as 65535 and comes back as -1.
  Formation_1 = static_cast<std::int16_t>(Stream_Read_Word(reader));
  Formation_2 = static_cast<std::int16_t>(Stream_Read_Word(reader));
  // Data older than 0.82 has no count byte, so reading one there would swallow the first group's
  // flag.
  const int count = File_Version_At_Least("0.82")
                        ? Read_Byte_Count(reader, 255, Smallest_Group_Bytes)
                        : Template_Group_Count;
  // Cleared first, so that a stored count below ten leaves the remaining groups unused instead of
  // keeping old entries.
  Clear_Groups();
  for (int group = 1; group <= count; ++group) {
    TTemplate_Task_Force_Rec g;
    g.Used = Stream_Read_Boolean(reader) ? 1 : 0;
    g.Name = Stream_Read_Text(reader);
    g.Value_1 = static_cast<std::int16_t>(Stream_Read_Word(reader));
    g.Value_2 = static_cast<std::int16_t>(Stream_Read_Word(reader));
    // With a count of 12, groups 11 and 12 are still read in full to keep the stream in step, then
    // dropped.
    if (group <= Template_Group_Count) Groups[group] = std::move(g);
  }
  return true;
}

TFleet_Template* TEmpire_Fleet_Template_List::Get_Template(int index) const {
  return index >= 1 && index <= Count() ? m_templates[index - 1].get() : nullptr;
}

int TEmpire_Fleet_Template_List::Add_Template(const TFleet_Template& source) {
  auto copy = std::make_unique<TFleet_Template>(m_owner);
  copy->Assign(source);
  m_templates.push_back(std::move(copy));
  return Count();
}

void TEmpire_Fleet_Template_List::Assign(const TEmpire_Fleet_Template_List& other) {
  // Clearing first would empty the source when both lists are the same one.
  if (&other == this) return;
  Clear();
  for (const auto& fleet_template : other.m_templates) Add_Template(*fleet_template);
}

bool TEmpire_Fleet_Template_List::Save_To_Stream(TWriter& writer) const {
  // The count is stored as a word, in which 65536 would become 0.
  if (Count() > 65535) throw EStream_Range_Error("Fleet template list too long to be stored");
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  bool written = true;
  // The save call stands left of the &&, so a failure does not stop the later templates from being
  // written, and the stored count still holds.
  for (const auto& fleet_template : m_templates)
    written = fleet_template->Save_To_Stream(writer) && written;
  return written;
}

bool TEmpire_Fleet_Template_List::Load_From_Stream(TReader& reader) {
  Clear();
  const int count = Read_Word_Count(reader, 65535, Smallest_Template_Bytes);
  bool loaded = true;
  for (int n = 1; n <= count; ++n) {
    TFleet_Template fleet_template(m_owner);
    if (fleet_template.Load_From_Stream(reader))
      Add_Template(fleet_template);
    else
      loaded = false;
  }
  return loaded;
}

#include "empire/Empire_StratagemList.h"

#include "core/Struct.h"
#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"

namespace {

// A stratagem takes at least its id, name, counts, switches and options.
constexpr std::int64_t Smallest_Stratagem_Bytes = 16;
constexpr std::int32_t Largest_Id = 65535;

}  // namespace

TStratagem::TStratagem(bool with_defaults) {
  Switches = {false, false, true, true, true, false, false, true, true, true};
  if (with_defaults) Set_Defaults();
}

void TStratagem::Set_Defaults() {
  const int count = Object_Kind_Count() & 0xFF;
  Entries.assign(static_cast<std::size_t>(count), TStratagem_Entry{});
  Orders.assign(static_cast<std::size_t>(count), 0);
  for (int i = 1; i <= count; ++i) {
    Entries[i - 1] = {static_cast<std::uint8_t>(i), 5, 1};
    Orders[i - 1] = static_cast<std::uint16_t>(i);
  }
  for (const int i : {20, 21})
    if (i <= count) Entries[i - 1].Action = 1;
  Target_Priorities[1] = 21;
  Target_Priorities[2] = 11;
  Target_Priorities[3] = 22;
  Target_Priorities[4] = 1;
  Switches = {false, false, true, true, true, false, false, true, true, true};
  Options = {0, 23, 27, 27, 27, 23, 23};
  Final_Option = 1;
}

void TStratagem::Assign(const TStratagem& source, std::uint16_t id) {
  *this = source;
  Id = id;
}

bool TStratagem::Save_To_Stream(TWriter& writer) const {
  if (Entries.size() > 65535 || Orders.size() > 65535)
    throw EStream_Range_Error("Stratagem too long to be stored");
  Stream_Write_Word(writer, Id);
  Stream_Write_Text(writer, Name);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Entries.size()));
  for (const TStratagem_Entry& entry : Entries) {
    Stream_Write_Byte(writer, entry.Kind);
    Stream_Write_Byte(writer, entry.Action);
    Stream_Write_Byte(writer, entry.Threshold);
  }
  Stream_Write_Byte(writer, 5);
  for (int n = 1; n <= 5; ++n) Stream_Write_Byte(writer, Target_Priorities[n]);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Orders.size()));
  for (const std::uint16_t order : Orders) Stream_Write_Word(writer, order);
  for (int n = 1; n <= 9; ++n) Stream_Write_Boolean(writer, Switches[n]);
  Stream_Write_Byte(writer, 6);
  for (int n = 1; n <= 6; ++n) Stream_Write_Byte(writer, Options[n]);
  Stream_Write_Byte(writer, Final_Option);
  return true;
}

bool TStratagem::Load_From_Stream(TReader& reader) {
  const bool counted = File_Version_At_Least("0.82");
  Id = Stream_Read_Word(reader);
  Name = Stream_Read_Text(reader);
  Entries.assign(static_cast<std::size_t>(Read_Word_Count(reader, 65535, 6)), {});
  for (TStratagem_Entry& entry : Entries) {
    entry.Kind = Stream_Read_Byte(reader);
    entry.Action = Stream_Read_Byte(reader);
    entry.Threshold = Stream_Read_Byte(reader);
  }
  const int priorities = counted ? Read_Byte_Count(reader, 255, 2) : 5;
  Target_Priorities.fill(0);
  for (int n = 1; n <= priorities; ++n) {
    const std::uint8_t value = Stream_Read_Byte(reader);
    if (n <= 5) Target_Priorities[n] = value;
  }
  Orders.assign(static_cast<std::size_t>(Read_Word_Count(reader, 65535, 2)), 0);
  for (std::uint16_t& order : Orders) order = Stream_Read_Word(reader);
  for (int n = 1; n <= 7; ++n) Switches[n] = Stream_Read_Boolean(reader);
  if (!File_Version_At_Least("1.37")) {
    Stream_Read_Boolean(reader);
    Stream_Read_Boolean(reader);
  }
  const bool has_last_switches = File_Version_At_Least("1.53");
  for (int n = 8; n <= 9; ++n) Switches[n] = has_last_switches ? Stream_Read_Boolean(reader) : true;
  const int options = counted ? Read_Byte_Count(reader, 255, 2) : 6;
  Options.fill(0);
  for (int n = 1; n <= options; ++n) {
    const std::uint8_t value = Stream_Read_Byte(reader);
    if (n <= 6) Options[n] = value;
  }
  Final_Option = Stream_Read_Byte(reader);
  return true;
}

TStratagem* TEmpire_Stratagem_List::Get_Stratagem(int index) const {
  return index >= 1 && index <= Get_Count() ? m_stratagems[index - 1].get() : nullptr;
}

TStratagem* TEmpire_Stratagem_List::Get_Stratagem_By_Id(std::uint16_t id) const {
  for (const auto& stratagem : m_stratagems)
    if (stratagem->Id == id) return stratagem.get();
  return nullptr;
}

std::uint16_t TEmpire_Stratagem_List::Add_Stratagem_Copy(const TStratagem& source) {
  // Ids are words: once the counter has given the last one, nothing is added.
  if (Id_Counter < 0 || Id_Counter >= Largest_Id) return 0;
  ++Id_Counter;
  auto copy = std::make_unique<TStratagem>(false);
  copy->Assign(source, static_cast<std::uint16_t>(Id_Counter));
  m_stratagems.push_back(std::move(copy));
  return static_cast<std::uint16_t>(Id_Counter);
}

void TEmpire_Stratagem_List::Assign(const TEmpire_Stratagem_List& other) {
  if (&other == this) return;
  Clear();
  for (const auto& stratagem : other.m_stratagems) Add_Stratagem_Copy(*stratagem);
  Id_Counter = other.Id_Counter;
}

bool TEmpire_Stratagem_List::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Get_Count()));
  for (const auto& stratagem : m_stratagems) stratagem->Save_To_Stream(writer);
  Stream_Write_Longint(writer, Id_Counter);
  return true;
}

bool TEmpire_Stratagem_List::Load_From_Stream(TReader& reader) {
  Clear();
  const int count = Read_Word_Count(reader, 65535, Smallest_Stratagem_Bytes);
  for (int n = 1; n <= count; ++n) {
    auto stratagem = std::make_unique<TStratagem>(false);
    if (!stratagem->Load_From_Stream(reader)) return false;
    m_stratagems.push_back(std::move(stratagem));
  }
  Id_Counter = Stream_Read_Longint(reader);
  return true;
}

#include "empire/ConstructionQueue.h"

#include <algorithm>
#include <unordered_set>

#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"

namespace {

constexpr std::int32_t Largest_Item_Number = 1999999999;
// An item takes nine tagged values.
constexpr std::int64_t Smallest_Item_Bytes = 17;

}  // namespace

void TConstruction_Queue_Item::Assign(const TConstruction_Queue_Item& source, bool reset_progress) {
  *this = source;
  if (reset_progress) Progress.fill(0);
}

bool TConstruction_Queue_Item::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, Number);
  Stream_Write_Byte(writer, Kind);
  Stream_Write_Longint(writer, Target_Id);
  Stream_Write_Word(writer, Level);
  Stream_Write_Word(writer, Count);
  Stream_Write_Word(writer, Ordered_Count);
  for (const std::int32_t amount : Progress) Stream_Write_Longint(writer, amount);
  return true;
}

bool TConstruction_Queue_Item::Load_From_Stream(TReader& reader) {
  Number = Stream_Read_Longint(reader);
  Kind = Stream_Read_Byte(reader);
  Target_Id = Stream_Read_Longint(reader);
  Level = Stream_Read_Word(reader);
  Count = Stream_Read_Word(reader);
  Ordered_Count = File_Version_At_Least("1.06") ? Stream_Read_Word(reader) : Count;
  for (std::int32_t& amount : Progress) amount = Stream_Read_Longint(reader);
  return true;
}

TConstruction_Queue_Item* TConstruction_Queue::Get_Item(int index) const {
  return index >= 1 && index <= Count() ? m_items[index - 1].get() : nullptr;
}

template <class TTaken>
std::int32_t TConstruction_Queue::m_next_number(TTaken taken) {
  do {
    Last_Item_Number = Last_Item_Number >= Largest_Item_Number ? 1 : Last_Item_Number + 1;
  } while (taken(Last_Item_Number));
  return Last_Item_Number;
}

std::int32_t TConstruction_Queue::Next_Item_Number() {
  return m_next_number([this](std::int32_t number) {
    return std::any_of(m_items.begin(), m_items.end(),
                       [number](const auto& item) { return item->Number == number; });
  });
}

void TConstruction_Queue::m_append(TConstruction_Queue_Item& item, bool reset_progress,
                                   std::int32_t number) {
  auto copy = std::make_unique<TConstruction_Queue_Item>();
  copy->Assign(item, reset_progress);
  m_items.push_back(std::move(copy));
  item.Number = number;
}

void TConstruction_Queue::Add_Item_Copy(TConstruction_Queue_Item& item, bool reset_progress) {
  m_append(item, reset_progress, Next_Item_Number());
}

void TConstruction_Queue::Reset() {
  Delete_All_Items();
  On_Hold = Boost_On = Repeat = false;
  Boost_Turns = Rally_Waypoint = 0;
}

void TConstruction_Queue::Assign(const TConstruction_Queue& source, bool copy_boost,
                                 bool reset_progress) {
  if (&source == this) return;
  const bool boost_on = Boost_On;
  const std::uint8_t boost_turns = Boost_Turns;
  Reset();
  On_Hold = source.On_Hold;
  Boost_On = source.Boost_On;
  Repeat = source.Repeat;
  Boost_Turns = source.Boost_Turns;
  Rally_Waypoint = source.Rally_Waypoint;
  Last_Item_Number = source.Last_Item_Number;
  for (const auto& item : source.m_items) {
    TConstruction_Queue_Item copy = *item;
    Add_Item_Copy(copy, reset_progress);
  }
  if (!copy_boost) {
    Boost_On = boost_on;
    Boost_Turns = boost_turns;
  }
}

bool TConstruction_Queue::Save_To_Stream(TWriter& writer) const {
  if (Count() > 65535) throw EStream_Range_Error("Construction queue too long to be stored");
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  Stream_Write_Boolean(writer, On_Hold);
  Stream_Write_Boolean(writer, Boost_On);
  Stream_Write_Boolean(writer, Repeat);
  Stream_Write_Byte(writer, Rally_Waypoint);
  Stream_Write_Byte(writer, Boost_Turns);
  Stream_Write_Longint(writer, Last_Item_Number);
  for (const auto& item : m_items) item->Save_To_Stream(writer);
  return true;
}

bool TConstruction_Queue::Load_From_Stream(TReader& reader) {
  Delete_All_Items();
  const int count = Read_Word_Count(reader, 65535, Smallest_Item_Bytes);
  On_Hold = Stream_Read_Boolean(reader);
  Boost_On = Stream_Read_Boolean(reader);
  Repeat = Stream_Read_Boolean(reader);
  Rally_Waypoint = Stream_Read_Byte(reader);
  Boost_Turns = Stream_Read_Byte(reader);
  Last_Item_Number = Stream_Read_Longint(reader);
  // As Add_Item_Copy does, with the numbers held in a set, so that a long
  // stored queue is not searched once per item.
  std::unordered_set<std::int32_t> numbers;
  bool loaded = true;
  for (int n = 1; n <= count; ++n) {
    TConstruction_Queue_Item item;
    if (!item.Load_From_Stream(reader)) {
      loaded = false;
      continue;
    }
    const std::int32_t drawn =
        m_next_number([&numbers](std::int32_t number) { return numbers.contains(number); });
    numbers.insert(item.Number);
    m_append(item, false, drawn);
  }
  return loaded;
}

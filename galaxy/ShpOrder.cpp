// Orders and order queues: their descriptions, their records and the queue
// operations.

#include "galaxy/ShpOrder.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "core/Struct.h"
#include "core/Value_Streams.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder_Changes.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// One counter serves all queues and only goes up, so two equal readings of Order_Change_Count mean
// that no change was noted in between.
std::uint64_t Order_Changes = 0;

// Every value of an order's record takes a tag and at least one byte.
constexpr std::uint64_t Smallest_Order_Bytes = 9 * 2;

std::string Label(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::ShpOrder, entry) : std::string();
}

std::string Join(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) {
    // Comparing addresses finds the first part, so a space goes before each of the others. An
    // empty part still gets its space, which leaves two spaces in a row in the middle of a text.
    if (&part != parts.begin()) text += ' ';
    text += part;
  }
  return text;
}

// The destination system's name, or the unexplored text while the current
// empire has not explored it; empty without a system.
std::string System_Text(std::int32_t system_id) {
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system) return {};
  return system->Is_Explored_By_Player(Current_Empire_Number) ? system->Name : Label(1);
}

// Order types described by one label alone: the types First onwards, Count
// of them, take the labels from First_Label onwards.
struct Label_Run {
  std::uint8_t First;
  std::uint8_t Count;
  int First_Label;
};
// The runs do not overlap, so their order does not matter. The run starting at type 15 covers
// 15..25 with labels 16..26, which gives type 20 label 21.
constexpr std::array Plain_Labels{Label_Run{4, 1, 11},  Label_Run{5, 1, 4},    Label_Run{7, 1, 6},
                                  Label_Run{10, 1, 12}, Label_Run{15, 11, 16}, Label_Run{42, 5, 31},
                                  Label_Run{48, 2, 37}, Label_Run{50, 2, 41},  Label_Run{58, 7, 43},
                                  Label_Run{66, 1, 51}};

// 0 when the type is not described by a label alone.
int Plain_Label(std::uint8_t type) {
  for (const Label_Run& run : Plain_Labels)
    if (type >= run.First && type < run.First + run.Count)
      return run.First_Label + (type - run.First);
  return 0;
}

// The cargo-item orders 72..75: their labels.
int Cargo_Item_Label(std::uint8_t type) {
  // These labels are not consecutive and so cannot form a run. The type minus 72 is the index:
  // type 74 takes label 29.
  constexpr std::array<int, 4> Labels{9, 10, 29, 30};
  return type >= 72 && type <= 75 ? Labels[type - 72] : 0;
}

}  // namespace

// ---- TOrder ----

bool TOrder::Equals(const TOrder& other) const {
  // The two values and the text are left out, so orders that differ only in an amount count as
  // equal.
  return Type == other.Type && System == other.System && Location == other.Location &&
         Flag_1 == other.Flag_1 && Flag_2 == other.Flag_2 && Target == other.Target;
}

// Writes nine values in a fixed order that Load must read back exactly. A new field has to be
// added to both, and to the count of nine in Smallest_Order_Bytes that guards the loading of a
// queue.
bool TOrder::Save(TWriter& writer) const {
  Stream_Write_Byte(writer, Type);
  Stream_Write_Longint(writer, System);
  Stream_Write_Longint(writer, Location);
  Stream_Write_Byte(writer, Flag_1);
  Stream_Write_Byte(writer, Flag_2);
  Stream_Write_Longint(writer, Target);
  Stream_Write_Longint(writer, Value_1);
  Stream_Write_Longint(writer, Value_2);
  Stream_Write_Text(writer, Text);
  return true;
}

bool TOrder::Load(TReader& reader) {
  Type = Stream_Read_Byte(reader);
  System = Stream_Read_Longint(reader);
  Location = Stream_Read_Longint(reader);
  Flag_1 = Stream_Read_Byte(reader);
  Flag_2 = Stream_Read_Byte(reader);
  Target = Stream_Read_Longint(reader);
  Value_1 = Stream_Read_Longint(reader);
  Value_2 = Stream_Read_Longint(reader);
  Text = Stream_Read_Text(reader);
  return true;
}

// The label with what the order aims at: the vehicle type when flag 2 holds
// one, else the target class of flag 1; the last label follows either.
std::string TOrder::m_class_text(int label) const {
  if (Flag_2 != 0) return Join({Label(label), Vehicle_Type_Name(Flag_2), Label(54)});
  // The last label is attached to the class name directly, while after a vehicle type Join puts a
  // space before it.
  return Join({Label(label), Order_Target_Class_Name(Flag_1) + Label(54)});
}

// Here the flags hold resource types and the values amounts, source first: a label L with 100 of A
// and 50 of B reads "L: A(100) -> B(50)".
std::string TOrder::m_resource_text() const {
  return Label(50) + ": " + Resource_Type_Name(Flag_1) + "(" + Int_To_Text(Value_1) + ") -> " +
         Resource_Type_Name(Flag_2) + "(" + Int_To_Text(Value_2) + ")";
}

std::string TOrder::Get_Description(bool show_value, std::uint16_t /*empire*/) const {
  // Types with a fixed label and the cargo-item orders are settled before the switch, so a case
  // for one of them below would never be reached. Label 0 means the type is not in that group.
  if (const int label = Plain_Label(Type)) return Label(label);
  // The value is shown only for cargo-item orders; for the other types show_value has no effect.
  if (const int label = Cargo_Item_Label(Type))
    return Join({Label(label), Text}) + (show_value ? " " + Int_To_Text(Value_1) : "");
  // The sector text is wrapped in a lambda so that it is built only for the types that show it.
  const auto sector = [this] { return TGame_Settings::Get_Sector_Text(Location); };
  switch (Type) {
    case ORDER_MOVETO:
      return Join({Label(2), System_Text(System), sector()});
    case 2:
      return Join({Label(3), Int_To_Text(Target)});
    case 3:
      return Join({Label(11), System_Text(System), sector()});
    case ORDER_COLONIZE:
      return Join({Label(5), Order_Target_Name(Target)});
    case 8:
    case 9: {
      std::string text = m_class_text(Type == 8 ? 7 : 8);
      // The name is added only when the first value is positive and there is a text to show.
      if (Value_1 > 0 && !Text.empty()) text += " - " + Text;
      return text;
    }
    case ORDER_ATTACK_OBJECT:
      return Join({Label(14), Order_Target_Name(Target)});
    case 34:
    case 35:
      return m_class_text(Type == 34 ? 27 : 28);
    case 47:
      return Join({Label(36), Int_To_Text(Target)});
    // A design that can no longer be found leaves the description empty, without even the label.
    case ORDER_REFIT: {
      const TVehicle_Design* design =
          Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(Target) : nullptr;
      return design ? Join({Label(39), design->Name, Label(40)}) : std::string();
    }
    case 65:
      return m_resource_text();
    case 78:
      return Join({Label(53), System_Text(System)});
    case 80:
      return Join({Main_Strings ? Main_Strings->Get_Text(Sec::Global, 441) : std::string(),
                   System_Text(System), sector()});
    default:
      return {};
  }
}

std::uint64_t Order_Change_Count() {
  return Order_Changes;
}

void Note_Order_Change() {
  ++Order_Changes;
}

// ---- TOrders_List ----

TOrder* TOrders_List::Get_Order(int index) const {
  // Positions count from 1, and any index outside the queue gives null. The queue keeps ownership,
  // so the pointer is valid only until that order is removed.
  return index >= 1 && index <= Get_Count() ? m_orders[std::size_t(index - 1)].get() : nullptr;
}

void TOrders_List::Clear() {
  // Clearing an empty queue is not counted as a change, though repeat and the current index are
  // reset either way.
  if (!m_orders.empty()) Note_Order_Change();
  m_orders.clear();
  m_repeat = false;
  m_current_index = 1;
}

bool TOrders_List::Add_Order(std::uint8_t type, std::int32_t system, std::int32_t location,
                             std::int32_t target) {
  return Add_Order_Full(type, system, location, target, 0, 0, 0, 0, {});
}

bool TOrders_List::Add_Order_With_Values(std::uint8_t type, std::int32_t system,
                                         std::int32_t location, std::int32_t target,
                                         std::int32_t value_1, std::int32_t value_2) {
  return Add_Order_Full(type, system, location, target, 0, 0, value_1, value_2, {});
}

bool TOrders_List::Add_Order_Full(std::uint8_t type, std::int32_t system, std::int32_t location,
                                  std::int32_t target, std::uint8_t flag_1, std::uint8_t flag_2,
                                  std::int32_t value_1, std::int32_t value_2,
                                  const std::string& text) {
  // The shorter add methods all end here and so share the length limit and the change count of
  // Append_Copy.
  return Append_Copy(
      TOrder{type, system, location, target, flag_1, flag_2, value_1, value_2, text});
}

bool TOrders_List::Append_Copy(const TOrder& order) {
  // A full queue refuses the order and stays as it was, with no change counted; the caller learns
  // this only from the result.
  if (Get_Count() >= Order_Queue_Maximum) return false;
  Note_Order_Change();
  // Each order has its own allocation, so pointers from Get_Order stay valid when the vector
  // grows.
  m_orders.push_back(std::make_unique<TOrder>(order));
  return true;
}

void TOrders_List::Assign(const TOrders_List& other) {
  // Without this test, assigning a queue to itself would clear the source before it is copied.
  if (&other == this) return;
  Clear();
  // Repeat and current index are copied after Clear, which would otherwise reset them.
  m_repeat = other.m_repeat;
  m_current_index = other.m_current_index;
  for (const auto& order : other.m_orders) Append_Copy(*order);
}

void TOrders_List::Delete_Order(int index) {
  // The test also guards the erase below, where an index outside the queue would give an invalid
  // iterator.
  if (!Get_Order(index)) return;
  Note_Order_Change();
  m_orders.erase(m_orders.begin() + (index - 1));
}

void TOrders_List::Swap_Orders(int a, int b) {
  TOrder* first = Get_Order(a);
  TOrder* second = Get_Order(b);
  if (!first || !second) return;
  Note_Order_Change();
  // The contents change places, not the allocations: a pointer taken earlier to position a still
  // points there but now sees the other order.
  std::swap(*first, *second);
}

void TOrders_List::Set_Repeat(bool value) {
  m_repeat = value;
  // Switching repeat on or off starts the round again at the first order.
  m_current_index = 1;
}

void TOrders_List::Advance_Current_Index() {
  // Wraps after the last order: with three orders the index goes 1, 2, 3 and back to 1. In an
  // empty queue it stays at 1.
  m_current_index = m_current_index >= Get_Count() ? 1 : std::uint16_t(m_current_index + 1);
}

bool TOrders_List::First_Order_Is_Sentry() const {
  return !m_orders.empty() && m_orders.front()->Type == ORDER_SENTRY;
}

bool TOrders_List::Awaits_Orders(bool has_movement_left) const {
  // In simultaneous games an empty queue is enough, whatever movement is left.
  if (Game_Options && Game_Options->f_simultaneous) return m_orders.empty();
  return has_movement_left && m_orders.empty();
}

bool TOrders_List::Leaves_Idle(bool has_movement_left) const {
  // This option takes precedence and ignores movement. Otherwise remaining movement decides, even
  // with orders in the queue, unless the first order is a sentry order.
  if (Game_Options && Game_Options->Idle_When_No_Orders) return m_orders.empty();
  // Missing game options count as if the movement rule were switched on.
  const bool when_movement_left = !Game_Options || Game_Options->Idle_When_Movement_Left;
  return when_movement_left && has_movement_left && !First_Order_Is_Sentry();
}

void TOrders_List::Remove_Invalid_Target_Orders(std::uint16_t owner) {
  // Only attack orders are tested, against the owner of the queue; other orders keep their place
  // relative to each other. However many are removed, one change is counted.
  const auto removed = std::erase_if(m_orders, [owner](const std::unique_ptr<TOrder>& order) {
    return order->Type == ORDER_ATTACK_OBJECT && !Order_Target_Is_Valid(order->Target, owner);
  });
  if (removed > 0) Note_Order_Change();
}

void TOrders_List::Fill_Order_Texts(std::vector<std::string>& lines, std::uint16_t empire) const {
  for (int i = 1; i <= Get_Count(); ++i) {
    const std::string text = m_orders[std::size_t(i - 1)]->Get_Description(false, empire);
    // Brackets mark the current order of a repeating queue. With three orders A, B and C at index
    // 2 the lines are A, [B] and C, followed by the repeat label, so there can be one more line
    // than orders.
    lines.push_back(m_repeat && i == m_current_index ? "[" + text + "]" : text);
  }
  if (m_repeat) lines.push_back(Label(52));
}

std::string TOrders_List::Get_Orders_Text(std::uint16_t empire) const {
  std::string text;
  for (std::size_t i = 0; i < m_orders.size(); ++i)
    text += (i ? "; " : "") + m_orders[i]->Get_Description(false, empire);
  return text;
}

std::string TOrders_List::Get_First_Order_Text(std::uint16_t empire) const {
  return m_orders.empty() ? std::string() : m_orders.front()->Get_Description(false, empire);
}

// The count, the repeat flag and the current index come before the orders, and Load depends on
// this sequence.
bool TOrders_List::Save(TWriter& writer) const {
  Stream_Write_Word(writer, std::uint16_t(Get_Count()));
  Stream_Write_Boolean(writer, m_repeat);
  Stream_Write_Word(writer, m_current_index);
  for (const auto& order : m_orders) order->Save(writer);
  return true;
}

bool TOrders_List::Load(TReader& reader) {
  // The old orders go first, so a load that throws leaves an empty queue, not the previous one.
  Clear();
  const std::uint16_t count = Stream_Read_Word(reader);
  // The count is checked before any memory is reserved for it. At 18 bytes or more per order, a
  // count of 10 needs at least 180 bytes left in the stream.
  if (count > Order_Queue_Maximum || count * Smallest_Order_Bytes > reader.Bytes_Left())
    throw EStream_Read_Error("Stored order queue is longer than the stream allows");
  const bool repeat = Stream_Read_Boolean(reader);
  const std::uint16_t current_index = Stream_Read_Word(reader);
  // Orders are gathered in a local list and moved in only when all are read, so an exception part
  // way cannot leave half a queue.
  std::vector<std::unique_ptr<TOrder>> orders;
  orders.reserve(count);
  for (int i = 0; i < count; ++i) {
    orders.push_back(std::make_unique<TOrder>());
    orders.back()->Load(reader);
  }
  // Counted even when the loaded queue is empty; replacing a filled queue counts twice, once here
  // and once in Clear.
  Note_Order_Change();
  m_orders = std::move(orders);
  m_repeat = repeat;
  m_current_index = current_index;
  return true;
}

#pragma once

// Orders and order queues: one instruction that a player or a computer
// player's script gives to a ship, a unit group or a colony, and the queue of
// such instructions an object carries out first to last (or round and round
// while it repeats). What each order type does is turn processing's business;
// here orders are kept, described and stored.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TReader;
class TWriter;

// Order types known by name; the first three are also the kinds of an
// object's local movement.
inline constexpr std::uint8_t ORDER_MOVETO = 1;
inline constexpr std::uint8_t ORDER_WARP = 5;
inline constexpr std::uint8_t ORDER_COLONIZE = 6;
inline constexpr std::uint8_t ORDER_ATTACK_OBJECT = 11;  // dropped once its target is gone
inline constexpr std::uint8_t ORDER_SENTRY = 25;         // waits for an enemy in the system
inline constexpr std::uint8_t ORDER_REFIT = 52;          // the target is a design id

// The most orders one queue holds, far more than a player or a script ever
// gives; a stored count above it marks a damaged record.
inline constexpr int Order_Queue_Maximum = 10000;

class TOrder {
 public:
  std::uint8_t Type = 0;
  std::int32_t System = 0;    // destination system id, 0 none
  std::int32_t Location = 0;  // destination sector
  std::int32_t Target = 0;    // target object id, or the number, fleet or design the type needs
  std::uint8_t Flag_1 = 0;    // a target class or a resource type
  std::uint8_t Flag_2 = 0;    // a vehicle type or a resource type
  std::int32_t Value_1 = 0;
  std::int32_t Value_2 = 0;
  std::string Text;  // a name or a cargo description

  void Assign(const TOrder& other) { *this = other; }
  // Type, system, location, both flags and target agree; values and text
  // are not compared.
  bool Equals(const TOrder& other) const;
  void Set_Target(std::int32_t id) { Target = id; }

  // The record: type, system, location, flag 1, flag 2, target, value 1,
  // value 2, text. Save answers true; Load answers true or raises the value
  // streams' error on a malformed record.
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

  // The text the order panels and reports show; show_value adds the amount
  // of the cargo-item orders. Fleet numbers are the given empire's.
  std::string Get_Description(bool show_value, std::uint16_t empire) const;

 private:
  std::string m_class_text(int label) const;
  std::string m_resource_text() const;
};

// The order queue of a ship, a unit group or a colony. Positions are 1-based.
class TOrders_List {
 public:
  TOrders_List() = default;
  TOrders_List(const TOrders_List&) = delete;
  TOrders_List& operator=(const TOrders_List&) = delete;

  int Get_Count() const { return static_cast<int>(m_orders.size()); }
  // nullptr outside 1..count.
  TOrder* Get_Order(int index) const;
  // Frees every order; repeat off, current index 1.
  void Clear();

  // The adders append a new order (fields not given are 0, the text empty);
  // each answers false and changes nothing when the queue is full.
  bool Add_Order(std::uint8_t type, std::int32_t system, std::int32_t location,
                 std::int32_t target);
  bool Add_Order_With_Values(std::uint8_t type, std::int32_t system, std::int32_t location,
                             std::int32_t target, std::int32_t value_1, std::int32_t value_2);
  bool Add_Order_Full(std::uint8_t type, std::int32_t system, std::int32_t location,
                      std::int32_t target, std::uint8_t flag_1, std::uint8_t flag_2,
                      std::int32_t value_1, std::int32_t value_2, const std::string& text);
  bool Append_Copy(const TOrder& order);
  // Becomes a copy of the other queue: its orders, repeat and current index.
  void Assign(const TOrders_List& other);

  // Nothing outside 1..count; the later orders move up and the current
  // index stays as it was.
  void Delete_Order(int index);
  // Exchanges the contents of two orders; nothing unless both are in 1..count.
  void Swap_Orders(int a, int b);

  bool Get_Repeat() const { return m_repeat; }
  // Sets the flag and moves the current index back to 1.
  void Set_Repeat(bool value);
  std::uint16_t Get_Current_Index() const { return m_current_index; }
  void Set_Current_Index(std::uint16_t index) { m_current_index = index; }
  // Adds 1; past the count it becomes 1.
  void Advance_Current_Index();
  // Kept for the movement loop's current phase; never stored.
  std::uint8_t Get_Phase_Flag() const { return m_phase_flag; }
  void Set_Phase_Flag(std::uint8_t value) { m_phase_flag = value; }

  // The queue is not empty and its first order is the sentry order.
  bool First_Order_Is_Sentry() const;
  // Whether a holder that can move counts as idle under the game's two
  // idle options: with the first, when the queue is empty; else with the
  // second, when it has movement left and does not stand sentry.
  bool Leaves_Idle(bool has_movement_left) const;
  // Whether a holder that can move still awaits the player's orders before
  // the turn ends: in a simultaneous game, while the queue is empty; turn by
  // turn, while it has movement left and no order to spend it on.
  bool Awaits_Orders(bool has_movement_left) const;
  // Deletes every attack order whose target is gone, belongs to an empire
  // other than owner, or is a planet without a colony.
  void Remove_Invalid_Target_Orders(std::uint16_t owner);

  // One line per order; while the queue repeats, the current order's line
  // is put in brackets and a last line says that the orders repeat.
  void Fill_Order_Texts(std::vector<std::string>& lines, std::uint16_t empire) const;
  // Every order's description, joined by "; ".
  std::string Get_Orders_Text(std::uint16_t empire) const;
  // The first order's description; empty for an empty queue.
  std::string Get_First_Order_Text(std::uint16_t empire) const;

  // The record: count, repeat, current index, then the orders. Load empties
  // the queue first; a damaged record (a count beyond the bytes left or above
  // the maximum, a truncated or malformed order) raises the value streams'
  // error and leaves the queue empty.
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  std::vector<std::unique_ptr<TOrder>> m_orders;  // position n at n - 1
  bool m_repeat = false;
  std::uint16_t m_current_index = 1;
  std::uint8_t m_phase_flag = 0;
};

// The look-ups orders need of the space-object registry.
// The name of the object with the id; empty when there is none.
std::string Order_Target_Name(std::int32_t target_id);
// Whether an attack order's target still stands: the object exists, belongs
// to the owner and, when it is a planet, has a colony.
bool Order_Target_Is_Valid(std::int32_t target_id, std::uint16_t owner);

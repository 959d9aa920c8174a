#pragma once

// A construction queue: the ordered items a planet, ship or unit group
// builds, with its hold, boost, repeat and rally-point settings. An empire's
// queue types keep queues without an owning object as templates.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TSpace_Object;
class TWriter;
class TReader;

class TConstruction_Queue_Item {
 public:
  std::int32_t Number = 0;
  std::uint8_t Kind = 0;  // 1 facility, 2 vehicle design, 3 facility upgrade
  std::int32_t Target_Id = 0;
  std::uint16_t Level = 0;
  std::uint16_t Count = 0;
  std::uint16_t Ordered_Count = 0;
  std::array<std::int32_t, 3> Progress{};  // minerals, organics, radioactives

  // Every field, the number included; progress zero when asked.
  void Assign(const TConstruction_Queue_Item& source, bool reset_progress);
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);
};

class TConstruction_Queue {
 public:
  explicit TConstruction_Queue(TSpace_Object* owner_object = nullptr)
      : m_owner_object(owner_object) {}

  bool On_Hold = false;
  bool Boost_On = false;
  bool Repeat = false;
  std::uint8_t Boost_Turns = 0;
  std::uint8_t Rally_Waypoint = 0;  // waypoint 1..10 of the owner; 0 none
  std::int32_t Last_Item_Number = 0;

  TSpace_Object* Get_Owner_Object() const { return m_owner_object; }
  int Count() const { return static_cast<int>(m_items.size()); }
  // nullptr outside 1..count.
  TConstruction_Queue_Item* Get_Item(int index) const;
  // The next number after the last one (1 after 1,999,999,999) that no item holds.
  std::int32_t Next_Item_Number();
  // Appends a copy of the item under its own number and gives the item a
  // newly drawn one.
  void Add_Item_Copy(TConstruction_Queue_Item& item, bool reset_progress);
  void Delete_All_Items() { m_items.clear(); }
  // No items and every setting cleared.
  void Reset();
  // Copies the settings, the last number and the items; the queue keeps its
  // own boost state unless copy_boost is set.
  void Assign(const TConstruction_Queue& source, bool copy_boost, bool reset_progress);

  bool Save_To_Stream(TWriter& writer) const;
  // False when an item failed to read (the others are still read).
  bool Load_From_Stream(TReader& reader);

 private:
  template <class TTaken>
  std::int32_t m_next_number(TTaken taken);
  void m_append(TConstruction_Queue_Item& item, bool reset_progress, std::int32_t number);

  TSpace_Object* m_owner_object;
  std::vector<std::unique_ptr<TConstruction_Queue_Item>> m_items;  // item n at n - 1
};

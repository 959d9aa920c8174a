#pragma once

// A construction queue: the ordered items a planet, ship or unit group
// builds, with its hold, boost, repeat and rally-point settings. An empire's
// queue types keep queues without an owning object as templates.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"

class TSpace_Object;
class TWriter;
class TReader;
class TFacility;
class TVehicle_Design;

// Item kinds.
inline constexpr std::uint8_t Queue_Item_Facility = 1;
inline constexpr std::uint8_t Queue_Item_Design = 2;
inline constexpr std::uint8_t Queue_Item_Upgrade = 3;

// Entry n of the queue's section of the string table.
std::string Construction_Queue_Text(int entry);

class TConstruction_Queue_Item {
 public:
  std::int32_t Number = 0;
  std::uint8_t Kind = 0;  // 1 facility, 2 vehicle design, 3 facility upgrade
  std::int32_t Target_Id = 0;
  std::uint16_t Level = 0;
  std::uint16_t Count = 0;
  std::uint16_t Ordered_Count = 0;
  TResource_Amounts Progress{};  // minerals, organics, radioactives

  // Count and Ordered_Count both take the count.
  void Init(std::uint8_t kind, std::int32_t target_id, std::uint16_t count, std::uint16_t level);
  // Every field, the number included; progress zero when asked.
  void Assign(const TConstruction_Queue_Item& source, bool reset_progress);
  void Set_Number(std::int32_t number) { Number = number; }
  void Set_Target_Id(std::int32_t target_id) { Target_Id = target_id; }
  void Decrement_Count() {
    if (Count > 0) --Count;
  }

  const TResource_Amounts& Get_Progress() const { return Progress; }
  bool Has_Progress() const;
  void Add_Progress(const TResource_Amounts& amounts);
  void Subtract_Progress(const TResource_Amounts& amounts);
  void Clear_Progress() { Progress.fill(0); }

  // The facility of kinds 1 and 3, the design of kind 2; nullptr when the
  // item has none or it does not exist.
  TFacility* Get_Facility() const;
  TVehicle_Design* Get_Design() const;
  // Empty when the facility or design does not exist.
  std::string Get_Name() const;
  std::string Get_Short_Name() const;
  std::string Get_Upgrade_Facility_Name() const;
  std::uint16_t Get_Picture_Number() const;
  std::uint16_t Get_Design_Owner() const;
  bool Is_Unit_Design() const;
  // One unit's cost for the empire; zero without a facility, design or (for
  // upgrades) empire.
  void Get_Cost(std::uint16_t empire, TResource_Amounts& cost) const;
  // The same for every unit still to build.
  void Get_Total_Cost(std::uint16_t empire, TResource_Amounts& cost) const;
  // Space every unit still to build takes.
  std::int32_t Get_Space(std::uint16_t empire) const;
  // Object kind 3 (facility) or 12 (design) with the target and level.
  void Get_Requirement_Object(std::int32_t& object_kind, std::int32_t& id,
                              std::int32_t& level) const;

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

  // Turns shown for a queue that never finishes.
  static constexpr std::int32_t Never_Turns = 9999;

  TSpace_Object* Get_Owner_Object() const { return m_owner_object; }
  // The owner empire of the owning object; 0 without one.
  std::uint16_t Get_Owner_Empire() const;
  int Count() const { return static_cast<int>(m_items.size()); }
  // nullptr outside 1..count.
  TConstruction_Queue_Item* Get_Item(int index) const;
  // The next number after the last one (1 after 1,999,999,999) that no item holds.
  std::int32_t Next_Item_Number();

  // ---- List operations ----
  // With the check, a refused item is not added and the reason says why
  // (it may be empty). True when the item was added.
  bool Add_Item(std::uint8_t kind, std::int32_t target_id, std::uint16_t level, std::uint16_t count,
                bool check, std::string& reason);
  bool Can_Add_Item(std::uint8_t kind, std::int32_t target_id, std::uint16_t count,
                    std::uint16_t level, std::string& reason);
  // Appends a copy of the item that keeps its number; the copy in the queue
  // gets a newly drawn number only when another item holds it already.
  void Add_Item_Copy(const TConstruction_Queue_Item& item, bool reset_progress);
  // Nothing outside 1..count.
  void Delete_Item(int index);
  void Delete_All_Items() { m_items.clear(); }
  // No items; hold, repeat and rally point cleared, the boost state kept.
  void Clear();
  // No items and every setting cleared.
  void Reset();
  // Both items change places; nothing unless both lie in 1..count.
  void Swap_Items(int a, int b);
  // Copies the settings, the last number and the items; the queue keeps its
  // own boost state unless copy_boost is set.
  void Assign(const TConstruction_Queue& source, bool copy_boost, bool reset_progress);
  // The last item with that number; nullptr when none.
  TConstruction_Queue_Item* Find_Item_By_Number(std::int32_t number) const;
  void Add_Progress_To_First(const TResource_Amounts& amounts);
  void Complete_First_Item();

  // ---- Boost ----
  // Switching off always works, switching on only with no boost turns used.
  void Set_Boost(bool on);
  bool Is_Recovering() const { return Boost_Turns != 0 && !Boost_On; }
  bool Can_Boost() const { return !Is_Recovering(); }
  // A boosted turn counts up to the most turns, then boost ends; a
  // recovering turn counts down.
  void End_Turn_Update();

  // ---- What the owning object can build (false without one) ----
  bool Can_Build_Vehicles() const;
  bool Can_Build_Units() const;
  bool Can_Build_Facilities() const;
  bool Can_Upgrade_Facilities() const;
  void Get_Base_Rate(TResource_Amounts& rates) const;

  // ---- Rates, estimates and texts ----
  // The base rate at the recovery or boost percentage.
  void Get_Rate_Per_Turn(TResource_Amounts& rates) const;
  // Never_Turns when no rate is positive.
  std::int32_t Get_Item_Turns_At_Rates(const TConstruction_Queue_Item& item,
                                       const TResource_Amounts& rates) const;
  std::int32_t Get_Item_Turns(const TConstruction_Queue_Item& item) const;
  std::int32_t Get_First_Item_Turns() const;
  std::int32_t Get_Total_Turns() const;
  std::int32_t Get_Total_Turns_At_Rates(const TResource_Amounts& rates) const;
  std::int32_t Get_Turns_To_Complete(const TResource_Amounts& cost) const;
  void Get_First_Item_Cost(TResource_Amounts& cost) const;
  // What the queue spends in one turn at the rates; with repeat on the items
  // are passed over again, eleven passes at most.
  void Estimate_Spending(const TResource_Amounts& rates, TResource_Amounts& spent) const;
  std::string Get_Completion_Text() const;
  std::string Get_Turns_Text(std::int32_t turns) const;
  std::string Get_First_Item_Text() const;
  std::string Get_Boost_Text() const;
  std::string Get_Hold_Text() const;
  std::string Get_Repeat_Text() const;
  std::string Get_Rally_Point_Name(std::uint16_t empire) const;
  std::string Get_Rally_Point_Text(std::uint16_t empire) const;

  // ---- Counts over the items ----
  std::int32_t Get_Queued_Facility_Space() const;
  std::int32_t Get_Queued_Unit_Space() const;
  std::int32_t Count_Facilities_With_Ability(std::uint16_t empire, std::uint16_t ability) const;
  std::int32_t Count_Facilities_Named(const std::string& name) const;
  std::int32_t Count_Facility_Units(std::int32_t facility_id, std::uint16_t level) const;
  std::int32_t Count_Design_Units(std::int32_t design_id) const;
  std::int32_t Count_Queued_Upgrades(std::int32_t facility_id) const;
  bool Has_Design_Item(std::int32_t design_id) const;
  std::int32_t Get_First_Facility_Id() const;
  // Adds 1 per design item at its design's vehicle size id (entries below
  // the list's end only).
  void Count_Design_Items_By_Size(std::vector<std::int32_t>& counts) const;
  void Count_AI_Design_Types(std::vector<std::string>& types,
                             std::vector<std::int32_t>& counts) const;

  // ---- Maintenance ----
  // Removes what the object can no longer build.
  void Update_Conditions();
  // Upgrade items made again from the cargo; facility items raised to the
  // researched level.
  void Refresh_Facility_Items();
  void Replace_Design_Ids(const std::vector<std::int32_t>& old_ids,
                          const std::vector<std::int32_t>& new_ids);
  // The summed count of the design's unstarted items, which take the new id.
  std::int32_t Retarget_Unstarted_Design_Items(std::int32_t design_id, std::int32_t new_id);

  bool Save_To_Stream(TWriter& writer) const;
  // False when an item failed to read (the others are still read).
  bool Load_From_Stream(TReader& reader);

 private:
  template <class TTaken>
  std::int32_t m_next_number(TTaken taken);
  template <class TDoomed>
  void m_delete_items(TDoomed doomed);
  template <class TCounted>
  std::int32_t m_sum_counts(TCounted counted) const;
  bool m_can_add_facility(std::int32_t facility_id, std::uint16_t count, std::uint16_t level,
                          std::string& reason);
  bool m_can_add_upgrade(std::int32_t facility_id, std::uint16_t count, std::string& reason);
  bool m_can_add_design(std::int32_t design_id, std::string& reason);
  std::string m_turns_text(std::int32_t turns) const;
  std::string m_boost_line(int text, std::int32_t percent) const;

  TSpace_Object* m_owner_object;
  std::vector<std::unique_ptr<TConstruction_Queue_Item>> m_items;  // item n at n - 1
};

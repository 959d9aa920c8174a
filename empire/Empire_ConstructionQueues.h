#pragma once

// An empire's named construction-queue templates ("queue types"), and the
// list of its space objects that carry a construction queue.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire_TypeNames.h"

class TWriter;
class TReader;

class TEmpire_Queue_Types {
 public:
  // The stored count is one byte.
  static constexpr int Most_Types = 255;

  int Get_Count() const { return m_names.Get_Count(); }
  // Empty outside 1..count.
  std::string Get_Name(int index) const { return m_names.Get_Name(index); }
  // An index outside 1..count is a range error.
  const TConstruction_Queue& Get_Template(int index) const;
  // Only for a name that is not empty and not yet listed (letter case
  // ignored), while fewer than 255 types are listed: appends the name and a
  // copy of the queue without an owning object.
  void Add_Queue_Type(const std::string& name, const TConstruction_Queue& queue);
  void Delete_Queue_Type(int index);
  void Clear();
  void Assign(const TEmpire_Queue_Types& other);
  bool Save(TWriter& writer) const;
  // Clears; a stored type whose name is taken already is read and dropped.
  bool Load(TReader& reader);

 private:
  TType_Name_List m_names{Most_Types, TType_Name_List::TCount_Form::Byte};
  std::vector<std::unique_ptr<TConstruction_Queue>> m_templates;  // parallel to the names
};

// What Count_Queues finds over an empire's queues; resources 1..3 at
// [0..2].
struct TConstruction_Queue_Statistics {
  std::int32_t Queues = 0;
  std::int32_t Planet_Queues = 0;
  std::int32_t Other_Queues = 0;
  std::array<double, 3> Resources_Per_Turn{};
  std::int32_t Queues_On_Producing_Objects = 0;
  std::int32_t Producing_Planet_Queues = 0;
  std::int32_t Producing_Other_Queues = 0;
  std::int32_t Queues_On_Hold = 0;
};

// The ids of the empire's space objects that carry a construction queue;
// the list is not stored but rebuilt from the objects. Every search skips
// listed ids whose object is gone or has no queue.
class TEmpire_Construction_Queues {
 public:
  TLongintList Queue_Object_Ids;

  void Assign(const TEmpire_Construction_Queues& other) {
    Queue_Object_Ids.Assign(other.Queue_Object_Ids);
  }
  void Clear() { Queue_Object_Ids.Clear(); }
  // Takes the ids of the owner's objects that carry a queue.
  void Update_Queue_List(std::uint16_t owner);
  // The listed objects that exist and have a queue, in list order, by
  // filter: 1 all, 2 planets, 3 those that can construct, 4 ships, 5 empty
  // queues, 6 held, 7 boosted, 8 repeating queues, 9 those that build
  // units, 10 those that build ships and bases, 11 either; others none.
  void Get_Queue_Object_Ids(TLongintList& ids, std::int32_t filter) const;
  // The listed objects with a queue that stand in the system.
  std::int32_t Count_Queues_In_System(std::int32_t system_id) const;
  // The listed objects whose queue holds no item.
  std::int32_t Count_Idle_Queues() const;
  // What the listed queues spend in one turn at their rates per turn,
  // summed; queues on hold count only when asked.
  TResource_Reals Estimate_Total_Spending(bool with_held) const;
  // The same with the queues' types, by AI design type.
  void Count_AI_Design_Types(std::vector<std::string>& types,
                             std::vector<std::int32_t>& counts) const;
  // Counts per kind of holder; the spending of queues not on hold.
  void Count_Queues(TConstruction_Queue_Statistics& statistics) const;
  bool Any_Queue_Builds_Design(std::int32_t design_id) const;
  // Queued units of the facility at that level, or of the design, in the
  // queues of objects in the system (0: every system).
  std::int32_t Count_Queued_Facilities(std::int32_t facility_id, std::uint16_t level,
                                       std::int32_t system_id) const;
  std::int32_t Count_Queued_Designs(std::int32_t design_id, std::int32_t system_id) const;
  // Queued units of facilities with an ability of the type for the empire,
  // or of that name (letter case ignored), over every queue.
  std::int32_t Count_Facilities_With_Ability(std::uint16_t empire, std::uint16_t ability) const;
  std::int32_t Count_Facilities_Named(const std::string& name) const;
  // One count per vehicle size of the game data (size n at n): the design
  // items queued of designs of that size.
  void Count_Queued_Designs_By_Vehicle_Size(TLongintList& counts) const;
  // The names of the designs queued in the empire's objects, with the
  // number of items of each.
  void Collect_Queued_Design_Names(std::uint16_t empire, std::vector<std::string>& names,
                                   std::vector<std::int32_t>& counts) const;
  // In the empire's objects, the unstarted items of the old design take the
  // new one and their objects are marked changed; answers the units moved.
  std::int32_t Replace_Design_In_Queues(std::uint16_t empire, std::int32_t old_design,
                                        std::int32_t new_design) const;
  // Pays every queue's first item in full.
  void Complete_First_Items() const;

 private:
  // Runs act on the queue of every listed object that exists and has one.
  template <class F>
  void m_for_each_queue(F act) const;
  // Runs act on every such object and its queue.
  template <class F>
  void m_for_each_holder(F act) const;
  template <class F>
  std::int32_t m_sum_queues(F count) const;
};

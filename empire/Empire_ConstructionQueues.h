#pragma once

// An empire's named construction-queue templates ("queue types"), and the
// list of its space objects that carry a construction queue.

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

// The ids of the empire's space objects that carry a construction queue;
// the list is not stored but rebuilt from the objects.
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

 private:
  // Runs act on the queue of every listed object that exists and has one.
  template <class F>
  void m_for_each_queue(F act) const;
};

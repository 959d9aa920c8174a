#pragma once

// The cargo carried by a space object (a colony's population, facilities
// and units, a unit group's units), and its abilities holder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "empire/CargoItem.h"

class TSpace_Object;
class TCargo_Item_List;

// The abilities of the cargo at its owner's place: foreign population
// groups give their race's abilities for their own empire, facilities not
// damaged past the allowed share their own, units theirs (every unit in a
// unit group, elsewhere only units that share their abilities when carried).
class TCargo_Item_List_Abilities : public TAbilities_Base {
 public:
  TCargo_Item_List_Abilities(const TCargo_Item_List& list, std::uint8_t owner_kind)
      : TAbilities_Base(owner_kind), m_list(list) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TCargo_Item_List& m_list;
};

class TCargo_Item_List {
 public:
  // The owner is the space object that carries the list.
  explicit TCargo_Item_List(TSpace_Object& owner);
  TCargo_Item_List(const TCargo_Item_List&) = delete;
  TCargo_Item_List& operator=(const TCargo_Item_List&) = delete;

  TSpace_Object& Get_Owner() const { return m_owner; }
  std::int32_t Count() const { return static_cast<std::int32_t>(m_items.size()); }
  // Item N (1-based); nullptr outside 1..count.
  TCargo_Item* Get_Item(std::int32_t index) const;
  // Appends a copy and answers its position.
  std::int32_t Add_Item_Copy(const TCargo_Item& item);
  void Delete_Item(std::int32_t index);
  // Replaces the items by copies of the source's.
  void Copy_From(const TCargo_Item_List& source);
  void Clear() { m_items.clear(); }

  // Facility items whose facility has the ability type for the empire.
  std::int32_t Count_Facilities_With_Ability(std::uint16_t empire, std::uint16_t type) const;
  // Facility items whose facility's name equals the name, letter case ignored.
  std::int32_t Count_Facilities_Named(const std::string& name) const;
  std::int32_t Count_Units() const;
  std::int32_t Get_Total_Population() const;

  // Every population group and unit passes to the empire.
  void Set_Empire(std::uint16_t empire);
  // Every population group takes the anger and the loyalty.
  void Set_Population_Mood(std::int32_t anger, float loyalty);
  // The design of every unit records that the empire saw it in the turn.
  void Mark_Turn(std::uint16_t empire, std::int32_t turn);

  TCargo_Item_List_Abilities& Get_Abilities() { return m_abilities; }

 private:
  TSpace_Object& m_owner;
  std::vector<std::unique_ptr<TCargo_Item>> m_items;  // item n at n - 1
  TCargo_Item_List_Abilities m_abilities;
};

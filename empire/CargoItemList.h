#pragma once

// The cargo carried by a space object (a colony's population, facilities
// and units, a ship's or unit group's load and stores), and its abilities
// holder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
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

// Item ids run from 1 and wrap back to 1 after this one.
inline constexpr std::int32_t Last_Cargo_Item_Id = 1999999999;

class TCargo_Item_List {
 public:
  // The owner is the space object that carries the list; none for a list
  // of its own.
  explicit TCargo_Item_List(TSpace_Object* owner = nullptr);
  explicit TCargo_Item_List(TSpace_Object& owner) : TCargo_Item_List(&owner) {}
  TCargo_Item_List(const TCargo_Item_List&) = delete;
  TCargo_Item_List& operator=(const TCargo_Item_List&) = delete;

  // ---- Life cycle, persistence ----
  TSpace_Object* Get_Owner() const { return m_owner; }
  void Clear() { m_items.clear(); }
  // Copies of the source's items, and its last id.
  void Assign(const TCargo_Item_List& source, bool recalculate);
  bool Save(TWriter& writer) const;
  // Counts beyond what the stream holds raise a stream error.
  bool Load(TReader& reader);
  void After_Load();
  // Asks the owner to recompute what it derives from its cargo.
  void Recalculate_Owner() const;

  // ---- Access and ids ----
  std::int32_t Count() const { return static_cast<std::int32_t>(m_items.size()); }
  std::int32_t Get_Next_Id() const { return m_next_id; }
  // Item N (1-based); nullptr outside 1..count.
  TCargo_Item* Get_Item(std::int32_t index) const;
  TCargo_Item* Get_Item_By_Id(std::int32_t id) const;
  std::int32_t Next_Item_Id();
  // Appends a copy under a new id, stamped with the new owner when it is
  // not 0; answers the new id.
  std::int32_t Add_Item_Copy(const TCargo_Item& item, bool recalculate = false,
                             std::uint16_t new_owner = 0);
  void Delete_Item(std::int32_t index, bool recalculate = false);
  void Delete_Item_By_Id(std::int32_t id, bool recalculate = false);
  std::int32_t Delete_Items(const TLongintList& ids, bool recalculate);
  void Set_Owner_Empire_All(std::uint16_t empire);

  // ---- Adding ----
  // Merges into the first group of the race and empire.
  void Add_Population(std::uint16_t empire, std::uint16_t race, std::int32_t amount,
                      std::int32_t happiness, float rate, bool recalculate);
  void Add_Facility(std::uint16_t empire, std::int32_t facility_id, std::int32_t level,
                    std::int32_t damage, bool recalculate);
  std::int32_t Add_Unit(std::uint16_t empire, std::int32_t vehicle_type, std::int32_t design_id,
                        bool fill_stores, bool recalculate);
  void Add_Amount_Of(const TCargo_Item& item, double n, bool recalculate, std::uint16_t new_owner);

  // ---- Population (CargoItemList_Population.cpp) ----
  std::int32_t Get_Total_Population() const;
  std::int32_t Get_Race_Population(std::uint16_t race) const;
  std::uint16_t Get_Largest_Group_Empire() const;
  std::uint16_t Get_Largest_Group_Race() const;
  void List_Races_Of_Empire(std::uint16_t empire, TLongintList& races) const;
  // False when the race of some group exists and lacks the atmosphere.
  bool All_Races_Breathe(std::uint8_t atmosphere) const;
  std::int32_t Get_Race_Happiness(std::uint16_t race) const;
  float Get_Race_Rate(std::uint16_t race) const;
  std::int32_t Get_Average_Happiness() const;
  float Get_Average_Rate() const;
  void Set_All_Happiness(std::int32_t happiness, bool recalculate);
  void Set_All_Rates(bool recalculate, float rate);
  bool Change_Happiness(bool recalculate, std::int32_t change, std::int32_t minimum,
                        std::int32_t maximum);
  bool Has_Race_Without_Ability_116() const;
  // Groups whose race keeps no fixed happiness lose the value of ability
  // 119 that reaches them at the space object's place.
  void Apply_Ability_119_To_Happiness(std::int32_t system, std::int32_t location,
                                      TSpace_Object* space_object, std::int32_t minimum,
                                      std::int32_t maximum, bool recalculate);
  void Change_Population_Owner(int owner_kind, std::int32_t owner_id, int new_owner_kind,
                               std::int32_t new_owner_id);
  bool Has_Other_Population_Group(std::int32_t id) const;
  void Remove_All_Population();
  void Remove_Population(std::int32_t amount, bool recalculate);
  std::int32_t Kill_Population(std::int32_t amount, bool recalculate);
  void Add_Population_Capped(std::int32_t amount, std::int32_t maximum, std::uint16_t empire,
                             std::uint16_t race, std::int32_t happiness, float rate);
  void Grow_Population(std::int32_t growth, std::int32_t maximum);

  // ---- Supplies and ordnance ----
  double Get_Supplies() const;
  double Get_Ordnance() const;
  void Set_Supplies(bool recalculate, double amount);
  void Set_Ordnance(bool recalculate, double amount);
  // Adds (or, negative, takes); carried units fill their own stores first.
  void Add_Supplies(bool recalculate, bool top_up_units, double amount);
  void Add_Ordnance(bool recalculate, bool top_up_units, double amount);
  void Remove_Supplies();
  void Remove_Ordnance();
  void Cap_Stores(double supplies_maximum, double ordnance_maximum);
  void Refill_Unit_Supplies(std::uint16_t empire);
  void Refill_Unit_Ordnance(std::uint16_t empire);
  bool Has_Cargo_Besides_Supplies_Ordnance() const;

  // ---- Totals and counts (CargoItemList_Queries.cpp) ----
  std::int32_t Get_Total_Damage() const;
  std::int32_t Get_Total_Max_Structure() const;
  double Get_Total_Cargo_Space(std::uint16_t empire) const;
  double Sum_By_Kind(std::uint16_t empire, std::uint8_t kind) const;
  std::int32_t Get_Max_Structure_Of_Kind(std::uint8_t kind) const;
  std::int32_t Get_Current_Structure_Of_Kind(std::uint8_t kind) const;
  std::int32_t Get_Damage_Of_Kind(std::uint8_t kind) const;
  std::array<double, 3> Get_Cost_Of_Kind(std::uint16_t empire, std::uint8_t kind) const;
  TResource_Amounts Get_Upkeep(std::uint16_t empire, const TCargo_Cost_Percentages& p) const;
  TResource_Amounts Get_Scrap_Value(std::uint16_t empire, const TCargo_Cost_Percentages& p) const;
  TResource_Amounts Get_Charge_Value(std::uint16_t empire, const TCargo_Cost_Percentages& p) const;
  double Get_Cargo_Space_Of_Object(std::uint16_t empire, std::uint8_t kind,
                                   std::int32_t object_id) const;
  std::int32_t Count_Units() const;
  std::int32_t Count_Facilities() const;
  // Type 0 counts every item that is not a unit.
  std::int32_t Count_Units_Of_Vehicle_Type(std::int32_t type) const;
  std::int32_t Count_Units_Of_Design(std::uint16_t empire, std::int32_t design_id) const;
  // Every unit whose design exists counts once more at its AI design type.
  void Count_Unit_AI_Design_Types(std::vector<std::string>& types,
                                  std::vector<std::int32_t>& counts) const;
  bool Has_Unit_Of_Design(std::int32_t design_id) const;
  bool Has_Unit_Capability(int capability) const;
  bool Has_Invasion_Troops() const { return Has_Unit_Capability(Capability_Invasion_Troops); }
  bool Has_Boarding_Target() const { return Has_Unit_Capability(Capability_Boarding_Target); }
  // The summed peak damage at distance 0, for the level (1 space, 2 ground),
  // of the weapons of that weapon kind on the units carried.
  std::int32_t Get_Unit_Weapon_Kind_Damage(std::uint8_t weapon_kind, int level) const;
  TVehicle_Design* Get_First_Unit_Design() const;
  TVehicle_Size* Get_First_Unit_Vehicle_Size() const;

  // ---- Units (CargoItemList_Units.cpp) ----
  std::array<double, 3> Get_Unit_Cost(std::uint16_t empire) const {
    return Get_Cost_Of_Kind(empire, Cargo_Kind::Unit);
  }
  // Whether it carries a unit of another empire than the owner that fights
  // on the ground.
  bool Has_Ground_Combat(std::uint16_t owner) const;
  // One more at each unit's type number (1-based: number n at n - 1) that
  // lies within the counts.
  void Count_Units_By_Type_Number(std::vector<std::int32_t>& counts) const;
  // The components of the units with the capability (with the type number),
  // and the k-th of them in list order, stamped with its unit's damage.
  std::int32_t Count_Components_Of_Capability(int capability) const;
  std::int32_t Count_Components_Of_Type_Number(std::int32_t type_number) const;
  TVehicle_Comp_Rec* Get_Component_Of_Capability(int capability, std::int32_t k) const;
  TVehicle_Comp_Rec* Get_Component_Of_Type_Number(std::int32_t type_number, std::int32_t k) const;
  std::int32_t Get_Best_Unit_Speed() const;
  float Get_Best_Unit_Weapon_Range(int target_kind) const;
  std::int32_t Count_Intact_Unit_Weapons() const;
  std::int32_t Sum_Unit_Peak_Damage(int target_kind) const;
  // The units' intact weapons' highest damage at the range (space targets).
  std::int32_t Get_Units_Combat_Strength(double range) const;
  std::int32_t Roll_Unit_Weapon_Damage(int target_kind) const;
  float Sum_Unit_Third_Values() const;
  float Sum_Unit_Third_Values_Of_Ability(std::uint16_t ability) const;
  std::int32_t Count_Unit_Components_With_Ability(std::uint16_t ability,
                                                  bool include_damaged) const;
  std::int32_t Sum_Unit_Component_Indexes_With_Ability(std::uint16_t ability, std::int32_t n) const;
  bool Has_Unit_Component_In_Group(const std::string& group) const;
  std::int32_t Count_Unit_Components_In_Group(const std::string& group) const;
  // The amounts of the first unit that has any; zero when none has.
  std::array<float, 3> Get_First_Unit_Ability_Amounts(std::int32_t system,
                                                      std::int32_t location) const;
  void Count_All_Units_Destroyed() const;
  void Count_All_Units_Lost() const;
  std::int32_t Get_Lowest_Launch_Mark() const;
  void Reset_Unit_Launch_Marks();
  // The design of every unit records that the empire saw it in the turn.
  void Mark_Designs_Seen(std::uint16_t empire, std::int32_t turn) const;
  void Time_Step_Units(int mode, double elapsed_ms);
  void List_Damaged_Items(std::int32_t value, TLongintList& values, TLongintList& indexes) const;
  bool Owner_Is_Planet() const;
  bool Owner_Is_Unit_Group() const;

  // ---- Facilities ----
  void List_Facilities(TLongintList& ids, TLongintList& levels) const;
  bool Has_Facility(std::int32_t facility_id) const { return Count_Facility(facility_id) > 0; }
  std::int32_t Count_Facility(std::int32_t facility_id) const;
  std::int32_t Count_Facility_Level(std::int32_t facility_id, std::int32_t level,
                                    bool any_level) const;
  std::int32_t Count_Facilities_Below_Level(std::int32_t facility_id, std::int32_t level) const;
  bool Upgrade_Facilities(std::uint16_t empire, std::int32_t facility_id, std::int32_t level,
                          std::int32_t at_most);
  // Facility items whose facility has the ability type for the empire.
  std::int32_t Count_Facilities_With_Ability_Of(std::uint16_t empire, std::uint16_t type) const;
  // Facility items whose facility generates supplies (with the first
  // flag), else has an ability that counts once per empire (second), else
  // builds (third).
  std::int32_t Count_Facilities_With_Ability(bool flag_1, bool flag_2, bool flag_3) const;
  // Facility items whose facility's name equals the name, letter case ignored.
  std::int32_t Count_Facilities_Named(const std::string& name) const;

  // ---- Owners ----
  bool Has_Item_Of_Owner(std::uint16_t empire) const;
  // Flag e - 1 for every owner e in 1..24 of a population or unit item
  // (of a ground troop unit only, when asked).
  void Mark_Owners_Present(std::array<bool, 24>& flags, bool ground_troops_only) const;
  bool Has_Foreign_Ground_Troops(std::uint16_t empire) const;
  std::uint16_t Get_Sole_Ground_Troop_Owner() const;

  // ---- Texts ----
  void Fill_Description_Lines(std::vector<std::string>& lines) const;
  void Fill_Facility_Lines(std::vector<std::string>& lines) const;
  void Fill_Population_Lines(std::vector<std::string>& lines) const;
  void Fill_Race_Names(std::vector<std::string>& lines) const;
  // Each component's damage share of every unit, in percent.
  void Fill_Component_Damage_Lines(std::vector<std::string>& lines) const;
  // Appends the component names (levels) of every unit's design.
  void Add_Unit_Component_Names(std::vector<std::string>& lines) const;
  void Add_Unit_Component_Levels(std::vector<std::string>& lines) const;
  std::string Get_First_Description() const;

  // ---- Transfers into this list (CargoItemList_Transfers.cpp) ----
  // Answers 1 after a move by amount, the new id after a whole move, else 0.
  std::int32_t Transfer_From(std::uint16_t empire, TCargo_Item_List& source, std::int32_t item_id,
                             double space, double count, bool recalculate, bool ignore_owner,
                             std::uint16_t new_owner);
  std::int32_t Transfer_By_Index(std::uint16_t empire, TCargo_Item_List& source, std::int32_t index,
                                 double space, double count, bool add_here, bool remove_from_source,
                                 bool force, bool same_item_only, bool recalculate,
                                 bool ignore_owner, std::uint16_t new_owner);
  std::int32_t Transfer_Like(std::uint16_t empire, TCargo_Item_List& source,
                             const TCargo_Item& pattern, double space, double count, bool add_here,
                             bool remove_from_source, bool force, bool recalculate,
                             bool ignore_owner, std::uint16_t new_owner);
  std::int32_t Load_Matching(std::uint16_t empire, TCargo_Item_List& source, std::uint8_t kind,
                             std::int32_t vehicle_type, double space_limit, double space,
                             bool recalculate, bool ignore_owner, std::uint16_t new_owner,
                             std::int32_t object_id);
  void Move_All_From(TCargo_Item_List& source, bool recalculate, std::uint16_t new_owner);
  void Take_Units_With_Capability_26(TCargo_Item_List& source, bool recalculate,
                                     std::uint16_t new_owner);

  // ---- Damage, repair, scrapping (CargoItemList_Damage.cpp) ----
  // True when no population, facility or unit is left.
  bool Apply_Damage(TCargo_Hit& hit);
  bool Apply_Damage_To_Item(std::int32_t item_id, TCargo_Hit& hit);
  // The hit on the unit item of that id alone; true when it was destroyed
  // (and removed). False for any other item.
  bool Damage_Unit_Item(std::int32_t item_id, TCargo_Hit& hit);
  void Repair_Facilities(std::uint16_t empire, double& points);
  void Repair_Units(std::uint16_t empire, double& points);
  std::int32_t Scrap_All(std::uint16_t empire, const TCargo_Cost_Percentages& p,
                         TResource_Amounts& total);
  std::int32_t Scrap_Items(const TLongintList& ids, std::uint16_t empire,
                           const TCargo_Cost_Percentages& p, TResource_Amounts& total,
                           bool recalculate);
  std::int32_t Scrap_Item(std::int32_t item_id, std::uint16_t empire,
                          const TCargo_Cost_Percentages& p, TResource_Amounts& total,
                          bool recalculate);
  void Refit_Units(std::uint16_t empire, const TLongintList& old_designs,
                   const TLongintList& new_designs);

  TCargo_Item_List_Abilities& Get_Abilities() { return m_abilities; }

 private:
  TCargo_Item& m_append();
  std::int32_t m_index_of_id(std::int32_t id) const;
  TCargo_Item* m_first_of_kind(std::uint8_t kind) const;
  void m_set_store(std::uint8_t kind, bool recalculate, double amount);
  void m_add_store(std::uint8_t kind, bool recalculate, bool top_up_units, double amount);
  void m_remove_kind(std::uint8_t kind);
  void m_repair_kind(std::uint8_t kind, std::uint16_t empire, double& points, int sort_from);
  void m_scrap(const TCargo_Item& item, std::uint16_t empire, const TCargo_Cost_Percentages& p,
               TResource_Amounts& total) const;

  TSpace_Object* m_owner = nullptr;
  std::vector<std::unique_ptr<TCargo_Item>> m_items;  // item n at n - 1
  TCargo_Item_List_Abilities m_abilities;
  std::int32_t m_next_id = 0;  // the last id handed out
};

// A cargo sort key: criterion 1 is the place of the item in the empire's
// vehicle repair order; direction 0 sorts the other way round.
struct TCargo_Sort_Key {
  std::int32_t Criterion = 0;
  std::uint8_t Direction = 1;
};
using TCargo_Sort_Keys = std::array<TCargo_Sort_Key, 10>;

// Sorts positions of the list's items in place by the keys for the empire.
void Sort_Cargo_Items(TLongintList& indexes, const TCargo_Sort_Keys& keys, std::uint16_t empire,
                      const TCargo_Item_List& list);

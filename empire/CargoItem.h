#pragma once

// One item of a cargo list: a population group, a facility, a unit, or a
// stock of supplies or ordnance, with the payload of its kind; and the
// holders through which a carried unit's abilities are gathered.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/Global.h"
#include "empire/CargoItem_Unit.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Base.h"

class TCargo_Item_List;
class TDamage_Type;
class TEmpire;
class TFacility;
class TReader;
class TRace;
class TStratagem;
class TVehicle_Design;
class TVehicle_Size;
class TWriter;

namespace Cargo_Kind {
inline constexpr std::uint8_t Population = 1;
inline constexpr std::uint8_t Facility = 2;
inline constexpr std::uint8_t Unit = 3;
inline constexpr std::uint8_t Supplies = 4;
inline constexpr std::uint8_t Ordnance = 5;
}  // namespace Cargo_Kind

// Vehicle unit capability of units whose abilities count while carried.
inline constexpr int Capability_Abilities_When_Carried = 29;
// Vehicle unit capabilities the combat reads from a cargo: troops a ship
// lands on a planet, and units a boarding party may take.
inline constexpr int Capability_Invasion_Troops = 26;
inline constexpr int Capability_Boarding_Target = 27;

struct TCargo_Item_Population {
  std::uint16_t Race_Id = 0;
  std::uint16_t Empire_Id = 0;  // 0 none
  std::int32_t Amount = 0;      // millions
  std::int32_t Happiness = 0;
  float Rate = 0;
};

struct TCargo_Item_Facility {
  std::int32_t Facility_Id = 0;
  std::int32_t Level = 0;
  std::int32_t Damage = 0;  // never below 0
  std::int32_t Structure = 0;
};

struct TCargo_Item_Supplies {
  float Amount = 0;
};

struct TCargo_Item_Ordnance {
  float Amount = 0;
};

// The shares of the three cost views: ships (not read here), units,
// facilities and population, in percent.
struct TCargo_Cost_Percentages {
  float Ship = 0, Unit = 0, Facility = 0, Population = 0;
};

// What a combat piece takes from a unit's vehicle size for one kind of
// combat: the speed, three values that shrink with the unit's size, and
// the set's flag.
struct TUnit_Combat_Movement {
  float Speed = 0;
  std::array<float, 3> Values{};
  std::uint8_t Flag = 0;
};

// One hit handed to an item: who fired, which damage type (0 the first),
// the amount (what is not absorbed is handed back), the unit sweep mode,
// whether happiness events and statistics are left out, and the place hit.
struct TCargo_Hit {
  std::int32_t Attacker_Id = 0;
  std::int32_t Damage_Type = 0;
  float Damage = 0;
  std::int32_t Order_Mode = 0;
  bool Suppress_Events = false;
  std::int32_t Victim_System = 0;
  std::int32_t Victim_Location = 0;
  bool Recalculate = false;
  bool Hit = false;  // out: something took damage
};

class TCargo_Item {
 public:
  explicit TCargo_Item(TCargo_Item_List* list = nullptr) : List(list) {}
  TCargo_Item(const TCargo_Item&) = delete;
  TCargo_Item& operator=(const TCargo_Item&) = delete;

  // ---- Life cycle and kind set-up ----
  void Free_Payload() { m_payload = std::monostate{}; }
  // Copies everything but the list; the payload is a copy of the source's.
  void Assign(const TCargo_Item& source);
  void Make_Population(std::uint16_t race, std::uint16_t empire, std::int32_t amount,
                       std::int32_t happiness, float rate);
  void Make_Facility(std::uint16_t empire, std::int32_t facility_id, std::int32_t level,
                     std::int32_t damage);
  void Make_Unit(std::uint16_t empire, std::int32_t vehicle_type, std::int32_t design_id,
                 bool fill_stores);
  void Make_Supplies(float amount);
  void Make_Ordnance(float amount);
  void Set_Id(std::int32_t id) { Id = id; }
  void Set_Position(const TVector3& position);
  void Set_Facing(float radians) { Facing = radians; }
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);
  void After_Load();

  // ---- Kind-independent values ----
  std::uint8_t Get_Kind() const { return Kind; }
  bool Has_Payload() const { return m_payload.index() != 0; }
  std::int32_t Get_Max_Structure() const;
  std::int32_t Get_Damage() const;
  std::int32_t Get_Current_Structure() const;
  double Get_Cargo_Space(std::uint16_t empire) const;
  float Get_Space_Per_Amount() const;
  bool Is_Divisible() const;
  double Get_Amount() const;
  // Takes n away; true when the item is empty afterwards. An amount below n
  // changes nothing.
  bool Reduce_Amount(double n);
  bool Is_Movable_By(std::uint16_t empire, bool ignore_owner) const;
  std::uint16_t Get_Owner_Id() const;
  std::int32_t Get_Type_Object_Id() const;
  bool Matches_Object_Id(std::int32_t id) const;
  bool Is_Same_Kind_As(const TCargo_Item& other) const;
  // Whether the two stand for the same thing, so that a list may show them
  // as one row: population of one race and empire, one facility, units of
  // one owner and design; any two stocks of supplies, or of ordnance.
  bool Is_Same_Item(const TCargo_Item& other) const { return Is_Same_Kind_As(other); }
  // Whether the empire may move the item between holders: population and
  // stores always, facilities never, a unit when the empire is 0 or owns it,
  // or with force.
  bool Can_Be_Moved_By(std::uint16_t empire, bool force) const {
    return Is_Movable_By(empire, force);
  }
  void Set_Owner_Empire(std::uint16_t empire);
  std::array<double, 3> Get_Cost(std::uint16_t empire) const;
  TResource_Amounts Get_Upkeep(std::uint16_t empire, const TCargo_Cost_Percentages& p) const;
  TResource_Amounts Get_Scrap_Value(std::uint16_t empire, const TCargo_Cost_Percentages& p) const;
  TResource_Amounts Get_Charge_Value(std::uint16_t empire, const TCargo_Cost_Percentages& p) const;

  // ---- Texts (CargoItem_Texts.cpp) ----
  std::string Get_Description() const;
  std::string Get_Long_Description() const;
  std::string Get_Long_Description_For_Amount(double n) const;
  std::string Get_Amount_Text() const;
  std::string Get_Cargo_Space_Text(std::uint16_t empire) const;
  std::string Get_Armor_Text() const;
  std::string Get_Shields_Text() const;
  std::string Get_Internal_Text() const;
  std::string Get_Structure_Text() const;
  std::string Get_Extra_Text() const;
  std::string Get_Repair_Order_Text() const;
  std::string Get_Facing_Text() const;
  // Forms: 1 bare name, 2 path, 3 empty, 4 resolved path.
  std::string Get_Picture_File(int form) const;
  std::string Get_Portrait_File(int form) const;

  // ---- Kind-specific access (nothing for another kind) ----
  void Get_Population_Details(std::uint16_t& race, std::uint16_t& empire,
                              std::int32_t& amount) const;
  void Get_Population_Values(std::uint16_t& race, std::uint16_t& empire, std::int32_t& happiness,
                             float& rate) const;
  void Set_Population_Details(std::uint16_t race, std::uint16_t empire, std::int32_t amount,
                              std::int32_t happiness, float rate);
  // Owner kinds: 1 an empire, 2 an alliance; a group passed to an alliance
  // goes to its next member in turn.
  void Change_Population_Owner(int owner_kind, std::int32_t owner_id, int new_owner_kind,
                               std::int32_t new_owner_id);
  // All four 0 for another kind.
  void Get_Facility_Details(std::int32_t& facility_id, std::int32_t& level, std::int32_t& damage,
                            std::int32_t& structure) const;
  void Reset_Facility(std::uint16_t empire, std::int32_t facility_id, std::int32_t level,
                      std::int32_t damage);
  void Get_Supplies_Amount(float& amount) const;
  void Set_Supplies_Amount(float amount);
  void Get_Ordnance_Amount(float& amount) const;
  void Set_Ordnance_Amount(float amount);

  TCargo_Item_Population* Population() { return std::get_if<TCargo_Item_Population>(&m_payload); }
  const TCargo_Item_Population* Population() const {
    return std::get_if<TCargo_Item_Population>(&m_payload);
  }
  TCargo_Item_Facility* Facility() { return std::get_if<TCargo_Item_Facility>(&m_payload); }
  const TCargo_Item_Facility* Facility() const {
    return std::get_if<TCargo_Item_Facility>(&m_payload);
  }

  // ---- Units: each answers 0, false or nothing for another kind ----
  TCargo_Item_Unit* Get_Unit_Payload() const;
  TVehicle_Design* Get_Unit_Design() const;
  std::int32_t Get_Unit_Design_Id() const;
  std::uint16_t Get_Unit_Empire() const;
  TVehicle_Size* Get_Unit_Vehicle_Size() const;
  std::int32_t Get_Unit_Component_Count() const;
  TVehicle_Comp_Rec* Get_Unit_Component(std::int32_t index) const;
  std::int32_t Get_Unit_Type() const;
  std::int32_t Get_Unit_Type_Number() const;
  std::string Get_Unit_Name() const;
  bool Unit_Has_Capability(int capability) const;
  bool Unit_Has_Design(std::int32_t design_id) const;
  std::int32_t Get_Unit_Shields() const;
  std::int32_t Get_Unit_Max_Shields() const;
  void Set_Unit_Shields(float value);
  std::int32_t Get_Unit_Armor_Structure() const;
  std::int32_t Get_Unit_Armor_Left() const;
  std::int32_t Get_Unit_Max_Supplies() const;
  std::int32_t Get_Unit_Max_Ordnance() const;
  std::int32_t Get_Unit_Supplies() const;
  std::int32_t Get_Unit_Ordnance() const;
  void Set_Unit_Supplies(double value);
  void Set_Unit_Ordnance(double value);
  void Refill_Unit_Supplies();
  void Refill_Unit_Ordnance();
  double Take_Supplies_For_Unit(double amount);
  double Take_Ordnance_For_Unit(double amount);
  std::int32_t Get_Unit_Launch_Mark() const;
  void Set_Unit_Launch_Mark(std::uint16_t value);
  void Reset_Unit_Launch_Mark() { Set_Unit_Launch_Mark(No_Launch_Mark); }
  void Mark_Design_Seen(std::uint16_t empire, std::int32_t turn) const;
  // The damage of component N (1-based) of the unit; 0 outside.
  std::int32_t Get_Unit_Component_Damage(std::int32_t index) const;

  // ---- Unit queries (CargoItem_Unit_Queries.cpp) ----
  TVehicle_Comp_Rec* Find_Unit_Component(std::int32_t slot_id, std::uint8_t deck_level,
                                         std::int32_t& index) const;
  TStratagem* Get_Unit_Stratagem() const;
  std::string Get_Unit_Stratagem_Name() const;
  std::uint16_t Get_Unit_Design_Empire_Id() const;
  // The design's general type equals the text, letter case ignored.
  bool Unit_General_Type_Is(const std::string& type) const;
  std::int32_t Get_Unit_Ability_15_Total() const;
  std::int32_t Get_Unit_Ability_14_Total() const;
  std::int32_t Get_Unit_Ability_12_Total() const;
  bool Unit_Has_Capability_14() const { return Unit_Has_Capability(14); }
  // Speeds from the unit's own thrust at its carrier's place.
  std::int32_t Get_Unit_Speed() const;
  std::int32_t Get_Unit_Ground_Speed() const;
  TUnit_Combat_Movement Get_Unit_Combat_Movement(bool space, bool ground) const;
  // Weapons with a component id, no damage and a weapon type.
  std::int32_t Count_Unit_Intact_Weapons() const;
  float Get_Unit_Max_Weapon_Range(int target_kind) const;
  std::int32_t Get_Unit_Peak_Damage_Sum(int target_kind) const;
  // The intact weapons' highest damage at the range against space targets.
  std::int32_t Get_Unit_Combat_Strength(double range) const;
  // A damage roll at range 0 of every intact direct-fire weapon.
  std::int32_t Roll_Unit_Weapon_Damage(int target_kind) const;
  float Get_Unit_Size_Factor() const;
  std::array<float, 3> Get_Unit_Ability_Amounts(std::int32_t system, std::int32_t location) const;
  bool Unit_Has_Ability_140(std::int32_t system, std::int32_t location) const;
  bool Unit_Has_Ability_184(float value) const;
  // Intact components of the repair group, letter case ignored.
  std::int32_t Count_Unit_Components_In_Group(const std::string& group) const;
  bool Unit_Has_Component_In_Group(const std::string& group) const {
    return Count_Unit_Components_In_Group(group) > 0;
  }
  std::int32_t Count_Unit_Components_With_Ability(std::uint16_t ability,
                                                  bool include_damaged) const;
  // The design index of the n-th component with the ability; 0 when fewer.
  std::int32_t Find_Unit_Component_With_Ability(std::uint16_t ability, std::int32_t n) const;
  // The supply use of the intact movement components.
  float Sum_Unit_Third_Values() const;
  float Sum_Unit_Third_Values_Of_Ability(std::uint16_t ability) const;
  // The design's statistics count one more destroyed or lost otherwise.
  void Count_Unit_Destroyed() const;
  void Count_Unit_Lost() const;

  // ---- Combat and repair ----
  // True when the item is destroyed.
  bool Apply_Damage(TCargo_Hit& hit);
  // Repair points are counted in cargo space (facilities) or component
  // space (units); what is not spent is handed back.
  void Repair(std::uint16_t empire, double& points);
  // Units only: mode 1 restores fully, mode 2 regenerates over the time.
  void Time_Step(int mode, double elapsed_ms);

  TCargo_Item_List* List = nullptr;
  std::int32_t Id = 0;
  std::uint8_t Kind = 0;
  bool Has_Position = false;
  TVector3 Position;
  float Facing = 0;

 private:
  using TPayload =
      std::variant<std::monostate, TCargo_Item_Population, TCargo_Item_Facility,
                   std::unique_ptr<TCargo_Item_Unit>, TCargo_Item_Supplies, TCargo_Item_Ordnance>;

  // Makes an empty payload of the kind; none outside 1..5.
  void m_make_payload(std::uint8_t kind);
  float* m_store_amount();
  const float* m_store_amount() const;
  bool m_damage_population(TCargo_Hit& hit, const TDamage_Type& type);
  bool m_damage_facility(TCargo_Hit& hit, const TDamage_Type& type);
  bool m_damage_store(TCargo_Hit& hit, float factor);

  TPayload m_payload;
};

// A real truncated toward zero and kept within the 32-bit range; 0 for a
// value that is not a number.
std::int32_t Cargo_Whole(double x);

// The damage type of a hit: number N, or the first for 0; nullptr when the
// game has none.
const TDamage_Type* Cargo_Damage_Type(std::int32_t number);
// The three shares of a damage type that cargo reads.
float Damage_Unit_Percent(const TDamage_Type& type);
float Damage_Facility_Percent(const TDamage_Type& type);
float Damage_Population_Factor(const TDamage_Type& type);
// Whether a hit of the type may strike the object bound in the slot with
// its value, for the empire that owns the target, the requirements asked
// with the second value; true when the type names no target requirements.
bool Damage_Target_Allowed(const TDamage_Type& type, const TEmpire* empire, int slot,
                           TFormula_Object_Ref object, std::int32_t value,
                           std::int32_t asked_value);

// A carried unit's abilities for the unit's empire: its design's vehicle
// size, the design's own list and the design's components (those damaged
// past the allowed share left out). Nothing when the query asks for carried
// units only and the unit lacks the capability to share its abilities.
class TCargo_Item_Unit_Abilities : public TAbilities_Base {
 public:
  explicit TCargo_Item_Unit_Abilities(const TCargo_Item& item)
      : TAbilities_Base(Ability_Owner::Cargo_Unit), m_item(item) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TCargo_Item& m_item;
};

class TCargo_Item_Unit_Component_Abilities : public TAbilities_Base {
 public:
  TCargo_Item_Unit_Component_Abilities(const TCargo_Item& item, TVehicle_Design& design)
      : TAbilities_Base(Ability_Owner::Cargo_Unit), m_item(item), m_design(design) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TCargo_Item& m_item;
  TVehicle_Design& m_design;
};

#pragma once

// The base of every object on the galaxy map. Objects are owned by the
// space-object registry and referred to by id everywhere else; an object
// names its owning empire by number (0 none) and its system by id. The base
// declares every operation any kind answers, each with a neutral answer, so
// that a caller can ask any object anything; each kind overrides what
// concerns it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "galaxy/SpaceObj_Owner_Number.h"
#include "galaxy/SpaceObj_System_Id.h"
#include "rules/Abilities_Inherent.h"

class TCargo_Item_List;
class TCombat_Draw_Object;
class TConstruction_Queue;
class TEmpire;
class TLongintList;
class TOrders_List;
class TPlanet_Owner;
class TReader;
class TSpace_Object_List;
class TStratagem;
class TVehicle_Comp_Rec;
class TVehicle_Design;
class TVehicle_Size;
class TWriter;

// Kind codes of Get_Kind, also written before each object in saved files.
namespace Space_Object_Kind {
inline constexpr std::uint8_t Star = 1;
inline constexpr std::uint8_t Warp_Point = 2;
inline constexpr std::uint8_t Storm = 3;
inline constexpr std::uint8_t Planet = 4;
inline constexpr std::uint8_t Ship = 5;
inline constexpr std::uint8_t Comet = 6;
inline constexpr std::uint8_t Unit_Group = 7;
inline constexpr std::uint8_t Asteroids = 8;
inline constexpr std::uint8_t Last_Class = 8;  // 9..12 exist only as names
inline constexpr std::uint8_t Last_Named = 12;
}  // namespace Space_Object_Kind

struct TVector3 {
  float X = 0, Y = 0, Z = 0;
  bool operator==(const TVector3&) const = default;
};

// The point a local movement heads for before one is chosen.
inline constexpr TVector3 No_Movement_Point{-9999, -9999, -9999};

// Display colours in the Windows form (red in the low byte).
inline constexpr std::uint32_t Display_Colour_White = 0x00FFFFFF;

// The registry's table of fleet speeds: [empire 1..24][fleet 1..bound], -1
// while not worked out.
using TFleet_Speed_Table = std::vector<std::vector<std::int32_t>>;
// The launch tables of a vehicle or colony, per unit type.
using TCan_Launch_Unit_Type_Array = std::vector<bool>;
using TTime_Per_Units_Launch_Array = std::vector<std::int32_t>;
using TNum_Units_Per_Launch_Group = std::vector<std::int32_t>;
// Four ability totals for the cost routines.
using TFour_Reals = std::array<double, 4>;
// Flags of the players 1..24 (index 0 unused).
using TEmpire_Flags = std::array<bool, 25>;
using TText_List = std::vector<std::string>;

// One hit handed to Apply_Damage and Damage_Cargo.
struct TDamage_Arguments {
  std::int32_t Attacker_Id = 0;
  std::int32_t Damage_Type = 0;  // 0: the first damage type
  double Amount = 0;
  std::string Weapon_Family = {};
  std::uint8_t Quarter = 0;
  std::uint8_t Byte_1 = 0, Byte_2 = 0;
  bool Quiet = false;
  TSpace_Object_List* Registry = nullptr;
  bool Recalculate = false;
};

class TSpace_Object {
 public:
  // Fields 1 to 4, the flags and the local movement cleared; positions at
  // the origin, the movement point not chosen; an empty ability list.
  TSpace_Object();
  virtual ~TSpace_Object() = default;
  TSpace_Object(const TSpace_Object&) = delete;
  TSpace_Object& operator=(const TSpace_Object&) = delete;

  // ---- Identity, core values, owned parts, stream and copy ----
  virtual std::uint8_t Get_Kind() const = 0;
  virtual std::string Get_Name() const { return {}; }
  virtual std::string Get_Type_Name() const = 0;
  // The ability holder in force for the object.
  virtual TAbilities_Base& Get_Abilities() = 0;
  virtual TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }
  const TAbilities_Inherent& Get_Inherent_Abilities() const { return m_inherent_abilities; }
  // Kinds answer from a TObject_Owner_Number or note every other change of
  // their answer: the registry keeps a table of owners.
  virtual std::uint16_t Get_Owner_Empire() const { return 0; }
  virtual std::int32_t Get_Maximum_Structure() const { return 0; }
  virtual std::int32_t Get_Damage() const { return 0; }
  virtual std::int32_t Get_Cargo_Space_Taken() const { return 0; }
  virtual std::int32_t Get_Armor_Damage() const { return 0; }
  virtual std::int32_t Get_Armor_Remaining() const { return 0; }
  virtual std::int32_t Get_Armor_Maximum() const { return 0; }
  virtual std::int32_t Get_Design_Id() const { return 0; }
  virtual std::uint16_t Get_Movement_Left() const { return 0; }
  virtual std::uint16_t Get_Movement_Maximum() const { return 0; }
  virtual double Get_Supplies() const { return 0; }
  virtual double Get_Supply_Capacity() const { return 0; }
  virtual double Get_Ordnance() const { return 0; }
  virtual double Get_Ordnance_Capacity() const { return 0; }
  // 0 active, 1 new, 2 inactive.
  virtual std::uint8_t Get_Vehicle_State() const { return 0; }
  virtual std::uint16_t Get_Vehicle_Size_Value() const { return 0; }
  virtual TOrders_List* Get_Orders() const { return nullptr; }
  virtual TCargo_Item_List* Get_Cargo() const { return nullptr; }
  virtual std::uint16_t Get_Fleet() const { return 0; }
  virtual std::uint16_t Get_Fleet_Value() const { return 0; }
  virtual std::uint8_t Get_Fleet_Flag() const { return 0; }
  virtual std::int32_t Get_Warp_Transit_Type() const { return 0; }
  virtual double Get_Experience() const { return 0; }
  virtual TConstruction_Queue* Get_Construction_Queue() const { return nullptr; }
  virtual std::uint8_t Get_Physical_Size() const { return 0; }
  virtual std::uint16_t Get_Crew_Race() const { return 0; }
  virtual std::int32_t Get_Crew_Current() const { return 0; }
  virtual std::int32_t Get_Crew_Maximum() const { return 0; }
  virtual bool Is_Unit_Group_Kind() const { return false; }
  // Resource 1..3.
  virtual std::int32_t Get_Resource_Value(int /*resource*/) const { return 0; }
  // Living conditions 0..1.5.
  virtual float Get_Conditions() const { return 0; }
  virtual TPlanet_Owner* Get_Planet_Owner() const { return nullptr; }
  virtual std::uint8_t Get_Type_Atmosphere() const { return 0; }
  virtual std::uint8_t Get_Physical_Type() const { return 0; }
  virtual std::uint8_t Get_Planet_Size() const { return 0; }
  virtual std::uint8_t Get_Star_Size() const { return 0; }
  virtual std::uint8_t Get_Star_Property_1() const { return 0; }
  virtual std::uint8_t Get_Star_Property_2() const { return 0; }
  virtual std::uint8_t Get_Star_Property_3() const { return 0; }
  virtual std::uint8_t Get_Storm_Size() const { return 0; }
  virtual std::uint8_t Get_Warp_Point_Size() const { return 0; }
  virtual std::uint8_t Get_Warp_Point_Flag() const { return 0; }
  virtual std::uint8_t Get_Comet_Size() const { return 0; }
  virtual std::int32_t Spare_Query_1() const { return 0; }
  virtual bool Is_Flagged() const { return false; }
  virtual std::int32_t Spare_Query_2() const { return 0; }
  virtual float Get_Radius() const { return 0; }
  virtual std::uint8_t Get_Combat_Class() const { return 0; }
  // The object stands in the sector, or covers it by its sector radius.
  virtual bool Occupies_Sector(std::int32_t system, std::int32_t sector) const;
  virtual std::unique_ptr<TSpace_Object> New_Instance() const = 0;
  // The base record, then each kind's own fields. The full form writes
  // everything; the changes form only the combat place. Always true.
  virtual bool Save(TWriter& writer, bool map_only, bool changes_only) const;
  // Reads what Save wrote; false when the stream fails.
  virtual bool Load(TReader& reader, bool changes_only);
  virtual void After_Load() {}
  // Makes this object a copy of `source` (same class) under `new_id`; the
  // changed flag is not copied. Kinds copy the base first, then their own.
  virtual void Copy_From(const TSpace_Object& source, std::int32_t new_id);

  // ---- Kind tests, states and visibility ----
  virtual bool Is_Habitable_Type() const { return false; }
  virtual bool Can_Be_Mined() const { return false; }
  virtual bool Is_Order_Holder() const { return false; }
  virtual bool Counts_As_Asset() const { return false; }
  virtual bool Is_Warp_Point_Kind() const { return false; }
  virtual bool Is_Vehicle_Or_Planet() const { return false; }
  virtual bool Can_Detect() const { return false; }
  virtual bool Has_Active_Construction_Queue() const { return false; }
  virtual bool Is_Stellar_Kind() const { return false; }
  virtual bool Uses_Sector_Concealment() const { return true; }
  virtual bool Gives_Sector_Concealment() const { return false; }
  virtual bool Is_Drawn_As_Area() const { return false; }
  // Checks of an order: true when it may be carried out here, else false
  // with the reason.
  virtual bool Check_Scrap_Allowed(std::string& reason) const;
  virtual bool Check_Inactivate_Allowed(std::string& reason) const;
  virtual bool Check_Reactivate_Allowed(std::string& reason) const;
  virtual bool Check_Order_Allowed_4(std::string& reason) const;
  virtual bool Check_Order_Allowed_5(std::string& reason) const;
  virtual bool Can_Lay_Mines() const { return false; }
  virtual bool Is_Unit_Group_Asset() const { return false; }
  virtual bool Is_Base() const { return false; }
  virtual bool Can_Take_Order_A() const { return false; }
  virtual bool Can_Take_Order_B() const { return false; }
  virtual bool Can_Join_Fleet() const { return false; }
  virtual bool Can_Leave_Fleet() const { return false; }
  virtual std::uint8_t Get_Combat_Flag() const { return 0; }
  virtual bool Cannot_Enter_Combat() const { return true; }
  // While set, the experience levels' abilities count for the object.
  virtual std::uint8_t Get_Ship_Byte() const { return 0; }
  virtual std::uint8_t Get_Status_Byte_1() const { return 0; }
  virtual std::uint8_t Get_Status_Byte_2() const { return 0; }
  virtual bool Has_Resource_Extraction() const { return false; }
  virtual bool Is_Owned_Asset() const { return false; }
  virtual bool Is_Ship_Kind() const { return false; }
  virtual bool Is_Ship_Kind_2() const { return false; }
  virtual bool Is_Colonized() const { return false; }
  virtual bool Can_Construct() const { return false; }
  virtual void Recalculate_Values() {}
  virtual void Recalculate_Supplies() {}
  virtual std::uint8_t Get_Sensor_Level() const { return 0; }
  // Sensor range in sectors.
  virtual std::uint16_t Get_Sensor_Range() const { return 3; }
  // The level a player needs to see the object fully.
  virtual std::uint8_t Get_Concealment_Level() const { return 1; }
  // 1 not seen, 2 partly seen, 3 fully seen.
  virtual std::uint8_t Get_Visibility(std::uint16_t player);
  // The best visibility over the alliance's members.
  virtual std::uint8_t Get_Alliance_Visibility(std::uint16_t alliance);
  virtual std::int32_t Get_Sector_Concealment_Level() const { return 0; }

  // ---- Pictures and report values ----
  virtual std::uint16_t Get_Vehicle_Picture_Number() const { return 0; }
  virtual std::uint16_t Get_Picture_Number() const { return 0; }
  virtual float Get_Picture_Scale() const { return 0; }
  // Form: 1 bare name, 2 full path, 3 ship-set relative, 4 root relative.
  virtual std::string Get_Picture_File(int /*form*/) const { return {}; }
  virtual std::string Get_Portrait_File(int /*form*/) const { return {}; }
  virtual std::string Get_Planet_Picture_File_2() const { return {}; }
  virtual std::string Get_Planet_Picture_File_3() const { return {}; }
  virtual std::uint16_t Get_Crew_Race_Number() const { return 0; }
  virtual double Get_Crew_Race_Real() const { return 0; }
  virtual void Get_Five_Totals(bool with_extraction, TFive_Reals& totals);
  virtual void Get_Launch_Values(bool flag, std::int32_t value, double& speed,
                                 TResource_Reals& reals, std::uint8_t& byte);

  // ---- Dormancy, places, construction tests, costs, state, names, damage ----
  virtual bool Can_Go_Dormant() const { return false; }
  virtual bool Is_Dormant() const { return false; }
  virtual void Go_Dormant() {}
  virtual void Wake_Up() {}
  virtual void Clear_Refit_Done() {}
  // Moves the object (see the Location file); no_log keeps it out of the
  // movement log.
  virtual void Set_Location(std::int32_t system, std::int32_t sector, bool no_log);
  virtual void Set_Previous_Location(std::int32_t /*system*/, std::int32_t /*sector*/) {}
  // The object's own place in the base.
  virtual void Get_Previous_Location(std::int32_t& system, std::int32_t& sector) const;
  virtual void Get_Resource_Production(TResource_Amounts& amounts);
  virtual bool Can_Build_1() const { return false; }
  virtual bool Can_Build_2() const { return false; }
  virtual bool Can_Build_3() const { return false; }
  virtual bool Can_Build_4() const { return false; }
  virtual void Get_Scrap_Value(TResource_Amounts& amounts);
  virtual void Get_Reactivation_Cost(TResource_Amounts& amounts);
  virtual bool Is_Inactive() const { return false; }
  virtual void Set_Inactive(bool /*inactive*/) {}
  virtual bool Check_Order_Allowed_6(std::string& reason) const;
  virtual bool Check_Order_Allowed_7(std::string& reason) const;
  virtual void Set_Flagged(std::uint8_t /*value*/) {}
  virtual std::uint16_t Get_Vehicle_Size_Number() const { return 0; }
  virtual void Set_Name(const std::string& /*name*/) {}
  // True when the object is destroyed.
  virtual bool Apply_Damage(const TDamage_Arguments& damage, bool& hit);
  virtual bool Damage_Cargo(TCombat_Draw_Object* payload, const TDamage_Arguments& damage,
                            bool& hit);
  virtual std::int32_t Get_Component_Count_A() const { return 0; }
  virtual std::int32_t Get_Component_Count_B() const { return 0; }
  virtual TStratagem* Get_Stratagem_Record(bool /*flag*/) { return nullptr; }
  virtual std::string Get_Stratagem_Name() const { return {}; }
  // The stratagem of the unit that the combat piece stands for.
  virtual TStratagem* Get_Unit_Stratagem_Record(bool /*flag*/, TCombat_Draw_Object* /*payload*/) {
    return nullptr;
  }
  virtual double Get_Component_Real(std::int32_t /*index*/) const { return 0; }

  // ---- Movement points and phase credit ----
  virtual bool Has_Movement_Left() const { return false; }
  virtual void Use_Movement_Point() {}
  virtual void Restore_Movement() {}
  virtual void Add_Movement(std::int32_t /*points*/) {}
  virtual bool Has_Movement_Credit(std::uint8_t /*flag*/) { return false; }
  virtual void Add_Phase_Credit(std::uint8_t /*phases*/, std::int32_t& /*bound*/,
                                TFleet_Speed_Table& /*speeds*/) {}
  virtual void Add_Movement_Credit(double /*points*/) {}
  virtual void Spend_Movement_Credit() {}
  virtual void Clear_Movement_Credit() {}
  virtual void Clear_Movement() {}
  virtual void Reset_Movement() {}
  virtual void Limit_Movement(std::uint16_t /*points*/) {}
  virtual void Set_Movement_Left(std::uint16_t /*points*/, bool /*force*/) {}

  // ---- Design, owner and fleet; vehicle texts; components ----
  virtual void Set_Design(std::int32_t /*design_id*/, bool /*fill_supplies*/,
                          bool /*fill_ordnance*/, bool /*reset_damage*/, bool /*recalculate*/) {}
  virtual void Initialise_New_Ship(std::uint16_t /*owner*/, std::int32_t /*design_id*/,
                                   bool /*use_number*/, std::int32_t /*number*/,
                                   bool /*fill_supplies*/, bool /*fill_ordnance*/) {}
  virtual void Set_Owner_Value(std::uint16_t /*empire*/) {}
  // Hands the object to another empire.
  virtual void Change_Owner(std::uint16_t empire);
  virtual void Set_Fleet(std::uint16_t /*fleet*/, std::uint16_t /*group*/, bool /*notify*/,
                         bool /*clear_orders*/, bool /*spare*/) {}
  virtual void Set_Fleet_Flag(std::uint8_t /*flag*/) {}
  virtual void Set_Fleet_Value(std::uint16_t /*group*/) {}
  virtual void Set_Warp_Transit_Type(std::int32_t /*value*/) {}
  virtual std::string Get_Fleet_Name() const { return {}; }
  virtual std::string Get_Fleet_Role_Text() const { return {}; }
  virtual std::string Get_Fleet_Status_Text() const { return {}; }
  virtual std::string Get_Fleet_Flag_Text() const { return {}; }
  virtual TVehicle_Size* Get_Vehicle_Size() const { return nullptr; }
  virtual TVehicle_Design* Get_Vehicle_Design() const { return nullptr; }
  virtual bool Get_Design_Text_A(const std::string& /*family*/) const { return false; }
  virtual std::int32_t Get_Design_Text_B(const std::string& /*family*/) const { return 0; }
  virtual std::int32_t Count_Components_A(std::uint16_t /*ability*/,
                                          bool /*include_damaged*/) const {
    return 0;
  }
  virtual std::int32_t Count_Components_B(std::uint16_t /*ability*/, std::int32_t /*n*/) const {
    return 0;
  }
  virtual std::string Get_State_Text() const { return {}; }
  virtual std::string Get_Movement_Text() const { return {}; }
  virtual std::string Get_Vehicle_Size_Name() const { return {}; }
  virtual std::string Get_Vehicle_Size_Text() const { return {}; }
  virtual std::string Get_Design_Name() const { return {}; }
  virtual std::string Get_Design_Class_Text() const { return {}; }
  virtual std::string Get_Structure_Text() const { return {}; }
  virtual std::string Get_Experience_Text(int /*form*/) const { return {}; }
  virtual std::string Get_Supplies_Text() const { return {}; }
  virtual std::string Get_Ordnance_Text() const { return {}; }
  virtual std::string Get_Crew_Text() const { return {}; }
  virtual void Fill_Order_Texts(TText_List& /*list*/) {}
  virtual void Fill_Cargo_Texts(TText_List& /*list*/) {}
  virtual void Fill_Component_Texts_A(TText_List& /*list*/) {}
  virtual void Fill_Component_Texts_B(TText_List& /*list*/) {}
  virtual void Fill_Component_Texts_C(TText_List& /*list*/) {}
  virtual std::int32_t Get_Component_Count() const { return 0; }
  // A component of the design stamped with the vehicle's damage and owner;
  // nullptr for a bad index.
  virtual TVehicle_Comp_Rec* Get_Component(std::int32_t /*index*/) const { return nullptr; }
  virtual TVehicle_Comp_Rec* Get_Component_Detail(std::int32_t /*key_1*/,
                                                  std::int32_t /*key_2*/) const {
    return nullptr;
  }
  virtual std::int32_t Count_Design_Components(TVehicle_Design* /*design*/) const { return 0; }
  virtual TVehicle_Comp_Rec* Get_Design_Component(std::int32_t /*index*/,
                                                  TVehicle_Design* /*design*/) const {
    return nullptr;
  }
  virtual void Add_Component_Damage(std::int32_t /*index*/, std::int32_t /*points*/,
                                    bool /*recalculate*/) {}
  virtual void Repair_Component(std::int32_t /*index*/, std::int32_t /*points*/, bool /*flag*/) {}
  virtual std::int32_t Get_Total_Component_Damage() const { return 0; }
  // True when anything was repaired; the points left stay in `points`.
  virtual bool Repair_Components(const std::string& /*family*/, double& /*points*/) {
    return false;
  }
  virtual bool Is_Disabled() const { return false; }
  virtual void Repair_All_Components() {}
  virtual void Destroy_Components_A(std::uint16_t /*ability*/) {}
  virtual bool Destroy_Components_B(std::uint16_t /*ability*/) { return false; }
  virtual void Destroy_Components_C(std::uint8_t /*weapon_value*/) {}
  virtual std::int32_t Spare_Query_3() const { return 0; }

  // ---- Time, shields and repair; cargo by kind; colony texts ----
  // Once a turn the registry calls it with (1, 1); timed abilities of that
  // time kind run down.
  virtual void Pass_Time(std::uint8_t time_kind, std::int32_t amount);
  virtual std::int32_t Get_Shield_Points() const { return 0; }
  virtual void Set_Shield_Points(std::int32_t /*points*/) {}
  virtual std::int32_t Get_Maximum_Shield_Points() const { return 0; }
  virtual float Get_Shield_Regeneration() const { return 0; }
  virtual std::uint16_t Get_Armor_Level() const { return 0; }
  virtual void Restore_Shields() { Set_Shield_Points(Get_Maximum_Shield_Points()); }
  virtual float Get_Repair_Rate() const { return 0; }
  virtual void Repair_With_Points(double& /*points*/) {}
  virtual void Fill_Modifier_Texts(TText_List& /*list*/) {}
  virtual void Fill_Modifier_And_Ability_Texts(TText_List& /*list*/) {}
  virtual void Fill_Cargo_Texts_A(TText_List& /*list*/) {}
  virtual void Fill_Cargo_Texts_B(TText_List& /*list*/) {}
  virtual void Fill_Mood_Texts(TText_List& /*list*/) {}
  virtual void Fill_Growth_Texts(TText_List& /*list*/) {}
  // The damage a planet's colony has taken, one line each.
  virtual void Fill_Damage_Lines(TText_List& /*list*/) {}
  virtual double Get_Cargo_Capacity_By_Kind(std::uint8_t /*kind*/) const { return 0; }
  // Kind 0: all cargo.
  virtual double Get_Cargo_Free_By_Kind(std::uint8_t /*kind*/) const { return 0; }
  virtual double Get_Cargo_Used_By_Kind(std::uint8_t /*kind*/) const { return 0; }
  virtual std::string Get_Unit_Space_Text() const { return {}; }
  virtual std::string Get_Facility_Space_Text() const { return {}; }
  virtual std::string Get_Population_Text() const { return {}; }
  virtual std::string Get_Population_Capacity_Text() const { return {}; }
  virtual std::int32_t Get_Maximum_Population() const { return 0; }
  virtual std::int32_t Get_Population() const { return 0; }
  virtual void Fill_Colony_Texts(TText_List& /*list*/) {}

  // ---- Supplies, ordnance, crew, experience, costs and combat values ----
  virtual void Clear_New_State() {}
  // A vehicle's arrival work at its new place.
  virtual void Update_At_Location() {}
  virtual void Transfer_Supplies() {}
  virtual std::uint8_t Get_Supply_Flag() const { return 0; }
  virtual void Fill_Supplies() {}
  virtual double Get_Transferable_Supplies() const { return 0; }
  virtual double Get_Supply_Generation() const { return 0; }
  virtual void Refill_Supplies(std::uint8_t /*flag*/, std::uint8_t /*kind*/) {}
  virtual void Use_Supplies() {}
  virtual void Use_Supplies_For_Movement(std::uint8_t /*kind*/) {}
  virtual bool Is_Low_On_Supplies() const { return false; }
  virtual bool Has_No_Supplies() const { return false; }
  virtual double Get_Supply_Use() const { return 0; }
  // Adds supplies up to the capacity; the byte is passed to the cargo list.
  virtual void Add_Supplies(bool /*recalculate*/, std::uint8_t /*byte*/, double /*amount*/) {}
  virtual double Get_Supply_Use_By_Kind(std::uint16_t /*ability*/) const { return 0; }
  virtual bool Is_Dead_From_Zero_Supplies() const { return false; }
  virtual std::uint8_t Get_Ordnance_Flag() const { return 0; }
  virtual void Fill_Ordnance() {}
  virtual double Get_Transferable_Ordnance() const { return 0; }
  virtual double Get_Ordnance_Generation() const { return 0; }
  virtual void Refill_Ordnance(std::uint8_t /*flag*/, std::uint8_t /*kind*/) {}
  virtual double Get_Ordnance_Use() const { return 0; }
  virtual void Add_Ordnance(bool /*recalculate*/, std::uint8_t /*byte*/, double /*amount*/) {}
  virtual void Set_Crew_Race(std::uint16_t /*race*/) {}
  virtual void Use_Crew(std::int32_t /*amount*/) {}
  virtual void Set_Crew_Values(std::uint16_t /*race*/, std::int32_t /*current*/) {}
  virtual void Gain_Experience(std::int32_t /*event_kind*/, bool /*to_fleet*/, double /*amount*/) {}
  virtual void Add_Experience(double /*amount*/) {}
  virtual std::int32_t Get_Resource_Store_1() const { return 0; }
  virtual std::int32_t Get_Resource_Store_2() const { return 0; }
  virtual std::int32_t Get_Resource_Store_3() const { return 0; }
  virtual std::uint16_t Get_Ability_76_Amount() const { return 0; }
  virtual std::string Get_Design_Text_C() const { return {}; }
  virtual double Get_Combat_Strength(std::int32_t /*range*/) const { return 0; }
  virtual void Get_Maintenance_Cost(TResource_Amounts& amounts);
  virtual void Get_Design_Cost(TResource_Amounts& amounts);
  virtual bool Check_Refit(std::int32_t design_id, std::string& reason);
  virtual void Perform_Refit(std::int32_t /*design_id*/) {}
  virtual std::int32_t Get_Empire_Value_A() { return 0; }
  virtual bool Get_Empire_Value_B(std::uint16_t /*player*/) const { return false; }
  virtual bool Get_Empire_Value_C() const { return false; }
  virtual float Get_Combat_Value_A() { return 0; }
  virtual float Get_Combat_Value_B() { return 0; }
  virtual void Get_Analysable_Technologies(TLongintList& /*areas*/, TLongintList& /*levels*/) {}
  virtual std::string Get_Analysis_Text(int /*form*/) const { return {}; }
  virtual std::int32_t Spare_Query_4() const { return 0; }
  virtual void Get_Extraction_Rates(TResource_Reals& rates);
  virtual void Clear_Changed_Flag() {}
  virtual void Set_Ship_Byte(std::uint8_t /*value*/) {}

  // ---- Planet operations ----
  virtual void Set_Planet_Values(std::uint16_t /*type*/, const std::string& /*name*/,
                                 std::int32_t /*resource_1*/, std::int32_t /*resource_2*/,
                                 std::int32_t /*resource_3*/, float /*conditions*/,
                                 double /*physical_1*/, std::int32_t /*physical_2*/,
                                 std::int32_t /*physical_3*/) {}
  virtual void Remove_Colony() {}
  virtual void Set_Colony(const TPlanet_Owner& /*colony*/) {}
  virtual void Set_Stellar_Type(std::uint16_t /*type*/) {}
  // The index of the object's stellar-object type; 0 none.
  virtual std::uint16_t Get_Stellar_Type() const { return 0; }
  virtual void Set_Resource_Value(int /*resource*/, std::int32_t /*value*/) {}
  virtual double Get_Planet_Total() const { return 0; }
  virtual void Fill_Planet_Ability_Texts(TText_List& /*list*/) {}
  virtual bool Is_Domed() const { return false; }
  virtual std::string Get_Planet_Text_1() const { return {}; }
  virtual bool Planet_Test_1(std::uint16_t /*player*/) const { return false; }
  virtual std::string Get_Resource_Value_Text(int /*resource*/) const { return {}; }
  virtual std::string Get_Conditions_Text(bool /*flag*/) const { return {}; }
  virtual std::uint32_t Get_Display_Colour() const { return Display_Colour_White; }
  virtual std::string Get_Physical_Value_3_Text() const { return {}; }
  virtual std::string Get_Physical_Value_1_Text() const { return {}; }
  virtual std::string Get_Physical_Value_2_Text() const { return {}; }
  virtual std::int32_t Get_Physical_Value_3() const { return 0; }
  virtual double Get_Physical_Value_1() const { return 0; }
  virtual std::int32_t Get_Physical_Value_2() const { return 0; }
  virtual std::uint8_t Get_Atmosphere() const { return 0; }
  virtual std::string Get_Atmosphere_Name() const { return {}; }
  virtual std::string Get_Planet_Physical_Type_Name() const { return {}; }
  virtual std::string Get_Planet_Size_Name() const { return {}; }
  virtual std::string Get_Facility_Count_Text() const { return {}; }
  virtual std::string Get_Unit_Count_Text() const { return {}; }
  virtual void Apply_Plague() {}
  virtual std::int32_t Get_Conditions_Growth_Modifier() const { return 0; }
  virtual std::int32_t Get_Conditions_Migration_Modifier() const { return 0; }
  virtual float Get_Conditions_Loyalty_Modifier() const { return 0; }
  virtual void Update_Planet_Per_Turn() {}
  virtual void Scale_Conditions(std::int32_t /*percent*/, bool /*notify*/) {}
  virtual void Scale_Resource_Values(std::int32_t /*percent*/, bool /*notify*/) {}
  virtual void Add_Conditions(bool /*notify*/, float /*amount*/) {}
  virtual void Add_Resource_Value(int /*resource*/, bool /*notify*/, std::int32_t /*amount*/) {}
  virtual void Remove_Colony_If_Empty() {}
  virtual void Transfer_Colony(std::uint16_t /*new_owner*/, bool /*log*/) {}
  virtual void Set_Conditions(bool /*notify*/, float /*value*/) {}
  virtual void Deplete_Resources(bool /*notify*/) {}
  virtual bool Get_Colony_Value_B() const { return false; }

  // ---- Asteroid, star, storm, warp point, comet, unit group and launch ----
  virtual void Set_Asteroid_Values(std::uint16_t /*type*/, const std::string& /*name*/,
                                   std::int32_t /*resource_1*/, std::int32_t /*resource_2*/,
                                   std::int32_t /*resource_3*/) {}
  virtual std::string Get_Asteroid_Text_1() const { return {}; }
  virtual std::string Get_Asteroid_Size_Name() const { return {}; }
  virtual std::string Get_Asteroid_Concealment_Text() const { return {}; }
  virtual std::string Get_Asteroid_Text_2(int /*resource*/) const { return {}; }
  virtual void Set_Star_Values(std::uint16_t /*type*/, const std::string& /*name*/) {}
  virtual std::string Get_Star_Size_Name() const { return {}; }
  virtual std::string Get_Star_Property_1_Name() const { return {}; }
  virtual std::string Get_Star_Property_2_Name() const { return {}; }
  virtual std::string Get_Star_Property_3_Name() const { return {}; }
  virtual std::string Get_Star_Text() const { return {}; }
  virtual void Set_Storm_Type(std::uint16_t /*type*/) {}
  virtual std::string Get_Storm_Size_Name() const { return {}; }
  virtual std::string Get_Storm_Concealment_Text() const { return {}; }
  virtual void Set_Warp_Point_Values(std::uint16_t /*type*/, std::int32_t /*system*/,
                                     std::int32_t /*sector*/) {}
  virtual void Set_Warp_Destination(std::int32_t /*system*/, std::int32_t /*sector*/) {}
  virtual std::int32_t Get_Warp_Destination_System() const { return 0; }
  virtual std::int32_t Get_Warp_Destination_Sector() const { return 0; }
  virtual std::string Get_Warp_Destination_Text() const { return {}; }
  virtual std::string Get_Warp_Point_Size_Name() const { return {}; }
  virtual std::string Get_Warp_Point_Flag_Text() const { return {}; }
  virtual std::string Get_Warp_Point_Value_Text() const { return {}; }
  virtual void Set_Comet_Type(std::uint16_t /*type*/) {}
  virtual void Set_Unit_Values(std::uint16_t /*owner*/, std::uint16_t /*unit_type*/) {}
  virtual std::uint16_t Get_Unit_Type() const { return 0; }
  // Empties the three tables; answers 0 in the base.
  virtual std::int32_t Get_Launch_Capabilities(TCan_Launch_Unit_Type_Array& can_launch,
                                               TTime_Per_Units_Launch_Array& times,
                                               TNum_Units_Per_Launch_Group& group_sizes);

  // ---- Operations of every object ----
  // nullptr when the owner is 0 or not in the list of empires.
  TEmpire* Get_Owner_Empire_Object() const;
  std::int32_t Get_Current_Structure() const { return Get_Maximum_Structure() - Get_Damage(); }
  // The sectors the object covers around its own: its type's radius, 1
  // without a type.
  std::int32_t Get_Sector_Radius() const;
  // How far the object's type marks the sectors around it; 0 without a type.
  std::int32_t Get_Area_Radius() const;
  // The 3-D centre of the sector; the origin unless both numbers are above 0.
  static TVector3 Get_Sector_Position(std::int32_t system, std::int32_t sector);
  // The system's name, a blank and the sector's coordinates; empty outside a
  // known system.
  std::string Get_Location_Text() const;
  void Set_Position(const TVector3& position) { Position = position; }
  void Set_Heading(float heading) { Heading = heading; }
  void Set_Combat_Position(const TVector3& position);
  void Set_Combat_Facing(float facing) { Combat_Facing = facing; }
  void Set_Arrival_Warp_Point(std::int32_t id) { Arrival_Warp_Point = id; }
  void Set_Arrived(std::uint8_t arrived) { Arrived = arrived; }
  void Set_Arrival_State(std::uint8_t arrived, std::int32_t warp_point) {
    Arrived = arrived;
    Arrival_Warp_Point = warp_point;
  }
  // The owner's cost modifiers at the object's place (four ability totals
  // each) that the vehicles hand to their cargo's cost routines.
  void Get_Scrap_Modifiers(TFour_Reals& modifiers);
  void Get_Reactivation_Modifiers(TFour_Reals& modifiers);
  void Get_Maintenance_Modifiers(TFour_Reals& modifiers);
  // The owner and the owners of carried units.
  void Mark_Present_Empires(TEmpire_Flags& present);
  // A planet that carries ground units of another empire that can fight
  // there: a ground combat is due. False for any other object.
  bool Has_Ground_Combat() const;
  // Hands the object's cargo (only supplies and ordnance when asked) to the
  // receiver, each kind up to the receiver's free space, and recalculates
  // the receiver. Receiver 0 picks the owner's best object in the sector: a
  // colony, else a base, else a ship, among equals the one with more room;
  // nothing moves when there is none.
  void Transfer_Cargo_To(bool stores_only, std::int32_t receiver_id);
  // ---- Local movement (SpaceObj_LocalMovement.cpp) ----
  // Kind ORDER_MOVETO, ORDER_WARP or ORDER_COLONIZE toward the system and
  // sector (and the warp point or planet); the warp stage and the movement
  // point start afresh.
  void Set_Local_Movement(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                          std::int32_t target, bool shown);
  void Clear_Local_Movement();
  // One tick of the movement: answers whether there was one to work on; the
  // place just arrived in comes back in system and sector (0 while on the
  // way). Without animate every movement ends in its first tick.
  bool Execute_Local_Movement(bool animate, double elapsed_ms, std::int32_t& system,
                              std::int32_t& sector);
  // In one sector only the lowest id among the vehicles the sector's
  // minable objects serve extracts.
  bool Can_Extract_Resources();
  // The three amounts the object mines this turn from the minable objects
  // of its sector; deplete takes them from the sources and pays supplies.
  void Extract_Resources(bool deplete, TResource_Reals& amounts);

  std::int32_t Id = 0;       // issued by the registry; 0 not registered
  TObject_System_Id System;  // id of its star system; 0 or less none
  std::int32_t Sector = 0;   // location number inside the system
  std::int32_t Arrival_Warp_Point = 0;
  float Heading = 0;  // radians
  TVector3 Position;
  bool Has_Combat_Position = false;
  TVector3 Combat_Position;
  float Combat_Facing = 0;
  std::uint8_t Arrived = 0;
  std::uint8_t Changed = 0;  // selects the object for the changes-only save
  // One pending local movement, or kind 0 and the point not chosen.
  std::uint8_t Local_Movement_Kind = 0;  // 1 to a sector, 5 warp, 6 colonise
  std::int32_t Local_Movement_System = 0;
  std::int32_t Local_Movement_Sector = 0;
  std::uint8_t Local_Movement_Shown = 0;
  std::int32_t Local_Movement_Target = 0;
  std::int32_t Warp_Stage = 0;
  TVector3 Local_Movement_Point = No_Movement_Point;

 protected:
  // Runs one reading step; false when the stream fails (truncated, a value
  // outside its type, a count it cannot hold).
  template <typename F>
  static bool Read_Checked(F read);
  // The visibility steps that follow once the player has explored the
  // system and does not own the object: detection against concealment, then
  // the game settings' switches for the kind.
  std::uint8_t Get_Sensed_Visibility(std::uint16_t player);
  // The highest first amount of the reach ability (63) among the object's
  // abilities for its owner, truncated to 0..65535: how far its detection
  // reaches other empires' objects.
  std::int32_t Get_Reach_Ability_Highest();
  static constexpr std::uint16_t Reach_Ability = 63;
  // After the object's construction queue changed hands: both owners'
  // lists of queues are rebuilt, so that neither offers a queue it lost or
  // misses one it gained.
  static void Update_Owners_Queue_Lists(std::uint16_t old_owner, std::uint16_t new_owner);
  // The new owner in the object's system: the system is explored by it,
  // updated and checked for first contact between empires.
  void Enter_System_As_Owner(std::uint16_t owner);

 private:
  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Space_Object};
};

template <typename F>
bool TSpace_Object::Read_Checked(F read) {
  try {
    read();
    return true;
  } catch (const EGame_Error&) {
    return false;
  }
}

// A new empty object of the class of the kind code; nullptr for any other.
std::unique_ptr<TSpace_Object> Create_Space_Object_Of_Kind(std::uint8_t kind);
// The display name of a kind 1..12; empty for any other.
std::string Get_Space_Object_Kind_Name(std::uint8_t kind);
// The help-text section and entry of a kind; 0 and 0 when it has none.
void Get_Space_Object_Kind_Help_Topic(std::uint8_t kind, int& section, int& entry);
// Stars, warp points, storms, planets, comets and asteroid fields.
bool Is_Map_Object(const TSpace_Object& object);

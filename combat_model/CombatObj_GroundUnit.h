// TCombatObj_GroundUnit: one ground unit (a troop, a vehicle or a weapon
// platform) fighting on a planet's surface. It stands for a unit cargo item,
// of its game object or of its own; it drives along the ground route with
// acceleration, braking and a limited turning rate, rams hostile pieces when
// its unit type says so, takes damage through its item, burns while badly
// damaged and dies in a short run of explosions that leaves a ground mark.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "combat_model/Combat_Draw_Object.h"

class TCargo_Item;

// Where a destroyed ground piece leaves its mark: the ground scene installs
// its mark list while it exists; without one no mark is made.
using TGround_Mark_Adder =
    std::function<std::int32_t(const TVector3& centre, std::int32_t kind, float size)>;
void Set_Ground_Mark_Adder(TGround_Mark_Adder adder);
// The new mark's number; 0 without a mark list.
std::int32_t Combat_Leave_Ground_Mark(const TVector3& centre, std::int32_t kind, float size);

class TCombatObj_GroundUnit : public TCombat_Draw_Object {
 public:
  static constexpr std::int32_t Fire_Slots = 5;
  static constexpr float No_Point = -99999;

  TCombatObj_GroundUnit();
  ~TCombatObj_GroundUnit() override;

  // ---- Set-up ----
  // Binds the piece to the game object's unit item of that id; nothing more
  // when the item is not found.
  void Set_Cargo_Item(std::int32_t item_id);
  // A unit of its own: one unit of the design for the owner.
  void Make_Own_Cargo_Item(std::uint16_t owner, std::int32_t vehicle_type, std::int32_t design_id);
  void Set_Supplies(double capacity, double current);
  void Set_Ordnance(double capacity, double current);
  // The own item, else the cached item, else the game object's item of the
  // id (cached); nullptr without any.
  TCargo_Item* Get_Cargo_Item() const;
  void Refresh_Cargo_Item();
  void Update_Movement_Values();

  // ---- Overridden operations ----
  void Timer_Step(double elapsed_ms) override;
  std::uint16_t Get_Design_Empire() const override;
  void Set_Position(const TVector3& position) override;
  bool Places_Its_Object() const override { return false; }
  bool Is_Base() const override { return false; }
  bool Has_Ability_140() const override;
  bool Can_Launch_Units() const override { return Get_Launch_Unit_Type() > 0; }
  std::int32_t Get_Launch_Unit_Type() const override;
  float Get_Shields() const override;
  float Get_Maximum_Shields() const override;
  void Set_Shields(float points) override;
  float Get_Maximum_Armor() const override;
  float Get_Armor() const override;
  float Get_Size() const override { return 0; }
  float Get_Damage() const override;
  float Get_Current_Structure() const override;
  float Get_Maximum_Structure() const override;
  std::int32_t Get_Damage_Percent() const override;
  std::int32_t Get_Crew() const override { return 0; }
  std::int32_t Get_Crew_Maximum() const override { return 0; }
  float Get_Crew_Strength() const override { return 0; }
  std::int32_t Get_Crew_Race_Id() const override { return 0; }
  double Get_Experience() const override { return 0; }
  TVehicle_Design* Get_Vehicle_Design() const override;
  double Get_Supplies() const override { return Supplies; }
  double Get_Ordnance() const override { return Ordnance; }
  double Get_Supply_Capacity() const override { return Supply_Capacity; }
  double Get_Ordnance_Capacity() const override { return Ordnance_Capacity; }
  void Get_Name(std::string& text) const override;
  void Get_Type_Name(std::string& text) const override;
  void Get_Class_Name(std::string& text) const override;
  void Get_Armor_Text(std::string& text) const override;
  void Get_Shields_Text(std::string& text) const override;
  void Get_Hull_Damage_Text(std::string& text) const override;
  void Get_Hull_Text(std::string& text) const override;
  void Get_Supplies_Text(std::string& text) const override;
  void Get_Ordnance_Text(std::string& text) const override;
  void Get_Crew_Text(std::string& text) const override;
  void Get_Colony_Text(std::string& text) const override { text.clear(); }
  void Get_Colony_Text_B(std::string& text) const override { text.clear(); }
  void Get_Colony_Text_C(std::string& text) const override { text.clear(); }
  void Get_Object_Value_Text(std::int32_t /*index*/, std::string& text) const override {
    text.clear();
  }
  void Get_Object_Condition_Text(std::string& text) const override { text.clear(); }
  std::uint32_t Get_Display_Colour() const override { return 0xFFFFFF; }
  std::uint8_t Get_Vehicle_Size_Type() const override;
  TCargo_Item_List* Get_Cargo() const override { return nullptr; }
  TAbilities_Base* Get_Abilities() const override { return nullptr; }
  bool Are_Weapons_Disabled() const override { return false; }
  std::int32_t Get_Component_Count() const override;
  TVehicle_Comp_Rec* Get_Component(std::int32_t n) const override;
  TVehicle_Comp_Rec* Find_Component(std::int32_t key_1, std::int32_t key_2) const override;
  double Get_Cargo_Capacity() const override { return 0; }
  double Get_Cargo_Used() const override { return 0; }
  void Set_Heading(float radians) override;
  float Get_Heading() const override { return Heading; }
  float Get_Course() const override { return Desired_Heading; }
  bool Get_Firing_Point(std::int32_t n, TVector3& point, bool& from_model, float& arc_start,
                        float& arc_end) const override;
  std::int32_t Get_Weapon_Colour() const override;
  bool Has_Draw_Items() const override { return true; }
  std::int32_t Count_Draw_Items() const override {
    return Shown ? TCombat_Draw_Object::Count_Draw_Items() : 0;
  }
  void Move_Toward(float x, float y) override;
  bool Get_Move_Destination(float& x, float& y) const override;
  float Get_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  float Get_Maximum_Speed() const override { return Max_Speed; }
  TStratagem* Get_Stratagem() const override;
  std::uint8_t Get_Target_Kind() const override;
  float Get_Attack_Bonus() const override;
  float Get_Defense_Bonus() const override;
  float Get_Combat_Bonus() const override { return float(Combat_Bonus); }
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override;
  std::int32_t Get_Unit_Type_Index() const override { return Unit_Type; }
  bool Get_Ground_Flag() const override { return Is_Flying; }
  void Add_Supplies(double amount) override;
  void Add_Ordnance(double amount) override;

  // ---- Fields ----
  std::int32_t Own_Item_Design = 0;
  std::int16_t Unit_Type = 0;
  float Item_Radius = 0;
  std::unique_ptr<TCargo_Item> Own_Item;
  mutable TCargo_Item* Item_Cache = nullptr;
  double Supplies = 0, Ordnance = 0, Supply_Capacity = 0, Ordnance_Capacity = 0;
  bool Is_Flying = false, Is_Immobile = false, Rams = false, Seeks_Contact = false;
  float Heading = 0, Pitch = 0, Roll = 0;
  float Turn_Rate = 0.001f, Acceleration = 0.000125f, Deceleration = 0.00025f;
  float Max_Turn_Rate = 0.001f, Max_Acceleration = 0.000125f, Max_Deceleration = 0.00025f,
        Top_Speed = 0.0125f;
  std::uint8_t Move_Flag = 0;
  float Speed = 0, Max_Speed = 0.0125f;
  bool Has_Move_Point = false;
  float Move_Point_X = No_Point, Move_Point_Y = No_Point;
  float Waypoint_X = 0, Waypoint_Y = 0;
  bool Route_Found = false;
  float Desired_Heading = 0;
  float Route_Timer = 0;
  float Dying_Time = 0, Explosion_Timer = 0, Fall_Speed = 0;
  bool Death_Ended = false;
  float Spin_Heading = 0, Spin_Pitch = 0, Spin_Roll = 0;
  bool Burning = false;
  float Fire_Timer = 0;
  std::int32_t Fire_Count = 0;
  std::array<TVector3, Fire_Slots> Fire_Points{};
  std::array<std::int16_t, Fire_Slots> Fire_Effects{};
  bool Recompute_Pending = false;
  std::int32_t Combat_Bonus = 0;

 private:
  void Bind_Item(TCargo_Item& item);
  bool Is_Moving() const { return Has_Move_Point || Move_Target_Id > 0; }
  void Turn_Toward(float t, float to_x, float to_y);
  void Steer(float t);
  void Ask_Route();
  void Control_Speed(float t);
  void Advance(float t);
  void Check_Collisions(double elapsed_ms);
  void Ram(std::int32_t target_id, const TVector3& contact);
  bool Damage_Item(std::int32_t attacker_id, std::int16_t damage_type, bool flag_a, bool flag_b,
                   const TVector3& position, const std::string& text, float amount);
  void Start_Dying();
  void Update_Damage_Fires(float t);
  void Step_Death(float t);
  void Recompute();
};

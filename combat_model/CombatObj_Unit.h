// TCombatObj_Unit: a launched space unit fighting as a piece of its own. The
// unit is a cargo item of the game object the piece is bound to; the piece
// moves like a ship with the item's values, at a quarter speed without
// supplies, may be stationary (turning on the spot), may ram any hostile
// piece it touches, and dies at once; the last unit of its holder marks the
// holder for deletion.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "combat_model/Combat_Draw_Object.h"

class TCombatObj_Unit : public TCombat_Draw_Object {
 public:
  TCombatObj_Unit();
  ~TCombatObj_Unit() override;

  void Setup(std::int32_t item_id, std::int32_t carrier_id);
  void Set_Supplies(double capacity, double amount);
  void Set_Ordnance(double capacity, double amount);
  std::int32_t Get_Carrier_Id() const { return Carrier_Id; }
  // The cached item, else the game object's cargo item of Item_Id.
  TCargo_Item* Get_Item() const;
  void Rebind_Item();
  void Read_Movement_Values();

  // What the launch routine hands a new unit piece: its item and carrier,
  // then the stores it took.
  void Setup_Carried_Unit(std::int32_t item_id, std::int32_t carrier_id) override;
  void Set_Carried_Supplies(float capacity, float amount) override {
    Set_Supplies(capacity, amount);
  }
  void Set_Carried_Ordnance(float capacity, float amount) override {
    Set_Ordnance(capacity, amount);
  }
  std::int32_t Get_Launch_Carrier_Id() const override { return Carrier_Id; }

  void Timer_Step(double elapsed_ms) override;
  void Set_Heading(float radians) override;
  void Set_Position(const TVector3& position) override;
  bool Is_Base() const override { return false; }
  float Get_Shields() const override { return float(Shields); }
  float Get_Current_Structure() const override { return float(Current_Structure); }
  float Get_Damage() const override { return float(Damage); }
  float Get_Maximum_Structure() const override;
  float Get_Total_Hit_Points() const override { return float(Shields + Current_Structure); }
  std::int32_t Get_Crew() const override { return 0; }
  std::int32_t Get_Crew_Maximum() const override { return 0; }
  float Get_Crew_Strength() const override { return 0; }
  double Get_Supplies() const override { return Supplies; }
  double Get_Ordnance() const override { return Ordnance; }
  double Get_Supply_Capacity() const override { return Supply_Capacity; }
  double Get_Ordnance_Capacity() const override { return Ordnance_Capacity; }
  void Add_Supplies(double amount) override;
  void Add_Ordnance(double amount) override;
  TCargo_Item_List* Get_Cargo() const override { return nullptr; }
  void Move_Toward(float x, float y) override;
  bool Get_Move_Destination(float& x, float& y) const override;
  float Get_Course() const override { return Course; }
  float Get_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  float Get_Maximum_Speed() const override { return Max_Speed; }
  void Get_Velocity(TVector3& vector) const override;
  bool Hit_Test(const TVector3& point, TVector3& contact, double elapsed_ms, float speed,
                float radius) const override;
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override;
  // The to-hit and evasion bonuses the unit's item gives (0 without item);
  // the combat bonus is the item's, kept at set-up.
  float Get_Attack_Bonus() const override;
  float Get_Defense_Bonus() const override;
  float Get_Combat_Bonus() const override { return float(Combat_Bonus); }
  float Get_Threat_Value() const override { return Threat; }
  std::int32_t Get_Unit_Type_Index() const override { return Unit_Type; }
  std::int32_t Count_Draw_Items() const override {
    return Shown ? TCombat_Draw_Object::Count_Draw_Items() : 0;
  }
  bool Has_Draw_Items() const override { return true; }
  // Drawn as a flat square of its unit type's rectangle on its design
  // empire's unit picture sheet.
  void Render() override;
  void Update_Models() override;
  // The square's corners: Size along the heading and across it.
  std::array<TVector3, 4> Square_Corners() const;
  std::uint16_t Get_Design_Empire() const override;
  TStratagem* Get_Stratagem() const override;
  // The item's texts.
  void Get_Name(std::string& text) const override;
  void Get_Type_Name(std::string& text) const override;
  void Get_Class_Name(std::string& text) const override;
  void Get_Heading_Text(std::string& text) const override;
  void Get_Armor_Text(std::string& text) const override;
  void Get_Shields_Text(std::string& text) const override;
  void Get_Hull_Damage_Text(std::string& text) const override;
  void Get_Hull_Text(std::string& text) const override;
  void Get_Crew_Text(std::string& text) const override;
  void Get_Supplies_Text(std::string& text) const override;
  void Get_Ordnance_Text(std::string& text) const override;
  void Get_Colony_Text(std::string& text) const override { text.clear(); }
  void Get_Colony_Text_B(std::string& text) const override { text.clear(); }
  void Get_Colony_Text_C(std::string& text) const override { text.clear(); }
  void Get_Object_Value_Text(std::int32_t, std::string& text) const override { text.clear(); }
  void Get_Object_Condition_Text(std::string& text) const override { text.clear(); }
  std::uint32_t Get_Display_Colour() const override;

  std::int32_t Item_Id = 0;
  std::int32_t Carrier_Id = 0;
  std::int32_t Unit_Type = 0;
  float Size = 0;
  mutable TCargo_Item* Item = nullptr;
  double Supplies = 0, Ordnance = 0, Supply_Capacity = 0, Ordnance_Capacity = 0;
  bool Stationary = false;
  bool Contact_Ram = false;
  float Heading = 0;
  float Turn_Rate = 0, Acceleration = 0, Deceleration = 0;
  float Design_Max_Speed = 0.025f, Design_Acceleration = 0.00025f, Design_Deceleration = 0.0005f,
        Design_Turn_Rate = 0.003f;
  float Speed = 0, Max_Speed = 0.025f;
  bool Moving = false;
  float Move_X = -99999, Move_Y = -99999;
  float Waypoint_X = 0, Waypoint_Y = 0;
  float Course = 0;
  bool Needs_Refresh = false;
  std::int32_t Combat_Bonus = 0;
  std::int32_t Shields = 0, Current_Structure = 0, Damage = 0;
  float Threat = 0;
  std::uint16_t Picture_Number = 0;  // the unit sheet's empire; 0 none
  std::array<float, 4> Texture_Rect{};
  TStratagem* Stratagem = nullptr;  // not owned; none: the game object's

 private:
  void Read_Item_Values();
  bool Steering_Active() const;
  void Steer(float t);
  void Control_Speed(float t);
  void Hold_Altitude(float t);
  void Check_Contacts(double elapsed_ms);
  void Ram(TCombat_Draw_Object* target, const TVector3& contact);
};

// The fixed structures of a ground battlefield: the shared base that burns
// while badly damaged and, once destroyed, sinks into the ground amid
// explosions and leaves a ground mark; and the facility piece, which stands
// for one facility item of the planet's colony and takes its damage through
// the planet's cargo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "combat_model/Combat_Draw_Object.h"

class TCargo_Item;

// What a burning or dying ground structure shares: its heading, its fires
// and its death sequence. It neither moves nor fires.
class TCombatObj_GroundStructure : public TCombat_Draw_Object {
 public:
  static constexpr std::int32_t Fire_Slots = 5;
  static constexpr float Dying_Ms = 6000;
  static constexpr float Sinking_From_Ms = 4000;
  static constexpr float Sinking_Rate = 0.002f;  // units per scaled ms
  // Beams the structure fires glow yellow: red 200, green 200 on a 32-bit
  // surface.
  static constexpr std::int32_t Weapon_Glow = (200 << 16) | (200 << 8);

  explicit TCombatObj_GroundStructure(std::uint8_t type_code);

  // Fires at or below half the maximum structure: n = min(5, Trunc(max /
  // 150) + 1) less one per full share of three quarters of the maximum
  // over n still standing; 0 above half or with a maximum below 1.
  static std::int32_t Count_Damage_Fires(float current, float maximum);

  void Timer_Step(double elapsed_ms) override;
  void Set_Heading(float radians) override;
  float Get_Heading() const override { return Heading; }
  bool Places_Its_Object() const override { return false; }
  bool Get_Firing_Point(std::int32_t n, TVector3& point, bool& from_model, float& arc_start,
                        float& arc_end) const override;
  std::int32_t Get_Weapon_Colour() const override { return Weapon_Glow; }
  bool Has_Draw_Items() const override { return true; }
  std::int32_t Count_Draw_Items() const override {
    return Shown ? TCombat_Draw_Object::Count_Draw_Items() : 0;
  }
  void Transform_Point(const TVector3& point, TVector3& result) const override;
  void Transform_Point_B(const TVector3& point, TVector3& result) const override;
  std::uint32_t Get_Display_Colour() const override { return Display_Colour_White; }
  std::uint8_t Get_Target_Kind() const override { return Ground_Structure_Target_Kind; }
  void Get_Colony_Text(std::string& text) const override { text.clear(); }
  void Get_Colony_Text_B(std::string& text) const override { text.clear(); }
  void Get_Colony_Text_C(std::string& text) const override { text.clear(); }
  void Get_Object_Value_Text(std::int32_t /*index*/, std::string& text) const override {
    text.clear();
  }
  void Get_Object_Condition_Text(std::string& text) const override { text.clear(); }

  // The fires follow the structure; unless destroyed.
  void Update_Damage_Fires(double elapsed_ms);
  // While destroyed: explosions every 200 ms, sinking in the last 4000 ms,
  // then a last explosion, a ground mark and the deletion queue.
  void Step_Structure_Death(double elapsed_ms);
  // A hit that destroyed the structure starts its death.
  void Start_Structure_Death();

  float Heading = 0;
  float Dying_Time = 0, Explosion_Timer = 0;
  bool Burning = false;
  float Fire_Timer = 0;
  std::int32_t Fire_Count = 0;
  std::array<TVector3, Fire_Slots> Fire_Points{};
  std::array<std::int16_t, Fire_Slots> Fire_Effects{};
  bool Deletion_Queued = false;

 private:
  static constexpr std::uint8_t Ground_Structure_Target_Kind = 7;

  void Light_Fire_Slots();
  void Puff_Smoke();
  void Death_Explosions();
  void Finish_Death();
};

class TCombatObj_GroundFacility : public TCombatObj_GroundStructure {
 public:
  TCombatObj_GroundFacility();

  // The facility item of the planet's cargo and its owner; called by the
  // ground set-up.
  void Set_Facility_Item(std::int32_t cargo_item_id, std::uint16_t owner);
  // The item, looked up every time; nullptr without planet, cargo or item.
  TCargo_Item* Get_Item() const;

  void Set_Position(const TVector3& position) override;
  bool Is_Base() const override { return false; }
  bool Has_Ability_140() const override;
  bool Can_Launch_Units() const override { return false; }
  float Get_Shields() const override;
  float Get_Maximum_Shields() const override;
  void Set_Shields(float points) override;
  float Get_Maximum_Armor() const override;
  float Get_Armor() const override;
  float Get_Size() const override { return 0; }
  float Get_Damage() const override;
  float Get_Current_Structure() const override;
  float Get_Maximum_Structure() const override;
  std::int32_t Get_Crew() const override { return 0; }
  std::int32_t Get_Crew_Maximum() const override { return 0; }
  float Get_Crew_Strength() const override { return 0; }
  std::int32_t Get_Crew_Race_Id() const override { return 0; }
  double Get_Experience() const override { return 0; }
  void Get_Design_Text_A(std::int32_t index, std::string& text) const override;
  void Get_Design_Text_B(std::int32_t index, std::string& text) const override;
  TVehicle_Design* Get_Vehicle_Design() const override;
  void Get_Name(std::string& text) const override;
  void Get_Type_Name(std::string& text) const override;
  void Get_Class_Name(std::string& text) const override;
  void Get_Armor_Text(std::string& text) const override;
  void Get_Shields_Text(std::string& text) const override;
  void Get_Hull_Damage_Text(std::string& text) const override;
  void Get_Hull_Text(std::string& text) const override;
  void Get_Crew_Text(std::string& text) const override;
  std::uint8_t Get_Vehicle_Size_Type() const override;
  TCargo_Item_List* Get_Cargo() const override { return nullptr; }
  TAbilities_Base* Get_Abilities() const override { return nullptr; }
  bool Are_Weapons_Disabled() const override { return false; }
  std::int32_t Get_Component_Count() const override;
  TVehicle_Comp_Rec* Get_Component(std::int32_t n) const override;
  TVehicle_Comp_Rec* Find_Component(std::int32_t key_1, std::int32_t key_2) const override;
  double Get_Cargo_Capacity() const override { return 0; }
  double Get_Cargo_Used() const override { return 0; }
  TStratagem* Get_Stratagem() const override;
  // The planet's to-hit and evasion bonuses, as the planet piece takes them
  // (0 without planet).
  float Get_Attack_Bonus() const override;
  float Get_Defense_Bonus() const override;
  // Logged, then (live, or forced in a replay) handed to the planet's
  // cargo as damage to the item; a destroyed item starts the death.
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override;

 private:
  // The item's text through the getter; empty without item.
  void Item_Text(std::string& text, std::string (TCargo_Item::*getter)() const) const;
};

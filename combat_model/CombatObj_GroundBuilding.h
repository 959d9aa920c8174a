// The scenery of a ground battlefield: a building of the colony with its own
// structure points, which burns and dies like a facility, and a mountain, an
// obstacle that no weapon harms; neither stands for a game object. And the
// maker that puts them into the piece list for the surface map.
#pragma once

#include <cstdint>
#include <string>

#include "combat_model/CombatObj_GroundFacility.h"
#include "combat_model/Ground_Surface_Layout.h"

class TCombatObj_GroundBuilding : public TCombatObj_GroundStructure {
 public:
  static constexpr std::int32_t Default_Structure = 300;

  TCombatObj_GroundBuilding();

  // The building's set-up by the surface map.
  void Set_Building_Owner(std::uint16_t empire);
  void Set_Building_Pictures(const std::string& picture_a, const std::string& picture_b);
  void Set_Building_Structure(std::int32_t points);

  bool Is_Base() const override { return false; }
  bool Has_Ability_140() const override { return false; }
  bool Can_Launch_Units() const override { return false; }
  float Get_Shields() const override { return 0; }
  float Get_Maximum_Shields() const override { return 0; }
  void Set_Shields(float /*points*/) override {}
  float Get_Maximum_Armor() const override { return 0; }
  float Get_Armor() const override { return 0; }
  float Get_Size() const override { return 0; }
  float Get_Damage() const override;
  float Get_Current_Structure() const override;
  float Get_Maximum_Structure() const override { return float(Max_Structure); }
  std::int32_t Get_Crew() const override { return 0; }
  std::int32_t Get_Crew_Maximum() const override { return 0; }
  float Get_Crew_Strength() const override { return 0; }
  std::int32_t Get_Crew_Race_Id() const override { return 0; }
  double Get_Experience() const override { return 0; }
  // Forms: 1 the stored name, 2 its path in the facilities picture folder,
  // 4 that path relative to the program folder; any other form empty.
  void Get_Design_Text_A(std::int32_t index, std::string& text) const override;
  void Get_Design_Text_B(std::int32_t index, std::string& text) const override;
  TVehicle_Design* Get_Vehicle_Design() const override { return nullptr; }
  void Get_Name(std::string& text) const override;
  void Get_Type_Name(std::string& text) const override { text.clear(); }
  void Get_Class_Name(std::string& text) const override { Get_Name(text); }
  void Get_Armor_Text(std::string& text) const override { text = "0/0"; }
  void Get_Shields_Text(std::string& text) const override { text = "0/0"; }
  void Get_Hull_Damage_Text(std::string& text) const override;
  void Get_Hull_Text(std::string& text) const override;
  void Get_Supplies_Text(std::string& text) const override;
  void Get_Ordnance_Text(std::string& text) const override { Get_Supplies_Text(text); }
  void Get_Crew_Text(std::string& text) const override { text.clear(); }
  std::uint8_t Get_Vehicle_Size_Type() const override { return 0; }
  TCargo_Item_List* Get_Cargo() const override { return nullptr; }
  TAbilities_Base* Get_Abilities() const override { return nullptr; }
  bool Are_Weapons_Disabled() const override { return false; }
  std::int32_t Get_Component_Count() const override { return 0; }
  TVehicle_Comp_Rec* Get_Component(std::int32_t /*n*/) const override { return nullptr; }
  TVehicle_Comp_Rec* Find_Component(std::int32_t /*key_1*/, std::int32_t /*key_2*/) const override {
    return nullptr;
  }
  double Get_Cargo_Capacity() const override { return 0; }
  double Get_Cargo_Used() const override { return 0; }
  TStratagem* Get_Stratagem() const override { return nullptr; }
  // Logged, then (live, or forced in a replay) the whole points of the
  // amount come off the structure; none left starts the death.
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override;

  std::int32_t Max_Structure = Default_Structure;
  float Structure = float(Default_Structure);
  std::string Picture_A, Picture_B;

 private:
  static void Picture_Text(const std::string& picture, std::int32_t form, std::string& text);
};

class TCombatObj_GroundMountain : public TCombat_Draw_Object {
 public:
  TCombatObj_GroundMountain() : TCombat_Draw_Object(Combat_Piece_Kind::Ground_Mountain) {}

  void Set_Heading(float radians) override {
    TCombat_Draw_Object::Set_Heading(radians);
    Heading = radians;
  }
  float Get_Heading() const override { return Heading; }

  float Heading = 0;
};

// Makes the surface map's mountains and buildings: bound to no game object,
// placed, given a model when one is attached, turned to the heading and
// added to the running combat's piece list. Without the list nothing is
// made.
class TGround_Structure_Maker : public TGround_Surface_Piece_Maker {
 public:
  std::int32_t Make_Mountain(const TVector3& position, const std::string& model_name,
                             float heading) override;
  std::int32_t Make_Building(std::uint16_t owner, const TVector3& position,
                             const TGroundSurfaceBuildingType& type, float heading) override;

 protected:
  // Attaches the named model to the placed piece; a combat without models
  // attaches none.
  virtual void Attach_Model(TCombat_Draw_Object& /*piece*/, const std::string& /*model_name*/) {}

 private:
  std::int32_t Add_Structure(std::unique_ptr<TCombat_Draw_Object> piece,
                             const std::string& model_name, float heading,
                             const std::string& debug_text);
};

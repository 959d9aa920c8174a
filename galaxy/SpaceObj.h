#pragma once

// The base of every object on the galaxy map. Objects are owned by the
// space-object registry and referred to by id everywhere else; an object
// names its owning empire by number (0 none) and its system by id.

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Abilities_Inherent.h"

class TEmpire;
class TPlanet_Owner;
class TVehicle_Comp_Rec;
class TVehicle_Design;

// Kind codes of Get_Kind.
namespace Space_Object_Kind {
inline constexpr std::uint8_t Star = 1;
inline constexpr std::uint8_t Warp_Point = 2;
inline constexpr std::uint8_t Storm = 3;
inline constexpr std::uint8_t Planet = 4;
inline constexpr std::uint8_t Ship = 5;
inline constexpr std::uint8_t Comet = 6;
inline constexpr std::uint8_t Unit_Group = 7;
inline constexpr std::uint8_t Asteroids = 8;
}  // namespace Space_Object_Kind

struct TVector3 {
  float X = 0, Y = 0, Z = 0;
};

class TSpace_Object {
 public:
  TSpace_Object();
  virtual ~TSpace_Object() = default;
  TSpace_Object(const TSpace_Object&) = delete;
  TSpace_Object& operator=(const TSpace_Object&) = delete;

  virtual std::uint8_t Get_Kind() const = 0;
  // A new empty object of the same class.
  virtual std::unique_ptr<TSpace_Object> New_Instance() const = 0;
  // Makes this object a copy of `source` (same class) under `new_id`; the
  // changed flag is not copied. Kinds copy the base first, then their own.
  virtual void Copy_From(const TSpace_Object& source, std::int32_t new_id);
  // Rebuilds the derived values; nothing in the base.
  virtual void Recalculate_Values() {}
  virtual std::string Get_Name() const { return {}; }
  virtual std::uint16_t Get_Owner_Empire() const { return 0; }
  // The abilities holder in force for the object; the own list by default.
  virtual TAbilities_Base& Get_Abilities() { return m_inherent_abilities; }
  virtual bool Is_Out_Of_Play() const { return false; }
  // Counts down the timed entries of every stored list the object has.
  virtual void Count_Down_Abilities(std::uint8_t tag, std::int32_t amount);
  // The colony record of a colonised planet; nullptr for everything else.
  virtual TPlanet_Owner* Get_Planet_Owner() const { return nullptr; }
  // Sensor range in sectors.
  virtual std::uint16_t Get_Sensor_Range() const { return 3; }
  // Living conditions of a planet (0..1.5); 0 and no change elsewhere.
  virtual float Get_Conditions() const { return 0; }
  virtual void Set_Conditions(bool notify, float value);
  virtual void Add_Conditions(bool notify, float amount);
  // Current shields (whole points), their setter and the maximum; objects
  // without shields answer 0 and ignore the setter.
  virtual std::int32_t Get_Shield_Points() const { return 0; }
  virtual void Set_Shield_Points(std::int32_t points);
  virtual std::int32_t Get_Maximum_Shield_Points() const { return 0; }
  // A vehicle's design: its id (0 none), the design from the design list
  // (nullptr when none), its component count and its component records
  // stamped with the vehicle's damage and owner (nullptr for a bad index).
  virtual std::int32_t Get_Design_Id() const { return 0; }
  virtual TVehicle_Design* Get_Vehicle_Design() const { return nullptr; }
  virtual std::int32_t Get_Component_Count() const { return 0; }
  virtual TVehicle_Comp_Rec* Get_Component(std::int32_t) const { return nullptr; }
  virtual TVehicle_Comp_Rec* Get_Design_Component(std::int32_t, TVehicle_Design*) const {
    return nullptr;
  }
  // Experience points as they count (0 for objects without a crew).
  virtual double Get_Experience() const { return 0; }
  // While set, the experience levels' abilities count for the object.
  virtual std::uint8_t Get_Ship_Byte() const { return 0; }
  virtual void Set_Ship_Byte(std::uint8_t) {}
  bool Earns_Experience() const { return Get_Ship_Byte() != 0; }

  TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }
  const TAbilities_Inherent& Get_Inherent_Abilities() const { return m_inherent_abilities; }
  // nullptr when the owner is 0 or not in the list of empires.
  TEmpire* Get_Owner_Empire_Object() const;
  // Once a turn with (1, 1): timed abilities of that time kind run down.
  void Pass_Time(std::uint8_t time_kind, std::int32_t amount) {
    Count_Down_Abilities(time_kind, amount);
  }

  std::int32_t Id = 0;      // issued by the registry; 0 not registered
  std::int32_t System = 0;  // id of its star system; 0 or less none
  std::int32_t Sector = 0;  // location number inside the system
  std::int32_t Arrival_Warp_Point = 0;
  float Heading = 0;
  TVector3 Position;
  bool Has_Combat_Position = false;
  TVector3 Combat_Position;
  float Combat_Facing = 0;
  std::uint8_t Arrived = 0;
  std::uint8_t Changed = 0;

 private:
  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Space_Object};
};

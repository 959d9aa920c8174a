#pragma once

// An asteroid field: a stellar-object type, a name and three resource
// values that mining draws on; its abilities hide what stands in its sector.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObject_Stellar.h"

class TAsteroids : public TStellar_Object {
 public:
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Asteroids; }
  std::string Get_Name() const override { return Name; }
  // The size class of the type's asteroid details.
  std::uint8_t Get_Physical_Size() const override;
  // Resource 1..3; 0 for any other.
  std::int32_t Get_Resource_Value(int resource) const override;
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  // The stellar record, then the name and the three resource values.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  bool Load(TReader& reader, bool changes_only) override;
  void After_Load() override { Recalculate_Values(); }
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  bool Can_Be_Mined() const override { return true; }
  bool Gives_Sector_Concealment() const override { return true; }
  bool Is_Drawn_As_Area() const override { return true; }
  // The concealment level becomes the highest of its concealment ability.
  void Recalculate_Values() override { Concealment_Level = Get_Own_Concealment_Level(); }
  std::uint8_t Get_Sensor_Level() const override { return 0; }
  std::uint8_t Get_Concealment_Level() const override { return 1; }
  std::int32_t Get_Sector_Concealment_Level() const override { return Concealment_Level; }
  void Set_Stellar_Type(std::uint16_t type) override { Type_Index = type; }
  // Negative values store 0; the rest is held within the game settings'
  // bounds for amounts or for percentages, as the game's resources are.
  void Set_Resource_Value(int resource, std::int32_t value) override;
  void Set_Asteroid_Values(std::uint16_t type, const std::string& name, std::int32_t resource_1,
                           std::int32_t resource_2, std::int32_t resource_3) override;
  // The text of the type's asteroid details.
  std::string Get_Asteroid_Text_1() const override;
  std::string Get_Asteroid_Size_Name() const override;
  std::string Get_Asteroid_Concealment_Text() const override {
    return Get_Concealment_Band_Text(Concealment_Level);
  }
  // A percentage, or an amount rounded up to thousands or millions with its
  // unit.
  std::string Get_Asteroid_Text_2(int resource) const override;

  std::string Name;
  std::array<std::int32_t, 3> Resource_Values{};  // resources 1..3
  std::int32_t Concealment_Level = 0;             // derived, not stored
};

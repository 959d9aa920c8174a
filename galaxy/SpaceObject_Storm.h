#pragma once

// A storm: a stellar-object type whose abilities hide what stands in its
// sector. It is seen fully wherever a player has any sight of its sector.

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObject_Stellar.h"

class TStorm : public TStellar_Object {
 public:
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Storm; }
  std::string Get_Name() const override;
  std::uint8_t Get_Storm_Size() const override;
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void After_Load() override { Recalculate_Values(); }
  bool Gives_Sector_Concealment() const override { return true; }
  bool Is_Drawn_As_Area() const override { return true; }
  // The concealment level becomes the highest of its concealment ability.
  void Recalculate_Values() override { Concealment_Level = Get_Own_Concealment_Level(); }
  std::uint8_t Get_Visibility(std::uint16_t player) override;
  std::int32_t Get_Sector_Concealment_Level() const override { return Concealment_Level; }
  void Set_Storm_Type(std::uint16_t type) override { Type_Index = type; }
  std::string Get_Storm_Size_Name() const override;
  std::string Get_Storm_Concealment_Text() const override {
    return Get_Concealment_Band_Text(Concealment_Level);
  }

  std::int32_t Concealment_Level = 0;  // derived, not stored

 protected:
  std::uint8_t Get_Picture_Size_Class() const override { return Get_Storm_Size(); }
};

#pragma once

// What the stellar kinds (stars, warp points, storms, comets, asteroid
// fields) share: the index of their stellar-object type and what they read
// from it, the start of their stream record, and their texts. Whatever a
// kind reads from its type is 0 or empty when the index names no loaded
// type.

#include <cstdint>
#include <string>

#include "galaxy/SpaceObj.h"

class TStellar_Object_Type;

class TStellar_Object : public TSpace_Object {
 public:
  // The type's name.
  std::string Get_Type_Name() const override;
  TAbilities_Base& Get_Abilities() override { return Get_Inherent_Abilities(); }
  // Four times the type's size value.
  float Get_Radius() const override;
  // The base record, then the type index.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  bool Load(TReader& reader, bool changes_only) override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  bool Is_Stellar_Kind() const override { return true; }
  // The sector's concealment does not raise what it takes to see the object.
  bool Uses_Sector_Concealment() const override { return false; }
  std::uint16_t Get_Picture_Number() const override;
  // The type's kind times 1000 plus the kind's size class.
  float Get_Picture_Scale() const override;
  // The type's first and second picture in a file-name form.
  std::string Get_Picture_File(int form) const override;
  std::string Get_Portrait_File(int form) const override;
  std::uint16_t Get_Stellar_Type() const override { return Type_Index; }

  std::uint16_t Type_Index = 0;  // 0 none

 protected:
  // nullptr for 0 or beyond the loaded types.
  const TStellar_Object_Type* Get_Type() const;
  // The size class the picture scale adds.
  virtual std::uint8_t Get_Picture_Size_Class() const { return 0; }
  // The concealment the object spreads over its sector: the highest value
  // of the concealment ability among its own abilities.
  std::int32_t Get_Own_Concealment_Level();
  // The band text of a concealment level.
  static std::string Get_Concealment_Band_Text(std::int32_t level);
  // Text n of a string-table section.
  static std::string Get_Section_Text(int section, int entry);
};

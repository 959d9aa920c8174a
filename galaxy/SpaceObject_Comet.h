#pragma once

// A comet: a stellar-object type. Unlike the other stellar kinds it keeps
// the base's pictures and lets its sector's concealment count.

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObject_Stellar.h"

class TComet : public TStellar_Object {
 public:
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Comet; }
  std::string Get_Name() const override;
  std::uint8_t Get_Comet_Size() const override;
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void Set_Comet_Type(std::uint16_t type) override { Type_Index = type; }

  bool Uses_Sector_Concealment() const override { return TSpace_Object::Uses_Sector_Concealment(); }
  std::uint16_t Get_Picture_Number() const override { return TSpace_Object::Get_Picture_Number(); }
  float Get_Picture_Scale() const override { return TSpace_Object::Get_Picture_Scale(); }
  std::string Get_Picture_File(int form) const override {
    return TSpace_Object::Get_Picture_File(form);
  }
  std::string Get_Portrait_File(int form) const override {
    return TSpace_Object::Get_Portrait_File(form);
  }
};

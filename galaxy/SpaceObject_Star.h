#pragma once

// A star: a stellar-object type and a name; its size class and three star
// properties come from the type's star details.

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObject_Stellar.h"

class TStar : public TStellar_Object {
 public:
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Star; }
  std::string Get_Name() const override { return Name; }
  std::uint8_t Get_Star_Size() const override;
  std::uint8_t Get_Star_Property_1() const override;
  std::uint8_t Get_Star_Property_2() const override;
  std::uint8_t Get_Star_Property_3() const override;
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  // The stellar record, then the name.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  bool Load(TReader& reader, bool changes_only) override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  void Set_Star_Values(std::uint16_t type, const std::string& name) override;
  std::string Get_Star_Size_Name() const override;
  std::string Get_Star_Property_1_Name() const override;
  std::string Get_Star_Property_2_Name() const override;
  std::string Get_Star_Property_3_Name() const override;
  std::string Get_Star_Text() const override;

  std::string Name;

 protected:
  std::uint8_t Get_Picture_Size_Class() const override { return Get_Star_Size(); }

 private:
  // Byte n (1 size class, 2..4 the properties) of the type's star details.
  std::uint8_t m_Detail(int n) const;
};

#pragma once

// A warp point: a stellar-object type and the place it leads to, the warp
// point in the destination system that leads back.

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObject_Stellar.h"

class TWarp_Point : public TStellar_Object {
 public:
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Warp_Point; }
  // The warp point's word, and the destination's name once the current
  // empire has explored it.
  std::string Get_Name() const override;
  std::uint8_t Get_Warp_Point_Size() const override;
  std::uint8_t Get_Warp_Point_Flag() const override { return 0; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  // The stellar record, then the destination system and location.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  bool Load(TReader& reader, bool changes_only) override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  bool Is_Warp_Point_Kind() const override { return true; }
  void Set_Warp_Point_Values(std::uint16_t type, std::int32_t system, std::int32_t sector) override;
  void Set_Warp_Destination(std::int32_t system, std::int32_t sector) override;
  std::int32_t Get_Warp_Destination_System() const override { return Destination_System; }
  std::int32_t Get_Warp_Destination_Sector() const override { return Destination_Location; }
  // The destination's name once the current empire has explored it.
  std::string Get_Warp_Destination_Text() const override;
  std::string Get_Warp_Point_Size_Name() const override;
  std::string Get_Warp_Point_Flag_Text() const override;
  // The size limit, short, with its unit.
  std::string Get_Warp_Point_Value_Text() const override;
  // The game setting of the size class 1..5; 100000 for any other class.
  std::int32_t Get_Size_Limit() const;

  std::int32_t Destination_System = 0;
  std::int32_t Destination_Location = 0;

 protected:
  std::uint8_t Get_Picture_Size_Class() const override { return Get_Warp_Point_Size(); }
};

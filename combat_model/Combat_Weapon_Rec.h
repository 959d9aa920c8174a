// One weapon of a combat piece: a record copied by value into every shot it
// fires. The component pointers are borrowed from the design and the
// components data.
#pragma once

#include <cstdint>
#include <string>

class TVehicle_Comp_Rec;
class TShip_Component;

struct TCombat_Weapon_Rec {
  std::int32_t Component_Key = 0;
  const TVehicle_Comp_Rec* Design_Component = nullptr;
  const TShip_Component* Component_Type = nullptr;
  std::int32_t Component_Type_Id = 0;
  std::int32_t Component_Value_1 = 0, Component_Value_2 = 0, Component_Value_3 = 0;
  std::int32_t Component_Damage = 0;  // 9999 when the component is gone
  bool Disabled = false;
  std::int32_t Component_Number = 0;  // 1-based in the design
  std::int16_t Damage_Type = 0;
  std::uint8_t Component_Kind = 0;  // 1..5; non-zero marks a weapon
  std::int32_t Component_Structure = 0;
  float Supplies_Per_Shot = 0;
  float Ordnance_Per_Shot = 0;
  std::int32_t Target_Id = 0;
  float Reload_Left = 0;  // ms
  float Ready_Time = 0;   // ms ready without firing
  std::int32_t Reload_Time = 0;
  float Range = 0;
  std::uint8_t Delivery_Kind = 0;  // 1 bolt, 2 beam, 3 torpedo, 4 directed torpedo
  std::string Weapon_Text;
  std::string Space_Shot_Picture;
  std::string Ground_Shot_Picture;
  std::string Impact_Effect;
  std::int32_t Impact_Effect_Random = 0;
  std::string Sound_File;
  float Bolt_Speed = 0;
  std::int32_t Shield_Hit_Colour = 0;
  std::int32_t Beam_Duration = 0;
  float Beam_Speed = 0;
  float Torpedo_Speed = 0;
  float Turn_Value = 0;
  std::int32_t Torpedo_Hit_Points = 0;
  std::int32_t Torpedo_Defence = 0;
  std::int32_t Threat = 0;
};

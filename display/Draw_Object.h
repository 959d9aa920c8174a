// TDraw_Object: one thing the system view shows in 3-D (a space object with
// its models, name label and owner marker, a location marker, a short-lived
// sprite, a vortex particle or an animated effect), with its placed models
// and the texture names they need.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Scene_Object.h"
#include "platform/Display_Types.h"

class TXDirectX;
class TXFile_Object;
class TDraw_Object_List;
struct TXOwner_Form;

class TDraw_Object : public TScene_Object {
 public:
  // Every field zero or empty but visibility 1 and the drawing of models
  // and marker on.
  TDraw_Object(TXDirectX* directx, TDraw_Object_List* owning_list, TXOwner_Form* main_form);
  ~TDraw_Object() override;
  TDraw_Object(const TDraw_Object&) = delete;
  TDraw_Object& operator=(const TDraw_Object&) = delete;

  // Takes the placed model; its reach (its offset's length plus the size
  // override when above 0, else its own radius) widens the extent and the
  // radius.
  void Add_Model(std::unique_ptr<TXFile_Object> model, float size_override);
  std::int32_t Get_Model_Count() const { return static_cast<std::int32_t>(Models.size()); }
  // Model 1..count; none outside.
  TXFile_Object* Get_Model(std::int32_t number) const;
  // Used by the list when it adds the object.
  void Set_Id(std::int32_t id) { Id = id; }

  // The texture files of every placed model with their kinds, and the
  // surface numbers given back to every placed model.
  void Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const override;
  void Assign_Textures(const std::vector<std::string>& names, const TWordList& numbers) override;
  void After_Texture_Reload() override {}

  // What the drawing helper sees of the object: it is shown while its
  // models are drawn, and in the scene while its list holds it.
  std::int32_t Pick_Id() const override { return Id; }
  TScene_Sphere Pick_Sphere() const override {
    return {{Position.x, Position.y, Position.z}, Radius};
  }
  bool Is_Shown() const override { return Draw_Models; }
  bool Is_In_Scene() const override { return true; }
  double Distance_To_Camera(const TScene_Point& eye) const override;

  TXDirectX* DirectX = nullptr;
  TXOwner_Form* Main_Form = nullptr;
  TDraw_Object_List* Owning_List = nullptr;
  // The placed models (owned), each model's offset from the object's
  // position when it was added, and the extra parts its own effects add.
  std::vector<std::unique_ptr<TXFile_Object>> Models;
  std::vector<D3DVECTOR> Model_Offsets;
  std::vector<std::int32_t> Model_Part_Counts;
  std::int32_t Part_Count = 0;
  std::int32_t Id = 0;
  bool Replay_Mode = false;
  // 1 space object, 2 location marker, 3 timed sprite, 4 vortex particle,
  // 5 effect.
  std::uint8_t Draw_Kind = 0;
  std::uint8_t Object_Kind = 0;
  std::int32_t Space_Object_Id = 0;
  std::int32_t Size_Value = 0;
  bool Is_Base = false;
  std::int32_t Unit_Count = 0;
  std::int32_t Population = 0, Maximum_Population = 0;
  std::uint16_t Owner = 0;
  bool In_Own_Fleet = false;
  float Extent = 0;
  float Radius = 0;
  D3DVECTOR Position{0, 0, 0};
  float Facing = 0;
  // 1 not seen, 2 partly seen, 3 fully seen by the viewing player.
  std::uint8_t Visibility = 1;
  double Lifetime = 0;
  bool Draw_Models = true, Draw_Marker = true, Show_Owner_Marker = false;
  D3DVECTOR Marker_Position{0, 0, 0};
  float Marker_Size = 0;
  std::int32_t Ship_Count = 0, Unit_Count_In_Sector = 0, Base_Count = 0;
  std::uint16_t Foreign_Alliance = 0;
  bool Remembered_Owner = false;
  std::int32_t Status_Icon_Effect = 0;
  std::int32_t Status_Flag_Count = 0;
  std::array<std::uint8_t, 16> Status_Flags{};
  double Status_Clock = 0;
  float Status_Icon_Size = 0;
  std::vector<D3DVECTOR> Sprite_Offsets;  // one per sprite
  std::uint8_t Sprite_Source = 0;         // 0 none, 1 the owner's ship-set texture
  std::array<float, 4> Sprite_Texture_Rectangle{};
  float Sprite_Size = 0;
  bool Show_Label = false;
  std::uint8_t Planet_Status_Option = 0;
  D3DVECTOR Label_Position{0, 0, 0};
  float Label_Size = 0;
  std::string Name;
  bool Show_Habitability_Marker = false;
  D3DVECTOR Habitability_Marker_Position{0, 0, 0};
  float Habitability_Marker_Size = 0;
  std::int32_t Habitability_Marker_Effect = 0;
  std::uint8_t Flash_Kind = 0;  // 0 none, 1 appearing, 2 disappearing
  double Flash_Clock = 0;
  std::int16_t Flash_Effect = 0;
  float Flash_Size = 0;
  std::uint16_t Marker_Index = 0;
  std::uint8_t Marker_Kind = 0;
  std::int16_t Marker_Effect = 0;
  std::uint8_t Particle_Kind = 0;
  std::int16_t Particle_Effect = 0;
  std::int16_t Effect = 0;
  std::int32_t Frame = 0;
  float Frame_Clock = 0;
  float Frame_Interval = 0;
  bool Loop = false;
  double Effect_Lifetime = 0;
  D3DVECTOR Velocity{0, 0, 0};
  float Size_Rate = 0;
  bool Coloured = false;
  D3DVECTOR Colour{0, 0, 0};
  D3DVECTOR Colour_Rate{0, 0, 0};
  std::int32_t Blend_Mode = 0;  // 0 opaque, 1 additive, 2 colour-keyed blend
  bool Fixed_Axes = false;
  D3DVECTOR Axis_1{0, 0, 0}, Axis_2{0, 0, 0};
  bool No_Distance = false;
  std::int32_t User_Value = 0;
  std::int32_t Breathable_Effect = 0, Habitable_Effect = 0;
  std::array<D3DLVERTEX, 4> Quad_Vertices{};
  bool Frozen = false;
};

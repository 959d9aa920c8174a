// TDraw_Object: one thing the system view shows in 3-D (a space object with
// its models, name label and owner marker, a location marker, a short-lived
// sprite, a vortex particle or an animated effect), with its placed models
// and the texture names they need.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Scene_Object.h"
#include "platform/Display_Types.h"

class TXDirectX;
class TXFile_Object;
class TDraw_Object_List;
struct TXOwner_Form;

class TSpace_Object;
class TPlanet;

// The viewing empire's switches of the system view, with the defaults the
// game starts with; the scene reads them through System_View_Options.
struct TSystem_View_Options {
  bool Show_Star_Names = false, Show_Warp_Point_Names = true, Show_Storm_Names = false,
       Show_Planet_Names = false, Show_Ship_Names = false, Show_Unit_Group_Names = false,
       Show_Asteroid_Names = false, Show_Waypoint_Labels = true, Show_Avoided_Sector_Labels = true;
  bool Show_Habitability_Markers = true, Show_Planet_Status_Icons = true;
  bool Show_Owner_Markers = true, Scale_Markers_With_Distance = true;
  bool Draw_Space_Background = true, Draw_Sector_Grid = true;
  std::uint8_t Owner_Marker_Size = 2, Status_Icon_Size = 2;
};
// The options of the viewing empire; none without one.
extern TSystem_View_Options System_View_Options;
extern bool System_View_Has_Viewer;
// The planet's 16 status flags for the player with their count, as the
// space-object model computes them; none until it is installed.
extern std::function<std::int32_t(const TPlanet&, std::int32_t, std::array<std::uint8_t, 16>&)>
    Planet_Status_Source;

namespace Draw_Kind_Code {
inline constexpr std::uint8_t Space_Object = 1, Location_Marker = 2, Timed_Sprite = 3,
                              Vortex_Particle = 4, Effect = 5;
}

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
  // Hands the placed model over with no size override.
  void Take_Model(std::unique_ptr<TXFile_Object> model);
  // Used by the list when it adds the object.
  void Set_Id(std::int32_t id) { Id = id; }
  void Set_Visible(bool visible) { Visible = visible; }
  void Set_Space_Object_Id(std::int32_t id) { Space_Object_Id = id; }
  // Moves every model along, places the marker, label and habitability
  // marker, and shares the sector with the other draw objects.
  void Set_Position(const D3DVECTOR& position);
  void Set_Facing(float facing);

  // The five ways to set a new object up.
  void Set_Replay_Mode(bool replay) { Replay_Mode = replay; }
  void Init_From_Space_Object(std::int32_t space_object_id);
  void Init_Location_Marker(std::uint8_t marker_kind, std::uint16_t marker_index,
                            const std::string& effect_name, const std::string& label);
  void Init_Timed_Sprite(std::uint8_t sprite_kind, std::uint16_t sprite_index, double lifetime,
                         const std::string& effect_name, const std::string& label);
  void Init_Vortex_Particle(std::uint8_t particle_kind, const std::string& effect_name);
  struct TEffect_Start {
    std::string Effect_Name;
    D3DVECTOR Position{0, 0, 0};
    std::int32_t User_Value = 0;
    bool Loop = false;
    float Frame_Interval = 0;
    bool No_Distance = false;
    std::int32_t Blend_Mode = 0;
    D3DVECTOR Colour_Rate{0, 0, 0}, Colour{0, 0, 0};
    bool Coloured = false;
    float Size_Rate = 0;
    D3DVECTOR Velocity{0, 0, 0};
    float Size = 0;
    double Lifetime = 0;
  };
  void Init_Effect(const TEffect_Start& start);
  void Set_Effect_Axes(bool fixed, const D3DVECTOR& axis_1, const D3DVECTOR& axis_2);
  void Set_Effect_Colour_Rate(const D3DVECTOR& rate) { Colour_Rate = rate; }
  void Set_Effect_Size_Rate(float rate) { Size_Rate = rate; }

  // Labels, marker sizes, the owner marker and the foreign alliance from the
  // viewing empire's options.
  void Update_Display_Options();
  void Update_Radius();
  // Follows the live object or its replay copy; marks the object for
  // deletion when what it shows is gone or left the current system.
  void Refresh();
  void Refresh_Name();
  void Refresh_Planet_Status();
  // One frame step of every kind.
  void Advance(double elapsed_ms);
  void Advance_Vortex_Particle(double elapsed_ms);
  void Start_Flash(std::uint8_t kind);
  bool Is_Flash_Idle() const { return Flash_Kind == 0; }
  void Set_Frozen(bool frozen) { Frozen = frozen; }
  void Set_Visibility(std::uint8_t visibility) { Visibility = visibility; }
  void Hide_Labels();

  // The separately sorted parts: their count, each one's distance from the
  // camera and its drawing; part 0 is the flash.
  std::int32_t Count_Parts() const;
  void Rebuild_Model_Matrices();
  bool Has_Parts() const { return Part_Count > 0; }
  bool Is_In_View() const;
  double Get_Camera_Distance() const;
  double Get_Part_Distance(std::int32_t part) const;
  void Draw_Part(std::int32_t part);
  void Draw_Flash();
  // The owner marker's scale and drawn place for a camera at the eye.
  float Marker_Scale(const D3DVECTOR& eye) const;
  D3DVECTOR Scaled_Marker_Position(float scale) const;
  // The population bar's height in pixels of the count texture.
  std::int32_t Population_Bar_Height() const;
  bool Is_Vehicle() const { return Object_Kind == 5 || Object_Kind == 7; }
  // A piece of a nebula's background (a vortex particle): 1 a plain piece,
  // 2 a piece showing the named bitmap effect, 3 the centre model.
  void Set_Display_Kind(std::uint8_t kind, const std::string& name);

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
  // Drawn by the scene's passes.
  bool Visible = false;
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

 private:
  void Read_Live_Object(TSpace_Object& object, bool first);
  void Read_Replay_Object(bool first);
  void Refresh_From_Replay_Copy();
  void Clear_Shown_Object();
  void Set_Up_Habitability_Marker(TSpace_Object& object);
  void Advance_Flash(double elapsed_ms);
  void Advance_Effect(double elapsed_ms);
  void Mark_Deleted();
  bool Wants_Owner_Marker() const { return Show_Owner_Marker && Draw_Marker; }
  void Draw_Square(const D3DVECTOR& centre, const D3DVECTOR& across, const D3DVECTOR& up,
                   const std::array<float, 4>& frame, std::uint32_t colour = 0xFFFFFFFFu);
  void Draw_Own_Picture();
  void Draw_Owner_Marker();
  void Draw_Name_Label();
  // The texture of the marker's counts and population bar, 0 for none.
  int Marker_Counts_Texture() const;
  void Draw_Sprite(std::int32_t n);
  void Draw_Habitability_Marker();
};

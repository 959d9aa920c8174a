// The system view's stellar-manipulation animations: portals and sparks of
// a warp point opening, the shrinking glow and flash of one closing, bursts
// of storms made and unmade, a new star's glow, planets formed and
// shattered, a star's collapse and blast, the burning of a nebula, and a
// black hole's pull and release. The display host installs it into the
// model's animation list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Display_Types.h"
#include "turn/ExecMnip_Animations.h"

class TXDirectX;
struct TXOwner_Form;

// What an animation effect starts with (the record's replay mode is added).
struct TAnimation_Effect {
  D3DVECTOR Position{0, 0, 0};
  std::string Name;
  double Lifetime = 0;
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
};

// Creates the effect in the system view's draw objects; its draw-object id
// (0 without a draw-object list).
std::int32_t Add_Animation_Effect(const TAnimation_Effect& effect, bool replay);
// Fixed axes for the effect with that id; nothing when there is none.
void Set_Animation_Effect_Axes(std::int32_t id, bool fixed, const D3DVECTOR& axis_1,
                               const D3DVECTOR& axis_2);

class TSystem_View_Manipulation_Animator : public TManipulation_Animator {
 public:
  TSystem_View_Manipulation_Animator(TXDirectX* directx, TXOwner_Form* main_form);
  void Load_Resources() override;
  void Free_Resources(bool keep_scene) override;
  void Step(std::int32_t record, double elapsed_ms) override;
  void Refresh_After_End(std::int32_t record, std::int32_t created_id) override;

 private:
  TXDirectX* m_directx;
  TXOwner_Form* m_form;
};

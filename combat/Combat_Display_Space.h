// The space combat on the main screen: TCombat_Space_Display opens the
// combat state, the scene with its light and draw list, the pieces with
// their drawn models and the on-screen presenter, steps and draws them each
// frame and closes everything again; TCombat_Main_Panel answers the panels'
// questions about the running combat.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "combat_model/Combat_Presenter.h"
#include "game/main/DC_Main_Combat_Display.h"
#include "game/main/DC_Main_Input.h"
#include "game/main/DC_Main_Panel_Combat.h"

class TXDirectX;
class TFrm_Main;
struct TCombat_Model_Hooks;

// The placed models of a shown combat come from the model cache.
TCombat_Model_Hooks Screen_Model_Hooks(TXDirectX* direct_x);
// What a combat on screen installs beside its piece list: the screen
// presenter (its end dialog and the orders' windows), the model hooks and
// the panels' view; and their removal with the piece list.
void Install_Combat_Screen_Hooks(TXDirectX* direct_x,
                                 const std::function<void(std::int32_t planet_id)>& launch_ended,
                                 std::unique_ptr<TCombat_Presenter> orders);
void Remove_Combat_Screen_Hooks();

class TCombat_Space_Display final : public TCombat_Display {
 public:
  using TEnded_Launcher = std::function<void(std::int32_t planet_id)>;
  // The presenter of the orders' message boxes, question and windows.
  using TOrders_Presenter_Maker = std::function<std::unique_ptr<TCombat_Presenter>()>;
  // Any of them may be null (no drawing, no light, no end dialog, orders
  // that open nothing).
  TCombat_Space_Display(TXDirectX* direct_x, TFrm_Main* form, TEnded_Launcher launch_ended,
                        TOrders_Presenter_Maker make_orders_presenter = nullptr);
  ~TCombat_Space_Display() override;

  // Space combats only; ground combats stay in the background.
  bool Can_Show(bool ground) const override { return !ground; }
  void Clear_Values() override;
  bool Init_Values(const TCombat_Entry& entry) override;
  void Free_Values() override;
  bool Simulated() const override { return m_entry.Simulated; }
  std::int32_t Replay_Log_Id() const override { return m_entry.Replay_Id; }
  void Load_Effect_Textures() override;
  void Free_Combat_Textures() override;
  void Create_Scene(bool ground) override;
  void Destroy_Scene(bool ground) override;
  bool Load_Pieces(const TCombat_Entry& entry) override;
  void Free_Pieces() override;
  void Frame_Move(bool ground) override;
  void Timer_Fired(bool ground, double elapsed_ms) override;
  void Render(bool ground, std::int16_t camera_mode, std::int32_t piece, bool view_only) override;
  void Draw_Overlay(bool ground, TCanvas* canvas, const TCombat_Overlay_Frame& frame) override;
  void Follow_Mouse(std::int32_t piece, float x, float y) override;
  // The simulators' place and planet, as the combat model keeps them.
  std::int32_t Space_Simulator_System() const override;
  std::int32_t Space_Simulator_Sector() const override;
  std::int32_t Ground_Simulator_Planet() const override;
  // Near enough that the whole combat area lies within the view distance.
  float Camera_Distance(bool ground) const override;
  static constexpr float Space_Camera_Distance = 700;

 private:
  void Install_Screen_Hooks();
  TXDirectX* m_direct_x;
  TFrm_Main* m_form;
  TEnded_Launcher m_launch_ended;
  TOrders_Presenter_Maker m_make_orders_presenter;
  TCombat_Entry m_entry;
  bool m_values_open = false, m_scene_open = false, m_hooks_installed = false;
};

class TCombat_Main_Panel final : public TMain_Panel_Combat {
 public:
  bool Has_Pieces() const override;
  bool Takes_Part(std::int32_t empire) const override;
  std::int32_t Space_System() const override;
  std::int32_t Space_Location() const override;
  TPanel_Combat_Clock Clock() const override;
  // The combat overview map, with the camera's outline; the circle of the
  // combat area only in space.
  float Overview_Scale(std::int32_t width, std::int32_t height) const override;
  void Draw_Overview(TXDirectX* direct_x, std::int32_t x, std::int32_t y, bool space,
                     const RECT& outer, const RECT& drawing, std::int32_t sector,
                     std::int32_t system) override;
};

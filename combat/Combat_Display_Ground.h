// The ground combat on the main screen: TCombat_Ground_Display opens the
// combat state for a planet, the ground scene with its light, surface and
// draw list, the ground pieces with their drawn models and the on-screen
// presenter, steps and draws them each frame and closes everything again;
// a ground sector view opens the same scene with only the player's pieces.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "combat_model/Combat_Presenter.h"
#include "game/main/DC_Main_Combat_Display.h"

class TXDirectX;
class TFrm_Main;
class TCargo_Item_List;

// What loading a planet's ground pieces writes into the game: its cargo
// (ground places, facings, the items the pieces bind) and the game's
// random seed. A sector view in which nothing was moved puts them back, so
// that looking changes nothing.
struct TGround_View_Snapshot {
  std::int32_t Planet_Id = 0, Seed = 0;
  std::unique_ptr<TCargo_Item_List> Cargo;
  void Take(std::int32_t planet_id);
  void Restore() const;
};

class TCombat_Ground_Display final : public TCombat_Display {
 public:
  using TEnded_Launcher = std::function<void(std::int32_t planet_id)>;
  using TOrders_Presenter_Maker = std::function<std::unique_ptr<TCombat_Presenter>()>;
  // Any of them may be null (no drawing, no light, no end dialog, orders
  // that open nothing).
  TCombat_Ground_Display(TXDirectX* direct_x, TFrm_Main* form, TEnded_Launcher launch_ended,
                         TOrders_Presenter_Maker make_orders_presenter = nullptr);
  ~TCombat_Ground_Display() override;

  bool Can_Show(bool ground) const override { return ground; }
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
  // The picked piece keeps its height and stays on the map.
  void Follow_Mouse(std::int32_t piece, float x, float y) override;
  // Near enough that the whole battlefield lies within the view distance.
  float Camera_Distance(bool ground) const override;
  static constexpr float Ground_Camera_Distance = 400;

 private:
  TXDirectX* m_direct_x;
  TFrm_Main* m_form;
  TEnded_Launcher m_launch_ended;
  TOrders_Presenter_Maker m_make_orders_presenter;
  TCombat_Entry m_entry;
  TGround_View_Snapshot m_view_snapshot;
  bool m_values_open = false, m_scene_open = false, m_hooks_installed = false;
  bool m_piece_moved = false;
};

// The main screen's combat display: space combats and space sector views
// go to the space display, ground ones to the ground display.
class TCombat_Main_Display final : public TCombat_Display {
 public:
  TCombat_Main_Display(std::unique_ptr<TCombat_Display> space,
                       std::unique_ptr<TCombat_Display> ground);

  void Clear_Values() override;
  bool Init_Values(const TCombat_Entry& entry) override;
  // Both: each frees only what it opened.
  void Free_Values() override;
  bool Can_Show(bool ground) const override { return Of(ground).Can_Show(ground); }
  bool Simulated() const override { return Current().Simulated(); }
  std::int32_t Replay_Log_Id() const override { return Current().Replay_Log_Id(); }
  bool Load_Replay(std::int32_t replay_id) override { return Current().Load_Replay(replay_id); }
  void Load_Effect_Textures() override { Current().Load_Effect_Textures(); }
  void Free_Combat_Textures() override { Current().Free_Combat_Textures(); }
  void Create_Scene(bool ground) override { Of(ground).Create_Scene(ground); }
  void Destroy_Scene(bool ground) override { Of(ground).Destroy_Scene(ground); }
  bool Load_Pieces(const TCombat_Entry& entry) override {
    return Of(entry.Ground).Load_Pieces(entry);
  }
  void Free_Pieces() override;
  float Camera_Distance(bool ground) const override { return Of(ground).Camera_Distance(ground); }
  void Frame_Move(bool ground) override { Of(ground).Frame_Move(ground); }
  void Timer_Fired(bool ground, double elapsed_ms) override {
    Of(ground).Timer_Fired(ground, elapsed_ms);
  }
  void Render(bool ground, std::int16_t camera_mode, std::int32_t piece, bool view_only) override {
    Of(ground).Render(ground, camera_mode, piece, view_only);
  }
  void Draw_Overlay(bool ground, TCanvas* canvas, const TCombat_Overlay_Frame& frame) override {
    Of(ground).Draw_Overlay(ground, canvas, frame);
  }
  void Follow_Mouse(std::int32_t piece, float x, float y) override {
    Current().Follow_Mouse(piece, x, y);
  }
  // The simulators' place and planet, whichever combat was last shown.
  std::int32_t Space_Simulator_System() const override { return m_space->Space_Simulator_System(); }
  std::int32_t Space_Simulator_Sector() const override { return m_space->Space_Simulator_Sector(); }
  std::int32_t Ground_Simulator_Planet() const override {
    return m_space->Ground_Simulator_Planet();
  }
  void Set_Combat_Planet(std::int32_t planet_id) override {
    m_space->Set_Combat_Planet(planet_id);
    m_ground->Set_Combat_Planet(planet_id);
  }

 private:
  TCombat_Display& Of(bool ground) const { return ground ? *m_ground : *m_space; }
  TCombat_Display& Current() const { return Of(m_ground_current); }
  std::unique_ptr<TCombat_Display> m_space, m_ground;
  bool m_ground_current = false;
};

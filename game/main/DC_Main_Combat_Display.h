// The combat side the main screen calls when it shows a space or ground
// combat, its replay or simulation, or a sector view: the global combat
// values, the scene, the pieces and the simulators' places. The screen owns
// one; until the combat display is built the installed one refuses every
// entry, so the screen goes straight back and combats run in the background.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TCanvas;

// What a combat display is entered for.
struct TCombat_Entry {
  std::int32_t System_Id = 0, Sector = 0, Planet_Id = 0;
  bool Sector_View = false, Simulated = false, Ground = false;
  std::int32_t Replay_Id = 0;
};

// Where a combat's 2-D overlay goes on the main screen.
struct TCombat_Overlay_Frame {
  std::int32_t Screen_Width = 0, Screen_Top = 0, Screen_Height = 0;
  std::int32_t Lower_Panel_Top = 0, Upper_Panel_Bottom = 0;
  bool Show_Title = false;
  std::string Title;
  // The width of a text in main font 22.
  std::function<std::int32_t(const std::string&)> Text_Width;
};

class TCombat_Display {
 public:
  virtual ~TCombat_Display() = default;

  // The combat values to their empty state (a new galaxy is being made).
  virtual void Clear_Values() {}
  // The combat values for the entry; false when the combat cannot be set up.
  virtual bool Init_Values(const TCombat_Entry& entry) = 0;
  // Frees what Init_Values made; safe when it failed or never ran.
  virtual void Free_Values() {}
  // Combats of the kind can be shown; the others are fought in the background.
  virtual bool Can_Show(bool /*ground*/) const { return true; }
  // What the current combat was entered for.
  virtual bool Simulated() const { return false; }
  virtual std::int32_t Replay_Log_Id() const { return 0; }
  // A ground combat replay's log read in before its pieces.
  virtual bool Load_Replay(std::int32_t /*replay_id*/) { return true; }
  // The effect pictures the scene uses, after its effects file was read.
  virtual void Load_Effect_Textures() {}
  virtual void Free_Combat_Textures() {}
  // The scene, and the pieces placed in it; false when they cannot be loaded.
  virtual void Create_Scene(bool /*ground*/) {}
  virtual void Destroy_Scene(bool /*ground*/) {}
  virtual bool Load_Pieces(const TCombat_Entry& entry) = 0;
  virtual void Free_Pieces() {}
  // The camera's distance from the scene's centre.
  virtual float Camera_Distance(bool ground) const { return ground ? 1200.0f : 1600.0f; }
  // ---- Each frame while the scene is on screen ----
  virtual void Frame_Move(bool /*ground*/) {}
  virtual void Timer_Fired(bool /*ground*/, double /*elapsed_ms*/) {}
  // The 3-D pass; a sector view passes its picked piece and view only.
  virtual void Render(bool /*ground*/, std::int16_t /*camera_mode*/, std::int32_t /*piece*/,
                      bool /*view_only*/) {}
  // The 2-D pass of a combat mode.
  virtual void Draw_Overlay(bool /*ground*/, TCanvas* /*canvas*/,
                            const TCombat_Overlay_Frame& /*frame*/) {}
  // A sector view's picked piece follows the mouse to the point of the plane.
  virtual void Follow_Mouse(std::int32_t /*piece*/, float /*x*/, float /*y*/) {}
  // Where the space simulator fights and the ground simulator's planet.
  virtual std::int32_t Space_Simulator_System() const { return 0; }
  virtual std::int32_t Space_Simulator_Sector() const { return 0; }
  virtual std::int32_t Ground_Simulator_Planet() const { return 0; }
  // The planet the combat's values name.
  virtual void Set_Combat_Planet(std::int32_t /*planet_id*/) {}
  // The system and sector the simulator window returns to.
  std::int32_t Simulator_Return_System = 0, Simulator_Return_Sector = 0;
};

// The display until the combat display is built: every entry fails.
class TNo_Combat_Display : public TCombat_Display {
 public:
  bool Init_Values(const TCombat_Entry&) override { return false; }
  bool Load_Pieces(const TCombat_Entry&) override { return false; }
};

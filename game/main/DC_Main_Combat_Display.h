// The combat side the main screen calls when it shows a space or ground
// combat, its replay or simulation, or a sector view: the global combat
// values, the scene, the pieces and the simulators' places. The screen owns
// one; until the combat display is built the installed one refuses every
// entry, so the screen goes straight back and combats run in the background.
#pragma once

#include <cstdint>

// What a combat display is entered for.
struct TCombat_Entry {
  std::int32_t System_Id = 0, Sector = 0, Planet_Id = 0;
  bool Sector_View = false, Simulated = false, Ground = false;
  std::int32_t Replay_Id = 0;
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

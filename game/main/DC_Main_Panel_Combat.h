// TMain_Panel_Combat: what the mini-map and the status bar ask of the
// running combat (its overview, overlay switches, ground surface, place,
// participants and clock). The combat installs its own; until then the null
// one answers that no combat runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Display_Types.h"

class TXDirectX;

// The combat clock in its parts.
struct TPanel_Combat_Clock {
  std::int32_t Hours = 0, Minutes = 0, Seconds = 0, Milliseconds = 0;
};

class TMain_Panel_Combat {
 public:
  virtual ~TMain_Panel_Combat() = default;
  // A combat piece list exists.
  virtual bool Has_Pieces() const { return false; }
  // Empire 1..24 takes part in the combat.
  virtual bool Takes_Part(std::int32_t) const { return false; }
  // The space combat's system (0 none) and sector location.
  virtual std::int32_t Space_System() const { return 0; }
  virtual std::int32_t Space_Location() const { return 0; }
  virtual std::string Ground_Planet_Name() const { return {}; }
  // The ground combat's surface type, 0 none.
  virtual std::int32_t Ground_Surface_Type() const { return 0; }
  virtual TPanel_Combat_Clock Clock() const { return {}; }
  // Pixels per combat-plane unit for an overview area of that size; 0 or
  // less while no combat can be shown.
  virtual float Overview_Scale(std::int32_t, std::int32_t) const { return 0; }
  // The overview of the running combat at (x, y) inside the overview area.
  virtual void Draw_Overview(TXDirectX*, std::int32_t, std::int32_t, bool, const RECT&, const RECT&,
                             std::int32_t, std::int32_t) {}
  // Flips overlay switch 1..5 of the combat view.
  virtual void Toggle_View_Switch(std::int32_t) {}
};

// The installed combat (the null one while none is).
TMain_Panel_Combat& Main_Panel_Combat();
// Installs a combat (null: the null one again); answers the one it replaces.
std::unique_ptr<TMain_Panel_Combat> Set_Main_Panel_Combat(
    std::unique_ptr<TMain_Panel_Combat> combat);

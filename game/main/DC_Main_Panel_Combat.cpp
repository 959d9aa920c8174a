// The installed combat of the main screen's panels.
#include "game/main/DC_Main_Panel_Combat.h"

namespace {

// Owns the one installed combat, created on first use and never left null, so Main_Panel_Combat
// can dereference it unchecked.
std::unique_ptr<TMain_Panel_Combat>& Installed_Panel_Combat() {
  static std::unique_ptr<TMain_Panel_Combat> combat = std::make_unique<TMain_Panel_Combat>();
  return combat;
}

}  // namespace

TMain_Panel_Combat& Main_Panel_Combat() {
  return *Installed_Panel_Combat();
}

std::unique_ptr<TMain_Panel_Combat> Set_Main_Panel_Combat(
    std::unique_ptr<TMain_Panel_Combat> combat) {
  if (!combat) combat = std::make_unique<TMain_Panel_Combat>();
  // Leaves the replaced combat in the parameter, and its ownership passes to the caller.
  std::swap(combat, Installed_Panel_Combat());
  return combat;
}

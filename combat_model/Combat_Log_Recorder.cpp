// The maker of the live combats' log recorder.
#include "combat_model/Combat_Log_Recorder.h"

namespace {

// The maker sits in a function-local static, built on first use. Until one is set it is empty, and
// Make_Combat_Log answers null, so no combat is recorded.
TCombat_Log_Maker& Installed_Combat_Log_Maker() {
  static TCombat_Log_Maker maker;
  return maker;
}

}  // namespace

TCombat_Log_Maker Set_Combat_Log_Maker(TCombat_Log_Maker maker) {
  TCombat_Log_Maker old = std::move(Installed_Combat_Log_Maker());
  Installed_Combat_Log_Maker() = std::move(maker);
  return old;
}

std::unique_ptr<TCombat_Log_Recorder> Make_Combat_Log() {
  const TCombat_Log_Maker& maker = Installed_Combat_Log_Maker();
  return maker ? maker() : nullptr;
}

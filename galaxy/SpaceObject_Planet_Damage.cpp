// A planet under fire: the damage type's effects, the colony's shields, the
// hit handed to the colony cargo or to one carried unit, the loss or capture
// of the colony, and the
// colony's structure, damage and stratagems as the planet reports them.

#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "core/GameStringUtilities.h"
#include "empire/CargoItem.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/PlanetOwner_Support.h"
#include "galaxy/SpaceObj_Cargo_Hit.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "rules/Main_Strings_Sections.h"

namespace {

TEmpire* Empire_Numbered(std::uint16_t n) {
  return Empire_List ? Empire_List->Get_Empire(n) : nullptr;
}

// What the shields let through of an amount: a type stopped by shields
// nothing; otherwise the share that skips the shields, plus what the
// shields cannot absorb scaled back to full strength. The shields lose what
// they absorb (whole points).
double Through_Shields(const TDamage_Type& type, int armour_level, double amount, float& shields) {
  if (type.Stopped_By_Shields) return 0;
  float percent = 100, skip = 0;
  type.Get_Shield_Values(armour_level, percent, skip);
  if (percent <= 0) return amount;
  const double skipped = amount * skip / 100;
  const double absorbed = (amount - skipped) * percent / 100;
  double left = 0;
  if (shields > absorbed) {
    shields -= static_cast<float>(std::trunc(absorbed));
  } else {
    left = absorbed - shields;
    shields = 0;
  }
  return left * 100 / percent + skipped;
}

}  // namespace

std::int32_t TPlanet::Get_Maximum_Structure() const {
  return m_colony ? m_colony->Cargo.Get_Total_Max_Structure() : 0;
}

std::int32_t TPlanet::Get_Damage() const {
  return m_colony ? m_colony->Cargo.Get_Total_Damage() : 0;
}

TStratagem* TPlanet::Get_Stratagem_Record(bool first) {
  TEmpire* owner = Empire_Numbered(Get_Owner_Empire());
  if (!owner) return nullptr;
  const std::uint16_t id = first ? owner->Strategy_3 : owner->Strategy_4;
  return id == 0 ? nullptr : owner->Get_Stratagems().Get_Stratagem_By_Id(id);
}

std::string TPlanet::Get_Stratagem_Name() const {
  const TStratagem* stratagem = const_cast<TPlanet*>(this)->Get_Stratagem_Record(true);
  return stratagem ? stratagem->Name : Colony_Rules::Text(Sec::DC_Dlg_Design_Create, 37);
}

void TPlanet::m_damage_colony(const TDamage_Type& type, const TDamage_Arguments& damage,
                              bool& hit) {
  float amount = static_cast<float>(damage.Amount);
  if (type.Apply_Effects(Damage_Target::Space_Object, this, nullptr, amount)) {
    hit = true;
    return;
  }
  if (!m_colony) return;
  double left = damage.Amount * type.Get_Vehicle_Type_Percent(Get_Combat_Class()) / 100;
  if (m_colony->Shields > 0) {
    left = Through_Shields(type, Get_Armor_Level(), left, m_colony->Shields);
    if (!type.Stopped_By_Shields) hit = true;
  }
  TCargo_Hit cargo_hit = Cargo_Hit_For(*this, damage, static_cast<float>(std::trunc(left)));
  m_colony->Cargo.Apply_Damage(cargo_hit);
  hit = hit || cargo_hit.Hit;
  Remove_Colony_If_Empty();
}

bool TPlanet::Apply_Damage(const TDamage_Arguments& damage, bool& hit) {
  hit = false;
  if (damage.Amount <= 0) return false;
  const std::uint16_t owner = Get_Owner_Empire();
  const std::string colony_type = m_colony ? m_colony->Colony_Type : std::string();
  if (const TDamage_Type* type = Cargo_Damage_Type(damage.Damage_Type))
    m_damage_colony(*type, damage, hit);
  if (damage.Recalculate) Recalculate_Values();
  bool lost = true;
  if (m_colony) {
    lost = !m_colony->Cargo.Has_Cargo_Besides_Supplies_Ordnance();
    const std::uint16_t taker = m_colony->Cargo.Get_Sole_Ground_Troop_Owner();
    if (taker != 0 && taker != m_colony->Owner) Transfer_Colony(taker, true);
  }
  if (!lost) return false;
  if (TEmpire* empire = Empire_Numbered(owner); empire && !damage.Quiet) {
    const bool capital =
        Compare_Text_No_Case(colony_type, Colony_Rules::Text(Sec::SpaceObject_Planet, 5)) == 0;
    empire->Get_Happiness().Add_Event(capital ? 1 : 2, 1, System, Sector);
  }
  if (damage.Registry && m_colony) Remove_Colony();
  return true;
}

bool TPlanet::Damage_Cargo(TCombat_Draw_Object* payload, const TDamage_Arguments& damage,
                           bool& hit) {
  hit = false;
  if (!m_colony || !payload) return false;
  TCargo_Hit cargo_hit =
      Cargo_Hit_For(*this, damage, static_cast<float>(std::trunc(damage.Amount)));
  const bool destroyed = m_colony->Cargo.Damage_Unit_Item(payload->Cargo_Item_Id, cargo_hit);
  hit = cargo_hit.Hit;
  if (damage.Recalculate) Recalculate_Values();
  return destroyed;
}

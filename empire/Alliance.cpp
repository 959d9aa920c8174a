// Alliances and the game-wide list of them.

#include "empire/Alliance.h"

#include <algorithm>

#include "core/Global.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"

std::unique_ptr<TAlliance_List> Alliance_List;

void TAlliance_Obj::Add_Member(std::uint16_t empire) {
  if (!Is_Member(empire)) Members.push_back({empire, Current_Game_Date, 0});
}

bool TAlliance_Obj::Is_Member(std::uint16_t empire) const {
  return std::any_of(Members.begin(), Members.end(),
                     [empire](const TAlliance_Member& m) { return m.Empire_Id == empire; });
}

bool TAlliance_Obj::Member_Knows_System(std::int32_t system_id) const {
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  return system && std::any_of(Members.begin(), Members.end(), [system](const TAlliance_Member& m) {
           return Empire_List && Empire_List->Get_Empire(m.Empire_Id) &&
                  system->Is_Explored_By_Player(m.Empire_Id);
         });
}

TAlliance_Obj* TAlliance_List::Get_Alliance(int id) const {
  return id >= 1 && id <= Count() ? m_slots[id - 1].get() : nullptr;
}

int TAlliance_List::Add_Alliance(const TAlliance_Obj& alliance) {
  auto hole = std::find(m_slots.rbegin(), m_slots.rend(), nullptr);
  std::unique_ptr<TAlliance_Obj>& slot = hole != m_slots.rend() ? *hole : m_slots.emplace_back();
  slot = std::make_unique<TAlliance_Obj>(alliance);
  slot->Id = static_cast<std::uint16_t>(&slot - m_slots.data() + 1);
  slot->Founding_Date = Current_Game_Date;
  return slot->Id;
}

// The engine answers a step shares among its ships.

#include "galaxy/SpaceObject_Ship_Engines.h"

#include <algorithm>

#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_ShipComponent.h"

namespace {

// Thrust itself, its lowest bonus and its bonus by key.
constexpr std::uint16_t Ability_Thrust = 72, Ability_Bonus_Lowest = 73, Ability_Bonus_Keyed = 71;

// The innermost open answers, null while none are open. Gives_Thrust is static and finds them only
// through this pointer.
TEngine_Answers* Open_Answers = nullptr;

bool Ask(TShip_Component& data, const TVehicle_Comp_Rec& record, std::uint16_t empire) {
  return data.Abilities.Has_Positive_Total_Lowest_Or_Key_Sum(
      empire, Ability_Thrust, Ability_Bonus_Lowest, Ability_Bonus_Keyed, record.Level);
}

}  // namespace

// Opening inside an open step hides the outer answers until this object ends. The objects must
// therefore end in the reverse order of their making, as locals in nested scopes do.
TEngine_Answers::TEngine_Answers() : m_outer(Open_Answers) {
  Open_Answers = this;
}

TEngine_Answers::~TEngine_Answers() {
  Open_Answers = m_outer;
}

bool TEngine_Answers::Gives_Thrust(const TVehicle_Design& design, std::int32_t n,
                                   const TVehicle_Comp_Rec& record, std::uint16_t empire) {
  TShip_Component* data = record.Get_Definition();
  if (!data) return false;
  if (!Open_Answers) return Ask(*data, record, empire);
  // The reference stays valid through the next line, because m_component_answer changes only
  // m_components and not the vectors this answer lives in.
  TAnswer& answer = Open_Answers->m_answer(design, n, empire);
  if (answer == TAnswer::Unknown) answer = Open_Answers->m_component_answer(*data, record, empire);
  return answer == TAnswer::Ask ? Ask(*data, record, empire) : answer == TAnswer::Yes;
}

TEngine_Answers::TAnswer& TEngine_Answers::m_answer(const TVehicle_Design& design, std::int32_t n,
                                                    std::uint16_t empire) {
  // A ship asks about its components one after another: the last design
  // asked about is most often the one asked again.
  const auto is_asked = [&](const TDesign_Answers& d) {
    return d.Design == &design && d.Empire == empire;
  };
  // The size check also covers the first call, when m_designs is still empty and m_last is 0.
  if (m_last >= m_designs.size() || !is_asked(m_designs[m_last])) {
    auto found = std::find_if(m_designs.begin(), m_designs.end(), is_asked);
    if (found == m_designs.end()) {
      const auto count = static_cast<std::size_t>(design.Get_Components().Count());
      found = m_designs.insert(m_designs.end(),
                               {&design, empire, std::vector(count, TAnswer::Unknown)});
    }
    // Kept as an index, since a later insert can move the elements and would leave a pointer
    // dangling.
    m_last = static_cast<std::size_t>(found - m_designs.begin());
  }
  std::vector<TAnswer>& components = m_designs[m_last].Components;
  // Makes room when n lies beyond the count taken at the first question; n must be at least 1.
  if (components.size() < static_cast<std::size_t>(n)) components.resize(n, TAnswer::Unknown);
  return components[n - 1];
}

TEngine_Answers::TAnswer TEngine_Answers::m_component_answer(TShip_Component& data,
                                                             const TVehicle_Comp_Rec& record,
                                                             std::uint16_t empire) {
  const auto [found, added] =
      m_components.try_emplace({&data, record.Level, empire}, TAnswer::Unknown);
  // Runs once per component, level and empire. Whether gathering acts is tested before asking, so
  // an acting component is not asked here and Gives_Thrust asks it exactly once per call.
  if (added)
    found->second = !data.Abilities.Collects_Without_Effects() ? TAnswer::Ask
                    : Ask(data, record, empire)                ? TAnswer::Yes
                                                               : TAnswer::No;
  return found->second;
}

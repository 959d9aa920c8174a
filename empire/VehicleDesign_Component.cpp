#include "empire/VehicleDesign_Component.h"

#include "core/GameStringUtilities.h"

void TVehicle_Comp_Rec::Setup(std::int32_t component_id, std::int32_t level,
                              const TVehicle_Design* design, std::uint16_t owner,
                              std::int32_t enhancement_level, std::int32_t enhancement_id) {
  *this = TVehicle_Comp_Rec();
  Component_Number = component_id;
  Component_Level = level;
  Owner = design;
  Empire_Id = owner;
  Enhancement_Level = enhancement_level;
  Enhancement_Number = enhancement_id;
  const TShip_Component* definition = Get_Definition();
  if (!definition) return;
  Structure = definition->Evaluate_Structure(*this);
  Space_Taken = definition->Evaluate_Size(*this);
  Calculated_Abilities = definition->Abilities.Calculate_Abilities(owner, level);
}

void TVehicle_Comp_Rec::Collect_Abilities(const TAbility_Query& query) const {
  if (const TShip_Component* definition = Get_Definition())
    definition->Abilities.Collect_Calculated_Abilities(query, Calculated_Abilities);
}

TVehicle_Comp_Rec* TVehicle_Design_Component_List::Get_Component(std::int32_t index) const {
  return index >= 1 && index <= Count() ? m_records[index - 1].get() : nullptr;
}

void TVehicle_Design_Component_List::Add_Component_Copy(const TVehicle_Comp_Rec& record) {
  m_records.push_back(std::make_unique<TVehicle_Comp_Rec>(record));
}

bool TVehicle_Design_Component_List::Has_Component_With_Tag(const std::string& tag) const {
  for (const auto& record : m_records)
    if (const TShip_Component* definition = record ? record->Get_Definition() : nullptr)
      if (definition->Has_Tag(tag)) return true;
  return false;
}

std::int32_t TVehicle_Design_Component_List::Count_Components_Named(const std::string& name) const {
  std::int32_t count = 0;
  for (const auto& record : m_records)
    if (const TShip_Component* definition = record ? record->Get_Definition() : nullptr)
      if (Compare_Text_No_Case(definition->Name, name) == 0) ++count;
  return count;
}

std::int32_t TVehicle_Design_Component_List::Get_Size_With_Ability(
    std::uint16_t type, const std::string& amount_text, std::int32_t amount_number) const {
  std::int32_t size = 0;
  for (const auto& record : m_records) {
    TShip_Component* definition = record ? record->Get_Definition() : nullptr;
    if (!definition) continue;
    TAbilities_Inherent& abilities = definition->Abilities;
    const std::uint16_t empire = record->Empire_Id;
    const std::int32_t level = record->Component_Level;
    bool has = false;
    if (amount_text.empty() && amount_number == 0)
      has = abilities.Has_Ability(empire, type);
    else if (amount_number != 0)
      has = abilities.Has_Ability_With_Amount_1(empire, type, amount_number, level);
    else
      has = abilities.Has_Ability_With_Amount_1_Text(empire, type, amount_text, level);
    if (has) size += record->Space_Taken;
  }
  return size;
}

#include "empire/VehicleDesign.h"

#include "gamedata/Datafile_VehicleSize.h"

TVehicle_Design::TVehicle_Design() = default;

void TVehicle_Design::Set_Vehicle_Size(std::uint16_t size_id, std::uint16_t level) {
  Vehicle_Size_Id = size_id;
  Vehicle_Size_Level = level;
  const TVehicle_Size* size = Get_Vehicle_Size(size_id);
  Total_Tonnage_Space = size ? size->Evaluate_Design_Formula(Empire_Id, level) : 0;
}

void TVehicle_Design::Set_Seen_Turn(std::uint16_t empire, std::int32_t turn) {
  if (empire < 1 || empire >= Seen_Turns.size() || Seen_Turns[empire] == turn) return;
  Seen_Turns[empire] = turn;
  Changed = true;
}

TVehicle_Comp_Rec* TVehicle_Design::Get_Component(std::int32_t index) {
  TVehicle_Comp_Rec* record = m_components.Get_Component(index);
  if (record) {
    record->Set_Empire_Id(Empire_Id);
    record->Set_Design(this);
  }
  return record;
}

void TVehicle_Design::Collect_Hull_Abilities(const TAbility_Query& query) {
  if (TVehicle_Size* size = Get_Vehicle_Size(Vehicle_Size_Id)) {
    TAbility_Query sized = query;
    sized.Context_Value = Vehicle_Size_Level;
    size->Abilities.Collect_Abilities(sized);
  }
  m_inherent_abilities.Collect_Abilities(query);
}

void TDesign_Abilities::Collect_Abilities(const TAbility_Query& query) {
  m_design.Collect_Hull_Abilities(query);
  TAbility_Query own = query;
  for (std::int32_t n = 1; n <= m_design.Get_Components().Count(); ++n)
    if (const TVehicle_Comp_Rec* record = m_design.Get_Component(n)) {
      own.Context_Value = record->Component_Level;
      record->Collect_Abilities(own);
    }
}

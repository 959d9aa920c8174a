// The names of the system kinds and the sums of colony totals and surveys.

#include "galaxy/SolarSystemTypes.h"

#include "rules/Datafile_Main_Strings.h"

// Uses the kind itself as the text's number within its section of the string table. The table
// pointer is tested as well, so a call made while no table exists yields an empty string.
std::string Get_System_Kind_Name(int kind) {
  if (kind < 1 || kind > System_Kind_Count || !Main_Strings) return {};
  return Main_Strings->Get_Text(Sec::SolarSystemTypes, kind);
}

void Clear_Colony_Totals(TColony_Totals_Rec& record) {
  // Player goes back to 0 too, and adding never copies it from a source, so set it again after
  // clearing.
  record = TColony_Totals_Rec();
}

void Add_Colony_Totals(TColony_Totals_Rec& target, const TColony_Totals_Rec& source) {
  target.Systems_With_Colonies += source.Systems_With_Colonies;
  target.Colonies += source.Colonies;
  target.Colonies_With_Enemy += source.Colonies_With_Enemy;
  target.Races += source.Races;
  target.Population += source.Population;
  for (std::size_t i = 0; i < 3; ++i) {
    target.Resource_Bonus[i] += source.Resource_Bonus[i];
    target.Facility_Resources[i] += source.Facility_Resources[i];
  }
  for (std::size_t i = 0; i < target.Production.size(); ++i)
    target.Production[i] += source.Production[i];
  target.System_Ability = target.System_Ability || source.System_Ability;
  target.Facility_Count += source.Facility_Count;
  target.Facility_Amount += source.Facility_Amount;
  // A system number cannot be summed, so a caller that wants the leading system of the sum must
  // fill it in after the last addition.
  target.Main_System = 0;
  target.Reserved = 0;
}

void Clear_Planet_Survey(TPlanet_Survey_Rec& record) {
  record = TPlanet_Survey_Rec();
}

void Add_Planet_Survey(TPlanet_Survey_Rec& target, const TPlanet_Survey_Rec& source) {
  for (int n = 1; n <= Survey_Count_Last; ++n) target.Counts[n] += source.Counts[n];
}

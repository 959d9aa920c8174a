#include "empire/Empire_Happiness.h"

void TEmpire_Happiness::Add_Event(std::uint8_t kind, std::uint16_t value, std::int32_t system,
                                  std::int32_t sector) {
  if (Count_Events() >= Most_Pending_Events) return;
  Event_Kinds.Add(kind);
  Event_Values.Add(value);
  Event_Systems.Add(system);
  Event_Sectors.Add(sector);
}

void TEmpire_Happiness::Clear() {
  Event_Kinds.Clear();
  Event_Values.Clear();
  Event_Systems.Clear();
  Event_Sectors.Clear();
}

void TEmpire_Happiness::Assign(const TEmpire_Happiness& other) {
  Event_Kinds.Assign(other.Event_Kinds);
  Event_Values.Assign(other.Event_Values);
  Event_Systems.Assign(other.Event_Systems);
  Event_Sectors.Assign(other.Event_Sectors);
}

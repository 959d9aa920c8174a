#include "empire/Empire_Knowledge.h"

#include <algorithm>

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/Empire_Checks.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"

std::uint16_t TEmpire_Knowledge::Get_Empire_Id() const {
  return m_empire.Id;
}

void TEmpire_Knowledge::Reset() {
  Entries.clear();
  Uncertainty.fill(100);
  Uncertainty[0] = 0;
}

void TEmpire_Knowledge::Size_Entries(int count) {
  TKnown_Empire empty;
  empty.Tech_Estimates.assign(static_cast<std::size_t>(Tech_Area_Count), 0);
  empty.Size_Estimates.assign(static_cast<std::size_t>(Vehicle_Size_Count), 0);
  Entries.assign(static_cast<std::size_t>(std::max(count, 0)), empty);
}

void TEmpire_Knowledge::Assign(const TEmpire_Knowledge& source) {
  Uncertainty = source.Uncertainty;
  Entries = source.Entries;
}

bool TEmpire_Knowledge::Save(TWriter& writer) const {
  Stream_Write_Word(writer, Knowledge_Empire_Count);
  for (int n = 1; n <= Knowledge_Empire_Count; ++n) Stream_Write_Word(writer, Uncertainty[n]);
  return true;
}

bool TEmpire_Knowledge::Load(TReader& reader) {
  Reset();
  if (!File_Version_At_Least("0.79")) return true;
  const int count = File_Version_At_Least("0.82")
                        ? Read_Word_Count(reader, Knowledge_Empire_Count, 2)
                        : Knowledge_Empire_Count;
  for (int n = 1; n <= count; ++n) Uncertainty[n] = Stream_Read_Word(reader);
  return true;
}

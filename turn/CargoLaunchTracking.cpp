// The cargo launch tracking: its three lists and their saved form.
#include "turn/CargoLaunch.h"

#include "core/Value_Streams.h"

// Keeps three integer lists that are emptied together and saved in one fixed order, which loading
// must repeat exactly.
std::unique_ptr<TCargo_Launch_Tracking> Cargo_Launch_Tracking;

void TCargo_Launch_Tracking::Clear() {
  m_places.Clear();
  m_unit_types.Clear();
  m_counts.Clear();
}

bool TCargo_Launch_Tracking::Save_To_Stream(TWriter& writer) const {
  return Stream_Write_Longint_List(writer, m_places) &&
         Stream_Write_Longint_List(writer, m_unit_types) &&
         Stream_Write_Longint_List(writer, m_counts);
}

bool TCargo_Launch_Tracking::Load_From_Stream(TReader& reader) {
  // The chain stops at the first list that fails, so after false the earlier lists already hold
  // loaded values.
  return Stream_Read_Longint_List(reader, m_places) &&
         Stream_Read_Longint_List(reader, m_unit_types) &&
         Stream_Read_Longint_List(reader, m_counts);
}

// The external-events script and the event counters.

#include "script/ExternalEvents.h"

#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "script/Script_File_Execution.h"

std::unique_ptr<TExternal_Events_Execution> External_Events;

bool TExternal_Events_Execution::Execute_Events_Script() const {
  if (!Path_Settings) return false;
  return Execute_Script_File(
      Path_Settings->Get_Game_File("data\\", "script_main_externalevents.csf"), 0);
}

void TExternal_Events_Execution::Set_Event_Counter(std::int32_t n, std::int32_t value) {
  // The upper limit also bounds the padding loop below. With two counters, setting counter 5 to 9
  // adds zeros at 3, 4 and 5, then writes 9 over the last.
  if (n <= 0 || n > Counter_Maximum) return;
  while (m_counters.Count() < n) m_counters.Add(0);
  m_counters.Set_Item(n, value);
}

std::int32_t TExternal_Events_Execution::Get_Event_Counter(std::int32_t n) const {
  // Reading does not lengthen the list, so a counter that was not set reads as 0 without being
  // created.
  if (n <= 0 || n > m_counters.Count()) return 0;
  return m_counters.Get_Item(n);
}

bool TExternal_Events_Execution::Save_To_Stream(TWriter& writer) const {
  return Stream_Write_Longint_List(writer, m_counters);
}

bool TExternal_Events_Execution::Load_From_Stream(TReader& reader) {
  return Stream_Read_Longint_List(reader, m_counters);
}

#include "empire/Empire_PendingMessages.h"

#include "core/Value_Streams.h"

bool TEmpire_PendingMessages::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, Count());
  return true;
}

bool TEmpire_PendingMessages::Load_From_Stream(TReader& reader) {
  return Stream_Read_Longint(reader) <= 0;
}

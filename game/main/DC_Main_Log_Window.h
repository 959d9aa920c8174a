// The main screen's table entries for the event log window and its combat
// details dialog.
#pragma once

#include <cstdint>

class TDC_Main;

// Registers "Dlg Log": it closes with an action and a value (a combat id),
// which it answers as its answer and first value; and "Dlg Combat Details",
// opened with a log entry id and a combat id.
void Register_Log_Window();
// What the main screen does when the log has closed with the action and
// value: replays a combat or opens the window of an entry's subject, told
// that the log opened it.
void Act_On_Log_Closed(TDC_Main& screen, std::int32_t action, std::int32_t value);

// The main screen's table entry for the construction queue set window.
#pragma once

// Registers "Dlg Construction Queue Set": opened with an object id as its
// first value, it edits that object's construction queue.
void Register_Construction_Queue_Set_Window();

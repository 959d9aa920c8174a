// The main screen's table entries for the design editor and its hull and
// name choosers.
#pragma once

// Registers "Dlg Design Create", opened with the values (1, vehicle type,
// hull, hull level) for a new design or (2, design id, upgrade, keep
// history, blank name) for a stored one, and answering its close result
// (1 OK); "Dlg Select Vehicle Size", opened with a vehicle type (0 all) and
// answering 2 on OK with the hull and its level as values 1 and 2; and "Dlg
// Select Vehicle Name", answering 2 on OK with the name as its first text.
void Register_Design_Windows();

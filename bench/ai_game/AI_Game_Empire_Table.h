#pragma once

// The table of the empires as the game left them, printed after the turns.

// One row per empire of the game in memory; reads the game and changes
// nothing in it.
void Print_Empire_Table();

// The hooks that put the battlefield's structures into the ground pieces.
#pragma once

// Puts the ground scene's mountains, buildings and marks into the ground
// pieces: the surface map's maker with the combat's models and the mark
// list of the scene while it exists.

// Installs the maker and the mark adder; a ground combat's opening calls
// it before its scene is made. Installing twice is harmless.
void Install_Ground_Structure_Hooks();

// The battlefield's model classes (mountains and buildings), read while the
// ground scene is made and kept until it is destroyed.
void Load_Ground_Surface_Model_Classes();
void Free_Ground_Surface_Model_Classes();

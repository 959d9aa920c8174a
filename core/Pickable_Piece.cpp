// The pieces of the running combat as the drawing helper picks them.

#include "core/Pickable_Piece.h"

const TPickable_Piece_List* Combat_Pickable_Pieces = nullptr;

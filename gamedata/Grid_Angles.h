// Headings on the system view's grid, as the view turns its objects.
#pragma once

#include "core/Plane_Geometry.h"

// The heading turned toward the wanted one by at most rate, the shorter way
// round; the wanted heading itself once it is within the rate.
float Turned_Heading(float present, float wanted, double rate);

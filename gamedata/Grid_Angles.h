#pragma once

// Headings on the system view's grid, as the view turns its objects.

// The heading in radians (0 to 2 pi) from the first point to the second.
double Angle_To_Point(float x1, float y1, float x2, float y2);
// The heading turned toward the wanted one by at most rate, the shorter way
// round; the wanted heading itself once it is within the rate.
float Turned_Heading(float present, float wanted, double rate);

// Plane geometry shared by galaxy generation, the placed models and the
// drawing helper: the heading from one point to another, the distance of two
// points, the point at an angle and distance, and angles kept in one turn.
#pragma once

// The heading in radians from the first point to the second: +x gives 3 pi/2,
// +y 2 pi, -x pi/2, -y pi and equal points 3 pi/2.
double Angle_To_Point(float x1, float y1, float x2, float y2);

// The straight-line distance of the two points.
float Distance_2D(float x1, float y1, float x2, float y2);

// The offset of the point at the angle (radians; brought into 0..2 pi first)
// and the distance: angle 0 gives (0, -radius) and pi/2 gives (-radius, 0).
void Point_At_Angle(double& x, double& y, double angle, double radius);

// The angle brought into [0, 2 pi); an angle there already is kept as it is,
// one that is no number becomes 0.
float Wrap_Angle(float angle);

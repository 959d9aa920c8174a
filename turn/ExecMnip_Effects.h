#pragma once

// The change a stellar manipulation makes to the galaxy. A screen that
// animates manipulations applies it when the animation ends; without one
// the manipulation applies it as soon as it starts.

struct TManipulation_Start;

// Applies the manipulation's change: the performer (when it still exists)
// pays its supplies, the galaxy changes, and every empire present in the
// system hears of it. Kind 4 (dispersing a storm) is carried; the other
// kinds change nothing yet.
void Apply_Manipulation_Effect(const TManipulation_Start& start);

// The fleet's layout, camera, headings and the blink and animation steps
// both draws of the models benchmark share.
#include "bench/models/Models_Fleet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Works out by plain arithmetic, with no random numbers, where ships stand, how they turn and what
// the camera sees, so repeated runs get the same scene. The largest kind's radius sets both the
// grid spacing and the camera's margin, so the two grow together. The blink and animation steps
// keep their state in small structs that the caller advances.
constexpr float Fleet_Spacing_Radii = 2.5f;
constexpr float Fleet_Turn_Per_Frame = 0.01f;
constexpr float Fleet_View_Margin = 1.15f;
constexpr float Fleet_Camera_Drop = 0.35f;  // below the centre, per unit of distance

// Starts at 1, so empty or tiny kinds still give a usable spacing.
float Fleet_Largest_Radius(const std::vector<TFleet_Ship_Kind>& kinds) {
  float largest = 1;
  for (const TFleet_Ship_Kind& kind : kinds) largest = std::max(largest, kind.Radius);
  return largest;
}

// Aims at a 4:3 grid: 10 ships give sqrt(13.3), rounded up to 4 columns, and so 3 rows.
int Fleet_Columns(int count) {
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 4.0 / 3.0))));
}

}  // namespace

std::vector<TFleet_Place> Fleet_Places(int count, const std::vector<TFleet_Ship_Kind>& kinds) {
  const float spacing = Fleet_Spacing_Radii * Fleet_Largest_Radius(kinds);
  const int columns = Fleet_Columns(count);
  std::vector<TFleet_Place> places;
  for (int i = 0; i < count; ++i) {
    TFleet_Place place;
    place.Kind = kinds.empty() ? 0 : i % static_cast<int>(kinds.size());
    place.Position = {(i % columns) * spacing, (i / columns) * spacing, 0};
    place.Start_Heading = 0.1f + std::fmod(i * 0.7f, 6.0f);
    // Spreads the starts over 0 to 1999: ship 1 gets 137, ship 15 gets 55.
    place.Start_Ms = static_cast<float>((i * 137) % 2000);
    places.push_back(place);
  }
  return places;
}

TFleet_Camera Fleet_Camera(const std::vector<TFleet_Place>& places,
                           const std::vector<TFleet_Ship_Kind>& kinds, float aspect) {
  D3DVECTOR low{0, 0, 0}, high{0, 0, 0};
  for (const TFleet_Place& p : places) {
    low = {std::min(low.x, p.Position.x), std::min(low.y, p.Position.y), 0};
    high = {std::max(high.x, p.Position.x), std::max(high.y, p.Position.y), 0};
  }
  const float margin = 2 * Fleet_Largest_Radius(kinds);
  const float width = high.x - low.x + margin, height = high.y - low.y + margin;
  // Aspect is height over width, so width * aspect is the height that the width calls for. Ten
  // ships of radius 8.4 span 79.8 by 58.8; at 0.75 the width needs 59.85 and wins, giving a
  // distance of about 83.
  const float distance = Fleet_View_Margin * 0.5f * std::max(height, width * aspect) /
                         std::tan(Fleet_Field_Of_View / 2);
  TFleet_Camera camera;
  camera.At = {(low.x + high.x) / 2, (low.y + high.y) / 2, 0};
  camera.Eye = {camera.At.x, camera.At.y - Fleet_Camera_Drop * distance, -distance};
  camera.Up = {0, 1, 0};
  camera.Far_Plane = std::max(2000.0f, 3 * distance);
  return camera;
}

float Fleet_Heading(const TFleet_Place& place, int frame) {
  const float turn = 2 * std::numbers::pi_v<float>;
  // Wrapping 0.1 short of a full turn and adding 0.05 keeps the result off both 0 and a full turn.
  return 0.05f + std::fmod(place.Start_Heading + frame * Fleet_Turn_Per_Frame, turn - 0.1f);
}

D3DVECTOR Fleet_Sprite_Offset(const TFleet_Ship_Kind& kind) {
  return {0.8f * kind.Radius, 0.3f * kind.Radius, -0.5f};
}

float Fleet_Sprite_Size(const TFleet_Ship_Kind& kind) {
  return kind.Radius;
}

// The limit must be exceeded and the excess is dropped: in steps of 50 the light comes on at 1550.
// One step switches at most once.
void TFleet_Blink::Step(float scaled_ms) {
  Time += scaled_ms;
  if (On && Time > Fleet_Blink_On_Ms) {
    On = false;
    Time = 0;
  } else if (!On && Time > Fleet_Blink_Off_Ms) {
    On = true;
    Time = 0;
  }
}

// A rate of 0 or less holds the frame; a long step still moves on by one frame only.
void TFleet_Animation::Step(float scaled_ms, float rate, int frame_count) {
  if (rate <= 0) return;
  Time += scaled_ms;
  if (Time <= rate) return;
  Time = 0;
  if (++Frame > frame_count) Frame = 1;
}

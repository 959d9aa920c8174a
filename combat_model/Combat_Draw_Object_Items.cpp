// The piece's draw items: their blocks in order (warp effect, effect
// marker, each model with its own effect items, name and value labels,
// range circle, target markers and lines, own marker, movement line and
// marker), each item's distance from the camera, its culling and its
// drawing through the presenter, and the label points.
#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Indexes into Combat_Show_Overlay; each of the Shown tests further down reads one of them.
constexpr std::size_t Items_Overlay_Moves = 1, Items_Overlay_Ranges = 2, Items_Overlay_Targets = 3,
                      Items_Overlay_Values = 4, Items_Overlay_Names = 5;
// Shields, armor and hull. Count_Draw_Items and Locate_Draw_Item both take the size of the value
// block from here, and Draw_Label_Item handles the numbers 1 to 3, so a fourth label needs a
// change there too.
constexpr std::int32_t Items_Value_Labels = 3;
// Serves as both the full duration and the starting time left, in milliseconds, when target or
// move lines are switched on for a while.
constexpr std::int32_t Items_Command_Line_Ms = 2000;
// Used as the drawn size of a label and also as the radius of the sphere that decides whether the
// label is in view.
constexpr float Items_Label_Size = 20;
constexpr std::uint32_t Items_White = 0xFFFFFF, Items_Blue = 0x0000FF, Items_Red = 0xFF0000,
                        Items_Green = 0x00FF00;
// The value labels take consecutive texts: number 1 reads text 30, number 2 text 31 and number 3
// text 32.
constexpr int Items_First_Value_Text = 30;
// Heights of the flat overlays in space and on the ground.
constexpr float Items_Space_Circle_Z = 9.0f, Items_Space_Point_Z = 8.9f;
// On the ground as in space, circles and points lie at slightly different heights, so a range
// circle and a marker at the same place do not share a plane.
constexpr float Items_Ground_Circle_Z = -0.1f, Items_Ground_Point_Z = -0.15f;
// Markers of the scene: range circle, own position, target, destination.
constexpr std::size_t Items_Range_Marker = 1, Items_Own_Marker = 2, Items_Target_Marker = 3,
                      Items_Move_Marker = 4;

float Items_Distance(const TVector3& a, const TVector3& b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float Items_Camera_Distance(const TVector3& point) {
  return Items_Distance(point, Combat_Presenter().Get_Camera_Position());
}

bool Items_In_View(const TVector3& point, float radius) {
  return Combat_Presenter().Is_Sphere_Visible(point, radius);
}

// Keeps X and Y and replaces Z with a fixed overlay height, whatever height the piece itself has.
// A Combat_Planet_Id above 0 means ground combat.
TVector3 Items_At_Height(TVector3 point, bool circle) {
  const bool ground = Combat_Planet_Id > 0;
  point.Z = circle ? (ground ? Items_Ground_Circle_Z : Items_Space_Circle_Z)
                   : (ground ? Items_Ground_Point_Z : Items_Space_Point_Z);
  return point;
}

// Marker numbers count from 1 while the array counts from 0. Passing 0 would wrap round, because
// the type is unsigned.
std::int16_t Items_Marker_Effect(std::size_t n) {
  return Combat_Marker_Effects[n - 1];
}

// The colour dimmed by time left / duration when fading.
std::uint32_t Items_Faded(std::uint32_t colour, std::int32_t duration, float time_left,
                          bool fading) {
  // The duration test also keeps the division below from dividing by zero.
  if (!fading || duration <= 0) return colour;
  const float k = std::clamp(time_left / float(duration), 0.0f, 1.0f);
  std::uint32_t result = 0;
  // Scales blue, green and red separately so that no channel spills into its neighbour. With 500
  // of 2000 ms left k is 0.25, and 0x0000FF becomes 0x00003F, since 63.75 is cut to 63. Bits above
  // the low 24 are dropped.
  for (int shift = 0; shift <= 16; shift += 8)
    result |= std::uint32_t(float((colour >> shift) & 0xFF) * k) << shift;
  return result;
}

// The game settings' label colours 34, 35 and 36 (white without them).
std::uint32_t Items_Value_Colour(std::int32_t n) {
  if (!Game_Settings) return Items_White;
  // The numbering matches the value labels: 1 is shields, 2 armor, and anything else gets the
  // hull's colour.
  const TColor_Pair& pair = n == 1   ? Game_Settings->Combat_Text_Color_3
                            : n == 2 ? Game_Settings->Combat_Text_Color_4
                                     : Game_Settings->Combat_Text_Color_5;
  // Keeps the low 24 bits, the same layout as the colour constants above.
  return pair.DX_Color & 0xFFFFFF;
}

}  // namespace

bool TCombat_Draw_Object::Value_Labels_Shown() const {
  return Combat_Show_Overlay[Items_Overlay_Values] && Has_Value_Labels && Shown;
}

// Besides deciding whether the label exists, the Shown tests fix the numbering of draw items, so
// counting and locating must both go through them.
bool TCombat_Draw_Object::Name_Label_Shown() const {
  return Combat_Show_Overlay[Items_Overlay_Names] && Has_Name_Label && Shown;
}

bool TCombat_Draw_Object::Range_Circle_Shown() const {
  return Combat_Show_Overlay[Items_Overlay_Ranges] && Shown && Maximum_Range > 0;
}

// Show_Target_Lines lets the items appear for a while even when the targets overlay is switched
// off.
bool TCombat_Draw_Object::Target_Items_Shown() const {
  return (Combat_Show_Overlay[Items_Overlay_Targets] || Show_Target_Lines) && Shown;
}

// The destination is asked for last, and x and y are meaningful only when the result is true.
bool TCombat_Draw_Object::Move_Items_Shown(float& x, float& y) const {
  return (Combat_Show_Overlay[Items_Overlay_Moves] || Show_Move_Line) && Shown &&
         Get_Move_Destination(x, y);
}

// Must add up the same blocks, under the same conditions and with the same sizes, as
// Locate_Draw_Item walks through. If the two differ, the last items cannot be reached or some
// numbers lead to no item. The result holds only for the present state, because overlays, labels
// and targets can change it.
std::int32_t TCombat_Draw_Object::Count_Draw_Items() const {
  std::int32_t n = 0;
  if (Warp_Effect_State != 0) ++n;
  if (Effect_Marker_Shown) ++n;
  for (std::int32_t m = 1; m <= Model_Count(); ++m)
    n += 1 + Combat_Presenter().Count_Model_Effect_Items(Piece_Id, m);
  if (Name_Label_Shown()) ++n;
  if (Value_Labels_Shown()) n += Items_Value_Labels;
  if (Range_Circle_Shown()) ++n;
  // A marker and a line for each target, plus one own marker if there is any target: 3 targets
  // give 7 items.
  if (Target_Items_Shown()) n += 2 * Target_Count + (Target_Count > 0 ? 1 : 0);
  float x = 0, y = 0;
  if (Move_Items_Shown(x, y)) n += 2;
  return n;
}

// Turns a running number from 1 to Count_Draw_Items into a kind and its sub-numbers by walking the
// blocks in order. With a warp effect, no effect marker and one model with 2 effect items, number
// 1 is the warp effect, 2 the model, 3 and 4 its effect items, and 5 the name label if shown. A
// number outside the range gives an empty item.
TCombat_Draw_Item TCombat_Draw_Object::Locate_Draw_Item(std::int32_t n) const {
  using K = TCombat_Draw_Item::TKind;
  if (n < 1) return {};
  // Succeeds when n falls in a block of this size and leaves n as the position inside it, from 1.
  // Otherwise it moves n past the block. Because it changes n, it may run only for blocks that are
  // present, which is why the Shown tests stand before it in each condition. A size of 0 takes
  // nothing and leaves n alone.
  const auto take = [&n](std::int32_t size) {
    if (n <= size) return true;
    n -= size;
    return false;
  };
  if (Warp_Effect_State != 0 && take(1)) return {K::Warp_Effect};
  if (Effect_Marker_Shown && take(1)) return {K::Effect_Marker};
  for (std::int32_t m = 1; m <= Model_Count(); ++m) {
    if (take(1)) return {K::Model, m};
    if (take(Combat_Presenter().Count_Model_Effect_Items(Piece_Id, m)))
      return {K::Model_Effect_Item, m, n};
  }
  if (Name_Label_Shown() && take(1)) return {K::Name_Label};
  if (Value_Labels_Shown() && take(Items_Value_Labels)) return {K::Value_Label, n};
  if (Range_Circle_Shown() && take(1)) return {K::Range_Circle};
  if (Target_Items_Shown() && Target_Count > 0) {
    // Markers and lines alternate: positions 1 and 2 are marker and line of target 1, positions 3
    // and 4 those of target 2. The integer division gives (3 + 1) / 2 = 2 and (4 + 1) / 2 = 2.
    if (take(2 * Target_Count))
      return {n % 2 == 1 ? K::Target_Marker : K::Target_Line, (n + 1) / 2};
    if (take(1)) return {K::Own_Marker};
  }
  float x = 0, y = 0;
  if (Move_Items_Shown(x, y) && take(2)) return {n == 1 ? K::Move_Line : K::Move_Marker};
  return {};
}

// Finds the k-th target, counted from 1, as a piece of the list. The result is null when there is
// no list, when k is out of range or when the piece is no longer found, so callers must test it.
const TCombat_Draw_Object* TCombat_Draw_Object::Get_Draw_Target(std::int32_t k) const {
  if (!Combat_Draw_Object_List || k < 1) return nullptr;
  // Without target ids of its own, the piece uses its weapons' targets in weapon order, each id
  // once: weapon targets 7, 0, 7, 9 give 7, 9. The search through ids keeps that order, which a
  // sorted set would lose.
  std::vector<std::int32_t> ids = Target_Ids;
  if (ids.empty())
    for (const TCombat_Weapon_Rec& w : Weapons)
      if (w.Target_Id > 0 && std::find(ids.begin(), ids.end(), w.Target_Id) == ids.end())
        ids.push_back(w.Target_Id);
  if (std::size_t(k) > ids.size()) return nullptr;
  return Combat_Draw_Object_List->Get_Piece_By_Id(ids[std::size_t(k) - 1]);
}

// The result of Get_Move_Destination can be ignored here, because move items are located only
// after the same call has succeeded in Move_Items_Shown.
TVector3 TCombat_Draw_Object::Get_Draw_Destination() const {
  float x = 0, y = 0;
  Get_Move_Destination(x, y);
  return Items_At_Height({x, y, 0}, false);
}

// Measures from the camera to the point where the item is drawn, going through the same label
// points and overlay heights as the drawing. Kinds without a case of their own, and numbers that
// lead to no item, use the piece's position.
float TCombat_Draw_Object::Get_Draw_Item_Distance(std::int32_t n) const {
  using K = TCombat_Draw_Item::TKind;
  const TCombat_Draw_Item item = Locate_Draw_Item(n);
  TVector3 point = Position;
  switch (item.Kind) {
    case K::Model:
      point = {Model_Set.Model(item.Number)->f_position.x,
               Model_Set.Model(item.Number)->f_position.y,
               Model_Set.Model(item.Number)->f_position.z};
      break;
    case K::Model_Effect_Item:
      return Combat_Presenter().Get_Model_Effect_Item_Distance(Piece_Id, item.Number,
                                                               item.Sub_Number);
    case K::Name_Label:
      Get_Name_Label_Point(point);
      break;
    case K::Value_Label:
      Get_Value_Label_Point(item.Number, point);
      break;
    case K::Range_Circle:
      point = Items_At_Height(Position, true);
      break;
    case K::Target_Marker:
    case K::Target_Line:
      // A target that cannot be found leaves the point at this piece's own position, so the item
      // still has a usable distance.
      if (const TCombat_Draw_Object* target = Get_Draw_Target(item.Number))
        point = item.Kind == K::Target_Line ? target->Position
                                            : Items_At_Height(target->Position, false);
      break;
    case K::Own_Marker:
      point = Items_At_Height(Position, false);
      break;
    case K::Move_Line:
    case K::Move_Marker:
      point = Get_Draw_Destination();
      break;
    default:
      break;
  }
  return Items_Camera_Distance(point);
}

// Draws the item that the number leads to at this moment. The number must come from the same state
// as the last count, since a changed overlay or label shifts the items after it.
void TCombat_Draw_Object::Draw_Item(std::int32_t n) {
  using K = TCombat_Draw_Item::TKind;
  const TCombat_Draw_Item item = Locate_Draw_Item(n);
  switch (item.Kind) {
    case K::Warp_Effect:
      Draw_Warp_Effect();
      break;
    case K::Effect_Marker:
      if (Items_In_View(Effect_Marker_Position, Effect_Marker_Size)) Draw_Effect_Marker();
      break;
    case K::Model: {
      // Each model is tested with its own centre and radius, so parts of a large piece can be left
      // out one by one.
      const TXFile_Object_Placement& model = *Model_Set.Model(item.Number);
      if (Items_In_View({model.f_position.x, model.f_position.y, model.f_position.z},
                        model.f_radius))
        Combat_Presenter().Draw_Piece_Model(Piece_Id, item.Number);
      break;
    }
    case K::Model_Effect_Item:
      Combat_Presenter().Draw_Model_Effect_Item(Piece_Id, item.Number, item.Sub_Number);
      break;
    case K::Name_Label:
    case K::Value_Label:
      Draw_Label_Item(item);
      break;
    default:
      // Also receives the empty item of a number out of range, which Draw_Overlay_Item passes over
      // without drawing.
      Draw_Overlay_Item(item);
      break;
  }
}

void TCombat_Draw_Object::Draw_Label_Item(const TCombat_Draw_Item& item) {
  TVector3 point;
  std::string text;
  if (item.Kind == TCombat_Draw_Item::TKind::Name_Label) {
    Get_Name_Label_Point(point);
    if (!Items_In_View(point, Items_Label_Size)) return;
    Get_Name(text);
    Draw_Text_Label(point, text, Items_White, Items_Label_Size);
    return;
  }
  Get_Value_Label_Point(item.Number, point);
  // Testing the view first avoids building the text for labels that would not be seen.
  if (!Items_In_View(point, Items_Label_Size)) return;
  std::string value;
  if (item.Number == 1) Get_Shields_Text(value);
  if (item.Number == 2) Get_Armor_Text(value);
  if (item.Number == 3) Get_Hull_Text(value);
  if (Main_Strings)
    text = Main_Strings->Get_Text(Sec::Combat_DrawObject, Items_First_Value_Text + item.Number - 1);
  Draw_Text_Label(point, text + " " + value, Items_Value_Colour(item.Number), Items_Label_Size);
}

void TCombat_Draw_Object::Draw_Overlay_Item(const TCombat_Draw_Item& item) {
  using K = TCombat_Draw_Item::TKind;
  if (item.Kind == K::Range_Circle) {
    const TVector3 point = Items_At_Height(Position, true);
    // The range counts from the surface: a planet radius of 30 and a range of 50 give a circle
    // with a half size of 80.
    const float size = Get_Planet_Radius() + Maximum_Range;
    if (Items_In_View(point, size))
      Draw_Marker_Quad(Items_Marker_Effect(Items_Range_Marker), point, 0, 0, false, size);
    return;
  }
  if (item.Kind == K::Target_Marker || item.Kind == K::Target_Line || item.Kind == K::Own_Marker) {
    Draw_Target_Item(item);
    return;
  }
  // The move items of other owners are still counted and located, but nothing is drawn for them;
  // the numbering thus does not depend on the owner.
  if ((item.Kind != K::Move_Line && item.Kind != K::Move_Marker) || !Owner_Is_Human_B) return;
  const TVector3 to = Get_Draw_Destination();
  if (item.Kind == K::Move_Line) {
    // A sphere around the destination with the line's length as radius contains the whole line, so
    // the line is not dropped while its far end is out of view.
    if (Items_In_View(to, Items_Distance(Position, to)))
      Draw_Move_Line(Position, to, Move_Line_Duration, Move_Line_Time, Show_Move_Line);
  } else if (Items_In_View(to, Radius)) {
    Draw_Marker_Quad(Items_Marker_Effect(Items_Move_Marker), to, Move_Line_Duration, Move_Line_Time,
                     Show_Move_Line, Radius);
  }
}

void TCombat_Draw_Object::Draw_Target_Item(const TCombat_Draw_Item& item) {
  using K = TCombat_Draw_Item::TKind;
  // As with the move items, this stops only the drawing; the items keep their numbers.
  if (!Owner_Is_Human) return;
  if (item.Kind == K::Own_Marker) {
    if (Items_In_View(Position, Radius))
      Draw_Marker_Quad(Items_Marker_Effect(Items_Own_Marker), Items_At_Height(Position, false),
                       Target_Lines_Duration, Target_Lines_Time, Show_Target_Lines, Radius);
    return;
  }
  const TCombat_Draw_Object* target = Get_Draw_Target(item.Number);
  if (!target) return;
  if (item.Kind == K::Target_Marker) {
    if (Items_In_View(target->Position, target->Radius))
      Draw_Marker_Quad(Items_Marker_Effect(Items_Target_Marker),
                       Items_At_Height(target->Position, false), Target_Lines_Duration,
                       Target_Lines_Time, Show_Target_Lines, target->Radius);
  } else if (Items_In_View(target->Position, Items_Distance(Position, target->Position))) {
    Draw_Target_Line(Position, target->Position, Target_Lines_Duration, Target_Lines_Time,
                     Show_Target_Lines);
  }
}

// ---- The drawing of one item ----

void TCombat_Draw_Object::Draw_Text_Label(const TVector3& point, const std::string& text,
                                          std::uint32_t colour, float size) {
  Combat_Presenter().Draw_Label(text, point, colour, size);
}

void TCombat_Draw_Object::Draw_Effect_Marker() {
  if (Effect_Marker_Number == 0) return;
  Combat_Presenter().Draw_Effect_Square(Effect_Marker_Number, TCombat_Square_Kind::Effect_Marker,
                                        Effect_Marker_Position, Effect_Marker_Size, -1);
}

// Tests the view itself, whereas the effect marker is tested in Draw_Item before its drawing is
// called.
void TCombat_Draw_Object::Draw_Warp_Effect() {
  if (Warp_Effect_State == 0 || Warp_Effect_Number == 0) return;
  if (Items_In_View(Position, Warp_Effect_Size))
    Combat_Presenter().Draw_Effect_Square(Warp_Effect_Number, TCombat_Square_Kind::Warp, Position,
                                          Warp_Effect_Size, -1);
}

void TCombat_Draw_Object::Draw_Marker_Quad(std::int32_t effect, const TVector3& point,
                                           std::int32_t duration, float time_left, bool fading,
                                           float half_size) {
  if (effect <= 0) return;
  // The share of time left, such as 0.25 for 500 of 2000 ms. The value -1 stands for no fading,
  // and the effect marker and warp squares pass it too.
  const float ambient =
      fading && duration > 0 ? std::clamp(time_left / float(duration), 0.0f, 1.0f) : -1;
  Combat_Presenter().Draw_Effect_Square(effect, TCombat_Square_Kind::Marker, point, half_size,
                                        ambient);
}

void TCombat_Draw_Object::Draw_Target_Line(const TVector3& from, const TVector3& to,
                                           std::int32_t duration, float time_left, bool fading) {
  // The line runs from blue at this piece to red at the target, and both ends dim together.
  Combat_Presenter().Draw_Line(from, to, Items_Faded(Items_Blue, duration, time_left, fading),
                               Items_Faded(Items_Red, duration, time_left, fading));
}

void TCombat_Draw_Object::Draw_Move_Line(const TVector3& from, const TVector3& to,
                                         std::int32_t duration, float time_left, bool fading) {
  const std::uint32_t green = Items_Faded(Items_Green, duration, time_left, fading);
  Combat_Presenter().Draw_Line(from, to, green, green);
  Combat_Presenter().Draw_Line(from, Position, green, green);
}

// ---- Label points, command lines, visibility ----

void TCombat_Draw_Object::Get_Name_Label_Point(TVector3& point) const {
  point = Position;
  // The name moves 4 units further out to leave room for the value labels. With radius 10 and Z 0
  // it lies at -19 with them and at -15 without.
  point.Z -= Radius + (Value_Labels_Shown() ? 9.0f : 5.0f);
}

void TCombat_Draw_Object::Get_Value_Label_Point(std::int32_t n, TVector3& point) const {
  point = Position;
  // Values 1, 2 and 3 lie 6.5, 4 and 1.5 beyond the radius, so that together with the name at 9
  // the four rows are 2.5 apart.
  point.Z -= Radius + (9.0f - 2.5f * float(n));
}

// Time left and duration start equal, so the fade begins at full strength. Calling it again during
// a fade starts the time anew.
void TCombat_Draw_Object::Show_Target_Lines_For_A_While() {
  Show_Target_Lines = true;
  Target_Lines_Time = float(Items_Command_Line_Ms);
  Target_Lines_Duration = Items_Command_Line_Ms;
}

void TCombat_Draw_Object::Show_Move_Line_For_A_While() {
  Show_Move_Line = true;
  Move_Line_Time = float(Items_Command_Line_Ms);
  Move_Line_Duration = Items_Command_Line_Ms;
}

bool TCombat_Draw_Object::Is_Visible() const {
  return Shown && Items_In_View(Position, Radius);
}

float TCombat_Draw_Object::Get_Camera_Distance() const {
  return Items_Camera_Distance(Position);
}

/*
 * Holds the game's shared state and, File_Size apart, helpers that compute from their arguments
 * alone. Sums of integer records go through Wrap and overflow by wrapping around, whereas doubles
 * become integers through Truncate, directly or by way of Round_Even, and stop at the 32-bit
 * limits. Initialize_Global_State repeats the initialisers of the definitions, so a changed start
 * value belongs in both places; Game_Root_Folder is left as it is.
 */
#include "core/Global.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/Game_File_Version.h"
#include "core/Global_Turn.h"
#include "platform/Game_Files.h"

int32_t Current_System_Number = 1;
int32_t Current_Sector_Number = 0;
int16_t Current_Empire_Number = 1;
uint16_t Number_Of_Players = 0;
uint16_t Loading_Empire_Id = 0;
int32_t Random_Seed_Value = 0;
int32_t Current_Game_Date = 0;
int32_t Game_Date_Step = 1;
int32_t Current_Turn_Number = 0;
std::string Game_Root_Folder;
std::string Loaded_File_Version = Game_File_Version;
std::string Line_Break_Text = "\r\n";
std::array<bool, Debug_Flag_Count> Debug_Flags{};
bool End_Turn_Switch_1 = false;
bool End_Turn_Switch_2 = false;

void Initialize_Global_State() {
  Current_System_Number = 1;
  Current_Sector_Number = 0;
  Current_Empire_Number = 1;
  Number_Of_Players = 0;
  Loading_Empire_Id = 0;
  Random_Seed_Value = 0;
  Current_Game_Date = 0;
  Current_Turn_Number = 0;
  Game_Date_Step = 1;
  Loaded_File_Version = Game_File_Version;
  Line_Break_Text = "\r\n";
  Debug_Flags.fill(false);
  End_Turn_Switch_1 = false;
  End_Turn_Switch_2 = false;
}

namespace {

// Truncation toward zero, held inside the 32-bit range (NaN gives 0).
int32_t Truncate(double x) {
  // NaN has to leave first: std::clamp would hand it through, and casting it, or a value beyond
  // the range, to an integer is undefined. Both limits are exact in a double, so 3e9 gives
  // 2147483647.
  if (std::isnan(x)) return 0;
  constexpr double Lowest = std::numeric_limits<int32_t>::min();
  constexpr double Highest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(std::trunc(x), Lowest, Highest));
}

// Keeps the low 32 bits: 2147483647 + 1 gives -2147483648. Callers compute in 64 bits first,
// because overflow in int32_t is undefined.
int32_t Wrap(int64_t n) {
  return static_cast<int32_t>(static_cast<uint32_t>(n));
}

}  // namespace

int32_t Round_Even(double x) {
  return Truncate(std::nearbyint(x));
}

// ---- Records ----

void Clear_Resource_Amounts(TResource_Amounts& a) {
  a.fill(0);
}
void Clear_Resource_Reals(TResource_Reals& a) {
  a.fill(0.0);
}
void Clear_Five_Reals(TFive_Reals& a) {
  a.fill(0.0);
}
void Copy_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b) {
  a = b;
}
void Copy_Five_Reals(TFive_Reals& a, const TFive_Reals& b) {
  a = b;
}

void Add_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = Wrap(int64_t{a[i]} + b[i]);
}

void Add_Resource_Reals(TResource_Reals& a, const TResource_Reals& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
}

void Add_Five_Reals(TFive_Reals& a, const TFive_Reals& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
}

void Subtract_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = Wrap(int64_t{a[i]} - b[i]);
}

void Subtract_Resource_Reals(TResource_Reals& a, const TResource_Reals& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] -= b[i];
}

void Add_To_Resource_Amounts(TResource_Amounts& a, int32_t n) {
  for (auto& v : a) v = Wrap(int64_t{v} + n);
}

void Add_To_Five_Amounts(TFive_Amounts& a, int32_t n) {
  for (auto& v : a) v = Wrap(int64_t{v} + n);
}

void Multiply_Resource_Amounts(TResource_Amounts& a, int32_t n) {
  for (auto& v : a) v = Wrap(int64_t{v} * n);
}

// Fractions are cut toward zero and large results stop at the limits instead of wrapping: 7 and -7
// scaled by 0.5 give 3 and -3.
void Scale_Resource_Amounts(TResource_Amounts& a, double x) {
  for (auto& v : a) v = Truncate(v * x);
}

void Scale_Five_Reals(TFive_Reals& a, double x) {
  for (auto& v : a) v *= x;
}

// Each real is truncated by itself before the sum, so its fraction is dropped, not carried: 10
// plus 2.9 gives 12.
void Add_Truncated_Reals_To_Resource_Amounts(TResource_Amounts& a, const TResource_Reals& reals) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = Wrap(int64_t{a[i]} + Truncate(reals[i]));
}

void Subtract_Truncated_Reals_From_Resource_Amounts(TResource_Amounts& a,
                                                    const TResource_Reals& reals) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = Wrap(int64_t{a[i]} - Truncate(reals[i]));
}

void Add_Int_Amounts_To_Resource_Reals(TResource_Reals& reals, const TResource_Amounts& a) {
  for (size_t i = 0; i < a.size(); ++i) reals[i] += a[i];
}

void Subtract_Int_Amounts_From_Resource_Reals(TResource_Reals& reals, const TResource_Amounts& a) {
  for (size_t i = 0; i < a.size(); ++i) reals[i] -= a[i];
}

void Add_Resource_Reals_From_Record(TResource_Reals& reals, const TFive_Reals& record) {
  for (size_t i = 0; i < reals.size(); ++i) reals[i] += record[i];
}

void Min_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = std::min(a[i], b[i]);
}

void Clamp_Resource_Amounts(TResource_Amounts& a) {
  for (auto& v : a) v = std::max(v, 0);
}

// One resource is enough, and equality counts, so two records of zeros give true.
bool Any_Resource_Amount_At_Least(const TResource_Amounts& a, const TResource_Amounts& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] >= b[i]) return true;
  return false;
}

void Clear_Four_Values(TFour_Values& a) {
  a.fill(0);
}

void Clear_Report_Lines(TReport_Lines& lines) {
  lines.fill(TReport_Line{});
}

// ---- Sort keys ----

void Reset_Sort_Keys(Sort_Key_List& keys) {
  keys.fill(Sort_Key{});
}

bool Add_Sort_Key(Sort_Key_List& keys, int32_t criterion, uint8_t direction) {
  for (auto& key : keys) {
    if (key.Criterion == 0) {
      key = Sort_Key{criterion, direction};
      return true;
    }
  }
  return false;
}

// A criterion that is pushed again leaves a gap where it stood, which moves down with the rest: 5,
// 7, 9 with 7 pushed becomes 7, 5, 0, 9. Add_Sort_Key fills such a gap first.
void Push_Sort_Key(Sort_Key_List& keys, int32_t criterion, uint8_t direction) {
  for (auto& key : keys)
    if (key.Criterion == criterion) key.Criterion = 0;
  std::shift_right(keys.begin(), keys.end(), 1);
  keys[0] = Sort_Key{criterion, direction};
}

// ---- Geometry ----

int32_t Angle_Difference(int32_t a, int32_t b) {
  // Across 0 the gap is measured through 360: 350 and 20 give 360 - 350 + 20 = 30.
  if (a > 270 && b < 90) return 360 - a + b;
  if (b > 270 && a < 90) return 360 - b + a;
  return std::abs(a - b);
}

int32_t Heading_Between_Points(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double dx = std::abs(static_cast<double>(x2) - x1);
  const double dy = std::abs(static_cast<double>(y2) - y1);
  int32_t h = 0;
  // h starts as the angle from the vertical, 0 to 90, whatever the side; the tests below move it
  // to its quadrant. From (0, 0) to (10, 10) it is 45, then 180 - 45 = 135. A level line has dy =
  // 0, so it must not reach the division, and no quadrant test applies to it.
  if (dy > 0)
    h = Round_Even(std::atan(dx / dy) * 180.0 / std::numbers::pi);
  else if (x2 < x1)
    h = 270;
  else if (x2 > x1)
    h = 90;
  if (x1 <= x2 && y1 < y2)
    h = 180 - h;
  else if (x1 > x2 && y1 < y2)
    h = h + 180;
  else if (x1 > x2 && y1 > y2)
    h = 360 - h;
  // A steep line up and slightly left rounds h to 0, and 360 - 0 has to fold back to 0.
  return h == 360 ? 0 : h;
}

float Distance_Between_Points(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float Distance_Between_Real_Points(float x1, float y1, float x2, float y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

TGrid_Point Point_Toward(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t d) {
  const int32_t n = Truncate(Distance_Between_Points(x1, y1, x2, y2));
  if (n == 0) return {x1, y1};
  const double share = static_cast<double>(d) / n;
  // The steps are sized without sign and get their direction in the return. With (0, 0), (3, 4)
  // and d = 10, n is 5 and share is 2, which gives (6, 8): d may pass the second point.
  const int32_t step_x = Truncate(share * std::abs(static_cast<double>(x2) - x1));
  const int32_t step_y = Truncate(share * std::abs(static_cast<double>(y2) - y1));
  return {x2 >= x1 ? x1 + step_x : x1 - step_x, y2 >= y1 ? y1 + step_y : y1 - step_y};
}

TGrid_Point Border_Point_For_Angle(int32_t angle, int32_t h, int32_t w) {
  const auto t = [](int32_t degrees) { return std::atan(degrees * std::numbers::pi / 180.0); };
  const int32_t right = Round_Even(2.0 * h - 1);
  const int32_t bottom = Round_Even(2.0 * w - 1);
  if (angle < 45) return {Round_Even(h + w * t(angle)), 0};
  if (angle < 90) return {right, Round_Even(w - h * t(90 - angle))};
  if (angle < 135) return {right, Round_Even(w + h * t(angle - 90))};
  if (angle < 180) return {Round_Even(h + w * t(180 - angle)), bottom};
  if (angle < 225) return {Round_Even(h - w * t(angle - 180)), bottom};
  if (angle < 270) return {0, Round_Even(w + h * t(270 - angle))};
  if (angle < 315) return {0, Round_Even(w - h * t(angle - 270))};
  return {Round_Even(h - w * t(360 - angle)), 0};
}

TRect Make_Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return {left, top, right, bottom};
}

// ---- Small value helpers ----

int32_t Clamp_Real_To_Byte_Range(int32_t low, int32_t high, double x) {
  // The bounds are the caller's. NaN fails both tests and comes out as 0, even when 0 lies outside
  // them.
  if (x > high) return high;
  if (x < low) return low;
  return Truncate(x);
}

int32_t Clamp_To_Word(int32_t n) {
  return std::clamp(n, 0, 65535);
}

// Stops at two billion either way instead of wrapping: 1500000000 + 1500000000 gives 2000000000.
int32_t Add_Capped(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, -2000000000, 2000000000));
}

int32_t Halve_If_Beyond_Two_Billion(int32_t n) {
  return (n > 2000000000 || n < -2000000000) ? n / 2 : n;
}

void Add_To_Value(int32_t& v, int32_t n) {
  v = Wrap(int64_t{v} + n);
}

int32_t Boolean_To_Integer(bool value) {
  return value ? 1 : 0;
}

int32_t Single_To_Thousandths(float x) {
  return Round_Even(double{x} * 1000.0);
}

int32_t Double_To_Thousandths(double x) {
  return Round_Even(x * 1000.0);
}

int32_t Text_Checksum(const std::string& text) {
  uint32_t sum = 0;
  // The cast makes bytes above 127 count as 128 to 255 whether or not char is signed. Order does
  // not matter: "AB" and "BA" both give 65 + 66 = 131.
  for (const char c : text) sum += static_cast<unsigned char>(c);
  return static_cast<int32_t>(sum);
}

int64_t File_Size(const std::string& file_name) {
  std::string path = file_name;
  const size_t split = file_name.find_last_of("\\/");
  const std::string name = split == std::string::npos ? file_name : file_name.substr(split + 1);
  // Wildcards count only in the last part of the path; the folder part keeps its separator so that
  // the found name can be appended directly.
  if (name.find_first_of("*?") != std::string::npos) {
    const std::string folder = split == std::string::npos ? "" : file_name.substr(0, split + 1);
    const auto matches = Game_Files::List_Folder(folder, name, Game_Files::Entry_Kind::Files,
                                                 std::numeric_limits<int>::max());
    if (matches.empty()) return 0;
    path = folder + matches.front();
  }
  return std::max<int64_t>(Game_Files::File_Size(path), 0);
}

int32_t Key_Command_Group(int32_t command) {
  if (command >= 1 && command <= 149) return 1;
  if (command >= 150 && command <= 159) return 2;
  if (command >= 160 && command <= 219) return 3;
  if (command >= 220 && command <= 271) return 4;
  return 0;
}

// The ranges do not overlap, so their order has no effect. Commands between them give 0 even where
// Key_Command_Group knows them: 140 is in group 1 but has no category.
int32_t Key_Command_Category(int32_t command) {
  struct Range {
    int32_t First, Last, Category;
  };
  static constexpr Range Ranges[] = {{8, 8, 1},     {96, 109, 1},  {1, 3, 2},     {7, 7, 2},
                                     {122, 123, 2}, {134, 134, 2}, {9, 71, 3},    {119, 121, 3},
                                     {135, 135, 3}, {72, 95, 4},   {128, 130, 4}, {4, 5, 5},
                                     {110, 118, 5}, {124, 127, 5}, {131, 133, 5}, {136, 137, 5},
                                     {6, 6, 6},     {160, 205, 6}, {220, 257, 7}, {150, 153, 8}};
  for (const auto& range : Ranges)
    if (command >= range.First && command <= range.Last) return range.Category;
  return 0;
}

// The result is from 1 to 13, the modes Blend_Mode_Name can name; 0, 14 and negative numbers give
// 2.
int32_t Blend_Mode_Value(int32_t n) {
  return (n == 1 || (n >= 3 && n <= 13)) ? n : 2;
}

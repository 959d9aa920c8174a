/*
 * Builds one table that binds the keys of a settings data file to members of a TGame_Settings
 * object, and uses that table to set defaults, to read the file and to compute a checksum. Loading
 * walks the rows in table order: a row's key is formed, its text fetched, checked and converted,
 * and the result written through the row's pointer. Step rows have no pointer; they mark the place
 * where a derived value or a numbered table is handled, so a step has to follow the rows it
 * depends on. Build_System_Area runs after the defaults and again after each file load.
 */
#include "gamedata/Datafile_GameSettings.h"

#include <algorithm>
#include <string_view>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

// Null until the first Load_Game_Settings and again after Free_Game_Settings, so users have to
// allow for both states.
std::unique_ptr<TGame_Settings> Game_Settings;

namespace {

using K = TSetting_Kind;
using C = TSetting_Checksum;
using L = TSetting_Limit;

// An entry number, not a value: the text of this entry is the part of a key that Numbered_Key
// replaces with n.
constexpr int Number_Placeholder = 342;
// Still below 2147483647, the largest 32-bit signed number, so a clamped value fits its field.
constexpr std::int32_t Two_Billion = 2000000000;

// Gives an empty string while Main_Strings does not exist, so the caller needs no test of its own.
std::string Settings_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_GameSettings, entry) : std::string();
}

// Both key stores exist once per thread, so the threads do not share them and the functions below
// take no lock.
thread_local TTable_Keys Settings_Keys = TTable_Keys::Of_Section(Sec::Datafile_GameSettings);
thread_local TNumbered_Keys Numbered_Keys(Sec::Datafile_GameSettings);

const TData_File_Key& Settings_Key(int entry) {
  return Settings_Keys.Get(entry);
}

// The entry's text with the placeholder entry's text replaced by n.
const TData_File_Key& Numbered_Key(int entry, int placeholder, int n) {
  return Numbered_Keys.Get(entry, placeholder, n);
}

// The key of a literal text, made once.
const TData_File_Key& Literal_Key(const char* text) {
  // The keys are held by pointer because the vector may move its elements when it grows; the key
  // objects stay where they are. A returned reference therefore stays valid until the calling
  // thread ends, and must not be kept by another thread beyond that.
  thread_local std::vector<std::unique_ptr<TData_File_Key>> keys;
  // Compares the characters, not the addresses, so two equal literals from different places share
  // one key. The search is linear, which is enough for the few literal keys in the table.
  for (const auto& key : keys)
    if (key->Text() == std::string_view(text)) return *key;
  return *keys.emplace_back(std::make_unique<TData_File_Key>(text));
}

// The key of a row (its family number put in).
const TData_File_Key& Setting_Key(const TGame_Setting_Field& field) {
  // The order of the tests decides: a literal key wins, then a family number, then the plain
  // entry. Rows with a literal key carry entry 0, which is not looked up for them.
  if (field.Literal_Key) return Literal_Key(field.Literal_Key);
  if (field.Family_Number > 0)
    return Numbered_Key(field.Entry, Number_Placeholder, field.Family_Number);
  return Settings_Key(field.Entry);
}

// Windows form: red in the low byte.
constexpr double Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  // Rgb(255, 0, 0) gives 255 and Rgb(0, 0, 100) gives 100 << 16 = 6553600. A double holds every
  // 24-bit number exactly, so colors can travel through the same default parameter as the other
  // numbers.
  return static_cast<double>(r | (g << 8) | (b << 16));
}

// 3-D device form: 0x00RRGGBB.
constexpr double Dx(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  // Dx(200, 200, 0) gives 13107200 + 51200 = 13158400, whereas Rgb with the same arguments gives
  // 51400.
  return static_cast<double>((r << 16) | (g << 8) | b);
}

// All three bytes are equal, so this number is the same in both color forms.
constexpr double White = Rgb(255, 255, 255);

// Sets the five members that rows have in common and leaves the others at their initial values.
// Optional, Reset and Limited take a row by value and return the changed copy, so they can be
// nested in any order.
TGame_Setting_Field Row(int entry, K kind, TSetting_Target target, double def, C checksum) {
  TGame_Setting_Field f;
  f.Entry = entry;
  f.Kind = kind;
  f.Target = target;
  f.Default = def;
  f.Checksum = checksum;
  return f;
}

// The flag goes to Get_Field or Read_Formula_Field as the "required" argument. An absent key
// leaves the field at the value it had.
TGame_Setting_Field Optional(TGame_Setting_Field f) {
  f.Required = false;
  return f;
}

// Makes m_Read_Field put the default back just before the key is read. Without it, a key absent
// from the file leaves the value of an earlier load in place; with it, the field falls back to its
// default.
TGame_Setting_Field Reset(TGame_Setting_Field f) {
  f.Reset_Before_Reading = true;
  return f;
}

// Limits work in two ways. Count and Grid_Size are tested by m_Size_In_Range and keep an unfit
// value from being stored; the others adjust the value in Apply_Limit. Apply_Limit is used for the
// integer and word kinds only, so a limit on a Single or Real row would not adjust anything.
TGame_Setting_Field Limited(TGame_Setting_Field f, L limit) {
  f.Limit = limit;
  return f;
}

// The one kind with two defaults: White for the first color and 0 for the second. Reading fills
// both from the same text.
TGame_Setting_Field Pair(int entry, TColor_Pair* target) {
  TGame_Setting_Field f = Row(entry, K::Color_Pair, target, White, C::None);
  f.Default_DX = 0;
  return f;
}

// A row without a target. Set_Default and Field_Checksum pass over it, so whatever the step fills
// needs its own lines in m_Set_Defaults and, if it is to count, in Get_Checksum.
TGame_Setting_Field Step(int entry, K kind, C checksum = C::None) {
  return Row(entry, kind, std::monostate{}, 0, checksum);
}

// The row's own entry is the key of the count; the item keys come from item_entry with the
// placeholder's text replaced. With (140, 141, 142), the third item is read under the text of
// entry 141 in which the text of entry 142 has become 3.
TGame_Setting_Field List(int count_entry, int item_entry, int placeholder,
                         std::vector<std::string>* target, C checksum) {
  TGame_Setting_Field f = Row(count_entry, K::Text_List, target, 0, checksum);
  f.Item_Entry = item_entry;
  f.Item_Placeholder = placeholder;
  return f;
}

// Keys entry with the number placeholder replaced by 1..n, into target[1..n].
template <std::size_t N>
void Family(std::vector<TGame_Setting_Field>& rows, int entry, std::array<std::int32_t, N>& target,
            std::initializer_list<double> defaults, C checksum) {
  int n = 0;
  for (double def : defaults) {
    // Raised before use, so the first default goes to target[1] with family number 1; Setting_Key
    // takes 0 to mean "no family". With {10, 50}, target[1] starts at 10 and target[2] at 50. The
    // array therefore needs at least one element more than there are defaults, and element 0 gets
    // no row.
    ++n;
    TGame_Setting_Field f = Row(entry, K::Integer, &target[n], def, checksum);
    f.Family_Number = n;
    rows.push_back(f);
  }
}

// Keys of the per-kind flags for kinds 1..12.
constexpr int Explored_Entries[12] = {343, 349, 348, 344, 345, 350, 346, 347, 351, 354, 352, 353};
// In both arrays the position is the kind minus 1, and the entries do not run in kind order: here
// kind 2 has entry 361 and kind 3 has 360. Sorting the numbers would tie the flags to the wrong
// keys.
constexpr int Observed_Entries[12] = {355, 361, 360, 356, 357, 362, 358, 359, 363, 366, 364, 365};

template <typename T>
std::int32_t Thousandths_Of(T value) {
  // Doubles are converted at full precision; all other types, integers included, pass through
  // float first. Changing a field between float and double can therefore change its contribution.
  if constexpr (std::is_same_v<T, double>)
    return Double_To_Thousandths(value);
  else
    return Single_To_Thousandths(static_cast<float>(value));
}

// The contribution of one plain field.
std::int32_t Field_Checksum(const TGame_Setting_Field& f) {
  // The pointer type in the row selects the branch at compile time, and the row's checksum rule
  // selects the case within it. A rule that does not suit the type gives 0 without any error, as
  // do color pairs and step rows.
  return std::visit(
      [&f](auto target) -> std::int32_t {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_arithmetic_v<T>) {
          switch (f.Checksum) {
            case C::Value:
              return static_cast<std::int32_t>(*target);
            case C::Formula:
              // The stored number is not added itself; the formula list supplies the checksum for
              // it. While no list exists the formula adds 0, so the total can differ before and
              // after the formulas are loaded.
              return Formula_List ? Formula_List->Get_Checksum(static_cast<int>(*target)) : 0;
            case C::Thousandths:
              return Thousandths_Of(*target);
            case C::Boolean:
              return Boolean_To_Integer(static_cast<bool>(*target));
            default:
              return 0;
          }
        } else if constexpr (std::is_same_v<T, std::string>) {
          return f.Checksum == C::Text ? Text_Checksum(*target) : 0;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          if (f.Checksum != C::Text) return 0;
          // Starts from the size so that the number of texts counts as well as their contents. The
          // sum is unsigned because it may wrap, which is defined for unsigned numbers but not for
          // signed ones.
          std::uint32_t sum = static_cast<std::uint32_t>(target->size());
          for (const std::string& text : *target)
            sum += static_cast<std::uint32_t>(Text_Checksum(text));
          return static_cast<std::int32_t>(sum);
        } else {
          return 0;
        }
      },
      f.Target);
}

// Writes the row's default as it stands, without Apply_Limit or the size check, so a default has
// to lie within its row's limit and fit the target's type already.
void Set_Default(const TGame_Setting_Field& f) {
  std::visit(
      [&f](auto target) {
        using T = std::remove_pointer_t<decltype(target)>;
        // Tested first because a pair takes two numbers. The arithmetic branch also covers bool,
        // where any default but 0 becomes true.
        if constexpr (std::is_same_v<T, TColor_Pair>) {
          *target = TColor_Pair{static_cast<std::uint32_t>(f.Default),
                                static_cast<std::uint32_t>(f.Default_DX)};
        } else if constexpr (std::is_arithmetic_v<T>) {
          *target = static_cast<T>(f.Default);
        } else if constexpr (!std::is_same_v<decltype(target), std::monostate>) {
          // Strings and lists have no default text: they become empty and the row's number is
          // ignored. A step row reaches none of the branches.
          target->clear();
        }
      },
      f.Target);
}

// Adjusts a value instead of rejecting it. At_Most_200 turns 500 into 200 and has no lower bound;
// At_Most_1000 turns 1500 into 1000 and -5 into 0. Count and Grid_Size come out unchanged because
// m_Size_In_Range has dealt with them before.
std::int32_t Apply_Limit(std::int32_t value, TSetting_Limit limit) {
  switch (limit) {
    case L::At_Most_200:
      return std::min(value, 200);
    case L::At_Most_1000:
      return std::clamp(value, 0, 1000);
    case L::Up_To_Two_Billion:
      return std::clamp(value, 0, Two_Billion);
    case L::At_Least_1:
      // Turn_Divisor and Turn_Interval use this limit, so a 0 in the file is stored as 1.
      return std::max(value, 1);
    default:
      return value;
  }
}

}  // namespace

// The fields get their defaults before Build_System_Area is called, so the object is usable
// without any file having been read.
TGame_Settings::TGame_Settings() {
  m_Set_Defaults();
  Build_System_Area();
}

// The rows cover the fields they point to; the lines after the loop cover the tables read by step
// rows, which no row can reach. A new table of that sort has to be emptied here as well.
void TGame_Settings::m_Set_Defaults() {
  for (const TGame_Setting_Field& f : Get_Setting_Fields()) Set_Default(f);
  // Element 0 is a filler in these tables, so entry n sits at index n. An empty table therefore
  // has size 1, not 0.
  Named_Entry_Texts.assign(1, std::string());
  Named_Entry_Values_1.assign(1, 0);
  Named_Entry_Values_2.assign(1, 0);
  Colony_Modifier_Table.assign(1, TColony_Modifier{});
  Colony_Modifier_Count = 0;
  AI_Setup_Values.fill(0);
  AI_Setup_Value_Count = 0;
  Ground_Combat_Table.assign(1, TGround_Combat_Entry{});
  Ground_Combat_Count = 0;
  // The kinds start at 1, so no row points to element 0 of the two flag arrays and it has to be
  // set by hand.
  Seen_In_Explored_System[0] = false;
  Seen_In_Observed_Sector[0] = false;
}

// Makes the table anew at each call. The rows hold raw pointers into this object, so they must not
// outlive it or be used for a copy. The order is the reading order. A plain field that gets no row
// here is neither given a default, nor read, nor counted in the checksum.
std::vector<TGame_Setting_Field> TGame_Settings::Get_Setting_Fields() {
  std::vector<TGame_Setting_Field> r;
  // Only saves reallocations; the table may grow past it.
  r.reserve(400);
  auto add = [&r](std::initializer_list<TGame_Setting_Field> rows) {
    r.insert(r.end(), rows.begin(), rows.end());
  };
  // The grid step has to stay behind the rows for Grid_Columns and Grid_Rows, since it derives the
  // bounds from them. Rows marked C::None, such as the sound switches, can differ between two
  // settings objects without changing the checksum.
  add({Row(9, K::Boolean, &Music_On, 1, C::None),
       Row(266, K::Boolean, &Sound_Effects_On, 1, C::None),
       Optional(Row(395, K::Boolean, &Multithreaded_3D, 0, C::None)),
       Optional(Row(419, K::Boolean, &Flag_419, 1, C::None)),
       Optional(Row(284, K::Boolean, &Compress_Saved_Files, 1, C::None)),
       Row(8, K::Integer, &Start_Date, 240000, C::Value),
       Limited(Row(10, K::Word, &Max_Systems, 100, C::None), L::Count),
       Row(11, K::Real, &Sector_Spacing, 0, C::Thousandths),
       Limited(Row(12, K::Integer, &Grid_Columns, 0, C::Value), L::Grid_Size),
       Limited(Row(13, K::Integer, &Grid_Rows, 0, C::Value), L::Grid_Size),
       Row(14, K::Real, &Grid_Origin_X, 0, C::Thousandths),
       Row(15, K::Real, &Grid_Origin_Y, 0, C::Thousandths),
       Row(16, K::Real, &System_Radius, 0, C::Thousandths),
       Step(0, K::Grid_Bounds),
       Limited(Row(17, K::Word, &Quadrant_Systems_Min_1, 10, C::None), L::Count),
       Limited(Row(18, K::Word, &Quadrant_Systems_Max_1, 20, C::None), L::Count),
       Limited(Row(19, K::Word, &Quadrant_Systems_Min_2, 30, C::None), L::Count),
       Limited(Row(20, K::Word, &Quadrant_Systems_Max_2, 60, C::None), L::Count),
       Limited(Row(21, K::Word, &Quadrant_Systems_Min_3, 60, C::None), L::Count),
       Limited(Row(22, K::Word, &Quadrant_Systems_Max_3, 100, C::None), L::Count)});
  // Eight defaults make eight rows: number 3 starts at 500 and is stored in element 3. The same
  // holds for the next family, which has its own entry and array.
  Family(r, 420, Game_Setup_Values_A, {100, 200, 500, 1000, 2000, 5000, 10000, 20000}, C::None);
  Family(r, 421, Game_Setup_Values_B, {100, 200, 500, 1000, 2000, 5000, 10000, 20000}, C::None);
  // Defaults are stored without conversion, so a K::Color row needs Rgb and a K::DX_Color row
  // needs Dx; the wrong one would exchange red and blue. The entry numbers do not rise steadily
  // through the table, since an entry only names the key and the place in the list sets the
  // reading order.
  add({Row(422, K::Integer, &Colony_Bonus_1, 0, C::Value),
       Row(423, K::Integer, &Colony_Bonus_2, 0, C::Value),
       Row(424, K::Integer, &Colony_Bonus_3, 0, C::Value),
       Row(23, K::Single, &Combat_Speed_Factor, 1.0, C::Thousandths),
       Row(24, K::Real, &Speed_Value_1, 40, C::None),
       Row(25, K::Real, &Speed_Value_2, 100, C::None),
       Row(26, K::Real, &Speed_Value_3, 400, C::None),
       Row(367, K::Real, &Speed_Value_4, 20000, C::None),
       Row(268, K::Single, &Edge_Scroll_Rate_1, 0.1, C::None),
       Row(269, K::Single, &Edge_Scroll_Rate_2, 0.12, C::None),
       Row(270, K::Single, &Edge_Scroll_Rate_3, 0.15, C::None),
       Row(271, K::Single, &Edge_Scroll_Rate_Views_1, 0.1, C::None),
       Row(272, K::Single, &Edge_Scroll_Rate_Views_2, 0.12, C::None),
       Row(273, K::Single, &Edge_Scroll_Rate_Views_3, 0.15, C::None),
       Pair(27, &Text_Color_Normal),
       Pair(28, &Text_Color_2),
       Pair(29, &Text_Color_3),
       Pair(30, &Text_Color_4),
       Pair(31, &Text_Color_5),
       Pair(32, &Combat_Text_Color_1),
       Pair(33, &Combat_Text_Color_2),
       Pair(34, &Combat_Text_Color_3),
       Pair(35, &Combat_Text_Color_4),
       Pair(36, &Combat_Text_Color_5),
       Row(406, K::Color, &Highlight_Color, White, C::None),
       Row(407, K::Color, &Setting_Color_38, White, C::None),
       Row(410, K::Color, &Extra_Color_1, White, C::None),
       Row(411, K::Color, &Extra_Color_2, White, C::None),
       Row(412, K::Color, &Warning_Color, Rgb(255, 0, 0), C::None),
       Row(37, K::DX_Color, &Map_Color_1, Dx(20, 20, 20), C::None),
       Row(38, K::DX_Color, &Map_Color_2, Dx(50, 50, 50), C::None),
       Row(39, K::DX_Color, &Map_Color_3, Dx(0, 0, 100), C::None),
       Row(40, K::DX_Color, &Map_Color_4, Dx(200, 200, 0), C::None),
       Row(41, K::DX_Color, &Map_Color_5, Dx(200, 0, 0), C::None),
       Row(42, K::DX_Color, &Map_Color_6, Dx(200, 200, 200), C::None),
       Row(314, K::DX_Color, &Map_Color_7, Dx(10, 10, 10), C::None),
       Row(387, K::Color, &Pen_Color_1, Rgb(165, 176, 179), C::None),
       Row(388, K::Color, &Line_Color_1, Rgb(0, 255, 255), C::None),
       Row(389, K::Color, &Line_Color_2, Rgb(0, 255, 255), C::None),
       Row(390, K::Color, &Pen_Color_2, Rgb(0, 0, 100), C::None),
       Row(397, K::Color, &Control_Color_1, Rgb(192, 168, 91), C::None),
       Row(398, K::Color, &Control_Color_2, Rgb(253, 224, 151), C::None),
       Row(399, K::Color, &Control_Color_3, Rgb(51, 51, 51), C::None),
       Row(400, K::Color, &Control_Color_4, Rgb(128, 112, 60), C::None),
       Row(401, K::Color, &Control_Color_5, Rgb(188, 169, 120), C::None),
       Row(402, K::Color, &Control_Color_6, Rgb(0, 0, 0), C::None),
       Row(403, K::Color, &Display_Color_1, Rgb(100, 100, 100), C::None),
       Row(404, K::Color, &Display_Color_2, Rgb(0, 0, 150), C::None),
       Row(405, K::Color, &Display_Color_3, Rgb(0, 0, 0), C::None),
       Row(408, K::Color, &Display_Color_4, Rgb(255, 255, 255), C::None),
       Row(409, K::Color, &Display_Color_5, Rgb(80, 80, 80), C::None),
       Row(43, K::Formula, &Research_Cost_Formula_Low, 0, C::Formula),
       Row(44, K::Formula, &Research_Cost_Formula_Normal, 0, C::Formula),
       Row(45, K::Formula, &Research_Cost_Formula_High, 0, C::Formula),
       Row(46, K::Formula, &Formula_4, 0, C::Formula),
       Row(47, K::Formula, &Formula_5, 0, C::Formula),
       Row(48, K::Formula, &Formula_6, 0, C::Formula),
       Row(368, K::Integer, &Start_Research_Points_2, 10000, C::Value),
       Row(369, K::Integer, &Start_Research_Points_3, 100000, C::Value),
       Row(370, K::Integer, &Start_Research_Points_4, 1000000, C::Value),
       Row(371, K::Integer, &Racial_Points_2, 2000, C::Value),
       Row(372, K::Integer, &Racial_Points_3, 3000, C::Value),
       Row(373, K::Integer, &Racial_Points_4, 5000, C::Value),
       Row(374, K::Integer, &Start_Worlds_1, 1, C::Value),
       Row(375, K::Integer, &Start_Worlds_2, 3, C::Value),
       Row(376, K::Integer, &Start_Worlds_3, 5, C::Value),
       Row(377, K::Integer, &Start_Worlds_4, 10, C::Value),
       Row(378, K::Integer, &Start_Stores_1, 5000, C::Value),
       Row(379, K::Integer, &Start_Stores_2, 20000, C::Value),
       Row(380, K::Integer, &Start_Stores_3, 100000, C::Value),
       Row(381, K::Single, &Points_Multiplier_2, 2.0, C::Thousandths),
       Row(382, K::Single, &Points_Multiplier_3, 3.0, C::Thousandths),
       Row(383, K::Single, &Points_Multiplier_4, 5.0, C::Thousandths),
       Row(384, K::Single, &Rate_Multiplier_2, 1.5, C::Thousandths),
       Row(385, K::Single, &Rate_Multiplier_3, 2.0, C::Thousandths),
       Row(386, K::Single, &Rate_Multiplier_4, 3.0, C::Thousandths),
       Step(49, K::Named_Entries),
       Row(54, K::Single, &Combat_Threshold_1, 30, C::Thousandths),
       Row(55, K::Single, &Combat_Threshold_2, 60, C::Thousandths),
       Row(56, K::Single, &Combat_Threshold_3, 1000, C::Thousandths)});
  // Built apart from the list because its key is set after Row returns. As an optional row with
  // default 1, it stays on when the file does not have the key.
  TGame_Setting_Field firing_point =
      Optional(Row(0, K::Boolean, &Center_Firing_Point_For_All, 1, C::None));
  // This text is itself the key, not an entry of the main strings, so rewording it changes which
  // key is looked up.
  firing_point.Literal_Key = "All Shipsets Get 360 Degree Center Firing Point";
  add({firing_point, Row(57, K::Boolean, &Flag_57, 0, C::Boolean),
       Row(58, K::Plain_Integer, &Base_Storage_1, 0, C::Value),
       Row(59, K::Plain_Integer, &Base_Storage_2, 0, C::Value),
       Row(60, K::Plain_Integer, &Base_Storage_3, 0, C::Value),
       Row(61, K::Plain_Integer, &Base_Storage_Extra, 0, C::Value),
       Row(62, K::Single, &Value_62, 0, C::Thousandths),
       Row(63, K::Single, &Value_63, 0, C::Thousandths),
       Row(64, K::Single, &Value_64, 0, C::Thousandths),
       Row(65, K::Single, &Value_65, 0, C::Thousandths),
       Row(66, K::Single, &Value_66, 0, C::Thousandths),
       Row(67, K::Single, &Value_67, 0, C::Thousandths),
       Row(68, K::Single, &Relation_Factor, 0, C::Thousandths),
       Row(69, K::Plain_Integer, &Value_69, 0, C::Thousandths),
       Row(70, K::Plain_Integer, &Value_70, 0, C::Thousandths)});
  // The length of each default list fixes the number of keys: six for entry 414, eight for 415 and
  // two for 418. One more default adds a row, so the array has to have room for it. These values
  // count in the checksum, unlike the two families of setup values above.
  Family(r, 414, Treaty_Values_A, {5, 10, 15, 20, 25, 30}, C::Value);
  Family(r, 415, Treaty_Values_B, {5, 10, 15, 20, 25, 30, 40, 50}, C::Value);
  Family(r, 416, Alliance_Values_A, {50, 60, 70, 80, 90, 100}, C::Value);
  Family(r, 417, Alliance_Values_B, {5, 10, 15, 20, 25, 30}, C::Value);
  Family(r, 418, Alliance_Values_C, {10, 50}, C::Value);
  const L thousand = L::At_Most_1000;
  const L billions = L::Up_To_Two_Billion;
  // The word fields are held to 0..1000, well within 16 bits, and their _High partners to
  // 0..2000000000 in 32 bits. Values outside are moved to the nearest bound, not refused.
  add({Limited(Row(71, K::Plain_Word, &Planet_Resource_Min, 0, C::Value), thousand),
       Limited(Row(72, K::Plain_Word, &Planet_Resource_Max, 0, C::Value), thousand),
       Limited(Row(73, K::Plain_Integer, &Planet_Resource_Min_High, 0, C::Value), billions),
       Limited(Row(74, K::Plain_Integer, &Planet_Resource_Max_High, 0, C::Value), billions),
       Limited(Row(75, K::Plain_Word, &Asteroid_Resource_Min, 0, C::Value), thousand),
       Limited(Row(76, K::Plain_Word, &Asteroid_Resource_Max, 0, C::Value), thousand),
       Limited(Row(77, K::Plain_Integer, &Asteroid_Resource_Min_High, 0, C::Value), billions),
       Limited(Row(78, K::Plain_Integer, &Asteroid_Resource_Max_High, 0, C::Value), billions),
       Limited(Row(79, K::Plain_Word, &Homeworld_Resource_1, 0, C::Value), thousand),
       Limited(Row(80, K::Plain_Word, &Homeworld_Resource_2, 0, C::Value), thousand),
       Limited(Row(81, K::Plain_Word, &Homeworld_Resource_3, 0, C::Value), thousand),
       Limited(Row(82, K::Plain_Integer, &Homeworld_Resource_1_High, 0, C::Value), billions),
       Limited(Row(83, K::Plain_Integer, &Homeworld_Resource_2_High, 0, C::Value), billions),
       Limited(Row(84, K::Plain_Integer, &Homeworld_Resource_3_High, 0, C::Value), billions),
       Row(85, K::Plain_Integer, &Value_85, 0, C::Value),
       Limited(Row(89, K::Integer, &Turn_Divisor, 50000, C::Value), L::At_Least_1),
       Row(90, K::Single, &Value_90, 25, C::Thousandths),
       Row(91, K::Single, &Value_91, 25, C::Thousandths),
       Row(92, K::Single, &Value_92, 25, C::Thousandths),
       Row(93, K::Single, &Race_Factor_1, 0, C::Thousandths),
       Row(94, K::Single, &Race_Factor_2, 0.1, C::Thousandths),
       Row(95, K::Single, &Race_Factor_3, 0, C::Thousandths),
       Row(96, K::Single, &Race_Factor_4, 0, C::Thousandths),
       Row(97, K::Single, &Race_Factor_5, 0, C::Thousandths),
       Row(98, K::Single, &Race_Factor_6, 0, C::Thousandths),
       Row(99, K::Single, &Race_Factor_7, 0, C::Thousandths),
       Row(100, K::Single, &Race_Factor_8, 0, C::Thousandths),
       Row(101, K::Single, &Race_Factor_9, 0, C::Thousandths),
       Row(102, K::Integer, &Race_Value_1, 0, C::Value),
       Row(103, K::Integer, &Race_Value_2, 0, C::Value),
       Row(315, K::Integer, &Colony_Divisor, 0, C::Value),
       Row(316, K::Single, &Colony_Offset_1, 0, C::Thousandths),
       Row(317, K::Single, &Colony_Offset_2, 0, C::Thousandths),
       Row(318, K::Single, &Planet_Factor_1, 0, C::Thousandths),
       Row(319, K::Single, &Planet_Factor_2, 0, C::Thousandths),
       Row(320, K::Single, &Planet_Factor_3, 0, C::Thousandths),
       Row(321, K::Single, &Planet_Factor_4, 0, C::Thousandths),
       Row(322, K::Single, &Planet_Factor_5, 0, C::Thousandths),
       Row(323, K::Single, &Planet_Factor_6, 0, C::Thousandths)});
  // Unlike a family, each number has its own entry: 324 to 329 for the values and 330 to 334 for
  // the limits. The sixth value has no limit row. Entry 335 belongs to the next row, so neither
  // loop can be lengthened without new entry numbers.
  for (int n = 1; n <= 6; ++n)
    r.push_back(Row(323 + n, K::Single, &Population_Band_Value[n], 0, C::Thousandths));
  for (int n = 1; n <= 5; ++n)
    r.push_back(Row(329 + n, K::Integer, &Population_Band_Limit[n], 0, C::Value));
  // The colony modifier step reads its count under entry 124 and its items under 126 to 128, so
  // those entries have no rows of their own.
  add({Row(335, K::Integer, &Value_335, 0, C::Value),
       Row(107, K::Integer, &Empire_Start_Value_1, 0, C::Value),
       Row(108, K::Integer, &Empire_Start_Value_2, 0, C::Value),
       Row(109, K::Integer, &Empire_Start_Value_3, 0, C::Value),
       Row(110, K::Integer, &Value_110, 0, C::Value),
       Row(111, K::Integer, &Value_111, 0, C::Value),
       Row(112, K::Integer, &Value_112, 0, C::Value),
       Row(113, K::Integer, &Colonize_Value, 0, C::Value),
       Row(114, K::Integer, &Value_114, 0, C::Value),
       Row(115, K::Integer, &Design_Percent_1, 100, C::Value),
       Row(116, K::Integer, &Design_Percent_2, 10, C::Value),
       Row(117, K::Integer, &Ship_Value_117, 30, C::Value),
       Limited(Row(118, K::Integer, &Queue_Limit, 10, C::Value), L::At_Most_200),
       Row(119, K::Integer, &Queue_Rate_Percent_1, 200, C::Value),
       Row(120, K::Integer, &Queue_Rate_Percent_2, 50, C::Value),
       Row(121, K::Integer, &Value_121, 10, C::Value),
       Row(122, K::Integer, &Value_122, 100, C::Value),
       Row(123, K::Boolean, &Points_Flag, 1, C::Boolean),
       Step(124, K::Colony_Modifier_Table),
       Row(129, K::Integer, &Start_Population, 25, C::Value)});
  // Covers entries 130 to 135, which follow directly on the entry of Start_Population.
  for (int n = 1; n <= 6; ++n) r.push_back(Row(129 + n, K::Integer, &Colony_Value[n], 0, C::Value));
  // The music lists and Quick_Start_Entries are left out of the checksum, while the Finale_Texts
  // lists count with all their texts. The four music lists share placeholder entry 142 and the
  // three text lists share 341. The rows inside Reset return to their defaults on a new load when
  // the file lacks their keys.
  add({List(136, 137, 340, &Quick_Start_Entries, C::None),
       Row(138, K::Boolean, &Flag_138, 0, C::Boolean),
       Row(308, K::Integer, &Ship_Limit_1, 1000, C::Value),
       Row(309, K::Integer, &Ship_Limit_2, 1000, C::Value),
       Row(310, K::Integer, &Unit_Group_Limit, 20, C::Value),
       List(140, 141, 142, &Game_Start_Music, C::None),
       List(143, 144, 142, &Game_Music, C::None),
       List(145, 146, 142, &Combat_Music, C::None),
       List(264, 265, 142, &Finale_Music, C::None),
       Row(147, K::Plain_Integer, &Combat_Value_147, 100, C::Value),
       List(148, 149, 341, &Finale_Texts_1, C::Text),
       List(150, 151, 341, &Finale_Texts_2, C::Text),
       List(152, 153, 341, &Finale_Texts_3, C::Text),
       Row(154, K::Boolean, &Flag_154, 0, C::Boolean),
       Row(155, K::Boolean, &Flag_155, 0, C::Boolean),
       Row(156, K::Boolean, &Flag_156, 0, C::Boolean),
       Row(157, K::Plain_Integer, &Value_157, 120, C::Value),
       Row(159, K::Plain_Integer, &Combat_Percent_1, 60, C::Value),
       Row(160, K::Plain_Integer, &Combat_Percent_2, 100, C::Value),
       Row(161, K::Boolean, &AI_Ministers_On, 1, C::Boolean),
       Row(162, K::Plain_Integer, &AI_Minister_Value_1, 500, C::Value),
       Row(163, K::Plain_Integer, &AI_Minister_Value_2, 200, C::Value),
       Row(164, K::Plain_Integer, &AI_Minister_Value_3, 300, C::Value),
       Row(165, K::Plain_Integer, &System_Percent, 25, C::Value),
       Row(166, K::Boolean, &Keep_Combat_Logs, 1, C::Boolean),
       Step(167, K::AI_Setup_Values),
       Row(170, K::Plain_Integer, &Value_170, 5, C::Value),
       Row(171, K::Plain_Integer, &Manipulation_Value_1, 2, C::Value),
       Row(172, K::Plain_Integer, &Manipulation_Value_2, 200, C::Value),
       Row(173, K::Plain_Integer, &Manipulation_Value_3, 5000, C::Value),
       Row(174, K::Plain_Integer, &Order_Entry_Limit, 50, C::Value),
       Row(175, K::Plain_Word, &Value_175, 0, C::Value),
       Row(176, K::Plain_Integer, &Value_176, 200, C::Value),
       Row(223, K::Single, &Cargo_Factor_1, 5, C::Thousandths),
       Row(224, K::Single, &Cargo_Factor_2, 5, C::Thousandths),
       Row(225, K::Single, &Supplies_Factor, 0.1, C::Thousandths),
       Row(227, K::Single, &Ordnance_Factor, 0.1, C::Thousandths),
       Row(305, K::Word, &Supplies_Picture, 198, C::Value),
       Row(306, K::Word, &Ordnance_Picture, 199, C::Value),
       Limited(Row(179, K::Word, &Turn_Interval, 1, C::Value), L::At_Least_1),
       Row(180, K::Word, &AI_Empires_A_Min_1, 1, C::Value),
       Row(181, K::Word, &AI_Empires_A_Max_1, 3, C::Value),
       Row(182, K::Word, &AI_Empires_A_Min_2, 3, C::Value),
       Row(183, K::Word, &AI_Empires_A_Max_2, 7, C::Value),
       Row(184, K::Word, &AI_Empires_A_Min_3, 6, C::Value),
       Row(185, K::Word, &AI_Empires_A_Max_3, 10, C::Value),
       Row(186, K::Word, &AI_Empires_B_Min_1, 1, C::Value),
       Row(187, K::Word, &AI_Empires_B_Max_1, 3, C::Value),
       Row(188, K::Word, &AI_Empires_B_Min_2, 3, C::Value),
       Row(189, K::Word, &AI_Empires_B_Max_2, 7, C::Value),
       Row(190, K::Word, &AI_Empires_B_Min_3, 6, C::Value),
       Row(191, K::Word, &AI_Empires_B_Max_3, 10, C::Value),
       Row(192, K::Plain_Integer, &Value_192, 10, C::Value),
       Reset(Row(194, K::Word, &Planet_Value_Threshold_1, 250, C::Value)),
       Reset(Row(195, K::Word, &Planet_Value_Step_1, 0, C::Value)),
       Reset(Row(196, K::Integer, &Planet_Value_Threshold_2, 999000000, C::Value)),
       Reset(Row(197, K::Integer, &Planet_Value_Step_2, 0, C::Value)),
       Reset(Row(198, K::Boolean, &Ship_Flag_198, 0, C::Boolean)),
       Reset(Row(199, K::Boolean, &Ship_Flag_199, 1, C::Boolean)),
       Reset(Row(200, K::Boolean, &Ship_Flag_200, 1, C::Boolean)),
       Reset(Row(201, K::Integer, &Planet_Value_201, 30, C::Value)),
       Reset(Row(202, K::Integer, &Planet_Value_202, -200, C::Value))});
  // Here element 0 is a real value with its own key: 0 to 4 map to entries 203 to 207.
  for (int n = 0; n <= 4; ++n)
    r.push_back(Row(203 + n, K::Integer, &Warp_Value[n], 100000, C::Value));
  // Byte rows point to 8-bit fields and the default is cast to that type, so it has to lie in
  // 0..255.
  add({Row(208, K::Byte, &Ship_Start_Byte_1, 1, C::Value),
       Row(209, K::Word, &Ship_Start_Word_1, 1, C::Value),
       Row(210, K::Byte, &Ship_Start_Byte_2, 1, C::Value),
       Row(211, K::Byte, &Ship_Start_Byte_3, 1, C::Value),
       Row(212, K::Word, &Ship_Start_Word_2, 1, C::Value),
       Row(213, K::Byte, &Ship_Start_Byte_4, 1, C::Value),
       Row(214, K::Byte, &Colony_Start_Byte_1, 1, C::Value),
       Row(215, K::Word, &Colony_Start_Word, 0, C::Value),
       Row(216, K::Byte, &Colony_Start_Byte_2, 1, C::Value),
       Row(217, K::Byte, &Value_217, 1, C::Value), Row(218, K::Word, &Value_218, 0, C::Value),
       Row(219, K::Byte, &Visibility_Byte, 1, C::Value)});
  // Space_Object_Kind_Count must not exceed the 12 elements of the two entry arrays; a new kind
  // needs an entry in both and room in both flag arrays.
  for (int k = 1; k <= Space_Object_Kind_Count; ++k)
    r.push_back(
        Row(Explored_Entries[k - 1], K::Boolean, &Seen_In_Explored_System[k], 0, C::Boolean));
  for (int k = 1; k <= Space_Object_Kind_Count; ++k)
    r.push_back(
        Row(Observed_Entries[k - 1], K::Boolean, &Seen_In_Observed_Sector[k], 0, C::Boolean));
  add({Row(276, K::Word, &Ship_Combat_Count, 30, C::Value),
       Row(277, K::Single, &Ship_Combat_Factor_1, 0.1, C::Thousandths),
       Row(278, K::Single, &Ship_Combat_Factor_2, 0.1, C::Thousandths),
       Row(281, K::Word, &Unit_Combat_Count, 45, C::Value),
       Row(282, K::Single, &Unit_Combat_Factor_1, 0.1, C::Thousandths),
       Row(283, K::Single, &Unit_Combat_Factor_2, 0.1, C::Thousandths)});
  // Takes entries 336 to 339. The next one, 340, already serves as the placeholder of
  // Quick_Start_Entries, so a fifth factor could not simply extend the loop.
  for (int n = 1; n <= 4; ++n)
    r.push_back(Row(335 + n, K::Single, &Combat_Draw_Factor[n], 0.5, C::Thousandths));
  // The 0 in the K::Text rows only fills the parameter, since Set_Default clears strings. The
  // Count limit on the ground map's columns and rows refuses an unfit number, so the field keeps
  // the value it had, which is 30 on a fresh object.
  add({Row(311, K::Single, &Combat_Piece_Factor, 0.5, C::Thousandths),
       Row(312, K::Single, &Ability_Share_Factor, 0.5, C::Thousandths),
       Row(313, K::Single, &Cargo_Ability_Share_Factor, 0.5, C::Thousandths),
       Row(413, K::Word, &Background_Combat_Steps, 10, C::Value),
       Row(267, K::Integer, &Combat_Value_267, 180, C::Value),
       Row(391, K::Boolean, &Flag_391, 0, C::Boolean),
       Row(239, K::Integer, &Combat_Map_Limit, 4000, C::Value),
       Row(240, K::Integer, &Value_240, 30, C::Value),
       Row(241, K::Integer, &Combat_Value_241, 10, C::Value),
       Row(242, K::Single, &View_Angle_1, 90, C::Thousandths),
       Row(392, K::Single, &Space_Combat_Scale, 1000, C::Thousandths),
       Row(393, K::Single, &Combat_Value_393, 0.1, C::Thousandths),
       Row(396, K::Boolean, &Combat_Flag_396, 1, C::Boolean),
       Row(257, K::Integer, &Combat_Value_257, 180, C::Value),
       Row(243, K::Word, &Value_243, 10, C::Value),
       Row(244, K::Single, &Ground_Cell_Width, 10, C::Thousandths),
       Row(245, K::Single, &Ground_Cell_Depth, 10, C::Thousandths),
       Limited(Row(246, K::Word, &Ground_Map_Columns, 30, C::Value), L::Count),
       Limited(Row(247, K::Word, &Ground_Map_Rows, 30, C::Value), L::Count),
       Row(285, K::Word, &Ground_Deploy_Columns, 15, C::Value),
       Row(286, K::Word, &Ground_Deploy_Rows, 15, C::Value),
       Row(248, K::Single, &View_Angle_2, 90, C::Thousandths),
       Row(252, K::Single, &Value_252, 0, C::Thousandths),
       Row(253, K::Single, &Value_253, 0, C::Thousandths),
       Row(294, K::Word, &Ground_Unit_Count, 45, C::Value),
       Row(295, K::Single, &Ground_Unit_Factor_1, 0.1, C::Thousandths),
       Row(296, K::Single, &Ground_Unit_Factor_2, 0.1, C::Thousandths),
       Row(297, K::Single, &Ground_Height, -14, C::Thousandths),
       Row(302, K::Text, &Ground_Combat_Vehicle_Type, 0, C::Text),
       Step(298, K::Ground_Combat_Table),
       Row(303, K::Boolean, &Empire_Option_Default_1, 1, C::None),
       Row(304, K::Boolean, &Empire_Option_Default_2, 1, C::None),
       Row(394, K::Boolean, &Empire_Option_Default_3, 1, C::None),
       Row(307, K::Text, &Manipulation_Text, 0, C::Text)});
  // Three optional settings with literal keys that stay out of the checksum. 64 << 20 is 67108864,
  // which fits the 32-bit target.
  const struct {
    const char* key;
    std::int32_t* target;
    double value;
  } network[] = {{"Network File Chunk Countdown Milliseconds", &Network_Chunk_Countdown_Ms, 0},
                 {"Network File Chunks Per Step", &Network_Chunks_Per_Step, 64},
                 {"Network Received File Size Limit", &Network_Received_File_Limit, 64 << 20}};
  for (const auto& setting : network) {
    TGame_Setting_Field field =
        Optional(Row(0, K::Plain_Integer, setting.target, setting.value, C::None));
    field.Literal_Key = setting.key;
    r.push_back(field);
  }
  return r;
}

// Returns a copy of the text, so the result does not depend on the calling thread's key stores.
std::string TGame_Settings::Get_Setting_Key(const TGame_Setting_Field& field) {
  return Setting_Key(field).Text();
}

// Adds up the rows first and then the tables that only step rows fill. Since it is a plain sum,
// moving rows about does not change the result; adding a row or changing its checksum rule can.
std::int32_t TGame_Settings::Get_Checksum() const {
  std::uint32_t sum = 0;
  // The sum wraps modulo 2^32. A negative number converts to its 32-bit complement, so adding -200
  // lowers the sum by 200 as expected.
  const auto add = [&sum](std::int64_t n) { sum += static_cast<std::uint32_t>(n); };
  // The table binds writable fields; here they are only read.
  for (const TGame_Setting_Field& f : const_cast<TGame_Settings*>(this)->Get_Setting_Fields())
    add(Field_Checksum(f));
  // Skips the filler at 0. The three vectors have the same length because entries are pushed to
  // them together. The terms are added in 64 bits, so they cannot overflow before they are cut
  // down.
  for (std::size_t n = 1; n < Named_Entry_Texts.size(); ++n)
    add(std::int64_t{Text_Checksum(Named_Entry_Texts[n])} + Named_Entry_Values_1[n] +
        Named_Entry_Values_2[n]);
  add(Colony_Modifier_Count);
  // Goes by the count and not by the size of the table, because a load with a count of 0 leaves
  // the old elements in the vector.
  for (int n = 1; n <= Colony_Modifier_Count; ++n) {
    const TColony_Modifier& m = Colony_Modifier_Table[n];
    add(std::int64_t{m.Limit} + m.Percent_1 + m.Percent_2);
  }
  add(AI_Setup_Value_Count);
  // Elements beyond the count may hold numbers from an earlier load and must not influence the
  // result.
  for (int n = 1; n <= AI_Setup_Value_Count; ++n) add(AI_Setup_Values[n]);
  add(Ground_Combat_Count);
  for (int n = 1; n <= Ground_Combat_Count; ++n)
    add(std::int64_t{Ground_Combat_Table[n].Limit} + Ground_Combat_Table[n].Value);
  return static_cast<std::int32_t>(sum);
}

// ---- Loading ----

TGame_Settings_Data_File_Loader::TGame_Settings_Data_File_Loader(std::string file_name,
                                                                 TGame_Settings& settings)
    : TData_File_Loader(std::move(file_name)), f_settings(settings) {}

// The record number is ignored: each call reads the complete table into the one settings object
// given to the constructor.
void TGame_Settings_Data_File_Loader::Read_Record(int) {
  Set_Record_Name(Settings_Text(1));
  for (const TGame_Setting_Field& field : f_settings.Get_Setting_Fields()) m_Read_Field(field);
}

// Step and list kinds go to their own readers and return. The plain kinds go on to the common
// path: restore the default if asked, form the key, fetch the text, check its size, convert and
// store.
void TGame_Settings_Data_File_Loader::m_Read_Field(const TGame_Setting_Field& field) {
  TGame_Settings& s = f_settings;
  switch (field.Kind) {
    case K::Grid_Bounds:
      // Integer division drops the remainder, so 15 columns give -7 to 7 with 0 in the middle, and
      // 16 give -8 to 8. The step uses the values the two preceding rows left in the object,
      // whether they came from the file or were there before.
      s.Grid_Min_X = -(s.Grid_Columns / 2);
      s.Grid_Max_X = s.Grid_Columns / 2;
      s.Grid_Min_Y = -(s.Grid_Rows / 2);
      s.Grid_Max_Y = s.Grid_Rows / 2;
      return;
    case K::Named_Entries:
      return m_Read_Named_Entries();
    case K::Colony_Modifier_Table:
      return m_Read_Colony_Modifier_Table();
    case K::Text_List:
      return m_Read_Text_List(field);
    case K::AI_Setup_Values:
      return m_Read_AI_Setup_Values();
    case K::Ground_Combat_Table:
      return m_Read_Ground_Combat_Table();
    default:
      break;
  }
  // Has to come before the key is read; afterwards it would overwrite the value from the file.
  if (field.Reset_Before_Reading) Set_Default(field);
  const TData_File_Key& key = Setting_Key(field);
  // Formulas do not take the common path: the formula list reads the field itself, through an
  // adapter around this loader, and returns the number to store. Without a list the field keeps
  // its value.
  if (field.Kind == K::Formula) {
    auto* target = std::get<std::int32_t*>(field.Target);
    TRecord_Fields fields(*this);
    if (Formula_List) *target = Formula_List->Read_Formula_Field(key, fields, field.Required);
    return;
  }
  std::string value;
  // The order matters: a key that was not found is not checked for size, and a size out of range
  // is not converted. In both cases the field keeps the value it had.
  if (Get_Field(key, value, field.Required) && m_Size_In_Range(field, value))
    m_Read_Scalar(field, value);
}

// Decides only for the Count and Grid_Size limits; rows with any other limit pass here and are
// adjusted in m_Read_Scalar.
bool TGame_Settings_Data_File_Loader::m_Size_In_Range(const TGame_Setting_Field& field,
                                                      const std::string& value) {
  if (field.Limit != L::Count && field.Limit != L::Grid_Size) return true;
  const std::int32_t largest =
      field.Limit == L::Count ? Largest_Data_File_Count : TGame_Settings::Largest_Grid_Size;
  // Checks the number as a full integer, before it is converted to a word. A text of 70000 is thus
  // judged as 70000, not as whatever is left of it in 16 bits.
  return Count_In_Range(*this, Value_To_Integer(value), value, Setting_Key(field).Text(), largest);
}

// Returns 0 when the key is missing or the number is out of range, so the callers treat a bad
// count like an empty table. The plain flag selects the strict conversion, which the text lists
// use.
int TGame_Settings_Data_File_Loader::m_Read_Count(int entry, bool plain) {
  std::string value;
  if (!Get_Field(Settings_Key(entry), value, true)) return 0;
  // A plain count that is no integer raises and ends the load.
  const std::int32_t count = plain ? Text_To_Int(value) : Value_To_Integer(value);
  return Count_In_Range(*this, count, value, Settings_Key(entry).Text()) ? count : 0;
}

// The kind of a row and the type of its target have to agree: std::get throws
// std::bad_variant_access if, say, a K::Word row points to a 32-bit field.
void TGame_Settings_Data_File_Loader::m_Read_Scalar(const TGame_Setting_Field& field,
                                                    const std::string& value) {
  const TSetting_Target& t = field.Target;
  switch (field.Kind) {
    case K::Boolean:
      *std::get<bool*>(t) = Value_To_Boolean(value);
      break;
    case K::Byte:
      *std::get<std::uint8_t*>(t) = Value_To_Byte(value);
      break;
    case K::Word:
      *std::get<std::uint16_t*>(t) =
          static_cast<std::uint16_t>(Apply_Limit(Value_To_Word(value), field.Limit));
      break;
    case K::Integer:
      *std::get<std::int32_t*>(t) = Apply_Limit(Value_To_Integer(value), field.Limit);
      break;
    case K::Single:
      *std::get<float*>(t) = Value_To_Single(value);
      break;
    case K::Real:
      *std::get<double*>(t) = Value_To_Real(value);
      break;
    case K::Color:
      *std::get<std::uint32_t*>(t) = Value_To_Color(value);
      break;
    // Color and DX_Color both write a 32-bit unsigned number, so here the type of the target
    // cannot reveal a row with the wrong kind.
    case K::DX_Color:
      *std::get<std::uint32_t*>(t) = Value_To_DX_Color(value);
      break;
    // Converts the same text twice, once for each color form, so the two halves describe one color
    // after a load.
    case K::Color_Pair:
      *std::get<TColor_Pair*>(t) = TColor_Pair{Value_To_Color(value), Value_To_DX_Color(value)};
      break;
    case K::Text:
      *std::get<std::string*>(t) = Value_To_String(value);
      break;
    case K::Plain_Integer:
      // A value that is no integer raises and ends the load.
      *std::get<std::int32_t*>(t) = Apply_Limit(Text_To_Int(value), field.Limit);
      break;
    case K::Plain_Word: {
      const std::int32_t n = Text_To_Int(value);
      // Tested before the limit and before the narrowing. 70000 raises even in a row limited to
      // 1000, while 1500 passes and is cut to 1000; without the test, 65536 would turn into 0 in a
      // row without a limit.
      if (n < 0 || n > 65535) throw EConvert_Error(value);
      *std::get<std::uint16_t*>(t) = static_cast<std::uint16_t>(Apply_Limit(n, field.Limit));
      break;
    }
    default:
      break;
  }
}

// Starts by cutting the three vectors back to their filler, so a second load replaces the entries
// instead of adding to them.
void TGame_Settings_Data_File_Loader::m_Read_Named_Entries() {
  TGame_Settings& s = f_settings;
  s.Named_Entry_Texts.assign(1, std::string());
  s.Named_Entry_Values_1.assign(1, 0);
  s.Named_Entry_Values_2.assign(1, 0);
  const int count = m_Read_Count(49, false);
  for (int n = 1; n <= count; ++n) {
    std::string text, first, second;
    Get_Field(Numbered_Key(51, 50, n), text, true);
    Get_Field(Numbered_Key(52, 50, n), first, true);
    Get_Field(Numbered_Key(53, 50, n), second, true);
    text = Value_To_String(text);
    // An entry without text is dropped together with its two values, which keeps the vectors
    // parallel and without gaps. If the second of three texts is empty, the third entry ends up at
    // index 2, so an index need not equal the number in the key.
    if (text.empty()) continue;
    s.Named_Entry_Texts.push_back(text);
    s.Named_Entry_Values_1.push_back(Value_To_Word(first));
    s.Named_Entry_Values_2.push_back(Value_To_Word(second));
  }
}

void TGame_Settings_Data_File_Loader::m_Read_Colony_Modifier_Table() {
  TGame_Settings& s = f_settings;
  // Cleared first, so that a missing or refused count leaves an empty table as far as its users go
  // by the count.
  s.Colony_Modifier_Count = 0;
  const int count = m_Read_Count(124, false);
  if (count == 0) return;
  // One element more than the count, because element 0 is the filler and the entries run from 1 to
  // count.
  s.Colony_Modifier_Table.resize(static_cast<std::size_t>(count) + 1);
  s.Colony_Modifier_Count = count;
  std::string value;
  for (int n = 1; n <= count; ++n) {
    TColony_Modifier& m = s.Colony_Modifier_Table[n];
    // Each number is stored only if its key was found, so one missing key leaves that member alone
    // and the text of the previous key, still in value, is not used for it.
    if (Get_Field(Numbered_Key(126, 125, n), value, true)) m.Limit = Value_To_Integer(value);
    if (Get_Field(Numbered_Key(127, 125, n), value, true)) m.Percent_1 = Value_To_Integer(value);
    if (Get_Field(Numbered_Key(128, 125, n), value, true)) m.Percent_2 = Value_To_Integer(value);
  }
}

// Fills a list that starts at index 0, unlike the tables with a filler. Items that are not found
// are left out: with a count of 3 and no second item, items 1 and 3 become elements 0 and 1, so
// the list can be shorter than the count.
void TGame_Settings_Data_File_Loader::m_Read_Text_List(const TGame_Setting_Field& field) {
  std::vector<std::string>& list = *std::get<std::vector<std::string>*>(field.Target);
  list.clear();
  const int count = m_Read_Count(field.Entry, true);
  std::string value;
  for (int n = 1; n <= count; ++n)
    if (Get_Field(Numbered_Key(field.Item_Entry, field.Item_Placeholder, n), value, true))
      list.push_back(Value_To_String(value));
}

void TGame_Settings_Data_File_Loader::m_Read_AI_Setup_Values() {
  TGame_Settings& s = f_settings;
  s.AI_Setup_Value_Count = 0;
  std::string value;
  if (!Get_Field(Settings_Key(167), value, true)) return;
  // This count does not pass through m_Read_Count: one that is too large is cut to the limit of
  // the fixed array, not refused. A negative one is stored as 0, and the loop below does not run
  // for it.
  const int count = std::min(Text_To_Int(value), TGame_Settings::AI_Setup_Value_Limit);
  s.AI_Setup_Value_Count = std::max(count, 0);
  for (int n = 1; n <= count; ++n)
    if (Get_Field(Numbered_Key(168, Number_Placeholder, n), value, true))
      s.AI_Setup_Values[n] = Text_To_Int(value);
}

void TGame_Settings_Data_File_Loader::m_Read_Ground_Combat_Table() {
  TGame_Settings& s = f_settings;
  const int count = m_Read_Count(298, false);
  if (count == 0) return;
  // The table has to have its size before the entries are set, as these are addressed by number
  // from 1 to count.
  s.Set_Ground_Combat_Table_Size(count);
  for (int n = 1; n <= count; ++n) {
    std::string limit, amount;
    Get_Field(Numbered_Key(300, 299, n), limit, true);
    Get_Field(Numbered_Key(301, 299, n), amount, true);
    const std::int32_t l = Value_To_Integer(limit);
    // A limit of 0 or less, as from an entry meant to be blank, is not stored. The numbering does
    // not close up as it does for the named entries: entry 3 stays number 3 even if entry 2 was
    // skipped.
    if (l > 0) s.Set_Ground_Combat_Entry(n, l, Value_To_Integer(amount));
  }
}

// Returns true only if the error list is empty. False does not mean that nothing was changed: the
// fields read without trouble keep their new values.
bool Load_Game_Settings_File(const std::string& path, TGame_Settings& settings,
                             std::vector<std::string>* errors) {
  TGame_Settings_Data_File_Loader loader(path, settings);
  loader.Load();
  // Runs whether or not there were errors, since part of the settings may have changed and the
  // constructor built the area from older values.
  settings.Build_System_Area();
  // The list is copied out because the loader ends with this function; callers that only need the
  // result pass null.
  if (errors) *errors = loader.Get_Error_List();
  return loader.Get_Error_List().empty();
}

bool Load_Game_Settings() {
  // An existing object is kept and read over, so pointers to it survive a reload, and fields whose
  // keys are absent keep their values unless their row is marked Reset.
  if (!Game_Settings) Game_Settings = std::make_unique<TGame_Settings>();
  const std::string path =
      Lower_Case_Text(Path_Settings ? Path_Settings->Get_Settings_File() : std::string());
  std::vector<std::string> errors;
  if (Load_Game_Settings_File(path, *Game_Settings, &errors)) return true;
  // The errors are shown, but the object stays in place with whatever was read, so Game_Settings
  // is usable after a false result too.
  Show_Data_File_Errors(errors, Settings_Text(7), path);
  return false;
}

// Ends the life of the object, and with it the validity of any rows obtained from
// Get_Setting_Fields. The next Load_Game_Settings starts from a new object with the defaults.
void Free_Game_Settings() {
  Game_Settings.reset();
}

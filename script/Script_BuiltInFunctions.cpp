// The built-in library of the script language.

#include "script/Script_BuiltInFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File.h"
#include "script/Script_Function_Signatures.h"

namespace {

// Entries of the Script_BuiltInFunctions section of the main strings. They must be paired with
// that section, unlike List_Length_Text below.
enum : int {
  False_Text = 101,
  True_Text = 102,
  Range_Text = 103,
  Overflow_Text = 104,
  Division_Text = 105,
  Not_A_Number_Text = 106,
  Real_Range_Text = 107
};
constexpr int List_Length_Text = 9;  // of section Script_File
// A text list holds no more items than the other lists of the game.
constexpr std::size_t Text_List_Limit = 16380;
// Starting value of the smallest-ratio search in function 870, and so also the largest result it
// can give.
constexpr double No_Ratio = 999999999.0;

// The frame of the call being run.
struct TFrame {
  TScript_File* File = nullptr;
  TScript_Constant* Result = nullptr;
  // The cells belong to the caller. Functions that change an argument write straight into them.
  std::span<TScript_Constant* const> Arguments;
};
// The table's functions take no parameters and find their cells here. One frame serves all calls,
// so a call must finish before the next one begins.
TFrame Frame;

// Argument n (1-based); nullptr when it was not passed.
TScript_Constant* Arg(std::size_t n) {
  return n >= 1 && n <= Frame.Arguments.size() ? Frame.Arguments[n - 1] : nullptr;
}

// The readers from here on turn a missing argument into false, 0, an empty text or zeros, so the
// table's functions need no count check of their own.
bool Arg_Boolean(std::size_t n) {
  const TScript_Constant* cell = Arg(n);
  return cell && cell->Get_Boolean();
}
std::int32_t Arg_Long(std::size_t n) {
  const TScript_Constant* cell = Arg(n);
  return cell ? cell->Get_Long() : 0;
}
// A long gives its value.
double Arg_Real(std::size_t n) {
  const TScript_Constant* cell = Arg(n);
  if (!cell) return 0.0;
  return cell->Get_Type() == Script_Type::Long ? double(cell->Get_Long()) : cell->Get_Real();
}
std::string Arg_String(std::size_t n) {
  const TScript_Constant* cell = Arg(n);
  return cell ? cell->Get_String() : std::string();
}
std::array<double, 3> Arg_Three_Reals(std::size_t n) {
  const TScript_Constant* cell = Arg(n);
  return cell ? cell->Get_Three_Reals() : std::array<double, 3>{};
}
// The list functions take their list from argument 1 and edit it inside the cell, so nothing has
// to be written back. Callers must test for nullptr before using the list.
TLongintList* Long_List() {
  TScript_Constant* cell = Arg(1);
  return cell ? cell->Edit_Long_List() : nullptr;
}
std::vector<std::string>* Text_List() {
  TScript_Constant* cell = Arg(1);
  return cell ? cell->Edit_String_List() : nullptr;
}
TSingleList* Single_List() {
  TScript_Constant* cell = Arg(1);
  return cell ? cell->Edit_Single_List() : nullptr;
}

// The result cell is used without a test, so the Result functions may be called only while
// Run_Script_BuiltIn has the frame filled.
void Result_Boolean(bool value) {
  Frame.Result->Set_Boolean(value);
}
void Result_Long(std::int32_t value) {
  Frame.Result->Set_Long(value);
}
void Result_Real(double value) {
  Frame.Result->Set_Real(value);
}
void Result_String(const std::string& value) {
  // Text results of the built-ins all pass through here, which makes this the common place for the
  // length check, ahead of storing the text.
  Check_Script_Text_Length(value.size());
  Frame.Result->Set_String(value);
}
void Set_Arg_Long(std::size_t n, std::int32_t value) {
  // A write to an argument that was not passed is dropped silently.
  if (TScript_Constant* cell = Arg(n)) cell->Set_Long(value);
}
void Set_Arg_Three_Reals(std::size_t n, const std::array<double, 3>& value) {
  if (TScript_Constant* cell = Arg(n)) cell->Set_Three_Reals(value[0], value[1], value[2]);
}

std::string Builtin_Text(int entry) {
  return Main_Strings_Text(Sec::Script_BuiltInFunctions, entry);
}

void Script_Debug_Line(const std::string& prefix, const std::string& text) {
  // Without a file in the frame the line is lost and the script carries on.
  if (Frame.File) Frame.File->Add_Debug_Line(prefix + text);
}

// Writes the range line; false.
bool Out_Of_Range(std::int64_t index) {
  // A bad index is reported as a debug line and does not stop the script. The constant false lets
  // In_Range report and answer in one expression.
  Script_Debug_Line(Builtin_Text(Range_Text) + " ", Int_To_Text(std::int32_t(index)) + " ***");
  return false;
}

// Whether index lies in 1..count; else the range line is written.
inline bool In_Range(std::int64_t index, std::int64_t count) {
  // With three items, 1 to 3 pass, while 0 and 4 write the line. An empty list refuses any index.
  return (index >= 1 && index <= count) || Out_Of_Range(index);
}

// Callers compute in 64 bits and narrow here, so 2147483647 + 1 arrives as 2147483648 and is
// reported instead of wrapping round.
std::int32_t Checked_Long(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    Script_Run_Error(Sec::Script_BuiltInFunctions, Overflow_Text);
  return std::int32_t(value);
}

std::int32_t Real_To_Long(double value) {
  // The negated test also catches a NaN, for which both comparisons are false. The upper bound is
  // exclusive because 2147483648 does not fit: 2147483647.6 passes once truncated by function 704,
  // but is refused once rounded by 705.
  if (!(value >= -2147483648.0 && value < 2147483648.0))
    Script_Run_Error(Sec::Script_BuiltInFunctions, Real_Range_Text);
  return std::int32_t(value);
}

std::int32_t Divisor() {
  const std::int32_t divisor = Arg_Long(2);
  // Checked before the caller divides, since an integer division by zero is undefined. Dividing
  // -2147483648 by -1 gets past this test, and the 64-bit quotient then fails in Checked_Long.
  if (divisor == 0) Script_Run_Error(Sec::Script_BuiltInFunctions, Division_Text);
  return divisor;
}

void Check_Text_List_Room(const std::vector<std::string>& list, std::size_t more) {
  // A list may reach the limit exactly: 16379 items take one more, 16380 do not. Adding and
  // inserting call this before they touch the list.
  if (list.size() + more > Text_List_Limit) Script_Run_Error(Sec::Script_File, List_Length_Text);
}

// The vector functions that compare all three components.
template <typename Compare>
void Compare_Vectors(Compare compare) {
  const auto a = Arg_Three_Reals(1);
  const auto b = Arg_Three_Reals(2);
  // The comparison must hold in all three places, so the orderings are not opposites of one
  // another: for (3, 1, 5) and (2, 4, 1) both "greater" and "less or equal" give false.
  Result_Boolean(compare(a[0], b[0]) && compare(a[1], b[1]) && compare(a[2], b[2]));
}

// Each component of A1's cell changed by the function; the result is true.
template <typename Change>
void Change_Vector(Change change) {
  // Both vectors are copied before the first cell is written, so passing the same cell twice
  // works: adding (1, 2, 3) to itself gives (2, 4, 6).
  auto a = Arg_Three_Reals(1);
  const auto b = Arg_Three_Reals(2);
  for (std::size_t i = 0; i < 3; ++i) a[i] = change(a[i], b[i], i);
  Set_Arg_Three_Reals(1, a);
  Result_Boolean(true);
}

// The operations shared by the long and single lists: clear, delete, count,
// find and fill.
template <typename List>
void Clear_List(List* list) {
  if (list) list->Clear();
  Result_Boolean(list != nullptr);
}
template <typename List>
void Delete_Item(List* list) {
  // The index is tested only when there is a list, so a missing list gives false without a range
  // line.
  const bool done = list && In_Range(Arg_Long(2), list->Count());
  if (done) list->Delete(Arg_Long(2));
  Result_Boolean(done);
}
template <typename List>
void Count_Items(List* list) {
  Result_Long(list ? list->Count() : 0);
}

// Number is what scripts call a function by and has gaps. The position in the table is a separate
// numbering, which ties the row to its name.
struct TEntry {
  std::uint16_t Number;
  TScript_BuiltIn Run;
};

// In the order of their names in the string table.
const TEntry BuiltIns[] = {
    {1, [] { Result_Long(Checked_Long(std::int64_t(Arg_Long(1)) + Arg_Long(2))); }},
    {2, [] { Result_Long(Checked_Long(std::int64_t(Arg_Long(1)) - Arg_Long(2))); }},
    {3, [] { Result_Long(Checked_Long(std::int64_t(Arg_Long(1)) * Arg_Long(2))); }},
    {4, [] { Result_Long(Checked_Long(std::int64_t(Arg_Long(1)) / Divisor())); }},
    {5, [] { Result_Long(std::int32_t(std::int64_t(Arg_Long(1)) % Divisor())); }},
    {6, [] { Set_Arg_Long(1, Checked_Long(std::int64_t(Arg_Long(1)) + 1)); }},
    {7, [] { Set_Arg_Long(1, Checked_Long(std::int64_t(Arg_Long(1)) - 1)); }},
    {100, [] { Result_Real(Arg_Real(1) + Arg_Real(2)); }},
    {101, [] { Result_Real(Arg_Real(1) - Arg_Real(2)); }},
    {102, [] { Result_Real(Arg_Real(1) * Arg_Real(2)); }},
    {103,
     [] {
       // Tested on the converted value, so a long 0 as divisor is caught as well as a real one.
       if (Arg_Real(2) == 0.0) Script_Run_Error(Sec::Script_BuiltInFunctions, Division_Text);
       Result_Real(Arg_Real(1) / Arg_Real(2));
     }},
    {201, [] { Result_String(Arg_String(1) + Arg_String(2)); }},
    {202,
     [] {
       // Both texts are put in lower case first, which makes the search ignore letter case.
       Result_Long(
           Find_Text_Position(Lower_Case_Text(Arg_String(1)), Lower_Case_Text(Arg_String(2))));
     }},
    {203, [] { Result_Long(Text_Length(Arg_String(1))); }},
    {204, [] { Result_String(Copy_Text(Arg_String(1), Arg_Long(2), Arg_Long(3))); }},
    {205,
     [] {
       std::string text = Arg_String(1);
       // The part is cut from a local copy, so the script's own variable keeps its text and the
       // shortened one is the result.
       Delete_Text_Part(text, Arg_Long(2), Arg_Long(3));
       Result_String(text);
     }},
    {206,
     [] {
       std::string text = Arg_String(2);
       // Positions outside the text are pulled to its ends: inserting "x" into "abc" at 9 uses
       // position 4 and gives "abcx", and at 0 gives "xabc". An empty text leaves 1 as the one
       // possible position.
       const std::int64_t position = std::clamp<std::int64_t>(Arg_Long(3), 1, text.size() + 1);
       text.insert(std::size_t(position - 1), Arg_String(1));
       Result_String(text);
     }},
    {207, [] { Result_String(Lower_Case_Text(Arg_String(1))); }},
    {208, [] { Result_String(Upper_Case_Text(Arg_String(1))); }},
    {209, [] { Result_String(Trim_Text(Arg_String(1))); }},
    {210, [] { Result_String(Trim_Text_Left(Arg_String(1))); }},
    {211, [] { Result_String(Trim_Text_Right(Arg_String(1))); }},
    {212,
     [] {
       const std::int32_t flags =
           (Arg_Boolean(4) ? Replace_All : 0) | (Arg_Boolean(5) ? Replace_Ignore_Case : 0);
       // The growth is estimated before the new text is built, so an oversized one is stopped
       // early. For 1000 characters, a search text of 2 and a replacement of 5, that is 500 * 3 =
       // 1500. The test for an empty search text also prevents a division by zero.
       const std::string search = Arg_String(2);
       const std::string replacement = Arg_String(3);
       // Each occurrence replaced may grow the text by the difference.
       if (!search.empty() && replacement.size() > search.size())
         Check_Script_Text_Length(Arg_String(1).size() / search.size() *
                                  (replacement.size() - search.size()));
       Result_String(Replace_Text(Arg_String(1), search, replacement, flags));
     }},
    {300, [] { Result_String(Int_To_Text(Arg_Long(1))); }},
    {301, [] { Result_String(Real_To_Whole_Text(Arg_Real(1))); }},
    {302, [] { Result_String(Builtin_Text(Arg_Boolean(1) ? True_Text : False_Text)); }},
    {303,
     [] {
       const auto value = Try_Text_To_Int(Arg_String(1));
       // Thrown directly, because the message has the rejected text added to the string table's
       // entry.
       if (!value) throw EScript_Run_Error(Builtin_Text(Not_A_Number_Text) + " " + Arg_String(1));
       Result_Long(*value);
     }},
    {304, [] { Result_String(Tenths_To_Text(Arg_Long(1))); }},
    {400,
     [] {
       // The line is written when debug script names are set and the first argument is one of
       // them. It is put in lower case for the lookup.
       if (Debug_Settings && !Debug_Settings->Debug_Script_Names.empty() &&
           Debug_Settings->Is_Debug_Script_Name(Lower_Case_Text(Arg_String(1))))
         Script_Debug_Line({}, Arg_String(2));
     }},
    {401, [] { Result_Boolean(Debug_Settings && !Debug_Settings->Debug_Script_Names.empty()); }},
    {500, [] { Clear_List(Long_List()); }},
    {501,
     [] {
       TLongintList* list = Long_List();
       if (list) list->Add(Arg_Long(2));
       Result_Boolean(list != nullptr);
     }},
    {502, [] { Delete_Item(Long_List()); }},
    {503,
     [] {
       const TLongintList* list = Long_List();
       const std::int32_t index = Arg_Long(2);
       // A 0 may be a stored value or the answer to a missing list or bad index. Only the bad
       // index leaves a debug line.
       Result_Long(list && In_Range(index, list->Count()) ? list->Get_Item(index) : 0);
     }},
    {504,
     [] {
       TLongintList* list = Long_List();
       const std::int32_t index = Arg_Long(2);
       const bool done = list && In_Range(index, list->Count());
       if (done) list->Set_Item(index, Arg_Long(3));
       Result_Boolean(done);
     }},
    {505, [] { Count_Items(Long_List()); }},
    {506,
     [] {
       TLongintList* list = Long_List();
       const bool done = list && In_Range(Arg_Long(2), list->Count());
       // Insertion needs a position that already exists, so an empty list has to be started with
       // function 501.
       if (done) list->Insert(Arg_Long(2), Arg_Long(3));
       Result_Boolean(done);
     }},
    {507,
     [] {
       TLongintList* list = Long_List();
       Result_Long(list ? list->Index_Of(Arg_Long(2)) : 0);
     }},
    {508,
     [] {
       TLongintList* list = Long_List();
       if (list) {
         list->Clear();
         // A count of 0 or less runs no round and leaves the list empty.
         for (std::int32_t i = 0; i < Arg_Long(2); ++i) list->Add(Arg_Long(3));
       }
       Result_Boolean(list != nullptr);
     }},
    {600,
     [] {
       auto* list = Text_List();
       if (list) list->clear();
       Result_Boolean(list != nullptr);
     }},
    {601,
     [] {
       auto* list = Text_List();
       if (list) {
         Check_Text_List_Room(*list, 1);
         list->push_back(Arg_String(2));
       }
       Result_Boolean(list != nullptr);
     }},
    {602,
     [] {
       auto* list = Text_List();
       const bool done = list && In_Range(Arg_Long(2), std::int64_t(list->size()));
       // Script positions start at 1 and vector positions at 0. The range test has to come first,
       // since erasing outside the vector is undefined.
       if (done) list->erase(list->begin() + (Arg_Long(2) - 1));
       Result_Boolean(done);
     }},
    {603,
     [] {
       auto* list = Text_List();
       Result_String(list && In_Range(Arg_Long(2), std::int64_t(list->size()))
                         ? (*list)[std::size_t(Arg_Long(2) - 1)]
                         : std::string());
     }},
    {604,
     [] {
       auto* list = Text_List();
       const bool done = list && In_Range(Arg_Long(2), std::int64_t(list->size()));
       if (done) (*list)[std::size_t(Arg_Long(2) - 1)] = Arg_String(3);
       Result_Boolean(done);
     }},
    {605,
     [] {
       auto* list = Text_List();
       Result_Long(list ? std::int32_t(list->size()) : 0);
     }},
    {606,
     [] {
       auto* list = Text_List();
       // With three texts, position 3 puts the new one before the third, and position 4 is
       // refused. Function 601 adds at the end.
       const bool done = list && In_Range(Arg_Long(2), std::int64_t(list->size()));
       if (done) {
         Check_Text_List_Room(*list, 1);
         list->insert(list->begin() + (Arg_Long(2) - 1), Arg_String(3));
       }
       Result_Boolean(done);
     }},
    {607,
     [] {
       auto* list = Text_List();
       std::int32_t found = 0;
       // The search ends at the first match, letter case ignored, and gives its position from 1.
       // No match, or no list, gives 0.
       for (std::size_t i = 0; list && i < list->size() && found == 0; ++i)
         if (Compare_Text_No_Case((*list)[i], Arg_String(2)) == 0) found = std::int32_t(i + 1);
       Result_Long(found);
     }},
    {608,
     [] {
       auto* list = Text_List();
       if (list) {
         list->clear();
         // A negative count is raised to 0 before the cast, since it would otherwise become a huge
         // unsigned number. The list is already empty, so the room check weighs the new texts
         // alone.
         const std::size_t count = std::size_t(std::max(Arg_Long(2), 0));
         Check_Text_List_Room(*list, count);
         list->assign(count, Arg_String(3));
       }
       Result_Boolean(list != nullptr);
     }},
    {700, [] { Result_Long(std::max(Arg_Long(1), Arg_Long(2))); }},
    {701, [] { Result_Long(std::min(Arg_Long(1), Arg_Long(2))); }},
    {702, [] { Result_Real(std::trunc(Arg_Real(1))); }},
    {703, [] { Result_Real(Arg_Real(1) - std::trunc(Arg_Real(1))); }},
    {704, [] { Result_Long(Real_To_Long(std::trunc(Arg_Real(1)))); }},
    {705, [] { Result_Long(Real_To_Long(std::nearbyint(Arg_Real(1)))); }},
    {706, [] { Result_Real(std::exp(Arg_Real(1))); }},
    {707, [] { Result_Real(std::log(Arg_Real(1))); }},
    {708, [] { Result_Real(3.14159265358979323846); }},
    {709, [] { Result_Real(Script_Power(Arg_Real(1), Arg_Real(2))); }},
    {710, [] { Result_Real(Arg_Real(1) * Arg_Real(1)); }},
    {711, [] { Result_Real(std::sqrt(Arg_Real(1))); }},
    {712, [] { Result_Real(Arg_Boolean(1) ? Arg_Real(2) : Arg_Real(3)); }},
    {713, [] { Result_Real(std::max(Arg_Real(1), Arg_Real(2))); }},
    {714, [] { Result_Real(std::min(Arg_Real(1), Arg_Real(2))); }},
    {800,
     [] {
       Set_Arg_Three_Reals(1, {});
       Result_Boolean(true);
     }},
    {801,
     [] {
       const auto a = Arg_Three_Reals(1);
       // Components are numbered 1 to 3. Another number writes the range line and gives 0.
       Result_Real(In_Range(Arg_Long(2), 3) ? a[std::size_t(Arg_Long(2) - 1)] : 0.0);
     }},
    {802,
     [] {
       auto a = Arg_Three_Reals(1);
       const bool done = In_Range(Arg_Long(2), 3);
       if (done) a[std::size_t(Arg_Long(2) - 1)] = Arg_Real(3);
       Set_Arg_Three_Reals(1, a);
       Result_Boolean(done);
     }},
    {803, [] { Change_Vector([](double a, double b, std::size_t) { return a + b; }); }},
    {804,
     [] { Change_Vector([](double a, double b, std::size_t) { return a < b ? 0.0 : a - b; }); }},
    {805,
     [] {
       // The second argument is a plain number here, so the function handed over ignores its b.
       // Components are cut toward zero: (5, 3, 1) times 0.5 gives (2, 1, 0).
       const double factor = Arg_Real(2);
       Change_Vector([factor](double a, double, std::size_t) { return std::trunc(a * factor); });
     }},
    {806,
     [] {
       const double divisor = Arg_Real(2);
       Change_Vector([divisor](double a, double, std::size_t) {
         // A divisor of 0 gives a zero vector and no run error, unlike function 103. Otherwise (7,
         // 5, 1) divided by 2 gives (3, 2, 0).
         return divisor == 0.0 ? 0.0 : std::trunc(a / divisor);
       });
     }},
    {807, [] { Change_Vector([](double, double b, std::size_t) { return b; }); }},
    {808, [] { Compare_Vectors([](double a, double b) { return a > b; }); }},
    {809, [] { Compare_Vectors([](double a, double b) { return a >= b; }); }},
    {810, [] { Compare_Vectors([](double a, double b) { return a < b; }); }},
    {811, [] { Compare_Vectors([](double a, double b) { return a <= b; }); }},
    {812, [] { Compare_Vectors([](double a, double b) { return a == b; }); }},
    {813, [] { Compare_Vectors([](double a, double b) { return a != b; }); }},
    {870,
     [] {
       const auto a = Arg_Three_Reals(1);
       const auto b = Arg_Three_Reals(2);
       // The result tells how many times b fits into a, set by the scarcest component: (10, 9, 8)
       // over (2, 3, 4) has the ratios 5, 3 and 2 and gives 2. A component of b that is not above
       // 0 counts as ratio 0.
       double smallest = No_Ratio;
       for (std::size_t i = 0; i < 3; ++i)
         smallest = std::min(smallest, b[i] > 0.0 ? a[i] / b[i] : 0.0);
       Result_Real(smallest);
     }},
    {900, [] { Clear_List(Single_List()); }},
    {901,
     [] {
       TSingleList* list = Single_List();
       if (list) list->Add(float(Arg_Real(2)));
       Result_Boolean(list != nullptr);
     }},
    {902, [] { Delete_Item(Single_List()); }},
    {903,
     [] {
       TSingleList* list = Single_List();
       Result_Real(list && In_Range(Arg_Long(2), list->Count()) ? list->Get_Item(Arg_Long(2))
                                                                : 0.0);
     }},
    {904,
     [] {
       TSingleList* list = Single_List();
       const bool done = list && In_Range(Arg_Long(2), list->Count());
       if (done) list->Set_Item(Arg_Long(2), float(Arg_Real(3)));
       Result_Boolean(done);
     }},
    {905, [] { Count_Items(Single_List()); }},
    {906,
     [] {
       TSingleList* list = Single_List();
       const bool done = list && In_Range(Arg_Long(2), list->Count());
       if (done) list->Insert(Arg_Long(2), float(Arg_Real(3)));
       Result_Boolean(done);
     }},
    {907,
     [] {
       TSingleList* list = Single_List();
       // The value sought is narrowed to float just as the stored items were. A real such as 0.1
       // differs from its float form, so both sides need the same precision.
       Result_Long(list ? list->Index_Of(float(Arg_Real(2))) : 0);
     }},
    {908,
     [] {
       TSingleList* list = Single_List();
       if (list) {
         list->Clear();
         for (std::int32_t i = 0; i < Arg_Long(2); ++i) list->Add(float(Arg_Real(3)));
       }
       Result_Boolean(list != nullptr);
     }},
};

// Must be the highest number in BuiltIns. Dispatch_Table stores by number without a bounds test,
// so a row with a higher number needs this raised first.
constexpr std::size_t Largest_Number = 908;

// Built-in functions by number; nullptr where there is none.
const std::array<TScript_BuiltIn, Largest_Number + 1>& Dispatch_Table() {
  static const auto table = [] {
    // The empty braces set the gaps to nullptr, which is how callers recognise a number without a
    // function. The table is built once, on first use.
    std::array<TScript_BuiltIn, Largest_Number + 1> numbers{};
    for (const TEntry& entry : BuiltIns) numbers[entry.Number] = entry.Run;
    return numbers;
  }();
  return table;
}

// The cell types an argument of that kind is taken as: a bit per type.
constexpr std::uint16_t Type_Bit(std::uint8_t type) {
  // The types fit 16 bits, so a type must be below 16. Type 3, for example, gives 8.
  return std::uint16_t(1u << type);
}
std::uint16_t BuiltIn_Argument_Types(char kind) {
  switch (kind) {
    case Script_Value_Kind::Boolean:
      return Type_Bit(Script_Type::Boolean);
    case Script_Value_Kind::Long:
    case Script_Value_Kind::Out_Long:
      return Type_Bit(Script_Type::Long);
    case Script_Value_Kind::Real:
      // A long is accepted too, because Arg_Real converts it.
      return Type_Bit(Script_Type::Real) | Type_Bit(Script_Type::Long);
    case Script_Value_Kind::String:
      return Type_Bit(Script_Type::String);
    case Script_Value_Kind::Long_List:
      return Type_Bit(Script_Type::Long_List);
    case Script_Value_Kind::String_List:
      return Type_Bit(Script_Type::String_List);
    case Script_Value_Kind::Single_List:
      return Type_Bit(Script_Type::Single_List);
    case Script_Value_Kind::Three_Reals:
      return Type_Bit(Script_Type::Three_Reals);
    default:
      // An unknown kind accepts no type at all.
      return 0;
  }
}

// The forms by number, from the signatures; none where there is no function.
const std::array<TScript_BuiltIn_Form, Largest_Number + 1>& Form_Table() {
  static const auto table = [] {
    std::array<TScript_BuiltIn_Form, Largest_Number + 1> forms{};
    for (const TScript_Function_Signature& signature : Built_In_Function_Signatures()) {
      if (signature.Number > Largest_Number) continue;
      TScript_BuiltIn_Form& form = forms[signature.Number];
      // One character of the signature describes one argument. Counting stops at the room the form
      // has, so a longer signature is cut there.
      for (const char* kind = signature.Arguments;
           *kind && form.Count < Script_BuiltIn_Most_Arguments; ++kind)
        form.Types[form.Count++] = BuiltIn_Argument_Types(*kind);
    }
    return forms;
  }();
  return table;
}

}  // namespace

int Script_BuiltIn_Count() {
  return int(std::size(BuiltIns));
}

std::uint16_t Script_BuiltIn_Number(int entry) {
  // Entries count from 1 in table order, so entry 8 is function 100, the first after numbers 1 to
  // 7. Moving a row changes the entry, and with it the name the function is matched to.
  if (entry < 1 || entry > Script_BuiltIn_Count()) return 0;
  return BuiltIns[entry - 1].Number;
}

int Script_BuiltIn_Name_Entry(std::uint16_t number) {
  for (int entry = 1; entry <= Script_BuiltIn_Count(); ++entry)
    if (BuiltIns[entry - 1].Number == number) return entry;
  return 0;
}

void Set_BuiltIn_Frame_File(TScript_File* file) {
  // The file is set apart from the result and arguments and stays in place over many calls, until
  // it is cleared or replaced. It is where debug and range lines go.
  Frame.File = file;
}

void Clear_BuiltIn_Frame_File() {
  Frame.File = nullptr;
}

TScript_BuiltIn Script_BuiltIn_Function(std::uint16_t number) {
  return number <= Largest_Number ? Dispatch_Table()[number] : nullptr;
}

void Run_Script_BuiltIn(TScript_BuiltIn function, TScript_Constant& result,
                        std::span<TScript_Constant* const> arguments) {
  // The function has no other way to reach its cells, so both must be set before it runs. Emptying
  // them afterwards keeps no pointers to cells the caller may discard. A nested call would empty
  // the frame of the outer one.
  Frame.Result = &result;
  Frame.Arguments = arguments;
  function();
  Frame.Result = nullptr;
  Frame.Arguments = {};
}

bool Call_BuiltIn_Function(std::uint16_t number, TScript_Constant& result,
                           std::span<TScript_Constant* const> arguments) {
  const TScript_BuiltIn run = Script_BuiltIn_Function(number);
  // An unknown number leaves the result cell untouched, and false tells the caller so.
  if (!run) return false;
  Run_Script_BuiltIn(run, result, arguments);
  return true;
}

const TScript_BuiltIn_Form& Script_BuiltIn_Form(std::uint16_t number) {
  static const TScript_BuiltIn_Form none;
  // Numbers past the table share one empty form, so the reference returned stays valid. Gaps
  // inside the table give an empty form too.
  return number <= Largest_Number ? Form_Table()[number] : none;
}

bool Script_BuiltIn_Changes_First_Argument(std::uint16_t number) {
  // Below 500, just 6 and 7 write to their first cell. From 500 up the answer is true for readers
  // such as 503 and 700 as well, so true means that the cell may change and false that it does
  // not.
  return number == 6 || number == 7 || number >= 500;
}

TScript_Quick_BuiltIn Script_BuiltIn_Quick_Form(std::uint16_t number) {
  // Reading and setting an item of a long list are singled out by number. If 503 or 504 were
  // renumbered in BuiltIns, these cases would have to follow.
  switch (number) {
    case 503:
      return TScript_Quick_BuiltIn::Long_List_Get;
    case 504:
      return TScript_Quick_BuiltIn::Long_List_Set;
    default:
      return TScript_Quick_BuiltIn::None;
  }
}

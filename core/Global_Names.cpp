/*
 * Names the game's numbered choices by looking their values up in small tables. Name_Or asks
 * Entry_Of for the entry in the section Global and fetches that text, or gives back the caller's
 * own text when no run covers the value; functions without such a parameter then answer an empty
 * text. Enumeration_Value_Of goes the other way, from text to value, by trying a naming function
 * over a range.
 */
#include "core/Global_Names.h"

#include <array>
#include <utility>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

std::string Global_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Global, entry) : std::string();
}

// value in first .. first + count - 1 -> entries base .. base + count - 1.
struct Run {
  int32_t First;
  int32_t Count;
  int Base;
};

// The entry of the section Global that names the value, 0 when none does.
template <size_t N>
int Entry_Of(int32_t value, const std::array<Run, N>& runs) {
  // The first run that covers the value wins. 0 can stand for no entry because every base in the
  // tables is above 0.
  for (const auto& run : runs)
    if (value >= run.First && value < run.First + run.Count) return run.Base + (value - run.First);
  return 0;
}

std::string Name_Or(int entry, const std::string& unchanged) {
  return entry > 0 ? Global_Text(entry) : unchanged;
}

template <size_t N>
std::string Name_Or(int32_t value, const std::array<Run, N>& runs, const std::string& unchanged) {
  return Name_Or(Entry_Of(value, runs), unchanged);
}

}  // namespace

std::string Slot_Type_Long_Name(int32_t slot_type, const std::string& unchanged) {
  return Name_Or(slot_type, std::array{Run{1, 3, 87}}, unchanged);
}

std::string Slot_Type_Short_Name(int32_t slot_type, const std::string& unchanged) {
  return Name_Or(slot_type, std::array{Run{1, 3, 90}}, unchanged);
}

std::string Resource_Type_Name(int32_t resource_type, const std::string& unchanged) {
  return Name_Or(resource_type, std::array{Run{1, 5, 93}}, unchanged);
}

std::string Component_Kind_Name(int32_t kind) {
  return Name_Or(kind, std::array{Run{0, 6, 98}}, {});
}

std::string Weapon_Type_Name(int32_t weapon_type, const std::string& unchanged) {
  // Type 0 shares entry 98 with component kind 0; 1 to 4 give entries 104 to 107.
  return Name_Or(weapon_type, std::array{Run{0, 1, 98}, Run{1, 4, 104}}, unchanged);
}

std::string Order_Type_Name(int32_t order_type, const std::string& unchanged) {
  // Types 3 and 4 share entry 115. 12 to 14, 67 to 77 and 79 have no run and give the caller's
  // text; 20 gives 119 + 5 = 124.
  static constexpr std::array Runs{Run{1, 2, 108},  Run{3, 1, 115},  Run{4, 1, 115},
                                   Run{5, 5, 110},  Run{10, 2, 116}, Run{15, 52, 119},
                                   Run{78, 1, 425}, Run{80, 1, 441}};
  return Name_Or(order_type, Runs, unchanged);
}

std::string Item_Type_Name(int32_t item_type) {
  // The runs cover 1 to 41 without a gap: 16 gives 186 + 2 = 188, and 35 and 41 share entry 423.
  static constexpr std::array Runs{Run{1, 8, 171},  Run{9, 5, 180},  Run{14, 11, 186},
                                   Run{25, 5, 413}, Run{30, 5, 418}, Run{35, 1, 423},
                                   Run{36, 1, 451}, Run{37, 1, 424}, Run{38, 1, 73},
                                   Run{39, 1, 74},  Run{40, 1, 444}, Run{41, 1, 423}};
  return Name_Or(item_type, Runs, {});
}

std::string Order_Target_Class_Name(int32_t target_class, const std::string& unchanged) {
  static constexpr std::array Runs{Run{1, 1, 197}, Run{2, 1, 173}, Run{3, 1, 198}, Run{4, 2, 426}};
  return Name_Or(target_class, Runs, unchanged);
}

std::string Formation_Kind_Name(int32_t kind) {
  return Name_Or(kind, std::array{Run{1, 3, 199}}, {});
}

std::string Vehicle_Capability_Name(int32_t capability, const std::string& unchanged) {
  static constexpr std::array Runs{Run{1, 28, 202}, Run{29, 1, 409}, Run{30, 1, 411},
                                   Run{31, 2, 442}};
  return Name_Or(capability, Runs, unchanged);
}

std::string Fixed_Object_Kind_Name(int32_t kind, const std::string& unchanged) {
  static constexpr std::array Runs{Run{1, 19, 230}, Run{20, 1, 173}, Run{21, 1, 410}};
  return Name_Or(kind, Runs, unchanged);
}

std::string Stratagem_Kind_Action_Name(int32_t action, const std::string& unchanged) {
  return Name_Or(action, std::array{Run{1, 6, 254}}, unchanged);
}

std::string Damage_Percent_Name(int32_t threshold, const std::string& unchanged) {
  static constexpr std::array<const char*, 6> Percents{"100", "90", "75", "50", "25", "10"};
  // The argument is a place in the list, not a percentage: 4 gives "50" followed by entry 412. 7
  // and 8 read entries 260 and 261 instead.
  if (threshold >= 1 && threshold <= 6) return Percents[threshold - 1] + Global_Text(412);
  return Name_Or(threshold, std::array{Run{7, 2, 260}}, unchanged);
}

std::string Stratagem_Target_Name(int32_t target, const std::string& unchanged) {
  return Name_Or(target, std::array{Run{1, 24, 262}, Run{25, 6, 445}}, unchanged);
}

std::string Transit_Choice_Name(int32_t choice, const std::string& unchanged) {
  // Choices 1 to 15 share their entries with targets 7 to 21 of Stratagem_Target_Name: choice 1
  // and target 7 both read entry 268.
  return Name_Or(choice, std::array{Run{1, 15, 268}, Run{16, 1, 286}}, unchanged);
}

std::string Stratagem_Slot_Name(int32_t slot, const std::string& unchanged) {
  return Name_Or(slot, std::array{Run{1, 6, 287}}, unchanged);
}

std::string Stratagem_Slot_Option_Name(int32_t option, const std::string& unchanged) {
  return Name_Or(option, std::array{Run{1, 27, 293}, Run{28, 1, 260}}, unchanged);
}

std::string Stratagem_Option_Name(int32_t option, const std::string& unchanged) {
  return Name_Or(option, std::array{Run{1, 5, 404}}, unchanged);
}

std::string Resupply_Order_Priority_Name(int32_t choice, const std::string& unchanged) {
  return Name_Or(choice, std::array{Run{1, 9, 428}}, unchanged);
}

std::string Resupply_Order_Priority_Name_2(int32_t choice, const std::string& unchanged) {
  // Differs from Resupply_Order_Priority_Name only for 5 to 8, which give entries 437 to 440
  // instead of 432 to 435; 9 is 436 in both.
  static constexpr std::array Runs{Run{1, 4, 428}, Run{5, 4, 437}, Run{9, 1, 436}};
  return Name_Or(choice, Runs, unchanged);
}

std::string Fleet_Digit_Name(int32_t digit) {
  return Name_Or(digit, std::array{Run{1, 10, 365}}, {});
}

std::string Blend_Mode_Name(int32_t mode) {
  return Name_Or(mode, std::array{Run{1, 13, 391}}, {});
}

bool Item_Type_Icon(int32_t item_type, int32_t& picture) {
  // Not every item type has a picture: 7, for one, sets picture to 0 and returns false. 30 and 31
  // share picture 76.
  static constexpr std::array<std::pair<int32_t, int32_t>, 23> Pictures{{
      {1, 69},   {2, 78},  {3, 74},  {4, 86},  {5, 70},  {6, 71},  {8, 77},   {10, 82},
      {11, 90},  {12, 89}, {17, 88}, {18, 81}, {20, 79}, {21, 72}, {22, 80},  {24, 73},
      {28, 115}, {29, 75}, {30, 76}, {31, 76}, {32, 85}, {34, 87}, {40, 112},
  }};
  for (const auto& [type, number] : Pictures) {
    if (type == item_type) {
      picture = number;
      return true;
    }
  }
  picture = 0;
  return false;
}

int32_t Enumeration_Value_Of(const std::string& text, int32_t low, int32_t high,
                             const std::function<std::string(int32_t)>& name, int32_t none_value) {
  // There is no early exit, so the last match in the range wins: Order_Type_Name gives 3 and 4 the
  // same text, and a range holding both never answers 3. Without a match, or with low above high,
  // none_value remains.
  int32_t found = none_value;
  // The counter is 64 bits wide so that the loop can end when high is the largest int32_t.
  for (int64_t value = low; value <= high; ++value)
    if (Compare_Text_No_Case(name(static_cast<int32_t>(value)), text) == 0)
      found = static_cast<int32_t>(value);
  return found;
}

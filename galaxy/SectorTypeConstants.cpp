// The sector-type words of physical types, size classes and star properties.

#include "galaxy/SectorTypeConstants.h"

#include <span>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The text of each value from 0 on.
constexpr int Physical_Type_Texts[] = {1, 2, 3, 4, 5, 6, 7, 8};
// The position is the stored value and the number is the text entry: size 2 sits at position 2 and
// reads entry 10. Reordering a table would change the meaning of stored values.
constexpr int Size_Texts[] = {1, 9, 10, 11, 12, 13};
constexpr int Star_Property_1_Texts[] = {1, 14, 15, 16, 17};
constexpr int Star_Property_2_Texts[] = {1, 18, 19, 20, 21, 22, 23, 24};
// Value 2 shares its word with value 2 of the first property.
constexpr int Star_Property_3_Texts[] = {1, 25, 15, 26};

// While the strings are not loaded every name is empty.
std::string Sector_Type_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::SectorTypeConstants, entry) : std::string();
}

std::string Name_Of(std::span<const int> texts, std::uint8_t value) {
  // The bound is checked before the table is read, so size 6, one past the last, gives an empty
  // name.
  return value < texts.size() ? Sector_Type_Text(texts[value]) : std::string();
}

template <typename Equal>
std::uint8_t Value_Of(std::span<const int> texts, const std::string& text, Equal equal) {
  std::uint8_t found = 0;
  // The search starts at 1, so the word for none gives 0 just like an unknown word. It does not
  // stop at a match, which lets the last of several equal names win.
  for (std::size_t value = 1; value < texts.size(); ++value)
    if (equal(Sector_Type_Text(texts[value]), text)) found = static_cast<std::uint8_t>(value);
  return found;
}

std::uint8_t Value_Of_No_Case(std::span<const int> texts, const std::string& text) {
  return Value_Of(texts, text, [](const std::string& name, const std::string& wanted) {
    return Compare_Text_No_Case(name, wanted) == 0;
  });
}

}  // namespace

std::string Get_Physical_Type_Name(std::uint8_t value) {
  return Name_Of(Physical_Type_Texts, value);
}

std::string Get_Size_Name(std::uint8_t value) {
  return Name_Of(Size_Texts, value);
}

std::string Get_Star_Property_1_Value_Name(std::uint8_t value) {
  return Name_Of(Star_Property_1_Texts, value);
}

std::string Get_Star_Property_2_Value_Name(std::uint8_t value) {
  return Name_Of(Star_Property_2_Texts, value);
}

std::string Get_Star_Property_3_Value_Name(std::uint8_t value) {
  return Name_Of(Star_Property_3_Texts, value);
}

std::uint8_t Find_Size_By_Name(const std::string& text) {
  return Value_Of(Size_Texts, text, [](const std::string& name, const std::string& wanted) {
    return name == wanted;
  });
}

std::uint8_t Find_Physical_Type_By_Name(const std::string& text) {
  return Value_Of_No_Case(Physical_Type_Texts, text);
}

// The property must be given because a word alone can be ambiguous: entry 15 is value 2 of both
// property 1 and property 3.
std::uint8_t Find_Star_Property_By_Name(int property, const std::string& text) {
  switch (property) {
    case 1:
      return Value_Of_No_Case(Star_Property_1_Texts, text);
    case 2:
      return Value_Of_No_Case(Star_Property_2_Texts, text);
    case 3:
      return Value_Of_No_Case(Star_Property_3_Texts, text);
    default:
      return 0;
  }
}

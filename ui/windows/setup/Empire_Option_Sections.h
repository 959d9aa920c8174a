// The option sections of the empire options window: which boxes each
// category shows under which group headers, the empire option each box
// edits, and filling an option list from an empire and storing it back.
#pragma once

#include <cstdint>
#include <vector>

#include "empire/Empire_Options.h"

class TDC_Option_List;
class TEmpire;

// A box of an independent group: its text entry and the option it edits
// (an icon above 0 edits that status marker instead of a field).
struct TEmpire_Option_Box {
  int Text = 0;
  bool TEmpire_Options::*Field = nullptr;
  int Icon = 0;
};

// A group of one category. A one-of-three group sets its choice field to
// 1, 2 or 3 (texts 103, 104, 105) instead of boxes.
struct TEmpire_Option_Group {
  int Category = 0;
  int Group = 0;
  int Header = 0;
  std::vector<TEmpire_Option_Box> Boxes;
  std::uint8_t TEmpire_Options::*Choice = nullptr;
};

inline constexpr int Empire_Ministers_Category = 16;
inline constexpr int Empire_Choice_Texts[3] = {103, 104, 105};

// Every group of the categories 3 to 8, in the order they are shown.
const std::vector<TEmpire_Option_Group>& Empire_Option_Groups();
// Categories 3 to 8 and 16.
bool Is_Empire_Option_Section(int category);

// Fills the list with the category's groups as the empire has them.
void Fill_Empire_Option_Section(TDC_Option_List& list, int category, const TEmpire& empire);
// Stores the category's boxes into the empire. A one-of-three group with
// no box checked stores 2. Storing the ministers' section copies their
// control of all objects to the empire's objects when it changed.
void Store_Empire_Option_Section(const TDC_Option_List& list, int category, TEmpire& empire);
// The ministers' section's buttons: every switch gets the value, the boxes
// show it and the control of all objects goes to the empire's objects.
void Set_All_Minister_Switches(TDC_Option_List& list, TEmpire& empire, bool value);

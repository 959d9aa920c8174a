// The six move buttons the change orders and prioritization dialogs keep
// under their list: each button's place, caption and help entry, made and
// placed the same way in both.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TDC_Text_Button;
class TDisplay_Class;

// A move button's place in its dialog, caption and help entry (0 none).
struct TMove_Button_Place {
  std::int32_t X, Y;
  int Caption, Help;
};

inline constexpr int Move_Button_Count = 6;
using TMove_Button_Places = TMove_Button_Place[Move_Button_Count + 1];
using TMove_Button_Row = std::unique_ptr<TDC_Text_Button>[Move_Button_Count + 1];

// Makes buttons 1..6 children of the dialog in that style and picture:
// captions from the strings section (a button without one disabled), help
// entries of the group, and a click handing on the button's number.
void Make_Move_Buttons(TDisplay_Class& dialog, TMove_Button_Row& buttons,
                       const TMove_Button_Places& places, int section, int help_group,
                       std::uint32_t style, std::uint32_t picture,
                       const std::function<void(int)>& click);
// Puts buttons 1..6 at their places in the dialog, named as name(n) says.
void Position_Move_Buttons(const TDisplay_Class& dialog, TMove_Button_Row& buttons,
                           const TMove_Button_Places& places,
                           const std::function<std::string(int)>& name);

// The empire options window's option sections: the table of groups and
// boxes, filled from and stored into the current empire.
#include "ui/windows/setup/Empire_Option_Sections.h"

#include "empire/Empire.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "ui/toolkit/DC_Option_List.h"

namespace {

using O = TEmpire_Options;

// These tell the option list how a group behaves: boxes that are checked independently, or a
// choice of one.
constexpr std::int32_t Check_Group = 1, Choice_Group = 2;
constexpr int Ministers_Header = 130, Minister_Names_Header = 134;
constexpr int Minister_General_Texts[3] = {131, 132, 133};

const std::string& Section_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Empire_Options, entry);
}

std::vector<TEmpire_Option_Box> Status_Marker_Boxes() {
  std::vector<TEmpire_Option_Box> boxes;
  // The boxes take texts 186 to 198 for markers 1 to 13. Their field is null, so they may be
  // reached only through their icon number.
  for (int n = 1; n <= 13; ++n) boxes.push_back({185 + n, nullptr, n});
  return boxes;
}

// Each row gives the category, the group's number, its header text, its boxes and, for a
// one-of-three group, the choice field. Group numbers must be unique within a category, because
// storing finds a box by group and position. Boxes may be reordered freely, since filling and
// storing both number them by their place in this table.
std::vector<TEmpire_Option_Group> Build_Option_Groups() {
  return {
      {3,
       1,
       60,
       {{61, &O::Show_Log_At_Turn_Start},
        {62, &O::Warn_Before_End_Turn},
        {63, &O::Confirm_Order_10},
        {199, &O::Confirm_Order_42},
        {200, &O::Confirm_Order_43},
        {201, &O::Confirm_Order_44},
        {202, &O::Confirm_Order_45},
        {203, &O::Confirm_Order_46},
        {64, &O::Options_Window_Flag_1},
        {68, &O::Centre_On_New_Colony},
        {172, &O::Design_Flag_1},
        {173, &O::Design_Flag_2},
        {209, &O::Design_Flag_3}}},
      {3,
       2,
       204,
       {{205, &O::Options_Window_Flag_2},
        {206, &O::Options_Window_Flag_3},
        {207, &O::Options_Window_Flag_4},
        {208, &O::Options_Window_Flag_5}}},
      {4,
       1,
       70,
       {{71, &O::Next_Ship_Skips_Building},
        {72, &O::Next_Ship_Skips_Damaged},
        {73, &O::Idle_Skip_3},
        {74, &O::Next_Ship_Skips_Fleets}}},
      {5, 1, 75, {{76, &O::Avoid_Marked_Warp_Points}, {77, &O::Avoid_Marked_Systems}}},
      {6, 1, 78, {{79, &O::Setup_Flag_1}, {80, &O::Setup_Flag_2}}},
      {7,
       1,
       81,
       {{82, &O::System_View_Flag_1},
        {83, &O::Show_Planet_Names},
        {84, &O::Ship_Flag},
        {85, &O::System_View_Flag_3},
        {86, &O::System_View_Flag_4},
        {87, &O::System_View_Flag_5},
        {92, &O::System_View_Flag_6},
        {93, &O::System_View_Flag_7},
        {94, &O::System_View_Flag_8}}},
      {7,
       2,
       95,
       {{96, &O::System_View_Flag_9},
        {97, &O::System_View_Flag_10},
        {107, &O::System_View_Flag_11},
        {98, &O::Show_Sector_Location},
        {170, &O::Show_System_Summary},
        {171, &O::Ship_List_Flag}}},
      {7, 3, 99, {{180, &O::Draw_Flag_1}, {181, &O::Draw_Flag_2}}},
      {7, 4, 102, {}, &O::System_View_Mode_1},
      {7, 5, 100, {{101, &O::System_View_Flag_12}}},
      {7, 6, 106, {}, &O::System_View_Mode_2},
      {7, 7, 185, Status_Marker_Boxes()},
      {8, 1, 112, {{113, &O::Show_Quadrant_Grid}, {114, &O::Show_Warp_Links}}},
  };
}

// The icon is tested first because a marker box has no field to follow. The reference points into
// the given options, so assigning to it changes them directly.
bool& Box_Field(TEmpire_Options& options, const TEmpire_Option_Box& box) {
  return box.Icon > 0 ? options.Report_Icon_Flags[std::size_t(box.Icon)] : options.*box.Field;
}

bool Box_Value(const TEmpire_Options& options, const TEmpire_Option_Box& box) {
  return box.Icon > 0 ? options.Report_Icon_Flags[std::size_t(box.Icon)] : options.*box.Field;
}

void Fill_Option_Group(TDC_Option_List& list, const TEmpire_Option_Group& group,
                       const TEmpire_Options& options) {
  // The option whose number equals the stored value is checked. A stored value outside 1 to 3
  // leaves all three unchecked, and storing that group then writes 2.
  if (group.Choice) {
    list.Add_Group_Header(Section_Text(group.Header), group.Group, Choice_Group);
    for (int n = 1; n <= 3; ++n)
      list.Add_Option(Section_Text(Empire_Choice_Texts[n - 1]), "", n, options.*group.Choice == n);
    return;
  }
  list.Add_Group_Header(Section_Text(group.Header), group.Group, Check_Group);
  // A box's number is its index plus 1, so in category 5 Avoid_Marked_Systems is option 2 of group
  // 1. Store_Option_Group relies on the same numbering.
  for (std::size_t i = 0; i < group.Boxes.size(); ++i)
    list.Add_Option(Section_Text(group.Boxes[i].Text), "", std::int32_t(i + 1),
                    Box_Value(options, group.Boxes[i]));
}

void Store_Option_Group(const TDC_Option_List& list, const TEmpire_Option_Group& group,
                        TEmpire_Options& options) {
  if (group.Choice) {
    std::uint8_t choice = 2;
    // Counting down lets the lowest checked number win if more than one is checked: with 1 and 3
    // checked, 3 is taken first and then replaced by 1.
    for (int n = 3; n >= 1; --n)
      if (list.Option_Is_Checked(group.Group, n)) choice = std::uint8_t(n);
    options.*group.Choice = choice;
    return;
  }
  for (std::size_t i = 0; i < group.Boxes.size(); ++i)
    Box_Field(options, group.Boxes[i]) = list.Option_Is_Checked(group.Group, std::int32_t(i + 1));
}

// The three general switches in their box order.
bool* Minister_General_Switch(TMinisters& ministers, int n) {
  // n runs from 1 to 3 and is not checked. The order must match Minister_General_Texts and the
  // array in Fill_Ministers_Section, or a box would show one switch and store another.
  bool* switches[3] = {&ministers.Control_New_Assets, &ministers.Control_All_Assets,
                       &ministers.Take_Over_When_Absent};
  return switches[n - 1];
}

// Group 1 holds the three general switches and group 2 one box for each minister, numbered as the
// ministers are. Without ministers the second header is left out too.
void Fill_Ministers_Section(TDC_Option_List& list, const TMinisters& ministers) {
  list.Add_Group_Header(Section_Text(Ministers_Header), 1, Check_Group);
  const bool general[3] = {ministers.Control_New_Assets, ministers.Control_All_Assets,
                           ministers.Take_Over_When_Absent};
  for (int n = 1; n <= 3; ++n)
    list.Add_Option(Section_Text(Minister_General_Texts[n - 1]), "", n, general[n - 1]);
  if (ministers.Get_Minister_Count() == 0) return;
  list.Add_Group_Header(Section_Text(Minister_Names_Header), 2, Check_Group);
  for (int n = 1; n <= ministers.Get_Minister_Count(); ++n)
    list.Add_Option(ministers.Get_Minister_Name(n), "", n, ministers.Get_Minister_Active(n));
}

void Store_Ministers_Section(const TDC_Option_List& list, TMinisters& ministers) {
  // The old value is read before the loop overwrites it, so that the end can tell whether it
  // changed. Applying comes last, when the ministers' own switches are stored as well.
  const bool control_all = ministers.Control_All_Assets;
  for (int n = 1; n <= 3; ++n)
    *Minister_General_Switch(ministers, n) = list.Option_Is_Checked(1, n);
  for (int n = 1; n <= ministers.Get_Minister_Count(); ++n)
    ministers.Set_Minister_Active(n, list.Option_Is_Checked(2, n));
  if (ministers.Control_All_Assets != control_all) ministers.Apply_Control_To_All_Objects();
}

}  // namespace

// The table is built on the first call and lasts until the program ends, so callers may keep the
// reference.
const std::vector<TEmpire_Option_Group>& Empire_Option_Groups() {
  static const std::vector<TEmpire_Option_Group> groups = Build_Option_Groups();
  return groups;
}

bool Is_Empire_Option_Section(int category) {
  return (category >= 3 && category <= 8) || category == Empire_Ministers_Category;
}

// Groups are added to whatever the list already holds; nothing here clears it. A category without
// groups adds nothing.
void Fill_Empire_Option_Section(TDC_Option_List& list, int category, const TEmpire& empire) {
  if (category == Empire_Ministers_Category) {
    Fill_Ministers_Section(list, empire.Get_Ministers());
    return;
  }
  for (const TEmpire_Option_Group& group : Empire_Option_Groups())
    if (group.Category == category) Fill_Option_Group(list, group, empire.Get_Options());
}

// The list must still show the category being stored, because boxes are found by group and number
// alone and each category has a group 1. Storing category 5 from a list filled for category 6
// would put the setup flags' boxes into the two warp point and system options.
void Store_Empire_Option_Section(const TDC_Option_List& list, int category, TEmpire& empire) {
  if (category == Empire_Ministers_Category) {
    Store_Ministers_Section(list, empire.Get_Ministers());
    return;
  }
  for (const TEmpire_Option_Group& group : Empire_Option_Groups())
    if (group.Category == category) Store_Option_Group(list, group, empire.Get_Options());
}

void Set_All_Minister_Switches(TDC_Option_List& list, TEmpire& empire, bool value) {
  TMinisters& ministers = empire.Get_Ministers();
  for (int n = 1; n <= 3; ++n) {
    *Minister_General_Switch(ministers, n) = value;
    // Groups 1 and 2 here are those of Fill_Ministers_Section, so the list must be showing that
    // section.
    list.Set_Option_Checked(1, n, value);
  }
  for (int n = 1; n <= ministers.Get_Minister_Count(); ++n) {
    ministers.Set_Minister_Active(n, value);
    list.Set_Option_Checked(2, n, value);
  }
  // Unlike storing the section, this applies the control even when the switch already had the
  // value, so objects that differ from it are brought into line.
  ministers.Apply_Control_To_All_Objects();
}

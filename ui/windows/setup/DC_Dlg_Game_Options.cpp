// The game options dialog: the table of its groups and boxes, filling them
// from the machine options, and storing them back with the music rules.
#include "ui/windows/setup/DC_Dlg_Game_Options.h"

#include <vector>

#include "common_music/Sound_Main.h"
#include "common_music/Sound_Music.h"
#include "core/GameStringUtilities.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Option_List.h"

namespace {

// Moves this machine's settings between TMachine_Options and the option list. One table of groups
// serves both ways: its getters tick boxes in Fill_Options and its setters take them back in
// Store_Options. A box's option key is its text number, and its value is looked up from that key.
// The two volume groups have no getter or setter, because their off box concerns a volume and a
// switch together. Storing needs a fixed order: options first, then sound and music, then the
// save.
const std::string& Game_Options_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Game_Options, n);
}

// A box of a one-of-several group: its text and the value it stands for.
struct TGame_Option_Box {
  int Text;
  std::int32_t Value;
};

// A one-of-several group: the key it is stored under, its header and
// boxes, and the field it edits.
struct TGame_Option_Group {
  std::int32_t Group;
  int Header;
  std::vector<TGame_Option_Box> Boxes;
  // Get and Set are both null for the volume groups; Fill_Options then reads the volume and switch
  // pair, and m_store_volume_group does the storing.
  std::int32_t (*Get)(const TMachine_Options&);
  void (*Set)(TMachine_Options&, std::int32_t);
};

// These keys must stay apart from those in the group table, which uses 2 to 14, because ticked
// boxes are looked up by group key.
constexpr std::int32_t Game_Options_Check_Group = 1, Game_Options_Detail_Group = 15;
constexpr int Game_Options_Frame_Rate_Box = 5, Game_Options_First_Detail_Box = 65;

// Each pair is a text number and the value it stores. Groups share these texts, so a box is
// identified only by its group key and its text number together.
const std::vector<TGame_Option_Box> Game_Options_Speed_Boxes = {{15, 1}, {16, 2}, {17, 3}, {56, 4}};
const std::vector<TGame_Option_Box> Game_Options_Scroll_Boxes = {{15, 1}, {16, 2}, {17, 3}};
const std::vector<TGame_Option_Box> Game_Options_Volume_Boxes = {{47, 0},  {48, 20}, {49, 40},
                                                                 {50, 60}, {51, 80}, {52, 100}};

// The groups in the order they are listed; the sound and music groups stand
// in their place with no field of their own.
const std::vector<TGame_Option_Group>& Game_Option_Groups() {
  using TMO = TMachine_Options;
  // The keys need not follow the listing order: 12 stands between 9 and 10. Autosave_Interval is
  // narrowed to a byte, which its largest box value, 10, fits.
  static const std::vector<TGame_Option_Group> groups = {
      {2, 45, Game_Options_Volume_Boxes, nullptr, nullptr},
      {3, 46, Game_Options_Volume_Boxes, nullptr, nullptr},
      {4, 14, Game_Options_Speed_Boxes, [](const TMO& o) { return o.Ship_Move_Speed; },
       [](TMO& o, std::int32_t v) { o.Ship_Move_Speed = v; }},
      {5, 53, Game_Options_Scroll_Boxes, [](const TMO& o) { return o.System_Edge_Scroll_Speed; },
       [](TMO& o, std::int32_t v) { o.System_Edge_Scroll_Speed = v; }},
      {6, 54, Game_Options_Scroll_Boxes, [](const TMO& o) { return o.Combat_Edge_Scroll_Speed; },
       [](TMO& o, std::int32_t v) { o.Combat_Edge_Scroll_Speed = v; }},
      {7,
       18,
       {{19, 0}, {20, 1}, {21, 2}, {22, 3}, {23, 5}, {24, 10}},
       [](const TMO& o) { return std::int32_t(o.Autosave_Interval); },
       [](TMO& o, std::int32_t v) { o.Autosave_Interval = std::uint8_t(v); }},
      {8,
       25,
       {{26, 1}, {27, 2}},
       [](const TMO& o) { return o.Setup_Detail_Mode; },
       [](TMO& o, std::int32_t v) { o.Setup_Detail_Mode = v; }},
      {9,
       28,
       {{29, 0}, {30, 1}, {31, 2}},
       [](const TMO& o) { return o.Help_Level; },
       [](TMO& o, std::int32_t v) { o.Help_Level = v; }},
      {12,
       57,
       {{58, 0}, {59, 500}, {60, 1000}, {61, 2000}},
       [](const TMO& o) { return o.Help_Delay; },
       [](TMO& o, std::int32_t v) { o.Help_Delay = v; }},
      {10,
       32,
       {{55, 0}, {33, 10}, {34, 20}, {35, 50}, {36, 100}, {37, 200}},
       [](const TMO& o) { return o.Log_Keep_Turns; },
       [](TMO& o, std::int32_t v) { o.Log_Keep_Turns = v; }},
      {11,
       38,
       {{39, 1}, {40, 2}, {41, 5}, {42, 10}, {43, 20}},
       [](const TMO& o) { return o.Combat_Log_Length; },
       [](TMO& o, std::int32_t v) { o.Combat_Log_Length = v; }},
      {13, 62, Game_Options_Speed_Boxes, [](const TMO& o) { return o.Replay_Speed; },
       [](TMO& o, std::int32_t v) { o.Replay_Speed = v; }},
      {14, 63, Game_Options_Speed_Boxes, [](const TMO& o) { return o.Replay_Move_Speed; },
       [](TMO& o, std::int32_t v) { o.Replay_Move_Speed = v; }},
  };
  return groups;
}

// The volume and switch a volume group edits.
struct TGame_Option_Volume {
  // Both members refer into the options passed in, so writing through the pair changes the options
  // themselves.
  std::uint8_t& Volume;
  bool& On;
};

// Any group other than Sound_Group yields the music pair, so pass only the two volume groups.
TGame_Option_Volume Game_Options_Volume_Of(TMachine_Options& options, std::int32_t group) {
  if (group == TDC_Dlg_Game_Options::Sound_Group) return {options.Sound_Volume, options.Sound_On};
  return {options.Music_Volume, options.Music_On};
}

// The first ticked box of the group in the list's order, 0 when none.
std::int32_t Game_Options_First_Ticked(const TDC_Option_List& list, std::int32_t group) {
  // Only keys above 0 count as boxes, which leaves 0 free to mean that nothing is ticked.
  for (std::size_t n = 1; n < list.f_records.size(); ++n) {
    const TOption_List_Item_Rec& record = list.f_records[n];
    if (record.Group_Key == group && record.Option_Key > 0 && record.State == 1)
      return record.Option_Key;
  }
  return 0;
}

// The fallback 0 is also a real value, such as autosave's box 19, so callers rule out "no box"
// before they ask.
std::int32_t Game_Options_Box_Value(const std::vector<TGame_Option_Box>& boxes, std::int32_t box) {
  for (const TGame_Option_Box& b : boxes)
    if (b.Text == box) return b.Value;
  return 0;
}

}  // namespace

TDC_Dlg_Game_Options::TDC_Dlg_Game_Options(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Game_Options_f_dds_Background",
                   true) {
  f_title_centre_x = 114;
  Set_Dialog_Title(Game_Options_Text(1));
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Help_Section, 1, std::string(), 0, 23, 0, 189, 26);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Game_Options_Bitmap() : "");
  f_button = Make_Caption_Button(Sec::DC_Dlg_Game_Options, 2, 0);
  f_button->Set_Help_Info(1, Help_Section, 13, std::string(), 0);
  f_list = std::make_unique<TDC_Option_List>(direct_x, main_form);
  f_list->f_transparent = true;
  f_list->Set_Visible(true);
  // The parent gets a plain pointer; f_list keeps the ownership.
  Add_Child_Control(f_list.get());
  // Both controls must exist by now, and Fill_Options uses the list without a null check.
  Position_Children();
  Fill_Options();
}

// Defined here because the header only declares TDC_Option_List, and the unique_ptr needs the
// whole type to delete it.
TDC_Dlg_Game_Options::~TDC_Dlg_Game_Options() = default;

void TDC_Dlg_Game_Options::Position_Children() {
  if (f_button) f_button->Set_Name_And_Position(Button_Name, f_left + 322, f_top + 528);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 30, f_top + 40, 403, 470);
}

void TDC_Dlg_Game_Options::Fill_Options() {
  // Clearing comes before the null check, so without machine options the list ends up empty
  // instead of keeping old rows.
  f_list->Clear_Items();
  if (!Machine_Options) return;
  Machine_Options->Load();
  TMachine_Options& options = *Machine_Options;
  // The last argument is 1 for groups of independent switches and 2 for one-of-several groups.
  // Add_Option takes no group key, so a box must be added right after its own header.
  f_list->Add_Group_Header(Game_Options_Text(4), Game_Options_Check_Group, 1);
  f_list->Add_Option(Game_Options_Text(Game_Options_Frame_Rate_Box), std::string(),
                     Game_Options_Frame_Rate_Box, options.Show_Frame_Rate);
  for (const TGame_Option_Group& group : Game_Option_Groups()) {
    f_list->Add_Group_Header(Game_Options_Text(group.Header), group.Group, 2);
    for (const TGame_Option_Box& box : group.Boxes) {
      bool ticked = false;
      if (group.Get) {
        ticked = group.Get(options) == box.Value;
      } else {
        const TGame_Option_Volume volume = Game_Options_Volume_Of(options, group.Group);
        // Off stands for a zero volume as well as a cleared switch. With the switch on, a volume
        // that matches no box, such as 30, leaves the group without a tick.
        ticked = box.Text == Volume_Off_Box ? volume.Volume == 0 || !volume.On
                                            : volume.Volume == box.Value;
      }
      f_list->Add_Option(Game_Options_Text(box.Text), std::string(), box.Text, ticked);
    }
  }
  f_list->Add_Group_Header(Game_Options_Text(64), Game_Options_Detail_Group, 1);
  for (int n = 1; n <= TMachine_Options::List_Detail_Count; ++n)
    f_list->Add_Option(Game_Options_Text(Game_Options_First_Detail_Box + n - 1), std::string(),
                       Game_Options_First_Detail_Box + n - 1, options.List_Detail[std::size_t(n)]);
}

bool TDC_Dlg_Game_Options::m_store_volume_group(std::int32_t group) {
  const std::int32_t box = Game_Options_First_Ticked(*f_list, group);
  if (box == 0) return false;
  const TGame_Option_Volume volume = Game_Options_Volume_Of(*Machine_Options, group);
  // The old values are copied first because the pair holds references, which the next writes
  // change.
  const bool was_on = volume.On;
  const std::uint8_t was = volume.Volume;
  volume.Volume = std::uint8_t(Game_Options_Box_Value(Game_Options_Volume_Boxes, box));
  volume.On = box != Volume_Off_Box;
  // Staying on counts as a change only if the volume moved or the switch was off before. From 40
  // and on, box 50 gives 60 and true, while box 49 gives 40 again and false. Off after off at
  // volume 0 is no change.
  return volume.On ? volume.Volume != was || !was_on : was != 0 || was_on;
}

void TDC_Dlg_Game_Options::Store_Options() {
  if (!Machine_Options) return;
  TMachine_Options& options = *Machine_Options;
  options.Show_Frame_Rate =
      f_list->Option_Is_Checked(Game_Options_Check_Group, Game_Options_Frame_Rate_Box);
  for (int n = 1; n <= TMachine_Options::List_Detail_Count; ++n)
    options.List_Detail[std::size_t(n)] =
        f_list->Option_Is_Checked(Game_Options_Detail_Group, Game_Options_First_Detail_Box + n - 1);
  for (const TGame_Option_Group& group : Game_Option_Groups()) {
    const std::int32_t box = Game_Options_First_Ticked(*f_list, group.Group);
    // A group without a ticked box keeps its stored value. The volume groups are skipped here by
    // their null Set.
    if (group.Set && box != 0) group.Set(options, Game_Options_Box_Value(group.Boxes, box));
  }
  m_store_volume_group(Sound_Group);
  const bool music_changed = m_store_volume_group(Music_Group);
  Sound_Update_Volume_Settings();
  Sound_Music_Update_Music_Volume();
  // Music restarts only on a change, so closing with the same setting leaves the current piece
  // alone, while going from 40 to 60 picks a new random one. Without Game_Settings no piece is
  // started.
  if (music_changed && options.Music_On && Game_Settings)
    Sound_Start_Music(Game_Settings->Get_Random_Game_Music());
  else if (music_changed && !options.Music_On)
    Sound_Stop_Music();
  options.Save();
}

// The name is compared without regard to case, and the options are stored before the dialog is
// marked for removal.
void TDC_Dlg_Game_Options::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_Name) != 0 || !Validate()) return;
  Store_Options();
  Set_Kill_Object(true);
}

bool TDC_Dlg_Game_Options::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Key 27 is Esc. It takes the button's path, so it keeps the changes and does not cancel them.
  if (key != 27) return false;
  Button_Clicked(Button_Name);
  return true;
}

// The construction queue options dialog: its two groups and the write-back.
#include "ui/toolkit/DC_Dlg_General_Option_List.h"

#include "core/Path_Settings.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr int General_Section = Sec::DC_Dlg_General_Option_List;
constexpr int General_Help_Section = 66;

std::string General_Text(int entry) {
  return Main_Strings_Text(General_Section, entry);
}

}  // namespace

TDC_Dlg_General_Option_List::TDC_Dlg_General_Option_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Option_Frame(direct_x, main_form, Prefix,
                           Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : "",
                           General_Section, 1, std::string(Prefix) + ".Message List") {
  f_options->f_text_offset_y = 2;
}

// The options list belongs to the base class, so it still exists while this body runs and can be
// read. The queue must still exist too.
TDC_Dlg_General_Option_List::~TDC_Dlg_General_Option_List() {
  if (f_kind == 1) Write_Back();
}

// With 3 turns counted and the boost off the answer is false; with 3 turns and the boost on it is
// true, so a running boost can still be switched off.
bool TDC_Dlg_General_Option_List::Boost_May_Change(const TConstruction_Queue& queue) {
  return !(queue.Boost_Turns > 0 && !queue.Boost_On);
}

void TDC_Dlg_General_Option_List::Set_Boost(TConstruction_Queue& queue, bool on) {
  // Returns without touching the flag, so a boost that is already on stays on. Switching off is
  // never refused.
  if (on && queue.Boost_Turns > 0) return;
  queue.Boost_On = on;
}

void TDC_Dlg_General_Option_List::Setup_General_Options(std::uint8_t kind,
                                                        std::uint16_t empire_number,
                                                        TConstruction_Queue* queue) {
  f_kind = kind;
  f_empire_number = empire_number;
  f_queue = queue;
  Clear_Help_Area_Regions();
  f_options->Clear_Items();
  std::string title;
  // Any other kind, or a null queue, leaves an empty list and an empty title.
  if (f_kind == 1 && f_queue) {
    title = General_Text(3);
    Fill_Queue_Options();
  }
  Set_Dialog_Title(title);
}

void TDC_Dlg_General_Option_List::Fill_Queue_Options() {
  Add_Help_Area_Region(1, General_Help_Section, 1, std::string(), 0, 45, 0, 182, 26);
  f_options->Set_Help_Info(1, General_Help_Section, 2, std::string(), 0);
  f_options->Add_Group_Header(General_Text(4), 1, 1);
  f_options->Add_Option(General_Text(5), General_Text(6), 1, f_queue->On_Hold);
  f_options->Add_Option(General_Text(7), General_Text(8) + " " + General_Text(9), 2,
                        f_queue->Boost_On);
  f_options->Add_Option(General_Text(10), General_Text(11) + " ", 3, f_queue->Repeat);
  f_options->Add_Group_Header(General_Text(12), 2, 2);
  // Group 2 holds the rally choice. Option 1 stands for no waypoint, stored as 0.
  f_options->Add_Option(General_Text(13), General_Text(14), 1, f_queue->Rally_Waypoint == 0);
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(f_empire_number) : nullptr;
  if (empire && empire->Has_Any_Waypoint()) {
    for (int i = 1; i <= Waypoint_Count; ++i) {
      if (!empire->Is_Waypoint_Set(i)) continue;
      const TWaypoint& waypoint = empire->Get_Waypoint(i);
      const TSystem* system = System_List ? System_List->Get_System(waypoint.System_Id) : nullptr;
      const std::string place = General_Text(15) + " " + (system ? system->Name : std::string()) +
                                " " + TGame_Settings::Get_Location_Text(waypoint.Location) + ".";
      // The option number is the waypoint number plus one, and unset waypoints leave gaps.
      // Waypoint 3 is option 4 even when 1 and 2 are not listed, so Write_Back can work back from
      // the number alone.
      f_options->Add_Option(waypoint.Name, place, i + 1, f_queue->Rally_Waypoint == i);
    }
  }
  if (!Boost_May_Change(*f_queue)) f_options->Set_Option_Enabled(1, 2, false);
}

void TDC_Dlg_General_Option_List::Write_Back() const {
  if (!f_queue || !f_options) return;
  f_queue->On_Hold = f_options->Option_Is_Checked(1, 1);
  // Goes through Set_Boost so that the rule about counted turns holds here as well.
  Set_Boost(*f_queue, f_options->Option_Is_Checked(1, 2));
  f_queue->Repeat = f_options->Option_Is_Checked(1, 3);
  if (f_options->Option_Is_Checked(2, 1)) {
    f_queue->Rally_Waypoint = 0;
    return;
  }
  // Turns the option number back into the waypoint number. If no option of group 2 is checked, the
  // queue keeps its old rally waypoint.
  for (int i = Waypoint_Count; i >= 1; --i)
    if (f_options->Option_Is_Checked(2, i + 1)) {
      f_queue->Rally_Waypoint = std::uint8_t(i);
      return;
    }
}

void TDC_Dlg_General_Option_List::Button_Clicked(const std::string& name) {
  // Only marks the dialog for closing; the choices reach the queue later, in the destructor.
  if (Is_Button(name, 1)) Set_Kill_Object(true);
}

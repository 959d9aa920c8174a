// The viewer's diplomacy sample: the game with the proposal, the event log
// over a root as large as the screen, the places of the controls as the
// windows open, and the answer after the turn's diplomacy.
#include "tools/media_view/Diplomacy_Sample.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "empire/Politics.h"
#include "empire/Politics_Log.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "tools/media_view/Sample_Display.h"
#include "tools/media_view/View_Sample.h"
#include "turn/EndTurn_Politics.h"
#include "turn/New_Game.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/toolkit/Host_Form.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Elements.h"
#include "ui/windows/management/DC_Dlg_Log.h"

namespace {

// Plays one treaty answer from the first empire to the second. Run_Diplomacy_Sample reads the
// arguments and starts the game model, Make_Diplomacy_Game puts the proposal in the first empire's
// log, and Show_Diplomacy runs the frames with the log window open. After each change of the open
// windows Place_Controls writes where the next controls lie, through this function. Once the
// frames end, Report_Answer runs the first empire's politics and reads the result from the second
// empire's log.
void Diplomacy_Place(const std::string& what, std::int32_t x, std::int32_t y) {
  Sample_Log(what + " at " + std::to_string(x) + " " + std::to_string(y));
}

// The game: two empires that have met, the second's treaty proposal of
// element 1 in the first's log, the log showing it without pictures.
bool Make_Diplomacy_Game() {
  if (!Create_Sample_Game(11)) return false;
  Current_Empire_Number = 1;
  TEmpire& player = *Empire_List->Get_Empire(1);
  // Contact is kept by each empire for itself, so it is set in both directions.
  player.Get_Political_Status().Set_Contact(Political_Target_Empire, 2);
  Empire_List->Get_Empire(2)->Get_Political_Status().Set_Contact(Political_Target_Empire, 1);
  TPolitics_Message_Values proposal;
  proposal.Set_Header(6, 1, 2, 1, 1, 2);
  proposal.Treaty.Set_Name("Accord of the Near Stars");
  proposal.Treaty.Set_Parties(1, 2, 1, 1);
  proposal.Treaty.Set_Element(1, true, 1);
  // The kind named here, 6, is the one given to Set_Header above; the two have to agree.
  Add_Message_Copy(1, 1, true, proposal, Get_Message_Kind_Name(6), "Let our traders meet.");
  TEmpire_Options& options = player.Get_Options();
  options.Log_Settings[1] = 2;
  options.Log_Settings[6] = 3;
  return true;
}

// Finds the link by probing: each line is tested every 4 pixels until Button_At gives
// Value_Decline. A hit at x = 50 is written as 58, a little inside the link, at the line's middle
// height. Only the first hit is written, and nothing if there is none.
void Place_Log_Controls(TDC_Dlg_Log& log) {
  TDC_Log_Entry_List& list = log.List();
  for (std::int32_t line = 1; line <= list.Get_Item_Count(); ++line)
    for (std::int32_t x = list.f_left; x < list.f_left + list.f_width; x += 4)
      if (list.Button_At(line, x) == TDC_Log_Entry_List::Value_Decline) {
        std::int32_t top = 0, bottom = 0, height = 0;
        list.Get_Item_Bounds(line, top, bottom, height);
        Diplomacy_Place("reply link", x + 8, (top + bottom) / 2);
        return;
      }
}

void Place_Communicate_Controls(TDC_Dlg_Communicate& window) {
  TDC_Selection_List& types = window.Messages_List();
  // List lines count from 1, and keys are text, so the type is compared with "12" and not with a
  // number.
  for (std::int32_t n = 1; n <= types.Get_Item_Count(); ++n)
    if (types.Get_Item_Key(n) == "12") {
      std::int32_t top = 0, bottom = 0, height = 0;
      types.Get_Item_Bounds(n, top, bottom, height);
      Diplomacy_Place("type 12", types.f_left + 60, (top + bottom) / 2);
    }
  for (std::int32_t number :
       {TDC_Dlg_Communicate::First_Param_Button, TDC_Dlg_Communicate::Send_Button})
    if (TDC_Panel_Button* button = window.Panel_Button(number))
      Diplomacy_Place("panel " + std::to_string(number), button->f_left + button->Get_Width() / 2,
                      button->f_top + button->Get_Height() / 2);
}

void Place_Elements_Controls(TDC_Dlg_Select_Elements& dialog) {
  TDC_Option_Selection_List& list = dialog.Terms_List();
  // The record's index is also its line number in Get_Item_Bounds. Counting starts at 1, so record
  // 0 is never looked at.
  for (std::size_t n = 1; n < list.f_records.size(); ++n)
    if (list.f_records[n].Group_Key == 2 && list.f_records[n].Option_Key == 0) {
      std::int32_t top = 0, bottom = 0, height = 0;
      list.Get_Item_Bounds(std::int32_t(n), top, bottom, height);
      Diplomacy_Place("element 2", list.f_left + 14, (top + bottom) / 2);
    }
  TDC_Text_Button& ok = dialog.Accept_Button();
  Diplomacy_Place("elements ok", ok.f_left + ok.Get_Width() / 2, ok.f_top + ok.Get_Height() / 2);
}

// The windows open now, as a word per window: a change means the places
// are written again.
std::string Diplomacy_State(TDC_Dlg_Log& log) {
  // The innermost window decides the word: the elements dialog belongs to the communication
  // window, so it can be asked for only when that window exists.
  TDC_Dlg_Communicate* window = log.Communicate();
  if (!window) return "log";
  return window->Elements_Dialog() ? "elements" : "communicate";
}

// The state must have just come from Diplomacy_State for the same log, since the pointers it
// stands for are used here without a test. Any word but the first two is taken as the elements
// dialog.
void Place_Controls(TDC_Dlg_Log& log, const std::string& state) {
  Sample_Log(state + " shown");
  if (state == "log") {
    Place_Log_Controls(log);
    TDC_Text_Button& close = *log.f_bottom_buttons[2];
    Diplomacy_Place("log close", close.f_left + close.Get_Width() / 2,
                    close.f_top + close.Get_Height() / 2);
  } else if (state == "communicate") {
    Place_Communicate_Controls(*log.Communicate());
  } else {
    Place_Elements_Controls(*log.Communicate()->Elements_Dialog());
  }
}

// The last message the second empire received, with the elements of its
// treaty that are on.
void Report_Answer() {
  // The politics step has to run before the second empire's log is read, as the answer is looked
  // for there.
  End_Turn_Politics(1, *Empire_List->Get_Empire(1));
  const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(2)->Get_Event_Log();
  const TLog_Entry* last = nullptr;
  // Goes through the entire log and overwrites last at each match, so the newest entry in list
  // order wins. Entries of another kind or without a message are skipped.
  for (int n = 1; n <= log.Count(); ++n)
    if (const TLog_Entry* entry = log.Get_Entry(n);
        entry && entry->Entry_Kind == Received_Message_Entry && entry->Message)
      last = entry;
  if (!last) return Sample_Log("nothing received");
  std::string elements;
  // Adds the number of each element that is on: with 1 and 2 on the line ends in "elements 1 2",
  // with none it ends in "elements".
  for (int n = 1; n <= Treaty_Element_Count; ++n)
    if (last->Message->Treaty.Get_Element(n)) elements += " " + std::to_string(n);
  Sample_Log("received kind " + std::to_string(last->Message->Kind) + " elements" + elements);
}

int Show_Diplomacy(TXDirectX& dx, long frames) {
  TSample_Host host;
  TDisplay_Class root(&dx, &host, TDisplay_Class::Kind_Window);
  root.Set_Name_And_Bounds("Sample Root", 0, 0, 1023, 767, false);
  root.Set_Visible(true);
  auto log = std::make_unique<TDC_Dlg_Log>(&dx, &host);
  log->Set_Name_At_Position(TDC_Dlg_Log::Window_Name, 0, 0, false);
  log->Set_Layer(1);
  log->Set_Visible(true);
  root.Add_Child_Control(log.get());
  Sample_Log("window opened");
  std::string state;
  // Runs with the frames but writes only when the state differs from the last one written. The
  // state starts empty, so the log's own places are written the first time.
  const auto place = [&] {
    if (const std::string now = Diplomacy_State(*log); now != state)
      Place_Controls(*log, state = now);
  };
  Run_Sample_Frames(
      dx, root, frames, [&] { return log->f_kill_object; }, 0xFF101828u, place);
  // The log window goes before the root that holds a plain pointer to it. These lines are also
  // reached when the frame limit ends the run, so "log closed" does not prove that the player
  // closed it.
  log.reset();
  Sample_Log("log closed");
  Report_Answer();
  return 0;
}

}  // namespace

int Run_Diplomacy_Sample(int argc, char** argv) {
  bool asked = false;
  long frames = 0;
  // Gathers the options before anything starts, so their order does not matter. Other arguments
  // are passed over, as is a final --frames without a number.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ui" && i + 1 < argc && std::string(argv[i + 1]) == "diplomacy") {
      asked = true;
      ++i;
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = std::atol(argv[++i]);
    }
  }
  if (!asked) return -1;
  return Run_Sample_Game(
      1024, 768, false,
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device&, const std::string& folder) {
        // The order counts: the game is made only if the model started. Either failure gives exit
        // status 1.
        if (!Start_Sample_Game_Model(dx, form, folder) || !Make_Diplomacy_Game()) return 1;
        return Show_Diplomacy(dx, frames);
      });
}

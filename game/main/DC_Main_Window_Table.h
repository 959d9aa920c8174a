// The table of the main screen's windows that other parts of the game build:
// one class factory per window name, and what the main screen hands such a
// window when it opens it and reads from it when it closes. A window
// registers its factory under its name; a name with no factory opens
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TDisplay_Class;
class TXDirectX;
class THost_Form;

// What a launcher hands a window before it is shown (the launcher's
// arguments in their order).
struct TDC_Main_Window_Opening {
  std::vector<std::int32_t> Values;
  std::vector<std::string> Texts;
};

// What the main screen asks of a window of the table. A window class takes
// this as a second base; a window without it answers 0 and empty texts.
class TDC_Main_Window {
 public:
  virtual ~TDC_Main_Window() = default;
  virtual void Setup_Opening(const TDC_Main_Window_Opening&) {}
  // The answer the window closed with: the chosen item of a menu, the close
  // result of the bottom buttons (1 back or cancel, 2 OK) or a stored action.
  virtual std::int32_t Answer() const { return 0; }
  // Further values and texts of the answer, numbered from 1.
  virtual std::int32_t Answer_Value(int) const { return 0; }
  virtual std::string Answer_Text(int) const { return {}; }
};

using TDC_Main_Window_Factory =
    std::function<std::unique_ptr<TDisplay_Class>(TXDirectX*, THost_Form*)>;

// A later registration of the same name replaces the earlier one; an empty
// factory removes the name.
void Register_Main_Window(const std::string& name, TDC_Main_Window_Factory factory);
// The factory of the name (exact letter case), nullptr when none.
const TDC_Main_Window_Factory* Find_Main_Window(const std::string& name);
// Registers the windows the game has; the main screen calls it when it is
// created. Each window kind adds its own line here.
void Register_Main_Windows();
// The start menu, the quick start window, the game menu, the load and save
// game window, the file dialog and the empire options window.
void Register_Setup_Windows();
// The host's and the players' network lobbies; the host lobby's news that
// the turn has been processed.
void Register_Network_Windows();
void Network_Lobby_Turn_Processed();
// The combat start and end dialogs, the combat and piece options and the
// weapon chooser.
void Register_Combat_Windows();
// The game options and controls dialogs and the help window.
void Register_Option_Windows();
// The target choice, resource conversion, change orders and warp transit
// order dialogs.
void Register_Order_Windows();
// The report frame, opened with the ten values of a report request.
void Register_Report_Window();
// The designs window, which opens the design editor through the table.
void Register_Designs_Window();

// The table of window factories by window name.
#include "game/main/DC_Main_Window_Table.h"

#include <map>

#include "game/main/DC_Main_Queue_Set_Window.h"
#include "ui/toolkit/Display_Class.h"

namespace {

std::map<std::string, TDC_Main_Window_Factory>& Window_Factories() {
  static std::map<std::string, TDC_Main_Window_Factory> factories;
  return factories;
}

}  // namespace

void Register_Main_Window(const std::string& name, TDC_Main_Window_Factory factory) {
  if (factory)
    Window_Factories()[name] = std::move(factory);
  else
    Window_Factories().erase(name);
}

const TDC_Main_Window_Factory* Find_Main_Window(const std::string& name) {
  const auto found = Window_Factories().find(name);
  return found == Window_Factories().end() ? nullptr : &found->second;
}

void Register_Main_Windows() {
  Register_Setup_Windows();
  Register_Construction_Queue_Set_Window();
}

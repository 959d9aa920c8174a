// The game's hosts: the data-error list in the painted list dialog.
#include "game/form/Game_Hosts.h"

#include <cstdio>

#include "core/Path_Settings.h"
#include "game/form/Dlg_List.h"

bool Show_Painted_List(const std::string& title, const std::vector<std::string>& lines) {
  if (!Path_Settings || !Painted_Windows_Available()) return false;
  try {
    TDlg_List list;
    list.Show_List(lines, title, 0);
    std::string failure;
    return Show_Painted_Dialog(list, title, failure);
  } catch (const EDialog_Picture_Error& error) {
    std::fprintf(stderr, "ovx: %s\n", error.what());
    return false;
  }
}

// The list goes to the error output too, before its box waits for the
// player.
void TStartup_Host::Show_List(const std::string& title, const std::vector<std::string>& lines) {
  THost::Show_List(title, lines);
  Show_Painted_List(title, lines);
}

void TGame_Display_Host::Show_List(const std::string& title,
                                   const std::vector<std::string>& lines) {
  THost::Show_List(title, lines);
  Show_Painted_List(title, lines);
}

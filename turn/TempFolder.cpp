/*
 * Lists the temporary folder once, then deletes each listed file whose name the path settings
 * recognise as temporary.
 */
#include "turn/TempFolder.h"

#include "core/Path_Settings.h"
#include "platform/Game_Files.h"

void Empty_Temp_Folder() {
  if (!Path_Settings) return;
  const std::string folder = Path_Settings->Get_Temp_Folder();
  for (const std::string& name :
       Game_Files::List_Folder(folder, "*.*", Game_Files::Entry_Kind::Files, 5000)) {
    if (TPath_Settings::Is_Temp_File_Name(name)) Game_Files::Delete_File(folder + name);
  }
}

#include "core/Lists_Value_List.h"

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

std::string List_Error_Text(int section) {
  if (Main_Strings) {
    std::string text = Main_Strings->Get_Text(section, 1);
    if (!text.empty()) return text;
  }
  // Before the string table is loaded: the entry's key.
  return std::string(Main_Strings_Sections[section].Name) + " 1";
}

#include "core/Lists_Value_List.h"

#include "rules/Main_Strings_Sections.h"

std::string List_Error_Text(int section) {
  return std::string(Main_Strings_Sections[section].Name) + " 1";
}

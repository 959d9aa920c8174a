// Names of the value types and of the two truth values in debug lines.

#include "script/Script_Global.h"

#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File_Values.h"

namespace {

constexpr int Single_List_Name = 13;
constexpr int True_Text = 11;
constexpr int False_Text = 12;

}  // namespace

const std::string& Script_Type_Name(std::uint8_t type) {
  static const std::string no_name;
  if (type >= Script_Type::None && type <= Script_Type::Three_Reals)
    return Main_Strings_Text(Sec::Script_Global, type);
  if (type == Script_Type::Single_List)
    return Main_Strings_Text(Sec::Script_Global, Single_List_Name);
  return no_name;
}

std::string Script_Boolean_Text(bool value) {
  return Main_Strings_Text(Sec::Script_Global, value ? True_Text : False_Text);
}

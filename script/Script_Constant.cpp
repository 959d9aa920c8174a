// The debug text of a script value.

#include <string>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File_Values.h"
#include "script/Script_Global.h"

namespace {

// Builds the text that debug lines show for a cell: Value_Text picks the form by the cell's type,
// and Get_Text returns it bare at level 2 or inside the type's name and brackets at every other
// level. Fixed words come from the string table.
enum : int { None_Text = 1, True_Text = 2, False_Text = 3, Items_Text = 4 };
// Debug lines show no more of a text value than this.
constexpr std::size_t Shown_Text_Limit = 4096;

std::string Constant_Text(int entry) {
  return Main_Strings_Text(Sec::Script_Constant, entry);
}

// Shows a list's size, not its items: caption ab with 3 items gives ab[3, a blank and the table's
// text, which must bring any closing bracket.
std::string List_Text(const std::string& caption, std::int32_t count) {
  return caption + "[" + Int_To_Text(count) + " " + Constant_Text(Items_Text);
}

std::string Value_Text(const TScript_Constant& cell) {
  switch (cell.Get_Type()) {
    case Script_Type::None:
      return Constant_Text(None_Text);
    case Script_Type::Boolean:
      return Constant_Text(cell.Get_Boolean() ? True_Text : False_Text);
    case Script_Type::String:
      return cell.Get_String().substr(0, Shown_Text_Limit);
    case Script_Type::Long:
      return Int_To_Text(cell.Get_Long());
    case Script_Type::Real:
      return Real_To_Text(cell.Get_Real());
    case Script_Type::Long_List:
      // A cell whose list pointer is null shows 0 items.
      return List_Text(cell.Get_Caption(),
                       cell.Get_Long_List() ? cell.Get_Long_List()->Count() : 0);
    case Script_Type::String_List:
      return List_Text(cell.Get_Caption(),
                       cell.Get_String_List() ? std::int32_t(cell.Get_String_List()->size()) : 0);
    case Script_Type::Single_List:
      return List_Text(cell.Get_Caption(),
                       cell.Get_Single_List() ? cell.Get_Single_List()->Count() : 0);
    case Script_Type::Three_Reals: {
      const auto& reals = cell.Get_Three_Reals();
      return "(" + Real_To_Whole_Text(reals[0]) + ", " + Real_To_Whole_Text(reals[1]) + ", " +
             Real_To_Whole_Text(reals[2]) + ")";
    }
    default:
      return {};
  }
}

}  // namespace

std::string TScript_Constant::Get_Text(int debug_level) const {
  if (debug_level == 2) return Value_Text(*this);
  const std::string& type = Script_Type_Name(m_type);
  const std::string value = Value_Text(*this);
  std::string text;
  // The 2 is for the brackets: a long 7 becomes the type name followed by [7].
  text.reserve(type.size() + value.size() + 2);
  text.append(type).append("[").append(value).append("]");
  return text;
}

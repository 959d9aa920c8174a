// The report texts and event-log entries of the order routines.

#include "turn/Execordr_Texts.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Shpptlst.h"

namespace {

// Picture kinds of an entry: a fleet, a vehicle, another map object.
constexpr std::uint8_t Fleet_Pictures = 11;
// Ships and unit groups share this kind, and their entries carry two picture files, unlike a fleet
// entry, whose first text is an empire number.
constexpr std::uint8_t Vehicle_Pictures = 2;
constexpr std::uint8_t Map_Object_Pictures = 6;
// Picture files named from the root folder.
constexpr int Root_Relative = 4;
constexpr std::uint8_t Entry_Grade = 2;
constexpr std::uint8_t Entry_Category = 5;

}  // namespace

std::string Exec_Text(int index) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::ExecOrdr, index) : std::string();
}

std::string Log_Title(int n) {
  return Main_Strings ? Main_Strings->Get_Log_Message_Title(n) : std::string();
}

std::string Log_Text(int n) {
  return Main_Strings ? Main_Strings->Get_Log_Message_Text(n) : std::string();
}

// The replacements run one after another on the growing text, so a value put in early is searched
// again for the placeholders that follow. The order of the pairs therefore matters when a value
// may contain a placeholder word.
std::string Fill_Exec_Text(std::string text, const TExec_Placeholders& placeholders) {
  for (const auto& [index, value] : placeholders)
    text = Replace_Placeholder(text, Exec_Text(index), value);
  return text;
}

TLog_Pictures Get_Object_Log_Pictures(const TSpace_Object& object) {
  // Fleet membership is tested before the kind, so a ship inside a fleet never shows its own
  // picture. The owner's number goes in as text and the second text stays empty.
  if (object.Get_Fleet() != 0) return {Fleet_Pictures, Int_To_Text(object.Get_Owner_Empire()), {}};
  switch (object.Get_Kind()) {
    case Space_Object_Kind::Ship:
    case Space_Object_Kind::Unit_Group:
      return {Vehicle_Pictures, object.Get_Picture_File(Root_Relative),
              object.Get_Portrait_File(Root_Relative)};
    case Space_Object_Kind::Star:
    case Space_Object_Kind::Warp_Point:
    case Space_Object_Kind::Storm:
    case Space_Object_Kind::Planet:
    case Space_Object_Kind::Comet:
    case Space_Object_Kind::Asteroids:
      return {Map_Object_Pictures, object.Get_Picture_File(Root_Relative),
              object.Get_Portrait_File(Root_Relative)};
    // Any other kind gives picture kind 0 and two empty texts.
    default:
      return {};
  }
}

TLog_Pictures Get_Group_Log_Pictures(const TSpace_Object_Pointer_List& group) {
  // Members count from 1, and a null first member is taken as an empty group.
  const TSpace_Object* first = group.Get_Member(1);
  return first ? Get_Object_Log_Pictures(*first) : TLog_Pictures{};
}

void Add_Exec_Log_Entry(std::uint16_t empire, std::int32_t system, std::int32_t sector,
                        const std::string& title, const std::string& text, std::uint8_t entry_kind,
                        const TLog_Pictures& pictures) {
  // The range is checked before the lookup, so 0 and numbers above Number_Of_Players never reach
  // Get_Empire.
  TEmpire* owner = Empire_List && empire >= 1 && empire <= Number_Of_Players
                       ? Empire_List->Get_Empire(empire)
                       : nullptr;
  if (!owner) return;
  // The picture kind precedes the two picture texts while entry_kind follows the two zeros. Both
  // are bytes, so swapping them would still compile.
  owner->Get_Event_Log().Add_Entry(empire, system, sector, title, text, pictures.Kind,
                                   pictures.First, pictures.Second, 0, 0, entry_kind, Entry_Grade,
                                   Entry_Category);
}

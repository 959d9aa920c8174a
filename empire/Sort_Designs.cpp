// The sort of vehicle-design ids by the design criteria.

#include "core/Sort.h"
#include "empire/Empire.h"
#include "empire/Sort_Lists.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Orders design ids by a list of keys, looking the designs up through Design_Of at each
// comparison. The same lookup serves as the existence check, so the comparison and the check agree
// on which ids have a design. Compare_Designs settles one criterion at a time, with small helpers
// for values that are not plain fields.
constexpr int Text_Obsolete = 1;

const TVehicle_Design* Design_Of(std::int32_t id) {
  return Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(id) : nullptr;
}

std::string Type_Text(const TVehicle_Design& design) {
  // Obsolete designs all give the same text instead of their class name, so criterion 4 treats
  // them as one group.
  if (!design.Obsolete) return design.Design_Class_Name;
  return Main_Strings ? Main_Strings->Get_Text(Sec::Sort_Designs, Text_Obsolete) : std::string();
}

std::string Owner_Name(const TVehicle_Design& design) {
  const TEmpire* owner = design.Get_Owner();
  return owner ? owner->Empire_Name : std::string();
}

std::int32_t Seen_Turn(const TVehicle_Design& design) {
  // An empire number beyond the array, such as 5 with five entries, gives turn 0 instead of a read
  // past the end.
  const auto empire = static_cast<std::size_t>(Current_Empire_Number);
  return empire < design.Seen_Turns.size() ? design.Seen_Turns[empire] : 0;
}

// The space objects built to the design that exist now.
int Count_Built(const TVehicle_Design& design) {
  return Space_Object_List ? Space_Object_List->Count_Objects_Of_Design(design.Id) : 0;
}

TSort_Outcome Compare_Designs(std::int32_t criterion, const TVehicle_Design& a,
                              const TVehicle_Design& b) {
  switch (criterion) {
    case 1:
    case 2:
      return Compare_Sort_Values(a.Vehicle_Size_Id, b.Vehicle_Size_Id);
    case 3:
      return Compare_Sort_Upper_Texts(a.Name, b.Name);
    case 4:
      return Compare_Sort_Texts(Type_Text(a), Type_Text(b));
    case 5:
      return Compare_Sort_Values(a.Space_Movement, b.Space_Movement);
    case 6:
      return Compare_Sort_Values(a.Ground_Movement, b.Ground_Movement);
    case 7:
      return Compare_Sort_Upper_Texts(Owner_Name(a), Owner_Name(b));
    case 8:
      return Compare_Sort_Values(a.Date_Created, b.Date_Created);
    case 9:
    case 10:
    case 11: {
      // Criteria 9, 10 and 11 read Cost[0], Cost[1] and Cost[2].
      const auto n = static_cast<std::size_t>(criterion - 9);
      return Compare_Sort_Values(a.Cost[n], b.Cost[n]);
    }
    case 12:
      return Compare_Sort_Values(Count_Built(a), Count_Built(b));
    case 13:
      return Compare_Sort_Values(Seen_Turn(a), Seen_Turn(b));
    default:
      return TSort_Outcome::Equal;
  }
}

}  // namespace

void Sort_Design_Ids(TLongintList& list, const Sort_Key_List& keys) {
  Sort_List_By_Keys(
      list, keys,
      [](std::int32_t criterion, std::int32_t a, std::int32_t b) {
        // Both ids must have a design here; the check below tells the sort which ones do.
        return Compare_Designs(criterion, *Design_Of(a), *Design_Of(b));
      },
      [](std::int32_t id) { return Design_Of(id) != nullptr; });
}

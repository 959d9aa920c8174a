// The registry's repair of vehicles that still name a fleet their empire no
// longer uses, run after loading a game and at the end of each turn so that
// every machine of a game holds the same vehicles.
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

int TSpace_Object_List::Release_Members_Of_Unused_Fleets(std::uint16_t player) {
  if (!Empire_List) return 0;
  int released = 0;
  for (int n = 1; n <= Get_Count(); ++n) {
    TSpace_Object& object = *Get_Object_By_Index(n);
    const std::uint16_t owner = object.Get_Owner_Empire();
    if (object.Get_Fleet() == 0 || owner == 0 || (player != 0 && owner != player)) continue;
    TEmpire* empire = Empire_List->Get_Empire(owner);
    if (empire && empire->Get_Fleets().Is_Fleet_In_Use(object.Get_Fleet())) continue;
    object.Set_Fleet(0, 0, false, false, false);
    object.Changed = 1;
    ++released;
  }
  return released;
}

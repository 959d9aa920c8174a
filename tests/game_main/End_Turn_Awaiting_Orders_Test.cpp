// The end-of-turn warning on a small real game counts the vehicles and the
// fleets that still await orders and names them with their one-or-many
// lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "game/main/DC_Main.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"

namespace {

// Checks that the end-of-turn warning counts what still lacks orders, once as single vehicles and
// once as a fleet. The test first gives all of empire 1's movable objects a sentry order to reach
// a count of zero, then clears one object's orders and finally puts that same object into a fleet.
// The count must move from Objects to Fleets, and the warning lines must follow it.
class End_Turn_Awaiting : public TShipped_Game_Test {};

// Fills the count into the string entry and looks for a line that begins with its first twelve
// characters, so a difference further on goes unnoticed.
bool Has_Line(const std::vector<std::string>& lines, int entry, int count) {
  auto s = [](int n) { return Main_Strings_Text(Sec::DC_Main, n); };
  const std::string start =
      Replace_Placeholder(s(entry), s(104), std::to_string(count)).substr(0, 12);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST_F(End_Turn_Awaiting, TheWarningCountsIdleVehiclesAndFleets) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Game_Options->f_simultaneous = true;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  auto& added = dynamic_cast<TShip&>(
      *Space_Object_List->Get_Object_By_ID(Add_Design_And_Ship(1, "Idle Test Design").second));
  // Movement makes the added ship eligible for the loop below, which skips objects that cannot
  // move.
  added.Movement_Maximum = added.Movement_Left = 3;
  std::vector<TSpace_Object*> movable;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    if (object.Get_Owner_Empire() == 1 && object.Is_Order_Holder() &&
        object.Get_Movement_Maximum() > 0 && object.Get_Orders()) {
      object.Get_Orders()->Clear();
      // A sentry order counts as having orders, so the starting count is zero.
      object.Get_Orders()->Add_Order(ORDER_SENTRY, object.System, object.Sector, 0);
      movable.push_back(&object);
    }
  }
  ASSERT_GE(movable.size(), 1u);
  EXPECT_EQ(Empire_End_Turn_Counts(empire).Objects, 0);
  // Exactly one object is idle from here on, which gives Objects 1 and Fleets 0.
  movable.front()->Get_Orders()->Clear();
  const TEnd_Turn_Counts one = Empire_End_Turn_Counts(empire);
  EXPECT_EQ(one.Objects, 1);
  EXPECT_EQ(one.Fleets, 0);
  const auto lines = End_Turn_Warning_Lines(true, "Regent", one);
  EXPECT_TRUE(Has_Line(lines, 99, 1));
  EXPECT_FALSE(Has_Line(lines, 117, 1));

  TFleet fleet(empire);
  fleet.Init_New_Fleet("", movable.front()->System, movable.front()->Sector, 0, 0);
  const int id = empire.Get_Fleets().Add_Fleet(fleet, true);
  // The object still has no orders; joining the fleet alone moves it from one count to the other.
  movable.front()->Set_Fleet(std::uint16_t(id), 1, true, false, false);
  const TEnd_Turn_Counts in_fleet = Empire_End_Turn_Counts(empire);
  EXPECT_EQ(in_fleet.Objects, 0) << "a fleet's member counts with its fleet";
  EXPECT_EQ(in_fleet.Fleets, 1);
  EXPECT_TRUE(Has_Line(End_Turn_Warning_Lines(true, "Regent", in_fleet), 117, 1));
}

}  // namespace

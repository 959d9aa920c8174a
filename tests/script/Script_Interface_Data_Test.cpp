// The data interface functions on a new game: vehicle sizes, components,
// facilities and technology areas read by number or name, and what empire 1
// has researched of them; every number with its zero result for unknown
// empires, records and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "script/Script_Interface_Result_Checks.h"
#include "script/Script_Interface_Test_Game.h"

namespace {

using namespace Interface_Test;

// Packs the three amounts into one cell, so that an expected cost can be compared with a
// function's answer like any other value.
TScript_Constant Three(const TResource_Amounts& amounts) {
  TScript_Constant cell;
  cell.Set_Three_Reals(amounts[0], amounts[1], amounts[2]);
  return cell;
}

using Script_Interface_Data = TScript_Interface_Game;

TEST_F(Script_Interface_Data, EveryNumberAnswersForItsRecordAndZeroWithoutOne) {
  const TEmpire_Research& research = Empire_List->Get_Empire(1)->Get_Research();
  const std::int32_t scout = Find_Vehicle_Size("Scout Hull");
  const std::int32_t outpost = Find_Vehicle_Size("Outpost Base");
  const std::int32_t armour = Find_Component("Plate Armour I");
  std::int32_t facility = 0;
  // Stops at the first facility empire 1 has a level in. If there is none the number stays 0,
  // which the assertion below catches before it is used as an index.
  for (int n = 1; n <= Facility_Count && !facility; ++n)
    if (research.Get_Facility_Level(n)) facility = n;
  ASSERT_TRUE(scout && outpost && armour && facility);
  ASSERT_NE(research.Get_Component_Level(armour), 0);
  const std::int32_t facility_level = research.Get_Facility_Level(facility);
  TResource_Amounts facility_cost{};
  // The cost is evaluated at the level empire 1 has reached, which is what 602 and 603 must answer
  // with.
  Get_Facility(facility)->f_cost.Evaluate(1, facility_level, facility_cost);
  TVehicle_Comp_Rec placed;
  // Sets up a component record at the empire's level, so that its Space_Taken gives the value
  // expected from 202.
  placed.Setup(armour, research.Get_Component_Level(armour), nullptr, 1, 0, 0);
  const TTech_Area& area = *Get_Tech_Area(2);

  const TScript_Constant E = Long(1), Z = Long(0), Far = Long(9999);
  // Valid must give Expected, and Invalid must give the zero value of Expected's type, so one row
  // covers both answers of a function.
  struct TCase {
    std::uint16_t Number;
    std::vector<TScript_Constant> Valid;
    TScript_Constant Expected;
    std::vector<TScript_Constant> Invalid;
  };
  // 103 answers 100 plus 10 for each level, so level 1 gives 110, but an unknown empire gives 0
  // and not 100. 105 and 106 swap the two hulls: what is valid for one is the invalid case of the
  // other. 604 is true for a level one below the empire's own and false for the level itself.
  const std::vector<TCase> cases = {
      {101, {Long(scout)}, Text("Scout Hull"), {Far}},
      {102, {Text("SCOUT HULL")}, Long(scout), {Text("Keel")}},
      {103,
       {E, Long(scout)},
       Long(100 + 10 * research.Get_Vehicle_Size_Level(scout)),
       {Far, Long(scout)}},
      {104, {E, Long(scout)}, Boolean(research.Get_Vehicle_Size_Level(scout) != 0), {E, Z}},
      {105, {Long(scout)}, Boolean(true), {Long(outpost)}},
      {106, {Long(outpost)}, Boolean(true), {Long(scout)}},
      {107,
       {Long(Vehicle_Size_Count)},
       Boolean(Vehicle_Sizes[Vehicle_Size_Count]->Vehicle_Type > 2),
       {Long(scout)}},
      {108, {Long(scout)}, Text("Ship"), {Z}},
      {200, {E, Text("plate armour i")}, Long(armour), {Far, Text("Plate Armour I")}},
      {201, {E, Long(armour)}, Boolean(true), {Far, Long(armour)}},
      {202, {E, Long(armour), Z}, Long(placed.Space_Taken), {E, Far, Z}},
      {601,
       {E, Long(facility)},
       Long(Get_Facility(facility)->Evaluate_Level_Formula(1, facility_level)),
       {E, Z}},
      {602, {E, Long(facility)}, Three(facility_cost), {Far, Long(facility)}},
      {603, {E, Long(facility)}, Three(facility_cost), {E, Far}},
      {604,
       {E, Long(facility), Long(facility_level - 1)},
       Boolean(true),
       {E, Long(facility), Long(facility_level)}},
      {605, {Text(Get_Facility(facility)->f_name)}, Long(facility), {Text("Nothing Built")}},
      {606, {E, Long(facility)}, Long(facility_level), {Far, Long(facility)}},
      {607, {Long(facility)}, Text(Get_Facility(facility)->f_name), {Z}},
      {900, {Text(area.Name)}, Long(2), {Text("Idle Curiosity")}},
      {901, {Long(2)}, Long(area.Number), {Long(Tech_Area_Count + 1)}},
      {902, {Long(2)}, Text(area.Group), {Z}},
      {904, {Long(2)}, Text(area.Name), {Z}},
  };
  for (const TCase& c : cases) {
    // The arguments are copied because the cases are const, while a call may write into its
    // arguments, as 100 does with its list.
    std::vector<TScript_Constant> invalid_arguments = c.Invalid;
    const TScript_Constant invalid = Call(c.Number, invalid_arguments);
    EXPECT_TRUE(Is_Zero(invalid, c.Expected.Get_Type())) << c.Number;
    std::vector<TScript_Constant> valid_arguments = c.Valid;
    EXPECT_TRUE(Same(Call(c.Number, valid_arguments), c.Expected)) << c.Number;
  }
  // 903 takes no arguments and so has no invalid case, which is why it stands outside the table.
  EXPECT_EQ(Call(903, {}).Get_Long(), Tech_Area_Count);
}

TEST_F(Script_Interface_Data, ResearchedSizesFillTheListInPlace) {
  // The list is the second argument and is filled in place, so the arguments are kept in a
  // variable that can be read after the call.
  std::vector<TScript_Constant> arguments = {Long(1), Long_List(), Long(1)};
  ASSERT_TRUE(Call(100, arguments).Get_Boolean());
  const TLongintList& sizes = *arguments[1].Get_Long_List();
  ASSERT_GT(sizes.Count(), 0);
  for (std::int32_t n = 1; n <= sizes.Count(); ++n) {
    EXPECT_TRUE(Get_Vehicle_Size(sizes.Get_Item(n))->Is_Ship());
    EXPECT_TRUE(Call(104, {Long(1), Long(sizes.Get_Item(n))}).Get_Boolean());
  }
  // Without an empire or a list, nothing changes.
  arguments[0].Set_Long(0);
  EXPECT_FALSE(Call(100, arguments).Get_Boolean());
  EXPECT_EQ(arguments[1].Get_Long_List()->Count(), sizes.Count());
  // A call with the list missing has to be refused by the argument count, before anything is
  // written.
  EXPECT_FALSE(Call(100, {Long(1)}).Get_Boolean());
}

TEST_F(Script_Interface_Data, TheBestResearchedRecordWithAnAbilityIsChosen) {
  const TEmpire_Research& research = Empire_List->Get_Empire(1)->Get_Research();
  // Among the researched armour, the highest level; the lower index on a tie.
  const std::int32_t best = Call(203, {Long(1), Text("armour level")}).Get_Long();
  // Zero means that nothing was found; the number is used as a component index below, so the test
  // must stop here.
  ASSERT_GT(best, 0);
  // Checks the choice against every other candidate. If components 5 and 9 both stand at the
  // highest level, 5 must be chosen, and a component of a lower level may have any index.
  for (int n = 1; n <= Component_Count; ++n)
    if (Get_Component(n)->Has_Tag("Armour") && research.Get_Component_Level(n)) {
      EXPECT_TRUE(
          research.Get_Component_Level(n) < research.Get_Component_Level(best) ||
          (research.Get_Component_Level(n) == research.Get_Component_Level(best) && n >= best))
          << n;
    }
  EXPECT_EQ(Call(203, {Long(1), Text("No Such Gift")}).Get_Long(), 0);
  EXPECT_EQ(Call(203, {Long(9), Text("Armour Level")}).Get_Long(), 0);
  const std::int32_t facility = Call(600, {Long(1), Text("construction rate")}).Get_Long();
  // Having no researched facility with the ability is a valid outcome and gives 0, so the level is
  // checked just when one was found.
  if (facility) {
    EXPECT_NE(research.Get_Facility_Level(facility), 0);
  }
  EXPECT_EQ(Call(600, {Long(9), Text("Construction Rate")}).Get_Long(), 0);
  EXPECT_EQ(Call(204, {Long(1), Long(0), Long(1)}).Get_Long(), 0);
}

}  // namespace

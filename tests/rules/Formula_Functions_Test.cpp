/*
 * Runs formula functions 15, 20, 30 and 38 by number against a component, a race and the empire
 * list. The fixture fills the shared trait and empire lists, Call parses one function call, binds
 * the objects it is given and evaluates, and the table compares the answer as text. The shared
 * lists are freed again after each test.
 */
#include <gtest/gtest.h>

#include "Rules_Test_Support.h"
#include "core/Global_Names.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ShipComponent.h"

namespace {

// The rows that read the component, race and empire bound to a formula.
class TFormula_Functions_Test : public TFormula_Test {
 protected:
  void SetUp() override {
    TFormula_Test::SetUp();
    for (const char* name : {"Thick Hide", "Keen Sight"}) {
      Racial_Traits.push_back(std::make_unique<TRacial_Trait>());
      Racial_Traits.back()->Name = name;
      // The count is kept apart from the list, so it is raised with each trait added.
      ++Racial_Trait_Count;
    }
    Empire_List = std::make_unique<TEmpire_List>();
    Empire_List->Create_Empire(2);
    // Empire 2 is left as created and empire 4 is never made, which gives function 30 its three
    // cases.
    Empire_List->Create_Empire(3)->Computer_Controlled = true;
  }
  void TearDown() override {
    Empire_List.reset();
    Free_Racial_Traits();
    TFormula_Test::TearDown();
  }
  // Function `function` over the arguments with the component and the race
  // bound (each may be absent); Boolean rows answer 1 or 0.
  static std::string Call(int function, const std::string& arguments,
                          const TShip_Component* component, const TRace* race) {
    TFormula_Line line;
    Parse_Call(line, function, arguments);
    // A null object leaves its slot unbound, which is how the rows without a component or race are
    // run.
    if (component) line.Set_Object_Binding(Formula_Slot::Ship_Component, component, 1);
    if (race) line.Set_Object_Binding(Formula_Slot::Race, race, 0);
    if (function == 15) return line.Evaluate_String();
    return line.Evaluate_Boolean() ? "1" : "0";
  }
};

TEST_F(TFormula_Functions_Test, Component_Race_And_Empire_Rows) {
  TShip_Component weapon, plate;
  weapon.Kind = 2;
  TRace race;
  // The rows below expect this to give the race "Keen Sight" but not "Thick Hide".
  race.Set_Trait(2, 1);
  const struct {
    int function;
    std::string arguments;
    const TShip_Component* component;
    bool with_race;
    std::string result;
  } cases[] = {
      {15, "", &weapon, false, Component_Kind_Name(2)},
      {15, "", nullptr, false, ""},
      {38, "", &weapon, false, "1"},
      {38, "", &plate, false, "0"},
      {38, "", nullptr, false, "0"},
      {20, "\"keen SIGHT\"", nullptr, true, "1"},
      {20, "\"Thick Hide\"", nullptr, true, "0"},  // not chosen
      {20, "\"Wings\"", nullptr, true, "0"},
      {20, "\"Keen Sight\"", nullptr, false, "0"},
      {30, "2", nullptr, false, "1"},
      {30, "3", nullptr, false, "0"},  // played by the computer
      {30, "4", nullptr, false, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Call(c.function, c.arguments, c.component, c.with_race ? &race : nullptr), c.result)
        << c.function << " " << c.arguments;
}

}  // namespace

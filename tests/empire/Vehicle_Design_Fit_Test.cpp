// A design may hold only components that fit its vehicle type: a ship's
// laser on a troop or a base is a problem that names the part and where it
// fits, once however often it is fitted, and a design with it is neither
// merged from a player nor kept from an empire file.
#include <gtest/gtest.h>

#include "Vehicle_Design_Test_Support.h"
#include "core/Struct.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

TEST_F(Vehicle_Designs, APartThatDoesNotFitTheVehicleTypeIsAProblem) {
  Components[Laser]->Set_Vehicle_Types(Vehicle_Type_Name(1));
  const std::string misfit = Components[Laser]->Name + " - " +
                             Main_Strings->Get_Text(Sec::Datafile_ShipComponent, 54) + " " +
                             Vehicle_Type_Name(1) + ".";
  struct TCase {
    const char* name;
    int size;
    std::vector<std::pair<int, int>> parts;
    std::vector<std::string> problems;
  };
  const TCase cases[] = {
      {"a ship with a laser", Ship_Size, {{Laser, 1}, {Plate, 1}}, {}},
      {"a troop with a laser", Unit_Size, {{Laser, 1}, {Plate, 1}}, {misfit}},
      {"a base with two lasers", Base_Size, {{Laser, 1}, {Laser, 1}}, {misfit}},
      {"a troop of plates", Unit_Size, {{Plate, 1}, {Plate, 1}}, {}},
  };
  for (const TCase& c : cases) {
    std::unique_ptr<TVehicle_Design> design = Make(c.size, c.parts);
    std::vector<std::string> problems;
    design->Get_Problems(problems, false);
    EXPECT_EQ(problems, c.problems) << c.name;
  }
}

TEST_F(Vehicle_Designs, AnEmpireFileKeepsOnlyDesignsWhosePartsFit) {
  Components[Laser]->Set_Vehicle_Types(Vehicle_Type_Name(1));
  TVehicle_Design_List file;
  const std::pair<int, const char*> designs[] = {
      {Ship_Size, "Lancer"}, {Unit_Size, "Sapper"}, {Unit_Size, "Warden"}};
  for (const auto& [size, name] : designs) {
    std::unique_ptr<TVehicle_Design> design =
        Make(size, {{std::string(name) == "Warden" ? Plate : Laser, 1}});
    design->Name = name;
    file.Add_Design(std::move(design));
  }
  const Stream_Test::TBytes saved =
      Stream_Test::Written([&](TWriter& w) { file.Save_Empire_Designs(w, 1); });
  TMemoryStream stream;
  Stream_Test::Fill(stream, saved);
  TReader reader(stream, 64);
  Vehicle_Design_List->Load_Empire_Designs(reader, 1);
  std::vector<std::string> names;
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n)
    names.push_back(Vehicle_Design_List->Get_Design(n)->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Lancer", "Warden"}));
}

}  // namespace

/*
 * Tests the loaders and look-ups for planet sizes, atmospheres, physical types, stellar object
 * types and tech areas. Some tests load the shipped files in their fixed order and check that the
 * tables agree with each other. Others write small files with misspelt, duplicate or oversized
 * values and check what is reported and what is kept. The tables are global and numbered from 1,
 * with 0 as the usual answer for "not found", and the fixture frees them after each test.
 */
#include <gtest/gtest.h>

#include "core/Path_Settings.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/GeneralReports.h"
#include "tests/gamedata/Settings_Test_Support.h"
#include "turn/GameOptions.h"

namespace {

class PlanetData_Test : public TShipped_Data_Test {
 protected:
  void TearDown() override {
    Free_Stellar_Object_Types();
    Free_Planet_Sizes();
    Free_Atmosphere_Types();
    Free_Planet_Physical_Types();
    Free_Tech_Areas();
    Free_Game_Settings();
    TShipped_Data_Test::TearDown();
  }
  // The shipped files in the order of the load table.
  void Load_Shipped() {
    // The order matters: atmospheres refer to physical types by name, and the keyword for all
    // types covers just those already loaded. Stellar object types come last because they name
    // sizes, atmospheres and physical types.
    ASSERT_TRUE(Load_Planet_Physical_Types());
    ASSERT_TRUE(Load_Atmosphere_Types());
    ASSERT_TRUE(Load_Game_Settings());
    ASSERT_TRUE(Load_Planet_Sizes());
    ASSERT_TRUE(Load_Tech_Areas(Show_Data_File_Errors));
    ASSERT_TRUE(Load_Stellar_Object_Types());
  }
  static std::string Line(int section, int entry, const std::string& value) {
    return Key(section, entry) + " := " + value;
  }
};

TEST_F(PlanetData_Test, TheShippedFilesLoadCleanlyAndHangTogether) {
  Load_Shipped();
  EXPECT_GE(Tech_Area_Count, 12);
  EXPECT_GE(Planet_Physical_Types->Count(), 3);
  EXPECT_GE(Atmosphere_Types->Count(), 4);
  EXPECT_GE(Planet_Size_Count, 4);
  // Indexed by kind, which starts at 1; the extra slot 0 takes a type whose kind was not
  // recognised.
  bool kinds[Stellar_Kind::Count + 1] = {};
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n) {
    const TStellar_Object_Type& type = *Get_Stellar_Object_Type(n);
    SCOPED_TRACE(type.Name);
    kinds[type.Kind] = true;
    EXPECT_GT(type.Get_Size_Class(), 0);
    // If two types shared a name, the look-up would give one number for both and fail for the
    // other.
    EXPECT_EQ(Find_Stellar_Object_Type(type.Name), n);  // names are unique
    if (type.Planet_Details) {
      EXPECT_TRUE(Atmosphere_Types->Is_Possible_On_Physical_Type(
          type.Planet_Details->Atmosphere, type.Planet_Details->Physical_Type));
    }
  }
  for (int kind = 1; kind <= Stellar_Kind::Count; ++kind) EXPECT_TRUE(kinds[kind]) << kind;
  for (int n = 1; n <= Planet_Physical_Types->Count(); ++n)
    EXPECT_GT(Planet_Physical_Types->Get_Tech_Area(n), 0) << Planet_Physical_Types->Get_Name(n);
  // Whatever air and ground a race has, a new game with the default options
  // finds planet types of the exact homeworld size it asks for.
  const TGame_Options options;
  for (int a = 1; a <= Atmosphere_Types->Count(); ++a)
    for (int p = 1; p <= Planet_Physical_Types->Count(); ++p) {
      // Only pairs that can exist are asked for, since no planet type is expected for the rest.
      if (!Atmosphere_Types->Is_Possible_On_Physical_Type(a, p)) continue;
      const std::uint8_t size = options.Get_Homeworld_Size(a, p);
      bool found = false;
      for (int n = 1; n <= Stellar_Object_Type_Count; ++n) {
        const TStellar_Object_Type& type = *Get_Stellar_Object_Type(n);
        // A single type must meet every condition at once; separate types that each meet some of
        // them do not count.
        found = found ||
                (type.Kind == Stellar_Kind::Planet && type.Is_Usable_For_Generation() &&
                 type.Has_Atmosphere(a) && type.Has_Physical_Type(p) && type.Has_Size_Class(size));
      }
      // The cast makes the size print as a number, because a std::uint8_t goes to a stream as a
      // character.
      EXPECT_TRUE(found) << "atmosphere " << a << ", physical type " << p << ", size " << int(size);
    }
  const TStellar_Object_Type& planet = *Get_Stellar_Object_Type(1);
  EXPECT_GT(planet.Evaluate_Planet_Formula_2(1, TGame_Settings::Make_Location(2, 0)), 0);
  // 3 is not one of the file name forms, so the answer is empty, while form 1 gives the name just
  // as the data file has it.
  EXPECT_EQ(planet.Get_Picture_File(3), "");
  EXPECT_EQ(planet.Get_Picture_File(1), planet.First_Picture);
}

// A planet's second picture is its surface, kept with the surface pictures;
// a star's glow stays beside the star's own picture. Reading it from the
// planet pictures' folder would find no surface at all.
TEST_F(PlanetData_Test, SecondPicturesAreLookedUpInTheirKindsFolder) {
  Load_Shipped();
  // The checks below depend on the kind, so these flags make the test fail if the shipped data
  // held no planet or no star to run them on.
  bool planet_seen = false, star_seen = false;
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n) {
    const TStellar_Object_Type& type = *Get_Stellar_Object_Type(n);
    SCOPED_TRACE(type.Name);
    EXPECT_EQ(type.Get_Picture_File(File_Name_Full),
              Path_Settings->Get_Planet_Picture(type.First_Picture));
    const std::string second = type.Get_Second_Picture_File(File_Name_Full);
    if (type.Kind == Stellar_Kind::Planet) {
      planet_seen = true;
      EXPECT_EQ(second, Path_Settings->Get_Planet_Surface_Picture(type.Second_Picture));
      // The comparison above uses the same path helper the code may use; this one checks the
      // folder name itself.
      EXPECT_NE(second.find("planetsurface\\"), std::string::npos) << second;
      EXPECT_EQ(type.Get_Second_Picture_File(File_Name_Relative),
                Path_Settings->Make_Relative_Path(second));
    } else if (type.Kind == Stellar_Kind::Star) {
      star_seen = true;
      EXPECT_EQ(second, Path_Settings->Get_Planet_Picture(type.Second_Picture));
    }
    EXPECT_EQ(type.Get_Second_Picture_File(File_Name_Bare), type.Second_Picture);
    EXPECT_EQ(type.Get_Second_Picture_File(3), "");
  }
  EXPECT_TRUE(planet_seen && star_seen);
}

TEST_F(PlanetData_Test, AtmospherePlanetTypesFollowTheirKeywords) {
  // Records holding only a name: the missing keys are reported, the types kept.
  std::vector<std::string> errors;
  // Three records become types 1 Rock, 2 Ice and 3 ice. The last two differ only in letter case,
  // which sets up the duplicate look-up below.
  Load_Planet_Physical_Types_File(
      Write_Data_File({Line(Sec::Datafile_PlanetPhysicalTypes, 2, "Rock"), "",
                       Line(Sec::Datafile_PlanetPhysicalTypes, 2, "Ice"), "",
                       Line(Sec::Datafile_PlanetPhysicalTypes, 2, "ice")}),
      &errors);
  // The empty last line ends the record, so the records can be joined into one file.
  auto atmosphere = [](const std::string& name, const std::string& types) {
    return std::vector<std::string>{Line(Sec::Datafile_AtmosphereTypes, 4, name),
                                    Line(Sec::Datafile_AtmosphereTypes, 7, types), ""};
  };
  std::vector<std::string> records;
  // The cases are the keyword for all types, a list with stray blanks, mixed case and the unknown
  // name Lava, the keyword for none, and an empty value.
  for (const auto& [name, types] : std::vector<std::pair<std::string, std::string>>{
           {"Thin", "ALL"}, {"Thick", " rock ,  ICE , Lava"}, {"Bare", "None"}, {"Odd", ""}})
    for (const std::string& line : atmosphere(name, types)) records.push_back(line);
  Load_Atmosphere_Types_File(Write_Data_File(records), &errors);
  // This reference is used only until the next load; after that the test goes through the global
  // pointer again.
  const TAtmosphere_Types& a = *Atmosphere_Types;
  EXPECT_EQ(Planet_Physical_Types->Find_By_Name("ICE"), 3);  // the later of two
  EXPECT_TRUE(a.Is_Possible_On_Physical_Type(1, 1));
  EXPECT_TRUE(a.Is_Possible_On_Physical_Type(2, 1));
  EXPECT_TRUE(a.Is_Possible_On_Physical_Type(2, 2));
  EXPECT_FALSE(a.Is_Possible_On_Physical_Type(3, 1));
  EXPECT_FALSE(a.Is_Possible_On_Physical_Type(4, 1));
  // Thin has three pairs, one for each physical type, and Thick has two, Rock and the first Ice.
  // Lava, "None" and the empty value add nothing.
  EXPECT_EQ(a.Get_Pairs().size(), 5u);
  // The all keyword before any physical type adds nothing.
  Free_Planet_Physical_Types();
  Load_Atmosphere_Types_File(Write_Data_File(atmosphere("Thin", "All")), &errors);
  EXPECT_TRUE(Atmosphere_Types->Get_Pairs().empty());
}

TEST_F(PlanetData_Test, PlanetSizeValuesAreWholeNumbers) {
  std::vector<std::string> errors;
  // Entries 6 and 7 fill Values[2] and Values[3]. "2.5" is not a whole number, so its value stays
  // 0, while the "3" after it is still read.
  Load_Planet_Sizes_File(
      Write_Data_File(
          {Line(Sec::Datafile_PlanetSize, 2, "Dot"), Line(Sec::Datafile_PlanetSize, 3, "planet"),
           Line(Sec::Datafile_PlanetSize, 4, "Tiny"), Line(Sec::Datafile_PlanetSize, 6, "2.5"),
           Line(Sec::Datafile_PlanetSize, 7, "3")}),
      &errors);
  const TPlanet_Size& size = *Get_Planet_Size(1);
  EXPECT_EQ(size.Kind, Stellar_Kind::Planet);
  EXPECT_EQ(size.Size_Class, 1);
  EXPECT_EQ(size.Values[2], 0.0f);
  EXPECT_EQ(size.Values[3], 3.0f);
  // The look-up ignores letter case but needs the kind to match too: the same name asked for as a
  // comet gives 0.
  EXPECT_EQ(Find_Planet_Size("DOT", Stellar_Kind::Planet), 1);
  EXPECT_EQ(Find_Planet_Size("Dot", Stellar_Kind::Comet), 0);
  EXPECT_EQ(size.Get_Checksum(), 1 + Text_Checksum("Dot") + 1 + 1 + 3 + 1 * 0);
}

TEST_F(PlanetData_Test, StellarTypesReportBadNamesAndKeepTheirRadii) {
  Load_Shipped();
  const int s = Sec::Datafile_StellarObjTypes;
  std::vector<std::string> errors;
  // This replaces the shipped stellar types but leaves the shipped sizes loaded, and "Dot" is not
  // among those.
  Load_Stellar_Object_Types_File(
      Write_Data_File({Line(s, 2, "Wrong Size"), Line(s, 9, "Planet"), Line(s, 10, "Dot"), "",
                       Line(s, 2, "Old Star"), Line(s, 9, "Remnant Star"), Line(s, 19, "Faint"), "",
                       Line(s, 2, "Plain Star"), Line(s, 9, "STAR"), Line(s, 19, "faint"), "",
                       Line(s, 2, "Nothing"), Line(s, 9, "Cloud")}),
      &errors);
  auto has_error_for = [&errors](const std::string& value) {
    // The value is searched for with its quotes, so a message that merely contains the word inside
    // another text does not count.
    for (const std::string& line : errors)
      if (line.find("\"" + value + "\"") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has_error_for("Dot"));
  EXPECT_TRUE(has_error_for("Cloud"));
  const TStellar_Object_Type& wrong = *Get_Stellar_Object_Type(1);
  // An unknown size name leaves 0 and does not drop the record; the planet still counts as usable.
  EXPECT_EQ(wrong.Planet_Details->Planet_Size, 0);
  EXPECT_TRUE(wrong.Is_Usable_For_Generation());
  EXPECT_EQ(wrong.Sector_Radius, 1);
  EXPECT_EQ(wrong.Area_Radius, 0);
  // "Remnant Star" and "STAR" are both read as kinds that carry star properties, and "Faint" and
  // "faint" give the same property 1.
  EXPECT_TRUE(Get_Stellar_Object_Type(2)->Has_Star_Property_1(1));
  EXPECT_TRUE(Get_Stellar_Object_Type(3)->Has_Star_Property_1(1));
  // A planet has no star property, so even asking for 0 must not match by way of an unset field.
  EXPECT_FALSE(wrong.Has_Star_Property_1(0));
  // The unknown kind "Cloud" leaves kind 0, yet the record keeps its number 4.
  EXPECT_EQ(Get_Stellar_Object_Type(4)->Kind, 0);
  // 99 means that no size is known for the pair; the one planet loaded here has no valid size to
  // offer.
  EXPECT_EQ(Get_Planet_Size_Table_Entry(1, 1), 99);
}

TEST_F(PlanetData_Test, ThePlanetSizeTableHoldsTheSmallestClass) {
  Load_Shipped();
  const int none = Atmosphere_Types->Find_By_Name("None");
  const int rock = Planet_Physical_Types->Find_By_Name("Rock");
  const int gas = Planet_Physical_Types->Find_By_Name("Gas Giant");
  // Rock without air exists in the smallest class, 1. A gas giant without air does not occur and
  // gives 99, as does an atmosphere number beyond the table.
  EXPECT_EQ(Get_Planet_Size_Table_Entry(none, rock), 1);
  EXPECT_EQ(Get_Planet_Size_Table_Entry(none, gas), 99);
  EXPECT_EQ(Get_Planet_Size_Table_Entry(99, 1), 99);
}

TEST_F(PlanetData_Test, ThePlanetTypesOfASizeClassAreTheUsablePlanetsOfThatClass) {
  Load_Shipped();
  std::size_t listed = 0, usable = 0;
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n) {
    const TStellar_Object_Type& type = *Get_Stellar_Object_Type(n);
    // The bool adds 1 for a usable planet type and 0 for anything else.
    usable += type.Kind == Stellar_Kind::Planet && type.Is_Usable_For_Generation();
  }
  for (int size_class = 0; size_class <= 6; ++size_class)
    for (const int n : List_Planet_Types_Of_Size(size_class)) {
      const TStellar_Object_Type& type = *Get_Stellar_Object_Type(n);
      EXPECT_EQ(type.Kind, Stellar_Kind::Planet) << n;
      EXPECT_EQ(type.Get_Size_Class(), size_class) << n;
      ++listed;
    }
  EXPECT_GT(listed, 0u);
  // Each listed type must have the class it was asked under, so none is counted under two classes,
  // and equal totals mean no usable planet was left out. The check before this one keeps 0 == 0
  // from passing.
  EXPECT_EQ(listed, usable);
  EXPECT_TRUE(List_Planet_Types_Of_Size(99).empty());
}

TEST_F(PlanetData_Test, TechAreaLookUps) {
  const int t = Sec::Datafile_TechArea;
  std::vector<std::string> errors;
  Load_Tech_Areas_File(
      Write_Data_File({Line(t, 4, "Drives"), Line(t, 9, "4"), "", Line(t, 4, "Beams"),
                       Line(t, 9, "3"), "", Line(t, 4, "drives"), Line(t, 8, "70000"),
                       Line(t, 9, "2")}),
      nullptr, &errors);
  // Two areas share the name in different letter case, and the later one, number 3, is found.
  EXPECT_EQ(Find_Tech_Area("DRIVES"), 3);
  // 70000 is too large for the picture number, which stays 0 while the area itself is kept.
  EXPECT_EQ(Get_Tech_Area(3)->Picture_Number, 0);
  // The total runs over all three areas, the duplicate included: 4 + 3 + 2 = 9.
  EXPECT_EQ(Get_Tech_Area_Levels_Total(), 9);
  std::vector<std::string> names{"stale"};
  // The list is replaced, so "stale" goes. The names come sorted, and "Drives" and "drives" become
  // one entry in the first spelling.
  List_Tech_Area_Names(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Beams", "Drives"}));
  Load_Tech_Areas_File(Write_Data_File({Line(t, 4, "A"), Line(t, 9, "1"), "", Line(t, 4, "B"),
                                        Line(t, 9, "70000"), "", Line(t, 4, "C")}),
                       nullptr, &errors);
  // Three records were written, but only two areas count.
  EXPECT_EQ(Tech_Area_Count, 2);
  // rfind with start 0 can match only at the very beginning, so this tests that the newest message
  // starts with that text.
  EXPECT_EQ(errors.back().rfind(Key(Sec::Datafile_Base_Loader, 1), 0), 0u);
  Free_Tech_Areas();
  EXPECT_EQ(Get_Tech_Area_Levels_Total(), 0);
}

// Each load of the areas allows all of them in the game options; an area
// that needs a game option is then allowed only while its name is listed.
TEST_F(PlanetData_Test, TheGameOptionsAllowTheAreasTheyList) {
  const int t = Sec::Datafile_TechArea;
  const std::string path =
      Write_Data_File({Line(t, 4, "Drives"), Line(t, 12, "False"), "", Line(t, 4, "Psionics"),
                       Line(t, 12, "True"), "", Line(t, 4, "Chronics"), Line(t, 12, "True")});
  Load_Tech_Areas_File(path, nullptr);  // without game options nothing is filled
  Game_Options = std::make_unique<TGame_Options>();
  // New options take their list from the areas already loaded, in alphabetical order and not in
  // file order.
  EXPECT_EQ(Game_Options->f_allowed_tech_areas,
            (std::vector<std::string>{"Chronics", "Drives", "Psionics"}));
  Game_Options->f_allowed_tech_areas = {"PSIONICS"};
  // Indexed by area number. 1 Drives needs no option and is allowed though not listed; 2 Psionics
  // is listed, in other letter case; 3 Chronics needs an option and is not listed; 0 and 4 are no
  // areas.
  const bool allowed[] = {false, true, true, false, false};
  for (int n = 0; n <= 4; ++n) EXPECT_EQ(Game_Options->Is_Tech_Area_Allowed(n), allowed[n]) << n;
  Load_Tech_Areas_File(path, nullptr);
  EXPECT_TRUE(Game_Options->Is_Tech_Area_Allowed(3)) << "a new load allows every area";
  Game_Options->f_allowed_tech_areas.clear();
  Game_Options->Set_Defaults();
  EXPECT_EQ(Game_Options->f_allowed_tech_areas.size(), 3u);
  // The fixture does not free the options, so they are removed here; the next test would otherwise
  // start with them.
  Game_Options.reset();
}

}  // namespace

// The AI-data, settings, option, event and stellar-manipulation interface
// functions on a new game: data files opened by bare name only, answers
// read from the game's options and settings, and manipulations recorded in
// the movement log as the game records them.

#include <algorithm>
#include <vector>

#include "Script_Program.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "script/ExternalEvents.h"
#include "script/Script_InterfaceFunctions_Implementation.h"
#include "script/Script_Interface_Test_Cases.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog.h"

namespace {

using namespace Interface_Test;
using TRecord = TMovement_Log_Object_Stellar_Manipulation;

// Fixture that runs the interface functions against a new game and reads their effects back from
// the game's own globals. A manipulation answers with a Boolean and leaves an entry in
// Movement_Log, which Records picks out for the tests.
class Script_Interface_AIData : public TScript_Interface_Game {
 protected:
  // The base set-up comes first, because the empire and system lists read here belong to the game
  // it starts. The movement log and event counters are made just when absent, so an existing
  // object keeps its contents.
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    const TEmpire& empire = *Empire_List->Get_Empire(1);
    Home = empire.Home_System_Id;
    Home_Location = empire.Home_Location;
    ASSERT_NE(System_List->Get_System(Home), nullptr);
    if (!Movement_Log) Movement_Log = std::make_unique<TMovement_Log>();
    Movement_Log->Enable();
    if (!External_Events) External_Events = std::make_unique<TExternal_Events_Execution>();
  }

  // The manipulation records of the movement log, oldest first.
  static std::vector<const TRecord*> Records() {
    // The log counts its entries from 1, and entries of another type are skipped because the cast
    // gives null for them. The pointers are borrowed from the log and last no longer than its
    // entries.
    std::vector<const TRecord*> records;
    TMovement_Log_Object_Base* entry = nullptr;
    for (std::int32_t n = 1; n <= Movement_Log->Get_Count(); ++n)
      if (Movement_Log->Get_Entry(n, entry) && dynamic_cast<TRecord*>(entry))
        records.push_back(dynamic_cast<TRecord*>(entry));
    return records;
  }
  // The first object of the kind in the galaxy.
  static TSpace_Object& First_Object(std::uint8_t kind) {
    for (std::int32_t n = 1; n <= Space_Object_List->Get_Count(); ++n)
      if (Space_Object_List->Get_Object_By_Index(n)->Get_Kind() == kind)
        return *Space_Object_List->Get_Object_By_Index(n);
    // ASSERT macros cannot be used in a function that returns a value, so a missing kind is
    // reported as a failure and the caller still gets a reference to a real object.
    ADD_FAILURE() << "no object of kind " << int(kind);
    return *Space_Object_List->Get_Object_By_Index(1);
  }
  // The name of the first stellar-object type of the kind.
  static std::string Type_Name(std::uint8_t kind) {
    for (int n = 1; n <= Stellar_Object_Type_Count; ++n)
      if (Get_Stellar_Object_Type(n)->Kind == kind) return Get_Stellar_Object_Type(n)->Name;
    return {};
  }

  std::int32_t Home = 0, Home_Location = 0;
};

TEST_F(Script_Interface_AIData, EveryNumberAnswersFromTheGameAndZeroForUnknownIds) {
  Game_Options->Finite_Resources = true;
  Game_Options->Set_Rule_Switch(2, true);
  Game_Options->Set_Rule_Switch(10, false);
  // The three levels differ, so a function reading the wrong one would show: 5000 must answer 3,
  // 5001 must answer 1 and 5002 must answer 4.
  Game_Options->f_script_level_1 = 3;
  Game_Options->f_script_level_2 = 1;
  Game_Options->f_computer_player_skill = 4;
  // Counter 2 is set directly, so the first 5500 row reads 77 from the game itself. The 5501 row
  // then writes -5 to counter 3 and the row after it reads that back.
  External_Events->Set_Event_Counter(2, 77);
  TEmpire& empire = *Empire_List->Get_Empire(1);
  const std::string stratagem = empire.Get_Stratagems().Get_Stratagem(1)->Name;
  const std::int32_t other = Home == 1 ? 2 : 1;
  const std::int32_t elsewhere = Game_Settings->Get_Random_System_Location();
  const std::int32_t outside = 999999;
  // Row order matters, as the file rows share a handle. The first opens settings.txt as handle 1,
  // the next ones read it, 3001 frees it with true, a second 3001 answers false, and 3003 then
  // reads 0 instead of 24000. In the 4002 rows two places in the same system are measured by
  // sector distance, and places in different systems by route distance. 4000 with both bounds at 7
  // has 7 as its one possible result.
  const TCall_Case cases[] = {
      {3000, {Long(0), Text("settings.txt")}, Long(1)},
      {3002, {Long(1), Text("Start Date")}, Text("24000")},
      {3003, {Long(1), Text("START DATE")}, Long(24000)},
      {3004, {Long(1), Text("Combat Speed Factor")}, Real(1.0)},
      {3002, {Long(1), Text("No Such Key")}, Text("")},
      {3001, {Long(1)}, Boolean(true)},
      {3001, {Long(1)}, Boolean(false)},
      {3003, {Long(1), Text("Start Date")}, Long(0)},
      {3100, {Text("WEDGE")}, Long(Find_Fleet_Formation("Wedge"))},
      {3101, {Text("convoy")}, Long(Find_Task_Force_Formation("Convoy"))},
      {3200, {Long(1), Text(stratagem)}, Long(empire.Get_Stratagems().Find_Id_By_Name(stratagem))},
      {4000, {Long(7), Long(7)}, Long(7)},
      {4001, {}, Long(Number_Of_Players)},
      {4002,
       {Long(1), Long(Home), Long(Home_Location), Long(Home), Long(elsewhere)},
       Long(TSystem_List::Get_Sector_Distance(Home_Location, elsewhere))},
      {4002,
       {Long(1), Long(Home), Long(Home_Location), Long(other), Long(elsewhere)},
       Long(System_List->Get_Route_Distance(other, elsewhere, Home, Home_Location, true, 1))},
      {4003, {}, Boolean(true)},
      {4004, {}, Boolean(true)},
      {4005, {}, Boolean(Game_Settings->AI_Ministers_On)},
      {4006, {}, Long(Game_Settings->Start_Date)},
      {4008, {Long(elsewhere)}, Text(TGame_Settings::Get_Sector_Text(elsewhere))},
      {4010, {}, Boolean(false)},
      {4011, {}, Long(Alliance_List ? Alliance_List->Count() : 0)},
      {4012, {Long(elsewhere)}, Boolean(true)},
      {4012, {Long(outside)}, Boolean(false)},
      {5000, {}, Long(3)},
      {5001, {}, Long(1)},
      {5002, {}, Long(4)},
      {5500, {Long(2)}, Long(77)},
      {5501, {Long(3), Long(-5)}, Boolean(true)},
      {5500, {Long(3)}, Long(-5)},
      // Unknown files, handles, names, empires, systems and counters.
      {3000, {Long(9), Text("settings.txt")}, Long(0)},
      {3000, {Long(0), Text("no_such_file.txt")}, Long(0)},
      {3001, {Long(0)}, Boolean(false)},
      {3002, {Long(9), Text("Start Date")}, Text("")},
      {3003, {Long(-1), Text("Start Date")}, Long(0)},
      {3004, {Long(9), Text("Combat Speed Factor")}, Real(0.0)},
      {3100, {Text("No Such Formation")}, Long(0)},
      {3101, {Text("")}, Long(0)},
      {3200, {Long(9), Text(stratagem)}, Long(0)},
      {3200, {Long(1), Text("No Such Stratagem")}, Long(0)},
      {4002, {Long(9), Long(Home), Long(Home_Location), Long(Home), Long(elsewhere)}, Long(0)},
      {4009, {Long(0)}, Long(0)},
      {4009, {Long(System_List->Get_Count() + 1)}, Long(0)},
      {5500, {Long(0)}, Long(0)},
      {5500, {Long(outside)}, Long(0)},
      {5501, {Long(TExternal_Events_Execution::Counter_Maximum + 1), Long(1)}, Boolean(true)},
      {6001, {Long(0)}, Boolean(false)},
      {6002, {Long(-3)}, Boolean(false)},
      {6006, {Long(0)}, Boolean(false)},
      {6009, {Long(0)}, Boolean(false)},
      {6010, {Long(0)}, Boolean(false)},
      {6011, {Long(0)}, Boolean(false)},
      {6000, {Long(0), Long(1), Long(Home), Long(1), Text("")}, Boolean(false)},
      {6000, {Long(Home), Long(1), Long(outside), Long(1), Text("")}, Boolean(false)},
      {6003, {Long(0), Long(Home_Location), Text("")}, Boolean(false)},
      {6004, {Long(outside), Long(Home_Location), Text("")}, Boolean(false)},
      {6005, {Long(-1), Long(Home_Location), Text("")}, Boolean(false)},
      {6007, {Long(0)}, Boolean(false)},
      {6008, {Long(outside)}, Boolean(false)},
  };
  Expect_Results(cases);
  // Counters up to 3 were written, so the count stands at 3. The write one past Counter_Maximum
  // answers true as well but must not raise it.
  EXPECT_EQ(External_Events->Counter_Count(), 3);
  EXPECT_TRUE(Records().empty());
}

TEST_F(Script_Interface_AIData, RandomAnswersComeFromTheGamesGenerator) {
  // The seed is set twice so that the direct draw and the scripted one start from the same state.
  // They agree if 4000 draws with the same bounds and nothing else draws in between.
  Set_Random_Seed(42);
  const std::int32_t drawn = Random_Integer(-3, 12);
  Set_Random_Seed(42);
  EXPECT_EQ(Call(4000, {Long(-3), Long(12)}).Get_Long(), drawn);

  const std::int32_t location = Call(4007, {}).Get_Long();
  EXPECT_TRUE(Game_Settings->Is_Location_In_System_Area(location)) << location;

  const TSystem& system = *System_List->Get_System(Home);
  // A single answer could be an empty sector by luck, so the call is repeated.
  for (int n = 0; n < 5; ++n) {
    const std::int32_t empty = Call(4009, {Long(Home)}).Get_Long();
    EXPECT_TRUE(Game_Settings->Is_Location_In_System_Area(empty)) << empty;
    EXPECT_EQ(system.Count_Sector_Objects(empty), 0) << empty;
  }
}

TEST_F(Script_Interface_AIData, DataFilesOpenByBareNameInTheEmpireOrDataFolder) {
  // The empire's folder is named by the text before the first "_".
  const std::int32_t general = Call(3000, {Long(1), Text("aurelind_ai_general.txt")}).Get_Long();
  // Handles are numbered across players: player 2 gets 2 after player 1 got 1. Opening the same
  // file again gives a new handle, 3, instead of sharing 2.
  const std::int32_t settings = Call(3000, {Long(2), Text("settings.txt")}).Get_Long();
  const std::int32_t again = Call(3000, {Long(0), Text("settings.txt")}).Get_Long();
  EXPECT_EQ(general, 1);
  EXPECT_EQ(settings, 2);
  EXPECT_EQ(again, 3);
  EXPECT_EQ(Call(3002, {Long(general), Text("empire name")}).Get_String(), "Aurelind");
  // Without an empire the empire folders are not searched.
  EXPECT_EQ(Call(3000, {Long(0), Text("aurelind_ai_general.txt")}).Get_Long(), 0);
  // Freeing one handle leaves the other copy of the same file usable.
  EXPECT_TRUE(Call(3001, {Long(settings)}).Get_Boolean());
  EXPECT_EQ(Call(3003, {Long(again), Text("Grid Columns")}).Get_Long(), 20);

  // Names that are not bare are refused without opening anything.
  for (const char* name :
       {"../settings.txt", "..", ".", "", "/etc/passwd", "\\settings.txt", "C:settings.txt",
        "data\\settings.txt", "aurelind/aurelind_ai_general.txt", "../../data/settings.txt"})
    for (std::int32_t player : {0, 1})
      EXPECT_EQ(Call(3000, {Long(player), Text(name)}).Get_Long(), 0) << name << " " << player;
  // Handles 1 to 3 were given out and 2 was freed, yet the next is 4: a freed number is not used
  // again, and the refused names used none up. The file name also matches in another letter case.
  EXPECT_EQ(Call(3000, {Long(0), Text("Settings.TXT")}).Get_Long(), 4);

  // The run's end frees every file.
  Script_Interface_Clean_Up();
  // A handle from before the clean-up must read as unknown, and numbering starts over at 1 with
  // the next file opened.
  EXPECT_EQ(Call(3003, {Long(again), Text("Grid Columns")}).Get_Long(), 0);
  EXPECT_EQ(Call(3000, {Long(0), Text("settings.txt")}).Get_Long(), 1);
}

// One manipulation function with the kind its record must carry. At_Object tells whether it is
// called with an object's id or with a place.
struct TManipulation_Case {
  std::uint16_t Number;
  std::uint8_t Kind;
  bool At_Object;
};

// The arguments of a manipulation at the object, for the whole home system,
// or from the home place (to the other system for 6000).
std::vector<TScript_Constant> Manipulation_Arguments(const TManipulation_Case& c,
                                                     std::int32_t object, std::int32_t other) {
  const TEmpire& empire = *Empire_List->Get_Empire(1);
  const std::int32_t home = empire.Home_System_Id, location = empire.Home_Location;
  if (c.At_Object) return {Long(object)};
  // These kinds belong to 6007 and 6008, which take the system alone, without a sector.
  if (c.Kind == 12 || c.Kind == 10) return {Long(home)};
  // The sector is the same at both ends, which is why the test can expect equal origin and
  // destination locations even for 6000.
  if (c.Kind == 1) return {Long(home), Long(location), Long(other), Long(location), Text("")};
  return {Long(home), Long(location), Text("")};
}

TEST_F(Script_Interface_AIData, ManipulationsAreRecordedAsTheGameRecordsThem) {
  const TSpace_Object& star = First_Object(Space_Object_Kind::Star);
  const TSpace_Object& warp_point = First_Object(Space_Object_Kind::Warp_Point);
  const std::int32_t other = Home == 1 ? 2 : 1;
  // The kinds do not follow the function numbers (6002 records 9, 6003 records 5), so each row
  // states its own. No kind occurs twice, which lets a record be found by its kind later on.
  const TManipulation_Case cases[] = {
      {6001, 11, true}, {6002, 9, true},   {6006, 2, true},   {6009, 6, true},
      {6010, 8, true},  {6011, 4, true},   {6003, 5, false},  {6004, 7, false},
      {6005, 3, false}, {6007, 12, false}, {6008, 10, false}, {6000, 1, false},
  };
  for (const TManipulation_Case& c : cases) {
    const TSpace_Object& object = c.Number == 6006 ? warp_point : star;
    // 6007 and 6008 name no sector, so their records must carry origin location 0 in place of the
    // home sector.
    const bool whole = c.Number == 6007 || c.Number == 6008;
    std::vector<TScript_Constant> arguments = Manipulation_Arguments(c, object.Id, other);
    const std::size_t before = Records().size();
    EXPECT_TRUE(Call(c.Number, arguments).Get_Boolean()) << c.Number;
    // A call must add exactly one record. The test stops here if it did not, since back() would
    // then show an earlier call's record or have none to show.
    ASSERT_EQ(Records().size(), before + 1) << c.Number;
    const TRecord& r = *Records().back();
    EXPECT_EQ(r.Kind, c.Kind) << c.Number;
    EXPECT_EQ(r.Vehicle_Id, 0);
    EXPECT_EQ(r.Owner, 0);
    EXPECT_EQ(r.Option, 1) << c.Number;  // no performer
    EXPECT_EQ(r.Target_Id, c.At_Object ? object.Id : 0) << c.Number;
    EXPECT_EQ(r.Origin_System, c.At_Object ? object.System : Home) << c.Number;
    EXPECT_EQ(r.Origin_Location, c.At_Object ? object.Sector : whole ? 0 : Home_Location);
    // 6000 joins two systems, so its destination is the other one; in the other rows the
    // destination repeats the origin.
    EXPECT_EQ(r.Destination_System, c.Number == 6000 ? other : r.Origin_System) << c.Number;
    EXPECT_EQ(r.Destination_Location, r.Origin_Location) << c.Number;
  }
  // The random values the kinds take: a strength, a planet size class and
  // types of the right kind when no name is given.
  const std::vector<const TRecord*> records = Records();
  // Finds the oldest record of a kind. The search result is dereferenced directly, so the kind
  // must be one that the loop above has recorded.
  const auto of = [&](std::uint8_t kind) -> const TRecord& {
    return **std::find_if(records.begin(), records.end(),
                          [kind](const TRecord* r) { return r->Kind == kind; });
  };
  EXPECT_GE(of(11).Value_2, 1);
  EXPECT_LE(of(11).Value_2, 5);
  const TRecord& planet = of(5);
  ASSERT_GE(planet.Value_2, 1);
  ASSERT_LE(planet.Value_2, 5);
  const std::vector<int> sized = List_Planet_Types_Of_Size(planet.Value_2);
  // Type 0 is right in one case: no planet type has the drawn size. Otherwise the type must come
  // from the list for that size.
  EXPECT_EQ(planet.Value_1 == 0, sized.empty());
  EXPECT_TRUE(planet.Value_1 == 0 ||
              std::find(sized.begin(), sized.end(), planet.Value_1) != sized.end());
  // Kind 1 keeps its type in Value_2, while 7 and 3 keep it in Value_1. The order must match
  // stellar_kinds, since the loop pairs the two arrays by index: 7 with Star, 3 with Storm, 1 with
  // Warp_Point.
  const std::pair<std::uint8_t, std::int32_t> kinds[] = {
      {7, of(7).Value_1}, {3, of(3).Value_1}, {1, of(1).Value_2}};
  const std::uint8_t stellar_kinds[] = {Stellar_Kind::Star, Stellar_Kind::Storm,
                                        Stellar_Kind::Warp_Point};
  for (int n = 0; n < 3; ++n) {
    ASSERT_NE(Get_Stellar_Object_Type(kinds[n].second), nullptr) << int(kinds[n].first);
    EXPECT_EQ(Get_Stellar_Object_Type(kinds[n].second)->Kind, stellar_kinds[n]);
  }
  // A named type is taken whatever its letter case.
  const std::string storm = Type_Name(Stellar_Kind::Storm);
  ASSERT_FALSE(storm.empty());
  EXPECT_TRUE(
      Call(6005, {Long(Home), Long(Home_Location), Text(Upper_Case_Text(storm))}).Get_Boolean());
  EXPECT_EQ(Records().back()->Value_1, Find_Stellar_Object_Type(storm));
}

TEST_F(Script_Interface_AIData, ACompiledScriptAsksForAManipulationAndCannotLeaveTheFolders) {
  using namespace script_test;
  const TSpace_Object& star = First_Object(Space_Object_Kind::Star);
  TScript_File built;
  for (int n = 0; n < 3; ++n) Add_Global(built, Script_Type::Long);
  Add_Global(built, Script_Type::Boolean);
  // Builds the script expression and runs nothing yet. Long and Text are qualified because
  // Interface_Test, also in use here, has functions of the same names.
  const auto open = [](std::int32_t player, const std::string& name) {
    return Expr(
        Fn(Call("Open_AI_Data", Script_Call::Interface, 3000,
                Args(TArg{Expr(script_test::Long(player))}, TArg{Expr(script_test::Text(name))}))));
  };
  // The valid open comes last of the three on purpose: had a refused name taken a handle,
  // settings.txt would get 2 or 3 instead of 1.
  Add_Function(
      built, "Main", 0, {}, {},
      Block(Set(Global(1), open(0, "../data/settings.txt")),
            Set(Global(2), open(1, "/etc/hostname")), Set(Global(3), open(0, "settings.txt")),
            Set(Global(4), Expr(Fn(Call("Nebula", Script_Call::Interface, 6002,
                                        Args(TArg{Expr(script_test::Long(star.Id))})))))));
  auto file = Reloaded(built);
  ASSERT_TRUE(file->Execute_Main("Main"));
  EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 0);
  EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 0);
  // The refused names took no handle.
  EXPECT_EQ(Global_Value(*file, 3)->Get_Long(), 1);
  EXPECT_TRUE(Global_Value(*file, 4)->Get_Boolean());
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records().back()->Kind, 9);
  EXPECT_EQ(Records().back()->Target_Id, star.Id);
}

}  // namespace

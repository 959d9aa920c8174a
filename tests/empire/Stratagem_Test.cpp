// Combat strategies: the defaults of a new one, look-ups by number and by
// object kind, records of older versions, ids that stay within 16 bits,
// copies of a list, the strategies file loader and the in-use test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Empire_Test_Support.h"
#include "core/Global_Names.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Main_Strings_Sections.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

class Stratagems : public TEmpire_Test {
 protected:
  static TBytes Saved(const TStratagem& stratagem) {
    return Written([&](TWriter& w) { stratagem.Save_To_Stream(w); });
  }
  static TStratagem Loaded(const TBytes& bytes) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    TStratagem stratagem(false);
    EXPECT_TRUE(stratagem.Load_From_Stream(reader));
    EXPECT_EQ(reader.Bytes_Left(), 0u);
    return stratagem;
  }
  static std::string Key(int entry) {
    return Main_Strings->Get_Text(Sec::Empire_StratagemList, entry);
  }
  static std::string Numbered(int entry, int placeholder, int n) {
    return Replace_Placeholder(Key(entry), Key(placeholder), std::to_string(n));
  }
};

TEST_F(Stratagems, ANewStrategyHasTheDefaultsOfEveryObjectKind) {
  const TStratagem s(true);
  ASSERT_EQ(Object_Kind_Count(), 21);
  ASSERT_EQ(s.Get_Entry_Count(), 21);
  for (int kind = 1; kind <= 21; ++kind) {
    EXPECT_EQ(s.Get_Kind_Action(kind), kind >= 20 ? 1 : 5) << kind;
    EXPECT_EQ(s.Get_Kind_Threshold(kind), 1) << kind;
    EXPECT_EQ(s.Get_Kind_Order(kind), kind) << kind;
  }
  const std::uint8_t priorities[] = {21, 11, 22, 1, 0};
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(s.Get_Target_Priority(p), priorities[p - 1]) << p;
  const std::uint8_t options[] = {23, 27, 27, 27, 23, 23};
  for (int o = 1; o <= 6; ++o) EXPECT_EQ(s.Get_Option(o), options[o - 1]) << o;
  const bool switches[] = {false, true, true, true, false, false, true, true, true};
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(s.Switches[n], switches[n - 1]) << n;
  EXPECT_EQ(s.Final_Option, 1);
}

TEST_F(Stratagems, NumbersOutsideTheirRangeAnswerZeroAndChangeNothing) {
  TStratagem s(true);
  const TBytes before = Saved(s);
  s.Set_Option(7, 9);
  s.Set_Option(0, 9);
  s.Set_Target_Priority(6, 9);
  s.Set_Entry_Action(22, 3);
  s.Set_Order(0, 3);
  EXPECT_EQ(Saved(s), before);
  EXPECT_EQ(s.Get_Target_Priority(6), 0);
  EXPECT_EQ(s.Get_Option(0), 0);
  EXPECT_EQ(s.Get_Entry_Kind(22), 0);
  EXPECT_EQ(s.Get_Order(22), 0);
  EXPECT_EQ(s.Get_Kind_Action(0), 0);
  EXPECT_EQ(s.Get_Kind_Action(22), 0);
  EXPECT_EQ(TStratagem(false).Get_Kind_Action(1), 0) << "no entries, no kinds";
}

TEST_F(Stratagems, TheLaterOfTwoEntriesOfAKindCounts) {
  TStratagem s(false);
  s.Add_Entry(2, 3, 40, 4);
  s.Add_Entry(1, 1, 41, 1);
  s.Add_Entry(2, 6, 42, 8);
  EXPECT_EQ(s.Get_Kind_Action(2), 6);
  EXPECT_EQ(s.Get_Kind_Threshold(2), 8);
  EXPECT_EQ(s.Get_Kind_Order(2), 42);
  EXPECT_EQ(s.Get_Kind_Action(1), 1);
  EXPECT_EQ(s.Get_Kind_Action(3), 0) << "kind 3 has no entry";
  // The kind index is rebuilt by copies and loads.
  TStratagem copy(false);
  copy.Assign(s, 9);
  EXPECT_EQ(copy.Id, 9);
  EXPECT_EQ(copy.Get_Kind_Order(2), 42);
  EXPECT_EQ(Loaded(Saved(s)).Get_Kind_Order(2), 42);
}

TEST_F(Stratagems, ARecordSavesLoadsAndSavesAlike) {
  TStratagem s(true);
  s.Id = 65535;
  s.Name = "Hold the Line";
  s.Add_Entry(2, 3, 40, 4);
  s.Add_Entry(5, 1, 65535, 8);
  s.Switches[3] = !s.Switches[3];
  s.Switches[9] = !s.Switches[9];
  s.Target_Priorities[5] = 2;
  s.Final_Option = 3;
  const TBytes saved = Saved(s);
  EXPECT_EQ(Saved(Loaded(saved)), saved);
}

TEST_F(Stratagems, OlderRecordsLoadTheirSwitches) {
  // Switch 1..7 true; the record's two dropped Booleans are false.
  auto record = [](int booleans) {
    return Written([&](TWriter& w) {
      Stream_Write_Word(w, 3);
      Stream_Write_Text(w, "Old");
      Stream_Write_Word(w, 0);
      Stream_Write_Byte(w, 5);
      for (int n = 1; n <= 5; ++n) Stream_Write_Byte(w, static_cast<std::uint8_t>(n));
      Stream_Write_Word(w, 0);
      for (int n = 1; n <= booleans; ++n) Stream_Write_Boolean(w, n <= 7);
      Stream_Write_Byte(w, 6);
      for (int n = 1; n <= 6; ++n) Stream_Write_Byte(w, static_cast<std::uint8_t>(10 + n));
      Stream_Write_Byte(w, 4);
    });
  };
  const struct {
    const char* version;
    int booleans;
  } cases[] = {{"1.40", 7}, {"1.30", 9}, {"1.53", 9}};
  for (const auto& c : cases) {
    Loaded_File_Version = c.version;
    const TStratagem s = Loaded(record(c.booleans));
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(s.Switches[n]) << c.version << " " << n;
    // From 1.53 on switches 8 and 9 are the stored false ones.
    const bool stored = std::string(c.version) == "1.53";
    EXPECT_EQ(s.Switches[8], !stored) << c.version;
    EXPECT_EQ(s.Switches[9], !stored) << c.version;
    EXPECT_EQ(s.Get_Option(6), 16);
    EXPECT_EQ(s.Final_Option, 4);
  }
}

TEST_F(Stratagems, IdsKeepRisingAndStayWithinSixteenBits) {
  TEmpire_Stratagem_List list;
  const TStratagem s(true);
  for (int n = 1; n <= 3; ++n) list.Add_Stratagem_Copy(s);
  list.Delete_Stratagem(2);
  EXPECT_EQ(list.Add_Stratagem_Copy(s), 4);
  std::vector<int> ids;
  for (int n = 1; n <= list.Get_Count(); ++n) ids.push_back(list.Get_Stratagem(n)->Id);
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));
  // Past 65,535 the counter wraps and skips the ids in use.
  list.Id_Counter = 65535;
  EXPECT_EQ(list.Add_Stratagem_Copy(s), 2);
  EXPECT_EQ(list.Add_New_Stratagem(""), 5);
  EXPECT_EQ(list.Get_Stratagem_By_Id(5)->Name, Key(1));
  EXPECT_EQ(list.Find_Id_By_Name(Key(1)), 5);
}

TEST_F(Stratagems, ANewIdIsRefusedWhenEveryIdIsInUse) {
  // A list record of every id but 300.
  TStratagem s(false);
  const TBytes record = Written([&](TWriter& w) {
    Stream_Write_Word(w, 65534);
    for (int id = 1; id <= 65535; ++id) {
      if (id == 300) continue;
      s.Id = static_cast<std::uint16_t>(id);
      s.Save_To_Stream(w);
    }
    Stream_Write_Longint(w, 65000);
  });
  TMemoryStream stream;
  Stream_Test::Fill(stream, record);
  TReader reader(stream, 4096);
  TEmpire_Stratagem_List list;
  ASSERT_TRUE(list.Load_From_Stream(reader));
  EXPECT_EQ(list.Add_Stratagem_Copy(s), 300);
  EXPECT_EQ(list.Add_Stratagem_Copy(s), 0);
  EXPECT_EQ(list.Get_Count(), 65535);
  EXPECT_EQ(list.Id_Counter, 300);
}

TEST_F(Stratagems, ACopiedListNumbersItsCopiesAndTakesTheCounter) {
  TEmpire_Stratagem_List source, copy;
  const TStratagem s(true);
  for (int n = 1; n <= 5; ++n) source.Add_Stratagem_Copy(s);
  for (const int id : {1, 3, 4}) source.Delete_Stratagem(static_cast<std::uint16_t>(id));
  copy.Assign(source);
  ASSERT_EQ(copy.Get_Count(), 2);
  EXPECT_EQ(copy.Get_Stratagem(1)->Id, 1);
  EXPECT_EQ(copy.Get_Stratagem(2)->Id, 2);
  EXPECT_EQ(copy.Id_Counter, 5);
  // A list record of no stratagems holds the counter alone.
  const TBytes empty = Written([](TWriter& w) {
    Stream_Write_Word(w, 0);
    Stream_Write_Longint(w, 12);
  });
  TMemoryStream stream;
  Stream_Test::Fill(stream, empty);
  TReader reader(stream, 64);
  EXPECT_TRUE(copy.Load_From_Stream(reader));
  EXPECT_EQ(copy.Get_Count(), 0);
  EXPECT_EQ(copy.Id_Counter, 12);
}

TEST_F(Stratagems, TheLoaderTakesWhatMatchesAndReportsTheRest) {
  const std::string text =
      "// test\r\n*BEGIN*\r\n\r\n\r\n" + Key(3) + " := Skirmish\r\n" + Numbered(4, 21, 1) +
      " := " + Stratagem_Target_Name(3) + "\r\n" + Numbered(4, 21, 2) +
      " := Nobody In Particular\r\n" + Key(5) + " := 2\r\n" + Numbered(7, 6, 1) +
      " := " + Object_Kind_Name(3) + "\r\n" + Numbered(8, 6, 1) +
      " := " + Stratagem_Kind_Action_Name(2) + "\r\n" + Numbered(9, 6, 1) +
      " := " + Damage_Percent_Name(8) + "\r\n" + Numbered(7, 6, 2) + " := " + Object_Kind_Name(4) +
      "\r\n" + Numbered(8, 6, 2) + " := Atack\r\n" + Numbered(9, 6, 2) +
      " := " + Damage_Percent_Name(1) + "\r\n" + Key(18) + " := " + Stratagem_Option_Name(5) +
      "\r\n" + Key(22) + " := " + Stratagem_Slot_Option_Name(28) + "\r\n\r\n*END*\r\n\r\n";
  TEmpire_Stratagem_List list;
  list.Id_Counter = 6;
  TStrategy_Data_File_Loader loader("Strategies.txt", list);
  loader.Load_Text(text);
  ASSERT_EQ(list.Get_Count(), 1);
  const TStratagem& s = *list.Get_Stratagem(1);
  EXPECT_EQ(s.Id, 7) << "ids continue from the counter";
  EXPECT_EQ(s.Name, "Skirmish");
  EXPECT_EQ(s.Get_Target_Priority(1), 3);
  EXPECT_EQ(s.Get_Target_Priority(2), 0);
  ASSERT_EQ(s.Get_Entry_Count(), 1) << "the misspelt action drops its entry";
  EXPECT_EQ(s.Get_Entry_Kind(1), 3);
  EXPECT_EQ(s.Get_Entry_Action(1), 2);
  EXPECT_EQ(s.Get_Entry_Threshold(1), 8);
  EXPECT_EQ(s.Get_Order(1), 1);
  EXPECT_EQ(s.Final_Option, 5);
  EXPECT_EQ(s.Get_Option(1), 28);
  EXPECT_EQ(s.Get_Option(2), 0) << "missing, left at its value";
  EXPECT_TRUE(s.Switches[2]) << "missing, left at its value";
  // Two invalid values, and the missing keys: priorities 3-5, nine
  // switches, options 2-6.
  EXPECT_EQ(loader.Get_Error_List().size(), 2u + 3u + 9u + 5u);
}

TEST_F(Stratagems, AStrategyIsInUseWhenTheEmpireOrOneOfItsDesignsOrFleetsNamesIt) {
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  TEmpire* empire = Empire_List->Create_Empire(1);
  empire->Strategy_1 = empire->Strategy_2 = empire->Strategy_3 = empire->Strategy_4 = 1;
  TStratagem s(false);
  s.Id = 8;
  EXPECT_FALSE(s.Is_In_Use(1));
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = 1;
  design->Stratagem_Id = 8;
  Vehicle_Design_List->Add_Design(std::move(design));
  EXPECT_TRUE(s.Is_In_Use(1));
  EXPECT_FALSE(s.Is_In_Use(2)) << "another empire's design does not count";
  s.Id = 9;
  empire->Strategy_4 = 9;
  EXPECT_TRUE(s.Is_In_Use(1));
  Vehicle_Design_List.reset();
}

}  // namespace

namespace {

// The shipped strategies name the shipped unit types and their groups as
// object kinds too, as the game loads them.
class Shipped_Stratagems : public Stratagems {
 protected:
  void SetUp() override {
    Stratagems::SetUp();
    ASSERT_TRUE(Load_Vehicle_Unit_Types_File(std::string(OVX_SOURCE_DIR) +
                                             "/content/data/VehicleUnitTypes.txt"));
  }
  void TearDown() override {
    Free_Vehicle_Unit_Types();
    Stratagems::TearDown();
  }
};

TEST_F(Shipped_Stratagems, TheShippedStrategiesLoadWithoutErrors) {
  const struct {
    const char* file;
    int count;
  } files[] = {{"/content/data/Strategies.txt", 10},
               {"/content/empires/Default/Default_AI_Strategies.txt", 6}};
  for (const auto& f : files) {
    TEmpire_Stratagem_List list;
    TStrategy_Data_File_Loader loader(std::string(OVX_SOURCE_DIR) + f.file, list);
    loader.Load();
    EXPECT_EQ(loader.Get_Error_List(), std::vector<std::string>{}) << f.file;
    ASSERT_EQ(list.Get_Count(), f.count) << f.file;
    for (int n = 1; n <= list.Get_Count(); ++n) {
      const TStratagem& s = *list.Get_Stratagem(n);
      EXPECT_EQ(s.Get_Entry_Count(), Object_Kind_Count()) << s.Name;
      for (int p = 1; p <= 5; ++p) EXPECT_NE(s.Get_Target_Priority(p), 0) << s.Name;
      for (int o = 1; o <= 6; ++o) EXPECT_NE(s.Get_Option(o), 0) << s.Name;
    }
  }
}

// What the stock strategies ask of the combat: warships fight and withdraw
// only when nearly wrecked, siege fleets invade and keep back, carriers keep
// back, and no strategy ignores armed ships.
TEST_F(Shipped_Stratagems, TheStockStrategiesFightInvadeAndKeepBack) {
  // Retreat options: 13 and 14 withdraw above 89 and 94 % damage, 27 keeps
  // back within the combat area; switch 3 invades, 8 launches units.
  constexpr int Invasion_Switch = 3, Launch_Switch = 8;
  const struct {
    const char* file;
    const char* name;
    std::vector<int> options;
    bool invades, launches;
  } cases[] = {
      {"/content/data/Strategies.txt", "Warship Standard", {13, 13, 14, 14, 13, 13}, true, true},
      {"/content/data/Strategies.txt", "Planetary Siege", {27, 27, 27, 27, 27, 27}, true, true},
      {"/content/data/Strategies.txt", "Carrier Group", {27, 27, 27, 27, 27, 27}, true, true},
      {"/content/empires/Default/Default_AI_Strategies.txt",
       "Line of Battle",
       {13, 13, 14, 14, 13, 13},
       true,
       true},
      {"/content/empires/Default/Default_AI_Strategies.txt",
       "Planetary Siege",
       {27, 27, 27, 27, 27, 27},
       true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.name);
    TEmpire_Stratagem_List list;
    TStrategy_Data_File_Loader loader(std::string(OVX_SOURCE_DIR) + c.file, list);
    loader.Load();
    const TStratagem* s = list.Get_Stratagem_By_Id(list.Find_Id_By_Name(c.name));
    ASSERT_NE(s, nullptr);
    for (int o = 1; o <= 6; ++o) EXPECT_EQ(s->Get_Option(o), c.options[o - 1]) << "stance " << o;
    EXPECT_EQ(s->Switches[Invasion_Switch], c.invades);
    EXPECT_EQ(s->Switches[Launch_Switch], c.launches);
    // Armed ships and bases (kinds 1-10 and 12), facilities and buildings
    // (20, 21) and every unit kind after them: with no entry or action 1 a
    // piece would never close in on them, in space or on the ground.
    for (int kind = 1; kind <= Object_Kind_Count(); ++kind)
      if (kind != 11 && (kind < 13 || kind > 19))
        EXPECT_GT(s->Get_Kind_Action(kind), 1) << "kind " << kind;
  }
}

// Which stock strategies may take their ships out of the combat area when
// they withdraw (switch 5 keeps them within it), and by which rule: the
// pickets leave at the first damage (option 8), the careful fleets once
// the enemy matches them (option 3); the battle line keeps to the area.
TEST_F(Shipped_Stratagems, SomeStockStrategiesLeaveTheArea) {
  constexpr int Stay_Switch = 5;
  const struct {
    const char* file;
    const char* name;
    int elsewhere;  // the option away from home, warp points and arrivals
    bool stays;
  } cases[] = {
      {"/content/data/Strategies.txt", "Picket Line", 8, false},
      {"/content/empires/Default/Default_AI_Strategies.txt", "Picket Line", 8, false},
      {"/content/empires/Default/Default_AI_Strategies.txt", "Careful Withdrawal", 3, false},
      {"/content/empires/Default/Default_AI_Strategies.txt", "Line of Battle", 13, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.name);
    TEmpire_Stratagem_List list;
    TStrategy_Data_File_Loader loader(std::string(OVX_SOURCE_DIR) + c.file, list);
    loader.Load();
    const TStratagem* s = list.Get_Stratagem_By_Id(list.Find_Id_By_Name(c.name));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Get_Option(6), c.elsewhere);
    EXPECT_EQ(s->Switches[Stay_Switch], c.stays);
  }
}

}  // namespace

// The game options: the saved record of every file version, the level
// getters, the per-player end entries and the end-of-game check.
#include "turn/GameOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Stream_Test_Support.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"

using namespace Stream_Test;

namespace {

// Loading depends on the global Loaded_File_Version, the level getters on Game_Settings and the
// end check on Empire_List. The fixture sets the first two before each test and clears up all
// three, while the static helpers turn options into bytes and back.
class Game_Options_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Scrambling();
    Loaded_File_Version = "2.00";
    Game_Settings = std::make_unique<TGame_Settings>();
  }
  void TearDown() override {
    // The version test leaves an arbitrary version behind. Later tests in the same program must
    // again read the current layout.
    Loaded_File_Version = "2.00";
    Game_Settings.reset();
    Empire_List.reset();
  }

  // Options with every saved field away from its default.
  static TGame_Options Changed() {
    TGame_Options o;
    o.Quadrant_Type = 4;
    o.Quadrant_Size = 3;
    o.Connected_Warp_Network = false;
    o.Finite_Resources = true;
    o.Map_Knowledge = 4;
    o.f_research_cost_kind = 3;
    o.f_allowed_tech_areas = {"ALPHA", "BETA"};
    o.f_tech_level = 5;
    o.f_computer_bonus_level = 3;
    o.f_victory_conditions.Add(2);
    o.f_victory_conditions.Add(5);
    // The value lies above 32767, so a limit squeezed through a signed 16-bit number would not
    // come back the same.
    o.f_unit_limit = 60000;
    o.f_ship_limit_per_empire = 700;
    // Switches are flipped rather than set, so they differ from the default whatever the default
    // is.
    for (int n : {1, 7, 12}) o.Set_Rule_Switch(n, !o.Rule_Switch(n));
    o.f_machines = 2;
    o.f_save_name = "Long War";
    o.f_network_role = 3;
    o.f_network_session = "10.0.0.2";
    o.f_turn_based = false;
    o.f_simultaneous = true;
    // A negative id shows that the sign survives the record.
    o.f_game_id = -77;
    o.f_turn_token = 123456789;
    // The checksums set here all differ, so two fields swapped between saving and loading would
    // show.
    o.f_checksum_settings_data_file = 11;
    o.f_checksum_racial_traits_data_file = 18;
    o.f_checksum_cultural_ach_data_file = 19;
    o.f_checksum_society_types_data_file = 23;
    o.f_ground_combat_option = true;
    o.f_game_over = true;
    return o;
  }

  // Tests compare options by comparing these bytes, which covers every saved field without listing
  // them.
  static TBytes Saved(const TGame_Options& options) {
    return Written([&](TWriter& w) { EXPECT_TRUE(options.Save_To_Stream(w)); });
  }

  static void Load(TGame_Options& options, const TBytes& bytes) {
    TMemoryStream stream;
    Fill(stream, bytes);
    TReader reader(stream, 16);
    // A failed ASSERT leaves only this helper, and the calling test runs on with whatever was
    // loaded.
    ASSERT_TRUE(options.Load_From_Stream(reader));
    // The loader must use up the whole record. A field read in the wrong width or missed for some
    // version leaves bytes over or runs out of them.
    EXPECT_EQ(reader.Bytes_Left(), 0u);
  }

  // A record as the program of that version wrote it: eight checksums
  // 101..108 (settings checksum 100 first from 1.52, five more 109..113 from
  // 1.53), limits as words before 1.57, a spare byte after the session
  // before 1.15, and two players' end entries; the 1.57 record keeps a host
  // password in the clear.
  static TBytes Older_Record(const std::string& version) {
    // The record has no field names or tags, so the order and width of these writes are the format
    // itself.
    return Written([&](TWriter& w) {
      Stream_Write_Word(w, 3);
      Stream_Write_Byte(w, 1);
      for (int i = 0; i < 6; ++i) Stream_Write_Boolean(w, i == 3);
      for (int i = 0; i < 4; ++i) Stream_Write_Byte(w, 2);
      Stream_Write_String_List(w, {"GAMMA"});
      for (int i = 0; i < 3; ++i) Stream_Write_Byte(w, 1);
      for (int i = 0; i < 2; ++i) Stream_Write_Boolean(w, i == 1);
      for (int i = 0; i < 3; ++i) Stream_Write_Byte(w, 2);
      for (int i = 0; i < 2; ++i) Stream_Write_Boolean(w, true);
      for (int i = 0; i < 3; ++i) Stream_Write_Byte(w, 2);
      Stream_Write_Longint_List(w, TLongintList());
      Stream_Write_Text(w, version == std::string("1.57") ? "gatekeeper" : "");
      // 65535 is the largest value a word can hold. A loader that read the old word as signed
      // would get -1.
      for (std::int32_t limit : {65535, 300}) {
        // Versions are compared as text. This works because they all have one digit, a point and
        // two digits, so "1.14" sorts before "1.57" and that before "2.00".
        if (version < "1.57") {
          Stream_Write_Word(w, std::uint16_t(limit));
        } else {
          Stream_Write_Longint(w, limit);
        }
      }
      // Only the last of the 14 switches is on, so a loader that is off by one in their number or
      // order would be noticed.
      for (int n = 1; n <= 14; ++n) Stream_Write_Boolean(w, n == 14);
      Stream_Write_Byte(w, 2);
      Stream_Write_Text(w, "Old Game");
      Stream_Write_Text(w, "");
      Stream_Write_Byte(w, 1);
      Stream_Write_Byte(w, 0);
      Stream_Write_Text(w, "session");
      // The spare byte is not zero. If the loader failed to skip it, it would be taken for the
      // turn-based flag and every later field would move by one byte.
      if (version < "1.15") Stream_Write_Byte(w, 7);
      Stream_Write_Boolean(w, false);
      Stream_Write_Boolean(w, true);
      // The last of the three, 7, is the turn token.
      for (std::int32_t v : {5, 6, 7}) Stream_Write_Longint(w, v);
      // Here n follows the order of Checksums(), with 100 + n as the value. Version 1.51 therefore
      // writes 101 to 107, 1.52 writes 100 to 107, and 1.53 and later write 100 to 112.
      for (int n = 0; n < 13; ++n)
        if ((n > 0 || version >= "1.52") && (n < 8 || version >= "1.53"))
          Stream_Write_Longint(w, 100 + n);
      for (int i = 0; i < 4; ++i) Stream_Write_Boolean(w, false);
      // The number of players comes first as a word, followed by three values for each player.
      Stream_Write_Word(w, 2);
      for (int p = 1; p <= 2; ++p) {
        Stream_Write_Boolean(w, true);
        // This flag is the pending end message and the byte after it the end reason, so player 2
        // has a message waiting with reason 2 and player 1 has none waiting.
        Stream_Write_Boolean(w, p == 2);
        Stream_Write_Byte(w, std::uint8_t(p));
      }
    });
  }

  // The order is that of the saved record, which lets one comparison cover all 13 fields.
  static std::array<std::int32_t, 13> Checksums(const TGame_Options& o) {
    return {o.f_checksum_settings_data_file,     o.f_checksum_components_data_file,
            o.f_checksum_facilities_data_file,   o.f_checksum_vehicle_size_data_file,
            o.f_checksum_planet_size_data_file,  o.f_checksum_tech_data_file,
            o.f_checksum_comp_enh_data_file,     o.f_checksum_racial_traits_data_file,
            o.f_checksum_cultural_ach_data_file, o.f_checksum_government_types_data_file,
            o.f_checksum_intel_ach_data_file,    o.f_checksum_ship_experience_data_file,
            o.f_checksum_society_types_data_file};
  }
};

}  // namespace

// A new game places homeworlds of exactly the homeworld value level, and
// players know their home systems; level 3 gives at least 4.
TEST_F(Game_Options_Test, DefaultsAskForExactHomeworldsOfLevelThreeAndKnownHomes) {
  TGame_Options options;
  EXPECT_TRUE(options.Strict_Homeworld_Size);
  EXPECT_EQ(options.Map_Knowledge, 2);
  EXPECT_EQ(options.Homeworld_Size_Choice, 3);
  EXPECT_GE(options.Get_Planet_Value_Level(1, 1), 4);
  struct TCase {
    std::uint8_t Level, Size;
  };
  // Levels 1 to 3 give one more than the level, so level 3 gives 4. Level 4 has no value of its
  // own and gives 0.
  for (const TCase& c : {TCase{1, 2}, TCase{2, 3}, TCase{3, 4}, TCase{4, 0}}) {
    options.Homeworld_Size_Choice = c.Level;
    EXPECT_EQ(options.Get_Planet_Value_Level(1, 1), c.Size) << int(c.Level);
  }
}

TEST_F(Game_Options_Test, TheRecordSavesLoadsAndSavesAlike) {
  const TGame_Options changed = Changed();
  const TBytes first = Saved(changed);
  // If the changed options saved like the defaults, a loader that read nothing would pass the
  // comparison below.
  EXPECT_NE(first, Saved(TGame_Options()));
  TGame_Options loaded;
  Load(loaded, first);
  EXPECT_EQ(Saved(loaded), first);
  // Equal bytes alone would not reveal a field that is left out of the record by both saving and
  // loading, so some fields are also compared directly.
  EXPECT_EQ(loaded.f_unit_limit, 60000);
  EXPECT_EQ(loaded.f_allowed_tech_areas, changed.f_allowed_tech_areas);
  EXPECT_EQ(Checksums(loaded), Checksums(changed));
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(loaded.Rule_Switch(n), changed.Rule_Switch(n)) << n;
  // Changed() sets tech level 5, the level that stands for all techs.
  EXPECT_TRUE(loaded.Gives_All_Techs());
  // The run-time switches are not part of the record.
  TGame_Options running = changed;
  running.f_show_all_combats = true;
  running.f_auto_play_turns = 3;
  EXPECT_EQ(Saved(running), first);
}

TEST_F(Game_Options_Test, OlderRecordsLoadByTheirVersion) {
  struct TCase {
    const char* Version;
    // These tell whether a record of that version holds the settings checksum and the five later
    // ones.
    bool Settings_Checksum, Later_Checksums;
  };
  // The versions stand on both sides of each change of layout: 1.14 and 1.15, 1.51 to 1.53, and
  // 1.56 and 1.57.
  const TCase cases[] = {{"1.14", false, false}, {"1.15", false, false}, {"1.51", false, false},
                         {"1.52", true, false},  {"1.53", true, true},   {"1.56", true, true},
                         {"1.57", true, true},   {"2.00", true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Version);
    TGame_Options options;
    // No record holds -1 for these, so finding it after loading proves that the loader left the
    // field alone.
    options.f_checksum_settings_data_file = -1;
    options.f_checksum_cultural_ach_data_file = -1;
    options.f_checksum_society_types_data_file = -1;
    const TBytes bytes = Older_Record(c.Version);
    // The bytes do not say which version wrote them. The loader takes the layout from this global,
    // so it must be set before loading.
    Loaded_File_Version = c.Version;
    Load(options, bytes);
    EXPECT_EQ(options.f_unit_limit, 65535);
    EXPECT_EQ(options.f_ship_limit_per_empire, 300);
    EXPECT_EQ(options.f_network_session, "session");
    EXPECT_TRUE(options.f_simultaneous);
    EXPECT_FALSE(options.f_turn_based);
    EXPECT_EQ(options.f_turn_token, 7);
    EXPECT_EQ(options.f_checksum_settings_data_file, c.Settings_Checksum ? 100 : -1);
    EXPECT_EQ(options.f_checksum_components_data_file, 101);
    EXPECT_EQ(options.f_checksum_racial_traits_data_file, 107);
    EXPECT_EQ(options.f_checksum_cultural_ach_data_file, c.Later_Checksums ? 108 : -1);
    EXPECT_EQ(options.f_checksum_society_types_data_file, c.Later_Checksums ? 112 : -1);
    EXPECT_TRUE(options.Rule_Switch(14));
    EXPECT_EQ(options.Get_End_Reason(2), 2);
    EXPECT_TRUE(options.Is_End_Message_Pending(2));
    EXPECT_FALSE(options.Is_End_Message_Pending(1));
    // Without checksums any rules data match.
    EXPECT_EQ(options.Is_Host_Password("gatekeeper"), std::string(c.Version) == "1.57");
    if (!c.Settings_Checksum) {
      EXPECT_TRUE(options.Data_Checksums_Match());
    }
  }
}

TEST_F(Game_Options_Test, ShortRecordsAndImpossibleCountsAreErrors) {
  const TBytes whole = Saved(Changed());
  // The record is cut to nothing, inside its first word, in the middle and one byte before its
  // end.
  for (std::size_t cut : {std::size_t(0), std::size_t(1), whole.size() / 2, whole.size() - 1}) {
    TMemoryStream stream;
    Fill(stream, TBytes(whole.begin(), whole.begin() + std::ptrdiff_t(cut)));
    TReader reader(stream, 16);
    TGame_Options options;
    EXPECT_THROW(options.Load_From_Stream(reader), EGame_Error) << cut;
  }
  TGame_Options options;
  // The count is saved as a word, so 65536 is the first value that does not fit. It must raise an
  // error instead of wrapping round to 0.
  options.f_end_player_count = 65536;
  EXPECT_THROW(Saved(options), EStream_Range_Error);
}

TEST_F(Game_Options_Test, LevelsPickTheGameSettingsValues) {
  TGame_Settings& g = *Game_Settings;
  g.Start_Research_Points_2 = 20, g.Start_Research_Points_3 = 30, g.Start_Research_Points_4 = 40;
  g.Racial_Points_2 = 200, g.Racial_Points_3 = 300, g.Racial_Points_4 = 400;
  g.Start_Worlds_1 = 11, g.Start_Worlds_2 = 12, g.Start_Worlds_3 = 13, g.Start_Worlds_4 = 14;
  g.Start_Stores_1 = 100, g.Start_Stores_2 = 200, g.Start_Stores_3 = 300;
  // These fractions are exact in binary, so a float setting compares equal to the double that the
  // getter returns.
  g.Points_Multiplier_2 = 1.5f, g.Points_Multiplier_3 = 2.5f, g.Points_Multiplier_4 = 3.5f;
  g.Rate_Multiplier_2 = 0.25f, g.Rate_Multiplier_3 = 0.5f, g.Rate_Multiplier_4 = 0.75f;
  struct TCase {
    int Level;
    std::int32_t Tech, Racial, Worlds, Stores;
    double Production, Maintenance;
  };
  // Level 1 has no setting for tech or racial points and gives 0, while its two factors are a
  // neutral 1.0. Starting resources have no setting for level 4. Levels 0 and 5 lie outside the
  // range and give 0 everywhere.
  const TCase cases[] = {
      {0, 0, 0, 0, 0, 0.0, 0.0},        {1, 0, 0, 11, 100, 1.0, 1.0},
      {2, 20, 200, 12, 200, 1.5, 0.25}, {3, 30, 300, 13, 300, 2.5, 0.5},
      {4, 40, 400, 14, 0, 3.5, 0.75},   {5, 0, 0, 0, 0, 0.0, 0.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Level);
    TGame_Options o;
    const auto level = std::uint8_t(c.Level);
    o.f_tech_level = o.f_racial_points_level = o.f_starting_planets_level = level;
    o.f_starting_resources_level = o.f_computer_bonus_level = level;
    EXPECT_EQ(o.Get_Starting_Tech_Points(), c.Tech);
    EXPECT_EQ(o.Get_Racial_Points(), c.Racial);
    EXPECT_EQ(o.Get_Starting_Planet_Count(), c.Worlds);
    EXPECT_EQ(o.Get_Starting_Resources(), c.Stores);
    EXPECT_DOUBLE_EQ(o.Get_Computer_Production_Factor(), c.Production);
    EXPECT_DOUBLE_EQ(o.Get_Computer_Maintenance_Factor(), c.Maintenance);
    // Level 5 gives no tech points because it hands out all techs instead.
    EXPECT_EQ(o.Gives_All_Techs(), c.Level == 5);
  }
}

TEST_F(Game_Options_Test, TheGameKindAndThePerPlayerEntries) {
  TGame_Options o;
  EXPECT_TRUE(o.f_turn_based);
  EXPECT_FALSE(o.Is_Network_Game());
  for (std::uint8_t role : {2, 3}) {
    o.f_network_role = role;
    EXPECT_TRUE(o.Is_Network_Game());
  }
  // There are no entries yet, so the getter must answer 0 and not read from an empty list.
  EXPECT_EQ(o.Get_End_Reason(0), 0);
  o.Set_End_Message_Shown(1, false);  // no entries: nothing happens
  EXPECT_FALSE(o.Is_End_Message_Pending(1));
  Empire_List = std::make_unique<TEmpire_List>();
  Empire_List->Set_Count(2);
  // The check creates the entries from the number of empires, even though both places in the list
  // are still empty.
  o.Check_Game_End();
  EXPECT_EQ(o.f_end_player_count, 2);
  // Players count from 1 and index 0 stays unused, so two players need three elements.
  EXPECT_EQ(o.f_end_reason.size(), 3u);
  o.Set_End_Message_Shown(2, false);
  EXPECT_TRUE(o.Is_End_Message_Pending(2));
  // Player 3 lies beyond the two entries and is answered with false.
  EXPECT_FALSE(o.Is_End_Message_Pending(3));
  o.Clear_Game_End();
  EXPECT_EQ(o.f_end_player_count, 0);
  EXPECT_TRUE(o.f_end_reason.empty());
}

struct TEnd_Case {
  const char* Name;
  // Per empire: 'H' human, 'C' computer, 'L' human that lost everything,
  // 'X' eliminated, '_' no empire.
  const char* Empires;
  // While automatic turns remain, a game without human players goes on, as the two "CC" cases
  // show.
  std::int32_t Auto_Play;
  bool Over;
  // One digit per player: 0 for playing on, 1 for a game that ended without human players, 2 for
  // having lost while others play on, and 3 for being the last one standing.
  const char* Reasons;  // per player
};

// Each case builds its empires from the letters, runs the check once on fresh options and compares
// the reasons as a string of digits.
TEST_F(Game_Options_Test, TheEndOfGameCheck) {
  const TEnd_Case cases[] = {
      {"two humans play on", "HH", 0, false, "00"},
      {"a loser is told, the game goes on", "HLC", 0, false, "020"},
      {"no human left", "CC", 0, true, "11"},
      {"auto-play keeps it going", "CC", 2, false, "00"},
      {"last one standing", "HX_", 0, true, "300"},
      {"lost humans end it for all", "LC", 0, true, "11"},
  };
  for (const TEnd_Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Empire_List = std::make_unique<TEmpire_List>();
    const int count = int(std::string(c.Empires).size());
    Empire_List->Set_Count(count);
    for (int e = 1; e <= count; ++e) {
      const char kind = c.Empires[e - 1];
      // An empty place still counts as a player, so "HX_" gives three digits.
      if (kind == '_') continue;
      TEmpire* empire = Empire_List->Create_Empire(e);
      empire->Computer_Controlled = kind == 'C';
      empire->Pending_Elimination = kind == 'L';
      empire->Eliminated = kind == 'X';
    }
    TGame_Options o;
    o.f_auto_play_turns = c.Auto_Play;
    o.Check_Game_End();
    EXPECT_EQ(o.f_game_over, c.Over);
    // Being the last one standing ends the game without counting as a victory condition that was
    // met.
    EXPECT_FALSE(o.f_victory_conditions_met);
    std::string reasons;
    for (int p = 1; p <= count; ++p) reasons += char('0' + o.Get_End_Reason(p));
    EXPECT_EQ(reasons, c.Reasons);
  }
}

TEST_F(Game_Options_Test, TheHostPasswordIsComparedByItsHash) {
  TGame_Options o;
  // With no password set nothing matches, not even an empty one.
  EXPECT_FALSE(o.Is_Host_Password("")) << "no built-in password";
  EXPECT_FALSE(o.Is_Host_Password("tern"));
  o.Set_Host_Password("tern");
  // The field must not hold the password in readable form.
  EXPECT_NE(o.f_host_password, "tern");
  EXPECT_TRUE(o.Is_Host_Password("tern"));
  // Letter case and surrounding blanks count: the comparison is exact.
  for (const char* other : {" tern", "tern\t", "TErn", "Tern", "te rn", ""})
    EXPECT_FALSE(o.Is_Host_Password(other)) << other;
  // An empty text replaces the old password, which then no longer works.
  o.Set_Host_Password(std::string());
  EXPECT_FALSE(o.Is_Host_Password("tern"));
}

/*
 * Checks the game settings loader: values, defaults, bounds, error reports and the checksum. Tests
 * either change one line of the shipped settings file and load the result, or load a tiny file
 * holding a few keys. The table from Get_Setting_Fields drives the broad tests, which walk the
 * shipped lines and look up what the loader promises for each key. Keys are named by their entry
 * number in the string table, so the tests follow its wording.
 */
#include "gamedata/Datafile_GameSettings.h"

#include <map>
#include <set>
#include <sstream>

#include "core/GameStringUtilities.h"
#include "tests/gamedata/Settings_Test_Support.h"

namespace {

// The checksum of the shipped "settings.txt" (formulas numbered from an empty list).
constexpr std::int32_t Golden_Checksum = 1003637595;

// The lines of a data file; the parts of a "Key := Value" line.
std::vector<std::string> Split_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Lines in the data files end in CR LF and getline removes just the LF; a CR left behind would
    // end up in the rebuilt text twice.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Join_Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Splits at the first ":=", so a value may itself contain that mark. Comment lines and lines
// without the mark answer false and leave key and value as they were.
bool Split_Key(const std::string& line, std::string& key, std::string& value) {
  const std::size_t p = line.find(":=");
  if (p == std::string::npos || line.rfind("//", 0) == 0) return false;
  key = Trim_Text(line.substr(0, p));
  value = Trim_Text(line.substr(p + 2));
  return true;
}

// True when the field holds the default of its row.
bool Holds_Default(const TGame_Setting_Field& f) {
  // Target is a variant of pointers into a settings object, and the pointed-to type selects the
  // check. Numbers compare with Default converted to the field's own type, and a colour must match
  // in both of its forms. A row without a target passes, and texts and lists have to be empty.
  return std::visit(
      [&f](auto target) {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_same_v<T, TColor_Pair>)
          return target->Color == static_cast<std::uint32_t>(f.Default) &&
                 target->DX_Color == static_cast<std::uint32_t>(f.Default_DX);
        else if constexpr (std::is_arithmetic_v<T>)
          return *target == static_cast<T>(f.Default);
        else if constexpr (std::is_same_v<decltype(target), std::monostate>)
          return true;
        else
          return target->empty();
      },
      f.Target);
}

class GameSettings_Test : public TShipped_Data_Test {
 protected:
  // Loads the text into a fresh settings object.
  std::unique_ptr<TGame_Settings> Load_Text(const std::string& text,
                                            std::vector<std::string>& errors) {
    auto settings = std::make_unique<TGame_Settings>();
    // A new formula list makes formula numbering start over with each load. Without it the same
    // text could get other formula numbers than before, and checksums of two loads could not be
    // compared.
    Formula_List = std::make_unique<TFormula_List>();
    Load_Game_Settings_File(Write_File(text), *settings, &errors);
    return settings;
  }
  // A settings file with just these key lines.
  std::unique_ptr<TGame_Settings> Load_Keys(const std::vector<std::string>& keys,
                                            std::vector<std::string>* errors = nullptr) {
    // Errors go to a throwaway list when the caller does not want them, as a file this short lacks
    // most required keys and reports them. Unlike Load_Text this keeps the current Formula_List.
    std::vector<std::string> ignored;
    auto settings = std::make_unique<TGame_Settings>();
    Load_Game_Settings_File(Write_Data_File(keys), *settings, errors ? errors : &ignored);
    return settings;
  }
  static std::string Line(int entry, const std::string& value) {
    return Key(Sec::Datafile_GameSettings, entry) + " := " + value;
  }
  // The key of a list entry with its number put in.
  static std::string Line(int entry, int n, const std::string& value) {
    // The placeholder is replaced in the finished line, so a value must not contain it.
    return Replace_Placeholder(Line(entry, value), Key(Sec::Datafile_GameSettings, 342),
                               Int_To_Text(n));
  }
  // Read while the fixture is constructed, which googletest does anew for each test and before
  // SetUp. It therefore cannot rely on anything SetUp prepares.
  const std::vector<std::string> Shipped = Split_Lines(Read_File(Run_File("settings.txt")));
};

TEST_F(GameSettings_Test, TheShippedFileLoadsCleanlyThroughItsLoadRoutine) {
  ASSERT_TRUE(Load_Game_Settings());
  const TGame_Settings& s = *Game_Settings;
  EXPECT_EQ(s.Grid_Min_X, -10);
  EXPECT_EQ(s.Grid_Max_Y, 8);
  EXPECT_GT(s.Research_Cost_Formula_Normal, 0);
  EXPECT_EQ(s.Colony_Modifier_Count, 4);
  EXPECT_EQ(s.AI_Setup_Value_Count, 5);
  EXPECT_EQ(s.Ground_Combat_Count, 3);
  EXPECT_EQ(s.Game_Music.size(), 3u);
  EXPECT_EQ(s.Finale_Texts_2.size(), 1u);
  // This sum covers the values of the whole shipped file, so an intended change to a checked value
  // there needs a new constant as well.
  EXPECT_EQ(s.Get_Checksum(), Golden_Checksum);
  EXPECT_NE(s.Get_Random_System_Location(), 0);
  // Ends the life of the object behind s, so no check may follow this call.
  Free_Game_Settings();
}

TEST_F(GameSettings_Test, TheNetworkPaceIsReadAndMayBeLeftOut) {
  const auto paced =
      Load_Keys({"Network File Chunk Countdown Milliseconds := 100",
                 "Network File Chunks Per Step := 1", "Network Received File Size Limit := 5000"});
  EXPECT_EQ(paced->Network_Chunk_Countdown_Ms, 100);
  EXPECT_EQ(paced->Network_Chunks_Per_Step, 1);
  EXPECT_EQ(paced->Network_Received_File_Limit, 5000);
  std::vector<std::string> errors;
  const auto left_out = Load_Keys({}, &errors);
  EXPECT_EQ(left_out->Network_Chunk_Countdown_Ms, 0);
  EXPECT_EQ(left_out->Network_Chunks_Per_Step, 64);
  EXPECT_EQ(left_out->Network_Received_File_Limit, 64 << 20);
  // The empty file does produce errors for other keys; what matters is that none of them names a
  // network key, which makes these keys optional.
  for (const std::string& error : errors) EXPECT_EQ(error.find("Network"), std::string::npos);
}

TEST_F(GameSettings_Test, RemovingAnyKeyReportsItAndLeavesItsDefault) {
  // The rows collected here point into probe and serve only for their key and Required flag.
  // Values must be checked through the fields of the freshly loaded object, or the test would look
  // at probe's untouched defaults.
  TGame_Settings probe;
  std::map<std::string, TGame_Setting_Field> rows;
  for (const TGame_Setting_Field& f : probe.Get_Setting_Fields())
    if (f.Kind < TSetting_Kind::Grid_Bounds)
      rows[Lower_Case_Text(TGame_Settings::Get_Setting_Key(f))] = f;
  int checked = 0;
  for (std::size_t n = 0; n < Shipped.size(); ++n) {
    std::string key, value;
    if (!Split_Key(Shipped[n], key, value)) continue;
    SCOPED_TRACE(key);
    std::vector<std::string> lines = Shipped;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<std::string> errors;
    auto settings = Load_Text(Join_Lines(lines), errors);
    const auto row = rows.find(Lower_Case_Text(key));
    // A key without a row, such as a grid size or a list entry, counts as required: its removal
    // has to give exactly one error, but no default is compared for it.
    const bool optional = row != rows.end() && !row->second.Required;
    ASSERT_EQ(errors.size(), optional ? 0u : 1u);
    if (!optional) {
      EXPECT_NE(errors[0].find("\"" + key + "\""), std::string::npos) << errors[0];
    }
    if (row == rows.end()) continue;
    // The same row of the loaded object must hold the Part's default.
    for (const TGame_Setting_Field& f : settings->Get_Setting_Fields())
      if (TGame_Settings::Get_Setting_Key(f) == TGame_Settings::Get_Setting_Key(row->second)) {
        EXPECT_TRUE(Holds_Default(f));
      }
    ++checked;
  }
  // Guards against an empty success: if the keys stopped matching the table, the loop would check
  // nothing and still pass.
  EXPECT_GT(checked, 300);
}

// A changed value: a flipped Boolean, a number plus one, a text with more.
std::string Changed(const std::string& value) {
  // The order matters: Boolean words first, then whole numbers, then reals, so "7" becomes "8" and
  // "2.5" becomes 3.5. A text with a bracket gets arithmetic appended instead of a word, which
  // keeps it an expression.
  if (value == "True") return "False";
  if (value == "False") return "True";
  if (const auto n = Try_Text_To_Int(value)) return Int_To_Text(*n + 1);
  if (const auto r = Try_Text_To_Real(value)) return Real_To_Text(*r + 1);
  if (value.find('[') != std::string::npos) return value + " + 1";
  return value + " x";
}

TEST_F(GameSettings_Test, ChangingAnyCheckedValueChangesTheChecksum) {
  std::vector<std::string> errors;
  auto shipped = Load_Text(Join_Lines(Shipped), errors);
  const std::int32_t checksum = shipped->Get_Checksum();
  // Keys outside the checksum: rows marked so, the lists kept without one,
  // and the counts of lists summed by their entries.
  std::set<std::string> unchecked;
  // For a text list the count key is left out in any case, and its item keys only when the list
  // has no checksum. Item keys are generated for numbers 1 to 10, so a longer unchecked list in
  // the shipped file would need a higher limit here.
  for (const TGame_Setting_Field& f : shipped->Get_Setting_Fields()) {
    if (f.Kind == TSetting_Kind::Text_List) {
      unchecked.insert(Key(Sec::Datafile_GameSettings, f.Entry));
      if (f.Checksum == TSetting_Checksum::None)
        for (int n = 1; n <= 10; ++n)
          unchecked.insert(Replace_Placeholder(Key(Sec::Datafile_GameSettings, f.Item_Entry),
                                               Key(Sec::Datafile_GameSettings, f.Item_Placeholder),
                                               Int_To_Text(n)));
    } else if (f.Kind < TSetting_Kind::Grid_Bounds && f.Checksum == TSetting_Checksum::None) {
      unchecked.insert(TGame_Settings::Get_Setting_Key(f));
    }
  }
  // Entry 49 is the count of the named entries, which has no Text_List row and so must be added by
  // hand.
  unchecked.insert(Key(Sec::Datafile_GameSettings, 49));
  int changed = 0;
  for (std::size_t n = 0; n < Shipped.size(); ++n) {
    std::string key, value;
    // This lookup respects letter case, unlike the one in the removal test, so the shipped file
    // must spell an excluded key exactly as the string table does.
    if (!Split_Key(Shipped[n], key, value) || unchecked.count(key)) continue;
    SCOPED_TRACE(key);
    std::vector<std::string> lines = Shipped;
    lines[n] = key + " := " + Changed(value);
    auto settings = Load_Text(Join_Lines(lines), errors);
    EXPECT_NE(settings->Get_Checksum(), checksum);
    ++changed;
  }
  EXPECT_GT(changed, 200);
}

// Subtracting the checksum of the same file with value 0 leaves just the share of this one key.
// 0.0625 gives 62.5 thousandths and rounds down to 62, while 0.1875 gives 187.5 and rounds up to
// 188. Both are exact in binary, so these are true ties.
TEST_F(GameSettings_Test, RealsEnterTheChecksumAsThousandthsRoundedToEven) {
  const std::int32_t zero = Load_Keys({Line(23, "0")})->Get_Checksum();
  const std::pair<const char*, std::int32_t> cases[] = {
      {"2.5", 2500}, {"0.0625", 62}, {"0.1875", 188}};
  for (const auto& [value, thousandths] : cases)
    EXPECT_EQ(Load_Keys({Line(23, value)})->Get_Checksum() - zero, thousandths) << value;
}

TEST_F(GameSettings_Test, GridBoundsFollowTheColumnAndRowCounts) {
  // Each bound is half the count, rounded down, on both sides of 0. That is why 10 and 11 columns
  // both give -5..5, and a single row gives 0..0.
  const struct {
    const char* columns;
    const char* rows;
    int min_x, max_x, min_y, max_y;
  } cases[] = {{"10", "6", -5, 5, -3, 3}, {"11", "7", -5, 5, -3, 3}, {"0", "1", 0, 0, 0, 0}};
  for (const auto& c : cases) {
    auto s = Load_Keys({Line(12, c.columns), Line(13, c.rows)});
    EXPECT_EQ(s->Grid_Min_X, c.min_x);
    EXPECT_EQ(s->Grid_Max_X, c.max_x);
    EXPECT_EQ(s->Grid_Min_Y, c.min_y);
    EXPECT_EQ(s->Grid_Max_Y, c.max_y);
  }
}

TEST_F(GameSettings_Test, LimitsAndListsKeepTheirBounds) {
  auto s = Load_Keys({Line(71, "5000"), Line(73, "-4"), Line(118, "500"), Line(167, "15"),
                      Line(49, "2"), Line(51, 1, "First"), Line(52, 1, "3"), Line(53, 1, "4"),
                      Line(52, 2, "5"), Line(53, 2, "6")});
  // Values outside the range are pulled to the nearest bound: 5000 to 1000, -4 to 0, 500 to 200
  // and 15 to 10.
  EXPECT_EQ(s->Planet_Resource_Min, 1000);
  EXPECT_EQ(s->Planet_Resource_Min_High, 0);
  EXPECT_EQ(s->Queue_Limit, 200);
  EXPECT_EQ(s->AI_Setup_Value_Count, 10);
  // Entry 2 of the named entries has no text: dropped with its numbers.
  EXPECT_EQ(s->Named_Entry_Texts.size(), 2u);
  // Two elements are the unused slot 0 and entry 1; there would be three if the numbers of entry 2
  // had been kept.
  EXPECT_EQ(s->Named_Entry_Values_2.size(), 2u);
  EXPECT_EQ(s->Named_Entry_Values_1[1], 3);
  EXPECT_EQ(Load_Keys({Line(167, "-3")})->AI_Setup_Value_Count, 0);
  // The end of turn divides by these two: they never fall below 1.
  auto divisors = Load_Keys({Line(89, "0"), Line(179, "0")});
  EXPECT_EQ(divisors->Turn_Divisor, 1);
  EXPECT_EQ(divisors->Turn_Interval, 1);
  EXPECT_EQ(Load_Keys({Line(89, "-7")})->Turn_Divisor, 1);
}

// A count or size beyond its bound (the grid: 200, the rest: 1000) is
// reported as an invalid value and leaves the field at its default (the
// lists empty); at its bound it is taken. Nothing is allocated for it.
TEST_F(GameSettings_Test, CountsAndSizesBeyondTheirBoundsAreReported) {
  using TGet = std::int64_t (*)(const TGame_Settings&);
  // The getters capture nothing, which lets them convert to plain function pointers and sit in the
  // table. The shared 64-bit result allows fields and list sizes to be compared alike.
  const TGet columns = [](const TGame_Settings& s) -> std::int64_t { return s.Grid_Columns; };
  const TGet rows = [](const TGame_Settings& s) -> std::int64_t { return s.Grid_Rows; };
  const TGet systems = [](const TGame_Settings& s) -> std::int64_t { return s.Max_Systems; };
  const TGet ground = [](const TGame_Settings& s) -> std::int64_t { return s.Ground_Map_Columns; };
  const TGet music = [](const TGame_Settings& s) -> std::int64_t { return s.Game_Music.size(); };
  const TGet colony = [](const TGame_Settings& s) -> std::int64_t {
    return s.Colony_Modifier_Count;
  };
  const TGet named = [](const TGame_Settings& s) -> std::int64_t {
    return s.Named_Entry_Texts.size();
  };
  const TGet combat = [](const TGame_Settings& s) -> std::int64_t { return s.Ground_Combat_Count; };
  const struct {
    int entry;
    const char* value;
    TGet get;
    std::int64_t expected;  // -1: reported
  } cases[] = {
      {12, "2147483647", columns, -1}, {13, "60000", rows, -1},    {12, "-2", columns, -1},
      {12, "201", columns, -1},        {12, "200", columns, 200},  {10, "1001", systems, -1},
      {10, "1000", systems, 1000},     {246, "70000", ground, -1}, {143, "2147483647", music, -1},
      {124, "5000", colony, -1},       {49, "1001", named, -1},    {298, "65535", combat, -1}};
  const TGame_Settings defaults;
  for (const auto& c : cases) {
    const std::string key = Key(Sec::Datafile_GameSettings, c.entry);
    SCOPED_TRACE(key + " := " + c.value);
    std::vector<std::string> lines = Shipped;
    std::string line_key, value;
    // The line is replaced within the complete shipped file, so the bad value is the only thing to
    // report and the error count can be exact.
    for (std::string& line : lines)
      if (Split_Key(line, line_key, value) && line_key == key) line = key + " := " + c.value;
    std::vector<std::string> errors;
    auto settings = Load_Text(Join_Lines(lines), errors);
    if (c.expected >= 0) {
      EXPECT_TRUE(errors.empty());
      EXPECT_EQ(c.get(*settings), c.expected);
      continue;
    }
    // A single error also means that the item lines of a refused list, still present in the file,
    // are not reported one by one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.value), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(key), std::string::npos) << errors[0];
    EXPECT_EQ(c.get(*settings), c.get(defaults));
  }
}

// Pair 1 has limit 0, so its value 9 is discarded, but the slot remains and pair 2 keeps its
// number. The lookup passes over the empty slot: 40 lies within limit 50 and gives 7, while 51 is
// beyond every limit and gives 0.
TEST_F(GameSettings_Test, AGroundPairWithoutALimitKeepsItsPlaceEmpty) {
  auto s = Load_Keys({Line(298, "2"), Line(300, 1, "0"), Line(301, 1, "9"), Line(300, 2, "50"),
                      Line(301, 2, "7")});
  ASSERT_EQ(s->Ground_Combat_Count, 2);
  EXPECT_EQ(s->Ground_Combat_Table[1].Limit, 0);
  EXPECT_EQ(s->Ground_Combat_Table[1].Value, 0);
  EXPECT_EQ(s->Get_Ground_Combat_Value(40), 7);
  EXPECT_EQ(s->Get_Ground_Combat_Value(51), 0);
}

TEST_F(GameSettings_Test, ABadPlainIntegerEndsTheLoad) {
  for (const char* value : {"70000", "-1", "many"}) {
    std::vector<std::string> errors;
    // The bad value sits between two good keys to show where reading stops. Compare 5000 for the
    // same key, which is merely limited to 1000 and lets the load go on.
    auto s = Load_Keys({Line(8, "5"), Line(71, value), Line(89, "7")}, &errors);
    ASSERT_FALSE(errors.empty()) << value;
    // Searching backwards from position 0 is a test for a prefix: the last error must begin with
    // the base loader's message.
    EXPECT_EQ(errors.back().rfind(Key(Sec::Datafile_Base_Loader, 1), 0), 0u) << errors.back();
    EXPECT_EQ(s->Start_Date, 5);        // read before the failing key
    EXPECT_EQ(s->Turn_Divisor, 50000);  // never reached
  }
}

TEST_F(GameSettings_Test, AReloadWithoutTheResetKeysReturnsToTheirDefaults) {
  TGame_Settings s;
  std::vector<std::string> errors;
  Load_Game_Settings_File(
      Write_Data_File({Line(194, "7"), Line(196, "8"), Line(198, "True"), Line(202, "9")}), s,
      &errors);
  EXPECT_EQ(s.Planet_Value_Threshold_1, 7);
  // The same object is loaded twice on purpose. Load_Keys would create a new one, whose defaults
  // would prove nothing about values left over from the first file.
  Load_Game_Settings_File(Write_Data_File({Line(8, "1")}), s, &errors);
  EXPECT_EQ(s.Planet_Value_Threshold_1, 250);
  EXPECT_EQ(s.Planet_Value_Threshold_2, 999000000);
  EXPECT_FALSE(s.Ship_Flag_198);
  EXPECT_EQ(s.Planet_Value_202, -200);
}

TEST_F(GameSettings_Test, MusicFromAnEmptyListIsNoTrack) {
  TGame_Settings s;
  EXPECT_EQ(s.Get_Random_Game_Music(), "");
  s.Combat_Music = {"One.ogg", "Two.ogg"};
  // The draw is random, so it is repeated to give a wrong index at either end of the two tracks a
  // chance to show.
  for (int n = 0; n < 20; ++n) EXPECT_NE(s.Get_Random_Combat_Music(), "");
}

}  // namespace

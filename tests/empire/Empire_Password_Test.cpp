// Passwords: kept only as salted hashes, never in a saved game, an empire
// file or the debug log; codes come from the system's secure source and
// leave the game's random sequence alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Empire_Test_Support.h"
#include "core/Debug_Log.h"
#include "empire/Empire_Password.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

constexpr const char* Secret = "kelp-harbour-7";

bool Holds(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

std::string As_Text(const TBytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

class Empire_Password : public TEmpire_Test {};

TEST_F(Empire_Password, APasswordIsCheckedAgainstItsHashOnly) {
  TEmpire& empire = *Empire_List->Create_Empire(1);
  EXPECT_TRUE(empire.Password_Matches("")) << "no password: only the empty text";
  EXPECT_FALSE(empire.Password_Matches("anything"));
  empire.Set_Player_Name_And_Password("Ada", Secret);
  EXPECT_TRUE(empire.Has_Password());
  EXPECT_TRUE(empire.Password_Matches(Secret));
  EXPECT_FALSE(empire.Password_Matches("kelp-harbour-8"));
  EXPECT_FALSE(empire.Password_Matches(""));
  // Two hashes of one password differ by their salt.
  EXPECT_NE(Hash_Password(Secret), Hash_Password(Secret));
}

TEST_F(Empire_Password, ChangingThePasswordIsLoggedWithoutIt) {
  TEmpire& empire = *Empire_List->Create_Empire(1);
  EXPECT_EQ(empire.Change_Password(Secret), "");
  EXPECT_TRUE(empire.Password_Matches(Secret));
  ASSERT_EQ(empire.Get_Event_Log().Count(), 1);
  const TLog_Entry& entry = *empire.Get_Event_Log().Get_Entry(1);
  EXPECT_EQ(entry.Title, "Password Changed");
  EXPECT_EQ(entry.Entry_Kind, 22);
  EXPECT_EQ(entry.Grade, 5);
  EXPECT_FALSE(Holds(entry.Text, Secret));
}

TEST_F(Empire_Password, AnEmptyNewPasswordGivesASecureCodeAndChangesNothing) {
  TEmpire& empire = *Empire_List->Create_Empire(1);
  empire.Set_Player_Name_And_Password("Ada", Secret);
  Set_Random_Seed(4321);
  Random_Integer(1, 10);
  const std::uint32_t state = Get_Random_State();
  const std::string code = empire.Change_Password("");
  EXPECT_EQ(Get_Random_State(), state) << "the game's generator is not touched";
  ASSERT_EQ(code.size(), 6u);
  for (std::size_t i = 0; i < 6; i += 2) {
    const int number = std::stoi(code.substr(i, 2));
    EXPECT_GE(number, 11);
    EXPECT_LE(number, 99);
  }
  EXPECT_TRUE(empire.Password_Matches(Secret));
  EXPECT_EQ(empire.Get_Event_Log().Count(), 0);
}

TEST_F(Empire_Password, NoStoredFormNorTheDebugLogHoldsThePassword) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("ovx_password_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string saved_root = Game_Root_Folder;
  Game_Root_Folder = folder.string() + "\\";
  Switch_Debug_Log_On();
  const auto saved_flags = Debug_Flags;
  Debug_Flags.fill(true);

  Add_Tech_Area("Propulsion", 10, 100);
  Set_Requirements(Add_Component("Ion Drive", 3).Requirements, {"true"});
  TEmpire& empire = *Empire_List->Create_Empire(1);
  empire.Set_Player_Name_And_Password("Ada", Secret);
  empire.Change_Password(Secret);
  empire.Get_Research().Recalculate_Availability(false);  // traced
  const TBytes game = Written([](TWriter& w) { EXPECT_TRUE(Empire_List->Save(w)); });
  const TBytes changes = Saved(empire, true);
  const TBytes empire_file = Saved(empire, false, true);
  TEmpire_List loaded;
  TMemoryStream stream;
  Stream_Test::Fill(stream, game);
  TReader reader(stream, 64);
  ASSERT_TRUE(loaded.Load(reader));
  EXPECT_TRUE(loaded.Get_Empire(1)->Password_Matches(Secret));

  Debug_Flags = saved_flags;
  Game_Root_Folder = saved_root;
  std::ifstream log_file(folder / "Backup" / "OVXGame_Log.txt", std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(log_file)), {});
  std::filesystem::remove_all(folder);

  EXPECT_TRUE(Holds(log, "-- Component: Ion Drive")) << "the log was written";
  for (const TBytes* form : {&game, &changes, &empire_file})
    EXPECT_FALSE(Holds(As_Text(*form), Secret));
  EXPECT_FALSE(Holds(log, Secret));
}

}  // namespace

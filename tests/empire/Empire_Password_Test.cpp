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

// Sets, changes and proves an empire's password, then searches what the empire writes out for the
// plain text. The places searched are the event log entry, the saved records and the debug log
// file. The last test plays host and player as two empires that start from one stored hash, and
// passes the player's change to the host as a new hash and a proof. The password is long and
// unusual, so finding it in a record means that it was written there, not that bytes matched by
// chance.
constexpr const char* Secret = "kelp-harbour-7";

bool Holds(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// Copies the whole range, zero bytes included, so a search covers the full record and does not
// stop at the first zero.
std::string As_Text(const TBytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The first text of a record: the password row of a player's record.
std::string Password_Row_Of(const TBytes& bytes) {
  // Gives the password row only for the changes-only form, Saved(empire, true), since that form
  // begins with it.
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  return Stream_Read_Text(reader);
}

class Empire_Password : public TEmpire_Test {};

TEST_F(Empire_Password, APasswordIsCheckedAgainstItsHashOnly) {
  TEmpire& empire = *Empire_List->Create_Empire(1);
  EXPECT_TRUE(empire.Password_Matches("")) << "no password: only the empty text";
  EXPECT_FALSE(empire.Password_Matches("anything"));
  empire.Set_Player_Name_And_Password("Ada", Secret);
  EXPECT_TRUE(empire.Has_Password());
  EXPECT_TRUE(empire.Password_Matches(Secret));
  // Differs from the password in its last character only.
  EXPECT_FALSE(empire.Password_Matches("kelp-harbour-8"));
  EXPECT_FALSE(empire.Password_Matches(""));
  // Two hashes of one password differ by their salt.
  EXPECT_NE(Hash_Password(Secret), Hash_Password(Secret));
}

TEST_F(Empire_Password, ChangingThePasswordIsLoggedWithoutIt) {
  TEmpire& empire = *Empire_List->Create_Empire(1);
  // An empty result means that the change was made; the next test gets a code back instead.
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
  // The fixed seed and one draw put the generator in a running state, so a draw made inside
  // Change_Password would show as a different state.
  Set_Random_Seed(4321);
  Random_Integer(1, 10);
  const std::uint32_t state = Get_Random_State();
  const std::string code = empire.Change_Password("");
  EXPECT_EQ(Get_Random_State(), state) << "the game's generator is not touched";
  // The loop below cuts three pairs of digits, so any other length has to end the test here.
  ASSERT_EQ(code.size(), 6u);
  // The code is three two-digit numbers written together: "114799" reads as 11, 47 and 99. With 11
  // as the lowest, each number fills exactly two places.
  for (std::size_t i = 0; i < 6; i += 2) {
    const int number = std::stoi(code.substr(i, 2));
    EXPECT_GE(number, 11);
    EXPECT_LE(number, 99);
  }
  // Asking for a code leaves the old password in force and adds no log entry.
  EXPECT_TRUE(empire.Password_Matches(Secret));
  EXPECT_EQ(empire.Get_Event_Log().Count(), 0);
}

TEST_F(Empire_Password, NoStoredFormNorTheDebugLogHoldsThePassword) {
  // The process id keeps test runs that share a temporary folder apart.
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("ovx_password_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string saved_root = Game_Root_Folder;
  // The root moves before the log is switched on, so the log lands under the temporary folder,
  // where it is read back below.
  Game_Root_Folder = folder.string() + "\\";
  Switch_Debug_Log_On();
  const auto saved_flags = Debug_Flags;
  Debug_Flags.fill(true);

  // A component whose requirement holds gives the recalculation something to trace. Its line in
  // the log shows that the search for the password did not merely run over an empty file.
  Add_Tech_Area("Propulsion", 10, 100);
  Set_Requirements(Add_Component("Ion Drive", 3).Requirements, {"true"});
  TEmpire& empire = *Empire_List->Create_Empire(1);
  empire.Set_Player_Name_And_Password("Ada", Secret);
  empire.Change_Password(Secret);
  empire.Get_Research().Recalculate_Availability(false);  // traced
  const TBytes game = Written([](TWriter& w) { EXPECT_TRUE(Empire_List->Save(w)); });
  const TBytes changes = Saved(empire, true);
  const TBytes empire_file = Saved(empire, false, true);
  // The game is loaded while the log is still on, so whatever loading traces is searched too.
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

// The player changes its own password and sends the change to a host that
// holds only the stored hash, which every player's game file also holds.
// The player's orders keep proving that hash; the host takes a change only
// with a proof of the stored password, whatever else it is offered.
TEST_F(Empire_Password, AnOwnChangeIsTakenOnlyWithAProofOfTheStoredPassword) {
  TEmpire host;
  host.Set_Player_Name_And_Password("Ada", Secret);
  // The row as the host stores it. Hashing the password again would give another salt and so
  // another text.
  const std::string stored = Password_Row_Of(Saved(host, true));
  TEmpire player;
  player.Assign(host);
  EXPECT_FALSE(player.Change_Own_Password("kelp-harbour-8", "tern")) << "not the password";
  EXPECT_FALSE(player.Change_Own_Password(Secret, "")) << "no new password";
  EXPECT_EQ(player.Get_Own_Password_Change(), nullptr);
  // Two changes in one turn: the host still holds the first hash.
  ASSERT_TRUE(player.Change_Own_Password(Secret, "tern"));
  // The second change is checked against "tern", but the proof kept must still fit the hash of the
  // first password, as the host knows neither change yet.
  ASSERT_TRUE(player.Change_Own_Password("tern", "gannet"));
  EXPECT_TRUE(player.Password_Matches("gannet"));
  const TBytes orders = Saved(player, true);
  EXPECT_EQ(Password_Row_Of(orders), stored) << "the orders prove the hash the host holds";
  EXPECT_FALSE(Holds(As_Text(orders), "gannet"));
  const TEmpire::TOwn_Password_Change change = *player.Get_Own_Password_Change();
  EXPECT_FALSE(Holds(change.Proof, Secret));

  // A well-formed hash of the same new password under another salt, so only the proof's tie to the
  // new hash can refuse it.
  const std::string other_hash = Hash_Password("gannet");
  struct TCase {
    const char* Name;
    std::string New_Hash, Proof;
    bool Taken;
  };
  // Seal_Password_Proof takes the stored hash, the new hash and the old password. The sealed
  // proofs that are refused each get one of these wrong, and the last two cases offer nothing that
  // can be opened.
  const TCase cases[] = {
      {"the player's change", change.New_Hash, change.Proof, true},
      {"a guess sealed with the stored hash alone", change.New_Hash,
       Seal_Password_Proof(stored, change.New_Hash, "kelp-harbour-8"), false},
      {"the stored hash sealed as the password", change.New_Hash,
       Seal_Password_Proof(stored, change.New_Hash, stored), false},
      {"the player's proof with another new hash", other_hash, change.Proof, false},
      {"a proof made for another stored hash", change.New_Hash,
       Seal_Password_Proof(Hash_Password(Secret), change.New_Hash, Secret), false},
      {"a new hash that is not one", "gannet", Seal_Password_Proof(stored, "gannet", Secret),
       false},
      {"no proof", change.New_Hash, "", false},
      {"a proof that is not hexadecimal", change.New_Hash, std::string(120, 'z'), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case needs a fresh receiver, as a change that is taken replaces the password for the
    // next one.
    TEmpire taking;
    taking.Assign(host);
    EXPECT_EQ(taking.Take_Own_Password_Change(c.New_Hash, c.Proof), c.Taken);
    EXPECT_EQ(taking.Password_Matches("gannet"), c.Taken);
    EXPECT_EQ(taking.Password_Matches(Secret), !c.Taken);
    EXPECT_EQ(taking.Get_Event_Log().Count(), c.Taken ? 1 : 0);
  }
}

}  // namespace

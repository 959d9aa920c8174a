// The host's checks of the order files players send, through the game
// program run from the command line on a game made from the shipped content:
// diplomatic messages the host does not allow change nothing, a file handed
// in under another empire's number is refused, named and kept, and game
// options that carry the host's password as text take that password; a
// player's own password change goes with its orders only with its proof.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "core/Stream_Test_Support.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Password.h"
#include "empire/Politics.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/GameSaveLoad_Model.h"
#include "turn/Master_StateMachine_Simult_Processing.h"

namespace {

using Stream_Test::TBytes;

constexpr char Host_Password[] = "Lantern Hill";
constexpr char Second_Password[] = "cold harbour";

class Order_File_Checks : public TShipped_Game_Test {
 protected:
  // Players 1 and 2 human, each with a password, player 3 computer, at
  // different machines.
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    ASSERT_TRUE(New_Shipped_Game(83, 3, 2));
    Game_Options->f_simultaneous = true;
    Game_Options->f_turn_based = false;
    Game_Options->f_machines = 2;
    Game_Options->f_save_folder = Settings_Folder().string() + "/";
    Game_Options->f_save_name = "checkgame";
    Game_Options->Set_Host_Password(Host_Password);
    Empire(1).Set_Player_Name_And_Password("Ada", "amber gate");
    Empire(2).Set_Player_Name_And_Password("Bel", Second_Password);
    for (int n = 1; n <= 3; ++n) Empire(2).Stored_Amounts[n] = 5000;
  }
  void SetUp() override { Current_Empire_Number = 0; }
  void TearDown() override {
    for (int player = 1; player <= 3; ++player) {
      Delete_File(Player_Order_File_Name(player));
      Delete_File(Backup_Of(player));
    }
  }

  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  static std::string Game_File() { return Simultaneous_Game_File_Name(); }
  static std::string Kept_File() { return (Settings_Folder() / "kept.gam").string(); }
  static std::string Backup_Of(int player) {
    return Path_Settings->Get_Backup_Folder() + Extract_File_Name(Player_Order_File_Name(player));
  }

  // Saves the turn's game file as the host sends it, and a copy to start
  // again from.
  static void Save_Turn() {
    std::string name;
    ASSERT_TRUE(Save_Game_For_Players(false, name));
    ASSERT_TRUE(Copy_File(Lower_Case_Text(name), Kept_File(), false));
  }
  // Back to the turn as the host sent it, without the files an earlier run
  // of the turn left beside it.
  static void Restore_Turn() {
    const std::string game = Lower_Case_Text(Game_File());
    for (const auto& entry : std::filesystem::directory_iterator(Settings_Folder()))
      if (entry.path().filename().string().starts_with(Game_Options->f_save_name) &&
          entry.path() != game)
        std::filesystem::remove(entry.path());
    ASSERT_TRUE(Copy_File(Kept_File(), game, false));
    Load_Turn();
  }
  static void Load_Turn() {
    TLoad_Result result;
    ASSERT_TRUE(Load_Game(Game_File(), false, true, false, "", "", true, false, result));
  }
  static void Write_Order_File(int player) {
    Current_Empire_Number = std::int16_t(player);
    std::string name;
    ASSERT_TRUE(Save_Player_Order_File(name, true));
    Current_Empire_Number = 0;
  }
  // The game program processes the turn; its exit code, and what it wrote
  // on the error output.
  static int Run(const std::string& password, std::string& told) {
    const std::filesystem::path said = Settings_Folder() / "stderr.txt";
    const std::string command = "'" + std::string(OVX_RUN_DIR) + "/ovx' '" + Game_File() + "' '" +
                                password + "' 2>'" + said.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(said);
    told.assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static TBytes Model_Bytes() {
    return Stream_Test::Written(
        [](TWriter& w) { EXPECT_TRUE(Write_Model_Sections(w, [](int) {})); });
  }
  // The game after the turn the program processed.
  static TBytes Next_Turn() {
    Load_Turn();
    return Model_Bytes();
  }
  static TPolitics_Message_Values Message(std::uint8_t kind, int sender, int target) {
    TPolitics_Message_Values message;
    message.Set_Header(kind, Party_Empire, sender, Party_Empire, target, 2);
    return message;
  }
  static std::string Debug_Log() {
    for (const char* folder : {"/backup/", "/Backup/"}) {
      std::ifstream in(std::string(OVX_RUN_DIR) + folder + "OVXGame_Log.txt");
      if (in) return std::string(std::istreambuf_iterator<char>(in), {});
    }
    return {};
  }
};

// Empire 2 proposed a trade to empire 1. One run carries player 1's true
// answer; the other the same answer twice and, beside it, answers to
// nothing (the resources, a treaty, alliance rules), a gift of another
// empire's planet and a message sent in empire 2's name. The game after
// both turns is the same: only the true answer was carried out, once.
TEST_F(Order_File_Checks, DiplomaticMessagesTheHostDoesNotAllowChangeNothing) {
  TPolitics_Message_Values proposal = Message(15, 2, 1);
  proposal.Offer.Add_Item("", Package_Item::Resource, 1, 100);
  proposal.Demand.Add_Item("", Package_Item::Resource, 2, 400);
  ASSERT_TRUE(Execute_Message(proposal, "", true));
  Save_Turn();
  TPolitics_Message_Values answer = Message(16, 1, 2);
  answer.Offer.Assign(proposal.Demand);
  answer.Demand.Assign(proposal.Offer);
  const auto run = [&](bool forged) {
    Restore_Turn();
    TEmpire_PendingMessages& queue = Empire(1).Get_Pending_Messages();
    queue.Add_Message(answer, "");
    if (forged) {
      queue.Add_Message(answer, "");
      TPolitics_Message_Values unasked = Message(16, 1, 2);
      unasked.Demand.Add_Item("", Package_Item::Resource, 1, 900);
      queue.Add_Message(unasked, "");
      TPolitics_Message_Values treaty = Message(8, 1, 2);
      treaty.Treaty.Set_Element(7, true, 3);
      queue.Add_Message(treaty, "");
      queue.Add_Message(Message(23, 1, 2), "");
      TLongintList planets;
      Space_Object_List->Get_Player_Planet_IDs(2, planets);
      TPolitics_Message_Values gift = Message(19, 1, 2);
      gift.Offer.Add_Item("", Package_Item::Planet, planets.Get_Item(1), 0);
      queue.Add_Message(gift, "");
      TPolitics_Message_Values impostor = Message(19, 2, 1);
      impostor.Offer.Add_Item("", Package_Item::Resource, 3, 900);
      queue.Add_Message(impostor, "");
    }
    Write_Order_File(1);
    std::string told;
    EXPECT_EQ(Run(Host_Password, told), Exit_Code::Processed) << told;
    EXPECT_FALSE(File_Exists(Player_Order_File_Name(1)));
    return Next_Turn();
  };
  const TBytes answered = run(false);
  // The trade happened: the proposal is marked answered in the next turn.
  bool marked = false;
  const TEmpire_Log_Entry_List& log = Empire(1).Get_Event_Log();
  for (int n = 1; n <= log.Count(); ++n)
    marked = marked || (log.Get_Entry(n)->Message == proposal && log.Get_Entry(n)->Answered);
  EXPECT_TRUE(marked);
  EXPECT_TRUE(answered == run(true));
}

// Player 1's orders handed in under player 2's number (another person with
// another password) and under player 3's (a computer player): both are
// refused, named on the error output and in the log, and left where they
// are; player 2 keeps its password and the turn goes on as if neither file
// had come.
TEST_F(Order_File_Checks, OrdersUnderAnotherEmpiresNumberAreRefusedAndKept) {
  Save_Turn();
  const auto run = [&](bool forged) {
    Restore_Turn();
    Write_Order_File(1);
    if (forged) {
      for (int player : {2, 3})
        EXPECT_TRUE(Copy_File(Lower_Case_Text(Player_Order_File_Name(1)),
                              Lower_Case_Text(Player_Order_File_Name(player)), false));
    }
    std::string told;
    EXPECT_EQ(Run(Host_Password, told), Exit_Code::Processed) << told;
    for (int player : {2, 3}) {
      const std::string path = Lower_Case_Text(Player_Order_File_Name(player));
      EXPECT_EQ(File_Exists(path), forged) << player;
      EXPECT_EQ(
          told.find(Main_Strings->Get_Text(Sec::GameSaveLoad, 29) + path) != std::string::npos,
          forged)
          << told;
      EXPECT_EQ(Debug_Log().find("Player Order File Refused - " + path) != std::string::npos,
                forged);
    }
    Load_Turn();
    // A refused file puts the game back as it was read, and reading a game
    // numbers its event logs' entries afresh: the entries are numbered the
    // same way in both games, and the ministers' notes, which keep such
    // numbers, are left out before the games are compared.
    for (int n = 1; n <= 3; ++n) {
      TEmpire_Log_Entry_List& log = Empire(n).Get_Event_Log();
      TEmpire_Log_Entry_List renumbered;
      for (int k = 1; k <= log.Count(); ++k) renumbered.Add_Entry_Copy(*log.Get_Entry(k));
      log.Assign(renumbered);
      TMinisters& ministers = Empire(n).Get_Ministers();
      for (int list = 1; list <= Minister_List_Count; ++list) {
        ministers.Script_Texts[list].clear();
        ministers.Script_Numbers[list].Clear();
      }
    }
    return Model_Bytes();
  };
  const TBytes alone = run(false);
  EXPECT_TRUE(alone == run(true));
  EXPECT_TRUE(Empire(2).Password_Matches(Second_Password));
  EXPECT_EQ(Empire(2).Player_Name, "Bel");
}

// Game options written with the host's password as text, as their record
// lays it out: the host's password is that text, and the next turn's game
// file keeps only its hash.
TEST_F(Order_File_Checks, GameOptionsWithTheHostPasswordAsTextTakeThatPassword) {
  Game_Options->f_host_password = Host_Password;
  Save_Turn();
  std::string told;
  EXPECT_EQ(Run("Lantern Hall", told), Exit_Code::Wrong_Password);
  EXPECT_EQ(Run(" lantern hill ", told), Exit_Code::Wrong_Password);
  EXPECT_EQ(Run("Lantern Hill", told), Exit_Code::Processed) << told;
  Load_Turn();
  EXPECT_TRUE(Is_Password_Hash(Game_Options->f_host_password));
  EXPECT_TRUE(Game_Options->Is_Host_Password(Host_Password));
  Game_Options->Set_Host_Password(Host_Password);
}

// A byte of the order file's last value, the proof of a password change,
// altered on the way to the host.
void Alter_Password_Proof(const std::string& path) {
  TMemoryStream stream;
  TReader reader(stream, 64);
  ASSERT_TRUE(Read_Stream_From_File(path, stream, reader, true));
  ASSERT_GT(stream.Get_Size(), 10u);
  stream.Memory()[stream.Get_Size() - 8] ^= 0x01;
  TWriter writer(stream, 64);
  ASSERT_TRUE(Write_Stream_To_File(path, stream, writer, true));
}

// Player 1 changes its own password with its orders: the host takes both,
// so the next turn the new password holds and proves the player's orders,
// and the old one no longer does. That turn's change, whose proof was
// altered on the way, is refused and named; the orders, which the file's
// password row proves, stand.
TEST_F(Order_File_Checks, AnOwnPasswordChangeGoesWithTheOrdersOnlyWithItsProof) {
  Save_Turn();
  Restore_Turn();
  const std::string refused = Main_Strings->Get_Text(Sec::GameSaveLoad, 30);
  const std::string path = Lower_Case_Text(Player_Order_File_Name(1));
  const auto send = [&](const char* old_password, const char* new_password, int note,
                        bool altered) {
    Empire(1).Notes.push_back({note, "sent"});
    ASSERT_TRUE(Empire(1).Change_Own_Password(old_password, new_password));
    Write_Order_File(1);
    if (altered) Alter_Password_Proof(path);
    std::string told;
    EXPECT_EQ(Run(Host_Password, told), Exit_Code::Processed) << told;
    EXPECT_EQ(told.find(refused + path) != std::string::npos, altered) << told;
    EXPECT_FALSE(File_Exists(path)) << "the orders were taken";
    Load_Turn();
    const auto& notes = Empire(1).Notes;
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                            [&](const TEmpire_Note& n) { return n.Key == note; }));
  };
  send("amber gate", "river stone", 4101, false);
  EXPECT_TRUE(Empire(1).Password_Matches("river stone"));
  EXPECT_FALSE(Empire(1).Password_Matches("amber gate"));
  EXPECT_FALSE(Empire(1).Change_Own_Password("amber gate", "sea wall"));
  send("river stone", "sea wall", 4102, true);
  EXPECT_TRUE(Empire(1).Password_Matches("river stone"));
  EXPECT_FALSE(Empire(1).Password_Matches("sea wall"));
}

}  // namespace

// The login and order files dialogs without a display, over a shipped
// game: each login mode's buttons, keys and refusals with passwords compared
// exactly, the computer players' ticks, the host's reset codes queued only
// as hashes, and the order files' kinds and states.
#include "ui/windows/setup/DC_Dlg_Login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Password.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/setup/DC_Dlg_Player_Order_Files.h"

namespace {

using TLogin = TDC_Dlg_Login;

// Each test starts from its own new game with fixed passwords: empire 1 has one, empire 2 and the
// host have none. The helpers drive the dialog through its own handlers, so a test reads the
// outcome from the dialog's state.
class Login : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test goes on to use a
    // game that was not made.
    ASSERT_TRUE(New_Shipped_Game(31, 3, 2));
    Empire(1).Set_Player_Name_And_Password("Ada", "Brass Kettle");
    Empire(2).Set_Player_Name_And_Password("Bo", std::string());
    Game_Options->Set_Host_Password(std::string());
    // The reset test asserts the exact contents of both lists, so an entry left in either would
    // break it.
    Game_Settings->Pending_Reset_Players.clear();
    Game_Settings->Pending_Reset_Hashes.clear();
  }
  // The pointer is dereferenced unchecked, so n must be an empire of the game made in SetUp,
  // counted from 1.
  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  // Mode 2, the free login, has no setter here: the dialog is used just as it was constructed. The
  // player number counts in mode 1 only.
  static std::unique_ptr<TLogin> Open(int mode, int player = 0) {
    auto dialog = std::make_unique<TLogin>(nullptr, nullptr);
    if (mode == 1) dialog->Set_Player_Login(player);
    if (mode == 3) dialog->Set_Computer_Players();
    if (mode == 4) dialog->Set_Password_Reset();
    return dialog;
  }
  static void Type(TLogin& dialog, const std::string& text) {
    dialog.Password_Box().Set_Text(text);
  }
  // Any number but 1 presses button 2.
  static void Press(TLogin& dialog, int button) {
    dialog.Button_Clicked(button == 1 ? TLogin::Button_1_Name : TLogin::Button_2_Name);
  }
  static void Key(TLogin& dialog, std::uint16_t key) { dialog.Handle_Key_Down(key, 0); }
};

TEST_F(Login, PlayerLoginWithoutAPasswordShowsOneButtonAndEnterLogsIn) {
  auto dialog = Open(1, 2);
  // Empire 2 was given an empty password in SetUp, which is why button 2 and the password box are
  // hidden here.
  EXPECT_FALSE(dialog->Password_Needed());
  EXPECT_FALSE(dialog->Button(2).f_visible);
  EXPECT_FALSE(dialog->Password_Box().f_visible);
  EXPECT_EQ(dialog->Button(1).f_caption, Main_Strings_Text(Sec::DC_Dlg_Login, 4));
  Key(*dialog, 13);
  // Closing only sets this flag. The test still owns the dialog, so its results can be read
  // afterwards.
  EXPECT_TRUE(dialog->f_kill_object);
  EXPECT_TRUE(dialog->Get_Success());
  EXPECT_EQ(dialog->Get_Empire_Number(), 2);
}

// What each typed text does for the empire whose password is "Brass Kettle".
TEST_F(Login, PasswordsCompareExactlyAndTheFourthRefusalCloses) {
  // The refused texts differ from the password in letter case, in a trailing blank, or by being
  // empty, so a comparison that folds case or trims would be caught.
  struct TCase {
    const char* Typed;
    bool Accepted;
  } const cases[] = {
      {"Brass Kettle", true},
      {"brass kettle", false},
      {"BRASS KETTLE", false},
      {"Brass Kettle ", false},
      {"", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    // A new dialog for each text keeps the refusals from adding up: four of the five are refused,
    // and a fourth refusal closes the dialog.
    auto dialog = Open(1, 1);
    Type(*dialog, c.Typed);
    Press(*dialog, 2);
    EXPECT_EQ(dialog->Get_Success(), c.Accepted);
    EXPECT_EQ(bool(dialog->f_kill_object), c.Accepted);
  }
  auto dialog = Open(1, 1);
  // Attempts 1 to 3 are counted and leave the dialog open; attempt 4 is counted and closes it
  // without success. The text is typed anew each time because a refusal empties the box.
  for (int attempt = 1; attempt <= 4; ++attempt) {
    Type(*dialog, "kettle");
    Press(*dialog, 2);
    EXPECT_EQ(dialog->Get_Failed_Attempts(), attempt);
    EXPECT_EQ(bool(dialog->f_kill_object), attempt == 4) << attempt;
    EXPECT_TRUE(dialog->Password_Box().f_text.empty()) << "a refused text is not kept";
  }
  EXPECT_FALSE(dialog->Get_Success());
}

TEST_F(Login, FreeLoginTakesPlayersAndTheGameMaster) {
  // Number is 0 for the game master as well as for a refusal, so only Success tells the two apart.
  // With "Iron Gate" set, button 1 closes without success, while button 2 with "iron gate" leaves
  // the dialog open.
  struct TCase {
    std::int32_t Chosen;
    const char* Master_Password;
    const char* Typed;
    int Button;
    bool Closed, Success;
    std::int32_t Number;
  } const cases[] = {
      {0, "", "", 2, false, false, 0},  // nothing chosen: nothing happens
      {2, "", "", 1, true, true, 2},
      {1, "", "", 1, true, false, 0},  // button 1 needs no password
      {1, "", "Brass Kettle", 2, true, true, 1},
      {TLogin::Game_Master, "", "", 1, true, true, 0},
      {TLogin::Game_Master, "Iron Gate", "", 1, true, false, 0},
      {TLogin::Game_Master, "Iron Gate", "Iron Gate", 2, true, true, 0},
      {TLogin::Game_Master, "Iron Gate", "iron gate", 2, false, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Chosen) + " " + c.Typed);
    // Set in each round, before the dialog opens, so that a host password from the previous case
    // does not carry over.
    Game_Options->Set_Host_Password(c.Master_Password);
    auto dialog = Open(2);
    // A case with 0 chosen skips the tick and tests the list as it opens.
    if (c.Chosen) dialog->Players_List().Set_Option_Checked(1, c.Chosen, true);
    Type(*dialog, c.Typed);
    Press(*dialog, c.Button);
    EXPECT_EQ(bool(dialog->f_kill_object), c.Closed);
    EXPECT_EQ(dialog->Get_Success(), c.Success);
    EXPECT_EQ(dialog->Get_Empire_Number(), c.Number);
  }
}

TEST_F(Login, ComputerPlayersFollowTheTicksOnlyOnButtonTwo) {
  Empire(3).Set_Computer_Controlled(true);
  auto kept = Open(3);
  EXPECT_FALSE(kept->Password_Box().f_visible);
  // The tick comes from the empire's own flag, set just before the dialog was opened.
  EXPECT_TRUE(kept->Players_List().Option_Is_Checked(1, 3));
  kept->Players_List().Set_Option_Checked(1, 3, false);
  Press(*kept, 1);
  EXPECT_TRUE(Empire(3).Is_Computer_Controlled()) << "button 1 changes nothing";
  auto cleared = Open(3);
  // Taking the ticks off changes only the list; the empires follow when button 2 is pressed.
  for (int n = 1; n <= 3; ++n) cleared->Players_List().Set_Option_Checked(1, n, false);
  Press(*cleared, 2);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Empire(n).Is_Computer_Controlled()) << n;
}

TEST_F(Login, AResetQueuesOneHashPerPressAndShowsTheCodeOnce) {
  auto none = Open(4);
  Press(*none, 2);
  EXPECT_TRUE(Game_Settings->Pending_Reset_Players.empty()) << "no player chosen";
  // Emptied so that the later count of one report covers the second dialog alone.
  Reports().clear();
  auto dialog = Open(4);
  dialog->Players_List().Set_Option_Checked(1, 1, true);
  Press(*dialog, 2);
  // Kept as a copy, because the code is looked for further down in the hash, the report and the
  // saved game.
  const std::string code = dialog->Shown_Reset_Code();
  EXPECT_GE(code.size(), 12u);
  EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) {
    return std::string(Reset_Code_Letters).find(c) != std::string::npos;
  }));
  ASSERT_EQ(Game_Settings->Pending_Reset_Players, std::vector<std::uint16_t>{1});
  ASSERT_EQ(Game_Settings->Pending_Reset_Hashes.size(), 1u);
  const std::string& hash = Game_Settings->Pending_Reset_Hashes[0];
  // The hash must not contain the code in clear, yet it must accept the code when checked against
  // it.
  EXPECT_EQ(hash.find(code), std::string::npos);
  EXPECT_TRUE(Password_Matches_Hash(hash, code));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find(code), std::string::npos) << Reports()[0];
  EXPECT_NE(Generate_Reset_Code(), code);
  std::string file = (Settings_Folder() / "reset.sav").string();
  // This has to be an ASSERT: a file that was not written would read as empty, and the search for
  // the code in it would pass without proving anything.
  ASSERT_TRUE(Save_Game(false, false, file, false, true, false));
  std::ifstream saved(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(saved), {});
  EXPECT_EQ(bytes.find(code), std::string::npos);
  // Queuing leaves the old password in force. Only when the hash is handed to the empire, as the
  // next line does, does the code become its password.
  EXPECT_TRUE(Empire(1).Password_Matches("Brass Kettle")) << "the reset waits for the host";
  EXPECT_TRUE(Empire(1).Reset_Password_Hash(hash));
  EXPECT_TRUE(Empire(1).Password_Matches(code));
  EXPECT_FALSE(Empire(1).Reset_Password_Hash(code)) << "only a hash is taken";
}

// Each player's kind and file state as the host processing gives them.
TEST_F(Login, OrderFilesShowEachPlayersKindAndFileState) {
  TDC_Dlg_Player_Order_Files dialog(nullptr, nullptr);
  // The three lists run in parallel: file name, kind and state of each player.
  dialog.Show_File_States({"a.ord", "b.ord", "c.ord", "d.ord"}, {1, 2, 3, 0}, {0, 1, 2, 0});
  EXPECT_EQ(dialog.Message_List().Get_Item_Count(), 4);
  using T = TDC_Dlg_Player_Order_Files;
  // Items count from 1. Item 2 has kind 2 and state 1, which gives texts 9 and 12: the kind's text
  // is 7 + kind, the state's is 11 + state.
  struct TCase {
    int Item, Kind_Text, State_Text;
    std::uint32_t Color;
  } const cases[] = {
      {1, 8, 11, T::Missing_Color},
      {2, 9, 12, T::Present_Color},
      {3, 10, 13, T::Not_Needed_Color},
  };
  for (const TCase& c : cases) {
    const T::TFile_State_Texts texts = dialog.File_State_Texts(c.Item);
    EXPECT_EQ(texts.Kind, Main_Strings_Text(Sec::DC_Dlg_List, c.Kind_Text)) << c.Item;
    EXPECT_EQ(texts.State, Main_Strings_Text(Sec::DC_Dlg_List, c.State_Text)) << c.Item;
    EXPECT_EQ(texts.State_Color, c.Color) << c.Item;
  }
  // The item still counts as one of the four in the list; only its kind text is empty.
  EXPECT_TRUE(dialog.File_State_Texts(4).Kind.empty()) << "kind 0 is not drawn";
  std::uint16_t esc = 27;
  EXPECT_TRUE(dialog.Handle_Key_Down(esc, 0));
  EXPECT_TRUE(dialog.f_kill_object);
  EXPECT_FALSE(dialog.Get_OK());
  // A second dialog is needed because Esc has already closed the first, and this one must show
  // that the OK button gives the opposite result.
  TDC_Dlg_Player_Order_Files problems(nullptr, nullptr);
  problems.Show_Problems({"one", "two"});
  EXPECT_TRUE(problems.Problems_Shown());
  EXPECT_EQ(problems.Message_List().Get_Item_Count(), 2);
  problems.Button_Clicked(T::OK_Name);
  EXPECT_TRUE(problems.Get_OK());
}

}  // namespace

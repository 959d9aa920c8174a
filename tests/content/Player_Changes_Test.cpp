// Player-change files of a simultaneous game made from the shipped content:
// a player's changed object reaches the host, and a file of another date,
// turn, game or player, or a damaged one, is refused without touching the
// host's game.
#include "turn/GameFiles_PlayerChanges.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Stream_Test_Support.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/GameSaveLoad_Model.h"

namespace {

namespace Status = Player_Changes_Status;
using Stream_Test::TBytes;

class Player_Changes : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    ASSERT_TRUE(New_Shipped_Game(53, 2, 2));
    Game_Options->f_simultaneous = true;
    Game_Options->f_game_id = 4711;
    Game_Options->f_turn_token = 815;
  }
  void SetUp() override {
    Reports().clear();
    Current_Empire_Number = 1;
    Game_Settings->Compress_Saved_Files = true;
    std::string name = Path("turn.gam");
    ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
  }
  // Back to the turn's game file, as the host holds it.
  void TearDown() override { Load_Turn(); }

  static std::string Path(const std::string& name) { return (Settings_Folder() / name).string(); }
  // The turn's game file is kept compressed, whatever the test sets.
  static void Load_Turn() {
    const bool compressed = Game_Settings->Compress_Saved_Files;
    Game_Settings->Compress_Saved_Files = true;
    TLoad_Result result;
    EXPECT_TRUE(Load_Game(Path("turn.gam"), false, true, false, "", "", true, false, result));
    Game_Settings->Compress_Saved_Files = compressed;
  }
  static TBytes Model_Bytes() {
    return Stream_Test::Written(
        [](TWriter& w) { EXPECT_TRUE(Write_Model_Sections(w, [](int) {})); });
  }
  // The player's first object with an order queue, given one more order
  // and marked changed.
  static TSpace_Object& Change_An_Object(int player) {
    TLongintList ids;
    Space_Object_List->Get_Player_Object_IDs(std::uint16_t(player), ids);
    for (int n = 1; n <= ids.Count(); ++n) {
      TSpace_Object& object = *Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
      if (!object.Get_Orders()) continue;
      EXPECT_TRUE(object.Get_Orders()->Add_Order(1, 1, 1, 0));
      object.Changed = 1;
      return object;
    }
    ADD_FAILURE() << "player " << player << " has nothing that takes orders";
    return *Space_Object_List->Get_Object_By_ID(ids.Get_Item(1));
  }
  static bool Load(const std::string& name, int& status, bool quiet = true) {
    std::vector<std::string> rejected;
    return Load_Player_Changes(Path(name), quiet, status, rejected);
  }
};

TEST_F(Player_Changes, ThePlayersChangedObjectReachesTheHost) {
  for (bool compressed : {true, false}) {
    SCOPED_TRACE(compressed);
    Game_Settings->Compress_Saved_Files = compressed;
    const std::int32_t id = Change_An_Object(1).Id;
    const int orders = Space_Object_List->Get_Object_By_ID(id)->Get_Orders()->Get_Count();
    ASSERT_TRUE(Save_Player_Changes(Path("Player.plr"), true));
    EXPECT_TRUE(std::filesystem::exists(Path("player.plr")));  // written lower-cased
    Load_Turn();
    EXPECT_EQ(Space_Object_List->Get_Object_By_ID(id)->Get_Orders()->Get_Count(), orders - 1);
    int status = -1;
    ASSERT_TRUE(Load("Player.plr", status));
    EXPECT_EQ(status, Status::Loaded);
    EXPECT_EQ(Space_Object_List->Get_Object_By_ID(id)->Get_Orders()->Get_Count(), orders);
    Load_Turn();
  }
  Game_Settings->Compress_Saved_Files = true;
  EXPECT_TRUE(Reports().empty());
}

// The host's date, turn token or game id moved on after the file was
// written; the date is checked first, then the token, then the game.
TEST_F(Player_Changes, AFileOfAnotherDateTurnOrGameIsRefused) {
  Change_An_Object(1);
  ASSERT_TRUE(Save_Player_Changes(Path("p1.plr"), true));
  Load_Turn();
  struct TCase {
    const char* Name;
    std::int32_t Date_Step, Token_Step, Game_Step;
    int Status;
  };
  const TCase cases[] = {
      {"other date", 1, 0, 0, Status::Other_Date},
      {"other turn", 0, 1, 0, Status::Other_Turn},
      {"other game", 0, 0, 1, Status::Other_Game},
      {"all differ: the date first", 1, 1, 1, Status::Other_Date},
      {"token and game differ: the token first", 0, 1, 1, Status::Other_Turn},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Current_Game_Date += c.Date_Step;
    Game_Options->f_turn_token += c.Token_Step;
    Game_Options->f_game_id += c.Game_Step;
    const TBytes model = Model_Bytes();
    Reports().clear();
    int status = -1;
    EXPECT_FALSE(Load("p1.plr", status, false));
    EXPECT_EQ(status, c.Status);
    EXPECT_EQ(Model_Bytes(), model);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find(Path("p1.plr") + "\"."), std::string::npos) << Reports()[0];
    Current_Game_Date -= c.Date_Step;
    Game_Options->f_turn_token -= c.Token_Step;
    Game_Options->f_game_id -= c.Game_Step;
  }
}

// Player 1's file handed in as player 2's: its changes are to objects that
// player 2 does not own, and nothing of it is taken.
TEST_F(Player_Changes, AFileSentInAnotherPlayersNameIsRefused) {
  Change_An_Object(1);
  ASSERT_TRUE(Save_Player_Changes(Path("forged.plr"), true));
  Load_Turn();
  Current_Empire_Number = 2;
  const TBytes model = Model_Bytes();
  int status = -1;
  EXPECT_FALSE(Load("forged.plr", status));
  EXPECT_EQ(status, Status::Not_Read);
  EXPECT_EQ(Model_Bytes(), model);
  Current_Empire_Number = 1;
}

// Player 1's file, changing no object, read as the file of each empire:
// only player 1's own empire takes it, and not once the computer plays
// that empire. A refused file is told by name and changes nothing.
TEST_F(Player_Changes, AFileIsTakenOnlyForTheEmpireItProvesToComeFrom) {
  const std::string players[] = {Empire_List->Get_Empire(1)->Player_Name,
                                 Empire_List->Get_Empire(2)->Player_Name};
  Empire_List->Get_Empire(1)->Set_Player_Name_And_Password("Ada", "amber gate");
  Empire_List->Get_Empire(2)->Set_Player_Name_And_Password("Bel", "cold harbour");
  std::string name = Path("turn.gam");
  ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
  ASSERT_TRUE(Save_Player_Changes(Path("p1.plr"), true));
  struct TCase {
    const char* Name;
    int Player;
    bool Computer;
    int Status;
  };
  const TCase cases[] = {
      {"its own empire", 1, false, Status::Loaded},
      {"another person's empire", 2, false, Status::Not_From_Player},
      {"its own empire played by the computer", 1, true, Status::Not_From_Player},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Load_Turn();
    Current_Empire_Number = std::int16_t(c.Player);
    Empire_List->Get_Empire(c.Player)->Set_Computer_Controlled(c.Computer);
    const TBytes model = Model_Bytes();
    Reports().clear();
    int status = -1;
    EXPECT_EQ(Load("p1.plr", status, false), c.Status == Status::Loaded);
    EXPECT_EQ(status, c.Status);
    if (c.Status == Status::Loaded) continue;
    EXPECT_EQ(Model_Bytes(), model);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find(Path("p1.plr") + "\"."), std::string::npos) << Reports()[0];
    EXPECT_TRUE(Empire_List->Get_Empire(2)->Password_Matches("cold harbour"));
  }
  Load_Turn();
  Current_Empire_Number = 1;
  for (int n : {1, 2}) Empire_List->Get_Empire(n)->Set_Player_Name_And_Password(players[n - 1], "");
  ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
}

TEST_F(Player_Changes, DamagedOrMissingFilesAreRefusedWithoutChanges) {
  Game_Settings->Compress_Saved_Files = false;
  Change_An_Object(1);
  ASSERT_TRUE(Save_Player_Changes(Path("whole.plr"), true));
  std::ifstream in(Path("whole.plr"), std::ios::binary);
  const TBytes whole(std::istreambuf_iterator<char>(in), {});
  Load_Turn();
  const TBytes model = Model_Bytes();
  auto cut = [&](std::size_t size) {
    return TBytes(whole.begin(), whole.begin() + std::ptrdiff_t(size));
  };
  TBytes longer = whole;
  longer.push_back(0);
  const std::vector<std::pair<const char*, TBytes>> damages = {
      {"empty", {}},
      {"identity only", cut(40)},
      {"last byte gone", cut(whole.size() - 1)},
      {"a byte after the end", longer}};
  for (const auto& [name, bytes] : damages) {
    SCOPED_TRACE(name);
    std::ofstream(Path("damaged.plr"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    int status = -1;
    EXPECT_FALSE(Load("damaged.plr", status));
    EXPECT_EQ(status, Status::Not_Read);
    EXPECT_EQ(Model_Bytes(), model);
  }
  int status = -1;
  EXPECT_FALSE(Load("missing.plr", status));
  EXPECT_EQ(status, Status::Not_Read);
  EXPECT_FALSE(Save_Player_Changes("", true));
  Current_Empire_Number = 0;
  EXPECT_FALSE(Save_Player_Changes(Path("nobody.plr"), true));
  Game_Settings->Compress_Saved_Files = true;
}

}  // namespace

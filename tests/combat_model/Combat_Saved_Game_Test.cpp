// A combat opened, stepped and closed leaves the same saved game whether
// the screen is told everything (the recording presenter) or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Global_Random.h"
#include "gamedata/Datafile_GameSettings.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"

namespace {

// Each test saves one starting game, loads it before each of two combats, plays them with the same
// seed and compares the bytes of the games saved afterwards. Play_Combat works on the global
// combat state and the global object list, so a Load must come between two combats: without it the
// second would start from ships the first had already changed.
class Combat_Saved_Game : public TShipped_Game_Test {
 protected:
  std::string File(const std::string& name) { return (Settings_Folder() / name).string(); }

  bool Save(const std::string& name) {
    // The generator is set from the seed it reports itself, so saving brings in no seed of the
    // test's own.
    Set_Random_Seed(Get_Random_Seed());
    std::string path = File(name);
    return Save_Game(false, false, path, false, true, false);
  }

  bool Load(const std::string& name) {
    // The tests need only to know whether the load worked, so the details in result end with this
    // call.
    TLoad_Result result;
    return Load_Game(File(name), false, true, false, "", "", true, false, result);
  }

  // A file that cannot be opened reads as an empty string, so a test must check that one side is
  // not empty before it takes two equal strings as proof. Binary mode keeps line ends from being
  // translated.
  std::string Bytes(const std::string& name) {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A live combat between the two ships in the first one's sector, run for
  // 30 s of combat time with the timed effects at work, then closed.
  // A shown combat draws every item of every piece at every step, with
  // every overlay on; a background one draws nothing.
  void Play_Combat(std::unique_ptr<TCombat_Presenter> presenter, std::int32_t first,
                   std::int32_t second, bool background = false, bool shown = false) {
    Set_Combat_Presenter(std::move(presenter));
    Clear_Global_Combat_Values();
    // Set after Load and before the combat is set up, so that both runs of a test draw the same
    // numbers from the first setup step on.
    Set_Random_Seed(1234);
    const TSpace_Object& ship_1 = *Space_Object_List->Get_Object_By_ID(first);
    // ASSERT_TRUE can stand only in a function that returns void, so the used presenter goes back
    // through Last_Presenter and not as a result.
    ASSERT_TRUE(Init_Global_Combat_Values(ship_1.System, ship_1.Sector, false, background, false, 0,
                                          0, 0, false));
    // The overlay switches are global and this function does not put them back; the test that asks
    // for them clears them itself.
    if (shown) Combat_Show_Overlay.fill(true);
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
    list.Create_Space_Collision_Map();
    for (std::int32_t id : {first, second}) {
      auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship);
      piece->Attach_Space_Object(id);
      auto hull = std::make_unique<TXFile_Object_Placement>();
      hull->f_radius = 3;
      piece->Add_Model(std::move(hull), 0);
      piece->Set_Position({id == first ? -100.0f : 100.0f, 0, 0});
      piece->Spin_Rate = 0.001f;
      list.Add_Piece(std::move(piece), 0);
    }
    Build_Empire_Relations();
    Build_Empire_Stances();
    Compute_Empire_Start_Tables();
    list.Compute_Retreat_Barred();
    // Pieces are numbered from 1 in the order they were added, so this is the second ship. The
    // first gets none of these effects.
    TCombat_Draw_Object& target = *list.Get_Piece(2);
    target.Add_Drift_Velocity({0.05f, 0.02f, 0});
    target.Take_Over(4000, 1);
    target.Add_Confusion_Time(3000);
    target.Start_Warp_Effect(1);
    Combat_Running = true;
    for (int step = 0; step < 300; ++step) {
      Advance_Combat_Clock(100);
      list.Timer_Step(100);
      // FrameMove and the selection markers run in every combat, shown or not; only
      // Draw_Every_Item depends on the flag. Queued pieces are deleted last, so one that is queued
      // during a step is still in the list while that step is drawn.
      list.FrameMove();
      list.Draw_Selection_Markers(1, 1.5f);
      if (shown) Draw_Every_Item(list);
      list.Delete_All_Queued_Objects();
    }
    Combat_End_Combat();
    Free_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    // The presenter is taken back only after the combat is closed and its list freed, so calls
    // made during closing still reach it.
    Last_Presenter = Set_Combat_Presenter(nullptr);
  }

  static void Draw_Every_Item(TCombat_Draw_Object_List& list) {
    for (std::int32_t n = 1; n <= list.Count(); ++n) {
      TCombat_Draw_Object* piece = list.Get_Piece(n);
      if (!piece) continue;
      piece->Render();
      const std::int32_t items = piece->Count_Draw_Items();
      for (std::int32_t k = 1; k <= items; ++k) {
        // The distance is dropped: the call is there so that any change it made to the game would
        // show up in the saved bytes.
        piece->Get_Draw_Item_Distance(k);
        piece->Draw_Item(k);
      }
    }
  }

  // The presenter of the last combat, kept for the test to read.
  std::unique_ptr<TCombat_Presenter> Last_Presenter;
};

TEST_F(Combat_Saved_Game, ThePresenterNeverChangesTheGame) {
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  // Set before the first save, so that all the files compared are written uncompressed.
  Game_Settings->Compress_Saved_Files = false;
  const std::int32_t first = Add_Design_And_Ship(1, "Lance").second;
  const std::int32_t second = Add_Design_And_Ship(2, "Spear").second;
  const TSpace_Object& ship_1 = *Space_Object_List->Get_Object_By_ID(first);
  Space_Object_List->Get_Object_By_ID(second)->Set_Location(ship_1.System, ship_1.Sector, false);
  ASSERT_TRUE(Save("before.gam"));

  // Both combats start from the game as loaded.
  ASSERT_TRUE(Load("before.gam"));
  // Play_Combat looks both ships up again by id, so no reference taken before Load is used after
  // it.
  Play_Combat(std::make_unique<TCombat_Recording_Presenter>(), first, second);
  const auto* seen = dynamic_cast<const TCombat_Recording_Presenter*>(Last_Presenter.get());
  ASSERT_TRUE(seen);
  // Over 300 steps, more than 600 calls means more than two a step on average.
  EXPECT_GT(seen->Calls.size(), 600u);  // models drawn and stepped every step
  ASSERT_TRUE(Save("shown.gam"));

  ASSERT_TRUE(Load("before.gam"));
  Play_Combat(nullptr, first, second);
  ASSERT_TRUE(Save("hidden.gam"));

  const std::string shown = Bytes("shown.gam"), hidden = Bytes("hidden.gam");
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown, Bytes("before.gam"));  // the combat changed the game
  // Compared inside EXPECT_TRUE so that a failure prints the message and not two whole saved
  // games.
  EXPECT_TRUE(shown == hidden) << "the saved games differ";
}

}  // namespace

TEST_F(Combat_Saved_Game, AShownCombatAndTheSameInTheBackgroundLeaveTheSameGame) {
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  Game_Settings->Compress_Saved_Files = false;
  const std::int32_t first = Add_Design_And_Ship(1, "Lance").second;
  const std::int32_t second = Add_Design_And_Ship(2, "Spear").second;
  const TSpace_Object& ship_1 = *Space_Object_List->Get_Object_By_ID(first);
  Space_Object_List->Get_Object_By_ID(second)->Set_Location(ship_1.System, ship_1.Sector, false);
  ASSERT_TRUE(Save("before.gam"));

  ASSERT_TRUE(Load("before.gam"));
  auto recording = std::make_unique<TCombat_Recording_Presenter>();
  recording->Model_Effect_Items = 2;
  // The recorder is given away here; what it saw is read afterwards through Last_Presenter.
  Play_Combat(std::move(recording), first, second, false, true);
  const auto* seen = dynamic_cast<const TCombat_Recording_Presenter*>(Last_Presenter.get());
  ASSERT_TRUE(seen);
  const auto drawn = [&](const std::string& word) {
    // Searching backwards from position 0 can match only at the start of a call, so a word further
    // along the line is not counted.
    return std::count_if(seen->Calls.begin(), seen->Calls.end(),
                         [&](const std::string& c) { return c.rfind(word, 0) == 0; });
  };
  EXPECT_GT(drawn("label"), 300) << "names and values drawn at every step";
  EXPECT_GT(drawn("model item"), 300);
  ASSERT_TRUE(Save("shown.gam"));

  ASSERT_TRUE(Load("before.gam"));
  Play_Combat(nullptr, first, second, true, false);
  ASSERT_TRUE(Save("background.gam"));
  Combat_Show_Overlay.fill(false);

  const std::string shown = Bytes("shown.gam"), background = Bytes("background.gam");
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown, Bytes("before.gam"));
  EXPECT_TRUE(shown == background) << "the saved games differ";
}

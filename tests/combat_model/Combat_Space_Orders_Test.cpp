// The space combat's orders on small pieces: the click modes the commands
// toggle, the refusals of the invade, board and warp-point clicks (which
// keep their modes), the run-time list, self-destruction with its question,
// hold fire, fire at and move, each seen through the recording presenter.
#include <gtest/gtest.h>

#include "combat_model/Combat_Space_Movement.h"
#include "combat_model/Combat_Space_Orders.h"
#include "combat_model/Combat_Test_Objects.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

using namespace Combat_Piece_Kind;

// A piece whose name, shields, movement, surrender part and boarding
// strength the test sets and which keeps its hits and moves.
struct TOrder_Piece : TTest_Piece {
  using TTest_Piece::TTest_Piece;
  void Get_Name(std::string& text) const override { text = Name; }
  float Get_Shields() const override { return Shields; }
  std::int32_t Get_Movement_Left() const override { return Movement; }
  bool Has_Ability_140() const override { return Surrender_Part; }
  float Get_Object_Boarding_Strength() const override { return Boarding; }
  void Move_Toward(float x, float y) override { Moved_To = {x, y, 0}; }
  void Take_Hit(std::int32_t, std::int16_t, bool, bool, bool, const TVector3&, const std::string&,
                float amount) override {
    // Only the amount is recorded and nothing is subtracted, so a piece survives any hit and a
    // test can read back how often it was struck and how hard.
    Hits.push_back(amount);
  }
  std::string Name;
  float Shields = 0, Boarding = 0;
  // The default leaves a piece able to move; the warp-point test lowers it to 0 to get a refusal.
  std::int32_t Movement = 5;
  bool Surrender_Part = true;
  // The start value differs from the point the move test clicks, so a piece that was never told to
  // move shows up there.
  TVector3 Moved_To{-1, -1, -1};
  std::vector<float> Hits;
};

std::string Order_Text(int n) {
  return "Orders " + std::to_string(n);
}

// Fixture that builds the global combat state, the two object lists, the strings and a recording
// presenter. Tests put pieces in with Add, issue commands and clicks, then compare what Calls
// returns with the expected presenter calls.
class Combat_Space_Orders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    // The orders entries are numbered from 1. Each one the tests name must be filled here, because
    // expected texts are built from the same numbers.
    for (int n = 1; n <= 44; ++n)
      Main_Strings->Add_Section_Text(Sec::Combat_Orders, n, Order_Text(n));
    // This entry supplies the word "Planet" in the refusal of self-destruction; it is looked up by
    // the piece kind and is not the piece's own name.
    Main_Strings->Add_Section_Text(Sec::Combat_DrawObject, Planet, "Planet");
    auto presenter = std::make_unique<TCombat_Recording_Presenter>();
    // The raw pointer is taken before ownership moves into the combat model. It may be used only
    // while this presenter is installed, which lasts until TearDown replaces it.
    Shown = presenter.get();
    Set_Combat_Presenter(std::move(presenter));
    // Relations are stored for each direction, so both are set. Value 0 lets empire 1 board and
    // attack empire 2, while the boarding test sets 1 for an empire whose ships may not be
    // boarded.
    Combat_Set_Empire_Relation(1, 2, 0);
    Combat_Set_Empire_Relation(2, 1, 0);
  }
  void TearDown() override {
    Set_Combat_Presenter(nullptr);
    Combat_Draw_Object_List.reset();
    Space_Object_List.reset();
    Main_Strings.reset();
    Clear_Global_Combat_Values();
  }
  // A piece of the owner with one weapon, named by its type and owner.
  TOrder_Piece& Add(std::uint8_t type, std::uint16_t owner, bool selected = false) {
    auto piece = std::make_unique<TOrder_Piece>(type, owner);
    // The counter makes names unique within a test, "Piece 1", "Piece 2" and so on, so a refusal
    // text identifies the piece it speaks of.
    piece->Name = "Piece " + std::to_string(++Added);
    piece->Selectable = piece->Shown = true;
    piece->Selected = selected;
    TCombat_Weapon_Rec weapon;
    weapon.Component_Kind = 1;
    piece->Add_Weapon(weapon);
    // The reference is taken before the pointer is moved away. The piece itself stays where it is
    // on the heap, so the reference holds as long as the list keeps the piece.
    TOrder_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // The piece stands for a new game object of that kind.
  template <class TObject>
  static TObject& Attach(TOrder_Piece& piece) {
    // The local object ends with this function, so the result is looked up again by id in the
    // list. The cast is unchecked and relies on the list holding an object of the kind just added.
    TObject object;
    const std::int32_t id = Space_Object_List->Add_Object(object, true);
    piece.Attach_Space_Object(id);
    return static_cast<TObject&>(*Space_Object_List->Get_Object_By_ID(id));
  }
  // Refusal(9, "Rock Orders 17") gives "message box Orders 9 | Rock Orders 17", the form in which
  // the presenter records a box with a title and a text.
  std::string Refusal(int title, const std::string& text) const {
    return "message box " + Order_Text(title) + " | " + text;
  }
  // The calls since the last look.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls = std::move(Shown->Calls);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly; otherwise old
    // calls could turn up in the next look.
    Shown->Calls.clear();
    return calls;
  }

  TCombat_Recording_Presenter* Shown = nullptr;
  int Added = 0;
};

TEST_F(Combat_Space_Orders, TheClickCommandsToggleTheirModesAndAnyModeSwitchesOff) {
  struct Case {
    // The commands are issued in order within one case. {8, 8} shows a command switching its own
    // mode off, and {14, 8} shows that 8 ends the mode of 14 instead of replacing it with its own.
    std::vector<std::uint8_t> commands;
    std::uint8_t mode;
    int prompt;  // 0 none
  };
  const Case cases[] = {
      {{6}, Combat_Click::Move_To_Point, 1},    {{8}, Combat_Click::Fire_At_Piece, 2},
      {{8, 8}, Combat_Click::None, 0},          {{14}, Combat_Click::Approach_Piece, 3},
      {{14, 8}, Combat_Click::None, 0},         {{11}, Combat_Click::Choose_Weapons, 2},
      {{21}, Combat_Click::Use_Warp_Point, 15}, {{21, 21}, Combat_Click::None, 0},
  };
  // One selected piece is required, since without a selection these commands leave the mode alone,
  // as the end of the test shows.
  Add(Ship, 1, true);
  for (const Case& c : cases) {
    // The mode is cleared before each case, because a mode left over from the previous one would
    // make the first command switch off instead of on.
    Combat_Click_Mode = Combat_Click::None;
    for (const std::uint8_t command : c.commands) Combat_Space_Command(command);
    // The cast prints the command as a number; an 8-bit value would be streamed as a character.
    EXPECT_EQ(Combat_Click_Mode, c.mode) << int(c.commands.front());
    EXPECT_EQ(Combat_Click_Prompt, c.prompt ? Order_Text(c.prompt) : "") << int(c.commands.front());
  }
  // Without a selection the commands that wait for a click do nothing.
  Combat_Draw_Object_List->Deselect_All();
  Combat_Click_Mode = Combat_Click::None;
  for (const std::uint8_t command : {6, 8, 11, 14, 21}) Combat_Space_Command(command);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
}

TEST_F(Combat_Space_Orders, ABoardingClickRefusesAndKeepsTheModeUntilATargetFits) {
  TOrder_Piece& boarder = Add(Ship, 1, true);
  // A strength above 0 is needed for command 19 to start the mode. With the default of 0 it is
  // refused at once, which the next test covers.
  boarder.Boarding = 5;
  Attach<TShip>(boarder);
  TOrder_Piece& shielded = Add(Ship, 2);
  shielded.Shields = 10;
  Attach<TShip>(shielded);
  // No game object is attached to this piece, which is the reason for its refusal with text 19.
  TOrder_Piece& objectless = Add(Ship, 2);
  TOrder_Piece& ally = Add(Ship, 3);
  Attach<TShip>(ally);
  Combat_Set_Empire_Relation(1, 3, 1);
  Combat_Set_Empire_Relation(3, 1, 1);
  // An enemy ship with an object and no shields passes each of the checks that the other four
  // targets fail.
  TOrder_Piece& open = Add(Ship, 2);
  Attach<TShip>(open);

  Combat_Space_Command(19);
  ASSERT_EQ(Combat_Click_Mode, Combat_Click::Board_Ship);
  EXPECT_EQ(Combat_Click_Prompt, Order_Text(14));
  struct Case {
    const TOrder_Piece* target;
    int text;
  };
  for (const Case& c :
       {Case{&shielded, 21}, Case{&objectless, 19}, Case{&boarder, 20}, Case{&ally, 22}}) {
    // Drops what earlier steps recorded, so the comparison below sees this click alone.
    Calls();
    Combat_Space_Click_Piece(c.target->Piece_Id);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           Refusal(18, c.target->Name + " " + Order_Text(c.text)), "sound 9"}))
        << c.text;
    EXPECT_EQ(Combat_Click_Mode, Combat_Click::Board_Ship) << c.text;
  }
  // None of the four refused clicks may have left an order behind.
  EXPECT_EQ(boarder.Move_Order_Kind, 0);
  Combat_Space_Click_Piece(open.Piece_Id);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"sound 39"}));
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  // Move_Order_Kind tells the orders apart: 3 is boarding here, 2 invading and 4 using a warp
  // point in the tests below; 0 means no order.
  EXPECT_EQ(boarder.Move_Order_Kind, 3);
  EXPECT_EQ(boarder.Move_Target_Id, open.Piece_Id);
  EXPECT_FALSE(boarder.Auto_Move);
}

TEST_F(Combat_Space_Orders, BoardAndInvadeRefuseAPieceThatCannotTakePart) {
  TOrder_Piece& ship = Add(Ship, 1, true);
  Attach<TShip>(ship);
  Combat_Space_Command(19);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{Refusal(12, ship.Name + " " + Order_Text(13)), "sound 9"}));
  Combat_Space_Command(18);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{Refusal(9, ship.Name + " " + Order_Text(10)), "sound 9"}));
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  // With a click mode on neither command does anything.
  Combat_Space_Command(6);
  // Commands 18 and 19 differ here from the toggling commands: with a mode on they return
  // silently, with neither a message box nor a sound, and the mode stays.
  Combat_Space_Command(18);
  Combat_Space_Command(19);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Move_To_Point);
}

TEST_F(Combat_Space_Orders, AnInvadeClickNeedsAPlanetWithAColonyAndKeepsTheModeOtherwise) {
  TOrder_Piece& troops = Add(Ship, 1, true);
  TOrder_Piece& rock = Add(Planet, 0);
  rock.Name = "Rock";
  // The planet has an object but was never colonized, which gives text 17; the ship below is no
  // planet at all, which gives text 16.
  Attach<TPlanet>(rock);
  TOrder_Piece& ship = Add(Ship, 2);
  TOrder_Piece& colony = Add(Planet, 2);
  Attach<TPlanet>(colony).Colonize(2);
  // The mode is set directly and not through command 18, whose own check of the selected piece
  // would come first. The test therefore covers the click alone.
  Combat_Click_Mode = Combat_Click::Invade_Planet;
  Combat_Space_Click_Piece(rock.Piece_Id);
  EXPECT_EQ(Calls(), (std::vector<std::string>{Refusal(9, "Rock " + Order_Text(17)), "sound 9"}));
  Combat_Space_Click_Piece(ship.Piece_Id);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{Refusal(9, ship.Name + " " + Order_Text(16)), "sound 9"}));
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Invade_Planet);
  Combat_Space_Click_Piece(colony.Piece_Id);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  EXPECT_EQ(troops.Move_Order_Kind, 2);
  EXPECT_EQ(troops.Move_Target_Id, colony.Piece_Id);
}

TEST_F(Combat_Space_Orders, AWarpPointClickNeedsMovementLeftAndStaysOn) {
  TOrder_Piece& first = Add(Ship, 1, true);
  TOrder_Piece& second = Add(Ship, 1, true);
  TOrder_Piece& star = Add(Star, 0);
  TOrder_Piece& warp = Add(Warp_Point, 0);
  // One selected piece without movement is enough to refuse the order for the whole selection: the
  // first piece still has 5 left but gets no order either.
  second.Movement = 0;
  Combat_Space_Command(21);
  Calls();
  Combat_Space_Click_Piece(star.Piece_Id);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{Refusal(23, star.Name + " " + Order_Text(24)), "sound 9"}));
  Combat_Space_Click_Piece(warp.Piece_Id);
  EXPECT_EQ(Calls(), (std::vector<std::string>{Refusal(23, Order_Text(25)), "sound 9"}));
  EXPECT_EQ(first.Move_Order_Kind, 0);
  // A single point of movement left is already sufficient.
  second.Movement = 1;
  Combat_Space_Click_Piece(warp.Piece_Id);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"sound 39"}));
  EXPECT_EQ(first.Move_Order_Kind, 4);
  EXPECT_EQ(second.Move_Target_Id, warp.Piece_Id);
  // The mode survives even an accepted order, unlike boarding and invading, which end theirs.
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Use_Warp_Point);
}

TEST_F(Combat_Space_Orders, TheRunTimeListSetsTheSecondsOfTheTextChosen) {
  struct Case {
    std::int32_t kind;
    std::string text;
    std::int32_t seconds;
  };
  // The order of the rows matters, as the last two expect the 60 seconds set by the third. "ORDERS
  // 26" shows that case is ignored, an unknown text keeps the old seconds, and kind 24 is not the
  // run-time list, so it changes nothing.
  const Case cases[] = {{19, Order_Text(31), 15},
                        {19, "ORDERS 26", 0},
                        {19, Order_Text(35), 60},
                        {19, "no such time", 60},
                        {24, Order_Text(27), 60}};
  Combat_Space_Command(5);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"window Dlg General Selection 19"}));
  for (const Case& c : cases) {
    // The elapsed time starts at 500 so that a reset is visible. A choice of kind 19 sets it to 0
    // even when the text matches no entry.
    Combat_Run_Elapsed_Ms = 500;
    Combat_Run_Time_Chosen(c.kind, c.text);
    EXPECT_EQ(Combat_Run_Seconds, c.seconds) << c.text;
    EXPECT_EQ(Combat_Run_Elapsed_Ms, c.kind == 19 ? 0 : 500) << c.text;
  }
}

TEST_F(Combat_Space_Orders, SelfDestructionAsksFirstAndOnlyAYesActs) {
  // With a planet and a ship both selected the planet alone causes the refusal, before any
  // question is asked.
  TOrder_Piece& planet = Add(Planet, 1, true);
  TOrder_Piece& ship = Add(Ship, 1, true);
  Combat_Space_Command(16);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         Refusal(4, Order_Text(5) + " Planet " + Order_Text(6)), "sound 9"}));
  planet.Selected = false;
  // The ship is now the only selected piece, and without the part it is refused with text 7.
  ship.Surrender_Part = false;
  Combat_Space_Command(16);
  EXPECT_EQ(Calls(), (std::vector<std::string>{Refusal(4, Order_Text(7)), "sound 9"}));
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);

  ship.Surrender_Part = true;
  Combat_Space_Command(16);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"question " + Order_Text(4) + " | " + Order_Text(8)}));
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Confirm_Self_Destruct);
  Combat_Self_Destruct_Answer(false);
  EXPECT_TRUE(ship.Hits.empty());
  EXPECT_TRUE(planet.Hits.empty());
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  // A yes after the mode went does nothing either.
  Combat_Self_Destruct_Answer(true);
  EXPECT_TRUE(ship.Hits.empty());

  // The question is asked anew because the earlier no ended the confirming mode, and an answer
  // counts only while that mode is on.
  Combat_Space_Command(16);
  Calls();
  Combat_Self_Destruct_Answer(true);
  // Exactly one hit of 1000000 is expected on the selected ship; the planet was deselected above
  // and takes none.
  EXPECT_EQ(ship.Hits, (std::vector<float>{1000000}));
  EXPECT_TRUE(planet.Hits.empty());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"sound 39"}));
}

TEST_F(Combat_Space_Orders, FireAtMoveAndHoldFireGoToEverySelectedPiece) {
  TOrder_Piece& first = Add(Ship, 1, true);
  TOrder_Piece& second = Add(Ship, 1, true);
  TOrder_Piece& enemy = Add(Ship, 2);
  Combat_Space_Command(8);
  Combat_Space_Click_Piece(enemy.Piece_Id);
  for (const TOrder_Piece* piece : {&first, &second}) {
    EXPECT_EQ(piece->Get_Weapon(1).Target_Id, enemy.Piece_Id);
    EXPECT_EQ(piece->Targeting_Mode, 1);
    EXPECT_TRUE(piece->Show_Target_Lines);
  }
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  // A click beside every piece ends the mode and changes nothing.
  Combat_Space_Command(8);
  Calls();
  // Id 0 stands for a click that met no piece.
  Combat_Space_Click_Piece(0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);

  Combat_Space_Command(6);
  Combat_Space_Click_Point(40, -25);
  for (const TOrder_Piece* piece : {&first, &second}) {
    EXPECT_FLOAT_EQ(piece->Moved_To.X, 40);
    EXPECT_FLOAT_EQ(piece->Moved_To.Y, -25);
    EXPECT_TRUE(piece->Show_Move_Line);
    EXPECT_FALSE(piece->Auto_Move);
  }
  // The order reaches both pieces but sounds once, and command 6 itself records nothing.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"sound 39"}));

  Combat_Space_Command(7);
  for (const TOrder_Piece* piece : {&first, &second}) {
    // A target id of 0 means that the weapon has no target, so hold fire clears what command 8
    // set.
    EXPECT_EQ(piece->Get_Weapon(1).Target_Id, 0);
    EXPECT_EQ(piece->Targeting_Mode, 0);
  }
  EXPECT_EQ(enemy.Get_Weapon(1).Target_Id, 0);
}

TEST_F(Combat_Space_Orders, ChosenWeaponsTakeThePieceClickedBeforeTheWindow) {
  TOrder_Piece& ship = Add(Ship, 1, true);
  // A copy of the first weapon becomes weapon 2; weapons are counted from 1.
  ship.Add_Weapon(ship.Get_Weapon(1));
  TOrder_Piece& enemy = Add(Ship, 2);
  Combat_Space_Command(11);
  // The click gives no target yet. It opens the selection window, and the clicked piece is
  // remembered until the weapons are chosen.
  Combat_Space_Click_Piece(enemy.Piece_Id);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"sound 39", "window Dlg Select Components " +
                                                               std::to_string(ship.Piece_Id)}));
  // Only weapon 2 is chosen, so weapon 1 must remain without a target.
  Combat_Weapons_Chosen({2});
  EXPECT_EQ(ship.Get_Weapon(1).Target_Id, 0);
  EXPECT_EQ(ship.Get_Weapon(2).Target_Id, enemy.Piece_Id);
  EXPECT_TRUE(ship.Show_Target_Lines);
}

TEST_F(Combat_Space_Orders, TransferredUnitsJoinTheSimulatorsListOnce) {
  // The list is global and the fixture does not reset it, so the test empties it before and after
  // use.
  Combat_Simulator_Object_Ids.Clear();
  // The repeated 7 falls within one call and the repeated 9 across two calls. Both are dropped,
  // leaving 7, 9, 12 in order of first arrival.
  Combat_Register_Transferred_Units({7, 9, 7});
  Combat_Register_Transferred_Units({9, 12});
  ASSERT_EQ(Combat_Simulator_Object_Ids.Count(), 3);
  EXPECT_EQ(Combat_Simulator_Object_Ids.Get_Item(1), 7);
  EXPECT_EQ(Combat_Simulator_Object_Ids.Get_Item(3), 12);
  Combat_Simulator_Object_Ids.Clear();
}

}  // namespace

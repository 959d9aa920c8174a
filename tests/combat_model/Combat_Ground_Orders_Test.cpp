// The ground combat's orders on small pieces: the commands and the click
// modes they set, self-destruction open to ground units only, the fire-at
// click that ends its mode on open ground, and the point click that only
// the move command takes, each seen through the recording presenter.
#include <gtest/gtest.h>

#include "combat_model/Combat_Ground_Orders.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Host_Interface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

using namespace Combat_Piece_Kind;

// A piece whose surrender part the test sets and which keeps its moves.
struct TGround_Order_Piece : TTest_Piece {
  using TTest_Piece::TTest_Piece;
  // Answers from a field, so two pieces of one type can answer command 12 differently within a
  // test.
  bool Has_Ability_140() const override { return Surrender_Part; }
  // Only notes the point; the piece itself stays where it is, so a test reads here exactly what
  // the click passed on.
  void Move_Toward(float x, float y) override { Moved_To = {x, y, 0}; }
  bool Surrender_Part = true;
  // The start of -1 on each axis tells a piece that was never ordered to move from one sent to 12,
  // -7.
  TVector3 Moved_To{-1, -1, -1};
};

// A host that says whether a main screen exists.
struct TGround_Orders_Host : THost {
  // Reads a field, so a case can take the main screen away after the host has been installed.
  bool Main_Screen_Exists() override { return Screen; }
  bool Screen = true;
};

// The number makes each text distinct, so a failed comparison shows which entry of the section was
// looked up: entry 4 reads "Ground orders 4".
std::string Ground_Order_Text(int n) {
  return "Ground orders " + std::to_string(n);
}

// The orders work on global state, so each test gets a new piece list, strings, presenter and
// host. A test adds pieces, gives a command or a click, and then compares the click mode with the
// calls the presenter noted.
class Combat_Ground_Orders : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp skips the test body, but TearDown still runs.
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    for (int n = 1; n <= 44; ++n)
      Main_Strings->Add_Section_Text(Sec::Combat_Orders, n, Ground_Order_Text(n));
    Main_Strings->Add_Section_Text(Sec::Combat_DrawObject, Ground_Facility, "Facility");
    auto presenter = std::make_unique<TCombat_Recording_Presenter>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr null. It serves
    // only until TearDown replaces the presenter; Screen_Host below follows the same rule.
    Shown = presenter.get();
    Set_Combat_Presenter(std::move(presenter));
    auto host = std::make_unique<TGround_Orders_Host>();
    Screen_Host = host.get();
    Install_Host(std::move(host));
  }
  void TearDown() override {
    Install_Host(nullptr);
    Set_Combat_Presenter(nullptr);
    Combat_Draw_Object_List.reset();
    Main_Strings.reset();
    Clear_Global_Combat_Values();
  }
  // Adds a piece with one weapon, which the fire-at test reads back as weapon 1. The list takes
  // ownership, and the returned reference holds until that list is replaced.
  TGround_Order_Piece& Add(std::uint8_t type, std::uint16_t owner, bool selected = false) {
    auto piece = std::make_unique<TGround_Order_Piece>(type, owner);
    piece->Selectable = piece->Shown = true;
    piece->Selected = selected;
    TCombat_Weapon_Rec weapon;
    weapon.Component_Kind = 1;
    piece->Add_Weapon(weapon);
    TGround_Order_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // Hands over the calls noted since the last time and empties the record. The clear is needed
  // because a moved-from vector is not guaranteed to be empty.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls = std::move(Shown->Calls);
    Shown->Calls.clear();
    return calls;
  }

  TCombat_Recording_Presenter* Shown = nullptr;
  TGround_Orders_Host* Screen_Host = nullptr;
};

}  // namespace

TEST_F(Combat_Ground_Orders, TheCommandsSetTheirModesAndTheWindowsWantAMainScreen) {
  struct Case {
    // Given one after another without a reset between them, so a case can show what a second
    // command does to the mode the first one set.
    std::vector<std::uint8_t> commands;
    bool screen;
    std::uint8_t mode;
    int prompt;  // 0 none
    std::vector<std::string> calls;
  };
  const std::string options = "window Dlg Combat Piece Options 1";
  // A second mode command ends the mode instead of changing it: 8 then 8 gives None, and so does
  // 11 then 8, with the prompt empty again. Commands 10 and 11 do nothing without a main screen,
  // although 11 opens no window.
  const Case cases[] = {
      {{6}, true, Combat_Click::Move_To_Point, 1, {}},
      {{8}, true, Combat_Click::Fire_At_Piece, 2, {}},
      {{8, 8}, true, Combat_Click::None, 0, {}},
      {{9}, true, Combat_Click::Choose_Weapons, 2, {}},
      {{11}, true, Combat_Click::Approach_Piece, 3, {}},
      {{11}, false, Combat_Click::None, 0, {}},
      {{11, 8}, true, Combat_Click::None, 0, {}},
      {{10}, true, Combat_Click::None, 0, {options}},
      {{10}, false, Combat_Click::None, 0, {}},
      {{5}, true, Combat_Click::None, 0, {"window Dlg General Selection 19"}},
      {{13, 14, 15, 21}, true, Combat_Click::None, 0, {}},
  };
  Add(Ground_Unit, 1, true);
  for (const Case& c : cases) {
    // Mode and prompt are globals that outlive a case. Left at Fire_At_Piece, the next case's
    // command would end that mode and never set its own.
    Combat_Click_Mode = Combat_Click::None;
    Combat_Click_Prompt.clear();
    Screen_Host->Screen = c.screen;
    for (const std::uint8_t command : c.commands) Combat_Ground_Command(command);
    const std::string name = std::to_string(c.commands.front()) + (c.screen ? "" : " no screen");
    EXPECT_EQ(Combat_Click_Mode, c.mode) << name;
    EXPECT_EQ(Combat_Click_Prompt, c.prompt ? Ground_Order_Text(c.prompt) : "") << name;
    EXPECT_EQ(Calls(), c.calls) << name;
  }
}

TEST_F(Combat_Ground_Orders, SelfDestructionIsOpenToUnitsOnlyAndAsksFirst) {
  struct Case {
    std::uint8_t second_type;
    bool surrender_part;
    std::vector<std::string> calls;
    std::uint8_t mode;
  };
  const std::string title = Ground_Order_Text(4);
  // The second selected piece decides the answer, since the first is a unit that may
  // self-destruct. A facility is refused by name with texts 5 and 6, a unit without the surrender
  // part with text 7, and a ship leads to the question of text 8 and the confirm mode.
  const Case cases[] = {
      {Ground_Facility,
       true,
       {"message box " + title + " | " + Ground_Order_Text(5) + " Facility " + Ground_Order_Text(6),
        "sound 9"},
       Combat_Click::None},
      {Ground_Unit,
       false,
       {"message box " + title + " | " + Ground_Order_Text(7), "sound 9"},
       Combat_Click::None},
      {Ship,
       true,
       {"question " + title + " | " + Ground_Order_Text(8)},
       Combat_Click::Confirm_Self_Destruct},
  };
  for (const Case& c : cases) {
    // A new list drops the pieces of the case before, which were selected and would otherwise
    // count in this command too.
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Click_Mode = Combat_Click::None;
    Add(Ground_Unit, 1, true);
    Add(c.second_type, 1, true).Surrender_Part = c.surrender_part;
    Combat_Ground_Command(12);
    EXPECT_EQ(Calls(), c.calls) << int(c.second_type);
    EXPECT_EQ(Combat_Click_Mode, c.mode) << int(c.second_type);
  }
}

TEST_F(Combat_Ground_Orders, AFireAtClickOnOpenGroundEndsTheModeAndKeepsTheTargets) {
  TGround_Order_Piece& unit = Add(Ground_Unit, 1, true);
  TGround_Order_Piece& enemy = Add(Ground_Unit, 2);
  // The enemy comes last because its hit leaves a target on the weapon; clicked earlier, it would
  // spoil the target of 0 expected for the two misses.
  for (const std::int32_t clicked : {0, 999, enemy.Piece_Id}) {
    Combat_Ground_Command(8);
    ASSERT_EQ(Combat_Click_Mode, Combat_Click::Fire_At_Piece);
    Combat_Ground_Click_Piece(clicked);
    // A hit and a miss give the same sound, so only the weapon's target below tells them apart.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"sound 39"})) << clicked;
    EXPECT_EQ(Combat_Click_Mode, Combat_Click::None) << clicked;
    EXPECT_EQ(unit.Get_Weapon(1).Target_Id, clicked == enemy.Piece_Id ? clicked : 0) << clicked;
  }
  // The ground shows no target lines for the order.
  EXPECT_FALSE(unit.Show_Target_Lines);
}

TEST_F(Combat_Ground_Orders, OnlyTheMoveCommandTakesAPointClick) {
  TGround_Order_Piece& unit = Add(Ground_Unit, 1, true);
  TGround_Order_Piece& enemy = Add(Ground_Unit, 2);
  struct Case {
    std::uint8_t command;
    bool taken;
    std::uint8_t mode_after;
  };
  for (const Case& c :
       {Case{11, false, Combat_Click::Approach_Piece}, Case{8, false, Combat_Click::Fire_At_Piece},
        Case{6, true, Combat_Click::None}}) {
    // A refused click leaves its mode standing, and the next mode command would then only end it.
    Combat_Click_Mode = Combat_Click::None;
    Combat_Ground_Command(c.command);
    // Throws away what the command itself noted, so the comparison below sees the click alone.
    Calls();
    EXPECT_EQ(Combat_Ground_Click_Point(12, -7), c.taken) << int(c.command);
    EXPECT_EQ(Combat_Click_Mode, c.mode_after) << int(c.command);
    EXPECT_EQ(Calls(), c.taken ? std::vector<std::string>{"sound 39"} : std::vector<std::string>{})
        << int(c.command);
  }
  EXPECT_EQ(unit.Moved_To.X, 12);
  EXPECT_EQ(unit.Moved_To.Y, -7);
  EXPECT_FALSE(unit.Auto_Move);
  // Without a selection a piece click leaves the mode.
  Combat_Ground_Command(11);
  // The command came while the unit was selected, so the mode is set; only then does the selection
  // go. The click must neither end the mode nor give the unit a target.
  Combat_Draw_Object_List->Deselect_All();
  Combat_Ground_Click_Piece(enemy.Piece_Id);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Approach_Piece);
  EXPECT_EQ(unit.Move_Target_Id, 0);
}

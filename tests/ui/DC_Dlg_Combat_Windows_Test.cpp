// The combat options, piece options and weapon chooser dialogs with no
// display: which grid option the options dialog edits, the targeting modes
// and automatic movement the piece options write, button 1's empire, and
// the chooser's weapons for OK, Cancel and Esc, in ascending order, and
// after its piece has gone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "turn/GameOptions.h"
#include "ui/windows/combat/DC_Dlg_Combat_Options.h"
#include "ui/windows/combat/DC_Dlg_Combatant_Options.h"
#include "ui/windows/combat/DC_Dlg_Select_Components.h"

namespace {

// Drives three combat dialogs without a display by ticking options and passing button names or the
// Esc key, then checks what was written. The dialogs share two globals that the fixture creates
// for each test: the game options and the list of combat pieces. A test adds its pieces, with
// owner, mode and selection set, before it opens a dialog, because the dialog builds its rows from
// them. Pieces change only when an applying button is pressed, so the checks compare them before
// and after.
struct TOption_Piece : TCombat_Draw_Object {
  TOption_Piece(std::uint16_t owner, std::int32_t mode, bool auto_move, int weapons)
      : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {
    Owner_Empire = owner;
    Targeting_Mode = mode;
    Auto_Move = auto_move;
    // The weapons are blank records; only their number and position matter to the chooser.
    for (int n = 0; n < weapons; ++n) Add_Weapon(TCombat_Weapon_Rec{});
  }
};

class Combat_Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both globals must exist before a dialog is built; they are released in the reverse order.
    Game_Options = std::make_unique<TGame_Options>();
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Game_Options.reset();
  }
  // Puts a piece into the global list and returns a reference to it. The list owns the piece, so
  // the reference holds only until the piece is deleted or the list is cleared.
  static TOption_Piece& Add(std::uint16_t owner, std::int32_t mode = 2, bool auto_move = true,
                            bool selected = true, int weapons = 0) {
    auto piece = std::make_unique<TOption_Piece>(owner, mode, auto_move, weapons);
    piece->Set_Selected(selected);
    // Taken before the move, which leaves the local pointer empty.
    TOption_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // Ticks option (group 1, key) in the n-th group only.
  static void Tick_In_Group(TDC_Option_List& list, int group, std::int32_t key, bool state) {
    // A key appears once per group, so the n-th match belongs to the n-th group. Records start at
    // 1, and those of Kind 0 are not counted.
    int seen = 0;
    for (std::size_t i = 1; i < list.f_records.size(); ++i)
      if (list.f_records[i].Option_Key == key && list.f_records[i].Kind != 0 && ++seen == group)
        list.f_records[i].State = state ? 1 : 0;
  }
};

TEST_F(Combat_Windows, TheOptionsDialogEditsTheGroundGridInGroundCombatAndTheSpaceOneElsewhere) {
  struct Case {
    bool space, ground, ground_edited;
  };
  // The third case is neither scene, where the space option is the one edited.
  for (const Case& c :
       {Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
    SCOPED_TRACE(c.ground ? "ground" : c.space ? "space" : "neither");
    // The two options start out opposite, so the tick alone shows which of them the dialog has
    // read.
    Game_Options->f_space_combat_option = true;
    Game_Options->f_ground_combat_option = false;
    TDC_Dlg_Combat_Options dialog(nullptr, nullptr);
    dialog.Set_Scene(c.space, c.ground);
    EXPECT_EQ(dialog.f_options->Option_Is_Checked(1, 1), !c.ground_edited)
        << "shown as the edited option stands";
    // Turns the tick to the opposite of what is shown, so that a write cannot go unnoticed.
    dialog.f_options->Set_Option_Checked(1, 1, c.ground_edited);
    std::uint16_t esc = 27;
    EXPECT_TRUE(dialog.Handle_Key_Down(esc, 0));
    // Esc and Cancel are tried on the same dialog before OK, so the change is still waiting when
    // OK writes it.
    dialog.Button_Clicked(TDC_Dlg_Combat_Options::Button_Cancel_Name);
    EXPECT_TRUE(Game_Options->f_space_combat_option) << "Esc and Cancel write nothing";
    EXPECT_FALSE(Game_Options->f_ground_combat_option);
    dialog.Button_Clicked("tdc_dlg_combat_options.button_ok");
    EXPECT_TRUE(dialog.f_kill_object);
    // Both options end up equal to ground_edited. In ground combat the ground option turns on
    // beside the space option; otherwise the space option turns off beside the ground option.
    EXPECT_EQ(Game_Options->f_ground_combat_option, c.ground_edited);
    EXPECT_EQ(Game_Options->f_space_combat_option, c.ground_edited);
  }
}

TEST_F(Combat_Windows, TargetingModeOneStaysWhenTickedZeroAndTwoBecomeTwoUntickedGivesZero) {
  struct Case {
    std::int32_t before;
    bool ticked;
    std::int32_t after;
  };
  // A tick shows only whether the mode is non-zero, so modes 1 and 2 look alike. Applying a tick
  // must therefore keep a 1, while a 0 becomes 2.
  for (const Case& c : {Case{1, true, 1}, Case{0, true, 2}, Case{2, true, 2}, Case{1, false, 0},
                        Case{2, false, 0}, Case{0, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.before) + (c.ticked ? " ticked" : " unticked"));
    // Leaves the case's own piece as the only one in the list.
    Combat_Draw_Object_List->Clear();
    TOption_Piece& piece = Add(1, c.before);
    TDC_Dlg_Combat_Piece_Options dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.f_options->Option_Is_Checked(1, 1), c.before != 0);
    dialog.f_options->Set_Option_Checked(1, 1, c.ticked);
    dialog.Button_Clicked("TDC_Dlg_Combat_Piece_Options.Button 2");
    EXPECT_EQ(piece.Targeting_Mode, c.after);
    EXPECT_TRUE(dialog.f_kill_object);
  }
}

TEST_F(Combat_Windows,
       ButtonOneAppliesToTheFirstOwnersPiecesAndAnOwnerlessFirstPieceChangesNothing) {
  // The only selected piece has owner 0, so button 1 finds no empire to apply to.
  TOption_Piece& unowned = Add(0, 2, true);
  TOption_Piece& own = Add(1, 2, true, false);
  TOption_Piece& other = Add(3, 2, true, false);
  {
    TDC_Dlg_Combat_Piece_Options dialog(nullptr, nullptr);
    // Both ticks are removed, so a wrongly applied change would show as mode 0 and no automatic
    // movement.
    dialog.f_options->Set_Option_Checked(1, 1, false);
    dialog.f_options->Set_Option_Checked(1, 2, false);
    dialog.Button_Clicked("TDC_Dlg_Combat_Piece_Options.Button 1");
    EXPECT_TRUE(dialog.f_kill_object);
  }
  for (const TOption_Piece* piece : {&unowned, &own, &other}) {
    EXPECT_EQ(piece->Targeting_Mode, 2);
    EXPECT_TRUE(piece->Auto_Move);
  }
  // With the ownerless piece out of the selection, second_own is the first selected piece and
  // button 1 works for empire 1.
  unowned.Set_Selected(false);
  TOption_Piece& second_own = Add(1, 1, true);
  TDC_Dlg_Combat_Piece_Options dialog(nullptr, nullptr);
  dialog.f_options->Set_Option_Checked(1, 2, false);
  dialog.Button_Clicked("TDC_Dlg_Combat_Piece_Options.Button 1");
  EXPECT_FALSE(own.Auto_Move) << "not selected, but of the first selected piece's owner";
  EXPECT_FALSE(second_own.Auto_Move);
  // The mode's tick was left alone, so mode 1 stays 1.
  EXPECT_EQ(second_own.Targeting_Mode, 1);
  EXPECT_TRUE(other.Auto_Move);
  EXPECT_TRUE(unowned.Auto_Move);
}

TEST_F(Combat_Windows, OfTwoPiecesOneMovingByItselfReadsTickedAndBothMoveByThemselvesAfter) {
  TOption_Piece& moving = Add(1, 2, true);
  TOption_Piece& held = Add(1, 2, false);
  TDC_Dlg_Combat_Piece_Options dialog(nullptr, nullptr);
  std::vector<std::int32_t> ticked;
  for (std::size_t i = 1; i < dialog.f_options->f_records.size(); ++i)
    if (dialog.f_options->f_records[i].Option_Key == 2 && dialog.f_options->f_records[i].Kind != 0)
      ticked.push_back(dialog.f_options->f_records[i].State);
  EXPECT_EQ(ticked, (std::vector<std::int32_t>{1, 0})) << "one group each, in selection order";
  // The option reads as ticked when one group has it ticked, here the first of the two.
  EXPECT_TRUE(dialog.f_options->Option_Is_Checked(1, 2));
  std::uint16_t esc = 27;
  dialog.Handle_Key_Down(esc, 0);
  EXPECT_FALSE(held.Auto_Move) << "Esc applies nothing";
  // Applies that single reading to both selected pieces, so the held one starts to move by itself
  // too.
  dialog.Button_Clicked("TDC_Dlg_Combat_Piece_Options.Button 2");
  EXPECT_TRUE(moving.Auto_Move);
  EXPECT_TRUE(held.Auto_Move);
  // The first group held the only tick, so without it the option reads as unticked.
  Tick_In_Group(*dialog.f_options, 1, 2, false);
  EXPECT_FALSE(dialog.f_options->Option_Is_Checked(1, 2));
  // Takes away the whole list, as when no combat is running, and then opens a second dialog.
  Combat_Draw_Object_List.reset();
  TDC_Dlg_Combat_Piece_Options empty(nullptr, nullptr);
  EXPECT_EQ(empty.f_options->Get_Item_Count(), 0) << "no combat, no options";
  // There is nothing to compare here: the presses only have to return without a piece list.
  empty.Button_Clicked("TDC_Dlg_Combat_Piece_Options.Button 1");
  empty.Button_Clicked("TDC_Dlg_Combat_Piece_Options.Button 2");
}

TEST_F(Combat_Windows, TheChoosersWeaponsForOkCancelAndEscAscendingAndNoneOnceThePieceIsGone) {
  // Only the id is kept, since the chooser is given an id and the piece is deleted further down.
  const std::int32_t id = Add(1, 2, true, true, 4).Piece_Id;
  struct Case {
    const char* what;
    std::vector<std::int32_t> ticked;
    bool select_row;
    const char* press;  // nullptr: Esc
    bool closed;
    std::vector<std::int32_t> weapons;
  };
  // OK needs a selected row: without one the chooser stays open and returns nothing although
  // weapon 2 is ticked. With a row it closes even if nothing is ticked. Cancel and Esc close it
  // and drop the ticks.
  const std::vector<Case> cases = {
      {"OK with a row and nothing ticked",
       {},
       true,
       TDC_Dlg_Select_Components::Button_2_Name,
       true,
       {}},
      {"OK without a row", {2}, false, TDC_Dlg_Select_Components::Button_2_Name, false, {}},
      {"Cancel", {1, 3}, true, TDC_Dlg_Select_Components::Button_1_Name, true, {}},
      {"Esc", {1, 3}, true, nullptr, true, {}},
      {"OK ascending", {4, 1, 3}, true, TDC_Dlg_Select_Components::Button_2_Name, true, {1, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDC_Dlg_Select_Components chooser(nullptr, nullptr);
    chooser.Setup(id, 1);
    ASSERT_EQ(chooser.f_options->Get_Item_Count(), 4);
    // Ticking in the order 4, 1, 3 must still give 1, 3, 4.
    for (std::int32_t n : c.ticked) chooser.f_options->Set_Option_Checked(1, n, true);
    // The selected row is separate from the ticks; row 2 is not ticked in the cases that select
    // it.
    if (c.select_row) chooser.f_options->Set_Selected_Index(2);
    std::uint16_t esc = 27;
    if (c.press)
      chooser.Button_Clicked(c.press);
    else
      EXPECT_TRUE(chooser.Handle_Key_Down(esc, 0));
    EXPECT_EQ(chooser.f_kill_object, c.closed);
    EXPECT_EQ(chooser.Get_Checked_Weapons(), c.weapons);
  }
  TDC_Dlg_Select_Components chooser(nullptr, nullptr);
  chooser.Setup(id, 1);
  chooser.f_options->Set_Option_Checked(1, 2, true);
  chooser.f_options->Set_Selected_Index(2);
  // Deletion takes two steps: the id is queued first, and the piece goes when the queue is
  // emptied.
  Combat_Draw_Object_List->Queue_Delete(id);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  // OK is still accepted, but the weapons come back empty although 2 was ticked, because the piece
  // no longer exists.
  chooser.Button_Clicked(TDC_Dlg_Select_Components::Button_2_Name);
  EXPECT_TRUE(chooser.f_ok);
  EXPECT_TRUE(chooser.Get_Checked_Weapons().empty()) << "the piece has gone";
  // Drawing is what clears the rows of a lost piece, so the count is read after it.
  chooser.Draw_Control();
  EXPECT_EQ(chooser.f_options->Get_Item_Count(), 0) << "its rows with it";
  // Row 2 has gone by now, so a click on it must open no report.
  chooser.Weapon_Right_Clicked(2);
  EXPECT_EQ(chooser.f_report_frame, nullptr);
  TDC_Dlg_Select_Components none(nullptr, nullptr);
  none.Setup(999, 1);
  EXPECT_EQ(none.f_options->Get_Item_Count(), 0) << "no such piece";
}

}  // namespace

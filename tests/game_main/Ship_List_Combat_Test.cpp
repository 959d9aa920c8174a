// The sector list during a combat: several selected pieces as entries in
// list order, the rebuild on a new selection or a new first piece, the
// hovered piece of the sector view, the cells' five bars and the motion
// text, and buttons 1 and 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "game/main/DC_Main_Ship_List.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "ui/reports/DC_Report_Combatant_Top.h"

using namespace Space_Object_Test;

namespace {

// A ship piece with a name and the five value pairs the test sets.
struct TListed_Piece : TCombat_Draw_Object {
  // The owner matters to the tests: empire 2 for the first piece and empire 1 for the other two,
  // which lets an entry's Owner and the report's owning empire be checked.
  TListed_Piece(std::uint16_t owner, std::string name)
      : TCombat_Draw_Object(Combat_Piece_Kind::Ship), Name(std::move(name)) {
    Owner_Empire = owner;
  }
  void Get_Name(std::string& text) const override { text = Name; }
  float Get_Shields() const override { return Values[0]; }
  float Get_Maximum_Shields() const override { return Maxima[0]; }
  float Get_Armor() const override { return Values[1]; }
  float Get_Maximum_Armor() const override { return Maxima[1]; }
  float Get_Current_Structure() const override { return Values[2]; }
  float Get_Maximum_Structure() const override { return Maxima[2]; }
  double Get_Cargo_Used() const override { return Values[3]; }
  double Get_Cargo_Capacity() const override { return Maxima[3]; }
  double Get_Ordnance() const override { return Values[4]; }
  double Get_Ordnance_Capacity() const override { return Maxima[4]; }
  std::string Name;
  // One index is one pair of value and maximum: 0 shields, 1 armor, 2 structure, 3 cargo, 4
  // ordnance. The getters above rely on this order, and so do the arrays in the bar test. Both
  // start at zero, so a piece has no maxima until a test sets them.
  float Values[5] = {}, Maxima[5] = {};
};

// Drives the list control without a device or parent: a test changes the selection in the global
// piece list, calls Draw_Control, and then reads the list's entries, its shown piece and the calls
// noted in Told. Drawing is what makes the control notice a changed selection, so a check made
// before Draw_Control would see the former state.
class Ship_List_Combat : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Current_Empire_Number = 1;
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    // Piece 1 of empire 2 and piece 2 of empire 1 have the same signature.
    for (auto [owner, name] :
         {std::pair<std::uint16_t, const char*>{2, "Alder"}, {1, "Birch"}, {1, "Cedar"}}) {
      auto piece = std::make_unique<TListed_Piece>(owner, name);
      // The raw pointer is taken before the move, because the piece list owns the piece from the
      // next statement on. It stays usable until the piece is deleted or TearDown resets that
      // list.
      pieces.push_back(piece.get());
      Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    }
    List = std::make_unique<TDC_Main_Ship_List>(nullptr, nullptr);
    List->Set_Visible(true);
    // The sign keeps the two kinds apart in one vector: a space piece is noted by its id, a ground
    // piece by the negated id. Id 0 reads the same for both.
    List->On_Combat_Piece = [this](bool space, std::int32_t piece) {
      Told.push_back(space ? piece : -piece);
    };
    List->Set_Display_Mode(7);
  }
  void TearDown() override {
    // The control goes before the piece list it reads, the reverse of the order in which SetUp
    // made them.
    List.reset();
    Combat_Draw_Object_List.reset();
    Current_Empire_Number = 0;
    TSpace_Object_Test::TearDown();
  }
  // Takes zero-based indexes into pieces, not piece ids. Everything is deselected first, so
  // Select({}) leaves nothing selected, and the order of the indexes does not affect the order of
  // the entries.
  void Select(std::initializer_list<int> which) {
    Combat_Draw_Object_List->Deselect_All();
    for (int n : which) pieces[n]->Set_Selected(true);
  }
  std::vector<std::string> Entry_Names() const {
    std::vector<std::string> names;
    // Entries count from 1 to Entry_Count inclusive, unlike pieces, which counts from 0.
    for (std::int32_t n = 1; n <= List->Entry_Count(); ++n)
      names.push_back(List->Get_Entry_Name(n));
    return names;
  }
  std::vector<TListed_Piece*> pieces;
  std::unique_ptr<TDC_Main_Ship_List> List;
  std::vector<std::int32_t> Told;
};

TEST_F(Ship_List_Combat, SelectedPiecesBecomeEntriesAndAThirdRebuildsOnce) {
  // The indexes are given back to front on purpose: Alder must still come before Cedar, which
  // shows that the entries follow the piece list. Told is emptied before drawing so that the
  // counts below leave out calls made during the setup.
  Select({2, 0});
  Told.clear();
  List->Draw_Control();
  EXPECT_EQ(List->View(), 1);
  EXPECT_EQ(Entry_Names(), (std::vector<std::string>{"Alder", "Cedar"})) << "in list order";
  EXPECT_EQ(List->Entry(1).Owner, 2);
  EXPECT_EQ(List->Entry(2).Object_Id, pieces[2]->Piece_Id);
  EXPECT_EQ(Told, (std::vector<std::int32_t>{0})) << "the orders panel gets piece 0";
  for (int frame = 0; frame < 3; ++frame) List->Draw_Control();
  EXPECT_EQ(Told.size(), 1u) << "an unchanged selection builds nothing";
  pieces[1]->Set_Selected(true);
  for (int frame = 0; frame < 3; ++frame) List->Draw_Control();
  EXPECT_EQ(Told.size(), 2u) << "a third piece rebuilds once";
  EXPECT_EQ(Entry_Names(), (std::vector<std::string>{"Alder", "Birch", "Cedar"}));
  Select({});
  List->Draw_Control();
  EXPECT_EQ(List->Entry_Count(), 0) << "nothing selected empties the list";
}

TEST_F(Ship_List_Combat, OnePieceShowsAloneAndANewFirstPieceRebuildsWithTheSameSignature) {
  Select({0});
  List->Draw_Control();
  ASSERT_EQ(List->View(), 2);
  EXPECT_EQ(List->Shown_Piece(), pieces[0]->Piece_Id);
  auto* panel = dynamic_cast<TDC_Report_CombatPiece_Space_Top*>(List->Top_Report());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->f_name, "Alder");
  EXPECT_TRUE(panel->f_open_through_main_screen);
  EXPECT_TRUE(panel->f_full_view);
  const std::int64_t before = Combat_Draw_Object_List->Get_Selection_Signature();
  Select({1});
  // This is a precondition of the test, not its result. With equal signatures, a rebuild that
  // compared signatures alone would miss the change from Alder to Birch, so the control has to
  // compare the first piece too.
  ASSERT_EQ(Combat_Draw_Object_List->Get_Selection_Signature(), before);
  List->Draw_Control();
  EXPECT_EQ(List->Shown_Piece(), pieces[1]->Piece_Id) << "the first piece changed";
  EXPECT_EQ(Told.back(), pieces[1]->Piece_Id);
  List->Set_Display_Mode(10);
  Select({2});
  List->Draw_Control();
  EXPECT_NE(dynamic_cast<TDC_Report_CombatPiece_Ground_Top*>(List->Top_Report()), nullptr);
  EXPECT_EQ(Told.back(), -pieces[2]->Piece_Id) << "told as a ground piece";
}

TEST_F(Ship_List_Combat, AnEntrysRightClickShowsItsPieceAloneAndSelectsItOnly) {
  Select({0, 1, 2});
  List->Draw_Control();
  // Entry 2 is Birch, pieces[1], as all three pieces are listed in order. The click itself narrows
  // the selection to that piece, which is why the next frames may rebuild once, but not on every
  // frame.
  List->Entry_Clicked(2, 1);
  EXPECT_EQ(List->Shown_Piece(), pieces[1]->Piece_Id);
  EXPECT_FALSE(pieces[0]->Selected);
  EXPECT_TRUE(pieces[1]->Selected);
  const std::size_t told = Told.size();
  for (int frame = 0; frame < 3; ++frame) List->Draw_Control();
  EXPECT_EQ(List->Shown_Piece(), pieces[1]->Piece_Id);
  EXPECT_LE(Told.size(), told + 1) << "settles after one rebuild";
}

TEST_F(Ship_List_Combat, TheCellsBarsLightTheSegmentsOfEachValueAndTheTextJoinsHeadingAndSpeed) {
  Select({0, 1});
  List->Draw_Control();
  TListed_Piece& piece = *pieces[0];
  const float values[5] = {5, 0, 30, 7, 12}, maxima[5] = {10, 0, 40, 70, 6};
  for (int n = 0; n < 5; ++n) {
    piece.Values[n] = values[n];
    piece.Maxima[n] = maxima[n];
  }
  // Armor is left at 0 of 0 and ordnance at 12 of 6 to cover a missing maximum and a value above
  // its maximum. The bars carry the raw numbers; the limit is applied later, by
  // Ship_List_Bar_Fill.
  const std::vector<TShip_List_Bar> bars = List->Cell_Bars(List->Entry(1));
  const std::vector<TShip_List_Bar> expected = {
      {25, 5, 5, 10}, {31, 6, 0, 0}, {37, 1, 30, 40}, {43, 2, 7, 70}, {49, 3, 12, 6}};
  EXPECT_EQ(bars, expected);
  struct Lit {
    std::int32_t row, segments;
  };
  // Round(24 / maximum x value + 0.999), all of them without a maximum,
  // never more than 24.
  for (const Lit& lit : {Lit{25, 13}, Lit{31, 24}, Lit{37, 19}, Lit{43, 3}, Lit{49, 24}}) {
    const auto bar = std::find_if(bars.begin(), bars.end(),
                                  [&lit](const TShip_List_Bar& b) { return b.Row == lit.row; });
    ASSERT_NE(bar, bars.end());
    EXPECT_EQ(Ship_List_Bar_Fill(bar->Value, bar->Maximum), lit.segments) << lit.row;
  }
  std::string heading, speed;
  piece.Get_Heading_Text(heading);
  piece.Get_Speed_Text(speed);
  EXPECT_EQ(List->Cell_Motion_Text(List->Entry(1)), heading + " " + speed);
  // Deletion takes two steps, queueing and then deleting. The entry outlives its piece, so
  // Cell_Bars must cope with an id that no longer finds one. The reference piece is dangling after
  // the second call and must not be used again.
  Combat_Draw_Object_List->Queue_Delete(piece.Piece_Id);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  EXPECT_TRUE(List->Cell_Bars(List->Entry(1)).empty()) << "a gone piece draws no bars";
}

TEST_F(Ship_List_Combat, ButtonOneAsksForTheCombatOptionsAndFiveForTheShownPiecesReport) {
  std::vector<bool> options;
  std::vector<TReport_Request> reports;
  List->On_Combat_Options = [&options](bool space) { options.push_back(space); };
  List->On_Launch_Report = [&reports](const TReport_Request& r) { reports.push_back(r); };
  // Pressed before the first draw with a selection, when no piece is shown, the button must send
  // no request at all.
  List->Press_Button(5);
  EXPECT_TRUE(reports.empty()) << "no piece shown";
  Select({2});
  List->Draw_Control();
  ASSERT_TRUE(List->Is_Button_Enabled(1));
  List->Press_Button(1);
  List->Press_Button(5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Report_Kind, 33);
  EXPECT_EQ(reports[0].Object_Id, pieces[2]->Piece_Id);
  EXPECT_EQ(reports[0].Owning_Empire, 1);
  EXPECT_EQ(reports[0].Viewing_Empire, 1);
  List->Set_Display_Mode(11);
  List->Press_Button(1);
  EXPECT_EQ(options, (std::vector<bool>{true, false})) << "space in mode 7, ground in mode 11";
}

TEST_F(Ship_List_Combat, TheSectorViewShowsTheHoveredPiece) {
  Render_Test_Framework framework(320, 240);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  // Locals are destroyed in reverse order, so this guard frees the display object before the
  // framework it was created from, even when a failed ASSERT leaves the test early.
  struct TFree_Display {
    ~TFree_Display() { Display_Object.reset(); }
  } free_display;
  List->Set_Display_Mode(3);
  Select({0, 1});
  // The hovered piece is deliberately one outside the selection, so showing it cannot be mistaken
  // for showing a selected piece. Setting the id back to 0 means that nothing is hovered.
  Display_Object->f_hover_space_piece = pieces[2]->Piece_Id;
  List->Draw_Control();
  EXPECT_EQ(List->Shown_Piece(), pieces[2]->Piece_Id);
  ASSERT_NE(dynamic_cast<TDC_Report_CombatPiece_Space_Top*>(List->Top_Report()), nullptr);
  EXPECT_FALSE(List->Top_Report()->f_full_view) << "full view only in the combat modes";
  EXPECT_TRUE(pieces[0]->Selected) << "hovering keeps the selection";
  Display_Object->f_hover_space_piece = 0;
  List->Draw_Control();
  EXPECT_EQ(List->View(), 1) << "back to the selection";
  const std::vector<std::int32_t> told = Told;
  for (int frame = 0; frame < 3; ++frame) List->Draw_Control();
  EXPECT_EQ(Told, told) << "once";
}

}  // namespace

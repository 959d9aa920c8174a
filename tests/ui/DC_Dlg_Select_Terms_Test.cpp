// The package, treaty elements and alliance rules pick-lists without a
// display, on a small real game: what a package takes and offers, how the
// terms' choices are stored, the checks that keep a dialog open, and that
// every one of them edits a copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Elements.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Package.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Rules.h"

namespace {

using TPackage_Dialog = TDC_Dlg_Select_Package;

// Opens the diplomacy pick-lists with null display arguments and works them through their lists,
// buttons and keys. A dialog receives a package, treaty or rule set in Setup, changes its own copy
// and hands it out through a getter, while its result says whether it is still open, accepted or
// cancelled. For packages the path is: choose an item type, load the specific rows, set an amount,
// then press an action button. The package helpers below follow that order.
class Pick_Lists_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    // Empire 2 is the other party in the package and treaty dialogs of these tests, so the
    // player's empire is given contact with it first.
    Empire_List->Get_Empire(1)->Get_Political_Status().Set_Contact(Political_Target_Empire, 2);
    // The option lives in the global game options, and one test switches it off, so it is set here
    // and again after each test.
    Game_Options->Tech_Areas_In_Packages = true;
  }
  void TearDown() override { Game_Options->Tech_Areas_In_Packages = true; }

  // With own_items true the dialog lists what empire 1 can give; with false it lists what can be
  // asked of the other side.
  static std::unique_ptr<TPackage_Dialog> Package_Dialog(bool own_items,
                                                         const TMessage_Package& package = {}) {
    auto dialog = std::make_unique<TPackage_Dialog>(nullptr, nullptr);
    dialog->Setup(1, 1, package, own_items, 2, 1);
    return dialog;
  }
  static void Select_Type(TPackage_Dialog& dialog, std::int32_t type) {
    // The helper loads the specific rows itself after setting the type, so that they belong to the
    // new type before a test reads them.
    dialog.Item_Types_List().Set_Selected_Value(type);
    dialog.Load_Specific_Items();
  }
  // The specific rows' ids in list order.
  static std::vector<std::int32_t> Offered_Ids(TPackage_Dialog& dialog) {
    std::vector<std::int32_t> ids;
    TDC_Selection_List& list = dialog.Specific_Items_List();
    // Rows count from 1, and each key holds the id as text.
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      ids.push_back(std::stoi(list.Get_Item_Key(n)));
    return ids;
  }
  // Selects the row of the id with the amount and adds it.
  static void Add(TPackage_Dialog& dialog, std::int32_t id, std::int32_t amount = 0) {
    TDC_Selection_List& list = dialog.Specific_Items_List();
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n) {
      if (std::stoi(list.Get_Item_Key(n)) != id) continue;
      // The amount is stored under the row's number, but the selection goes by the row's value, so
      // the two lines use different keys for the same row. Both have to be set before action 1,
      // which adds the selected row.
      list.f_amounts[std::size_t(n)] = amount;
      list.Set_Selected_Value(list.f_values[std::size_t(n)]);
      dialog.Action_Button_Clicked(1);
      return;
    }
    // Reached only when no row matched. The failure is recorded and the test goes on, with the
    // package unchanged.
    ADD_FAILURE() << "no row for " << id;
  }
};

// Resources of one kind are summed into one element, while planets are added as separate elements
// even when they are the same. After two resources and the same planet twice the count is
// therefore 4.
TEST_F(Pick_Lists_Game, PackageSumsResourcesAtTheCapAndListsAPlanetTwice) {
  auto dialog = Package_Dialog(true);
  Select_Type(*dialog, Package_Item::Resource);
  EXPECT_EQ(Offered_Ids(*dialog), (std::vector<std::int32_t>{1, 2, 3}));
  Add(*dialog, 2, 1500000000);
  Add(*dialog, 2, 400000000);
  ASSERT_EQ(dialog->Get_Package().Count(), 1);
  EXPECT_EQ(dialog->Get_Package().Get_Item_Amount(1), 1900000000);
  // 1900000000 and 300000000 would make 2200000000, more than a signed 32-bit number can hold, so
  // the sum has to be limited without overflowing on the way.
  Add(*dialog, 2, 300000000);
  EXPECT_EQ(dialog->Get_Package().Get_Item_Amount(1), 2000000000) << "held at the cap";
  Add(*dialog, 3);
  EXPECT_EQ(dialog->Get_Package().Get_Item_Amount(2), 1) << "no amount counts as one";

  Select_Type(*dialog, Package_Item::Planet);
  const std::vector<std::int32_t> planets = Offered_Ids(*dialog);
  ASSERT_FALSE(planets.empty());
  EXPECT_NE(planets.front(), Package_Item::Any) << "giving own things offers no any-N row";
  Add(*dialog, planets.front());
  Add(*dialog, planets.front());
  EXPECT_EQ(dialog->Get_Package().Count(), 4);
  EXPECT_EQ(dialog->Package_List().Get_Item_Count(), 4) << "the planet is listed twice";

  // Removing takes the whole element, whatever its amount.
  dialog->Package_List().Set_Selected_Value(1);
  // The list row's key holds the element's index in the package, since row order and package order
  // need not agree. The kind is read before the removal, while that index still means the same
  // element, and serves only the failure message.
  const int removed = std::stoi(dialog->Package_List().Get_Value_Key(1));
  const std::uint8_t kind = dialog->Get_Package().Get_Item_Kind(removed);
  dialog->Action_Button_Clicked(2);
  EXPECT_EQ(dialog->Get_Package().Count(), 3) << int(kind);
  // Action 3 empties the package and its list together.
  dialog->Action_Button_Clicked(3);
  EXPECT_EQ(dialog->Get_Package().Count(), 0);
  EXPECT_EQ(dialog->Package_List().Get_Item_Count(), 0);
}

// An any-N request is stored under a count kind of its own, not as an item with an id. Two such
// requests for one kind are merged, so 3 and 2 become a single element with amount 5.
TEST_F(Pick_Lists_Game, AskedItemsOfferAnAnyRowOnlyWhereTheKindTakesOne) {
  struct TCase {
    std::int32_t Type;
    bool Any_First;
    std::uint8_t Count_Kind;
  };
  const TCase cases[] = {{1, false, 0},
                         {2, true, Package_Item::Planet_Count},
                         {3, false, 0},
                         {4, true, Package_Item::Tech_Area_Count},
                         {5, true, Package_Item::Ship_Count},
                         {6, true, Package_Item::System_Map_Count},
                         {8, true, Package_Item::Contact_Count}};
  for (const TCase& c : cases) {
    auto dialog = Package_Dialog(false);
    Select_Type(*dialog, c.Type);
    const std::vector<std::int32_t> ids = Offered_Ids(*dialog);
    // An empty list counts as having no any row, so the test does not depend on the game offering
    // something of each kind.
    EXPECT_EQ(!ids.empty() && ids.front() == Package_Item::Any, c.Any_First) << c.Type;
    if (!c.Any_First) continue;
    Add(*dialog, Package_Item::Any, 3);
    Add(*dialog, Package_Item::Any, 2);
    ASSERT_EQ(dialog->Get_Package().Count(), 1) << c.Type;
    EXPECT_EQ(dialog->Get_Package().Get_Item_Kind(1), c.Count_Kind) << c.Type;
    EXPECT_EQ(dialog->Get_Package().Get_Item_Amount(1), 5) << c.Type;
    EXPECT_TRUE(dialog->Get_Package().Has_Count_Items());
  }
}

// The offered types are read from the game options at the time of the call. Switching the option
// off drops type 4 and leaves the others in order, so a dialog built afterwards lists six types.
TEST_F(Pick_Lists_Game, TechAreasAreOfferedOnlyWhileTheGameTradesThem) {
  EXPECT_EQ(TPackage_Dialog::Offered_Item_Types(),
            (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 8}));
  Game_Options->Tech_Areas_In_Packages = false;
  EXPECT_EQ(TPackage_Dialog::Offered_Item_Types(), (std::vector<std::int32_t>{1, 2, 3, 5, 6, 8}));
  auto dialog = Package_Dialog(true);
  EXPECT_EQ(dialog->Item_Types_List().Get_Item_Count(), 6);
}

TEST_F(Pick_Lists_Game, EscapeCancelsEveryPickListAndLeavesTheCallersCopy) {
  TMessage_Package package;
  package.Add_Item("Stores", Package_Item::Resource, 1, 10);
  const TMessage_Package before = package;
  auto dialog = Package_Dialog(true, package);
  // The dialog's package is emptied first, so the caller's package would differ if both were the
  // same object.
  dialog->Action_Button_Clicked(3);
  // 27 is the key code of Escape.
  std::uint16_t key = 27;
  EXPECT_TRUE(dialog->Handle_Key_Down(key, 0));
  EXPECT_EQ(dialog->Result(), TPackage_Dialog::Result_Cancelled);
  EXPECT_EQ(package, before);

  TTreaty_Elements treaty;
  treaty.Set_Name("Old Terms");
  treaty.Set_Element(2, true, 1);
  const TTreaty_Elements treaty_before = treaty;
  TDC_Dlg_Select_Elements elements(nullptr, nullptr);
  // The third argument marks a new treaty. The terms passed in have no parties set, and the dialog
  // fills them in from the two empires in its own copy.
  elements.Setup(1, 1, true, treaty, 2, 1);
  elements.Name_Edit().Set_Text("New Terms");
  EXPECT_TRUE(elements.Handle_Key_Down(key, 0));
  EXPECT_EQ(elements.Result(), TDC_Dlg_Select_Terms::Result_Cancelled);
  EXPECT_EQ(treaty, treaty_before);
  EXPECT_EQ(elements.Get_Elements().Party_2.Id, 2) << "a new treaty is drawn up with both parties";
}

// Sets the term's row and choice states in the dialog's list.
void Set_Term(TDC_Dlg_Select_Terms& dialog, std::int32_t term, bool on, std::int32_t choice) {
  for (auto& record : dialog.Terms_List().f_records) {
    // The list holds the records of all terms in one sequence, so those of other terms are passed
    // over.
    if (record.Group_Key != term) continue;
    // Option key 0 is the term's own row and carries its on or off state; positive keys are its
    // choices. At most the matching choice is set, and since no positive key equals 0, a choice of
    // 0 clears them all.
    if (record.Option_Key == 0) record.State = on ? 1 : 0;
    if (record.Option_Key > 0) record.State = record.Option_Key == choice ? 1 : 0;
  }
}

TEST_F(Pick_Lists_Game, ElementsStoreTheirChoicesAndANameOfSpacesIsRefused) {
  TTreaty_Elements treaty;
  // The numbers form two pairs, so the second party is {1, 2}, which the last check looks for
  // again.
  treaty.Set_Parties(1, 1, 1, 2);
  treaty.Set_Element(4, true, 2);
  treaty.Set_Element(7, true, 3);
  TDC_Dlg_Select_Elements dialog(nullptr, nullptr);
  dialog.Setup(1, 1, false, treaty, 2, 1);
  EXPECT_EQ(dialog.Chosen_Value(4), 2) << "the stored choice is selected";
  EXPECT_EQ(dialog.Chosen_Value(1), Treaty_Element_Default_Value(1))
      << "an off element shows its default";
  // Three different cases are prepared here: term 4 is off although a choice is set, term 9 is
  // switched on with choice 2, and term 7 is on with no choice at all.
  Set_Term(dialog, 4, false, 3);  // switched off with a choice
  Set_Term(dialog, 9, true, 2);
  Set_Term(dialog, 7, true, 0);  // no choice: kept as it was

  dialog.Name_Edit().Set_Text("   ");
  // Button 2 accepts. A name made only of spaces keeps the dialog open and puts up a message box
  // instead.
  dialog.Button_Clicked("TDC_Dlg_Select_Elements.Button 2");
  EXPECT_EQ(dialog.Result(), TDC_Dlg_Select_Terms::Result_Open);
  ASSERT_NE(dialog.Message_Box(), nullptr);
  // The message is closed by its name, after which the same dialog can be accepted with a better
  // name.
  dialog.Kill_Child_Control(TDC_Dlg_Select_Terms::Message_Name);
  EXPECT_EQ(dialog.Message_Box(), nullptr);
  EXPECT_TRUE(dialog.Terms_List().Group_Is_Checked(9)) << "the choices stay as they were";

  dialog.Name_Chosen(true, "Pact of Seas");
  EXPECT_EQ(dialog.Name_Edit().f_text, "Pact of Seas") << "an accepted name replaces the text";
  dialog.Name_Chosen(false, std::string());
  EXPECT_EQ(dialog.Name_Edit().f_text, "Pact of Seas") << "a cancelled list leaves it";
  dialog.Name_Edit().Set_Text("  Accord of Rivers ");
  dialog.Button_Clicked("TDC_Dlg_Select_Elements.Button 2");
  ASSERT_EQ(dialog.Result(), TDC_Dlg_Select_Terms::Result_Accepted);
  const TTreaty_Elements& made = dialog.Get_Elements();
  // The spaces around the name are kept as typed; only a name with nothing else in it is refused.
  EXPECT_EQ(made.Name, "  Accord of Rivers ");
  EXPECT_EQ(made.Get_Element(4), 0);
  // The 3 chosen for term 4 is dropped because the term is off, and reading its value then gives
  // the default.
  EXPECT_EQ(made.Get_Element_Value(4), Treaty_Element_Default_Value(4)) << "stored off with 0";
  EXPECT_EQ(made.Get_Element(9), 1);
  EXPECT_EQ(made.Get_Element_Value(9), 2);
  EXPECT_EQ(made.Get_Element(7), 1);
  // Term 7 had no choice selected, so the 3 from the treaty passed in is still there.
  EXPECT_EQ(made.Get_Element_Value(7), 3);
  EXPECT_EQ(made.Party_2, (TParty{1, 2})) << "a changed treaty keeps its parties";
}

TEST_F(Pick_Lists_Game, RulesWithAnUnlistedLogoWaitForOneToBeChosen) {
  TDC_Dlg_Select_Rules dialog(nullptr, nullptr);
  // The test picks the second logo further down, so the list has to be filled from the shipped
  // files.
  ASSERT_GE(dialog.Logo_Files().size(), 10u) << "the shipped alliance logo sheets";
  TAlliance_Rules rules;
  rules.Set_Name("Compact");
  rules.Set_Flag_Picture("no_such_allianceflag_set.bmp");
  rules.Set_Rule(3, true, 2);
  dialog.Setup(rules);
  // A logo name that matches no file leaves nothing selected, which shows as value 0.
  EXPECT_EQ(dialog.Logo_List().Get_Selected_Value(), 0);
  Set_Term(dialog, 13, true, 2);
  // Accepting without a logo is refused with a message, although a name and the rules are given.
  dialog.Button_Clicked("TDC_Dlg_Select_Rules.Button 2");
  EXPECT_EQ(dialog.Result(), TDC_Dlg_Select_Terms::Result_Open);
  ASSERT_NE(dialog.Message_Box(), nullptr);
  dialog.Kill_Child_Control(TDC_Dlg_Select_Terms::Message_Name);

  // List rows count from 1 and the vector of files from 0, so row 2 is entry 1 there.
  dialog.Logo_List().Set_Selected_Index(2, false);
  dialog.Button_Clicked("TDC_Dlg_Select_Rules.Button 2");
  ASSERT_EQ(dialog.Result(), TDC_Dlg_Select_Terms::Result_Accepted);
  EXPECT_EQ(dialog.Get_Rules().Flag_Picture,
            Lower_Case_Text(Extract_File_Name(dialog.Logo_Files()[1])));
  // The ending is 21 characters long, so finding it at size - 21 means that the name ends with it.
  EXPECT_EQ(dialog.Get_Rules().Flag_Picture.rfind("_allianceflag_set.bmp"),
            dialog.Get_Rules().Flag_Picture.size() - 21)
      << "the listed file's name without its folder";
  EXPECT_EQ(dialog.Get_Rules().Get_Rule(13), 1);
  EXPECT_EQ(dialog.Get_Rules().Get_Rule_Value(13), 2);
  // Rule 3 was not touched in the dialog and keeps the value it came with.
  EXPECT_EQ(dialog.Get_Rules().Get_Rule_Value(3), 2);

  // A listed logo, named in another letter case, is found again.
  TDC_Dlg_Select_Rules again(nullptr, nullptr);
  TAlliance_Rules named = dialog.Get_Rules();
  // One extra letter in front is enough to miss the logo, so the whole name is compared and not
  // just its ending.
  named.Set_Flag_Picture("X" + named.Flag_Picture);
  again.Setup(named);
  EXPECT_EQ(again.Logo_List().Get_Selected_Value(), 0);
  named.Set_Flag_Picture(Upper_Case_Text(dialog.Get_Rules().Flag_Picture));
  TDC_Dlg_Select_Rules third(nullptr, nullptr);
  third.Setup(named);
  EXPECT_EQ(third.Logo_List().Get_Selected_Value(), 2);
}

}  // namespace

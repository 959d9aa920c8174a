// The design editor and its size and name choosers without a display, on a
// small real game: upgrade names, a drag sequence over the layers of a
// hull's layout (Shift placing, Shift emptying, a refused slot, swapping),
// a new hull emptying the design, the mounts list's no-mount row, the
// warnings and OK refusals, the statistics, the automatic completion
// through the shipped script and through a failing one, the editor's own
// copy of its layout, file names from empire files kept inside the game,
// and the choosers' lists, results and Escape.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Vehicle_Size.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/toolkit/Drag_Holder.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Name.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

using TEditor = TDC_Dlg_Design_Create;

// Expected texts are read from the loaded strings by entry number, so a reworded string leaves the
// checks valid as long as its entry keeps its number.
std::string Editor_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Design_Create, entry);
}

// Each test starts a new small game as empire 1 with the same tech level in every area. The
// editors are built with null for both constructor arguments, and the helpers act through the
// editor's own row, mouse and button handlers. Slots, rows and layers count from 1, which leaves 0
// free to mean none.
class Design_Editor_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest pass over the test body, so no test runs against a
    // game that was not built.
    ASSERT_TRUE(New_Shipped_Game(23, 2, 1));
    Current_Empire_Number = 1;
    TEmpire& empire = Empire();
    // The levels are set before an editor opens, because the hulls, components and mounts it
    // offers depend on research.
    for (int area = 1; area <= Tech_Area_Count; ++area)
      empire.Get_Research().Set_Tech_Level(area, 3, empire.Get_Race());
    // A leftover filter would hide components from Row_For, and the setting decides the layer the
    // editor starts on.
    Options().Design_Filter_Text.clear();
    Options().Design_Create_Setting = 1;
  }
  // The held part lives outside the editor, behind free functions. A test that ends with a part in
  // hand, or stops early at a failed ASSERT, would otherwise hand it to the next test, whose first
  // click on the components list would then put a part down instead of picking one up.
  void TearDown() override {
    std::int32_t id = 0;
    std::int16_t value = 0;
    if (Is_Dragging_Item()) Take_Drag_Item(id, value);
  }
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Options& Options() { return Empire().Get_Options(); }
  // The researched ship hull whose layout offers the most slots.
  static std::uint16_t Roomy_Hull() {
    // Opens a throwaway editor for each researched hull, because the slot count is read from the
    // layout the editor has loaded. The two lists run in parallel: entry n of levels belongs to
    // entry n of ids.
    TLongintList ids, levels;
    Empire().Get_Research().Get_Available_Vehicle_Sizes(ids, levels, 1, true);
    std::uint16_t best = 0;
    std::size_t most = 0;
    for (std::int32_t n = 1; n <= ids.Count(); ++n) {
      TEditor probe(nullptr, nullptr);
      probe.Setup_New_Design(1, std::uint16_t(ids.Get_Item(n)), std::uint16_t(levels.Get_Item(n)));
      // A hull without a layout is passed over. The strict comparison keeps the first of equals:
      // with 8, 12 and 12 slots the second hull wins. If no hull has a layout, 0 comes back, which
      // callers can test for.
      if (probe.Layout() && probe.Layout()->Slot_Count > most) {
        most = probe.Layout()->Slot_Count;
        best = std::uint16_t(ids.Get_Item(n));
      }
    }
    return best;
  }
  // The hull is opened at the level the empire has researched, so the design matches what the
  // player would get.
  static void Open_New(TEditor& editor, std::uint16_t hull) {
    editor.Setup_New_Design(1, hull,
                            std::uint16_t(Empire().Get_Research().Get_Vehicle_Size_Level(hull)));
  }
  // The slots of a slot type in layout order.
  static std::vector<int> Slots_Of(const TEditor& editor, std::uint8_t type) {
    // Collects the 1-based slot numbers that Click_Slot and On expect, not positions in this
    // vector.
    std::vector<int> slots;
    for (int n = 1; n <= editor.Layout()->Slot_Count; ++n)
      if (editor.Layout()->Get_Slot(n).Slot_Type == type) slots.push_back(n);
    return slots;
  }
  // The components-list row of the first researched component that may sit
  // in slots of the type and, when asked, not in slots of the other.
  static std::int32_t Row_For(TEditor& editor, std::uint8_t type, std::uint8_t refused = 0) {
    // A list row and a component row are different numbers: the list's key, a number kept as text,
    // leads to the component. The key is also what is returned, ready for Component_Row and
    // Component_Row_Clicked. With type 3 and refused 1, a part that fits both slot types is
    // skipped; a refused of 0 excludes nothing.
    for (std::int32_t row = 1; row <= editor.Components_List().Get_Item_Count(); ++row) {
      const TComponent_For_Use* item =
          editor.Component_Row(std::stoi(editor.Components_List().Get_Item_Key(row)));
      const TShip_Component* component = Get_Component(item->Component_Id);
      if (component->Allows_Slot_Type(type) && (!refused || !component->Allows_Slot_Type(refused)))
        return std::stoi(editor.Components_List().Get_Item_Key(row));
    }
    return 0;
  }
  static void Click_Slot(TEditor& editor, int slot, std::uint8_t shift = 0,
                         std::uint8_t button = TEditor::Left_Button) {
    // Builds the window position of the slot from the editor's corner, the layout's offset in it
    // and the slot's place in the layout, then goes 20 pixels inward so the click does not land on
    // the edge. A slot at X 40 is hit at Layout_Left + 60 from the editor's left side.
    const TInventory_Slot s = editor.Layout()->Get_Slot(slot);
    editor.Handle_Mouse_Down(button, shift, editor.f_left + TEditor::Layout_Left + s.X + 20,
                             editor.f_top + TEditor::Layout_Top + s.Y + 20);
  }
  // The component id on the slot of the layer, 0 when empty.
  static std::int32_t On(TEditor& editor, int slot, std::uint8_t layer) {
    // Find_Component also reports an index, which is of no use here; a null record means that
    // nothing sits on that slot and layer.
    std::int32_t index = 0;
    const TVehicle_Comp_Rec* record = editor.Get_Design().Find_Component(slot, layer, index);
    return record ? record->Component_Id : 0;
  }
  // The dragging flag decides, not the id, so an id left over from an earlier drag does not count
  // as a held part.
  static std::int32_t Held() {
    std::int32_t id = 0;
    std::int16_t value = 0;
    Get_Drag_Item(id, value);
    return Is_Dragging_Item() ? id : 0;
  }
  // Closing a child window only marks it. This runs the owner's removal pass, after which the
  // tests look at the child's effect on the editor, so it has to follow each accepted chooser or
  // dismissed message.
  static void Close_Child(TDisplay_Class& owner) { owner.m_Kill_Any_Dead_Controls(); }
};

TEST_F(Design_Editor_Game, AnUpgradeNameTakesTheNextNumeral) {
  struct Case {
    const char* name;
    const char* upgraded;
  };
  // A last word that is a Roman numeral up to XXX is raised by one, in either case of letters, and
  // written in capitals. XXX is 30, so its successor appears as the digits 31. Digits and
  // malformed numerals such as IIII count as part of the name and get II appended, and so does a
  // name that is nothing but a numeral. Runs of blanks shrink to one.
  const Case cases[] = {{"Lancer", "Lancer II"},       {"Lancer II", "Lancer III"},
                        {"Lancer XXX", "Lancer 31"},   {"  Long Lancer   I  ", "Long Lancer II"},
                        {"Lancer iv", "Lancer V"},     {"III", "III II"},
                        {"Lancer 31", "Lancer 31 II"}, {"Lancer IIII", "Lancer IIII II"}};
  for (const Case& c : cases) EXPECT_EQ(Upgraded_Design_Name(c.name), c.upgraded) << c.name;
}

// One long sequence in which each step starts from what the previous one left in the slots and in
// the hand, so a step cannot be moved or dropped without changing the expectations after it.
TEST_F(Design_Editor_Game, ADragSequenceOverTheLayersPlacesEmptiesRefusesAndSwaps) {
  const std::uint16_t hull = Roomy_Hull();
  ASSERT_NE(hull, 0);
  TEditor editor(nullptr, nullptr);
  Open_New(editor, hull);
  const std::vector<int> internal = Slots_Of(editor, 3), outer = Slots_Of(editor, 1);
  ASSERT_GE(internal.size(), 3u);
  ASSERT_GE(outer.size(), 1u);
  // The two parts exclude each other: the first fits type 3 but not type 1, the second the
  // reverse. This makes the later refusals certain, whatever the shipped components allow.
  const std::int32_t inner_row = Row_For(editor, 3, 1), outer_row = Row_For(editor, 1, 3);
  ASSERT_NE(inner_row, 0);
  ASSERT_NE(outer_row, 0);
  const std::int32_t inner = editor.Component_Row(inner_row)->Component_Id;
  const std::int32_t gun = editor.Component_Row(outer_row)->Component_Id;

  editor.Component_Row_Clicked(inner_row);
  EXPECT_EQ(Held(), inner);
  EXPECT_EQ(editor.Last_Sound(), TEditor::Pick_Sound);
  // While a part is held, the controls that could change the mount or the hull are locked; they
  // must come back once the hand is empty.
  EXPECT_FALSE(editor.Mounts_List().f_enabled);
  EXPECT_FALSE(editor.Panel_Button(TEditor::Size_Button)->f_enabled);
  // Three placements from a single pick: without Shift the first click would have emptied the
  // hand.
  for (std::size_t k = 0; k < 3; ++k) Click_Slot(editor, internal[k], TEditor::Shift_Down);
  EXPECT_EQ(Held(), inner) << "Shift keeps the part held";
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(On(editor, internal[k], 1), inner) << k;
  EXPECT_EQ(editor.Last_Sound(), TEditor::Place_Sound);

  Click_Slot(editor, outer[0]);
  EXPECT_EQ(editor.Last_Sound(), TEditor::Refuse_Sound);
  EXPECT_EQ(Held(), inner) << "a refused slot leaves the part held";
  EXPECT_EQ(On(editor, outer[0], 1), 0);

  // This slot already holds the same part as the hand. Shift takes it out instead of swapping, so
  // two of the three parts remain on layer 1.
  Click_Slot(editor, internal[1], TEditor::Shift_Down);
  EXPECT_EQ(On(editor, internal[1], 1), 0) << "Shift empties a filled slot";
  EXPECT_EQ(Held(), inner);
  EXPECT_EQ(editor.Last_Sound(), TEditor::Pick_Sound);

  // The same call that picks a part up puts it down when the hand is full. The later steps use it
  // in this way to empty the hand before the next pick.
  editor.Component_Row_Clicked(inner_row);
  EXPECT_EQ(Held(), 0) << "a click on the list puts the part down";
  EXPECT_TRUE(editor.Panel_Button(TEditor::Size_Button)->f_enabled);
  EXPECT_TRUE(editor.Mounts_List().f_enabled);

  // Layer buttons are numbered in sequence, so the first plus one stands for layer 2. The steps
  // below read layer 2 and would mean nothing if the switch had failed.
  editor.Set_Panel_Button_Checked(TEditor::Layer_Button_1, false);
  editor.Set_Panel_Button_Checked(TEditor::Layer_Button_1 + 1, true);
  ASSERT_EQ(editor.Current_Layer(), 2);
  editor.Component_Row_Clicked(outer_row);
  Click_Slot(editor, outer[0]);
  EXPECT_EQ(On(editor, outer[0], 2), gun);
  EXPECT_EQ(On(editor, outer[0], 1), 0) << "each layer holds its own part";
  EXPECT_EQ(Held(), 0);

  editor.Component_Row_Clicked(inner_row);
  // The slot is now filled, yet the slot type still decides: a part that does not fit causes no
  // swap, and both parts stay where they were.
  Click_Slot(editor, outer[0]);
  EXPECT_EQ(On(editor, outer[0], 2), gun) << "the refused part leaves the slot's part in place";
  EXPECT_EQ(Held(), inner);
  editor.Component_Row_Clicked(inner_row);

  // A swap: the held part goes in, the slot's part comes out, and back.
  editor.Component_Row_Clicked(Row_For(editor, 1));
  // The id is noted while the part is still in the hand, for the first click moves it into the
  // slot and brings the gun out. The second click reverses this, which shows that a swap loses
  // neither part.
  const std::int32_t other = Held();
  Click_Slot(editor, outer[0]);
  EXPECT_EQ(On(editor, outer[0], 2), other);
  EXPECT_EQ(Held(), gun);
  Click_Slot(editor, outer[0]);
  EXPECT_EQ(On(editor, outer[0], 2), gun);
  EXPECT_EQ(Held(), other);
  editor.Component_Row_Clicked(inner_row);

  Click_Slot(editor, outer[0], TEditor::Shift_Down);
  EXPECT_EQ(On(editor, outer[0], 2), 0) << "Shift-click with nothing held empties";
  EXPECT_EQ(Held(), 0);
  EXPECT_TRUE(editor.Panel_Button(TEditor::Size_Button)->f_enabled);
  // Three parts went onto layer 1 and one was removed; the single part on layer 2 was removed as
  // well, so 3 - 1 + 1 - 1 = 2.
  EXPECT_EQ(editor.Get_Design().Get_Component_Count(), 2);
  EXPECT_EQ(editor.Stat_Text(6), Real_To_Grouped_Text(editor.Get_Design().Get_Space_Used()) +
                                     " / " +
                                     Real_To_Grouped_Text(editor.Get_Design().Total_Tonnage_Space));

  // Cancel discards the design but still stores the current layer, here 2, in the empire's
  // options, where the next editor finds it.
  editor.Press_Bottom_Button(TEditor::Cancel_Name);
  EXPECT_EQ(Options().Design_Create_Setting, 2) << "the layer is remembered";
}

TEST_F(Design_Editor_Game, ANewHullEmptiesTheDesignAndTheLayoutsMayChangeUnderTheEditor) {
  const std::uint16_t hull = Roomy_Hull();
  TEditor editor(nullptr, nullptr);
  Open_New(editor, hull);
  editor.Component_Row_Clicked(Row_For(editor, 3));
  Click_Slot(editor, Slots_Of(editor, 3).front());
  ASSERT_EQ(editor.Get_Design().Get_Component_Count(), 1);

  // With the global layouts gone, the slot search and the click below work on the editor's own
  // layout; a pointer into the freed data would fail here.
  Free_Inventory_Layouts();
  ASSERT_NE(editor.Layout(), nullptr) << "the editor keeps its own copy";
  editor.Component_Row_Clicked(Row_For(editor, 3));
  Click_Slot(editor, Slots_Of(editor, 3).back());
  EXPECT_EQ(editor.Get_Design().Get_Component_Count(), 2);

  editor.Panel_Button_Clicked(TEditor::Size_Button);
  TDC_Dlg_Select_Vehicle_Size* chooser = editor.Size_Chooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_FALSE(editor.Panel_Button(TEditor::Name_Button)->f_enabled);
  std::int32_t other_row = 0;
  // Walks the selection down the list and stops at the first hull that differs from the current
  // one. The loop ends with that row still selected, so the id read after it is the new hull's.
  for (std::int32_t row = 1; row <= chooser->Sizes_List().Get_Item_Count() && !other_row; ++row) {
    chooser->Sizes_List().Set_Selected_Index(row);
    if (chooser->Get_Size_Id() != hull) other_row = row;
  }
  ASSERT_NE(other_row, 0);
  const std::uint16_t new_hull = chooser->Get_Size_Id();
  chooser->Button_Clicked(TDC_Dlg_Select_Vehicle_Size::Accept_Button_Name);
  // The chooser's answer is checked only after this pass: the chooser is gone, the new hull is in
  // the design, the two parts placed on the old hull are dropped and the locked buttons are free
  // again.
  Close_Child(editor);
  EXPECT_EQ(editor.Size_Chooser(), nullptr);
  EXPECT_EQ(editor.Get_Design().Vehicle_Size_Id, new_hull);
  EXPECT_EQ(editor.Get_Design().Get_Component_Count(), 0);
  EXPECT_TRUE(editor.Panel_Button(TEditor::Name_Button)->f_enabled);
  EXPECT_NE(editor.Layout(), nullptr);
}

TEST_F(Design_Editor_Game, TheNoMountRowEndsTheListAndComesFirstWhenSorted) {
  for (bool sorted : {false, true}) {
    // The sort option is set before the editor is built, because the list is examined as it stands
    // right after opening.
    Options().Design_Flag_3 = sorted;
    TEditor editor(nullptr, nullptr);
    Open_New(editor, Roomy_Hull());
    const TDC_List& list = editor.Mounts_List();
    // With a single row the first and last places would be the same, and the two cases could not
    // be told apart.
    ASSERT_GE(list.Get_Item_Count(), 2) << "the test wants a researched mount";
    // With four rows the no-mount entry, known by its mount id 0, is expected at row 4 unsorted
    // and at row 1 sorted. Row 1 is selected in both cases, so a sorted list opens on no mount and
    // an unsorted one on a real mount.
    const std::int32_t at = sorted ? 1 : list.Get_Item_Count();
    EXPECT_EQ(editor.Mount_Row(std::stoi(list.Get_Item_Key(at)))->Mount_Id, 0) << sorted;
    EXPECT_EQ(list.Get_Selected_Index(), 1);
  }
}

TEST_F(Design_Editor_Game, TheWarningsAreTheDesignsProblemsAndOKIsRefusedWhileAnyStand) {
  TEditor editor(nullptr, nullptr);
  Open_New(editor, Roomy_Hull());
  // A new design carries the same placeholder text as its name and as its class.
  EXPECT_EQ(editor.Get_Design().Name, Editor_Text(20));
  EXPECT_EQ(editor.Get_Design().Design_Class_Name, Editor_Text(20));
  std::vector<std::string> problems;
  editor.Get_Design().Get_Problems(problems, true);
  ASSERT_FALSE(problems.empty());
  // The editor must show the design's own problems, with the same wording and order; the list
  // numbers them from 1, the vector from 0.
  EXPECT_EQ(editor.Warnings(), problems);
  ASSERT_EQ(editor.Warnings_List().Get_Item_Count(), std::int32_t(problems.size()));
  for (std::size_t n = 0; n < problems.size(); ++n)
    EXPECT_EQ(editor.Warnings_List().Get_Item_Text(std::int32_t(n + 1)), problems[n]);

  // A refused OK leaves the editor open and explains itself in a message box.
  editor.Press_Bottom_Button(TEditor::OK_Name);
  EXPECT_FALSE(editor.f_kill_object);
  ASSERT_NE(editor.f_message_box, nullptr);
  EXPECT_EQ(editor.f_message_box->f_message, Editor_Text(24));

  editor.Panel_Button_Clicked(TEditor::Name_Button);
  // This pass runs while the chooser is still open and must leave it standing, since only windows
  // marked for closing are removed.
  Close_Child(editor);
  ASSERT_NE(editor.Name_Chooser(), nullptr);
  // The blanks around the name show that the trimmed form reaches both the design and the
  // statistics.
  editor.Name_Chooser()->Edit_Box().Set_Text("  Warden  ");
  editor.Name_Chooser()->Button_Clicked(TDC_Dlg_Select_Vehicle_Name::Accept_Button_Name);
  Close_Child(editor);
  EXPECT_EQ(editor.Get_Design().Name, "Warden");
  EXPECT_EQ(editor.Stat_Text(1), "Warden");
}

TEST_F(Design_Editor_Game, OKWithARestrictedWeaponIsRefusedWhileATreatyOrTheAllianceRulesForbidIt) {
  TEditor editor(nullptr, nullptr);
  Open_New(editor, Roomy_Hull());
  editor.Get_Design().Name = "Warden";
  std::int32_t weapon_row = 0;
  for (std::int32_t row = 1; row <= std::int32_t(editor.Components_List().Get_Item_Count()); ++row)
    if (const TComponent_For_Use* item = editor.Component_Row(row);
        !weapon_row && Get_Component(item->Component_Id)->Is_Weapon() &&
        Get_Component(item->Component_Id)->Allows_Slot_Type(1))
      weapon_row = row;
  // The loop keeps the first weapon that fits slot type 1; without one, the rest of the test would
  // have nothing to forbid.
  ASSERT_NE(weapon_row, 0);
  editor.Component_Row_Clicked(weapon_row);
  Click_Slot(editor, Slots_Of(editor, 1).front());
  // The design was empty, so the weapon just placed is component 1.
  const TVehicle_Comp_Rec* weapon = editor.Get_Design().Get_Component(1);
  ASSERT_TRUE(weapon && weapon->Weapon_Properties);
  TDamage_Type* damage = Get_Damage_Type(weapon->Weapon_Properties->Damage_Type);
  ASSERT_NE(damage, nullptr);
  // The flag is set on the game's own damage type record, not on the design, and is taken back
  // before the last expectations.
  damage->Restricted_Use = true;
  // The design must be free of ordinary problems, or OK could be refused for those and the
  // refusals below would prove nothing about the treaty or the alliance.
  ASSERT_EQ(editor.Warnings(), std::vector<std::string>());

  // A treaty with empire 2, then the rules of empire 1's alliance, forbid
  // the weapon's use; then nothing does.
  TPolitical_Status& status = Empire().Get_Political_Status();
  TTreaty_Elements treaty;
  treaty.Set_Parties(1, 1, 1, 2);
  treaty.Set_Element(19, true, 3);
  status.Set_Treaty(Political_Target_Empire, 2, treaty);
  editor.Press_Bottom_Button(TEditor::OK_Name);
  EXPECT_FALSE(editor.f_kill_object);
  ASSERT_NE(editor.f_message_box, nullptr);
  EXPECT_EQ(editor.f_message_box->f_message, Editor_Text(54));
  // The old message box has to go first, so that the one examined after the next OK is surely a
  // new one.
  editor.f_message_box->Set_Kill_Object(true);
  Close_Child(editor);
  // The treaty is stored again with the element off, which leaves the alliance as the only
  // possible cause of the second refusal.
  treaty.Set_Element(19, false, 0);
  status.Set_Treaty(Political_Target_Empire, 2, treaty);

  TAlliance_Obj alliance;
  alliance.Get_Rules().Set_Rule(21, true, 1);
  alliance.Add_Member(1);
  // The rule counts only through membership: the alliance must be in the list and the empire must
  // carry its id. An id of 0 would mean no alliance.
  const int alliance_id = Alliance_List->Add_Alliance(alliance);
  ASSERT_NE(alliance_id, 0);
  Empire().Get_Politics().Alliance_Id = std::uint16_t(alliance_id);
  editor.Press_Bottom_Button(TEditor::OK_Name);
  EXPECT_FALSE(editor.f_kill_object);
  ASSERT_NE(editor.f_message_box, nullptr);
  EXPECT_EQ(editor.f_message_box->f_message, Editor_Text(55));
  editor.f_message_box->Set_Kill_Object(true);
  Close_Child(editor);
  // The empire lets go of the alliance before it is deleted, so its id does not point at an entry
  // that is gone.
  Empire().Get_Politics().Alliance_Id = 0;
  Alliance_List->Delete_Alliance(alliance_id);

  // Weapon and damage flag are the same as in the two refused attempts; only the treaty and the
  // alliance have changed, so a closing editor shows that they were the cause.
  editor.Press_Bottom_Button(TEditor::OK_Name);
  damage->Restricted_Use = false;
  EXPECT_TRUE(editor.f_kill_object) << "nothing forbids it now";
  EXPECT_EQ(editor.f_close_result, 1);
}

TEST_F(Design_Editor_Game, TheStatisticsPagesShowTheDesignsOwnFigures) {
  TEditor editor(nullptr, nullptr);
  Open_New(editor, Roomy_Hull());
  editor.Component_Row_Clicked(Row_For(editor, 3));
  Click_Slot(editor, Slots_Of(editor, 3).front());
  // The expected figures come from the very design the editor works on, read after the part is
  // placed, so a statistic that was not refreshed would differ.
  TVehicle_Design& d = editor.Get_Design();
  const std::string percent = Main_Strings_Text(Sec::Global, 412);
  struct Case {
    int stat;
    std::string value;
  };
  const Case cases[] = {{2, d.Get_Vehicle_Type_Name()},
                        {3, d.Get_Size_Text()},
                        {4, d.Design_Class_Name},
                        {7, Real_To_Grouped_Text(d.Cost[0])},
                        {8, Real_To_Grouped_Text(d.Cost[1])},
                        {9, Real_To_Grouped_Text(d.Cost[2])},
                        {10, Real_To_Grouped_Text(d.Total_Tonnage_Structure)},
                        {13, Real_To_Grouped_Text(d.Ability_145_Total)},
                        {14, Real_To_Grouped_Text(d.Ability_46_Total)},
                        {17, Int_To_Text(d.Get_Ability_15_Value()) + percent},
                        {18, Int_To_Text(d.Get_Ability_14_Value()) + percent}};
  for (const Case& c : cases) EXPECT_EQ(editor.Stat_Text(c.stat), c.value) << c.stat;
  // Keeps the cost comparisons from passing merely because everything is zero.
  EXPECT_GT(d.Cost[0] + d.Cost[1] + d.Cost[2], 0) << "the hull and its part cost something";
  EXPECT_EQ(editor.Stats_Page(), 0);
  // A left click on the statistics turns to the next page, from 0 to 1.
  editor.Handle_Mouse_Down(TEditor::Left_Button, 0, editor.f_left + 100, editor.f_top + 100);
  EXPECT_EQ(editor.Stats_Page(), 1);
  EXPECT_EQ(editor.Last_Sound(), TEditor::Page_Sound);
}

TEST_F(Design_Editor_Game, CompletionThroughTheShippedScriptFillsTheDesignAndLeavesTheListAsItWas) {
  TEditor editor(nullptr, nullptr);
  Open_New(editor, Roomy_Hull());
  // Ids and counter are both recorded, because equal ids alone would not reveal a design that was
  // added and removed again: it would have moved the counter.
  const std::int32_t count = Vehicle_Design_List->Count();
  const std::int32_t counter = Vehicle_Design_List->Get_Id_Counter();
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= count; ++n) ids.push_back(Vehicle_Design_List->Get_Design(n)->Id);
  auto same_list = [&] {
    std::vector<std::int32_t> now;
    for (int n = 1; n <= Vehicle_Design_List->Count(); ++n)
      now.push_back(Vehicle_Design_List->Get_Design(n)->Id);
    EXPECT_EQ(now, ids);
    EXPECT_EQ(Vehicle_Design_List->Get_Id_Counter(), counter);
  };

  std::vector<std::string> types;
  // Stands in for the selection window: the first function only records the entries offered, so
  // the completion waits for an answer the test gives itself.
  Set_General_Selection_Windows(
      {[&](const std::string&, const std::vector<std::string>& entries) { types = entries; },
       nullptr});
  editor.Panel_Button_Clicked(TEditor::Complete_Button);
  // The hook refers to a local variable, so it is removed at once. The pending question remains
  // and can still be answered below.
  Set_General_Selection_Windows({});
  EXPECT_EQ(editor.Get_Design().Get_Component_Count(), 0) << "the type is asked for first";
  ASSERT_FALSE(types.empty());
  // Answers with the last entry: accepted, its text and its position counted from 1, which equals
  // the number of entries.
  Deliver_General_Selection(true, types.back(), std::int32_t(types.size()));
  EXPECT_EQ(editor.Get_Design().Design_Class_Name, types.back());
  EXPECT_GT(editor.Get_Design().Get_Component_Count(), 0);
  EXPECT_EQ(editor.Get_Design().Id, 0) << "the working design keeps its own id";
  same_list();

  const std::string script = Empire().Get_Empire_Data().Main_Script;
  // The path is changed only for the one completion and restored right after it. The design is
  // cleared first, so a count of 0 shows that the failed completion added nothing.
  Empire().Get_Empire_Data().Main_Script = "Default\\Missing_Script.csf";
  editor.Panel_Button_Clicked(TEditor::Clear_Button);
  editor.Panel_Button_Clicked(TEditor::Complete_Button);
  Empire().Get_Empire_Data().Main_Script = script;
  EXPECT_EQ(editor.Get_Design().Get_Component_Count(), 0);
  same_list();
}

TEST_F(Design_Editor_Game, AnUpgradeTakesTheNextNumeralAndKeepsTheStoredDesign) {
  TEditor first(nullptr, nullptr);
  Open_New(first, Roomy_Hull());
  first.Get_Design().Name = "Warden";
  const std::int32_t id = Vehicle_Design_List->Add_Design_Copy(first.Get_Design());
  TEditor editor(nullptr, nullptr);
  // With only the second argument true the stored design is opened as an upgrade and its name gets
  // the numeral; with only the last one true, below, the name falls back to the placeholder.
  // Neither may alter the stored design.
  editor.Setup_From_Design(id, true, false, false);
  EXPECT_EQ(editor.Get_Design().Name, "Warden " + Name_Numeral_Text(2));
  EXPECT_EQ(Vehicle_Design_List->Get_Design_By_Id(id)->Name, "Warden");
  TEditor copy(nullptr, nullptr);
  copy.Setup_From_Design(id, false, false, true);
  EXPECT_EQ(copy.Get_Design().Name, Editor_Text(20));
  Vehicle_Design_List->Delete_Design(id);
}

TEST_F(Design_Editor_Game, FileNamesFromEmpireFilesStayInsideTheGame) {
  TDatafile_Empire_Main& data = Empire().Get_Empire_Data();
  // The empire's file settings are shared by everything that reads them, so they are kept here and
  // put back after the loop.
  const std::string layouts = data.Inventory_Layout_File, names = data.Design_Names_File;
  const bool in_folder = data.Design_Names_In_Folder;
  // Three ways out of the game's folder: climbing at once, an absolute path, and climbing after a
  // harmless start. The third goes down one folder and up two, so it ends one level above where it
  // began.
  for (const char* bad : {"..\\x.txt", "/etc/passwd", "aurelind\\..\\..\\x.txt"}) {
    SCOPED_TRACE(bad);
    // Earlier refusals may already be listed, so the test looks for growth rather than a fixed
    // count.
    const std::size_t refused = Path_Settings->Get_Refused_Paths().size();
    data.Inventory_Layout_File = bad;
    data.Design_Names_File = bad;
    data.Design_Names_In_Folder = false;
    TEditor editor(nullptr, nullptr);
    Open_New(editor, Roomy_Hull());
    EXPECT_EQ(editor.Layout(), nullptr);
    TDC_Dlg_Select_Vehicle_Name chooser(nullptr, nullptr);
    EXPECT_EQ(chooser.Names_List().Get_Item_Count(), 0);
    EXPECT_GT(Path_Settings->Get_Refused_Paths().size(), refused) << "the refusal is kept";
  }
  data.Inventory_Layout_File = layouts;
  data.Design_Names_File = names;
  data.Design_Names_In_Folder = in_folder;
  // With the settings restored the list fills again, so the empty lists above were due to the
  // paths.
  TDC_Dlg_Select_Vehicle_Name chooser(nullptr, nullptr);
  EXPECT_GT(chooser.Names_List().Get_Item_Count(), 0) << "the shipped names";
}

TEST_F(Design_Editor_Game, TheGroupMenuOffersEveryGroupAndFiltersTheComponents) {
  TEditor editor(nullptr, nullptr);
  Open_New(editor, Roomy_Hull());
  const std::int32_t all = editor.Components_List().Get_Item_Count();
  ASSERT_GE(editor.Group_Names().size(), 2u);
  // The group menu opens when the right button is released over the components list, which is
  // locked while the menu is up.
  editor.Handle_Mouse_Up(TEditor::Right_Button, 0, editor.f_left + 40, editor.f_top + 390, false);
  ASSERT_TRUE(editor.Group_Menu().f_visible);
  // The menu has two entries besides the groups, so five groups give seven. Entry 1 shows all
  // components and the first group sits at entry 2, one further than its place in the list of
  // groups.
  EXPECT_EQ(editor.Group_Menu().f_item_count, std::int32_t(editor.Group_Names().size()) + 2);
  EXPECT_FALSE(editor.Components_List().f_enabled);
  editor.Group_Menu_Chosen(2);
  EXPECT_EQ(Options().Design_Filter_Text, editor.Group_Names().front());
  EXPECT_TRUE(editor.Components_List().f_enabled);
  EXPECT_LT(editor.Components_List().Get_Item_Count(), all);
  editor.Group_Menu_Chosen(1);
  EXPECT_EQ(editor.Components_List().Get_Item_Count(), all);
  // A filter that names no existing group keeps the menu from opening; the option is cleared
  // afterwards.
  Options().Design_Filter_Text = "No Such Group";
  editor.Handle_Mouse_Up(TEditor::Right_Button, 0, editor.f_left + 40, editor.f_top + 390, false);
  EXPECT_FALSE(editor.Group_Menu().f_visible);
  Options().Design_Filter_Text.clear();
}

TEST_F(Design_Editor_Game, TheSizeChooserListsTheResearchedHullsAndNeedsASelection) {
  TDC_Dlg_Select_Vehicle_Size chooser(nullptr, nullptr);
  chooser.Setup(1);
  TLongintList ids, levels;
  Empire().Get_Research().Get_Available_Vehicle_Sizes(ids, levels, 1, true);
  ASSERT_GT(ids.Count(), 0);
  EXPECT_EQ(chooser.Sizes_List().Get_Item_Count(), ids.Count());
  EXPECT_EQ(chooser.Sizes_List().Get_Selected_Index(), 1);
  // The report beside the list follows the selection, from the first row on.
  EXPECT_EQ(chooser.Report_Panel().Size(), Get_Vehicle_Size(chooser.Get_Size_Id()));
  // Without a selection the id is 0, and OK then answers with a message and leaves the chooser
  // open.
  chooser.Sizes_List().Clear_Selection();
  EXPECT_EQ(chooser.Get_Size_Id(), 0);
  chooser.Button_Clicked(TDC_Dlg_Select_Vehicle_Size::Accept_Button_Name);
  EXPECT_FALSE(chooser.f_kill_object);
  ASSERT_NE(chooser.Message_Box(), nullptr);
  EXPECT_EQ(chooser.Message_Box()->f_message,
            Main_Strings_Text(Sec::DC_Dlg_Select_Vehicle_Size, 10));
  // Code 27 is the Escape key; it ends the chooser as cancelled even after the refused OK.
  std::uint16_t escape = 27;
  EXPECT_TRUE(chooser.Handle_Key_Down(escape, 0));
  EXPECT_EQ(chooser.Get_Result(), TDC_Dlg_Select_Vehicle_Size::Result_Cancel);

  TDC_Dlg_Select_Vehicle_Size none(nullptr, nullptr);
  none.Setup(200);
  EXPECT_EQ(none.Sizes_List().Get_Item_Count(), 0) << "a type without hulls";
}

TEST_F(Design_Editor_Game, TheNameChooserAnswersTheTrimmedNameOrNothing) {
  // An empty name confirmed with OK still counts as accepted, so callers must check the text as
  // well as the flag. Escape drops whatever was typed.
  struct Case {
    const char* typed;
    bool escape, accepted;
    const char* name;
  };
  const Case cases[] = {
      {"  Warden \t", false, true, "Warden"}, {"", false, true, ""}, {"Warden", true, false, ""}};
  for (const Case& c : cases) {
    TDC_Dlg_Select_Vehicle_Name chooser(nullptr, nullptr);
    chooser.Edit_Box().Set_Text(c.typed);
    std::uint16_t escape = 27;
    if (c.escape)
      chooser.Handle_Key_Down(escape, 0);
    else
      chooser.Button_Clicked(TDC_Dlg_Select_Vehicle_Name::Accept_Button_Name);
    // Both outputs start with values that differ from the expected ones, so a case fails if
    // Get_Name leaves either of them unwritten.
    bool accepted = !c.accepted;
    std::string name = "unchanged";
    chooser.Get_Name(accepted, name);
    EXPECT_EQ(accepted, c.accepted) << c.typed;
    EXPECT_EQ(name, c.name) << c.typed;
    EXPECT_TRUE(chooser.f_kill_object);
  }
  TDC_Dlg_Select_Vehicle_Name chooser(nullptr, nullptr);
  TDC_List& list = chooser.Names_List();
  ASSERT_GE(list.Get_Item_Count(), 2);
  // Unlike the size chooser, this one opens with no row selected, and its names are in ascending
  // order.
  EXPECT_EQ(list.Get_Selected_Index(), 0);
  EXPECT_LE(list.Get_Item_Text(1), list.Get_Item_Text(2));
}

}  // namespace

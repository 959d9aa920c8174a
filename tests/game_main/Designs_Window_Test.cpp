// The designs window opened through the main screen's window table on a
// small real game: the buttons by filter and selection, the filter key,
// new designs through the type selection, the hull chooser and the editor,
// copies, upgrades and edits through the design editor, obsolete designs,
// queue replacement and the simulators' requests.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "combat_model/Combat_Simulator.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Struct.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "game/main/DC_Main_Window_Table.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Ground.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"
#include "ui/windows/management/DC_Dlg_Designs.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

using TDesigns = TDC_Dlg_Designs;

// Drives the designs window over a real game that holds one design of the player's empire and one
// of a foreign empire. Each test opens the window through the window table, presses its buttons
// and then closes the child windows by hand, because removing a child is what makes the designs
// window take up its result. The checks read both the window and the shared game state: the design
// list, the construction queue and the empire's options. The filter lives in those options, so
// tests set it there before opening or reloading the list.
class Designs_Window : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(29, 2, 1));
    Current_Empire_Number = 1;
    Register_Main_Windows();
    // The pair's first value is the design's id, which the tests use to select and look it up.
    Own = Add_Design_And_Ship(1, "Lancer").first;
    Foreign = Add_Design_And_Ship(2, "Glaive").first;
    Vehicle_Design_List->Mark_All_Seen_By(1);
    Options().Designs_Filter = 1;
  }
  // Returns a reference, so an assignment through it changes the empire's own options, which the
  // window reads.
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  static std::unique_ptr<TDesigns> Open() {
    const TDC_Main_Window_Factory* factory = Find_Main_Window(TDesigns::Window_Name);
    EXPECT_NE(factory, nullptr);
    if (!factory) return nullptr;
    std::unique_ptr<TDisplay_Class> window = (*factory)(nullptr, nullptr);
    // release gives up the untyped pointer so that the typed one becomes the owner; exactly one of
    // them may delete the window.
    return std::unique_ptr<TDesigns>(dynamic_cast<TDesigns*>(window.release()));
  }
  // Finds the row whose key is the id written as text; rows count from 1. If no row has that key
  // the old selection stays, yet Design_Selected still runs.
  static void Select(TDesigns& window, std::int32_t id) {
    TDC_List& list = window.Designs_List();
    for (std::int32_t row = 1; row <= list.Get_Item_Count(); ++row)
      if (list.Get_Item_Key(row) == Int_To_Text(id)) list.Set_Selected_Index(row);
    window.Design_Selected();
  }
  // Collects the panel buttons from 8 to 20 that can be pressed. A missing, a hidden and a
  // disabled button look the same here: none of them is in the set.
  static std::set<std::int32_t> Enabled_Buttons(TDesigns& window) {
    std::set<std::int32_t> enabled;
    for (std::int32_t n = 8; n <= 20; ++n)
      if (window.Panel_Button(n) && window.Panel_Button(n)->f_visible &&
          window.Panel_Button(n)->f_enabled)
        enabled.insert(n);
    return enabled;
  }
  static std::vector<std::string> Row_Texts(TDesigns& window) {
    std::vector<std::string> texts;
    TDC_List& list = window.Designs_List();
    // Rows that cannot be selected are passed over, so the result holds just the rows a player
    // could pick.
    for (std::int32_t row = 1; row <= list.Get_Item_Count(); ++row)
      if (list.Is_Selectable(row)) texts.push_back(list.Get_Item_Text(row));
    return texts;
  }
  static bool Lists(TDesigns& window, const std::string& name) {
    const std::vector<std::string> texts = Row_Texts(window);
    // The whole row text must equal the name; "Lancer Copy" does not count as "Lancer".
    return std::find(texts.begin(), texts.end(), name) != texts.end();
  }
  // The editor the window opened, closed with OK after the name is set.
  static void Accept_Editor(TDesigns& window, const std::string& name) {
    auto* editor = dynamic_cast<TDC_Dlg_Design_Create*>(window.Open_Editor());
    // A failed assertion leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_NE(editor, nullptr);
    // An empty name keeps the one the editor proposed, which is how the upgrade test sees the
    // generated name.
    if (!name.empty()) editor->Get_Design().Name = name;
    editor->Press_Bottom_Button(TDC_Dlg_Design_Create::OK_Name);
    // Checked before the editor is removed, since the pointer is of no use afterwards.
    ASSERT_EQ(editor->f_close_result, 1) << "the editor refused OK";
    // Removing the child is the step that hands the accepted design to the window, stores it and
    // brings the window back into view.
    window.Kill_Child_Control(TDesigns::Editor_Name);
  }

  std::int32_t Own = 0, Foreign = 0;
};

TEST_F(Designs_Window, ButtonsFollowTheFilterAndTheSelectedDesign) {
  // The buttons that stay enabled with a foreign filter, where no own design is selected.
  const std::set<std::int32_t> always{8, 19, 20};
  const std::set<std::int32_t> own_all{8, 10, 11, 12, 13, 15, 16, 17, 19, 20};
  std::set<std::int32_t> queued = own_all;
  // Button 11 is the one difference between a free design and one that is queued or already used.
  queued.erase(11);
  struct TCase {
    const char* what;
    std::uint8_t filter;
    bool select_own, queue_it, used;
    std::set<std::int32_t> enabled;
    bool statistics;
  } cases[] = {
      {"own designs, one selected", 1, true, false, false, own_all, true},
      {"own designs with obsolete ones", 3, true, false, false, own_all, true},
      {"a queued design is not edited", 1, true, true, false, queued, true},
      {"a used design is not edited", 1, true, false, true, queued, true},
      {"foreign ships and bases", 5, false, false, false, always, false},
      {"foreign units", 6, false, false, false, always, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Options().Designs_Filter = c.filter;
    // Written in every case, false included, because the design outlives the case and would carry
    // the mark into the next one.
    Vehicle_Design_List->Get_Design_By_Id(Own)->Has_Been_Used = c.used;
    TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    // An item left from the case before would still count the design as queued.
    home.Get_Construction_Queue()->Clear();
    std::string reason;
    if (c.queue_it) {
      ASSERT_TRUE(
          home.Get_Construction_Queue()->Add_Item(Queue_Item_Design, Own, 0, 1, false, reason));
    }
    // Opened after the filter, the mark and the queue are set, so the window starts from the state
    // under test.
    auto window = Open();
    if (c.select_own) Select(*window, Own);
    EXPECT_EQ(Enabled_Buttons(*window), c.enabled);
    EXPECT_EQ(!window->Stat_Heading().empty(), c.statistics);
    // The count shown must agree with the design list's own count for empire 1, whatever the
    // filter hides.
    EXPECT_EQ(window->Count_Text(1), Int_To_Text(Vehicle_Design_List->Count_Designs_By_Type(1)[0]));
  }
  Options().Designs_Filter = 5;
  auto window = Open();
  EXPECT_TRUE(Lists(*window, "Glaive"));
  EXPECT_FALSE(Lists(*window, "Lancer"));
  // 9 lies outside the six filters, so the list falls back to showing both empires' designs.
  Options().Designs_Filter = 9;
  window = Open();
  EXPECT_TRUE(Lists(*window, "Glaive") && Lists(*window, "Lancer")) << "any other value: all";
}

TEST_F(Designs_Window, TheFilterKeyStepsAroundTheSixFilters) {
  auto window = Open();
  // Each pair is the filter before and after one key press. 1 goes to 2 and 5 to 6, 6 wraps to 1,
  // and the values outside the range, 0 and 9, also land on 1.
  const std::uint8_t cases[][2] = {{1, 2}, {5, 6}, {6, 1}, {0, 1}, {9, 1}};
  for (const auto& c : cases) {
    Options().Designs_Filter = c[0];
    EXPECT_TRUE(window->Execute_Key_Command(TDesigns::Filter_Key_Command));
    // The cast makes a failure print the number; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(Options().Designs_Filter, c[1]) << int(c[0]);
  }
  EXPECT_EQ(window->Designs_List().Get_Item_Count() > 0, true);
}

TEST_F(Designs_Window, CopySelectsTheCopyUpgradeTheFirstRowEditOverwrites) {
  auto window = Open();
  Select(*window, Own);
  window->Panel_Button_Clicked(TDesigns::Copy_Button);
  EXPECT_EQ(window->Editor_Mode(), TDesigns::TEditor_Mode::Copy);
  EXPECT_TRUE(window->f_hidden_behind_child) << "the window hides behind the editor";
  Accept_Editor(*window, "Lancer Copy");
  EXPECT_FALSE(window->f_hidden_behind_child);
  EXPECT_EQ(window->Open_Editor(), nullptr);
  // After an accepted copy the selection has moved from the original to the new design, so the
  // selected id leads to the copy.
  const TVehicle_Design* copy = Vehicle_Design_List->Get_Design_By_Id(window->Selected_Id());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name, "Lancer Copy");
  EXPECT_TRUE(copy->Is_New);

  Select(*window, Own);
  window->Panel_Button_Clicked(TDesigns::Upgrade_Button);
  Accept_Editor(*window, std::string());
  EXPECT_TRUE(Lists(*window, Upgraded_Design_Name("Lancer")));
  TDC_List& list = window->Designs_List();
  // Rows that cannot be selected may come first, so the expected row is searched for: if row 1
  // were one of them and row 2 a design, the result would be 2.
  std::int32_t first = 1;
  while (first <= list.Get_Item_Count() && !list.Is_Selectable(first)) ++first;
  EXPECT_EQ(list.Get_Selected_Index(), first) << "no particular selection after an upgrade";

  Select(*window, Own);
  // Taken after the copy and the upgrade were added. The edit must keep this count, since it
  // changes the design in place, and the cancelled copy must keep it too.
  const int count = Vehicle_Design_List->Count();
  window->Panel_Button_Clicked(TDesigns::Edit_Button);
  Accept_Editor(*window, "Lancer Prime");
  EXPECT_EQ(Vehicle_Design_List->Count(), count);
  EXPECT_EQ(Vehicle_Design_List->Get_Design_By_Id(Own)->Name, "Lancer Prime");

  Select(*window, Own);
  window->Panel_Button_Clicked(TDesigns::Copy_Button);
  window->Open_Editor()->Set_Kill_Object(true);
  dynamic_cast<TDC_Dlg_Design_Create*>(window->Open_Editor())
      ->Press_Bottom_Button(TDC_Dlg_Design_Create::Cancel_Name);
  window->Kill_Child_Control(TDesigns::Editor_Name);
  EXPECT_EQ(Vehicle_Design_List->Count(), count) << "a cancelled copy adds nothing";
}

TEST_F(Designs_Window, ANewDesignTakesAVehicleTypeThenAHullThenTheEditor) {
  auto window = Open();
  window->Panel_Button_Clicked(TDesigns::New_Button);
  EXPECT_EQ(window->Editor_Mode(), TDesigns::TEditor_Mode::New);
  // Stands in for the player's choice in the type selection. The name is put in capitals to show
  // that the match ignores letter case.
  Deliver_General_Selection(true, Upper_Case_Text(Vehicle_Type_Name(1)), 0);
  auto* sizes = dynamic_cast<TDC_Dlg_Select_Vehicle_Size*>(window->Open_Size_Chooser());
  ASSERT_NE(sizes, nullptr) << "the type's name in any letter case opens the hull chooser";
  ASSERT_NE(sizes->Get_Size_Id(), 0);
  // Kept in a local variable because the chooser is removed two steps later, while the hull is
  // still compared with the editor and the finished design.
  const std::uint16_t hull = sizes->Get_Size_Id();
  sizes->Button_Clicked(TDC_Dlg_Select_Vehicle_Size::Accept_Button_Name);
  window->Kill_Child_Control(TDesigns::Size_Chooser_Name);
  EXPECT_EQ(window->Open_Size_Chooser(), nullptr);
  // Nothing else asks for the editor: removing the accepted chooser opens it with the chosen hull.
  auto* editor = dynamic_cast<TDC_Dlg_Design_Create*>(window->Open_Editor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Get_Design().Vehicle_Size_Id, hull);
  Accept_Editor(*window, "Outrider");
  const TVehicle_Design* made = Vehicle_Design_List->Get_Design_By_Id(window->Selected_Id());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name, "Outrider");
  EXPECT_EQ(made->Vehicle_Size_Id, hull);

  window->Panel_Button_Clicked(TDesigns::New_Button);
  // The selection is accepted, but its text matches no vehicle type, so the chain must stop before
  // the hull chooser.
  Deliver_General_Selection(true, "no such vehicle type", 0);
  EXPECT_EQ(window->Open_Size_Chooser(), nullptr) << "a name of no type opens nothing";
}

TEST_F(Designs_Window, AnObsoleteDesignLeavesTheOwnFilterButStaysInTheFullOne) {
  auto window = Open();
  Select(*window, Own);
  window->Panel_Button_Clicked(TDesigns::Obsolete_Button);
  EXPECT_TRUE(Vehicle_Design_List->Get_Design_By_Id(Own)->Obsolete);
  EXPECT_FALSE(Lists(*window, "Lancer"));
  Options().Designs_Filter = 3;
  // The filter was changed behind the window's back, so the list has to be rebuilt; the id passed
  // in is the design to select again.
  window->Load_List(Own);
  EXPECT_TRUE(Lists(*window, "Lancer"));
  EXPECT_EQ(window->Selected_Id(), Own);
  // The same button works both ways: the first press marked the design obsolete, this one clears
  // the mark.
  window->Panel_Button_Clicked(TDesigns::Obsolete_Button);
  EXPECT_FALSE(Vehicle_Design_List->Get_Design_By_Id(Own)->Obsolete) << "pressed again";
}

TEST_F(Designs_Window, ReplacingInQueuesReportsTheItemsSwitched) {
  const std::int32_t other = Add_Design_And_Ship(1, "Pike").first;
  TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  TConstruction_Queue& queue = *home.Get_Construction_Queue();
  // The mark inside the message texts that the count replaces; it is read from the strings so that
  // the test follows the shipped content.
  const std::string placeholder = Main_Strings_Text(Sec::EndTurn, 9);
  struct TCase {
    const char* what;
    bool start_all;
    int text;
    const char* count;
  } cases[] = {{"every item started", true, 33, "0"}, {"three unstarted", false, 33, "3"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    queue.Clear();
    std::string reason;
    // These two additions hold 2 and 1 vehicles. The report says 3, so it counts the vehicles and
    // not the two queue entries.
    ASSERT_TRUE(queue.Add_Item(Queue_Item_Design, Own, 0, 2, false, reason));
    ASSERT_TRUE(queue.Add_Item(Queue_Item_Design, Own, 0, 1, false, reason));
    if (c.start_all)
      for (std::int32_t n = 1; n <= queue.Count(); ++n) queue.Get_Item(n)->Add_Progress({1, 0, 0});
    auto window = Open();
    window->Replace_In_Queues(Own, other);
    ASSERT_NE(window->f_message_box, nullptr);
    const std::string expected = Replace_Text(Main_Strings_Text(Sec::DC_Dlg_Designs, c.text),
                                              placeholder, c.count, Replace_All);
    EXPECT_EQ(window->f_message_box->f_message, expected);
  }
  queue.Clear();
  std::string reason;
  // A single vehicle takes entry 32, the wording for exactly one.
  ASSERT_TRUE(queue.Add_Item(Queue_Item_Design, Own, 0, 1, false, reason));
  auto window = Open();
  window->Replace_In_Queues(Own, other);
  EXPECT_EQ(
      window->f_message_box->f_message,
      Replace_Text(Main_Strings_Text(Sec::DC_Dlg_Designs, 32), placeholder, "1", Replace_All));
}

TEST_F(Designs_Window, SimulatorRequestsBecomeTheWindowsResult) {
  struct TCase {
    // The answer is the first code of the group plus a step: a simulator result of 2 adds 0, 3
    // adds 1 and 5 adds 2. The group starts at 2 for space and at 5 for the ground, so 3 from 5
    // gives 6. Results 1 and 4 ask for nothing and give 0.
    std::int32_t simulator_result, first, expected;
  } cases[] = {{2, 2, 2}, {3, 2, 3}, {5, 2, 4}, {2, 5, 5},
               {3, 5, 6}, {5, 5, 7}, {1, 2, 0}, {4, 5, 0}};
  for (const TCase& c : cases) {
    auto window = Open();
    window->Simulator_Closed(c.simulator_result, c.first);
    EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*window).Answer(), c.expected)
        << c.simulator_result << " from " << c.first;
    // The window closes itself just when it has a request to pass on; otherwise it stays open for
    // the player.
    EXPECT_EQ(window->f_kill_object, c.expected != 0);
  }
  // The ground simulator's background resolution closes this window with 7.
  auto window = Open();
  window->Panel_Button_Clicked(TDesigns::Ground_Simulator_Button);
  ASSERT_NE(window->Open_Ground_Simulator(), nullptr);
  window->Open_Ground_Simulator()->Set_Window_Result(5);
  window->Kill_Child_Control(TDC_Dlg_Combat_Simulator_Ground::Window_Name);
  EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*window).Answer(), 7);
  // A new window takes the place of the one that closed with its request, as it would after the
  // simulated combat.
  auto again = Open();
  again->Resume_Ground_Simulator();
  ASSERT_NE(again->Open_Ground_Simulator(), nullptr);
  // 4 is the simulator's cancel result, after which its empires must be gone.
  again->Open_Ground_Simulator()->Set_Window_Result(4);
  again->Open_Ground_Simulator()->Closing();
  again->Kill_Child_Control(TDC_Dlg_Combat_Simulator_Ground::Window_Name);
  EXPECT_EQ(Combat_Get_Simulator_Empire(1), 0) << "Cancel removes the simulator empires";
}

// The bottom buttons close through the base, which tells the window which
// of them closed it: Close answers 1, and the simulators' Cancel (their
// second button) cancels rather than asking for a simulated combat.
TEST_F(Designs_Window, TheBottomButtonsCloseWithTheirOwnResults) {
  auto window = Open();
  window->Press_Bottom_Button(TDesigns::Cancel_Name);
  EXPECT_TRUE(window->f_kill_object);
  EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*window).Answer(), 1);
  for (const bool space : {true, false}) {
    SCOPED_TRACE(space ? "space simulator" : "ground simulator");
    auto opener = Open();
    opener->Panel_Button_Clicked(space ? TDesigns::Space_Simulator_Button
                                       : TDesigns::Ground_Simulator_Button);
    // The two simulators have different types, so both branches are cast to their common base; the
    // conditional needs one type.
    TDC_Dlg_Base_Main* simulator =
        space ? static_cast<TDC_Dlg_Base_Main*>(opener->Open_Space_Simulator())
              : static_cast<TDC_Dlg_Base_Main*>(opener->Open_Ground_Simulator());
    ASSERT_NE(simulator, nullptr);
    simulator->Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
    EXPECT_TRUE(simulator->f_kill_object);
    // The designs window learns of the cancel here; the checks on the opener mean nothing before
    // this call.
    opener->Kill_Child_Control(space ? TDC_Dlg_Combat_Simulator_Space::Window_Name
                                     : TDC_Dlg_Combat_Simulator_Ground::Window_Name);
    EXPECT_FALSE(opener->f_kill_object) << "no simulated combat asked for";
    EXPECT_TRUE(opener->f_bottom_buttons[2]->f_enabled) << "Close answers again";
    EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*opener).Answer(), 0);
    EXPECT_EQ(Combat_Get_Simulator_Empire(1), 0) << "Cancel removes the simulator empires";
  }
}

TEST_F(Designs_Window, TheSpaceSimulatorOpensAfreshAndItsCloseIsPassedOn) {
  struct TCase {
    const char* what;
    // Close result 4 is a cancel and leaves answer 0. Result 5 asks for the background combat,
    // which the designs window answers with 4, the space counterpart of the ground's 7.
    std::int32_t close_result, answer;
  } cases[] = {{"cancelled", 4, 0}, {"in the background", 5, 4}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto window = Open();
    window->Panel_Button_Clicked(TDesigns::Space_Simulator_Button);
    TDC_Dlg_Combat_Simulator_Space* simulator = window->Open_Space_Simulator();
    ASSERT_NE(simulator, nullptr);
    EXPECT_GT(Combat_Get_Simulator_Empire(1), 0) << "a fresh simulation has its empires";
    EXPECT_GT(Combat_Simulator_Values[Simulator_Value::System], 0);
    simulator->Set_Window_Result(c.close_result);
    simulator->Closing();
    window->Kill_Child_Control(TDC_Dlg_Combat_Simulator_Space::Window_Name);
    EXPECT_EQ(window->Open_Space_Simulator(), nullptr);
    EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*window).Answer(), c.answer);
    EXPECT_EQ(window->f_kill_object, c.answer != 0);
    // Reopened after a simulated combat: the same place and empires.
    const std::int32_t empire = Combat_Get_Simulator_Empire(1);
    auto again = Open();
    again->Resume_Space_Simulator();
    ASSERT_NE(again->Open_Space_Simulator(), nullptr);
    // After the background request the empires are kept and must be the same ones. After a cancel
    // the id is already 0, and resuming must not make new empires.
    EXPECT_EQ(Combat_Get_Simulator_Empire(1), empire);
    again->Open_Space_Simulator()->Set_Window_Result(4);
    again->Open_Space_Simulator()->Closing();
    again->Kill_Child_Control(TDC_Dlg_Combat_Simulator_Space::Window_Name);
    EXPECT_EQ(Combat_Get_Simulator_Empire(1), 0) << "Cancel removes the simulator empires";
  }
}

}  // namespace

// The main screen's right-click menu and order prompts: the menu's entries
// and its 30-entry cap, what a choice does, the unit and attack answers,
// the formation chain of a fleet without groups and the confirmations of
// the orders without a target.
#include <cstdlib>

#include "Main_Screen_Input_World.h"
#include "core/GameStringUtilities.h"
#include "empire/Empire_Fleet.h"
#include "gamedata/Datafile_HelpText.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// Adds two readers to the input fixture, so that a test can compare the whole menu with a list of
// main strings in one expectation.
struct Main_Screen_Popup_Test : Main_Screen_Input_Test {
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    const TDC_Popup_Menu& menu = *screen->f_popup_menu;
    // Menu rows count from 1, so the last row is f_item_count itself.
    for (std::int32_t row = 1; row <= menu.f_item_count; ++row)
      captions.push_back(menu.Item(row).caption);
    return captions;
  }
  static std::string Text(int entry) { return Main_Strings_Text(Sec::DC_Main, entry); }
};

TEST_F(Main_Screen_Popup_Test, Forty_Objects_Stop_At_Thirty_Entries_And_The_System_Item_Follows) {
  const std::int32_t sector = Turn_Test::Loc(1, 1);
  for (int n = 0; n < 40; ++n) Ship(sector);
  screen->Show_Popup_Menu(100, 100, sector);
  const TDC_Popup_Menu& menu = *screen->f_popup_menu;
  // The cap holds for the headings and objects together; the system item is added after it, which
  // makes 30 + 1 rows.
  EXPECT_EQ(menu.f_item_count, 31);
  EXPECT_EQ(menu.Item(30).value, 2);
  EXPECT_EQ(menu.Item(31).caption, Text(56));
  EXPECT_TRUE(menu.f_visible);
  // Showing the menu marks the screen busy and remembers the clicked sector. Popup_Menu_Chosen
  // relies on that sector and undoes both.
  EXPECT_TRUE(screen->Is_Busy());
  EXPECT_EQ(screen->f_popup_sector, sector);
}

TEST_F(Main_Screen_Popup_Test, An_Empty_Sector_Shows_The_Headings_And_The_System) {
  screen->Show_Popup_Menu(100, 100, Turn_Test::Loc(2, 2));
  EXPECT_EQ(Captions(), (std::vector<std::string>{Text(53), "", Text(54), Text(56)}));
  // Without a shown system only the first heading stays.
  Current_System_Number = 0;
  // The second call rebuilds the menu: the rows of the first are gone, not added to.
  screen->Show_Popup_Menu(100, 100, Turn_Test::Loc(2, 2));
  EXPECT_EQ(Captions(), std::vector<std::string>{Text(53)});
}

TEST_F(Main_Screen_Popup_Test, An_Order_Item_Runs_Its_Command_For_The_Clicked_Sector) {
  // An order gets its row only if it has a help text, so the texts must be loaded before the menu
  // is shown.
  ASSERT_TRUE(Load_Help_Texts_File(std::string(OVX_RUN_DIR) + "/data/HelpText.txt"));
  offered = {1, 2};
  // Stands in for the orders panel. Command 1 gets help entry 5 and command 2 gets 0, which has no
  // text; the 9 is the key command whose binding appears at the right of the row.
  screen->f_panels.Orders_Command_Info = [](int command) {
    return TOrders_Command_Info{command == 1 ? 5 : 0, 9, false, false};
  };
  std::vector<std::int32_t> done;
  // Records the call instead of giving an order, so the test can check the command, system and
  // sector passed on.
  screen->f_panels.Orders_Do_Command = [&](int command, std::int32_t system, std::int32_t sector) {
    done = {command, system, sector};
  };
  screen->f_panels.Ship_List_Entry_Names = [] { return std::vector<std::string>{"Alpha"}; };
  const std::int32_t sector = Turn_Test::Loc(-1, 2);
  screen->Show_Popup_Menu(100, 100, sector);
  const TDC_Popup_Menu& menu = *screen->f_popup_menu;
  // Command 2 has no help text and is left out; the entries of the sector
  // list come last.
  ASSERT_EQ(menu.Item(2).id, 1);
  EXPECT_EQ(menu.Item(2).right_text, Machine_Options->Get_Key_Binding_Text(9));
  EXPECT_EQ(Captions().back(), Text(60) + " Alpha");
  // The first argument is the item's id and the second its value. Id 1 runs the order command in
  // the value, id 2 reports on an object and id 3 on the system.
  screen->Popup_Menu_Chosen(1, 1);
  EXPECT_EQ(done, (std::vector<std::int32_t>{1, 1, sector}));
  EXPECT_FALSE(menu.f_visible);
  EXPECT_FALSE(screen->Is_Busy());
  EXPECT_EQ(screen->f_popup_sector, 0);
  Free_Help_Texts();
}

// The menu's object and system items open the report frame; a second
// report shows in the frame already open.
TEST_F(Main_Screen_Popup_Test, Object_And_System_Items_Show_Their_Reports_In_One_Frame) {
  const std::int32_t sector = Turn_Test::Loc(1, 1);
  const std::int32_t ship = Ship(sector);
  screen->Show_Popup_Menu(100, 100, sector);
  screen->Popup_Menu_Chosen(2, ship);
  // The cast gives null both when no such window is open and when it is of another type, so the
  // assertion covers either failure.
  auto* frame = dynamic_cast<TDC_Dlg_Report_Frame*>(screen->Open_Window("Dlg Report Frame"));
  ASSERT_TRUE(frame) << "the object's report opens in a frame";
  // The title is copied, because the same frame later takes the system's title; a reference would
  // then compare the new title with itself.
  const std::string ship_title = frame->f_title;
  EXPECT_NE(ship_title.find(Main_Strings_Text(Sec::SpaceObj, 6)), std::string::npos) << ship_title;
  EXPECT_FALSE(screen->Is_Busy());
  screen->Show_Popup_Menu(100, 100, sector);
  screen->Popup_Menu_Chosen(3, 0);
  EXPECT_EQ(screen->Open_Window("Dlg Report Frame"), frame);
  EXPECT_NE(frame->f_title, ship_title);
  EXPECT_NE(frame->f_title.find(Main_Strings_Text(Sec::Global, 186)), std::string::npos)
      << frame->f_title;
}

TEST_F(Main_Screen_Popup_Test, Unit_And_Attack_Answers_Count_Only_While_They_Are_Awaited) {
  Game_Options->f_simultaneous = true;
  Game_Options->f_turn_based = false;
  const std::int32_t ship = Ship(Turn_Test::Loc(0, 0));
  Select(ship);
  screen->Start_Order_With_Values(3, 0, 1, Turn_Test::Loc(1, 0));
  // Input 11 is the wait for the kind of attack. No order exists until General_Selection_Done
  // brings a known answer.
  EXPECT_EQ(screen->f_pending_input, 11);
  // An unknown answer gives no order but does not end the wait either, as the next answer is still
  // accepted. That one is in upper case, so the match ignores case.
  screen->General_Selection_Done(28, "", true, "no such attack", 0);
  EXPECT_EQ(Orders(ship).Get_Count(), 0);
  screen->General_Selection_Done(28, "", true,
                                 Upper_Case_Text(Main_Strings_Text(Sec::GeneralSelection, 36)), 1);
  ASSERT_EQ(Orders(ship).Get_Count(), 1);
  EXPECT_EQ(Orders(ship).Get_Order(1)->Type, 3);
  // A second attack answer after the order is done does nothing.
  screen->General_Selection_Done(28, "", true, Main_Strings_Text(Sec::GeneralSelection, 36), 1);
  EXPECT_EQ(Orders(ship).Get_Count(), 1);
}

TEST_F(Main_Screen_Popup_Test, The_Attack_Kind_Is_Chosen_In_The_Launchers_Described_List) {
  Game_Options->f_simultaneous = true;
  Game_Options->f_turn_based = false;
  const std::int32_t ship = Ship(Turn_Test::Loc(0, 0));
  Select(ship);
  screen->Start_Order_With_Values(3, 0, 1, Turn_Test::Loc(1, 0));
  ASSERT_TRUE(screen->f_dlg_selection_list_description);
  EXPECT_EQ(screen->f_selection_description_kind, 0) << "the launcher's caller value";
  TDC_Dlg_Selection_List_Description& list = *screen->f_dlg_selection_list_description;
  TDC_List& entries = *list.f_list;
  // The entry is looked up by its text, so the test does not depend on its place in the list.
  // Indexes count from 1, and 0 means nothing is selected.
  for (std::int32_t n = 1; n <= entries.Get_Item_Count(); ++n)
    if (entries.Get_Item_Text(n) == Main_Strings_Text(Sec::GeneralSelection, 36))
      entries.Set_Selected_Index(n);
  ASSERT_GT(entries.Get_Selected_Index(), 0) << "the whole sector is listed";
  list.List_Double_Clicked();
  // The dialog is expected to be gone and the order given only after this Timer call. The
  // reference "list" must not be used from here on, since its dialog no longer exists.
  screen->Timer(0);
  EXPECT_FALSE(screen->f_dlg_selection_list_description);
  ASSERT_EQ(Orders(ship).Get_Count(), 1);
  EXPECT_EQ(Orders(ship).Get_Order(1)->Type, 3);
}

TEST_F(Main_Screen_Popup_Test, A_Fleet_Without_Groups_Goes_Straight_To_Its_Formations) {
  TEmpire& owner = *Empire_List->Get_Empire(1);
  TFleet fleet(owner);
  fleet.Name = "Home Guard";
  fleet.System = 1;
  // A fleet with groups would first ask for one of them; with none left, selection kind 3, the
  // formations, must come up at once.
  fleet.Clear_Groups();
  const int id = owner.Get_Fleets().Add_Fleet(fleet, true);
  ASSERT_TRUE(owner.Get_Fleets().Is_Fleet_In_Use(id));
  screen->Choose_Fleet_Group(id);
  EXPECT_EQ(screen->f_selection_kind, 3);
  // Drops the list opened by the first call, so that the check at the end sees only what the
  // stratagem call does: it shows a message and opens no list.
  screen->f_dlg_selection_list.reset();
  screen->Choose_Fleet_Group_For_Stratagem(id);
  ASSERT_TRUE(screen->f_dlg_message);
  EXPECT_FALSE(screen->f_dlg_selection_list);
}

TEST_F(Main_Screen_Popup_Test, A_Confirmed_Order_Is_Given_Only_When_Accepted) {
  const std::int32_t ship = Ship(Turn_Test::Loc(0, 0));
  Select(ship);
  Game_Options->f_turn_based = false;
  struct Case {
    bool confirm, accept;
    int orders;
  };
  // Without the option the order is given at once. With it, Start_Order waits as pending input 4
  // until the message is answered, and a refusal leaves the ship without orders.
  const Case cases[] = {{false, false, 1}, {true, true, 1}, {true, false, 0}};
  for (const Case& c : cases) {
    Orders(ship).Clear();
    Empire_List->Get_Empire(1)->Get_Options().Confirm_Order_43 = c.confirm;
    screen->Start_Order(43, 0);
    if (c.confirm) {
      ASSERT_TRUE(screen->f_dlg_message);
      EXPECT_EQ(screen->f_pending_input, 4);
      Answer_Message(c.accept);
    }
    EXPECT_EQ(Orders(ship).Get_Count(), c.orders) << c.confirm << c.accept;
    // Removes the old message, so that the next case cannot pass its check for a message on a
    // leftover one.
    screen->f_dlg_message.reset();
  }
}

TEST_F(Main_Screen_Popup_Test, The_Menu_Is_Drawn_Over_Its_Dark_Translucent_Backing) {
  screen->Show_Popup_Menu(100, 100, Turn_Test::Loc(2, 2));
  TDC_Popup_Menu& menu = *screen->f_popup_menu;
  const std::int32_t left = menu.f_left, top = menu.f_top;
  // Right and bottom lie just past the box, so right - 3 is still inside while right + 1 is
  // outside.
  const std::int32_t right = left + menu.Get_Width(), bottom = top + menu.Get_Height();
  // As the main form sets the device up and draws a frame: the backing in
  // the 3-D scene, then the page.
  D().Force_Default_Render_States();
  // A clear to one known colour is what lets the expected blend be calculated for every point.
  f->dx->ClearViewport(DC_Controls::Clear_Colour);
  ASSERT_TRUE(Succeeded(f->dx->Device().BeginScene()));
  screen->Draw_Popup_Menu_Backdrop();
  f->dx->Device().EndScene();
  screen->Draw_Popup_Menu_Page();
  const TPng_Picture frame = Present();
  // Grey 63 at alpha 220 over the cleared screen, channel by channel.
  auto blended = [](std::uint32_t under) {
    std::uint32_t colour = 0;
    for (int shift : {16, 8, 0}) {
      const std::uint32_t below = (under >> shift) & 0xFF;
      colour |= ((63 * 220 + below * 35 + 127) / 255) << shift;
    }
    return colour;
  };
  // Each channel may be off by 2, to allow for rounding in the drawing. The casts to int matter:
  // an unsigned difference would wrap round to a huge number instead of going below zero.
  auto near = [](std::uint32_t a, std::uint32_t b) {
    for (int shift : {16, 8, 0})
      if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2) return false;
    return true;
  };
  // Drops the top byte, so that only the three colour channels are blended and compared.
  const std::uint32_t cleared = DC_Controls::Clear_Colour & 0xFFFFFF;
  struct Case {
    std::int32_t x, y;
    bool backed;
  };
  // The corners inside the box (the rows start 8 pixels down), and points
  // just outside each side.
  const Case cases[] = {{left + 2, top + 2, true},    {right - 3, top + 2, true},
                        {left + 2, bottom - 3, true}, {right - 3, bottom - 3, true},
                        {left - 2, top + 10, false},  {right + 1, top + 10, false},
                        {left + 10, top - 2, false},  {left + 10, bottom + 1, false}};
  for (const Case& c : cases) {
    const std::uint32_t shown = At(frame, c.x, c.y);
    // Points inside must show the blend and points outside the plain cleared colour, so a box that
    // is too small fails as well as one that is too large.
    EXPECT_TRUE(near(shown, c.backed ? blended(cleared) : cleared))
        << c.x << "," << c.y << " shows " << std::hex << shown;
  }
}

}  // namespace

// The empires window without a display, on a small real game: which
// parties the list holds, what selecting an alliance shows and reports,
// the member pictures, the ship style's size rule and the stored view.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Alliance.h"
#include "ui/windows/diplomacy/DC_Dlg_Empires.h"

namespace {

using TEmpires_Window = TDC_Dlg_Empires;
using TEmpires_Row = std::pair<std::string, std::string>;

// Checks the empires window's lists, buttons and child windows by building it with null arguments
// over a freshly made four-empire game, seen by empire 1. The helpers change contacts and
// alliances in the global lists, and the tests then read back what the window shows. A list row is
// compared as a pair of texts: the kind, "1" for an empire or "2" for an alliance, and the party's
// id. Most tests change the game before they build a window, since its list is filled on
// construction. TearDown puts back the global option and the current empire number that the tests
// change.
class Empires_Window_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 4, 1));
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    Game_Options->Show_AI_Attitudes = false;
    Current_Empire_Number = 0;
  }
  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  static void Meet(int empire) {
    Empire(1).Get_Political_Status().Set_Contact(Party_Empire, empire);
  }
  // Returns the new alliance's id, which is also the key of its row in the list. The members join
  // after the alliance is added, because Join looks it up by that id.
  static int Found_Alliance(std::initializer_list<std::uint16_t> members) {
    TAlliance_Obj founding;
    founding.Get_Rules().Set_Name("Amber Compact");
    const int id = Alliance_List->Add_Alliance(founding);
    for (std::uint16_t member : members) Join(member, id);
    return id;
  }
  // Writes both sides of a membership, the alliance's member list and the empire's Alliance_Id.
  static void Join(std::uint16_t member, int id) {
    Alliance_List->Get_Alliance(id)->Add_Member(member);
    Empire(member).Get_Politics().Alliance_Id = std::uint16_t(id);
  }
  static std::vector<TEmpires_Row> Rows(TDC_List& list) {
    std::vector<TEmpires_Row> rows;
    // List items count from 1, so an empty list gives no rows.
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      rows.emplace_back(list.Get_Item_Text(n), list.Get_Item_Key(n));
    return rows;
  }
  // Builds a new window on every call, so the rows reflect the game as it stands at that moment.
  static std::vector<TEmpires_Row> Listed() {
    TEmpires_Window window(nullptr, nullptr);
    return Rows(window.Empires_List());
  }
};

TEST_F(Empires_Window_Game, ListHoldsMetEmpiresOutsideAlliancesThenMetAlliances) {
  EXPECT_EQ(Listed(), std::vector<TEmpires_Row>{}) << "no contacts, no alliance";
  const int own = Found_Alliance({1});
  // Empire 1 has made no contact here, so its own alliance is listed without one.
  EXPECT_EQ(Listed(), (std::vector<TEmpires_Row>{{"2", std::to_string(own)}}))
      << "only its own alliance";
  Meet(2);
  Meet(3);
  EXPECT_EQ(Listed(),
            (std::vector<TEmpires_Row>{{"1", "2"}, {"1", "3"}, {"2", std::to_string(own)}}));
  // Empire 3 was met before, but as an alliance member it loses its own row. The alliance gets a
  // row only once it is met itself, through the contact set below.
  const int other = Found_Alliance({3});
  EXPECT_EQ(Listed(), (std::vector<TEmpires_Row>{{"1", "2"}, {"2", std::to_string(own)}}))
      << "a member leaves the list; its alliance is not met yet";
  Empire(1).Get_Political_Status().Set_Contact(Party_Alliance, other);
  EXPECT_EQ(Listed(), (std::vector<TEmpires_Row>{
                          {"1", "2"}, {"2", std::to_string(own)}, {"2", std::to_string(other)}}));
  Empire(2).Eliminated = true;
  // With empire 2 gone no empire rows remain, so the first row is now the player's own alliance.
  EXPECT_EQ(Listed().front(), (TEmpires_Row{"2", std::to_string(own)}))
      << "eliminated empires drop out";
}

TEST_F(Empires_Window_Game, RowsAreTallerWithAttitudes) {
  Meet(2);
  for (const bool shown : {false, true}) {
    Game_Options->Show_AI_Attitudes = shown;
    // The window is built after the option is set, so its row height follows the value of this
    // pass.
    TEmpires_Window window(nullptr, nullptr);
    ASSERT_EQ(window.Empires_List().Get_Item_Count(), 1);
    EXPECT_EQ(window.Empires_List().Get_Item_Height(1),
              shown ? TEmpires_Window::Attitude_Row : TEmpires_Window::Plain_Row);
  }
}

TEST_F(Empires_Window_Game, SelectingPartiesShowsAndReportsTheirKind) {
  Meet(2);
  const int alliance = Found_Alliance({1, 3});
  TEmpires_Window window(nullptr, nullptr);
  ASSERT_EQ(Rows(window.Empires_List()),
            (std::vector<TEmpires_Row>{{"1", "2"}, {"2", std::to_string(alliance)}}));
  struct TCase {
    std::int32_t Row;
    std::uint8_t Kind;
    std::int32_t Id;
    int Caption;
    std::uint8_t Report;
  };
  // The alliance comes first and the empire second, so the second pass also shows that the
  // caption, target and report kind change back after an alliance was selected.
  for (const TCase c : {TCase{2, 2, alliance, 33, TEmpires_Window::Alliance_Report_Kind},
                        TCase{1, 1, 2, 8, TEmpires_Window::Empire_Report_Kind}}) {
    SCOPED_TRACE(c.Row);
    window.Empires_List().Set_Selected_Index(c.Row);
    window.Empire_Selected(c.Row);
    EXPECT_EQ(window.Target_Kind(), c.Kind);
    EXPECT_EQ(window.Target_Id(), c.Id);
    EXPECT_EQ(window.Panel_Button(TEmpires_Window::Report_Button)->f_caption,
              Main_Strings_Text(Sec::DC_Dlg_Empires, c.Caption));
    if (c.Kind == 2) {
      EXPECT_FALSE(window.Has_Portrait());
      EXPECT_FALSE(window.Has_Ship_Style());
    }
    // Dropping the frame of the previous pass makes sure that the one found below was opened by
    // this click.
    window.f_report_frames[1].reset();
    window.Panel_Button_Clicked(TEmpires_Window::Report_Button);
    ASSERT_TRUE(window.f_report_frames[1]);
    EXPECT_EQ(window.f_report_frames[1]->f_container->f_request.Report_Kind, c.Report);
  }
}

TEST_F(Empires_Window_Game, TheAllianceButtonOpensTheAllianceWindowForAMember) {
  // The pass without an alliance has to run first, since founding one changes the game for the
  // rest of the test.
  for (const bool member : {false, true}) {
    SCOPED_TRACE(member);
    if (member) Found_Alliance({1, 2});
    TEmpires_Window window(nullptr, nullptr);
    EXPECT_EQ(window.Panel_Button(TEmpires_Window::Alliance_Button)->f_enabled, member);
    // The click is sent even when the button is disabled, and then no window may open.
    window.Panel_Button_Clicked(TEmpires_Window::Alliance_Button);
    ASSERT_EQ(window.Alliance_Window() != nullptr, member);
    if (!member) continue;
    EXPECT_EQ(window.Alliance_Window()->f_name, TEmpires_Window::Alliance_Name);
    EXPECT_EQ(window.Alliance_Window()->Empires_List().Get_Item_Count(), 2);
    window.Alliance_Window()->Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
    // Pressing the button is followed by this sweep, which removes closed child controls; the
    // pointer is checked for null after it.
    window.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(window.Alliance_Window(), nullptr) << "its Close button closes it";
  }
}

TEST_F(Empires_Window_Game, AtMostTwelveMemberPicturesSixALine) {
  EXPECT_TRUE(TEmpires_Window::Member_Picture_Places(0).empty());
  const auto places = TEmpires_Window::Member_Picture_Places(13);
  // Thirteen members still give twelve places. Pictures stand 48 apart, from 459 to 699 across
  // six, and the second line is 36 lower, at 366 instead of 330.
  ASSERT_EQ(places.size(), 12u);
  EXPECT_EQ(places[0], (std::pair<std::int32_t, std::int32_t>{459, 330}));
  EXPECT_EQ(places[5], (std::pair<std::int32_t, std::int32_t>{699, 330}));
  EXPECT_EQ(places[6], (std::pair<std::int32_t, std::int32_t>{459, 366}));
  EXPECT_EQ(places[11], (std::pair<std::int32_t, std::int32_t>{699, 366}));
}

TEST_F(Empires_Window_Game, ShipStyleNeedsAFourthVehicleSize) {
  ASSERT_GE(Vehicle_Size_Count, 4);
  const auto files = TEmpires_Window::Ship_Style_Files(Empire(2));
  EXPECT_FALSE(files.first.empty());
  const std::int32_t count = Vehicle_Size_Count;
  Vehicle_Size_Count = 3;
  const auto none = TEmpires_Window::Ship_Style_Files(Empire(2));
  // The count is a shared global, so it is restored before the result is checked, whatever that
  // check finds.
  Vehicle_Size_Count = count;
  EXPECT_EQ(none, (std::pair<std::string, std::string>{}));
}

TEST_F(Empires_Window_Game, ViewButtonsStoreTheViewAndShowItsList) {
  Meet(2);
  TEmpires_Window window(nullptr, nullptr);
  window.Empires_List().Set_Selected_Index(1);
  window.Empire_Selected(1);
  struct TCase {
    std::int32_t Button;
    bool Treaty, Details, Log;
  };
  // The stored setting is the button number less 7, so button 11 stores 4. Buttons 9 and 11 both
  // show the details list, and only the stored 2 or 4 tells their views apart.
  for (const TCase c : {TCase{8, true, false, false}, TCase{9, false, true, false},
                        TCase{11, false, true, false}, TCase{12, false, false, true}}) {
    SCOPED_TRACE(c.Button);
    window.Panel_Button_Clicked(c.Button);
    EXPECT_EQ(Empire(1).Get_Options().Empires_Setting, c.Button - 7);
    EXPECT_EQ(window.Treaty_List().f_visible, c.Treaty);
    EXPECT_EQ(window.Details_List().f_visible, c.Details);
    EXPECT_EQ(window.Log_Entries_List().f_visible, c.Log);
  }
  EXPECT_EQ(Rows(window.Details_List()).size(), 0u);
  window.Panel_Button_Clicked(11);
  EXPECT_EQ(Rows(window.Details_List()), std::vector<TEmpires_Row>{}) << "no third party is met";
  Meet(3);
  // Button 11 is already the current view, yet clicking it again refills the list. Empire 3 now
  // appears, while the selected empire 2 is not listed in its own details.
  window.Panel_Button_Clicked(11);
  EXPECT_EQ(Rows(window.Details_List()), (std::vector<TEmpires_Row>{{"1", "3"}}));
}

}  // namespace

// The tutorial, finale and zoom windows without a display: the tutorial's
// eight placements, its buttons within a page's group, the counter giving
// the page within its group, a portrait named "none" left out, closing on a
// page and opening there again through the main screen's host; the
// finale's texts and shipped picture by kind, its placeholders kept for an
// empire that does not exist; Esc closing each window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/windows/setup/DC_Dlg_Finale.h"
#include "ui/windows/setup/DC_Dlg_Tutorial.h"
#include "ui/windows/setup/DC_Dlg_Zoom.h"

namespace {

// Scenario pages of the groups given, numbered within each group, each
// placed by its number mod 8 + 1.
struct Scenario_Pages {
  explicit Scenario_Pages(std::initializer_list<std::uint16_t> groups) {
    Free_Scenario_Texts();
    Scenario_Texts.emplace_back();
    std::uint16_t last = 0, page = 0;
    for (std::uint16_t group : groups) {
      page = group == last ? std::uint16_t(page + 1) : std::uint16_t(1);
      last = group;
      auto text = std::make_unique<TScenario_Text>();
      text->Page_Number = std::uint16_t(Scenario_Texts.size());
      text->Chapter = group;
      text->Chapter_Page = page;
      text->Title = "Page " + std::to_string(Scenario_Texts.size());
      text->Lines = {"first line", "second line"};
      text->Portrait = "NONE";
      text->Placement = std::int32_t(Scenario_Texts.size() % 8 + 1);
      Scenario_Texts.push_back(std::move(text));
    }
    Scenario_Text_Count = std::int32_t(Scenario_Texts.size() - 1);
  }
  ~Scenario_Pages() { Free_Scenario_Texts(); }
};

class Setup_Small_Windows : public TShipped_Game_Test {};

// The finale shows its picture at its own size in a 738 x 420 frame.
void Expect_Picture_Fits_The_Frame(const std::string& path) {
  std::ifstream file(Game_Files::Real_Path(path), std::ios::binary);
  ASSERT_TRUE(file) << path;
  unsigned char header[26] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  const auto word = [&](int at) {
    return std::int32_t(header[at] | header[at + 1] << 8 | header[at + 2] << 16 |
                        header[at + 3] << 24);
  };
  EXPECT_EQ(header[0], 'B') << path;
  EXPECT_EQ(word(18), 738) << path;
  EXPECT_EQ(std::abs(word(22)), 420) << path;
}

TEST(Tutorial_Placement, EachOfTheEightPlacesOnA1024By768Screen) {
  struct Case {
    std::int32_t placement, left, top;
  };
  for (const Case& c : {Case{1, 0, 476}, Case{2, 502, 476}, Case{3, 0, 0}, Case{4, 502, 0},
                        Case{5, 251, 476}, Case{6, 251, 0}, Case{7, 0, 238}, Case{8, 502, 238}}) {
    SCOPED_TRACE(c.placement);
    std::int32_t left = -1, top = -1;
    ASSERT_TRUE(TDC_Dlg_Tutorial::Placement_Position(c.placement, 1024, 768, left, top));
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
  }
  std::int32_t left = 7, top = 9;
  EXPECT_FALSE(TDC_Dlg_Tutorial::Placement_Position(0, 1024, 768, left, top));
  EXPECT_FALSE(TDC_Dlg_Tutorial::Placement_Position(9, 1024, 768, left, top));
  EXPECT_EQ(left, 7) << "the window stays where it is";
}

TEST_F(Setup_Small_Windows, TutorialButtonsAndCounterFollowThePagesGroup) {
  // Texts 1-3 form group 1, text 4 group 2 alone, text 5 group 3.
  Scenario_Pages pages({1, 1, 1, 2, 3});
  TDC_Dlg_Tutorial window(nullptr, nullptr);
  struct Case {
    std::int32_t text;
    bool previous, next;
    std::int32_t count;
    std::string counter;
  };
  for (const Case& c :
       {Case{1, false, true, 3, "Page 1 of 3"}, Case{2, true, true, 3, "Page 2 of 3"},
        Case{3, true, false, 3, "Page 3 of 3"}, Case{4, false, false, 1, "Page 1 of 1"},
        Case{5, false, false, 1, "Page 1 of 1"}}) {
    SCOPED_TRACE(c.text);
    window.Show_Text(c.text);
    EXPECT_EQ(window.Get_Current_Text(), c.text);
    EXPECT_EQ(window.f_buttons[1]->f_enabled, c.previous);
    EXPECT_EQ(window.f_buttons[2]->f_enabled, c.next);
    EXPECT_EQ(window.f_page_count, c.count);
    EXPECT_EQ(TDC_Dlg_Tutorial::Counter_Text(Get_Scenario_Text(c.text)->Chapter_Page,
                                             window.f_page_count),
              c.counter);
    ASSERT_EQ(window.f_list->Get_Item_Count(), 2);
    EXPECT_EQ(window.f_list->Get_Item_Text(1), "   first line");
    EXPECT_TRUE(window.f_portrait_path.empty()) << "a portrait named none shows nothing";
  }
  // Previous and Next page through the group; a number outside the texts
  // changes nothing.
  window.Show_Text(2);
  window.Button_Clicked(TDC_Dlg_Tutorial::Next_Name);
  EXPECT_EQ(window.Get_Current_Text(), 3);
  window.Button_Clicked(TDC_Dlg_Tutorial::Previous_Name);
  EXPECT_EQ(window.Get_Current_Text(), 2);
  window.Show_Text(99);
  EXPECT_EQ(window.Get_Current_Text(), 2);
  std::uint16_t esc = 27;
  EXPECT_TRUE(window.Handle_Key_Down(esc, 0));
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_EQ(window.Get_Close_Result(), TDC_Dlg_Tutorial::Closed);
}

TEST_F(Setup_Small_Windows, FinaleTextsByKindAndAMissingEmpireKeepsThePlaceholders) {
  struct Case {
    std::int32_t kind;
    int title, body, list;
    const char* picture;  // the shipped list's one picture
  };
  for (const Case& c :
       {Case{1, 2, 3, 2, "Finale_Peace.bmp"}, Case{2, 2, 4, 1, "Finale_Defeat.bmp"},
        Case{3, 2, 5, 3, "Finale_Victory.bmp"}, Case{4, 2, 6, 3, "Finale_Victory.bmp"},
        Case{5, 10, 11, 1, "Finale_Defeat.bmp"}}) {
    SCOPED_TRACE(c.kind);
    TDC_Dlg_Finale window(nullptr, nullptr);
    window.Setup_Finale(999, c.kind);
    EXPECT_EQ(TDC_Dlg_Finale::Kind_Texts(c.kind).Picture_List, c.list);
    EXPECT_EQ(window.f_finale_title, Main_Strings_Text(Sec::DC_Dlg_Finale, c.title));
    const std::string body = Main_Strings_Text(Sec::DC_Dlg_Finale, c.body);
    EXPECT_EQ(window.f_body.substr(0, body.size()), body) << "the placeholders stay";
    EXPECT_NE(window.f_body.find(Main_Strings_Text(Sec::DC_Dlg_Finale, 7)), std::string::npos);
    if (c.kind == 5) {
      EXPECT_NE(window.f_body.find(Main_Strings_Text(Sec::DC_Dlg_Finale, 12)), std::string::npos);
    }
    EXPECT_EQ(window.f_picture_path, Path_Settings->Get_Finale_Picture(c.picture));
    Expect_Picture_Fits_The_Frame(window.f_picture_path);
  }
  TDC_Dlg_Finale finale(nullptr, nullptr);
  TDC_Dlg_Zoom zoom(nullptr, nullptr);
  zoom.Set_Picture("pictures\\none.jpg");
  EXPECT_EQ(zoom.f_picture, nullptr) << "a missing file leaves the picture out";
  for (TDC_Dlg_Base* window :
       {static_cast<TDC_Dlg_Base*>(&finale), static_cast<TDC_Dlg_Base*>(&zoom)}) {
    std::uint16_t esc = 27, other = 65;
    EXPECT_FALSE(window->Handle_Key_Down(other, 0));
    EXPECT_TRUE(window->Handle_Key_Down(esc, 0));
    EXPECT_TRUE(window->f_kill_object);
  }
}

}  // namespace

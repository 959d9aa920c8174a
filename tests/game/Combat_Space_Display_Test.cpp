// The space combat on screen: the draw list's order, the hover ring's
// rule, the markers' turn, the message lines and the prompt's place, the
// time commands, and the combat light over the recording backend.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Form_Test_World.h"
#include "combat/Combat_Display_Space.h"
#include "combat_model/Combat_Space_Orders.h"
#include "combat_model/Combat_Space_Time.h"
#include "combat/Combat_Space_Draw.h"
#include "combat/Combat_Space_Overlay.h"
#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Space_Scene.h"
#include "game/form/FrmMain.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Display_Recording.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// A piece at a fixed camera distance with a number of draw items, each a
// little nearer than the piece; it notes what is drawn.
class TLogged_Piece final : public TCombat_Draw_Object {
 public:
  // The name is taken by value and moved in, while the log stays a reference to the fixture's
  // vector. The fixture frees the piece list in TearDown, before its own members go, so no piece
  // outlives the log it writes to.
  TLogged_Piece(std::vector<std::string>& log, std::string name, float distance, int items)
      : TCombat_Draw_Object(Combat_Piece_Kind::Ship),
        m_log(log),
        m_name(std::move(name)),
        m_distance(distance),
        m_items(items) {}
  std::int32_t Count_Draw_Items() const override { return m_items; }
  float Get_Camera_Distance() const override { return m_distance; }
  // Items count from 1, so item 1 of a piece at distance 30 stands at 29.75. Farthest-first
  // sorting therefore puts it right behind its piece, provided no other piece lies within that
  // quarter unit.
  float Get_Draw_Item_Distance(std::int32_t n) const override {
    return m_distance - 0.25f * float(n);
  }
  void Render() override { m_log.push_back(m_name); }
  void Draw_Item(std::int32_t n) override { m_log.push_back(m_name + "." + std::to_string(n)); }

 private:
  std::vector<std::string>& m_log;
  std::string m_name;
  float m_distance;
  int m_items;
};

class Combat_Space_Drawing : public ::testing::Test {
 protected:
  // Pieces are added to the global list, so it must exist before a test calls Add. TearDown undoes
  // the three steps in the reverse order.
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Space_Render_Create();
  }
  void TearDown() override {
    Combat_Space_Render_Destroy();
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  void Add(const std::string& name, float distance, int items) {
    Combat_Draw_Object_List->Add_Piece(std::make_unique<TLogged_Piece>(log, name, distance, items),
                                       0);
  }
  // Clearing the log first makes the result one frame's order. The draw list is a member and keeps
  // its state from one call to the next.
  std::vector<std::string> Drawn() {
    log.clear();
    Draw_Space_Pieces(*Combat_Draw_Object_List, list);
    return log;
  }
  std::vector<std::string> log;
  TSpace_Draw_List list;
};

}  // namespace

TEST_F(Combat_Space_Drawing, Pieces_Are_Drawn_Farthest_First_And_Those_Without_Items_At_Once) {
  list.Reset(false);
  Add("a", 10, 1);
  Add("b", 30, 1);
  // The nearest piece, added third, must still come first in the result: having no items, it skips
  // the distance sorting.
  Add("plain", 5, 0);
  Add("c", 20, 1);
  const std::vector<std::string> expected{"plain", "b", "b.1", "c", "c.1", "a", "a.1"};
  EXPECT_EQ(Drawn(), expected);
  // Three sorted pieces with one item each give 3 * 2 = 6 entries; "plain" gets none.
  EXPECT_EQ(list.Count(), 6);
  // The same frame again gives the same order from the kept list.
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(Combat_Space_Drawing, The_List_Grows_Past_Its_Start_And_Keeps_The_Order) {
  list.Reset(false);
  ASSERT_EQ(list.Capacity(), TSpace_Draw_List::Start_Capacity);
  constexpr int pieces = 170;
  // 37 and 170 share no factor, so the distances are 1 to 170 in scrambled order without a
  // duplicate: n = 1 gives 38, n = 5 gives 16. Being at least 1 apart, they leave room for each
  // item 0.25 in front of its piece.
  for (int n = 1; n <= pieces; ++n) Add(std::to_string(n), float((n * 37) % pieces + 1), 1);
  const std::vector<std::string> drawn = Drawn();
  ASSERT_EQ(drawn.size(), std::size_t(2 * pieces));
  EXPECT_GE(list.Capacity(), 2 * pieces);
  // Sorted counts from 1, so the loop stops one short of Count() to keep n + 1 inside the list.
  for (int n = 1; n < list.Count(); ++n)
    EXPECT_GE(list.Sorted(n).Distance, list.Sorted(n + 1).Distance) << n;
  // Each piece comes straight before its own, slightly nearer, item.
  for (std::size_t n = 0; n < drawn.size(); n += 2) EXPECT_EQ(drawn[n] + ".1", drawn[n + 1]);
}

TEST(Combat_Space_Draw_List, A_Background_Combat_Keeps_No_Room_And_Adding_Grows_By_100) {
  TSpace_Draw_List list;
  list.Reset(true);
  EXPECT_EQ(list.Capacity(), 0);
  // The frame starts with no room at all, so the first entry added has to make the list grow by a
  // whole Growth step.
  list.Start_Frame(0);
  list.Add_Space_Draw_Entry(1, 0, 4);
  EXPECT_EQ(list.Capacity(), TSpace_Draw_List::Growth);
  list.Release();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

TEST(Combat_Space_Hover_Ring, Rings_By_Click_Mode_And_Owner) {
  struct Case {
    const char* name;
    std::uint8_t click_mode;
    bool replay;
    std::uint8_t hover_type;
    std::uint16_t hover_owner;
    std::int32_t selected;
    bool selected_computer;
    bool ringed;
  };
  // With click mode 0 a ring needs a selection whose owner is not a computer and a hovered piece
  // of another owner that is not a star. Modes 2, 3, 5, 6 and 7 ring even an own star with nothing
  // selected; modes 1, 4 and 8 do not ring, and a replay suppresses the ring in both modes tried.
  const Case cases[] = {
      {"no command, nothing selected", 0, false, Combat_Piece_Kind::Ship, 2, 0, false, false},
      {"own selection over an enemy ship", 0, false, Combat_Piece_Kind::Ship, 2, 7, false, true},
      {"own selection over a planet", 0, false, Combat_Piece_Kind::Planet, 2, 7, false, true},
      {"own selection over a unit", 0, false, Combat_Piece_Kind::Unit, 2, 7, false, true},
      {"own selection over a base", 0, false, 16, 2, 7, false, true},
      {"own selection over a star", 0, false, Combat_Piece_Kind::Star, 2, 7, false, false},
      {"own selection over an own ship", 0, false, Combat_Piece_Kind::Ship, 1, 7, false, false},
      {"a computer's selection", 0, false, Combat_Piece_Kind::Ship, 2, 7, true, false},
      {"move waits for a point", 1, false, Combat_Piece_Kind::Star, 1, 7, false, false},
      {"fire at", 2, false, Combat_Piece_Kind::Star, 1, 0, false, true},
      {"choose weapons", 3, false, Combat_Piece_Kind::Star, 1, 0, false, true},
      {"self-destruct waits for yes", 4, false, Combat_Piece_Kind::Star, 1, 0, false, false},
      {"approach", 5, false, Combat_Piece_Kind::Star, 1, 0, false, true},
      {"invade", 6, false, Combat_Piece_Kind::Star, 1, 0, false, true},
      {"board", 7, false, Combat_Piece_Kind::Star, 1, 0, false, true},
      {"warp point", 8, false, Combat_Piece_Kind::Star, 1, 0, false, false},
      {"fire at in a replay", 2, true, Combat_Piece_Kind::Ship, 2, 0, false, false},
      {"own selection in a replay", 0, true, Combat_Piece_Kind::Ship, 2, 7, false, false},
  };
  for (const Case& c : cases) {
    TSpace_Hover_Case h;
    h.Click_Mode = c.click_mode;
    h.Replay = c.replay;
    h.Hover_Id = 3;
    h.Hover_Type = c.hover_type;
    h.Hover_Owner = c.hover_owner;
    h.Selected_Id = c.selected;
    // The selection belongs to empire 1 in every row, so hover owner 1 means an own piece and 2 a
    // foreign one.
    h.Selected_Owner = 1;
    h.Selected_Owner_Computer = c.selected_computer;
    EXPECT_EQ(Space_Hover_Ring_Wanted(h), c.ringed) << c.name;
    // Without a hovered piece the answer must be no, whatever the rest of the case says, so every
    // row is asked a second time with id 0.
    h.Hover_Id = 0;
    EXPECT_FALSE(Space_Hover_Ring_Wanted(h)) << c.name << ", nothing hovered";
  }
}

TEST_F(Combat_Space_Drawing, Markers_Turn_20_Degrees_In_500_Ms_While_Paused) {
  Combat_Running = false;
  // The timer is fired by hand with 500 ms. The combat clock must stay at 0 because combat is
  // paused, yet the marker angle advances, so the markers do not depend on the combat clock.
  Combat_Space_Render::CombatTimerFired(500);
  EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 0);
  const float angle = Space_Scene_State.Marker_Angle;
  EXPECT_NEAR(angle, 20 * std::numbers::pi / 180, 1e-5);
  const std::array<TVector3, 4> corners = Selection_Marker_Corners({100, 50, 3}, false, angle, 10);
  // Size 10 gives a half side of 11. Turning the corner (11, 11) by 20 degrees gives x = 11 *
  // (0.940 - 0.342) = 6.57 and y = 11 * (0.342 + 0.940) = 14.10, so the first corner lies near
  // (106.57, 64.10).
  const float half = 11, c = std::cos(angle), s = std::sin(angle);
  EXPECT_NEAR(corners[0].X, 100 + half * (c - s), 1e-4);
  EXPECT_NEAR(corners[0].Y, 50 + half * (s + c), 1e-4);
  for (const TVector3& corner : corners) {
    EXPECT_FLOAT_EQ(corner.Z, 10);
    // Turning must not change the size: every corner stays 11 * sqrt(2), about 15.56, from the
    // centre.
    EXPECT_NEAR(std::hypot(corner.X - 100, corner.Y - 50), half * std::numbers::sqrt2, 1e-4);
  }
  EXPECT_FLOAT_EQ(Selection_Marker_Corners({0, 0, 0}, true, 0, 1)[0].Z, -0.15f);
  // The hover ring takes no angle, so its first corner stays at the unturned (11, 11).
  const std::array<TVector3, 4> ring = Hover_Ring_Corners({0, 0, 0}, true, 10);
  EXPECT_FLOAT_EQ(ring[0].X, 11);
  EXPECT_FLOAT_EQ(ring[0].Y, 11);
  EXPECT_FLOAT_EQ(ring[0].Z, -0.005f);
}

TEST_F(Combat_Space_Drawing, Message_Lines_Stand_Newest_First_And_A_White_Line_Fades_Out) {
  Add_Message_Line("first", 0xFFFFFF);
  Add_Message_Line("second", 0xFF0000);
  TSpace_Overlay_Frame frame;
  frame.Screen_Top = 10;
  frame.Screen_Height = 768;
  const std::vector<TSpace_Overlay_Text> texts = Space_Overlay_Texts(frame);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "second");
  // The newest line stands lowest, at 466, and the older one 12 pixels above it, at 454. The
  // screen's top is added, so the lines move with the view.
  EXPECT_EQ(texts[0].Y, 10 + 768 - 300 - 12);
  EXPECT_EQ(texts[0].Colour, 0x0000FFu);  // red, as a Windows colour
  EXPECT_EQ(texts[1].Text, "first");
  EXPECT_EQ(texts[1].Y, 10 + 768 - 300 - 24);
  EXPECT_EQ(texts[0].X, 5);
  // After 128 steps the white line has reached black, but both lines are still stored; one more
  // step removes them. Colours[0] is the older, white line, since new lines go to the back.
  for (int n = 1; n <= 128; ++n) Fade_Message_Lines();
  ASSERT_EQ(Combat_Message_Lines->Colours.size(), 2u);
  EXPECT_EQ(Combat_Message_Lines->Colours[0], 0u);
  Fade_Message_Lines();
  EXPECT_TRUE(Combat_Message_Lines->Lines.empty());
}

TEST_F(Combat_Space_Drawing, The_Prompt_Is_Centred_20_Pixels_Below_The_Upper_Panel) {
  Combat_Click_Mode = Combat_Click::Fire_At_Piece;
  Combat_Click_Prompt = "Choose a target.";
  TSpace_Overlay_Frame frame;
  frame.Screen_Width = 1024;
  frame.Upper_Panel_Bottom = 90;
  // A fixed 7 pixels a character makes the width predictable: the 16 characters of the prompt take
  // 112 pixels, so the text starts at 512 - 56 = 456.
  frame.Text_Width = [](const std::string& text) { return std::int32_t(text.size()) * 7; };
  const std::vector<TSpace_Overlay_Text> texts = Space_Overlay_Texts(frame);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Y, 110);
  EXPECT_EQ(texts[0].X, 512 - 16 * 7 / 2);
  // The prompt's text is still set here; leaving the click mode is enough to take it off the
  // screen.
  Combat_Click_Mode = 0;
  EXPECT_TRUE(Space_Overlay_Texts(frame).empty());
}

TEST_F(Combat_Space_Drawing, Run_Pause_And_Speed_Commands_Write_Their_Lines) {
  struct Case {
    std::uint8_t speed, command;
    bool running_before;
    std::uint8_t speed_after;
    bool running_after;
    int text;
  };
  // Command 1 runs, 2 pauses, 3 speeds up and 4 slows down. At speed 7 or 1 the speed stays put
  // and another text is written: 44 instead of 42, or 38 instead of 40.
  const Case cases[] = {
      {4, 1, false, 4, true, 36},  {4, 2, true, 4, false, 37},  {4, 3, false, 5, false, 42},
      {7, 3, false, 7, false, 44}, {4, 4, false, 3, false, 40}, {1, 4, false, 1, false, 38},
  };
  for (const Case& c : cases) {
    Set_Combat_Speed(c.speed);
    Combat_Running = c.running_before;
    Combat_Space_Command(c.command);
    EXPECT_EQ(Combat_Speed, c.speed_after) << int(c.command);
    EXPECT_EQ(Combat_Running, c.running_after) << int(c.command);
    ASSERT_FALSE(Combat_Message_Lines->Lines.empty());
    // Lines from earlier cases may still be stored, so the check reads the newest one, at the
    // back.
    EXPECT_EQ(Combat_Message_Lines->Lines.back(), Main_Strings_Text(Sec::Combat_Orders, c.text));
    EXPECT_EQ(Combat_Message_Lines->Colours.back(), 0xFFFFFFu);
  }
  Combat_Running = false;
  EXPECT_TRUE(Combat_Toggle_Pause());
  EXPECT_FALSE(Combat_Toggle_Pause());
  EXPECT_EQ(Combat_Message_Lines->Lines.back(), Main_Strings_Text(Sec::Combat_Orders, 37));
}

namespace {

class Combat_Space_Light : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<TDisplay_Recording_Device>();
    // The form takes ownership of the device on the next line, so the raw pointer is kept first;
    // it is valid as long as the form lives.
    recording = device.get();
    form = std::make_unique<TFrm_Main>(std::move(device), false);
    form->Start_DirectX(false);
    ASSERT_TRUE(form->DirectX().Active());
  }
  // The form light as it starts (0F0F0F and BFBFBF, a channel n as n / 256).
  void Expect_Form_Light_Back() {
    const D3DLIGHT7& light = form->Light().Light();
    EXPECT_TRUE(form->Is_Light_On());
    EXPECT_EQ(light.dltType, D3DLIGHT_POINT);
    // The divisor is 256, not 255: 0F becomes 0.0586 rather than 0.0588, and the tolerance of 1e-6
    // tells the two apart.
    EXPECT_NEAR(light.dcvAmbient.r, 15 / 256.0, 1e-6);
    EXPECT_NEAR(light.dcvDiffuse.g, 191 / 256.0, 1e-6);
    EXPECT_NEAR(light.dcvSpecular.b, 191 / 256.0, 1e-6);
    ASSERT_TRUE(Game_Settings);
    EXPECT_FLOAT_EQ(light.dvPosition.x, float(Game_Settings->Grid_Origin_X));
    EXPECT_FLOAT_EQ(light.dvPosition.y, float(Game_Settings->Grid_Origin_Y));
    EXPECT_FLOAT_EQ(light.dvPosition.z, 0);
    EXPECT_FALSE(recording->GetLightEnable(Combat_Space_Light_Index));
  }
  // Declared before the form, so it is destroyed after it and the game model outlives the form.
  Form_Test_World world;
  TDisplay_Recording_Device* recording = nullptr;
  std::unique_ptr<TFrm_Main> form;
};

}  // namespace

TEST_F(Combat_Space_Light, Light_5_Shines_While_The_Scene_Lives_And_The_Point_Light_Comes_Back) {
  ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
  TCombat_Space_Display display(&form->DirectX(), form.get(), {});
  // Creating the scene swaps the lights: the directional combat light goes on and the form's point
  // light goes off. Destroy_Scene must undo both.
  display.Create_Scene(false);
  const D3DLIGHT7& light = recording->GetLight(Combat_Space_Light_Index);
  EXPECT_TRUE(recording->GetLightEnable(Combat_Space_Light_Index));
  EXPECT_EQ(light.dltType, D3DLIGHT_DIRECTIONAL);
  EXPECT_FLOAT_EQ(light.dvDirection.x, 1);
  EXPECT_FLOAT_EQ(light.dvDirection.y, 1);
  EXPECT_FLOAT_EQ(light.dvDirection.z, 1);
  for (const D3DCOLORVALUE& c : {light.dcvDiffuse, light.dcvSpecular}) {
    EXPECT_FLOAT_EQ(c.r, 0.8f);
    EXPECT_FLOAT_EQ(c.g, 0.8f);
    EXPECT_FLOAT_EQ(c.b, 0.8f);
    EXPECT_FLOAT_EQ(c.a, 0);
  }
  EXPECT_FLOAT_EQ(light.dcvAmbient.r, 0.2f);
  EXPECT_FLOAT_EQ(light.dcvAmbient.a, 0);
  EXPECT_FALSE(form->Is_Light_On());
  display.Destroy_Scene(false);
  Expect_Form_Light_Back();
  // This fixture has no TearDown of its own, so the test clears the global values it set up.
  Clear_Global_Combat_Values();
}

TEST_F(Combat_Space_Light, A_Background_Combat_Touches_Neither_Light) {
  // Forgets the calls made while the form started, so the zero counts below cover the background
  // combat alone.
  recording->Clear_Calls();
  // The start is expected to report failure, and even then the form's light must be as it was.
  EXPECT_FALSE(Start_Background_Space_Combat(999, 1, true, false));
  Expect_Form_Light_Back();
  EXPECT_EQ(recording->Count_Calls("IDirect3DDevice7::SetLight"), 0);
  EXPECT_EQ(recording->Count_Calls("IDirect3DDevice7::LightEnable"), 0);
}

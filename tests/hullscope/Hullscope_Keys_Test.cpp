// The viewer's key table, its command line, the camera modes' views and the
// text overlay's lines, on a state of the test's own.
#include <gtest/gtest.h>

#include <functional>

#include "utilities/hullscope/Viewer_Camera.h"
#include "utilities/hullscope/Viewer_Keys.h"
#include "utilities/hullscope/Viewer_Text.h"

namespace {

// One row of the key table. Changed must be false on a fresh state and true after a single press;
// the test checks both, so a row that already holds at the start fails instead of passing for
// nothing.
struct TKey_Case {
  int Key;
  std::function<bool(const TViewer_State&)> Changed;  // true once the key has acted
};

TEST(Hullscope_Keys, EachKeyDoesWhatItsRowSays) {
  using namespace Viewer_Key;
  const TViewer_State start;
  // The expected values are one press away from the starting state: the camera begins at X 20, Y
  // 20 and Zoom 0, so Left gives 19 and Right 21. Switches that start on are tested for being off,
  // and the reverse. F1 + 3 is F4, which selects mode 4.
  const TKey_Case cases[] = {
      {Left, [](const TViewer_State& s) { return s.Camera.X == 19; }},
      {Right, [](const TViewer_State& s) { return s.Camera.X == 21; }},
      {Up, [](const TViewer_State& s) { return s.Camera.Y == 21; }},
      {Down, [](const TViewer_State& s) { return s.Camera.Y == 19; }},
      {Pad_Plus, [](const TViewer_State& s) { return s.Camera.Zoom == 1; }},
      {Pad_Minus, [](const TViewer_State& s) { return s.Camera.Zoom == -1; }},
      {F1 + 3, [](const TViewer_State& s) { return s.Camera.Mode == 4; }},
      {F5, [](const TViewer_State& s) { return s.Camera.Mode == 5; }},
      {'I', [](const TViewer_State& s) { return s.Show_Help; }},
      {'W', [](const TViewer_State& s) { return !s.Switches.Show_Firing_Glow; }},
      {'L', [](const TViewer_State& s) { return !s.Switches.Show_Firing_Lines; }},
      {'E', [](const TViewer_State& s) { return !s.Switches.Show_Engine_Glow; }},
      {'R', [](const TViewer_State& s) { return s.Switches.Show_Engine_Lines; }},
      {'G', [](const TViewer_State& s) { return !s.Switches.Engine_Glow_Style; }},
      {'C', [](const TViewer_State& s) { return !s.Switches.Show_Model_Centre_Lines; }},
      {'S', [](const TViewer_State& s) { return s.Switches.Spin_Models; }},
      {'M', [](const TViewer_State& s) { return !s.Switches.Show_Grid_Map; }},
      {'O', [](const TViewer_State& s) { return s.Switches.Show_Object_Radius; }},
      {'B', [](const TViewer_State& s) { return s.Switches.Show_Bounding_Box; }},
      {'H', [](const TViewer_State& s) { return s.Switches.Ground_Grid_Mode == 1; }},
      {Tilde, [](const TViewer_State& s) { return s.Command_Entry; }},
  };
  for (const TKey_Case& c : cases) {
    SCOPED_TRACE(c.Key);
    // A new state for each row keeps one key's effect from leaking into the next.
    TViewer_State state;
    ASSERT_FALSE(c.Changed(start));
    EXPECT_EQ(Viewer_Key_Down(state, c.Key), TViewer_Key_Result::None);
    EXPECT_TRUE(c.Changed(state));
  }
  TViewer_State state;
  // Escape closes the viewer here because no command is being typed; during command entry the same
  // key returns None.
  EXPECT_EQ(Viewer_Key_Down(state, Escape), TViewer_Key_Result::Close);
  for (int mode : {1, 2, 0}) {
    Viewer_Key_Down(state, 'H');
    EXPECT_EQ(state.Switches.Ground_Grid_Mode, mode) << "H cycles 0, 1, 2";
  }
}

TEST(Hullscope_Keys, TheCommandLineTakesItsKeysUntilTildeRunsIt) {
  using namespace Viewer_Key;
  TViewer_State state;
  // The first Tilde opens the line, after which letters are text and no longer toggles. F1 and
  // Escape add nothing, and Backspace removes the X, which leaves "LIST 1-.".
  for (int key : {Tilde, int('L'), int('I'), int('S'), int('T'), Space, int('1'), Minus, Full_Stop,
                  F1, Escape, int('X'), Backspace})
    EXPECT_EQ(Viewer_Key_Down(state, key), TViewer_Key_Result::None) << key;
  EXPECT_EQ(state.Command_Text, "LIST 1-.") << "other keys are ignored, even Esc";
  EXPECT_EQ(state.Camera.Mode, 1);
  // Two Backspaces cut the text to "LIST 1", then Tilde runs it and closes the line, so class 1
  // becomes the listed one.
  for (int key : {Backspace, Backspace, Tilde}) Viewer_Key_Down(state, key);
  EXPECT_FALSE(state.Command_Entry);
  EXPECT_EQ(state.Listed_Class, 1);
  // The line keeps its text in upper case, while the note quotes the bad number in lower case. The
  // class listed before stays listed.
  Viewer_Type_Command(state, "list q");
  EXPECT_TRUE(state.Command_Entry) << "a number that does not convert leaves the line open";
  EXPECT_EQ(state.Command_Text, "LIST Q");
  EXPECT_EQ(state.Command_Note, "not a number: \"q\"");
  EXPECT_EQ(state.Listed_Class, 1);
  // The line is still open with "LIST Q" in it. The new command must not be joined to that
  // leftover text, or class 5 would not be listed.
  Viewer_Type_Command(state, "list 5");
  EXPECT_FALSE(state.Command_Entry);
  EXPECT_EQ(state.Listed_Class, 5);
}

TEST(Hullscope_Keys, EachCameraModeHasItsView) {
  TViewer_Camera camera;
  camera.X = 30;
  camera.Y = 40;
  camera.Zoom = 10;
  const auto v = [](float x, float y, float z) { return std::vector<float>{x, y, z}; };
  // Each row holds eye, target and up vector, with mode 1 first. Modes 2 and 3 aim 10 to either
  // side of the camera's Y of 40, and mode 4 moves the eye to 40 - 60 = -20. Mode 5 stays at 20,
  // 20 whatever X and Y are.
  const std::vector<std::vector<std::vector<float>>> expected = {
      {v(30, 40, -60), v(30, 40, 0), v(0, 1, 0)},  {v(30, 40, -60), v(30, 50, 0), v(0, 0, -1)},
      {v(30, 40, -60), v(30, 30, 0), v(0, 0, -1)}, {v(30, -20, -60), v(30, 40, 0), v(0, 0, -1)},
      {v(20, 20, -50), v(20, 20, 0), v(0, 1, 0)},
  };
  for (int mode = 1; mode <= 5; ++mode) {
    camera.Mode = mode;
    const TViewer_View view = Viewer_Camera_View(camera);
    // Turning the vectors into lists gives gtest something it can compare and print. Exact
    // comparison works since all the expected values are whole numbers.
    const auto as_list = [](const D3DVECTOR& d) { return std::vector<float>{d.x, d.y, d.z}; };
    EXPECT_EQ((std::vector{as_list(view.Eye), as_list(view.Target), as_list(view.Up)}),
              expected[mode - 1])
        << "mode " << mode;
  }
}

TEST(Hullscope_Keys, TheOverlayListsHelpTheListedClassAndTheCommandLine) {
  TViewer_State state;
  // The model is built from null pointers and its fields are filled by hand, as the overlay needs
  // just these values and no loaded mesh.
  auto model = std::make_unique<TXFile_Object>(nullptr, nullptr, nullptr);
  model->f_model_file = "hulls\\probe.x";
  model->f_base_model_radius = 2.5f;
  model->f_scale = {1, 1, 1};
  // Angles are given in tenths of a degree: 3150 and 450 appear in the overlay as 315.00 and
  // 45.00.
  model->Add_Firing_Point({1, 2, 3}, 3150, 450);
  model->Add_Firing_Point({-1, 0, 0.5f}, 900, 2700);
  model->Add_Engine_Point({0, -4, 0}, {0, -1, 0}, 0, 0.75f);
  // The state takes ownership, so model is empty from here on. The 3 is the class number that
  // Listed_Class has to match for the model's lines to appear.
  state.Models.push_back({3, std::move(model)});
  state.Listed_Class = 3;
  state.Command_Entry = true;
  state.Command_Text = "CS 2";
  const std::vector<TViewer_Text_Line> lines =
      Viewer_Overlay_Lines(state, 58, {1024, 768, 32}, 768);
  std::vector<std::string> texts;
  std::vector<int> tops;
  for (const TViewer_Text_Line& line : lines) {
    texts.push_back(line.Text);
    tops.push_back(line.Y);
    // Compares addresses to find the last line, which needs the loop variable to be a reference.
    // Only the command line is red.
    EXPECT_EQ(line.Colour, &line == &lines.back() ? Viewer_Text_Red : Viewer_Text_White);
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{
                " FPS: 58 [1024 x 768 x 32]", "(Press \"i\" for command listing)", "probe.x",
                "Radius: 2.5000", "Scale: 1.0000, 1.0000, 1.0000",
                "Offset Pos: 0.0000, 0.0000, 0.0000", "Firing Points For Object 3",
                "  Firing Point 1: 1.0000, 2.0000, 3.0000       (315.00 - 45.00)",
                "  Firing Point 2: -1.0000, 0.0000, 0.5000       (90.00 - 270.00)",
                "Engine Points For Object 3",
                "  Engine Point 1: 0.0000, -4.0000, 0.0000     (gr=0.75)", "Command Code: CS 2"}));
  // The model's block starts at 200 and steps by 14. The jump from 284 to 312 is two steps,
  // leaving a blank row before the engine points. The command line sits apart at 568.
  EXPECT_EQ(tops, (std::vector<int>{10, 30, 200, 214, 228, 242, 256, 270, 284, 312, 326, 568}));
  // With help on, the command list takes the place of the hint at index 1. With no class listed
  // and no command being typed, nothing follows it, so index 13 is the last line. Its Y of 198
  // fits a list starting at 30 in steps of 14 (30 + 12 * 14) and stays above the model block at
  // 200.
  state.Show_Help = true;
  state.Listed_Class = 0;
  state.Command_Entry = false;
  const std::vector<TViewer_Text_Line> help = Viewer_Overlay_Lines(state, 0, {1024, 768, 32}, 768);
  ASSERT_EQ(help.size(), 14u);
  EXPECT_EQ(help[1].Text, "I: Toggle command listing.");
  EXPECT_EQ(help[13].Text, "~: Enter Cheat Code.");
  EXPECT_EQ(help[13].Y, 198);
}

}  // namespace

// Buttons through the control tree's routers: a click needs a press and a
// release on the button, a held auto-repeat button clicks silently on its
// schedule and sounds only at the release, captions ignore a change of
// letter case, and the panel button's number field steps, opens its edit
// field and reports the typed number.
#include <gtest/gtest.h>

#include <cmath>

#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_List.h"
#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Sound_Device.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_EditText.h"

namespace {

// One call of a button's f_on_click: the arguments it was given and the test's clock at that
// moment.
struct Click {
  std::string name;
  std::int32_t button;
  std::uint8_t shift;
  double time;
};

// A visible root window with no drawing device behind it. The tests send mouse, key and timer
// events to the root, never to a button directly, so the routing down to the children is tested
// too.
struct Button_Tree : ::testing::Test {
  TDisplay_Class root{nullptr, nullptr, TDisplay_Class::Kind_Window};
  std::vector<Click> clicks;
  // The test's own clock in milliseconds. The controls don't read it; a test sets it before
  // TimerFired so that a click raised inside that call is stamped with the right frame.
  double now = 0;

  Button_Tree() {
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
  }
  // Adds a 96 by 30 button whose clicks are recorded. The far edges count as on the button: placed
  // at (100, 100) it is hit at (196, 130) and missed at x = 197. The root is given a pointer to
  // the caller's button.
  void Place(TDC_Button& button, const std::string& name, int left, int top) {
    button.Set_Name_And_Bounds(name, left, top, 96, 30, false);
    button.Set_Visible(true);
    button.f_on_click = [this](const std::string& n, std::int32_t b, std::uint8_t s) {
      clicks.push_back({n, b, s, now});
    };
    root.Add_Child_Control(&button);
  }
};

TEST_F(Button_Tree, AClickNeedsAPressAndAReleaseOnAnEnabledButton) {
  struct Case {
    const char* what;
    int down_x, down_y, up_x, up_y;
    bool enabled;
    int button;
    bool clicks;
  } cases[] = {{"on, on", 120, 110, 150, 120, true, 0, true},
               {"right edge and bottom edge", 196, 130, 196, 130, true, 0, true},
               {"on, off", 120, 110, 300, 300, true, 0, false},
               {"off, on", 300, 300, 120, 110, true, 0, false},
               {"just past the edge", 120, 110, 197, 110, true, 0, false},
               {"disabled", 120, 110, 120, 110, false, 0, false},
               {"right button", 120, 110, 120, 110, true, 1, true}};
  for (const Case& c : cases) {
    TDC_Button button(nullptr, nullptr);
    Place(button, "TDC_Test.Button", 100, 100);
    button.Set_Enabled(c.enabled);
    clicks.clear();
    root.MouseDown(c.button, Shift_State::Left, c.down_x, c.down_y);
    // Below 200 stands for "pressed on the button": the table's presses are at x = 120, 196 or
    // 300, and 300 is the one that misses.
    EXPECT_EQ(button.f_armed, c.enabled && c.down_x < 200) << c.what;
    // The release carries a different shift state from the press, so the check on the click's
    // shift below proves that it is taken from the release. The button must be disarmed afterwards
    // even when no click came of it.
    root.MouseUp(c.button, Shift_State::Shift, c.up_x, c.up_y, false);
    EXPECT_FALSE(button.f_armed) << c.what;
    ASSERT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.what;
    if (c.clicks) {
      EXPECT_EQ(clicks[0].name, "TDC_Test.Button");
      EXPECT_EQ(clicks[0].button, c.button);
      EXPECT_EQ(clicks[0].shift, Shift_State::Shift);
    }
  }
}

// Under spans x = 100 to 196 and Over 150 to 246, so the press at 160 hits both and the release at
// 230 hits Over alone. Arming doesn't stop at the first button found.
TEST_F(Button_Tree, TwoOverlappingButtonsBothArmButOnlyReleasesOverThemClick) {
  TDC_Button under(nullptr, nullptr), over(nullptr, nullptr);
  Place(under, "Under", 100, 100);
  Place(over, "Over", 150, 100);
  root.MouseDown(0, 0, 160, 110);
  EXPECT_TRUE(under.f_armed);
  EXPECT_TRUE(over.f_armed);
  root.MouseUp(0, 0, 230, 110, false);  // over the second only
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].name, "Over");
}

TEST_F(Button_Tree, ACaptionDifferingOnlyInLetterCaseIsNotTaken) {
  TDC_Text_Button button(nullptr, nullptr);
  button.Set_Caption("Fleet");
  button.Set_Caption("FLEET");
  EXPECT_EQ(button.f_caption, "Fleet");
  button.Set_Caption("Fleets");
  EXPECT_EQ(button.f_caption, "Fleets");
}

TEST_F(Button_Tree, StyleSetsTheSizeAndPositionUsesIt) {
  TDC_Button button(nullptr, nullptr);
  // The style comes first because Set_Name_And_Position takes no size: it uses the one the style
  // has set, 196 by 30 for style 3.
  button.Set_Style(3);
  button.Set_Name_And_Position("Panel", 10, 20);
  EXPECT_EQ(button.Get_Width(), 196);
  EXPECT_EQ(button.Get_Height(), 30);
  EXPECT_EQ(button.f_width, 196);
  EXPECT_EQ(button.f_left, 10);
  TDC_Panel_Button panel(nullptr, nullptr);
  EXPECT_EQ(panel.f_style, 3u);
  EXPECT_EQ(panel.Get_Width(), 196);
  EXPECT_FALSE(panel.f_caption_shift_pressed);
}

// The shipped effects on a capture device: what the buttons sound like is
// what the device mixed.
struct Sounding_Button_Tree : Button_Tree {
  TSound_Capture_Device* device = nullptr;
  // Game_Root_Folder is a global that outlives the test, so its old value is kept here and put
  // back in TearDown.
  std::string saved_root;

  void SetUp() override {
    saved_root = Game_Root_Folder;
    Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
    Game_Settings = std::make_unique<TGame_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    auto capture = std::make_unique<TSound_Capture_Device>();
    // The raw pointer is taken before the move hands ownership to the sound code; the tests read
    // the mixed samples through it.
    device = capture.get();
    Set_Sound_Backend(std::move(capture));
    Sound_Intialize_Sound_System();
    ASSERT_TRUE(Load_All_Sound_Effects());
    Set_Sound_Active(true);
  }
  void TearDown() override {
    Sound_Free_Sound_System();
    Set_Sound_Active(false);
    Set_Sound_Backend(nullptr);
    Machine_Options.reset();
    Game_Settings.reset();
    Main_Strings.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
  }
  // The end of a frame as the main form runs it: queued sounds start, then
  // the device mixes the frame's 10 ms.
  void End_Frame() {
    Set_3D_Sound_Listener({0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0});
    // 441 sample frames are 10 ms at 44100 Hz, the same step the tests pass to TimerFired.
    device->Render(441);
  }
  // The greatest absolute sample value in [from, to), cut off at what has been captured. An empty
  // range gives 0, the same as silence.
  double Loudest(std::size_t from, std::size_t to) const {
    double most = 0;
    for (std::size_t i = from; i < to && i < device->Captured.size(); ++i)
      most = std::max(most, std::fabs(double(device->Captured[i])));
    return most;
  }
};

// Over 1000 ms of holding, the first repeat comes at 510 ms and the others 110 ms apart: 510, 620,
// 730, 840, 950. The next would be due at 1060, after the release.
TEST_F(Sounding_Button_Tree, AHeldAutoRepeatButtonClicksSilentlyOnItsScheduleAndSoundsAtRelease) {
  TDC_Button button(nullptr, nullptr);
  Place(button, "Repeat", 100, 100);
  button.f_auto_repeat = true;
  root.MouseDown(0, Shift_State::Left, 120, 110);
  for (int frame = 1; frame <= 100; ++frame) {
    now = frame * 10;
    root.TimerFired(10);
    End_Frame();
  }
  root.MouseUp(0, Shift_State::Ctrl, 400, 110, false);  // moved away while held: no click
  // A queued sound starts at the end of a frame, so a few more frames are mixed before the capture
  // is judged silent.
  for (int frame = 0; frame < 4; ++frame) End_Frame();
  EXPECT_EQ(Loudest(0, device->Captured.size()), 0.0) << "the repeats are silent";
  const std::vector<double> expected = {510, 620, 730, 840, 950};
  ASSERT_EQ(clicks.size(), expected.size());
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    EXPECT_EQ(clicks[i].time, expected[i]) << i;
    EXPECT_EQ(clicks[i].button, 0);
    // The repeats report no shift state, although the press that started them carried Left.
    EXPECT_EQ(clicks[i].shift, 0);
  }
  // Again, released over it this time.
  clicks.clear();
  root.MouseDown(0, Shift_State::Left, 120, 110);
  for (int frame = 1; frame <= 100; ++frame) {
    now = 1000 + frame * 10;
    root.TimerFired(10);
  }
  // This round queued its repeats without ending a frame. With the capture emptied, the next
  // End_Frame would start any sound they had left behind, so silence there shows that the sound
  // heard later belongs to the release.
  device->Captured.clear();
  End_Frame();
  EXPECT_EQ(Loudest(0, device->Captured.size()), 0.0);
  root.MouseUp(0, Shift_State::Ctrl, 150, 110, false);
  End_Frame();
  for (int frame = 0; frame < 4; ++frame) End_Frame();
  // Five repeats, on the same schedule as in the first round, and the click of the release. The
  // clock still stands at the last frame, 1000 + 100 * 10 = 2000.
  ASSERT_EQ(clicks.size(), 6u);
  EXPECT_EQ(clicks.back().time, 2000);
  EXPECT_EQ(clicks.back().shift, Shift_State::Ctrl);
  EXPECT_GT(Loudest(0, device->Captured.size()), 1000.0) << "the release clicks";
}

TEST_F(Sounding_Button_Tree, AButtonWithoutAClickMethodMakesNoSound) {
  TDC_Button button(nullptr, nullptr);
  Place(button, "Mute", 100, 100);
  // Place has just set a click method, so it has to be taken away afterwards. Press and release
  // both hit the button; the missing method alone keeps it silent.
  button.f_on_click = nullptr;
  root.MouseDown(0, 0, 120, 110);
  root.MouseUp(0, 0, 120, 110, false);
  for (int frame = 0; frame < 4; ++frame) End_Frame();
  EXPECT_EQ(Loudest(0, device->Captured.size()), 0.0);
}

// The panel button's number field: the owner keeps the number.
struct Number_Field : Button_Tree {
  TDC_Panel_Button panel{nullptr, nullptr};
  // What the panel gets when it asks for its value. The change handler below records a new value
  // but doesn't store it here, so a field that is opened again starts from 42 whatever was typed
  // before.
  std::int32_t number = 42;
  // Counts how often the panel asked for the number, which tells a newly opened edit field from
  // one that stayed open.
  int queries = 0;
  // One report of the panel: right or left is set for a step by an arrow, and neither for a typed
  // number.
  struct Change {
    bool right, left;
    std::int32_t value;
  };
  std::vector<Change> changes;

  Number_Field() {
    panel.Set_Image_Index(TDC_Panel_Button::Picture_Number);
    panel.Set_Name_And_Position("TDC_Dlg_Base_Main.Panel Button 1", 800, 200);
    panel.Set_Visible(true);
    panel.f_on_value_query = [this](const std::string&) {
      ++queries;
      return number;
    };
    panel.f_on_value_changed = [this](const std::string&, std::int32_t, std::uint8_t, bool right,
                                      bool left, std::int32_t value) {
      changes.push_back({right, left, value});
    };
    root.Add_Child_Control(&panel);
  }
  void Press(int x, int y) {
    root.MouseDown(0, Shift_State::Left, x, y);
    root.MouseUp(0, 0, x, y, false);
  }
  void Type(const std::string& text) {
    for (char c : text) root.KeyPress(c);
  }
  // True when a control in the tree used the key, false when it goes on to whoever is next.
  bool Key(std::uint16_t key) { return root.KeyDown(key, 0); }
};

TEST_F(Number_Field, TheArrowsStepTheNumberAndTheMiddleOpensTheEditField) {
  // The panel covers x = 800 to 996 and y = 200 to 230, so these points lie 5 pixels in from the
  // left edge, 6 in from the right edge, and 2 below the bottom.
  Press(805, 215);  // the left arrow
  Press(990, 215);  // the right arrow
  Press(850, 232);  // below the field
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(changes[0].left);
  EXPECT_FALSE(changes[0].right);
  EXPECT_TRUE(changes[1].right);
  EXPECT_FALSE(changes[1].left);
  EXPECT_FALSE(panel.f_value_edit);
  Press(900, 215);
  ASSERT_TRUE(panel.f_value_edit);
  // Refers to the field the panel holds. Enter closes that field further down, so edit must not be
  // read after Key(13).
  const TDC_EditText& edit = *panel.f_value_edit;
  EXPECT_EQ(edit.f_name, "Panel Button Edit Box");
  EXPECT_EQ(edit.f_left, 840);
  EXPECT_EQ(edit.f_top, 204);
  EXPECT_EQ(edit.f_width, 116);
  EXPECT_EQ(edit.f_height, 22);
  EXPECT_TRUE(edit.f_focused);
  EXPECT_TRUE(edit.f_digits_only);
  EXPECT_EQ(edit.f_max_length, 8);
  EXPECT_EQ(edit.f_text, "42");
  EXPECT_EQ(panel.f_child_count, 1);
  // Typing goes on after the "42" already there: 7 makes 427, x is dropped, 12345 fills the eight
  // characters, and 6789 no longer fits.
  Type("7x123456789");  // "x" dropped, then the eight-character limit
  EXPECT_EQ(edit.f_text, "42712345");
  EXPECT_TRUE(Key(13));
  EXPECT_FALSE(panel.f_value_edit);
  EXPECT_EQ(panel.f_child_count, 0);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[2].value, 42712345);
  EXPECT_FALSE(changes[2].left || changes[2].right);
}

TEST_F(Number_Field, AnEmptyFieldClosedByEnterReportsOne) {
  // With nobody to ask for the number the field opens empty, and closing it reports 1 rather than
  // 0 or nothing.
  panel.f_on_value_query = nullptr;
  Press(900, 215);
  ASSERT_TRUE(panel.f_value_edit);
  EXPECT_EQ(panel.f_value_edit->f_text, "");
  EXPECT_TRUE(Key(13));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].value, 1);
  EXPECT_FALSE(Key(13)) << "closed: the key goes on";
}

TEST_F(Number_Field, TabClosesAndAReleaseOutsideCloses) {
  Press(900, 215);
  Type("5");
  EXPECT_TRUE(Key(9));
  ASSERT_EQ(changes.size(), 1u);
  // The typed 5 was added to the 42 in the field. The report leaves number alone, so the next
  // field opens with 42 again, and that is what the release outside reports.
  EXPECT_EQ(changes[0].value, 425);
  Press(900, 215);
  root.MouseDown(0, 0, 100, 100);
  // The press outside leaves the field open; it is the release that closes it and reports the
  // value.
  EXPECT_TRUE(panel.f_value_edit);
  root.MouseUp(0, 0, 100, 100, false);
  EXPECT_FALSE(panel.f_value_edit);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].value, 42);
}

TEST_F(Number_Field, PressingTheMiddleAgainReopensTheFieldInPlaceOfTheOpenOne) {
  Press(900, 215);
  Type("9");
  // The field itself takes a press on it; the band around it is the panel's.
  Press(837, 215);
  ASSERT_TRUE(panel.f_value_edit);
  EXPECT_EQ(panel.f_child_count, 1);
  // x = 837 is inside the panel but left of the field, which starts at 840. The old field goes
  // with its typed 9 and without a report, and the new one asks for the number again, hence two
  // queries.
  EXPECT_EQ(panel.f_value_edit->f_text, "42");
  EXPECT_EQ(queries, 2);
  EXPECT_TRUE(changes.empty());
  Press(900, 215);  // on the field: it keeps its text
  EXPECT_EQ(queries, 2);
}

}  // namespace

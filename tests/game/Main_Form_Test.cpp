// The main form over the recording display backend: the video modes it
// accepts, the camera of each camera mode, the frame rate, the paused path
// while minimised, the render step's guard against re-entry and the box of
// a showing tooltip.
#include <bit>
#include <cmath>

#include "Form_Test_World.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "game/form/FrmMain.h"
#include "game/main/Popup_Help.h"
#include "media/Display_Object.h"
#include "platform/Display_Recording.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

TEST(Main_Form, Accepts_Video_Modes_Of_At_Least_1024_By_768_Above_8_Bits) {
  struct Case {
    int width, height, bits;
    bool accepted;
  };
  const Case cases[] = {{1024, 768, 8, false},  {1024, 768, 16, true},  {800, 600, 32, false},
                        {1024, 600, 32, false}, {1280, 1024, 32, true}, {1023, 768, 32, false}};
  for (const Case& c : cases) {
    TVideoModeInfo mode;
    mode.Width = c.width;
    mode.Height = c.height;
    mode.BitCount = c.bits;
    EXPECT_EQ(Accept_Video_Mode(mode), c.accepted) << c.width << "x" << c.height << "x" << c.bits;
  }
}

void Expect_Near(const D3DVECTOR& got, const D3DVECTOR& want, const char* what, int mode) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what << " mode " << mode;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what << " mode " << mode;
  EXPECT_NEAR(got.z, want.z, 1e-3) << what << " mode " << mode;
}

TEST(Main_Form, Camera_Follows_Each_Camera_Mode) {
  // d 740, x 30, y 300, h 20, v (look-at offset y) -120, centre (1000, 2000).
  struct Case {
    int mode;
    float angle;
    D3DVECTOR eye, at, up;
  };
  const float pi = 3.14159265f;
  const Case cases[] = {
      // The system view at angle 0: d from the centre on +y, at z = -y,
      // looking at d + v - 200 from the centre at height y / 3.
      {2, 0, {1000, 2740, -300}, {1000, 2000 + 740 - 120 - 200, -100}, {0, 0, -1}},
      // A quarter turn moves the +y offset onto -x.
      {2, pi / 2, {1000 - 740, 2000, -300}, {1000 - 420, 2000, -100}, {0, 0, -1}},
      {10, 0, {30, 300 - 790, -790}, {30, 300, 0}, {0, 1, 0}},
      {20, 0, {30, 300 - 790, -790}, {30, 300, 0}, {0, 1, 0}},
      {11, 0, {30, 300, -790}, {30, 300, 0}, {0, 1, 0}},
      {21, 0, {30, 300, -790}, {30, 300, 0}, {0, 1, 0}},
      {0, 0, {30, 320, -790}, {30, 320, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    TCamera_View view;
    view.Camera_Mode = c.mode;
    view.View_Distance = 740;
    view.View_X = 30;
    view.View_Y = 300;
    view.View_Z = 20;
    view.View_Angle = c.angle;
    view.Target_Y = -120;
    view.Centre_X = 1000;
    view.Centre_Y = 2000;
    const TCamera_Place place = Camera_For_Mode(view);
    Expect_Near(place.Eye, c.eye, "eye", c.mode);
    Expect_Near(place.At, c.at, "at", c.mode);
    Expect_Near(place.Up, c.up, "up", c.mode);
  }
}

TEST(Main_Form, Frame_Rate_Is_The_Frame_Count_Of_The_Last_Period_Over_1000_Ms) {
  struct Case {
    double frame_ms;
    int frames;
    int shown;
  };
  const Case cases[] = {
      {100, 10, 0},   // exactly 1000 ms: the period is not over yet
      {100, 11, 11},  // 1100 ms
      {250, 5, 5},    // 1250 ms
      {250, 9, 5},    // the second period (4 frames, 1000 ms) is not over
      {16, 64, 63},   // 1008 ms after 63 frames, then one more frame counts anew
  };
  for (const Case& c : cases) {
    TFrame_Rate rate;
    for (int i = 0; i < c.frames; ++i) rate.Add_Frame(c.frame_ms);
    EXPECT_EQ(rate.Shown, c.shown) << c.frame_ms << " ms x " << c.frames;
  }
}

// A main screen that counts what the form asks of it; its page can draw a
// progress frame from inside the render step.
struct Counting_Screen : TMain_Screen {
  int mode = 0;
  int timers = 0, system_moves = 0, space_moves = 0, pages = 0, objects = 0;
  TFrm_Main* form = nullptr;
  bool redraw_inside = false;
  int Display_Mode() const override { return mode; }
  bool Full_Screen_Window() const override { return false; }
  void Timer(double) override { ++timers; }
  void System_View_Frame_Move() override { ++system_moves; }
  void Space_Combat_Frame_Move() override { ++space_moves; }
  void Draw_Objects() override { ++objects; }
  std::uint32_t page_colour = 0;  // of a square on the page, 0 for none
  void Drawpage() override {
    ++pages;
    if (redraw_inside) form->Simple_Main_Drawing_Sequence();
    if (!page_colour) return;
    TDisplay_Device& d = form->Device();
    DDBLTFX fx;
    fx.dwFillColor = page_colour;
    RECT r{100, 100, 110, 110};
    d.Blt(d.Page_Surface(), &r, 0, nullptr, DDBLT_COLORFILL, &fx);
  }
  std::vector<std::string> input;
  void Mouse_Down(int button, std::uint8_t, int x, int y) override {
    input.push_back("down " + std::to_string(button) + " " + std::to_string(x) + "," +
                    std::to_string(y));
  }
  void Mouse_Up(int, std::uint8_t, int, int) override {}
  void Mouse_Move(std::uint8_t, int, int) override {}
  bool Mouse_Wheel(std::uint8_t, int, int, int) override { return false; }
  void Mouse_Double_Click(int x, int y) override {
    input.push_back("double " + std::to_string(x) + "," + std::to_string(y));
  }
  void Key_Down(std::uint16_t key, std::uint8_t shift) override {
    input.push_back("key " + std::to_string(key) + " shift " + std::to_string(shift));
  }
  void Key_Press(std::uint8_t) override {}
};

// The recording backend that counts the frames it shows.
struct Presenting_Device : TDisplay_Recording_Device {
  int presents = 0;

 protected:
  void Backend_Present() override { ++presents; }
};

class Main_Form_Running : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<Presenting_Device>();
    recording = device.get();
    form = std::make_unique<TFrm_Main>(std::move(device), false);
    form->Start_DirectX(false);
    ASSERT_TRUE(form->DirectX().Active());
    screen.form = form.get();
    form->Set_Main_Screen(&screen);
  }
  void Idle() {
    bool done = true;
    form->XDirectXIdle(done);
    EXPECT_FALSE(done);
  }
  // Clears, blits, flips and scenes the backend was asked for.
  int Drawing_Calls() const {
    int n = 0;
    for (const std::string& call : recording->Calls()) std::printf("CALL %s\n", call.c_str());
    for (const std::string& call : recording->Calls())
      for (const char* name : {"::Clear", "::Blt", "::Flip", "::BeginScene"})
        n += call.find(name) != std::string::npos;
    return n;
  }

  Form_Test_World world;
  Presenting_Device* recording = nullptr;
  std::unique_ptr<TFrm_Main> form;
  Counting_Screen screen;
};

TEST_F(Main_Form_Running, Minimised_Runs_Timers_And_Frame_Moves_Without_Drawing) {
  Idle();
  EXPECT_GT(Drawing_Calls(), 0);
  form->Handle_App_Event(TDisplay_App_Event::Minimised);
  ASSERT_TRUE(form->Paused());
  recording->Clear_Calls();
  const int timers = screen.timers, pages = screen.pages;

  struct Case {
    int mode;
    std::string title;
  };
  const std::string base = "OVX - ";
  const Case cases[] = {
      {1, base + Main_Strings_Text(Sec::Sound_Main, 19)},
      {2, base + Main_Strings_Text(Sec::DC_Main, 22) + " " + std::to_string(Current_Empire_Number)},
      {15, base + Main_Strings_Text(Sec::Sound_Main, 19)},
      {0, Main_Strings_Text(Sec::FrmMain, 2)},
  };
  for (const Case& c : cases) {
    screen.mode = c.mode;
    Idle();
    EXPECT_EQ(form->Title(), c.title) << c.mode;
  }
  form->Main_Drawing_Sequence();
  form->Simple_Main_Drawing_Sequence();
  EXPECT_EQ(Drawing_Calls(), 0);
  EXPECT_EQ(screen.pages, pages);
  EXPECT_EQ(screen.timers, timers + 4);
  EXPECT_EQ(screen.system_moves, 2);  // the first frame and the paused frame of mode 0

  form->Handle_App_Event(TDisplay_App_Event::Restored);
  EXPECT_FALSE(form->Paused());
  Idle();
  EXPECT_EQ(screen.pages, pages + 1);
  EXPECT_GT(Drawing_Calls(), 0);
}

TEST_F(Main_Form_Running, A_Hidden_Window_Draws_Nothing_But_Its_Clocks_Run) {
  recording->Set_Window_Shown(false);
  recording->Clear_Calls();
  Idle();
  form->Simple_Main_Drawing_Sequence();
  EXPECT_EQ(Drawing_Calls(), 0);
  EXPECT_EQ(screen.pages, 0);
  EXPECT_EQ(screen.timers, 1);
  EXPECT_EQ(screen.system_moves, 1);
  recording->Set_Window_Shown(true);
  Idle();
  EXPECT_EQ(screen.pages, 1);
  EXPECT_GT(Drawing_Calls(), 0);
}

TEST_F(Main_Form_Running, A_Still_Picture_Is_Drawn_Again_Only_When_Something_Changes) {
  screen.page_colour = 0x00112233u;
  // Drawn until a frame shows the same picture again: still from there.
  for (int i = 0; i < 4 && !recording->Last_Frame_Repeated(); ++i) Idle();
  ASSERT_TRUE(recording->Last_Frame_Repeated());
  const int shown = recording->presents, timers = screen.timers;
  // Still frames are not drawn; every third is tried dry (its page is
  // made, nothing is shown).
  int pages = screen.pages;
  for (int i = 0; i < 6; ++i) Idle();
  EXPECT_EQ(recording->presents, shown);
  EXPECT_EQ(screen.pages, pages + 2);
  EXPECT_EQ(screen.timers, timers + 6);  // the clocks run every frame
  // Input is tried at once.
  pages = screen.pages;
  TInput_Event move;
  move.Kind = TInput_Event_Kind::Mouse_Move;
  form->Route_Input(move);
  Idle();
  EXPECT_EQ(screen.pages, pages + 1);
  EXPECT_EQ(recording->presents, shown);
  // A change without input shows within three frames, and every frame is
  // drawn while the picture moves.
  screen.page_colour = 0x00112234u;
  for (int i = 0; i < 3; ++i) Idle();
  EXPECT_EQ(recording->presents, shown + 1);
  Idle();
  EXPECT_EQ(recording->presents, shown + 2);
  // Lost contents (a window over it) are drawn again at once.
  form->Handle_App_Event(TDisplay_App_Event::Exposed);
  Idle();
  EXPECT_EQ(recording->presents, shown + 3);
  Idle();
  EXPECT_EQ(recording->presents, shown + 3);
}

TEST_F(Main_Form_Running, A_Combat_Display_Draws_Every_Frame) {
  screen.mode = 3;
  for (int i = 0; i < 4; ++i) Idle();
  EXPECT_EQ(recording->presents, 4);
}

TEST_F(Main_Form_Running, A_Render_Entered_From_Inside_Itself_Returns_At_Once) {
  screen.redraw_inside = true;
  Idle();
  // The inner drawing sequence flipped but drew no second page.
  EXPECT_EQ(screen.pages, 1);
  EXPECT_EQ(screen.objects, 1);
}

TEST_F(Main_Form_Running, Light_Keeps_Its_Range_And_Switches_On_And_Off) {
  EXPECT_TRUE(form->Is_Light_On());
  EXPECT_EQ(std::bit_cast<std::uint32_t>(form->Light().Light().dvRange), 0x5DCCB70Cu);
  form->Set_Light_On(false);
  EXPECT_FALSE(form->Is_Light_On());
  form->Reset_Light();
  EXPECT_TRUE(form->Is_Light_On());
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(form->Draw_Switch(n)) << n;
}

TEST_F(Main_Form_Running, Double_Click_Takes_The_Next_Press_And_Tab_Comes_Without_Shift) {
  auto event = [](TInput_Event_Kind kind, std::uint16_t key = 0, std::uint8_t shift = 0) {
    TInput_Event e;
    e.Kind = kind;
    e.X = 7;
    e.Y = 9;
    e.Key = key;
    e.Shift = shift;
    return e;
  };
  form->Route_Input(event(TInput_Event_Kind::Mouse_Down));
  form->Route_Input(event(TInput_Event_Kind::Double_Click));
  form->Route_Input(event(TInput_Event_Kind::Mouse_Down));
  form->Route_Input(event(TInput_Event_Kind::Mouse_Down));
  form->Route_Input(event(TInput_Event_Kind::Key_Down, 9, Input_Shift));
  form->Route_Input(event(TInput_Event_Kind::Key_Down, 84, Input_Shift));
  EXPECT_EQ(screen.input, (std::vector<std::string>{"down 0 7,9", "double 7,9", "down 0 7,9",
                                                    "key 9 shift 0", "key 84 shift 1"}));
  // Without a main screen nothing is routed.
  form->Set_Main_Screen(nullptr);
  form->Route_Input(event(TInput_Event_Kind::Mouse_Down));
  EXPECT_EQ(screen.input.size(), 5u);
}

// A screen whose page reports one help text every frame and whose per-frame
// work runs the tooltip's clock, as the main screen does.
struct Help_Screen : Counting_Screen {
  TXDirectX* dx = nullptr;
  void Timer(double elapsed) override { Help_Text_Timer_Step(elapsed); }
  void Drawpage() override {
    Request_Help_Text("", "Button", 1, dx, 20, 40, 300, 400, 0, "", 1, 0);
  }
};

TEST_F(Main_Form_Running, A_Showing_Tooltip_Draws_Its_Box_In_The_Second_Scene) {
  ASSERT_TRUE(Machine_Options);
  Machine_Options->Help_Delay = 0;
  Create_Display_Object(form->DirectX());  // the box is the drawing helper's
  Help_Screen help;
  help.dx = &form->DirectX();
  form->Set_Main_Screen(&help);
  // The box is the frame's only 3-D drawing: its render states.
  auto states = [&] {
    recording->Clear_Calls();
    Idle();
    return recording->Count_Calls("IDirect3DDevice7::SetRenderState");
  };
  const int reported = states();
  EXPECT_EQ(Current_Help_Rec.Kind, 1);
  EXPECT_FALSE(Current_Help_Rec.Shown) << "reported, the delay not yet counted";
  const int shown = states();
  EXPECT_TRUE(Current_Help_Rec.Shown);
  EXPECT_GT(shown, reported) << "shown: the box is drawn";
  form->Set_Main_Screen(&screen);
  EXPECT_EQ(states(), reported);
  EXPECT_EQ(Current_Help_Rec.Kind, 0) << "no report: the tooltip is gone";
  Reset_All_Help_Recs();
  Free_Display_Object();
}

}  // namespace

// The viewer's form under a virtual X server: its controls and the lists it
// fills, Start opening the scene of the chosen set in its own window, Esc
// sent there by the X server closing the program with its report, a Start
// on a file without a ship set refused in a box with the report kept, and a
// close without Start writing an empty report.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

// GoogleTest and the model come before the X headers, whose macros clash with their names.
#include <gtest/gtest.h>

#include "hullscope/Hullscope_Run.h"
#include "utilities/hullscope/FrmMain.h"
#include "utilities/hullscope/Viewer_Program.h"

#include <FL/Fl.H>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

template <typename TCondition>
bool Wait_For(TCondition Condition) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!Condition() && std::chrono::steady_clock::now() < Deadline) Fl::wait(0.01);
  return Condition();
}

// A press and release of the left button at a point of the window, through
// FLTK's own event dispatch.
void Click(Fl_Window& Window, int X, int Y) {
  Fl::e_x = X;
  Fl::e_y = Y;
  Fl::e_x_root = Window.x() + X;
  Fl::e_y_root = Window.y() + Y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_state = FL_BUTTON1;
  Fl::e_clicks = 0;
  Fl::handle(FL_PUSH, &Window);
  Fl::e_state = 0;
  Fl::handle(FL_RELEASE, &Window);
}

// The scene's window: the one window SDL has open.
SDL_Window* Scene_Window() {
  SDL_Window* Found = nullptr;
  for (Uint32 Id = 1; Id < 64; ++Id)
    if (SDL_Window* Window = SDL_GetWindowFromID(Id)) Found = Window;
  return Found;
}

// A key press and release sent by the X server to the scene's window.
bool Send_Key_To_Scene(KeySym Key) {
  SDL_Window* Window = Scene_Window();
  SDL_SysWMinfo Info;
  SDL_VERSION(&Info.version);
  if (!Window || !SDL_GetWindowWMInfo(Window, &Info) || Info.subsystem != SDL_SYSWM_X11)
    return false;
  ::Display* Connection = Info.info.x11.display;
  for (int Type : {KeyPress, KeyRelease}) {
    XEvent Event{};
    Event.xkey.type = Type;
    Event.xkey.display = Connection;
    Event.xkey.window = Info.info.x11.window;
    Event.xkey.root = DefaultRootWindow(Connection);
    Event.xkey.time = CurrentTime;
    Event.xkey.same_screen = True;
    Event.xkey.keycode = XKeysymToKeycode(Connection, Key);
    XSendEvent(Connection, Info.info.x11.window, True,
               Type == KeyPress ? KeyPressMask : KeyReleaseMask, &Event);
  }
  XFlush(Connection);
  return true;
}

// The form made in a folder of the test's own with two text files and a
// picture; the test's folder comes back afterwards.
class Hullscope_Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    m_kept = fs::current_path();
    m_folder = Hullscope_Run::New_Folder("window");
    fs::copy_file(Hullscope_Run::Shipped_Set("fenwarl"), m_folder / "fenwarl_model_classes.txt");
    Hullscope_Run::Write_File(m_folder / "notes.txt", "notes");
    Hullscope_Run::Write_File(m_folder / "picture.bmp", "BM");
    fs::current_path(m_folder);
    Viewer_Load_Strings(Hullscope_Run::Program().parent_path().string());
    Form = std::make_unique<TFrm_Main>(Hullscope_Run::Program().parent_path().string());
  }
  void TearDown() override {
    Form.reset();
    if (!m_kept.empty()) fs::current_path(m_kept);
    if (!m_folder.empty()) fs::remove_all(m_folder);
  }

  std::unique_ptr<TFrm_Main> Form;
  fs::path m_kept, m_folder;
};

TEST_F(Hullscope_Window, HasItsControlsAndFillsItsLists) {
  EXPECT_EQ((std::vector{Form->w(), Form->h()}), (std::vector{392, 555}));
  EXPECT_STREQ(Form->label(), "OVX Ship Set Viewer");
  const auto Place = [](const Fl_Widget& W) { return std::vector{W.x(), W.y(), W.w(), W.h()}; };
  EXPECT_EQ(Place(Form->cbDriver), (std::vector{8, 32, 209, 21}));
  EXPECT_EQ(Place(Form->cbVideoMode), (std::vector{8, 72, 209, 21}));
  EXPECT_EQ(Place(Form->cb3Ddevice), (std::vector{8, 112, 209, 21}));
  EXPECT_EQ(Place(Form->FileListBox), (std::vector{8, 160, 369, 329}));
  EXPECT_EQ(Place(Form->btn_start), (std::vector{8, 496, 201, 49}));
  EXPECT_STREQ(Form->Label1.label(), "Driver");
  EXPECT_STREQ(Form->Label2.label(), "Video Mode");
  EXPECT_STREQ(Form->Label3.label(), "3D Device");
  EXPECT_STREQ(Form->Label4.label(), "Set To View");
  EXPECT_STREQ(Form->btn_start.label(), "&Start");
  // Each list holds the framework's entries (the menu's end counts one more).
  ASSERT_NE(Form->Scene(), nullptr);
  EXPECT_EQ(Form->cbDriver.size() - 1, int(Form->Scene()->Driver_Texts().size()));
  EXPECT_EQ(Form->cbVideoMode.size() - 1, int(Form->Scene()->Video_Mode_Texts().size()));
  EXPECT_EQ(Form->cb3Ddevice.size() - 1, int(Form->Scene()->Device_Texts().size()));
  EXPECT_GT(Form->cbDriver.size() - 1, 0);
  EXPECT_GT(Form->cbVideoMode.size() - 1, 0);
  EXPECT_EQ(Form->cb3Ddevice.value(), Form->cb3Ddevice.size() - 2) << "the last device";
  std::vector<std::string> Files;
  for (int Line = 1; Line <= Form->FileListBox.size(); ++Line)
    Files.push_back(Form->FileListBox.text(Line));
  EXPECT_EQ(Files, (std::vector<std::string>{"fenwarl_model_classes.txt", "notes.txt"}));
}

TEST_F(Hullscope_Window, StartShowsTheSceneAndEscClosesIt) {
  Form->show();
  ASSERT_TRUE(Wait_For([&] { return Form->visible() != 0; }));
  // The list is drawn before it takes clicks.
  const auto Shown_At = std::chrono::steady_clock::now();
  Wait_For(
      [&] { return std::chrono::steady_clock::now() - Shown_At > std::chrono::milliseconds(300); });
  Click(*Form, 8 + 100, 496 + 24);
  EXPECT_FALSE(Form->Scene_Running()) << "no file chosen: Start does nothing";
  Click(*Form, 8 + 40, 160 + 8);
  EXPECT_EQ(Form->FileListBox.value(), 1) << "the first file is chosen";
  Click(*Form, 8 + 100, 496 + 24);
  ASSERT_TRUE(Form->Scene_Running());
  EXPECT_FALSE(Form->Panel1.visible());
  EXPECT_EQ(Form->Scene()->State().Models.size(), 16u);
  SDL_Window* Window = Scene_Window();
  ASSERT_NE(Window, nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(Window) & SDL_WINDOW_SHOWN);
  EXPECT_STREQ(SDL_GetWindowTitle(Window), "OVX Ship Set Viewer");
  // Help on through the X server shows its lines on a frame.
  ASSERT_TRUE(Send_Key_To_Scene(XK_i));
  EXPECT_TRUE(Wait_For([&] { return Form->Scene()->State().Show_Help; }));
  ASSERT_TRUE(Send_Key_To_Scene(XK_Escape));
  ASSERT_TRUE(Wait_For([&] { return Form->Finished(); })) << "Esc closes the program";
  EXPECT_EQ(Form->Sizes_File(), "ShipSizes.txt");
  EXPECT_EQ(Hullscope_Run::Blocks_Of(Hullscope_Run::Read_File(m_folder / "ShipSizes.txt")).size(),
            16u);
}

// Start on a file that holds no ship set says so in the box and starts
// nothing; closing then keeps the sizes file as it was and fails. Another
// choice still starts.
TEST_F(Hullscope_Window, StartOnAFileWithoutAShipSetSaysSoAndKeepsTheReport) {
  Hullscope_Run::Write_File(m_folder / "ShipSizes.txt", "the sizes of an earlier set");
  std::vector<std::string> Shown;
  Form->Error_Box = [&](const std::string& Text) { Shown.push_back(Text); };
  Form->show();
  ASSERT_TRUE(Wait_For([&] { return Form->visible() != 0; }));
  Form->FileListBox.value(2);
  ASSERT_STREQ(Form->FileListBox.text(2), "notes.txt");
  Form->btn_start.do_callback();
  ASSERT_EQ(Shown.size(), 1u);
  const std::string Said =
      "notes.txt is not a model class file: no model class could be read "
      "from it.";
  EXPECT_EQ(Shown[0].substr(0, Said.size()), Said);
  EXPECT_FALSE(Form->Scene_Running());
  EXPECT_TRUE(Form->Panel1.visible());
  EXPECT_EQ(Form->Exit_Code(), 1);

  Form->FileListBox.value(1);
  Form->btn_start.do_callback();
  ASSERT_TRUE(Form->Scene_Running()) << "another choice starts";
  EXPECT_EQ(Form->Exit_Code(), 0);
  Form->Close_Program();
  EXPECT_EQ(Hullscope_Run::Blocks_Of(Hullscope_Run::Read_File(m_folder / "ShipSizes.txt")).size(),
            16u);
}

TEST_F(Hullscope_Window, ClosingAfterARefusedStartKeepsTheReport) {
  Hullscope_Run::Write_File(m_folder / "ShipSizes.txt", "the sizes of an earlier set");
  Form->Error_Box = [](const std::string&) {};
  Form->FileListBox.value(2);
  Form->btn_start.do_callback();
  Form->do_callback();
  EXPECT_TRUE(Form->Finished());
  EXPECT_EQ(Form->Exit_Code(), 1);
  EXPECT_EQ(Hullscope_Run::Read_File(m_folder / "ShipSizes.txt"), "the sizes of an earlier set");
}

TEST_F(Hullscope_Window, ClosingWithoutStartWritesAnEmptyReport) {
  Form->show();
  ASSERT_TRUE(Wait_For([&] { return Form->visible() != 0; }));
  Form->do_callback();
  EXPECT_TRUE(Form->Finished());
  EXPECT_FALSE(Form->shown());
  ASSERT_TRUE(fs::exists(m_folder / "ShipSizes.txt"));
  EXPECT_EQ(fs::file_size(m_folder / "ShipSizes.txt"), 0u);
}

// A current folder that is gone when the program closes: the report goes
// to the user-files folder and the caption says where.
TEST_F(Hullscope_Window, AFolderThatCannotBeWrittenSendsTheReportToTheUserFiles) {
  const fs::path Share = m_folder.parent_path() / (m_folder.filename().string() + "_share");
  const char* Kept = std::getenv("XDG_DATA_HOME");
  const std::string Kept_Value = Kept ? Kept : "";
  ::setenv("XDG_DATA_HOME", Share.c_str(), 1);
  fs::remove_all(m_folder);
  Form->do_callback();
  if (Kept)
    ::setenv("XDG_DATA_HOME", Kept_Value.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  const fs::path Sent = Share / "orvandel" / "ShipSizes.txt";
  EXPECT_EQ(Form->Sizes_File(), Sent.string());
  EXPECT_TRUE(fs::exists(Sent));
  EXPECT_EQ(std::string(Form->label()),
            "OVX Ship Set Viewer - ShipSizes.txt written to " + Sent.string());
  fs::remove_all(Share);
}

}  // namespace

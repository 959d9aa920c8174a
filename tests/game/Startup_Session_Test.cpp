// Sessions with the game program on an X display (run the tests under
// xvfb-run): the X server's test extension moves the pointer and presses the
// buttons of the start-up window; the window's pixels are read back from the
// server. The start-up picture matches its reference, a press released
// outside a button chooses nothing, closing the window from outside shows it
// again, quitting ends the program with 0, playing opens the 1024 x 768 game
// window with the start menu on it, a missing start-up picture ends the
// program with an error that names it, Read Me goes to the desktop's opener
// or says in a box that it is missing, and the start menu's choices not in
// this version keep the menu.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

// GoogleTest comes before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "platform/Png_File.h"
#include "tools/x_screenshot/X_Capture.h"

#include "support/X_Session.h"

#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

// The reference start menu of the X sessions.
void Read_Start_Menu(TPng_Picture& picture) {
  std::string failure;
  ASSERT_TRUE(Read_Png_File(std::string(OVX_SOURCE_DIR) + "/tests/session/golden/start_menu.png",
                            picture, failure))
      << failure;
}

struct Startup_Session : ::testing::Test {
  TX_Session_Display screen;  // its places are the screen's own
  Display* display = nullptr;
  pid_t pid = -1;
  fs::path root;
  std::string program = std::string(OVX_RUN_DIR) + "/ovx";
  std::string search_path;  // the program's PATH when not empty

  void SetUp() override {
    if (const std::string why = screen.Open(true); !why.empty()) GTEST_SKIP() << why;
    display = screen.display;
    X_Capture::Ignore_Vanished_Windows();
    char pattern[] = "/tmp/ovx-session-XXXXXX";
    root = mkdtemp(pattern);
  }
  void TearDown() override {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    std::error_code error;
    if (!root.empty()) fs::remove_all(root, error);
  }

  void Start() {
    pid = fork();
    if (pid == 0) {
      // The program ends with the test, however the test ends.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
      setenv("XDG_DATA_HOME", (root / "share").c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("SDL_VIDEODRIVER");
      if (!search_path.empty()) setenv("PATH", search_path.c_str(), 1);
      const int err = ::open((root / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) dup2(err, 2);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid, 0);
  }
  // The exit status, or -1 when it has not ended within the seconds.
  int Wait_For_Exit(int seconds = 10) {
    for (int i = 0; i < seconds * 20; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  // The program's mapped window of that size; 0 when none came within the
  // seconds (the game window, which starts the game screen, may take long on
  // a busy machine).
  Window Wait_For_Window(int width, int height, double seconds = 10) {
    return X_Capture::Wait_For_Window(display, pid, width, height, seconds);
  }
  void Origin(Window w, int& x, int& y) {
    Window child = 0;
    XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  }
  static void Settle(int ms = 150) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void Move(int x, int y) { screen.Move(x, y); }
  void Button(bool down) { screen.Press(down); }
  // The first start menu of a run plays its intro of two splash pictures: a
  // key (Shift, which the menu itself ignores) ends it, with the pointer
  // parked on the game window's corner so the key goes there. A key before
  // the menu has opened is lost, so it is pressed again, half a second
  // apart, until the frame of the menu's button bed shows as in the
  // reference start menu (the intro draws no frame), for 20 s at most.
  void End_Intro(Window game, int game_x, int game_y) {
    Move(game_x + 1010, game_y + 10);
    TPng_Picture reference;
    ASSERT_NO_FATAL_FAILURE(Read_Start_Menu(reference));
    const std::size_t frame = std::size_t(676) * 1024 + 216;
    for (int i = 0; i < 40; ++i) {
      screen.Key(XK_Shift_L);
      for (int look = 0; look < 5; ++look) {
        const TPng_Picture shot = Read_Window(game);
        if (shot.Pixels.size() == reference.Pixels.size() &&
            (shot.Pixels[frame] & 0xFFFFFFu) == (reference.Pixels[frame] & 0xFFFFFFu))
          return;
        Settle(100);
      }
    }
    FAIL() << "the start menu did not show after its intro";
  }
  void Click(int x, int y) {
    Move(x, y);
    Button(true);
    Button(false);
  }
  TPng_Picture Read_Window(Window w) { return X_Capture::Read_Window(display, w); }
  std::string Stderr() const {
    std::ifstream in(root / "stderr.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The start menu's main buttons: two rows of four from (231, 688); button
// n's middle from the game window's origin.
int Start_Menu_Button_X(int n) {
  return 231 + 145 * ((n - 1) % 4) + 64;
}
int Start_Menu_Button_Y(int n) {
  return 688 + 43 * ((n - 1) / 4) + 13;
}

// Start-up button n's middle on the screen, from the window's origin.
constexpr int Startup_Button_X = 474 + 98;
int Startup_Button_Y(int n) {
  return 278 + (n - 1) * 32 + 15;
}

TEST_F(Startup_Session, Startup_Window_Matches_Its_Reference_And_Quits_With_0) {
  Start();
  const Window w = Wait_For_Window(720, 540);
  ASSERT_NE(w, 0u) << Stderr();
  int x = 0, y = 0;
  Origin(w, x, y);
  Move(x + 5, y + 5);
  Settle(300);
  const TPng_Picture shown = Read_Window(w);
  const std::string reference = std::string(OVX_SOURCE_DIR) + "/tests/game/golden/startup.png";
  Write_Png_File((fs::path(OVX_RUN_DIR).parent_path() / "tests" / "startup_shown.png").string(),
                 shown);
  TPng_Picture expected;
  std::string failure;
  ASSERT_TRUE(Read_Png_File(reference, expected, failure)) << failure;
  ASSERT_EQ(shown.Width, expected.Width);
  ASSERT_EQ(shown.Height, expected.Height);
  EXPECT_EQ(X_Capture::Differing_Pixels(shown, expected), 0);

  // Pressed on play, released outside it: nothing chosen, the window stays.
  Move(x + Startup_Button_X, y + Startup_Button_Y(1));
  Button(true);
  Move(x + 100, y + 100);
  Button(false);
  Settle(300);
  EXPECT_EQ(Wait_For_Exit(1), -1);
  EXPECT_NE(Wait_For_Window(720, 540), 0u);

  Click(x + Startup_Button_X, y + Startup_Button_Y(7));
  EXPECT_EQ(Wait_For_Exit(), 0) << Stderr();
}

TEST_F(Startup_Session, Closing_From_Outside_Shows_It_Again_And_Play_Opens_The_Game_Window) {
  Start();
  Window w = Wait_For_Window(720, 540);
  ASSERT_NE(w, 0u) << Stderr();
  // The window manager's close request.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = w;
  close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, w, False, NoEventMask, &close);
  XSync(display, False);
  Settle(500);
  const Window again = Wait_For_Window(720, 540);
  ASSERT_NE(again, 0u) << "shown again";
  EXPECT_NE(again, w) << "a new window";
  EXPECT_EQ(Wait_For_Exit(1), -1);
  int x = 0, y = 0;
  Origin(again, x, y);
  Click(x + Startup_Button_X, y + Startup_Button_Y(1));
  const Window game = Wait_For_Window(1024, 768, 30);
  ASSERT_NE(game, 0u) << Stderr();
  Origin(game, x, y);
  End_Intro(game, x, y);
  const TPng_Picture frame = Read_Window(game);
  ASSERT_FALSE(frame.Pixels.empty());
  // The start menu's picture at a point away from the pointer, the name
  // and the buttons.
  TPng_Picture start_menu;
  ASSERT_NO_FATAL_FAILURE(Read_Start_Menu(start_menu));
  const std::size_t middle = std::size_t(150) * 1024 + 900;
  EXPECT_EQ(frame.Pixels[middle] & 0xFFFFFFu, start_menu.Pixels[middle] & 0xFFFFFFu);
  EXPECT_EQ(Stderr(), "") << "the display managers start without a report";
}

// A program folder beside the run folder's: every entry linked, without the
// left-out picture, and with a copy of the data folder when asked.
std::string Make_Program_Folder(const fs::path& root, const std::string& left_out, bool copy_data) {
  const fs::path folder = root / "program";
  const fs::path run = OVX_RUN_DIR;
  fs::create_directories(folder / "pictures" / "ui");
  for (const auto& entry : fs::directory_iterator(run)) {
    const std::string name = entry.path().filename().string();
    if (name == "ovx" || name == "pictures") continue;
    if (name == "data" && copy_data)
      fs::copy(entry.path(), folder / name, fs::copy_options::recursive);
    else
      fs::create_symlink(entry.path(), folder / name);
  }
  for (const auto& entry : fs::directory_iterator(run / "pictures"))
    if (entry.path().filename() != "ui")
      fs::create_symlink(entry.path(), folder / "pictures" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(run / "pictures" / "ui"))
    if (entry.path().filename() != left_out)
      fs::create_symlink(entry.path(), folder / "pictures" / "ui" / entry.path().filename());
  fs::copy_file(run / "ovx", folder / "ovx");
  return (folder / "ovx").string();
}

TEST_F(Startup_Session, Missing_Startup_Picture_Ends_With_An_Error_Naming_It) {
  program = Make_Program_Folder(root, "Dlg_Startup.bmp", false);
  Start();
  const int code = Wait_For_Exit();
  EXPECT_NE(code, 0);
  EXPECT_NE(code, -1) << "ended";
  EXPECT_NE(Stderr().find("Dlg_Startup.bmp"), std::string::npos) << Stderr();
}

// How an install is damaged: a file or folder missing, a file replaced by
// bytes of no format, or a file cut in half.
enum class TDamage { Missing, Garbage, Cut };

// A program folder whose entries are linked to the run folder's, the one at
// the relative path damaged (the folders above it made real, their other
// entries linked).
std::string Make_Damaged_Program_Folder(const fs::path& root, const fs::path& damaged,
                                        TDamage damage) {
  const fs::path folder = root / "program", run = OVX_RUN_DIR;
  fs::path from = run, to = folder;
  fs::create_directories(to);
  for (auto part = damaged.begin(); part != damaged.end(); ++part) {
    const bool last = std::next(part) == damaged.end();
    for (const auto& entry : fs::directory_iterator(from)) {
      const fs::path name = entry.path().filename();
      if (name != *part && name != "ovx") fs::create_symlink(entry.path(), to / name);
    }
    if (!last) fs::create_directory(to / *part);
    from /= *part;
    to /= *part;
  }
  if (damage == TDamage::Garbage) std::ofstream(to, std::ios::binary) << "\x01\xFF not this file";
  if (damage == TDamage::Cut) {
    std::ifstream in(from, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::ofstream(to, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  fs::copy_file(run / "ovx", folder / "ovx");
  return (folder / "ovx").string();
}

bool Names_File(const std::string& told, const fs::path& file) {
  auto lower = [](std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  return lower(told).find(lower(file.filename().string())) != std::string::npos;
}

// Damaged installs: a start that cannot go on ends with an error naming what
// is missing; a box that lists a data file's errors names it on the error
// output as well; a start whose rules data fails in the start menu's reload
// (the first new-game button, then No) names the data file there and stays.
TEST_F(Startup_Session, A_Damaged_Install_Names_The_File_That_Failed) {
  enum class TOutcome { Ends, Box, Start_Menu };
  struct TCase {
    const char* Path;
    TDamage Damage;
    TOutcome Outcome;
  };
  const TCase cases[] = {
      {"fonts", TDamage::Missing, TOutcome::Ends},
      {"fonts/LiberationSans-Regular.ttf", TDamage::Missing, TOutcome::Ends},
      {"pictures/ui/Dlg_Startup.bmp", TDamage::Garbage, TOutcome::Ends},
      {"data/MainStrings.txt", TDamage::Garbage, TOutcome::Box},
      {"data/MainFonts.txt", TDamage::Missing, TOutcome::Box},
      // A help file cut at a line end is a shorter help file: the reader
      // tells only of a title or description without its pair.
      {"data/HelpText.txt", TDamage::Garbage, TOutcome::Box},
      {"data/Formulas.txt", TDamage::Missing, TOutcome::Box},
      {"data/HUDSettings.txt", TDamage::Cut, TOutcome::Start_Menu},
      {"data/Combat_Ground_Surface_Details.txt", TDamage::Missing, TOutcome::Start_Menu},
      {"data/Components.txt", TDamage::Garbage, TOutcome::Start_Menu},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    std::error_code error;
    fs::remove_all(root / "program", error);
    program = Make_Damaged_Program_Folder(root, c.Path, c.Damage);
    Start();
    if (c.Outcome == TOutcome::Ends) {
      const int code = Wait_For_Exit();
      EXPECT_NE(code, 0);
      EXPECT_NE(code, -1) << "ended";
    } else if (c.Outcome == TOutcome::Start_Menu) {
      const Window w = Wait_For_Window(720, 540);
      ASSERT_NE(w, 0u) << Stderr();
      int x = 0, y = 0;
      Origin(w, x, y);
      Click(x + Startup_Button_X, y + Startup_Button_Y(1));
      const Window game = Wait_For_Window(1024, 768, 30);
      ASSERT_NE(game, 0u) << Stderr();
      Origin(game, x, y);
      End_Intro(game, x, y);
      Click(x + Start_Menu_Button_X(1), y + Start_Menu_Button_Y(1));
      Click(x + (1024 - 522) / 2 + 397 + 40, y + (768 - 292) / 2 + 233 + 12);
      // The game type window (536 x 546 in the middle of the screen): its
      // second row, the standard game, and OK.
      Settle(500);
      Click(x + (1024 - 536) / 2 + 24 + 100, y + (768 - 546) / 2 + 45 + 20 + 10);
      Click(x + (1024 - 536) / 2 + 308 + 45, y + (768 - 546) / 2 + 485 + 13);
    }
    for (int i = 0; i < 100 && !Names_File(Stderr(), c.Path); ++i) Settle(100);
    if (pid > 0) {
      EXPECT_EQ(Wait_For_Exit(1), -1) << "waits for the player";
      kill(pid, SIGKILL);
      Wait_For_Exit();
    }
    EXPECT_TRUE(Names_File(Stderr(), c.Path)) << Stderr();
  }
}

}  // namespace

namespace {

TEST_F(Startup_Session, The_End_Of_The_Session_Ends_The_Program_From_Either_Window) {
  for (bool play : {false, true}) {
    Start();
    const Window w = Wait_For_Window(720, 540);
    ASSERT_NE(w, 0u) << Stderr();
    if (play) {
      int x = 0, y = 0;
      Origin(w, x, y);
      Click(x + Startup_Button_X, y + Startup_Button_Y(1));
      ASSERT_NE(Wait_For_Window(1024, 768, 30), 0u) << Stderr();
    }
    kill(pid, SIGTERM);
    EXPECT_EQ(Wait_For_Exit(), 0) << (play ? "game window " : "start-up window ") << Stderr();
  }
}

TEST_F(Startup_Session, Read_Me_Opens_With_The_Desktop_Opener_Or_Says_It_Is_Missing) {
  for (const bool installed : {true, false}) {
    // A folder of programs with a stand-in opener that notes its argument, or none.
    const fs::path bin = root / (installed ? "bin" : "empty");
    const fs::path noted = root / "opened.txt";
    fs::create_directories(bin);
    // The note is written whole under another name and then renamed, so that
    // the test never reads it half written (the opener's search path holds
    // its folder alone, hence the full path of mv).
    if (installed) {
      const std::string note = noted.string();
      std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" > " << note << ".part && /bin/mv "
                                      << note << ".part " << note << "\n";
      fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    }
    search_path = bin.string();
    Start();
    const Window w = Wait_For_Window(720, 540);
    ASSERT_NE(w, 0u) << Stderr();
    int x = 0, y = 0;
    Origin(w, x, y);
    Click(x + Startup_Button_X, y + Startup_Button_Y(3));
    Settle(500);
    // The painted list box carries the message.
    // A loaded machine has been seen to take over 10 s to show it.
    const Window box = Wait_For_Window(492, 410, installed ? 1 : 30);
    EXPECT_EQ(box != 0u, !installed) << (installed ? "no box with the opener" : "the box");
    if (installed) {
      for (int i = 0; i < 400 && !fs::exists(noted); ++i) Settle(50);
      std::ifstream in(noted);
      std::string opened;
      std::getline(in, opened);
      EXPECT_NE(opened.find("readme.txt"), std::string::npos) << opened;
    }
    EXPECT_EQ(Wait_For_Exit(1), -1) << "the program goes on";
    kill(pid, SIGTERM);
    EXPECT_EQ(Wait_For_Exit(), 0) << "the end of the session ends it, over the box too";
  }
}

// The start menu's choice whose window this version does not have (the
// scenarios) shows the box that says so over the menu, and its Close button
// gives the menu back as it was.
TEST_F(Startup_Session, Start_Menu_Choices_Not_In_This_Version_Keep_The_Menu) {
  Start();
  const Window w = Wait_For_Window(720, 540);
  ASSERT_NE(w, 0u) << Stderr();
  int x = 0, y = 0;
  Origin(w, x, y);
  Click(x + Startup_Button_X, y + Startup_Button_Y(1));
  const Window game = Wait_For_Window(1024, 768, 30);
  ASSERT_NE(game, 0u) << Stderr();
  Origin(game, x, y);
  End_Intro(game, x, y);
  const int parked_x = x + 1000, parked_y = y + 20;
  Move(parked_x, parked_y);
  Settle(1000);
  const TPng_Picture menu = Read_Window(game);
  for (const int row : {6}) {  // Scenarios
    // Start menu button n's middle: 128 x 26 cells, four to a row.
    const int column = (row - 1) % 4, line = (row - 1) / 4;
    Click(x + 231 + 145 * column + 64, y + 688 + 43 * line + 13);
    Move(parked_x, parked_y);
    Settle(500);
    const TPng_Picture boxed = Read_Window(game);
    EXPECT_GT(X_Capture::Differing_Pixels(boxed, menu), 1000) << "the box over the menu " << row;
    // The box's Close button, 522 x 292 in the middle of the screen.
    Click(x + (1024 - 522) / 2 + 397 + 30, y + (768 - 292) / 2 + 233 + 10);
    Move(parked_x, parked_y);
    Settle(500);
    EXPECT_EQ(X_Capture::Differing_Pixels(Read_Window(game), menu), 0) << "the menu again " << row;
  }
  EXPECT_EQ(Wait_For_Exit(1), -1);
}

}  // namespace

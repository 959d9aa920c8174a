// A scripted session with the viewer's player set-up on an X display (run
// the tests under xvfb-run): the X server's test extension clicks through
// all seven pages of a new entry, takes random names, chooses a logo, a
// ship style, a portrait, a government and a society, buys a trait that
// opens another and that one too, raises a technology and presses Create;
// the test then reads the entry's empire file back.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// GoogleTest and the model come before the X headers, whose macros clash
// with their names.
#include <gtest/gtest.h>

#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/GameFiles.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

struct Setup_Session_XTest {
  using Query = int (*)(Display*, int*, int*, int*, int*);
  using Fake_Motion = int (*)(Display*, int, int, int, unsigned long);
  using Fake_Button = int (*)(Display*, unsigned int, int, unsigned long);
  void* library = nullptr;
  Query query = nullptr;
  Fake_Motion motion = nullptr;
  Fake_Button button = nullptr;

  bool Load() {
    library = dlopen("libXtst.so.6", RTLD_NOW);
    if (!library) return false;
    query = reinterpret_cast<Query>(dlsym(library, "XTestQueryExtension"));
    motion = reinterpret_cast<Fake_Motion>(dlsym(library, "XTestFakeMotionEvent"));
    button = reinterpret_cast<Fake_Button>(dlsym(library, "XTestFakeButtonEvent"));
    return query && motion && button;
  }
  ~Setup_Session_XTest() {
    if (library) dlclose(library);
  }
};

// The viewer as a child process whose standard output the test reads.
struct Setup_Session_Viewer {
  pid_t pid = -1;
  int out = -1;
  std::string pending;
  std::vector<std::string> lines;

  bool Start(const std::string& folder) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return false;
    pid = fork();
    if (pid == 0) {
      dup2(pipe_ends[1], 1);
      close(pipe_ends[0]);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("SDL_VIDEODRIVER");
      const std::string program = std::string(OVX_RUN_DIR) + "/media_view";
      execl(program.c_str(), program.c_str(), "--ui", "player-setup", folder.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_ends[1]);
    out = pipe_ends[0];
    fcntl(out, F_SETFL, O_NONBLOCK);
    return pid > 0;
  }
  void Read_Available() {
    char buffer[4096];
    for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) pending.append(buffer, size_t(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      lines.push_back(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  }
  // Waits up to twenty seconds for a line that starts so.
  bool Wait_For(const std::string& start) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      Read_Available();
      for (const std::string& l : lines)
        if (l.rfind("sample: " + start, 0) == 0) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{out, POLLIN, 0};
      poll(&p, 1, 50);
    }
  }
  int Wait_For_Exit() {
    for (int i = 0; i < 200; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  ~Setup_Session_Viewer() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (out >= 0) close(out);
  }
};

Window Setup_Session_Window_Of(Display* display, Window parent, Atom pid_atom, pid_t pid) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data) {
      if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        found = children[i];
      XFree(data);
    }
    if (!found) found = Setup_Session_Window_Of(display, children[i], pid_atom, pid);
  }
  if (children) XFree(children);
  return found;
}

class Player_Setup_Session : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
    display = XOpenDisplay(nullptr);
    if (!display) GTEST_SKIP() << "the X display cannot be opened";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!xtest.Load() || !xtest.query(display, &event, &error, &major, &minor))
      GTEST_SKIP() << "no X test extension";
    folder = Settings_Folder() / "setup_session";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(viewer.Start(folder.string()));
    ASSERT_TRUE(viewer.Wait_For("window opened"));
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Window window = 0;
    for (int i = 0; i < 100 && !window; ++i) {
      window = Setup_Session_Window_Of(display, DefaultRootWindow(display), pid_atom, viewer.pid);
      if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_NE(window, 0u) << "the viewer's window";
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &origin_x, &origin_y,
                          &child);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
  }
  void TearDown() override {
    if (display) XCloseDisplay(display);
    std::filesystem::remove_all(folder);
  }
  static void Settle(int ms = 150) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void Click(int x, int y) {
    xtest.motion(display, DefaultScreen(display), origin_x + x, origin_y + y, 0);
    XSync(display, False);
    Settle();
    for (const bool down : {true, false}) {
      xtest.button(display, 1, down, 0);
      XSync(display, False);
      Settle();
    }
  }
  // Page tab n of the panel on the right.
  void Page(int n) { Click(900, 37 + 35 * (n - 1)); }

  Display* display = nullptr;
  Setup_Session_XTest xtest;
  Setup_Session_Viewer viewer;
  std::filesystem::path folder;
  int origin_x = 0, origin_y = 0;
};

TEST_F(Player_Setup_Session, ClickingThroughTheSevenPagesCreatesTheEntry) {
  // Page 1: random empire and emperor names, the first logo and ship style.
  Click(747, 223);
  Click(747, 295);
  Click(150, 484);
  Click(558, 481);
  // Page 2: a random race name, the first portrait, an atmosphere that
  // goes with the first planet type.
  Page(2);
  Click(746, 220);
  Click(195, 380);
  Click(750, 507);
  Page(3);
  Click(420, 66);
  Page(4);
  Click(420, 66);
  // Page 5: Hardy Settlers (the fifth trait) opens Far Voyagers at the end.
  Page(5);
  Click(308, 366);
  Click(308, 650);
  // Page 6: the first area one level up.
  Page(6);
  Click(728, 143);
  Page(7);
  Click(860, 743);
  ASSERT_TRUE(viewer.Wait_For("closed with result 2"))
      << "Create was refused or not pressed: " << testing::PrintToString(viewer.lines);
  EXPECT_TRUE(viewer.Wait_For("entry written"));
  EXPECT_EQ(viewer.Wait_For_Exit(), 0);

  TEmpire empire;
  TRace race;
  ASSERT_TRUE(Load_Empire_File(empire, race, (folder / "player.emp").string(), 0, false, true));
  EXPECT_FALSE(empire.Empire_Name.empty());
  EXPECT_FALSE(empire.Emperor_Name.empty());
  EXPECT_FALSE(race.Name.empty());
  EXPECT_EQ(race.Plural_Name, race.Name + Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 69));
  EXPECT_FALSE(empire.Get_Empire_Data().Get_Flag_File(1).empty());
  EXPECT_FALSE(race.Get_Picture_File(1).empty());
  EXPECT_EQ(empire.Government_Type, 1);
  EXPECT_EQ(race.Society_Type, 1);
  const int settlers = Find_Racial_Trait("Hardy Settlers"),
            voyagers = Find_Racial_Trait("Far Voyagers");
  ASSERT_GT(voyagers, 0);
  EXPECT_EQ(race.Get_Trait(settlers), 1);
  EXPECT_EQ(race.Get_Trait(voyagers), 1);
  TEmpire fresh;
  TRace fresh_race;
  fresh.Get_Research().Apply_Starting_Levels(1, &fresh_race);
  EXPECT_EQ(empire.Get_Research().Get_Tech_Level(1), fresh.Get_Research().Get_Tech_Level(1) + 1);
}

}  // namespace

// The routers of the control tree: which controls hear a press, release,
// move, wheel turn, double click, key and character, with and without a
// modal dialog open, and what each is told about the release.
#include <gtest/gtest.h>

#include "Display_Class_Test_Probe.h"

namespace Display_Class_Test {
namespace {

// The main screen with a layer-0 panel, a layer-1 menu overlapping the
// panel's corner, and, when asked, a modal dialog window.
struct Routing_Tree {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
  TProbe& panel;
  TProbe& menu;
  TProbe* dialog = nullptr;

  explicit Routing_Tree(bool with_dialog)
      : panel(main.Open(TDisplay_Class::Kind_Control, "Panel", 0, 0, 400, 400)),
        menu(main.Open(TDisplay_Class::Kind_Control, "Menu", 300, 300, 100, 100)) {
    menu.Set_Layer(1);
    if (with_dialog)
      dialog = &main.Open(TDisplay_Class::Kind_Window, "Dialog", 600, 600, 200, 200, true);
  }
};

enum class Event { Down, Up, Move, Wheel, Dbl, Key, Char };

struct Routing_Case {
  const char* what;
  bool with_dialog;
  Event event;
  std::int32_t x, y;
  TJournal expected;
};

void Send(Routing_Tree& tree, Event event, std::int32_t x, std::int32_t y) {
  std::uint16_t key = 65;
  char character = 'a';
  switch (event) {
    case Event::Down:
      tree.main.MouseDown(0, 0, x, y);
      break;
    case Event::Up:
      EXPECT_FALSE(tree.main.MouseUp(0, 0, x, y, false));
      break;
    case Event::Move:
      tree.main.MouseMove(0, x, y);
      break;
    case Event::Wheel:
      EXPECT_TRUE(tree.main.MouseWheel(0, 120, x, y));
      break;
    case Event::Dbl:
      tree.main.MouseDblClick(x, y);
      break;
    case Event::Key:
      tree.main.KeyDown(key, 0);
      break;
    case Event::Char:
      tree.main.KeyPress(character);
      break;
  }
}

TEST(Display_Class_Routing, EachEventReachesTheControlsItsRulesName) {
  const std::vector<Routing_Case> cases = {
      // Without a modal dialog: overlapping siblings both take a press, the
      // layer-1 one first; the parent hears it only off its children.
      {"press on the overlap", false, Event::Down, 350, 350, {"Menu Down", "Panel Down"}},
      {"press on the panel", false, Event::Down, 100, 100, {"Panel Down"}},
      {"press on the bare screen", false, Event::Down, 900, 100, {"Main Down"}},
      {"release on the overlap",
       false,
       Event::Up,
       350,
       350,
       {"Main Up outside", "Panel Up", "Menu Up"}},
      {"move on the overlap", false, Event::Move, 350, 350, {"Panel Move", "Menu Move"}},
      {"wheel on the overlap",
       false,
       Event::Wheel,
       350,
       350,
       {"Menu Wheel 120", "Panel Wheel 120"}},
      {"double click on the bare screen", false, Event::Dbl, 900, 100, {"Main Dbl"}},
      {"key: the parent first, then every child",
       false,
       Event::Key,
       0,
       0,
       {"Main Key 65", "Panel Key 65", "Menu Key 65"}},
      // With the modal dialog: every press goes into the dialog only.
      {"modal: press on the menu", true, Event::Down, 350, 350, {}},
      {"modal: press on the panel", true, Event::Down, 100, 100, {}},
      {"modal: press on the dialog", true, Event::Down, 700, 700, {"Dialog Down"}},
      // The layer-1 menu still hears everything else.
      {"modal: release on the menu",
       true,
       Event::Up,
       350,
       350,
       {"Main Up outside", "Panel Up outside", "Menu Up", "Dialog Up outside"}},
      {"modal: release on the panel",
       true,
       Event::Up,
       100,
       100,
       {"Main Up outside", "Panel Up outside", "Menu Up outside", "Dialog Up outside"}},
      {"modal: move on the menu", true, Event::Move, 350, 350, {"Menu Move"}},
      {"modal: move on the panel", true, Event::Move, 100, 100, {}},
      {"modal: wheel on the menu", true, Event::Wheel, 350, 350, {"Menu Wheel 120"}},
      {"modal: wheel on the panel", true, Event::Wheel, 100, 100, {}},
      {"modal: double click on the menu", true, Event::Dbl, 350, 350, {"Menu Dbl"}},
      {"modal: double click on the panel", true, Event::Dbl, 100, 100, {}},
      {"modal: key", true, Event::Key, 0, 0, {"Menu Key 65", "Dialog Key 65"}},
      {"modal: character", true, Event::Char, 0, 0, {"Menu Char a", "Dialog Char a"}},
  };
  for (const Routing_Case& c : cases) {
    Routing_Tree tree(c.with_dialog);
    tree.journal.clear();
    Send(tree, c.event, c.x, c.y);
    EXPECT_EQ(tree.journal, c.expected) << c.what;
  }
}

TEST(Display_Class_Routing, PressedFlagsFollowThePressAndTheRelease) {
  Routing_Tree tree(false);
  EXPECT_TRUE(tree.main.MouseDown(0, 0, 350, 350));
  EXPECT_TRUE(tree.menu.f_pressed);
  EXPECT_TRUE(tree.panel.f_pressed);
  EXPECT_FALSE(tree.main.f_pressed);
  tree.main.MouseUp(0, 0, 900, 900, false);
  EXPECT_FALSE(tree.menu.f_pressed);
  EXPECT_FALSE(tree.panel.f_pressed);
  // A press that no control takes answers false.
  EXPECT_FALSE(tree.main.MouseDown(0, 0, 2000, 2000));
}

TEST(Display_Class_Routing, DisabledHiddenAndStoppedControls) {
  {  // A disabled control hears releases as outside and passes no keys on.
    Routing_Tree tree(false);
    tree.panel.Set_Enabled(false);
    TProbe& inner = tree.panel.Open(TDisplay_Class::Kind_Control, "Inner", 10, 10, 20, 20);
    inner.Set_Enabled(false);
    tree.journal.clear();
    tree.main.MouseDown(0, 0, 100, 100);
    tree.main.MouseUp(0, 0, 100, 100, false);
    std::uint16_t key = 9;
    tree.main.KeyDown(key, 0);
    // Nothing below takes the press, so the screen does.
    EXPECT_EQ(tree.journal,
              (TJournal{"Main Down", "Main Up outside", "Panel Up outside", "Inner Up outside",
                        "Menu Up outside", "Main Key 9", "Menu Key 9"}));
  }
  {  // A new control is invisible: nothing under the point, the parent takes the press.
    TDisplay_Class unseen{nullptr, nullptr, TDisplay_Class::Kind_Control};
    unseen.Set_Name_And_Bounds("Unseen", 0, 0, 10, 10, false);
    EXPECT_FALSE(unseen.Point_Is_Inside(5, 5));
    EXPECT_FALSE(unseen.MouseMove(0, 5, 5));
  }
  {  // The parent's key handler keeps a key from the children by its stop flag.
    Routing_Tree tree(false);
    tree.main.On_Key = [&] { tree.main.f_stop_key_down = true; };
    std::uint16_t key = 13;
    tree.journal.clear();
    EXPECT_FALSE(tree.main.KeyDown(key, 0));
    EXPECT_FALSE(tree.main.f_stop_key_down);
    char character = 'x';
    tree.main.On_Key = [&] { tree.main.f_stop_key_press = true; };
    tree.main.KeyPress(character);
    EXPECT_EQ(tree.journal, (TJournal{"Main Key 13", "Main Char x"}));
    EXPECT_FALSE(tree.main.f_stop_key_press);
  }
  {  // A child that handles a key ends the offer.
    Routing_Tree tree(false);
    tree.panel.Takes_Keys = true;
    std::uint16_t key = 13;
    tree.journal.clear();
    EXPECT_TRUE(tree.main.KeyDown(key, 0));
    EXPECT_EQ(tree.journal, (TJournal{"Main Key 13", "Panel Key 13"}));
  }
}

TEST(Display_Class_Routing, TheWheelGoesToAListThatKeepsItEvenOverItsButtons) {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
  TProbe& list = main.Open(TDisplay_Class::Kind_Control, "List", 100, 100, 200, 300);
  list.Open(TDisplay_Class::Kind_Control, "List Up", 280, 100, 20, 20);
  for (const bool to_self : {true, false}) {
    list.f_wheel_to_self = to_self;
    journal.clear();
    main.MouseWheel(0, -120, 290, 110);
    EXPECT_EQ(journal, TJournal{to_self ? "List Wheel -120" : "List Up Wheel -120"}) << to_self;
  }
}

TEST(Display_Class_Routing, AChildIsAskedForAPressOutsideItsParent) {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 100, 100};
  main.Open(TDisplay_Class::Kind_Control, "Outlier", 500, 500, 10, 10);
  EXPECT_TRUE(main.MouseDown(0, 0, 505, 505));
  EXPECT_EQ(journal, TJournal{"Outlier Down"});
}

}  // namespace
}  // namespace Display_Class_Test

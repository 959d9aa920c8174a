// A seeded random run over a tree of windows: presses, releases, moves,
// wheel turns, keys, timer and page passes, windows that close themselves,
// owners that free or keep closed windows, and handlers that free a sibling
// or open a window in the middle of a walk. After every step the tree keeps
// its invariants; freed controls are never touched (the sanitizer build
// checks that).
#include <gtest/gtest.h>

#include "Display_Class_Test_Probe.h"

namespace Display_Class_Test {
namespace {

class TRandom_Run {
 public:
  explicit TRandom_Run(std::uint32_t seed) : f_state(seed) {}

  std::uint32_t Below(std::uint32_t n) {
    f_state = f_state * 1103515245u + 12345u;
    return (f_state >> 8) % n;
  }
  std::int32_t Coordinate() { return static_cast<std::int32_t>(Below(1100)) - 40; }

  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1024, 768};
  int next_name = 1;

  // Every control reachable through the child arrays, the root first.
  std::vector<TProbe*> Listed() {
    std::vector<TProbe*> found{&main};
    for (std::size_t i = 0; i < found.size(); ++i)
      for (std::int32_t c = 1; c <= found[i]->f_child_count; ++c)
        found.push_back(static_cast<TProbe*>(found[i]->Child(c)));
    return found;
  }
  TProbe& Any() {
    const std::vector<TProbe*> listed = Listed();
    return *listed[Below(static_cast<std::uint32_t>(listed.size()))];
  }

  void Open_Under(TProbe& owner) {
    if (Listed().size() > 60) return;
    const std::uint8_t kind =
        Below(3) == 0 ? TDisplay_Class::Kind_Window : TDisplay_Class::Kind_Control;
    // The layer is set before the window is added, as owners do.
    const std::string name = "W" + std::to_string(next_name++);
    const std::int32_t left = Coordinate(), top = Coordinate();
    const auto width = static_cast<std::int32_t>(Below(400));
    const auto height = static_cast<std::int32_t>(Below(300));
    const bool modal = Below(8) == 0;
    const auto layer = static_cast<std::int32_t>(Below(4) == 0 ? Below(3) : 0);
    TProbe& opened = owner.Open(kind, name, left, top, width, height, modal, layer);
    if (Below(6) == 0) opened.Set_Enabled(false);
    opened.Takes_Keys = Below(4) == 0;
    opened.Focusable = Below(3) == 0;
    opened.f_frees_closed = Below(5) != 0;
    Give_Hooks(opened, owner);
  }

  // The opened control's handlers: close itself, free a sibling its owner
  // holds, or open a window under itself.
  void Give_Hooks(TProbe& control, TProbe& owner) {
    std::function<void()> hook;
    TProbe* self = &control;
    switch (Below(5)) {
      case 0:
        hook = [self] { self->Set_Kill_Object(true); };
        break;
      case 1:
        hook = [this, self, &owner] {
          const std::vector<std::string> names = owner.Owned_Names();
          const std::string& name = names[Below(static_cast<std::uint32_t>(names.size()))];
          if (name != self->f_name) owner.Free(name);
        };
        break;
      case 2:
        hook = [this, self] { Open_Under(*self); };
        break;
      case 3:
        hook = [self] { self->Set_Kill_After_Timer(true); };
        break;
      default:
        break;
    }
    switch (Below(6)) {
      case 0:
        control.On_Down = hook;
        break;
      case 1:
        control.On_Up = hook;
        break;
      case 2:
        control.On_Key = hook;
        break;
      case 3:
        control.On_Timer = hook;
        break;
      case 4:
        control.On_Draw = hook;
        break;
      default:
        control.On_Move = hook;
        break;
    }
  }

  void Step() {
    std::uint16_t key = static_cast<std::uint16_t>(Below(256));
    char character = static_cast<char>('a' + Below(26));
    switch (Below(12)) {
      case 0:
      case 1:
        Open_Under(Any());
        break;
      case 2:
        main.MouseDown(static_cast<std::int32_t>(Below(3)), 0, Coordinate(), Coordinate());
        break;
      case 3:
        main.MouseUp(0, 0, Coordinate(), Coordinate(), false);
        break;
      case 4:
        main.MouseMove(0, Coordinate(), Coordinate());
        break;
      case 5:
        main.MouseWheel(0, 120, Coordinate(), Coordinate());
        break;
      case 6:
        main.KeyDown(key, 0);
        break;
      case 7:
        main.KeyPress(character);
        break;
      case 8:
        main.TimerFired(16.0);
        break;
      case 9:
        main.Drawpage();
        break;
      case 10:
        Any().Set_Kill_Object(true);
        break;
      default:
        Any().Focus_Next_Sibling();
        break;
    }
    for (const std::string& line : journal) kills += line.find(" Kill(") != std::string::npos;
    journal.clear();
  }

  int kills = 0;  // closed windows reported to their owners

 private:
  std::uint32_t f_state;
};

// What the arrays and modal fields must hold at every moment between events.
void Expect_Tree_Invariants(TRandom_Run& run, int step) {
  for (TProbe* control : run.Listed()) {
    ASSERT_EQ(control->f_children.size(), static_cast<std::size_t>(control->f_child_count) + 1);
    ASSERT_EQ(control->f_children[0], nullptr);
    std::uint32_t modal_id = 0;
    for (const std::int32_t layer : {1, 0})
      for (std::int32_t c = control->f_child_count; c >= 1 && modal_id == 0; --c) {
        const TDisplay_Class* child = control->Child(c);
        if (child->f_layer == layer && child->Is_Modal_Tree()) modal_id = child->f_id;
      }
    EXPECT_EQ(control->f_modal_child_id, modal_id) << "step " << step;
    EXPECT_EQ(control->f_has_modal_child, modal_id != 0) << "step " << step;
    for (std::int32_t c = 1; c <= control->f_child_count; ++c)
      ASSERT_EQ(control->Child(c)->f_parent, control) << "step " << step;
  }
}

TEST(Display_Class_Random, ASeededRunKeepsTheTreeSound) {
  for (const std::uint32_t seed : {1u, 7u, 2026u}) {
    TRandom_Run run(seed);
    for (int i = 0; i < 12; ++i) run.Open_Under(run.main);
    for (int step = 1; step <= 4000; ++step) {
      run.Step();
      Expect_Tree_Invariants(run, step);
      if (HasFatalFailure()) return;
    }
    EXPECT_GT(run.kills, 100) << seed;
    EXPECT_GT(run.next_name, 300) << seed;
    std::vector<std::string> names;
    for (TProbe* control : run.Listed()) names.push_back(control->f_name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << seed;
  }
}

}  // namespace
}  // namespace Display_Class_Test

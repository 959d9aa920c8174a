// The child array of the control tree: ids, the modal state up to the root,
// the kill protocol with its two-pass sweep, controls that leave the array
// while they live on, and routers and passes that never call a control freed
// during their walk.
#include <gtest/gtest.h>

#include "Display_Class_Test_Probe.h"

namespace Display_Class_Test {
namespace {

TEST(Display_Class_Ids, AfterFourBillionComesOne) {
  // The counter stands one short of the last id, so a takes 4000000000 and b starts again at 1.
  // Zero is left out because it stands for no control, as in f_modal_child_id.
  Set_Control_Id_Counter(Last_Control_Id_Before_Wrap - 1);
  TDisplay_Class a{nullptr, nullptr, TDisplay_Class::Kind_Control};
  TDisplay_Class b{nullptr, nullptr, TDisplay_Class::Kind_Control};
  TDisplay_Class c{nullptr, nullptr, TDisplay_Class::Kind_Control};
  EXPECT_EQ(a.f_id, 4000000000u);
  EXPECT_EQ(b.f_id, 1u);
  EXPECT_EQ(c.f_id, 2u);
  Set_Control_Id_Counter(Last_Control_Id_Before_Wrap + 5);  // past the end: still 1 next
  EXPECT_EQ(Get_Next_Control_Id(), 1u);
}

TEST(Display_Class_Tree, AddingAndRemovingKeepTheModalStateUpToTheRoot) {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
  TProbe& window = main.Open(TDisplay_Class::Kind_Window, "Window", 0, 0, 500, 500);
  TProbe& panel = window.Open(TDisplay_Class::Kind_Control, "Panel", 0, 0, 100, 100);
  TProbe& other = window.Open(TDisplay_Class::Kind_Control, "Other", 200, 0, 100, 100);
  EXPECT_EQ(window.f_layer, 1);  // a window goes on layer 1 by itself
  EXPECT_EQ(panel.f_layer, 0);
  EXPECT_FALSE(main.f_has_modal_child);
  TProbe& field = panel.Open(TDisplay_Class::Kind_Control, "Field", 0, 0, 50, 10);
  // Field holds the focus before Modal opens, so that losing it can be seen.
  field.Focusable = true;
  field.Focused = true;
  TProbe& modal = panel.Open(TDisplay_Class::Kind_Window, "Modal", 10, 10, 50, 50, true);
  EXPECT_FALSE(field.Focused) << "a modal child takes the focus from its siblings";
  // Each level stores the id of its own child on the way down to the modal control, not the id of
  // the modal control itself: Main names Window, Window names Panel, and Panel names Modal.
  EXPECT_EQ(panel.f_modal_child_id, modal.f_id);
  EXPECT_EQ(window.f_modal_child_id, panel.f_id);
  EXPECT_EQ(main.f_modal_child_id, window.f_id);
  EXPECT_TRUE(main.f_has_modal_child);
  EXPECT_EQ(main.f_child_count, 1);
  // Two children give an array of three, because slot 0 stays null and positions count from 1.
  EXPECT_EQ(window.f_children.size(), 3u);
  EXPECT_EQ(window.f_children[0], nullptr);
  // Adding it again changes nothing; a second parent takes it over.
  panel.Add_Child_Control(&modal);
  // Panel still has just Field and Modal. A second entry for the same control would leave one
  // behind when it is removed.
  EXPECT_EQ(panel.f_child_count, 2);
  // A control has one parent at a time, so adding it here takes it out of Panel. The modal path
  // moves along with it, and Window now names Other.
  other.Add_Child_Control(&modal);
  EXPECT_EQ(panel.f_child_count, 1);
  EXPECT_EQ(modal.f_parent, &other);
  EXPECT_EQ(window.f_modal_child_id, other.f_id);
  // Modal was opened on Panel, so it outlives Other and may still be read. With its holder gone no
  // modal child is left in the tree, and the state must be cleared up to Main.
  EXPECT_TRUE(window.Free("Other")) << "freeing the holder leaves Modal without a parent";
  EXPECT_EQ(modal.f_parent, nullptr);
  for (const TDisplay_Class* control :
       {static_cast<TDisplay_Class*>(&main), static_cast<TDisplay_Class*>(&window),
        static_cast<TDisplay_Class*>(&panel)}) {
    EXPECT_FALSE(control->f_has_modal_child) << control->f_name;
    EXPECT_EQ(control->f_modal_child_id, 0u) << control->f_name;
  }
  // Positions outside the array and strangers change nothing.
  window.m_Delete_Child_Control(0);
  // Only Panel is left in Window, at position 1, so 2 is the first position past the end.
  window.m_Delete_Child_Control(2);
  window.Remove_Child_Control(&main);
  EXPECT_EQ(window.f_child_count, 1);
  // The search goes below the direct children and ignores case: Panel sits in Window, not in Main.
  EXPECT_TRUE(main.Has_Control_Named("panel"));
  EXPECT_FALSE(main.Has_Control_Named("Other"));
}

TEST(Display_Class_Kill, AWindowThatClosesItselfIsGoneAtTheEndOfTheSameRelease) {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
  TProbe& dialog = main.Open(TDisplay_Class::Kind_Window, "Dialog", 100, 100, 300, 200, true);
  TProbe& ok = dialog.Open(TDisplay_Class::Kind_Control, "OK", 150, 250, 50, 20);
  // The handler only marks the dialog. It runs while the release is still passing through Dialog
  // and OK, so freeing them here would destroy controls whose methods have not returned.
  ok.On_Up = [&] { dialog.Set_Kill_Object(true); };
  main.MouseDown(0, 0, 160, 260);
  main.MouseUp(0, 0, 160, 260, false);
  // The sweep has run by the time MouseUp returns: Main was told to free the dialog as the last
  // step, and the modal state went with it.
  EXPECT_EQ(main.Owned("Dialog"), nullptr);
  EXPECT_EQ(main.f_child_count, 0);
  EXPECT_FALSE(main.f_has_modal_child);
  EXPECT_EQ(journal.back(), "Main Kill(Dialog)");
  journal.clear();
  main.Drawpage();
  // The next page visits Main alone, so nothing of the dialog is still called.
  EXPECT_EQ(journal, TJournal{"Main Draw"});
}

TEST(Display_Class_Kill, AKillAfterTimerWindowIsReportedInTheSameFrame) {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
  TProbe& banner = main.Open(TDisplay_Class::Kind_Window, "Banner", 0, 0, 100, 20);
  main.Open(TDisplay_Class::Kind_Control, "Clock", 0, 900, 100, 20);
  // This mark takes effect once the window has had its timer step, unlike Set_Kill_Object, which
  // marks it at once.
  banner.Set_Kill_After_Timer(true);
  main.TimerFired(16.0);
  // Banner still gets its step and Clock gets its own before the kill is reported, so the sweep
  // comes after the whole walk.
  EXPECT_EQ(journal, (TJournal{"Main Timer", "Banner Timer", "Clock Timer", "Main Kill(Banner)"}));
  EXPECT_EQ(main.Owned("Banner"), nullptr);
  EXPECT_EQ(main.f_child_count, 1);
}

TEST(Display_Class_Kill, AFailedTimerStepCostsTheLaterChildrenOneFrame) {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
  TProbe& first = main.Open(TDisplay_Class::Kind_Control, "First", 0, 0, 10, 10);
  first.Open(TDisplay_Class::Kind_Control, "Inner", 0, 0, 10, 10);
  main.Open(TDisplay_Class::Kind_Control, "Second", 0, 0, 10, 10);
  // The handler throws before First's children get their turn, so Inner has no entry. The error
  // stays inside First's step: Second is still called and nothing reaches the caller of
  // TimerFired.
  first.On_Timer = [] { throw std::runtime_error("step failed"); };
  first.Set_Kill_After_Timer(true);
  EXPECT_NO_THROW(main.TimerFired(16.0));
  // Only the failing control's own children miss the frame; it still ends
  // its pass, so it closes in this frame.
  EXPECT_EQ(journal, (TJournal{"Main Timer", "First Timer", "Second Timer", "Main Kill(First)"}));
}

// Marked children A, B, D around an unmarked C; the owner frees those it
// knows and opens a new window when it frees D.
TEST(Display_Class_Kill, TheSweepReportsEveryMarkedChildOnceAndDropsTheRest) {
  // freed_by_owner names the children the owner really frees when told. The reports must be the
  // same in all cases, and left lists the children that remain in the array afterwards.
  struct Sweep_Case {
    const char* what;
    std::vector<std::string> freed_by_owner;
    TJournal expected_reports;
    std::vector<std::string> left;
  };
  const std::vector<Sweep_Case> cases = {
      {"the owner frees all", {"A", "B", "D"}, {"Kill(A)", "Kill(B)", "Kill(D)"}, {"C", "E"}},
      {"the owner keeps B", {"A", "D"}, {"Kill(A)", "Kill(B)", "Kill(D)"}, {"C", "E"}},
      {"the owner frees none", {}, {"Kill(A)", "Kill(B)", "Kill(D)"}, {"C"}},
  };
  for (const Sweep_Case& c : cases) {
    TJournal journal;
    TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
    for (const char* name : {"A", "B", "C", "D"})
      main.Open(TDisplay_Class::Kind_Window, name, 0, 0, 10, 10).Set_Kill_Object(*name != 'C');
    // The pointer is taken before the sweep and may be read later only if the owner still has B,
    // which the check at the end of the loop makes sure of.
    TProbe* kept = main.Owned("B");
    // This turns off the probe's own freeing, so that On_Kill alone decides which children go.
    main.f_frees_closed = false;
    main.On_Kill = [&](const std::string& name) {
      const bool frees = std::find(c.freed_by_owner.begin(), c.freed_by_owner.end(), name) !=
                         c.freed_by_owner.end();
      if (frees) main.Free(name);
      // E joins the array while the sweep is still under way. It must neither be reported nor be
      // lost, and it appears only in the cases where D is freed.
      if (frees && name == "D") main.Open(TDisplay_Class::Kind_Window, "E", 0, 0, 10, 10);
    };
    journal.clear();
    main.Drawpage();
    TJournal reports;
    for (const std::string& line : journal)
      if (line.rfind("Main Kill(", 0) == 0) reports.push_back(line.substr(5));
    EXPECT_EQ(reports, c.expected_reports) << c.what;
    std::vector<std::string> left;
    // Unmarked C stays in each case. B leaves the array even when the owner keeps it, so a marked
    // child cannot come up again in the next sweep.
    for (std::int32_t i = 1; i <= main.f_child_count; ++i) left.push_back(main.Child(i)->f_name);
    EXPECT_EQ(left, c.left) << c.what;
    if (main.Owned("B")) {
      EXPECT_EQ(kept->f_parent, nullptr) << c.what << ": a dropped child forgets its parent";
    }
  }
}

// A control that lives on after it left the array, by the sweep's second
// pass or by its parent's destruction, never reaches back into the parent.
TEST(Display_Class_Kill, AChildDroppedFromTheArrayCanBeFreedAfterItsParent) {
  for (const bool by_sweep : {true, false}) {
    // Parent and child are held by separate pointers so that the test can destroy the parent
    // first. The child array does not own its controls.
    auto parent = std::make_unique<TDisplay_Class>(nullptr, nullptr, TDisplay_Class::Kind_Window);
    auto child = std::make_unique<TDisplay_Class>(nullptr, nullptr, TDisplay_Class::Kind_Window);
    TDisplay_Class grandchild{nullptr, nullptr, TDisplay_Class::Kind_Control};
    parent->Add_Child_Control(child.get());
    child->Add_Child_Control(&grandchild);
    if (by_sweep) {
      child->Set_Kill_Object(true);
      // The first pass reports the child, and as nobody frees it the second pass takes it out of
      // the array.
      parent->m_Kill_Any_Dead_Controls();  // the base owner frees nothing
      EXPECT_EQ(parent->f_child_count, 0);
    }
    EXPECT_EQ(child->f_parent, by_sweep ? nullptr : parent.get());
    parent.reset();
    // In the second case the parent's destructor has to clear this link, otherwise destroying the
    // child next would reach into a freed parent. The child does the same for its grandchild.
    EXPECT_EQ(child->f_parent, nullptr);
    child.reset();
    EXPECT_EQ(grandchild.f_parent, nullptr);
  }
}

// A handler that frees a sibling directly: the walk goes on without it.
TEST(Display_Class_Kill, ARouterNeverCallsAControlFreedDuringItsWalk) {
  enum class Pass { Down, Up, Move, Key, Timer, Draw, Draw3D, Wheel };
  // The freeing control is the first child its pass reaches, so Victim is gone before its turn. A
  // press runs Late, Victim, Early, so there Late must free it; a move runs the other way and
  // Early does.
  struct Free_Case {
    const char* what;
    Pass pass;
    const char* freeing;  // whose handler frees "Victim"
    TJournal expected;
  };
  // Children in the order added: Early, Victim, Late, all under (5, 5). A
  // press and the wheel go to the last added first.
  const std::vector<Free_Case> cases = {
      {"press", Pass::Down, "Late", {"Late Down", "Early Down"}},
      {"release", Pass::Up, "Early", {"Main Up outside", "Early Up", "Late Up"}},
      {"move", Pass::Move, "Early", {"Early Move", "Late Move"}},
      {"key", Pass::Key, "Early", {"Main Key 1", "Early Key 1", "Late Key 1"}},
      {"timer", Pass::Timer, "Early", {"Main Timer", "Early Timer", "Late Timer"}},
      {"page", Pass::Draw, "Early", {"Main Draw", "Early Draw", "Late Draw"}},
      {"wheel", Pass::Wheel, "Late", {"Late Wheel 1", "Early Wheel 1"}},
      {"objects", Pass::Draw3D, "Early", {"Main Draw 3D", "Early Draw 3D", "Late Draw 3D"}},
  };
  for (const Free_Case& c : cases) {
    // Each case builds a new tree, since the one before has lost its Victim.
    TJournal journal;
    TProbe main{journal, TDisplay_Class::Kind_Control, "Main", 0, 0, 100, 100};
    for (const char* name : {"Early", "Victim", "Late"})
      main.Open(TDisplay_Class::Kind_Control, name, 0, 0, 10, 10);
    TProbe& freeing = *main.Owned(c.freeing);
    const std::function<void()> free_victim = [&] { main.Free("Victim"); };
    // The same action hangs on each kind of event, but only the pass of this case runs. On_Draw
    // serves both the page and the objects.
    freeing.On_Down = freeing.On_Up = freeing.On_Move = freeing.On_Key = free_victim;
    freeing.On_Timer = freeing.On_Draw = freeing.On_Wheel = free_victim;
    journal.clear();
    std::uint16_t key = 1;
    switch (c.pass) {
      case Pass::Down:
        main.MouseDown(0, 0, 5, 5);
        break;
      case Pass::Up:
        main.MouseUp(0, 0, 5, 5, false);
        break;
      case Pass::Move:
        main.MouseMove(0, 5, 5);
        break;
      case Pass::Key:
        main.KeyDown(key, 0);
        break;
      case Pass::Timer:
        main.TimerFired(1.0);
        break;
      case Pass::Draw:
        main.Drawpage();
        break;
      case Pass::Draw3D:
        main.DrawObjects();
        break;
      case Pass::Wheel:
        main.MouseWheel(0, 1, 5, 5);
        break;
    }
    EXPECT_EQ(journal, c.expected) << c.what;
    // One child fewer shows that the handler really ran; without this a walk that skipped Victim
    // for another reason would pass too.
    EXPECT_EQ(main.f_child_count, 2) << c.what;
  }
}

TEST(Display_Class_Tree, RestoringSurfacesStopsAtTheFirstFailure) {
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 100, 100};
  // A parent loads before its children, and they load in the order added. A fails, so B is not
  // asked and the failure comes back as the result for the whole tree.
  main.Open(TDisplay_Class::Kind_Control, "A", 0, 0, 10, 10).Loads = false;
  main.Open(TDisplay_Class::Kind_Control, "B", 0, 0, 10, 10);
  journal.clear();
  EXPECT_FALSE(main.Restore_Surfaces_Tree());
  EXPECT_EQ(journal, (TJournal{"Main Load", "A Load"}));
}

}  // namespace
}  // namespace Display_Class_Test

// A control for the control tree's tests: it writes every call of its
// handlers into a shared journal, runs a hook the test gives it, and, as an
// owner, holds the controls it opens and frees a closed one by its name.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/Display_Class.h"
#include "ui/toolkit/Host_Form.h"

namespace Display_Class_Test {

using TJournal = std::vector<std::string>;

// Each probe writes its handler calls as one line of name and event into a journal it holds by
// reference, so a whole tree of probes shares one order of events and the journal must outlive
// them all. An event handler notes the call first and runs its hook after, so whatever the hook
// sets off stands later in the journal. Open keeps a child in f_owned and hands the base class a
// plain pointer to it; Free, which Kill_Child_Control also uses, destroys it again. The host form
// at the end just counts and collects requests.
class TProbe : public TDisplay_Class {
 public:
  TProbe(TJournal& journal, std::uint8_t kind, const std::string& name, std::int32_t left,
         std::int32_t top, std::int32_t width, std::int32_t height, bool modal = false)
      : TDisplay_Class(nullptr, nullptr, kind), f_journal(journal) {
    Set_Name_And_Bounds(name, left, top, width, height, modal);
    Set_Visible(true);
  }

  // Opens a control owned by this one on a layer and adds it as a child.
  TProbe& Open(std::uint8_t kind, const std::string& name, std::int32_t left, std::int32_t top,
               std::int32_t width, std::int32_t height, bool modal = false,
               std::int32_t layer = 0) {
    // The child gets the same journal. Holding it by unique_ptr keeps its address fixed when the
    // vector grows, so the returned reference and the base's pointer stay good until the child is
    // freed.
    f_owned.push_back(
        std::make_unique<TProbe>(f_journal, kind, name, left, top, width, height, modal));
    TProbe& child = *f_owned.back();
    // Set before the add, so Add_Child_Control already finds the child on its layer.
    child.Set_Layer(layer);
    Add_Child_Control(&child);
    return child;
  }
  // Frees an owned control (it leaves the array through its destructor).
  bool Free(const std::string& name) {
    // Searches this probe's own children, not deeper ones, and stops at the first of equal names.
    auto found = std::find_if(f_owned.begin(), f_owned.end(),
                              [&](const auto& owned) { return owned->f_name == name; });
    if (found == f_owned.end()) return false;
    // The pointer is moved out and its slot erased before the probe is destroyed, so code run by
    // the destructor finds no half-dead or null entry in f_owned. The move must come first,
    // because the erase invalidates the iterator.
    std::unique_ptr<TProbe> freed = std::move(*found);
    f_owned.erase(found);
    freed.reset();
    return true;
  }
  std::vector<std::string> Owned_Names() const {
    std::vector<std::string> names;
    for (const auto& owned : f_owned) names.push_back(owned->f_name);
    return names;
  }
  TProbe* Owned(const std::string& name) const {
    for (const auto& owned : f_owned)
      if (owned->f_name == name) return owned.get();
    return nullptr;
  }

  // Answers the fixed number, 0 unless a test sets it, and not the width given to the constructor.
  std::int32_t Get_Width() override {
    Note("Get_Width");
    return Fixed_Width;
  }
  std::int32_t Get_Height() override {
    Note("Get_Height");
    return Fixed_Height;
  }
  void Kill_Child_Control(const std::string& child_name) override {
    Note("Kill(" + child_name + ")");
    if (f_frees_closed) Free(child_name);
    if (On_Kill) On_Kill(child_name);
  }
  void Handle_Mouse_Wheel(std::uint8_t, std::int32_t delta, std::int32_t, std::int32_t) override {
    Note("Wheel " + std::to_string(delta));
    Run(On_Wheel);
  }
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {
    Note("Move");
    Run(On_Move);
  }
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {
    Note("Down");
    Run(On_Down);
  }
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t,
                       bool outside) override {
    Note(outside ? "Up outside" : "Up");
    // A release outside is noted but runs no hook, so On_Up stands for a release on the control
    // itself.
    if (!outside) Run(On_Up);
  }
  void Handle_Double_Click(std::int32_t, std::int32_t) override {
    Note("Dbl");
    Run(On_Double);
  }
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t) override {
    Note("Key " + std::to_string(key));
    Run(On_Key);
    // Read after the hook, so a hook can still decide whether this very key is taken.
    return Takes_Keys;
  }
  bool Handle_Key_Press(char& character) override {
    Note(std::string("Char ") + character);
    // Shares On_Key with Handle_Key_Down; only the journal tells the two apart.
    Run(On_Key);
    return Takes_Keys;
  }
  void Draw_Control() override {
    Note("Draw");
    Run(On_Draw);
  }
  void Draw_3D_Objects() override {
    Note("Draw 3D");
    Run(On_Draw);
  }
  void Timer_Step(double) override {
    Note("Timer");
    Run(On_Timer);
  }
  void Got_Focus() override {
    Note("Got focus");
    Focused = true;
  }
  void Lost_Focus() override {
    Note("Lost focus");
    Focused = false;
  }
  // The one override of this class that leaves no journal line.
  bool Can_Take_Focus() override { return Focusable; }
  bool Load_Surfaces() override {
    Note("Load");
    return Loads;
  }

  std::function<void()> On_Wheel, On_Move, On_Down, On_Up, On_Double, On_Key, On_Draw, On_Timer;
  std::function<void(const std::string&)> On_Kill;
  std::int32_t Fixed_Width = 0, Fixed_Height = 0;
  bool Takes_Keys = false;
  bool Focusable = false, Focused = false;
  bool Loads = true;
  // When true, a closed child is freed before On_Kill runs; when false it stays owned until Free
  // or the end of this probe.
  bool f_frees_closed = true;

 private:
  void Note(const std::string& what) { f_journal.push_back(f_name + " " + what); }
  static void Run(const std::function<void()>& hook) {
    // Calling an empty std::function throws, so a hook that was not set is passed over.
    if (hook) hook();
  }

  TJournal& f_journal;
  // Members go before the base class part, so owned probes are destroyed while this control's base
  // is still whole.
  std::vector<std::unique_ptr<TProbe>> f_owned;
};

// The host form of the tests: it keeps the zoom requests.
class TProbe_Host_Form : public THost_Form {
 public:
  void Simple_Main_Drawing_Sequence() override { ++Frames; }
  void Launch_Zoom_Dlg(const std::string& picture_file) override { Zoomed.push_back(picture_file); }
  void Full_Window_Opened() override { ++Full_Windows; }
  void Full_Window_Closed() override { --Full_Windows; }

  // Full_Windows is a balance, not a total: opening adds one and closing takes one away, so 0
  // means they match.
  int Frames = 0, Full_Windows = 0;
  std::vector<std::string> Zoomed;
};

}  // namespace Display_Class_Test
